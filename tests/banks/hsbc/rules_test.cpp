/*
 * Checks the HSBC rules on the two carteira kinds, CSB and CNR: how a nosso número is stored after
 * normalization, the printed nosso número and beneficiary fields, the check digit, the barcode and
 * the typeable line built from that barcode. Each test builds a normalized beneficiary with
 * Cedente, then a título through Titulo, which sets the carteira before NormalizarTitulo sees the
 * nosso número. Refusals are compared through the message MensagemDe reports for a failing action.
 * Every test uses the same rules object, so one test checks that an earlier título leaves no width
 * behind for a later one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"
#include "hsbc/hsbc.h"

namespace {

// One rules object serves every test here, so anything it kept between calls would leak from one
// título to the next; CarteiraCSB_NaoMudaOTamanhoDoCNR checks that this does not happen.
const TBancoHSBC& hsbc = RegrasHSBC();

// The beneficiary is passed through NormalizarCedente, as the program does, so every título below
// is normalized against the bank's widths. The convenio's first five digits open the CSB nosso
// número field, so with the default 12345 and número 123 that field reads 12345001237.
TCedente Cedente(const std::string& convenio = "12345", const std::string& codigo = "1234567") {
  TCedente c;
  c.Nome = "Cedente Teste";
  c.Agencia = "0207";
  c.AgenciaDigito = "5";
  c.Conta = "12345";
  c.ContaDigito = "8";
  c.Convenio = convenio;
  c.CodigoCedente = codigo;
  return hsbc.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero, TDateTime venc,
               int64_t centavos) {
  // NovoTitulo comes first and NormalizarTitulo last: normalization pads the nosso número to the
  // width of the carteira already set, and it refuses a nosso número given without a carteira.
  TTitulo t = hsbc.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  hsbc.NormalizarTitulo(c, t);
  return t;
}

// One row of the table test below: the inputs, then every value the bank derives from them.
struct Caso {
  const char* nome;
  const char* convenio;
  const char* carteira;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  // The nosso número as NormalizarTitulo leaves it in the título: five digits for CSB, thirteen
  // for CNR.
  const char* armazenado;
  // The nosso número as printed on the slip; for CSB it is the convenio's first five digits, the
  // five stored digits and one digit.
  const char* campoNossoNumero;
  const char* digito;  // the CNR check, asked of either kind
  // The printed beneficiary field: agency and code for CSB, the code alone for CNR.
  const char* campoCedente;
  const char* barras;
  const char* linha;
};

// Both kinds with their whole barcode and typeable line.
const Caso kCasos[] = {
    {"CSB: convênio 12345, número 00123", "12345", "CSB", "123", Data(2026, 12, 31), 153075, "00123", "12345001237",
     "648", "0207-1234567", "39994167700001530751234500123702071234508001",
     "39991.23452 00123.702078 12345.080019 4 16770000153075"},
    {"CSB: convênio de sete, só os cinco primeiros", "7654321", "CSB", "3", Data(2026, 12, 31), 100, "00003",
     "76543000031", "545", "0207-1234567", "39997167700000001007654300003102071234508001",
     "39997.65435 00003.102076 12345.080019 7 16770000000100"},
    {"CNR: 0000000012345, 15/03/2024", "12345", "CNR", "12345", Data(2024, 3, 15), 10000, "0000000012345",
     "0000000012345-547", "547", "1234567", "39999965600000100001234567000000001234507542",
     "39991.23452 67000.000009 12345.075423 9 96560000010000"},
    {"CNR: 31 de dezembro de ano bissexto é o dia 366", "12345", "CNR", "777", Data(2024, 12, 31), 25050,
     "0000000000777", "0000000000777-348", "348", "1234567", "39992994700000250501234567000000000077736642",
     "39991.23452 67000.000009 00777.366428 2 99470000025050"},
    {"CNR sem vencimento: fator e data juliana zerados", "12345", "CNR", "12345", TDateTime(), 10000,
     "0000000012345", "0000000012345-543", "543", "1234567", "39998000000000100001234567000000001234500002",
     "39991.23452 67000.000009 12345.000025 8 00000000010000"},
};

TEST(HSBC, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    // Only the convenio changes between rows; the agency, account and code stay at the helper's
    // defaults.
    const TCedente ced = Cedente(c.convenio);
    const TTitulo t = Titulo(ced, c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    EXPECT_EQ(hsbc.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    EXPECT_EQ(hsbc.CalcularDigitoVerificador(ced, t), c.digito);
    EXPECT_EQ(hsbc.MontarCampoCodigoCedente(ced, t), c.campoCedente);
    const std::string barras = MontarCodigoBarras(hsbc, ced, t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

// The CSB digit has weights 2 to 7; remainders 0 and 1 both give 0.
TEST(HSBC, DigitoCSB) {
  const std::pair<const char*, const char*> casos[] = {
      {"123", "12345001237"}, {"1", "12345000010"}, {"6", "12345000060"}};
  const TCedente ced = Cedente();
  // Traced for 123 with weights 2 to 7 from the right over 1234500123, the sum is 81 and its
  // remainder 4, so the digit is 11 minus 4, which gives 7. For 1 the sum is 67 with remainder 1,
  // and for 6 it is 77 with remainder 0, so both give 0.
  for (const auto& [nossoNumero, campo] : casos) {
    SCOPED_TRACE(nossoNumero);
    EXPECT_EQ(hsbc.MontarCampoNossoNumero(ced, Titulo(ced, "CSB", nossoNumero, Data(2026, 12, 31), 100)), campo);
  }
}

// The sum of the CNR check passes 10^15 for the largest numbers: written
// with all its digits, 1000000001384865 has remainder 1.
TEST(HSBC, SomaDoDigitoCNRAcimaDe15Digitos) {
  const TCedente ced = Cedente();
  EXPECT_EQ(hsbc.CalcularDigitoVerificador(ced, Titulo(ced, "CNR", "9999999999999", Data(2024, 3, 15), 100)), "740");
}

TEST(HSBC, ConstantesDoBanco) {
  const TDadosBanco& d = hsbc.Dados();
  EXPECT_EQ(d.numero, 399);
  EXPECT_EQ(d.digito, 9);
  EXPECT_EQ(d.nome, "HSBC");
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoConta, 5);
  EXPECT_EQ(d.tamanhoCarteira, 3);
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 13);
  EXPECT_EQ(hsbc.GetLocalPagamento(), "Pagar preferencialmente nas agencias do HSBC");
  // Carteiras: letters as typed, numbers with three digits.
  const TCedente ced = Cedente();
  // Carteira letters are kept as given, while a numeric carteira is zero-filled to the
  // three-position width checked above.
  EXPECT_EQ(Titulo(ced, "CSB", "1", Data(2026, 1, 1), 1).Carteira, "CSB");
  EXPECT_EQ(Titulo(ced, "1", "1", Data(2026, 1, 1), 1).Carteira, "001");
}

TEST(HSBC, TamanhoDoNossoNumero) {
  const TCedente ced = Cedente();
  // The width depends only on the carteira text, trimmed first: CSB allows five digits, and CNR or
  // a numeric carteira allows thirteen.
  EXPECT_EQ(hsbc.CalcularTamMaximoNossoNumero(ced, "CSB", ""), 5);
  EXPECT_EQ(hsbc.CalcularTamMaximoNossoNumero(ced, " CSB ", ""), 5);
  EXPECT_EQ(hsbc.CalcularTamMaximoNossoNumero(ced, "CNR", ""), 13);
  EXPECT_EQ(hsbc.CalcularTamMaximoNossoNumero(ced, "001", ""), 13);
}

// A CSB título does not narrow the width of the ones that follow: a later
// CNR título keeps its thirteen digits.
TEST(HSBC, CarteiraCSB_NaoMudaOTamanhoDoCNR) {
  const TCedente ced = Cedente();
  // The CSB título is built and thrown away only so that the rules object has seen a five-digit
  // width before the CNR título.
  Titulo(ced, "CSB", "123", Data(2026, 12, 31), 100);
  EXPECT_EQ(Titulo(ced, "CNR", "1234567890123", Data(2026, 12, 31), 100).NossoNumero, "1234567890123");
}

// A numeric carteira is neither kind: CNR forms on the slip, no barcode.
TEST(HSBC, CarteiraNumerica) {
  const TCedente ced = Cedente();
  // The numeric carteira is stored and printed as a CNR would be: thirteen digits, the same 547
  // digit and the bare code. Only the barcode is refused.
  const TTitulo t = Titulo(ced, "1", "12345", Data(2024, 3, 15), 100);
  EXPECT_EQ(t.NossoNumero, "0000000012345");
  EXPECT_EQ(hsbc.MontarCampoNossoNumero(ced, t), "0000000012345-547");
  EXPECT_EQ(hsbc.MontarCampoCodigoCedente(ced, t), "1234567");
  EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(hsbc, ced, t); }),
            "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
}

TEST(HSBC, Recusas) {
  struct T {
    const char* nome;
    std::function<void(TCedente&)> acao;
    const char* mensagem;
  } casos[] = {
      {"nosso número sem carteira",
       [](TCedente& c) { Titulo(c, "", "1", Data(2026, 12, 31), 100); },
       "Banco HSBC requer que a carteira seja informada antes do Nosso Número."},
      {"CSB acima de cinco dígitos (o id com sete)",
       [](TCedente& c) { Titulo(c, "CSB", "0000150", Data(2026, 12, 31), 100); },
       "Tamanho Máximo do Nosso Número é: 5"},
      {"CNR acima de treze dígitos",
       [](TCedente& c) { Titulo(c, "CNR", "12345678901234", Data(2026, 12, 31), 100); },
       "Tamanho Máximo do Nosso Número é: 13"},
      {"código do cedente vazio: sem número impresso CNR",
       [](TCedente& c) {
         c.CodigoCedente = "";
         hsbc.MontarCampoNossoNumero(c, Titulo(c, "CNR", "1", Data(2026, 12, 31), 100));
       },
       "Banco HSBC requer que o Código do Cedente seja numérico."},
      {"código do cedente com letra: sem boleto CNR",
       [](TCedente& c) {
         c.CodigoCedente = "12A4567";
         MontarCodigoBarras(hsbc, c, Titulo(c, "CNR", "1", Data(2026, 12, 31), 100));
       },
       "Banco HSBC requer que o Código do Cedente seja numérico."},
      {"carteira desconhecida",
       [](TCedente& c) { MontarCodigoBarras(hsbc, c, Titulo(c, "SR", "1", Data(2026, 12, 31), 100)); },
       "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""},
      {"valor que não cabe no código de barras",
       [](TCedente& c) { MontarCodigoBarras(hsbc, c, Titulo(c, "CSB", "1", Data(2026, 12, 31), 10000000000)); },
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case gets a fresh beneficiary because two of the actions overwrite CodigoCedente, and
    // that change must not reach the cases after them.
    TCedente ced = Cedente();
    EXPECT_EQ(MensagemDe([&] { c.acao(ced); }), c.mensagem);
  }
}

// An account held zero-filled to another bank's width ("0000012345"): its
// filling zeros must not take the place of the account in the barcode.
TEST(HSBC, ContaComZerosDeOutraLargura_NaoPerdeDigitos) {
  // The beneficiary is built by hand and never normalized, and its code is never set. The barcode
  // still matches the first CSB row, so the account's five digits are taken from the right of the
  // ten-digit value.
  TCedente ced;
  ced.Agencia = "0207";
  ced.Conta = "0000012345";
  ced.ContaDigito = "8";
  ced.Convenio = "12345";
  EXPECT_EQ(MontarCodigoBarras(hsbc, ced, Titulo(ced, "CSB", "123", Data(2026, 12, 31), 153075)),
            "39994167700001530751234500123702071234508001");
}

// The CSB slip does not need the beneficiary code to be a number.
TEST(HSBC, CSBSemCodigoNumerico) {
  // An empty code is enough for a CSB barcode, which matches the first row exactly. The printed
  // beneficiary field is then only the agency and its dash.
  const TCedente ced = Cedente("12345", "");
  const TTitulo t = Titulo(ced, "CSB", "123", Data(2026, 12, 31), 153075);
  EXPECT_EQ(MontarCodigoBarras(hsbc, ced, t), "39994167700001530751234500123702071234508001");
  EXPECT_EQ(hsbc.MontarCampoCodigoCedente(ced, t), "0207-");
}

}  // namespace
