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

// The registration kind is at 17; agency, its digit, a nine-digit account
// and its digit at 33-47; the beneficiary's code at 53-61.
std::string Header(const std::string& banco = "033", const std::string& inscricao = "2",
                   const std::string& numero = "07412553000109") {
  return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {17, inscricao}, {19, numero}, {33, "3327"}, {37, "2"},
                        {38, "013000123"}, {47, "4"}, {53, "012345678"}, {73, "VELBOR COMERCIO LTDA"},
                        {103, "BANCO SANTANDER"}, {143, "2"}, {144, "15032025"}, {152, "101500"},
                        {158, "000042"}});
}

const std::string kHeaderLote = Registro(240, {{1, "033"}, {4, "0001"}, {8, "1"}, {9, "T"}, {14, "030"}});
const std::string kTrailerLote = Registro(240, {{1, "033"}, {4, "0001"}, {8, "5"}});
const std::string kTrailer = Registro(240, {{1, "033"}, {4, "9999"}, {8, "9"}});

// The nosso número is 41-52 and its digit 53; the carteira 54.
const std::string kPagamentoT = Registro(
    240, {{1, "033"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"}, {18, "3327"}, {22, "2"},
          {23, "013000123"}, {32, "4"}, {41, "000000000003"}, {53, "5"}, {54, "5"}, {55, "NF-0001234"},
          {70, "10032025"}, {78, Z(15, 150000)}, {93, "033"}, {96, "3327"}, {100, "2"}, {101, "PEDIDO-4711"},
          {126, "09"}, {128, "1"}, {129, "0000"}, {133, "52998224725"}, {144, "JOSE DA CONCEICAO"},
          {194, Z(15, 350)}, {209, "01"}});

const std::string kPagamentoU = Registro(
    240, {{1, "033"}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"}, {18, Z(15, 525)},
          {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)}, {78, Z(15, 147555)}, {93, Z(15, 147205)},
          {108, Z(15, 120)}, {123, Z(15, 30)}, {138, "15032025"}, {146, "17032025"}});

