/*
 * Builds the visible configuration tab and moves a TConfiguracao between its controls, the
 * configuration file and the ERP. Controle maps each key to one of this tab's edits and hands the
 * rest to the controls passed as conta, so LerControles and MostrarNosControles given this tab
 * cover both tabs at once. LerConfiguracao resets the account, loads the file into the controls,
 * sets up the engine from them and always emits configuracaoLida. Each text change re-emits the
 * form through formularioAlterado. Saving writes the ERP first, asks, writes the file, reads it
 * back and emits configuracaoSalva.
 */
#include "aba_configuracoes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "conta_cobranca.h"
#include "permissoes_arquivos.h"
#include "salvar_configuracao.h"

namespace {

// Day counts: digits and "*" only, at most three, right-aligned.
QLineEdit* EditDias(QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setMaxLength(3);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setFixedWidth(40);
  // The pattern also accepts the empty text, so a blank day count reaches Formulario as an empty
  // string.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]{0,3}")), e));
  return e;
}

}  // namespace

TAbaConfiguracoes::TAbaConfiguracoes(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente,
                                     const TControlesConfiguracao& conta, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fAmbiente(std::move(ambiente)), fContaControles(conta) {
  auto* grupo = new QGroupBox(QStringLiteral("Informações Sobre a Cobrança"), this);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grupo);
  auto* g = new QVBoxLayout(grupo);

  auto* linhaBanco = new QHBoxLayout;
  linhaBanco->addWidget(new QLabel(QStringLiteral("Banco "), grupo));
  edtBanco = new QLineEdit(grupo);
  edtBanco->setObjectName(QStringLiteral("edtBanco"));
  // Bank and carteira are read-only: they change only through ConfiguracaoParaControles, after the
  // file is read or an account is picked in GridBanco.
  edtBanco->setReadOnly(true);
  linhaBanco->addWidget(edtBanco, 1);
  btnAbrirBanco = new QPushButton(QStringLiteral("..."), grupo);
  btnAbrirBanco->setObjectName(QStringLiteral("btnAbrirBanco"));
  btnAbrirBanco->setFixedWidth(30);
  linhaBanco->addWidget(btnAbrirBanco);
  linhaBanco->addWidget(new QLabel(QStringLiteral("Carteira"), grupo));
  edtCarteira = new QLineEdit(grupo);
  edtCarteira->setObjectName(QStringLiteral("edtCarteira"));
  edtCarteira->setReadOnly(true);
  edtCarteira->setFixedWidth(60);
  linhaBanco->addWidget(edtCarteira);
  g->addLayout(linhaBanco);

  g->addWidget(new QLabel(QStringLiteral("Mensagem para Local de Pagamento"), grupo));
  edtLocalPag = new QLineEdit(grupo);
  edtLocalPag->setObjectName(QStringLiteral("edtLocalPag"));
  g->addWidget(edtLocalPag);

  auto* dias = new QGroupBox(QStringLiteral("Calcular dias para Acréscimos / Descontos"), grupo);
  auto* gd = new QGridLayout(dias);
  // Each entry pairs the member to fill with its object name and label, so the loop builds one
  // grid row per count: row 0 mora, 1 abatimento, 2 desconto, 3 protesto.
  struct {
    QLineEdit** edit;
    const char* nome;
    const char* rotulo;
  } contagens[] = {
      {&edtDataMora, "edtDataMora", " Após quantos dias depois do vencimento será cobrado juros/mora ."},
      {&edtDataAbatimento, "edtDataAbatimento", " Até quantos dias após o vencimento terá o abatimento. "},
      {&edtDataDesconto, "edtDataDesconto", " Até quantos dias antes o vencimento terá o desconto. "},
      {&edtDataProtesto, "edtDataProtesto", " Após quantos dias depois do vencimento o título será protestado."},
  };
  int linha = 0;
  for (auto& c : contagens) {
    *c.edit = EditDias(dias);
    (*c.edit)->setObjectName(QString::fromLatin1(c.nome));
    gd->addWidget(*c.edit, linha, 0);
    // Labels are decoded as UTF-8 because some hold accented letters ("Após", "Até"); the object
    // names are plain ASCII.
    gd->addWidget(new QLabel(QString::fromUtf8(c.rotulo), dias), linha, 1);
    ++linha;
  }
  g->addWidget(dias);

  auto* mensagens = new QGroupBox(QStringLiteral("Mensagens"), grupo);
  auto* gm = new QVBoxLayout(mensagens);
  memMensagem = new QPlainTextEdit(mensagens);
  memMensagem->setObjectName(QStringLiteral("memMensagem"));
  memMensagem->setFixedHeight(60);
  gm->addWidget(memMensagem);
  // Kept for the configuration file; no workflow reads them.
  auto* rot1 = new QLabel(QStringLiteral("Instrução 1"), mensagens);
  edtInstrucoes1 = new QLineEdit(mensagens);
  auto* rot2 = new QLabel(QStringLiteral("Instrução 2"), mensagens);
  edtInstrucoes2 = new QLineEdit(mensagens);
  // The casts give the initializer list one element type, QWidget*, since it mixes QLabel and
  // QLineEdit pointers.
  for (QWidget* w : {static_cast<QWidget*>(rot1), static_cast<QWidget*>(edtInstrucoes1),
                     static_cast<QWidget*>(rot2), static_cast<QWidget*>(edtInstrucoes2)}) {
    gm->addWidget(w);
    // Hidden, but still created and still returned by Controle, so they are read and written with
    // the rest of the configuration.
    w->hide();
  }
  g->addWidget(mensagens);

  GridBanco = new TGrade(dm.BancoGrid_Cad,
                         {{QStringLiteral("BANCO"), {}, 258},
                          {QStringLiteral("AGENCIA"), {}, 104},
                          {QStringLiteral("CONTA"), {}, 158},
                          {QStringLiteral("CARTEIRA"), {}, 129}},
                         grupo);
  GridBanco->setObjectName(QStringLiteral("GridBanco"));
  // The account grid stays hidden until btnAbrirBancoClick shows it; stretch factor 1 lets it take
  // the spare height once shown.
  GridBanco->hide();
  g->addWidget(GridBanco, 1);
  g->addStretch(0);

  btnSalvarConfig = new QPushButton(QStringLiteral("  Salvar Configurações"), this);
  btnSalvarConfig->setObjectName(QStringLiteral("btnSalvarConfig"));
  auto* rodape = new QHBoxLayout;
  rodape->addStretch(1);
  rodape->addWidget(btnSalvarConfig);
  raiz->addLayout(rodape);

  AoClicar(btnAbrirBanco, [this] { btnAbrirBancoClick(); }, QStringLiteral("a lista de contas"));
  AoClicar(GridBanco, [this](const QModelIndex& i) { GridBancoCellClick(i); }, QStringLiteral("a escolha da conta"));
  AoClicar(btnSalvarConfig, [this] { btnSalvarConfigClick(); }, QStringLiteral("a gravação das configurações"));
  // Every text change re-announces the form, including the changes ConfiguracaoParaControles makes
  // while a file is read. The two instruction edits are not connected because Formulario does not
  // read them.
  for (QLineEdit* e : {edtBanco, edtCarteira, edtLocalPag, edtDataMora, edtDataAbatimento, edtDataDesconto, edtDataProtesto})
    connect(e, &QLineEdit::textChanged, this, &TAbaConfiguracoes::AnunciarFormulario);
  connect(memMensagem, &QPlainTextEdit::textChanged, this, &TAbaConfiguracoes::AnunciarFormulario);
}

