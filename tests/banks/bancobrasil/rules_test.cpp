/*
 * Tests the bank's rules object across the whole path from a cedente and a título to a barcode and
 * a printed line. The convênio's length and the carteira set the stored nosso número width, the
 * composed nosso número field, its check digit, the 44-digit barcode and the digitable line. The
 * helpers build a normalized cedente and a título the way a caller does: NovoTitulo, then fill the
 * fields, then NormalizarTitulo. Every test therefore sees values already fitted to the bank's
 * widths. Refusals arrive as EBoleto, and Mensagem turns them into text so each one is checked by
 * its exact message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bancobrasil/bancobrasil.h"
#include "codigo_barras.h"
#include "erro.h"

namespace {

// Every helper and test below goes through this one reference to the bank's rules.
const TBancoBrasil& bb = RegrasBancoBrasil();

// Returns the text of the EBoleto that acao throws, or "(nenhum erro)" when it returns normally. A
// test that expects a refusal then fails with a readable string diff rather than an uncaught
// exception. Exceptions of other types are not caught here.
std::string Mensagem(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EBoleto& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

// Only the convênio and modalidade vary. Agency 1234 and account 123456 are fixed, and for
// convênios of four to six digits outside carteira 16 they appear in each expected barcode's tail
// as "1234", "00123456" and then the carteira. NormalizarCedente runs last so the rules see the
// cedente in their own form.
TCedente Cedente(const std::string& convenio, const std::string& modalidade = "") {
  TCedente c;
  c.Nome = "Cedente Teste";
  c.Agencia = "1234";
  c.AgenciaDigito = "5";
  c.Conta = "123456";
  c.ContaDigito = "6";
  c.Convenio = convenio;
  c.Modalidade = modalidade;
  return bb.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero,
               TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 100) {
  // NovoTitulo comes first so the bank's defaults, such as LocalPagamento, are in place before the
  // fields are overwritten. NormalizarTitulo runs last to fit the nosso número to its width.
  // Cedente or this helper can throw EBoleto, which RecusasDoNossoNumero catches through Mensagem.
  TTitulo t = bb.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = venc;
  // Values are in cents: the default 100 is shown as "0000000100" in the barcode's 10-digit value
  // field.
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  bb.NormalizarTitulo(c, t);
  return t;
}

// armazenado is NossoNumero after normalization; campoNossoNumero is the printed field. For
// example, convênio "1234" with "12" stores "0000012" (padded to 7), and the field is convênio,
// stored number and digit: "12340000012-7".
struct Caso {
  const char* nome;
  const char* convenio;
  const char* carteira;
  const char* nossoNumero;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* digito;
  const char* barras;
  const char* linha;
};

// Every variant of the convênio length, each with its whole barcode and line.
const Caso kCasos[] = {
    {"convênio de 4: convênio + 7 dígitos", "1234", "17", "12", 153075, "0000012", "12340000012-7", "7",
     "00198167700001530751234000001212340012345617",
     "00191.23405 00001.212349 00123.456170 8 16770000153075"},
    {"convênio de 5: zero à esquerda + 5 dígitos", "12345", "17", "123", 100, "00123", "01234500123-4", "4",
     "00191167700000001000123450012312340012345617",
     "00190.12343 50012.312349 00123.456170 1 16770000000100"},
    {"convênio de 6, carteira 18", "123456", "18", "12", 100, "00012", "12345600012-2", "2",
     "00191167700000001001234560001212340012345618",
     "00191.23454 60001.212343 00123.456188 1 16770000000100"},
    {"convênio de 6, resto 10 imprime X", "123456", "12", "5", 100, "00005", "12345600005-X", "X",
     "00199167700000001001234560000512340012345612",
     "00191.23454 60000.512347 00123.456121 9 16770000000100"},
    {"convênio de 6, carteira 16: número livre de 17 sem dígito", "123456", "16", "12", 100, "00000000012",
     "00000000000000012", "4", "00196167700000001001234560000000000000001221",
     "00191.23454 60000.000004 00000.012211 6 16770000000100"},
    {"convênio de 7: convênio + 10 dígitos sem dígito", "1234567", "17", "1", 100, "0000000001",
     "12345670000000001", "3", "00196167700000001000000001234567000000000117",
     "00190.00009 01234.567004 00000.001172 6 16770000000100"},
    {"convênio de 7, 17 dígitos começando pelo convênio", "1234567", "18", "12345670000000099", 100,
     "12345670000000099", "12345670000000099", "4", "00194167700000001000000001234567000000009918",
     "00190.00009 01234.567004 00000.099184 4 16770000000100"},
};

// One loop covers every case, so SCOPED_TRACE carries the case name into any failure. The checks
// follow the build order: stored number, composed field, digit, barcode, line. In the first case,
// 153075 cents shows up as "0000153075" right after the first nine barcode digits.
TEST(BancoBrasil, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    const TCedente ced = Cedente(c.convenio);
    const TTitulo t = Titulo(ced, c.carteira, c.nossoNumero, EncodeDate(2026, 12, 31), c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    EXPECT_EQ(bb.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    EXPECT_EQ(bb.CalcularDigitoVerificador(ced, t), c.digito);
    // MontarLinhaDigitavel is given only the barcode string, so the expected line depends wholly
    // on barras being right.
    const std::string barras = MontarCodigoBarras(bb, ced, t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

// The slip worked out by hand for the barcode layout: convênio 0500, carteira
// 31, agência 1606, conta 6809350.
TEST(BancoBrasil, ExemploDoCodigoDeBarras) {
  // The cedente is built here instead of through Cedente so that the agency and account have no
  // check digits. The account 6809350 appears zero-padded as "06809350" before the carteira at the
  // end of the barcode.
  TCedente c;
  c.Agencia = "1606";
  c.Conta = "6809350";
  c.Convenio = "0500";
  c = bb.NormalizarCedente(c);
  const TTitulo t = Titulo(c, "31", "9401448", EncodeDate(2007, 12, 31), 100);
  const std::string barras = MontarCodigoBarras(bb, c, t);
  EXPECT_EQ(barras, "00193373700000001000500940144816060680935031");
  EXPECT_EQ(MontarLinhaDigitavel(barras), "00190.50095 40144.816069 06809.350314 3 37370000000100");
}

// tamanhoMaximoNossoNum is 0 here. TamanhoDoNossoNumero shows the width is instead computed from
// convênio, carteira and the number itself.
TEST(BancoBrasil, ConstantesDoBanco) {
  const TDadosBanco& d = bb.Dados();
  EXPECT_EQ(d.numero, 1);
  EXPECT_EQ(d.digito, 9);
  EXPECT_EQ(d.nome, "Banco do Brasil");
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoConta, 12);
  EXPECT_EQ(d.tamanhoCarteira, 2);
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 0);
  EXPECT_EQ(d.codigosMoraAceitos, "123");
  EXPECT_EQ(bb.GetLocalPagamento(), "Pagar preferencialmente nas agencias do Banco do Brasil");
  // Even a título made for an empty cedente gets the payment place from NovoTitulo.
  EXPECT_EQ(bb.NovoTitulo(TCedente{}).LocalPagamento, "Pagar preferencialmente nas agencias do Banco do Brasil");
}

// Width by convênio length: 4 gives 7 and 5 gives 5. With 6, carteiras 12 and 18 give 5 for a
// short number, while carteira 16, or carteira 18 with an 11-digit number, gives 17; carteira 11
// gives 11. With 7 the width is 10, except carteira 18 with a 17-digit number, which gives 17. A
// convênio wrapped in spaces gives the same width as without them.
TEST(BancoBrasil, TamanhoDoNossoNumero) {
  struct T {
    const char* convenio;
    const char* carteira;
    const char* nossoNumero;
    int tamanho;
  } casos[] = {
      {"1234", "17", "12", 7},           {"12345", "17", "12", 5},
      {"123456", "12", "12", 5},         {"123456", "18", "12", 5},
      {"123456", "16", "12345678901", 17}, {"123456", "18", "12345678901", 17},
      {"123456", "11", "12", 11},        {"1234567", "17", "12", 10},
      {"1234567", "18", "12345670000000001", 17}, {"1234567", "11", "12345678901", 10},
      {" 1234567 ", "17", "1", 10},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.convenio) + " / " + c.carteira + " / " + c.nossoNumero);
    EXPECT_EQ(bb.CalcularTamMaximoNossoNumero(Cedente(c.convenio), c.carteira, c.nossoNumero), c.tamanho);
  }
}

// Account "00012345" prints as "12345-6" next to agency "1234-5", so the leading zeros are gone
// after normalization. The modalidade is set after normalizing and still shows up, appended to the
// carteira after a slash.
TEST(BancoBrasil, CamposImpressos) {
  TCedente c = Cedente("1234567");
  c.Conta = "00012345";
  c = bb.NormalizarCedente(c);
  const TTitulo t = Titulo(c, "17", "1");
  EXPECT_EQ(bb.MontarCampoCodigoCedente(c, t), "1234-5/12345-6");
  EXPECT_EQ(bb.MontarCampoCarteira(c, t), "17");
  c.Modalidade = "019";
  EXPECT_EQ(bb.MontarCampoCarteira(c, t), "17/019");
}

// Refusals raised while building the título. There is no convênio, or no carteira (the carteira
// decides the width, so it must come before the nosso número), or the number is longer than the
// width for its convênio.
TEST(BancoBrasil, RecusasDoNossoNumero) {
  struct T {
    const char* nome;
    const char* convenio;
    const char* carteira;
    const char* nossoNumero;
    const char* mensagem;
  } casos[] = {
      {"sem convênio", "", "17", "1", "Banco do Brasil requer que o Convênio do Cedente seja informado."},
      {"sem carteira", "1234567", "", "1", "Banco do Brasil requer que a carteira seja informada antes do Nosso Número."},
      {"acima do tamanho", "123456", "17", "123456", "Tamanho Máximo do Nosso Número é: 5"},
      {"convênio de 4 acima de 7", "1234", "17", "12345678", "Tamanho Máximo do Nosso Número é: 7"},
      {"convênio de 7 acima de 17", "1234567", "17", "123456700000000011", "Tamanho Máximo do Nosso Número é: 17"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Mensagem([&] { Titulo(Cedente(c.convenio), c.carteira, c.nossoNumero); }), c.mensagem);
  }
}

// With a 6-digit convênio and a carteira outside 12/15/16/17/18 the number is
// stored with 11 digits but only five fit beside the convênio: two títulos
// differing in the sixth digit must never get the same barcode.
TEST(BancoBrasil, ConvenioSeisDigitos_NaoColide) {
  // "12345" is stored with 11 digits, but the composed field keeps five beside the convênio:
  // "123456" + "12345" + digit 3.
  const TCedente ced = Cedente("123456");
  const TTitulo a = Titulo(ced, "11", "12345");
  EXPECT_EQ(a.NossoNumero, "00000012345");
  EXPECT_EQ(bb.MontarCampoNossoNumero(ced, a), "12345612345-3");
  EXPECT_EQ(MontarCodigoBarras(bb, ced, a), "00193167700000001001234561234512340012345611");
  // The receivable id arrives with seven digits; its leading zeros carry nothing.
  const TTitulo b = Titulo(ced, "11", "0012345");
  // "0012345" yields the same barcode as "12345", since only the significant digits reach the
  // composed field.
  EXPECT_EQ(MontarCodigoBarras(bb, ced, b), MontarCodigoBarras(bb, ced, a));
  // A sixth significant digit cannot be represented: refused wherever the
  // composed number is needed.
  const TTitulo c = Titulo(ced, "11", "112345");
  // Titulo itself accepts "112345", so the refusal comes from each of the three builders. Any one
  // of them left unchecked would turn the sixth digit into a barcode clash.
  const std::function<void()> montagens[] = {[&] { bb.MontarCampoNossoNumero(ced, c); },
                                             [&] { MontarCodigoBarras(bb, ced, c); },
                                             [&] { bb.CalcularDigitoVerificador(ced, c); }};
  for (const auto& montar : montagens) EXPECT_EQ(Mensagem(montar), "Tamanho Máximo do Nosso Número é: 5");
}

// A 17-digit number at a 7-digit convênio keeps its last ten digits; what is
// cut must be the convênio itself or zeros.
TEST(BancoBrasil, ConvenioSeteDigitos17_NaoColide) {
  // The number "99999990000000099" is refused with width 10, because its leading digits are
  // neither the convênio nor zeros. With leading zeros, the convênio takes their place in the
  // composed field.
  const TCedente ced = Cedente("1234567");
  EXPECT_EQ(Mensagem([&] { bb.MontarCampoNossoNumero(ced, Titulo(ced, "18", "99999990000000099")); }),
            "Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(bb.MontarCampoNossoNumero(ced, Titulo(ced, "18", "00000000000000099")), "12345670000000099");
}

// An eight-digit convênio is refused while building the título.
TEST(BancoBrasil, ConvenioMaisDeSeteDigitos_Recusado) {
  EXPECT_EQ(Mensagem([&] { Titulo(Cedente("12345678"), "17", "1"); }),
            "Banco do Brasil requer que o Convênio do Cedente tenha no máximo 7 dígitos.");
}

// Whatever would make a barcode that is not 44 digits, or cut the value,
// stops the slip with a message instead of printing one nobody can pay.
TEST(BancoBrasil, CodigoBarrasImpagavel_Recusado) {
  // Each case starts from a valid pair, breaks one field and normalizes both again. Only
  // MontarCodigoBarras runs inside Mensagem, so these faults get past normalization and are
  // stopped when the barcode is built.
  struct T {
    const char* nome;
    std::function<void(TCedente&, TTitulo&)> estragar;
    const char* mensagem;
  } casos[] = {
      {"agência com letra", [](TCedente& c, TTitulo&) { c.Agencia = "12A"; },
       "Banco do Brasil requer que a Agência do Cedente seja numérica."},
      {"agência vazia", [](TCedente& c, TTitulo&) { c.Agencia = ""; },
       "Banco do Brasil requer que a Agência do Cedente seja numérica."},
      {"conta com hífen", [](TCedente& c, TTitulo&) { c.Conta = "12345-6"; },
       "Banco do Brasil requer que a Conta do Cedente seja numérica."},
      {"convênio com letra", [](TCedente& c, TTitulo&) { c.Convenio = "12A4"; },
       "Banco do Brasil requer que o Convênio do Cedente tenha apenas dígitos."},
      {"carteira não numérica", [](TCedente&, TTitulo& t) { t.Carteira = "SR"; },
       "Código de barras inválido (deve ter 44 dígitos numéricos): \"001961677000000010012340000012123400123456SR\""},
      {"valor de cem milhões", [](TCedente&, TTitulo& t) { t.ValorDocumento = Dinheiro::DeInteiro(100000000); },
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCedente ced = Cedente("1234");
    TTitulo t = Titulo(ced, "17", "12");
    // The "SR" carteira is carried into the barcode's last two positions, and the numeric 44-digit
    // check rejects it, quoting the whole barcode. A value of 100000000 gives 10000000000 cents,
    // 11 digits, one more than the 10-position value field holds.
    c.estragar(ced, t);
    ced = bb.NormalizarCedente(ced);
    bb.NormalizarTitulo(ced, t);
    EXPECT_EQ(Mensagem([&] { MontarCodigoBarras(bb, ced, t); }), c.mensagem);
  }
}

// 9999999999 cents is the largest value with 10 digits, and it appears whole after the barcode's
// first nine digits.
TEST(BancoBrasil, MaiorValorQueCabe) {
  const TCedente ced = Cedente("1234");
  const TTitulo t = Titulo(ced, "17", "12", EncodeDate(2026, 12, 31), 9999999999);
  EXPECT_EQ(MontarCodigoBarras(bb, ced, t), "00195167799999999991234000001212340012345617");
}

}  // namespace