const Lido kPagamento{.nossoNumero = "000000000003",
                      .carteira = "005",
                      .seuNumero = T("PEDIDO-4711", 25),
                      .numeroDocumento = T("NF-0001234", 15),
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "06",
                      .descricao = "06-Liquidação",
                      .motivos = {"01"},
                      .descricoesMotivos = {"01-Por saldo"},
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

// What segment T alone gives.
Lido SoSegmentoT(Lido l, TTipoOcorrencia tipo, const std::string& codigo, const std::string& descricao) {
  l.tipo = tipo;
  l.codigoBanco = codigo;
  l.descricao = descricao;
  l.motivos = l.descricoesMotivos = {};
  l.dataOcorrencia = l.dataCredito = TDateTime();
  l.recebido = l.pago = l.juros = l.desconto = l.abatimento = l.iof = l.outrasDespesas = l.outrosCreditos =
      Dinheiro();
  return l;
}

const TBancoSantander& santander = RegrasSantander();

class RetornoSantander240 : public testing::Test {
 protected:
  RetornoSantander240() {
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
    o.lerNossoNumeroCompleto = b.LerNossoNumeroCompleto;
    o.nomeArquivo = "CBR.ret";
    return o;
  }
  // Read as the program reads a file of that name.
  TRetornoLido Ler(const std::vector<std::string>& linhas) const {
    return LerRetorno(b.Banco(), b.Cedente, Arquivo(linhas), Opcoes());
  }
  TBoleto b;
};

TEST_F(RetornoSantander240, Segmentos) {
  // The same motive means a payment channel only for the settlements.
  Lido aposBaixa = SoSegmentoT(kPagamento, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17",
                               "17-Liq. Após Baixa/Liq.Tít. não Registrado");
  aposBaixa.motivos = {"01"};
  aposBaixa.descricoesMotivos = {"01 - Outros Motivos"};
  Lido recusa = SoSegmentoT(kPagamento, toRetornoRegistroRecusado, "03", "03-Entrada Tít.Rejeitada");
  recusa.motivos = {"08", "92"};
  recusa.descricoesMotivos = {"Nosso numero invalido", "Data de Desconto Inválida"};
  // An entry carries no motives.
  const Lido entrada = SoSegmentoT(kPagamento, toRetornoRegistroConfirmado, "02", "02-Entrada Tít.Confirmada");
  Lido tarifa = SoSegmentoT(kPagamento, toRetornoDebitoTarifas, "28", "28-Débito de tarifas e custas");
  tarifa.tarifa = D("7.90");
  const Lido protesto = SoSegmentoT(kPagamento, toRetornoBaixaPorProtesto, "25", "25-Protestado e Baixado");
  // A code the segment does not name keeps the kind the título was made
  // with, and is shown as unknown rather than as an entry.
  const Lido desconhecido = SoSegmentoT(kPagamento, toRemessaRegistrar, "07", "07-Ocorrência desconhecida");
  // Two digits or no code: a settlement written with a blank is not one.
  const Lido semDoisDigitos = SoSegmentoT(kPagamento, toRemessaRegistrar, " 6", " 6-Ocorrência desconhecida");

  const TRetornoLido lido = Ler(
      {Header(), kHeaderLote,
       // A segment U before any T belongs to no título.
       kPagamentoU, kPagamentoT, kPagamentoU,
       // A segment Y carries nothing the títulos keep.
       Registro(240, {{1, "033"}, {8, "3"}, {14, "Y"}, {18, "03"}, {82, "pix.exemplo/qr"}}),
       Trocar(kPagamentoT, {{16, "17"}}), Trocar(kPagamentoT, {{16, "03"}, {209, "08  0092"}}),
       Trocar(kPagamentoT, {{16, "02"}}), Trocar(kPagamentoT, {{16, "28"}, {194, Z(15, 790)}}),
       Trocar(kPagamentoT, {{16, "25"}}), Trocar(kPagamentoT, {{16, "07"}}), Trocar(kPagamentoT, {{16, " 6"}}),
       kTrailerLote, kTrailer});

  EXPECT_EQ(Lista(lido), (std::vector<Lido>{kPagamento, aposBaixa, recusa, entrada, tarifa, protesto, desconhecido,
                                            semDoisDigitos}));
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  const TTitulo& t = lido.titulos[0];
  EXPECT_EQ(t.Sacado.Pessoa, pFisica);
  EXPECT_EQ(t.Sacado.CNPJCPF, "52998224725");
  EXPECT_EQ(t.Sacado.NomeSacado, "JOSE DA CONCEICAO");
}

TEST_F(RetornoSantander240, SacadoPessoaJuridica) {
  const TRetornoLido lido = Ler({Header(), Trocar(kPagamentoT, {{128, "2"}, {129, " 11222333000181"}}), kTrailer});
  const TTitulo& t = lido.titulos.at(0);
  EXPECT_EQ(t.Sacado.Pessoa, pJuridica);
  EXPECT_EQ(t.Sacado.CNPJCPF, "11222333000181");
}

// With the whole number asked for, the thirteen digits (check digit
// included) are the título's; the next file is read at twelve again.
TEST_F(RetornoSantander240, NossoNumeroCompleto) {
  b.LerNossoNumeroCompleto = true;
  EXPECT_EQ(Ler({Header(), kPagamentoT, kTrailer}).titulos.at(0).NossoNumero, "0000000000035");
  b.LerNossoNumeroCompleto = false;
  EXPECT_EQ(Ler({Header(), kPagamentoT, kTrailer}).titulos.at(0).NossoNumero, "000000000003");
}

// Whatever LeCedenteRetorno says, the file states the beneficiary; the
// configured one stays as it was.
TEST_F(RetornoSantander240, CedenteDoArquivo) {
  for (bool leCedente : {false, true}) {
    SCOPED_TRACE(leCedente);
    b.LeCedenteRetorno = leCedente;
    const TCedente c = Ler({Header(), kPagamentoT, kTrailer}).cedente;
    EXPECT_EQ(c.Nome, T("VELBOR COMERCIO LTDA", 30));
    EXPECT_EQ(c.CodigoCedente, "012345678");
    EXPECT_EQ(c.CNPJCPF, "07.412.553/0001-09");
    EXPECT_EQ(c.TipoInscricao, pJuridica);
    EXPECT_EQ(c.Agencia, "3327");
    EXPECT_EQ(c.AgenciaDigito, "2");
    EXPECT_EQ(c.Conta, "00013000123");
    EXPECT_EQ(c.ContaDigito, "4");
    EXPECT_EQ(b.Cedente.Nome, "Cedente Configurado");
  }
  // Kind 1 at 17: a CPF at 22-32.
  b.LeCedenteRetorno = false;
  b.Cedente.TipoInscricao = pFisica;
  b.Cedente.CNPJCPF = "529.982.247-25";
  const TCedente c = Ler({Header("033", "1", "00052998224725"), kPagamentoT, kTrailer}).cedente;
  EXPECT_EQ(c.TipoInscricao, pFisica);
  EXPECT_EQ(c.CNPJCPF, "529.982.247-25");
}

// A beneficiary whose account came zero-filled to another width (ten
// digits, the base's) is compared by the digits the file carries.
TEST_F(RetornoSantander240, ContaConfiguradaComDezDigitos_Aceita) {
  b.Cedente.Conta = "0013000123";
  EXPECT_EQ(Ler({Header(), kPagamentoT, kPagamentoU, kTrailer}).titulos.size(), 1u);
}

TEST_F(RetornoSantander240, Recusas) {
  const struct {
    const char* nome;
    std::string header;
    const char* mensagem;
  } casos[] = {
      {"outra agência", Trocar(Header(), {{33, "3328"}}),
       "Agencia: 3328 \\ Conta: 013000123 do arquivo não correspondem aos dados do Cedente!"},
      {"outra conta", Trocar(Header(), {{38, "013000124"}}),
       "Agencia: 3327 \\ Conta: 013000124 do arquivo não correspondem aos dados do Cedente!"},
      {"outro CNPJ", Header("033", "2", "11222333000181"),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { Ler({c.header, kPagamentoT, kTrailer}); }), c.mensagem);
  }
  // The engine refuses another bank's file first; the reader's own refusal
  // is seen past it.
  TRetornoLido r;
  r.cedente = b.Cedente;
  EXPECT_EQ(MensagemDe([&] { santander.LerRetorno(c240, Vistas({Header("341"), kPagamentoT, kTrailer}), Opcoes(), r); }),
            "CBR.retnão é um arquivo de retorno do banco\r\nBANCO SANTANDER");
}

