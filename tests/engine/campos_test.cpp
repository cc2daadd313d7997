/*
 * Checks the fixed-width text helpers used to build records. They pad and cut to a width, clean
 * and trim text, and count positions in characters rather than bytes. They also fold accents to
 * ASCII, convert to and from Windows-1252, and parse integers strictly. Most tests fill a table of
 * obtained and expected strings and hand it to Conferir, which traces each case by name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campos.h"

namespace {

// obtido is computed when the table is built, so Conferir only compares.
struct CasoTexto {
  const char* nome;
  std::string obtido;
  std::string esperado;
};

// Walks the half-open range [inicio, fim), so callers pass std::begin and std::end of a local
// array.
void Conferir(const CasoTexto* inicio, const CasoTexto* fim) {
  for (auto c = inicio; c != fim; ++c) {
    SCOPED_TRACE(c->nome);
    EXPECT_EQ(c->obtido, c->esperado);
  }
}

// A longer value keeps its leftmost characters on both sides: a record
// never shifts, it only loses its tail.
TEST(Campos, PreencheECortaNaLargura) {
  // Width counts characters: "Ação" is four, so width 6 adds two blanks and width 3 keeps "Açã"
  // whole. ZeroFillNumber pads the number's text as written, so -5 in width 4 gives "00-5".
  const CasoTexto casos[] = {
      {"PadLeft corta mantendo os primeiros", PadLeftText("123456", 4, '0'), "1234"},
      {"PadLeft preenche à esquerda", PadLeftText("7", 3, '0'), "007"},
      {"PadLeft com brancos por padrão", PadLeftText("7", 3), "  7"},
      {"PadRight corta", PadRightText("ABCDEF", 3), "ABC"},
      {"PadRight preenche com brancos", PadRightText("AB", 5), "AB   "},
      {"PadRight com outro caractere", PadRightText("AB", 4, '*'), "AB**"},
      {"largura exata", PadRightText("ABC", 3), "ABC"},
      {"largura zero", PadRightText("ABC", 0), ""},
      {"acento ocupa uma posição", PadRightText("Ação", 6), "Ação  "},
      {"corte não parte letra acentuada", PadRightText("Ação", 3), "Açã"},
      {"PadLeft de texto acentuado", PadLeftText("é", 3, '0'), "00é"},
      {"ZeroFillText apara antes", ZeroFillText("  42 ", 5), "00042"},
      {"ZeroFillText corta", ZeroFillText("123456", 4), "1234"},
      {"ZeroFillNumber", ZeroFillNumber(42, 6), "000042"},
      {"ZeroFillNumber mantém os dígitos da esquerda", ZeroFillNumber(12345, 3), "123"},
      {"ZeroFillNumber negativo", ZeroFillNumber(-5, 4), "00-5"},
      {"ZeroFillNumber em largura zero", ZeroFillNumber(9, 0), ""},
      {"Blanks", Blanks(3), "   "},
  };
  Conferir(std::begin(casos), std::end(casos));
}

TEST(Campos, LimpaTexto) {
  // StripLeadingZeros keeps one zero when the text is all zeros. RemoveTrailingText drops one copy
  // of its suffix, CR LF when none is given, so "L1\r\n\r\n" keeps one line end.
  const CasoTexto casos[] = {
      {"DigitsOnly", DigitsOnly("12.345-6/A b7"), "1234567"},
      {"DigitsOnly sem dígitos", DigitsOnly("abc"), ""},
      {"StripLeadingZeros", StripLeadingZeros("00012"), "12"},
      {"StripLeadingZeros guarda o último", StripLeadingZeros("0000"), "0"},
      {"StripLeadingZeros de um zero", StripLeadingZeros("0"), "0"},
      {"StripLeadingZeros vazio", StripLeadingZeros(""), ""},
      {"StripLeadingZeros só à esquerda", StripLeadingZeros("0102"), "102"},
      {"RemoveTrailingText tira um CR LF", RemoveTrailingText("L1\r\n\r\n"), "L1\r\n"},
      {"RemoveTrailingText exige o par", RemoveTrailingText("L1\n"), "L1\n"},
      {"RemoveTrailingText sem sufixo", RemoveTrailingText("L1"), "L1"},
      {"RemoveTrailingText com sufixo dado", RemoveTrailingText("cb2102.rem", ".rem"), "cb2102"},
      {"Trim", Trim(" \t abc \r\n"), "abc"},
      {"UpperCaseAscii deixa acentos", UpperCaseAscii("dm ç"), "DM ç"},
  };
  Conferir(std::begin(casos), std::end(casos));

  // IsOneOf matches exactly, case included; SoDigitos is false for the empty text.
  EXPECT_TRUE(IsOneOf("DM", {"DM", "NP"}));
  EXPECT_FALSE(IsOneOf("dm", {"DM", "NP"}));
  EXPECT_FALSE(IsOneOf("D", {"DM", "NP"}));
  EXPECT_FALSE(IsOneOf("", {}));
  EXPECT_TRUE(SoDigitos("0123"));
  EXPECT_FALSE(SoDigitos(""));
  EXPECT_FALSE(SoDigitos("12 3"));
}

// Positions count characters, so an accented name does not push the fields
// after it once the record is written in Windows-1252.
TEST(Campos, PosicoesContamCaracteres) {
  // Posicoes takes 1-based inclusive positions, so (4, 6) of "0123456789" is "345". SubTexto takes
  // a 0-based start and a length. Ends out of range shrink or empty the result.
  const CasoTexto casos[] = {
      {"meio", Posicoes("0123456789", 4, 6), "345"},
      {"além do fim fica menor", Posicoes("0123456789", 9, 12), "89"},
      {"todo além do fim", Posicoes("0123", 6, 8), ""},
      {"posição zero", Posicoes("0123", 0, 2), ""},
      {"fim antes do início", Posicoes("0123", 3, 2), ""},
      {"acentuado", Posicoes("AçãoX", 2, 4), "ção"},
      {"SubTexto", SubTexto("Ação", 1, 2), "çã"},
  };
  Conferir(std::begin(casos), std::end(casos));
  EXPECT_EQ(Caracteres("Ação"), 4u);
}

TEST(Campos, StripAccents) {
  // Each input character yields exactly one output character, so fields after it keep their
  // positions. Line breaks and backspace stay, while other controls and the 128-191 symbols become
  // blanks.
  const CasoTexto casos[] = {
      {"texto comum", StripAccents("Ação Nº 5"), "Acao N  5"},
      {"cidade", StripAccents("São Paulo - SP"), "Sao Paulo - SP"},
      {"maiúsculas 192-207", StripAccents("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"), "AAAAAAACEEEEIIII"},
      {"maiúsculas 208-223", StripAccents("ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"), "DNOOOOOx0UUUUYbB"},
      {"minúsculas 224-239", StripAccents("àáâãäåæçèéêëìíîï"), "aaaaaaaceeeeiiii"},
      {"minúsculas 240-255", StripAccents("ðñòóôõö÷øùúûüýþÿ"), "onooooo/0uuuuyby"},
      {"símbolos 128-191 viram brancos", StripAccents("º ª ° € Œ"), "         "},
      {"tab vira branco", StripAccents("a\tb"), "a b"},
      {"quebras de linha ficam", StripAccents("L1\r\nL2\n"), "L1\r\nL2\n"},
      {"backspace fica", StripAccents("a\bb"), "a\bb"},
      {"controles e DEL viram brancos", StripAccents(std::string("a\x01" "b\x7f" "c")), "a b c"},
      {"fora da página de código vira ?", StripAccents("日本"), "??"},
      {"ASCII intacto", StripAccents("R$ 1.234,56 (ok)"), "R$ 1.234,56 (ok)"},
  };
  Conferir(std::begin(casos), std::end(casos));
}

TEST(Campos, PaginaDeCodigoWindows1252) {
  // ToAnsiCodePage writes one Windows-1252 byte per character, or '?' when there is none.
  // FromAnsiCodePage reverses it, including the 0x80-0x9F range where Windows-1252 differs from
  // Latin-1.
  const CasoTexto casos[] = {
      {"acentos", ToAnsiCodePage("ação"), "a\xE7\xE3o"},
      {"euro na faixa 0x80", ToAnsiCodePage("€"), "\x80"},
      {"aspas tipográficas", ToAnsiCodePage("“x”"), "\x93x\x94"},
      {"ordinal", ToAnsiCodePage("º"), "\xBA"},
      {"sem equivalente", ToAnsiCodePage("a日b"), "a?b"},
      {"ASCII", ToAnsiCodePage("ABC 123"), "ABC 123"},
      {"volta dos acentos", FromAnsiCodePage("a\xE7\xE3o"), "ação"},
      {"volta do euro", FromAnsiCodePage("\x80"), "€"},
      {"volta de Š e Ÿ", FromAnsiCodePage("\x8A\x9F"), "ŠŸ"},
  };
  Conferir(std::begin(casos), std::end(casos));

  // Every printable Latin-1 character survives the round trip.
  std::string todos;
  for (int b = 0xA0; b <= 0xFF; ++b) todos += static_cast<char>(b);
  // FromAnsiCodePage runs first, so each byte is checked through both directions.
  EXPECT_EQ(ToAnsiCodePage(FromAnsiCodePage(todos)), todos);
}

TEST(Campos, LerInteiro) {
  struct Caso {
    const char* texto;
    bool ok;
    int64_t valor;
  };
  // Only an optional sign followed by digits filling the whole text is accepted. Blanks, decimals,
  // empty text and values past the int64_t range give false.
  const Caso casos[] = {
      {"123", true, 123},
      {"007", true, 7},
      {"-5", true, -5},
      {"+7", true, 7},
      {"9223372036854775807", true, INT64_MAX},
      {"-9223372036854775808", true, INT64_MIN},
      {"9223372036854775808", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"1a", false, 0},
      {"1.5", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    int64_t v = 0;
    EXPECT_EQ(LerInteiro(c.texto, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.valor);
    }
  }
}

}  // namespace
