#include "velbor_boleto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "barra_abas.h"
#include "conta_cobranca.h"
#include "configurar_motor.h"
#include "erro.h"
#include "erro_erp.h"
#include "marcas.h"
#include "mensagem_erro.h"
#include "permissoes_arquivos.h"
#include "salvar_configuracao.h"

TAmbiente TAmbiente::DoExecutavel() {
  return {QCoreApplication::applicationDirPath(), CaminhoConfiguracao(QCoreApplication::applicationFilePath())};
}

namespace {

// The banner: the program's name on a gradient as wide as the window.
class TFaixa : public QWidget {
 public:
  explicit TFaixa(QWidget* pai) : QWidget(pai) {
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(16, 58, 110));
    g.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(rect(), g);
    QFont f = p.font();
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velbor - Boleto"));
  }
};

// What a window's frame takes around it before the window system has shown
// it: a title bar and thin borders.
const QSize kMolduraEstimada(16, 40);

}  // namespace

TF_VelborBoleto::TF_VelborBoleto(TAmbiente ambiente, TDm_Boleto& dm, TDialogos& dialogos, QWidget* pai)
    : QWidget(pai, Qt::Window),
      BoletoRelatorio1(ambiente.pastaPrograma), Progresso(this), fAmbiente(std::move(ambiente)), fDm(dm),
      fDialogos(dialogos) {
  setObjectName(QStringLiteral("F_VelborBoleto"));
  // The window system adds the application's display name to a title that
  // does not already end with it: this one is shown once.
  setWindowTitle(QStringLiteral("Velbor - Boleto"));
  AjustarMotor();
  Boleto1.Cedente.TipoInscricao = pJuridica;
  Boleto1.Cedente.IdentDistribuicao = tbBancoDistribui;
  Boleto1.NumeroArquivo = 0;
  BoletoRelatorio1.ModoThread = false;
  BoletoRelatorio1.IncorporarBackgroundPdf = false;
  BoletoRelatorio1.IncorporarFontesPdf = false;
  BoletoRelatorio1.CustomPreview = this;
  Boleto1.SetBoletoImpressao(&BoletoRelatorio1);

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  raiz->addWidget(new TFaixa(this));

  pagBoleto = new TPaginas(this);
  pagBoleto->setObjectName(QStringLiteral("pagBoleto"));
  tabTitulo = new TAbaTitulos(dm, pagBoleto);
  tabRemessa = new TAbaRemessa(dm, pagBoleto);
  tabRemessasCriadas = new TAbaRemessasCriadas(dm, pagBoleto);
  tabRetorno = new TAbaRetorno(pagBoleto);
  tabConfiguracoes = new TAbaConfiguracoes(dm, pagBoleto);
  tabOculto = new TAbaOculta(pagBoleto);
  pagBoleto->addTab(tabTitulo, QStringLiteral("TÍTULOS"));
  pagBoleto->addTab(tabRemessa, QStringLiteral("TÍTULOS EM REMESSA"));
  pagBoleto->addTab(tabRemessasCriadas, QStringLiteral("REMESSAS GERADAS"));
  pagBoleto->addTab(tabRetorno, QStringLiteral("RETORNO"));
  pagBoleto->addTab(tabConfiguracoes, QStringLiteral("CONFIGURAÇÕES"));
  pagBoleto->addTab(tabOculto, QStringLiteral("OCULTA"));
  pagBoleto->setTabVisible(abaOculta, false);
  raiz->addWidget(pagBoleto, 1);

  Conectar();

  // The window sees every key before the focused control.
  qApp->installEventFilter(this);

  if (const QScreen* tela = QGuiApplication::primaryScreen()) AjustarATela(tela->availableGeometry());
  FormCreate();
}

TF_VelborBoleto::~TF_VelborBoleto() { qApp->removeEventFilter(this); }

void TF_VelborBoleto::AjustarATela(const QRect& disponivel) {
  // Room for the return grid's columns up to the description, and for a
  // page of títulos; on a smaller screen, all of it.
  const QSize preferido(1366, 800);
  const QSize moldura = isVisible() ? frameGeometry().size() - size() : kMolduraEstimada;
  const QSize cabe = (disponivel.size() - moldura).expandedTo(QSize(1, 1));
  setMinimumSize(minimumSizeHint().boundedTo(cabe));
  resize(preferido.boundedTo(cabe));
  move(disponivel.topLeft() + QPoint((disponivel.width() - width() - moldura.width()) / 2,
                                     (disponivel.height() - height() - moldura.height()) / 2));
}

