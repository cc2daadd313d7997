// Caixa SIGCB: títulos (printed nosso número, barcode and typeable line),
// the CNAB 240 remittance written into memory, and return files of both
// layouts read from memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "boleto.h"
#include "erro.h"
#include "simulacao_retorno.h"

namespace {

void PrepararCedente(TBoleto& b) {
  b.Banco.SetTipoCobranca(cobCaixaEconomica);
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetCNPJCPF("07412553000109");
  b.Cedente.SetAgencia("0432");
  b.Cedente.AgenciaDigito = "7";
  b.Cedente.SetConta("98765");
  b.Cedente.ContaDigito = "4";
  b.Cedente.CodigoCedente = "123456";
}

void BM_CaixaTitulo(benchmark::State& state, const char* carteira, TCarteiraEnvio envio) {
  TBoleto boleto;
  PrepararCedente(boleto);
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.CarteiraEnvio = envio;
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

BENCHMARK_CAPTURE(BM_CaixaTitulo, rg_cedente, "RG", tceCedente);
BENCHMARK_CAPTURE(BM_CaixaTitulo, sr_banco, "SR", tceBanco);

// A lot numbers its records in five digits: 30,000 títulos of three
// segments (P, Q, R), or 20,000 of four (with S), stay below 99,999.
void PrepararRemessa(TBoleto& b, int titulos, bool mensagens) {
  PrepararCedente(b);
  b.LayoutRemessa = c240;
  // A fixed name: the default one probes the folder for the day's free
  // sequence number, which is file-system time, not record writing.
  b.NomeArqRemessa = "bench.rem";
  const TDateTime venc = EncodeDate(2026, 12, 31);
  for (int i = 1; i <= titulos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira(i % 2 ? "RG" : "SR");
    t.SetNossoNumero(std::to_string(i));
    t.SetVencimento(venc);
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
    if (mensagens) t.Mensagem = {"Nao receber apos o vencimento", "Juros de mora ao dia", "Multa de 2%"};
  }
}

void BM_RemessaCaixa240(benchmark::State& state, int titulos, bool mensagens) {
  TBoleto b;
  PrepararRemessa(b, titulos, mensagens);
  // File header, lot header, the segments, lot trailer, file trailer.
  const int64_t registros = 4 + int64_t{titulos} * (mensagens ? 4 : 3);
  std::ostringstream conferencia;
  try {
    b.GerarRemessaStream(1, conferencia);
  } catch (const EBoleto& e) {
    state.SkipWithError(e.what());
    return;
  }
  const std::string arquivo = conferencia.str();
  if (std::count(arquivo.begin(), arquivo.end(), '\n') != registros ||
      arquivo.size() != static_cast<size_t>(registros) * 242) {
    state.SkipWithError("the remittance does not have the expected records");
    return;
  }
  for (auto _ : state) {
    std::ostringstream saida;
    benchmark::DoNotOptimize(b.GerarRemessaStream(1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * registros);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(arquivo.size()));
  state.counters["bytes/arquivo"] = static_cast<double>(arquivo.size());
}

BENCHMARK_CAPTURE(BM_RemessaCaixa240, pqr, 30000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaCaixa240, pqrs, 20000, true)->Unit(benchmark::kMillisecond);

// The bank's CNAB 240 answer to a remittance of 20,000 títulos, every
// other one paid: an entry (T, U) for each, a settlement (T, U) for the
// paid, 60,000 segments.
constexpr int kTitulos240 = 20000;

std::string Retorno240() {
  TBoleto b;
  PrepararRemessa(b, kTitulos240, false);
  std::ostringstream remessa;
  b.GerarRemessaStream(1, remessa);
  TOpcoesSimulacao o;
  for (int i = 1; i <= kTitulos240; i += 2) o.pagos.push_back({"NF" + std::to_string(i), {}, {}});
  o.tarifa = Dinheiro::DeCentavos(250);
  o.dataArquivo = EncodeDate(2026, 12, 21);
  return SimularRetornoBytes(remessa.str(), o);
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

constexpr int kTitulos400 = 100000;

// Settlements, entries, refusals with a motive and tariffs in turn.
constexpr int kOcorrencias400[] = {21, 1, 99, 21, 31};

std::string Retorno400() {
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos400 + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "0432123456")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "104C ECON FEDERAL")
      .Em(95, "211226")
      .Em(390, "00042000001")
      .Para(a);
  for (int i = 1; i <= kTitulos400; ++i) {
    const int valor = 1000 + i % 90000;
    Registro(400)
        .Em(1, "102")
        .Em(4, "07412553000109")
        .Em(18, "0432123456")
        .Em(32, "SEU" + std::to_string(i))
        .Em(57, i % 2 ? "14" : "21")
        .Num(59, i, 15)
        .Em(80, "25")
        .Num(109, kOcorrencias400[i % 5], 2)
        .Em(111, "201226")
        .Em(117, "NF" + std::to_string(i))
        .Em(147, "311226")
        .Num(153, valor, 13)
        .Num(176, 250, 13)
        .Num(215, 0, 13 * 3)
        .Num(254, valor, 13)
        .Num(267, 12, 13)
        .Num(280, 0, 13)
        .Em(294, "221226")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "9").Num(395, kTitulos400 + 2, 6).Para(a);
  return a;
}

void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t titulos, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b);
  b.NomeArqRetorno = "bench.ret";
  {
    std::istringstream entrada(arquivo);
    try {
      b.LerRetorno(&entrada);
    } catch (const EBoleto& e) {
      state.SkipWithError(e.what());
      return;
    }
    if (b.ListadeBoletos.Count() != titulos) {
      state.SkipWithError("the return does not give the expected títulos");
      return;
    }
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
  state.counters["bytes/arquivo"] = static_cast<double>(arquivo.size());
}

void BM_RetornoCaixa240(benchmark::State& state) {
  const std::string arquivo = Retorno240();
  // Segments T and U: the entries and the settlements of the paid half.
  const int64_t segmentos = 2 * (kTitulos240 + kTitulos240 / 2);
  LerRetorno(state, arquivo, kTitulos240 + kTitulos240 / 2, segmentos);
}

void BM_RetornoCaixa400(benchmark::State& state) {
  LerRetorno(state, Retorno400(), kTitulos400, kTitulos400);
}

BENCHMARK(BM_RetornoCaixa240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoCaixa400)->Unit(benchmark::kMillisecond);

}  // namespace
