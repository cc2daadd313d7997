/*
 * Checks how the 44-digit barcode and the 54-character typeable line are built around a bank's
 * free field. A test bank returns a fixed free field, so each case isolates the common parts:
 * due-date factor, value in cents, general check digit and line layout. A value too large and a
 * bank without a free field must both be refused with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bancoclass.h"
#include "codigo_barras.h"
#include "engine/apoio.h"

namespace {

// The common assembly around a free field, without any real bank's rules.
class TBancoComCampoLivre : public TBancoClass {
 public:
  // Only the bank number is set. The barcode starts with it zero-filled to three digits, so 1
  // gives "001".
  TBancoComCampoLivre(int numero, std::string campoLivre)
      : TBancoClass(TDadosBanco{.numero = numero}), fCampoLivre(std::move(campoLivre)) {}
  std::string DefineCampoLivreCodigoBarras(const TCedente&, const TTitulo&) const override { return fCampoLivre; }

 private:
  const std::string fCampoLivre;
};

class CodigoBarras : public testing::Test {
 protected:
  // The value is given as decimal text to D; "1234.56" appears in the barcode as 0000123456.
  static TTitulo NovoTitulo(TDateTime vencimento, const char* valor) {
    TTitulo t;
    t.Vencimento = vencimento;
    t.ValorDocumento = D(valor);
    return t;
  }
  const TCedente cedente;
};

TEST_F(CodigoBarras, FatorDeVencimento) {
  // The base day gets 1000, and after 9999 the count starts again at 1000. Days before the one
  // with factor 0001 give 0000, as does an empty date.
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
    EXPECT_EQ(DefineFatorVencimento(c.data), c.fator);
  }
}

// FEBRABAN modulo 11: remainders 0, 1 and 10 all give 1, never 0.
TEST_F(CodigoBarras, DigitoGeral) {
  // The body is the barcode without position 5, where the general digit goes. In the first row,
  // remainder 8 gives 11 - 8 = 3.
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
    EXPECT_EQ(DefineDigitoGeralCodigoBarras(c.corpo), c.digito);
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

// First row: bank 001, currency 9, digit 3, factor 3737, value 0000000100 for 1.00, then the
// 25-digit free field. The line takes bank, currency and five free-field digits plus a check
// digit, then two ten-digit blocks, each with its own digit, then the general digit, then factor
// and value.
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
    const TBancoComCampoLivre banco(c.banco, c.campoLivre);
    const std::string barras = MontarCodigoBarras(banco, cedente, NovoTitulo(c.vencimento, c.valor));
    EXPECT_EQ(barras, c.barras);
    EXPECT_EQ(MontarLinhaDigitavel(barras), c.linha);
  }
}

TEST_F(CodigoBarras, LinhaDigitavelTemPontosEBrancosFixos) {
  for (const auto& c : kBarras) {
    SCOPED_TRACE(c.nome);
    const std::string linha = MontarLinhaDigitavel(c.barras);
    // Dots split each of the first three fields after its fifth digit, and blanks separate the
    // five fields.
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
  EXPECT_EQ(MontarLinhaDigitavel(barras), kBarras[0].linha);
}

// Ten positions hold up to 99 999 999,99; a larger face value must stop the
// slip instead of printing a different amount.
TEST_F(CodigoBarras, ValorQueNaoCabeEhRecusado) {
  const TBancoComCampoLivre banco(1, "0500940144816060680935031");
  // 100000000 in cents is 10000000000, eleven digits, one more than the field holds.
  EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(banco, cedente, NovoTitulo(Data(2025, 2, 21), "100000000")); }),
            "Valor 10000000000 não cabe no campo Valor do Documento (10 posições)");
}

// The base rules have no free field, so they cannot make a valid barcode.
TEST_F(CodigoBarras, RegraBaseNaoMontaCodigoBarras) {
  const TBancoClass base;
  // The base class yields no free field, leaving only the 19 common digits, so the 44-digit check
  // rejects the result.
  EXPECT_EQ(MensagemDe([&] { MontarCodigoBarras(base, cedente, NovoTitulo(Data(2025, 2, 21), "1")); }),
            "Código de barras inválido (deve ter 44 dígitos numéricos): \"0009199990000000100\"");
}

}  // namespace
