// Itaú: títulos (setters, barcode, typeable line, printed nosso número), a
// CNAB 400 remittance of 100,000 títulos written into memory, and return
// files of 100,000 títulos in both layouts read from memory: títulos and
// records per second, and the heap writing and reading need.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobItau, .agencia = "0057", .conta = "12345", .contaDigito = "6"};

// Carteira 109 weighs agência and conta in the digit; 112 does not.
void BM_ItauTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  MedirTitulo(state, boleto, carteira, 99999999);
}

BENCHMARK_CAPTURE(BM_ItauTitulo, carteira109, "109");
BENCHMARK_CAPTURE(BM_ItauTitulo, carteira112, "112");

void PrepararRemessa(TBoleto& b) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = NovoTituloRemessa(b, i, "109", std::to_string(i));
    t.SeuNumero = std::to_string(i);
    // Every other título with a fine: a second record.
    if (i % 2 == 0) t.PercentualMulta = Dinheiro::DeCentavos(200);
  }
}

// Header, one detail per título, a fine record for every other one, trailer.
constexpr int64_t kRegistrosRemessa = 1 + int64_t{kTitulos} + kTitulos / 2 + 1;

void BM_RemessaItau400(benchmark::State& state) {
  TBoleto b;
  PrepararRemessa(b);
  MedirRemessa(state, b, kRegistrosRemessa, 400);
}

BENCHMARK(BM_RemessaItau400)->Unit(benchmark::kMillisecond);

// Settlements, entries, rejections with motives and tariffs in turn.
constexpr int kOcorrencias[] = {6, 2, 3, 6, 28};

std::string Retorno400() {
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "005700123456")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "341BANCO ITAU SA")
      .Em(95, "150326")
      .Em(101, "01600BPI00042160326")
      .Em(395, "000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias[i % 5];
    const bool pago = ocorrencia == 6;
    Registro(400)
        .Em(1, "10207412553000109005700123456")
        .Em(38, "SEU" + std::to_string(i))
        .Num(63, i, 8)
        .Em(83, "109")
        .Num(86, i, 8)
        .Em(108, "I")
        .Num(109, ocorrencia, 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Num(127, i, 8)
        .Em(147, "310326")
        .Num(153, 1000 + i % 90000, 13)
        .Em(166, pago ? "3410057" : "0000000")
        .Em(174, "01")
        .Num(176, 250, 13)
        .Num(215, 0, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, pago ? 1000 + i % 90000 : 0, 13)
        .Num(267, pago ? 12 : 0, 13)
        .Num(280, 0, 13)
        .Em(296, pago ? "160326" : "000000")
        .Em(302, "0000")
        .Em(325, "SACADO DE TESTE " + std::to_string(i))
        .Em(378, ocorrencia == 3 ? "00040011" : "00000000")
        .Em(393, pago ? "BL" : "  ")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "9201341").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240() {
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "34100000")
      .Em(15, "040")
      .Em(18, "2")
      .Em(19, "07412553000109")
      .Em(53, "00057")
      .Em(59, "000000012345")
      .Em(72, "6")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "BANCO ITAU SA")
      .Em(143, "215032026083000000042")
      .Para(a);
  Registro(240).Em(1, "34100011T01  030").Em(18, "2").Em(19, "007412553000109").Para(a);
  // The record number within the lot has five digits: past 99999 it wraps.
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias[i % 5];
    const int valor = 1000 + i % 90000;
    Registro(240)
        .Em(1, "34100013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, ocorrencia, 2)
        .Em(18, "00057 0000000123456")
        .Em(38, "109")
        .Num(41, i, 8)
        .Em(58, "0")
        .Em(59, "NF" + std::to_string(i))
        .Em(74, "31032026")
        .Num(82, valor, 15)
        .Em(97, "341005700")
        .Em(106, "SEU" + std::to_string(i))
        .Em(133, "1000012345678909SACADO DE TESTE")
        .Num(199, 250, 15)
        .Em(214, ocorrencia == 3 ? "0004001100" : "0000000000")
        .Para(a);
    Registro(240)
        .Em(1, "34100013")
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
  FecharRetorno240(a, "341", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, kCedente);
  MedirRetorno(state, b, arquivo, kTitulos, detalhes);
}

void BM_RetornoItau400(benchmark::State& state) {
  const std::string arquivo = Retorno400();
  LerRetorno(state, arquivo, kTitulos);
}

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoItau240(benchmark::State& state) {
  const std::string arquivo = Retorno240();
  LerRetorno(state, arquivo, 2 * int64_t{kTitulos});
}

BENCHMARK(BM_RetornoItau400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoItau240)->Unit(benchmark::kMillisecond);

}  // namespace
