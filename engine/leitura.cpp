/*
 * Reads the fields of return-file lines. TLinhaRetorno cuts positions out of a line, counting
 * bytes when the line is plain ASCII and characters otherwise. It turns numeric fields into
 * integers, cent amounts and dates, and refuses damaged or cut fields with EErroRetorno. Numero,
 * Centavos and the date readers all pass through the private Digitos, which applies the cut-line
 * and digits-only checks before any conversion. LerCampo picks the conversion by TLeitura, and the
 * name-based helpers first look up a field's positions in a layout table.
 */
#include "leitura.h"

#include "campos.h"

// The base message carries the line, positions and field name, and the same parts are also kept as
// separate members for callers.
EErroRetorno::EErroRetorno(int l, int d, int a, std::string c, const std::string& m)
    : EBoleto("Linha " + std::to_string(l) + ", posições " + std::to_string(d) + "-" + std::to_string(a) + " (" + c +
              "): " + m),
      linha(l), de(d), ate(a), campo(std::move(c)), mensagem(m) {}

// tamanho depends on ascii, which is declared, and so initialized, before it; the character count
// is computed once, so later position checks compare characters.
TLinhaRetorno::TLinhaRetorno(std::string_view t, int n)
    : texto(t), numero(n), ascii(SoAscii(t)), tamanho(static_cast<int>(ascii ? t.size() : Caracteres(t))) {}

// Return lines are decoded from Windows-1252, so positions are characters.
// Past the line's end a field reads as blanks: there the line lost only
// trailing blanks, or was cut, which the numeric fields tell.
std::string TLinhaRetorno::Texto(int de, int ate) const {
  // An empty or reversed range reads as no text, not as blanks.
  if (de < 1 || ate < de) return {};
  const size_t largura = static_cast<size_t>(ate - de + 1);
  std::string r;
  if (ascii) {
    const size_t ini = static_cast<size_t>(de - 1);
    if (ini < texto.size()) r = texto.substr(ini, largura);
    // Pads to the full width: positions 5-10 of a 7-byte line give 3 bytes followed by 3 blanks.
    if (r.size() < largura) r.append(largura - r.size(), ' ');
    return r;
  }
  r = Posicoes(texto, static_cast<size_t>(de), static_cast<size_t>(ate));
  // Pads the part past tamanho: with tamanho 7, positions 5-10 add 10-7=3 blanks, and positions
  // 9-10 add 10-8=2 blanks after what Posicoes returns.
  if (ate > tamanho) r.append(static_cast<size_t>(ate - (de > tamanho ? de - 1 : tamanho)), ' ');
  return r;
}

std::string_view TLinhaRetorno::Vista(int de, int ate) const {
  if (de < 1 || ate < de) return {};
  const size_t ini = static_cast<size_t>(de - 1);
  // A start past the end gives an empty view, not blanks; Aparado and Inteiro trim the result, so
  // both read alike.
  if (ini >= texto.size()) return {};
  return texto.substr(ini, static_cast<size_t>(ate - de + 1));
}

std::string TLinhaRetorno::Aparado(int de, int ate) const {
  // ASCII lines trim a view and copy once; other lines go through Texto's padded copy.
  return ascii ? std::string(TrimView(Vista(de, ate))) : Trim(Texto(de, ate));
}

int64_t TLinhaRetorno::Inteiro(int de, int ate, int64_t padrao) const {
  int64_t n = 0;
  // Anything LerInteiro refuses gives padrao rather than raising an error.
  if (ascii) return LerInteiro(TrimView(Vista(de, ate)), n) ? n : padrao;
  return LerInteiro(Trim(Texto(de, ate)), n) ? n : padrao;
}

namespace {

std::string Aspas(std::string_view t) { return "\"" + std::string(t) + "\""; }

// The digits of a numeric field with the blanks around them taken off;
// false when anything else is left.
bool SoDigitosEntreBrancos(std::string_view t, std::string_view& digitos) {
  size_t a = 0, b = t.size();
  while (a < b && t[a] == ' ') ++a;
  while (b > a && t[b - 1] == ' ') --b;
  digitos = t.substr(a, b - a);
  for (const char c : digitos)
    if (static_cast<unsigned char>(c - '0') > 9) return false;
  return true;
}

// Dates of return files: day, month and year as digits; anything else, or
// an impossible date, is no date. Two-digit years fall in the window that
// starts 50 years before the current year.
TDateTime LerDataDigitos(std::string_view t, bool anoLongo) {
  const size_t n = anoLongo ? 8 : 6;
  // A field narrower than the date's digits is no date.
  if (t.size() < n) return TDateTime();
  int v[4] = {0, 0, 0, 0};
  const int tamanhos[3] = {2, 2, anoLongo ? 4 : 2};
  size_t i = 0;
  for (int k = 0; k < 3; ++k)
    for (int d = 0; d < tamanhos[k]; ++d, ++i) {
      const unsigned c = static_cast<unsigned char>(t[i] - '0');
      if (c > 9) return TDateTime();
      v[k] = v[k] * 10 + static_cast<int>(c);
    }
  int ano = v[2];
  if (!anoLongo) {
    // The current year is cached per thread and recomputed only when Today() reports another day,
    // so reading many dates does not decode today's date each time.
    thread_local int anoCorrente = 0;
    thread_local int32_t diaDoAno = -1;
    const TDateTime hoje = Today();
    if (hoje.dia != diaDoAno) {
      anoCorrente = DecodeDate(hoje).ano;
      diaDoAno = hoje.dia;
    }
    const int inicio = anoCorrente - 50;
    // Places the two digits in the century window that begins at inicio: with a current year of
    // 2000, inicio is 1950, so 50 gives 1950 and 49 gives 1949+100 = 2049.
    ano += inicio - inicio % 100;
    if (ano < inicio) ano += 100;
  }
  // A day the calendar lacks returns an empty TDateTime rather than raising, as the reader's rules
  // ask for a zero-filled field.
  if (!DataValida(ano, v[1], v[0])) return TDateTime();
  return EncodeDate(ano, v[1], v[0]);
}

}  // namespace

