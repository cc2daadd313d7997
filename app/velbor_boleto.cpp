/*
 * Builds the main window: a painted banner over a tab widget holding six tabs, which share the
 * data module, dialogs, environment, print back end, progress dialog and clock. Conectar wires the
 * tabs' signals to each other before FormCreate reads the configuration, so every tab hears the
 * first read. An application-wide event filter turns Escape in this window into a close, and
 * closing runs the mark cleanup once.
 */
#include "velbor_boleto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "barra_abas.h"
#include "marcas.h"
#include "mensagem_erro.h"

namespace {

// The banner: the program's name on a gradient as wide as the window.
class TFaixa : public QWidget {
 public:
  // Fixed at 56 pixels tall while stretching across the layout's width.
  explicit TFaixa(QWidget* pai) : QWidget(pai) {
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The gradient spans the current width, so each repaint after a resize covers the whole
    // banner.
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(16, 58, 110));
    g.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(rect(), g);
    QFont f = p.font();
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The title is inset 20 pixels from the left edge and centred vertically.
    p.drawText(rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velbor - Boleto"));
  }
};

// What a window's frame takes around it before the window system has shown
// it: a title bar and thin borders.
const QSize kMolduraEstimada(16, 40);

}  // namespace

// BoletoRelatorio1 reads ambiente.pastaPrograma before fAmbiente moves from ambiente. This works
// because the header declares BoletoRelatorio1 ahead of fAmbiente, and reordering those members
// would hand it a moved-from value.
TF_VelborBoleto::TF_VelborBoleto(TAmbiente ambiente, TDm_Boleto& dm, TDialogos& dialogos, QWidget* pai)
    : QWidget(pai, Qt::Window),
      BoletoRelatorio1(ambiente.pastaPrograma), Progresso(this), fAmbiente(std::move(ambiente)), fDm(dm),
      fDialogos(dialogos) {
  setObjectName(QStringLiteral("F_VelborBoleto"));
  // The window system adds the application's display name to a title that
  // does not already end with it: this one is shown once.
  setWindowTitle(QStringLiteral("Velbor - Boleto"));
  // The print back end runs in the calling thread and leaves the PDF background and fonts out. It
  // is given this window as its custom preview.
  BoletoRelatorio1.ModoThread = false;
  BoletoRelatorio1.IncorporarBackgroundPdf = false;
  BoletoRelatorio1.IncorporarFontesPdf = false;
  BoletoRelatorio1.CustomPreview = this;

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  raiz->addWidget(new TFaixa(this));

  pagBoleto = new TPaginas(this);
  pagBoleto->setObjectName(QStringLiteral("pagBoleto"));
  tabTitulo = new TAbaTitulos(dm, dialogos, fAmbiente, BoletoRelatorio1, Progresso, Agora, pagBoleto);
  tabRemessa = new TAbaRemessa(dm, dialogos, fAmbiente, BoletoRelatorio1, Progresso, Agora, pagBoleto);
  tabRemessasCriadas = new TAbaRemessasCriadas(dm, dialogos, fAmbiente, pagBoleto);
  // The callback reads tabConfiguracoes when it runs, not now, so it relies on the configuration
  // tab below having been created by then.
  tabRetorno = new TAbaRetorno(dm, dialogos, Progresso, Agora, [this] { tabConfiguracoes->LerConfiguracao(); }, pagBoleto);
  tabOculto = new TAbaOculta(dm, dialogos, fAmbiente, BoletoRelatorio1, Progresso, Agora, pagBoleto);
  // Takes the hidden tab by reference, so tabOculto must already exist.
  tabConfiguracoes = new TAbaConfiguracoes(dm, dialogos, fAmbiente, *tabOculto, pagBoleto);
  // Tabs are added in TIndiceAba's order, from títulos at 0 to the hidden tab at 5. AtivarAba,
  // pagBoletoChange and setTabVisible index by that enum, so adding or moving a tab needs the enum
  // changed to match.
  pagBoleto->addTab(tabTitulo, QStringLiteral("TÍTULOS"));
  pagBoleto->addTab(tabRemessa, QStringLiteral("TÍTULOS EM REMESSA"));
  pagBoleto->addTab(tabRemessasCriadas, QStringLiteral("REMESSAS GERADAS"));
  pagBoleto->addTab(tabRetorno, QStringLiteral("RETORNO"));
  pagBoleto->addTab(tabConfiguracoes, QStringLiteral("CONFIGURAÇÕES"));
  pagBoleto->addTab(tabOculto, QStringLiteral("OCULTA"));
  // Hidden from the operator but still a page, so its connections keep it in step with the other
  // tabs.
  pagBoleto->setTabVisible(abaOculta, false);
  // Stretch 1 gives the tabs all the height the banner leaves.
  raiz->addWidget(pagBoleto, 1);

  Conectar();

  // The window sees every key before the focused control.
  qApp->installEventFilter(this);

  // Without a primary screen the window keeps its default size.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) AjustarATela(tela->availableGeometry());
  FormCreate();
}

