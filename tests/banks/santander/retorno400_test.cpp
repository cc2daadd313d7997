#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno.h"
#include "retorno_apoio.h"
#include "santander/santander.h"

namespace {

using namespace teste_retorno;

std::string Header(const std::string& banco = "033") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "00000000332712345678"}, {47, "VELBOR COMERCIO LTDA"},
                        {77, banco}, {80, "SANTANDER"}, {95, "150325"}, {109, "012345678"}, {392, "042"},
                        {395, "000001"}});
}

const std::string kTrailer = Registro(400, {{1, "902033"}, {395, "000009"}});

// The account is 22-29 followed by 384; the check digit is 385. Both
// interest amounts (202-214 and 267-279) are summed.
const std::string kPagamento = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "3327"}, {22, "01300012"}, {38, "PEDIDO-4711"},
          {63, "0000003"}, {70, "5"}, {108, "5"}, {109, "06"}, {111, "150325"}, {117, "NF-0001234"},
          {135, "00"}, {147, "100325"}, {153, Z(13, 150000)}, {174, "01"}, {176, Z(13, 350)}, {189, Z(13, 120)},
          {202, Z(13, 150)}, {215, Z(13, 15)}, {228, Z(13, 1000)}, {241, Z(13, 2000)}, {254, Z(13, 147555)},
          {267, Z(13, 50)}, {280, Z(13, 30)}, {294, "N"}, {296, "170325"}, {302, "JOSE DA CONCEICAO"},
          {384, "3"}, {385, "4"}, {395, "000002"}});

const Lido kPagamentoLido{.nossoNumero = "000000000003",
                          .carteira = "005",
                          .seuNumero = T("PEDIDO-4711", 25),
                          .numeroDocumento = "NF-0001234",
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("1500.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação",
                          .dataOcorrencia = Data(2025, 3, 15),
                          .dataCredito = Data(2025, 3, 17),
                          .tarifa = D("3.50"),
                          .recebido = D("1475.55"),
                          .juros = D("2.00"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00"),
                          .iof = D("0.15"),
                          .outrasDespesas = D("1.20"),
                          .outrosCreditos = D("0.30")};

// A detail that pays nothing.
std::vector<Campo> SemPagamento() {
  return {{202, Z(13, 0)}, {254, Z(13, 0)}, {267, Z(13, 0)}, {296, "000000"}};
}

Lido SemPagamento(Lido l, TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao) {
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.dataCredito = TDateTime();
  l.recebido = l.juros = Dinheiro();
  return l;
}

const TBancoSantander& santander = RegrasSantander();

class RetornoSantander400 : public testing::Test {
 protected:
  RetornoSantander400() {
    b.TipoCobranca = cobSantander;
    TCedente c;
    c.Nome = "Cedente Configurado";
    c.Agencia = "3327";
    c.AgenciaDigito = "2";
    c.Conta = "13000123";
    c.ContaDigito = "4";
    c.CNPJCPF = "07412553000109";
    c.CodigoCedente = "1234567";
    b.Cedente = santander.NormalizarCedente(c);
  }
  TOpcoesLeitura Opcoes() const {
    TOpcoesLeitura o;
    o.leCedenteRetorno = b.LeCedenteRetorno;
    o.nomeArquivo = "CBR.ret";
    return o;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  // The bank's own reader, past the engine's checks of the file.
  TRetornoLido LerNoBanco(const std::vector<std::string>& linhas) const {
    TRetornoLido r;
    r.cedente = b.Cedente;
    santander.LerRetorno(c400, Vistas(linhas), Opcoes(), r);
    return r;
  }
  TBoleto b;
};

// Payment, entry, rejection with motives, tariff, a protest instruction and
// an unknown code, each compared whole.
TEST_F(RetornoSantander400, Detalhes) {
  const Lido entrada =
      SemPagamento(kPagamentoLido, toRetornoRegistroConfirmado, "02", "02-Entrada Tít.Confirmada");
  Lido recusa = SemPagamento(kPagamentoLido, toRetornoRegistroRecusado, "03", "03-Entrada Tít.Rejeitada");
  recusa.motivos = {"001", "002"};
  recusa.descricoesMotivos = {"001-NOSSO NUMERO NAO NUMERICO", "002-VALOR DO ABATIMENTO NAO NUMERICO"};
  // A motive without a text, and one that is no number.
  Lido recusaSemTexto = recusa;
  recusaSemTexto.motivos = {"999", "0A1", "261"};
  recusaSemTexto.descricoesMotivos = {"999 - Outros Motivos", "000 - Outros Motivos",
                                      "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"};
  Lido tarifa = SemPagamento(kPagamentoLido, toRetornoDebitoTarifas, "28", "28-Débito de tarifas e custas");
  tarifa.tarifa = D("7.90");
  // 19 and 25 read as the same kind, described as 25.
  const Lido protesto = SemPagamento(kPagamentoLido, toRetornoRecebimentoInstrucaoProtestar, "25",
                                     "25-Protestar Título");
  const Lido desconhecido =
      SemPagamento(kPagamentoLido, toRetornoOutrasOcorrencias, "99", "99-Ocorrência desconhecida");

  const TRetornoLido lido = Ler(
      {Header(), kPagamento, Trocar(Trocar(kPagamento, SemPagamento()), {{109, "02"}}),
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "03"}, {135, "01"}, {137, "001002   "}}),
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "03"}, {135, "03"}, {137, "9990A1261"}}),
       // Motives without the flag are not read.
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "02"}, {137, "001"}}),
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "28"}, {176, Z(13, 790)}}),
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "19"}}),
       Trocar(Trocar(kPagamento, SemPagamento()), {{109, "99"}}),
       // Only type 1 lines are títulos.
       Trocar(kPagamento, {{1, "2"}}), kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLido, entrada, recusa, recusaSemTexto, entrada, tarifa,
                                            protesto, desconhecido}));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 15));
  const TTitulo& t = lido.titulos[0];
  EXPECT_EQ(t.EspecieDoc, "DM");
  EXPECT_EQ(t.Aceite, atNao);
  EXPECT_EQ(t.Sacado.NomeSacado, T("JOSE DA CONCEICAO", 36));
}

