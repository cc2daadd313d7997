// HSBC: títulos of both kinds through the setters, with barcode, typeable
// line and printed nosso número; the CNAB 400 remittance of 100,000 CSB
// títulos written into memory; return files of 100,000 títulos read from
// memory in both layouts. Records per second, and for files the heap the
// work needs beside the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobHSBC,
                                .agencia = "0207",
                                .agenciaDigito = "5",
                                .conta = "12345",
                                .contaDigito = "67",
                                .convenio = "7654321",
                                .codigoCedente = "1234567"};

void BM_HSBCTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  MedirTitulo(state, boleto, carteira, 99999);
}

BENCHMARK_CAPTURE(BM_HSBCTitulo, CSB, "CSB");
BENCHMARK_CAPTURE(BM_HSBCTitulo, CNR, "CNR");

void PrepararRemessa(TBoleto& b) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = NovoTituloRemessa(b, i, "CSB", std::to_string(i % 100000));
    t.SeuNumero = std::to_string(i);
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
  }
}

// Header, one detail per título, trailer.
constexpr int64_t kRegistrosRemessa = 1 + int64_t{kTitulos} + 1;

void BM_RemessaHSBC400(benchmark::State& state) {
  TBoleto b;
  PrepararRemessa(b);
  MedirRemessa(state, b, kRegistrosRemessa, 400);
}

BENCHMARK(BM_RemessaHSBC400)->Unit(benchmark::kMillisecond);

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
  PrepararCedente(b, kCedente);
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
  PrepararCedente(b, kCedente);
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
  FecharRetorno240(a, "399", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file; the last
// one must come back in the carteira its printed number stands for.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, kCedente);
  if (!LerConferindo(state, b, arquivo, kTitulos, true)) return;
  if (b.ListadeBoletos[kTitulos - 1].Carteira() != "CSB") {
    state.SkipWithError("the return does not give the expected títulos");
    return;
  }
  CronometrarRetorno(state, b, arquivo, detalhes);
  ContarNsPorRegistro(state, detalhes);
}

void BM_RetornoHSBC400(benchmark::State& state) { LerRetorno(state, Retorno400(), kTitulos); }

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoHSBC240(benchmark::State& state) { LerRetorno(state, Retorno240(), 2 * int64_t{kTitulos}); }

BENCHMARK(BM_RetornoHSBC400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoHSBC240)->Unit(benchmark::kMillisecond);

}  // namespace
