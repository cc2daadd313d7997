#pragma once
#include <string>

#include "enumeracoes.h"

class TBoleto;

#define L_LAYOUT_BOLETO(X)                                                                       \
  X(lPadrao) X(lCarne) X(lFatura) X(lPadraoEntrega) X(lReciboTopo) X(lPadraoEntrega2)            \
  X(lFaturaDetal) X(lTermica80mm) X(lPadraoPIX) X(lPrestaServicos) X(lCarneA5)
BOLETO_ENUM(TBolLayOut, uint8_t, L_LAYOUT_BOLETO)

// The print back end the engine hands its boletos to. The engine only needs
// these operations; the report layer supplies the real one.
class TBoletoImpressaoClass {
 public:
  virtual ~TBoletoImpressaoClass() = default;
  TBolLayOut LayOut = lPadrao;

  virtual void Imprimir() = 0;
  virtual std::string GerarPDF() = 0;
  virtual void GerarHTML() = 0;
};
