#include "apoio_bench.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "erro.h"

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

// Swallows the file: the heap measured with it is the writer's alone,
// without the growth of an in-memory output.
class Descarte : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

void PrepararCedente(TBoleto& b, const DadosCedente& dados) {
  b.Banco.SetTipoCobranca(dados.banco);
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetAgencia(std::string(dados.agencia));
  if (!dados.agenciaDigito.empty()) b.Cedente.AgenciaDigito = dados.agenciaDigito;
  b.Cedente.SetConta(std::string(dados.conta));
  if (!dados.contaDigito.empty()) b.Cedente.ContaDigito = dados.contaDigito;
  if (!dados.convenio.empty()) b.Cedente.Convenio = dados.convenio;
  if (!dados.codigoCedente.empty()) b.Cedente.CodigoCedente = dados.codigoCedente;
  if (!dados.codigoTransmissao.empty()) b.Cedente.CodigoTransmissao = dados.codigoTransmissao;
  b.Cedente.SetCNPJCPF("07412553000109");
}

void PrepararArquivoRemessa(TBoleto& b, TLayoutRemessa layout) {
  b.LayoutRemessa = layout;
  b.NomeArqRemessa = "bench.rem";
}

TTitulo& NovoTituloRemessa(TBoleto& b, int i, const std::string& carteira, const std::string& nossoNumero) {
  TTitulo& t = b.CriarTituloNaLista();
  t.SetCarteira(carteira);
  t.SetNossoNumero(nossoNumero);
  t.SetVencimento(EncodeDate(2026, 12, 31));
  t.DataDocumento = EncodeDate(2026, 11, 30);
  t.SetValorDocumento(Dinheiro::DeCentavos(1000 + i % 90000));
  t.NumeroDocumento = "NF" + std::to_string(i);
  t.Sacado.Pessoa = pFisica;
  t.Sacado.NomeSacado = "Sacado de Teste " + std::to_string(i);
  t.Sacado.CNPJCPF = "123.456.789-09";
  t.Sacado.Logradouro = "Rua das Flores";
  t.Sacado.Numero = std::to_string(i % 2000);
  t.Sacado.Bairro = "Centro";
  t.Sacado.CEP = "89010-000";
  t.Sacado.Cidade = "Blumenau";
  t.Sacado.UF = "SC";
  return t;
}

bool ConferirRegistros(benchmark::State& state, const std::string& arquivo, int64_t registros, size_t largura) {
  const int64_t linhas = std::count(arquivo.begin(), arquivo.end(), '\n');
  if (linhas != registros || arquivo.size() != static_cast<size_t>(registros) * (largura + 2)) {
    state.SkipWithError("the remittance does not have the expected records");
    return false;
  }
  return true;
}

void CronometrarRemessa(benchmark::State& state, TBoleto& b, int64_t registros, size_t tamanhoArquivo) {
  for (auto _ : state) {
    std::ostringstream saida;
    benchmark::DoNotOptimize(b.GerarRemessaStream(1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * registros);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(tamanhoArquivo));
}

void MedirRemessa(benchmark::State& state, TBoleto& b, int64_t registros, size_t largura) {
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
  if (!ConferirRegistros(state, arquivo, registros, largura)) return;

  CronometrarRemessa(state, b, registros, arquivo.size());
  ContarNsPorRegistro(state, registros);
  state.counters["pico/arquivo"] = static_cast<double>(pico) / static_cast<double>(arquivo.size());
  state.counters["motor/arquivo"] = static_cast<double>(picoMotor) / static_cast<double>(arquivo.size());
}

bool LerConferindo(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t titulos,
                   bool medirMemoria) {
  // The input stream is the caller's copy of the file: made before the
  // heap is opened, it is not counted as reading.
  std::istringstream entrada(arquivo);
  if (medirMemoria) memoria_bench::Abrir();
  try {
    b.LerRetorno(&entrada);
  } catch (const EBoleto& e) {
    if (medirMemoria) memoria_bench::Fechar();
    state.SkipWithError(e.what());
    return false;
  }
  if (medirMemoria) {
    const int64_t pico = memoria_bench::Fechar();
    const double tamanho = static_cast<double>(arquivo.size());
    state.counters["pico/arquivo"] = static_cast<double>(pico) / tamanho;
    // What stays allocated afterwards: the list of títulos read.
    state.counters["lista/arquivo"] = static_cast<double>(memoria_bench::emUso) / tamanho;
  }
  if (b.ListadeBoletos.Count() != titulos) {
    state.SkipWithError("the return does not give the expected títulos");
    return false;
  }
  return true;
}

void CronometrarRetorno(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t detalhes) {
  for (auto _ : state) {
    state.PauseTiming();
    b.ListadeBoletos.Clear();
    std::istringstream entrada(arquivo);
    state.ResumeTiming();
    b.LerRetorno(&entrada);
    benchmark::DoNotOptimize(b.ListadeBoletos.Count());
  }
  state.SetItemsProcessed(state.iterations() * detalhes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
}

void MedirRetorno(benchmark::State& state, TBoleto& b, const std::string& arquivo, int64_t titulos,
                  int64_t detalhes) {
  if (!LerConferindo(state, b, arquivo, titulos, true)) return;
  CronometrarRetorno(state, b, arquivo, detalhes);
  ContarNsPorRegistro(state, detalhes);
}

void ContarNsPorRegistro(benchmark::State& state, int64_t registros) {
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(registros) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FecharRetorno240(std::string& arquivo, std::string_view banco, int64_t segmentos) {
  const std::string b(banco);
  // The lot counts its header and trailer; the file adds its own two.
  Registro(240).Em(1, b + "00015").Num(18, segmentos + 2, 6).Para(arquivo);
  Registro(240).Em(1, b + "99999").Em(18, "000001").Num(24, segmentos + 4, 6).Para(arquivo);
}

}  // namespace apoio_bench
