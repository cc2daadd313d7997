#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

const TDateTime kSex21 = Data(2025, 2, 21);
const char* kLocalBase = "Pagar preferencialmente nas agencias do Não definido";
const char* kLocalBB = "Pagar preferencialmente nas agencias do Banco do Brasil";

class Banco : public testing::Test {
 protected:
  TBancoClass& Regras() { return b.Banco.BancoClass(); }
  TTitulo& NovoTitulo() {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetVencimento(kSex21);
    t.SetValorDocumento(D("150"));
    return t;
  }
  TBoleto b;
};

TEST_F(Banco, RegraBaseTemOsValoresDoContrato) {
  TBanco& s = b.Banco;
  EXPECT_EQ(s.TipoCobranca(), cobNenhum);
  EXPECT_EQ(s.Numero(), 0);
  EXPECT_EQ(s.Digito(), 0);
  EXPECT_EQ(s.Nome(), "Não definido");
  EXPECT_EQ(s.TamanhoAgencia(), 4);
  EXPECT_EQ(s.TamanhoCarteira(), 0);
  EXPECT_EQ(s.TamanhoConta(), 10);
  EXPECT_EQ(s.TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(s.TamanhoNumeroDocumento(), 15);
  EXPECT_EQ(s.CodigosMoraAceitos(), "12");
  EXPECT_EQ(s.CodigosGeracaoAceitos(), "0123456789");
  EXPECT_EQ(s.NumeroCorrespondente(), 0);
  EXPECT_EQ(s.LayoutVersaoArquivo(), 0);
  EXPECT_EQ(s.LayoutVersaoLote(), 0);
  EXPECT_EQ(s.CasasDecimaisMoraJuros(), 2);
  EXPECT_EQ(s.DensidadeGravacao(), "");
  EXPECT_TRUE(s.OrientacoesBanco().empty());
  EXPECT_EQ(Regras().ModuloMultiplicadorInicial(), 0);
  EXPECT_EQ(Regras().ModuloMultiplicadorFinal(), 0);
  EXPECT_EQ(Regras().ModuloMultiplicadorAtual(), 0);
  EXPECT_EQ(Regras().CodParametroMovimento(), "");
  EXPECT_EQ(Regras().QtdRegsLote(), 0);
  EXPECT_EQ(Regras().QtdRegsCobranca(), 0);
  EXPECT_EQ(Regras().VlrRegsCobranca(), Dinheiro());

  s.SetOrientacoesBanco({"linha 1", "linha 2"});
  EXPECT_EQ(s.OrientacoesBanco(), (std::vector<std::string>{"linha 1", "linha 2"}));
}

// The default where-to-pay line follows the bank; a line the user set stays.
TEST_F(Banco, LocalPagamentoAcompanhaOBanco) {
  EXPECT_EQ(b.Banco.LocalPagamento(), kLocalBase);
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  EXPECT_EQ(b.Banco.Numero(), 1);
  EXPECT_EQ(b.Banco.LocalPagamento(), kLocalBB);
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, kLocalBB);
  b.Banco.SetTipoCobranca(cobNenhum);
  EXPECT_EQ(b.Banco.Numero(), 0);
  EXPECT_EQ(b.Banco.LocalPagamento(), kLocalBase);
}

TEST_F(Banco, LocalPagamentoDoUsuarioSobreviveATroca) {
  b.Banco.SetLocalPagamento("Pagável em qualquer banco até o vencimento \t ");
  EXPECT_EQ(b.Banco.LocalPagamento(), "Pagável em qualquer banco até o vencimento");
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  EXPECT_EQ(b.Banco.LocalPagamento(), "Pagável em qualquer banco até o vencimento");
  EXPECT_EQ(b.CriarTituloNaLista().LocalPagamento, "Pagável em qualquer banco até o vencimento");

  // Emptied, it falls back to the current bank's default.
  b.Banco.SetLocalPagamento("");
  EXPECT_EQ(b.Banco.LocalPagamento(), kLocalBB);
}

