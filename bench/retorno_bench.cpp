// Banco do Brasil return files of 100,000 títulos read from memory: detail
// records per second, and the heap reading needs beside the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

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
  FecharRetorno240(a, "001", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const char* convenio, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, {.banco = cobBancoDoBrasil, .agencia = "1606", .agenciaDigito = "3", .conta = "6809350",
                      .contaDigito = "1", .convenio = convenio});
  MedirRetorno(state, b, arquivo, kTitulos, detalhes);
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
