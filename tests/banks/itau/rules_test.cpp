/*
 * Checks the Itaú rules object against fixed expectations: for a handful of carteiras it builds a
 * normalized beneficiary and título, then compares the stored nosso número, the printed
 * nosso-número field, its check digit, the 44-digit bar code and the typed line. Further tests pin
 * which carteiras leave agência and conta out of the digit, how a wider stored account is
 * narrowed, the printed fields, the bank constants and the refusal messages. The beneficiary
 * passes through NormalizarCedente and each título through NovoTitulo and then NormalizarTitulo,
 * the order a caller uses, before any field is built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"
#include "itau/itau.h"

namespace {

// Bound once to the object RegrasItau() returns; every helper and test below reads the rules
// through this reference.
const TBancoItau& itau = RegrasItau();

// The demo ERP's Itaú account: agência 0057, conta 12345-6.
TCedente Cedente() {
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.Agencia = "0057";
  c.Conta = "12345";
  c.ContaDigito = "6";
  // Normalizing here gives every test the account at the bank's width, so a test that changes
  // Conta afterwards meets exactly the raw value it set.
  return itau.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero,
               TDateTime venc = Data(2026, 12, 31), int64_t centavos = 100) {
  // NovoTitulo comes first so its defaults, such as LocalPagamento checked in CamposImpressos, are
  // in place; NormalizarTitulo runs last so its padding sees the final carteira and number (nosso
  // número 1 is stored as 00000001). The default amount of 100 centavos is 1.00.
  TTitulo t = itau.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  itau.NormalizarTitulo(c, t);
  return t;
}

// One row of expectations: armazenado is the nosso número after normalization, campoNossoNumero
// the printed carteira/number-digit field, barras the 44-digit code and linha the typed line built
// from it.
struct Caso {
  const char* nome;
  const char* carteira;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// In the first row the digit 8 matches modulo 10 over the 20 digits 0057 12345 110 12345678,
// weights 2 and 1 from the right with two-digit products folded: the sum is 72, so 10 - 2 = 8. For
// carteira 112 only 112 and 12345678 count: sum 45, digit 5. The bar code's fifth character
// reappears as the typed line's lone fourth group (1 in the first row, 3 in the second), and 1677
// is the due-date factor of 2026-12-31.
const Caso kCasos[] = {
    {"carteira 110: agência, conta, carteira e número (exemplo do banco)", "110", "12345678", Data(2026, 12, 31),
     153075, "12345678", "110/12345678-8", "34191167700001530751101234567880057123456000",
     "34191.10121 34567.880058 71234.560002 1 16770000153075"},
    {"carteira 109, nosso número 1 com zeros à esquerda", "109", "1", Data(2026, 12, 31), 100, "00000001",
     "109/00000001-6", "34193167700000001001090000000160057123456000",
     "34191.09008 00000.160051 71234.560002 3 16770000000100"},
    {"carteira 109, soma múltipla de 10: dígito 0", "109", "4", Data(2026, 12, 31), 100, "00000004",
     "109/00000004-0", "34191167700000001001090000000400057123456000",
     "34191.09008 00000.400051 71234.560002 1 16770000000100"},
    {"carteira 112: só carteira e número", "112", "12345678", Data(2026, 12, 31), 100, "12345678",
     "112/12345678-5", "34194167700000001001121234567850057123456000",
     "34191.12127 34567.850051 71234.560002 4 16770000000100"},
    {"carteira 112, soma múltipla de 10: dígito 0", "112", "6", Data(2026, 12, 31), 100, "00000006",
     "112/00000006-0", "34198167700000001001120000000600057123456000",
     "34191.12002 00000.600056 71234.560002 8 16770000000100"},
    {"carteira 146: só carteira e número", "146", "12345678", Data(2026, 12, 31), 100, "12345678",
     "146/12345678-3", "34193167700000001001461234567830057123456000",
     "34191.46125 34567.830053 71234.560002 3 16770000000100"},
    {"carteira 9 guardada como 009; fator 1000 do novo ciclo", "9", "250", Data(2025, 2, 22), 99999, "00000250",
     "009/00000250-1", "34198100000000999990090000025010057123456000",
     "34190.09000 00025.010059 71234.560002 8 10000000099999"},
};

TEST(Itau, NumerosBarrasELinha) {
  const TCedente ced = Cedente();
  for (const auto& c : kCasos) {
    // All rows share one loop, so the case name is attached to any failure.
    SCOPED_TRACE(c.nome);
    const TTitulo t = Titulo(ced, c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    const std::string campo = itau.MontarCampoNossoNumero(ced, t);
    EXPECT_EQ(campo, c.campoNossoNumero);
    // The digit asked for alone must equal the last character of the printed field, so the two
    // methods cannot disagree.
    EXPECT_EQ(itau.CalcularDigitoVerificador(ced, t), campo.substr(campo.size() - 1));
    const std::string barras = MontarCodigoBarras(itau, ced, t);
    EXPECT_EQ(barras, c.barras);
    // The typed line is derived from the bar code string alone, not from the título.
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

// The carteiras that number títulos apart from any account, 146 among
// them: their digit must not move with agência and conta; any other
// carteira's must.
TEST(Itau, Carteira146_DigitoSoDeCarteiraENumero) {
  TCedente outra = Cedente();
  outra.Agencia = "1500";
  outra.Conta = "54321";
  // Each carteira's digit is computed for the same título against both beneficiaries; equal
  // results show agência and conta are left out.
  const char* semConta[] = {"104", "105", "112", "113", "116", "117", "119", "126", "131", "134",
                            "135", "136", "145", "146", "147", "150", "166", "168", "212"};
  for (const char* carteira : semConta) {
    SCOPED_TRACE(carteira);
    const TTitulo t = Titulo(Cedente(), carteira, "12345678");
    EXPECT_EQ(itau.CalcularDigitoVerificador(outra, t), itau.CalcularDigitoVerificador(Cedente(), t));
  }
  // Conta is put back so that only the agência differs for carteira 109: an agência change alone
  // must already move its digit.
  outra.Conta = "12345";
  const TTitulo t = Titulo(Cedente(), "109", "12345678");
  EXPECT_NE(itau.CalcularDigitoVerificador(outra, t), itau.CalcularDigitoVerificador(Cedente(), t));
}

// An account kept at a wider width than the bank's (as the program held it
// before its bank was known). Taken as stored, the zeros in front would
// shift the agência's weights: digit 0 instead of 8, a slip the bank
// refuses.
TEST(Itau, ContaComZerosAEsquerda_NaoMudaODigito) {
  TCedente c = Cedente();
  // Ten digits with five leading zeros, set after normalization so the rules meet the wide value
  // unchanged.
  c.Conta = "0000012345";
  const TTitulo t = Titulo(c, "110", "12345678", Data(2026, 12, 31), 153075);
  EXPECT_EQ(itau.MontarCampoNossoNumero(c, t), "110/12345678-8");
  EXPECT_EQ(itau.MontarCampoCodigoCedente(c, t), "0057/12345-6");
  // Agência, carteira, number, due date and amount equal the first row's, so the bar code must be
  // identical to it.
  EXPECT_EQ(MontarCodigoBarras(itau, c, t), kCasos[0].barras);
  // The bank's rules give the account its width.
  EXPECT_EQ(itau.NormalizarCedente(c).Conta, "12345");
}

TEST(Itau, CamposImpressos) {
  const TCedente c = Cedente();
  const TTitulo t = Titulo(c, "109", "1");
  EXPECT_EQ(itau.MontarCampoCodigoCedente(c, t), "0057/12345-6");
  EXPECT_EQ(itau.MontarCampoCarteira(c, t), "109");
  // The test never sets this text; it comes from NovoTitulo.
  EXPECT_EQ(t.LocalPagamento, "Pagar preferencialmente nas agencias do BANCO ITAU SA");
}

TEST(Itau, ConstantesDoBanco) {
  // These widths drive the checks elsewhere: a nosso número past 8 digits and an account past 5
  // are among the refusals tested in Recusas.
  const TDadosBanco& d = itau.Dados();
  EXPECT_EQ(d.numero, 341);
  EXPECT_EQ(d.digito, 7);
  EXPECT_EQ(d.nome, "BANCO ITAU SA");
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 8);
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoConta, 5);
  EXPECT_EQ(d.tamanhoCarteira, 3);
  EXPECT_EQ(d.tamanhoNumeroDocumento, 10);
  EXPECT_EQ(d.layoutVersaoArquivo, 40);
  EXPECT_EQ(d.layoutVersaoLote, 30);
  EXPECT_EQ(d.densidadeGravacao, "0");
  EXPECT_EQ(d.codigosMoraAceitos, "123590919305");
  EXPECT_EQ(itau.GetLocalPagamento(), "Pagar preferencialmente nas agencias do BANCO ITAU SA");
}

// The bank keeps no check digit of its agências: nothing asks for one.
TEST(Itau, DigitoDaAgenciaNaoEObrigatorio) {
  TCedente c = Cedente();
  // Clearing AgenciaDigito must not throw; clearing ContaDigito afterwards must, so the message
  // below comes from the account digit alone.
  c.AgenciaDigito.clear();
  EXPECT_NO_THROW(itau.ChecarCedente(c));
  c.ContaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { itau.ChecarCedente(c); }), "Dígito da conta não informado");
}

TEST(Itau, Recusas) {
  // preparar edits a freshly normalized beneficiary, then acao runs and MensagemDe captures the
  // text of whatever it throws.
  struct R {
    const char* nome;
    std::function<void(TCedente&)> preparar;
    std::function<void(const TCedente&)> acao;
    const char* mensagem;
  } casos[] = {
      {"nosso número de 9 dígitos", [](TCedente&) {}, [](const TCedente& c) { Titulo(c, "109", "123456789"); },
       "Tamanho Máximo do Nosso Número é: 8"},
      // As the program held it before its bank was known.
      {"conta de 6 dígitos guardada com 10", [](TCedente& c) { c.Conta = "0000123456"; },
       [](const TCedente& c) { MontarCodigoBarras(itau, c, Titulo(c, "109", "1")); },
       "BANCO ITAU SA requer que a Conta do Cedente seja numérica, com até 5 dígitos."},
      {"agência com dígito junto", [](TCedente& c) { c.Agencia = "0057-8"; },
       [](const TCedente& c) { MontarCodigoBarras(itau, c, Titulo(c, "109", "1")); },
       "BANCO ITAU SA requer que a Agência do Cedente seja numérica, com até 4 dígitos."},
      {"sem dígito da conta", [](TCedente& c) { c.ContaDigito.clear(); },
       [](const TCedente& c) { MontarCodigoBarras(itau, c, Titulo(c, "109", "1")); },
       "BANCO ITAU SA requer que o Dígito da Conta do Cedente seja um dígito."},
      {"carteira não numérica", [](TCedente&) {},
       [](const TCedente& c) { MontarCodigoBarras(itau, c, Titulo(c, "SR", "1")); },
       "Código de barras inválido (deve ter 44 dígitos numéricos): \"3419416770000000100SR0000000130057123456000\""},
  };
  // Each pass starts again from Cedente(), so one case's edits never reach the next.
  for (auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCedente ced = Cedente();
    c.preparar(ced);
    EXPECT_EQ(MensagemDe([&] { c.acao(ced); }), c.mensagem);
  }
}

}  // namespace
