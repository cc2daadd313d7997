#include <gtest/gtest.h>

#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"
#include "santander/santander.h"

namespace {

const TBancoSantander& santander = RegrasSantander();

// The demo ERP's Santander account, given the bank's widths.
TCedente Cedente(const std::string& codigo = "1234567", const std::string& modalidade = "") {
  TCedente c;
  c.Nome = "Cedente Teste";
  c.Agencia = "3327";
  c.AgenciaDigito = "2";
  c.Conta = "13000123";
  c.ContaDigito = "4";
  c.CodigoCedente = codigo;
  c.CodigoTransmissao = "332712345678";
  c.Modalidade = modalidade;
  return santander.NormalizarCedente(c);
}

// A título as a caller fills it, given the bank's widths.
TTitulo Titulo(const TCedente& c, const std::string& carteira, const std::string& nossoNumero,
               int64_t centavos = 100) {
  TTitulo t = santander.NovoTitulo(c);
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  t.Vencimento = EncodeDate(2026, 12, 31);
  t.ValorDocumento = Dinheiro::DeCentavos(centavos);
  santander.NormalizarTitulo(c, t);
  return t;
}

struct Caso {
  const char* nome;
  const char* nossoNumero;
  int64_t centavos;
  const char* codigoCedente;
  const char* modalidade;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// Every form of the number: the receivable's id, a number of twelve
// significant digits (its digit is that of the last seven, as the remittance
// carries them), the beneficiary's code cut to seven and a modalidade in the
// last three positions.
const Caso kCasos[] = {
    {"id do título, sete dígitos", "0000003", 138619, "1234567", "", "000000000003", "000000000003 5",
     "03392167700001386199123456700000000000350000", "03399.12347 56700.000005 00003.500006 2 16770000138619"},
    {"doze dígitos: dígito dos últimos sete", "123456789012", 100, "1234567", "", "123456789012",
     "123456789012 1", "03391167700000001009123456712345678901210000",
     "03399.12347 56712.345679 89012.100007 1 16770000000100"},
    {"código do cedente de nove, modalidade 101", "3", 138619, "123456789", "101", "000000000003",
     "000000000003 5", "03397167700001386199123456700000000000350101",
     "03399.12347 56700.000005 00003.501012 7 16770000138619"},
};

TEST(Santander, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    const TCedente ced = Cedente(c.codigoCedente, c.modalidade);
    const TTitulo t = Titulo(ced, "101", c.nossoNumero, c.centavos);
    EXPECT_EQ(t.NossoNumero, c.armazenado);
    EXPECT_EQ(santander.MontarCampoNossoNumero(ced, t), c.campoNossoNumero);
    const std::string barras = MontarCodigoBarras(santander, ced, t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

// Modulo 11 with weights 2 to 9: remainders 0 and 1 give 0, 10 gives 1.
TEST(Santander, DigitoDoNossoNumero) {
  const struct {
    const char* nossoNumero;
    const char* digito;
  } casos[] = {{"3", "5"}, {"14", "0"}, {"6", "0"}, {"5", "1"}, {"0", "0"}};
  const TCedente ced = Cedente();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    EXPECT_EQ(santander.CalcularDigitoVerificador(ced, Titulo(ced, "101", c.nossoNumero)), c.digito);
  }
}

TEST(Santander, ConstantesDoBanco) {
  const TDadosBanco& d = santander.Dados();
  EXPECT_EQ(d.numero, 33);
  EXPECT_EQ(d.digito, 7);
  EXPECT_EQ(d.nome, "BANCO SANTANDER");
  EXPECT_EQ(d.tamanhoAgencia, 4);
  EXPECT_EQ(d.tamanhoConta, 11);
  EXPECT_EQ(d.tamanhoCarteira, 3);
  EXPECT_EQ(d.tamanhoMaximoNossoNum, 12);
  EXPECT_EQ(d.codigosMoraAceitos, "123456");
  EXPECT_EQ(d.layoutVersaoArquivo, 40);
  EXPECT_EQ(d.layoutVersaoLote, 30);
  EXPECT_EQ(d.densidadeGravacao, "0");
  EXPECT_EQ(santander.GetLocalPagamento(), "Pagar preferencialmente nas agencias do BANCO SANTANDER");
  EXPECT_EQ(Cedente().Conta, "00013000123");
}

TEST(Santander, CamposImpressos) {
  const TCedente ced = Cedente();
  const TTitulo t = Titulo(ced, "101", "3");
  EXPECT_EQ(santander.MontarCampoCodigoCedente(ced, t), "3327-2/1234567");
  EXPECT_EQ(santander.MontarCampoCarteira(ced, t), "101");
}

// The short forms of the carteiras are printed as the bank's own; the
// título keeps the carteira it was given, and its number and barcode do not
// depend on which form it has.
TEST(Santander, CarteiraAbreviadaImpressaComoDoBanco) {
  const struct {
    const char* carteira;
    const char* guardada;
    const char* impressa;
  } casos[] = {{"5", "005", "101"}, {"4", "004", "102"},   {"6", "006", "201"},
               {"101", "101", "101"}, {"102", "102", "102"}, {"SR", "SR", "SR"}};
  const TCedente ced = Cedente();
  const std::string barras = MontarCodigoBarras(santander, ced, Titulo(ced, "101", "3"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.carteira);
    const TTitulo t = Titulo(ced, c.carteira, "3");
    EXPECT_EQ(t.Carteira, c.guardada);
    EXPECT_EQ(santander.MontarCampoCarteira(ced, t), c.impressa);
    EXPECT_EQ(santander.MontarCampoNossoNumero(ced, t), "000000000003 5");
    EXPECT_EQ(MontarCodigoBarras(santander, ced, t), barras);
  }
}

TEST(Santander, Recusas) {
  TCedente ced = Cedente();
  EXPECT_EQ(MensagemDe([&] { Titulo(ced, "101", "1234567890123"); }), "Tamanho Máximo do Nosso Número é: 12");
  // A code that is not a number makes no barcode anyone could pay.
  ced.CodigoCedente = "12A4567";
  EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(santander, ced, Titulo(ced, "101", "3")); }),
            "Código de barras inválido (deve ter 44 dígitos numéricos): "
            "\"0339416770000000100912A456700000000000350000\"");
}

}  // namespace
