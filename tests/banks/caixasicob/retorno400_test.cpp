#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "caixasicob/caixasicob.h"
#include "engine/apoio.h"
#include "erro.h"
#include "leitura.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// Agency 1234, account 00012345-2; of the beneficiary code the file keeps
// seven positions.
std::string Header(const std::string& banco = "104", const std::string& agencia = "1234") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, agencia}, {31, "0"}, {32, "00012345"}, {40, "2"},
                        {47, "CEDENTE DO ARQUIVO LTDA"}, {77, banco}, {80, "C ECON FEDERAL"}, {95, "150325"},
                        {101, "0000042"}, {150, "0012345"}, {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "9201104"}, {395, "000009"}});

// A settlement of carteira CR (code 12) for nosso número 9000000123, digit 1
// at 73, as our remittance sent it.
const std::string kLiquidacao = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "1234870000123452"}, {39, "PEDIDO-301"},
          {63, "9000000123"}, {73, "1"}, {107, "12"}, {109, "21"}, {111, "150325"}, {117, "NF-0001234"},
          {147, "100325"}, {153, Z(13, 150000)}, {166, "104"}, {169, "01234"}, {174, "01"}, {176, "170325"},
          {182, Z(7, 350)}, {189, Z(13, 120)}, {215, Z(13, 15)}, {228, Z(13, 1000)}, {241, Z(13, 2000)},
          {254, Z(13, 147555)}, {267, Z(13, 525)}, {280, Z(13, 30)}, {294, "170325"}, {395, "000002"}});

// The seu número area ends where the nosso número begins. The carteira
// code takes this bank's carteira width, 0, as a numeric carteira is
// zero-filled to it: nothing of it stays.
const Lido kLiquidacaoLida{.nossoNumero = "9000000123",
                           .carteira = "",
                           .seuNumero = T("PEDIDO-301", 24) + "9",
                           .numeroDocumento = "NF-0001234",
                           .vencimento = Data(2025, 3, 10),
                           .valorDocumento = D("1500.00"),
                           .tipo = toRetornoLiquidado,
                           .codigoBanco = "21",
                           .descricao = "21-Liquidação",
                           .dataOcorrencia = Data(2025, 3, 15),
                           .dataCredito = Data(2025, 3, 17),
                           .tarifa = D("3.50"),
                           .recebido = D("1475.55"),
                           .juros = D("5.25"),
                           .desconto = D("20.00"),
                           .abatimento = D("10.00"),
                           .iof = D("0.15"),
                           .outrasDespesas = D("1.20"),
                           .outrosCreditos = D("0.30")};

// Only the answers to commands (codes 02 to 10) carry a motive.
Lido Ocorrencia(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao,
                std::vector<std::string> motivos = {}, std::vector<std::string> descricoes = {}) {
  Lido l = kLiquidacaoLida;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.motivos = std::move(motivos);
  l.descricoesMotivos = std::move(descricoes);
  return l;
}