void TF_VelborBoleto::Proteger(const std::function<void()>& acao, const QString& operacao) {
  try {
    acao();
  } catch (const std::exception& e) {
    fDialogos.Erro(MensagemDeErro(e, operacao));
  }
}

void TF_VelborBoleto::Conectar() {
  // Each handler with what it does, for the message of a failure.
  auto botao = [this](QPushButton* b, void (TF_VelborBoleto::*h)(), const QString& operacao) {
    connect(b, &QPushButton::clicked, this, [this, h, operacao] { Proteger([&] { (this->*h)(); }, operacao); });
  };
  auto grade = [this](QTableView* g, void (TF_VelborBoleto::*h)(const QModelIndex&), const QString& operacao) {
    connect(g, &QTableView::clicked, this,
            [this, h, operacao](const QModelIndex& i) { Proteger([&] { (this->*h)(i); }, operacao); });
  };
  // "Marcar Tudo" acts whenever its state changes, by the operator or not.
  auto caixa = [this](QCheckBox* c, void (TF_VelborBoleto::*h)(), const QString& operacao) {
    connect(c, &QCheckBox::toggled, this, [this, h, operacao] { Proteger([&] { (this->*h)(); }, operacao); });
  };
  connect(pagBoleto, &QTabWidget::currentChanged, this, [this](int i) {
    if (!fTrocandoAba) Proteger([&] { pagBoletoChange(i); }, QStringLiteral("a troca de aba"));
  });
  const QString marcacao = QStringLiteral("a marcação do título");
  const QString marcacoes = QStringLiteral("a marcação dos títulos");
  botao(tabConfiguracoes->btnAbrirBanco, &TF_VelborBoleto::btnAbrirBancoClick, QStringLiteral("a lista de contas"));
  grade(tabConfiguracoes->GridBanco, &TF_VelborBoleto::GridBancoCellClick, QStringLiteral("a escolha da conta"));
  botao(tabConfiguracoes->btnSalvarConfig, &TF_VelborBoleto::btnSalvarConfigClick,
        QStringLiteral("a gravação das configurações"));

  grade(tabTitulo->TituloGrid, &TF_VelborBoleto::TituloGridCellClick, marcacao);
  caixa(tabTitulo->chkMarcaTudo, &TF_VelborBoleto::chkMarcaTudoClick, marcacoes);
  botao(tabTitulo->btnPesquisarTitulo, &TF_VelborBoleto::Button3Click, QStringLiteral("a pesquisa"));
  botao(tabTitulo->btnImprimir, &TF_VelborBoleto::btnImprimirClick, QStringLiteral("a geração dos boletos"));

  connect(tabRemessa->rdBtnRemGerada, &QRadioButton::clicked, this,
          [this] { Proteger([&] { rdBtnRemGeradaClick(); }, QStringLiteral("a lista de títulos")); });
  connect(tabRemessa->RadioButton2, &QRadioButton::clicked, this,
          [this] { Proteger([&] { RadioButton2Click(); }, QStringLiteral("a lista de títulos")); });
  grade(tabRemessa->GridRemessa, &TF_VelborBoleto::GridRemessaCellClick, marcacao);
  caixa(tabRemessa->chkMarcaTudoRem, &TF_VelborBoleto::chkMarcaTudoRemClick, marcacoes);
  botao(tabRemessa->btnPesquisarRemessa, &TF_VelborBoleto::btnPesquisarRemessaClick, QStringLiteral("a pesquisa"));
  botao(tabRemessa->btnGerarRemessa, &TF_VelborBoleto::btnGerarRemessaClick, QStringLiteral("a geração da remessa"));
  botao(tabRemessa->btnSegundaVia, &TF_VelborBoleto::btnSegundaViaClick, QStringLiteral("a segunda via dos boletos"));

  grade(tabRemessasCriadas->GridArquivoRemessa, &TF_VelborBoleto::GridArquivoRemessaCellClick,
        QStringLiteral("a lista dos títulos da remessa"));
  botao(tabRemessasCriadas->btnCancelaRemessa, &TF_VelborBoleto::btnCancelaRemessaClick,
        QStringLiteral("o cancelamento da remessa"));

  botao(tabRetorno->btnAbrirArquivo, &TF_VelborBoleto::btnAbrirArquivoClick,
        QStringLiteral("a leitura do arquivo de retorno"));
  botao(tabRetorno->bntGravar, &TF_VelborBoleto::bntGravarClick, QStringLiteral("a baixa dos títulos"));

  const QString teste = QStringLiteral("a operação de teste");
  botao(tabOculto->btnIncluirBol, &TF_VelborBoleto::btnIncluirBolClick, teste);
  botao(tabOculto->btnIncluirVarios, &TF_VelborBoleto::btnIncluirVariosClick, teste);
  botao(tabOculto->btnParcelaBoleto, &TF_VelborBoleto::btnParcelaBoletoClick, teste);
  botao(tabOculto->btnGerarHtml, &TF_VelborBoleto::btnGerarHtmlClick, teste);
  botao(tabOculto->btnGerarPdf, &TF_VelborBoleto::btnGerarPdfClick, teste);
  botao(tabOculto->btnLimparLista, &TF_VelborBoleto::btnLimparListaClick, teste);
  botao(tabOculto->bntCedente, &TF_VelborBoleto::bntCedenteClick, teste);
  botao(tabOculto->btnCaminhoRemessa, &TF_VelborBoleto::btnCaminhoRemessaClick, teste);
  botao(tabOculto->btnCaminhoRetorno, &TF_VelborBoleto::btnCaminhoRetornoClick, teste);
}

