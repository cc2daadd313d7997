/*
 * Computes a modulo 10 or 11 check digit of Documento. Calcular sums the digits from the right
 * with cycling weights, then turns the sum into the digit by the chosen formula. CalculoPadrao
 * resets the weights and the formula and keeps Documento.
 */
#include "calcdigito.h"

void TCalcDigito::CalculoPadrao() {
  MultiplicadorInicial = 2;
  MultiplicadorFinal = 9;
  MultiplicadorAtual = 0;
  FormulaDigito = frModulo11;
}

namespace {

// Sum of the first two digits of a product (12 -> 3, 100 -> 1).
constexpr int32_t Dobrar(int32_t produto) {
  while (produto >= 100) produto /= 10;
  return produto > 9 ? produto / 10 + produto % 10 : produto;
}

// Weighted sum from the rightmost character; the weight cycles between the
// two limits, rising or falling. Any character weighs by its offset from
// '0', as the published rule does.
template <bool kCrescente, bool kModulo10>
int32_t Somar(const std::string& doc, int32_t peso, int32_t inicial, int32_t final) {
  int32_t soma = 0;
  for (const char* p = doc.data() + doc.size(); p != doc.data();) {
    int32_t produto = (static_cast<unsigned char>(*--p) - 48) * peso;
    if (kModulo10 && produto > 9) produto = Dobrar(produto);
    soma += produto;
    // Example: with limits 2 and 9 the weights run 2, 3, … 9, then back to 2. Falling limits 9 and
    // 2 run 9 down to 2, then back to 9.
    if (kCrescente) peso = peso >= final ? inicial : peso + 1;
    else peso = peso <= final ? inicial : peso - 1;
  }
  return soma;
}

}  // namespace

void TCalcDigito::Calcular() {
  fSomaDigitos = 0;
  fDigitoFinal = 0;
  fModuloFinal = 0;
  const bool crescente = MultiplicadorFinal >= MultiplicadorInicial;
  const bool modulo10 = FormulaDigito == frModulo10;
  const int32_t ini = MultiplicadorInicial, fim = MultiplicadorFinal;
  // With falling limits, ini is above fim, so this test always fails and the start is always ini.
  int32_t peso = (ini <= MultiplicadorAtual && MultiplicadorAtual <= fim) ? MultiplicadorAtual : ini;
  if (crescente)
    fSomaDigitos = modulo10 ? Somar<true, true>(Documento, peso, ini, fim) : Somar<true, false>(Documento, peso, ini, fim);
  else
    fSomaDigitos = modulo10 ? Somar<false, true>(Documento, peso, ini, fim) : Somar<false, false>(Documento, peso, ini, fim);
  switch (FormulaDigito) {
    case frModulo11:
      fModuloFinal = fSomaDigitos % 11;
      // Example: sum 32 leaves 10, giving digit 1. Remainders 0 and 1 both give 0.
      fDigitoFinal = fModuloFinal > 1 ? 11 - fModuloFinal : 0;
      break;
    case frModulo10PIS:
      fModuloFinal = fSomaDigitos % 11;
      fDigitoFinal = 11 - fModuloFinal;
      if (fDigitoFinal > 9) fDigitoFinal = 0;
      break;
    case frModulo10:
      fModuloFinal = fSomaDigitos % 10;
      // Example: sum 23 leaves 3, giving digit 7. Remainder 0 would give 10, which becomes 0.
      fDigitoFinal = 10 - fModuloFinal;
      if (fDigitoFinal > 9) fDigitoFinal = 0;
      break;
  }
}