TEST_F(Banco, MesmoTipoCobrancaGuardaARegraAtual) {
  b.Banco.SetTamanhoMaximoNossoNum(7);
  const TBancoClass* antes = &Regras();
  b.Banco.SetTipoCobranca(cobNenhum);
  EXPECT_EQ(&Regras(), antes);
  EXPECT_EQ(b.Banco.TamanhoMaximoNossoNum(), 7);

  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  b.Banco.SetTipoCobranca(cobNenhum);
  EXPECT_EQ(b.Banco.TipoCobranca(), cobNenhum);
  EXPECT_EQ(b.Banco.TamanhoMaximoNossoNum(), 10);
}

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
  TTitulo& t = NovoTitulo();
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << NomeDe(c.layout) << " \"" << c.especie << "\"");
    b.LayoutRemessa = c.layout;
    t.EspecieDoc = c.especie;
    EXPECT_EQ(Regras().DefineEspecieDoc(t), c.codigo);
  }
}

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
    TTitulo& t = NovoTitulo();
    t.Instrucao1 = c.i1;
    t.Instrucao2 = c.i2;
    if (c.diasProtesto) t.SetDiasDeProtesto(c.diasProtesto);
    if (c.diasBaixa) t.DataBaixa = kSex21 + c.diasBaixa;
    EXPECT_EQ(Regras().DefineCodigosInstrucaoRemessa(t), c.esperado);
  }
}

// Zeros stand for "no date" in the records, never the calendar's day 0.
TEST_F(Banco, DatasDeMultaJurosEDescontoNosRegistros) {
  using Regra = std::function<std::string(TBancoClass&, const TTitulo&, const std::string&)>;
  const Regra multa = [](TBancoClass& r, const TTitulo& t, const std::string& p) {
    return r.DefineDataMultaRemessa(t, p);
  };
  const Regra mora = [](TBancoClass& r, const TTitulo& t, const std::string& p) {
    return r.DefineDataMoraJurosRemessa(t, p);
  };
  const Regra desconto = [](TBancoClass& r, const TTitulo& t, const std::string& p) {
    return r.DefineDataDesconto(t, p);
  };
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
    TTitulo& t = NovoTitulo();
    c.preparar(t);
    EXPECT_EQ(c.regra(Regras(), t, c.padrao), c.esperado);
  }
}

TEST_F(Banco, CodigosDeJurosMultaEDesconto) {
  const struct {
    const char* nome;
    std::function<void(TTitulo&)> preparar;
    const char *mora, *multa, *desconto;
  } casos[] = {
      {"nada", [](TTitulo&) {}, "3", "0", "0"},
      {"código de mora explícito", [](TTitulo& t) { t.SetCodigoMora("1"); }, "1", "0", "0"},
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
    TTitulo& t = NovoTitulo();
    c.preparar(t);
    EXPECT_EQ(Regras().DefineCodigoMoraJurosRemessa(t), c.mora);
    EXPECT_EQ(Regras().DefineCodigoMultaRemessa(t), c.multa);
    EXPECT_EQ(Regras().DefineCodigoDescontoRemessa(t), c.desconto);
  }
}

TEST_F(Banco, ValorDeJurosNoRegistro) {
  TTitulo& t = NovoTitulo();
  t.ValorMoraJuros = D("1.5");
  EXPECT_EQ(Regras().DefineValorMoraJurosRemessa(13, t), "0000000000150");
  // Round to the nearest, ties to even.
  t.ValorMoraJuros = D("0.125");
  EXPECT_EQ(Regras().DefineValorMoraJurosRemessa(5, t), "00012");
  t.ValorMoraJuros = D("0.135");
  EXPECT_EQ(Regras().DefineValorMoraJurosRemessa(5, t), "00014");
  b.Banco.SetCasasDecimaisMoraJuros(5);
  EXPECT_EQ(Regras().DefineValorMoraJurosRemessa(8, t), "00013500");
}

