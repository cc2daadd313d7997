// Banco do Brasil CNAB 400 remittance of 100,000 títulos written into memory:
// records per second, and the heap the writing needs beside the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

void PrepararRemessa(TBoleto& b, const char* convenio) {
  PrepararCedente(b, {.banco = cobBancoDoBrasil, .agencia = "1606", .agenciaDigito = "3", .conta = "6809350",
                      .contaDigito = "1", .convenio = convenio});
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = NovoTituloRemessa(b, i, "17", std::to_string(i % 100000));
    t.SeuNumero = std::to_string(i);
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
  }
}

// Header, detail and fine record per título, trailer.
constexpr int64_t kRegistros = 1 + 2 * int64_t{kTitulos} + 1;

void BM_RemessaBB400(benchmark::State& state, const char* convenio) {
  TBoleto b;
  PrepararRemessa(b, convenio);
  MedirRemessa(state, b, kRegistros, 400);
}

BENCHMARK_CAPTURE(BM_RemessaBB400, convenio7, "1234567")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaBB400, convenio6, "123456")->Unit(benchmark::kMillisecond);

}  // namespace