class RetornoCaixaSicob400 : public testing::Test {
 protected:
  RetornoCaixaSicob400() {
    b.TipoCobranca = cobCaixaSicob;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "1234";
    c.AgenciaDigito = "";
    c.Conta = "12345";
    c.ContaDigito = "2";
    c.CodigoCedente = "87000012345";
    c.Convenio = "123456";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  TOpcoesLeitura Opcoes() const {
    TOpcoesLeitura opcoes;
    opcoes.nomeArquivo = "RET0315.ret";
    return opcoes;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  TBoleto b;
};

TEST_F(RetornoCaixaSicob400, Ocorrencias) {
  const TRetornoLido lido = Ler({Header(), kLiquidacao,
       // Registered: no motive is read outside 02-10, whatever 87-88 hold.
       Trocar(kLiquidacao, {{87, "XX"}, {109, "01"}}),
       // Refused by the bank.
       Trocar(kLiquidacao, {{87, "08"}, {109, "99"}}),
       // Written off through a lottery house.
       Trocar(kLiquidacao, {{87, "02"}, {109, "02"}}),
       // A motive the kind has no text for is kept without one.
       Trocar(kLiquidacao, {{87, "05"}, {109, "03"}}),
       // A tariff; a type 7 detail reads like a type 1.
       Trocar(kLiquidacao, {{1, "7"}, {109, "31"}}),
       // A code of no table.
       Trocar(kLiquidacao, {{109, "50"}}),
       // Neither 1 nor 7: no detail.
       Trocar(kLiquidacao, {{1, "5"}}), kTrailer});

  // The engine shows a code of no table as it came.
  Lido desconhecido = Ocorrencia(toTipoOcorrenciaNenhum, "50", "50-Ocorrência desconhecida");
  EXPECT_EQ(Lista(lido),
            (std::vector<Lido>{
                kLiquidacaoLida,
                Ocorrencia(toRetornoRegistroConfirmado, "01", "01-Entrada Confirmada"),
                Ocorrencia(toRetornoRegistroRecusado, "99", "99-Rejeição do Título"),
                Ocorrencia(toRetornoBaixado, "02", "02-Baixa Confirmada", {"02"}, {"02-Casas Lotéricas."}),
                Ocorrencia(toRetornoAbatimentoConcedido, "03", "03-Abatimento Concedido", {"05"}, {""}),
                Ocorrencia(toRetornoTarifaDeManutencaoDeTitulosVencidos, "31", "31-Tarifa sobre Título Vencido"),
                desconhecido,
            }));
  EXPECT_EQ(lido.titulos[6].OcorrenciaOriginal.CodigoDesconhecido, "50");
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// The file names the beneficiary, and the result carries it even when not
// asked to; the configured one stays as it was.
TEST_F(RetornoCaixaSicob400, CedenteDoArquivo) {
  const TRetornoLido lido = Ler({Header(), kTrailer});
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.Nome, "CEDENTE DO ARQUIVO LTDA");
  EXPECT_EQ(c.Agencia, "01234");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.Conta, "00012345");
  EXPECT_EQ(c.ContaDigito, "2");
  EXPECT_EQ(c.CodigoCedente, "0012345");
  EXPECT_TRUE(lido.titulos.empty());
  EXPECT_EQ(b.Cedente.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(b.Cedente.CodigoCedente, "87000012345");
}

// A credit date is taken only when 176-181 say something was credited.
TEST_F(RetornoCaixaSicob400, DataDeCreditoSoComCredito) {
  Lido semCredito = kLiquidacaoLida;
  semCredito.dataCredito = TDateTime();
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kLiquidacao, {{176, "000000"}}), Trocar(kLiquidacao, {{176, "      "}}),
                       kTrailer})),
            (std::vector<Lido>{semCredito, semCredito}));
}

// Our remittance writes the ten-digit number at 63-72 and its digit at
// 73. Read as eleven digits against a maximum of ten, every detail would
// be refused; read as ten, the título comes back with the printed field
// it was issued with, which is what the posting looks for.
TEST_F(RetornoCaixaSicob400, NossoNumeroComDigito_LidoEPostavel) {
  TTitulo emitido = b.Banco().NovoTitulo(b.Cedente);
  emitido.Carteira = "CR";
  emitido.NossoNumero = "123";
  b.Banco().NormalizarTitulo(b.Cedente, emitido);
  const std::string campoEmitido = b.Banco().MontarCampoNossoNumero(b.Cedente, emitido);
  ASSERT_EQ(campoEmitido, "9000000123-1");

  const TRetornoLido lido = Ler({Header(), kLiquidacao, Trocar(kLiquidacao, {{63, "90000009999"}}), kTrailer});
  ASSERT_EQ(lido.titulos.size(), 2u);
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), campoEmitido);
  EXPECT_EQ(lido.titulos[1].NossoNumero, "9000000999");
}

TEST_F(RetornoCaixaSicob400, Recusas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"agência de outro cedente", {Header("104", "4321"), kLiquidacao, kTrailer},
       "Agencia: 4321 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"},
      {"motivo que não é número", {Header(), kLiquidacao, Trocar(kLiquidacao, {{87, "A1"}, {109, "05"}}), kTrailer},
       "Linha 3, posições 87-88 (Motivo): \"A1\" não é um número válido"},
      {"motivo em branco", {Header(), Trocar(kLiquidacao, {{109, "10"}}), kTrailer},
       "Linha 2, posições 87-88 (Motivo): \"  \" não é um número válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler(c.linhas); }), c.mensagem);
  }
}

// Another bank's file handed to this reader directly.
TEST_F(RetornoCaixaSicob400, OutroBanco) {
  TRetornoLido r;
  r.cedente = b.Cedente;
  EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno(c400, Vistas({Header("341"), kTrailer}), Opcoes(), r); }),
            "RET0315.retnão é um arquivo de retorno do Caixa Economica Federal");
}

TEST_F(RetornoCaixaSicob400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kLiquidacao, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 101, 107, "NumeroArquivo"}});
}

}  // namespace
