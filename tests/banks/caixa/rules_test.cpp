#include <gtest/gtest.h>

#include "boleto.h"
#include "caixa/caixa.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

const char kCarteiraInvalida[] = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";

struct Cenario {
  TBoleto boleto;
  explicit Cenario(const std::string& codigo = "123456") {
    boleto.Banco.SetTipoCobranca(cobCaixaEconomica);
    TCedente& c = boleto.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.SetAgencia("0432");
    c.AgenciaDigito = "7";
    c.SetConta("98765");
    c.ContaDigito = "4";
    c.CodigoCedente = codigo;
    c.Convenio = "654321";
  }
  TTitulo& Titulo(const std::string& carteira, TCarteiraEnvio envio, const std::string& nossoNumero,
                  TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 100) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.CarteiraEnvio = envio;
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(venc);
    t.SetValorDocumento(Dinheiro::DeCentavos(centavos));
    return t;
  }
  TCaixaEconomica& Caixa() { return dynamic_cast<TCaixaEconomica&>(boleto.Banco.BancoClass()); }
};

struct Caso {
  const char* nome;
  const char* codigo;
  int versaoArquivo, versaoLote;
  const char* carteira;
  TCarteiraEnvio envio;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* campoNossoNumero;
  const char* digitoCedente;
  const char* barras;
  const char* linha;
};

// Each modality, the empty number, both digits at remainder 10, and the
// beneficiary code cut or kept whole by the layout versions.
const Caso kCasos[] = {
    {"RG, emissão do beneficiário", "123456", 50, 30, "RG", tceCedente, "123", EncodeDate(2026, 12, 31), 100,
     "14000000000000123-1", "0", "10494167700000001001234560000100040000001230",
     "10491.23456 60000.100044 00000.012302 4 16770000000100"},
    {"RG, emissão do banco", "123456", 50, 30, "RG", tceBanco, "123", EncodeDate(2026, 12, 31), 100,
     "11000000000000123-6", "0", "10499167700000001001234560000100010000001239",
     "10491.23456 60000.100010 00000.012393 9 16770000000100"},
    {"RG, banco por e-mail", "123456", 50, 30, "RG", tceBancoEmail, "123", EncodeDate(2026, 12, 31), 100,
     "11000000000000123-6", "0", "10499167700000001001234560000100010000001239",
     "10491.23456 60000.100010 00000.012393 9 16770000000100"},
    {"SR, emissão do beneficiário, 15 dígitos", "123456", 50, 30, "SR", tceCedente, "987654321012345",
     EncodeDate(2027, 1, 15), 999999999, "24987654321012345-9", "0",
     "10498169209999999991234560987265443210123451", "10491.23456 60987.265448 32101.234519 8 16920999999999"},
    {"SR, emissão do banco", "123456", 50, 30, "SR", tceBanco, "123", EncodeDate(2026, 12, 31), 100,
     "21000000000000123-4", "0", "10494167700000001001234560000200010000001232",
     "10491.23456 60000.200018 00000.012328 4 16770000000100"},
    {"nosso número vazio", "123456", 50, 30, "RG", tceCedente, "", EncodeDate(2026, 12, 31), 123456,
     "14000000000000000-6", "0", "10491167700001234561234560000100040000000005",
     "10491.23456 60000.100044 00000.000059 1 16770000123456"},
    {"dígito do nosso número com resto 10", "123456", 50, 30, "RG", tceCedente, "9", EncodeDate(2026, 12, 31), 100,
     "14000000000000009-0", "0", "10493167700000001001234560000100040000000099",
     "10491.23456 60000.100044 00000.000992 3 16770000000100"},
    {"dígito do código com resto 10", "100008", 50, 30, "RG", tceCedente, "123", EncodeDate(2026, 12, 31), 100,
     "14000000000000123-1", "0", "10494167700000001001000080000100040000001231",
     "10491.00009 80000.100042 00000.012310 4 16770000000100"},
    {"código de 7 cortado a 6", "1234567", 50, 30, "RG", tceCedente, "3", EncodeDate(2026, 12, 31), 15075,
     "14000000000000003-0", "0", "10498167700000150751234560000100040000000030",
     "10491.23456 60000.100044 00000.000307 8 16770000015075"},
    {"código de 7 inteiro nas versões 107/67", "1234567", 107, 67, "RG", tceCedente, "3", EncodeDate(2026, 12, 31),
     15075, "14000000000000003-0", "9", "10492167700000150751234567000100040000000030",
     "10491.23456 67000.100049 00000.000307 2 16770000015075"},
    {"código de 7 inteiro na versão de arquivo 7", "1234567", 7, 30, "RG", tceCedente, "3", EncodeDate(2026, 12, 31),
     15075, "14000000000000003-0", "9", "10492167700000150751234567000100040000000030",
     "10491.23456 67000.100049 00000.000307 2 16770000015075"},
    {"código curto, primeiro dia do segundo ciclo do fator", "4321", 50, 30, "SR", tceCedente, "3",
     EncodeDate(2025, 2, 22), 5000, "24000000000000003-9", "4", "10495100000000050000043214000200040000000036",
     "10490.04326 14000.200049 00000.000364 5 10000000005000"},
};

