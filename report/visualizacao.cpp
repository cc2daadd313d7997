/*
 * Runs the report's modal preview: a button bar for page navigation, zoom, printing and export
 * sits above a scroll area that shows one rendered page as a pixmap. Each navigation or zoom
 * action clamps its value and then calls Atualizar, which redraws the current page and rewrites
 * the status label. Printing and export go through the callbacks given to the constructor, and any
 * std::exception they throw is shown in an error box. The constructor renders the first page
 * before sizing the window, because AjustarATela reads the page image's width.
 */
#include "visualizacao.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include "exportacao.h"

namespace {
// Pages are drawn at this resolution times the zoom; at zoom 1.25 that is 120 dpi.
constexpr double kDpiTela = 96.0;
// What a window's frame takes around it before the window system has shown
// it: a title bar and thin borders.
const QSize kMolduraEstimada(16, 40);
}

TVisualizacao::TVisualizacao(const TRenderizador& r, const QString& titulo, std::function<void()> imprimir,
                             std::function<QString(const QString&, QWidget*)> exportar, QWidget* pai)
    : QDialog(pai), fRenderizador(r), fImprimir(std::move(imprimir)), fExportar(std::move(exportar)) {
  setObjectName(QStringLiteral("Visualizacao"));
  setWindowTitle(titulo.isEmpty() ? QStringLiteral("Visualização") : titulo);
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  auto botao = [&](const char* nome, const QString& texto, auto acao, const QString& dica = {}) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    // Signs need no button of a word's width: the bar then fits a small
    // screen.
    if (!dica.isEmpty()) b->setFixedWidth(b->fontMetrics().horizontalAdvance(texto) + 24);
    connect(b, &QPushButton::clicked, this, acao);
    barra->addWidget(b);
    return b;
  };
  botao("btnPrimeira", QStringLiteral("|<"), [this] { IrParaPagina(0); }, QStringLiteral("Primeira página"));
  botao("btnAnterior", QStringLiteral("<"), [this] { IrParaPagina(fPagina - 1); }, QStringLiteral("Página anterior"));
  botao("btnProxima", QStringLiteral(">"), [this] { IrParaPagina(fPagina + 1); }, QStringLiteral("Próxima página"));
  botao("btnUltima", QStringLiteral(">|"), [this] { IrParaPagina(fRenderizador.Paginas() - 1); },
        QStringLiteral("Última página"));
  // Zoom steps by a factor of 1.25. Starting from 1.0, seven presses of "+" would give about 4.77,
  // which SetZoom clamps to 4.0.
  botao("btnMenosZoom", QStringLiteral("-"), [this] { SetZoom(fZoom / 1.25); }, QStringLiteral("Reduzir"));
  botao("btnMaisZoom", QStringLiteral("+"), [this] { SetZoom(fZoom * 1.25); }, QStringLiteral("Ampliar"));
  botao("btnImprimir", QStringLiteral("Imprimir"), [this] {
    try {
      if (fImprimir) fImprimir();
    } catch (const std::exception& e) {
      QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
  });
  botao("btnPdf", QStringLiteral("PDF"), [this] { Exportar(QStringLiteral("PDF")); });
  botao("btnHtml", QStringLiteral("HTML"), [this] { Exportar(QStringLiteral("HTML")); });
  botao("btnJpg", QStringLiteral("JPEG"), [this] { Exportar(QStringLiteral("JPG")); });
  barra->addStretch(1);
  fStatus = new QLabel(this);
  barra->addWidget(fStatus);
  botao("btnFechar", QStringLiteral("Fechar"), [this] { accept(); });
  raiz->addLayout(barra);
  fRolagem = new QScrollArea(this);
  fRolagem->setAlignment(Qt::AlignHCenter);
  fRolagem->setBackgroundRole(QPalette::Dark);
  fImagem = new QLabel(fRolagem);
  fRolagem->setWidget(fImagem);
  raiz->addWidget(fRolagem, 1);
  // This must run before AjustarATela, which takes fImagem's width to size the window.
  Atualizar();
  const QScreen* tela = pai != nullptr && pai->screen() != nullptr ? pai->screen() : QGuiApplication::primaryScreen();
  if (tela != nullptr) AjustarATela(tela->availableGeometry());
}

void TVisualizacao::AjustarATela(const QRect& disponivel) {
  // Until the window has been shown, its real frame is unknown, so the estimated frame is used
  // instead.
  const QSize moldura = isVisible() ? frameGeometry().size() - size() : kMolduraEstimada;
  const QSize cabe = (disponivel.size() - moldura).expandedTo(QSize(1, 1));
  // The page's width, its scroll bar and the margins around it; the height
  // of the screen, since no screen holds a whole page at full size.
  const int margens = layout()->contentsMargins().left() + layout()->contentsMargins().right() +
                      2 * fRolagem->frameWidth() + fRolagem->verticalScrollBar()->sizeHint().width();
  // The page width plus margins, but never less than the layout's minimum; the height is all the
  // room available.
  const QSize preferido(std::max(fImagem->width() + margens, layout()->minimumSize().width()), cabe.height());
  setMinimumSize(layout()->minimumSize().boundedTo(cabe));
  resize(preferido.boundedTo(cabe));
  // Centres the window with its frame. For example, with 1920 available, a width of 900 and a
  // frame of 16, the x offset is (1920-900-16)/2 = 502.
  move(disponivel.topLeft() + QPoint((disponivel.width() - width() - moldura.width()) / 2,
                                     (disponivel.height() - height() - moldura.height()) / 2));
}

void TVisualizacao::IrParaPagina(int pagina) {
  // qMax keeps the upper bound at 0 when there are no pages, so qBound never gets a maximum below
  // its minimum.
  fPagina = qBound(0, pagina, qMax(0, fRenderizador.Paginas() - 1));
  Atualizar();
}

void TVisualizacao::SetZoom(double zoom) {
  // The zoom is kept between 25% and 400%.
  fZoom = qBound(0.25, zoom, 4.0);
  Atualizar();
}

void TVisualizacao::Atualizar() {
  // With no pages, the image is left as it was, and the status reads "Página 1 de 0".
  if (fRenderizador.Paginas() > 0) {
    const QImage img = DesenharPagina(fRenderizador, fPagina, kDpiTela * fZoom);
    fImagem->setPixmap(QPixmap::fromImage(img));
    fImagem->resize(img.size());
  }
  fStatus->setText(QStringLiteral("Página %1 de %2 — %3%")
                       .arg(fPagina + 1)
                       .arg(fRenderizador.Paginas())
                       .arg(qRound(fZoom * 100)));
}

QString TVisualizacao::Exportar(const QString& tipo) {
  // Without an export callback, the result is empty, the same as a cancelled export.
  if (!fExportar) return {};
  try {
    return fExportar(tipo, this);
  } catch (const std::exception& e) {
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    return {};
  }
}
