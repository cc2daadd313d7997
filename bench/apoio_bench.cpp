#include "apoio_bench.h"

#include <malloc.h>
#include <time.h>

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
#include "enxuta/enxuta.h"
#include "erro.h"
#include "remessa.h"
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

// Keeps the file in a string that outlives the runs: each run writes into
// memory already in place, so the time is the writing of the records, not
// the system's handing out of fresh pages (which a file on disk would not
// ask for either). The lean formatter writes the same way.
class SaidaMemoria : public std::streambuf {
 public:
  std::string texto;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) texto.push_back(static_cast<char>(c));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    texto.append(s, static_cast<size_t>(n));
    return n;
  }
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

// This thread's CPU time: the engine and its lean baseline are timed alike,
// whatever else the machine runs.
double SegundosCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int32_t Aaaammdd(TDateTime d) {
  if (d.Vazia()) return 0;
  const TDataCivil c = DecodeDate(d);
  return c.ano * 10000 + c.mes * 100 + c.dia;
}

int64_t Centavos(Dinheiro v) { return v.Centavos() < 0 ? 0 : v.Centavos(); }

// The same títulos as the lean formatter holds them; made untimed, as a
// caller of the engine fills its TTitulo untimed.
std::vector<enxuta::TTituloEnxuto> TitulosEnxutos(const TBoleto& b) {
  std::vector<enxuta::TTituloEnxuto> r(b.ListadeBoletos.Count());
  size_t i = 0;
  for (const TTitulo& t : b.ListadeBoletos) {
    enxuta::TTituloEnxuto& x = r[i++];
    enxuta::Texto(x.nossoNumero, t.NossoNumero);
    enxuta::Texto(x.seuNumero, t.SeuNumero);
    enxuta::Texto(x.numeroDocumento, t.NumeroDocumento);
    enxuta::Texto(x.nomeSacado, t.Sacado.NomeSacado);
    enxuta::Texto(x.endereco, t.Sacado.Logradouro + " " + t.Sacado.Numero);
    enxuta::Texto(x.bairro, t.Sacado.Bairro);
    enxuta::Texto(x.cep, t.Sacado.CEP);
    enxuta::Texto(x.cidade, t.Sacado.Cidade);
    enxuta::Texto(x.uf, t.Sacado.UF);
    enxuta::Texto(x.cnpjSacado, t.Sacado.CNPJCPF);
    x.pessoa = t.Sacado.Pessoa == pJuridica ? '2' : '1';
    x.vencimento = Aaaammdd(t.Vencimento);
    x.emissao = Aaaammdd(t.DataDocumento);
    x.valor = Centavos(t.ValorDocumento);
    x.juros = Centavos(t.ValorMoraJuros);
    x.desconto = Centavos(t.ValorDesconto);
    x.abatimento = Centavos(t.ValorAbatimento);
    x.iof = Centavos(t.ValorIOF);
  }
  return r;
}

enxuta::TCedenteEnxuto CedenteEnxuto(const TCedente& c) {
  enxuta::TCedenteEnxuto r;
  enxuta::Texto(r.nome, c.Nome);
  enxuta::Texto(r.cnpj, c.CNPJCPF);
  enxuta::Texto(r.agencia, c.Agencia);
  enxuta::Texto(r.conta, c.Conta);
  enxuta::Texto(r.codigo, c.CodigoCedente);
  return r;
}

// The lean baseline is run at least as many times as the engine and for at
// least this long: a single run of it is too short to time on a busy machine.
constexpr double kSegundosEnxuta = 0.2;

