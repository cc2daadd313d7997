// telas: pictures of the main window's visible tabs, drawn offscreen on a
// program folder's ERP database, for the documentation.
//
//   telas PASTA_DO_PROGRAMA PASTA_DAS_IMAGENS [ID_DO_BANCO]
//
// The bank account of the ERP entity ID_DO_BANCO (Banco do Brasil's in the
// demo data, 10, by default) is chosen and saved as the configuration the
// way the operator would, so the lists show that account.
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QTextStream>

#include "dialogos.h"
#include "dm_boleto.h"
#include "velbor_boleto.h"

namespace {

// Answers Yes and reports every message on stderr.
class TDialogosSilenciosos : public TDialogos {
 public:
  void Informar(const QString& t) override { QTextStream(stderr) << "info: " << t << "\n"; }
  bool Perguntar(const QString& titulo, const QString& t) override {
    QTextStream(stderr) << "pergunta (" << titulo << "): " << t << " -> Sim\n";
    return true;
  }
  void Erro(const QString& t) override {
    QTextStream(stderr) << "erro: " << t << "\n";
    ++erros;
  }
  QString EscolherArquivo() override { return arquivo; }
  QString arquivo;
  QString EscolherPasta(const QString&, const QString&) override { return {}; }
  std::optional<QString> PerguntarTexto(const QString&, const QString&, const QString&) override { return std::nullopt; }
  int erros = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "uso: telas PASTA_DO_PROGRAMA PASTA_DAS_IMAGENS [ID_DO_BANCO]\n";
    return 2;
  }
  const QDir programa(args[1]), saida(args[2]);
  const int idBanco = args.size() > 3 ? args[3].toInt() : 10;
  QDir().mkpath(saida.path());
  TDialogosSilenciosos dialogos;
  TDm dm(programa.path());
  TDm_Boleto dmBoleto(dm);
  if (auto erro = dmBoleto.DataModuleCreate()) dialogos.Erro(*erro);
  TF_VelborBoleto janela({programa.path(), programa.filePath(QStringLiteral("VelborBoleto.ini"))}, dmBoleto, dialogos);
  janela.show();

  // Choose the account as the operator does, then read the saved file back.
  janela.btnAbrirBancoClick();
  TCadeia& contas = dmBoleto.BancoGrid_Cad;
  for (int i = 0; i < contas.Count(); ++i)
    if (contas.Campo(i, QStringLiteral("ID")).toInt() == idBanco)
      janela.GridBancoCellClick(janela.tabConfiguracoes->GridBanco->model()->index(i, 1));
  janela.GravarConfiguracao();
  janela.LerConfiguracao();

  // The demonstration's return file, when the folder has one, fills the
  // return tab as "Abrir Arquivo" would.
  const QString retorno =
      programa.filePath(QStringLiteral("Arquivos Boleto/Retornos de demonstracao/retorno-demonstracao.ret"));
  if (QFile::exists(retorno)) {
    dialogos.arquivo = retorno;
    janela.btnAbrirArquivoClick();
  }

  const char* nomes[] = {"titulos", "titulos-em-remessa", "remessas-geradas", "retorno", "configuracoes"};
  for (int aba = 0; aba <= TF_VelborBoleto::abaConfiguracoes; ++aba) {
    janela.pagBoleto->setCurrentIndex(aba);
    if (aba == TF_VelborBoleto::abaConfiguracoes) janela.btnAbrirBancoClick();
    app.processEvents();
    const QString arquivo = saida.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(nomes[aba])));
    if (!janela.grab().save(arquivo)) {
      QTextStream(stderr) << "não foi possível gravar " << arquivo << "\n";
      return 1;
    }
    QTextStream(stdout) << arquivo << "\n";
  }
  return dialogos.erros == 0 ? 0 : 1;
}
