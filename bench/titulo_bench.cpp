// Títulos of every registered bank: each one given its bank's widths and
// checks, then its barcode, typeable line and printed nosso número, as
// printing and the workflows ask. The títulos are the bank's example
// document's, in turn. Counters: bytes/titulo (sizeof) and heap/titulo (the
// heap a copy of one holds besides), what every list of títulos pays.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "apoio_bench.h"
#include "codigo_barras.h"
#include "erro.h"

namespace {

using namespace apoio_bench;

void BM_Titulo(benchmark::State& state, const TBancoRegistrado& banco) {
  TBoleto b;
  if (!CarregarExemplo(state, banco, b)) return;
  const TBancoClass& regras = b.Banco();
  const std::vector<TTitulo> modelos(b.ListadeBoletos.begin(), b.ListadeBoletos.end());
  // What one título weighs: its own bytes, and the heap a copy of it takes
  // (texts beyond the strings' inline buffers), on average over the example.
  memoria_bench::Abrir();
  {
    const std::vector<TTitulo> copias(modelos);
    benchmark::DoNotOptimize(copias.data());
    memoria_bench::Fechar();
    state.counters["heap/titulo"] =
        static_cast<double>(memoria_bench::emUso - static_cast<int64_t>(sizeof(TTitulo) * copias.capacity())) /
        static_cast<double>(copias.size());
  }
  state.counters["bytes/titulo"] = static_cast<double>(sizeof(TTitulo));
  size_t n = 0;
  for (auto _ : state) {
    TTitulo t = modelos[n++ % modelos.size()];
    try {
      regras.NormalizarTitulo(b.Cedente, t);
      const std::string barras = MontarCodigoBarras(regras, b.Cedente, t);
      std::string linha = MontarLinhaDigitavel(barras);
      std::string campo = regras.MontarCampoNossoNumero(b.Cedente, t);
      benchmark::DoNotOptimize(linha);
      benchmark::DoNotOptimize(campo);
    } catch (const EBoleto& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

const bool kRegistrados = [] {
  for (const TBancoRegistrado& banco : BancosRegistrados())
    benchmark::RegisterBenchmark(("BM_Titulo/" + std::string(banco.pasta)).c_str(), BM_Titulo, banco);
  return true;
}();

}  // namespace