// The printed number and carteira rebuilt from the returned título are the
// ones the boleto was issued with: what the ERP's posting compares.
TEST_F(RetornoSantander400, CampoNossoNumeroDoTituloEmitido) {
  TTitulo emitido = santander.NovoTitulo(b.Cedente);
  emitido.Carteira = "101";
  emitido.NossoNumero = "0000003";
  santander.NormalizarTitulo(b.Cedente, emitido);
  const TRetornoLido lido = Ler({Header(), kPagamento, kTrailer});
  ASSERT_EQ(lido.titulos.size(), 1u);
  const TTitulo& t = lido.titulos[0];
  EXPECT_EQ(santander.MontarCampoNossoNumero(lido.cedente, t), santander.MontarCampoNossoNumero(b.Cedente, emitido));
  EXPECT_EQ(santander.MontarCampoCarteira(lido.cedente, t), "101");
}

TEST_F(RetornoSantander400, EspecieAceiteECredito) {
  const struct {
    const char* especie;
    const char* sigla;
  } especies[] = {{"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"06", "DS"}, {"07", "LS"},
                  {"08", "BDP"}, {"19", "BCC"}, {"04", ""}, {"  ", ""}};
  std::vector<std::string> linhas{Header()};
  for (const auto& e : especies) linhas.push_back(Trocar(kPagamento, {{174, e.especie}, {294, "A"}, {296, "000000"}}));
  linhas.push_back(kTrailer);
  const TRetornoLido lido = Ler(linhas);
  ASSERT_EQ(lido.titulos.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(especies[i].especie);
    const TTitulo& t = lido.titulos[i];
    EXPECT_EQ(t.EspecieDoc, especies[i].sigla);
    EXPECT_EQ(t.Aceite, atSim);
    EXPECT_EQ(t.DataCredito, TDateTime());
  }
}

// Whatever LeCedenteRetorno says, the file states the beneficiary; the
// configured one stays as it was.
TEST_F(RetornoSantander400, CedenteDoArquivo) {
  for (bool leCedente : {false, true}) {
    SCOPED_TRACE(leCedente);
    b.LeCedenteRetorno = leCedente;
    const TCedente c = Ler({Header(), kPagamento, kTrailer}).cedente;
    EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
    EXPECT_EQ(c.CodigoCedente, "012345678");
    EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
    EXPECT_EQ(c.TipoInscricao, pJuridica);
    EXPECT_EQ(c.Agencia, "3327");
    EXPECT_EQ(c.AgenciaDigito, "0");
    EXPECT_EQ(c.Conta, "00013000123");
    EXPECT_EQ(c.ContaDigito, "4");
    EXPECT_EQ(b.Cedente.Nome, "Cedente Configurado");
    EXPECT_EQ(b.Cedente.AgenciaDigito, "2");
  }
}

// Registration kind 1 is a CPF at 7-17; a registration that is no valid
// number leaves the beneficiary's own.
TEST_F(RetornoSantander400, CedentePessoaFisica) {
  b.Cedente.TipoInscricao = pFisica;
  b.Cedente.CNPJCPF = "529.982.247-25";
  const TCedente c = Ler({Header(), Trocar(kPagamento, {{2, "01"}, {4, "00052998224725"}}), kTrailer}).cedente;
  EXPECT_EQ(c.TipoInscricao, pFisica);
  EXPECT_EQ(c.CNPJCPF, "529.982.247-25");
  b.LeCedenteRetorno = true;
  EXPECT_EQ(Ler({Header(), Trocar(kPagamento, {{2, "01"}, {4, "00052998224700"}}), kTrailer}).cedente.CNPJCPF,
            "529.982.247-25");
}

// A beneficiary whose account came zero-filled to another width (ten
// digits, the base's) is compared by the digits the file carries.
TEST_F(RetornoSantander400, ContaConfiguradaComDezDigitos_Aceita) {
  b.Cedente.Conta = "0013000123";
  EXPECT_EQ(Ler({Header(), kPagamento, kTrailer}).titulos.size(), 1u);
}

// A return of nothing moved has no detail to take the account from: it is
// read, not refused on the trailer's contents.
TEST_F(RetornoSantander400, SoHeaderETrailer_NaoRecusado) {
  const TRetornoLido lido = Ler({Header(), kTrailer});
  EXPECT_TRUE(lido.titulos.empty());
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.cedente.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(lido.cedente.Conta, "00013000123");
  EXPECT_EQ(lido.cedente.AgenciaDigito, "2");
}

TEST_F(RetornoSantander400, Recusas) {
  const struct {
    const char* nome;
    std::string detalhe;
    const char* mensagem;
  } casos[] = {
      {"outra agência", Trocar(kPagamento, {{18, "3328"}}),
       "Agencia: 3328 \\ Conta: 013000123 do arquivo não correspondem aos dados do Cedente!"},
      {"outra conta", Trocar(kPagamento, {{384, "9"}}),
       "Agencia: 3327 \\ Conta: 013000129 do arquivo não correspondem aos dados do Cedente!"},
      {"conta em branco", Trocar(kPagamento, {{22, "        "}, {384, " "}}),
       "Agencia: 3327 \\ Conta: 00000000000 do arquivo não correspondem aos dados do Cedente!"},
      {"outro CNPJ", Trocar(kPagamento, {{4, "11222333000181"}}),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({Header(), c.detalhe, kTrailer}); }), c.mensagem);
  }
}

