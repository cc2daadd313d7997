/*
 * Rounds and truncates doubles to a number of decimals, and formats Dinheiro amounts in Brazilian
 * style. The double routines first clear binary noise with Arredondar9 before reading digits.
 * FormatMoneyBr works on Dinheiro's integer ten-thousandths, so its rounding is exact.
 */
#include "numeros.h"

#include <cmath>

namespace {

// Half away from zero at nine decimals: removes the noise of binary reals.
double Arredondar9(double v) {
  double e = std::round(v * 1e9);
  return e / 1e9;
}

}  // namespace

double RoundABNT5891(double valor, int casas) {
  double mag = std::fabs(valor);
  // Only the part below ten is scaled and rounded; the tens are added back unchanged.
  double dezenas = std::floor(mag / 10) * 10;
  double resto = mag - dezenas;
  double p = std::pow(10.0, casas);
  double l = Arredondar9(resto * p);
  double mantido = std::trunc(l);
  double fracao = l - mantido;
  // d is the two digits after the kept ones: 2.3451 at two decimals gives l 234.51 and d 51, which
  // rounds up to 2.35.
  int d = static_cast<int>(std::trunc(Arredondar9(fracao * 100)));
  if (d >= 51) {
    mantido += 1;
  } else if (d == 50) {
    bool impar = std::fmod(mantido, 2) != 0;
    double l10 = Arredondar9(l * 10);
    double alem = l10 - std::trunc(l10);
    if (impar || alem > 0.00001) mantido += 1;
  }
  double r = dezenas + mantido / p;
  return valor < 0 ? -r : r;
}

double TruncateDecimals(double valor, int casas) {
  double inteiro = std::trunc(valor);
  double fracao = valor - inteiro;
  // Whole numbers are returned unchanged.
  if (fracao == 0) return valor;
  double p = std::pow(10.0, casas);
  // Noise is cleared first, so 0.29, held as 0.28999…, still keeps 0.29 at two decimals.
  return inteiro + std::trunc(Arredondar9(fracao * p)) / p;
}

std::string FormatMoneyBr(Dinheiro valor, std::string_view formato) {
  // An empty format means grouped thousands and two decimals.
  if (formato.empty()) formato = ",0.00";
  auto eDigito = [](char c) { return c == '#' || c == '0' || c == ',' || c == '.'; };
  size_t ini = 0;
  while (ini < formato.size() && !eDigito(formato[ini])) ++ini;
  size_t fim = ini;
  while (fim < formato.size() && eDigito(formato[fim])) ++fim;
  std::string_view prefixo = formato.substr(0, ini), figura = formato.substr(ini, fim - ini);
  std::string_view sufixo = formato.substr(fim);

  bool agrupar = figura.find(',') != std::string_view::npos;
  size_t ponto = figura.find('.');
  int casas = 0, casasMin = 0, inteirosMin = 0;
  for (size_t i = 0; i < figura.size(); ++i) {
    char c = figura[i];
    bool depois = ponto != std::string_view::npos && i > ponto;
    // casas counts the decimals in the figure, and casasMin is the place of the last '0' after the
    // point: '#,##0.0#' gives 2 and 1.
    if (depois && (c == '0' || c == '#')) { ++casas; if (c == '0') casasMin = casas; }
    if (!depois && c == '0') ++inteirosMin;
  }
  // Half away from zero at the shown decimals.
  int64_t v = valor.DezMilesimos();
  bool neg = v < 0;
  int64_t mag = neg ? -v : v;
  int64_t div = 1;
  for (int k = casas; k < 4; ++k) div *= 10;
  // Half away from zero on the magnitude: 1.2345 at two decimals is (12345+50)/100 = 123, shown as
  // 1,23.
  int64_t escalado = casas >= 4 ? mag : (mag + div / 2) / div;
  int64_t base = 1;
  for (int k = 0; k < casas && k < 4; ++k) base *= 10;
  int64_t inteiro = escalado / base, frac = escalado % base;

  std::string txtInt = std::to_string(inteiro);
  // With no '0' before the point, a zero integer part prints nothing: '#.##' shows 0.5 as ',5'.
  if (inteiro == 0 && inteirosMin == 0) txtInt.clear();
  while (static_cast<int>(txtInt.size()) < inteirosMin) txtInt = "0" + txtInt;
  if (agrupar) {
    std::string g;
    int cont = 0;
    for (size_t i = txtInt.size(); i-- > 0;) {
      g.insert(g.begin(), txtInt[i]);
      // Inserts a dot every three digits from the right, never in front: 1234567 becomes
      // 1.234.567.
      if (++cont % 3 == 0 && i > 0) g.insert(g.begin(), '.');
    }
    txtInt = g;
  }
  std::string txtFrac;
  if (casas > 0) {
    txtFrac = std::to_string(frac);
    // Left-pads frac to casas digits, so 5 hundredths reads as 05.
    txtFrac = std::string(casas - txtFrac.size(), '0') + txtFrac;
    while (static_cast<int>(txtFrac.size()) > casasMin && txtFrac.back() == '0') txtFrac.pop_back();
  }
  std::string numero = txtInt + (txtFrac.empty() ? "" : "," + txtFrac);
  bool zero = escalado == 0;
  // The minus sign goes before the prefix and is dropped when the rounded value is zero: -0.001
  // with kMoeda prints as R$ 0,00.
  return (neg && !zero ? "-" : "") + std::string(prefixo) + numero + std::string(sufixo);
}

std::string FormatDecimalCurto(Dinheiro valor) {
  std::string t = valor.Texto();
  size_t p = t.find('.');
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  else t[p] = ',';
  return t;
}