void TF_VelborBoleto::AjustarMotor() {
  // The engine's fixed settings; a rule class chosen later sets its own.
  Boleto1.Banco.SetTamanhoMaximoNossoNum(10);
  Boleto1.Banco.SetLayoutVersaoArquivo(0);
  Boleto1.Banco.SetLayoutVersaoLote(0);
  Boleto1.Banco.SetCasasDecimaisMoraJuros(2);
}

void TF_VelborBoleto::AtivarAba(int indice) {
  // Choosing the tab from code is not the operator changing tabs.
  fTrocandoAba = true;
  pagBoleto->setCurrentIndex(indice);
  fTrocandoAba = false;
}

void TF_VelborBoleto::FormCreate() {
  tabRetorno->EscreverCabecalhos();
  Proteger([&] { LerConfiguracao(); }, QStringLiteral("a leitura das configurações"));
  AtivarAba(abaTitulos);
}

QWidget* TF_VelborBoleto::Controle(TChaveConfiguracao c) const {
  const TAbaConfiguracoes* k = tabConfiguracoes;
  const TAbaOculta* o = tabOculto;
  QWidget* const controles[cfgQuantidade] = {
      k->edtBanco,          k->edtCarteira,       o->edtAgencia,         o->edtAgenciaDigito,  o->edtConta,
      o->edtContaDigito,    o->edtConvenio,       o->edtCedente,         o->edtTransmissao,    o->edtCedNome,
      o->edtCedCnpj,        o->edtCedLogradouro,  o->edtCedNumResidencia, o->edtCedComplemento, o->edtCedBairro,
      o->edtCedCidade,      o->edtCedUF,          o->edtCedCep,          o->edtCedTelefone,    k->edtDataMora,
      k->edtDataAbatimento, k->edtDataDesconto,   k->edtDataProtesto,    k->edtLocalPag,       k->edtInstrucoes1,
      k->edtInstrucoes2,    k->memMensagem};
  return controles[c];
}

TConfiguracao TF_VelborBoleto::ConfiguracaoDosControles() const {
  TConfiguracao c;
  for (int k = 0; k < cfgQuantidade; ++k) {
    QWidget* w = Controle(static_cast<TChaveConfiguracao>(k));
    if (auto* e = qobject_cast<QLineEdit*>(w)) c.valores[k] = e->text();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) c.valores[k] = m->toPlainText();
  }
  return c;
}

void TF_VelborBoleto::ConfiguracaoParaControles(const TConfiguracao& c) {
  for (int k = 0; k < cfgQuantidade; ++k) {
    QWidget* w = Controle(static_cast<TChaveConfiguracao>(k));
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(c.valores[k]);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(c.valores[k]);
  }
}

