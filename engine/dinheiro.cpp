#include "dinheiro.h"

#include <cstdlib>

#include "int128.h"

namespace {

int64_t Pot10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Integer division of a non-negative numerator, ties to the even quotient.
Int128 DividirMeioPar(Int128 num, Int128 den) {
  Int128 q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && (q % 2) != 0)) ++q;
  return q;
}

// ABNT NBR 5891 on an exact fraction num/den (num >= 0) to `casas` decimals:
// above half goes up, below stays, exactly half goes to the even digit. The
// rule reads only the first two dropped digits and treats anything beyond
// them smaller than 0.00001 of a dropped unit as nothing, which for exact
// values is the plain half-even rule with that tolerance.
Int128 ArredondarABNTFracao(Int128 num, Int128 den) {
  Int128 q = num / den, r = num % den;
  // d = first two digits of the fraction; resto = what lies beyond the first
  // dropped digit, compared with 0.00001 as the rule states.
  Int128 d = r * 100 / den;
  if (d >= 51) return q + 1;
  if (d <= 49) return q;
  if (q % 2 != 0) return q + 1;
  Int128 alem = r * 10 - (r * 10 / den) * den;  // fraction of l*10, times den
  return alem * 100000 > den ? q + 1 : q;
}

}  // namespace

std::optional<Dinheiro> Dinheiro::LerDecimal(std::string_view t) {
  if (t.empty()) return std::nullopt;
  bool neg = false;
  size_t i = 0;
  if (t[0] == '-' || t[0] == '+') { neg = t[0] == '-'; i = 1; }
  int64_t inteiro = 0, frac = 0;
  int digInt = 0, digFrac = 0;
  for (; i < t.size() && t[i] != '.'; ++i) {
    if (t[i] < '0' || t[i] > '9' || digInt >= 14) return std::nullopt;
    inteiro = inteiro * 10 + (t[i] - '0');
    ++digInt;
  }
  if (i < t.size()) {
    for (++i; i < t.size(); ++i) {
      if (t[i] < '0' || t[i] > '9' || digFrac >= 4) return std::nullopt;
      frac = frac * 10 + (t[i] - '0');
      ++digFrac;
    }
    if (digFrac == 0) return std::nullopt;
  }
  if (digInt == 0) return std::nullopt;
  int64_t v = inteiro * kEscala + frac * Pot10(4 - digFrac);
  return Dinheiro(neg ? -v : v);
}

int64_t Dinheiro::Escalado(int casas) const {
  Int128 mag = v_ < 0 ? -static_cast<Int128>(v_) : v_;
  Int128 r = casas >= 4 ? mag * Pot10(casas - 4) : DividirMeioPar(mag, Pot10(4 - casas));
  return static_cast<int64_t>(v_ < 0 ? -r : r);
}

int64_t Dinheiro::Centavos() const { return Escalado(2); }

Dinheiro Dinheiro::ArredondarABNT(int casas) const {
  if (casas >= 4) return *this;
  int64_t den = Pot10(4 - casas);
  Int128 mag = v_ < 0 ? -static_cast<Int128>(v_) : v_;
  Int128 q = ArredondarABNTFracao(mag, den) * den;
  return Dinheiro(static_cast<int64_t>(v_ < 0 ? -q : q));
}

Dinheiro Dinheiro::PercentualDe(Dinheiro valor, Dinheiro percentual) {
  Int128 prod = static_cast<Int128>(valor.v_) * percentual.v_;  // scale 10^8
  bool neg = prod < 0;
  if (neg) prod = -prod;
  // prod / 100 at scale 10^8 -> cents = prod / (100 * 10^6)
  Int128 cents = ArredondarABNTFracao(prod, static_cast<Int128>(100) * 1000000);
  int64_t v = static_cast<int64_t>(cents * 100);
  return Dinheiro(neg ? -v : v);
}

std::string Dinheiro::Texto() const {
  int64_t mag = v_ < 0 ? -v_ : v_;
  std::string s = std::to_string(mag / kEscala);
  std::string f = std::to_string(mag % kEscala);
  f = std::string(4 - f.size(), '0') + f;
  while (f.size() > 2 && f.back() == '0') f.pop_back();
  return (v_ < 0 ? "-" : "") + s + "." + f;
}
