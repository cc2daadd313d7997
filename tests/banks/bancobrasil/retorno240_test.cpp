#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boleto.h"
#include "retorno_apoio.h"
#include "engine/apoio.h"
#include "erro.h"
#include "leitura.h"

namespace {

using namespace teste_retorno;


std::string Header(const std::string& banco = "001", const std::string& inscricao = "2",
                   const std::string& numero = "07412553000109") {
  return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {18, inscricao}, {19, numero}, {33, "001234567"},
                        {42, "0014"}, {46, "17"}, {48, "019"}, {53, "01606"}, {58, "3"}, {59, "000006809350"},
                        {71, "1"}, {73, "EMPRESA TESTE LTDA"}, {103, "BANCO DO BRASIL S.A."}, {143, "2"},
                        {144, "15032025"}, {152, "101500"}, {158, "000042"}, {164, "083"}});
}

const std::string kHeaderLote = Registro(240, {{1, "001"}, {4, "0001"}, {8, "1"}, {9, "T"}, {14, "045"}});
const std::string kTrailerLote = Registro(240, {{1, "001"}, {4, "0001"}, {8, "5"}});
const std::string kTrailer = Registro(240, {{1, "001"}, {4, "9999"}, {8, "9"}});

// Seven-digit convênio: 38-57 hold the convênio and the título's ten digits.
// The carteira is one position, 58.
const std::string kPagamentoT = Registro(
    240, {{1, "001"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"}, {18, "01606"}, {23, "3"},
          {24, "000006809350"}, {36, "1"}, {38, "12345670000000123"}, {58, "7"}, {59, "NF-0001234"},
          {74, "10032025"}, {82, Z(15, 150000)}, {97, "001"}, {100, "01606"}, {105, "3"}, {106, "PEDIDO-4711"},
          {131, "09"}, {133, "2"}, {134, "000000000000000"}, {149, "PAGADOR TESTE"}, {199, Z(15, 350)},
          {214, "01"}});

const std::string kPagamentoU = Registro(
    240, {{1, "001"}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, 525)},
          {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, 147555)}, {93, Z(15, 147205)},
          {108, Z(15, 120)}, {123, Z(15, 30)}, {138, "15032025"}, {146, "17032025"}});

const Lido kPagamento{.nossoNumero = "0000000123",
                      .carteira = "07",
                      .seuNumero = T("PEDIDO-4711", 25),
                      .numeroDocumento = T("NF-0001234", 15),
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "06",
                      .descricao = "06 – Liquidação",
                      .motivos = {"01"},
                      .descricoesMotivos = {"01-Por saldo"},
                      .codigoLiquidacao = "06",
                      .dataOcorrencia = Data(2025, 3, 15),
                      .dataCredito = Data(2025, 3, 17),
                      .tarifa = D("3.50"),
                      .recebido = D("1472.05"),
                      .pago = D("1475.55"),
                      .juros = D("5.25"),
                      .desconto = D("20.00"),
                      .abatimento = D("10.00"),
                      .iof = D("0.15"),
                      .outrasDespesas = D("1.20"),
                      .outrosCreditos = D("0.30")};

// What segment T alone gives: no values, dates or settlement code of U.
Lido SoSegmentoT(Lido l) {
  l.codigoLiquidacao.clear();
  l.dataOcorrencia = l.dataCredito = TDateTime();
  l.recebido = l.pago = l.juros = l.desconto = l.abatimento = l.iof = l.outrasDespesas = l.outrosCreditos =
      Dinheiro();
  return l;
}

// A segment U with no values and the given dates.
std::string SegmentoUSemValores(const std::string& ocorrencia, const std::string& dataOcorrencia,
                                const std::string& dataCredito) {
  return Registro(240, {{1, "001"}, {4, "0001"}, {8, "3"}, {9, "00004"}, {14, "U"}, {16, ocorrencia},
                        {18, std::string(120, '0')}, {138, dataOcorrencia}, {146, dataCredito}});
}

