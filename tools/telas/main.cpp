// telas: pictures of the program as the operator sees it, drawn offscreen
// on a program folder's ERP database, for the documentation: each visible
// tab, the confirmation of a boleto generation and its preview (the top of
// the page, then scrolled down to the barcode).
//
//   telas PASTA_DO_PROGRAMA PASTA_DAS_IMAGENS [ID_DO_BANCO]
//
// The window fills the screen's available area, as the program sizes it;
// scripts/capturar-telas.sh gives it a screen of 1366 x 768. Qt's own texts
// are in Portuguese, as at the program's start. The bank account of the
// ERP entity ID_DO_BANCO (Banco do Brasil's in the demo data, 10, by
// default) is chosen and saved as the configuration the way the operator
// would when the folder has no configuration yet, so the lists show that
// account.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>

#include "dialogos.h"
#include "dm_boleto.h"
#include "formato_br.h"
#include "velbor_boleto.h"
#include "visualizacao.h"

namespace {

// Answers Yes and reports every message on stderr; a question asked while
// `aoPerguntar` is set is also shown to it as the operator would see it.
class TDialogosSilenciosos : public TDialogos {
 public:
  void Informar(const QString& t) override { QTextStream(stderr) << "info: " << t << "\n"; }
  bool Perguntar(const QString& titulo, const QString& t) override {
    QTextStream(stderr) << "pergunta (" << titulo << "): " << t << " -> Sim\n";
    if (aoPerguntar) aoPerguntar(titulo, t);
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
  std::function<void(const QString&, const QString&)> aoPerguntar;
  int erros = 0;
};

class TFotografo {
 public:
  explicit TFotografo(QDir saida) : fSaida(std::move(saida)) {}

  bool Gravar(const QPixmap& imagem, const char* nome) {
    const QString arquivo = fSaida.filePath(QString::fromLatin1(nome) + QStringLiteral(".png"));
    if (!imagem.save(arquivo)) {
      QTextStream(stderr) << "não foi possível gravar " << arquivo << "\n";
      ok = false;
      return false;
    }
    QTextStream(stdout) << arquivo << "\n";
    return true;
  }

  // A dialog over its window, with the title bar the window system would
  // draw (an offscreen window has none).
  QPixmap SobreAJanela(QWidget& janela, QWidget& dialogo) {
    QPixmap fundo = janela.grab();
    const QPixmap caixa = dialogo.grab();
    const int barra = 26;
    const QRect r(QPoint((fundo.width() - caixa.width()) / 2, (fundo.height() - caixa.height() - barra) / 2),
                  QSize(caixa.width(), caixa.height() + barra));
    QPainter p(&fundo);
    p.fillRect(fundo.rect(), QColor(0, 0, 0, 40));
    p.fillRect(r, QColor(16, 58, 110));
    p.setPen(Qt::white);
    p.drawText(r.adjusted(8, 0, 0, 0).topLeft() + QPoint(0, barra - 8), dialogo.windowTitle());
    p.drawPixmap(r.topLeft() + QPoint(0, barra), caixa);
    p.setPen(QColor(16, 58, 110));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return fundo;
  }

  bool ok = true;

 private:
  QDir fSaida;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!AdotarConvencoesBrasileiras(app))
    QTextStream(stderr) << "aviso: traduções do Qt em português não encontradas\n";
  QApplication::setApplicationDisplayName(QStringLiteral("Velbor - Boleto"));
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    QTextStream(stderr) << "uso: telas PASTA_DO_PROGRAMA PASTA_DAS_IMAGENS [ID_DO_BANCO]\n";
    return 2;
  }
  const QDir programa(args[1]), saida(args[2]);
  const int idBanco = args.size() > 3 ? args[3].toInt() : 10;
  QDir().mkpath(saida.path());
  TFotografo foto(saida);
  TDialogosSilenciosos dialogos;
  TDm dm(programa.path());
  TDm_Boleto dmBoleto(dm);
  if (auto erro = dmBoleto.DataModuleCreate()) dialogos.Erro(*erro);
  TF_VelborBoleto janela({programa.path(), programa.filePath(QStringLiteral("VelborBoleto.ini"))}, dmBoleto, dialogos);
  janela.show();
  const QRect disponivel = janela.screen()->availableGeometry();
  QTextStream(stderr) << "tela disponível: " << disponivel.width() << "x" << disponivel.height() << "\n";
  janela.AjustarATela(disponivel);