QWidget* TAbaConfiguracoes::Controle(TChaveConfiguracao chave) const {
  switch (chave) {
    case cfgBanco: return edtBanco;
    case cfgCarteira: return edtCarteira;
    case cfgDataJuros: return edtDataMora;
    case cfgDataAbatimento: return edtDataAbatimento;
    case cfgDataDesconto: return edtDataDesconto;
    case cfgDataProtesto: return edtDataProtesto;
    case cfgMsgLocalPagamento: return edtLocalPag;
    case cfgInstrucao1: return edtInstrucoes1;
    case cfgInstrucao2: return edtInstrucoes2;
    case cfgMensagem: return memMensagem;
    // Every key not listed here, account and beneficiary keys included, is answered by the
    // controls given as conta.
    default: return fContaControles.Controle(chave);
  }
}

TConfiguracao TAbaConfiguracoes::ConfiguracaoDosControles() const {
  TConfiguracao c;
  // Passing *this lets LerControles reach, through this class's Controle, the hidden tab's account
  // edits as well as this tab's.
  LerControles(*this, c);
  return c;
}

void TAbaConfiguracoes::ConfiguracaoParaControles(const TConfiguracao& c) { MostrarNosControles(*this, c); }

// Texts are copied as they stand: the day counts stay strings and may be empty or hold "*".
TFormularioGeracao TAbaConfiguracoes::Formulario() const {
  TFormularioGeracao f;
  f.banco = edtBanco->text();
  f.carteira = edtCarteira->text();
  f.localPagamento = edtLocalPag->text();
  f.mensagem = memMensagem->toPlainText();
  f.diasMora = edtDataMora->text();
  f.diasDesconto = edtDataDesconto->text();
  f.diasAbatimento = edtDataAbatimento->text();
  f.diasProtesto = edtDataProtesto->text();
  return f;
}

