// The preview and the printer: what the operator sees and does in the
// preview window, and what reaches the printer.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "apoio_relatorio.h"
#include "visualizacao.h"

namespace {

QString Status(const TVisualizacao& v) {
  for (const QLabel* l : v.findChildren<QLabel*>())
    if (l->text().startsWith(QStringLiteral("Página"))) return l->text();
  return QStringLiteral("(sem estado)");
}

void Clicar(TVisualizacao& v, const char* botao) {
  auto* b = v.findChild<QPushButton*>(QString::fromLatin1(botao));
  QVERIFY2(b != nullptr, botao);
  b->click();
}

// Plays the operator at the export's file dialogs while it lives: each
// dialog that comes up is answered with the next file (cancelled once
// there is none, so that an unexpected dialog cannot hang the test), and
// what it proposed is kept.
class TOperadorDeDialogos {
 public:
  explicit TOperadorDeDialogos(QStringList arquivos) : fArquivos(std::move(arquivos)) {
    QObject::connect(&fTimer, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      propostos << d->selectedFiles().value(0);
      if (fArquivos.isEmpty()) {
        static_cast<QDialog*>(d)->reject();
        return;
      }
      // selectFile leaves the name field alone once it has the keyboard
      // focus, which it gets whenever the window is activated first: the
      // operator types the name instead.
      const QString arquivo = fArquivos.takeFirst();
      d->selectFile(arquivo);
      if (auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nome->setText(arquivo);
      static_cast<QDialog*>(d)->accept();
    });
    fTimer.start(10);
  }
  QStringList propostos;

 private:
  QStringList fArquivos;
  QTimer fTimer;
};

}  // namespace