QString TF_VelborBoleto::ChaveConta() const {
  return QString::fromStdString(Boleto1.Cedente.Conta() + Boleto1.Cedente.ContaDigito);
}

void TF_VelborBoleto::LerConfiguracao() {
  // Every reading starts from the engine as the program starts it: the
  // account is zero-filled to the width of the class in force, and the
  // account key of the ERP rows must not change when the configuration is
  // read again with a bank's class already chosen.
  if (Boleto1.Banco.TipoCobranca() != cobNenhum) {
    Boleto1.Banco.SetTipoCobranca(cobNenhum);
    AjustarMotor();
  }
  LimparContaCedente(Boleto1);
  AplicarPermissoesArquivos(fAmbiente.arquivoConfiguracao);
  ConfiguracaoParaControles(LerConfiguracaoArquivo(fAmbiente.arquivoConfiguracao));
  if (tabConfiguracoes->edtBanco->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("ATENCÃO ! Realizar configurações iniciais na aba de configurações !"));
    AtivarAba(abaConfiguracoes);
    return;
  }
  ConfigurarMotor(ConfiguracaoDosControles(), Boleto1, fDialogos);
}

void TF_VelborBoleto::GravarConfiguracao() {
  GravarConfiguracaoArquivo(fAmbiente.arquivoConfiguracao, ConfiguracaoDosControles());
}

void TF_VelborBoleto::btnAbrirBancoClick() {
  tabConfiguracoes->GridBanco->show();
  fDm.BancoGrid_Cad.Reabrir();
}

void TF_VelborBoleto::GridBancoCellClick(const QModelIndex& celula) {
  const QVariant id = fDm.BancoGrid_Cad.Campo(celula.row(), QStringLiteral("ID"));
  TConfiguracao c = ConfiguracaoDosControles();
  TEscolhaConta r = TEscolhaConta::Parou;
  // The edits show what was copied, also when the choice stops half-way.
  struct TMostrar {
    TF_VelborBoleto* w;
    TConfiguracao& c;
    ~TMostrar() { w->ConfiguracaoParaControles(c); }
  } mostrar{this, c};
  r = EscolherContaCobranca(fDm, id, c, fDialogos);
  if (r == TEscolhaConta::Confirmada) tabConfiguracoes->GridBanco->hide();
}

void TF_VelborBoleto::bntCedenteClick() {
  TConfiguracao c = ConfiguracaoDosControles();
  CopiarCedente(fDm, c);
  ConfiguracaoParaControles(c);
}

void TF_VelborBoleto::btnSalvarConfigClick() {
  SalvarConfiguracaoErp(fDm, ConfiguracaoDosControles(), fDialogos);
  if (!fDialogos.Perguntar(QStringLiteral("Configurações"), PerguntaFecharAoSalvar())) return;
  GravarConfiguracao();
  LerConfiguracao();
  close();
}

void TF_VelborBoleto::pagBoletoChange(int indice) {
  switch (indice) {
    case abaTitulos:
      Boleto1.ListadeBoletos.Clear();
      break;
    case abaRemessa:
      Boleto1.ListadeBoletos.Clear();
      if (!tabRemessa->rdBtnRemGerada->isChecked()) {
        tabRemessa->rdBtnRemGerada->setChecked(true);
        rdBtnRemGeradaClick();
      }
      break;
    case abaRemessasCriadas:
      Boleto1.ListadeBoletos.Clear();
      fDm.GridArqRemessa_Cad.Reabrir({ChaveConta()});
      break;
    default:
      break;
  }
}

void TF_VelborBoleto::FormClose() { LimparMarcasListadas(fDm); }

void TF_VelborBoleto::closeEvent(QCloseEvent* e) {
  if (!fFechando) {
    fFechando = true;
    Proteger([&] { FormClose(); }, QStringLiteral("a limpeza das marcas dos títulos"));
  }
  e->accept();
}

bool TF_VelborBoleto::eventFilter(QObject* alvo, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    auto* w = qobject_cast<QWidget*>(alvo);
    if (w != nullptr && w->window() == this) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(alvo, e);
}
