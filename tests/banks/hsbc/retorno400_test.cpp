#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boleto.h"
#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"
#include "hsbc/hsbc.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

std::string Header(const std::string& servico = "COBRANCA", const std::string& banco = "399") {
  return Registro(400, {{1, "02RETORNO01"}, {12, servico}, {28, "0207"}, {38, "12345"}, {43, "08"},
                        {47, "VELBOR COMERCIO LTDA"}, {77, banco}, {80, "HSBC"}, {95, "150325"},
                        {109, "00001234567"}, {120, "170325"}, {389, "00042"}, {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "902399"}, {395, "000009"}});

// Registered collection: carteira code 1 and the printed nosso número,
// convênio 76543, the título's 00003 and its digit 1.
const std::string kPagamento = Registro(
    400, {{1, "1"}, {2, "14"}, {4, "07412553000109"}, {38, "PEDIDO-4711"}, {108, "1"}, {109, "06"},
          {111, "150325"}, {117, "NF-0001234"}, {127, "76543000031"}, {147, "100325"}, {153, Z(13, 150000)},
          {176, Z(13, 350)}, {228, Z(13, 1000)}, {241, Z(13, 2000)}, {254, Z(13, 147555)}, {267, Z(13, 525)},
          {319, "00"}, {395, "000002"}});

const Lido kPagamentoLido{.nossoNumero = "00003",
                          .carteira = "CSB",
                          .seuNumero = T("PEDIDO-4711", 25),
                          .numeroDocumento = "NF-0001234",
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("1500.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação normal",
                          .motivos = {"00"},
                          .descricoesMotivos = {"00-Titulo pago com dinheiro"},
                          .dataOcorrencia = Data(2025, 3, 15),
                          .tarifa = D("3.50"),
                          .recebido = D("1475.55"),
                          .juros = D("5.25"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00")};

// The same detail with another occurrence and motives, and nothing paid.
std::string Ocorrencia(const std::string& codigo, const std::string& motivos) {
  return Trocar(kPagamento, {{109, codigo}, {254, Z(13, 0)}, {267, Z(13, 0)}, {319, T(motivos, 10)}});
}

Lido OcorrenciaLida(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao,
                    std::vector<std::string> motivos, std::vector<std::string> descricoes) {
  Lido l = kPagamentoLido;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.motivos = std::move(motivos);
  l.descricoesMotivos = std::move(descricoes);
  l.recebido = l.juros = Dinheiro();
  return l;
}

const TBancoHSBC& hsbc = RegrasHSBC();

class RetornoHSBC400 : public testing::Test {
 protected:
  RetornoHSBC400() {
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
    TOpcoesLeitura o;
    o.leCedenteRetorno = b.LeCedenteRetorno;
    o.nomeArquivo = "CBR.ret";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), o);
  }
  TBoleto b;
};

// Payment, entry, rejection with motives, tariff, and the other motive rules.
TEST_F(RetornoHSBC400, Ocorrencias) {
  const TRetornoLido lido = Ler({Header(), kPagamento, Ocorrencia("02", ""), Ocorrencia("03", "0810"), Ocorrencia("03", ""),
       Trocar(Ocorrencia("28", "1213"), {{176, Z(13, 290)}}), Ocorrencia("06", "00000015"), Ocorrencia("16", "15"),
       Trocar(Ocorrencia("19", ""), {{295, "A"}}), Trocar(Ocorrencia("19", ""), {{295, "X"}}), Ocorrencia("87", ""),
       Ocorrencia("99", "99"), Trocar(kPagamento, {{1, "2"}}), kTrailer});
  Lido tarifa = OcorrenciaLida(toRetornoDebitoTarifas, "28", "28-Débito de tarifas/custas", {"12", "13"},
                               {"12-Tarifa de registro", "13-Tarifa titulo pago no Bradesco"});
  tarifa.tarifa = D("2.90");
  EXPECT_EQ(Lista(lido),
            (std::vector<Lido>{
                kPagamentoLido,
                OcorrenciaLida(toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada", {"00"},
                               {"00-Ocorrencia aceita"}),
                OcorrenciaLida(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", {"08", "10"},
                               {"Nosso numero invalido", "Carteira invalida"}),
                OcorrenciaLida(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", {"00"}, {"Sem Motivo"}),
                tarifa,
                // Only motives that are not zero follow the first.
                OcorrenciaLida(toRetornoLiquidado, "06", "06-Liquidação normal", {"00", "15"},
                               {"00-Titulo pago com dinheiro", "15-Titulo pago com cheque"}),
                OcorrenciaLida(toRetornoLiquidado, "06", "06-Liquidação normal", {"15"}, {"15-Titulo pago com cheque"}),
                OcorrenciaLida(toRetornoRecebimentoInstrucaoProtestar, "19",
                               "19-Confirmação Recebimento Instrução de Protesto", {"A"}, {"A - Aceito"}),
                OcorrenciaLida(toRetornoRecebimentoInstrucaoProtestar, "19",
                               "19-Confirmação Recebimento Instrução de Protesto", {"X"}, {"D - Desprezado"}),
                OcorrenciaLida(toRetornoOutrasOcorrencias, "87", "87-Ocorrência desconhecida", {"00"}, {"Sem Motivo"}),
                OcorrenciaLida(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", {"99"}, {"99 - Outros Motivos"}),
            }));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));
}

// The título comes back as the CSB título whose printed number is the one
// read, so the workflows find it by the number printed on its slip.
TEST_F(RetornoHSBC400, TituloCSB_VoltaComONumeroImpresso) {
  const TRetornoLido lido = Ler({Header(), kPagamento, kTrailer});
  ASSERT_EQ(lido.titulos.size(), 1u);
  EXPECT_EQ(hsbc.MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), "76543000031");
}

// A number that is not one of this convênio's (or whose digit does not
// check) is kept as the file gives it, under the carteira as read: it can
// never be taken for the título with the same five digits.
TEST_F(RetornoHSBC400, NumeroDeOutroConvenio_FicaComoLido) {
  const TRetornoLido lido = Ler({Header(), Trocar(kPagamento, {{127, "12345000031"}}),
                                 Trocar(kPagamento, {{127, "76543000032"}}), Trocar(kPagamento, {{108, "2"}}), kTrailer});
  Lido outro = kPagamentoLido;
  outro.carteira = "001";
  outro.nossoNumero = "0012345000031";
  Lido digito = outro;
  digito.nossoNumero = "0076543000032";
  Lido carteira2 = outro;
  carteira2.carteira = "002";
  carteira2.nossoNumero = "0076543000031";
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{outro, digito, carteira2}));
  EXPECT_EQ(hsbc.MontarCampoNossoNumero(lido.cedente, lido.titulos[0]).substr(0, 14), "0012345000031-");
}

