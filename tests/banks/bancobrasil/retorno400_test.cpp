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


std::string Header(const std::string& convenio6, const std::string& convenio7, const std::string& banco = "001") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "1606"}, {31, "3"}, {32, "06809350"}, {40, "1"},
                        {41, convenio6}, {47, "EMPRESA TESTE LTDA"}, {77, banco}, {80, "BANCODOBRASIL"},
                        {95, "150325"}, {101, "0000042"}, {150, convenio7}, {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "9201001"}, {395, "000009"}});

// Seven-digit convênio: the nosso número is the convênio followed by the
// título's ten digits. The collecting bank and agency at 166-172 are the
// generic reader's, not this bank's.
const std::string kPagamentoLongo = Registro(
    400, {{1, "7"}, {2, "02"}, {4, "07412553000109"}, {18, "1606"}, {22, "3"}, {23, "06809350"}, {31, "1"},
          {32, "1234567"}, {39, "PEDIDO-4711"}, {64, "12345670000000123"}, {81, "0"}, {87, "01"}, {107, "17"},
          {109, "06"}, {111, "150325"}, {117, "NF-0001234"}, {147, "100325"}, {153, Z(13, 150000)}, {166, "001"},
          {169, "1606"}, {174, "01"}, {176, "170325"}, {182, Z(7, 350)}, {189, Z(13, 120)}, {215, Z(13, 15)},
          {228, Z(13, 1000)}, {241, Z(13, 2000)}, {254, Z(13, 147555)}, {267, Z(13, 525)}, {280, Z(13, 30)},
          {395, "000002"}});

const Lido kPagamentoLongoLido{.nossoNumero = "0000000123",
                               .carteira = "17",
                               .seuNumero = T("PEDIDO-4711", 25),
                               .numeroDocumento = "NF-0001234",
                               .vencimento = Data(2025, 3, 10),
                               .valorDocumento = D("1500.00"),
                               .tipo = toRetornoLiquidado,
                               .codigoBanco = "06",
                               .descricao = "06-Liquidação Normal",
                               .motivos = {"01"},
                               .descricoesMotivos = {"01-Liquidação normal"},
                               .codigoLiquidacao = "06",
                               .descricaoLiquidacao = "06-Liquidação Normal",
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

// Convênio of up to six digits: the nosso número area is 63-73, and the
// part of it that is the título's own depends on the convênio and carteira.
const std::string kPagamentoCurto = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "1606"}, {22, "3"}, {23, "06809350"}, {31, "1"},
          {32, "123456"}, {38, "PEDIDO-4712"}, {63, "12345600077"}, {74, "5"}, {81, "01"}, {107, "17"},
          {109, "06"}, {111, "150325"}, {117, "NF-0001235"}, {147, "100325"}, {153, Z(13, 80000)}, {166, "001"},
          {169, "1606"}, {176, "170325"}, {182, Z(7, 250)}, {189, Z(13, 110)}, {215, Z(13, 14)},
          {228, Z(13, 900)}, {241, Z(13, 1900)}, {254, Z(13, 78000)}, {267, Z(13, 425)}, {280, Z(13, 20)},
          {395, "000002"}});

const Lido kPagamentoCurtoLido{.nossoNumero = "00077",
                               .carteira = "17",
                               .seuNumero = T("PEDIDO-4712", 25),
                               .numeroDocumento = "NF-0001235",
                               .vencimento = Data(2025, 3, 10),
                               .valorDocumento = D("800.00"),
                               .tipo = toRetornoLiquidado,
                               .codigoBanco = "06",
                               .descricao = "06-Liquidação Normal",
                               .motivos = {"01"},
                               .descricoesMotivos = {"01-Liquidação normal"},
                               .codigoLiquidacao = "6",
                               .descricaoLiquidacao = "06-Liquidação Normal",
                               .dataOcorrencia = Data(2025, 3, 15),
                               .dataCredito = Data(2025, 3, 17),
                               .tarifa = D("2.50"),
                               .recebido = D("780.00"),
                               .juros = D("4.25"),
                               .desconto = D("19.00"),
                               .abatimento = D("9.00"),
                               .iof = D("0.14"),
                               .outrasDespesas = D("1.10"),
                               .outrosCreditos = D("0.20")};

// A registration carries no payment: no credit date, nothing received.
std::vector<Campo> SemPagamento() { return {{176, "000000"}, {254, Z(13, 0)}, {267, Z(13, 0)}}; }

Lido SemPagamento(Lido l) {
  l.dataCredito = TDateTime();
  l.recebido = l.juros = Dinheiro();
  return l;
}

// 400 bytes of every kind but line breaks, starting with none of the
// detail record types.
std::string Lixo() {
  std::string r(400, ' ');
  for (size_t i = 0; i < r.size(); ++i) {
    const auto c = static_cast<char>((i * 37 + 200) % 256);
    r[i] = c == '\r' || c == '\n' ? '?' : c;
  }
  return r;
}

