#include <gtest/gtest.h>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

struct Cenario {
  TBoleto boleto;
  explicit Cenario(const std::string& convenio = "12345", const std::string& codigo = "1234567") {
    boleto.Banco.SetTipoCobranca(cobHSBC);
    TCedente& c = boleto.Cedente;
    c.Nome = "Cedente Teste";
    c.SetAgencia("0207");
    c.AgenciaDigito = "5";
    c.SetConta("12345");
    c.ContaDigito = "8";
    c.Convenio = convenio;
    c.CodigoCedente = codigo;
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero, TDateTime venc, int64_t centavos) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(venc);
    t.SetValorDocumento(Dinheiro::DeCentavos(centavos));
    return t;
  }
  TBanco& Banco() { return boleto.Banco; }
};

struct Caso {
  const char* nome;
  const char* convenio;
  const char* carteira;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* digito;  // the CNR check, asked of either kind
  const char* campoCedente;
  const char* barras;
  const char* linha;
};

// Both kinds with their whole barcode and typeable line.
const Caso kCasos[] = {
    {"CSB: convênio 12345, número 00123", "12345", "CSB", "123", Data(2026, 12, 31), 153075, "00123", "12345001237",
     "648", "0207-1234567", "39994167700001530751234500123702071234508001",
     "39991.23452 00123.702078 12345.080019 4 16770000153075"},
    {"CSB: convênio de sete, só os cinco primeiros", "7654321", "CSB", "3", Data(2026, 12, 31), 100, "00003",
     "76543000031", "545", "0207-1234567", "39997167700000001007654300003102071234508001",
     "39997.65435 00003.102076 12345.080019 7 16770000000100"},
    {"CNR: 0000000012345, 15/03/2024", "12345", "CNR", "12345", Data(2024, 3, 15), 10000, "0000000012345",
     "0000000012345-547", "547", "1234567", "39999965600000100001234567000000001234507542",
     "39991.23452 67000.000009 12345.075423 9 96560000010000"},
    {"CNR: 31 de dezembro de ano bissexto é o dia 366", "12345", "CNR", "777", Data(2024, 12, 31), 25050,
     "0000000000777", "0000000000777-348", "348", "1234567", "39992994700000250501234567000000000077736642",
     "39991.23452 67000.000009 00777.366428 2 99470000025050"},
    {"CNR sem vencimento: fator e data juliana zerados", "12345", "CNR", "12345", TDateTime(), 10000,
     "0000000012345", "0000000012345-543", "543", "1234567", "39998000000000100001234567000000001234500002",
     "39991.23452 67000.000009 12345.000025 8 00000000010000"},
};

