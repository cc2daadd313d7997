#include <gtest/gtest.h>

#include "boleto.h"
#include "engine/apoio.h"
#include "caixasicob/caixasicob.h"
#include "erro.h"

namespace {

// Agency 1234 and the code of operation 870, account 00012345.
struct Cenario {
  TBoleto boleto;
  explicit Cenario(const std::string& convenio = "123456", const std::string& codigo = "87000012345") {
    boleto.Banco.SetTipoCobranca(cobCaixaSicob);
    TCedente& c = boleto.Cedente;
    c.Nome = "Cedente Teste";
    c.SetAgencia("1234");
    c.SetConta("12345");
    c.ContaDigito = "2";
    c.CodigoCedente = codigo;
    c.Convenio = convenio;
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero,
                  TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 100) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(venc);
    t.SetValorDocumento(Dinheiro::DeCentavos(centavos));
    return t;
  }
};

struct Caso {
  const char* nome;
  const char* convenio;
  TTipoCarteira tipoCarteira;
  const char* carteira;
  const char* nossoNumero;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

// Every form of the nosso número, each with its whole barcode and line.
const Caso kCasos[] = {
    {"carteira CR: 9 seguido de 9 dígitos", "123456", tctSimples, "CR", "123", 153075, "0000000123",
     "9000000123-1", "10491167700001530759000000123123487000012345",
     "10499.00002 00123.123481 70000.123458 1 16770000153075"},
    {"carteira CS: os 10 dígitos", "123456", tctSimples, "CS", "123", 153075, "0000000123", "0000000123-6",
     "10497167700001530750000000123123487000012345", "10490.00001 00123.123481 70000.123458 7 16770000153075"},
    {"carteira DE: como as demais, prefixo 9", "123456", tctSimples, "DE", "4567", 100, "0000004567",
     "9000004567-0", "10495167700000001009000004567123487000012345",
     "10499.00002 04567.123486 70000.123458 5 16770000000100"},
    {"carteira SR, convênio 870 eletrônico: 8 seguido de 14 dígitos", "8700001", tctEletronica, "SR", "12345", 100,
     "000000000012345", "800000000012345-7", "10494167700000001001234512348700000000012345",
     "10491.23456 12348.700001 00000.123455 4 16770000000100"},
    {"carteira SR, convênio 870 não eletrônico: 82 seguido de 8 dígitos", "8700001", tctRegistrada, "SR", "12345",
     100, "000000000012345", "8200012345-0", "10499167700000001008200012345123487000012345",
     "10498.20002 12345.123488 70000.123458 9 16770000000100"},
    {"carteira SR, outro convênio: 82 seguido de 8 dígitos", "123456", tctEletronica, "SR", "12345", 100,
     "0000012345", "8200012345-0", "10499167700000001008200012345123487000012345",
     "10498.20002 12345.123488 70000.123458 9 16770000000100"},
};

TEST(CaixaSicob, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s(c.convenio);
    s.boleto.Cedente.TipoCarteira = c.tipoCarteira;
    TTitulo& t = s.Titulo(c.carteira, c.nossoNumero, EncodeDate(2026, 12, 31), c.centavos);
    TBanco& b = s.boleto.Banco;
    EXPECT_EQ(t.NossoNumero(), c.armazenado);
    EXPECT_EQ(b.MontarCampoNossoNumero(t), c.campoNossoNumero);
    const std::string barras = b.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(b.MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

// A code of fewer than eleven characters is zero-filled in the barcode and
// shows its first three characters as the operation.
TEST(CaixaSicob, CodigoCedenteCurto) {
  Cenario s("123456", "1234567");
  TTitulo& t = s.Titulo("CR", "123");
  const std::string barras = s.boleto.Banco.MontarCodigoBarras(t);
  EXPECT_EQ(barras, "10492167700000001009000000123123400001234567");
  EXPECT_EQ(s.boleto.Banco.MontarLinhaDigitavel(barras, &t), "10499.00002 00123.123408 00012.345674 2 16770000000100");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCodigoCedente(t), "1234.123.1234567-1");
}

TEST(CaixaSicob, ConstantesDoBanco) {
  TBoleto boleto;
  boleto.Banco.SetTipoCobranca(cobCaixaSicob);
  const TBanco& b = boleto.Banco;
  EXPECT_EQ(b.Numero(), 104);
  EXPECT_EQ(b.Digito(), 0);
  EXPECT_EQ(b.Nome(), "Caixa Economica Federal");
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 0);
  EXPECT_EQ(b.TamanhoAgencia(), 5);
  EXPECT_EQ(b.TamanhoConta(), 8);
  EXPECT_EQ(b.TamanhoCarteira(), 0);
  EXPECT_EQ(b.CodigosMoraAceitos(), "12");
  EXPECT_EQ(b.LayoutVersaoArquivo(), 0);
  EXPECT_EQ(b.LayoutVersaoLote(), 0);
  EXPECT_EQ(b.OrientacoesBanco(),
            std::vector<std::string>{"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                                     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                                     "Ouvidoria: 0800 725 7474\r\n"
                                     "     www.caixa.gov.br      "});
  EXPECT_EQ(boleto.Banco.LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
}

TEST(CaixaSicob, TamanhoDoNossoNumero) {
  struct T {
    const char* convenio;
    const char* carteira;
    int tamanho;
  } casos[] = {
      {"8700001", "SR", 15}, {"870", "SR", 15},   {"8700001", "CR", 10}, {"8700001", "sr", 10},
      {"871", "SR", 10},     {"87", "SR", 10},    {"", "SR", 10},        {"123456", "CS", 10},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.convenio) + " / " + c.carteira);
    Cenario s(c.convenio);
    EXPECT_EQ(s.boleto.Banco.CalcularTamMaximoNossoNumero(c.carteira, "1", c.convenio), c.tamanho);
  }
}

