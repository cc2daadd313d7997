#include "calcdigito.h"

void TCalcDigito::CalculoPadrao() {
  MultiplicadorInicial = 2;
  MultiplicadorFinal = 9;
  MultiplicadorAtual = 0;
  FormulaDigito = frModulo11;
}

void TCalcDigito::Calcular() {
  fSomaDigitos = 0;
  fDigitoFinal = 0;
  fModuloFinal = 0;
  const bool crescente = MultiplicadorFinal >= MultiplicadorInicial;
  int32_t peso = (MultiplicadorInicial <= MultiplicadorAtual && MultiplicadorAtual <= MultiplicadorFinal)
                     ? MultiplicadorAtual
                     : MultiplicadorInicial;
  for (size_t i = Documento.size(); i-- > 0;) {
    // Any character weighs by its offset from '0', as the published rule does.
    int32_t produto = (static_cast<unsigned char>(Documento[i]) - 48) * peso;
    if (FormulaDigito == frModulo10 && produto > 9) {
      // Sum of the first two digits of the product (12 -> 3, 100 -> 1).
      while (produto >= 100) produto /= 10;
      produto = produto / 10 + produto % 10;
    }
    fSomaDigitos += produto;
    if (crescente) {
      if (++peso > MultiplicadorFinal) peso = MultiplicadorInicial;
    } else {
      if (--peso < MultiplicadorFinal) peso = MultiplicadorInicial;
    }
  }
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
