#include <gtest/gtest.h>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"

namespace {

// The demo ERP's Itaú account: agência 0057, conta 12345-6.
struct Cenario {
  TBoleto boleto;
  Cenario() {
    boleto.Banco.SetTipoCobranca(cobItau);
    TCedente& c = boleto.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.SetAgencia("0057");
    c.SetConta("12345");
    c.ContaDigito = "6";
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero, TDateTime venc = Data(2026, 12, 31),
                  int64_t centavos = 100) {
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
    {"carteira 110: agência, conta, carteira e número (exemplo do banco)", "110", "12345678", Data(2026, 12, 31),
     153075, "12345678", "110/12345678-8", "34191167700001530751101234567880057123456000",
     "34191.10121 34567.880058 71234.560002 1 16770000153075"},
    {"carteira 109, nosso número 1 com zeros à esquerda", "109", "1", Data(2026, 12, 31), 100, "00000001",
     "109/00000001-6", "34193167700000001001090000000160057123456000",
     "34191.09008 00000.160051 71234.560002 3 16770000000100"},
    {"carteira 109, soma múltipla de 10: dígito 0", "109", "4", Data(2026, 12, 31), 100, "00000004",
     "109/00000004-0", "34191167700000001001090000000400057123456000",
     "34191.09008 00000.400051 71234.560002 1 16770000000100"},
    {"carteira 112: só carteira e número", "112", "12345678", Data(2026, 12, 31), 100, "12345678",
     "112/12345678-5", "34194167700000001001121234567850057123456000",
     "34191.12127 34567.850051 71234.560002 4 16770000000100"},
    {"carteira 112, soma múltipla de 10: dígito 0", "112", "6", Data(2026, 12, 31), 100, "00000006",
     "112/00000006-0", "34198167700000001001120000000600057123456000",
     "34191.12002 00000.600056 71234.560002 8 16770000000100"},
    {"carteira 146: só carteira e número", "146", "12345678", Data(2026, 12, 31), 100, "12345678",
     "146/12345678-3", "34193167700000001001461234567830057123456000",
     "34191.46125 34567.830053 71234.560002 3 16770000000100"},
    {"carteira 9 guardada como 009; fator 1000 do novo ciclo", "9", "250", Data(2025, 2, 22), 99999, "00000250",
     "009/00000250-1", "34198100000000999990090000025010057123456000",
     "34190.09000 00025.010059 71234.560002 8 10000000099999"},
};

TEST(Itau, NumerosBarrasELinha) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Cenario s;
    TTitulo& t = s.Titulo(c.carteira, c.nossoNumero, c.vencimento, c.centavos);
    TBanco& b = s.boleto.Banco;
    EXPECT_EQ(t.NossoNumero(), c.armazenado);
    const std::string campo = b.MontarCampoNossoNumero(t);
    EXPECT_EQ(campo, c.campoNossoNumero);
    EXPECT_EQ(b.CalcularDigitoVerificador(t), campo.substr(campo.size() - 1));
    const std::string barras = b.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(b.MontarLinhaDigitavel(barras, &t), c.linha);
  }
}

// The carteiras that number títulos apart from any account, 146 among
// them: their digit must not move with agência and conta; any other
// carteira's must.
TEST(Itau, Carteira146_DigitoSoDeCarteiraENumero) {
  const char* semConta[] = {"104", "105", "112", "113", "116", "117", "119", "126", "131", "134",
                            "135", "136", "145", "146", "147", "150", "166", "168", "212"};
  for (const char* carteira : semConta) {
    SCOPED_TRACE(carteira);
    Cenario s;
    TTitulo& t = s.Titulo(carteira, "12345678");
    const std::string digito = s.boleto.Banco.CalcularDigitoVerificador(t);
    s.boleto.Cedente.SetAgencia("1500");
    s.boleto.Cedente.SetConta("54321");
    EXPECT_EQ(s.boleto.Banco.CalcularDigitoVerificador(t), digito);
  }
  Cenario s;
  TTitulo& t = s.Titulo("109", "12345678");
  const std::string digito = s.boleto.Banco.CalcularDigitoVerificador(t);
  s.boleto.Cedente.SetAgencia("1500");
  EXPECT_NE(s.boleto.Banco.CalcularDigitoVerificador(t), digito);
}

