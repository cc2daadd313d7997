/*
 * Lists the account's remittance files in one grid and the títulos of the clicked file in a second
 * grid, both backed by queries in the shared TDm_Boleto, and cancels the current remittance. A
 * click on a file re-queries the títulos grid with that file's ID, so the lower grid always
 * follows the last file clicked. Cancelling works in three steps, in order: it cancels in the ERP,
 * deletes the local file, and then re-queries both grids. It then emits remessaCancelada so other
 * tabs can refresh.
 */
#include "aba_remessas_criadas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

#include "cancelamento_remessa.h"

TAbaRemessasCriadas::TAbaRemessasCriadas(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fAmbiente(std::move(ambiente)) {
  auto* raiz = new QVBoxLayout(this);
  auto* g1 = new QGroupBox(QStringLiteral("Remessas Geradas"), this);
  g1->setObjectName(QStringLiteral("GroupBox1"));
  auto* l1 = new QVBoxLayout(g1);
  // The two group boxes get the same stretch of 1, so the files and their títulos split the height
  // equally.
  GridArquivoRemessa = new TGrade(dm.GridArqRemessa_Cad,
                                  {{QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Nome do Arquivo"), 106},
                                   {QStringLiteral("HORA"), QStringLiteral("Hora e data do arquivo"), 143},
                                   {QStringLiteral("CAMINHO"), QStringLiteral("Caminho do arquivo"), 415}},
                                  g1);
  GridArquivoRemessa->setObjectName(QStringLiteral("GridArquivoRemessa"));
  l1->addWidget(GridArquivoRemessa);
  raiz->addWidget(g1, 1);

  auto* g2 = new QGroupBox(QStringLiteral("Títulos do Arquivo"), this);
  g2->setObjectName(QStringLiteral("GroupBox2"));
  auto* l2 = new QVBoxLayout(g2);
  GridTitEmRemessa = new TGrade(dm.GridTitArquivo_Cad,
                                {{QStringLiteral("NUM_TITULO"), QStringLiteral("Título"), 0},
                                 {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 84},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor"), 89},
                                 {QStringLiteral("NOME"), QStringLiteral("Cliente"), 362},
                                 {QStringLiteral("COD_CLIENTE"), QStringLiteral("Reg."), 64}},
                                g2);
  GridTitEmRemessa->setObjectName(QStringLiteral("GridTitEmRemessa"));
  l2->addWidget(GridTitEmRemessa);
  raiz->addWidget(g2, 1);

  auto* base = new QHBoxLayout;
  base->addStretch(1);
  btnCancelaRemessa = new QPushButton(QStringLiteral("Cancelar Remessa"), this);
  btnCancelaRemessa->setObjectName(QStringLiteral("btnCancelaRemessa"));
  base->addWidget(btnCancelaRemessa);
  raiz->addLayout(base);

  AoClicar(GridArquivoRemessa, [this](const QModelIndex& i) { GridArquivoRemessaCellClick(i); },
           QStringLiteral("a lista dos títulos da remessa"));
  AoClicar(btnCancelaRemessa, [this] { btnCancelaRemessaClick(); }, QStringLiteral("o cancelamento da remessa"));
}

// Filters the files by the configured account key, so AoLerConfiguracao must have run before the
// tab is entered.
void TAbaRemessasCriadas::Ativar() { fDm.GridArqRemessa_Cad.Reabrir({fConta.ChaveConta()}); }

void TAbaRemessasCriadas::Reconsultar() {
  // A list that cannot be re-queried keeps what it showed; what changed
  // the ERP is done.
  try {
    // If the first query throws, the títulos grid is not re-queried either.
    fDm.GridArqRemessa_Cad.Reabrir();
    fDm.GridTitArquivo_Cad.Reabrir();
  } catch (...) {
  }
}

void TAbaRemessasCriadas::GridArquivoRemessaCellClick(const QModelIndex& celula) {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  remessas.IrPara(celula.row());
  // The títulos are reopened with the clicked row's ID, read from the same row that was just made
  // current.
  fDm.GridTitArquivo_Cad.Reabrir({remessas.Campo(celula.row(), QStringLiteral("ID"))});
}

void TAbaRemessasCriadas::btnCancelaRemessaClick() {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  const QModelIndex atual = GridArquivoRemessa->currentIndex();
  // Falls back to the query's current row when the grid has no valid index; a row of -1 or one
  // past the end makes the click do nothing.
  const int linha = atual.isValid() ? atual.row() : remessas.Linha();
  if (linha < 0 || linha >= remessas.Count()) return;
  const int id = remessas.Campo(linha, QStringLiteral("ID")).toInt();
  const QString nome = remessas.Campo(linha, QStringLiteral("NOME_ARQUIVO")).toString();
  const QString caminho = remessas.Campo(linha, QStringLiteral("CAMINHO")).toString();
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"),
                           QStringLiteral("Cancelar a remessa %1 ?\r\nO arquivo %2 será apagado.").arg(nome, caminho)))
    return;
  // The ERP is cancelled before the file is touched: if CancelarRemessaErp throws, the file is
  // kept and the grids are not re-queried.
  CancelarRemessaErp(fDm, id, CaminhoLocal(fAmbiente.pastaPrograma, caminho));
  const QString arquivo = CaminhoLocal(fAmbiente.pastaPrograma, caminho);
  QFile f(arquivo);
  // A file that is already gone counts as deleted and raises no message; only a failed removal is
  // reported, and the cancellation still stands.
  const bool apagar = QFileInfo::exists(arquivo);
  if (apagar && !f.remove())
    fDialogos.Informar(QStringLiteral("A remessa foi cancelada, mas o arquivo não pôde ser apagado:\r\n%1\r\n%2")
                           .arg(arquivo, f.errorString()));
  // Both grids are re-queried so the cancelled file and its títulos drop out before the other tabs
  // are told.
  remessas.Reabrir();
  fDm.GridTitArquivo_Cad.Reabrir();
  emit remessaCancelada();
}