class RetornoBB240 : public testing::Test {
 protected:
  RetornoBB240() {
    b.TipoCobranca = cobBancoDoBrasil;
    TCedente c;
    c.Agencia = "1606";
    c.AgenciaDigito = "3";
    c.Conta = "6809350";
    c.ContaDigito = "1";
    c.Convenio = "1234567";
    c.CNPJCPF = "07412553000109";
    c.CodigoCedente = "1234567";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    TOpcoesLeitura opcoes;
    opcoes.nomeArquivo = "CBR6430.ret";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  TBoleto b;
};

TEST_F(RetornoBB240, Arquivo) {
  Lido registro = SoSegmentoT(kPagamento);
  registro.tipo = toRetornoRegistroConfirmado;
  registro.codigoBanco = "02";
  registro.descricao = "02 – Entrada confirmada";
  // Unlike the generic reader, this bank keeps a "00" motive.
  registro.motivos = {"00"};
  registro.descricoesMotivos = {"00-Por meio magnético"};
  registro.codigoLiquidacao = "02";
  registro.dataOcorrencia = Data(2025, 3, 15);

  Lido recusa = SoSegmentoT(kPagamento);
  recusa.tipo = toRetornoRegistroRecusado;
  recusa.codigoBanco = "03";
  recusa.descricao = "03 – Entrada Rejeitada";
  recusa.motivos = {"A1", "03", "A9", "00"};
  recusa.descricoesMotivos = {"Quantidade de pagamentos parciais inválida", "03-Código do segmento inválido",
                              "Não autoriza pagamento parcial", ""};

  // Eight zeros are no date, in T and in U alike.
  Lido tarifa = SoSegmentoT(kPagamento);
  tarifa.tipo = toRetornoDebitoTarifas;
  tarifa.codigoBanco = "28";
  tarifa.descricao = "28 – Débito de Tarifas/Custas";
  tarifa.motivos = {"03"};
  tarifa.descricoesMotivos = {"03-Tarifa de Sustação de Protesto"};
  tarifa.vencimento = TDateTime();
  tarifa.valorDocumento = Dinheiro();
  tarifa.tarifa = D("4.50");
  tarifa.codigoLiquidacao = "28";

  const TRetornoLido lido = Ler({Header(), kHeaderLote,
       // A segment U before any T belongs to no título.
       kPagamentoU, kPagamentoT, kPagamentoU,
       // Segments other than T and U say nothing here.
       Trocar(kPagamentoU, {{14, "Y"}, {18, Z(15, 999999)}, {146, "01012024"}}),
       Trocar(kPagamentoT, {{16, "02"}, {214, "00"}}), SegmentoUSemValores("02", "15032025", "00000000"),
       Trocar(kPagamentoT, {{16, "03"}, {214, "A103  A900"}}),
       Trocar(kPagamentoT, {{16, "28"}, {74, "00000000"}, {82, Z(15, 0)}, {199, Z(15, 450)}, {214, "03"}}),
       SegmentoUSemValores("28", "00000000", "00000000"), kTrailerLote, kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamento, registro, recusa, tarifa}));
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// Where the título's own digits sit in 38-57 depends on the convênio. The
// carteira at 58 is read first: without it the nosso número has no size.
TEST_F(RetornoBB240, NossoNumeroPeloConvenio_CarteiraLidaAntes) {
  const struct {
    const char* nome;
    const char* convenio;
    const char* area;
    const char* nossoNumero;
  } casos[] = {
      {"convênio de 4: 42-48", "1234", "12345678901", "5678901"},
      {"convênio de 5: 44-48", "12345", "01234598765", "98765"},
      // Carteira "07" gives a six-digit convênio eleven digits.
      {"convênio de 6: 44-48", "123456", "12345698765", "00000098765"},
      {"convênio de 7: 45-54", "1234567", "12345671234567890", "1234567890"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.Cedente.Convenio = c.convenio;
    Lido esperado = kPagamento;
    esperado.nossoNumero = c.nossoNumero;
    EXPECT_EQ(Lista(Ler({Header(), Trocar(kPagamentoT, {{38, T(c.area, 20)}}), kPagamentoU, kTrailer})),
              std::vector<Lido>{esperado});
  }
}

// Seventeen digits with a six-digit convênio are a free number, which only
// carteiras 16 and 18 allow; a one-position carteira is never one of them.
TEST_F(RetornoBB240, NossoNumeroQueNaoCabe_ErroComLinha) {
  b.Cedente.Convenio = "123456";
  EXPECT_EQ(ErroDeLinha([&] {
              Ler({Header(), kHeaderLote, Trocar(kPagamentoT, {{38, "12345600000000077"}}), kPagamentoU, kTrailer});
            }),
            "Linha 3, posições 38-57 (NossoNumero): Tamanho Máximo do Nosso Número é: 11");
}

// An unknown code used to be described as code 02, so an unexpected answer
// of the bank passed for an entry confirmation.
TEST_F(RetornoBB240, CodigoDesconhecido_NaoViraCodigo02) {
  Lido esperado = SoSegmentoT(kPagamento);
  esperado.tipo = toRetornoOutrasOcorrencias;
  esperado.codigoBanco = "99";
  esperado.descricao = "99-Ocorrência desconhecida";
  esperado.motivos = esperado.descricoesMotivos = {};
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kPagamentoT, {{16, "99"}, {214, "  "}}), kTrailer})),
            std::vector<Lido>{esperado});
}