// After a CSB título, the reader still takes a thirteen-digit width for the
// other carteiras.
TEST_F(RetornoHSBC400, DepoisDeTituloCSB_LeNumerosDeTrezeDigitos) {
  const TRetornoLido lido = Ler({Header(), kPagamento, Trocar(kPagamento, {{108, "2"}}), kTrailer});
  ASSERT_EQ(lido.titulos.size(), 2u);
  EXPECT_EQ(lido.titulos[0].NossoNumero, "00003");
  EXPECT_EQ(lido.titulos[1].NossoNumero, "0076543000031");
}

// A CNR file: number at 63-75, the beneficiary's own number at 117-122, a
// credit date per título, no credit date in the header, and the CNPJ left
// alone.
TEST_F(RetornoHSBC400, ArquivoCNR) {
  b.Cedente.CNPJCPF = "11.222.333/0001-81";
  const std::string cnr = Registro(
      400, {{1, "1"}, {2, "14"}, {4, "11222333000181"}, {63, "0000000012345"}, {83, "170325"}, {108, "2"},
            {109, "06"}, {111, "150325"}, {117, "123456-001"}, {127, "99999999999"}, {147, "100325"},
            {153, Z(13, 10000)}, {176, Z(13, 150)}, {254, Z(13, 10000)}, {319, "00"}, {395, "000002"}});
  const TRetornoLido lido = Ler({Header("COBRANCA CNR"), cnr, Trocar(cnr, {{83, "000000"}}), kTrailer});
  Lido esperado{.nossoNumero = "0000000012345",
                .carteira = "002",
                .seuNumero = "123456",
                .numeroDocumento = "123456-001",
                .vencimento = Data(2025, 3, 10),
                .valorDocumento = D("100.00"),
                .tipo = toRetornoLiquidado,
                .codigoBanco = "06",
                .descricao = "06-Liquidação normal",
                .motivos = {"00"},
                .descricoesMotivos = {"00-Titulo pago com dinheiro"},
                .dataOcorrencia = Data(2025, 3, 15),
                .dataCredito = Data(2025, 3, 17),
                .tarifa = D("1.50"),
                .recebido = D("100.00")};
  Lido semCredito = esperado;
  semCredito.dataCredito = TDateTime();
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{esperado, semCredito}));
  EXPECT_EQ(lido.dataCreditoLanc, TDateTime());
  EXPECT_EQ(lido.cedente.CNPJCPF, "11.222.333/0001-81");
  EXPECT_EQ(hsbc.MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), "0000000012345-544");
}

