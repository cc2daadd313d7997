#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

// The default assembly around a free field, without any real bank's rules.
class TBancoComCampoLivre : public TBancoClass {
 public:
  TBancoComCampoLivre(TBanco& banco, int numero, std::string campoLivre)
      : TBancoClass(banco), fCampoLivre(std::move(campoLivre)) {
    fpNumero = numero;
  }
  std::string DefineCampoLivreCodigoBarras(const TTitulo&) override { return fCampoLivre; }

 private:
  std::string fCampoLivre;
};

class CodigoBarras : public testing::Test {
 protected:
  TTitulo& NovoTitulo(TDateTime vencimento, const char* valor) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetVencimento(vencimento);
    t.SetValorDocumento(D(valor));
    return t;
  }
  TBancoClass& Regras() { return b.Banco.BancoClass(); }
  TBoleto b;
};

TEST_F(CodigoBarras, FatorDeVencimento) {
  const struct {
    const char* nome;
    TDateTime data;
    const char* fator;
  } casos[] = {
      {"base", Data(2000, 7, 3), "1000"},
      {"fim do primeiro ciclo", Data(2025, 2, 21), "9999"},
      {"começo do segundo ciclo", Data(2025, 2, 22), "1000"},
      {"fim do segundo ciclo", Data(2049, 10, 13), "9999"},
      {"começo do terceiro ciclo", Data(2049, 10, 14), "1000"},
      {"exemplo de 2007", Data(2007, 12, 31), "3737"},
      {"véspera da base", Data(2000, 7, 2), "0999"},
      {"primeiro dia com fator", Data(1997, 10, 8), "0001"},
      {"último dia sem fator", Data(1997, 10, 7), "0000"},
      {"1990", Data(1990, 1, 1), "0000"},
      {"sem data", TDateTime(), "0000"},
      {"hora do dia não conta", TDateTime(Data(2025, 2, 21).dia, 86399999), "9999"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Regras().DefineFatorVencimento(c.data), c.fator);
  }
}

// FEBRABAN modulo 11: remainders 0, 1 and 10 all give 1, never 0.
TEST_F(CodigoBarras, DigitoGeral) {
  const struct {
    const char* nome;
    const char* corpo;
    const char* digito;
  } casos[] = {
      {"resto 8", "0019373700000001000500940144816060680935031", "3"},
      {"resto 2", "0019373700000001000500940144816060680935008", "9"},
      {"resto 0", "0019373700000001000500940144816060680935038", "1"},
      {"resto 1", "0019373700000001000500940144816060680935033", "1"},
      {"resto 10", "0019373700000001000500940144816060680935001", "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Regras().DefineDigitoGeralCodigoBarras(c.corpo), c.digito);
  }
}

struct CasoBarras {
  const char* nome;
  int banco;
  TDateTime vencimento;
  const char* valor;
  const char* campoLivre;
  const char* barras;
  const char* linha;
};

const CasoBarras kBarras[] = {
    {"exemplo de 2007", 1, Data(2007, 12, 31), "1", "0500940144816060680935031",
     "00193373700000001000500940144816060680935031", "00190.50095 40144.816069 06809.350314 3 37370000000100"},
    {"último dia do primeiro ciclo", 341, Data(2025, 2, 21), "1234.56", "1091234567812345678901230",
     "34196999900001234561091234567812345678901230", "34191.09123 34567.812341 56789.012301 6 99990000123456"},
    {"maior valor que cabe", 237, Data(2025, 2, 22), "99999999.99", "0000000000000000000000000",
     "23794100099999999990000000000000000000000000", "23790.00009 00000.000000 00000.000000 4 10009999999999"},
    {"sem vencimento nem valor", 1, TDateTime(), "0", "1234567890123456789012345",
     "00193000000000000001234567890123456789012345", "00191.23454 67890.123457 67890.123457 3 00000000000000"},
    {"cinco centavos", 1, Data(2000, 7, 3), "0.05", "9999999999999999999999999",
     "00198100000000000059999999999999999999999999", "00199.99994 99999.999990 99999.999990 8 10000000000005"},
};

TEST_F(CodigoBarras, MontarCodigoBarrasELinhaDigitavel) {
  for (const auto& c : kBarras) {
    SCOPED_TRACE(c.nome);
    TBancoComCampoLivre banco(b.Banco, c.banco, c.campoLivre);
    TTitulo& t = NovoTitulo(c.vencimento, c.valor);
    const std::string barras = banco.MontarCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(barras, &t), c.linha);
    EXPECT_EQ(banco.MontarLinhaDigitavel(barras, nullptr), c.linha);
  }
}

TEST_F(CodigoBarras, LinhaDigitavelTemPontosEBrancosFixos) {
  for (const auto& c : kBarras) {
    SCOPED_TRACE(c.nome);
    const std::string linha = Regras().MontarLinhaDigitavel(c.barras, nullptr);
    ASSERT_EQ(linha.size(), 54u);
    for (size_t p = 1; p <= 54; ++p) {
      SCOPED_TRACE(testing::Message() << "posição " << p);
      const char ch = linha[p - 1];
      if (p == 6 || p == 18 || p == 31)
        EXPECT_EQ(ch, '.');
      else if (p == 12 || p == 25 || p == 38 || p == 40)
        EXPECT_EQ(ch, ' ');
      else
        EXPECT_TRUE(ch >= '0' && ch <= '9') << ch;
    }
  }
}

// The fourth digit of field 1 is the currency code itself, not a copy of the
// barcode's fourth position.
TEST_F(CodigoBarras, MoedaDaLinhaEhSempreNove) {
  std::string barras = kBarras[0].barras;
  barras[3] = '0';
  EXPECT_EQ(Regras().MontarLinhaDigitavel(barras, nullptr), kBarras[0].linha);
}

TEST_F(CodigoBarras, ConverterCodigoBarrasParaLinhaDigitavel) {
  EXPECT_EQ(b.Banco.ConverterCodigoBarrasITF25ParaLinhaDigitavel(kBarras[0].barras),
            "00190500954014481606906809350314337370000000100");
  EXPECT_EQ(b.Banco.MontarLinhaDigitavel(kBarras[1].barras, nullptr), kBarras[1].linha);
}

// Ten positions hold up to 99 999 999,99; a larger face value must stop the
// slip instead of printing a different amount.
TEST_F(CodigoBarras, ValorQueNaoCabeEhRecusado) {
  TBancoComCampoLivre banco(b.Banco, 1, "0500940144816060680935031");
  TTitulo& t = NovoTitulo(Data(2025, 2, 21), "100000000");
  const std::string mensagem = MensagemDe([&] { banco.MontarCodigoBarras(t); });
  EXPECT_NE(mensagem, "(nenhum erro)");
  EXPECT_NE(mensagem.find("Valor do Documento"), std::string::npos) << mensagem;
}

// The base rules have no free field, so they cannot make a valid barcode.
TEST_F(CodigoBarras, RegraBaseNaoMontaCodigoBarras) {
  TTitulo& t = NovoTitulo(Data(2025, 2, 21), "1");
  EXPECT_THROW(b.Banco.MontarCodigoBarras(t), EBoleto);
}

}  // namespace
