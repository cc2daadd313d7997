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
#include "salvar_configuracao.h"

TAmbiente TAmbiente::DoExecutavel() {
  return {QCoreApplication::applicationDirPath(), CaminhoConfiguracao(QCoreApplication::applicationFilePath())};
}

namespace {

QPixmap Faixa() {
  QPixmap px(725, 72);
  QPainter p(&px);
  QLinearGradient g(0, 0, 725, 0);
  g.setColorAt(0, QColor(16, 58, 110));
  g.setColorAt(1, QColor(120, 170, 220));
  p.fillRect(px.rect(), g);
  QFont f = p.font();
  f.setPixelSize(30);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(px.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velbor - Boleto"));
  return px;
}

}  // namespace

TF_VelborBoleto::TF_VelborBoleto(TAmbiente ambiente, TDm_Boleto& dm, TDialogos& dialogos, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      BoletoRelatorio1(ambiente.pastaPrograma), fAmbiente(std::move(ambiente)), fDm(dm), fDialogos(dialogos) {
  setObjectName(QStringLiteral("F_VelborBoleto"));
  setWindowTitle(QStringLiteral("Velbor - Boleto "));
  setFixedSize(733, 632);
  // The engine's fixed settings; a rule class chosen later sets its own.
  Boleto1.Banco.SetTamanhoMaximoNossoNum(10);
  Boleto1.Banco.SetLayoutVersaoArquivo(0);
  Boleto1.Banco.SetLayoutVersaoLote(0);
  Boleto1.Banco.SetCasasDecimaisMoraJuros(2);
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
  auto* faixa = new QLabel(this);
  faixa->setPixmap(Faixa());
  faixa->setAlignment(Qt::AlignCenter);
  raiz->addWidget(faixa);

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

  connect(pagBoleto, &QTabWidget::currentChanged, this, [this](int i) {
    if (!fTrocandoAba) Proteger([&] { pagBoletoChange(i); });
  });
  connect(tabConfiguracoes->btnAbrirBanco, &QPushButton::clicked, this, [this] { Proteger([&] { btnAbrirBancoClick(); }); });
  connect(tabConfiguracoes->GridBanco, &QTableView::clicked, this,
          [this](const QModelIndex& i) { Proteger([&] { GridBancoCellClick(i); }); });
  connect(tabConfiguracoes->btnSalvarConfig, &QPushButton::clicked, this, [this] { Proteger([&] { btnSalvarConfigClick(); }); });
  connect(tabRemessa->rdBtnRemGerada, &QRadioButton::clicked, this, [this] { Proteger([&] { rdBtnRemGeradaClick(); }); });
  connect(tabRemessa->RadioButton2, &QRadioButton::clicked, this, [this] { Proteger([&] { RadioButton2Click(); }); });

  // The window sees every key before the focused control.
  qApp->installEventFilter(this);

  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  FormCreate();
}

TF_VelborBoleto::~TF_VelborBoleto() { qApp->removeEventFilter(this); }

void TF_VelborBoleto::Proteger(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EErp& e) {
    fDialogos.Erro(e.Mensagem());
  } catch (const std::exception& e) {
    fDialogos.Erro(QString::fromUtf8(e.what()));
  }
}

void TF_VelborBoleto::AtivarAba(int indice) {
  // Choosing the tab from code is not the operator changing tabs.
  fTrocandoAba = true;
  pagBoleto->setCurrentIndex(indice);
  fTrocandoAba = false;
}

void TF_VelborBoleto::FormCreate() {
  tabRetorno->EscreverCabecalhos();
  Proteger([&] { LerConfiguracao(); });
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
  LimparContaCedente(Boleto1);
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

void TF_VelborBoleto::rdBtnRemGeradaClick() {
  fDm.GridRemessa_Cad.Reabrir({ChaveConta(), QStringLiteral("S")});
  tabRemessa->chkMarcaTudoRem->hide();
  tabRemessa->GridRemessa->MostrarCampo(QStringLiteral("C"), false);
  tabRemessa->edtPesquisarRemessa->hide();
  tabRemessa->btnPesquisarRemessa->hide();
}

void TF_VelborBoleto::RadioButton2Click() {
  fDm.GridRemessa_Cad.Reabrir({ChaveConta(), QStringLiteral("N")});
  tabRemessa->chkMarcaTudoRem->show();
  tabRemessa->GridRemessa->MostrarCampo(QStringLiteral("C"), true);
  tabRemessa->edtPesquisarRemessa->show();
  tabRemessa->btnPesquisarRemessa->show();
}

void TF_VelborBoleto::FormClose() { LimparMarcasListadas(fDm); }

void TF_VelborBoleto::closeEvent(QCloseEvent* e) {
  if (!fFechando) {
    fFechando = true;
    Proteger([&] { FormClose(); });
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