// A segment that ends before its movement code was cut; one that ends in
// text fields reads them as blanks, up to the first amount it lacks.
TEST_F(RetornoSantander240, LinhasCurtas) {
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), "", "0330001300001T", kTrailer}); }),
            "Linha 3, posições 15-17 (Registro): linha cortada: termina na posição 14, antes do código de movimento "
            "(posições 16-17)");
  EXPECT_EQ(ErroDeLinha([&] { Ler({Header(), kPagamentoT.substr(0, 100), kTrailer}); }),
            "Linha 2, posições 194-208 (ValorDespesaCobranca): linha cortada: termina na posição 100, antes do campo");
}

TEST_F(RetornoSantander240, ArquivoDanificado_RecusadoSemLerNada) {
  ConferirArquivosDanificados(b, {.linhas = {Header(), kHeaderLote, kPagamentoT, kPagamentoU, kTrailerLote, kTrailer},
                                  .titulo = 0,
                                  .valor = {4, 93, 107, "ValorRecebido"},
                                  .valorLido = &Lido::recebido,
                                  .data = {4, 138, 145, "DataOcorrencia"},
                                  .dataLida = &Lido::dataOcorrencia,
                                  .numeroArquivo = {1, 158, 163, "NumeroArquivo"}});
}

}  // namespace