TEST(HSBC, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s(c.convenio);
    TTitulo& t = s.Titulo(c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    EXPECT_EQ(t.NossoNumero(), c.armazenado);
    EXPECT_EQ(s.Banco().MontarCampoNossoNumero(t), c.campoNossoNumero);
    EXPECT_EQ(s.Banco().CalcularDigitoVerificador(t), c.digito);
    EXPECT_EQ(s.Banco().MontarCampoCodigoCedente(t), c.campoCedente);
    const std::string barras = s.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(s.Banco().MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

// The CSB digit has weights 2 to 7; remainders 0 and 1 both give 0.
TEST(HSBC, DigitoCSB) {
  const std::pair<const char*, const char*> casos[] = {
      {"123", "12345001237"}, {"1", "12345000010"}, {"6", "12345000060"}};
  for (const auto& [nossoNumero, campo] : casos) {
    SCOPED_TRACE(nossoNumero);
    Cenario s;
    EXPECT_EQ(s.Banco().MontarCampoNossoNumero(s.Titulo("CSB", nossoNumero, Data(2026, 12, 31), 100)), campo);
  }
}

// The sum of the CNR check passes 10^15 for the largest numbers: written
// with all its digits, 1000000001384865 has remainder 1.
TEST(HSBC, SomaDoDigitoCNRAcimaDe15Digitos) {
  Cenario s;
  TTitulo& t = s.Titulo("CNR", "9999999999999", Data(2024, 3, 15), 100);
  EXPECT_EQ(s.Banco().CalcularDigitoVerificador(t), "740");
}

TEST(HSBC, ConstantesDoBanco) {
  Cenario s;
  const TBanco& b = s.Banco();
  EXPECT_EQ(b.Numero(), 399);
  EXPECT_EQ(b.Digito(), 9);
  EXPECT_EQ(b.Nome(), "HSBC");
  EXPECT_EQ(b.TamanhoAgencia(), 4);
  EXPECT_EQ(b.TamanhoConta(), 5);
  EXPECT_EQ(b.TamanhoCarteira(), 3);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 13);
  EXPECT_EQ(s.Banco().LocalPagamento(), "Pagar preferencialmente nas agencias do HSBC");
  // Carteiras: letters as typed, numbers with three digits.
  EXPECT_EQ(s.Titulo("CSB", "1", Data(2026, 1, 1), 1).Carteira(), "CSB");
  EXPECT_EQ(s.Titulo("1", "1", Data(2026, 1, 1), 1).Carteira(), "001");
}

TEST(HSBC, TamanhoDoNossoNumero) {
  Cenario s;
  EXPECT_EQ(s.Banco().CalcularTamMaximoNossoNumero("CSB", "", ""), 5);
  EXPECT_EQ(s.Banco().CalcularTamMaximoNossoNumero(" CSB ", "", ""), 5);
  EXPECT_EQ(s.Banco().CalcularTamMaximoNossoNumero("CNR", "", ""), 13);
  EXPECT_EQ(s.Banco().CalcularTamMaximoNossoNumero("001", "", ""), 13);
}

// Choosing CSB once must not narrow the width of the bank for what follows:
// a later CNR título keeps its thirteen digits and the selector still says 13.
TEST(HSBC, CarteiraCSB_NaoMudaOTamanhoDoCNR) {
  Cenario s;
  s.Titulo("CSB", "123", Data(2026, 12, 31), 100);
  TTitulo& cnr = s.Titulo("CNR", "1234567890123", Data(2026, 12, 31), 100);
  EXPECT_EQ(cnr.NossoNumero(), "1234567890123");
  EXPECT_EQ(s.Banco().TamanhoMaximoNossoNum(), 13);
  EXPECT_EQ(s.Banco().CalcularTamMaximoNossoNumero("CNR", "", ""), 13);
}

// A numeric carteira is neither kind: CNR forms on the slip, no barcode.
TEST(HSBC, CarteiraNumerica) {
  Cenario s;
  TTitulo& t = s.Titulo("1", "12345", Data(2024, 3, 15), 100);
  EXPECT_EQ(t.NossoNumero(), "0000000012345");
  EXPECT_EQ(s.Banco().MontarCampoNossoNumero(t), "0000000012345-547");
  EXPECT_EQ(s.Banco().MontarCampoCodigoCedente(t), "1234567");
  EXPECT_EQ(MensagemDe([&] { s.Banco().MontarCodigoBarras(t); }),
            "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
}

TEST(HSBC, Recusas) {
  struct T {
    const char* nome;
    std::function<void(Cenario&)> acao;
    const char* mensagem;
  } casos[] = {
      {"nosso número antes da carteira",
       [](Cenario& s) { s.boleto.CriarTituloNaLista().SetNossoNumero("1"); },
       "Banco HSBC requer que a carteira seja informada antes do Nosso Número."},
      {"CSB acima de cinco dígitos (o id com sete)",
       [](Cenario& s) { s.Titulo("CSB", "0000150", Data(2026, 12, 31), 100); },
       "Tamanho Máximo do Nosso Número é: 5"},
      {"CNR acima de treze dígitos",
       [](Cenario& s) { s.Titulo("CNR", "12345678901234", Data(2026, 12, 31), 100); },
       "Tamanho Máximo do Nosso Número é: 13"},
      {"código do cedente vazio: sem número impresso CNR",
       [](Cenario& s) {
         s.boleto.Cedente.CodigoCedente = "";
         s.Banco().MontarCampoNossoNumero(s.Titulo("CNR", "1", Data(2026, 12, 31), 100));
       },
       "Banco HSBC requer que o Código do Cedente seja numérico."},
      {"código do cedente com letra: sem boleto CNR",
       [](Cenario& s) {
         s.boleto.Cedente.CodigoCedente = "12A4567";
         s.Banco().MontarCodigoBarras(s.Titulo("CNR", "1", Data(2026, 12, 31), 100));
       },
       "Banco HSBC requer que o Código do Cedente seja numérico."},
      {"carteira desconhecida",
       [](Cenario& s) { s.Banco().MontarCodigoBarras(s.Titulo("SR", "1", Data(2026, 12, 31), 100)); },
       "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""},
      {"valor que não cabe no código de barras",
       [](Cenario& s) { s.Banco().MontarCodigoBarras(s.Titulo("CSB", "1", Data(2026, 12, 31), 10000000000)); },
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Cenario s;
    EXPECT_EQ(MensagemDe([&] { c.acao(s); }), c.mensagem);
  }
}

// The program sets the account before it chooses the bank, so it is held
// with another bank's width: "0000012345". Its filling zeros must not take
// the place of the account in the barcode.
TEST(HSBC, ContaComZerosDeOutraLargura_NaoPerdeDigitos) {
  TBoleto boleto;
  boleto.Cedente.SetConta("12345");
  boleto.Cedente.SetAgencia("207");
  boleto.Banco.SetTipoCobranca(cobHSBC);
  boleto.Cedente.ContaDigito = "8";
  boleto.Cedente.Convenio = "12345";
  ASSERT_EQ(boleto.Cedente.Conta(), "0000012345");
  TTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira("CSB");
  t.SetNossoNumero("123");
  t.SetVencimento(Data(2026, 12, 31));
  t.SetValorDocumento(Dinheiro::DeCentavos(153075));
  EXPECT_EQ(boleto.Banco.MontarCodigoBarras(t), "39994167700001530751234500123702071234508001");
}

// The CSB slip does not need the beneficiary code to be a number.
TEST(HSBC, CSBSemCodigoNumerico) {
  Cenario s("12345", "");
  TTitulo& t = s.Titulo("CSB", "123", Data(2026, 12, 31), 153075);
  EXPECT_EQ(s.Banco().MontarCodigoBarras(t), "39994167700001530751234500123702071234508001");
  EXPECT_EQ(s.Banco().MontarCampoCodigoCedente(t), "0207-");
}

}  // namespace
