/*
 * Checks bank 104's rules outside file reading. For each row of kCasos, under that row's layout
 * versions, it checks the nosso número field, its check digit, the beneficiary digit, the bar code
 * and the typeable line. Cedente and Titulo build inputs as a caller would and normalize them
 * through the rules, so padding and width limits are exercised too. Other tests check the bank's
 * constants, the refusal of carteiras other than "RG" and "SR", the printed fields and the
 * beneficiary check.
 */
#include <gtest/gtest.h>

#include "caixa/caixa.h"
#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

// The default rules, whose layout versions ConstantesDoBanco shows as 50 and 30.
const TCaixaEconomica& caixa = RegrasCaixaEconomica();
const char kCarteiraInvalida[] = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";

// Normalized by the rules passed in, since the versions decide whether a seven-character code is
// cut to six.
TCedente Cedente(const std::string& codigo = "123456", const TCaixaEconomica& regras = caixa) {
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.Agencia = "0432";
  c.AgenciaDigito = "7";
  c.Conta = "98765";
  c.ContaDigito = "4";
  c.CodigoCedente = codigo;
  c.Convenio = "654321";
  return regras.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, TCarteiraEnvio envio, const std::string& nossoNumero,
               TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 100) {
  // Built and normalized by the default rules whatever the case's versions. Normalization
  // left-pads the nosso número, e.g. "123" to 15 digits.
  TTitulo t = caixa.NovoTitulo(c);
  t.Carteira = carteira;
  t.CarteiraEnvio = envio;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  caixa.NormalizarTitulo(c, t);
  return t;
}

// One scenario: layout versions, beneficiary code and título inputs, then the expected field
// (modality, 15 digits, dash, digit), beneficiary digit, 44-digit bar code and typeable line.
struct Caso {
  const char* nome;
  const char* codigo;
  int versaoArquivo, versaoLote;
  const char* carteira;
  TCarteiraEnvio envio;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* campoNossoNumero;
  const char* digitoCedente;
  const char* barras;
  const char* linha;
};

// Each modality, the empty number, both digits at remainder 10, and the
// beneficiary code cut or kept whole by the layout versions.
const Caso kCasos[] = {
    {"RG, emissão do beneficiário", "123456", 50, 30, "RG", tceCedente, "123", EncodeDate(2026, 12, 31), 100,
     "14000000000000123-1", "0", "10494167700000001001234560000100040000001230",
     "10491.23456 60000.100044 00000.012302 4 16770000000100"},
    {"RG, emissão do banco", "123456", 50, 30, "RG", tceBanco, "123", EncodeDate(2026, 12, 31), 100,
     "11000000000000123-6", "0", "10499167700000001001234560000100010000001239",
     "10491.23456 60000.100010 00000.012393 9 16770000000100"},
    {"RG, banco por e-mail", "123456", 50, 30, "RG", tceBancoEmail, "123", EncodeDate(2026, 12, 31), 100,
     "11000000000000123-6", "0", "10499167700000001001234560000100010000001239",
     "10491.23456 60000.100010 00000.012393 9 16770000000100"},
    {"SR, emissão do beneficiário, 15 dígitos", "123456", 50, 30, "SR", tceCedente, "987654321012345",
     EncodeDate(2027, 1, 15), 999999999, "24987654321012345-9", "0",
     "10498169209999999991234560987265443210123451", "10491.23456 60987.265448 32101.234519 8 16920999999999"},
    {"SR, emissão do banco", "123456", 50, 30, "SR", tceBanco, "123", EncodeDate(2026, 12, 31), 100,
     "21000000000000123-4", "0", "10494167700000001001234560000200010000001232",
     "10491.23456 60000.200018 00000.012328 4 16770000000100"},
    {"nosso número vazio", "123456", 50, 30, "RG", tceCedente, "", EncodeDate(2026, 12, 31), 123456,
     "14000000000000000-6", "0", "10491167700001234561234560000100040000000005",
     "10491.23456 60000.100044 00000.000059 1 16770000123456"},
    {"dígito do nosso número com resto 10", "123456", 50, 30, "RG", tceCedente, "9", EncodeDate(2026, 12, 31), 100,
     "14000000000000009-0", "0", "10493167700000001001234560000100040000000099",
     "10491.23456 60000.100044 00000.000992 3 16770000000100"},
    {"dígito do código com resto 10", "100008", 50, 30, "RG", tceCedente, "123", EncodeDate(2026, 12, 31), 100,
     "14000000000000123-1", "0", "10494167700000001001000080000100040000001231",
     "10491.00009 80000.100042 00000.012310 4 16770000000100"},
    {"código de 7 cortado a 6", "1234567", 50, 30, "RG", tceCedente, "3", EncodeDate(2026, 12, 31), 15075,
     "14000000000000003-0", "0", "10498167700000150751234560000100040000000030",
     "10491.23456 60000.100044 00000.000307 8 16770000015075"},
    {"código de 7 inteiro nas versões 107/67", "1234567", 107, 67, "RG", tceCedente, "3", EncodeDate(2026, 12, 31),
     15075, "14000000000000003-0", "9", "10492167700000150751234567000100040000000030",
     "10491.23456 67000.100049 00000.000307 2 16770000015075"},
    {"código de 7 inteiro na versão de arquivo 7", "1234567", 7, 30, "RG", tceCedente, "3", EncodeDate(2026, 12, 31),
     15075, "14000000000000003-0", "9", "10492167700000150751234567000100040000000030",
     "10491.23456 67000.100049 00000.000307 2 16770000015075"},
    {"código curto, primeiro dia do segundo ciclo do fator", "4321", 50, 30, "SR", tceCedente, "3",
     EncodeDate(2025, 2, 22), 5000, "24000000000000003-9", "4", "10495100000000050000043214000200040000000036",
     "10490.04326 14000.200049 00000.000364 5 10000000005000"},
};

