/*
 * Tests the bank 237 rules as a caller sees them: its constants, how NovoTitulo and
 * NormalizarTitulo pad carteira and nosso número, the printed nosso número with its check digit,
 * and the barcode and typeable line built from them. Each table row starts from the demo
 * beneficiary, may alter its account, builds a título through Titulo and checks every derived
 * string in order. A last test shows that barcodes which cannot be paid raise errors when built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bradesco/bradesco.h"
#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

const TBancoBradesco& bradesco = RegrasBradesco();

// The demo ERP's Bradesco account: agência 1172-0, conta 0403005-2.
TCedente Cedente() {
  TCedente c;
  c.Nome = "Cedente Teste";
  c.Agencia = "1172";
  c.AgenciaDigito = "0";
  c.Conta = "0403005";
  c.ContaDigito = "2";
  // The bank's rules normalize the account before any título is built from it.
  return bradesco.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero,
               TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 10000) {
  TTitulo t = bradesco.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  // Normalizing runs after every field is set, so padding and width checks apply to the caller's
  // raw values.
  bradesco.NormalizarTitulo(c, t);
  return t;
}

TEST(Bradesco, ConstantesDoBanco) {
  const TDadosBanco& d = bradesco.Dados();
  EXPECT_EQ(d.numero, 237);
  EXPECT_EQ(d.digito, 2);
  EXPECT_EQ(d.nome, "BRADESCO");
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 11);
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoConta, 7);
  EXPECT_EQ(d.tamanhoCarteira, 2);
  EXPECT_EQ(d.layoutVersaoArquivo, 84);
  EXPECT_EQ(d.layoutVersaoLote, 42);
  EXPECT_EQ(d.densidadeGravacao, "06250");
  EXPECT_EQ(d.codigosMoraAceitos, "123");
  EXPECT_EQ(d.codParametroMovimento, "MX");
  EXPECT_EQ(bradesco.GetLocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
}

// One row gives an optional account change, the inputs, and four expected outputs: the stored
// nosso número, the printed field, the 44-digit barcode and the typeable line.
struct Caso {
  const char* nome;
  std::function<void(TCedente&)> conta;  // the beneficiary's account, when not the demo one
  const char* carteira;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// The barcode holds 2379, its check digit, a four-digit due-date factor, a ten-digit value, then
// agência, carteira, nosso número, conta and a final 0. Due 21/02/2025 the factor is 9999 and the
// next day 1000, while 31/12/2026 gives 1677. The fourth row pads carteira "6" to "06", agência to
// "0123" and conta to "0001234".
const Caso kCasos[] = {
    {"dígito de 1 a 9", {}, "09", "1", EncodeDate(2026, 12, 31), 10000, "00000000001", "09/00000000001-1",
     "23791167700000100001172090000000000104030050", "23791.17209 90000.000001 01040.300509 1 16770000010000"},
    {"resto 1 imprime P", {}, "09", "2", EncodeDate(2026, 12, 31), 10000, "00000000002", "09/00000000002-P",
     "23791167700000100001172090000000000204030050", "23791.17209 90000.000001 02040.300507 1 16770000010000"},
    {"resto 0 imprime 0; último fator do ciclo", {}, "09", "7", EncodeDate(2025, 2, 21), 999999, "00000000007",
     "09/00000000007-0", "23791999900009999991172090000000000704030050",
     "23791.17209 90000.000001 07040.300506 1 99990000999999"},
    {"onze dígitos, carteira e conta curtas; fator recomeça em 1000",
     [](TCedente& c) {
       c.Agencia = "123";
       c.Conta = "1234";
       c = bradesco.NormalizarCedente(c);
     },
     "6", "12345678901", EncodeDate(2025, 2, 22), 1, "12345678901", "06/12345678901-P",
     "23792100000000000010123061234567890100012340", "23790.12301 61234.567891 01000.123404 2 10000000000001"},
    // An account held at the ten digits of the base rules (as the program
    // kept it before its bank was known) gives its last seven.
    {"conta de dez dígitos: as últimas sete", [](TCedente& c) { c.Conta = "0000403005"; }, "09", "0000150",
     EncodeDate(2027, 1, 15), 138619, "00000000150", "09/00000000150-6",
     "23799169200001386191172090000000015004030050", "23791.17209 90000.000019 50040.300506 9 16920000138619"},
};

TEST(Bradesco, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    TCedente ced = Cedente();
    // Rows without a conta function keep the demo account unchanged.
    if (c.conta) c.conta(ced);
    const TTitulo t = Titulo(ced, c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    EXPECT_EQ(bradesco.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    const std::string barras = MontarCodigoBarras(bradesco, ced, t);
    EXPECT_EQ(barras, c.barras);
    // The typeable line is built from the barcode string alone.
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

TEST(Bradesco, NossoNumero) {
  const TCedente c = Cedente();
  // Punctuation is dropped before the width is checked.
  const TTitulo t = Titulo(c, "9", "1.234.567-8");
  EXPECT_EQ(t.Carteira, "09");
  EXPECT_EQ(t.NossoNumero, "00012345678");
  // Twelve digits exceed the width of 11, so Titulo raises this message.
  EXPECT_EQ(MensagemDe([&] { Titulo(c, "09", "123456789012"); }), "Tamanho Máximo do Nosso Número é: 11");
}

// A barcode nobody could pay is refused, never printed.
TEST(Bradesco, CodigoBarrasImpagavel_Recusado) {
  struct {
    const char* nome;
    std::function<void(TTitulo&)> estragar;
    const char* mensagem;
  } casos[] = {
      {"carteira não numérica", [](TTitulo& t) { t.Carteira = "SR"; },
       "Código de barras inválido (deve ter 44 dígitos numéricos): \"23797167700000100001172SR0000000000104030050\""},
      {"valor de cem milhões", [](TTitulo& t) { t.ValorDocumento = Dinheiro::DeInteiro(100000000); },
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const TCedente ced = Cedente();
    TTitulo t = Titulo(ced, "09", "1");
    c.estragar(t);
    // Normalizing again does not raise on carteira "SR" or on the large value; the error comes
    // only when the barcode is built. 100000000 reais is 10000000000 cents, eleven digits for a
    // ten-position field.
    bradesco.NormalizarTitulo(ced, t);
    EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(bradesco, ced, t); }), c.mensagem);
  }
}

}  // namespace
