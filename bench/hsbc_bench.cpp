// HSBC: títulos of both kinds through the setters, with barcode, typeable
// line and printed nosso número; the CNAB 400 remittance of 100,000 CSB
// títulos written into memory; return files of 100,000 títulos read from
// memory in both layouts. Records per second, and for files the heap the
// work needs beside the file (the counting operator new of
// remessa_bench.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "boleto.h"
#include "erro.h"

namespace memoria_bench {
extern int64_t emUso;
void Abrir();
int64_t Fechar();
}  // namespace memoria_bench

namespace {

constexpr int kTitulos = 100000;

void PrepararCedente(TBoleto& b) {
  b.Banco.SetTipoCobranca(cobHSBC);
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetCNPJCPF("07412553000109");
  b.Cedente.SetAgencia("0207");
  b.Cedente.AgenciaDigito = "5";
  b.Cedente.SetConta("12345");
  b.Cedente.ContaDigito = "67";
  b.Cedente.Convenio = "7654321";
  b.Cedente.CodigoCedente = "1234567";
}

void BM_HSBCTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto);
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(std::to_string(++n % 99999));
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

BENCHMARK_CAPTURE(BM_HSBCTitulo, CSB, "CSB");
BENCHMARK_CAPTURE(BM_HSBCTitulo, CNR, "CNR");

void PrepararRemessa(TBoleto& b) {
  PrepararCedente(b);
  b.LayoutRemessa = c400;
  b.NomeArqRemessa = "bench.rem";
  const TDateTime venc = EncodeDate(2026, 12, 31);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira("CSB");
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

// Swallows the file: the heap measured with it is the writer's alone.
class Descarte : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Header, one detail per título, trailer.
constexpr int64_t kRegistrosRemessa = 1 + int64_t{kTitulos} + 1;

void BM_RemessaHSBC400(benchmark::State& state) {
  TBoleto b;
  PrepararRemessa(b);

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
  if (linhas != kRegistrosRemessa || arquivo.size() != static_cast<size_t>(kRegistrosRemessa) * 402) {
    state.SkipWithError("the remittance does not have the expected records");
    return;
  }

  for (auto _ : state) {
    std::ostringstream saida;
    benchmark::DoNotOptimize(b.GerarRemessaStream(1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRegistrosRemessa);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(kRegistrosRemessa) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pico/arquivo"] = static_cast<double>(pico) / static_cast<double>(arquivo.size());
  state.counters["motor/arquivo"] = static_cast<double>(picoMotor) / static_cast<double>(arquivo.size());
}

BENCHMARK(BM_RemessaHSBC400)->Unit(benchmark::kMillisecond);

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

// Settlements, entries, rejections with motives and tariffs in turn.
constexpr int kOcorrencias[] = {6, 2, 3, 28, 6};

// The printed number of each título, as the bank returns it: the
// beneficiary's own rules make it.
std::string Impresso(TBoleto& b, int i) {
  TTitulo& t = b.CriarTituloNaLista();
  t.SetCarteira("CSB");
  t.SetNossoNumero(std::to_string(i % 100000));
  std::string r = b.Banco.MontarCampoNossoNumero(t);
  b.ListadeBoletos.Clear();
  return r;
}

std::string Retorno400() {
  TBoleto b;
  PrepararCedente(b);
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(28, "0207")
      .Em(38, "1234567")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "399HSBC")
      .Em(95, "150326")
      .Em(109, "00001234567")
      .Em(120, "160326")
      .Num(389, 42, 5)
      .Em(395, "000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int codigo = kOcorrencias[i % 5];
    Registro(400)
        .Em(1, "114")
        .Em(4, "07412553000109")
        .Em(38, "SEU" + std::to_string(i))
        .Em(108, "1")
        .Num(109, codigo, 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Em(127, Impresso(b, i))
        .Em(147, "310326")
        .Num(153, 1000 + i % 90000, 13)
        .Num(176, 250, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, codigo == 6 ? 1000 + i % 90000 : 0, 13)
        .Num(267, 12, 13)
        .Em(319, codigo == 3 ? "0810" : codigo == 28 ? "12" : "00")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "902399").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240() {
  TBoleto b;
  PrepararCedente(b);
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "39900000")
      .Em(18, "2")
      .Em(19, "07412553000109")
      .Em(53, "00207")
      .Em(58, "5")
      .Em(59, "000000123456")
      .Em(71, "7")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "HSBC")
      .Em(143, "215032026083000000042")
      .Para(a);
  Registro(240).Em(1, "39900011T01  040").Em(18, "2").Em(19, "007412553000109").Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int codigo = kOcorrencias[i % 5];
    const int valor = 1000 + i % 90000;
    Registro(240)
        .Em(1, "39900013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, codigo, 2)
        .Em(38, "00" + Impresso(b, i))
        .Em(58, "1")
        .Em(59, "NF" + std::to_string(i))
        .Em(74, "31032026")
        .Num(82, valor, 15)
        .Em(97, "00002075")
        .Num(199, 250, 15)
        .Em(214, codigo == 3 ? "0810" : "00")
        .Para(a);
    Registro(240)
        .Em(1, "39900013")
        .Num(9, 2 * i % 100000, 5)
        .Em(14, "U")
        .Num(16, codigo, 2)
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
  Registro(240).Em(1, "39900015").Num(18, 2 * kTitulos + 2, 6).Para(a);
  Registro(240).Em(1, "39999999").Em(18, "000001").Num(24, 2 * kTitulos + 4, 6).Para(a);
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b);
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
    if (b.ListadeBoletos.Count() != kTitulos || b.ListadeBoletos[kTitulos - 1].Carteira() != "CSB") {
      state.SkipWithError("the return does not give the expected títulos");
      return;
    }
    const double tamanho = static_cast<double>(arquivo.size());
    state.counters["pico/arquivo"] = static_cast<double>(pico) / tamanho;
    state.counters["lista/arquivo"] = static_cast<double>(retido) / tamanho;
  }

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
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(detalhes) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RetornoHSBC400(benchmark::State& state) { LerRetorno(state, Retorno400(), kTitulos); }

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoHSBC240(benchmark::State& state) { LerRetorno(state, Retorno240(), 2 * int64_t{kTitulos}); }

BENCHMARK(BM_RetornoHSBC400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoHSBC240)->Unit(benchmark::kMillisecond);

}  // namespace
