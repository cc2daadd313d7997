/*
 * Tests reading a CNAB 240 return file for bank 237. Synthetic 240-character records are built: a
 * file header, a batch header, segments T and U, and the two trailers. They are read through
 * LerRetorno with a beneficiary set up by the fixture, and the títulos read back are compared
 * field by field with expected Lido values. A segment T followed by a segment U merges into one
 * título, while a T alone gives one built by SoT. Recusas checks the messages for headers naming
 * another bank or CNPJ, and the last test hands the records to the shared damaged-file check.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// Only the bank code at 1 and the CNPJ at 19 can be replaced, so Recusas can vary just those. The
// date at 144 and the sequence at 158 are read back as dataArquivo 15/03/2025 and numeroArquivo
// 42.
std::string Header(const std::string& banco = "237", const std::string& cnpj = "07412553000109") {
  return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, cnpj}, {33, "4030052"}, {53, "01172"},
                        {58, "0"}, {59, "000000403005"}, {71, "2"}, {73, "VELBOR COMERCIO LTDA"}, {103, "BRADESCO"},
                        {143, "2"}, {144, "15032025"}, {152, "101500"}, {158, "000042"}, {164, "084"}});
}

// Batch header, batch trailer and file trailer carry only the bank, the batch number at 4 and the
// record type at 8 (1, 5 and 9); no counts or totals are filled.
const std::string kHeaderLote = Registro(240, {{1, "237"}, {4, "0001"}, {8, "1"}, {9, "T"}, {14, "042"}});
const std::string kTrailerLote = Registro(240, {{1, "237"}, {4, "0001"}, {8, "5"}});
const std::string kTrailer = Registro(240, {{1, "237"}, {4, "9999"}, {8, "9"}});

// Carteira at 39-40, nosso número at 46-56 (its digit at 57 is not read),
// the tariff at 199-213 and the motives at 214-223.
const std::string kPagamentoT = Registro(
    240, {{1, "237"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"}, {18, "01172"}, {23, "0"},
          {24, "000000403005"}, {36, "2"}, {39, "09"}, {46, "00000000150"}, {57, "6"}, {58, "1"},
          {59, "100150/1"}, {74, "10032025"}, {82, Z(15, 10000)}, {97, "237"}, {100, "01172"}, {106, "PEDIDO-150"},
          {131, "09"}, {133, "1"}, {134, "000052998224725"}, {149, "JOSE DA CONCEICAO"}, {199, Z(15, 250)},
          {214, "00"}});

// Each amount is fifteen digits in cents. Juros comes from 18, desconto from 33, abatimento from
// 48, iof from 63, recebido from 78, outrasDespesas from 108 and outrosCreditos from 123, so Z(15,
// 525) reads as 5.25. The value at 93 appears in no expected field. Dates at 138 and 146 give
// dataOcorrencia and dataCredito.
const std::string kPagamentoU = Registro(
    240, {{1, "237"}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, 525)},
          {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, 10050)}, {93, Z(15, 9800)},
          {108, Z(15, 120)}, {123, Z(15, 30)}, {138, "15032025"}, {146, "17032025"}});

// The generic segment U gives the amount received; nothing sets ValorPago.
const Lido kPagamento{.nossoNumero = "00000000150",
                      .carteira = "09",
                      .seuNumero = T("PEDIDO-150", 25),
                      .numeroDocumento = T("100150/1", 15),
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("100.00"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "06",
                      .descricao = "06-Liquidação Normal",
                      .dataOcorrencia = Data(2025, 3, 15),
                      .dataCredito = Data(2025, 3, 17),
                      .tarifa = D("2.50"),
                      .recebido = D("100.50"),
                      .juros = D("5.25"),
                      .desconto = D("20.00"),
                      .abatimento = D("10.00"),
                      .iof = D("0.15"),
                      .outrasDespesas = D("1.20"),
                      .outrosCreditos = D("0.30")};

// Only segment T: no amounts, no dates of its own.
Lido SoT(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao,
         std::vector<std::string> motivos = {}, std::vector<std::string> descricoes = {}) {
  // Only what segment T carries is filled here: tarifa 2.50 from Z(15, 250) at 199, with every
  // amount and date that U would give left at its default.
  return {.nossoNumero = "00000000150",
          .carteira = "09",
          .seuNumero = T("PEDIDO-150", 25),
          .numeroDocumento = T("100150/1", 15),
          .vencimento = Data(2025, 3, 10),
          .valorDocumento = D("100.00"),
          .tipo = tipo,
          .codigoBanco = codigo,
          .descricao = descricao,
          .motivos = std::move(motivos),
          .descricoesMotivos = std::move(descricoes),
          .tarifa = D("2.50")};
}

// The beneficiary matches the header: agência 1172-0 at 53-58, conta 0403005-2 at 59-71, the
// código cedente at 33 and the CNPJ at 19.
class RetornoBradesco240 : public testing::Test {
 protected:
  RetornoBradesco240() {
    b.TipoCobranca = cobBradesco;
    TCedente c;
    c.Agencia = "1172";
    c.AgenciaDigito = "0";
    c.Conta = "0403005";
    c.ContaDigito = "2";
    c.CNPJCPF = "07412553000109";
    c.CodigoCedente = "4030052";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    TOpcoesLeitura opcoes;
    // The file name shows up in the message for a header with bank 000, as the "banco zerado" case
    // of Recusas expects.
    opcoes.nomeArquivo = "CB150301.RET";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  TBoleto b;
};

TEST_F(RetornoBradesco240, Ocorrencias) {
  // Motive codes are kept; this bank gives them no text in CNAB 240.
  const Lido recusa = SoT(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", {"03"}, {""});
  Lido tarifa = SoT(toRetornoDebitoTarifas, "28", "28-Débito de tarifas/custas", {"12"}, {""});
  // Occurrence 28 takes its tariff from the replaced field at 199: Z(15, 175) reads as 1.75
  // instead of the base 2.50.
  tarifa.tarifa = D("1.75");
  const Lido transferencia =
      SoT(toRetornoTransferenciaCarteiraEntrada, "04", "04-Transferência de Carteira/Entrada");
  // 20 is read as 46.
  const Lido sustacao = SoT(toRetornoRecebimentoInstrucaoSustarProtesto, "46",
                            "46-Instrução para Cancelar Protesto Confirmada");
  // An unknown code keeps the two digits read, gets the generic type toRetornoOutrasOcorrencias
  // and a description built from the code.
  const Lido desconhecido = SoT(toRetornoOutrasOcorrencias, "99", "99-Ocorrência desconhecida");

  // Each Trocar copies segment T with the given positions overwritten, and no U follows any of
  // them. For 03 the motive field "0300" yields only the motive "03", since the trailing "00" is
  // not listed, and the base "00" gives no motive at all.
  const TRetornoLido lido =
      Ler({Header(), kHeaderLote, kPagamentoT, kPagamentoU, Trocar(kPagamentoT, {{16, "03"}, {214, "0300"}}),
           Trocar(kPagamentoT, {{16, "28"}, {199, Z(15, 175)}, {214, "12"}}), Trocar(kPagamentoT, {{16, "04"}}),
           Trocar(kPagamentoT, {{16, "20"}}), Trocar(kPagamentoT, {{16, "99"}}), kTrailerLote, kTrailer});

  // Results come back in file order, with the first T and U pair forming the single payment entry.
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamento, recusa, tarifa, transferencia, sustacao, desconhecido}));
  // The layout is recognized from the record width, and the number and date come from the header
  // fields at 158 and 144.
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// Every other record is valid, so only the header decides which check stops the read.
TEST_F(RetornoBradesco240, Recusas) {
  const struct {
    const char* nome;
    std::string header;
    const char* mensagem;
  } casos[] = {
      {"outro banco", Header("341"), "Arquivo de retorno de banco diferente do Cedente"},
      {"banco zerado", Header("000"), "CB150301.RETnãoé um arquivo de retorno do BRADESCO"},
      {"outro CNPJ", Header("237", "11222333000181"),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // MensagemDe runs the read and gives the text of the error it raises, which must match
    // exactly.
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, kHeaderLote, kPagamentoT, kPagamentoU, kTrailerLote, kTrailer}); }),
              c.mensagem);
  }
}

// The generic reader with this bank's values.
TEST_F(RetornoBradesco240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kHeaderLote, kPagamentoT, kPagamentoU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 78, 92, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {4, 146, 153, "DataCredito"},
                                  .dataLida = &Lido::dataCredito,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
