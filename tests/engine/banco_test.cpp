/*
 * Exercises the engine's shared bank behaviour: the base rules object and its default data, the
 * free Define functions that turn a título into fixed-width remittance fields, the mandatory-data
 * check, and the print, PDF and HTML outputs of TBoleto. The Banco fixture builds títulos from the
 * base rules, due on kSex21 for R$ 150,00, and runs them through NormalizarTitulo where a case
 * needs the normalised form. The TBoleto cases walk the order in which checks fire, since the
 * first failure's message is what the operator sees. Outputs go to TImpressaoFalsa, whose counters
 * show whether a call reached the component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boleto.h"
#include "campos_remessa.h"
#include "engine/apoio.h"
#include "obrigatorios.h"
#include "registro_bancos.h"

namespace {

// This is the due date of every fixture título, and day-offset cases count from it: +15 is
// 08/03/2025, and the day after is 22/02/2025.
const TDateTime kSex21 = Data(2025, 2, 21);
// This is the where-to-pay line built from the base rules' bank name, which
// RegraBaseTemOsValoresDoContrato pins.
const char* kLocalBase = "Pagar preferencialmente nas agencias do Não definido";
const char* kLocalBB = "Pagar preferencialmente nas agencias do Banco do Brasil";

// The common behaviour, on the base rules (a collection kind with no rules of
// its own): a título due on a Friday, of R$ 150,00, normalised by those rules.
class Banco : public testing::Test {
 protected:
  // Starts from what the rules give a new título for the fixture cedente, then sets the due date
  // and value; the result is not normalised.
  TTitulo NovoTitulo() const {
    TTitulo t = regras.NovoTitulo(cedente);
    t.Vencimento = kSex21;
    t.ValorDocumento = D("150");
    return t;
  }
  // Takes the título by value and returns the normalised copy, so the caller's own título stays
  // untouched.
  TTitulo Normalizado(TTitulo t) const {
    regras.NormalizarTitulo(cedente, t);
    return t;
  }
  // Default-constructed rules, giving the base behaviour whose data is pinned by
  // RegraBaseTemOsValoresDoContrato.
  const TBancoClass regras;
  // A default cedente used by both helpers; CodigosDeUmCampo changes it in place through a
  // reference.
  TCedente cedente;
};

// Pins the base data. The widths drive the zero-filling in later tests: tamanhoConta 10 turns
// conta 12345 into 0000012345, and tamanhoCarteira 0 leaves the carteira field empty.
TEST_F(Banco, RegraBaseTemOsValoresDoContrato) {
  const TDadosBanco& d = regras.Dados();
  EXPECT_EQ(d.numero, 0);
  EXPECT_EQ(d.digito, 0);
  EXPECT_EQ(d.nome, "Não definido");
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoCarteira, 0);
  EXPECT_EQ(d.tamanhoConta, 10);
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 10);
  EXPECT_EQ(d.tamanhoNumeroDocumento, 15);
  EXPECT_EQ(d.codigosMoraAceitos, "12");
  EXPECT_EQ(d.codigosGeracaoAceitos, "0123456789");
  EXPECT_EQ(d.numeroCorrespondente, 0);
  EXPECT_EQ(d.layoutVersaoArquivo, 0);
  EXPECT_EQ(d.layoutVersaoLote, 0);
  EXPECT_EQ(d.casasDecimaisMoraJuros, 2);
  EXPECT_EQ(d.codParametroMovimento, "");
  EXPECT_EQ(d.densidadeGravacao, "");
  EXPECT_TRUE(d.orientacoesBanco.empty());
  // RegrasDoTipo hands out the same object on every call for a kind, so the two addresses compare
  // equal.
  EXPECT_EQ(&RegrasDoTipo(cobNenhum), &RegrasDoTipo(cobNenhum));
  EXPECT_EQ(RegrasDoTipo(cobNenhum).Dados().nome, "Não definido");
}

// A título gets the where-to-pay line of the engine's bank; a line the user
// set goes to every título, whatever the bank.
TEST(LocalPagamento, AcompanhaOBancoOuOUsuario) {
  // Each new título takes the line of the bank that TipoCobranca selects at the moment it is
  // created.
  TBoleto b;
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, kLocalBase);
  b.TipoCobranca = cobBancoDoBrasil;
  EXPECT_EQ(b.Banco().Numero(), 1);
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, kLocalBB);
  b.TipoCobranca = cobNenhum;
  EXPECT_EQ(b.Banco().Numero(), 0);
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, kLocalBase);

  // What follows the user's last character goes.
  b.LocalPagamento = "Pagável em qualquer banco até o vencimento \t ";
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, "Pagável em qualquer banco até o vencimento");
  b.TipoCobranca = cobBancoDoBrasil;
  // The user's line survives a change of bank.
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, "Pagável em qualquer banco até o vencimento");
  // Emptied, it falls back to the bank's own.
  b.LocalPagamento = " ";
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, kLocalBB);
}

// In c400, known acronyms match regardless of case. In c240, every unknown acronym becomes 99;
// REC, which c400 knows as rec, is unknown there.
TEST_F(Banco, DefineEspecieDoc) {
  const struct {
    TLayoutRemessa layout;
    const char* especie;
    const char* codigo;
  } casos[] = {
      {c400, "DM", "01"},  {c400, "dm", "01"},   {c400, "NP", "02"},    {c400, "NS", "03"},
      {c400, "CS", "04"},  {c400, "rec", "05"},  {c400, "LC", "10"},    {c400, "ND", "11"},
      {c400, "DS", "12"},  {c400, "BDP", "32"},  {c400, "OU", "99"},
      // Unknown kinds go out as typed.
      {c400, "XYZ", "XYZ"}, {c400, "xyz", "xyz"}, {c400, "", ""},
      {c240, "CH", "01"},  {c240, "DM", "02"},   {c240, "dm", "02"},    {c240, "DMI", "03"},
      {c240, "DS", "04"},  {c240, "DSI", "05"},  {c240, "DR", "06"},    {c240, "LC", "07"},
      {c240, "NCC", "08"}, {c240, "NCE", "09"},  {c240, "NCI", "10"},   {c240, "NCR", "11"},
      {c240, "NP", "12"},  {c240, "NPR", "13"},  {c240, "TM", "14"},    {c240, "TS", "15"},
      {c240, "NS", "16"},  {c240, "RC", "17"},   {c240, "FAT", "18"},   {c240, "ND", "19"},
      {c240, "AP", "20"},  {c240, "ME", "21"},   {c240, "PC", "22"},    {c240, "NF", "23"},
      {c240, "DD", "24"},  {c240, "cpr", "25"},  {c240, "XYZ", "99"},   {c240, "REC", "99"},
  };
  // One título is reused, and each case only overwrites EspecieDoc, so no other field varies
  // between cases.
  TTitulo t = NovoTitulo();
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << NomeDe(c.layout) << " \"" << c.especie << "\"");
    t.EspecieDoc = c.especie;
    EXPECT_EQ(DefineEspecieDoc(t, c.layout), c.codigo);
  }
}

// The result is two two-digit fields, each instruction trimmed, zero-filled and cut to its left
// two characters. With protest days, the second field carries the days (5 gives 05), an empty or
// 00 first instruction becomes 06, and protest wins over a DataBaixa. With no protest, a DataBaixa
// after the due date gives 07 followed by its day count (15 gives 0715). No DataBaixa, or one
// before the due date, leaves the two instructions as given.
TEST_F(Banco, DefineCodigosInstrucaoRemessa) {
  const struct {
    const char* nome;
    const char *i1, *i2;
    int diasProtesto;  // after the due date; 0 for none
    int diasBaixa;     // DataBaixa relative to the due date; 0 for none
    const char* esperado;
  } casos[] = {
      {"protesto sem instrução usa 06", "", "", 5, 0, "0605"},
      {"protesto com instrução", "9", "", 5, 0, "0905"},
      {"protesto com instrução 00", "00", "44", 30, 0, "0630"},
      {"protesto vence a baixa", " 1 ", "2", 7, 15, "0107"},
      {"sem protesto nem baixa", "1", "2", 0, 0, "0102"},
      {"instruções vazias", "", "", 0, 0, "0000"},
      {"baixa depois do vencimento", "1", "7", 0, 15, "0715"},
      {"baixa no vencimento", "1", "7", 0, 0, "0107"},
      {"baixa antes do vencimento", "1", "7", 0, -3, "0107"},
      {"instrução longa mantém a esquerda", "123", "456", 0, 0, "1245"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TTitulo t = NovoTitulo();
    t.Instrucao1 = c.i1;
    t.Instrucao2 = c.i2;
    t.DiasDeProtesto = c.diasProtesto;
    // Zero days means no DataBaixa at all, and negative days put it before the due date.
    if (c.diasBaixa) t.DataBaixa = kSex21 + c.diasBaixa;
    // The function receives the normalised título, so the rules' normalisation runs before the
    // fields are built.
    EXPECT_EQ(DefineCodigosInstrucaoRemessa(regras, c400, Normalizado(t)), c.esperado);
  }
}

// Zeros stand for "no date" in the records, never the calendar's day 0.
TEST_F(Banco, DatasDeMultaJurosEDescontoNosRegistros) {
  using Regra = std::string (*)(const TTitulo&, const std::string&);
  // All three functions take the título and a date pattern, and their zero answer has the
  // pattern's length: six digits for ddmmyy, eight for ddmmyyyy. A multa with no date falls on the
  // day after the due date, so 21/02 gives 220225. Interest or discount with no date gives zeros,
  // and so does a date with no positive amount.
  const Regra multa = DefineDataMultaRemessa, mora = DefineDataMoraJurosRemessa, desconto = DefineDataDesconto;
  const struct {
    const char* nome;
    Regra regra;
    std::function<void(TTitulo&)> preparar;
    const char* padrao;
    const char* esperado;
  } casos[] = {
      {"multa sem data vale no dia seguinte", multa, [](TTitulo& t) { t.PercentualMulta = D("2"); }, "ddmmyy",
       "220225"},
      {"multa com data", multa,
       [](TTitulo& t) {
         t.PercentualMulta = D("2");
         t.DataMulta = Data(2025, 3, 3);
       },
       "ddmmyyyy", "03032025"},
      {"sem multa", multa, [](TTitulo& t) { t.DataMulta = Data(2025, 3, 3); }, "ddmmyy", "000000"},
      {"multa negativa", multa, [](TTitulo& t) { t.PercentualMulta = D("-1"); }, "ddmmyyyy", "00000000"},
      {"sem juros", mora, [](TTitulo& t) { t.DataMoraJuros = Data(2025, 3, 3); }, "ddmmyyyy", "00000000"},
      {"juros sem data", mora, [](TTitulo& t) { t.ValorMoraJuros = D("1"); }, "ddmmyy", "000000"},
      {"juros com data", mora,
       [](TTitulo& t) {
         t.ValorMoraJuros = D("1");
         t.DataMoraJuros = Data(2025, 2, 22);
       },
       "ddmmyyyy", "22022025"},
      {"desconto com data", desconto,
       [](TTitulo& t) {
         t.ValorDesconto = D("5");
         t.DataDesconto = Data(2025, 2, 10);
       },
       "ddmmyy", "100225"},
      {"desconto sem data", desconto, [](TTitulo& t) { t.ValorDesconto = D("5"); }, "ddmmyyyy", "00000000"},
      {"data sem desconto", desconto, [](TTitulo& t) { t.DataDesconto = Data(2025, 2, 10); }, "ddmmyy",
       "000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TTitulo t = NovoTitulo();
    // Each case starts from a fresh título, so only its own setup counts.
    c.preparar(t);
    EXPECT_EQ(c.regra(t, c.padrao), c.esperado);
  }
}

// With nothing set, mora is 3 and multa and discount are 0. A positive ValorMoraJuros gives 1, or
// 2 for the monthly kinds, while a negative one counts as none. An explicit CodigoMora wins even
// with no value. A percentage discount type alone gives 0; code 2 also needs a value.
TEST_F(Banco, CodigosDeJurosMultaEDesconto) {
  const struct {
    const char* nome;
    std::function<void(TTitulo&)> preparar;
    const char *mora, *multa, *desconto;
  } casos[] = {
      {"nada", [](TTitulo&) {}, "3", "0", "0"},
      {"código de mora explícito", [](TTitulo& t) { t.CodigoMora = "1"; }, "1", "0", "0"},
      {"valor ao dia", [](TTitulo& t) { t.ValorMoraJuros = D("0.5"); }, "1", "0", "0"},
      {"taxa mensal",
       [](TTitulo& t) {
         t.ValorMoraJuros = D("2");
         t.CodigoMoraJuros = cjTaxaMensal;
       },
       "2", "0", "0"},
      {"valor mensal",
       [](TTitulo& t) {
         t.ValorMoraJuros = D("2");
         t.CodigoMoraJuros = cjValorMensal;
       },
       "2", "0", "0"},
      {"taxa diária",
       [](TTitulo& t) {
         t.ValorMoraJuros = D("2");
         t.CodigoMoraJuros = cjTaxaDiaria;
       },
       "1", "0", "0"},
      {"juros negativos", [](TTitulo& t) { t.ValorMoraJuros = D("-1"); }, "3", "0", "0"},
      {"multa", [](TTitulo& t) { t.PercentualMulta = D("2"); }, "3", "2", "0"},
      {"desconto em valor", [](TTitulo& t) { t.ValorDesconto = D("5"); }, "3", "0", "1"},
      {"desconto percentual",
       [](TTitulo& t) {
         t.ValorDesconto = D("5");
         t.TipoDesconto = tdPercentualAteDataInformada;
       },
       "3", "0", "2"},
      {"tipo percentual sem valor", [](TTitulo& t) { t.TipoDesconto = tdPercentualAteDataInformada; }, "3", "0",
       "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TTitulo t = NovoTitulo();
    c.preparar(t);
    EXPECT_EQ(DefineCodigoMoraJurosRemessa(t), c.mora);
    EXPECT_EQ(DefineCodigoMultaRemessa(t), c.multa);
    EXPECT_EQ(DefineCodigoDescontoRemessa(t), c.desconto);
  }
}

// The value is scaled by the bank's casasDecimaisMoraJuros and zero-filled to the given width. For
// example, 1,5 at two places is 150, padded to 13 digits.
TEST_F(Banco, ValorDeJurosNoRegistro) {
  TTitulo t = NovoTitulo();
  t.ValorMoraJuros = D("1.5");
  EXPECT_EQ(DefineValorMoraJurosRemessa(regras, 13, t), "0000000000150");
  // Round to the nearest, ties to even.
  t.ValorMoraJuros = D("0.125");
  EXPECT_EQ(DefineValorMoraJurosRemessa(regras, 5, t), "00012");
  t.ValorMoraJuros = D("0.135");
  // 0,135 scales to 13,5, whose even neighbour is 14, while 0,125 scaled to 12,5 went down to 12.
  EXPECT_EQ(DefineValorMoraJurosRemessa(regras, 5, t), "00014");
  // A designated initializer: only the decimal places change, and every other field keeps its
  // default.
  const TBancoClass cincoCasas(TDadosBanco{.casasDecimaisMoraJuros = 5});
  // At five places, 0,135 is exactly 13500. That fits in 8 positions, but not in 4, where an
  // EBoleto names the value, the field and the width.
  EXPECT_EQ(DefineValorMoraJurosRemessa(cincoCasas, 8, t), "00013500");
  EXPECT_EQ(MensagemDe([&] { DefineValorMoraJurosRemessa(cincoCasas, 4, t); }),
            "Valor 13500 não cabe no campo Juros de Mora (4 posições)");
}

// The small one-field codes that every bank's records reuse.
TEST_F(Banco, CodigosDeUmCampo) {
  TTitulo t = NovoTitulo();
  TCedente& c = cedente;
  const TBancoClass& r = regras;
  // Notable answers: the payer's kind takes two digits, with 99 for both other and none, while the
  // guarantor's takes one, with 0 for none. tcDireta shares 1 with tcSimples, and cnNegativarUteis
  // gives 0. The aceite case joins two one-letter answers, giving AS for yes and NN for no.
  const struct {
    const char* nome;
    std::function<void()> preparar;
    std::function<std::string()> obter;
    const char* esperado;
  } casos[] = {
      {"sacado físico", [&] { t.Sacado.Pessoa = pFisica; }, [&] { return DefineCodigoPessoaSacado(t); }, "01"},
      {"sacado jurídico", [&] { t.Sacado.Pessoa = pJuridica; }, [&] { return DefineCodigoPessoaSacado(t); },
       "02"},
      {"sacado outras", [&] { t.Sacado.Pessoa = pOutras; }, [&] { return DefineCodigoPessoaSacado(t); }, "99"},
      {"sacado nenhum", [&] { t.Sacado.Pessoa = pNenhum; }, [&] { return DefineCodigoPessoaSacado(t); }, "99"},
      {"avalista físico", [&] { t.Sacado.SacadoAvalista->Pessoa = pFisica; },
       [&] { return DefineCodigoPessoaAvalista(t); }, "1"},
      {"avalista jurídico", [&] { t.Sacado.SacadoAvalista->Pessoa = pJuridica; },
       [&] { return DefineCodigoPessoaAvalista(t); }, "2"},
      {"avalista outras", [&] { t.Sacado.SacadoAvalista->Pessoa = pOutras; },
       [&] { return DefineCodigoPessoaAvalista(t); }, "9"},
      {"avalista nenhum", [&] { t.Sacado.SacadoAvalista->Pessoa = pNenhum; },
       [&] { return DefineCodigoPessoaAvalista(t); }, "0"},
      {"emissão pelo cedente", [&] { t.CarteiraEnvio = tceCedente; },
       [&] { return DefineCodigoEmissaoBoleto(t); }, "2"},
      {"emissão pelo banco", [&] { t.CarteiraEnvio = tceBancoEmail; },
       [&] { return DefineCodigoEmissaoBoleto(t); }, "1"},
      {"característica simples", [&] { t.CaracTitulo = tcSimples; }, [&] { return DefineCodigoCaracTitulo(t); },
       "1"},
      {"característica vinculada", [&] { t.CaracTitulo = tcVinculada; },
       [&] { return DefineCodigoCaracTitulo(t); }, "2"},
      {"característica caucionada", [&] { t.CaracTitulo = tcCaucionada; },
       [&] { return DefineCodigoCaracTitulo(t); }, "3"},
      {"característica descontada", [&] { t.CaracTitulo = tcDescontada; },
       [&] { return DefineCodigoCaracTitulo(t); }, "4"},
      {"característica vendor", [&] { t.CaracTitulo = tcVendor; }, [&] { return DefineCodigoCaracTitulo(t); },
       "5"},
      {"característica direta", [&] { t.CaracTitulo = tcDireta; }, [&] { return DefineCodigoCaracTitulo(t); },
       "1"},
      {"protestar corridos", [&] { t.CodigoNegativacao = cnProtestarCorrido; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "1"},
      {"protestar úteis", [&] { t.CodigoNegativacao = cnProtestarUteis; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "2"},
      {"não protestar", [&] { t.CodigoNegativacao = cnNaoProtestar; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "3"},
      {"negativar", [&] { t.CodigoNegativacao = cnNegativar; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "7"},
      {"não negativar", [&] { t.CodigoNegativacao = cnNaoNegativar; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "8"},
      {"negativar úteis", [&] { t.CodigoNegativacao = cnNegativarUteis; },
       [&] { return DefineCodigoProtestoNegativacao(t); }, "0"},
      {"dias corridos", [&] { t.TipoDiasProtesto = diCorridos; },
       [&] { return DefineCodigoTipoDiasProtesto(t); }, "1"},
      {"dias úteis", [&] { t.TipoDiasProtesto = diUteis; }, [&] { return DefineCodigoTipoDiasProtesto(t); },
       "2"},
      {"aceite sim", [&] { t.Aceite = atSim; }, [&] { return DefineLetraAceite(t) + r.DefineLetraAceiteSimNao(t); },
       "AS"},
      {"aceite não", [&] { t.Aceite = atNao; }, [&] { return DefineLetraAceite(t) + r.DefineLetraAceiteSimNao(t); },
       "NN"},
      {"inscrição física", [&] { c.TipoInscricao = pFisica; }, [&] { return DefineTipoInscricaoCedente(c); }, "1"},
      {"inscrição jurídica", [&] { c.TipoInscricao = pJuridica; }, [&] { return DefineTipoInscricaoCedente(c); },
       "2"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // preparar must run before obter, because the lambdas capture by reference and read the state
    // it leaves; each case sets just the field its own obter reads.
    caso.preparar();
    EXPECT_EQ(caso.obter(), caso.esperado);
  }
}

TEST_F(Banco, CamposDoCedenteNosCabecalhos) {
  TCedente c;
  c.Agencia = "123";
  c.AgenciaDigito = "4";
  c.Conta = "12345";
  c.ContaDigito = "6";
  c.Convenio = "98765";
  // NormalizarCedente pads the agency to 4 and the account to 10, the base widths, so 123 and
  // 12345 appear as 0123 and 0000012345 in the code field. An empty agency digit goes out in the
  // 240 header as 0.
  c = regras.NormalizarCedente(c);
  EXPECT_EQ(regras.MontarCampoCodigoCedente(c, NovoTitulo()), "0123-4/0000012345-6");
  EXPECT_EQ(DefineDigitoAgenciaHeader240(c), "4");
  c.AgenciaDigito = "";
  EXPECT_EQ(DefineDigitoAgenciaHeader240(c), "0");
}

// Weights 2 to 9 from the right over Carteira followed by NossoNumero.
TEST_F(Banco, DigitoDoNossoNumeroDaRegraBase) {
  // For 17/1, the normalised number 0000000001 gives 170000000001. From the right, 1×2 + 7×4 + 1×5
  // = 35, 35 mod 11 = 2, and 11−2 = 9. Carteira 18 puts 8×4 in place of 7×4, giving 39, remainder
  // 6, digit 5. Remainders 0 and 1 both yield 0: 14 sums to 11, and 6 sums to 12.
  const struct {
    const char* carteira;
    const char* nossoNumero;
    const char* digito;
  } casos[] = {
      {"17", "1", "9"},
      // A carteira whose weights do not vanish modulo 11 shows it is weighed.
      {"18", "1", "5"},
      {"", "1", "9"},
      {"", "14", "0"},  // remainder 0
      {"", "6", "0"},   // remainder 1
      {"", "", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.carteira << "/" << c.nossoNumero);
    // The base rules zero-fill a numeric carteira to width 0: given as the
    // bank's rules of a carteira of 2 leave it.
    TTitulo t = NovoTitulo();
    t.NossoNumero = c.nossoNumero;
    t = Normalizado(t);
    t.Carteira = c.carteira;
    EXPECT_EQ(regras.CalcularDigitoVerificador(cedente, t), c.digito);
  }
}

// An un-normalised título with no number gives an empty field and digit 0. Once normalised, 1
// becomes 0000000001 with digit 9, the same as the empty-carteira case of the digit test.
TEST_F(Banco, NossoNumeroEDigitoDaRemessa) {
  TTitulo t = NovoTitulo();
  std::string nn, dig;
  DefineNossoNumeroEDigitoRemessa(regras, cedente, t, nn, dig);
  EXPECT_EQ(nn, "");
  EXPECT_EQ(dig, "0");

  t.NossoNumero = "1";
  t = Normalizado(t);
  DefineNossoNumeroEDigitoRemessa(regras, cedente, t, nn, dig);
  EXPECT_EQ(nn, "0000000001");
  EXPECT_EQ(dig, "9");

  // When the bank numbers the título, the number goes out as zeros.
  TCedente banco = cedente;
  // The copy keeps the fixture cedente's own emission setting unchanged.
  banco.ResponEmissao = tbBancoEmite;
  DefineNossoNumeroEDigitoRemessa(regras, banco, t, nn, dig);
  EXPECT_EQ(nn, "0000000000");
  EXPECT_EQ(dig, "0");
}

// Answers of rules with no tables: code 6 maps to toRemessaRegistrar, and the nosso número is
// padded to the 10 of tamanhoMaximoNossoNum. The carteira, of width 0, comes out empty.
TEST_F(Banco, RespostasDaRegraBase) {
  TTitulo t = NovoTitulo();
  t.NossoNumero = "123";
  t = Normalizado(t);
  EXPECT_EQ(regras.CodOcorrenciaToTipo(c400, 6), toRemessaRegistrar);
  EXPECT_EQ(regras.CodOcorrenciaToTipoRemessa(c400, 2), toRemessaRegistrar);
  EXPECT_EQ(regras.TipoOcorrenciaToCodRemessa(c400, toRemessaBaixar), "01");
  EXPECT_EQ(regras.CodMotivoRejeicaoToDescricao(c400, toRetornoRegistroRecusado, 3), "");
  EXPECT_EQ(regras.MontarCampoNossoNumero(cedente, t), "0000000123");
  EXPECT_EQ(regras.MontarCampoCarteira(cedente, t), "");
  EXPECT_EQ(regras.CalcularTamMaximoNossoNumero(cedente, "", ""), 10);
  // With no tables every code is known, and described by nothing.
  regras.DefinirOcorrenciaRetorno(c400, t, 6);
  // Only the kind is filled in; the bank code, description and unknown-code fields stay empty.
  EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
  EXPECT_EQ(t.OcorrenciaOriginal.CodigoBanco, "");
  EXPECT_EQ(t.OcorrenciaOriginal.Descricao, "");
  EXPECT_EQ(t.OcorrenciaOriginal.CodigoDesconhecido, "");
}

// With the título's initial mora kind, ValorMoraJuros is read as a percentage of the document
// value, rounded half to even. 10% of 26,75 is 2,675, which becomes 2,68; 10% of 26,65 is 2,665,
// which becomes 2,66. The monthly kinds, and CodigoMora 2, return ValorMoraJuros itself.
TEST_F(Banco, CalcularPadraoJurosEMulta) {
  TTitulo t = NovoTitulo();
  t.ValorDocumento = D("26.75");
  t.ValorMoraJuros = D("10");
  EXPECT_EQ(CalcularPadraoJuros(t), D("2.68"));
  t.ValorDocumento = D("26.65");
  EXPECT_EQ(CalcularPadraoJuros(t), D("2.66"));
  t.CodigoMoraJuros = cjTaxaMensal;
  EXPECT_EQ(CalcularPadraoJuros(t), D("10"));
  t.CodigoMoraJuros = cjValorMensal;
  EXPECT_EQ(CalcularPadraoJuros(t), D("10"));
  t.CodigoMoraJuros = cjValorDia;
  t.CodigoMora = "2";
  EXPECT_EQ(CalcularPadraoJuros(t), D("10"));

  t.PercentualMulta = D("2.5");
  EXPECT_EQ(CalcularPadraoMulta(t), D("2.5"));
  t.MultaValorFixo = true;
  EXPECT_EQ(CalcularPadraoMulta(t), D("250"));
}

// The checks run in a fixed order and the first missing datum is reported.
TEST(DadosObrigatorios, NaOrdem) {
  TBoleto b;
  TCedente& c = b.Cedente;
  const struct {
    const char* nome;
    std::function<void()> preencher;
    const char* mensagem;
  } passos[] = {
      {"nada", [] {}, "Nome do cedente não informado"},
      // A blank name is not an empty one.
      {"nome", [&] { c.Nome = " "; }, "Conta não informada"},
      {"conta", [&] { c.Conta = "12345"; }, "Dígito da conta não informado"},
      {"dígito da conta", [&] { c.ContaDigito = "6"; }, "Agência não informada"},
      {"agência", [&] { c.Agencia = "1234"; }, "Dígito da agência não informado"},
      {"dígito da agência", [&] { c.AgenciaDigito = "0"; }, "(nenhum erro)"},
  };
  // The steps are cumulative: each fills one more datum and expects the message for the next
  // missing one, ending with none.
  for (const auto& p : passos) {
    SCOPED_TRACE(p.nome);
    p.preencher();
    EXPECT_EQ(MensagemDe([&] { b.ChecarDadosObrigatorios(); }), p.mensagem);
  }
  // A bank that needs no agency digit does not ask for it.
  c.AgenciaDigito = "";
  // Only exigeDigitoAgencia changes. The free check gets that bank, the cedente and an empty
  // título list.
  const TBancoClass semDigito(TDadosBanco{.exigeDigitoAgencia = false});
  EXPECT_EQ(MensagemDe([&] { ChecarDadosObrigatorios(semDigito, c, {}); }), "(nenhum erro)");
}

// After the beneficiary, every título must name its payer: the refusal
// names the título as the operator knows it, and only a name counts.
TEST(DadosObrigatorios, TituloSemNomeDoSacado_Recusado) {
  TBoleto b;
  TCedente& c = b.Cedente;
  c.Nome = "Empresa";
  c.Conta = "12345";
  c.ContaDigito = "6";
  c.Agencia = "1234";
  c.AgenciaDigito = "0";
  // The first título has a name. The second gets a CPF and a street but no name, so it is the one
  // refused.
  b.CriarTituloNaLista().Sacado.NomeSacado = "Maria da Silva";
  b.CriarTituloNaLista();
  TTitulo& t = b.ListadeBoletos[1];
  t.Sacado.CNPJCPF = "52998224725";
  t.Sacado.Logradouro = "Rua das Flores";
  // The message labels the título by its 1-based list position when it has no numbers, otherwise
  // by its nosso número. Once a número do documento is set, its trimmed form is used ahead of the
  // nosso número.
  const struct {
    const char* nome;
    std::function<void()> preparar;
    const char* mensagem;
  } casos[] = {
      {"sem número algum", [] {}, "Nome do sacado não informado no título 2 da lista"},
      {"pelo nosso número", [&] { t.NossoNumero = "0000000302"; },
       "Nome do sacado não informado no título de nosso número \"0000000302\""},
      {"pelo número do documento", [&] { t.NumeroDocumento = " 100302/1 "; },
       "Nome do sacado não informado no título \"100302/1\""},
      {"nome em branco", [&] { t.Sacado.NomeSacado = " \t "; },
       "Nome do sacado não informado no título \"100302/1\""},
      {"com nome", [&] { t.Sacado.NomeSacado = "José"; }, "(nenhum erro)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.preparar();
    EXPECT_EQ(MensagemDe([&] { b.ChecarDadosObrigatorios(); }), caso.mensagem);
  }
  // The beneficiary is checked first.
  t.Sacado.NomeSacado.clear();
  c.ContaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { b.ChecarDadosObrigatorios(); }), "Dígito da conta não informado");
}

// Holds a boleto and the counting fake; a test attaches the fake with SetBoletoImpressao only
// where a component should be present.
class ImprimirEGerarPDF : public testing::Test {
 protected:
  void PreencherCedente() {
    b.Cedente.Nome = "Empresa";
    b.Cedente.Agencia = "1234";
    b.Cedente.AgenciaDigito = "0";
    b.Cedente.Conta = "12345";
    b.Cedente.ContaDigito = "6";
  }
  // Adds the título to the boleto's own list and returns a reference into it, due on kSex21 for R$
  // 150,00.
  TTitulo& NovoTitulo() {
    TTitulo& t = b.CriarTituloNaLista();
    t.Vencimento = kSex21;
    t.ValorDocumento = D("150");
    return t;
  }
  TBoleto b;
  TImpressaoFalsa impressao;
};

// Without SetBoletoImpressao, every output refuses with the same message.
TEST_F(ImprimirEGerarPDF, SemComponenteDeImpressao) {
  PreencherCedente();
  b.TipoCobranca = cobBancoDoBrasil;
  const char* kMensagem = "Nenhum componente \"BoletoImpressao\" associado";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), kMensagem);
  // Checked before the bank and the beneficiary.
  b.TipoCobranca = cobNenhum;
  b.Cedente.Nome = "";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
}

// Nothing reaches the fake while a check fails, so all three counters stay at zero after each
// refusal.
TEST_F(ImprimirEGerarPDF, ImprimirExigeBancoEDados) {
  b.SetBoletoImpressao(&impressao);
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), "Banco não definido, impossivel listar boleto");
  // PDF and HTML do not ask for a bank, only for the data.
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), "Nome do cedente não informado");
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), "Nome do cedente não informado");
  EXPECT_EQ(impressao.impressoes + impressao.pdfs + impressao.htmls, 0);

  PreencherCedente();
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), "Banco não definido, impossivel listar boleto");
  // GerarPDF returns what the component returns, here the fake's file name.
  EXPECT_EQ(b.GerarPDF(), "boletos.pdf");
  b.GerarHTML();
  EXPECT_EQ(impressao.pdfs, 1);
  EXPECT_EQ(impressao.htmls, 1);
  EXPECT_EQ(impressao.impressoes, 0);
}

// With a bank set, the cedente check runs next and stops printing at the missing account.
TEST_F(ImprimirEGerarPDF, ImprimirComBancoEDadosChamaOComponente) {
  b.SetBoletoImpressao(&impressao);
  b.TipoCobranca = cobBancoDoBrasil;
  b.Cedente.Nome = "Empresa";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), "Conta não informada");
  EXPECT_EQ(impressao.impressoes, 0);
  PreencherCedente();
  b.Imprimir();
  EXPECT_EQ(impressao.impressoes, 1);
}

// A boleto without its payer is not drawn at all, in any output.
TEST_F(ImprimirEGerarPDF, TituloSemSacadoNaoChegaAoComponente) {
  b.SetBoletoImpressao(&impressao);
  b.TipoCobranca = cobBancoDoBrasil;
  PreencherCedente();
  NovoTitulo().Sacado.NomeSacado = "Maria da Silva";
  NovoTitulo().NumeroDocumento = "100302/1";
  const char* kMensagem = "Nome do sacado não informado no título \"100302/1\"";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), kMensagem);
  // No counter moves, because the payer check runs before any output reaches the component.
  EXPECT_EQ(impressao.impressoes + impressao.pdfs + impressao.htmls, 0);
}

}  // namespace
