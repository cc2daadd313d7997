/*
 * Pins the CNAB 400 SICOB remittance byte for byte. Remessa fills a beneficiary and títulos, and
 * Linhas normalizes them and writes with file number 7. Each line is compared with a fixed line
 * built by LinhaPosicional at 1-based positions. The variation table changes one input of the
 * default título and patches only the expected positions with Trocar, so every other field of
 * Detalhe must stay as it is. Other tests cover a protest count too wide for its field, the
 * reading of movement codes and the refusal of CNAB 240.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "boleto.h"
#include "caixasicob/caixasicob.h"
#include "engine/apoio.h"
#include "erro.h"
#include "linha_posicional.h"

namespace {

// Written as 131226 in the header at 95 and as each document date at 151.
const TDateTime kHoje = EncodeDate(2026, 12, 13);

// Agency 1234, operation 870, account 00012345: the beneficiary is named
// "1234.870.00012345-2" on the slip and 1234870000123452 in the records.
// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  // The convênio is the only constructor argument; the variation table sets other fields on
  // r.b.Cedente after construction and before Linhas.
  explicit Remessa(const std::string& convenio = "123456") {
    b.TipoCobranca = cobCaixaSicob;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.TipoInscricao = pJuridica;
    c.Agencia = "1234";
    c.Conta = "12345";
    c.ContaDigito = "2";
    c.CodigoCedente = "87000012345";
    c.Convenio = convenio;
  }
  // Must run before writing: the beneficiary is replaced by its normalized copy and each título is
  // normalized against it, so changes made to either after Titulo still reach the file.
  void Normalizar() {
    b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
  }
  // Carteira CR, issued by the beneficiary, with interest and a 2% fine,
  // no discount and no protest.
  TTitulo& Titulo(const std::string& carteira = "CR", const std::string& nossoNumero = "123") {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = carteira;
    t.NossoNumero = nossoNumero;
    t.Vencimento = EncodeDate(2027, 1, 15);
    // 138619 centavos, written as 0000000138619 at 127. A 2% fine on it is 27.72, written in whole
    // reais as 0000000028 at 358.
    t.ValorDocumento = Dinheiro::DeCentavos(138619);
    t.NumeroDocumento = "100301/1";
    t.SeuNumero = "PEDIDO-301";
    t.DataDocumento = kHoje;
    t.Instrucao1 = "0";
    t.Instrucao2 = "2";
    t.ValorMoraJuros = D("0.46");
    t.DataMoraJuros = EncodeDate(2027, 1, 16);
    t.PercentualMulta = D("2");
    t.Mensagem = {"Nao receber apos 30 dias", "segunda linha"};
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    // The padded address parts come out trimmed, upper-cased and joined as "RUA DAS FLORES, 12
    // APTO 3"; the city is trimmed too, and the CEP keeps only its digits.
    t.Sacado.Logradouro = " Rua das Flores ";
    t.Sacado.Numero = "12 ";
    t.Sacado.Complemento = "Apto 3";
    t.Sacado.Bairro = "Centro";
    t.Sacado.Cidade = " Goiania ";
    t.Sacado.UF = "GO";
    t.Sacado.CEP = "74000-100";
    return t;
  }
  // Normalizes on every call. getline drops each LF; the line must then end with CR, which is
  // checked and removed.
  std::vector<std::string> Linhas() {
    Normalizar();
    std::ostringstream saida;
    b.GerarRemessaStream(7, saida);
    std::vector<std::string> linhas;
    std::istringstream in(saida.str());
    for (std::string l; std::getline(in, l);) {
      EXPECT_EQ(l.back(), '\r');
      l.pop_back();
      linhas.push_back(l);
    }
    return linhas;
  }
};

// File number 7 shows at 390, and the header takes sequence 000001; the details follow from 000002
// and the trailer takes the next number.
const std::string kHeader =
    LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "1234870000123452"},
                          {47, "VELBOR COMERCIO LTDA"}, {77, "104"}, {80, "C ECON FEDERAL"}, {95, "131226"},
                          {390, "00007"}, {395, "000001"}});

// Remessa::Titulo as the bank receives it, at sequence `seq`.
std::string Detalhe(const std::string& seq = "000002") {
  // Only the first message line reaches position 77, upper-cased; the payer's name appears again,
  // shortened, at 368.
  return LinhaPosicional(
      400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "1234870000123452"}, {36, "00"}, {38, "PEDIDO-301"},
            {63, "9000000123"}, {73, "1"}, {77, "NAO RECEBER APOS 30 DIAS"}, {107, "12"}, {109, "01"},
            {111, "100301/1"}, {121, "150127"}, {127, "0000000138619"}, {140, "10400000"}, {148, "01"}, {150, "N"},
            {151, "131226"}, {157, "07"}, {159, "02"}, {161, "0000000000046"}, {174, "000000"},
            {180, "0000000000000"}, {193, "0000000000000"}, {206, "0000000000000"}, {219, "01"},
            {221, "00052998224725"}, {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES, 12 APTO 3"},
            {315, "CENTRO"}, {327, "74000100"}, {335, "GOIANIA"}, {350, "GO"}, {352, "160127"},
            {358, "0000000028"}, {368, "JOSE DA CONCEICAO"}, {390, "00"}, {392, "00"}, {394, "1"}, {395, seq}});
}

std::string Trocar(std::string linha, std::initializer_list<std::pair<size_t, std::string>> campos) {
  // pos is 1-based and exactly texto.size() characters are overwritten, so the line keeps its 400
  // positions; an empty list returns the line unchanged.
  for (const auto& [pos, texto] : campos) linha.replace(pos - 1, texto.size(), texto);
  return linha;
}

TEST(CaixaSicobRemessa400, ArquivoInteiro) {
  Remessa r;
  r.Titulo();
  // The second título's field "90000001240" spans positions 63 to 73, so it also changes position
  // 73 from the first detail's 1 to 0.
  r.Titulo("CR", "124").NumeroDocumento = "100302/1";
  const std::string segundoDetalhe =
      Trocar(Detalhe("000003"), {{63, "90000001240"}, {111, "100302/1"}});
  // Header, two details at sequences 000002 and 000003, and a trailer at 000004 that holds only
  // its type 9.
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, Detalhe(), segundoDetalhe,
                                                   LinhaPosicional(400, {{1, "9"}, {395, "000004"}})}));
}

// Each row changes one thing of Remessa::Titulo and says where it shows.
TEST(CaixaSicobRemessa400, VariacoesDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(Remessa&, TTitulo&)> ajuste;
    std::initializer_list<std::pair<size_t, std::string>> esperado;
  };
  // CS and an unknown carteira both write zeros and a space over positions 63 to 73, with 11 at
  // 107. CR keeps 12 at 107 even when the bank numbers the título, and DE gives 41.
  const Caso casos[] = {
      {"carteira CS: o banco numera", [](Remessa&, TTitulo& t) { t.Carteira = "CS"; },
       {{63, "0000000000 "}, {107, "11"}}},
      {"carteira desconhecida: como CS", [](Remessa&, TTitulo& t) { t.Carteira = "XY"; },
       {{63, "0000000000 "}, {107, "11"}}},
      {"carteira CR emitida pelo banco: o banco numera",
       [](Remessa& r, TTitulo&) { r.b.Cedente.ResponEmissao = tbBancoEmite; }, {{63, "0000000000 "}, {107, "12"}}},
      {"carteira DE: número completo", [](Remessa&, TTitulo& t) { t.Carteira = "DE"; }, {{107, "41"}}},
      {"convênio de 7 caracteres: registro 7", [](Remessa& r, TTitulo&) { r.b.Cedente.Convenio = " 1234567 "; },
       {{1, "7"}}},
      {"convênio de 6 caracteres e brancos: registro 1", [](Remessa& r, TTitulo&) { r.b.Cedente.Convenio = " 123456 "; },
       {}},
      {"beneficiário pessoa física, com o seu CPF",
       [](Remessa& r, TTitulo&) {
         // A beneficiary with a CPF gets 01 at position 2 and the CPF, padded with zeros to 14
         // digits, at 4.
         r.b.Cedente.TipoInscricao = pFisica;
         r.b.Cedente.CNPJCPF = "529.982.247-25";
       },
       {{2, "01"}, {4, "00052998224725"}}},
      {"pagador pessoa jurídica", [](Remessa&, TTitulo& t) { t.Sacado.Pessoa = pJuridica; }, {{219, "02"}}},
      {"baixa", [](Remessa&, TTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, {{109, "02"}}},
      {"cancelar protesto", [](Remessa&, TTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto; },
       {{109, "10"}}},
      {"cancelar desconto", [](Remessa&, TTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaCancelarDesconto; },
       {{109, "32"}}},
      {"comando sem código próprio registra",
       [](Remessa&, TTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarSeuNumero; }, {{109, "01"}}},
      {"espécie NP", [](Remessa&, TTitulo& t) { t.EspecieDoc = "NP"; }, {{148, "02"}}},
      {"espécie ND", [](Remessa&, TTitulo& t) { t.EspecieDoc = "ND"; }, {{148, "13"}}},
      {"espécie desconhecida", [](Remessa&, TTitulo& t) { t.EspecieDoc = "dm"; }, {{148, "00"}}},
      {"aceite", [](Remessa&, TTitulo& t) { t.Aceite = atSim; }, {{150, "A"}}},
      {"protesto 10 dias após o vencimento: instrução mantida",
       [](Remessa&, TTitulo& t) { t.DataProtesto = EncodeDate(2027, 1, 25); }, {{157, "00"}, {392, "10"}}},
      {"protesto no vencimento: como sem protesto",
       [](Remessa&, TTitulo& t) { t.DataProtesto = EncodeDate(2027, 1, 15); }, {{157, "07"}, {392, "00"}}},
      {"sem juros: sem data de juros", [](Remessa&, TTitulo& t) { t.ValorMoraJuros = Dinheiro(); },
       {{161, "0000000000000"}, {352, "000000"}}},
      {"juros sem data", [](Remessa&, TTitulo& t) { t.DataMoraJuros = TDateTime(); }, {{352, "000000"}}},
      {"juros com data de uma fração de dia", [](Remessa&, TTitulo& t) { t.DataMoraJuros = TDateTime{0, 100000}; },
       {{352, "000000"}}},
      {"desconto sem data: 777777",
       [](Remessa&, TTitulo& t) { t.ValorDesconto = D("10.00"); },
       {{174, "777777"}, {180, "0000000001000"}}},
      {"desconto até 01/01/2000: 777777",
       [](Remessa&, TTitulo& t) {
         // A discount date of 01/01/2000 counts as no date and gives 777777 at 174, as a missing
         // date does.
         t.ValorDesconto = D("10.00");
         t.DataDesconto = EncodeDate(2000, 1, 1);
       },
       {{174, "777777"}, {180, "0000000001000"}}},
      {"desconto com data",
       [](Remessa&, TTitulo& t) {
         // 10/01/2027 is written as 100127; a discount date with no discount value changes
         // nothing.
         t.ValorDesconto = D("10.00");
         t.DataDesconto = EncodeDate(2027, 1, 10);
       },
       {{174, "100127"}, {180, "0000000001000"}}},
      {"data de desconto sem desconto", [](Remessa&, TTitulo& t) { t.DataDesconto = EncodeDate(2027, 1, 10); }, {}},
      {"IOF e abatimento em centavos",
       [](Remessa&, TTitulo& t) {
         // 1.23 and 45.60 go to 193 and 206 in centavos, as 123 and 4560.
         t.ValorIOF = D("1.23");
         t.ValorAbatimento = D("45.60");
       },
       {{193, "0000000000123"}, {206, "0000000004560"}}},
      {"multa em reais inteiros: 1000,00 a 2% dá 20",
       [](Remessa&, TTitulo& t) { t.ValorDocumento = D("1000.00"); },
       {{127, "0000000100000"}, {358, "0000000020"}}},
      {"multa sem percentual", [](Remessa&, TTitulo& t) { t.PercentualMulta = Dinheiro(); }, {{358, "0000000000"}}},
      {"multa informada em valor vai como o próprio valor",
       [](Remessa&, TTitulo& t) {
         // With MultaValorFixo the field holds the value itself, 35.50 rounded to 36 whole reais,
         // not a percentage of the face value.
         t.MultaValorFixo = true;
         t.PercentualMulta = D("35.50");
       },
       {{358, "0000000036"}}},
      {"sem mensagem", [](Remessa&, TTitulo& t) { t.Mensagem->clear(); }, {{77, std::string(30, ' ')}}},
      {"nome do pagador longo: 40 e 22 caracteres",
       [](Remessa&, TTitulo& t) { t.Sacado.NomeSacado = "Maria Aparecida dos Santos Oliveira Cunha Neto"; },
       {{235, "MARIA APARECIDA DOS SANTOS OLIVEIRA CUNH"}, {368, "MARIA APARECIDA DOS SA"}}},
  };
  // Each case builds its own Remessa and título, so adjustments do not carry over between cases;
  // exactly three lines means header, one detail and trailer.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    // r.Titulo() runs before ajuste, so each adjustment works on the default título already in the
    // list.
    c.ajuste(r, r.Titulo());
    const auto linhas = r.Linhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1], Trocar(Detalhe(), c.esperado));
  }
}

// A count of protest days that does not fit its two positions is refused,
// not cut to its first digits.
TEST(CaixaSicobRemessa400, ProtestoQueNaoCabe) {
  Remessa r;
  // From 15 January to 25 April 2027 is 16 + 28 + 31 + 25 = 100 days, one digit too many for the
  // two-position field.
  r.Titulo().DataProtesto = EncodeDate(2027, 4, 25);
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "Valor 100 não cabe no campo Dias de Protesto (2 posições)");
}

// The movement codes read back as the commands that wrote them; a code of
// no command registers.
TEST(CaixaSicobRemessa400, CodigosDeMovimento) {
  const std::pair<int, TTipoOcorrencia> casos[] = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {7, toRemessaAlterarControleParticipante},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaDispensarJuros},
      {12, toRemessaAlterarNomeEnderecoSacado},
      {31, toRemessaOutrasOcorrencias},
      {32, toRemessaCancelarDesconto},
      {3, toRemessaRegistrar},
      {99, toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : casos) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(RegrasCaixaSicob().CodOcorrenciaToTipoRemessa(c400, codigo), tipo);
  }
}

// SICOB remittances are CNAB 400 only: a CNAB 240 one is refused before
// anything is written.
TEST(CaixaSicobRemessa400, Cnab240Recusado) {
  Remessa r;
  // The layout is switched after construction; the error comes from Linhas before any line is
  // checked.
  r.b.LayoutRemessa = c240;
  r.Titulo();
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }),
            "Caixa Economica Federal (SICOB) recebe remessas somente no layout CNAB 400.");
}

}  // namespace