// What the checks passed is stated as the file's beneficiary; the configured
// one stays as it was.
TEST_F(RetornoHSBC400, CedenteDoArquivo) {
  b.Cedente.CNPJCPF = "529.982.247-25";
  const TCedente c = Ler({Header(), Trocar(kPagamento, {{2, "11"}, {4, "00052998224725"}}), kTrailer}).cedente;
  EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(c.TipoInscricao, pFisica);
  EXPECT_EQ(c.Agencia, "0207");
  EXPECT_EQ(c.AgenciaDigito, "");
  EXPECT_EQ(c.Conta, "12345");
  EXPECT_EQ(c.ContaDigito, "08");
  EXPECT_EQ(c.CNPJCPF, "529.982.247-25");
  EXPECT_EQ(b.Cedente.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(b.Cedente.ContaDigito, "8");
}

TEST_F(RetornoHSBC400, ArquivoRecusado) {
  const struct {
    const char* nome;
    std::string header, detalhe;
    std::string mensagem;
  } casos[] = {
      {"outro banco", Header("COBRANCA", "237"), kPagamento, "Arquivo de retorno de banco diferente do Cedente"},
      // "000" passes the engine as the correspondent number; the reader
      // wants its own.
      {"número correspondente", Header("COBRANCA", "000"), kPagamento, "CBR.retnão é um arquivo de retorno do HSBC"},
      {"outro CNPJ", Header(), Trocar(kPagamento, {{4, "11222333000181"}}), "CNPJ\\CPF do arquivo inválido"},
      {"outro cedente", Trocar(Header(), {{109, "00007654321"}}), kPagamento,
       "Cedente do arquivo inválido\r\rInformado = 1234567\rEsperado = 00007654321"},
      {"cedente que não é número", Trocar(Header(), {{109, "ABC"}}), kPagamento,
       "Cedente do arquivo inválido\r\rInformado = 1234567\rEsperado = ABC01234567"},
      {"outra agência", Trocar(Header(), {{28, "0208"}}), kPagamento,
       "Agencia do arquivo inválido\r\rInformado = 0207\rEsperado = 0208"},
      {"outra conta", Trocar(Header(), {{38, "12346"}}), kPagamento,
       "Conta do arquivo inválido\r\rInformado = 12345\rEsperado = 12346"},
      {"conta que não é número", Trocar(Header(), {{38, "1234X"}}), kPagamento,
       "Conta do arquivo inválido\r\rInformado = 12345\rEsperado = -1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, c.detalhe, kTrailer}); }), c.mensagem);
  }
}

// An account of more than five digits ("0001234567", zero-filled to the
// base's width, or "1234567", to this bank's) fits no five positions: the
// return names it by the field of seven the remittance wrote.
TEST_F(RetornoHSBC400, ContaLongaPeloCampoDaRemessa) {
  for (const char* conta : {"0001234567", "1234567"}) {
    SCOPED_TRACE(conta);
    b.Cedente.Conta = conta;
    EXPECT_EQ(Ler({Trocar(Header(), {{38, "1234567"}}), kPagamento, kTrailer}).titulos.size(), 1u);
    EXPECT_EQ(MensagemDe([&] { Ler({Trocar(Header(), {{38, "1234568"}}), kPagamento, kTrailer}); }),
              "Conta do arquivo inválido\r\rInformado = 1234567\rEsperado = 12345");
  }
}

// A header that names the account by the remittance's field of seven
// ("0123458": account 12345, digit 8) leaves the beneficiary's account as it
// was; read at 38-42 and 43-44 it would be 01234-58, and the slips issued
// after the reading would carry that account in their barcodes.
TEST_F(RetornoHSBC400, ContaPeloCampoDaRemessa_NaoMudaAContaDoCedente) {
  auto barras = [&](const TCedente& c) {
    TTitulo t = hsbc.NovoTitulo(c);
    t.Carteira = "CSB";
    t.NossoNumero = "3";
    t.Vencimento = Data(2026, 12, 31);
    t.ValorDocumento = D("1.00");
    hsbc.NormalizarTitulo(c, t);
    return MontarCodigoBarras(hsbc, c, t);
  };
  ASSERT_EQ(barras(b.Cedente), "39997167700000001007654300003102071234508001");
  const TRetornoLido lido = Ler({Trocar(Header(), {{38, "0123458"}}), kPagamento, kTrailer});
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
  EXPECT_EQ(lido.cedente.Conta, "12345");
  EXPECT_EQ(lido.cedente.ContaDigito, "8");
  EXPECT_EQ(barras(lido.cedente), barras(b.Cedente));
}

// A header that leaves the beneficiary code blank is checked by CNPJ,
// agency and account alone.
TEST_F(RetornoHSBC400, CodigoDoCedenteEmBranco) {
  EXPECT_EQ(Lista(Ler({Trocar(Header(), {{109, std::string(11, ' ')}}), kPagamento, kTrailer})),
            std::vector<Lido>{kPagamentoLido});
}

// The beneficiary taken from the file: no checks at all.
TEST_F(RetornoHSBC400, LeCedenteRetorno) {
  b.LeCedenteRetorno = true;
  const TRetornoLido lido =
      Ler({Trocar(Header(), {{28, "0208"}, {38, "54321"}, {109, "00007654321"}}), kPagamento, kTrailer});
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
  EXPECT_EQ(lido.cedente.Agencia, "0208");
  EXPECT_EQ(lido.cedente.Conta, "54321");
}

// Occurrence and motives must be numbers; the message names the line and
// positions, and nothing of the file is kept.
TEST_F(RetornoHSBC400, CodigoQueNaoEhNumero_ErroComLinha) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamento, Ocorrencia("03", "08AB"), kTrailer}); }),
            "Linha 3, posições 321-322 (Motivo): \"AB\" não é um número válido");
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), Trocar(kPagamento, {{109, "X6"}}), kTrailer}); }),
            "Linha 2, posições 109-110 (CodigoOcorrencia): \"X6\" não é um número válido");
}

// Header and trailer only; a header alone, which lost its trailer; a blank
// line among the details. A file without details states no registration
// and must not clear the beneficiary's, or the next file of the same
// beneficiary is refused.
TEST_F(RetornoHSBC400, ArquivosCurtos_NaoApagamOCNPJ) {
  const TRetornoLido lido = Ler({Header(), kTrailer});
  EXPECT_TRUE(lido.titulos.empty());
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.cedente.CNPJCPF, "07.412.553/0001-09");
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header()}); }),
            "Linha 1, posições 1-1 (TipoRegistro): a última linha não é o trailer do arquivo (registro tipo 9): "
            "arquivo incompleto ou sem trailer");
  EXPECT_EQ(Lista(Ler({Header(), kPagamento, "", kPagamento, kTrailer})),
            (std::vector<Lido>{kPagamentoLido, kPagamentoLido}));
}

TEST_F(RetornoHSBC400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kPagamento, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 389, 393, "NumeroArquivo"}});
}

}  // namespace
