#include <gtest/gtest.h>

#include <functional>

#include "boleto.h"
#include "erro.h"

namespace {

// The demo ERP's Bradesco account: agência 1172-0, conta 0403005-2.
struct Cenario {
  TBoleto boleto;
  Cenario() {
    boleto.Banco.SetTipoCobranca(cobBradesco);
    TCedente& c = boleto.Cedente;
    c.Nome = "Cedente Teste";
    c.SetAgencia("1172");
    c.AgenciaDigito = "0";
    c.SetConta("0403005");
    c.ContaDigito = "2";
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero,
                  TDateTime venc = EncodeDate(2026, 12, 31), int64_t centavos = 10000) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(venc);
    t.SetValorDocumento(Dinheiro::DeCentavos(centavos));
    return t;
  }
};

TEST(Bradesco, ConstantesDoBanco) {
  TBoleto boleto;
  boleto.Banco.SetTipoCobranca(cobBradesco);
  const TBanco& b = boleto.Banco;
  EXPECT_EQ(b.Numero(), 237);
  EXPECT_EQ(b.Digito(), 2);
  EXPECT_EQ(b.Nome(), "BRADESCO");
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(b.TamanhoAgencia(), 4);
  EXPECT_EQ(b.TamanhoConta(), 7);
  EXPECT_EQ(b.TamanhoCarteira(), 2);
  EXPECT_EQ(b.LayoutVersaoArquivo(), 84);
  EXPECT_EQ(b.LayoutVersaoLote(), 42);
  EXPECT_EQ(b.DensidadeGravacao(), "06250");
  EXPECT_EQ(b.CodigosMoraAceitos(), "123");
  EXPECT_EQ(b.BancoClass().ModuloMultiplicadorInicial(), 0);
  EXPECT_EQ(b.BancoClass().ModuloMultiplicadorFinal(), 7);
  EXPECT_EQ(b.BancoClass().CodParametroMovimento(), "MX");
  EXPECT_EQ(boleto.Banco.LocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
}

struct Caso {
  const char* nome;
  std::function<void(TCedente&)> conta;  // the beneficiary's account, when not the demo one
  const char* carteira;
  const char* nossoNumero;
  TDateTime vencimento;
  int64_t centavos;
  const char* armazenado;
  const char* campoNossoNumero;
  const char* barras;
  const char* linha;
};

const Caso kCasos[] = {
    {"dígito de 1 a 9", {}, "09", "1", EncodeDate(2026, 12, 31), 10000, "00000000001", "09/00000000001-1",
     "23791167700000100001172090000000000104030050", "23791.17209 90000.000001 01040.300509 1 16770000010000"},
    {"resto 1 imprime P", {}, "09", "2", EncodeDate(2026, 12, 31), 10000, "00000000002", "09/00000000002-P",
     "23791167700000100001172090000000000204030050", "23791.17209 90000.000001 02040.300507 1 16770000010000"},
    {"resto 0 imprime 0; último fator do ciclo", {}, "09", "7", EncodeDate(2025, 2, 21), 999999, "00000000007",
     "09/00000000007-0", "23791999900009999991172090000000000704030050",
     "23791.17209 90000.000001 07040.300506 1 99990000999999"},
    {"onze dígitos, carteira e conta curtas; fator recomeça em 1000",
     [](TCedente& c) {
       c.SetAgencia("123");
       c.SetConta("1234");
     },
     "6", "12345678901", EncodeDate(2025, 2, 22), 1, "12345678901", "06/12345678901-P",
     "23792100000000000010123061234567890100012340", "23790.12301 61234.567891 01000.123404 2 10000000000001"},
    // The program fills the beneficiary before it chooses the bank, so the
    // account keeps the ten digits of the base rules.
    {"conta de dez dígitos: as últimas sete",
     [](TCedente& c) {
       TBoleto& b = c.Boleto();
       b.Banco.SetTipoCobranca(cobNenhum);
       c.SetConta("403005");
       b.Banco.SetTipoCobranca(cobBradesco);
       EXPECT_EQ(c.Conta(), "0000403005");
     },
     "09", "0000150", EncodeDate(2027, 1, 15), 138619, "00000000150", "09/00000000150-6",
     "23799169200001386191172090000000015004030050", "23791.17209 90000.000019 50040.300506 9 16920000138619"},
};

TEST(Bradesco, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s;
    if (c.conta) c.conta(s.boleto.Cedente);
    TTitulo& t = s.Titulo(c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    TBanco& b = s.boleto.Banco;
    EXPECT_EQ(t.NossoNumero(), c.armazenado);
    EXPECT_EQ(b.MontarCampoNossoNumero(t), c.campoNossoNumero);
    const std::string barras = b.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(b.MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

TEST(Bradesco, NossoNumero) {
  Cenario s;
  TTitulo& t = s.boleto.CriarTituloNaLista();
  t.SetCarteira("9");
  EXPECT_EQ(t.Carteira(), "09");
  // Punctuation is dropped before the width is checked.
  t.SetNossoNumero("1.234.567-8");
  EXPECT_EQ(t.NossoNumero(), "00012345678");
  try {
    t.SetNossoNumero("123456789012");
    ADD_FAILURE() << "aceitou doze dígitos";
  } catch (const EBoleto& e) {
    EXPECT_STREQ(e.what(), "Tamanho Máximo do Nosso Número é: 11");
  }
  EXPECT_EQ(t.NossoNumero(), "00012345678");
}

// A barcode nobody could pay is refused, never printed.
TEST(Bradesco, CodigoBarrasImpagavel_Recusado) {
  struct {
    const char* nome;
    std::function<void(TTitulo&)> estragar;
    const char* mensagem;
  } casos[] = {
      {"carteira não numérica", [](TTitulo& t) { t.SetCarteira("SR"); },
       "Código de barras inválido (deve ter 44 dígitos numéricos): \"23797167700000100001172SR0000000000104030050\""},
      {"valor de cem milhões", [](TTitulo& t) { t.SetValorDocumento(Dinheiro::DeInteiro(100000000)); },
       "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Cenario s;
    TTitulo& t = s.Titulo("09", "1");
    c.estragar(t);
    try {
      const std::string barras = s.boleto.Banco.MontarCodigoBarras(t);
      ADD_FAILURE() << "gerou " << barras;
    } catch (const EBoleto& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

}  // namespace
