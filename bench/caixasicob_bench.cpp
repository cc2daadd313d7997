// Caixa SICOB: títulos (setters, barcode, typeable line, printed nosso
// número), a CNAB 400 remittance of 100,000 títulos written into memory,
// and return files of 100,000 títulos in both layouts read from memory:
// títulos and records per second, and the heap writing and reading need.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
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

void PrepararCedente(TBoleto& b) {
  b.Banco.SetTipoCobranca(cobCaixaSicob);
  b.LayoutRemessa = c400;
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetAgencia("2015");
  b.Cedente.SetConta("24680");
  b.Cedente.ContaDigito = "3";
  b.Cedente.CodigoCedente = "87000024680";
  b.Cedente.Convenio = "246803";
  b.Cedente.SetCNPJCPF("07412553000109");
}

// Carteira CR prefixes the number with 9; CS takes its ten digits.
void BM_CaixaSicobTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto);
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(std::to_string(++n % 999999999));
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

BENCHMARK_CAPTURE(BM_CaixaSicobTitulo, carteiraCR, "CR");
BENCHMARK_CAPTURE(BM_CaixaSicobTitulo, carteiraCS, "CS");

void PrepararRemessa(TBoleto& b) {
  PrepararCedente(b);
  // A fixed name: the default one probes the folder for the day's free
  // sequence number, which is file-system time, not record writing.
  b.NomeArqRemessa = "bench.rem";
  const TDateTime venc = EncodeDate(2026, 12, 31);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira("CR");
    t.SetNossoNumero(std::to_string(i));
    t.SetVencimento(venc);
    t.DataDocumento = EncodeDate(2026, 11, 30);
    t.SetValorDocumento(Dinheiro::DeCentavos(1000 + i % 90000));
    t.NumeroDocumento = "NF" + std::to_string(i);
    t.SeuNumero = std::to_string(i);
    t.Mensagem = {"Nao receber apos 30 dias"};
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Sacado de Teste " + std::to_string(i);
    t.Sacado.CNPJCPF = "123.456.789-09";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = std::to_string(i % 2000);
    t.Sacado.Bairro = "Centro";
    t.Sacado.CEP = "13010-000";
    t.Sacado.Cidade = "Campinas";
    t.Sacado.UF = "SP";
    // Every other título with interest from the day after, a fine and a
    // protest.
    if (i % 2 == 0) {
      t.ValorMoraJuros = Dinheiro::DeCentavos(12);
      t.DataMoraJuros = EncodeDate(2027, 1, 1);
      t.PercentualMulta = Dinheiro::DeCentavos(200);
      t.SetDataProtesto(EncodeDate(2027, 1, 10));
    }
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

void BM_RemessaCaixaSicob400(benchmark::State& state) {
  TBoleto b;
  PrepararRemessa(b);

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

BENCHMARK(BM_RemessaCaixaSicob400)->Unit(benchmark::kMillisecond);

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

// Settlements, entries, write-offs with a channel and tariffs in turn
// (CNAB 400 codes); the CNAB 240 file has refusals with a motive instead
// of write-offs.
constexpr int kOcorrencias400[] = {21, 1, 2, 21, 31};
constexpr int kOcorrencias240[] = {6, 2, 3, 6, 28};

std::string Retorno400() {
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "2015000024680")
      .Em(40, "7")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "104C ECON FEDERAL")
      .Em(95, "150326")
      .Num(101, 42, 7)
      .Em(150, "0024680")
      .Em(395, "000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias400[i % 5];
    const bool pago = ocorrencia == 21;
    Registro(400)
        .Em(1, "102074125530001092015870000246807")
        .Em(39, "SEU" + std::to_string(i))
        .Em(63, "9")
        .Num(64, i, 9)
        .Em(73, "0")
        .Em(87, ocorrencia == 2 ? "02" : "00")
        .Em(107, "12")
        .Num(109, ocorrencia, 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Em(147, "310326")
        .Num(153, 1000 + i % 90000, 13)
        .Em(166, pago ? "10402015" : "00000000")
        .Em(174, "01")
        .Em(176, pago ? "160326" : "000000")
        .Num(182, 250, 7)
        .Num(189, 0, 13)
        .Num(215, 0, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, pago ? 1000 + i % 90000 : 0, 13)
        .Num(267, pago ? 12 : 0, 13)
        .Num(280, 0, 13)
        .Em(294, pago ? "160326" : "000000")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "9201104").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240() {
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "10400000")
      .Em(18, "2")
      .Em(19, "07412553000109")
      .Em(53, "02015")
      .Em(63, "00024680")
      .Em(72, "3")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "CAIXA ECONOMICA FEDERAL")
      .Em(143, "215032026083000000042")
      .Para(a);
  Registro(240).Em(1, "10400011T01  030").Em(18, "2").Em(19, "007412553000109").Para(a);
  // The record number within the lot has five digits: past 99999 it wraps.
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias240[i % 5];
    const int valor = 1000 + i % 90000;
    Registro(240)
        .Em(1, "10400013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, ocorrencia, 2)
        .Em(18, "02015")
        .Em(47, "9")
        .Num(48, i, 9)
        .Em(59, "SEU" + std::to_string(i))
        .Em(74, "31032026")
        .Num(82, valor, 15)
        .Em(106, "NF" + std::to_string(i))
        .Num(199, 250, 15)
        .Em(214, ocorrencia == 3 ? "08" : "00")
        .Para(a);
    Registro(240)
        .Em(1, "10400013")
        .Num(9, 2 * i % 100000, 5)
        .Em(14, "U")
        .Num(16, ocorrencia, 2)
        .Num(18, ocorrencia == 6 ? 12 : 0, 15)
        .Num(33, 0, 15)
        .Num(48, 0, 15)
        .Num(63, 0, 15)
        .Num(78, ocorrencia == 6 ? valor : 0, 15)
        .Num(93, ocorrencia == 6 ? valor - 250 : 0, 15)
        .Num(108, 0, 15)
        .Num(123, 0, 15)
        .Em(138, ocorrencia == 6 ? "1403202616032026" : "1403202600000000")
        .Para(a);
  }
  Registro(240).Em(1, "10400015").Num(18, 2 * kTitulos + 2, 6).Para(a);
  Registro(240).Em(1, "10499999").Em(18, "000001").Num(24, 2 * kTitulos + 4, 6).Para(a);
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b);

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

void BM_RetornoCaixaSicob400(benchmark::State& state) {
  const std::string arquivo = Retorno400();
  LerRetorno(state, arquivo, kTitulos);
}

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoCaixaSicob240(benchmark::State& state) {
  const std::string arquivo = Retorno240();
  LerRetorno(state, arquivo, 2 * int64_t{kTitulos});
}

BENCHMARK(BM_RetornoCaixaSicob400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoCaixaSicob240)->Unit(benchmark::kMillisecond);

}  // namespace