TF_VelborBoleto::~TF_VelborBoleto() { qApp->removeEventFilter(this); }

void TF_VelborBoleto::AjustarATela(const QRect& disponivel) {
  // Room for the return grid's columns up to the description, and for a
  // page of títulos; on a smaller screen, all of it.
  const QSize preferido(1366, 800);
  // Once the window is shown, the real frame is the outer geometry minus the client size; before
  // that, the estimate stands in.
  const QSize moldura = isVisible() ? frameGeometry().size() - size() : kMolduraEstimada;
  // Worked example: 1280x720 available gives room for 1264x680, so the window becomes 1264x680. It
  // moves by (1280-1264-16)/2 = 0 and (720-680-40)/2 = 0, so the frame exactly fills the area.
  // expandedTo keeps the room at least 1x1 when the frame is larger than the area.
  const QSize cabe = (disponivel.size() - moldura).expandedTo(QSize(1, 1));
  // The minimum size is capped at the room as well, so a layout that wants more than the screen
  // still fits.
  setMinimumSize(minimumSizeHint().boundedTo(cabe));
  resize(preferido.boundedTo(cabe));
  move(disponivel.topLeft() + QPoint((disponivel.width() - width() - moldura.width()) / 2,
                                     (disponivel.height() - height() - moldura.height()) / 2));
}

