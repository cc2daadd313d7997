// Bradesco: títulos through the setters to barcode, typeable line and
// printed nosso número; a CNAB 400 remittance of 100,000 títulos written
// into memory; return files of 100,000 títulos of both layouts read from
// memory. Records per second, and the heap beside the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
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
  b.Banco.SetTipoCobranca(cobBradesco);
  b.LayoutRemessa = c400;
  b.Cedente.Nome = "Velbor Comercio de Pecas Ltda";
  b.Cedente.SetAgencia("1172");
  b.Cedente.AgenciaDigito = "0";
  b.Cedente.SetConta("0403005");
  b.Cedente.ContaDigito = "2";
  b.Cedente.CodigoCedente = "4030052";
  b.Cedente.SetCNPJCPF("07412553000109");
}

void BM_BradescoTitulo(benchmark::State& state) {
  TBoleto boleto;
  PrepararCedente(boleto);
  const TDateTime venc = EncodeDate(2026, 12, 31);
  int64_t n = 0;
  for (auto _ : state) {
    TTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira("09");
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
BENCHMARK(BM_BradescoTitulo);

// Registrations as the program issues them; `completo` adds two message
// lines and a guarantor, so that every título writes all three records.
void PrepararRemessa(TBoleto& b, bool completo) {
  PrepararCedente(b);
  // A fixed name: the default one probes the folder for the day's free
  // sequence number, which is file-system time, not record writing.
  b.NomeArqRemessa = "bench.rem";
  const TDateTime venc = EncodeDate(2026, 12, 31);
  for (int i = 1; i <= kTitulos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira("09");
    t.SetNossoNumero(std::to_string(i));
    t.SetVencimento(venc);
    t.DataDocumento = EncodeDate(2026, 11, 30);
    t.SetValorDocumento(Dinheiro::DeCentavos(1000 + i % 90000));
    t.NumeroDocumento = "NF" + std::to_string(i);
    t.SeuNumero = std::to_string(i);
    t.PercentualMulta = Dinheiro::DeCentavos(200);
    t.CodigoMoraJuros = cjTaxaMensal;
    t.ValorMoraJuros = Dinheiro::DeCentavos(100);
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Sacado de Teste " + std::to_string(i);
    t.Sacado.CNPJCPF = "123.456.789-09";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = std::to_string(i % 2000);
    t.Sacado.Bairro = "Centro";
    t.Sacado.CEP = "89010-000";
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

// Swallows the file: the heap measured with it is the writer's alone.
class Descarte : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_RemessaBradesco400(benchmark::State& state, bool completo) {
  TBoleto b;
  PrepararRemessa(b, completo);
  const int64_t registros = 2 + (completo ? 3 : 1) * int64_t{kTitulos};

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
  if (std::count(arquivo.begin(), arquivo.end(), '\n') != registros ||
      arquivo.size() != static_cast<size_t>(registros) * 402) {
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
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(registros) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pico/arquivo"] = static_cast<double>(pico) / static_cast<double>(arquivo.size());
  state.counters["motor/arquivo"] = static_cast<double>(picoMotor) / static_cast<double>(arquivo.size());
}
BENCHMARK_CAPTURE(BM_RemessaBradesco400, detalhe, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RemessaBradesco400, mensagem_avalista, true)->Unit(benchmark::kMillisecond);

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
  Registro(240).Em(1, "23700015").Num(18, 2 * kTitulos + 2, 6).Para(a);
  Registro(240).Em(1, "23799999").Em(18, "000001").Num(24, 2 * kTitulos + 4, 6).Para(a);
  return a;
}

// `detalhes` detail records make the kTitulos títulos of the file.
void LerRetorno(benchmark::State& state, const std::string& arquivo, int64_t detalhes) {
  TBoleto b;
  PrepararCedente(b);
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
    state.counters["lista/arquivo"] = static_cast<double>(retido) / tamanho;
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
  state.counters["ns/registro"] =
      benchmark::Counter(static_cast<double>(detalhes) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RetornoBradesco400(benchmark::State& state) { LerRetorno(state, Retorno400(), kTitulos); }
// Each título is a segment T and a segment U: two detail records.
void BM_RetornoBradesco240(benchmark::State& state) { LerRetorno(state, Retorno240(), 2 * int64_t{kTitulos}); }

BENCHMARK(BM_RetornoBradesco400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoBradesco240)->Unit(benchmark::kMillisecond);

}  // namespace
