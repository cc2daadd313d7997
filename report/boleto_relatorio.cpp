#include "boleto_relatorio.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "boleto.h"
#include "erro.h"
#include "exportacao.h"
#include "pix.h"
#include "renderizador.h"
#include "visualizacao.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TBoletoRelatorio::TBoletoRelatorio(const QString& pastaExecutavel)
    : TBoletoImpressaoClass(pastaExecutavel.toStdString()) {}

TBoletoRelatorio::~TBoletoRelatorio() = default;

TTitulo* TBoletoRelatorio::Titulo() const {
  TBoleto* b = Boleto();
  return b != nullptr && b->ListadeBoletos.Count() > 0 ? &b->ListadeBoletos[0] : nullptr;
}

bool TBoletoRelatorio::CarregaFastReportFile() {
  const QString arquivo = FastReportFile.trimmed();
  if (arquivo.isEmpty()) throw EBoleto("Caminho ou o arquivo de impressão do boleto não assinalado.");
  if (FastReportFile.toUpper().contains(QStringLiteral(".FR3"))) {
    QFile f(FastReportFile);
    if (!QFileInfo(FastReportFile).isFile() || !f.open(QIODevice::ReadOnly))
      throw EBoleto("Caminho do arquivo de impressão do boleto \"" + FastReportFile.toStdString() + "\" inválido.");
    fModelo = LerModeloRelatorio(QString::fromUtf8(f.readAll()));
    fModeloCarregado = true;
    return true;
  }
  // Not a file name: the template's text itself.
  fModelo = LerModeloRelatorio(FastReportFile);
  fModeloCarregado = true;
  return false;
}

QImage TBoletoRelatorio::Figura(const TObjetoRelatorio& o, const QString& arquivo) const {
  auto carregar = [this](const QString& chave, auto&& ler) {
    auto it = fFiguras.find(chave);
    if (it == fFiguras.end()) it = fFiguras.insert(chave, ler());
    return *it;
  };
  if (o.nome == u"Logo_1" || o.nome == u"Logo_2" || o.nome == u"Logo_3") {
    const int numero = Boleto() != nullptr ? Boleto()->Banco().Numero() : 0;
    if (OnObterLogo) return carregar(QStringLiteral("banco:%1").arg(numero), [&] { return OnObterLogo(numero); });
    // Which file is the logo is asked of the disk once per output, not on
    // every page.
    return carregar(QStringLiteral("logo:%1").arg(numero), [&] {
      const QString logo = Q(ArquivoLogoBanco(numero));
      return QFileInfo(logo).isFile() ? QImage(logo) : QImage();
    });
  }
  if (arquivo.isEmpty()) return {};
  return carregar(arquivo, [&] { return QImage(arquivo); });
}

void TBoletoRelatorio::ImprimirNaImpressora(const TRenderizador& r) {
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setCopyCount(qMax(1, NumCopias()));
  if (!Impressora.isEmpty()) impressora.setPrinterName(Impressora);
  if (!TituloPreview.empty()) impressora.setDocName(Q(TituloPreview));
  if (AoConfigurarImpressora) {
    if (!AoConfigurarImpressora(impressora)) return;
  } else if (MostrarSetup && !ModoThread) {
    QPrintDialog dialogo(&impressora, CustomPreview);
    if (dialogo.exec() != QDialog::Accepted) return;
  }
  ImprimirPaginas(r, impressora);
}

void TBoletoRelatorio::Imprimir() {
  ChecarImpressao();
  // A wrong PIX code on a slip sends the payer's money nowhere: the whole
  // output is refused before anything is drawn.
  const TListadeBoletos& lista = Boleto()->ListadeBoletos;
  for (int i = 0; i < lista.Count(); ++i)
    if (IndiceImprimirIndividual < 0 || i == IndiceImprimirIndividual) ChecarEmv(lista[i], static_cast<size_t>(i));
  fTabelas = TTabelasRelatorio();
  fFiguras.clear();
  // Outside unattended use the template is read again at every output.
  try {
    if (!ModoThread || !fModeloCarregado) CarregaFastReportFile();
  } catch (const EBoleto&) {
    throw;
  } catch (const std::exception& e) {
    throw EBoleto(e.what());
  }
  fTabelas = PreencherTabelas(*Boleto(), IndiceImprimirIndividual, Q(DirLogo()));
  const TRenderizador r(fModelo, fTabelas, [this](const TObjetoRelatorio& o, const QString& a) { return Figura(o, a); });

  TMetadadosPdf meta;
  meta.titulo = meta.assunto = meta.palavrasChave = QStringLiteral("Boleto");
  meta.autor = meta.criador = meta.produtor = Q(SoftwareHouse);
  meta.senha = Q(PdfSenha);
  const QString nome = Q(NomeArquivo());
  // The exporters start from the output's name; with the set-up dialogs on,
  // the operator may choose another, and a PDF saved under another name
  // becomes the output's name.
  QString nomePdf = nome;
  auto exportar = [&](const QString& tipo, QWidget* dono) -> QString {
    const QFileInfo base(nome);
    QString arquivo = tipo == u"PDF"    ? nomePdf
                      : tipo == u"HTML" ? base.dir().filePath(base.completeBaseName() + QStringLiteral(".html"))
                                        : base.dir().filePath(base.completeBaseName() + QStringLiteral(".jpg"));
    if (MostrarSetup && !ModoThread) {
      const QString filtro = tipo == u"PDF"    ? QStringLiteral("PDF (*.pdf)")
                             : tipo == u"HTML" ? QStringLiteral("HTML (*.html)")
                                               : QStringLiteral("JPEG (*.jpg)");
      arquivo = QFileDialog::getSaveFileName(dono, QStringLiteral("Exportar"), arquivo, filtro);
      if (arquivo.isEmpty()) return {};
    }
    if (tipo == u"PDF") {
      ExportarPdf(r, arquivo, meta);
      nomePdf = arquivo;
    } else if (tipo == u"HTML") {
      ExportarHtml(r, arquivo, QStringLiteral("Boleto"));
    } else {
      ExportarJpeg(r, arquivo);
    }
    return arquivo;
  };
  try {
    switch (Filtro) {
      case fiPDF:
        ExportarPdf(r, nome, meta);
        break;
      case fiHTML:
        ExportarHtml(r, nome, QStringLiteral("Boleto"));
        break;
      case fiJPG:
        ExportarJpeg(r, nome);
        break;
      case fiNenhum: {
        // A text that does not fit stops here, before anything is printed
        // or shown. The files above are written page by page under a
        // temporary name and go away when a page fails.
        r.Conferir();
        if (!MostrarPreview || ModoThread) {
          ImprimirNaImpressora(r);
          break;
        }
        TVisualizacao v(r, Q(TituloPreview), [&] { ImprimirNaImpressora(r); }, exportar, CustomPreview);
        if (AoMostrarPreview) AoMostrarPreview(v);
        else v.exec();
        if (nomePdf != nome) SetNomeArquivo(nomePdf.toStdString());
        break;
      }
    }
  } catch (const EBoleto&) {
    throw;
  } catch (const std::exception& e) {
    throw EBoleto(e.what());
  }
}
