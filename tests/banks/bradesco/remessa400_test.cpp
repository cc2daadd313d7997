/*
 * Tests how CNAB 400 remittance files are written for this bank, comparing each record with fixed
 * 400-position lines. Remessa builds a boleto with a fixed clock and beneficiary, Titulo adds a
 * standard registration for the test to change, and Linhas normalises, writes with file sequence 7
 * and splits the output into lines. Expected records are built with LinhaPosicional, using
 * positions that start at 1, or by patching kDetalhe with Trocar. The cases cover the header,
 * detail, message, guarantor and trailer records, fines and interest, command codes, títulos the
 * bank numbers, values too wide for their field, and a refused CNAB 240 layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "boleto.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "linha_posicional.h"
#include "retorno_apoio.h"

namespace {

using teste_retorno::Trocar;

// The fixed date feeds Agora, so the header date at 95 and the detail's document date at 151 both
// read "131226".
const TDateTime kHoje = EncodeDate(2026, 12, 13);

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  // The boleto under test. Its Cedente and ListadeBoletos are replaced by their normalised forms
  // when the lines are written.
  TBoleto b;
  Remessa() {
    b.TipoCobranca = cobBradesco;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "1172";
    c.AgenciaDigito = "0";
    c.Conta = "0403005";
    c.ContaDigito = "2";
    c.CodigoCedente = "4030052";
  }
  // A registration for an individual payer, without fine, interest, protest
  // or message, as the program issues it.
  TTitulo& Titulo(const std::string& nossoNumero = "150") {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "09";
    t.NossoNumero = nossoNumero;
    t.Vencimento = EncodeDate(2027, 1, 15);
    // 138619 cents, that is 1386.19, is written at 127 as "0000000138619".
    t.ValorDocumento = Dinheiro::DeCentavos(138619);
    t.NumeroDocumento = "100150/1";
    t.DataDocumento = kHoje;
    // Both instructions at "0" give "0000" at 157.
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    // The punctuation is dropped when the file is written: the detail has "00052998224725" at 221,
    // after "01" for an individual at 219.
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = "12";
    t.Sacado.Bairro = "Centro";
    t.Sacado.Cidade = "Goiania";
    t.Sacado.UF = "GO";
    // The CEP is written at 327 without its hyphen, as "74000100".
    t.Sacado.CEP = "74000-100";
    return t;
  }
  // A título its caller left without a nosso número is written as given:
  // normalised, it would carry eleven zeros as a number of its own.
  void Normalizar() {
    // The beneficiary is normalised first, because each título is normalised against the already
    // normalised beneficiary.
    b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos)
      if (!t.NossoNumero.empty()) b.Banco().NormalizarTitulo(b.Cedente, t);
  }
  std::vector<std::string> Linhas() {
    Normalizar();
    std::ostringstream saida;
    // 7 is the file sequence number; the header shows it at 111 as "0000007".
    b.GerarRemessaStream(7, saida);
    std::vector<std::string> linhas;
    std::istringstream in(saida.str());
    for (std::string l; std::getline(in, l);) {
      // getline removes only the LF. Every record must end in CR, which is checked and dropped
      // before the comparison.
      EXPECT_EQ(l.back(), '\r');
      l.pop_back();
      // The line is converted back from the ANSI code page, so accented input and expected text
      // compare as std::string.
      linhas.push_back(FromAnsiCodePage(l));
    }
    return linhas;
  }
};

// The beneficiary code is zero-filled to 20 positions at 27, and the name is written in capitals
// at 47. At 395, the header is record 1.
const std::string kHeader =
    LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "00000000000004030052"},
                          {47, "VELBOR COMERCIO LTDA"}, {77, "237"}, {80, "BRADESCO"}, {95, "131226"},
                          {108, " MX"}, {111, "0000007"}, {395, "000001"}});

// The registration of Remessa::Titulo, record 2.
const std::string kDetalhe = LinhaPosicional(
    400, {{1, "100000000000000000000"}, {22, "009011720403005"}, {37, "2"}, {63, "000"}, {66, "00000"},
          {71, "00000000150"}, {82, "6"}, {83, "0000000000"}, {93, "2"}, {106, "2"}, {109, "01"},
          {111, "100150/1"}, {121, "150127"}, {127, "0000000138619"}, {140, "00000000"}, {148, "01"},
          {150, "N"}, {151, "131226"}, {157, "0000"}, {161, "0000000000000"}, {174, "000000"},
          {180, "0000000000000"}, {193, "0000000000000"}, {206, "0000000000000"}, {219, "01"},
          {221, "00052998224725"}, {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES 12  CENTRO"},
          {327, "74000100"}, {395, "000002"}});

// The sequence counts every record, header and trailer included: one título gives "000003".
std::string Trailer(const std::string& seq) { return LinhaPosicional(400, {{1, "9"}, {395, seq}}); }

TEST(BradescoRemessa400, Registro) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, kDetalhe, Trailer("000003")}));
}

// Fine, interest, discounts, rebate, protest, three message lines and a
// guarantor with a document: detail, message record, guarantor record.
TEST(BradescoRemessa400, DetalheComMensagemEAvalista) {
  // At 66, a 2% fine gives "20200". A 3% monthly rate on 300.00 is 9.00 a month, and divided by 30
  // that is "0000000000030" a day at 161. The discount of 10.00 gives "0000000001000" at 180, IOF
  // 0.15 gives "0000000000015", and the rebate of 5.00 gives "0000000000500". The CNPJ at 221 is
  // written with "02" at 219.
  Remessa r;
  TTitulo& t = r.Titulo();
  t.ValorDocumento = Dinheiro::DeInteiro(300);
  t.SeuNumero = "Pedido-150";
  t.EspecieDoc = "NP";
  t.PercentualMulta = D("2");
  t.ValorDescontoAntDia = D("0.50");
  t.CodigoMoraJuros = cjTaxaMensal;
  t.ValorMoraJuros = D("3");
  t.DiasDeProtesto = 5;
  t.DataDesconto = EncodeDate(2027, 1, 10);
  t.ValorDesconto = D("10");
  t.DataDesconto2 = EncodeDate(2027, 1, 12);
  t.ValorDesconto2 = D("5");
  t.ValorIOF = D("0.15");
  t.ValorAbatimento = D("5");
  t.Sacado.Pessoa = pJuridica;
  t.Sacado.CNPJCPF = "11.222.333/0001-81";
  t.Sacado.Complemento = "Sala 3";
  t.Sacado.Mensagem = "Msg do pagador";
  t.Mensagem = {"Não receber após 30 dias", "Protestar após o vencimento", "Juros de mora ao dia"};
  TSacadoAvalista& av = *t.Sacado.SacadoAvalista;
  av.Pessoa = pJuridica;
  av.NomeAvalista = "Garantidora Exemplo Sociedade Anonima Ltda";
  av.CNPJCPF = "11.222.333/0001-81";
  av.Logradouro = " Av. Goias";
  av.Numero = "100";
  av.Bairro = "Setor Central ";
  av.CEP = "74043-0";
  av.Cidade = "Goiania";
  av.UF = "GO";

  const std::string detalhe = LinhaPosicional(
      400, {{1, "100000000000000000000"}, {22, "009011720403005"}, {37, "2"}, {38, "PEDIDO-150"}, {63, "000"},
            {66, "20200"}, {71, "00000000150"}, {82, "6"}, {83, "0000000050"}, {93, "2"}, {106, "2"},
            {109, "01"}, {111, "100150/1"}, {121, "150127"}, {127, "0000000030000"}, {140, "00000000"},
            {148, "02"}, {150, "N"}, {151, "131226"}, {157, "0605"}, {161, "0000000000030"}, {174, "100127"},
            {180, "0000000001000"}, {193, "0000000000015"}, {206, "0000000000500"}, {219, "02"},
            {221, "11222333000181"}, {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES 12 SALA 3 CENTRO"},
            {315, "MSG DO PAGAD"}, {327, "74000100"},
            {335, "011222333000181  GARANTIDORA EXEMPLO SOCIEDADE ANONIMA LTDA"}, {395, "000002"}});
  // The message lines are written in capitals without accents, at 2 and 82. The second discount
  // date and value follow at 322 and 328. The block at 367 repeats the detail's carteira, agency,
  // account, nosso número and digit.
  const std::string mensagem = LinhaPosicional(
      400, {{1, "2"}, {2, "PROTESTAR APOS O VENCIMENTO"}, {82, "JUROS DE MORA AO DIA"}, {322, "120127"},
            {328, "0000000000500"}, {341, "000000"}, {347, "0000000000000"}, {367, "009011720403005"},
            {382, "2"}, {383, "00000000150"}, {394, "6"}, {395, "000003"}});
  // The address parts are trimmed and joined by single spaces. The short CEP "74043-0" is padded
  // on the right with zeros to "74043000".
  const std::string avalista = LinhaPosicional(
      400, {{1, "7"}, {2, "AV. GOIAS 100 SETOR CENTRAL"}, {47, "74043000"}, {55, "GOIANIA"}, {75, "GO"},
            {367, "009011720403005"}, {382, "2"}, {383, "00000000150"}, {394, "6"}, {395, "000004"}});
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, detalhe, mensagem, avalista, Trailer("000005")}));
}

// A guarantor without a document still gets its record; the detail then
// carries the first message line, in capitals without accents.
TEST(BradescoRemessa400, AvalistaSemDocumento) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.Mensagem = {"Não receber após 30 dias"};
  t.Sacado.SacadoAvalista->NomeAvalista = "Garantidora";
  // A guarantor with only a name still gets a type 7 record, but its address is blank and its CEP
  // is all zeros.
  const std::string avalista = LinhaPosicional(
      400, {{1, "7"}, {47, "00000000"}, {367, "009011720403005"}, {382, "2"}, {383, "00000000150"}, {394, "6"},
            {395, "000003"}});
  // Everything up to 334 is the standard detail; 335 onward then carries the first message line
  // instead.
  const std::string detalhe =
      LinhaPosicional(400, {{1, kDetalhe.substr(0, 334)}, {335, "NAO RECEBER APOS 30 DIAS"}, {395, "000002"}});
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, detalhe, avalista, Trailer("000004")}));
}

// Only lines 2 to 5 go to the message record, each cut to its 80
// positions; a sixth line is dropped. Discount dates: the detail's only
// from 2000 on, the message record's whenever set.
TEST(BradescoRemessa400, MensagemLongaEDatasDeDesconto) {
  Remessa r;
  TTitulo& t = r.Titulo();
  // The string is 79 x's, then ç and Y. Written in capitals, ç becomes C, and the cut at 80
  // positions drops the Y.
  const std::string longa = std::string(79, 'x') + "çY";
  t.Mensagem = {"Primeira", longa, "Terceira", "Quarta", "Quinta", "Sexta"};
  // A first discount dated before 2000 keeps "000000" at 174, but its value of 1.00 is still
  // written at 180.
  t.DataDesconto = EncodeDate(1999, 12, 31);
  t.ValorDesconto = D("1");
  // The third discount goes only to the message record, as "140127" and "0000000000250" at 341 and
  // 347.
  t.DataDesconto3 = EncodeDate(2027, 1, 14);
  t.ValorDesconto3 = D("2.5");
  const std::string mensagem = LinhaPosicional(
      400, {{1, "2"}, {2, std::string(79, 'X') + "C"}, {82, "TERCEIRA"}, {162, "QUARTA"}, {242, "QUINTA"},
            {322, "000000"}, {328, "0000000000000"}, {341, "140127"}, {347, "0000000000250"},
            {367, "009011720403005"}, {382, "2"}, {383, "00000000150"}, {394, "6"}, {395, "000003"}});
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[1], Trocar(kDetalhe, {{174, "000000"}, {180, "0000000000100"}, {335, "PRIMEIRA"}}));
  EXPECT_EQ(linhas[2], mensagem);

  Remessa r2000;
  r2000.Titulo().DataDesconto = EncodeDate(2000, 1, 1);
  // A date in 2000 is written: 1 January 2000 gives "010100".
  EXPECT_EQ(r2000.Linhas().at(1), Trocar(kDetalhe, {{174, "010100"}}));
}

// Fine (66-70) and interest per day (161-173) in every way a título states
// them.
TEST(BradescoRemessa400, MultaEJuros) {
  struct {
    const char* nome;
    std::function<void(TTitulo&)> preparar;
    const char* multa;
    const char* juros;
  } casos[] = {
      {"sem multa nem juros", [](TTitulo&) {}, "00000", "0000000000000"},
      {"multa de 2%", [](TTitulo& t) { t.PercentualMulta = D("2"); }, "20200", "0000000000000"},
      {"multa fixa de 5,00 sobre 250,00",
       [](TTitulo& t) {
         // A fixed fine of 5.00 on 250.00 is 2% of the título, so it is written like the 2% case,
         // as "20200".
         t.ValorDocumento = D("250");
         t.MultaValorFixo = true;
         t.PercentualMulta = D("5");
       },
       "20200", "0000000000000"},
      {"multa fixa sobre valor zero", [](TTitulo& t) {
         // On a zero value, the fixed fine gives a rate of zero, written as "20000".
         t.ValorDocumento = Dinheiro();
         t.MultaValorFixo = true;
         t.PercentualMulta = D("5");
       }, "20000", "0000000000000"},
      {"juros de 0,33 ao dia", [](TTitulo& t) { t.ValorMoraJuros = D("0.33"); }, "00000", "0000000000033"},
      {"taxa mensal de 3% sobre 300,00",
       [](TTitulo& t) {
         // 3% of 300.00 is 9.00 a month, which divided by 30 is 0.30 a day.
         t.ValorDocumento = D("300");
         t.CodigoMoraJuros = cjTaxaMensal;
         t.ValorMoraJuros = D("3");
       },
       "00000", "0000000000030"},
      {"9,00 ao mês", [](TTitulo& t) {
         // 9.00 a month divided by 30 also gives 0.30 a day.
         t.CodigoMoraJuros = cjValorMensal;
         t.ValorMoraJuros = D("9");
       }, "00000", "0000000000030"},
      // 1386.19 x 1% / 30 = 0.462063...: the cent nearest.
      {"taxa mensal arredondada", [](TTitulo& t) {
         t.CodigoMoraJuros = cjTaxaMensal;
         t.ValorMoraJuros = D("1");
       }, "00000", "0000000000046"},
      {"taxa diária de 0,1% sobre 300,00",
       [](TTitulo& t) {
         // 0.1% of 300.00 is 0.30 a day.
         t.ValorDocumento = D("300");
         t.CodigoMoraJuros = cjTaxaDiaria;
         t.ValorMoraJuros = D("0.1");
       },
       "00000", "0000000000030"},
      {"isento", [](TTitulo& t) {
         // Exempt interest writes zeros even though a rate of 5 is set.
         t.CodigoMoraJuros = cjIsento;
         t.ValorMoraJuros = D("5");
       }, "00000", "0000000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Titulo();
    c.preparar(t);
    // The value is taken from the título after preparar, because some cases change it; it is
    // expected at 127.
    const std::string valor = ZeroFillNumber(t.ValorDocumento.Centavos(), 13);
    EXPECT_EQ(r.Linhas().at(1), Trocar(kDetalhe, {{66, c.multa}, {127, valor}, {161, c.juros}}));
  }
}

// The command at 109 comes from OcorrenciaOriginal.Tipo. The last two kinds are written as "01",
// the same as a registration.
TEST(BradescoRemessa400, Comandos) {
  const std::pair<TTipoOcorrencia, const char*> casos[] = {
      {toRemessaRegistrar, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaProtestoFinsFalimentares, "03"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaAlterarControleParticipante, "07"},
      {toRemessaAlterarNumeroControle, "08"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {toRemessaCancelarInstrucaoProtesto, "19"},
      {toRemessaAlterarValorTitulo, "20"},
      {toRemessaTransferenciaCarteira, "23"},
      {toRemessaDevTransferenciaCarteira, "24"},
      {toRemessaOutrasOcorrencias, "31"},
      {toRemessaConcederDesconto, "01"},
      {toRetornoLiquidado, "01"},
  };
  for (const auto& [tipo, codigo] : casos) {
    SCOPED_TRACE(NomeDe(tipo));
    Remessa r;
    TTitulo& t = r.Titulo();
    t.OcorrenciaOriginal.Tipo = tipo;
    // Command 31 fills the instruction codes with nines.
    const char* instrucoes = std::string(codigo) == "31" ? "9999" : "0000";
    EXPECT_EQ(r.Linhas().at(1), Trocar(kDetalhe, {{109, codigo}, {157, instrucoes}}));
  }
}

// Títulos the bank numbers go with eleven zeros and digit 0, unless they
// already carry a number.
TEST(BradescoRemessa400, BancoEmite) {
  Remessa r;
  r.b.Cedente.ResponEmissao = tbBancoEmite;
  // The first two títulos have an empty nosso número and "0", and the third has "2".
  r.Titulo("");
  r.Titulo("0");
  r.Titulo("2");
  const auto linhas = r.Linhas();
  // The five lines are the header, three details and the trailer.
  ASSERT_EQ(linhas.size(), 5u);
  // The bank sends the slip: emission code 1.
  EXPECT_EQ(linhas[1], Trocar(kDetalhe, {{71, "000000000000"}, {93, "1"}}));
  EXPECT_EQ(linhas[2], Trocar(kDetalhe, {{71, "000000000000"}, {93, "1"}, {395, "000003"}}));
  EXPECT_EQ(linhas[3], Trocar(kDetalhe, {{71, "00000000002P"}, {93, "1"}, {395, "000004"}}));
}

TEST(BradescoRemessa400, SemNossoNumero) {
  Remessa r;
  r.Titulo("");
  // Without bank emission, an empty nosso número still gives twelve zeros, but 93 keeps "2".
  EXPECT_EQ(r.Linhas().at(1), Trocar(kDetalhe, {{71, "000000000000"}}));
}

// A value that does not fit its field stops the file instead of being cut
// into another number: nothing of the título is written.
TEST(BradescoRemessa400, ValorQueNaoCabe_Recusado) {
  struct {
    const char* nome;
    std::function<void(Remessa&, TTitulo&)> estragar;
    const char* mensagem;
  } casos[] = {
      {"conta com oito dígitos", [](Remessa& r, TTitulo&) { r.b.Cedente.Conta = "0403005-12"; },
       "Valor 40300512 não cabe no campo Conta (7 posições)"},
      {"multa fixa maior que o título",
       [](Remessa&, TTitulo& t) {
         // A fixed 300.00 on 250.00 is 120% of the título, "12000", which is five digits for a
         // four-position field.
         t.ValorDocumento = D("250");
         t.MultaValorFixo = true;
         t.PercentualMulta = D("300");
       },
       "Valor 12000 não cabe no campo PercentualMulta (4 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Titulo();
    c.estragar(r, t);
    // Normalizar is called directly instead of Linhas, so the failure of GerarRemessaStream is
    // caught by MensagemDe.
    r.Normalizar();
    std::ostringstream saida;
    EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }), c.mensagem);
    // The header is written before the título fails, so the output holds only the header and its
    // CRLF.
    EXPECT_EQ(saida.str(), kHeader + "\r\n");
  }
}

// Only CNAB 400 files are written for this bank.
TEST(BradescoRemessa400, SemCnab240) {
  Remessa r;
  r.b.LayoutRemessa = c240;
  r.Titulo();
  // The layout is refused when writing starts, and Linhas runs inside MensagemDe so the message
  // can be compared.
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "BRADESCO não gera remessa no layout CNAB240");
}

}  // namespace