// Leading zeros count; a longer number is refused and the old one stays.
TEST(CaixaSicob, RecusaDoNossoNumero) {
  Cenario s;
  TTitulo& t = s.Titulo("CR", "12");
  EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero("00000000001"); }), "Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(t.NossoNumero(), "0000000012");
  Cenario longo("8700001");
  TTitulo& sr = longo.Titulo("SR", "123456789012345");
  EXPECT_EQ(sr.NossoNumero(), "123456789012345");
  EXPECT_EQ(MensagemDe([&] { sr.SetNossoNumero("1234567890123456"); }), "Tamanho Máximo do Nosso Número é: 15");
}

// The remainder itself is the digit; 10 gives 0.
TEST(CaixaSicob, DigitoDoNossoNumero) {
  struct T {
    const char* carteira;
    const char* nossoNumero;
    const char* digito;
  } casos[] = {
      {"CR", "123", "1"}, {"CR", "9", "0"}, {"CS", "6", "0"}, {"CS", "123", "6"}, {"DE", "9", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carteira) + " " + c.nossoNumero);
    Cenario s;
    EXPECT_EQ(s.boleto.Banco.CalcularDigitoVerificador(s.Titulo(c.carteira, c.nossoNumero)), c.digito);
  }
}

// Eleven minus the remainder, 0 for remainders 0 and 1, with or without the
// agency in front of the code.
TEST(CaixaSicob, DigitoDoCedente) {
  struct T {
    const char* codigo;
    bool usaAgencia;
    const char* digito;
  } casos[] = {
      {"87000012345", true, "2"},   // 123487000012345: sum 163, remainder 9
      {"87000000004", true, "0"},   // remainder 0
      {"87000000013", true, "0"},   // remainder 1
      {"87000012345", false, "5"},  // 00012345
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    Cenario s("123456", c.codigo);
    TTitulo& t = s.Titulo("CR", "1");
    auto& banco = dynamic_cast<TCaixaEconomicaSICOB&>(s.boleto.Banco.BancoClass());
    EXPECT_EQ(banco.CalcularDVCedente(t, c.usaAgencia), c.digito);
  }
}

// Agency, operation, account and digit; the agency keeps its last four
// characters whatever its width.
TEST(CaixaSicob, CampoCodigoCedente) {
  struct T {
    const char* agencia;
    const char* codigo;
    const char* campo;
  } casos[] = {
      {"1234", "87000012345", "1234.870.00012345-2"},
      {"01234", "87000012345", "1234.870.00012345-2"},
      {"1234", "187000012345", "1234.870.00012345-2"},  // twelve: the operation from the second
      {"1234", "1234567", "1234.123.1234567-1"},
      {"1234", "", "1234..-3"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.agencia) + " " + c.codigo);
    Cenario s("123456", c.codigo);
    s.boleto.Cedente.SetAgencia(c.agencia);
    EXPECT_EQ(s.boleto.Banco.MontarCampoCodigoCedente(s.Titulo("CR", "1")), c.campo);
  }
}

// The agency digit is not asked for; the other checks stay.
TEST(CaixaSicob, DadosObrigatorios) {
  Cenario s;
  s.boleto.Cedente.AgenciaDigito = "";
  EXPECT_EQ(MensagemDe([&] { s.boleto.ChecarDadosObrigatorios(); }), "(nenhum erro)");
  s.boleto.Cedente.ContaDigito = "";
  EXPECT_EQ(MensagemDe([&] { s.boleto.ChecarDadosObrigatorios(); }), "Dígito da conta não informado");
}

// An agency or code that would shift the barcode's digits is refused by
// name, not printed.
TEST(CaixaSicob, RecusasDoCodigoDeBarras) {
  {
    Cenario s;
    s.boleto.Cedente.SetAgencia("12A");
    TTitulo& t = s.Titulo("CR", "1");
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCodigoBarras(t); }),
              "Caixa Economica Federal requer que a Agência do Cedente tenha 4 dígitos numéricos.");
  }
  {
    Cenario s("123456", "870-00012345");
    TTitulo& t = s.Titulo("CR", "1");
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCodigoBarras(t); }),
              "Caixa Economica Federal requer que o Código do Cedente seja numérico.");
  }
  {
    Cenario s;
    TTitulo& t = s.Titulo("CR", "1", EncodeDate(2026, 12, 31), 10000000000);
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCodigoBarras(t); }),
              "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)");
  }
}

}  // namespace
