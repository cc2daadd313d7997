// Banco do Brasil return files of 100,000 títulos read from memory: detail
// records per second, and the heap reading needs beside the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "boleto.h"
#include "erro.h"

// The counting operator new/delete of remessa_bench.cpp.
namespace memoria_bench {
extern int64_t emUso;
void Abrir();
int64_t Fechar();
}  // namespace memoria_bench

namespace {

constexpr int kTitulos = 100000;

void PrepararCedente(TBoleto& b, const char* convenio) {
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetAgencia("1606");
  b.Cedente.AgenciaDigito = "3";
  b.Cedente.SetConta("6809350");
  b.Cedente.ContaDigito = "1";
  b.Cedente.Convenio = convenio;
  b.Cedente.SetCNPJCPF("07412553000109");
}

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

constexpr std::string_view kCnpj = "07412553000109";

// Settlements, entries and write-offs in turn: occurrences with a channel,
// with a motive and with neither.
constexpr int kOcorrencias[] = {6, 2, 9, 6, 17};

std::string Retorno400(const std::string& convenio) {
  const bool longo = convenio.size() >= 7;
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "16063068093501")
      .Em(41, longo ? "000000" : convenio)
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "001BANCO DO BRASIL")
      .Em(95, "150326")
      .Num(101, 42, 7)
      .Em(150, longo ? convenio : "")
      .Em(395, "000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    Registro r(400);
    r.Em(1, longo ? "7" : "1").Em(2, "02").Em(4, kCnpj).Em(18, "16063068093501");
    if (longo) {
      r.Em(32, convenio).Em(39, "SEU" + std::to_string(i)).Em(64, convenio).Num(71, i, 10).Em(81, "0").Em(87, "00");
    } else {
      r.Em(32, convenio).Em(38, "SEU" + std::to_string(i)).Em(63, convenio).Num(69, i % 100000, 5).Em(74, "0").Em(81, "00");
    }
    r.Em(107, "17")
        .Num(109, kOcorrencias[i % 5], 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Em(147, "310326")
        .Num(153, 1000 + i % 90000, 13)
        .Em(176, "160326")
        .Num(182, 250, 7)
        .Num(189, 0, 13)
        .Num(215, 0, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, 1000 + i % 90000, 13)
        .Num(267, 12, 13)
        .Num(280, 0, 13)
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "9201001").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240(const std::string& convenio) {
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "00100000")
      .Em(18, "2")
      .Em(19, kCnpj)
      .Em(33, "00" + convenio + "001417019")
      .Em(53, "016063000006809350")
      .Em(71, "1")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "BANCO DO BRASIL S.A.")
      .Em(143, "215032026083000000042083")
      .Para(a);
  Registro(240).Em(1, "00100011T01  043").Em(18, "2").Em(19, "0").Em(20, kCnpj).Para(a);
  // The record number within the lot has five digits: past 99999 it wraps.
  for (int i = 1; i <= kTitulos; ++i) {
    const int valor = 1000 + i % 90000;
    Registro(240)
        .Em(1, "00100013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, kOcorrencias[i % 5], 2)
        .Em(18, "016063000006809350")
        .Em(36, "1")
        .Em(38, convenio)
        .Num(45, i, 10)
        .Em(58, "7")
        .Em(59, "NF" + std::to_string(i))
        .Em(74, "31032026")
        .Num(82, valor, 15)
        .Em(97, "00116063")
        .Em(106, "SEU" + std::to_string(i))
        .Em(131, "092000012345678909SACADO DE TESTE")
        .Num(199, 250, 15)
        .Em(214, i % 5 == 2 ? "A1" : "")
        .Para(a);
    Registro(240)
        .Em(1, "00100013")
        .Num(9, 2 * i % 100000, 5)
        .Em(14, "U")
        .Em(16, "06")
        .Num(18, 12, 15)
        .Num(33, 0, 15)
        .Num(48, 0, 15)
        .Num(63, 0, 15)
        .Num(78, valor, 15)
        .Num(93, valor - 250, 15)
        .Num(108, 250, 15)
        .Num(123, 0, 15)
        .Em(138, "1403202616032026")
        .Para(a);
  }
  Registro(240).Em(1, "00100015").Num(18, 2 * kTitulos + 2, 6).Para(a);
  Registro(240).Em(1, "00199999").Em(18, "000001").Num(24, 2 * kTitulos + 4, 6).Para(a);
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const char* convenio, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, convenio);

  // One untimed run to check the reading and measure the heap; the input
  // stream is the caller's copy of the file and is made before measuring.
  {
    std::istringstream entrada(arquivo);
    memoria_bench::Abrir();
    try {
      b.LerRetorno(&entrada);
    } catch (const EBoleto& e) {
      memoria_bench::Fechar();
      state.SkipWithError(e.what());
      return;
    }
    const int64_t pico = memoria_bench::Fechar();
    const int64_t retido = memoria_bench::emUso;
    if (b.ListadeBoletos.Count() != kTitulos) {
      state.SkipWithError("the return does not give the expected títulos");
      return;
    }
    const double tamanho = static_cast<double>(arquivo.size());
    state.counters["pico/arquivo"] = static_cast<double>(pico) / tamanho;
    // What stays allocated afterwards: the list of títulos read.
    state.counters["lista/arquivo"] = static_cast<double>(retido) / tamanho;
  }

  for (auto _ : state) {
    state.PauseTiming();
    // Freeing the previous list is not reading.
    b.ListadeBoletos.Clear();
    std::istringstream entrada(arquivo);
    state.ResumeTiming();
    b.LerRetorno(&entrada);
    benchmark::DoNotOptimize(b.ListadeBoletos.Count());
  }
  state.SetItemsProcessed(state.iterations() * detalhes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(detalhes) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RetornoBB400(benchmark::State& state, const char* convenio) {
  const std::string arquivo = Retorno400(convenio);
  LerRetorno(state, convenio, arquivo, kTitulos);
}

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoBB240(benchmark::State& state, const char* convenio) {
  const std::string arquivo = Retorno240(convenio);
  LerRetorno(state, convenio, arquivo, 2 * int64_t{kTitulos});
}

BENCHMARK_CAPTURE(BM_RetornoBB400, convenio7, "1234567")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RetornoBB400, convenio6, "123456")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RetornoBB240, convenio7, "1234567")->Unit(benchmark::kMillisecond);

}  // namespace