TEST(CaixaSigcb, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    // Each case builds its own rules from its versions, and its beneficiary is normalized by them.
    const TCaixaEconomica regras(c.versaoArquivo, c.versaoLote);
    const TCedente ced = Cedente(c.codigo, regras);
    const TTitulo t = Titulo(ced, c.carteira, c.envio, c.nossoNumero, c.vencimento, c.centavos);
    EXPECT_EQ(regras.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    // The field is 2 modality digits, 15 digits and a dash, 18 characters in all, so substr(18) is
    // the check digit alone: "1" from "14000000000000123-1".
    EXPECT_EQ(regras.CalcularDigitoVerificador(ced, t), std::string(c.campoNossoNumero).substr(18));
    EXPECT_EQ(regras.CalcularDVCedente(ced), c.digitoCedente);
    const std::string barras = MontarCodigoBarras(regras, ced, t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

TEST(CaixaSigcb, ConstantesDoBanco) {
  const TDadosBanco& d = caixa.Dados();
  EXPECT_EQ(d.numero, 104);
  EXPECT_EQ(d.digito, 0);
  EXPECT_EQ(d.nome, "Caixa Economica Federal");
  EXPECT_EQ(d.tamanhoAgencia, 5);
  EXPECT_EQ(d.tamanhoConta, 10);
  EXPECT_EQ(d.tamanhoCarteira, 2);
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 15);
  EXPECT_EQ(d.layoutVersaoArquivo, 50);
  EXPECT_EQ(d.layoutVersaoLote, 30);
  EXPECT_EQ(d.codigosMoraAceitos, "123");
  // NovoTitulo fills the payment place even for an empty beneficiary.
  EXPECT_EQ(caixa.NovoTitulo(TCedente{}).LocalPagamento, "Preferencialmente nas Casas Lotéricas até o valor limite");
  EXPECT_EQ(d.orientacoesBanco,
            std::vector<std::string>{"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                                     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                                     "Ouvidoria: 0800 725 7474 - www.caixa.gov.br"});
}

// The bank is chosen only for "RG" and "SR"; a título whose carteira
// changed afterwards stops wherever its number is needed.
TEST(CaixaSigcb, CarteiraInvalida) {
  // Carteira is compared exactly, so lower or mixed case fails like "17" and the empty string.
  for (const char* carteira : {"17", "rg", "Sr", ""}) {
    SCOPED_TRACE(carteira);
    const TCedente c = Cedente();
    // Building the título succeeds; the error appears only where its number is needed.
    const TTitulo t = Titulo(c, carteira, tceCedente, "123");
    EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(caixa, c, t); }), kCarteiraInvalida);
    EXPECT_EQ(MensagemDe([&] { caixa.MontarCampoNossoNumero(c, t); }), kCarteiraInvalida);
    EXPECT_EQ(MensagemDe([&] { caixa.CalcularDigitoVerificador(c, t); }), kCarteiraInvalida);
  }
}

TEST(CaixaSigcb, NossoNumeroNoTitulo) {
  const TCedente c = Cedente();
  // "12.3" keeps its digits and is left-padded to 15.
  TTitulo t = Titulo(c, "RG", tceCedente, "12.3");
  EXPECT_EQ(t.NossoNumero, "000000000000123");
  t.NossoNumero = "1234567890123456";
  // Sixteen digits exceed tamanhoMaximoNossoNum, 15.
  EXPECT_EQ(MensagemDe([&] { caixa.NormalizarTitulo(c, t); }), "Tamanho Máximo do Nosso Número é: 15");
  t.NossoNumero = "123456789012345";
  caixa.NormalizarTitulo(c, t);
  // Fifteen digits fill the field with no padding.
  EXPECT_EQ(caixa.MontarCampoNossoNumero(c, t), "14123456789012345-8");
}

// The box shows the code as configured; its digit is the padded code's.
TEST(CaixaSigcb, CamposImpressos) {
  struct T {
    const char* codigo;
    const char* campo;
  } casos[] = {{"123456", "0432/123456-0"}, {"4321", "0432/4321-4"}, {"1234567", "0432/1234567-0"}};
  for (const auto& c : casos) {
    const TCedente ced = Cedente(c.codigo);
    const TTitulo t = Titulo(ced, "RG", tceCedente, "1");
    // The agency is stored as five digits while the printed field shows "0432"; the code is
    // printed as configured, even at seven characters.
    EXPECT_EQ(ced.Agencia, "00432");
    EXPECT_EQ(caixa.MontarCampoCodigoCedente(ced, t), c.campo);
  }
  const TCedente ced = Cedente();
  TTitulo t = Titulo(ced, "RG", tceCedente, "1");
  t.Aceite = atSim;
  EXPECT_EQ(caixa.DefineLetraAceiteSimNao(t), "A");
  t.Aceite = atNao;
  EXPECT_EQ(caixa.DefineLetraAceiteSimNao(t), "N");
  EXPECT_EQ(caixa.MontarCampoCarteira(ced, t), "RG");
}

TEST(CaixaSigcb, DigitoDaAgenciaNaoExigido) {
  TCedente c = Cedente();
  c.AgenciaDigito.clear();
  // An empty agency digit passes the check, but an empty account digit is refused.
  EXPECT_EQ(MensagemDe([&] { caixa.ChecarCedente(c); }), "(nenhum erro)");
  c.ContaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { caixa.ChecarCedente(c); }), "Dígito da conta não informado");
}

}  // namespace
