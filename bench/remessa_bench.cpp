// Banco do Brasil CNAB 400 remittance of 100,000 títulos written into memory:
// records per second, and the heap the writing needs beside the file.
//
// The heap is measured by the counting operator new/delete below, which is
// global to the whole benchmark program; retorno_bench.cpp uses it too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "boleto.h"

// Counting only while a measurement is open keeps the timed runs free of
// its cost. Sizes are the allocator's usable sizes, so the rounding of
// small blocks is counted like the heap really grows.
namespace memoria_bench {
bool contando = false;
int64_t emUso = 0, pico = 0;

void Abrir() {
  emUso = 0;
  pico = 0;
  contando = true;
}

// Peak growth of the heap since Abrir; emUso is then what stays allocated.
int64_t Fechar() {
  contando = false;
  return pico;
}
}  // namespace memoria_bench

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  if (memoria_bench::contando) {
    memoria_bench::emUso += static_cast<int64_t>(malloc_usable_size(p));
    memoria_bench::pico = std::max(memoria_bench::pico, memoria_bench::emUso);
  }
  return p;
}

void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  if (memoria_bench::contando) memoria_bench::emUso -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr int kTitulos = 100000;

void PrepararRemessa(TBoleto& b, const char* convenio) {
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  b.LayoutRemessa = c400;
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetAgencia("1606");
  b.Cedente.AgenciaDigito = "3";
  b.Cedente.SetConta("6809350");
  b.Cedente.ContaDigito = "1";
  b.Cedente.Convenio = convenio;
  b.Cedente.SetCNPJCPF("07412553000109");
  // A fixed name: the default one probes the folder for the day's free
  // sequence number, which is file-system time, not record writing.
  b.NomeArqRemessa = "bench.rem";
  const TDateTime venc = EncodeDate(2026, 12, 31);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira("17");
    t.SetNossoNumero(std::to_string(i % 100000));
    t.SetVencimento(venc);
    t.DataDocumento = EncodeDate(2026, 11, 30);
    t.SetValorDocumento(Dinheiro::DeCentavos(1000 + i % 90000));
    t.NumeroDocumento = "NF" + std::to_string(i);
    t.SeuNumero = std::to_string(i);
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Sacado de Teste " + std::to_string(i);
    t.Sacado.CNPJCPF = "123.456.789-09";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = std::to_string(i % 2000);
    t.Sacado.Bairro = "Centro";
    t.Sacado.CEP = "89010-000";
    t.Sacado.Cidade = "Blumenau";
    t.Sacado.UF = "SC";
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
  }
}

// Swallows the file: the heap measured with it is the writer's alone, without
// the growth of an in-memory output.
class Descarte : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Header, detail and fine record per título, trailer.
constexpr int64_t kRegistros = 1 + 2 * int64_t{kTitulos} + 1;

void BM_RemessaBB400(benchmark::State& state, const char* convenio) {
  TBoleto b;
  PrepararRemessa(b, convenio);

  // One untimed run to check the file and measure the heap.
  std::ostringstream conferencia;
  memoria_bench::Abrir();
  b.GerarRemessaStream(1, conferencia);
  const int64_t pico = memoria_bench::Fechar();
  Descarte descarte;
  std::ostream semSaida(&descarte);
  memoria_bench::Abrir();
  b.GerarRemessaStream(1, semSaida);
  const int64_t picoMotor = memoria_bench::Fechar();
  const std::string arquivo = conferencia.str();
  const int64_t linhas = std::count(arquivo.begin(), arquivo.end(), '\n');
  if (linhas != kRegistros || arquivo.size() != static_cast<size_t>(kRegistros) * 402) {
    state.SkipWithError("the remittance does not have the expected records");
    return;
  }

  for (auto _ : state) {
    std::ostringstream saida;
    benchmark::DoNotOptimize(b.GerarRemessaStream(1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(kRegistros) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pico/arquivo"] = static_cast<double>(pico) / static_cast<double>(arquivo.size());
  state.counters["motor/arquivo"] = static_cast<double>(picoMotor) / static_cast<double>(arquivo.size());
}

BENCHMARK_CAPTURE(BM_RemessaBB400, convenio7, "1234567")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaBB400, convenio6, "123456")->Unit(benchmark::kMillisecond);

}  // namespace
