#pragma once
#include <cstdint>
#include <string>

#include "enumeracoes.h"

#define L_FORMULA(X) X(frModulo11) X(frModulo10PIS) X(frModulo10)
BOLETO_ENUM(TCalcDigFormula, uint8_t, L_FORMULA)

// The one modulo 10/11 calculator every bank rule class owns as its Modulo.
class TCalcDigito {
 public:
  int32_t MultiplicadorInicial = 2;
  int32_t MultiplicadorFinal = 9;
  int32_t MultiplicadorAtual = 0;
  TCalcDigFormula FormulaDigito = frModulo11;
  std::string Documento;

  int32_t DigitoFinal() const { return fDigitoFinal; }
  int32_t SomaDigitos() const { return fSomaDigitos; }
  int32_t ModuloFinal() const { return fModuloFinal; }

  // Weights 2..9 from the right, modulo 11; Documento is kept.
  void CalculoPadrao();
  void Calcular();

 private:
  int32_t fDigitoFinal = 0;
  int32_t fSomaDigitos = 0;
  int32_t fModuloFinal = 0;
};
