#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

const std::string kHeader = Registro(
    240, {{1, "34100000"}, {15, "040"}, {18, "2"}, {19, "07412553000109"}, {53, "00057"}, {59, "000000012345"},
          {72, "6"}, {73, "VELBOR COMERCIO LTDA"}, {103, "BANCO ITAU SA"}, {143, "2"}, {144, "15032025"},
          {152, "083000"}, {158, "000042"}});
const std::string kHeaderLote = Registro(240, {{1, "34100011T01  030"}, {18, "2"}, {19, "007412553000109"}});
const std::string kTrailerLote = Registro(240, {{1, "34100015"}, {18, "000010"}});
const std::string kTrailer = Registro(240, {{1, "34199999"}, {18, "000001"}, {24, "000014"}});

// Carteira at 38-40 and the nosso número at 41-48, its digit at 49.
std::string SegmentoT(const std::string& codigo, const std::string& motivos = "0000000000") {
  return Registro(240, {{1, "34100013"}, {9, "00001"}, {14, "T"}, {16, codigo}, {18, "00057"}, {24, "0000000"},
                        {31, "12345"}, {37, "6"}, {38, "109"}, {41, "000001238"}, {58, "0NF-0001234"},
                        {74, "10032025"}, {82, Z(15, 150000)}, {97, "341005700"}, {106, "PEDIDO-4711"},
                        {133, "2"}, {134, "000000000000000"}, {149, "JOSE DA CONCEICAO"}, {199, Z(15, 350)},
                        {214, motivos}});
}

std::string SegmentoU(int64_t recebido, int64_t juros, const std::string& credito) {
  return Registro(240, {{1, "34100013"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, juros)},
                        {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, recebido)},
                        {93, Z(15, recebido)}, {108, Z(15, 0)}, {123, Z(15, 30)}, {138, "15032025"},
                        {146, credito}});
}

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
  RetornoItau240() {
    b.Banco.SetTipoCobranca(cobItau);
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.SetAgencia("0057");
    c.SetConta("12345");
    c.ContaDigito = "6";
    c.SetCNPJCPF("07412553000109");
    b.NomeArqRetorno = "CN15035A.RET";
  }
  void Ler(const std::vector<std::string>& linhas) {
    std::istringstream in(Arquivo(linhas));
    b.LerRetorno(&in);
  }
  TBoleto b;
};

// The engine's reader with this bank's positions and tables: payment,
// rejection with motives, tariff, and the codes whose kind exists only in
// the other layout (07) or only in this one (94).
TEST_F(RetornoItau240, Ocorrencias) {
  Lido rejeicao = SemPagamento(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada");
  rejeicao.motivos = {"04", "99"};
  rejeicao.descricoesMotivos = {"ESTADO -SIGLA DO ESTADO INVÁLIDA",
                                "FLASH INVÁLIDO - CONTA COM FLASH CADASTRADO SEM REGISTRO DE MENSAGEM"};
  Lido tarifa = SemPagamento(toRetornoDebitoTarifas, "30", "30-Débito Mensal de Tarifas");
  Lido parcial = SemPagamento(toRetornoOutrasOcorrencias, "07", "07-Ocorrência desconhecida");
  Lido naoNegativar = SemPagamento(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94",
                                   "94-Confirma Recebimento de Instrução de não Negativar");
  Ler({kHeader, kHeaderLote, SegmentoT("06"), SegmentoU(147555, 525, "17032025"), SegmentoT("03", "0004009900"),
       SegmentoU(0, 0, "00000000"), SegmentoT("30"), SegmentoU(0, 0, "00000000"), SegmentoT("07"),
       SegmentoU(0, 0, "00000000"), SegmentoT("94"), SegmentoU(0, 0, "00000000"), kTrailerLote, kTrailer});
  EXPECT_EQ(Lista(b), (std::vector<Lido>{kPagamentoLido, rejeicao, tarifa, parcial, naoNegativar}));
  EXPECT_EQ(b.LayoutRemessa, c240);
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));
}

// One engine answers in the layout of the file it read last.
TEST_F(RetornoItau240, MesmoCodigoOutroLayout) {
  Ler({kHeader, kHeaderLote, SegmentoT("74"), SegmentoU(0, 0, "00000000"), kTrailerLote, kTrailer});
  ASSERT_EQ(b.ListadeBoletos.Count(), 1);
  EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoInstrucaoNegativacaoExpressaRejeitada);
  EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Descricao(), "74-Instrução de Negativação Expressa Rejeitada");
}

TEST_F(RetornoItau240, Recusas) {
  EXPECT_EQ(MensagemDe([&] { Ler({Trocar(kHeader, {{19, "11222333000181"}}), kTrailer}); }),
            "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(MensagemDe([&] { b.Banco.LerRetorno240({Trocar(kHeader, {{1, "237"}}), kTrailer}); }),
            "CN15035A.RETnãoé um arquivo de retorno do BANCO ITAU SA");
  EXPECT_EQ(b.ListadeBoletos.Count(), 0);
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