void TAbaConfiguracoes::AnunciarFormulario() { emit formularioAlterado(Formulario()); }

void TAbaConfiguracoes::LerConfiguracao() {
  // Every reading starts from the account as the program starts it, so
  // that the account key of the ERP rows never depends on what was read
  // before.
  LimparContaCedente(fConta);
  try {
    AplicarPermissoesArquivos(fAmbiente.arquivoConfiguracao);
    ConfiguracaoParaControles(LerConfiguracaoArquivo(fAmbiente.arquivoConfiguracao));
    // An empty bank after loading means no initial configuration was saved. The reset account is
    // still announced, the operator is told, the tab is requested through configuracaoPendente,
    // and the engine is not configured.
    if (edtBanco->text().isEmpty()) {
      emit configuracaoLida(fConta);
      fDialogos.Informar(QStringLiteral("ATENCÃO ! Realizar configurações iniciais na aba de configurações !"));
      emit configuracaoPendente();
      return;
    }
    ConfigurarMotor(ConfiguracaoDosControles(), fConta, fDialogos);
  } catch (...) {
    emit configuracaoLida(fConta);
    throw;
  }
  emit configuracaoLida(fConta);
}

void TAbaConfiguracoes::GravarConfiguracao() {
  GravarConfiguracaoArquivo(fAmbiente.arquivoConfiguracao, ConfiguracaoDosControles());
}

void TAbaConfiguracoes::btnAbrirBancoClick() {
  GridBanco->show();
  // Showing comes before the re-query, so each opening lists the ERP's accounts as they are at
  // that moment.
  fDm.BancoGrid_Cad.Reabrir();
}

void TAbaConfiguracoes::GridBancoCellClick(const QModelIndex& celula) {
  const QVariant id = fDm.BancoGrid_Cad.Campo(celula.row(), QStringLiteral("ID"));
  TConfiguracao c = ConfiguracaoDosControles();
  // The edits show what was copied, also when the choice stops half-way.
  struct TMostrar {
    TAbaConfiguracoes* aba;
    TConfiguracao& c;
    ~TMostrar() { aba->ConfiguracaoParaControles(c); }
  } mostrar{this, c};
  // Only a confirmed choice hides the grid; any other outcome leaves it open for another pick.
  if (EscolherContaCobranca(fDm, id, c, fDialogos) == TEscolhaConta::Confirmada) GridBanco->hide();
}

void TAbaConfiguracoes::btnSalvarConfigClick() {
  // The ERP is written before the question. Declining keeps that write but skips the file, the
  // re-reading and configuracaoSalva; if the ERP write throws, nothing after it runs.
  SalvarConfiguracaoErp(fDm, ConfiguracaoDosControles(), fDialogos);
  if (!fDialogos.Perguntar(QStringLiteral("Configurações"), PerguntaFecharAoSalvar())) return;
  GravarConfiguracao();
  // The re-reading sets up the engine from what was just written and announces the account before
  // configuracaoSalva is emitted.
  LerConfiguracao();
  emit configuracaoSalva();
}