class RetornoBB400 : public testing::Test {
 protected:
  RetornoBB400() {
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
    opcoes.leCedenteRetorno = b.LeCedenteRetorno;
    opcoes.nomeArquivo = "CBR6430.ret";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  TBoleto b;
};

TEST_F(RetornoBB400, Convenio7) {
  Lido registro = SemPagamento(kPagamentoLongoLido);
  registro.tipo = toRetornoRegistroConfirmado;
  registro.codigoBanco = "02";
  registro.descricao = "02-Confirmação de Entrada de Título";
  registro.motivos = {"00"};
  registro.descricoesMotivos = {"00 - Outros Motivos"};
  registro.codigoLiquidacao = registro.descricaoLiquidacao = "";

  Lido recusa = kPagamentoLongoLido;
  recusa.tipo = toRetornoComandoRecusado;
  recusa.codigoBanco = "03";
  recusa.descricao = "03-Comando recusado";
  recusa.motivos = {"01"};
  recusa.descricoesMotivos = {"01-Identificação inválida"};
  recusa.codigoLiquidacao = recusa.descricaoLiquidacao = "";

  // This variant reads a motive that is not a number as motive 0, which
  // a refusal has no text for.
  Lido recusaLetras = recusa;
  recusaLetras.motivos = {"AB"};
  recusaLetras.descricoesMotivos = {""};

  Lido negativacao = recusa;
  negativacao.tipo = toRetornoInclusaoNegativacao;
  negativacao.codigoBanco = "85";
  negativacao.descricao = "85 – Inclusão de Negativação";
  negativacao.descricoesMotivos = {"01-Negativação aceita no BB"};

  // Above 86 this variant reads no motive.
  Lido desconhecido = recusa;
  desconhecido.tipo = toRetornoOutrasOcorrencias;
  desconhecido.codigoBanco = "87";
  desconhecido.descricao = "87-Ocorrência desconhecida";
  desconhecido.motivos = desconhecido.descricoesMotivos = {};

  const TRetornoLido lido = Ler({Header("000000", "1234567"), kPagamentoLongo,
       // A line starting "1" is read too, but its position 81 is not a
       // characteristic.
       Trocar(Trocar(kPagamentoLongo, SemPagamento()), {{1, "1"}, {81, "4"}, {87, "00"}, {109, "02"}}),
       Trocar(kPagamentoLongo, {{109, "03"}}), Trocar(kPagamentoLongo, {{87, "AB"}, {109, "03"}}),
       Trocar(kPagamentoLongo, {{109, "85"}}), Trocar(kPagamentoLongo, {{109, "87"}}),
       Trocar(kPagamentoLongo, {{1, "5"}}), kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLongoLido, registro, recusa, recusaLetras, negativacao,
                                             desconhecido}));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.banco, &b.Banco());
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

