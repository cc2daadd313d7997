/*
 * Checks that an Itaú CNAB 240 return file is read into títulos. Constants and builders lay out
 * the header, the batch header, T/U segment pairs and the trailers at fixed positions, and Lido
 * values give the expected reading of each título. The fixture normalizes a beneficiary through
 * the bank and reads the lines as a file named CN15035A.RET. Each test compares the listed
 * títulos, the layout and the header data, or the error message of a refused file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "itau/itau.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// The registration at 19 must match the beneficiary's, the date at 144 becomes dataArquivo
// 15/03/2025 and the sequence at 158 becomes numeroArquivo 42.
const std::string kHeader = Registro(
    240, {{1, "34100000"}, {15, "040"}, {18, "2"}, {19, "07412553000109"}, {53, "00057"}, {59, "000000012345"},
          {72, "6"}, {73, "VELBOR COMERCIO LTDA"}, {103, "BANCO ITAU SA"}, {143, "2"}, {144, "15032025"},
          {152, "083000"}, {158, "000042"}});
const std::string kHeaderLote = Registro(240, {{1, "34100011T01  030"}, {18, "2"}, {19, "007412553000109"}});
const std::string kTrailerLote = Registro(240, {{1, "34100015"}, {18, "000010"}});
const std::string kTrailer = Registro(240, {{1, "34199999"}, {18, "000001"}, {24, "000014"}});

// Carteira at 38-40 and the nosso número at 41-48, its digit at 49.
std::string SegmentoT(const std::string& codigo, const std::string& motivos = "0000000000") {
  // The occurrence code goes at 16 and the ten-digit motive field at 214. The amount 150000 at 82
  // comes back as valorDocumento 1500.00, and 350 at 199 comes back as tarifa 3.50.
  return Registro(240, {{1, "34100013"}, {9, "00001"}, {14, "T"}, {16, codigo}, {18, "00057"}, {24, "0000000"},
                        {31, "12345"}, {37, "6"}, {38, "109"}, {41, "000001238"}, {58, "0NF-0001234"},
                        {74, "10032025"}, {82, Z(15, 150000)}, {97, "341005700"}, {106, "PEDIDO-4711"},
                        {133, "2"}, {134, "000000000000000"}, {149, "JOSE DA CONCEICAO"}, {199, Z(15, 350)},
                        {214, motivos}});
}

std::string SegmentoU(int64_t recebido, int64_t juros, const std::string& credito) {
  // Amounts are in cents: recebido 147555 reads as 1475.55 and juros 525 as 5.25. The fixed 2000,
  // 1000, 15 and 30 become desconto 20.00, abatimento 10.00, iof 0.15 and outrosCreditos 0.30, and
  // the dates at 138 and 146 give dataOcorrencia and dataCredito.
  return Registro(240, {{1, "34100013"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, juros)},
                        {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, recebido)},
                        {93, Z(15, recebido)}, {108, Z(15, 0)}, {123, Z(15, 30)}, {138, "15032025"},
                        {146, credito}});
}

// This is the reading expected from SegmentoT("06") followed by SegmentoU(147555, 525,
// "17032025"). The nosso número is "000001238" at 41 without its final digit 8.
const Lido kPagamentoLido{.nossoNumero = "00000123",
                          .carteira = "109",
                          .seuNumero = T("PEDIDO-4711", 25),
                          .numeroDocumento = "NF-0001234",
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("1500.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação Normal",
                          .dataOcorrencia = Data(2025, 3, 15),
                          .dataCredito = Data(2025, 3, 17),
                          .tarifa = D("3.50"),
                          .recebido = D("1475.55"),
                          .juros = D("5.25"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00"),
                          .iof = D("0.15"),
                          .outrosCreditos = D("0.30")};

// Gives the expected reading for a pair whose U segment has zero received, zero interest and
// credit date "00000000". Those fields come back empty, while discount, rebate and the rest of T
// and U keep the payment's values.
Lido SemPagamento(TTipoOcorrencia tipo, const char* codigo, const char* descricao) {
  Lido l = kPagamentoLido;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.dataCredito = TDateTime();
  l.recebido = l.juros = Dinheiro();
  return l;
}

class RetornoItau240 : public testing::Test {
 protected:
  // The beneficiary goes through the bank's normalization before any read, because Ler hands
  // b.Cedente to LerRetorno for the file's checks.
  RetornoItau240() {
    b.TipoCobranca = cobItau;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.Agencia = "0057";
    c.Conta = "12345";
    c.ContaDigito = "6";
    c.CNPJCPF = "07412553000109";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    TOpcoesLeitura opcoes;
    opcoes.nomeArquivo = "CN15035A.RET";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  TBoleto b;
};

// The engine's reader with this bank's positions and tables: payment,
// rejection with motives, tariff, and the codes whose kind exists only in
// the other layout (07) or only in this one (94).
TEST_F(RetornoItau240, Ocorrencias) {
  Lido rejeicao = SemPagamento(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada");
  // The motive field "0004009900" is read in pairs with zero pairs dropped: 00, 04, 00, 99, 00
  // leaves 04 and 99.
  rejeicao.motivos = {"04", "99"};
  rejeicao.descricoesMotivos = {"ESTADO -SIGLA DO ESTADO INVÁLIDA",
                                "FLASH INVÁLIDO - CONTA COM FLASH CADASTRADO SEM REGISTRO DE MENSAGEM"};
  Lido tarifa = SemPagamento(toRetornoDebitoTarifas, "30", "30-Débito Mensal de Tarifas");
  Lido parcial = SemPagamento(toRetornoOutrasOcorrencias, "07", "07-Ocorrência desconhecida");
  Lido naoNegativar = SemPagamento(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94",
                                   "94-Confirma Recebimento de Instrução de não Negativar");
  const TRetornoLido lido =
      Ler({kHeader, kHeaderLote, SegmentoT("06"), SegmentoU(147555, 525, "17032025"), SegmentoT("03", "0004009900"),
           SegmentoU(0, 0, "00000000"), SegmentoT("30"), SegmentoU(0, 0, "00000000"), SegmentoT("07"),
           SegmentoU(0, 0, "00000000"), SegmentoT("94"), SegmentoU(0, 0, "00000000"), kTrailerLote, kTrailer});
  // The títulos come in the order of the T/U pairs in the file.
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLido, rejeicao, tarifa, parcial, naoNegativar}));
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// The same code means another event in the other layout: the reader fixes
// the kind and text of the file's own.
TEST_F(RetornoItau240, MesmoCodigoOutroLayout) {
  const TRetornoLido lido =
      Ler({kHeader, kHeaderLote, SegmentoT("74"), SegmentoU(0, 0, "00000000"), kTrailerLote, kTrailer});
  ASSERT_EQ(lido.titulos.size(), 1u);
  EXPECT_EQ(lido.titulos[0].OcorrenciaOriginal.Tipo, toRetornoInstrucaoNegativacaoExpressaRejeitada);
  EXPECT_EQ(lido.titulos[0].OcorrenciaOriginal.Descricao, "74-Instrução de Negativação Expressa Rejeitada");
}

TEST_F(RetornoItau240, Recusas) {
  // Only the header's registration is changed, and the error quotes that number.
  EXPECT_EQ(MensagemDe([&] { Ler({Trocar(kHeader, {{19, "11222333000181"}}), kTrailer}); }),
            "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
  // The reader's own check, for a file the engine let through.
  TOpcoesLeitura opcoes;
  opcoes.nomeArquivo = "CN15035A.RET";
  // Calling the bank's reader directly skips the engine, so the result is first given the layout
  // and the beneficiary. The bank code at 1 is then replaced by 237.
  TRetornoLido r;
  r.layout = c240;
  r.cedente = b.Cedente;
  EXPECT_EQ(MensagemDe([&] { RegrasItau().LerRetorno(c240, Vistas({Trocar(kHeader, {{1, "237"}}), kTrailer}), opcoes, r); }),
            "CN15035A.RETnãoé um arquivo de retorno do BANCO ITAU SA");
}

TEST_F(RetornoItau240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(
      b, {.linhas = {kHeader, kHeaderLote, SegmentoT("06"), SegmentoU(147555, 525, "17032025"), kTrailerLote, kTrailer},
          .titulo = 0,
          .valor = {4, 78, 92, "ValorRecebido"},
          .valorLido = &Lido::recebido,
          .data = {4, 146, 153, "DataCredito"},
          .dataLida = &Lido::dataCredito,
          .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
