/*
 * Checks the CNAB 400 remittance written for Itaú, record by record. Remessa holds a boleto with a
 * fixed clock and an unnormalized beneficiary. Titulo adds a baseline registration, and Linhas
 * normalizes everything, writes the file and splits it into records, checking that each ends in a
 * carriage return. Expected records are built with LinhaPosicional from field start positions;
 * most tests take kHeader and kDetalhe, the records of the baseline título, and change a few
 * fields with Trocar, so each test shows only what its inputs change. The final records are the
 * trailer with the last sequence number, and, where fine, e-mail, guarantor or message data asks
 * for them, extra records after the registration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "boleto.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "itau/itau.h"
#include "linha_posicional.h"
#include "remessa.h"
#include "retorno_apoio.h"

namespace {

using teste_retorno::Trocar;

// The fixed date appears in the records as 131226: in the header at 95 and as the document date at
// 151, after the kind and the acceptance flag.
const TDateTime kHoje = EncodeDate(2026, 12, 13);

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  // The beneficiary is left as a caller would type it; it is normalized in Linhas, after each test
  // has changed it.
  Remessa() {
    b.TipoCobranca = cobItau;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "0057";
    c.Conta = "12345";
    c.ContaDigito = "6";
  }
  // A registration for an individual payer, without fine, interest,
  // protest, e-mail or guarantor.
  TTitulo& Titulo(const std::string& carteira = "109") {
    // CriarTituloNaLista returns a reference into the list, so tests change the título through it
    // after Titulo returns.
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = carteira;
    // Stored as 00000003 at position 63 once normalized to the bank's width.
    t.NossoNumero = "3";
    t.Vencimento = EncodeDate(2027, 1, 15);
    // 138619 centavos is R$ 1386.19, written as 0000000138619 at position 127.
    t.ValorDocumento = Dinheiro::DeCentavos(138619);
    t.NumeroDocumento = "100301/1";
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    // The punctuation is dropped in the record: 01, then the CPF zero-filled to fourteen digits,
    // at 219.
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = "12";
    t.Sacado.Bairro = "Centro";
    t.Sacado.Cidade = "Goiania";
    t.Sacado.UF = "GO";
    t.Sacado.CEP = "74000-100";
    return t;
  }
  // The beneficiary goes first, because each título is normalized against the normalized
  // beneficiary. CobrancaDireta calls Linhas twice on one Remessa, so normalizing data that is
  // already normalized must give the same records.
  void Normalizar() {
    b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
  }
  std::vector<std::string> Linhas() {
    Normalizar();
    std::ostringstream saida;
    b.GerarRemessaStream(7, saida);
    std::vector<std::string> linhas;
    std::istringstream in(saida.str());
    // getline splits on the line feed only, so each record still ends in the carriage return that
    // is checked and then removed.
    for (std::string l; std::getline(in, l);) {
      EXPECT_EQ(l.back(), '\r');
      l.pop_back();
      linhas.push_back(l);
    }
    return linhas;
  }
};

// The header for agency 0057, account 12345 and digit 6, with the file date and sequence 000001.
const std::string kHeader =
    LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "0057"}, {31, "00"}, {33, "12345"}, {38, "6"},
                          {47, "VELBOR COMERCIO LTDA"}, {77, "341"}, {80, "BANCO ITAU SA"}, {95, "131226"},
                          {395, "000001"}});

// The registration of Remessa::Titulo.
const std::string kDetalhe = LinhaPosicional(
    400, {{1, "10207412553000109005700123456"}, {34, "0000"}, {63, "00000003"}, {71, "0000000000000"},
          {84, "109"}, {108, "I01100301/1"}, {121, "150127"}, {127, "0000000138619"}, {140, "34100000"},
          {148, "01N131226"}, {157, "0000"}, {161, "0000000000000"}, {174, "000000"}, {180, "0000000000000"},
          {193, "0000000000000"}, {206, "0000000000000"}, {219, "0100052998224725"}, {235, "JOSE DA CONCEICAO"},
          {275, "RUA DAS FLORES 12"}, {315, "CENTRO"}, {327, "74000100"}, {335, "GOIANIA"}, {350, "GO"},
          {386, "000000"}, {392, "00"}, {395, "000002"}});

// The trailer holds only its type and its own sequence number, which is also the count of records
// in the file.
std::string Trailer(const std::string& seq) { return LinhaPosicional(400, {{1, "9"}, {395, seq}}); }

TEST(ItauRemessa400, SoORegistro) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, kDetalhe, Trailer("000003")}));
}

// Guarantor with a CNPJ, e-mail, interest, discounts, IOF, rebate, protest
// five calendar days after the due date with no instruction given (the
// record asks for it with instruction 81), and a fine of 2 per cent without
// date.
TEST(ItauRemessa400, DetalheCompletoComMultaEAvalista) {
  // Every optional field is set at once, so the registration and the two extra records can be
  // checked together: record 2 for the fine and record 5 for the e-mail, the guarantor and the
  // second discount.
  Remessa r;
  TTitulo& t = r.Titulo();
  t.SeuNumero = "Pedido-301";
  t.EspecieDoc = "NP";
  t.Aceite = atSim;
  t.ValorMoraJuros = D("0.46");
  t.DataMoraJuros = Data(2027, 1, 16);
  t.ValorDesconto = D("10.00");
  t.DataDesconto = Data(2027, 1, 10);
  t.ValorDesconto2 = D("3.00");
  t.DataDesconto2 = Data(2027, 1, 12);
  t.ValorIOF = D("0.15");
  t.ValorAbatimento = D("5.00");
  t.TipoDiasProtesto = diCorridos;
  t.DiasDeProtesto = 5;
  t.PercentualMulta = D("2");
  t.Sacado.Email = "jose@exemplo.com.br";
  TSacadoAvalista& av = *t.Sacado.SacadoAvalista;
  av.Pessoa = pJuridica;
  av.NomeAvalista = "Garantidora Exemplo SA";
  av.CNPJCPF = "11.222.333/0001-81";
  av.Logradouro = "Av Brasil";
  av.Numero = "500";
  av.Complemento = "Sala 2";
  av.Bairro = "Jardim America";
  av.CEP = "74150-000";
  av.Cidade = "Goiania";
  av.UF = "GO";
  // Five records: header, registration, fine, record 5 and trailer, numbered 000001 to 000005.
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 5u);
  // The guarantor's CNPJ takes the beneficiary's place at the start, with kind 04. Text is
  // upper-cased, as PEDIDO-301 shows; protest comes as instruction 81 with 05 days at 392; the
  // interest date 16/01/2027 appears as 160127 at 386.
  EXPECT_EQ(linhas[1],
            LinhaPosicional(
                400, {{1, "10411222333000181005700123456"}, {34, "0000"}, {38, "PEDIDO-301"},
                      {63, "00000003"}, {71, "0000000000000"}, {84, "109"}, {108, "I01100301/1"}, {121, "150127"},
                      {127, "0000000138619"}, {140, "34100000"}, {148, "02A131226"}, {157, "8100"},
                      {161, "0000000000046"}, {174, "100127"}, {180, "0000000001000"}, {193, "0000000000015"},
                      {206, "0000000000500"}, {219, "0100052998224725"}, {235, "JOSE DA CONCEICAO"},
                      {275, "RUA DAS FLORES 12"}, {315, "CENTRO"}, {327, "74000100"}, {335, "GOIANIA"},
                      {350, "GO"}, {352, "GARANTIDORA EXEMPLO SA"}, {386, "160127"}, {392, "05"}, {395, "000002"}}));
  // A percentage fine of 2 is written with two decimals as 200, with zeros where the date would
  // go.
  EXPECT_EQ(linhas[2], LinhaPosicional(400, {{1, "2200000000"}, {11, "0000000000200"}, {395, "000003"}}));
  // The guarantor's district is cut to twelve characters, and the second discount's date and
  // value, 120127 and 300 centavos, go at 354 and 360.
  EXPECT_EQ(linhas[3],
            LinhaPosicional(400, {{1, "5JOSE@EXEMPLO.COM.BR"}, {122, "0211222333000181"},
                                  {138, "AV BRASIL 500 SALA 2"}, {178, "JARDIM AMERI"}, {190, "74150000"},
                                  {198, "GOIANIA"}, {213, "GO"}, {354, "120127"}, {360, "0000000000300"},
                                  {395, "000004"}}));
  EXPECT_EQ(linhas[4], Trailer("000005"));
}

TEST(ItauRemessa400, MultaEmValorComData) {
  Remessa r;
  TTitulo& t = r.Titulo();
  // With MultaValorFixo set, 12.50 is an amount of 1250 centavos. The record then carries 1 and
  // the date in the DDMMYYYY form, 16012027, unlike the DDMMYY dates in the registration.
  t.PercentualMulta = D("12.50");
  t.MultaValorFixo = true;
  t.DataMulta = Data(2027, 1, 16);
  EXPECT_EQ(r.Linhas()[2], LinhaPosicional(400, {{1, "2116012027"}, {11, "0000000001250"}, {395, "000003"}}));
}

// An individual beneficiary, and a guarantor with a CPF: kinds 01 and 03.
TEST(ItauRemessa400, Inscricao) {
  Remessa r;
  r.b.Cedente.TipoInscricao = pFisica;
  r.b.Cedente.CNPJCPF = "52998224725";
  r.Titulo();
  // The second título's guarantor has only a CPF, yet that document alone gives it a record 5 with
  // a zeroed CEP, and every later sequence number moves up by one.
  r.Titulo().Sacado.SacadoAvalista->CNPJCPF = "111.444.777-35";
  EXPECT_EQ(r.Linhas(),
            (std::vector<std::string>{
                kHeader, Trocar(kDetalhe, {{2, "0100052998224725"}}),
                Trocar(kDetalhe, {{2, "0300011144477735"}, {395, "000003"}}),
                // The guarantor's document alone asks for record 5.
                LinhaPosicional(400, {{1, "5"}, {122, "0100011144477735"}, {190, "00000000"}, {395, "000004"}}),
                Trailer("000005")}));
}

// One protest or deadline case: how it changes the título, and the two fields it should leave in
// the registration.
struct CasoPrazo {
  const char* nome;
  std::function<void(TTitulo&)> preparar;
  const char* instrucoes;  // positions 157-160
  const char* dias;        // positions 392-393
};

// Protest, negativação or a payment deadline: the instruction that asks for
// it and the days at 392-393.
const CasoPrazo kPrazos[] = {
    {"protesto em dias úteis", [](TTitulo& t) { t.TipoDiasProtesto = diUteis; t.DiasDeProtesto = 3; }, "8200",
     "03"},
    {"instrução dada pelo cedente fica", [](TTitulo& t) { t.Instrucao1 = "09"; t.DiasDeProtesto = 10; }, "0900",
     "10"},
    {"negativação", [](TTitulo& t) { t.CodigoNegativacao = cnNegativar; t.DiasDeNegativacao = 10; }, "6600", "10"},
    {"não protestar: instrução de protesto, sem dias",
     [](TTitulo& t) { t.CodigoNegativacao = cnNaoProtestar; t.DiasDeProtesto = 5; }, "8100", "00"},
    {"data limite de pagamento", [](TTitulo& t) { t.DataLimitePagto = t.Vencimento + 30; }, "0000", "30"},
    {"data limite antes do vencimento", [](TTitulo& t) { t.DataLimitePagto = t.Vencimento + -1; }, "0000", "00"},
};

// A fresh Remessa for each case, so settings from one case never reach the next.
TEST(ItauRemessa400, ProtestoENegativacao) {
  for (const auto& c : kPrazos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    c.preparar(r.Titulo());
    EXPECT_EQ(r.Linhas()[1], Trocar(kDetalhe, {{157, c.instrucoes}, {392, c.dias}}));
  }
}

// Days that do not fit two positions would protest on another day: the
// título is refused before any of its records is written.
TEST(ItauRemessa400, DiasQueNaoCabem) {
  // The first título is valid and the second is not, which shows how far the file gets before the
  // error.
  Remessa r;
  r.Titulo();
  TTitulo& t = r.Titulo();
  // 120 days past the due date cannot fit the two positions at 392-393.
  t.DataLimitePagto = t.Vencimento + 120;
  // Linhas is not used here because it would throw inside the check; the data is normalized and
  // written by hand instead.
  r.Normalizar();
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "Valor 120 não cabe no campo Dias de Protesto/Negativação (2 posições)");
  // The header and the first registration are already in the stream when the second título is
  // refused, and none of the second título's records has been written.
  EXPECT_EQ(saida.str(), kHeader + "\r\n" + kDetalhe + "\r\n");
}

TEST(ItauRemessa400, Observacao) {
  const std::string mensagem = "Nao receber apos 30 dias do vencimento. Cobrar juros.";
  {
    SCOPED_TRACE("instrução 94: a mensagem");
    Remessa r;
    TTitulo& t = r.Titulo();
    t.Instrucao2 = "94";
    // Split into two lines with extra spaces around them, the message still gives the same 30
    // characters as the single line below: the spaces are dropped and the text is cut at 30.
    t.Mensagem = {"  " + mensagem.substr(0, 25), mensagem.substr(25) + "  "};
    // With instrução 94 the message fills all forty positions from 352, including the six at 386
    // that would otherwise hold zeros for the interest date.
    EXPECT_EQ(r.Linhas()[1], Trocar(kDetalhe, {{157, "0094"}, {352, "NAO RECEBER APOS 30 DIAS DO VE          "}}));
  }
  {
    SCOPED_TRACE("instrução 93: a mensagem e a data dos juros");
    Remessa r;
    TTitulo& t = r.Titulo();
    t.Instrucao1 = "93";
    t.ValorMoraJuros = D("0.46");
    t.DataMoraJuros = Data(2027, 1, 16);
    t.Mensagem = {mensagem};
    // With instrução 93 the message takes only 30 positions and the interest date 160127 keeps its
    // place at 386.
    EXPECT_EQ(r.Linhas()[1], Trocar(kDetalhe, {{157, "9300"},
                                               {161, "0000000000046"},
                                               {352, "NAO RECEBER APOS 30 DIAS DO VE    160127"}}));
  }
}

// Direct collection: record 61 with the number's digit and the where-to-pay
// line, then the messages in record 62.
TEST(ItauRemessa400, CobrancaDireta) {
  Remessa r;
  // Carteira 102 makes the registration a record 61 with the number's digit and the where-to-pay
  // line, and turns the messages into record 62.
  TTitulo& t = r.Titulo("102");
  t.Mensagem = {"Primeira linha", "Segunda linha com acentuação"};
  const std::string detalhe = LinhaPosicional(
      400, {{1, "610057001234561020000000370R$"}, {32, "0000000138619"}, {55, "150127"}, {61, "01N13122601"},
            {72, "000052998224725"}, {87, "JOSE DA CONCEICAO"}, {126, "RUA DAS FLORES 12"}, {166, "CENTRO"},
            {178, "74000100"}, {186, "GOIANIA"}, {201, "GO"},
            {237, "PAGAR PREFERENCIALMENTE NAS AGENCIAS DO BANCO ITAU SA"}, {347, "01000000000000000"},
            {395, "000002"}});
  // Each message line is upper-cased with its accents removed, and the second line starts at
  // position 72.
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{
                            kHeader, detalhe,
                            LinhaPosicional(
                                400, {{1, "62PRIMEIRA LINHA"}, {72, "SEGUNDA LINHA COM ACENTUACAO"}, {395, "000003"}}),
                            Trailer("000004")}));
  // With no messages left, record 62 is not written and the trailer's sequence drops to 000003.
  r.b.ListadeBoletos[0].Mensagem->clear();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, detalhe, Trailer("000003")}));
}

TEST(ItauRemessa400, Comandos) {
  const std::pair<TTipoOcorrencia, const char*> casos[] = {
      {toRemessaRegistrar, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaAlterarUsoEmpresa, "07"},
      {toRemessaAlterarSeuNumero, "08"},
      {toRemessaProtestar, "09"},
      {toRemessaNaoProtestar, "10"},
      {toRemessaProtestoFinsFalimentares, "11"},
      {toRemessaSustarProtesto, "18"},
      {toRemessaOutrasAlteracoes, "31"},
      {toRemessaBaixaporPagtoDiretoCedente, "34"},
      {toRemessaCancelarInstrucao, "35"},
      {toRemessaAlterarVencSustarProtesto, "37"},
      {toRemessaCedenteDiscordaSacado, "38"},
      {toRemessaCedenteSolicitaDispensaJuros, "47"},
      {toRemessaHibrido, "71"},
      {toRemessaDispensarJuros, "01"},
  };
  // The command code lands at 109; toRemessaDispensarJuros gives 01, the same code as a
  // registration.
  for (const auto& [tipo, codigo] : casos) {
    SCOPED_TRACE(NomeDe(tipo));
    Remessa r;
    r.Titulo().OcorrenciaOriginal.Tipo = tipo;
    EXPECT_EQ(r.Linhas()[1], Trocar(kDetalhe, {{109, codigo}}));
  }
}

// The kind of document at 148-149, the bank's own codes.
TEST(ItauRemessa400, EspecieDoc) {
  // The species is trimmed before lookup, as " NP " shows, and an unlisted species or an empty one
  // gives 99.
  const std::pair<const char*, const char*> casos[] = {
      {"DM", "01"}, {" NP ", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"}, {"CT", "06"}, {"CS", "07"},
      {"DS", "08"}, {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"PS", "17"}, {"DMI", "99"},
      {"", "99"}};
  for (const auto& [especie, codigo] : casos) {
    SCOPED_TRACE(especie);
    Remessa r;
    r.Titulo().EspecieDoc = especie;
    EXPECT_EQ(r.Linhas()[1], Trocar(kDetalhe, {{148, codigo}}));
  }
}

// An account held at ten digits gets the bank's five in the records, never
// the leftmost zeros.
TEST(ItauRemessa400, ContaComZerosAEsquerda_NaoViraZeros) {
  Remessa r;
  // Only the five rightmost digits of the ten-digit account reach the records, so the file is the
  // same as for 12345.
  r.b.Cedente.Conta = "0000012345";
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, kDetalhe, Trailer("000003")}));
}

// Only CNAB 400 files are written for this bank.
TEST(ItauRemessa400, SemCnab240) {
  Remessa r;
  r.b.LayoutRemessa = c240;
  r.Titulo();
  // The bank reports that it writes no CNAB 240 files, and writing one fails with the bank's name
  // in the message.
  EXPECT_FALSE(RegrasItau().EscreveRemessa(c240));
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "BANCO ITAU SA não gera remessa no layout CNAB240");
}

}  // namespace