// The small one-field codes that every bank's records reuse.
TEST_F(Banco, CodigosDeUmCampo) {
  TTitulo& t = NovoTitulo();
  TCedente& c = b.Cedente;
  TBancoClass& r = Regras();
  const struct {
    const char* nome;
    std::function<void()> preparar;
    std::function<std::string()> obter;
    const char* esperado;
  } casos[] = {
      {"sacado físico", [&] { t.Sacado.Pessoa = pFisica; }, [&] { return r.DefineCodigoPessoaSacado(t); }, "01"},
      {"sacado jurídico", [&] { t.Sacado.Pessoa = pJuridica; }, [&] { return r.DefineCodigoPessoaSacado(t); },
       "02"},
      {"sacado outras", [&] { t.Sacado.Pessoa = pOutras; }, [&] { return r.DefineCodigoPessoaSacado(t); }, "99"},
      {"sacado nenhum", [&] { t.Sacado.Pessoa = pNenhum; }, [&] { return r.DefineCodigoPessoaSacado(t); }, "99"},
      {"avalista físico", [&] { t.Sacado.SacadoAvalista.Pessoa = pFisica; },
       [&] { return r.DefineCodigoPessoaAvalista(t); }, "1"},
      {"avalista jurídico", [&] { t.Sacado.SacadoAvalista.Pessoa = pJuridica; },
       [&] { return r.DefineCodigoPessoaAvalista(t); }, "2"},
      {"avalista outras", [&] { t.Sacado.SacadoAvalista.Pessoa = pOutras; },
       [&] { return r.DefineCodigoPessoaAvalista(t); }, "9"},
      {"avalista nenhum", [&] { t.Sacado.SacadoAvalista.Pessoa = pNenhum; },
       [&] { return r.DefineCodigoPessoaAvalista(t); }, "0"},
      {"emissão pelo cedente", [&] { t.CarteiraEnvio = tceCedente; },
       [&] { return r.DefineCodigoEmissaoBoleto(t); }, "2"},
      {"emissão pelo banco", [&] { t.CarteiraEnvio = tceBancoEmail; },
       [&] { return r.DefineCodigoEmissaoBoleto(t); }, "1"},
      {"característica simples", [&] { t.CaracTitulo = tcSimples; }, [&] { return r.DefineCodigoCaracTitulo(t); },
       "1"},
      {"característica vinculada", [&] { t.CaracTitulo = tcVinculada; },
       [&] { return r.DefineCodigoCaracTitulo(t); }, "2"},
      {"característica caucionada", [&] { t.CaracTitulo = tcCaucionada; },
       [&] { return r.DefineCodigoCaracTitulo(t); }, "3"},
      {"característica descontada", [&] { t.CaracTitulo = tcDescontada; },
       [&] { return r.DefineCodigoCaracTitulo(t); }, "4"},
      {"característica vendor", [&] { t.CaracTitulo = tcVendor; }, [&] { return r.DefineCodigoCaracTitulo(t); },
       "5"},
      {"característica direta", [&] { t.CaracTitulo = tcDireta; }, [&] { return r.DefineCodigoCaracTitulo(t); },
       "1"},
      {"protestar corridos", [&] { t.CodigoNegativacao = cnProtestarCorrido; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "1"},
      {"protestar úteis", [&] { t.CodigoNegativacao = cnProtestarUteis; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "2"},
      {"não protestar", [&] { t.CodigoNegativacao = cnNaoProtestar; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "3"},
      {"negativar", [&] { t.CodigoNegativacao = cnNegativar; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "7"},
      {"não negativar", [&] { t.CodigoNegativacao = cnNaoNegativar; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "8"},
      {"negativar úteis", [&] { t.CodigoNegativacao = cnNegativarUteis; },
       [&] { return r.DefineCodigoProtestoNegativacao(t); }, "0"},
      {"dias corridos", [&] { t.SetTipoDiasProtesto(diCorridos); },
       [&] { return r.DefineCodigoTipoDiasProtesto(t); }, "1"},
      {"dias úteis", [&] { t.SetTipoDiasProtesto(diUteis); }, [&] { return r.DefineCodigoTipoDiasProtesto(t); },
       "2"},
      {"aceite sim", [&] { t.Aceite = atSim; }, [&] { return r.DefineLetraAceite(t) + r.DefineLetraAceiteSimNao(t); },
       "AS"},
      {"aceite não", [&] { t.Aceite = atNao; }, [&] { return r.DefineLetraAceite(t) + r.DefineLetraAceiteSimNao(t); },
       "NN"},
      {"inscrição física", [&] { c.TipoInscricao = pFisica; }, [&] { return r.DefineTipoInscricaoCedente(); }, "1"},
      {"inscrição jurídica", [&] { c.TipoInscricao = pJuridica; }, [&] { return r.DefineTipoInscricaoCedente(); },
       "2"},
      {"banco emite", [&] { c.ResponEmissao = tbBancoEmite; }, [&] { return r.DefineCodigoResponsavelEmissao(); },
       "1"},
      {"banco reemite", [&] { c.ResponEmissao = tbBancoReemite; },
       [&] { return r.DefineCodigoResponsavelEmissao(); }, "4"},
      {"banco não reemite", [&] { c.ResponEmissao = tbBancoNaoReemite; },
       [&] { return r.DefineCodigoResponsavelEmissao(); }, "5"},
      {"cliente emite", [&] { c.ResponEmissao = tbCliEmite; }, [&] { return r.DefineCodigoResponsavelEmissao(); },
       "2"},
      {"banco pré-emite", [&] { c.ResponEmissao = tbBancoPreEmite; },
       [&] { return r.DefineCodigoResponsavelEmissao(); }, "2"},
      {"documento do cedente 2", [&] { c.TipoDocumento = 2; }, [&] { return r.DefineTipoDocumentoCedente(); }, "2"},
      {"documento do cedente 3", [&] { c.TipoDocumento = 3; }, [&] { return r.DefineTipoDocumentoCedente(); }, "1"},
      {"tipo de desconto 0", [] {}, [&] { return r.TipoDescontoToString(tdNaoConcederDesconto); }, "0"},
      {"tipo de desconto 7", [] {}, [&] { return r.TipoDescontoToString(tdCancelamentoDesconto); }, "7"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.preparar();
    EXPECT_EQ(caso.obter(), caso.esperado);
  }
}

TEST_F(Banco, CamposDoCedenteNosCabecalhos) {
  TCedente& c = b.Cedente;
  c.SetAgencia("123");
  c.AgenciaDigito = "4";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.Convenio = "98765";
  TTitulo& t = NovoTitulo();
  EXPECT_EQ(Regras().MontarCampoCodigoCedente(t), "0123-4/0000012345-6");
  EXPECT_EQ(Regras().DefineConvenioHeader240(8), "00098765");
  EXPECT_EQ(Regras().DefineConvenioHeader240(3), "987");
  EXPECT_EQ(Regras().DefineDigitoAgenciaHeader240(), "4");
  EXPECT_EQ(Regras().DefineDigitoContaHeader240(), "6");
  EXPECT_EQ(Regras().DefineDigitoAgenciaContaHeader240(), " ");
  EXPECT_EQ(Regras().DefineCodigoCedenteHeader240(), "");
  EXPECT_EQ(Regras().DefineReservadoHeader240(),
            std::string(20, ' ') + "REMESSA-PRODUCAO" + std::string(4 + 29, ' '));

  c.AgenciaDigito = "";
  c.ContaDigito = "";
  c.DigitoVerificadorAgenciaConta = "X";
  EXPECT_EQ(Regras().DefineDigitoAgenciaHeader240(), "0");
  EXPECT_EQ(Regras().DefineDigitoContaHeader240(), "0");
  EXPECT_EQ(Regras().DefineDigitoAgenciaContaHeader240(), "X");
}

TEST_F(Banco, LeiturasDoSegmento240) {
  // Letters cycling A to Z make every cut show where it fell.
  std::string linha;
  for (int i = 0; linha.size() < 240; ++i) linha += static_cast<char>('A' + i % 26);
  linha.replace(18, 14, "12.345.678/000");  // 19-32
  linha.replace(137, 8, "21022025");         // 138-145
  EXPECT_EQ(Regras().DefineDataOcorrenciaSegmentoU(linha), "21/02/2025");
  EXPECT_EQ(Regras().DefinerCnpjCPFRetorno240(linha), "12345678000");
  EXPECT_EQ(Regras().DefineSeuNumeroSegmentoT(linha), linha.substr(105, 25));
  EXPECT_EQ(Regras().DefineNumeroDocumentoSegmentoT(linha), linha.substr(58, 15));

  b.LayoutRemessa = c240;
  EXPECT_EQ(Regras().DefinePosicaoNossoNumeroRetorno(), 46);
  EXPECT_EQ(Regras().DefinePosicaoCarteiraRetorno(), 39);
  b.LayoutRemessa = c400;
  EXPECT_EQ(Regras().DefinePosicaoNossoNumeroRetorno(), 71);
  EXPECT_EQ(Regras().DefinePosicaoCarteiraRetorno(), 22);
  EXPECT_EQ(Regras().DefineTamanhoNossoNumeroRetorno(), 10);
  EXPECT_EQ(Regras().DefineTamanhoContaRetorno(), 10);
  EXPECT_EQ(Regras().DefineTamanhoAgenciaRetorno(), 4);
}

// Weights 2 to 9 from the right over Carteira followed by NossoNumero.
TEST_F(Banco, DigitoDoNossoNumeroDaRegraBase) {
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
    // The base rules zero-fill a numeric carteira to width 0, so it is set
    // while a bank with carteira width 2 is chosen.
    b.Banco.SetTipoCobranca(cobBancoDoBrasil);
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira(c.carteira);
    b.Banco.SetTipoCobranca(cobNenhum);
    if (*c.nossoNumero) t.SetNossoNumero(c.nossoNumero);
    EXPECT_EQ(b.Banco.CalcularDigitoVerificador(t), c.digito);
  }
}

TEST_F(Banco, NossoNumeroEDigitoDaRemessa) {
  TTitulo& t = NovoTitulo();
  std::string nn, dig;
  Regras().DefineNossoNumeroEDigitoRemessa(t, nn, dig);
  EXPECT_EQ(nn, "");
  EXPECT_EQ(dig, "0");

  t.SetNossoNumero("1");
  Regras().DefineNossoNumeroEDigitoRemessa(t, nn, dig);
  EXPECT_EQ(nn, "0000000001");
  EXPECT_EQ(dig, "9");

  // When the bank numbers the título, the number goes out as zeros.
  b.Cedente.ResponEmissao = tbBancoEmite;
  Regras().DefineNossoNumeroEDigitoRemessa(t, nn, dig);
  EXPECT_EQ(nn, "0000000000");
  EXPECT_EQ(dig, "0");
}

TEST_F(Banco, RespostasDaRegraBase) {
  TTitulo& t = NovoTitulo();
  t.SetNossoNumero("123");
  t.OcorrenciaOriginal.Tipo = toRetornoLiquidado;
  TBanco& s = b.Banco;
  EXPECT_EQ(t.OcorrenciaOriginal.CodigoBanco(), "");
  EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), "");
  EXPECT_EQ(s.CodOcorrenciaToTipo(6), toRemessaRegistrar);
  EXPECT_EQ(s.CodOcorrenciaToTipoRemessa(2), toRemessaRegistrar);
  EXPECT_EQ(s.TipoOcorrenciaToCodRemessa(toRemessaBaixar), "01");
  EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 3), "");
  EXPECT_EQ(Regras().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, "A1"), "");
  EXPECT_EQ(s.CompOcorrenciaOutrosDadosToDescricao(TCompJurosDia), "");
  EXPECT_EQ(s.CompOcorrenciaOutrosDadosToCodigo(TCompJurosDia), "");
  EXPECT_EQ(s.MontarCampoNossoNumero(t), "0000000123");
  EXPECT_EQ(s.MontarCampoCarteira(t), "");
  EXPECT_EQ(Regras().CalcularTamMaximoNossoNumero("", "", ""), 10);
}

