/*
 * Checks the Caixa SICOB rules object on its own, with no file in between: how a título's nosso
 * número is widened and prefixed by carteira and convênio, the check digits of nosso número and
 * beneficiary code, the printed beneficiary field, the barcode and typeable line, the bank's
 * constants and the refusals. The helpers Cedente and Titulo build every input through
 * NormalizarCedente and NormalizarTitulo, so each test sees values already at the bank's widths,
 * as a caller has them before printing. One shared rules object serves all tests.
 */
#include <gtest/gtest.h>

#include "caixasicob/caixasicob.h"
#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

// Taken as a const reference, so the tests can call only its const methods and none of them can
// change state another test sees.
const TCaixaEconomicaSICOB& sicob = RegrasCaixaSicob();

// Agency 1234 and the code of operation 870, account 00012345.
TCedente Cedente(const std::string& convenio = "123456", const std::string& codigo = "87000012345",
                 const std::string& agencia = "1234", TTipoCarteira tipoCarteira = tctSimples) {
  TCedente c;
  c.Nome = "Cedente Teste";
  c.Agencia = agencia;
  c.Conta = "12345";
  c.ContaDigito = "2";
  c.CodigoCedente = codigo;
  c.Convenio = convenio;
  c.TipoCarteira = tipoCarteira;
  // Every cedente the tests use is what NormalizarCedente returns, so the checks see the bank's
  // widths rather than the raw values set above.
  return sicob.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero,
               TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 100) {
  // NovoTitulo starts from the bank's defaults for this cedente (ConstantesDoBanco reads
  // LocalPagamento from it); the fields set below override some of them.
  TTitulo t = sicob.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  // NormalizarTitulo zero-fills the nosso número to the width that carteira and convênio allow (10
  // or 15 here) and throws on a longer one, so this helper can itself raise an error.
  sicob.NormalizarTitulo(c, t);
  return t;
}

