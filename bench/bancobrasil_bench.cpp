// Banco do Brasil títulos: creation through the setters, then barcode,
// typeable line and printed nosso número, as printing and the workflows ask.
#include <benchmark/benchmark.h>

#include "boleto.h"

namespace {

void PrepararCedente(TBoleto& b, const char* convenio) {
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  b.Cedente.Nome = "Cedente";
  b.Cedente.SetAgencia("1606");
  b.Cedente.AgenciaDigito = "3";
  b.Cedente.SetConta("6809350");
  b.Cedente.ContaDigito = "1";
  b.Cedente.Convenio = convenio;
}

void BM_BancoBrasilTitulo(benchmark::State& state, const char* convenio) {
  TBoleto boleto;
  PrepararCedente(boleto, convenio);
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira("17");
    t.SetNossoNumero(std::to_string(++n % 9999999));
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

BENCHMARK_CAPTURE(BM_BancoBrasilTitulo, convenio4, "0500");
BENCHMARK_CAPTURE(BM_BancoBrasilTitulo, convenio7, "1234567");

}  // namespace
