#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "pix.h"
#include "itau/itau.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

std::string Header(const std::string& agencia = "0057", const std::string& conta = "12345") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, agencia}, {31, "00"}, {33, conta}, {38, "6"},
                        {47, "VELBOR COMERCIO LTDA"}, {77, "341"}, {80, "BANCO ITAU SA"}, {95, "150325"},
                        {101, "01600BPI"}, {109, "00042"}, {114, "170325"}, {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "9201341"}, {395, "000009"}});

// A payment at another bank's channel: this bank's agência collected it.
const std::string kPagamento = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "0057"}, {22, "00"}, {24, "12345"}, {29, "6"},
          {38, "PEDIDO-4711"}, {63, "00000123"}, {83, "109"}, {86, "000001238"}, {108, "I"}, {109, "06"},
          {111, "150325"}, {117, "NF-0001234"}, {127, "00000123"}, {147, "100325"}, {153, Z(13, 150000)},
          {166, "341"}, {169, "0057"}, {174, "01"}, {176, Z(13, 350)}, {215, Z(13, 15)}, {228, Z(13, 1000)},
          {241, Z(13, 2000)}, {254, Z(13, 147555)}, {267, Z(13, 525)}, {280, Z(13, 30)}, {296, "170325"},
          {302, "0000"}, {325, "JOSE DA CONCEICAO"}, {378, "00000000"}, {393, "BL"}, {395, "000002"}});

const Lido kPagamentoLido{.nossoNumero = "00000123",
                          .carteira = "109",
                          .seuNumero = T("PEDIDO-4711", 25),
                          .numeroDocumento = "NF-0001234",
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("1500.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação Normal",
                          .codigoLiquidacao = "BL",
                          .descricaoLiquidacao = "ITAÚ BANKLINE",
                          .dataOcorrencia = Data(2025, 3, 15),
                          .dataCredito = Data(2025, 3, 17),
                          .tarifa = D("3.50"),
                          .recebido = D("1475.55"),
                          .juros = D("5.25"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00"),
                          .iof = D("0.15"),
                          .outrosCreditos = D("0.30"),
                          .bancoCobrador = 341,
                          .agenciaCobradora = "0057"};

// An occurrence without payment: nothing received, no credit, no channel.
std::string SemPagamento(const std::string& codigo, std::vector<Campo> outros = {}) {
  std::vector<Campo> campos = {{109, codigo}, {166, "000"}, {169, "0000"}, {254, Z(13, 0)}, {267, Z(13, 0)},
                               {296, "000000"}, {393, "  "}};
  campos.insert(campos.end(), outros.begin(), outros.end());
  return Trocar(kPagamento, campos);
}

Lido SemPagamento(TTipoOcorrencia tipo, const char* codigo, const char* descricao) {
  Lido l = kPagamentoLido;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  // The settlement code is kept as it stands, blanks included.
  l.codigoLiquidacao = "  ";
  l.descricaoLiquidacao = "";
  l.dataCredito = TDateTime();
  l.recebido = l.juros = Dinheiro();
  l.bancoCobrador = 0;
  l.agenciaCobradora = "0000";
  return l;
}

class RetornoItau400 : public testing::Test {
 protected:
  RetornoItau400() {
    b.TipoCobranca = cobItau;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.Agencia = "0057";
    c.AgenciaDigito = "8";
    c.Conta = "12345";
    c.ContaDigito = "6";
    c.CNPJCPF = "07412553000109";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    TOpcoesLeitura opcoes;
    opcoes.leCedenteRetorno = b.LeCedenteRetorno;
    opcoes.nomeArquivo = "CN15035A.RET";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  std::string Erro(const std::vector<std::string>& linhas) const {
    return MensagemDe([&] { Ler(linhas); });
  }
  TBoleto b;
};

// Payment, rejection with motives, tariff, a claim of the payer, and codes
// that mean something only in this layout or nothing at all.
TEST_F(RetornoItau400, Ocorrencias) {
  Lido rejeicao = SemPagamento(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada");
  rejeicao.motivos = {"04", "06"};
  rejeicao.descricoesMotivos = {"ESTADO -SIGLA DO ESTADO INVÁLIDA", "06 - Outros Motivos"};

  Lido tarifa = SemPagamento(toRetornoTarifaDeRelacaoDasLiquidacoes, "28", "28-Tarifa de Relação das Liquidações");
  tarifa.tarifa = D("1.20");

  // The payer's claims carry one four-digit motive; the two-digit ones are
  // not read for them.
  Lido alegacao = SemPagamento(toRetornoAlegacaoDoSacado, "25", "25-Alegações do Pagador");
  alegacao.motivos = {"1313"};
  alegacao.descricoesMotivos = {"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"};

  Lido parcial = kPagamentoLido;
  parcial.tipo = toRetornoLiquidadoParcialmente;
  parcial.codigoBanco = "07";
  parcial.descricao = "07-Liquidação Parcial – Cobrança Inteligente";

  Lido negativacao = SemPagamento(toRetornoConfRecPedidoNegativacao, "74",
                                  "74-Instrução de Negativação Expressa Rejeitada");

  // Code 94 exists only in CNAB 240: here it is unknown, and says so.
  Lido desconhecido = SemPagamento(toRetornoOutrasOcorrencias, "94", "94-Ocorrência desconhecida");

  const TRetornoLido lido =
      Ler({Header(), kPagamento, SemPagamento("03", {{378, "00040006"}}), SemPagamento("28", {{176, Z(13, 120)}}),
           SemPagamento("25", {{302, "1313"}, {378, "01000000"}}), Trocar(kPagamento, {{109, "07"}}),
           SemPagamento("74"), SemPagamento("94"), kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLido, rejeicao, tarifa, alegacao, parcial, negativacao,
                                            desconhecido}));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.banco, &RegrasItau());
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));
}

