/*
 * Picks the return simulator for a remittance from a fixed table keyed by layout and bank number,
 * and calls the first matching factory. A pair that is not registered yields nullptr.
 */
#include "bancobrasil/simulacao.h"
#include "caixa/simulacao.h"
#include "caixasicob/simulacao.h"
#include "itau/simulacao.h"
#include "bradesco/simulacao.h"
#include "hsbc/simulacao.h"
#include "santander/simulacao.h"
#include "simulacao_retorno.h"

// The return simulators there are, by the layout and bank number of the
// remittance's header.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetorno(TLayoutRemessa layout, int numeroBanco) {
  struct TSimuladorRegistrado {
    TLayoutRemessa layout;
    int banco;
    std::unique_ptr<TSimuladorRetorno> (*criar)();
  };
  // Bank 104 appears twice, once per layout, so both keys are needed to pick its simulator.
  static constexpr TSimuladorRegistrado kSimuladores[] = {
      {c400, 1, CriarSimuladorRetornoBancoBrasil400},
      {c240, 104, CriarSimuladorRetornoCaixa240},
      {c400, 104, CriarSimuladorRetornoCaixaSicob400},
      {c400, 341, CriarSimuladorRetornoItau400},
      {c400, 237, CriarSimuladorRetornoBradesco400},
      {c400, 399, CriarSimuladorRetornoHSBC400},
      {c400, 33, CriarSimuladorRetornoSantander400},
  };
  for (const auto& s : kSimuladores)
    if (s.layout == layout && s.banco == numeroBanco) return s.criar();
  // nullptr tells the caller no simulator exists for that pair.
  return nullptr;
}
