// The remittance of every registered bank, in its layout, of 100,000 títulos
// (its example's, in turn) written into memory: records per second, and the
// heap the writing needs beside the file. A CNAB 240 remittance is one lot,
// whose records are numbered with five digits: it takes 20,000 títulos.
#include <benchmark/benchmark.h>

#include <string>

#include "apoio_bench.h"

namespace {

using namespace apoio_bench;

constexpr int kTitulos240 = 20000;

void BM_Remessa(benchmark::State& state, const TBancoRegistrado& banco) {
  TBoleto b;
  if (!CarregarExemplo(state, banco, b)) return;
  PrepararRemessa(b, banco, banco.layoutRemessa == c240 ? kTitulos240 : kTitulos);
  MedirRemessa(state, b, banco.layoutRemessa == c240 ? 240 : 400);
}

const bool kRegistrados = [] {
  for (const TBancoRegistrado& banco : BancosRegistrados())
    benchmark::RegisterBenchmark(("BM_Remessa/" + std::string(banco.pasta)).c_str(), BM_Remessa, banco)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