// One row per form of the nosso número: armazenado is the stored number after normalization,
// campoNossoNumero the printed field with its digit, barras the barcode and linha the typeable
// line built from that barcode.
struct Caso {
  const char* nome;
  const char* convenio;
  TTipoCarteira tipoCarteira;
  const char* carteira;
  const char* nossoNumero;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// Every form of the nosso número, each with its whole barcode and line.
const Caso kCasos[] = {
    {"carteira CR: 9 seguido de 9 dígitos", "123456", tctSimples, "CR", "123", 153075, "0000000123",
     "9000000123-1", "10491167700001530759000000123123487000012345",
     "10499.00002 00123.123481 70000.123458 1 16770000153075"},
    {"carteira CS: os 10 dígitos", "123456", tctSimples, "CS", "123", 153075, "0000000123", "0000000123-6",
     "10497167700001530750000000123123487000012345", "10490.00001 00123.123481 70000.123458 7 16770000153075"},
    {"carteira DE: como as demais, prefixo 9", "123456", tctSimples, "DE", "4567", 100, "0000004567",
     "9000004567-0", "10495167700000001009000004567123487000012345",
     "10499.00002 04567.123486 70000.123458 5 16770000000100"},
    {"carteira SR, convênio 870 eletrônico: 8 seguido de 14 dígitos", "8700001", tctEletronica, "SR", "12345", 100,
     "000000000012345", "800000000012345-7", "10494167700000001001234512348700000000012345",
     "10491.23456 12348.700001 00000.123455 4 16770000000100"},
    {"carteira SR, convênio 870 não eletrônico: 82 seguido de 8 dígitos", "8700001", tctRegistrada, "SR", "12345",
     100, "000000000012345", "8200012345-0", "10499167700000001008200012345123487000012345",
     "10498.20002 12345.123488 70000.123458 9 16770000000100"},
    {"carteira SR, outro convênio: 82 seguido de 8 dígitos", "123456", tctEletronica, "SR", "12345", 100,
     "0000012345", "8200012345-0", "10499167700000001008200012345123487000012345",
     "10498.20002 12345.123488 70000.123458 9 16770000000100"},
};

TEST(CaixaSicob, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    // The code of operation is the same in every row; only convênio and carteira type change, and
    // in the SR rows they decide between a 15-digit stored number (convênio 8700001) and 10 digits
    // (convênio 123456).
    const TCedente ced = Cedente(c.convenio, "87000012345", "1234", c.tipoCarteira);
    const TTitulo t = Titulo(ced, c.carteira, c.nossoNumero, EncodeDate(2026, 12, 31), c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    EXPECT_EQ(sicob.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    const std::string barras = MontarCodigoBarras(sicob, ced, t);
    EXPECT_EQ(barras, c.barras);
    // The line is built from the barcode checked just above, so a wrong barcode also fails this
    // check.
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

// A code of fewer than eleven characters is zero-filled in the barcode and
// shows its first three characters as the operation.
TEST(CaixaSicob, CodigoCedenteCurto) {
  const TCedente c = Cedente("123456", "1234567");
  const TTitulo t = Titulo(c, "CR", "123");
  const std::string barras = MontarCodigoBarras(sicob, c, t);
  EXPECT_EQ(barras, "10492167700000001009000000123123400001234567");
  EXPECT_EQ(MontarLinhaDigitavel(barras), "10499.00002 00123.123408 00012.345674 2 16770000000100");
  // The printed field ends with the code's trailing characters, here all seven with no zero fill,
  // unlike the barcode, where the code is padded.
  EXPECT_EQ(sicob.MontarCampoCodigoCedente(c, t), "1234.123.1234567-1");
}

// A maximum nosso-número width of 0 means the limit is not fixed for the bank;
// TamanhoDoNossoNumero shows it computed for each convênio and carteira.
TEST(CaixaSicob, ConstantesDoBanco) {
  const TDadosBanco& d = sicob.Dados();
  EXPECT_EQ(d.numero, 104);
  EXPECT_EQ(d.digito, 0);
  EXPECT_EQ(d.nome, "Caixa Economica Federal");
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 0);
  EXPECT_EQ(d.tamanhoAgencia, 5);
  EXPECT_EQ(d.tamanhoConta, 8);
  EXPECT_EQ(d.tamanhoCarteira, 0);
  EXPECT_EQ(d.codigosMoraAceitos, "12");
  EXPECT_EQ(d.layoutVersaoArquivo, 0);
  EXPECT_EQ(d.layoutVersaoLote, 0);
  EXPECT_EQ(d.orientacoesBanco,
            std::vector<std::string>{"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                                     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                                     "Ouvidoria: 0800 725 7474\r\n"
                                     "     www.caixa.gov.br      "});
  // An empty cedente still gets the payment place, so this default does not depend on any
  // beneficiary data.
  EXPECT_EQ(sicob.NovoTitulo(TCedente{}).LocalPagamento, "Preferencialmente nas Casas Lotéricas até o valor limite");
}

TEST(CaixaSicob, TamanhoDoNossoNumero) {
  struct T {
    const char* convenio;
    const char* carteira;
    int tamanho;
  } casos[] = {
      {"8700001", "SR", 15}, {"870", "SR", 15},   {"8700001", "CR", 10}, {"8700001", "sr", 10},
      {"871", "SR", 10},     {"87", "SR", 10},    {"", "SR", 10},        {"123456", "CS", 10},
  };
  // Fifteen only when the convênio begins with 870 and the carteira is exactly SR: lowercase sr,
  // 871, the two-character 87 and an empty convênio all fall back to 10.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.convenio) + " / " + c.carteira);
    EXPECT_EQ(sicob.CalcularTamMaximoNossoNumero(Cedente(c.convenio), c.carteira, "1"), c.tamanho);
  }
}

// Leading zeros count: a longer number is refused.
TEST(CaixaSicob, RecusaDoNossoNumero) {
  const TCedente c = Cedente();
  TTitulo t = Titulo(c, "CR", "12");
  EXPECT_EQ(t.NossoNumero, "0000000012");
  t.NossoNumero = "00000000001";
  EXPECT_EQ(MensagemDe([&] { sicob.NormalizarTitulo(c, t); }), "Tamanho Máximo do Nosso Número é: 10");
  // Convênio 8700001 with carteira SR raises the limit to 15, so a full 15-digit number is kept
  // unchanged and a sixteenth digit is refused.
  const TCedente longo = Cedente("8700001");
  TTitulo sr = Titulo(longo, "SR", "123456789012345");
  EXPECT_EQ(sr.NossoNumero, "123456789012345");
  sr.NossoNumero = "1234567890123456";
  EXPECT_EQ(MensagemDe([&] { sicob.NormalizarTitulo(longo, sr); }), "Tamanho Máximo do Nosso Número é: 15");
}

// The remainder itself is the digit; 10 gives 0.
TEST(CaixaSicob, DigitoDoNossoNumero) {
  struct T {
    const char* carteira;
    const char* nossoNumero;
    const char* digito;
  } casos[] = {
      {"CR", "123", "1"}, {"CR", "9", "0"}, {"CS", "6", "0"}, {"CS", "123", "6"}, {"DE", "9", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carteira) + " " + c.nossoNumero);
    const TCedente ced = Cedente();
    // Titulo normalizes first, so the digit is taken on the zero-filled number; CR and CS give
    // different digits for 123 (1 and 6), matching the rows of kCasos, where CR carries the prefix
    // 9 and CS does not.
    EXPECT_EQ(sicob.CalcularDigitoVerificador(ced, Titulo(ced, c.carteira, c.nossoNumero)), c.digito);
  }
}

// Eleven minus the remainder, 0 for remainders 0 and 1, with or without the
// agency in front of the code.
TEST(CaixaSicob, DigitoDoCedente) {
  struct T {
    const char* codigo;
    bool usaAgencia;
    const char* digito;
  } casos[] = {
      {"87000012345", true, "2"},   // 123487000012345: sum 163, remainder 9
      {"87000000004", true, "0"},   // remainder 0
      {"87000000013", true, "0"},   // remainder 1
      {"87000012345", false, "5"},  // 00012345
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // With usaAgencia false the agency is left out of the weighting and only the code's part shown
    // in the last case's note enters, which changes the digit from 2 to 5.
    EXPECT_EQ(sicob.CalcularDVCedente(Cedente("123456", c.codigo), c.usaAgencia), c.digito);
  }
}

// Agency, operation, account and digit; the agency keeps its last four
// characters whatever its width.
TEST(CaixaSicob, CampoCodigoCedente) {
  struct T {
    const char* agencia;
    const char* codigo;
    const char* campo;
  } casos[] = {
      {"1234", "87000012345", "1234.870.00012345-2"},
      {"01234", "87000012345", "1234.870.00012345-2"},
      {"1234", "187000012345", "1234.870.00012345-2"},  // twelve: the operation from the second
      {"1234", "1234567", "1234.123.1234567-1"},
      {"1234", "", "1234..-3"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.agencia) + " " + c.codigo);
    // The agency is passed raw and normalized by Cedente, so 1234 and 01234 reach the field the
    // same way; an empty code leaves both middle parts empty, yet the field still ends in a digit.
    const TCedente ced = Cedente("123456", c.codigo, c.agencia);
    EXPECT_EQ(sicob.MontarCampoCodigoCedente(ced, Titulo(ced, "CR", "1")), c.campo);
  }
}

