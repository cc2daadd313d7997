// Santander: títulos (setters, barcode, typeable line, printed nosso
// número), a CNAB 400 remittance of 100,000 títulos written into memory, and
// return files of 100,000 títulos in both layouts read from memory: títulos
// and records per second, and the heap writing and reading need.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobSantander,
                                .agencia = "3327",
                                .agenciaDigito = "2",
                                .conta = "13000123",
                                .contaDigito = "4",
                                .codigoCedente = "1234567",
                                .codigoTransmissao = "332712345678"};

void BM_SantanderTitulo(benchmark::State& state, const char* carteira) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  boleto.LayoutRemessa = c400;
  MedirTitulo(state, boleto, carteira, 9999999);
}

// "101" as the program sends it; "5", its short form, is rewritten on the
// título by the first printed field.
BENCHMARK_CAPTURE(BM_SantanderTitulo, carteira101, "101");
BENCHMARK_CAPTURE(BM_SantanderTitulo, carteira5, "5");

void PrepararRemessa(TBoleto& b, bool mensagens) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = NovoTituloRemessa(b, i, "101", std::to_string(i % 10000000));
    t.SeuNumero = std::to_string(i);
    t.EspecieDoc = "DM";
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
    if (mensagens)
      t.Mensagem = {"Não receber após o vencimento", "Juros de mora ao dia", "", "Referente à nota " + t.NumeroDocumento};
  }
}

// Header, detail and one message record per título (two with four message
// lines), trailer.
void BM_RemessaSantander400(benchmark::State& state, bool mensagens) {
  const int64_t registros = 1 + (mensagens ? 3 : 2) * int64_t{kTitulos} + 1;
  TBoleto b;
  PrepararRemessa(b, mensagens);
  MedirRemessa(state, b, registros, 400);
}

BENCHMARK_CAPTURE(BM_RemessaSantander400, semMensagens, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaSantander400, quatroLinhas, true)->Unit(benchmark::kMillisecond);

constexpr std::string_view kCnpj = "07412553000109";

// Settlements, entries, write-offs and refusals with motives in turn.
constexpr int kOcorrencias[] = {6, 2, 9, 6, 3};

std::string Retorno400() {
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "00000000332712345678")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "033SANTANDER")
      .Em(95, "150326")
      .Em(101, std::string(17, '0'))
      .Em(109, "001234567")
      .Em(392, "042000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias[i % 5];
    const int valor = 1000 + i % 90000;
    const bool pago = ocorrencia == 6;
    Registro r(400);
    r.Em(1, "102").Em(4, kCnpj).Em(18, "332701300012").Em(38, "SEU" + std::to_string(i)).Num(63, i % 10000000, 7);
    r.Em(70, "0")
        .Em(108, "5")
        .Num(109, ocorrencia, 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Em(135, ocorrencia == 3 ? "02001002   " : "00")
        .Em(147, "310326")
        .Num(153, valor, 13)
        .Em(174, "01")
        .Num(176, 250, 13)
        .Num(189, 0, 13)
        .Num(202, pago ? 12 : 0, 13)
        .Num(215, 0, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, pago ? valor : 0, 13)
        .Num(267, pago ? 3 : 0, 13)
        .Num(280, 0, 13)
        .Em(294, "N")
        .Em(296, pago ? "160326" : "000000")
        .Em(302, "SACADO DE TESTE")
        .Em(384, "34")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "902033").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240() {
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "03300000")
      .Em(17, "2")
      .Em(19, kCnpj)
      .Em(33, "33272013000123400000")
      .Em(53, "012345678")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "BANCO SANTANDER")
      .Em(143, "215032026083000000042")
      .Para(a);
  Registro(240).Em(1, "03300011T01  030").Em(17, "2").Em(19, kCnpj).Para(a);
  // The record number within the lot has five digits: past 99999 it wraps.
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias[i % 5];
    const int valor = 1000 + i % 90000;
    const bool pago = ocorrencia == 6;
    Registro(240)
        .Em(1, "03300013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, ocorrencia, 2)
        .Em(18, "33272013000123")
        .Num(41, i % 10000000, 12)
        .Em(53, "0")
        .Em(54, "5")
        .Em(55, "NF" + std::to_string(i))
        .Em(70, "31032026")
        .Num(78, valor, 15)
        .Em(101, "SEU" + std::to_string(i))
        .Em(128, "1")
        .Em(129, "000012345678909")
        .Em(144, "SACADO DE TESTE")
        .Num(194, 250, 15)
        .Em(209, ocorrencia == 3 ? "0892" : "")
        .Para(a);
    Registro(240)
        .Em(1, "03300013")
        .Num(9, 2 * i % 100000, 5)
        .Em(14, "U")
        .Num(16, ocorrencia, 2)
        .Num(18, pago ? 12 : 0, 15)
        .Num(33, 0, 15)
        .Num(48, 0, 15)
        .Num(63, 0, 15)
        .Num(78, pago ? valor : 0, 15)
        .Num(93, pago ? valor - 250 : 0, 15)
        .Num(108, 250, 15)
        .Num(123, 0, 15)
        .Em(138, pago ? "1403202616032026" : "1403202600000000")
        .Para(a);
  }
  FecharRetorno240(a, "033", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, kCedente);
  MedirRetorno(state, b, arquivo, kTitulos, detalhes);
}

void BM_RetornoSantander400(benchmark::State& state) { LerRetorno(state, Retorno400(), kTitulos); }

// Each título is a segment T and a segment U: two detail records.
void BM_RetornoSantander240(benchmark::State& state) { LerRetorno(state, Retorno240(), 2 * int64_t{kTitulos}); }

BENCHMARK(BM_RetornoSantander400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoSantander240)->Unit(benchmark::kMillisecond);

}  // namespace
