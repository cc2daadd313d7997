/*
 * These tests check how HSBC return files in the 240-position layout are read. Each test builds a
 * file header, batch header, T and U segments, batch trailer and file trailer with Registro, and
 * replaces single fields with Trocar. It reads the lines through the fixture's Ler and compares
 * the títulos that Lista returns, or the refusal message, with what it expects. The fixture sets
 * up one beneficiary normalized by the bank's rules, and a test may change that beneficiary before
 * calling Ler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "hsbc/hsbc.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// The account with its digit (123456, 7) is the beneficiary code.
std::string Header(const std::string& banco = "399") {
  // Position 144 holds the file date and position 158 its number, which Ocorrencias expects as
  // 15/03/2025 and 42. ArquivoRecusado shows that the agency is read at 53, and that the account
  // compared with the beneficiary code is the twelve digits at 59 followed by the digit at 71.
  return Registro(240, {{1, banco}, {4, "00000"}, {18, "2"}, {19, "07412553000109"}, {53, "00207"}, {58, "5"},
                        {59, "000000123456"}, {71, "7"}, {73, "VELBOR COMERCIO LTDA"}, {103, "HSBC"}, {143, "2"},
                        {144, "15032025"}, {158, "000042"}});
}

// Position 18 is the inscription type and 19 the registration, zero-filled to fifteen.
// CedentePessoaFisica puts type 1 and an eleven-digit CPF here instead.
const std::string kLote =
    Registro(240, {{1, "39900011T01  040"}, {18, "2"}, {19, "007412553000109"}, {200, "17032025"}});
const std::string kTrailerLote = Registro(240, {{1, "39900015"}, {18, "000006"}});
const std::string kTrailer = Registro(240, {{1, "39999999"}, {18, "000001000008"}});

// Registered collection, settled by this bank (000) at agency 02075.
const std::string kT = Registro(
    240, {{1, "39900013"}, {9, "00001"}, {14, "T"}, {16, "06"}, {38, "0076543000031"}, {58, "1"},
          {59, "NF-0001234"}, {74, "10032025"}, {82, Z(15, 150000)}, {97, "00002075"}, {199, Z(15, 350)},
          {214, "00"}});

// Amounts have two implied decimals, so Z(15, 525) is read as juros 5.25 and Z(15, 147555) as
// recebido 1475.55. Position 138 holds the occurrence date followed by the credit date.
const std::string kU = Registro(
    240, {{1, "39900013"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, 525)}, {33, Z(15, 2000)},
          {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, 150000)}, {93, Z(15, 147555)}, {108, Z(15, 120)},
          {123, Z(15, 30)}, {138, "1503202517032025"}});

// This is what kT followed by kU yields. The thirteen digits "0076543000031" under carteira code 1
// come back as CSB título 00003. Bank "000" at 97 comes back as collector 399 with agency "02075",
// and the tariff Z(15, 350) as 3.50.
const Lido kPagamentoLido{.nossoNumero = "00003",
                          .carteira = "CSB",
                          .seuNumero = "NF-0001234",
                          .numeroDocumento = T("NF-0001234", 15),
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("1500.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação normal",
                          .motivos = {"00"},
                          .descricoesMotivos = {"00-Titulo pago com dinheiro"},
                          .codigoLiquidacao = T("00", 10),
                          .dataOcorrencia = Data(2025, 3, 15),
                          .dataCredito = Data(2025, 3, 17),
                          .tarifa = D("3.50"),
                          .recebido = D("1475.55"),
                          .pago = D("1500.00"),
                          .juros = D("5.25"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00"),
                          .iof = D("0.15"),
                          .outrasDespesas = D("1.20"),
                          .outrosCreditos = D("0.30"),
                          .bancoCobrador = 399,
                          .agenciaCobradora = "02075"};

// Segment T of another occurrence, with its motives (or none).
std::string SegmentoT(const std::string& codigo, const std::string& motivos) {
  // The motives are padded to the ten positions at 214, so "0810" becomes "0810" followed by six
  // blanks.
  return Trocar(kT, {{16, codigo}, {214, teste_retorno::T(motivos, 10)}});
}

// In Ocorrencias, these T segments come with no U after them, so the expectation clears the dates
// and amounts that only segment U carries. The tariff is kept because it is read from segment T.
Lido Ocorrencia(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao,
                const std::string& motivosLidos, std::vector<std::string> motivos, std::vector<std::string> descricoes) {
  Lido l = kPagamentoLido;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.codigoLiquidacao = teste_retorno::T(motivosLidos, 10);
  l.motivos = std::move(motivos);
  l.descricoesMotivos = std::move(descricoes);
  l.dataOcorrencia = l.dataCredito = TDateTime();
  l.recebido = l.pago = l.juros = l.desconto = l.abatimento = l.iof = l.outrasDespesas = l.outrosCreditos = Dinheiro();
  return l;
}

const TBancoHSBC& hsbc = RegrasHSBC();

class RetornoHSBC240 : public testing::Test {
 protected:
  // NormalizarCedente's result is what Ler checks against. The code "1234567" must match the
  // header's "000000123456" plus digit "7".
  RetornoHSBC240() {
    b.TipoCobranca = cobHSBC;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "0207";
    c.AgenciaDigito = "5";
    c.Conta = "12345";
    c.ContaDigito = "8";
    c.Convenio = "7654321";
    c.CodigoCedente = "1234567";
    b.Cedente = hsbc.NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    // The file name is placed directly before the refusal text, giving "CBR.retnão é um
    // arquivo...".
    TOpcoesLeitura o;
    o.leCedenteRetorno = b.LeCedenteRetorno;
    o.nomeArquivo = "CBR.ret";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), o);
  }
  TBoleto b;
};

// Payment, rejection with motives ("00" kept), tariff, an unknown code; a
// segment U before any T belongs to no título.
TEST_F(RetornoHSBC240, Ocorrencias) {
  // The first kU comes before any T and yields nothing. "0810" splits into motives 08 and 10.
  // "0000" gives two "00" motives, each described as other motives. Code 87 gives no motives at
  // all.
  const TRetornoLido lido = Ler({Header(), kLote, kU, kT, kU, SegmentoT("03", "0810"), SegmentoT("28", "12"),
                                 SegmentoT("03", "0000"), SegmentoT("87", ""), kTrailerLote, kTrailer});
  Lido recusa = Ocorrencia(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", "0810", {"08", "10"},
                           {"Nosso numero invalido", "Carteira invalida"});
  Lido tarifa = Ocorrencia(toRetornoDebitoTarifas, "28", "28-Débito de tarifas/custas", "12", {"12"},
                           {"12-Tarifa de registro"});
  Lido zeros = Ocorrencia(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", "0000", {"00", "00"},
                          {"00 - Outros Motivos", "00 - Outros Motivos"});
  Lido desconhecido = Ocorrencia(toRetornoOutrasOcorrencias, "87", "87-Ocorrência desconhecida", "", {}, {});
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLido, recusa, tarifa, zeros, desconhecido}));
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));
  // For the CSB título, the printed eleven digits are rebuilt from the reduced number 00003.
  EXPECT_EQ(hsbc.MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), "76543000031");
}

// Another collector bank is kept; dates given as zeros are no dates; any
// other carteira code keeps the thirteen digits.
TEST_F(RetornoHSBC240, CobradorDatasECarteira) {
  // Carteira code 2 keeps all thirteen digits under carteira "002". "23712345" at 97 splits into
  // collector 237 and agency "12345". A date of zeros becomes an empty TDateTime.
  const TRetornoLido lido = Ler({Header(), kLote, Trocar(kT, {{58, "2"}, {97, "23712345"}}),
                                 Trocar(kU, {{138, "0000000000000000"}}), kTrailerLote, kTrailer});
  Lido l = kPagamentoLido;
  l.carteira = "002";
  l.nossoNumero = "0076543000031";
  l.bancoCobrador = 237;
  l.agenciaCobradora = "12345";
  l.dataOcorrencia = l.dataCredito = TDateTime();
  EXPECT_EQ(Lista(lido), std::vector<Lido>{l});
}

// The beneficiary is checked, never changed.
TEST_F(RetornoHSBC240, ArquivoRecusado) {
  const struct {
    const char* nome;
    std::string header, lote;
    std::string mensagem;
  } casos[] = {
      {"número correspondente", Header("000"), kLote, "CBR.retnão é um arquivo de retorno do HSBC"},
      {"outra agência", Trocar(Header(), {{53, "00208"}}), kLote,
       "Agencia: 00208 \\ Conta: 0000001234567 do arquivo não correspondem aos dados do Cedente!"},
      {"outro código", Trocar(Header(), {{71, "8"}}), kLote,
       "Agencia: 00207 \\ Conta: 0000001234568 do arquivo não correspondem aos dados do Cedente!"},
      {"outro CNPJ", Header(), Trocar(kLote, {{19, "011222333000181"}}),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
  };
  // SCOPED_TRACE names the failing case, because all the cases share one EXPECT line.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each file is complete apart from the replaced field, so the message comes from the
    // beneficiary check alone.
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, c.lote, kT, kU, kTrailerLote, kTrailer}); }), c.mensagem);
  }
  // What passes the checks is the configured beneficiary, as it was.
  const TCedente lido = Ler({Header(), kLote, kT, kU, kTrailerLote, kTrailer}).cedente;
  EXPECT_EQ(lido.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(lido.ContaDigito, "8");
}

// A beneficiary of CPF is identified by the last eleven digits.
TEST_F(RetornoHSBC240, CedentePessoaFisica) {
  // The punctuated CPF still matches the batch header's "000052998224725", because only its last
  // eleven digits are compared.
  b.Cedente.TipoInscricao = pFisica;
  b.Cedente.CNPJCPF = "529.982.247-25";
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kLote, {{18, "1"}, {19, "000052998224725"}}), kT, kU, kTrailerLote,
                       kTrailer})),
            std::vector<Lido>{kPagamentoLido});
}

TEST_F(RetornoHSBC240, LeCedenteRetorno) {
  // Here the header replaces the beneficiary. "00208" gives agency "0208" with digit "0", and the
  // code "0000005432109" is the twelve positions at 59 followed by the digit "9" at 71.
  b.LeCedenteRetorno = true;
  const TRetornoLido lido = Ler({Trocar(Header(), {{53, "00208"}, {59, "000000543210"}, {71, "9"}}), kLote, kT, kU,
                                 kTrailerLote, kTrailer});
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(c.Agencia, "0208");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.ContaDigito, "9");
  EXPECT_EQ(c.CodigoCedente, "0000005432109");
  EXPECT_EQ(c.TipoInscricao, pJuridica);
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
}

TEST_F(RetornoHSBC240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kLote, kT, kU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 93, 107, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {4, 138, 145, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