// The agency digit is not asked for; the other checks stay.
TEST(CaixaSicob, DadosObrigatorios) {
  TCedente c = Cedente();
  c.AgenciaDigito = "";
  EXPECT_EQ(MensagemDe([&] { sicob.ChecarCedente(c); }), "(nenhum erro)");
  // The agency digit stays empty as well, so the message can only come from the check on the
  // account digit.
  c.ContaDigito = "";
  EXPECT_EQ(MensagemDe([&] { sicob.ChecarCedente(c); }), "Dígito da conta não informado");
}

// An agency or code that would shift the barcode's digits is refused by
// name, not printed.
TEST(CaixaSicob, RecusasDoCodigoDeBarras) {
  const struct {
    const char* nome;
    TCedente cedente;
    int64_t centavos;
    const char* mensagem;
  } casos[] = {
      {"agência com letra", Cedente("123456", "87000012345", "12A"), 100,
       "Caixa Economica Federal requer que a Agência do Cedente tenha 4 dígitos numéricos."},
      {"código com traço", Cedente("123456", "870-00012345"), 100,
       "Caixa Economica Federal requer que o Código do Cedente seja numérico."},
      {"valor de 11 dígitos", Cedente(), 10000000000,
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Titulo and Cedente run outside MensagemDe, so normalization must accept each case (the
    // agency 12A, the hyphenated code, the 11-digit value); the refusal comes only from
    // MontarCodigoBarras.
    const TTitulo t = Titulo(c.cedente, "CR", "1", EncodeDate(2026, 12, 31), c.centavos);
    EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(sicob, c.cedente, t); }), c.mensagem);
  }
}

}  // namespace
