// Caixa SICOB: títulos (setters, barcode, typeable line, printed nosso
// número), a CNAB 400 remittance of 100,000 títulos written into memory,
// and return files of 100,000 títulos in both layouts read from memory:
// títulos and records per second, and the heap writing and reading need.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobCaixaSicob,
                                .agencia = "2015",
                                .conta = "24680",
                                .contaDigito = "3",
                                .convenio = "246803",
                                .codigoCedente = "87000024680"};

// Carteira CR prefixes the number with 9; CS takes its ten digits.
void BM_CaixaSicobTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  MedirTitulo(state, boleto, carteira, 999999999);
}

BENCHMARK_CAPTURE(BM_CaixaSicobTitulo, carteiraCR, "CR");
BENCHMARK_CAPTURE(BM_CaixaSicobTitulo, carteiraCS, "CS");

void PrepararRemessa(TBoleto& b) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = NovoTituloRemessa(b, i, "CR", std::to_string(i));
    t.SeuNumero = std::to_string(i);
    t.Mensagem = {"Nao receber apos 30 dias"};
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

// Header, one detail per título, trailer.
constexpr int64_t kRegistrosRemessa = 1 + int64_t{kTitulos} + 1;

void BM_RemessaCaixaSicob400(benchmark::State& state) {
  TBoleto b;
  PrepararRemessa(b);
  MedirRemessa(state, b, kRegistrosRemessa, 400);
}

BENCHMARK(BM_RemessaCaixaSicob400)->Unit(benchmark::kMillisecond);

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
  FecharRetorno240(a, "104", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, kCedente);
  MedirRetorno(state, b, arquivo, kTitulos, detalhes);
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
