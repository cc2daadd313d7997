// The tool's JSON reader and writer against the JSON library whose
// behaviour they keep: the same documents accepted, the same values read,
// the same bytes written, the same messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "leitor_json.h"
#include "saida_json.h"
#include "texto_da_saida.h"

namespace {

using Json = nlohmann::ordered_json;

// A pipe: the document cannot be read again for the library's message.
class TFonteUnica : public TFonteBytes {
 public:
  explicit TFonteUnica(std::string t) : fMemoria(std::move(t)) {}
  size_t Ler(char* d, size_t n) override { return fMemoria.Ler(d, n < 7 ? n : 7); }  // small reads cross every boundary
  bool Reler(std::string&) override { return false; }

 private:
  TFonteMemoria fMemoria;
};

// The library's value of a node of our tree, numbers classed as it classes them.
Json ComoBiblioteca(TValorJson v) {
  switch (v.Tipo()) {
    case jNulo: return nullptr;
    case jBooleano: return v.Booleano();
    case jTexto: return std::string(v.Texto());
    case jInteiro: return std::stoll(std::string(v.Texto()));
    case jSemSinal: return std::stoull(std::string(v.Texto()));
    case jReal: return std::stod(std::string(v.Texto()));
    case jLista: {
      Json r = Json::array();
      v.ParaCada([&](TValorJson e) { r.push_back(ComoBiblioteca(e)); });
      return r;
    }
    default: {
      Json r = Json::object();
      v.ParaCadaChave([&](std::string_view k, TValorJson e) { r[std::string(k)] = ComoBiblioteca(e); });
      return r;
    }
  }
}

// Whole documents, as the tool reads its outer object's values.
Json Ler(TFonteBytes& fonte) {
  TLeitorJson leitor(fonte);
  TArvoreJson a;
  leitor.LerValor(a);
  leitor.ExigirFim();
  return ComoBiblioteca(TValorJson{&a, 0});
}

const char* kValidos[] = {
    "{}",
    "[]",
    " \t\r\n{\"a\" : [1, -0, 0, -12, 18446744073709551615, 18446744073709551616, -9223372036854775808,"
    " -9223372036854775809, 1.5, 1e3, -2.5E-3, true, false, null, {}, []]} \n",
    R"({"a": {"b": {"c": [[["fundo"]]]}}, "a2": "x"})",
    R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00\u0000fim", "Conceição", "日本", "😀"])",
    "\xEF\xBB\xBF{\"com marca\": 1}",
    R"({"repetida": 1, "repetida": 2})",
};

const char* kMalformados[] = {
    "",
    "   ",
    "{",
    "{\"TipoCobranca\": ",
    "{\"a\": 1,}",
    "[1, 2",
    "{\"a\" 1}",
    "{1: 2}",
    "[01]",
    "[1.]",
    "[.5]",
    "[-]",
    "[1e]",
    "[+1]",
    "[tru]",
    "[nul]",
    "{} {}",
    "{}x",
    "[\"sem fim]",
    "[\"quebra\nde linha\"]",
    "[\"\\x\"]",
    "[\"\\u12G4\"]",
    "[\"\\ud800\"]",
    "[\"\\udc00\"]",
    "[\"\\ud800\\u0041\"]",
    "[\"cob\xff\"]",
    "[\"\xc0\xaf\"]",
    "[\"\xe0\x80\xaf\"]",
    "[\"\xed\xa0\x80\"]",
    "[\"\xf4\x90\x80\x80\"]",
    "[\"\xc3\"]",
    "\xEF\xBB{}",
    "['simples']",
};

TEST(LeitorJson, LeOQueABibliotecaLe) {
  for (const char* doc : kValidos) {
    SCOPED_TRACE(doc);
    TFonteUnica fonte(doc);
    const Json esperado = Json::parse(doc);
    const Json lido = Ler(fonte);
    EXPECT_EQ(lido, esperado);
    // Integer, unsigned or real as the library has it: the tool's checks of
    // 32-bit integers depend on it.
    EXPECT_EQ(lido.dump(), esperado.dump());
  }
}

TEST(LeitorJson, RecusaOQueABibliotecaRecusa_ComAsPalavrasDela) {
  for (const char* doc : kMalformados) {
    SCOPED_TRACE(doc);
    ASSERT_FALSE(Json::accept(doc));
    std::string mensagem;
    try {
      [[maybe_unused]] const Json j = Json::parse(doc);
    } catch (const Json::parse_error& e) {
      mensagem = e.what();
    }
    // Read again when it can be: the library's message.
    TFonteMemoria memoria(doc);
    try {
      Ler(memoria);
      ADD_FAILURE() << "aceito";
    } catch (const Json::parse_error& e) {
      EXPECT_EQ(e.what(), mensagem);
    }
    // From stdin as a pipe: a small document is kept as it passes.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], doc, std::strlen(doc)), static_cast<ssize_t>(std::strlen(doc)));
    close(fds[1]);
    TFonteDescritor entrada(fds[0]);
    try {
      Ler(entrada);
      ADD_FAILURE() << "aceito";
    } catch (const Json::parse_error& e) {
      EXPECT_EQ(e.what(), mensagem);
    }
    close(fds[0]);
    // Where nothing can be read again: refused all the same.
    TFonteUnica unica(doc);
    EXPECT_THROW(Ler(unica), EJsonInvalido);
  }
}

// Writes `v` as the tool does, value by value.
void Escrever(TEscritorJson& e, const Json& v) {
  if (v.is_object()) {
    e.AbrirObjeto();
    for (const auto& [k, x] : v.items()) {
      e.Chave(k);
      Escrever(e, x);
    }
    e.FecharObjeto();
  } else if (v.is_array()) {
    e.AbrirLista();
    for (const auto& x : v) Escrever(e, x);
    e.FecharLista();
  } else if (v.is_string()) {
    e.Texto(v.get<std::string>());
  } else if (v.is_null()) {
    e.Nulo();
  } else {
    e.Inteiro(v.get<int64_t>());
  }
}

std::string Saida(const Json& v) {
  TSaidaProvisoria s;
  TEscritorJson e(s);
  Escrever(e, v);
  return TextoEnviado(s);
}

TEST(EscritorJson, OsMesmosBytesQueABiblioteca) {
  std::string controles;
  for (int c = 0; c < 0x20; ++c) controles.push_back(static_cast<char>(c));
  const Json casos[] = {
      Json::object(),
      Json::array(),
      Json{{"Titulos", Json::array()}},
      Json{{"a", Json::object()}, {"b", Json::array({Json::object(), Json::array(), nullptr})}},
      Json{{"Texto", controles + "\"\\/\x7f"}, {"Acentos", "Conceição — 日本 😀"}, {"Vazio", ""}},
      Json{{"Numeros", Json::array({0, -1, 2147483647, -9223372036854775807LL})}},
      Json{{"Fundo", {{"x", {{"y", Json::array({Json::array({"z"})})}}}}}},
      Json::array({"só", 1, nullptr}),
  };
  for (const auto& v : casos) {
    SCOPED_TRACE(v.dump());
    EXPECT_EQ(Saida(v), v.dump(2));
  }
  // Larger than what is kept in memory: the rest waits in a temporary file.
  Json grande = Json::array();
  for (int i = 0; i < 60000; ++i) grande.push_back(Json{{"NossoNumero", std::to_string(i)}, {"Parcela", i}});
  EXPECT_EQ(Saida(grande), grande.dump(2));
}

TEST(EscritorJson, TextoForaDeUtf8_AMensagemDaBiblioteca) {
  for (const std::string t : {"cob\xff", "a\xc3", "\xed\xa0\x80", "ok \xc0\xaf"}) {
    std::string mensagem;
    try {
      (void)Json(t).dump(2);
    } catch (const Json::type_error& e) {
      mensagem = e.what();
    }
    ASSERT_NE(mensagem, "");
    TSaidaProvisoria s;
    TEscritorJson e(s);
    try {
      e.Texto(t);
      ADD_FAILURE() << "aceito: " << t;
    } catch (const Json::type_error& e) {
      EXPECT_EQ(e.what(), mensagem);
    }
  }
}

}  // namespace
