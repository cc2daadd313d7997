// 1,000 Banco do Brasil boletos into one PDF through the report layer, as
// "Gerar PDF" does; reports the file's size per page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "boleto.h"
#include "boleto_relatorio.h"

namespace {

constexpr int kBoletos = 1000;

void Preparar(TBoleto& b) {
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  TCedente& c = b.Cedente;
  c.Nome = "Velbor Indústria e Comércio Ltda";
  c.SetCNPJCPF("07412553000109");
  c.SetAgencia("1606");
  c.AgenciaDigito = "3";
  c.SetConta("6809350");
  c.ContaDigito = "1";
  c.Convenio = "1234567";
  for (int i = 0; i < kBoletos; ++i) {
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira("17");
    t.SetNossoNumero(std::to_string(i + 1));
    t.SetVencimento(EncodeDate(2027, 1, 15) + i % 60);
    t.SetValorDocumento(Dinheiro::DeCentavos(10000 + i * 37));
    t.NumeroDocumento = std::to_string(100000 + i) + "/1";
    t.DataDocumento = EncodeDate(2026, 12, 13);
    t.EspecieMod = "R$";
    t.ValorMoraJuros = Dinheiro::DeCentavos(33);
    t.DataMoraJuros = t.Vencimento() + 1;
    t.PercentualMulta = Dinheiro::DeCentavos(200);
    t.Mensagem = {"Não receber após 30 dias do vencimento."};
    t.Sacado.NomeSacado = "Cliente de Exemplo " + std::to_string(i);
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = std::to_string(i % 900 + 1);
    t.Sacado.Bairro = "Centro";
    t.Sacado.Cidade = "Goiânia";
    t.Sacado.UF = "GO";
    t.Sacado.CEP = "74000-100";
  }
}

void BM_PdfBancoBrasil(benchmark::State& state) {
  TBoleto b;
  Preparar(b);
  QTemporaryDir pasta;
  TBoletoRelatorio relatorio(pasta.path());
  relatorio.FastReportFile = QStringLiteral(PROJETO_DIR "/resources/Report/BoletoFR.fr3");
  relatorio.SetDirLogo(PROJETO_DIR "/resources/Logos");
  relatorio.SoftwareHouse = "Velbor";
  relatorio.SetBoleto(&b);
  relatorio.SetNomeArquivo(pasta.filePath(QStringLiteral("boletos.pdf")).toStdString());
  std::string arquivo;
  for (auto _ : state) arquivo = relatorio.GerarPDF();
  const double bytes = static_cast<double>(QFileInfo(QString::fromStdString(arquivo)).size());
  state.SetItemsProcessed(state.iterations() * kBoletos);
  state.counters["KB/pagina"] = bytes / 1024.0 / kBoletos;
  state.counters["s/1000"] = benchmark::Counter(kBoletos, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_PdfBancoBrasil)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