class VisualizacaoTeste : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The export's file dialog must be Qt's own, which the test can answer.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }

  void NavegacaoEZoom() {
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.TituloPreview = "Boletos de março";
    QStringList estados;
    QString titulo;
    int chamadas = 0;
    r.AoMostrarPreview = [&](TVisualizacao& v) {
      ++chamadas;
      titulo = v.windowTitle();
      estados << Status(v);
      Clicar(v, "btnProxima");
      estados << Status(v);
      Clicar(v, "btnProxima");  // already on the last page
      estados << Status(v);
      Clicar(v, "btnMaisZoom");
      estados << Status(v);
      Clicar(v, "btnPrimeira");
      estados << Status(v);
      Clicar(v, "btnMenosZoom");
      Clicar(v, "btnMenosZoom");
      estados << Status(v);
      Clicar(v, "btnUltima");
      estados << Status(v);
      Clicar(v, "btnAnterior");
      Clicar(v, "btnAnterior");  // already on the first page
      estados << Status(v);
      QCOMPARE(v.PaginaAtual(), 0);
    };
    r.Imprimir();
    QCOMPARE(chamadas, 1);
    QCOMPARE(titulo, QStringLiteral("Boletos de março"));
    QCOMPARE(estados, (QStringList{
                          QStringLiteral("Página 1 de 2 — 100%"),
                          QStringLiteral("Página 2 de 2 — 100%"),
                          QStringLiteral("Página 2 de 2 — 100%"),
                          QStringLiteral("Página 2 de 2 — 125%"),
                          QStringLiteral("Página 1 de 2 — 125%"),
                          QStringLiteral("Página 1 de 2 — 80%"),
                          QStringLiteral("Página 2 de 2 — 80%"),
                          QStringLiteral("Página 1 de 2 — 80%"),
                      }));
  }

  // On a screen of 1366 x 768 (with or without a task bar) and on a larger
  // one the preview fits whole, frame included, shows the page's whole
  // width, and scrolls down to the page's end, where the barcode is.
  void CabeNaTela_data() {
    QTest::addColumn<QRect>("disponivel");
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768);
    QTest::newRow("1366x768 com barra de tarefas") << QRect(0, 0, 1366, 728);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
  }
  void CabeNaTela() {
    QFETCH(QRect, disponivel);
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.FastReportFile = kModeloBoletoFR;
    int chamadas = 0;
    r.AoMostrarPreview = [&](TVisualizacao& v) {
      ++chamadas;
      v.show();
      v.AjustarATela(disponivel);
      QCoreApplication::processEvents();
      QVERIFY(disponivel.contains(v.frameGeometry()));
      QVERIFY(v.minimumSize().height() < v.height());
      auto* rolagem = v.findChild<QScrollArea*>();
      QWidget* pagina = rolagem->widget();
      QVERIFY(pagina->height() > 1000);  // an A4 page at full size
      QVERIFY(pagina->width() <= rolagem->viewport()->width());
      rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
      QCoreApplication::processEvents();
      QVERIFY(pagina->mapTo(rolagem->viewport(), QPoint(0, pagina->height())).y() <= rolagem->viewport()->height());
    };
    r.Imprimir();
    QCOMPARE(chamadas, 1);
  }

  // Without preview, or with it off, there is no preview at all.
  void SemPreviewImprimeDireto() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.MostrarPreview = false;
    bool previu = false;
    r.AoMostrarPreview = [&](TVisualizacao&) { previu = true; };
    int impressoes = 0;
    r.AoConfigurarImpressora = [&](QPrinter& p) {
      ++impressoes;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pasta.filePath(QStringLiteral("impresso.pdf")));
      return true;
    };
    r.Imprimir();
    QVERIFY(!previu);
    QCOMPARE(impressoes, 1);
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("impresso.pdf")});
  }

  // A PDF saved from the preview under another name becomes the name.
  void ExportarDoPreview() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    s.Titulo(1).Sacado.NomeSacado = "Comercial Horizonte Ltda";  // fits the page
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("boleto.pdf")).toStdString());
    const QString exportado = pasta.filePath(QStringLiteral("exportado.pdf"));
    const QString html = pasta.filePath(QStringLiteral("exportado.html"));
    QStringList devolvidos;
    TOperadorDeDialogos operador({exportado, html});
    r.AoMostrarPreview = [&](TVisualizacao& v) {
      devolvidos << v.Exportar(QStringLiteral("PDF"));
      devolvidos << v.Exportar(QStringLiteral("HTML"));
    };
    r.Imprimir();
    QCOMPARE(devolvidos, (QStringList{exportado, html}));
    QCOMPARE(ArquivosDa(pasta.path()), (QStringList{QStringLiteral("exportado.html"), QStringLiteral("exportado.pdf")}));
    QCOMPARE(TextoDoPdf(exportado), (QStringList{QStringLiteral("Maria da Silva"), s.LinhaDigitavel(0),
                                                 QStringLiteral("Comercial Horizonte Ltda"), s.LinhaDigitavel(1)})
                                        .join(u' '));
    QCOMPARE(Q(r.NomeArquivo()), exportado);
  }

  void SoPdfDoPreview() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("boleto.pdf")).toStdString());
    const QString exportado = pasta.filePath(QStringLiteral("exportado.pdf"));
    TOperadorDeDialogos operador({exportado});
    r.AoMostrarPreview = [&](TVisualizacao& v) { Clicar(v, "btnPdf"); };
    r.Imprimir();
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("exportado.pdf")});
    QCOMPARE(Q(r.NomeArquivo()), exportado);

    // Closing the preview without exporting keeps the name.
    r.AoMostrarPreview = [&](TVisualizacao& v) { Clicar(v, "btnFechar"); };
    r.Imprimir();
    QCOMPARE(Q(r.NomeArquivo()), exportado);
    QCOMPARE(operador.propostos, QStringList{pasta.filePath(QStringLiteral("boleto.pdf"))});
  }

  // With the set-up dialogs off, the preview's PDF button writes the
  // output's own file, asking nothing.
  void PdfDoPreviewSemDialogo() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.MostrarSetup = false;
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("boleto.pdf")).toStdString());
    TOperadorDeDialogos operador({pasta.filePath(QStringLiteral("dialogo.pdf"))});
    r.AoMostrarPreview = [&](TVisualizacao& v) { Clicar(v, "btnPdf"); };
    r.Imprimir();
    QCOMPARE(operador.propostos, QStringList());
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("boleto.pdf")});
  }

  // Printing from the preview's button reaches the printer the program set up.
  void ImprimirDoPreview() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    s.Titulo(1).Sacado.NomeSacado = "Comercial Horizonte Ltda";
    r.SetNumCopias(2);
    r.TituloPreview = "Boletos de março";
    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    int copias = 0;
    QString documento;
    r.AoConfigurarImpressora = [&](QPrinter& p) {
      copias = p.copyCount();
      documento = p.docName();
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(impresso);
      return true;
    };
    r.AoMostrarPreview = [&](TVisualizacao& v) { Clicar(v, "btnImprimir"); };
    r.Imprimir();
    QCOMPARE(copias, 2);
    QCOMPARE(documento, QStringLiteral("Boletos de março"));
    QCOMPARE(TextoDoPdf(impresso), (QStringList{QStringLiteral("Maria da Silva"), s.LinhaDigitavel(0),
                                                QStringLiteral("Comercial Horizonte Ltda"), s.LinhaDigitavel(1)})
                                       .join(u' '));
  }

  // Unattended use never shows a preview.
  void ModoThreadImprimeSemPreview() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.ModoThread = true;
    bool previu = false;
    r.AoMostrarPreview = [&](TVisualizacao&) { previu = true; };
    r.AoConfigurarImpressora = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pasta.filePath(QStringLiteral("impresso.pdf")));
      return true;
    };
    r.Imprimir();
    QVERIFY(!previu);
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("impresso.pdf")});
  }

  // Declining the printer set-up prints nothing.
  void ImpressaoCancelada() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.MostrarPreview = false;
    r.AoConfigurarImpressora = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pasta.filePath(QStringLiteral("impresso.pdf")));
      return false;
    };
    r.Imprimir();
    QCOMPARE(ArquivosDa(pasta.path()), QStringList());
  }
};

QTEST_MAIN(VisualizacaoTeste)
#include "visualizacao_test.moc"
