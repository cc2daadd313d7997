#include <gtest/gtest.h>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

// The demo ERP's Santander account.
struct Cenario {
  TBoleto boleto;
  explicit Cenario(TLayoutRemessa layout = c400) {
    boleto.Banco.SetTipoCobranca(cobSantander);
    boleto.LayoutRemessa = layout;
    TCedente& c = boleto.Cedente;
    c.Nome = "Cedente Teste";
    c.SetAgencia("3327");
    c.AgenciaDigito = "2";
    c.SetConta("13000123");
    c.ContaDigito = "4";
    c.CodigoCedente = "1234567";
    c.CodigoTransmissao = "332712345678";
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero, int64_t centavos = 100) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2026, 12, 31));
    t.SetValorDocumento(Dinheiro::DeCentavos(centavos));
    return t;
  }
};

struct Caso {
  const char* nome;
  TLayoutRemessa layout;
  const char* nossoNumero;
  int64_t centavos;
  const char* codigoCedente;
  const char* modalidade;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// Every form of the number: the receivable's id, a number whose digit the
// two layouts compute differently, the beneficiary's code cut to seven and
// a modalidade in the last three positions.
const Caso kCasos[] = {
    {"id do título, sete dígitos", c400, "0000003", 138619, "1234567", "", "000000000003", "000000000003 5",
     "03392167700001386199123456700000000000350000", "03399.12347 56700.000005 00003.500006 2 16770000138619"},
    {"doze dígitos, CNAB 400: dígito dos últimos sete", c400, "123456789012", 100, "1234567", "", "123456789012",
     "123456789012 1", "03391167700000001009123456712345678901210000",
     "03399.12347 56712.345679 89012.100007 1 16770000000100"},
    {"doze dígitos, CNAB 240: dígito do número inteiro", c240, "123456789012", 100, "1234567", "", "123456789012",
     "123456789012 3", "03391167700000001009123456712345678901230000",
     "03399.12347 56712.345679 89012.300003 1 16770000000100"},
    {"código do cedente de nove, modalidade 101", c400, "3", 138619, "123456789", "101", "000000000003",
     "000000000003 5", "03397167700001386199123456700000000000350101",
     "03399.12347 56700.000005 00003.501012 7 16770000138619"},
};

TEST(Santander, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s(c.layout);
    s.boleto.Cedente.CodigoCedente = c.codigoCedente;
    s.boleto.Cedente.Modalidade = c.modalidade;
    TTitulo& t = s.Titulo("101", c.nossoNumero, c.centavos);
    TBanco& b = s.boleto.Banco;
    EXPECT_EQ(t.NossoNumero(), c.armazenado);
    EXPECT_EQ(b.MontarCampoNossoNumero(t), c.campoNossoNumero);
    const std::string barras = b.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(b.MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

// Modulo 11 with weights 2 to 9: remainders 0 and 1 give 0, 10 gives 1.
TEST(Santander, DigitoDoNossoNumero) {
  const struct {
    const char* nossoNumero;
    const char* digito;
  } casos[] = {{"3", "5"}, {"14", "0"}, {"6", "0"}, {"5", "1"}, {"0", "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Cenario s;
    EXPECT_EQ(s.boleto.Banco.CalcularDigitoVerificador(s.Titulo("101", c.nossoNumero)), c.digito);
  }
}

TEST(Santander, ConstantesDoBanco) {
  Cenario s;
  const TBanco& b = s.boleto.Banco;
  EXPECT_EQ(b.Numero(), 33);
  EXPECT_EQ(b.Digito(), 7);
  EXPECT_EQ(b.Nome(), "BANCO SANTANDER");
  EXPECT_EQ(b.TamanhoAgencia(), 4);
  EXPECT_EQ(b.TamanhoConta(), 11);
  EXPECT_EQ(b.TamanhoCarteira(), 3);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 12);
  EXPECT_EQ(b.CodigosMoraAceitos(), "123456");
  EXPECT_EQ(b.LayoutVersaoArquivo(), 40);
  EXPECT_EQ(b.LayoutVersaoLote(), 30);
  EXPECT_EQ(b.DensidadeGravacao(), "0");
  EXPECT_EQ(b.BancoClass().ModuloMultiplicadorFinal(), 9);
  EXPECT_EQ(s.boleto.Banco.LocalPagamento(), "Pagar preferencialmente nas agencias do BANCO SANTANDER");
  EXPECT_EQ(s.boleto.Cedente.Conta(), "00013000123");
}

TEST(Santander, CamposImpressos) {
  Cenario s;
  TTitulo& t = s.Titulo("101", "3");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCodigoCedente(t), "3327-2/1234567");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCarteira(t), "101");
}

// The short forms of the carteiras become the bank's own as soon as the
// printed number or the barcode is built; the título keeps the new one.
TEST(Santander, CarteiraAbreviadaNormalizada) {
  const struct {
    const char* carteira;
    const char* normalizada;
  } casos[] = {{"5", "101"}, {"4", "102"}, {"6", "201"}, {"101", "101"}, {"102", "102"}, {"SR", "SR"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.carteira);
    Cenario s;
    TTitulo& campo = s.Titulo(c.carteira, "3");
    s.boleto.Banco.MontarCampoNossoNumero(campo);
    EXPECT_EQ(campo.Carteira(), c.normalizada);
    TTitulo& barras = s.Titulo(c.carteira, "3");
    s.boleto.Banco.MontarCodigoBarras(barras);
    EXPECT_EQ(barras.Carteira(), c.normalizada);
  }
}

TEST(Santander, Recusas) {
  Cenario s;
  TTitulo& t = s.Titulo("101", "3");
  EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero("1234567890123"); }), "Tamanho Máximo do Nosso Número é: 12");
  EXPECT_EQ(t.NossoNumero(), "000000000003");
  // A code that is not a number makes no barcode anyone could pay.
  s.boleto.Cedente.CodigoCedente = "12A4567";
  EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCodigoBarras(t); }),
            "Código de barras inválido (deve ter 44 dígitos numéricos): "
            "\"0339416770000000100912A456700000000000350000\"");
}

}  // namespace
