// Banco do Brasil títulos: creation through the setters, then barcode,
// typeable line and printed nosso número, as printing and the workflows ask.
#include <benchmark/benchmark.h>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

void BM_BancoBrasilTitulo(benchmark::State& state, const char* convenio) {
  TBoleto boleto;
  PrepararCedente(boleto, {.banco = cobBancoDoBrasil, .agencia = "1606", .agenciaDigito = "3", .conta = "6809350",
                           .contaDigito = "1", .convenio = convenio});
  MedirTitulo(state, boleto, "17", 9999999);
}

BENCHMARK_CAPTURE(BM_BancoBrasilTitulo, convenio4, "0500");
BENCHMARK_CAPTURE(BM_BancoBrasilTitulo, convenio7, "1234567");

}  // namespace
