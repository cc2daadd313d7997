// Return files of every registered bank, in each layout it has seeds for
// (tests/fuzz/corpus/<pasta>400 and <pasta>240), grown to about 100,000
// títulos and read from memory with the beneficiary of the bank's example:
// detail records per second, and the heap reading needs beside the file.
#include <benchmark/benchmark.h>

#include <string>

#include "apoio_bench.h"

namespace {

using namespace apoio_bench;

void BM_Retorno(benchmark::State& state, const TBancoRegistrado& banco, TLayoutRemessa layout) {
  TBoleto b;
  if (!CarregarExemplo(state, banco, b)) return;
  const TRetornoBench retorno = MontarRetorno(banco, b.Cedente, layout, kTitulos);
  if (retorno.titulos == 0) {
    state.SkipWithError("no seed of this layout reads with the example's beneficiary");
    return;
  }
  MedirRetorno(state, banco.regras, retorno);
}

const bool kRegistrados = [] {
  for (const TBancoRegistrado& banco : BancosRegistrados())
    for (TLayoutRemessa layout : {c400, c240})
      benchmark::RegisterBenchmark(
          ("BM_Retorno/" + std::string(banco.pasta) + (layout == c240 ? "240" : "400")).c_str(), BM_Retorno,
          banco, layout)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
