/*
 * Checks the reader of 240-column return files for bank 104 by feeding it lines built field by
 * field and comparing the títulos it yields with expected Lido values. Header and Lote build the
 * file and lot headers with overridable fields. The k* records are one paid título in segments T
 * and U, W builds a motive segment, and Trocar overwrites chosen positions to derive other
 * occurrences from the paid one. The fixture normalizes one beneficiary through the bank's
 * NormalizarCedente and reads each file through LerRetorno under the name RET104.ret. The tests
 * then vary headers and records to cover occurrences, modalities, beneficiary checks and layout
 * widths.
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

// The defaults match the fixture's beneficiary: bank at 1, registration kind at 18, agency "00432"
// at 53, code "1234560" at 59 and layout version at 164. The "000042" at 158 comes back as file
// number 42.
std::string Header(const std::string& banco = "104", const std::string& versao = "050",
                   const std::string& codigo = "1234560", const std::string& agencia = "00432",
                   const std::string& inscricao = "2") {
  return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {18, inscricao}, {19, "07412553000109"},
                        {33, std::string(20, '0')}, {53, agencia}, {58, "7"}, {59, codigo},
                        {73, "VELBOR COMERCIO LTDA"}, {103, "CAIXA ECONOMICA FEDERAL"}, {143, "2"},
                        {144, "21122026"}, {152, "083000"}, {158, "000042"}, {164, versao}});
}

// The lot header carries the registration compared and the file's dates.
std::string Lote(const std::string& inscricao = "2", const std::string& numero = "007412553000109") {
  // The registration is 15 wide (19-33), so a CNPJ carries one leading zero ("007412553000109")
  // and a CPF four ("000052998224725").
  return Registro(240, {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "T"}, {10, "01"}, {14, "030"}, {18, inscricao},
                        {19, numero}, {34, "1234560"}, {54, "00432"}, {59, "7"}, {60, "123456"},
                        {74, "VELBOR COMERCIO LTDA"}, {184, "00000042"}, {192, "21122026"}, {200, "22122026"}});
}

// The file must end with the type-9 file trailer; SemTitulos shows a file without it being
// refused.
const std::string kTrailerLote = Registro(240, {{1, "104"}, {4, "0001"}, {8, "5"}, {18, "000011"}});
const std::string kTrailer = Registro(240, {{1, "104"}, {4, "9999"}, {8, "9"}, {18, "000001"}, {24, "000013"}});

// Paid at a CAIXA agency (channel 03), in cash (01).
const std::string kPagamentoT = Registro(
    240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"}, {18, "00432"}, {23, "7"},
          {24, "1234560"}, {40, "14"}, {42, "000000000000003"}, {58, "1"}, {59, "100003/1"}, {74, "15012027"},
          {82, Z(15, 123456)}, {97, "104"}, {100, "00432"}, {105, "7"}, {106, "PEDIDO-3"}, {131, "09"}, {133, "1"},
          {134, "000052998224725"}, {149, "JOSE DA CONCEICAO"}, {199, Z(15, 250)}, {214, "0301"}});

// Amounts are cents padded to 15 digits. 525 reads as juros 5.25, 2000 as desconto 20.00, 1000 as
// abatimento 10.00, 15 as IOF 0.15, 120981 as pago 1209.81, 120731 as recebido 1207.31, 120 as
// outras despesas 1.20 and 30 as outros créditos 0.30. The dates at 138 and 146 become the
// occurrence and credit dates.
const std::string kPagamentoU = Registro(
    240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, 525)},
          {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, 120981)}, {93, Z(15, 120731)},
          {108, Z(15, 120)}, {123, Z(15, 30)}, {138, "20122026"}, {146, "22122026"}});

// Builds a W segment with its occurrence code at 16 and one motive at 29-30. Its motive joins the
// título of the latest T, so a W before any T is dropped.
std::string W(const std::string& codigo, const std::string& motivo) {
  return Registro(240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, "00009"}, {14, "W"}, {16, codigo}, {29, motivo}});
}

// The título read from kPagamentoT then kPagamentoU. Modality "14" gives carteira "RG", 123456 at
// 82 gives 1234.56, tariff 250 at 199 gives 2.50, and "0301" at 214 gives liquidation code "03".
// Bank 104 and agency "00432" at 97-104 give the collector.
const Lido kPagamento{.nossoNumero = "000000000000003",
                      .carteira = "RG",
                      .seuNumero = "PEDIDO-3",
                      .numeroDocumento = T("100003/1", 11),
                      .vencimento = Data(2027, 1, 15),
                      .valorDocumento = D("1234.56"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "06",
                      .descricao = "06-Liquidação",
                      .codigoLiquidacao = "03",
                      .descricaoLiquidacao = "Agências CAIXA",
                      .dataOcorrencia = Data(2026, 12, 20),
                      .dataCredito = Data(2026, 12, 22),
                      .tarifa = D("2.50"),
                      .recebido = D("1207.31"),
                      .pago = D("1209.81"),
                      .juros = D("5.25"),
                      .desconto = D("20.00"),
                      .abatimento = D("10.00"),
                      .iof = D("0.15"),
                      .outrasDespesas = D("1.20"),
                      .outrosCreditos = D("0.30"),
                      .bancoCobrador = 104,
                      .agenciaCobradora = "00432"};

// What segment T of a título not paid gives: no collector, no values of U.
Lido SemPagamento(Lido l) {
  l.codigoLiquidacao = l.descricaoLiquidacao = "";
  l.dataOcorrencia = l.dataCredito = TDateTime();
  l.recebido = l.pago = l.juros = l.desconto = l.abatimento = l.iof = l.outrasDespesas = l.outrosCreditos =
      Dinheiro();
  // The collecting agency is read even when zero, so it comes back as "00000" rather than empty.
  l.agenciaCobradora = "00000";
  return l;
}

// Each test starts from one beneficiary normalized by the bank's own rules. Configurar lets a test
// supply the CNPJ/CPF, registration kind or code before normalization, while name, agency and
// account stay fixed.
class CaixaSigcbRetorno240 : public testing::Test {
 protected:
  CaixaSigcbRetorno240() {
    b.TipoCobranca = cobCaixaEconomica;
    Configurar(TCedente{});
  }
  void Configurar(TCedente c) {
    c.Nome = "Velbor Comercio Ltda";
    // Keeps a CNPJCPF or code the test set, filling the default only when it is empty.
    if (c.CNPJCPF.empty()) c.CNPJCPF = "07412553000109";
    c.Agencia = "0432";
    c.AgenciaDigito = "7";
    c.Conta = "98765";
    c.ContaDigito = "4";
    if (c.CodigoCedente.empty()) c.CodigoCedente = "123456";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  TOpcoesLeitura Opcoes() const {
    TOpcoesLeitura opcoes;
    // The name is set so messages that quote the file name can be compared (see ArquivoRecusado).
    opcoes.nomeArquivo = "RET104.ret";
    return opcoes;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  TBoleto b;
};

TEST_F(CaixaSigcbRetorno240, Arquivo) {
  // Refused entry: the motive of T without its leading zero, then those of
  // the W segments as written.
  Lido recusa = SemPagamento(kPagamento);
  recusa.tipo = toRetornoRegistroRecusado;
  recusa.codigoBanco = "03";
  recusa.descricao = "03-Entrada Rejeitada";
  recusa.motivos = {"8", "09", "48"};
  recusa.descricoesMotivos = {"08-Nosso Número Inválido", "09-Nosso Número Duplicado", "48-CEP Inválido"};
  // The refusal has no tariff because its T has zero at 199, and its date, 21 Dec 2026, comes from
  // its U at 138.
  recusa.tarifa = Dinheiro();
  recusa.dataOcorrencia = Data(2026, 12, 21);

  // A tariff's motive comes in segment W only.
  Lido tarifa = SemPagamento(kPagamento);
  tarifa.tipo = toRetornoDebitoTarifas;
  tarifa.codigoBanco = "28";
  tarifa.descricao = "28-Débito de Tarifas/Custas";
  // The tariff's T has zeros for due date and value, which read as empty.
  tarifa.vencimento = TDateTime();
  tarifa.valorDocumento = Dinheiro();
  tarifa.tarifa = D("3.50");
  tarifa.motivos = {"08"};
  tarifa.descricoesMotivos = {"08-Custas de Protesto"};

  // Code 17 has no code back in this layout: no description.
  Lido aposBaixa = kPagamento;
  // The code-17 título keeps T's tariff 2.50 and collector, but with no U after it there are no
  // amounts or dates. Its "0201" at 214 gives channel "02".
  aposBaixa.tipo = toRetornoLiquidadoAposBaixaOuNaoRegistro;
  aposBaixa.codigoBanco = aposBaixa.descricao = "";
  aposBaixa.codigoLiquidacao = "02";
  aposBaixa.descricaoLiquidacao = "Casa Lotérica";
  aposBaixa.dataOcorrencia = aposBaixa.dataCredito = TDateTime();
  aposBaixa.recebido = aposBaixa.pago = aposBaixa.juros = aposBaixa.desconto = aposBaixa.abatimento = aposBaixa.iof =
      aposBaixa.outrasDespesas = aposBaixa.outrosCreditos = Dinheiro();

  Lido desconhecido = SemPagamento(kPagamento);
  desconhecido.tipo = toTipoOcorrenciaNenhum;
  desconhecido.codigoBanco = "77";
  desconhecido.descricao = "77-Ocorrência desconhecida";

  // Stray U and W come first, then a full payment, then a refusal spread over T, W, U and W, a
  // tariff with its W, a code-17 payment with no U, and an unknown code 77. Five títulos come back
  // in that order.
  const TRetornoLido lido = Ler({Header(), Lote(),
       // U and W before any T belong to no título.
       kPagamentoU, W("03", "48"),
       kPagamentoT, kPagamentoU,
       Trocar(kPagamentoT, {{16, "03"}, {97, "000"}, {100, "00000"}, {105, " "}, {199, Z(15, 0)}, {214, "08  "}}),
       W("03", "09"), Trocar(kPagamentoU, {{16, "03"}, {18, std::string(120, '0')}, {138, "21122026"},
                                           {146, "00000000"}}),
       W("03", "48"),
       Trocar(kPagamentoT, {{16, "28"}, {74, "00000000"}, {82, Z(15, 0)}, {97, "000"}, {100, "00000"},
                            {105, " "}, {199, Z(15, 350)}, {214, "08  "}}),
       W("28", "08"),
       Trocar(kPagamentoT, {{16, "17"}, {214, "0201"}}),
       Trocar(kPagamentoT, {{16, "77"}, {97, "000"}, {100, "00000"}, {105, " "}, {214, "    "}}),
       kTrailerLote, kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamento, recusa, tarifa, aposBaixa, desconhecido}));
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2026, 12, 21));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2026, 12, 22));

  // Payer kind "1" at 133 reads as pFisica; the 15-digit registration is kept as written, leading
  // zeros included.
  const TTitulo& pago = lido.titulos[0];
  EXPECT_EQ(pago.Liquidacao->FormaPagto, "Dinheiro");
  EXPECT_EQ(pago.Liquidacao->Origem, "");
  EXPECT_EQ(pago.Sacado.Pessoa, pFisica);
  EXPECT_EQ(pago.Sacado.CNPJCPF, "000052998224725");
  EXPECT_EQ(pago.Sacado.NomeSacado, T("JOSE DA CONCEICAO", 40));
  // The posting finds the receivable by the number printed on its slip.
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, pago), "14000000000000003-0");
  // titulos[3] is the code-17 título, whose "01" after the channel gives the same cash form as the
  // full payment.
  EXPECT_EQ(lido.titulos[3].Liquidacao->FormaPagto, "Dinheiro");
}

// The modality gives the carteira and who issued the slip, so the printed
// number comes back as it was issued; none leaves the carteira empty.
TEST_F(CaixaSigcbRetorno240, ModalidadeDaCarteira) {
  // Modality at 40-41: 14 and 24 are slips the beneficiary issued, 11 and 21 slips the bank
  // issued, for RG and SR respectively. "00" and blanks leave the carteira empty and the issuer at
  // tceCedente.
  const struct {
    const char* modalidade;
    const char* carteira;
    TCarteiraEnvio envio;
  } casos[] = {{"14", "RG", tceCedente}, {"11", "RG", tceBanco}, {"24", "SR", tceCedente},
               {"21", "SR", tceBanco},   {"00", "", tceCedente},  {"  ", "", tceCedente}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modalidade);
    const TRetornoLido lido = Ler({Header(), Lote(), Trocar(kPagamentoT, {{40, c.modalidade}}), kTrailer});
    ASSERT_EQ(lido.titulos.size(), 1u);
    const TTitulo& t = lido.titulos[0];
    EXPECT_EQ(t.Carteira, c.carteira);
    EXPECT_EQ(t.CarteiraEnvio, c.envio);
    // The printed number is rebuilt only where a carteira was read: modality, the 15-digit nosso
    // número, a dash and the check digit.
    if (*c.carteira)
      EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, t),
                std::string(c.modalidade) + "000000000000003-" + b.Banco().CalcularDigitoVerificador(lido.cedente, t));
  }
  EXPECT_EQ(ErroDeLinha([&] {
              Ler({Header(), Lote(), kPagamentoT, kPagamentoU, Trocar(kPagamentoT, {{40, "12"}}), kTrailer});
            }),
            "Linha 5, posições 40-41 (Carteira): Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
}

// A motive that is not a number refuses the file.
TEST_F(CaixaSigcbRetorno240, MotivoNaoNumerico_ErroComLinha) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), Lote(), kPagamentoT, W("06", "A1"), kPagamentoU, kTrailer}); }),
            "Linha 4, posições 29-30 (Motivo): \"A1\" não é um número válido");
}

// The beneficiary is checked by the agency alone (53-57, its digit apart)
// and by the code at 59-64 (59-65 in layout 047), and by the lot header's
// registration.
TEST_F(CaixaSigcbRetorno240, ArquivoRecusado) {
  // Each case changes one header. The message shows agency and code as read, so "1234570" shows as
  // 123457 (six digits in layout 050), while layout 047 shows all seven.
  const struct {
    const char* nome;
    std::string header, lote;
    std::string mensagem;
  } casos[] = {
      {"outro banco", Header("237"), Lote(), "Arquivo de retorno de banco diferente do Cedente"},
      {"outra agência", Header("104", "050", "1234560", "00433"), Lote(),
       "Agencia: 00433 \\ Conta: 123456 do arquivo não correspondem aos dados do Cedente!"},
      {"outro código", Header("104", "050", "1234570"), Lote(),
       "Agencia: 00432 \\ Conta: 123457 do arquivo não correspondem aos dados do Cedente!"},
      {"código de sete no layout 047", Header("104", "047", "1234567"), Lote(),
       "Agencia: 00432 \\ Conta: 1234567 do arquivo não correspondem aos dados do Cedente!"},
      {"outro CNPJ", Header(), Lote("2", "011222333000181"),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
      {"CPF num cedente com CNPJ", Header("104", "050", "1234560", "00432", "1"), Lote("1", "000052998224725"),
       "CNPJ\\CPF: 52998224725 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, c.lote, kPagamentoT, kPagamentoU, kTrailer}); }), c.mensagem);
  }
  // The reader checks the bank itself too, for a caller that skips the
  // engine's check.
  TRetornoLido r;
  // The bank's own LerRetorno is called on the parsed lines with a result preset to the configured
  // beneficiary. Bank 237 is refused there too, and the message carries the file name from Opcoes.
  r.cedente = b.Cedente;
  EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno(c240, Vistas({Header("237"), Lote(), kTrailer}), Opcoes(), r); }),
            "RET104.retnão é um arquivo de retorno do Caixa Economica Federal");
}

// Layout 047 carries a seven-character code at 59-65.
TEST_F(CaixaSigcbRetorno240, Layout047_CodigoDeSete) {
  TCedente c;
  c.CodigoCedente = "1234567";
  Configurar(c);
  // With a seven-character code configured, the 047 header matches it whole. Under header 050 the
  // same code reads only as "123456" and is refused.
  EXPECT_EQ(Lista(Ler({Header("104", "047", "1234567"), Lote(), kPagamentoT, kPagamentoU, kTrailer})),
            std::vector<Lido>{kPagamento});
  EXPECT_EQ(MensagemDe([&] { Ler({Header("104", "050", "1234567"), Lote(), kTrailer}); }),
            "Agencia: 00432 \\ Conta: 123456 do arquivo não correspondem aos dados do Cedente!");
}

// Position 18 of the file header always gives the beneficiary's kind of
// registration; a CPF is compared by its eleven digits at 23-33.
TEST_F(CaixaSigcbRetorno240, CedentePessoaFisica) {
  TCedente c;
  c.TipoInscricao = pFisica;
  c.CNPJCPF = "52998224725";
  Configurar(c);
  // Header kind "1" at 18 and a CPF in the lot header with four leading zeros; the result's
  // beneficiary keeps pFisica.
  const TRetornoLido lido = Ler({Header("104", "050", "1234560", "00432", "1"), Lote("1", "000052998224725"),
                                 kPagamentoT, kPagamentoU, kTrailer});
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamento});
  EXPECT_EQ(lido.cedente.TipoInscricao, pFisica);
}

// The result carries the file's beneficiary; the configured one stays as
// it was.
TEST_F(CaixaSigcbRetorno240, CedenteDoArquivo) {
  // With no beneficiary configured and LeCedenteRetorno set, the result's beneficiary is taken
  // from the file. The expected values show the CNPJ formatted and the agency as five digits.
  TBoleto outro;
  outro.TipoCobranca = cobCaixaEconomica;
  outro.LeCedenteRetorno = true;
  const TRetornoLido lido = teste_retorno::Ler(outro, Arquivo({Header(), Lote("1"), kPagamentoT, kPagamentoU, kTrailer}));
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
  EXPECT_EQ(c.Agencia, "00432");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.Conta, "0000012345");
  EXPECT_EQ(c.ContaDigito, "6");
  EXPECT_EQ(c.CodigoCedente, "123456");
  // Checked by the file header's kind, kept by the lot header's.
  EXPECT_EQ(c.TipoInscricao, pFisica);
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamento});
  // The TBoleto passed in is untouched: its beneficiary keeps an empty name and the default
  // pJuridica.
  EXPECT_EQ(outro.Cedente.Nome, "");
  EXPECT_EQ(outro.Cedente.TipoInscricao, pJuridica);
}

// Headers and trailers alone read as a file without títulos; the file
// header alone lost the rest of the file.
TEST_F(CaixaSigcbRetorno240, SemTitulos) {
  const TRetornoLido lido = Ler({Header(), Lote(), kTrailerLote, kTrailer});
  EXPECT_TRUE(lido.titulos.empty());
  // A file of headers and trailers alone still yields the header's file number.
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header()}); }),
            "Linha 1, posições 8-8 (TipoRegistro): a última linha não é o trailer do arquivo (registro tipo 9): "
            "arquivo incompleto ou sem trailer");
}

TEST_F(CaixaSigcbRetorno240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), Lote(), kPagamentoT, kPagamentoU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 93, 107, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {4, 138, 145, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