TEST_F(Banco, CalcularPadraoJurosEMulta) {
  TTitulo& t = NovoTitulo();
  t.SetValorDocumento(D("26.75"));
  t.ValorMoraJuros = D("10");
  EXPECT_EQ(Regras().CalcularPadraoJuros(t), D("2.68"));
  t.SetValorDocumento(D("26.65"));
  EXPECT_EQ(Regras().CalcularPadraoJuros(t), D("2.66"));
  t.CodigoMoraJuros = cjTaxaMensal;
  EXPECT_EQ(Regras().CalcularPadraoJuros(t), D("10"));
  t.CodigoMoraJuros = cjValorMensal;
  EXPECT_EQ(Regras().CalcularPadraoJuros(t), D("10"));
  t.CodigoMoraJuros = cjValorDia;
  t.SetCodigoMora("2");
  EXPECT_EQ(Regras().CalcularPadraoJuros(t), D("10"));

  t.PercentualMulta = D("2.5");
  EXPECT_EQ(Regras().CalcularPadraoMulta(t), D("2.5"));
  t.MultaValorFixo = true;
  EXPECT_EQ(Regras().CalcularPadraoMulta(t), D("250"));
}

// The checks run in a fixed order and the first missing datum is reported.
TEST_F(Banco, DadosObrigatoriosNaOrdem) {
  TCedente& c = b.Cedente;
  const struct {
    const char* nome;
    std::function<void()> preencher;
    const char* mensagem;
  } passos[] = {
      {"nada", [] {}, "Nome do cedente não informado"},
      // A blank name is not an empty one.
      {"nome", [&] { c.Nome = " "; }, "Conta não informada"},
      {"conta", [&] { c.SetConta("12345"); }, "Dígito da conta não informado"},
      {"dígito da conta", [&] { c.ContaDigito = "6"; }, "Agência não informada"},
      {"agência", [&] { c.SetAgencia("1234"); }, "Dígito da agência não informado"},
      {"dígito da agência", [&] { c.AgenciaDigito = "0"; }, "(nenhum erro)"},
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.nome);
    p.preencher();
    EXPECT_EQ(MensagemDe([&] { b.ChecarDadosObrigatorios(); }), p.mensagem);
  }
  c.Nome = "";
  EXPECT_EQ(MensagemDe([&] { b.EhObrigatorioNomeBeneficiario(); }), "Nome do cedente não informado");
  EXPECT_EQ(MensagemDe([&] { b.EhObrigatorioAgencia(); }), "(nenhum erro)");
}