TEST_F(RetornoBB400, Convenio6) {
  b.Cedente.Convenio = "123456";
  Lido registro = SemPagamento(kPagamentoCurtoLido);
  registro.tipo = toRetornoRegistroConfirmado;
  registro.codigoBanco = "02";
  registro.descricao = "02-Confirmação de Entrada de Título";
  registro.motivos = {"00"};
  registro.descricoesMotivos = {"00 - Outros Motivos"};
  registro.codigoLiquidacao = registro.descricaoLiquidacao = "";

  Lido recusa = kPagamentoCurtoLido;
  recusa.tipo = toRetornoComandoRecusado;
  recusa.codigoBanco = "03";
  recusa.descricao = "03-Comando recusado";
  recusa.motivos = {"02"};
  recusa.descricoesMotivos = {"02-Variação da carteira inválida"};
  recusa.codigoLiquidacao = recusa.descricaoLiquidacao = "";

  // From 85 up this variant always reads a motive.
  Lido despesas = recusa;
  despesas.tipo = toRetornoDespesasProtesto;
  despesas.codigoBanco = "96";
  despesas.descricao = "96-Despesas de Protesto";
  despesas.motivos = {"00"};
  despesas.descricoesMotivos = {"00 - Outros Motivos"};

  const TRetornoLido lido = Ler({Header("123456", "0000000"), kPagamentoCurto,
       Trocar(Trocar(kPagamentoCurto, SemPagamento()), {{81, "00"}, {109, "02"}}),
       Trocar(kPagamentoCurto, {{81, "02"}, {109, "03"}}),
       // Lines starting "7" belong to seven-digit convênios.
       Trocar(kPagamentoCurto, {{1, "7"}}), Trocar(kPagamentoCurto, {{81, "00"}, {109, "96"}}), kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoCurtoLido, registro, recusa, despesas}));
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// How much of 63-73 is the título's own number follows from the size the
// convênio and the carteira give it; normalising then fills it to the size of
// the number it got.
TEST_F(RetornoBB400, NossoNumeroPeloConvenio) {
  const struct {
    const char* nome;
    const char* convenio;
    const char* carteira;
    const char* area;
    const char* nossoNumero;
  } casos[] = {
      {"convênio de 4: 67-73", "1234", "17", "12345678901", "5678901"},
      {"convênio de 5: 69-73", "12345", "17", "01234598765", "98765"},
      {"convênio de 6, carteira 17: 69-73", "123456", "17", "12345600077", "00077"},
      {"convênio de 6, carteira 11: 63-73", "123456", "11", "00000012345", "00000012345"},
      {"convênio de 6, carteira 16: 63-73 como número livre", "123456", "16", "12345600099", "00000012345600099"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.Cedente.Convenio = c.convenio;
    Lido esperado = kPagamentoCurtoLido;
    esperado.nossoNumero = c.nossoNumero;
    esperado.carteira = c.carteira;
    EXPECT_EQ(Lista(Ler({Header("123456", "0000000"), Trocar(kPagamentoCurto, {{63, c.area}, {107, c.carteira}}),
                         kTrailer})),
              std::vector<Lido>{esperado});
  }
}

// An unknown code used to be described as code 02, so an unexpected answer
// of the bank passed for an entry confirmation.
TEST_F(RetornoBB400, CodigoDesconhecido_NaoViraCodigo02) {
  Lido longo = kPagamentoLongoLido;
  longo.tipo = toRetornoOutrasOcorrencias;
  longo.codigoBanco = "99";
  longo.descricao = "99-Ocorrência desconhecida";
  longo.motivos = longo.descricoesMotivos = {};
  longo.codigoLiquidacao = longo.descricaoLiquidacao = "";
  EXPECT_EQ(Lista(Ler({Header("000000", "1234567"), Trocar(kPagamentoLongo, {{109, "99"}}), kTrailer})),
            std::vector<Lido>{longo});

  b.Cedente.Convenio = "123456";
  Lido curto = kPagamentoCurtoLido;
  curto.tipo = toRetornoOutrasOcorrencias;
  curto.codigoBanco = "99";
  curto.descricao = "99-Ocorrência desconhecida";
  curto.motivos = {"00"};
  curto.descricoesMotivos = {"00 - Outros Motivos"};
  curto.codigoLiquidacao = curto.descricaoLiquidacao = "";
  EXPECT_EQ(Lista(Ler({Header("123456", "0000000"), Trocar(kPagamentoCurto, {{81, "00"}, {109, "99"}}), kTrailer})),
            std::vector<Lido>{curto});
}

// Only the lines starting "7" carry the characteristic; a "1" line keeps the
// beneficiary's.
TEST_F(RetornoBB400, CaracteristicaDoTitulo) {
  b.Cedente.CaracTitulo = tcCaucionada;
  const TRetornoLido lido = Ler({Header("000000", "1234567"), Trocar(kPagamentoLongo, {{81, "2"}}), Trocar(kPagamentoLongo, {{81, "4"}}),
       Trocar(kPagamentoLongo, {{81, "7"}}), Trocar(kPagamentoLongo, {{81, "8"}}),
       Trocar(kPagamentoLongo, {{81, "1"}}), Trocar(kPagamentoLongo, {{81, "X"}}),
       Trocar(kPagamentoLongo, {{1, "1"}, {81, "2"}}), kTrailer});
  std::vector<Lido> esperado;
  for (TCaracTitulo c : {tcVinculada, tcDescontada, tcDiretaEspecial, tcVendor, tcSimples, tcSimples, tcCaucionada}) {
    esperado.push_back(kPagamentoLongoLido);
    esperado.back().carac = c;
  }
  EXPECT_EQ(Lista(lido), esperado);
}

// The short variant needs a numeric motive. The message names the file's
// line, blank lines counted.
TEST_F(RetornoBB400, MotivoQueNaoEhNumero_ErroComLinha) {
  b.Cedente.Convenio = "123456";
  EXPECT_EQ(ErroDeLinha([&] {
              Ler({Header("123456", "0000000"), kPagamentoCurto, "",
                   Trocar(kPagamentoCurto, {{81, "X1"}, {109, "03"}}), kPagamentoCurto, kTrailer});
            }),
            "Linha 4, posições 81-82 (Motivo): \"X1\" não é um número válido");
}

TEST_F(RetornoBB400, ArquivoRecusado) {
  const struct {
    const char* nome;
    std::string header;
    std::string mensagem;
  } casos[] = {
      {"outro banco", Header("000000", "1234567", "237"), "Arquivo de retorno de banco diferente do Cedente"},
      // "000" is this bank's correspondent number: the engine lets it pass,
      // the bank's reader does not.
      {"número correspondente", Header("000000", "1234567", "000"),
       "CBR6430.retnão é um arquivo de retorno do Banco do Brasil"},
      {"outra agência", Trocar(Header("000000", "1234567"), {{27, "1607"}}),
       "Agencia: 1607 \\ Conta: 06809350 do arquivo não correspondem aos dados do Cedente!"},
      {"outra conta", Trocar(Header("000000", "1234567"), {{32, "06809351"}}),
       "Agencia: 1606 \\ Conta: 06809351 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, kPagamentoLongo, kTrailer}); }), c.mensagem);
  }
}

// Text fields take any bytes as they stand, and a line of bytes that starts
// with no record type of the variant is no detail; an amount of such bytes
// is damage.
TEST_F(RetornoBB400, BytesQueNaoSaoTexto) {
  Lido binario = kPagamentoLongoLido;
  binario.seuNumero = std::string("\x01\0ÿþ€Ÿ", 11) + T("-4711", 19);
  EXPECT_EQ(Lista(Ler({Header("000000", "1234567"),
                       Trocar(kPagamentoLongo, {{39, std::string("\x01\x00\xFF\xFE\x80\x9F", 6)}}), Lixo(), " ",
                       kTrailer})),
            std::vector<Lido>{binario});

  EXPECT_EQ(ErroDeLinha([&] {
              Ler({Header("000000", "1234567"), Trocar(kPagamentoLongo, {{39, "\xFF"}, {153, "\x80" "12"}}),
                   kTrailer});
            }),
            "Linha 2, posições 153-165 (ValorDocumento): \"€120000150000\" não é um número válido");
}

// Without a carteira the nosso número cannot be sized: the título cannot be
// filled, and the message names the line and the field.
TEST_F(RetornoBB400, SemCarteira_ErroComLinha) {
  const struct {
    const char* nome;
    const char* convenio;
    std::string detalhe;
    std::string mensagem;
  } casos[] = {
      {"convênio de 7", "1234567", kPagamentoLongo,
       "Linha 3, posições 71-80 (NossoNumero): Banco do Brasil requer que a carteira seja informada antes do "
       "Nosso Número."},
      {"convênio de 6", "123456", kPagamentoCurto,
       "Linha 3, posições 63-73 (NossoNumero): Banco do Brasil requer que a carteira seja informada antes do "
       "Nosso Número."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.Cedente.Convenio = c.convenio;
    EXPECT_EQ(ErroDeLinha([&] {
                Ler({Header("123456", "1234567"), c.detalhe, Trocar(c.detalhe, {{107, "  "}}), kTrailer});
              }),
              c.mensagem);
  }
  EXPECT_EQ(MensagemDe([&] { Ler({Lixo(), kTrailer}); }),
            "CBR6430.ret\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
}

// When the beneficiary comes from the file, so does the convênio: the
// six-digit field when it holds a number, else the seven-digit one, which
// also picks the variant. The result carries the file's beneficiary; the
// configured one stays as it was.
TEST_F(RetornoBB400, CedenteDoArquivo) {
  const struct {
    const char* nome;
    std::string header;
    std::string detalhe;
    const char* convenio;
    Lido esperado;
  } casos[] = {
      {"convênio de 7", Header("000000", "1234567"), kPagamentoLongo, "1234567", kPagamentoLongoLido},
      {"convênio de 6", Header("123456", "0000000"), kPagamentoCurto, "123456", kPagamentoCurtoLido},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TBoleto outro;
    outro.TipoCobranca = cobBancoDoBrasil;
    outro.LeCedenteRetorno = true;
    const TRetornoLido lido = teste_retorno::Ler(outro, Arquivo({c.header, c.detalhe, kTrailer}));
    const TCedente& ced = lido.cedente;
    EXPECT_EQ(ced.Convenio, c.convenio);
    EXPECT_EQ(ced.CodigoCedente, c.convenio);
    EXPECT_EQ(ced.Nome, "EMPRESA TESTE LTDA");
    EXPECT_EQ(ced.Agencia, "1606");
    EXPECT_EQ(ced.AgenciaDigito, "3");
    EXPECT_EQ(ced.Conta, "000006809350");
    EXPECT_EQ(ced.ContaDigito, "1");
    EXPECT_EQ(Lista(lido), std::vector<Lido>{c.esperado});
    EXPECT_EQ(outro.Cedente.Nome, "");
    EXPECT_EQ(outro.Cedente.Convenio, "");
    EXPECT_EQ(outro.Cedente.Conta, "");
  }
}

TEST_F(RetornoBB400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header("000000", "1234567"), kPagamentoLongo, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 101, 107, "NumeroArquivo"}});
}

}  // namespace
