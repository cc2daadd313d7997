#include "calcdigito.h"

void TCalcDigito::CalculoPadrao() {
  MultiplicadorInicial = 2;
  MultiplicadorFinal = 9;
  MultiplicadorAtual = 0;
  FormulaDigito = frModulo11;
}

namespace {

// Weighted sum from the rightmost character; the weight cycles between the
// two limits, rising or falling.
template <bool kCrescente, bool kModulo10>
int32_t Somar(const std::string& doc, int32_t peso, int32_t inicial, int32_t final) {
  int32_t soma = 0;
  for (size_t i = doc.size(); i-- > 0;) {
    // Any character weighs by its offset from '0', as the published rule does.
    int32_t produto = (static_cast<unsigned char>(doc[i]) - 48) * peso;
    if (kModulo10 && produto > 9) {
      // Sum of the first two digits of the product (12 -> 3, 100 -> 1).
      while (produto >= 100) produto /= 10;
      produto -= 9 * (produto / 10);
    }
    soma += produto;
    if (kCrescente) {
      if (++peso > final) peso = inicial;
    } else {
      if (--peso < final) peso = inicial;
    }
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
  int32_t peso = (ini <= MultiplicadorAtual && MultiplicadorAtual <= fim) ? MultiplicadorAtual : ini;
  if (crescente)
    fSomaDigitos = modulo10 ? Somar<true, true>(Documento, peso, ini, fim) : Somar<true, false>(Documento, peso, ini, fim);
  else
    fSomaDigitos = modulo10 ? Somar<false, true>(Documento, peso, ini, fim) : Somar<false, false>(Documento, peso, ini, fim);
  switch (FormulaDigito) {
    case frModulo11:
      fModuloFinal = fSomaDigitos % 11;
      fDigitoFinal = fModuloFinal > 1 ? 11 - fModuloFinal : 0;
      break;
    case frModulo10PIS:
      fModuloFinal = fSomaDigitos % 11;
      fDigitoFinal = 11 - fModuloFinal;
      if (fDigitoFinal > 9) fDigitoFinal = 0;
      break;
    case frModulo10:
      fModuloFinal = fSomaDigitos % 10;
      fDigitoFinal = 10 - fModuloFinal;
      if (fDigitoFinal > 9) fDigitoFinal = 0;
      break;
  }
}