  // Without a configuration, choose the account as the operator does, then
  // read the saved file back.
  if (!QFile::exists(programa.filePath(QStringLiteral("VelborBoleto.ini")))) {
    TAbaConfiguracoes& configuracoes = *janela.tabConfiguracoes;
    configuracoes.btnAbrirBancoClick();
    TCadeia& contas = dmBoleto.BancoGrid_Cad;
    for (int i = 0; i < contas.Count(); ++i)
      if (contas.Campo(i, QStringLiteral("ID")).toInt() == idBanco)
        configuracoes.GridBancoCellClick(configuracoes.GridBanco->model()->index(i, 1));
    configuracoes.GravarConfiguracao();
    configuracoes.LerConfiguracao();
  }

  // The demonstration's return file, when the folder has one, fills the
  // return tab as "Abrir Arquivo" would.
  const QString retorno =
      programa.filePath(QStringLiteral("Arquivos Boleto/Retornos de demonstracao/retorno-demonstracao.ret"));
  if (QFile::exists(retorno)) {
    dialogos.arquivo = retorno;
    janela.tabRetorno->btnAbrirArquivoClick();
  }

  const char* nomes[] = {"titulos", "titulos-em-remessa", "remessas-geradas", "retorno", "configuracoes"};
  for (int aba = 0; aba <= TF_VelborBoleto::abaConfiguracoes; ++aba) {
    janela.pagBoleto->setCurrentIndex(aba);
    // A selected row, where the operator would have clicked one.
    if (aba == TF_VelborBoleto::abaRemessa) janela.tabRemessa->GridRemessa->selectRow(1);
    if (aba == TF_VelborBoleto::abaRemessasCriadas) {
      TGrade* arquivos = janela.tabRemessasCriadas->GridArquivoRemessa;
      if (arquivos->model()->rowCount() > 0) {
        arquivos->selectRow(0);
        janela.tabRemessasCriadas->GridArquivoRemessaCellClick(arquivos->model()->index(0, 1));
        janela.tabRemessasCriadas->GridTitEmRemessa->selectRow(0);
      }
    }
    if (aba == TF_VelborBoleto::abaConfiguracoes) janela.tabConfiguracoes->btnAbrirBancoClick();
    app.processEvents();
    foto.Gravar(janela.grab(), nomes[aba]);
  }

  // A boleto generation for the títulos the demo data ticks: its question,
  // then its preview.
  janela.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaTitulos);
  app.processEvents();
  dialogos.aoPerguntar = [&](const QString& titulo, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No, &janela);
    caixa.show();
    app.processEvents();
    foto.Gravar(foto.SobreAJanela(janela, caixa), "confirmacao");
    caixa.hide();
    dialogos.aoPerguntar = nullptr;
  };
  int previews = 0;
  janela.BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao& v) {
    ++previews;
    v.show();
    v.AjustarATela(disponivel);
    app.processEvents();
    foto.Gravar(v.grab(), "visualizacao");
    QScrollBar* rolagem = v.findChild<QScrollArea*>()->verticalScrollBar();
    rolagem->setValue(rolagem->maximum());
    app.processEvents();
    foto.Gravar(v.grab(), "visualizacao-fim");
    v.hide();
  };
  try {
    janela.tabTitulo->btnImprimirClick();
  } catch (const std::exception& e) {
    dialogos.Erro(QString::fromUtf8(e.what()));
  }
  if (previews == 0) {
    QTextStream(stderr) << "a geração dos boletos não chegou à visualização\n";
    return 1;
  }
  return dialogos.erros == 0 && foto.ok ? 0 : 1;
}
