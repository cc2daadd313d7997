/*
 * Checks the reader of 400-column return files for bank 104, building a header, one paid detail
 * and a trailer field by field and comparing the títulos read with expected Lido values. Detalhe
 * derives other occurrences from the paid detail, and Ocorrencia builds what they should read as;
 * both zero the same amounts. The fixture normalizes one beneficiary and reads through LerRetorno
 * under the name RET104.ret. The tests cover occurrence codes and motives, zero dates, bad
 * modalities, header checks against the beneficiary, and a beneficiary taken from the file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "caixa/caixa.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// Agency at 27-30, code at 31, bank at 77. "211226" at 95 reads as 21 Dec 2026 and "00042" at 390
// as file number 42.
std::string Header(const std::string& agencia = "0432", const std::string& codigo = "123456",
                   const std::string& banco = "104") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, agencia}, {31, codigo}, {47, "VELBOR COMERCIO LTDA"},
                        {77, banco}, {80, "C ECON FEDERAL"}, {95, "211226"}, {390, "00042"}, {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "9"}, {395, "000009"}});

// Amounts are cents padded to 13. 123456 at 153 is 1234.56 and tariff 250 at 176 is 2.50.
// Positions 215, 228, 241, 254, 267 and 280 hold IOF 0.15, abatimento 10.00, desconto 20.00,
// recebido 1207.31, juros 5.25 and outros créditos 0.30. Dates at 111, 147 and 294 are occurrence,
// due and credit, written ddmmyy.
const std::string kPagamento = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "0432"}, {22, "123456"}, {32, "PEDIDO-3"}, {57, "14"},
          {59, "000000000000003"}, {109, "21"}, {111, "201226"}, {117, "100003/1"}, {147, "150127"},
          {153, Z(13, 123456)}, {176, Z(13, 250)}, {215, Z(13, 15)}, {228, Z(13, 1000)}, {241, Z(13, 2000)},
          {254, Z(13, 120731)}, {267, Z(13, 525)}, {280, Z(13, 30)}, {294, "221226"}, {395, "000002"}});

// Unlike the 240 result, pago, outras despesas, liquidation and collector are left empty here.
const Lido kPago{.nossoNumero = "000000000000003",
                 .carteira = "RG",
                 .seuNumero = T("PEDIDO-3", 25),
                 .numeroDocumento = T("100003/1", 10),
                 .vencimento = Data(2027, 1, 15),
                 .valorDocumento = D("1234.56"),
                 .tipo = toRetornoLiquidado,
                 .codigoBanco = "21",
                 .descricao = "21-Liquidação",
                 .dataOcorrencia = Data(2026, 12, 20),
                 .dataCredito = Data(2026, 12, 22),
                 .tarifa = D("2.50"),
                 .recebido = D("1207.31"),
                 .juros = D("5.25"),
                 .desconto = D("20.00"),
                 .abatimento = D("10.00"),
                 .iof = D("0.15"),
                 .outrosCreditos = D("0.30")};

// A detail of another occurrence, its amounts and credit date zeroed.
std::string Detalhe(const std::string& codigo, const std::string& motivo, int64_t tarifa) {
  // The 78 zeros from 215 cover the six 13-digit amounts through 292, and "000000" clears the
  // credit date; the motive goes at 80.
  return Trocar(kPagamento, {{80, motivo}, {109, codigo}, {176, Z(13, tarifa)}, {215, std::string(78, '0')},
                             {294, "000000"}});
}

// Keeps the payment's due date, value and occurrence date, and clears the credit date and amounts
// as Detalhe does.
Lido Ocorrencia(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao, const char* tarifa) {
  Lido l = kPago;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.tarifa = D(tarifa);
  l.dataCredito = TDateTime();
  l.recebido = l.juros = l.desconto = l.abatimento = l.iof = l.outrosCreditos = Dinheiro();
  return l;
}

class CaixaSigcbRetorno400 : public testing::Test {
 protected:
  CaixaSigcbRetorno400() {
    b.TipoCobranca = cobCaixaEconomica;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "0432";
    c.AgenciaDigito = "7";
    c.Conta = "98765";
    c.ContaDigito = "4";
    c.CodigoCedente = "123456";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  TOpcoesLeitura Opcoes() const {
    TOpcoesLeitura opcoes;
    opcoes.nomeArquivo = "RET104.ret";
    return opcoes;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  TBoleto b;
};

TEST_F(CaixaSigcbRetorno400, Arquivo) {
  // Only a refused entry reads its motive, and only one that is not zero.
  Lido recusa = Ocorrencia(toRetornoRegistroRecusado, "99", "99-Rejeição do Título", "0");
  recusa.motivos = {"25"};
  recusa.descricoesMotivos = {"Dígito do Nosso Número não confere"};
  // Both "00" and "AB" read as a refusal without motive, so this value is expected twice; unlike
  // layout 240, a non-numeric motive does not refuse the file.
  const Lido recusaSemMotivo = Ocorrencia(toRetornoRegistroRecusado, "99", "99-Rejeição do Título", "0");
  // Code 31 keeps its tariff, 350 read as 3.50, and, not being a refusal, drops its motive "05".
  const Lido tarifa = Ocorrencia(toRetornoTarifaDeManutencaoDeTitulosVencidos, "31", "31-Tarifa sobre Título Vencido",
                                 "3.50");
  // The DDA kinds have no code back in this layout.
  const Lido dda = Ocorrencia(toRetornoTituloDDAReconhecidoPagador, "", "", "0");
  Lido desconhecido = Ocorrencia(toTipoOcorrenciaNenhum, "77", "77-Ocorrência desconhecida", "0");

  // Order read: payment, refusals with motives 25, 00 and AB, a tariff, a type-2 line that is
  // skipped, a type-7 line read as DDA, and unknown code 77. Seven títulos result.
  const TRetornoLido lido = Ler({Header(), kPagamento, Detalhe("99", "25", 0), Detalhe("99", "00", 0), Detalhe("99", "AB", 0),
       Detalhe("31", "05", 350),
       // A line of another record type is no detail; type 7 is one.
       Trocar(kPagamento, {{1, "2"}}), Trocar(Detalhe("51", "  ", 0), {{1, "7"}}), Detalhe("77", "  ", 0),
       kTrailer});

  EXPECT_EQ(Lista(lido),
            (std::vector<Lido>{kPago, recusa, recusaSemMotivo, recusaSemMotivo, tarifa, dda, desconhecido}));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2026, 12, 21));
  // Rebuilt from modality "14" at 57 and the nosso número at 59, with its check digit.
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), "14000000000000003-0");
}

// Dates of zeros are none; the título keeps what it had.
TEST_F(CaixaSigcbRetorno400, DatasZeradas) {
  Lido esperado = kPago;
  // Only the zeroed occurrence and due dates become empty TDateTime; every other field reads as in
  // kPago.
  esperado.dataOcorrencia = esperado.vencimento = TDateTime();
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kPagamento, {{111, "000000"}, {147, "000000"}}), kTrailer})),
            std::vector<Lido>{esperado});
}

TEST_F(CaixaSigcbRetorno400, ModalidadeInvalida_ErroComLinha) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamento, Trocar(kPagamento, {{57, "31"}}), kTrailer}); }),
            "Linha 3, posições 57-58 (Carteira): Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
}

// Agency (27-30) and beneficiary code (31-37) are compared as numbers.
TEST_F(CaixaSigcbRetorno400, ArquivoRecusado) {
  const struct {
    const char* nome;
    std::string header, mensagem;
  } casos[] = {
      {"outro banco", Header("0432", "123456", "237"), "Arquivo de retorno de banco diferente do Cedente"},
      {"outra agência", Header("0433"),
       "Agencia: 0433 \\ Conta: 123456 do arquivo não correspondem aos dados do Cedente!"},
      {"outro código", Header("0432", "654321"),
       "Agencia: 0432 \\ Conta: 654321 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, kPagamento, kTrailer}); }), c.mensagem);
  }
  // Agency "432" and code "0123456" are accepted for 0432/123456, because both are compared as
  // numbers.
  EXPECT_EQ(Lista(Ler({Header("432", "0123456"), kPagamento, kTrailer})), std::vector<Lido>{kPago});
  TRetornoLido r;
  r.cedente = b.Cedente;
  // The bank's own LerRetorno also refuses bank 237, quoting the file name from Opcoes.
  EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno(c400, Vistas({Header("0432", "123456", "237"), kTrailer}), Opcoes(), r); }),
            "RET104.retnão é um arquivo de retorno do Caixa Economica Federal");
}

// The result carries the file's beneficiary; the configured one stays as
// it was.
TEST_F(CaixaSigcbRetorno400, CedenteDoArquivo) {
  TBoleto outro;
  outro.TipoCobranca = cobCaixaEconomica;
  outro.LeCedenteRetorno = true;
  const TRetornoLido lido = teste_retorno::Ler(outro, Arquivo({Header("0433", "654321"), kPagamento, kTrailer}));
  EXPECT_EQ(lido.cedente.Nome, "VELBOR COMERCIO LTDA");
  // Agency "0433" from the file comes back padded to five digits.
  EXPECT_EQ(lido.cedente.Agencia, "00433");
  EXPECT_EQ(lido.cedente.CodigoCedente, "654321");
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPago});
  EXPECT_EQ(outro.Cedente.Nome, "");
}

TEST_F(CaixaSigcbRetorno400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kPagamento, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 390, 394, "NumeroArquivo"}});
}

}  // namespace
