// What the bank benchmarks have in common: the beneficiary and títulos they
// are fed, the records their return files are built from, and the way a
// remittance is written and a return read under measurement. Keeping one
// copy keeps the figures of every bank measured the same way, so they can be
// set side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "boleto.h"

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

// A bank's own beneficiary values; what is left empty is not set, so the
// engine keeps its default for it.
struct DadosCedente {
  TTipoCobranca banco;
  std::string_view agencia;
  std::string_view agenciaDigito;
  std::string_view conta;
  std::string_view contaDigito;
  std::string_view convenio;
  std::string_view codigoCedente;
  std::string_view codigoTransmissao;
};

// The same company name and CNPJ for every bank, so that records only
// differ where the banks do.
void PrepararCedente(TBoleto& b, const DadosCedente& dados);

// Sets the layout and a fixed file name: the default name probes the folder
// for the day's free sequence number, which is file-system time, not record
// writing.
void PrepararArquivoRemessa(TBoleto& b, TLayoutRemessa layout);

// The `i`-th título of a remittance, with the due date, value, document and
// payer every bank gets; the bank then adds what is its own. Carteira and
// nosso número are set first, as the program does, since the other setters
// may depend on them.
TTitulo& NovoTituloRemessa(TBoleto& b, int i, const std::string& carteira, const std::string& nossoNumero);

// Writes the remittance of `b` once untimed, to check it has `registros`
// records of `largura` characters and to measure the heap with an in-memory
// file and with a discarded one; then times writing it into memory.
// Counters: items are records, bytes the file, plus ns/registro,
// pico/arquivo and motor/arquivo (heap per byte of file).
void MedirRemessa(benchmark::State& state, TBoleto& b, int64_t registros, size_t largura);

// Checks a written file has `registros` records of `largura` characters,
// each ended by CRLF; otherwise marks the benchmark skipped.
bool ConferirRegistros(benchmark::State& state, const std::string& arquivo, int64_t registros, size_t largura);

// The timed writing alone: a fresh in-memory stream per iteration, items are
// records and bytes the file.
void CronometrarRemessa(benchmark::State& state, TBoleto& b, int64_t registros, size_t tamanhoArquivo);

// Reads `arquivo` once untimed and checks it gives `titulos` títulos,
// otherwise marks the benchmark skipped. With `medirMemoria`, the heap of
// that reading gives pico/arquivo and what stays allocated (the list read)
// lista/arquivo. The títulos read stay in `b` for further checks.
bool LerConferindo(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t titulos,
                   bool medirMemoria);

// The timed reading alone: items are the `detalhes` detail records, bytes
// the file. Building the input stream and freeing the previous list are not
// reading, and are left out of the time.
void CronometrarRetorno(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t detalhes);

// LerConferindo with the heap, then CronometrarRetorno and ns/registro.
void MedirRetorno(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t titulos,
                  int64_t detalhes);

// Time per record, as an inverted rate so it reads in nanoseconds.
void ContarNsPorRegistro(benchmark::State& state, int64_t registros);

// A blank record of `largura` with texts at 1-based positions.
class Registro {
 public:
  explicit Registro(size_t largura) : r_(largura, ' ') {}
  Registro& Em(size_t pos, std::string_view texto) {
    r_.replace(pos - 1, texto.size(), texto);
    return *this;
  }
  Registro& Num(size_t pos, int64_t n, size_t largura) {
    std::string t = std::to_string(n);
    return Em(pos, std::string(largura - t.size(), '0') + t);
  }
  void Para(std::string& arquivo) const { arquivo.append(r_).append("\r\n"); }

 private:
  std::string r_;
};

// The lot trailer and file trailer of a one-lot CNAB 240 return of bank
// `banco` ("341") holding `segmentos` detail records.
void FecharRetorno240(std::string& arquivo, std::string_view banco, int64_t segmentos);

// One título per iteration through the setters, then barcode, typeable line
// and printed nosso número, as printing and the workflows ask. Nosso número
// runs up to `limite` and wraps; `ajustar` sets what a bank needs between
// carteira and nosso número. The list is emptied now and then so it does
// not grow with the run.
template <class Ajuste>
void MedirTitulo(benchmark::State& state, TBoleto& boleto, const char* carteira, int64_t limite, Ajuste ajustar) {
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    ajustar(t);
    t.SetNossoNumero(std::to_string(++n % limite));
    t.SetVencimento(venc);
    t.SetValorDocumento(Dinheiro::DeCentavos(100 + n % 100000));
    std::string barras = boleto.Banco.MontarCodigoBarras(t);
    std::string linha = boleto.Banco.MontarLinhaDigitavel(barras, &t);
    std::string campo = boleto.Banco.MontarCampoNossoNumero(t);
    benchmark::DoNotOptimize(linha);
    benchmark::DoNotOptimize(campo);
    if (boleto.ListadeBoletos.Count() >= 1000) boleto.ListadeBoletos.Clear();
  }
  state.SetItemsProcessed(state.iterations());
}

inline void MedirTitulo(benchmark::State& state, TBoleto& boleto, const char* carteira, int64_t limite) {
  MedirTitulo(state, boleto, carteira, limite, [](TTitulo&) {});
}

}  // namespace apoio_bench