// The program fills the account before it chooses the bank, at the
// engine's default width. Taken as stored, the zeros in front would shift
// the agência's weights: digit 0 instead of 8, a slip the bank refuses.
TEST(Itau, ContaComZerosAEsquerda_NaoMudaODigito) {
  TBoleto boleto;
  boleto.Cedente.SetAgencia("0057");
  boleto.Cedente.SetConta("12345");
  boleto.Cedente.ContaDigito = "6";
  boleto.Banco.SetTipoCobranca(cobItau);
  ASSERT_EQ(boleto.Cedente.Conta(), "0000012345");
  TTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira("110");
  t.SetNossoNumero("12345678");
  t.SetVencimento(Data(2026, 12, 31));
  t.SetValorDocumento(Dinheiro::DeCentavos(153075));
  EXPECT_EQ(boleto.Banco.MontarCampoNossoNumero(t), "110/12345678-8");
  EXPECT_EQ(boleto.Banco.MontarCampoCodigoCedente(t), "0057/12345-6");
  EXPECT_EQ(boleto.Banco.MontarCodigoBarras(t), kCasos[0].barras);
}

TEST(Itau, CamposImpressos) {
  Cenario s;
  TTitulo& t = s.Titulo("109", "1");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCodigoCedente(t), "0057/12345-6");
  EXPECT_EQ(s.boleto.Banco.MontarCampoCarteira(t), "109");
}

TEST(Itau, ConstantesDoBanco) {
  Cenario s;
  const TBanco& b = s.boleto.Banco;
  EXPECT_EQ(b.Numero(), 341);
  EXPECT_EQ(b.Digito(), 7);
  EXPECT_EQ(b.Nome(), "BANCO ITAU SA");
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 8);
  EXPECT_EQ(b.TamanhoAgencia(), 4);
  EXPECT_EQ(b.TamanhoConta(), 5);
  EXPECT_EQ(b.TamanhoCarteira(), 3);
  EXPECT_EQ(b.TamanhoNumeroDocumento(), 10);
  EXPECT_EQ(b.LayoutVersaoArquivo(), 40);
  EXPECT_EQ(b.LayoutVersaoLote(), 30);
  EXPECT_EQ(b.DensidadeGravacao(), "0");
  EXPECT_EQ(b.CodigosMoraAceitos(), "123590919305");
  EXPECT_EQ(s.boleto.Banco.LocalPagamento(), "Pagar preferencialmente nas agencias do BANCO ITAU SA");
}

// The bank keeps no check digit of its agências: nothing asks for one.
TEST(Itau, DigitoDaAgenciaNaoEObrigatorio) {
  Cenario s;
  s.boleto.Cedente.AgenciaDigito.clear();
  EXPECT_NO_THROW(s.boleto.ChecarDadosObrigatorios());
  s.boleto.Cedente.ContaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { s.boleto.ChecarDadosObrigatorios(); }), "Dígito da conta não informado");
}

TEST(Itau, Recusas) {
  struct R {
    const char* nome;
    std::function<void(Cenario&)> preparar;
    std::function<void(Cenario&)> acao;
    const char* mensagem;
  } casos[] = {
      {"nosso número de 9 dígitos", [](Cenario&) {}, [](Cenario& s) { s.Titulo("109", "123456789"); },
       "Tamanho Máximo do Nosso Número é: 8"},
      {"conta de 6 dígitos guardada antes da escolha do banco",
       [](Cenario& s) {
         s.boleto.Banco.SetTipoCobranca(cobNenhum);
         s.boleto.Cedente.SetConta("123456");
         s.boleto.Banco.SetTipoCobranca(cobItau);
       },
       [](Cenario& s) { s.boleto.Banco.MontarCodigoBarras(s.Titulo("109", "1")); },
       "BANCO ITAU SA requer que a Conta do Cedente seja numérica, com até 5 dígitos."},
      {"agência com dígito junto", [](Cenario& s) { s.boleto.Cedente.SetAgencia("0057-8"); },
       [](Cenario& s) { s.boleto.Banco.MontarCodigoBarras(s.Titulo("109", "1")); },
       "BANCO ITAU SA requer que a Agência do Cedente seja numérica, com até 4 dígitos."},
      {"sem dígito da conta", [](Cenario& s) { s.boleto.Cedente.ContaDigito.clear(); },
       [](Cenario& s) { s.boleto.Banco.MontarCodigoBarras(s.Titulo("109", "1")); },
       "BANCO ITAU SA requer que o Dígito da Conta do Cedente seja um dígito."},
      {"carteira não numérica", [](Cenario&) {},
       [](Cenario& s) { s.boleto.Banco.MontarCodigoBarras(s.Titulo("SR", "1")); },
       "Código de barras inválido (deve ter 44 dígitos numéricos): \"3419416770000000100SR0000000130057123456000\""},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Cenario s;
    c.preparar(s);
    EXPECT_EQ(MensagemDe([&] { c.acao(s); }), c.mensagem);
  }
}

}  // namespace
