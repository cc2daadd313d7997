// Bradesco: títulos through the setters to barcode, typeable line and
// printed nosso número; a CNAB 400 remittance of 100,000 títulos written
// into memory; return files of 100,000 títulos of both layouts read from
// memory. Records per second, and the heap beside the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apoio_bench.h"
#include "boleto.h"

namespace {

using namespace apoio_bench;

constexpr DadosCedente kCedente{.banco = cobBradesco,
                                .agencia = "1172",
                                .agenciaDigito = "0",
                                .conta = "0403005",
                                .contaDigito = "2",
                                .codigoCedente = "4030052"};

void BM_BradescoTitulo(benchmark::State& state) {
  TBoleto boleto;
  PrepararCedente(boleto, kCedente);
  MedirTitulo(state, boleto, "09", 9999999);
}

BENCHMARK(BM_BradescoTitulo);

// Registrations as the program issues them; `completo` adds two message
// lines and a guarantor, so that every título writes all three records.
void PrepararRemessa(TBoleto& b, bool completo) {
  PrepararCedente(b, kCedente);
  PrepararArquivoRemessa(b, c400);
  for (int i = 1; i <= kTitulos; ++i) {
    // The payer's city and state are not in this bank's records.
    TTitulo& t = NovoTituloRemessa(b, i, "09", std::to_string(i));
    t.SeuNumero = std::to_string(i);
    t.PercentualMulta = Dinheiro::DeCentavos(200);
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorMoraJuros = Dinheiro::DeCentavos(100);
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
    if (completo) {
      t.Mensagem = {"Não receber após 30 dias", "Cobrar juros de 1% ao mês", "Após o vencimento, multa de 2%"};
      t.Sacado.SacadoAvalista.NomeAvalista = "Garantidora Exemplo Ltda";
      t.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
      t.Sacado.SacadoAvalista.Logradouro = "Avenida Goias";
      t.Sacado.SacadoAvalista.Numero = "100";
      t.Sacado.SacadoAvalista.CEP = "74043-010";
    }
  }
}

void BM_RemessaBradesco400(benchmark::State& state, bool completo) {
  TBoleto b;
  PrepararRemessa(b, completo);
  MedirRemessa(state, b, 2 + (completo ? 3 : 1) * int64_t{kTitulos}, 400);
}
BENCHMARK_CAPTURE(BM_RemessaBradesco400, detalhe, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaBradesco400, mensagem_avalista, true)->Unit(benchmark::kMillisecond);

// Settlements, entries, refusals and tariffs in turn: motives described by
// number, by text and not at all.
constexpr int kOcorrencias[] = {6, 2, 3, 6, 28};

std::string Retorno400() {
  std::string a;
  a.reserve(static_cast<size_t>(kTitulos + 2) * 402);
  Registro(400)
      .Em(1, "02RETORNO01COBRANCA")
      .Em(27, "00000000000004030052")
      .Em(47, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(77, "237BRADESCO")
      .Em(95, "150326")
      .Em(101, "01600000")
      .Num(109, 42, 5)
      .Em(380, "160326")
      .Em(395, "000001")
      .Para(a);
  for (int i = 1; i <= kTitulos; ++i) {
    const int ocorrencia = kOcorrencias[i % 5];
    Registro(400)
        .Em(1, "102")
        .Em(4, "07412553000109")
        .Em(18, "0000009011720403005")
        .Em(37, "2")
        .Em(38, "SEU" + std::to_string(i))
        .Num(71, i, 11)
        .Em(82, "0")
        .Num(109, ocorrencia, 2)
        .Em(111, "140326")
        .Em(117, "NF" + std::to_string(i))
        .Em(147, "310326")
        .Num(153, 1000 + i % 90000, 13)
        .Em(166, "23701172")
        .Num(176, 250, 13)
        .Num(189, 0, 13)
        .Num(215, 0, 13)
        .Num(228, 0, 13)
        .Num(241, 0, 13)
        .Num(254, ocorrencia == 6 ? 1000 + i % 90000 : 0, 13)
        .Num(267, 12, 13)
        .Num(280, 0, 13)
        .Em(296, "160326")
        .Em(319, ocorrencia == 3 ? "0900000000" : ocorrencia == 2 && i % 2 == 0 ? "P100000000" : "0000000000")
        .Num(395, i + 1, 6)
        .Para(a);
  }
  Registro(400).Em(1, "9201237").Num(395, kTitulos + 2, 6).Para(a);
  return a;
}

std::string Retorno240() {
  std::string a;
  a.reserve(static_cast<size_t>(2 * kTitulos + 4) * 242);
  Registro(240)
      .Em(1, "23700000")
      .Em(18, "2")
      .Em(19, "07412553000109")
      .Em(33, "4030052")
      .Em(53, "011720000000403005")
      .Em(71, "2")
      .Em(73, "VELBOR COMERCIO DE PECAS LTDA")
      .Em(103, "BRADESCO")
      .Em(143, "215032026083000000042084")
      .Para(a);
  Registro(240).Em(1, "23700011T01  042").Em(18, "2").Em(19, "0").Em(20, "07412553000109").Para(a);
  // The record number within the lot has five digits: past 99999 it wraps.
  for (int i = 1; i <= kTitulos; ++i) {
    const int valor = 1000 + i % 90000;
    Registro(240)
        .Em(1, "23700013")
        .Num(9, (2 * i - 1) % 100000, 5)
        .Em(14, "T")
        .Num(16, kOcorrencias[i % 5], 2)
        .Em(18, "011720000000403005")
        .Em(36, "2")
        .Em(39, "09")
        .Num(46, i, 11)
        .Em(57, "0")
        .Em(58, "1")
        .Em(59, "NF" + std::to_string(i))
        .Em(74, "31032026")
        .Num(82, valor, 15)
        .Em(97, "23701172")
        .Em(106, "SEU" + std::to_string(i))
        .Em(131, "091000012345678909SACADO DE TESTE")
        .Num(199, 250, 15)
        .Em(214, i % 5 == 2 ? "03" : "")
        .Para(a);
    Registro(240)
        .Em(1, "23700013")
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
  FecharRetorno240(a, "237", 2 * int64_t{kTitulos});
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b, kCedente);
  MedirRetorno(state, b, arquivo, kTitulos, detalhes);
}

void BM_RetornoBradesco400(benchmark::State& state) { LerRetorno(state, Retorno400(), kTitulos); }
// Each título is a segment T and a segment U: two detail records.
void BM_RetornoBradesco240(benchmark::State& state) { LerRetorno(state, Retorno240(), 2 * int64_t{kTitulos}); }

BENCHMARK(BM_RetornoBradesco400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoBradesco240)->Unit(benchmark::kMillisecond);

}  // namespace
