#include "apoio_bench.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "cedente_semente.h"
#include "documento.h"
#include "erro.h"
#include "retorno.h"

// Counting only while a measurement is open keeps the timed runs free of
// its cost. Sizes are the allocator's usable sizes, so the rounding of
// small blocks is counted like the heap really grows.
namespace memoria_bench {
namespace {
bool contando = false;
int64_t pico = 0;
}  // namespace

int64_t emUso = 0;

void Abrir() {
  emUso = 0;
  pico = 0;
  contando = true;
}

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

namespace apoio_bench {

namespace {

namespace fs = std::filesystem;

// Swallows the file: the heap measured with it is the writer's alone,
// without the growth of an in-memory output.
class Descarte : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string LerArquivo(const fs::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::string> Linhas(std::string_view bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    r.emplace_back(bytes.substr(ini, i - ini));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    ini = i + 1;
  }
  if (ini < bytes.size()) r.emplace_back(bytes.substr(ini));
  return r;
}

// A detail record: CNAB 240 says so at position 8; in CNAB 400 every record
// between the header and the trailer is one.
bool Detalhe(const std::string& linha, TLayoutRemessa layout) { return layout == c400 || (linha.size() >= 8 && linha[7] == '3'); }

}  // namespace

bool CarregarExemplo(benchmark::State& state, const TBancoRegistrado& banco, TBoleto& b) {
  const std::string caminho = std::string(BANCOS_DIR) + "/" + std::string(banco.pasta) + "/exemplo.json";
  try {
    CarregarDocumento(Json::parse(LerArquivo(caminho)), b);
  } catch (const std::exception& e) {
    state.SkipWithError((caminho + ": " + e.what()).c_str());
    return false;
  }
  if (b.TipoCobranca != banco.tipo || b.ListadeBoletos.Count() == 0) {
    state.SkipWithError((caminho + ": não é um exemplo com títulos deste banco").c_str());
    return false;
  }
  return true;
}

void PrepararRemessa(TBoleto& b, const TBancoRegistrado& banco, int quantos) {
  const std::vector<TTitulo> modelos(b.ListadeBoletos.begin(), b.ListadeBoletos.end());
  b.ListadeBoletos.Clear();
  b.ListadeBoletos.Reserve(static_cast<size_t>(quantos));
  for (int i = 0; i < quantos; ++i) {
    TTitulo& t = b.ListadeBoletos.Add(modelos[static_cast<size_t>(i) % modelos.size()]);
    t.NumeroDocumento = "NF" + std::to_string(i + 1);
    t.SeuNumero = std::to_string(i + 1);
  }
  b.LayoutRemessa = banco.layoutRemessa;
  b.NomeArqRemessa = "bench.rem";
}

int64_t ContarRegistros(benchmark::State& state, const std::string& arquivo, size_t largura) {
  int64_t registros = 0;
  size_t ini = 0;
  for (size_t fim; (fim = arquivo.find("\r\n", ini)) != std::string::npos; ini = fim + 2, ++registros)
    if (fim - ini != largura) break;
  if (ini != arquivo.size() || registros == 0) {
    state.SkipWithError("the file does not have records of the layout's width");
    return -1;
  }
  return registros;
}

void MedirRemessa(benchmark::State& state, TBoleto& b, size_t largura) {
  // The output stream is made before the heap is opened in both runs, so
  // the two figures differ only by the in-memory file's growth.
  std::ostringstream conferencia;
  Descarte descarte;
  std::ostream semSaida(&descarte);
  int64_t pico = 0, picoMotor = 0;
  try {
    memoria_bench::Abrir();
    b.GerarRemessaStream(1, conferencia);
    pico = memoria_bench::Fechar();
    memoria_bench::Abrir();
    b.GerarRemessaStream(1, semSaida);
    picoMotor = memoria_bench::Fechar();
  } catch (const EBoleto& e) {
    memoria_bench::Fechar();
    state.SkipWithError(e.what());
    return;
  }
  const std::string arquivo = conferencia.str();
  const int64_t registros = ContarRegistros(state, arquivo, largura);
  if (registros < 0) return;

  for (auto _ : state) {
    std::ostringstream saida;
    benchmark::DoNotOptimize(b.GerarRemessaStream(1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * registros);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
  ContarNsPorRegistro(state, registros);
  state.counters["pico/arquivo"] = static_cast<double>(pico) / static_cast<double>(arquivo.size());
  state.counters["motor/arquivo"] = static_cast<double>(picoMotor) / static_cast<double>(arquivo.size());
}

TRetornoBench MontarRetorno(const TBancoRegistrado& banco, const TCedente& cedente, TLayoutRemessa layout,
                            int titulos) {
  const fs::path pasta =
      fs::path(CORPUS_DIR) / (std::string(banco.pasta) + (layout == c240 ? "240" : "400"));
  const std::vector<TCedente> cedentes = CedentesDasSementes(banco.regras, cedente);
  TRetornoBench melhor;
  std::error_code erro;
  std::vector<fs::path> sementes;
  for (fs::directory_iterator e(pasta, erro); !erro && e != fs::directory_iterator(); e.increment(erro))
    sementes.push_back(e->path());
  std::sort(sementes.begin(), sementes.end());
  for (const fs::path& semente : sementes) {
    const std::string bytes = LerArquivo(semente);
    if (bytes.empty() || CedenteDoArquivo(static_cast<uint8_t>(bytes[0]))) continue;
    const TCedente& ced = cedentes[static_cast<uint8_t>(bytes[0]) & 3];
    try {
      const TRetornoLido lido = LerRetorno(banco.regras, ced, bytes.substr(1), TOpcoesLeitura{});
      if (lido.layout == layout && static_cast<int64_t>(lido.titulos.size()) > melhor.titulos) {
        melhor.arquivo = bytes.substr(1);
        melhor.cedente = ced;
        melhor.titulos = static_cast<int64_t>(lido.titulos.size());
      }
    } catch (const EBoleto&) {
      // A seed that shows a refusal has nothing to measure here.
    }
  }
  if (melhor.titulos == 0) return {};

  // The details repeated until the file holds the títulos asked for.
  const std::vector<std::string> linhas = Linhas(melhor.arquivo);
  size_t primeiro = linhas.size(), ultimo = 0;
  for (size_t i = 1; i + 1 < linhas.size(); ++i)
    if (Detalhe(linhas[i], layout)) {
      primeiro = std::min(primeiro, i);
      ultimo = i;
    }
  int64_t detalhesDoBloco = 0;
  for (size_t i = primeiro; i <= ultimo; ++i) detalhesDoBloco += Detalhe(linhas[i], layout) ? 1 : 0;
  const int64_t vezes = (titulos + melhor.titulos - 1) / melhor.titulos;
  std::string arquivo;
  auto por = [&](size_t de, size_t ate) {
    for (size_t i = de; i < ate; ++i) arquivo.append(linhas[i]).append("\r\n");
  };
  por(0, primeiro);
  for (int64_t k = 0; k < vezes; ++k) por(primeiro, ultimo + 1);
  por(ultimo + 1, linhas.size());
  melhor.arquivo = std::move(arquivo);
  melhor.titulos *= vezes;
  melhor.detalhes = detalhesDoBloco * vezes;
  return melhor;
}

void MedirRetorno(benchmark::State& state, const TBancoClass& regras, const TRetornoBench& retorno) {
  const TOpcoesLeitura opcoes;
  const double tamanho = static_cast<double>(retorno.arquivo.size());
  try {
    // The bytes handed to the reader are the caller's copy of the file: made
    // before the heap is opened, they are not counted as reading.
    std::string copia = retorno.arquivo;
    memoria_bench::Abrir();
    const TRetornoLido lido = LerRetorno(regras, retorno.cedente, std::move(copia), opcoes);
    const int64_t pico = memoria_bench::Fechar();
    state.counters["pico/arquivo"] = static_cast<double>(pico) / tamanho;
    // What stays allocated afterwards: the value read.
    state.counters["lido/arquivo"] = static_cast<double>(memoria_bench::emUso) / tamanho;
    if (static_cast<int64_t>(lido.titulos.size()) != retorno.titulos) {
      state.SkipWithError("the return does not give the expected títulos");
      return;
    }
  } catch (const EBoleto& e) {
    memoria_bench::Fechar();
    state.SkipWithError(e.what());
    return;
  }
  // Copying the input and freeing the value read before are not reading,
  // and are left out of the time.
  std::optional<TRetornoLido> lido;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copia = retorno.arquivo;
    lido.reset();
    state.ResumeTiming();
    lido = LerRetorno(regras, retorno.cedente, std::move(copia), opcoes);
    benchmark::DoNotOptimize(lido->titulos.data());
  }
  state.SetItemsProcessed(state.iterations() * retorno.detalhes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(retorno.arquivo.size()));
  ContarNsPorRegistro(state, retorno.detalhes);
}

void ContarNsPorRegistro(benchmark::State& state, int64_t registros) {
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(registros) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace apoio_bench