std::string_view TLinhaRetorno::Digitos(int de, int ate, const char* campo, bool valor, bool data,
                                        std::string& copia) const {
  if (de < 1 || ate < de) return {};
  // Cut-line rules: a line that ends inside the field is always an error; one that ends before it
  // is an error only for amounts, and otherwise the field reads as blank.
  if (tamanho < ate) {
    if (tamanho >= de)
      throw EErroRetorno(numero, de, ate, campo,
                         "linha cortada: termina na posição " + std::to_string(tamanho) + ", no meio do campo");
    if (valor)
      throw EErroRetorno(numero, de, ate, campo,
                         "linha cortada: termina na posição " + std::to_string(tamanho) + ", antes do campo");
    return {};
  }
  std::string_view t;
  if (ascii) {
    // ASCII lines view the bytes directly; other lines copy the characters into copia, which must
    // outlive the returned view.
    t = texto.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
  } else {
    copia = Posicoes(texto, static_cast<size_t>(de), static_cast<size_t>(ate));
    t = copia;
  }
  std::string_view digitos;
  // Blanks alone pass as empty digits; any other non-digit raises, with the wording chosen by
  // whether a date was asked for.
  if (!SoDigitosEntreBrancos(t, digitos))
    throw EErroRetorno(numero, de, ate, campo, Aspas(t) + (data ? " não é uma data válida" : " não é um número válido"));
  // Returns the untrimmed field: Numero and Centavos trim it, while the date reader needs every
  // position to be a digit, so blanks inside a date make no date.
  return t;
}

int64_t TLinhaRetorno::Numero(int de, int ate, const char* campo) const {
  std::string copia;
  const std::string_view t = TrimView(Digitos(de, ate, campo, false, false, copia));
  int64_t n = 0;
  // A blank field gives 0; digits that LerInteiro still refuses raise an error.
  if (!t.empty() && !LerInteiro(t, n)) throw EErroRetorno(numero, de, ate, campo, Aspas(t) + " não é um número válido");
  return n;
}

Dinheiro TLinhaRetorno::Centavos(int de, int ate, const char* campo) const {
  std::string copia;
  const std::string_view t = TrimView(Digitos(de, ate, campo, true, false, copia));
  int64_t n = 0;
  if (!t.empty() && !LerInteiro(t, n)) throw EErroRetorno(numero, de, ate, campo, Aspas(t) + " não é um número válido");
  // The cents become Dinheiro through DeCentavos: the field 0000012345 reads as 123.45.
  return Dinheiro::DeCentavos(n);
}

TDateTime TLinhaRetorno::Data(int de, int ate, const char* campo, bool anoLongo) const {
  std::string copia;
  return LerDataDigitos(Digitos(de, ate, campo, false, true, copia), anoLongo);
}

TDateTime TLinhaRetorno::Ddmmaa(int de, int ate, const char* campo) const { return Data(de, ate, campo, false); }

TDateTime TLinhaRetorno::Ddmmaaaa(int de, int ate, const char* campo) const { return Data(de, ate, campo, true); }

char TLinhaRetorno::Em(int posicao) const {
  if (ascii) {
    if (posicao < 1) return '\0';
    // A position past the end reads as a blank, like Texto; a position below 1 gives NUL.
    return static_cast<size_t>(posicao) <= texto.size() ? texto[static_cast<size_t>(posicao - 1)] : ' ';
  }
  const std::string t = Texto(posicao, posicao);
  // On the non-ASCII path, a result from Texto that is not exactly one byte gives NUL.
  return t.size() == 1 ? t[0] : '\0';
}

TLido LerCampo(const TLinhaRetorno& linha, int de, int ate, TLeitura leitura, const char* nome) {
  TLido v;
  // The text is filled for every kind, so targets can keep the raw positions; only lerAparado
  // trims it.
  v.texto = leitura == lerAparado ? linha.Aparado(de, ate) : linha.Texto(de, ate);
  switch (leitura) {
    case lerTexto:
    case lerAparado: break;
    case lerInteiro: v.inteiro = linha.Numero(de, ate, nome); break;
    case lerCentavos: v.valor = linha.Centavos(de, ate, nome); break;
    case lerDdmmaa: v.data = linha.Ddmmaa(de, ate, nome); break;
    case lerDdmmaaaa: v.data = linha.Ddmmaaaa(de, ate, nome); break;
  }
  return v;
}

const TPosicaoCampo& CampoDoLayout(std::span<const TPosicaoCampo> layout, std::string_view nome) {
  for (const auto& c : layout)
    if (nome == c.nome) return c;
  // A missing name raises a plain EBoleto, with no line or positions attached.
  throw EBoleto("O registro não tem o campo " + std::string(nome));
}

std::string TextoPorNome(std::span<const TPosicaoCampo> layout, const TLinhaRetorno& linha, std::string_view nome) {
  const TPosicaoCampo& c = CampoDoLayout(layout, nome);
  return linha.Texto(c.de, c.ate);
}

Dinheiro CentavosPorNome(std::span<const TPosicaoCampo> layout, const TLinhaRetorno& linha, std::string_view nome) {
  const TPosicaoCampo& c = CampoDoLayout(layout, nome);
  return linha.Centavos(c.de, c.ate, c.nome);
}
