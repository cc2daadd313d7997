#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Exact money: a signed count of ten-thousandths (four decimal places), as
// the ERP's numeric columns and the banks' cent fields need. Never a double.
class Dinheiro {
 public:
  static constexpr int64_t kEscala = 10000;

  constexpr Dinheiro() = default;
  static constexpr Dinheiro DeDezMilesimos(int64_t v) { return Dinheiro(v); }
  static constexpr Dinheiro DeCentavos(int64_t c) { return Dinheiro(c * 100); }
  static constexpr Dinheiro DeInteiro(int64_t r) { return Dinheiro(r * kEscala); }
  // "1234.56", "-0.5", "10"; at most four decimals. Empty when not a number.
  static std::optional<Dinheiro> LerDecimal(std::string_view texto);

  constexpr int64_t DezMilesimos() const { return v_; }
  // Whole cents, ties to the even cent (how amounts enter records and barcodes).
  int64_t Centavos() const;
  // Value × 10^casas rounded to the nearest integer, ties to even.
  int64_t Escalado(int casas) const;
  // ABNT NBR 5891 to the given decimals (0..4).
  Dinheiro ArredondarABNT(int casas) const;
  // Decimal text with a point, no grouping, trailing zeros beyond two decimals
  // dropped: "1234.56", "0.00", "2.125".
  std::string Texto() const;
  double ComoDouble() const { return static_cast<double>(v_) / kEscala; }

  constexpr bool Zero() const { return v_ == 0; }
  constexpr auto operator<=>(const Dinheiro&) const = default;
  constexpr Dinheiro operator+(Dinheiro o) const { return Dinheiro(v_ + o.v_); }
  constexpr Dinheiro operator-(Dinheiro o) const { return Dinheiro(v_ - o.v_); }
  constexpr Dinheiro operator-() const { return Dinheiro(-v_); }
  Dinheiro& operator+=(Dinheiro o) { v_ += o.v_; return *this; }
  Dinheiro& operator-=(Dinheiro o) { v_ -= o.v_; return *this; }

  // a × b / 100 with ABNT rounding to two decimals: a percentage of an amount.
  static Dinheiro PercentualDe(Dinheiro valor, Dinheiro percentual);

 private:
  constexpr explicit Dinheiro(int64_t v) : v_(v) {}
  int64_t v_ = 0;
};
