// 1,000 boletos of each registered bank into one PDF through the report
// layer, as "Gerar PDF" does; reports the file's size per page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boleto.h"
#include "boleto_relatorio.h"
#include "documento.h"
#include "erro.h"
#include "registro_bancos.h"

namespace {

constexpr int kBoletos = 1000;

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The bank's example document (banks/<pasta>/exemplo.json) loaded as the
// tool loads it, its títulos repeated to 1,000 boletos, each with a document
// number of its own.
bool Preparar(benchmark::State& state, const TBancoRegistrado& banco, TBoleto& b) {
  const std::string caminho = PROJETO_DIR "/banks/" + std::string(banco.pasta) + "/exemplo.json";
  try {
    CarregarDocumento(Json::parse(LerArquivo(caminho)), b);
  } catch (const std::exception& e) {
    state.SkipWithError((caminho + ": " + e.what()).c_str());
    return false;
  }
  const std::vector<TTitulo> modelos(b.ListadeBoletos.begin(), b.ListadeBoletos.end());
  if (modelos.empty()) {
    state.SkipWithError((caminho + ": sem títulos").c_str());
    return false;
  }
  b.ListadeBoletos.Clear();
  for (int i = 0; i < kBoletos; ++i) {
    TTitulo& t = b.ListadeBoletos.Add(modelos[static_cast<size_t>(i) % modelos.size()]);
    t.NumeroDocumento = std::to_string(100000 + i) + "/1";
    // The processing date defaults to now, which the pages print.
    t.DataProcessamento = EncodeDate(2026, 12, 13);
  }
  return true;
}

// 1,000 boletos of a bank into one PDF through the report layer, as "Gerar
// PDF" does; reports the file's size per page.
void BM_Pdf(benchmark::State& state, const TBancoRegistrado& banco) {
  TBoleto b;
  if (!Preparar(state, banco, b)) return;
  QTemporaryDir pasta;
  TBoletoRelatorio relatorio(pasta.path());
  relatorio.FastReportFile = QStringLiteral(PROJETO_DIR "/resources/Report/BoletoFR.fr3");
  relatorio.SetDirLogo(PROJETO_DIR "/resources/Logos");
  relatorio.SoftwareHouse = "Velbor";
  relatorio.SetBoleto(&b);
  relatorio.SetNomeArquivo(pasta.filePath(QStringLiteral("boletos.pdf")).toStdString());
  std::string arquivo;
  try {
    for (auto _ : state) arquivo = relatorio.GerarPDF();
  } catch (const EBoleto& e) {
    state.SkipWithError(e.what());
    return;
  }
  const double bytes = static_cast<double>(QFileInfo(QString::fromStdString(arquivo)).size());
  state.SetItemsProcessed(state.iterations() * kBoletos);
  state.counters["KB/pagina"] = bytes / 1024.0 / kBoletos;
  state.counters["s/1000"] = benchmark::Counter(kBoletos, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const TBancoRegistrado& banco : BancosRegistrados())
    benchmark::RegisterBenchmark(("BM_Pdf/" + std::string(banco.pasta)).c_str(), BM_Pdf, banco)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