// After the beneficiary, every título must name its payer: the refusal
// names the título as the operator knows it, and only a name counts.
TEST_F(Banco, TituloSemNomeDoSacado_Recusado) {
  TCedente& c = b.Cedente;
  c.Nome = "Empresa";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.SetAgencia("1234");
  c.AgenciaDigito = "0";
  NovoTitulo().Sacado.NomeSacado = "Maria da Silva";
  TTitulo& t = NovoTitulo();
  t.Sacado.CNPJCPF = "52998224725";
  t.Sacado.Logradouro = "Rua das Flores";
  const struct {
    const char* nome;
    std::function<void()> preparar;
    const char* mensagem;
  } casos[] = {
      {"sem número algum", [] {}, "Nome do sacado não informado no título 2 da lista"},
      {"pelo nosso número", [&] { t.SetNossoNumero("302"); },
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

class ImprimirEGerarPDF : public Banco {
 protected:
  void PreencherCedente() {
    b.Cedente.Nome = "Empresa";
    b.Cedente.SetAgencia("1234");
    b.Cedente.AgenciaDigito = "0";
    b.Cedente.SetConta("12345");
    b.Cedente.ContaDigito = "6";
  }
  TImpressaoFalsa impressao;
};

TEST_F(ImprimirEGerarPDF, SemComponenteDeImpressao) {
  PreencherCedente();
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  const char* kMensagem = "Nenhum componente \"BoletoImpressao\" associado";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), kMensagem);
  // Checked before the bank and the beneficiary.
  b.Banco.SetTipoCobranca(cobNenhum);
  b.Cedente.Nome = "";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
}

TEST_F(ImprimirEGerarPDF, ImprimirExigeBancoEDados) {
  b.SetBoletoImpressao(&impressao);
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), "Banco não definido, impossivel listar boleto");
  // PDF and HTML do not ask for a bank, only for the data.
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), "Nome do cedente não informado");
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), "Nome do cedente não informado");
  EXPECT_EQ(impressao.impressoes + impressao.pdfs + impressao.htmls, 0);

  PreencherCedente();
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), "Banco não definido, impossivel listar boleto");
  EXPECT_EQ(b.GerarPDF(), "boletos.pdf");
  b.GerarHTML();
  EXPECT_EQ(impressao.pdfs, 1);
  EXPECT_EQ(impressao.htmls, 1);
  EXPECT_EQ(impressao.impressoes, 0);
}

TEST_F(ImprimirEGerarPDF, ImprimirComBancoEDadosChamaOComponente) {
  b.SetBoletoImpressao(&impressao);
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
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
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  PreencherCedente();
  NovoTitulo().Sacado.NomeSacado = "Maria da Silva";
  NovoTitulo().NumeroDocumento = "100302/1";
  const char* kMensagem = "Nome do sacado não informado no título \"100302/1\"";
  EXPECT_EQ(MensagemDe([&] { b.Imprimir(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarPDF(); }), kMensagem);
  EXPECT_EQ(MensagemDe([&] { b.GerarHTML(); }), kMensagem);
  EXPECT_EQ(impressao.impressoes + impressao.pdfs + impressao.htmls, 0);
}

}  // namespace