// The reader takes 033 and 353; the engine has already refused any other
// bank of the header, so the reader's own refusal is seen when it is
// called directly.
TEST_F(RetornoSantander400, NumeroDoBanco) {
  EXPECT_EQ(MensagemDe([&] { Ler({Header("353"), kPagamento, kTrailer}); }),
            "Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(LerNoBanco({Header("353"), kPagamento, kTrailer}).titulos.size(), 1u);
  EXPECT_EQ(MensagemDe([&] { LerNoBanco({Header("341"), kPagamento, kTrailer}); }),
            "CBR.retnão é um arquivo de retorno do BANCO SANTANDER");
  EXPECT_EQ(MensagemDe([&] { LerNoBanco({Header("X33"), kPagamento, kTrailer}); }),
            "CBR.retnão é um arquivo de retorno do BANCO SANTANDER");
  // With the beneficiary taken from the file, a file under 353 is this
  // bank's.
  b.TipoCobranca = cobNenhum;
  b.LeCedenteRetorno = true;
  const TRetornoLido lido = Ler({Header("353"), kPagamento, kTrailer});
  EXPECT_EQ(lido.banco, &santander);
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
}

// An empty line is no record, and counts as a line of the file; a line
// shorter than a record was cut.
TEST_F(RetornoSantander400, LinhasCurtas) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamento, "", "1", kTrailer}); }),
            "Linha 4, posições 2-400 (Registro): linha cortada: tem 1 das 400 posições do registro");
}

TEST_F(RetornoSantander400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kPagamento, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 254, 266, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 392, 394, "NumeroArquivo"}});
}

}  // namespace
