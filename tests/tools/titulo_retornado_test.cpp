// A título of the `retorno` answer: the PIX a bank returned goes out after
// everything else, and only what the bank gave.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "pix.h"
#include "saida_json.h"
#include "texto_da_saida.h"
#include "titulo_retornado.h"

namespace {

using JsonDoc = nlohmann::ordered_json;

std::string Saida(const TTitulo& t) {
  TSaidaProvisoria s;
  TEscritorJson e(s);
  EscreverTituloRetornado(e, t);
  return TextoEnviado(s);
}

TTitulo Registrado() {
  TTitulo t;
  t.NossoNumero = "0000000301";
  t.Carteira = "17";
  t.NumeroDocumento = "100301/1";
  t.ValorDocumento = *Dinheiro::LerDecimal("1386.19");
  t.OcorrenciaOriginal.Tipo = toRetornoRegistroConfirmado;
  t.OcorrenciaOriginal.CodigoBanco = "02";
  return t;
}

// Without a PIX the answer has none of the keys EMV, PixUrl or PixTxId; with one it gains only the
// keys the bank gave, and they come after every other field.
TEST(TituloRetornado, PixSoQuandoOBancoDeu) {
  const std::string semPix = Saida(Registrado());
  const JsonDoc base = JsonDoc::parse(semPix);
  for (const char* chave : {"EMV", "PixUrl", "PixTxId"}) EXPECT_FALSE(base.contains(chave)) << chave;

  const std::string url = "qrpix.bb.com.br/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25";
  const std::string emv = MontarEmvDinamico(url, "Velbor Comercio Ltda", "Goiania", "74000-100");
  // The TQrCodePix initialisers give its three fields in the order the aggregate declares them,
  // and an empty string stands for a part the bank did not return.
  struct Caso {
    const char* nome;
    TQrCodePix pix;
    JsonDoc acrescimo;
  } casos[] = {
      {"o código, a localização e o txId", {url, "9d36b84fc70b478fb95c12729b90ca25", emv},
       {{"EMV", emv}, {"PixUrl", url}, {"PixTxId", "9d36b84fc70b478fb95c12729b90ca25"}}},
      {"só o código", {"", "", emv}, {{"EMV", emv}}},
      {"só a localização", {url, "", ""}, {{"PixUrl", url}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TTitulo t = Registrado();
    t.QrCode = c.pix;
    JsonDoc esperado = base;
    // ordered_json appends each new key at the end in the order given, so the expected text has
    // the PIX keys after every field of the base, in the order EMV, PixUrl, PixTxId.
    for (const auto& [k, v] : c.acrescimo.items()) esperado[k] = v;
    // The comparison is byte for byte against the library's two-space dump, so key order, spacing
    // and escapes must all match, not just the values.
    EXPECT_EQ(Saida(t), esperado.dump(2));
  }
}

}  // namespace