void TF_VelborBoleto::Conectar() {
  // Tab changes the code makes through AtivarAba are skipped. The operator's changes run under
  // Proteger, with the dialogs and a label naming the action.
  connect(pagBoleto, &QTabWidget::currentChanged, this, [this](int i) {
    if (!fTrocandoAba) Proteger(fDialogos, [&] { pagBoletoChange(i); }, QStringLiteral("a troca de aba"));
  });

  TAbaConfiguracoes* k = tabConfiguracoes;
  // Every tab except the configuration one hears each configuration read; slots on the same signal
  // run in the order they are connected here.
  connect(k, &TAbaConfiguracoes::configuracaoLida, tabTitulo, &TAbaTitulos::AoLerConfiguracao);
  connect(k, &TAbaConfiguracoes::configuracaoLida, tabRemessa, &TAbaRemessa::AoLerConfiguracao);
  connect(k, &TAbaConfiguracoes::configuracaoLida, tabRemessasCriadas, &TAbaRemessasCriadas::AoLerConfiguracao);
  connect(k, &TAbaConfiguracoes::configuracaoLida, tabRetorno, &TAbaRetorno::AoLerConfiguracao);
  connect(k, &TAbaConfiguracoes::configuracaoLida, tabOculto, &TAbaOculta::AoLerConfiguracao);
  // A pending configuration brings its tab forward through AtivarAba, so the change does not run
  // pagBoletoChange.
  connect(k, &TAbaConfiguracoes::configuracaoPendente, this, [this] { AtivarAba(abaConfiguracoes); });
  // Saving the configuration closes the window, which runs closeEvent's cleanup.
  connect(k, &TAbaConfiguracoes::configuracaoSalva, this, &QWidget::close);

  connect(k, &TAbaConfiguracoes::formularioAlterado, tabTitulo, &TAbaTitulos::AoAlterarFormulario);
  connect(k, &TAbaConfiguracoes::formularioAlterado, tabRemessa, &TAbaRemessa::AoAlterarFormulario);
  connect(k, &TAbaConfiguracoes::formularioAlterado, tabOculto, &TAbaOculta::AoAlterarFormulario);
  connect(tabTitulo, &TAbaTitulos::especieDocAlterada, tabRemessa, &TAbaRemessa::AoAlterarEspecieDoc);
  connect(tabTitulo, &TAbaTitulos::especieDocAlterada, tabOculto, &TAbaOculta::AoAlterarEspecieDoc);
  connect(tabTitulo, &TAbaTitulos::gerarPdfAlterado, tabOculto, &TAbaOculta::AoAlterarGerarPdf);
  connect(tabOculto, &TAbaOculta::gerarHtmlAlterado, tabTitulo, &TAbaTitulos::AoAlterarGerarHtml);

  // What one tab writes, the others' lists show again.
  connect(tabTitulo, &TAbaTitulos::boletosGerados, tabRemessa, &TAbaRemessa::Reconsultar);
  connect(tabTitulo, &TAbaTitulos::boletosGerados, tabRemessasCriadas, &TAbaRemessasCriadas::Reconsultar);
  connect(tabTitulo, &TAbaTitulos::geracaoConcluida, tabOculto, &TAbaOculta::AoConcluirGeracao);
  connect(tabOculto, &TAbaOculta::boletosGerados, tabTitulo, &TAbaTitulos::AoGerarBoletos);
  connect(tabOculto, &TAbaOculta::boletosGerados, tabRemessa, &TAbaRemessa::Reconsultar);
  connect(tabRemessa, &TAbaRemessa::remessaGerada, tabRemessasCriadas, &TAbaRemessasCriadas::Reconsultar);
  connect(tabRemessasCriadas, &TAbaRemessasCriadas::remessaCancelada, tabRemessa, &TAbaRemessa::Reconsultar);

  // These announcements come after every connect above, so the listeners start from the current
  // form and options.
  tabConfiguracoes->AnunciarFormulario();
  tabTitulo->AnunciarOpcoes();
}

void TF_VelborBoleto::AtivarAba(int indice) {
  // Choosing the tab from code is not the operator changing tabs.
  fTrocandoAba = true;
  pagBoleto->setCurrentIndex(indice);
  fTrocandoAba = false;
}

void TF_VelborBoleto::FormCreate() {
  tabRetorno->EscreverCabecalhos();
  // A failed read goes through Proteger, and the window still finishes opening.
  Proteger(fDialogos, [&] { tabConfiguracoes->LerConfiguracao(); }, QStringLiteral("a leitura das configurações"));
  AtivarAba(abaTitulos);
}

void TF_VelborBoleto::pagBoletoChange(int indice) {
  // Entering Retorno, Configurações or the hidden tab leaves every list as it is.
  if (indice != abaTitulos && indice != abaRemessa && indice != abaRemessasCriadas) return;
  tabTitulo->EsvaziarLista();
  tabRemessa->EsvaziarLista();
  tabRetorno->EsvaziarLista();
  tabOculto->EsvaziarLista();
  // Only the remittance tab being entered is activated; entering títulos activates neither of
  // them.
  if (indice == abaRemessa) tabRemessa->Ativar();
  if (indice == abaRemessasCriadas) tabRemessasCriadas->Ativar();
}

void TF_VelborBoleto::FormClose() { LimparMarcasListadas(fDm); }

void TF_VelborBoleto::closeEvent(QCloseEvent* e) {
  // fFechando limits the mark cleanup to the first close event; the close itself is accepted each
  // time.
  if (!fFechando) {
    fFechando = true;
    Proteger(fDialogos, [&] { FormClose(); }, QStringLiteral("a limpeza das marcas dos títulos"));
  }
  e->accept();
}

bool TF_VelborBoleto::eventFilter(QObject* alvo, QEvent* e) {
  // Escape in any widget whose top-level window is this one closes it and is consumed. Keys in
  // other top-level windows, such as a separate dialog, pass on.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    auto* w = qobject_cast<QWidget*>(alvo);
    if (w != nullptr && w->window() == this) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(alvo, e);
}
