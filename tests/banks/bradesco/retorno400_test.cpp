/*
 * Tests reading a CNAB 400 return file for bank 237 through LerRetorno. A synthetic payment detail
 * is the base: Outra rewrites it into other occurrences, and OutraLida derives the matching
 * expected values from kPagamentoLido. The fixture's beneficiary is checked against the header's
 * company code and the detail's agência and conta. Ler copies the boleto's LeCedenteRetorno and
 * LerNossoNumeroCompleto flags into the read options on each call, so a test that sets those flags
 * on b before Ler changes how the file is read. Cases cover occurrence and motive texts, type-4
 * PIX lines, the full nosso número, refusals, a ten-digit stored account and taking the
 * beneficiary from the file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "pix.h"
#include "retorno.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// Only the twenty-digit company code at 27 and the bank code at 77 can be replaced. The date at 95
// reads as dataArquivo 15/03/2025 and the number at 109 as numeroArquivo 42, the same field the
// damaged-file test names at columns 109-113.
std::string Header(const std::string& banco = "237", const std::string& empresa = "00000000000004030052") {
  return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, empresa}, {47, "VELBOR COMERCIO LTDA"}, {77, banco},
                        {80, "BRADESCO"}, {95, "150325"}, {101, "01600000"}, {109, "00042"}, {380, "170325"},
                        {395, "000001"}});
}

// Only the first field and the sequence 000009 at 395 are filled; no counts or totals are given.
const std::string kTrailer = Registro(400, {{1, "9201237"}, {395, "000009"}});

// A payment: nosso número 150 of carteira 09 with its check digit 6 at 82,
// the tariff at 176-188 and the amount paid at 254-266.
const std::string kPagamento = Registro(
    400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "000"}, {21, "0009011720403005"}, {37, "2"},
          {38, "PEDIDO-150"}, {63, "00000000"}, {71, "00000000150"}, {82, "6"}, {109, "06"}, {111, "150325"},
          {117, "100150/1"}, {147, "100325"}, {153, Z(13, 10000)}, {166, "237"}, {169, "01172"},
          {176, Z(13, 250)}, {189, Z(13, 120)}, {215, Z(13, 15)}, {228, Z(13, 1000)}, {241, Z(13, 2000)},
          {254, Z(13, 10050)}, {267, Z(13, 525)}, {280, Z(13, 30)}, {296, "170325"}, {319, "0000000000"},
          {395, "000002"}});

// The ten characters at 319 are split into five two-character motives, so an all-zero field gives
// five "00".
const std::vector<std::string> k5Zeros(5, "00");

// Amounts are thirteen digits in cents. Tarifa comes from 176 (250 gives 2.50), outrasDespesas
// from 189, iof from 215, abatimento from 228, desconto from 241, recebido and pago both from 254
// (10050 gives 100.50), juros from 267 and outrosCreditos from 280. The collector is read as bank
// 237 from 166-168 and agência "0117" from the first four characters at 169. numeroDocumento keeps
// its ten characters with trailing spaces.
const Lido kPagamentoLido{.nossoNumero = "00000000150",
                          .carteira = "09",
                          .seuNumero = T("PEDIDO-150", 25),
                          .numeroDocumento = "100150/1  ",
                          .vencimento = Data(2025, 3, 10),
                          .valorDocumento = D("100.00"),
                          .tipo = toRetornoLiquidado,
                          .codigoBanco = "06",
                          .descricao = "06-Liquidação Normal",
                          .motivos = k5Zeros,
                          .descricoesMotivos = std::vector<std::string>(5, "00-Titulo pago com dinheiro"),
                          .dataOcorrencia = Data(2025, 3, 15),
                          .dataCredito = Data(2025, 3, 17),
                          .tarifa = D("2.50"),
                          .recebido = D("100.50"),
                          .pago = D("100.50"),
                          .juros = D("5.25"),
                          .desconto = D("20.00"),
                          .abatimento = D("10.00"),
                          .iof = D("0.15"),
                          .outrasDespesas = D("1.20"),
                          .outrosCreditos = D("0.30"),
                          .bancoCobrador = 237,
                          .agenciaCobradora = "0117"};

// The same título answered otherwise: nothing paid, the collector and the
// credit date gone.
std::string Outra(const std::string& codigo, const std::string& motivos, std::vector<Campo> mais = {}) {
  // Zeros the collector at 166-173, the amounts at 254 and 267 and the credit date at 296. It then
  // sets the occurrence at 109 and the motive field at 319. The extra fields in mais go after
  // these, so callers can add a tariff at 176 or a protest answer at 295.
  std::vector<Campo> campos = {{109, codigo}, {166, "00000000"}, {254, Z(13, 0)}, {267, Z(13, 0)},
                               {296, "000000"}, {319, motivos}};
  campos.insert(campos.end(), mais.begin(), mais.end());
  return Trocar(kPagamento, campos);
}

Lido OutraLida(TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao,
               std::vector<std::string> motivos, std::vector<std::string> descricoes) {
  // Mirrors Outra on the expected side. Recebido, pago and juros become zero and the credit date
  // is cleared. The eight zeros at 166 read as bank 0 and agência "0000". Tariff, desconto,
  // abatimento, iof and the other amounts stay as the detail still carries them.
  Lido l = kPagamentoLido;
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.motivos = std::move(motivos);
  l.descricoesMotivos = std::move(descricoes);
  l.dataCredito = TDateTime();
  l.recebido = l.pago = l.juros = Dinheiro();
  l.bancoCobrador = 0;
  l.agenciaCobradora = "0000";
  return l;
}

std::vector<std::string> Repetir(const std::string& s, size_t n) { return std::vector<std::string>(n, s); }

// Uses the same account as the CNAB 240 tests, plus the name, city and CEP that the Pix test
// passes to MontarEmvDinamico.
class RetornoBradesco400 : public testing::Test {
 protected:
  RetornoBradesco400() {
    b.TipoCobranca = cobBradesco;
    TCedente c;
    c.Agencia = "1172";
    c.AgenciaDigito = "0";
    c.Conta = "0403005";
    c.ContaDigito = "2";
    c.CNPJCPF = "07412553000109";
    c.CodigoCedente = "4030052";
    c.Nome = "Velbor Comércio Ltda";
    c.Cidade = "São Paulo";
    c.CEP = "01310-100";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    TOpcoesLeitura opcoes;
    // The flags are copied from b on every call, so tests set b.LeCedenteRetorno or
    // b.LerNossoNumeroCompleto before calling Ler.
    opcoes.leCedenteRetorno = b.LeCedenteRetorno;
    opcoes.lerNossoNumeroCompleto = b.LerNossoNumeroCompleto;
    opcoes.nomeArquivo = "CB150301.RET";
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), opcoes);
  }
  std::string Erro(const std::vector<std::string>& linhas) const {
    return MensagemDe([&] { Ler(linhas); });
  }
  TBoleto b;
};

// Payment, entry, refusals with and without motives, tariff, protest
// answer, the PIX answers and a code this layout does not have.
TEST_F(RetornoBradesco400, Ocorrencias) {
  // For occurrence 02, each all-zero motive is described as accepted.
  const Lido entrada = OutraLida(toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada", k5Zeros,
                                 Repetir("00-Ocorrencia aceita", 5));
  // The motive "P1" in the first slot gets its PIX description, while the other four keep the 02
  // text for "00".
  const Lido entradaPix = OutraLida(toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada",
                                    {"P1", "00", "00", "00", "00"},
                                    {"P1-Registrado com QR CODE PIX", "00-Ocorrencia aceita", "00-Ocorrencia aceita",
                                     "00-Ocorrencia aceita", "00-Ocorrencia aceita"});
  // The refusal motive 09 is described by text alone, and the remaining "00" slots get the generic
  // "00 - Outros Motivos".
  const Lido recusa = OutraLida(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", {"09", "00", "00", "00", "00"},
                                {"Nosso numero duplicado", "00 - Outros Motivos", "00 - Outros Motivos",
                                 "00 - Outros Motivos", "00 - Outros Motivos"});
  // Outside the occurrences that always explain themselves a zero first
  // motive means none.
  const Lido recusaSemMotivo = OutraLida(toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada", k5Zeros,
                                         {"Sem Motivo", "00 - Outros Motivos", "00 - Outros Motivos",
                                          "00 - Outros Motivos", "00 - Outros Motivos"});
  // Outra writes only "12" at 319, overwriting the first two of the base's ten zeros, so four "00"
  // motives follow.
  Lido tarifa = OutraLida(toRetornoDebitoTarifas, "28", "28-Débito de tarifas/custas", {"12", "00", "00", "00", "00"},
                          {"12-Tarifa de registro", "00 - Outros Motivos", "00 - Outros Motivos",
                           "00 - Outros Motivos", "00 - Outros Motivos"});
  // The replaced field at 176 holds 175, which reads as 1.75.
  tarifa.tarifa = D("1.75");
  // On occurrence 12, the PIX motive P8 gets its own text.
  const Lido abatimento = OutraLida(toRetornoAbatimentoConcedido, "12", "12-Abatimento Concedido",
                                    {"P8", "00", "00", "00", "00"},
                                    {"P8-Alteração não Permitida - QR CODE Pago ou Cancelado", "00 - Outros Motivos",
                                     "00 - Outros Motivos", "00 - Outros Motivos", "00 - Outros Motivos"});
  // For occurrence 19 the motive is the single character at 295, not the 319 field: "A" gives one
  // motive "A - Aceito".
  const Lido protesto = OutraLida(toRetornoRecebimentoInstrucaoProtestar, "19",
                                  "19-Confirmação Recebimento Instrução de Protesto", {"A"}, {"A - Aceito"});
  // With 295 left blank, the motive is kept as " " but described as "D - Desprezado".
  const Lido protestoDesprezado = OutraLida(toRetornoRecebimentoInstrucaoProtestar, "19",
                                            "19-Confirmação Recebimento Instrução de Protesto", {" "},
                                            {"D - Desprezado"});
  // Code 04 exists only in CNAB 240: here it is an unknown code, kept as
  // read instead of being shown as an entry.
  const Lido desconhecido = OutraLida(toRetornoOutrasOcorrencias, "04", "04-Ocorrência desconhecida", k5Zeros,
                                      {"Sem Motivo", "00 - Outros Motivos", "00 - Outros Motivos",
                                       "00 - Outros Motivos", "00 - Outros Motivos"});
  // All ten details sit between one header and one trailer and are returned in this order.
  const TRetornoLido lido =
      Ler({Header(), kPagamento, Outra("02", "0000000000"), Outra("02", "P100000000"),
           Outra("03", "0900000000"), Outra("03", "          "), Outra("28", "12", {{176, Z(13, 175)}}),
           Outra("12", "P800000000"), Outra("19", "0000000000", {{295, "A"}}), Outra("19", "0000000000"),
           Outra("04", "0000000000"), kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamentoLido, entrada, entradaPix, recusa, recusaSemMotivo, tarifa,
                                            abatimento, protesto, protestoDesprezado, desconhecido}));
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  // The credit date 17/03/2025 ends up as the file's credit posting date.
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));
  EXPECT_EQ(lido.cedente.TipoInscricao, pJuridica);
}

// A line "4" after a registration gives the título the location and txId of
// its PIX charge and the dynamic code built from them for the configured
// beneficiary; a line missing either, or one before any detail, gives none.
TEST_F(RetornoBradesco400, Pix) {
  // A type-4 line with the PIX location at 29, the txId at 106 and its sequence at 395.
  auto pix = [](const std::string& url, const std::string& txId) {
    return Registro(400, {{1, "4"}, {29, url}, {106, txId}, {395, "000003"}});
  };
  const std::string url = "qrpix.bradesco.com.br/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca25";
  // The first PIX line comes before any detail and is dropped. The second follows a registration
  // and completes it. The third has no txId and the fourth no location, so the last two
  // registrations get no PIX data.
  const TRetornoLido lido =
      Ler({Header(), pix(url, "ANTES0001"), Outra("02", "P100000000"), pix(url, "BRADESCO0000000000000001"),
           Outra("02", "P100000000"), pix(url, ""), Outra("02", "P100000000"), pix("", "BRADESCO0000000000000003"),
           kTrailer});

  Lido comPix = OutraLida(toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada", {"P1", "00", "00", "00", "00"},
                          {"P1-Registrado com QR CODE PIX", "00-Ocorrencia aceita", "00-Ocorrencia aceita",
                           "00-Ocorrencia aceita", "00-Ocorrencia aceita"});
  // semPix is copied before the PIX fields are set, so it keeps the registration alone.
  Lido semPix = comPix;
  comPix.pixUrl = url;
  comPix.pixTxId = "BRADESCO0000000000000001";
  // The dynamic code is built from the location, the fixture's name and city, and its CEP without
  // the hyphen.
  comPix.emv = MontarEmvDinamico(url, "Velbor Comércio Ltda", "São Paulo", "01310100");
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{comPix, semPix, semPix}));
  // The code stored on the first título must make ProblemaEmv report nothing.
  EXPECT_EQ(ProblemaEmv(lido.titulos[0].QrCode->emv), "");
}

// The whole field, check digit included, when so asked; a file read
// without asking, after a refusal, gets the bank's eleven digits.
TEST_F(RetornoBradesco400, NossoNumeroCompleto) {
  b.LerNossoNumeroCompleto = true;
  // With the flag on, the twelve characters at 71-82 are kept: "00000000150" and its digit "6"
  // give "000000001506". A detail with "P" in the digit place comes back as "000000000002".
  const TRetornoLido lido = Ler({Header(), kPagamento, Trocar(kPagamento, {{71, "00000000002P"}}), kTrailer});
  ASSERT_EQ(lido.titulos.size(), 2u);
  EXPECT_EQ(lido.titulos[0].NossoNumero, "000000001506");
  EXPECT_EQ(lido.titulos[1].NossoNumero, "000000000002");

  // A wrong company code is refused with the flag on as well; b is then reused with the flag off.
  EXPECT_EQ(Erro({Header("237", "00000000000001234567"), kPagamento, kTrailer}), "Código da Empresa do arquivo inválido");

  b.LerNossoNumeroCompleto = false;
  // With the flag off, only the eleven digits at 71-81 are read, so the "P" at 82 never reaches
  // the título.
  EXPECT_EQ(Ler({Header(), Trocar(kPagamento, {{71, "00000000002P"}}), kTrailer}).titulos[0].NossoNumero,
            "00000000002");
}

// Header and detail variants, each expected to stop the read with the exact message given. The
// detail's agência at 25 and conta at 30 are compared with the beneficiary, and the message quotes
// the file's values.
TEST_F(RetornoBradesco400, Recusas) {
  const struct {
    const char* nome;
    std::vector<std::string> linhas;
    const char* mensagem;
  } casos[] = {
      {"outro banco", {Header("341"), kPagamento, kTrailer}, "Arquivo de retorno de banco diferente do Cedente"},
      // "000" passes the engine's check (no correspondent bank) and stops
      // in the reader.
      {"banco zerado", {Header("000"), kPagamento, kTrailer}, "CB150301.RETnão é um arquivo de retorno do BRADESCO"},
      {"outra empresa", {Header("237", "00000000000004030053"), kPagamento, kTrailer},
       "Código da Empresa do arquivo inválido"},
      {"outra agência", {Header(), Trocar(kPagamento, {{25, "01173"}}), kTrailer},
       "Agencia: 1173 \\ Conta: 0403005 do arquivo não correspondem aos dados do Cedente!"},
      {"outra conta", {Header(), Trocar(kPagamento, {{30, "0403006"}}), kTrailer},
       "Agencia: 1172 \\ Conta: 0403006 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Erro(c.linhas), c.mensagem);
  }
}

// The account is checked against its last digits: an account held with ten
// digits matches the file's seven.
TEST_F(RetornoBradesco400, ContaGuardadaComDezDigitos) {
  // A stored account of "0000403005" ends in the file's seven digits "0403005", so the payment
  // reads exactly as with the fixture's account.
  b.Cedente.Conta = "0000403005";
  EXPECT_EQ(Lista(Ler({Header(), kPagamento, kTrailer})), std::vector<Lido>{kPagamentoLido});
}

// Taking the beneficiary from the file: its company code, name, agência and
// conta; a registration the file gets wrong leaves the configured one.
TEST_F(RetornoBradesco400, CedenteDoArquivo) {
  b.LeCedenteRetorno = true;
  // The header carries a different company code and the detail a different CNPJ, and this read
  // does not refuse either.
  const TRetornoLido lido =
      Ler({Header("237", "00000000000009999999"), Trocar(kPagamento, {{4, "11222333000182"}}), kTrailer});
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.CodigoCedente, "00000000000009999999");
  EXPECT_EQ(c.Nome, "VELBOR COMERCIO LTDA");
  EXPECT_EQ(c.Agencia, "1172");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.Conta, "0403005");
  EXPECT_EQ(c.ContaDigito, "2");
  // The configured CNPJ is returned punctuated, not the one from the detail.
  EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
  EXPECT_EQ(Lista(lido), std::vector<Lido>{kPagamentoLido});
  // Only the returned copy takes the file's values; b.Cedente keeps its configured code.
  EXPECT_EQ(b.Cedente.CodigoCedente, "4030052");
}

// The generic reader with this bank's values.
TEST_F(RetornoBradesco400, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kPagamento, kTrailer},
                                  .titulo = 0,
                                  .valor = {2, 267, 279, "ValorMoraJuros"},
                                  .valorLido = &Lido::juros,
                                  .data = {2, 111, 116, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 109, 113, "NumeroArquivo"}});
}

}  // namespace
