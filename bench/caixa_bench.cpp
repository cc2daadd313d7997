// Caixa SIGCB: títulos (printed nosso número, barcode and typeable line),
// the CNAB 240 remittance written into memory, and return files of both
// layouts read from memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"
#include "erro.h"
#include "simulacao_retorno.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobCaixaEconomica,
                                .agencia = "0432",
                                .agenciaDigito = "7",
                                .conta = "98765",
                                .contaDigito = "4",
                                .codigoCedente = "123456"};

void BM_CaixaTitulo(benchmark::State& state, const char* carteira, TCarteiraEnvio envio) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  MedirTitulo(state, boleto, carteira, 999999999, [envio](TTitulo& t) { t.CarteiraEnvio = envio; });
}

BENCHMARK_CAPTURE(BM_CaixaTitulo, rg_cedente, "RG", tceCedente);
BENCHMARK_CAPTURE(BM_CaixaTitulo, sr_banco, "SR", tceBanco);

// A lot numbers its records in five digits: 30,000 títulos of three
// segments (P, Q, R), or 20,000 of four (with S), stay below 99,999.
void PrepararRemessa(TBoleto& b, int titulos, bool mensagens) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c240);
  for (int i = 1; i <= titulos; ++i) {
    // No SeuNumero: the bank's record then carries the document number.
    TTitulo& t = NovoTituloRemessa(b, i, i % 2 ? "RG" : "SR", std::to_string(i));
    if (mensagens) t.Mensagem = {"Nao receber apos o vencimento", "Juros de mora ao dia", "Multa de 2%"};
  }
}

// Its own counters (no heap figures, the file size instead), kept so that
// its figures stay comparable with earlier runs.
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
  if (!ConferirRegistros(state, arquivo, registros, 240)) return;
  CronometrarRemessa(state, b, registros, arquivo.size());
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
  PrepararCedente(b, kCedente);
  b.NomeArqRetorno = "bench.ret";
  if (!LerConferindo(state, b, arquivo, titulos, false)) return;
  CronometrarRetorno(state, b, arquivo, detalhes);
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
