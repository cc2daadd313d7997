// What the bank benchmarks have in common: every bank of the registry is
// measured the same way, fed its example document's beneficiary and títulos
// (banks/<pasta>/exemplo.json), so the figures of the banks can be set side
// by side and a new bank is measured as soon as it has its registry row.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "boleto.h"
#include "registro_bancos.h"

// The heap counter behind the memory figures: a global operator new/delete
// (in apoio_bench.cpp) that counts only between Abrir and Fechar, so the
// timed runs do not pay for it.
namespace memoria_bench {
// What is allocated since Abrir and not yet freed.
extern int64_t emUso;
void Abrir();
// Peak growth of the heap since Abrir; emUso is then what stays allocated.
int64_t Fechar();
}  // namespace memoria_bench

namespace apoio_bench {

// Títulos in the remittances and return files: large enough for the
// per-record figures to be steady.
inline constexpr int kTitulos = 100000;

// Loads the bank's example document into `b` (bank, beneficiary, títulos
// given the bank's widths), as the tool loads it. False, with the reason in
// the benchmark, when it cannot.
bool CarregarExemplo(benchmark::State& state, const TBancoRegistrado& banco, TBoleto& b);

// The example's títulos repeated to `quantos`, each with a document number of
// its own, in the layout of the bank's remittances and under a fixed file
// name: the default name probes the folder for the day's free sequence
// number, which is file-system time, not record writing.
void PrepararRemessa(TBoleto& b, const TBancoRegistrado& banco, int quantos);

// Writes the remittance of `b` once untimed, to check every record has
// `largura` characters and to measure the heap with an in-memory file and
// with a discarded one; then times writing it into memory (through
// EscreverRemessa, as the program and the tool do), and the same títulos
// through the lean formatter (bench/enxuta/enxuta.h) as many times. Counters:
// items are records, bytes the file, plus ns/registro, pico/arquivo,
// motor/arquivo (heap per byte of file), enxuta_ns/registro (the lean
// formatter's time per record) and motor/enxuta (the engine's time per
// record over the lean formatter's, both measured in this run).
void MedirRemessa(benchmark::State& state, TBoleto& b, size_t largura);

// The records of a written file, each of `largura` characters ended by CRLF;
// -1 (and the benchmark skipped) otherwise.
int64_t ContarRegistros(benchmark::State& state, const std::string& arquivo, size_t largura);

// A return file of the bank in `layout` of about `titulos` títulos: the
// richest of the bank's fuzz seeds for that layout (the one that gives most
// títulos with the configured beneficiary), its details repeated. Sets in
// `cedente` the beneficiary variant the seed is read with. Empty when the
// bank has no seed of the layout that reads.
struct TRetornoBench {
  std::string arquivo;
  TCedente cedente;
  int64_t titulos = 0, detalhes = 0;
};
TRetornoBench MontarRetorno(const TBancoRegistrado& banco, const TCedente& cedente, TLayoutRemessa layout,
                            int titulos);

// Reads the file once untimed with the heap counted (pico/arquivo, and what
// stays allocated, the value read: lido/arquivo) and checks it gives the
// títulos expected, then times reading it: items are the detail records,
// bytes the file, plus ns/registro; then the same bytes through the lean
// parser as many times: enxuta_ns/registro and motor/enxuta, per record of
// the file.
void MedirRetorno(benchmark::State& state, const TBancoClass& regras, const TRetornoBench& retorno);

// Time per record, as an inverted rate so it reads in nanoseconds.
void ContarNsPorRegistro(benchmark::State& state, int64_t registros);

}  // namespace apoio_bench
