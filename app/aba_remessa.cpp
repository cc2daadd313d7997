/*
 * Builds the remittance tab, which lists the configured account's títulos in two modes: in
 * generated remittances (GERADO "S", drawn in red, ticks hidden) or not yet in one (ticks shown,
 * search and mark-all available). Ticks are written through GravarMarca and MarcarTodosListados.
 * Generating a remittance builds the ticked títulos into the tab's own engine, writes the
 * remittance through GravarRemessaErp, and re-queries the lists on every way out. The second copy
 * takes ticks or selected rows, prints them and saves a PDF. The account comes from
 * AoLerConfiguracao and the form data from the other tabs.
 */
#include "aba_remessa.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "aba_titulos.h"
#include "boletos_erp.h"
#include "caminhos_programa.h"
#include "delegado_grade.h"
#include "impressao_boletos.h"
#include "marcas.h"
#include "mensagens_operacao.h"
#include "remessa_erp.h"
#include "segunda_via.h"
#include "selecao_titulos.h"
#include "valores_erp.h"

TAbaRemessa::TAbaRemessa(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
                         TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fAmbiente(std::move(ambiente)), fRelatorio(relatorio), fProgresso(progresso),
      fAgora(agora) {
  fBoleto.Agora = [this] { return fAgora(); };
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  rdBtnRemGerada = new QRadioButton(QStringLiteral("Títulos em remessas geradas."), this);
  rdBtnRemGerada->setObjectName(QStringLiteral("rdBtnRemGerada"));
  RadioButton2 = new QRadioButton(QStringLiteral("Títulos sem remessas geradas."), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  chkMarcaTudoRem = new QCheckBox(QStringLiteral("Marcar Tudo"), this);
  chkMarcaTudoRem->setObjectName(QStringLiteral("chkMarcaTudoRem"));
  edtPesquisarRemessa = new QLineEdit(this);
  edtPesquisarRemessa->setObjectName(QStringLiteral("edtPesquisarRemessa"));
  btnPesquisarRemessa = new QPushButton(QStringLiteral("Pesquisar"), this);
  btnPesquisarRemessa->setObjectName(QStringLiteral("btnPesquisarRemessa"));
  topo->addWidget(rdBtnRemGerada);
  topo->addWidget(RadioButton2);
  topo->addWidget(chkMarcaTudoRem);
  topo->addStretch(1);
  topo->addWidget(edtPesquisarRemessa);
  topo->addWidget(btnPesquisarRemessa);
  raiz->addLayout(topo);

  GridRemessa = new TGrade(dm.GridRemessa_Cad, ColunasGradeTitulo(345, 81), this);
  GridRemessa->setObjectName(QStringLiteral("GridRemessa"));
  // Títulos already in a remittance are drawn in red.
  TCadeia& cadeia = dm.GridRemessa_Cad;
  // The predicate reads GERADO of the painted row from dm.GridRemessa_Cad by reference, so that
  // data module must outlive the grid.
  GridRemessa->setItemDelegate(new TDelegadoGrade(
      GridRemessa->Modelo(),
      [&cadeia](int linha) { return cadeia.Campo(linha, QStringLiteral("GERADO")).toString() == QLatin1String("S"); },
      GridRemessa));
  raiz->addWidget(GridRemessa, 1);

  auto* base = new QHBoxLayout;
  base->addStretch(1);
  btnSegundaVia = new QPushButton(QStringLiteral("Segunda Via"), this);
  btnSegundaVia->setObjectName(QStringLiteral("btnSegundaVia"));
  base->addWidget(btnSegundaVia);
  btnGerarRemessa = new QPushButton(QStringLiteral("Gerar Remessa"), this);
  btnGerarRemessa->setObjectName(QStringLiteral("btnGerarRemessa"));
  base->addWidget(btnGerarRemessa);
  raiz->addLayout(base);

  // QAbstractButton::clicked is not emitted by setChecked, which is why Ativar calls the handler
  // itself.
  AoClicar(rdBtnRemGerada, [this] { rdBtnRemGeradaClick(); }, QStringLiteral("a lista de títulos"));
  AoClicar(RadioButton2, [this] { RadioButton2Click(); }, QStringLiteral("a lista de títulos"));
  AoClicar(GridRemessa, [this](const QModelIndex& i) { GridRemessaCellClick(i); }, QStringLiteral("a marcação do título"));
  AoMudar(chkMarcaTudoRem, [this] { chkMarcaTudoRemClick(); }, QStringLiteral("a marcação dos títulos"));
  AoClicar(btnPesquisarRemessa, [this] { btnPesquisarRemessaClick(); }, QStringLiteral("a pesquisa"));
  AoClicar(btnGerarRemessa, [this] { btnGerarRemessaClick(); }, QStringLiteral("a geração da remessa"));
  AoClicar(btnSegundaVia, [this] { btnSegundaViaClick(); }, QStringLiteral("a segunda via dos boletos"));
}

void TAbaRemessa::AoLerConfiguracao(const TContaConfigurada& conta) {
  fConta = conta;
  fConta.Preparar(fBoleto);
}

void TAbaRemessa::Reconsultar() {
  // A list that cannot be re-queried keeps what it showed; what changed
  // the ERP is done.
  try {
    fDm.GridRemessa_Cad.Reabrir();
  } catch (...) {
  }
}

void TAbaRemessa::Ativar() {
  // An already chosen mode is left as is, so returning to the tab does not re-query.
  if (rdBtnRemGerada->isChecked()) return;
  rdBtnRemGerada->setChecked(true);
  rdBtnRemGeradaClick();
}

void TAbaRemessa::rdBtnRemGeradaClick() {
  // The list is filtered by the account key and GERADO "S"; the tick column and the search are
  // hidden in this mode.
  fDm.GridRemessa_Cad.Reabrir({fConta.ChaveConta(), QStringLiteral("S")});
  chkMarcaTudoRem->hide();
  GridRemessa->MostrarCampo(QStringLiteral("C"), false);
  edtPesquisarRemessa->hide();
  btnPesquisarRemessa->hide();
}

void TAbaRemessa::RadioButton2Click() {
  fDm.GridRemessa_Cad.Reabrir({fConta.ChaveConta(), QStringLiteral("N")});
  chkMarcaTudoRem->show();
  GridRemessa->MostrarCampo(QStringLiteral("C"), true);
  edtPesquisarRemessa->show();
  btnPesquisarRemessa->show();
}

void TAbaRemessa::GridRemessaCellClick(const QModelIndex& celula) {
  // Clicks toggle the mark also while the tick column is hidden.
  TCadeia& grade = fDm.GridRemessa_Cad;
  const QString c = grade.Campo(celula.row(), QStringLiteral("C")).toString();
  // A row with an empty C is left alone. Otherwise any value other than "F" becomes "F" and "F"
  // becomes "T", so "T" becomes "F". Titulo_Cad is then re-queried to match.
  if (c.isEmpty()) return;
  GravarMarca(fDm, grade, celula.row(), c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
  fDm.Titulo_Cad.Reabrir();
}

void TAbaRemessa::chkMarcaTudoRemClick() {
  if (fDm.GridRemessa_Cad.Count() == 0) {
    // With nothing listed, the box is unticked again. That toggle runs this handler once more, it
    // finds the box already unticked, and no further signal follows.
    chkMarcaTudoRem->setChecked(false);
    return;
  }
  MarcarTodosListados(fDm, fDm.GridRemessa_Cad, chkMarcaTudoRem->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
}

void TAbaRemessa::btnPesquisarRemessaClick() {
  if (edtPesquisarRemessa->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("Campo de pesquisa vazio !"));
    return;
  }
  TCadeia& cadeia = fDm.LikeGridRemessa_Cad;
  // The filter is switched off before the re-query, so the new prefix filter on NOME starts from
  // every título of the account.
  cadeia.DesligarFiltro();
  cadeia.Reabrir({fConta.ChaveConta()});
  cadeia.FiltrarPorPrefixo(QStringLiteral("NOME"), edtPesquisarRemessa->text());
  F_PesquisaRemessa = new TF_PesquisaRemessa(fDm, fDialogos, window());
  F_PesquisaRemessa->show();
  // The window is owned by its Qt parent, window(); the member is cleared right after show and
  // keeps no hold on it.
  F_PesquisaRemessa = nullptr;
  edtPesquisarRemessa->clear();
}

void TAbaRemessa::btnGerarRemessaClick() {
  const QString banco = fFormulario.banco;
  if (banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações inicias antes de gerar uma Remessa!"));
    return;
  }
  const TSelecaoTitulos selecao = SelecionarMarcados(fDm, fDm.GridRemessa_Cad);
  // Títulos left out are reported, but generation goes on with the rest.
  if (const QString deixados = selecao.Deixados(); !deixados.isEmpty()) fDialogos.Informar(deixados);
  if (selecao.titulos.empty()) {
    fDialogos.Informar(QStringLiteral("Precisa escolher um título para gerar uma Remessa.") + selecao.NotaForaDaGrade());
    return;
  }
  const TDadosGeracao dados = DadosGeracao();
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"), selecao.Confirmacao(QStringLiteral("Gerar remessa ?")))) {
    // Unticking the box fires chkMarcaTudoRemClick, so if it was ticked, declining also sets every
    // listed título to "F".
    chkMarcaTudoRem->setChecked(false);
    return;
  }
  // Whatever happens below, the lists show what the ERP now holds.
  struct TAtualizar {
    TAbaRemessa* aba;
    // The destructor runs on every exit from here on, thrown ones included. Errors of the re-query
    // are swallowed because an exception leaving a destructor (noexcept by default) would call
    // std::terminate.
    ~TAtualizar() {
      try {
        aba->fDm.GridRemessa_Cad.Reabrir();
        emit aba->remessaGerada();
        aba->fDm.Titulo_Cad.Reabrir();
      } catch (...) {
      }
    }
  } atualizar{this};

  ConstruirTitulosMarcados(fDm, fBoleto, dados, TFinalidadeTitulo::RemessaBaixa, selecao.Ids(), fProgresso);
  TRemessaGravada r;
  try {
    r = GravarRemessaErp(fDm, fBoleto, fAmbiente.pastaPrograma, banco, fFormulario.carteira, fConta.ChaveConta(),
                         TMarcacaoRemessa::AbaRemessa, fProgresso);
  } catch (...) {
    // On failure the built títulos are dropped from the engine, so a later generation does not
    // carry them; the exception then reaches Proteger.
    fBoleto.ListadeBoletos.Clear();
    throw;
  }
  // The count and total are read before the list is cleared.
  fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("REMESSA GERADA"),
                                           CaminhoLocal(fAmbiente.pastaPrograma, r.caminho),
                                           fBoleto.ListadeBoletos.Count(), TotalDosBoletos(fBoleto)));
  fBoleto.ListadeBoletos.Clear();
  // As after a decline, unticking a ticked box unmarks every listed título.
  chkMarcaTudoRem->setChecked(false);
}