// The lean baseline beside the engine, both per record (the records of one
// file each, the times of all the runs): enxuta ns/registro and
// motor/enxuta, the ratio of the engine's time per record to it.
void CompararComEnxuta(benchmark::State& state, double segundosMotor, int64_t registrosMotor,
                       double segundosEnxuta, int64_t registrosEnxuta, int64_t vezesEnxuta) {
  const double vezes = static_cast<double>(state.iterations());
  if (registrosEnxuta <= 0 || registrosMotor <= 0 || segundosEnxuta <= 0 || vezes <= 0) return;
  const double nsEnxuta =
      segundosEnxuta * 1e9 / (static_cast<double>(registrosEnxuta) * static_cast<double>(vezesEnxuta));
  const double nsMotor = segundosMotor * 1e9 / (static_cast<double>(registrosMotor) * vezes);
  state.counters["enxuta_ns/registro"] = nsEnxuta;
  state.counters["motor/enxuta"] = nsMotor / nsEnxuta;
}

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
  const TBancoClass& banco = b.Banco();
  const TDateTime agora = b.Agora();
  auto escrever = [&](std::ostream& saida) {
    EscreverRemessa(banco, b.Cedente, b.ListadeBoletos, 1, b.LayoutRemessa, agora, b.DataArquivo, saida);
  };
  try {
    b.ChecarDadosObrigatorios();
    memoria_bench::Abrir();
    escrever(conferencia);
    pico = memoria_bench::Fechar();
    memoria_bench::Abrir();
    escrever(semSaida);
    picoMotor = memoria_bench::Fechar();
  } catch (const EBoleto& e) {
    memoria_bench::Fechar();
    state.SkipWithError(e.what());
    return;
  }
  const std::string arquivo = conferencia.str();
  const int64_t registros = ContarRegistros(state, arquivo, largura);
  if (registros < 0) return;

  SaidaMemoria memoria;
  memoria.texto.assign(arquivo.size(), ' ');
  std::ostream saidaMemoria(&memoria);
  const double inicio = SegundosCpu();
  for (auto _ : state) {
    memoria.texto.clear();
    escrever(saidaMemoria);
    benchmark::DoNotOptimize(memoria.texto.data());
    benchmark::ClobberMemory();
  }
  const double motor = SegundosCpu() - inicio;

  // The same títulos through the lean formatter, as many times.
  const std::vector<enxuta::TTituloEnxuto> enxutos = TitulosEnxutos(b);
  const enxuta::TCedenteEnxuto cedente = CedenteEnxuto(b.Cedente);
  const bool de240 = b.LayoutRemessa == c240;
  std::string saida(arquivo.size(), ' ');
  const double inicioEnxuta = SegundosCpu();
  int64_t vezesEnxuta = 0;
  for (; vezesEnxuta < static_cast<int64_t>(state.iterations()) || SegundosCpu() - inicioEnxuta < kSegundosEnxuta;
       ++vezesEnxuta) {
    saida.clear();
    if (de240)
      enxuta::EscreverRemessa240(cedente, enxutos.data(), enxutos.size(), 20270105, 1, saida);
    else
      enxuta::EscreverRemessa400(cedente, enxutos.data(), enxutos.size(), 20270105, 1, saida);
    benchmark::DoNotOptimize(saida.data());
    benchmark::ClobberMemory();
  }
  const double segundosEnxuta = SegundosCpu() - inicioEnxuta;
  // The baseline is only worth its figure if its records have the layout's width.
  const int64_t registrosEnxuta = ContarRegistros(state, saida, largura);
  if (registrosEnxuta < 0) return;
  CompararComEnxuta(state, motor, registros, segundosEnxuta, registrosEnxuta, vezesEnxuta);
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
  double motor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copia = retorno.arquivo;
    lido.reset();
    state.ResumeTiming();
    const double inicio = SegundosCpu();
    lido = LerRetorno(regras, retorno.cedente, std::move(copia), opcoes);
    motor += SegundosCpu() - inicio;
    benchmark::DoNotOptimize(lido->titulos.data());
  }
  lido.reset();

  // The same bytes through the lean parser, as many times; it reads them in
  // place, so it gets no copy.
  int64_t registrosEnxuta = 0;
  double segundosEnxuta = 0;
  int64_t vezesEnxuta = 0;
  for (; vezesEnxuta < static_cast<int64_t>(state.iterations()) || segundosEnxuta < kSegundosEnxuta;
       ++vezesEnxuta) {
    const double inicio = SegundosCpu();
    const enxuta::TRetornoEnxuto r = enxuta::LerRetorno(retorno.arquivo);
    segundosEnxuta += SegundosCpu() - inicio;
    benchmark::DoNotOptimize(r.titulos.data());
    if (!r.ok) {
      state.SkipWithError("the lean parser refuses the return");
      return;
    }
    registrosEnxuta = static_cast<int64_t>(r.registros);
  }
  // Both per record of the file: the lean parser counts every record it
  // walks through, as the engine's reading does.
  int64_t registros = 0;
  enxuta::PorLinha(retorno.arquivo, [&](const char*, size_t n) { registros += n > 0; });
  CompararComEnxuta(state, motor, registros, segundosEnxuta, registrosEnxuta, vezesEnxuta);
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
