/*
 * Pins the numeric rules that amounts on boletos follow. Doubles are rounded half to even by
 * RoundABNT5891 or cut toward zero by TruncateDecimals. Dinheiro stores exact ten-thousandths,
 * parsed from text by LerDecimal; it rounds, scales to integers, takes percentages and prints
 * plain text. FormatMoneyBr and FormatDecimalCurto render values in Brazilian notation, with a dot
 * for thousands and a comma for decimals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/apoio.h"
#include "numeros.h"

namespace {

// Exactly half goes to the even digit; the binary noise of 2.675 must not
// turn it into 2.67499... and round down.
TEST(Numeros, RoundABNT5891) {
  struct Caso {
    double valor;
    int casas;
    double esperado;
  };
  // A tie goes to the even kept digit: 2.675 becomes 2.68, 2.665 becomes 2.66, 2.5 becomes 2 and
  // 3.5 becomes 4. Negative values mirror positive ones, and 99.995 carries all the way up to 100.
  const Caso casos[] = {
      {2.675, 2, 2.68},        {2.665, 2, 2.66},       {2.6651, 2, 2.67},   {2.664, 2, 2.66},
      {2.676, 2, 2.68},        {-2.675, 2, -2.68},     {-2.665, 2, -2.66},  {12.345, 2, 12.34},
      {12.355, 2, 12.36},      {1234.565, 2, 1234.56}, {0.125, 2, 0.12},    {0.135, 2, 0.14},
      {99.995, 2, 100.0},      {2.5, 0, 2.0},          {3.5, 0, 4.0},       {7.45, 1, 7.4},
      {7.55, 1, 7.6},          {1.0, 2, 1.0},          {0.0, 2, 0.0},
      // What lies beyond the first dropped digit counts only above 0.00001.
      {2.6650002, 2, 2.67},    {2.665000001, 2, 2.66},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.valor << " a " << c.casas << " casas");
    EXPECT_DOUBLE_EQ(RoundABNT5891(c.valor, c.casas), c.esperado);
  }
}

TEST(Numeros, TruncateDecimals) {
  struct Caso {
    double valor;
    int casas;
    double esperado;
  };
  // Truncation drops digits toward zero, so -2.999 gives -2.99, not -3.00. 1.005 gives 1.00
  // because the third decimal is simply discarded.
  const Caso casos[] = {
      {2.999, 2, 2.99}, {-2.999, 2, -2.99}, {0.129, 1, 0.1}, {5.0, 2, 5.0},
      // 1.15 and 4.35 are stored just below themselves; they must not lose a cent.
      {1.15, 2, 1.15},  {4.35, 2, 4.35},    {1.005, 2, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.valor << " a " << c.casas << " casas");
    EXPECT_DOUBLE_EQ(TruncateDecimals(c.valor, c.casas), c.esperado);
  }
}

TEST(Dinheiro, LerDecimal) {
  struct Caso {
    const char* texto;
    std::optional<int64_t> dezMilesimos;
  };
  // Values are held as integers in ten-thousandths: "2.675" is 26750 and "0.0001" is 1. A fifth
  // decimal, an empty string, a bare or leading dot, a comma, letters or a leading space all give
  // nullopt, while an explicit "+" or "-" sign is accepted.
  const Caso casos[] = {
      {"2.675", 26750}, {"10", 100000},        {"-0.5", -5000},       {"+3", 30000},
      {"0.0001", 1},    {"1.23456", std::nullopt}, {"", std::nullopt}, {"1.", std::nullopt},
      {".5", std::nullopt}, {"1,5", std::nullopt}, {"abc", std::nullopt}, {" 1", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    auto v = Dinheiro::LerDecimal(c.texto);
    ASSERT_EQ(v.has_value(), c.dezMilesimos.has_value());
    if (v) {
      EXPECT_EQ(v->DezMilesimos(), *c.dezMilesimos);
    }
  }
}

TEST(Dinheiro, ArredondamentoABNT) {
  struct Caso {
    const char* valor;
    int casas;
    const char* esperado;
  };
  // The same half-to-even rule on exact decimals: "0.005" goes down to 0 and "0.015" up to 0.02.
  // Rounding to 4 places leaves a four-decimal value unchanged.
  const Caso casos[] = {
      {"2.675", 2, "2.68"},  {"2.665", 2, "2.66"},   {"2.6651", 2, "2.67"}, {"2.6649", 2, "2.66"},
      {"-2.675", 2, "-2.68"}, {"-2.665", 2, "-2.66"}, {"0.005", 2, "0"},     {"0.015", 2, "0.02"},
      {"99.995", 2, "100"},  {"2.5", 0, "2"},        {"3.5", 0, "4"},       {"1.2345", 4, "1.2345"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.valor << " a " << c.casas << " casas");
    EXPECT_EQ(D(c.valor).ArredondarABNT(c.casas), D(c.esperado));
  }
}

// Cents enter records and barcodes rounded to the nearest, ties to even.
TEST(Dinheiro, CentavosEEscala) {
  struct Caso {
    const char* valor;
    int64_t centavos;
  };
  // Centavos applies the same rule at two places, so -0.005 becomes 0 cents and 2.675 becomes 268.
  const Caso casos[] = {
      {"2.675", 268}, {"2.665", 266}, {"2.6651", 267}, {"2.6649", 266}, {"-2.675", -268},
      {"-0.005", 0},  {"0.015", 2},   {"1234.5", 123450}, {"0", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(D(c.valor).Centavos(), c.centavos);
  }
  // Escalado(n) is the value times 10^n, rounded half to even. 1.2345 at 3 places is the tie
  // 1234.5, which stays at 1234, while 1.2355 gives 1235.5, which goes up to 1236.
  EXPECT_EQ(D("1.2345").Escalado(3), 1234);
  EXPECT_EQ(D("1.2355").Escalado(3), 1236);
  EXPECT_EQ(D("1.5").Escalado(6), 1500000);
  EXPECT_EQ(D("2.5").Escalado(0), 2);
}

TEST(Dinheiro, PercentualDe) {
  struct Caso {
    const char* valor;
    const char* percentual;
    const char* esperado;
  };
  // The result is value times percentage over 100, rounded to cents half to even. 26.75 at 10% is
  // 2.675, giving 2.68; 150 at 0.3333% is 0.49995, giving 0.50; 33.33 at 33.33% is 11.108889,
  // giving 11.11.
  const Caso casos[] = {
      {"100", "2.5", "2.5"},       {"26.75", "10", "2.68"},  {"26.65", "10", "2.66"},
      {"150", "0.3333", "0.5"},    {"-26.75", "10", "-2.68"}, {"33.33", "33.33", "11.11"},
      {"0", "10", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.percentual << "% de " << c.valor);
    EXPECT_EQ(Dinheiro::PercentualDe(D(c.valor), D(c.percentual)), D(c.esperado));
  }
}

TEST(Dinheiro, Texto) {
  // Texto always shows at least two decimals and keeps the third and fourth only when they are
  // non-zero, with a dot separator and no grouping.
  EXPECT_EQ(D("1234.56").Texto(), "1234.56");
  EXPECT_EQ(D("0").Texto(), "0.00");
  EXPECT_EQ(D("2.125").Texto(), "2.125");
  EXPECT_EQ(D("1.0001").Texto(), "1.0001");
  EXPECT_EQ(D("-0.5").Texto(), "-0.50");
}

TEST(Numeros, FormatMoneyBr) {
  struct Caso {
    const char* valor;
    const char* formato;
    const char* esperado;
  };
  // An empty format gives grouped digits with no symbol. Otherwise the "#,##0.00" pattern is
  // replaced inside the surrounding text. The value is rounded to cents first, so 999.999 carries
  // into 1.000,00, and a minus sign goes before the whole text, ahead of "R$".
  const Caso casos[] = {
      {"1234.5", "", "1.234,50"},
      {"0", "", "0,00"},
      {"1000000", "", "1.000.000,00"},
      {"12.3", "", "12,30"},
      {"1234567.891", "R$ #,##0.00", "R$ 1.234.567,89"},
      {"0.5", "R$ #,##0.00", "R$ 0,50"},
      {"2.5", "R$ #,##0.00 por dia", "R$ 2,50 por dia"},
      {"999.999", "R$ #,##0.00", "R$ 1.000,00"},
      {"-5", "R$ #,##0.00", "-R$ 5,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.valor << " em \"" << c.formato << "\"");
    EXPECT_EQ(FormatMoneyBr(D(c.valor), c.formato), c.esperado);
  }
}

TEST(Numeros, FormatDecimalCurto) {
  // Trailing decimal zeros are dropped and a whole number shows no comma, but zeros in the integer
  // part, as in "10", stay.
  EXPECT_EQ(FormatDecimalCurto(D("2.5")), "2,5");
  EXPECT_EQ(FormatDecimalCurto(D("3")), "3");
  EXPECT_EQ(FormatDecimalCurto(D("10")), "10");
  EXPECT_EQ(FormatDecimalCurto(D("0.0333")), "0,0333");
  EXPECT_EQ(FormatDecimalCurto(D("-1.25")), "-1,25");
}

}  // namespace