QList<int> TAbaRemessa::TitulosDaSegundaVia() const {
  const TCadeia& grade = GridRemessa->Cadeia();
  QList<int> ids;
  // Ticks count only where the operator sees them: the tick column is
  // hidden while the títulos in remittances are listed.
  if (RadioButton2->isChecked())
    for (int i = 0; i < grade.Count(); ++i)
      if (grade.Campo(i, QStringLiteral("C")).toString() == QLatin1String("T"))
        ids << grade.Campo(i, QStringLiteral("ID")).toInt();
  if (!ids.isEmpty()) return ids;
  QModelIndexList linhas =
      GridRemessa->selectionModel() ? GridRemessa->selectionModel()->selectedRows() : QModelIndexList{};
  // With no selected rows, the current cell's row is used. Rows are sorted so the IDs follow the
  // grid order, and rows past the end of the data are skipped.
  if (linhas.isEmpty() && GridRemessa->currentIndex().isValid()) linhas << GridRemessa->currentIndex();
  std::sort(linhas.begin(), linhas.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  for (const QModelIndex& l : linhas)
    if (l.row() < grade.Count()) ids << grade.Campo(l.row(), QStringLiteral("ID")).toInt();
  return ids;
}

void TAbaRemessa::btnSegundaViaClick() {
  if (fFormulario.banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações iniciais antes de imprimir a segunda via!"));
    return;
  }
  const QList<int> ids = TitulosDaSegundaVia();
  if (ids.isEmpty()) {
    fDialogos.Informar(QStringLiteral("Marque ou selecione um título com boleto para imprimir a segunda via."));
    return;
  }
  const TDadosGeracao dados = DadosGeracao();
  // The engine holds the copies only while they are printed.
  struct TLimpar {
    TBoleto& b;
    // TLimpar empties the engine on every exit, including the early returns and the exceptions
    // below.
    ~TLimpar() { b.ListadeBoletos.Clear(); }
  } limpar{fBoleto};
  // Títulos that cannot get a copy are listed for the operator, and the rest still go on to print.
  const QStringList recusados = MontarSegundaVia(fDm, fBoleto, dados, ids, fConta.ChaveConta());
  if (!recusados.isEmpty())
    fDialogos.Informar(QStringLiteral("Sem segunda via para estes títulos:\r\n- ") +
                       recusados.join(QStringLiteral("\r\n- ")));
  const int quantidade = fBoleto.ListadeBoletos.Count();
  if (quantidade == 0) return;
  const Dinheiro total = TotalDosBoletos(fBoleto);
  QStringList numeros;
  for (const TTitulo& t : fBoleto.ListadeBoletos) numeros << Q(t.NumeroDocumento);
  if (!fDialogos.Perguntar(QStringLiteral("Segunda Via"),
                           QStringLiteral("Imprimir a segunda via ?\r\n\r\n%1 título(s), total de %2:\r\n%3")
                               .arg(quantidade)
                               .arg(Reais(total), ListaDeTitulos(numeros))))
    return;
  ImprimirBoletos(fBoleto, fRelatorio, fAmbiente.pastaPrograma, QStringLiteral("BoletoFR.fr3"));
  // quantidade is at least 1 here, so the last copy exists; its título ID names the PDF.
  const TTitulo& ultimo = fBoleto.ListadeBoletos[quantidade - 1];
  const QString pdf = GerarPdfBoletos(fBoleto, fRelatorio, PastaPdf(fAmbiente.pastaPrograma, fFormulario.banco),
                                      QStringLiteral("Boleto_%1_segunda_via.pdf").arg(IdDoTitulo(ultimo)));
  fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("SEGUNDA VIA GERADA"), pdf, quantidade, total));
}
