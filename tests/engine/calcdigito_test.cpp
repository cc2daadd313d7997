/*
 * Checks the check-digit calculator against a table of weighted sums. Each case sets the formula,
 * the weight cycle and the document, runs Calcular, and compares the sum, the remainder and the
 * digit. A second test checks the default settings, and that CalculoPadrao puts them back while
 * keeping Documento.
 */
#include <gtest/gtest.h>

#include "calcdigito.h"

namespace {

// One row of kCasos. The weights cycle between inicial and final, and atual picks the first weight
// only when it lies inside the cycle. soma, modulo and digito are the expected SomaDigitos,
// ModuloFinal and DigitoFinal.
struct Caso {
  const char* nome;
  TCalcDigFormula formula;
  int inicial, final, atual;
  const char* documento;
  int soma, modulo, digito;
};

// Weights start at the rightmost character. In "linha, pesos 2-1", 9 x 2 = 18 folds to 9, and the
// weights then alternate 1 and 2, giving a sum of 25, remainder 5 and digit 10 - 5 = 5. In "peso
// atual dentro do ciclo", the weights 5, 6 and 7 sum to 18; 18 mod 11 = 7, so the digit is 11 - 7
// = 4.
const Caso kCasos[] = {
    {"barras, resto 8", frModulo11, 2, 9, 0, "0019373700000001000500940144816060680935031", 712, 8, 3},
    {"barras, resto 0", frModulo11, 2, 9, 0, "0019373700000001000500940144816060680935038", 726, 0, 0},
    {"barras, resto 1", frModulo11, 2, 9, 0, "0019373700000001000500940144816060680935033", 716, 1, 0},
    {"barras, resto 10", frModulo11, 2, 9, 0, "0019373700000001000500940144816060680935001", 703, 10, 1},
    {"linha, pesos 2-1", frModulo10, 1, 2, 2, "001905009", 25, 5, 5},
    {"linha, soma múltipla de 10", frModulo10, 1, 2, 2, "19", 10, 0, 0},
    // 'd' weighs 52; 52 x 2 = 104 folds to 1 + 0.
    {"produto de três dígitos", frModulo10, 1, 2, 2, "d", 1, 1, 9},
    {"ciclo decrescente", frModulo11, 9, 2, 0, "11111111", 44, 0, 0},
    {"ciclo decrescente recomeça", frModulo11, 9, 2, 0, "111111111", 53, 9, 2},
    // With a falling cycle MultiplicadorAtual never lies within it.
    {"ciclo decrescente ignora o atual", frModulo11, 9, 2, 5, "11", 17, 6, 5},
    {"peso atual dentro do ciclo", frModulo11, 2, 9, 5, "111", 18, 7, 4},
    {"peso atual fora do ciclo", frModulo11, 2, 9, 12, "111", 9, 9, 2},
    {"caractere não numérico pesa seu deslocamento", frModulo11, 2, 9, 0, "A", 34, 1, 0},
    {"PIS", frModulo10PIS, 2, 9, 0, "12345", 50, 6, 5},
    {"PIS, resto 1", frModulo10PIS, 2, 9, 0, "6", 12, 1, 0},
    {"documento vazio, módulo 11", frModulo11, 2, 9, 0, "", 0, 0, 0},
    {"documento vazio, módulo 10", frModulo10, 1, 2, 2, "", 0, 0, 0},
};

// One calculator for the whole table, as a bank rule class reuses its own:
// nothing may carry over from one calculation to the next.
TEST(CalcDigito, Calcular) {
  TCalcDigito m;
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nome);
    m.FormulaDigito = c.formula;
    m.MultiplicadorInicial = c.inicial;
    m.MultiplicadorFinal = c.final;
    m.MultiplicadorAtual = c.atual;
    m.Documento = c.documento;
    // Each row depends on Calcular rebuilding the sum from the fields alone, so anything carried
    // over from the previous row shows as a wrong sum.
    m.Calcular();
    EXPECT_EQ(m.SomaDigitos(), c.soma);
    EXPECT_EQ(m.ModuloFinal(), c.modulo);
    EXPECT_EQ(m.DigitoFinal(), c.digito);
  }
}

TEST(CalcDigito, CalculoPadraoRestauraPesosEGuardaDocumento) {
  TCalcDigito m;
  EXPECT_EQ(m.MultiplicadorInicial, 2);
  EXPECT_EQ(m.MultiplicadorFinal, 9);
  EXPECT_EQ(m.MultiplicadorAtual, 0);
  EXPECT_EQ(m.FormulaDigito, frModulo11);
  EXPECT_EQ(m.Documento, "");

  m.FormulaDigito = frModulo10;
  m.MultiplicadorInicial = 1;
  m.MultiplicadorFinal = 2;
  m.MultiplicadorAtual = 2;
  m.Documento = "0019373700000001000500940144816060680935031";
  m.CalculoPadrao();
  EXPECT_EQ(m.MultiplicadorInicial, 2);
  EXPECT_EQ(m.MultiplicadorFinal, 9);
  EXPECT_EQ(m.MultiplicadorAtual, 0);
  EXPECT_EQ(m.FormulaDigito, frModulo11);
  EXPECT_EQ(m.Documento, "0019373700000001000500940144816060680935031");
  m.Calcular();
  EXPECT_EQ(m.DigitoFinal(), 3);
}

}  // namespace