// What the common comparison leaves out: payer's name, kind of document
// and the write-off date.
TEST_F(RetornoItau400, NomeEspecieEBaixa) {
  const TRetornoLido lido = Ler({Header(), kPagamento, SemPagamento("02", {{111, "000000"}, {174, "99"}}),
                                 SemPagamento("02", {{174, "00"}}), SemPagamento("02", {{174, "13"}}), kTrailer});
  const std::vector<TTitulo>& t = lido.titulos;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Sacado.NomeSacado, T("JOSE DA CONCEICAO", 30));
  EXPECT_EQ(t[0].EspecieDoc, "DM");
  EXPECT_EQ(t[0].DataBaixa, Data(2025, 3, 15));
  EXPECT_EQ(t[1].EspecieDoc, "DV");
  EXPECT_EQ(t[1].DataBaixa, TDateTime());
  EXPECT_EQ(t[1].DataOcorrencia, TDateTime());
  EXPECT_EQ(t[2].EspecieDoc, "99");
  EXPECT_EQ(t[3].EspecieDoc, "ND");
}

// A date that is no day of the calendar is no date, and a collecting bank
// that is not a number is none; an amount written as people write it is
// no amount of a return file.
TEST_F(RetornoItau400, CamposIlegiveis) {
  Lido l = kPagamentoLido;
  l.dataCredito = TDateTime();
  l.bancoCobrador = -1;
  EXPECT_EQ(Lista(Ler({Header(), Trocar(kPagamento, {{166, "34X"}, {296, "310299"}}), kTrailer})),
            std::vector<Lido>{l});

  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), Trocar(kPagamento, {{254, "1.475,55     "}}), kTrailer}); }),
            "Linha 2, posições 254-266 (ValorRecebido): \"1.475,55     \" não é um número válido");
}