TEST_F(RetornoBB240, ArquivoRecusado) {
  const struct {
    const char* nome;
    std::string header;
    std::string mensagem;
  } casos[] = {
      {"outro banco", Header("237"), "Arquivo de retorno de banco diferente do Cedente"},
      // "000" is this bank's correspondent number: the engine lets it pass,
      // the bank's reader does not.
      {"número correspondente", Header("000"), "CBR6430.retnãoé um arquivo de retorno do Banco do Brasil"},
      {"outro CNPJ", Header("001", "2", "11222333000181"),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
      // A CPF is the eleven digits at 22-32.
      {"CPF num cedente com CNPJ", Header("001", "1", "00052998224725"),
       "CNPJ\\CPF: 52998224725 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, kPagamentoT, kPagamentoU, kTrailer}); }), c.mensagem);
  }
}

TEST_F(RetornoBB240, CedentePessoaFisica) {
  b.Cedente.TipoInscricao = pFisica;
  b.Cedente.CNPJCPF = "52998224725";
  b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
  EXPECT_EQ(Lista(Ler({Header("001", "1", "00052998224725"), kPagamentoT, kPagamentoU, kTrailer})),
            std::vector<Lido>{kPagamento});
}

// Text fields take any bytes as they stand, and a line of bytes that is no
// detail is passed over; an amount of such bytes is damage.
TEST_F(RetornoBB240, BytesQueNaoSaoTexto) {
  Lido binario = kPagamento;
  binario.seuNumero = std::string("\x01\0ÿþ€Ÿ", 11) + T("-4711", 19);
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kPagamentoT, {{106, std::string("\x01\x00\xFF\xFE\x80\x9F", 6)}}),
                       kPagamentoU, std::string("\xFF\xFE\x00\x01\x80\x9F\x01\x02", 8), kTrailer})),
            std::vector<Lido>{binario});

  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamentoT, Trocar(kPagamentoU, {{18, "\x9F" "1"}}), kTrailer}); }),
            "Linha 3, posições 18-32 (ValorMoraJuros): \"Ÿ10000000000525\" não é um número válido");
}

// A segment T that ends before its carteira cannot size its nosso número.
TEST_F(RetornoBB240, LinhaCurta_ErroComLinha) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamentoT, kPagamentoU, kPagamentoT.substr(0, 17), kTrailer}); }),
            "Linha 4, posições 38-57 (NossoNumero): Banco do Brasil requer que a carteira seja informada antes do "
            "Nosso Número.");
}

// When the beneficiary comes from the file, the header gives all of it; the
// convênio loses its leading zeros. The configured one stays as it was.
TEST_F(RetornoBB240, CedenteDoArquivo) {
  TBoleto outro;
  outro.TipoCobranca = cobBancoDoBrasil;
  outro.LeCedenteRetorno = true;
  outro.Cedente.TipoInscricao = pFisica;
  const TRetornoLido lido = teste_retorno::Ler(outro, Arquivo({Header(), kPagamentoT, kPagamentoU, kTrailer}));
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.TipoInscricao, pJuridica);
  EXPECT_EQ(c.Nome, "EMPRESA TESTE LTDA");
  EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
  EXPECT_EQ(c.Convenio, "1234567");
  EXPECT_EQ(c.Agencia, "1606");
  EXPECT_EQ(c.AgenciaDigito, "3");
  EXPECT_EQ(c.Conta, "000006809350");
  EXPECT_EQ(c.ContaDigito, "1");
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamento});
  EXPECT_EQ(outro.Cedente.TipoInscricao, pFisica);
  EXPECT_EQ(outro.Cedente.Nome, "");
  EXPECT_EQ(outro.Cedente.Convenio, "");
}

TEST_F(RetornoBB240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kHeaderLote, kPagamentoT, kPagamentoU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 93, 107, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {4, 138, 145, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