TEST(CaixaSigcb, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s(c.codigo);
    s.boleto.Banco.SetLayoutVersaoArquivo(c.versaoArquivo);
    s.boleto.Banco.SetLayoutVersaoLote(c.versaoLote);
    TTitulo& t = s.Titulo(c.carteira, c.envio, c.nossoNumero, c.vencimento, c.centavos);
    TBanco& b = s.boleto.Banco;
    EXPECT_EQ(b.MontarCampoNossoNumero(t), c.campoNossoNumero);
    EXPECT_EQ(b.CalcularDigitoVerificador(t), std::string(c.campoNossoNumero).substr(18));
    EXPECT_EQ(s.Caixa().CalcularDVCedente(t), c.digitoCedente);
    const std::string barras = b.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(b.MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

TEST(CaixaSigcb, ConstantesDoBanco) {
  TBoleto boleto;
  boleto.Banco.SetTipoCobranca(cobCaixaEconomica);
  const TBanco& b = boleto.Banco;
  EXPECT_EQ(b.Numero(), 104);
  EXPECT_EQ(b.Digito(), 0);
  EXPECT_EQ(b.Nome(), "Caixa Economica Federal");
  EXPECT_EQ(b.TamanhoAgencia(), 5);
  EXPECT_EQ(b.TamanhoConta(), 10);
  EXPECT_EQ(b.TamanhoCarteira(), 2);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 15);
  EXPECT_EQ(b.LayoutVersaoArquivo(), 50);
  EXPECT_EQ(b.LayoutVersaoLote(), 30);
  EXPECT_EQ(b.CodigosMoraAceitos(), "123");
  EXPECT_EQ(boleto.Banco.LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
  EXPECT_EQ(b.OrientacoesBanco(),
            std::vector<std::string>{"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                                     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                                     "Ouvidoria: 0800 725 7474 - www.caixa.gov.br"});
}

// The class is chosen only for "RG" and "SR"; a título whose carteira
// changed afterwards stops wherever its number is needed.
TEST(CaixaSigcb, CarteiraInvalida) {
  for (const char* carteira : {"17", "rg", "Sr", ""}) {
    SCOPED_TRACE(carteira);
    Cenario s;
    TTitulo& t = s.Titulo(carteira, tceCedente, "123");
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCodigoBarras(t); }), kCarteiraInvalida);
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.MontarCampoNossoNumero(t); }), kCarteiraInvalida);
    EXPECT_EQ(MensagemDe([&] { s.boleto.Banco.CalcularDigitoVerificador(t); }), kCarteiraInvalida);
  }
}

TEST(CaixaSigcb, NossoNumeroNoTitulo) {
  Cenario s;
  TTitulo& t = s.Titulo("RG", tceCedente, "12.3");
  EXPECT_EQ(t.NossoNumero(), "000000000000123");
  EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero("1234567890123456"); }), "Tamanho Máximo do Nosso Número é: 15");
  EXPECT_EQ(t.NossoNumero(), "000000000000123");
  t.SetNossoNumero("123456789012345");
  EXPECT_EQ(s.boleto.Banco.MontarCampoNossoNumero(t), "14123456789012345-8");
}

// The box shows the code as configured; its digit is the padded code's.
TEST(CaixaSigcb, CamposImpressos) {
  struct T {
    const char* codigo;
    const char* campo;
  } casos[] = {{"123456", "0432/123456-0"}, {"4321", "0432/4321-4"}, {"1234567", "0432/1234567-0"}};
  for (const auto& c : casos) {
    Cenario s(c.codigo);
    TTitulo& t = s.Titulo("RG", tceCedente, "1");
    EXPECT_EQ(s.boleto.Cedente.Agencia(), "00432");
    EXPECT_EQ(s.boleto.Banco.MontarCampoCodigoCedente(t), c.campo);
  }
  Cenario s;
  TTitulo& t = s.Titulo("RG", tceCedente, "1");
  t.Aceite = atSim;
  EXPECT_EQ(s.Caixa().DefineLetraAceiteSimNao(t), "A");
  t.Aceite = atNao;
  EXPECT_EQ(s.Caixa().DefineLetraAceiteSimNao(t), "N");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCarteira(t), "RG");
}

// The program fills the beneficiary before it chooses the bank: the agency
// keeps the four digits it was given.
TEST(CaixaSigcb, AgenciaDadaAntesDoBanco) {
  TBoleto boleto;
  boleto.Cedente.SetAgencia("0432");
  boleto.Cedente.CodigoCedente = "123456";
  boleto.Banco.SetTipoCobranca(cobCaixaEconomica);
  TTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira("RG");
  EXPECT_EQ(boleto.Banco.MontarCampoCodigoCedente(t), "0432/123456-0");
}

TEST(CaixaSigcb, DigitoDaAgenciaNaoExigido) {
  Cenario s;
  s.boleto.Cedente.AgenciaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { s.boleto.ChecarDadosObrigatorios(); }), "(nenhum erro)");
  s.boleto.Cedente.ContaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { s.boleto.ChecarDadosObrigatorios(); }), "Dígito da conta não informado");
}

}  // namespace
