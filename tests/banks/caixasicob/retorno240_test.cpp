/*
 * Reads SICOB CNAB 240 return files built record by record with Registro and checks what the
 * reader makes of them. The fixture holds a TBoleto with a normalized beneficiary and reads
 * through LerRetorno with that beneficiary and a fixed file name. A settlement's segments T and U
 * fill kLiquidacaoLida; other cases patch the occurrence code and motive in T and expect the
 * amounts that come from U to stay empty. Further tests cover taking the beneficiary from the
 * file, refusals when the file names another beneficiary, a remittance given to the return reader,
 * and damaged lines.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "caixasicob/caixasicob.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno_apoio.h"

namespace {

using namespace teste_retorno;

// Position 143 is the file's kind: 2 here is a return, while the 1 passed in NaoERetorno marks a
// remittance. 144 holds the file date and 158 the file number 42.
std::string Header(const std::string& tipo = "2", const std::string& agencia = "01234") {
  return Registro(240, {{1, "10400000"}, {18, "2"}, {19, "07412553000109"}, {53, agencia}, {63, "00012345"},
                        {72, "2"}, {73, "CEDENTE DO ARQUIVO LTDA"}, {143, tipo}, {144, "15032025"},
                        {158, "000042"}});
}

// The 15-digit inscription at 19 is compared with the beneficiary's CNPJ; Recusas passes another
// one and expects a refusal.
std::string Lote(const std::string& inscricao = "007412553000109") {
  return Registro(240, {{1, "10400011T01"}, {18, "2"}, {19, inscricao}, {200, "17032025"}});
}

const std::string kTrailerLote = Registro(240, {{1, "10400015"}});
const std::string kTrailer = Registro(240, {{1, "10499999"}});

// A settlement at the bank's own counter of nosso número 9000000123.
const std::string kSegmentoT = Registro(
    240, {{1, "1040001300001T 06"}, {47, "9000000123"}, {59, "PEDIDO-301"}, {74, "10032025"},
          {82, Z(15, 150000)}, {106, "NF-0001234"}, {199, Z(15, 350)}, {214, "03"}});
// Positions 93-107 hold another amount, which this bank's reader leaves.
const std::string kSegmentoU = Registro(
    240, {{1, "1040001300002U 06"}, {18, Z(15, 525)}, {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)},
          {78, Z(15, 147555)}, {93, Z(15, 999999)}, {108, Z(15, 120)}, {123, Z(15, 30)}, {138, "15032025"},
          {146, "17032025"}});

const Lido kLiquidacaoLida{.nossoNumero = "9000000123",
                           .seuNumero = T("PEDIDO-301", 11),
                           .numeroDocumento = T("NF-0001234", 25),
                           .vencimento = Data(2025, 3, 10),
                           .valorDocumento = D("1500.00"),
                           .tipo = toRetornoLiquidado,
                           .codigoBanco = "06",
                           .descricao = "06-Liquidação",
                           .motivos = {"03"},
                           .descricoesMotivos = {"03-Liquidação no próprio Banco."},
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

// Each test gets a new TBoleto whose beneficiary is normalized once in the constructor; tests that
// change b do so before calling Ler.
class RetornoCaixaSicob240 : public testing::Test {
 protected:
  RetornoCaixaSicob240() {
    b.TipoCobranca = cobCaixaSicob;
    TCedente c;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "1234";
    c.Conta = "12345";
    c.ContaDigito = "2";
    c.CodigoCedente = "87000012345";
    c.Convenio = "123456";
    b.Cedente = b.Banco().NormalizarCedente(c);
  }
  // leCedenteRetorno is copied from b on every call, so a test that sets b.LeCedenteRetorno first
  // gets the new value; the file name appears in the reader's messages.
  TOpcoesLeitura Opcoes() const {
    TOpcoesLeitura opcoes;
    opcoes.leCedenteRetorno = b.LeCedenteRetorno;
    opcoes.nomeArquivo = "RET0315.ret";
    return opcoes;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  TBoleto b;
};

TEST_F(RetornoCaixaSicob240, Ocorrencias) {
  const std::string semValores = Registro(240, {{1, "1040001300004U 02"}});
  // The refused T is followed by semValores, a segment U with no amounts; the tariff T and the
  // registration T have no segment U at all.
  const TRetornoLido lido = Ler({Header(), Lote(),
       // A segment U before any segment T belongs to nobody.
       kSegmentoU, kSegmentoT, kSegmentoU,
       // Refused entry, with its motive.
       Trocar(kSegmentoT, {{16, "03"}, {214, "08"}}), semValores,
       // Tariff debit: the tariff's motive.
       Trocar(kSegmentoT, {{16, "28"}, {214, "08"}}),
       // Registered, motive "00": no motive.
       Trocar(kSegmentoT, {{16, "02"}, {214, "00"}}), kTrailerLote, kTrailer});

  Lido recusa = kLiquidacaoLida;
  recusa.tipo = toRetornoRegistroRecusado;
  recusa.codigoBanco = "03";
  recusa.descricao = "03-Entrada Rejeitada";
  recusa.motivos = {"08"};
  recusa.descricoesMotivos = {"08-Nosso número inválido."};
  // Fields from segment T, such as valorDocumento and the 3.50 tariff, stay as in kLiquidacaoLida;
  // those from segment U are empty.
  recusa.juros = recusa.desconto = recusa.abatimento = recusa.iof = recusa.recebido = recusa.outrasDespesas =
      recusa.outrosCreditos = Dinheiro();
  recusa.dataOcorrencia = recusa.dataCredito = TDateTime();

  Lido tarifa = recusa;
  tarifa.tipo = toRetornoDebitoTarifas;
  tarifa.codigoBanco = "28";
  tarifa.descricao = "28-Débito de Tarifas/Custas";
  // The same motive 08 reads differently by occurrence: an invalid nosso número for a refusal,
  // protest costs for a tariff debit.
  tarifa.descricoesMotivos = {"08-Custas de Protesto"};

  Lido registro = recusa;
  registro.tipo = toRetornoRegistroConfirmado;
  registro.codigoBanco = "02";
  registro.descricao = "02-Entrada Confirmada";
  registro.motivos = registro.descricoesMotivos = {};

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kLiquidacaoLida, recusa, tarifa, registro}));
  EXPECT_EQ(lido.layout, c240);
  // The file number 42 and the date 15/03/2025 come from header positions 158 and 144.
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));
  // Without being asked to, the reader takes only the kind of registration.
  EXPECT_EQ(lido.cedente.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(lido.cedente.TipoInscricao, pJuridica);
}

// The result carries the file's beneficiary; the configured one stays as
// it was.
TEST_F(RetornoCaixaSicob240, CedenteDoArquivoQuandoPedido) {
  // When asked to take the beneficiary from the file, the reader accepts a file whose CNPJ differs
  // from the configured one.
  b.LeCedenteRetorno = true;
  b.Cedente.CNPJCPF = "11.222.333/0001-81";
  const TRetornoLido lido = Ler({Header(), Lote(), kTrailerLote, kTrailer});
  const TCedente& c = lido.cedente;
  EXPECT_EQ(c.Nome, "CEDENTE DO ARQUIVO LTDA");
  EXPECT_EQ(DigitsOnly(c.CNPJCPF), "07412553000109");
  // The agency keeps the file's five digits, 01234, and the account its eight, 00012345.
  EXPECT_EQ(c.Agencia, "01234");
  EXPECT_EQ(c.AgenciaDigito, "0");
  EXPECT_EQ(c.Conta, "00012345");
  EXPECT_EQ(c.ContaDigito, "2");
  EXPECT_EQ(c.TipoInscricao, pJuridica);
  // b.Cedente keeps its configured values; only lido.cedente takes the file's.
  EXPECT_EQ(b.Cedente.Nome, "Velbor Comercio Ltda");
  EXPECT_EQ(b.Cedente.CNPJCPF, "11.222.333/0001-81");
}

TEST_F(RetornoCaixaSicob240, Recusas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"CNPJ de outro cedente", {Header(), Lote("011222333000181"), kSegmentoT, kTrailer},
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
      {"agência de outro cedente", {Header("2", "04321"), Lote(), kSegmentoT, kTrailer},
       "Agencia: 04321 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler(c.linhas); }), c.mensagem);
  }
}

// A remittance handed to this reader directly.
TEST_F(RetornoCaixaSicob240, NaoERetorno) {
  TRetornoLido r;
  r.cedente = b.Cedente;
  // Calls the bank rules directly with Vistas over the lines; the header's 1 at 143 marks a
  // remittance, and the message uses the name from Opcoes.
  EXPECT_EQ(MensagemDe([&] { b.Banco().LerRetorno(c240, Vistas({Header("1"), Lote(), kTrailer}), Opcoes(), r); }),
            "RET0315.retnão é um arquivo de retorno do Caixa Economica Federal");
}

// This reader takes the segment's dates before its amounts: a line cut
// among the amounts is told by the first one missing.
TEST_F(RetornoCaixaSicob240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), Lote(), kSegmentoT, kSegmentoU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 123, 137, "ValorOutrosCreditos"},
                                  .valorLido = &Lido::outrosCreditos,
                                  .data = {4, 138, 145, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