// Zeros, blanks and anything but a number are no motive.
TEST_F(RetornoItau400, Motivos) {
  struct Caso {
    const char* nome;
    std::string linha;
    std::vector<std::string> motivos;
  } casos[] = {
      {"dois entre zeros", SemPagamento("03", {{378, "00050007"}}), {"05", "07"}},
      {"brancos e letras", SemPagamento("03", {{378, "  AB0900"}}), {"09"}},
      {"sem motivo", SemPagamento("03"), {}},
      {"instrução cancelada, quatro dígitos", SemPagamento("57", {{302, "1156"}}), {"1156"}},
      {"protesto pendente sem motivo", SemPagamento("24", {{302, "0000"}, {378, "0500"}}), {}},
      {"PIX", SemPagamento("02", {{378, "P1P20000"}}), {"P1", "P2"}},
      {"PIX que não existe", SemPagamento("02", {{378, "P9P00000"}}), {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const TRetornoLido lido = Ler({Header(), c.linha, kTrailer});
    ASSERT_EQ(lido.titulos.size(), 1u);
    EXPECT_EQ(lido.titulos[0].Motivos->MotivoRejeicaoComando, c.motivos);
    EXPECT_EQ(lido.titulos[0].Motivos->DescricaoMotivoRejeicaoComando.size(), c.motivos.size());
  }
  const TRetornoLido alteracao = Ler({Header(), SemPagamento("14", {{378, "P8000000"}}), kTrailer});
  EXPECT_EQ(alteracao.titulos[0].Motivos->DescricaoMotivoRejeicaoComando,
            std::vector<std::string_view>{
                "ALTERAÇÃO NÃO PERMITIDA - QR CODE CONCLUÍDO, REMOVIDO PELO PSP OU PELO RECEBEDOR"});
  const TRetornoLido registro = Ler({Header(), SemPagamento("02", {{378, "P1P20000"}}), kTrailer});
  EXPECT_EQ(registro.titulos[0].Motivos->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string_view>{"REGISTRADO COM QR CODE PIX", "REGISTRADO SEM QR CODE PIX"}));
}

// The file states the beneficiary, checked against the configured one
// (same account and registration): the result carries its name, agency
// digit "0" and the account at the bank's width, also when the configured
// account is held at ten digits; the configured one stays as it was.
TEST_F(RetornoItau400, CedenteDoArquivo) {
  b.Cedente.Conta = "0000012345";
  const TRetornoLido lido = Ler({Header(), kPagamento, kTrailer});
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(c.Agencia, "0057");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.Conta, "12345");
  EXPECT_EQ(c.ContaDigito, "6");
  EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
  EXPECT_EQ(c.TipoInscricao, pJuridica);
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
  EXPECT_EQ(b.Cedente.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(b.Cedente.AgenciaDigito, "8");
}

// Kind 01: the beneficiary's CPF is read from 7-17.
TEST_F(RetornoItau400, CedentePessoaFisica) {
  b.Cedente.TipoInscricao = pFisica;
  b.Cedente.CNPJCPF = "52998224725";
  b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
  const TRetornoLido lido = Ler({Header(), Trocar(kPagamento, {{2, "01"}, {4, "00052998224725"}}), kTrailer});
  EXPECT_EQ(lido.cedente.TipoInscricao, pFisica);
  EXPECT_EQ(lido.cedente.CNPJCPF, "529.982.247-25");
  EXPECT_EQ(lido.titulos.size(), 1u);
}

// A file without títulos has no registration to check, and takes none; an
// empty line or a PIX line is no título: a PIX line gives the título before
// it its code, as the bank wrote it (it is checked before it is used), and
// one before any título is passed over.
TEST_F(RetornoItau400, SemTitulosELinhasQueNaoSaoTitulos) {
  const TRetornoLido vazio = Ler({Header(), kTrailer});
  EXPECT_TRUE(vazio.titulos.empty());
  EXPECT_EQ(vazio.numeroArquivo, 42);
  EXPECT_EQ(vazio.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(vazio.cedente.CNPJCPF, "07.412.553/0001-09");

  const std::string emv =
      "00020101021226850014br.gov.bcb.pix2563spi-qrcode.itau.com.br/qr/v2/cobv/"
      "8d1c0a9f2b3e4d5c6a7b8c9d0e1f25204000053039865802BR5920VELBOR COMERCIO LTDA6009SAO PAULO62070503***6304E693";
  const std::string antes = Registro(400, {{1, "3"}, {2, "00020101021226870014BR.GOV.BCB.PIX"}, {395, "000002"}});
  const std::string pix = Registro(400, {{1, "3"}, {2, emv}, {395, "000004"}});
  Lido comPix = kPagamentoLido;
  comPix.emv = emv;
  EXPECT_EQ(Lista(Ler({Header(), antes, "", kPagamento, pix, kPagamento, kTrailer})),
            (std::vector<Lido>{comPix, kPagamentoLido}));
  EXPECT_EQ(ProblemaEmv(emv), "");
}

TEST_F(RetornoItau400, Recusas) {
  EXPECT_EQ(Erro({Header("0058"), kPagamento, kTrailer}),
            "Agencia: 0058 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Erro({Header("0057", "12346"), kPagamento, kTrailer}),
            "Agencia: 0057 \\ Conta: 12346 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Erro({Header(), Trocar(kPagamento, {{4, "11222333000181"}}), kTrailer}),
            "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
  // A line that is no título before the first detail does not hide it.
  EXPECT_EQ(Erro({Header(), Registro(400, {{1, "3"}, {395, "000002"}}), Trocar(kPagamento, {{4, "11222333000181"}}),
                  kTrailer}),
            "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(Erro({Trocar(Header(), {{77, "237"}}), kPagamento, kTrailer}),
            "Arquivo de retorno de banco diferente do Cedente");
  // The reader's own check, for a file the engine let through.
  TOpcoesLeitura opcoes;
  opcoes.nomeArquivo = "CN15035A.RET";
  TRetornoLido r;
  r.cedente = b.Cedente;
  EXPECT_EQ(MensagemDe([&] {
              RegrasItau().LerRetorno(c400, Vistas({Trocar(Header(), {{77, "34X"}}), kPagamento, kTrailer}), opcoes, r);
            }),
            "CN15035A.RETnão é um arquivo de retorno do BANCO ITAU SA");
}

// Taking the beneficiary from the file, an invalid registration is refused
// where it stands.
TEST_F(RetornoItau400, InscricaoInvalidaDoArquivo) {
  b.LeCedenteRetorno = true;
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), Trocar(kPagamento, {{4, "11222333000182"}}), kTrailer}); }),
            "Linha 2, posições 4-17 (CNPJCPF): CNPJ inválido.");
}

TEST_F(RetornoItau400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kPagamento, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 296, 301, "DataCredito"},
                                  .dataLida = &Lido::dataCredito,
                                  .numeroArquivo = {1, 109, 113, "NumeroArquivo"}});
}

}  // namespace
