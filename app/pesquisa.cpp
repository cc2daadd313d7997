/*
 * Builds the two non-blocking search dialogs over a filtered chain. TF_Pesquisa lays out the grid,
 * the tick-all box and the buttons, and runs every handler through Proteger so errors reach the
 * error dialog. Clicking a row toggles that título's mark with GravarMarca, and tick-all writes
 * every listed row in one unit. The subclasses choose the chain, LikeGridTit_Cad or
 * LikeGridRemessa_Cad. OK closes and re-queries the main grid; Cancel unticks, the títulos dialog
 * clearing the whole ticked set and the remittance dialog only its listed rows.
 */
#include "pesquisa.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "erro_erp.h"
#include "marcas.h"
#include "mensagem_erro.h"
#include "transacao.h"

namespace {

std::vector<TColunaGrade> ColunasPesquisa() {
  return {{QStringLiteral("C"), QStringLiteral("    "), 20},
          {QStringLiteral("NUM_TITULO"), QStringLiteral("TÍTULO"), 72},
          {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("VENCIMENTO"), 92},
          {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 74},
          {QStringLiteral("NOME"), QStringLiteral("CLIENTE"), 272},
          {QStringLiteral("COD_CLIENTE"), QStringLiteral("REG."), 0}};
}

// Sets every listed row's mark in one unit.
void MarcarTodos(TDm_Boleto& dm, TCadeia& lista, const QString& marca) {
  // Confirmar comes only after the loop, so a failing row leaves nothing of it confirmed.
  TTransacaoErp unidade(dm.Dm());
  for (int i = 0; i < lista.Count(); ++i) GravarMarca(dm, lista, i, marca);
  unidade.Confirmar();
}

}  // namespace

TF_Pesquisa::TF_Pesquisa(TDm_Boleto& dm, TDialogos& dialogos, TCadeia& cadeia, const QString& titulo, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      fDm(dm), fDialogos(dialogos), fCadeia(cadeia) {
  setWindowTitle(titulo);
  // Non-modal, so the main window stays usable while the dialog is open.
  setModal(false);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(11);
  setFont(fonte);
  auto* raiz = new QVBoxLayout(this);
  Grade = new TGrade(cadeia, ColunasPesquisa(), this);
  raiz->addWidget(Grade, 1);
  auto* base = new QHBoxLayout;
  chkMarcaTudo = new QCheckBox(QStringLiteral("Marcar Tudo"), this);
  chkMarcaTudo->setObjectName(QStringLiteral("chkMarcaTudo"));
  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnCancelar = new QPushButton(QStringLiteral("Cancela"), this);
  base->addWidget(chkMarcaTudo);
  base->addStretch(1);
  base->addWidget(btnOk);
  base->addWidget(btnCancelar);
  raiz->addLayout(base);
  setFixedSize(628, 342);
  // Wrapping each handler in Proteger reports an ERP error instead of letting it escape into Qt's
  // event loop.
  connect(Grade, &QTableView::clicked, this, [this](const QModelIndex& i) { Proteger([&] { GradeCellClick(i); }); });
  // toggled also fires when code changes the box: the cancel handlers' setChecked(false), when the
  // box was on, runs an untick-all of the listed rows.
  connect(chkMarcaTudo, &QCheckBox::toggled, this, [this] { Proteger([&] { chkMarcaTudoClick(); }); });
}

void TF_Pesquisa::Proteger(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const std::exception& e) {
    // The dialogs only tick títulos.
    fDialogos.Erro(MensagemDeErro(e, QStringLiteral("a marcação dos títulos")));
  }
}

void TF_Pesquisa::GradeCellClick(const QModelIndex& celula) {
  const int linha = celula.row();
  const QString c = fCadeia.Campo(linha, QStringLiteral("C")).toString();
  // A row with no mark is not tickable; otherwise "F" becomes "T" and anything else becomes "F".
  if (c.isEmpty()) return;
  GravarMarca(fDm, fCadeia, linha, c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
}

void TF_Pesquisa::chkMarcaTudoClick() {
  if (fCadeia.Count() == 0) {
    chkMarcaTudo->setChecked(false);
    return;
  }
  // Re-queried before and after, so marks are written for the current rows and then shown.
  fCadeia.Reabrir();
  MarcarTodos(fDm, fCadeia, chkMarcaTudo->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  fCadeia.Reabrir();
}

void TF_Pesquisa::Ok(TCadeia& gradePrincipal) {
  // Closing only hides the dialog; the main grid is re-queried so ticks made here appear there.
  close();
  gradePrincipal.Reabrir();
}

TF_PesquisaTitulo::TF_PesquisaTitulo(TDm_Boleto& dm, TDialogos& dialogos, QWidget* dono)
    : TF_Pesquisa(dm, dialogos, dm.LikeGridTit_Cad, QStringLiteral("Pesquisa de Títulos"), dono) {
  setObjectName(QStringLiteral("F_PesquisaTitulo"));
  Grade->setObjectName(QStringLiteral("PesquisaTituloGrid"));
  btnOk->setObjectName(QStringLiteral("btnPesquisaOk"));
  btnCancelar->setObjectName(QStringLiteral("btnCancelarPesquisa"));
  connect(btnOk, &QPushButton::clicked, this, [this] { Proteger([&] { btnPesquisaOkClick(); }); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { Proteger([&] { btnCancelarPesquisaClick(); }); });
}

void TF_PesquisaTitulo::btnPesquisaOkClick() { Ok(fDm.Titulo_Grid_Cad); }

void TF_PesquisaTitulo::btnCancelarPesquisaClick() {
  TCadeia& marcados = fDm.Titulo_Cad;
  // Walks the ticked set, not the dialog's list, so títulos ticked before the search are unticked
  // too.
  marcados.Reabrir();
  {
    TTransacaoErp unidade(fDm.Dm());
    TCadeia& registro = fDm.AtualizarCheckGrid_Cad;
    for (int i = 0; i < marcados.Count(); ++i) {
      registro.Reabrir({marcados.Campo(i, QStringLiteral("ID"))});
      // A título gone from the ERP is skipped rather than failing the whole unit.
      if (registro.Count() == 0) continue;
      // Only the ERP record is written here; unlike GravarMarca, no grid row is changed.
      registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
      registro.Apply();
    }
    unidade.Confirmar();
  }
  chkMarcaTudo->setChecked(false);
  close();
}

TF_PesquisaRemessa::TF_PesquisaRemessa(TDm_Boleto& dm, TDialogos& dialogos, QWidget* dono)
    : TF_Pesquisa(dm, dialogos, dm.LikeGridRemessa_Cad, QStringLiteral("Pesquisa de Remessa"), dono) {
  setObjectName(QStringLiteral("F_PesquisaRemessa"));
  Grade->setObjectName(QStringLiteral("PesquisaRemessaGrid"));
  btnOk->setObjectName(QStringLiteral("btnPesquisaRemOk"));
  btnCancelar->setObjectName(QStringLiteral("btnCancelarPesquisaRem"));
  connect(btnOk, &QPushButton::clicked, this, [this] { Proteger([&] { btnPesquisaRemOkClick(); }); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { Proteger([&] { btnCancelarPesquisaRemClick(); }); });
}

void TF_PesquisaRemessa::btnPesquisaRemOkClick() { Ok(fDm.GridRemessa_Cad); }

void TF_PesquisaRemessa::btnCancelarPesquisaRemClick() {
  // Re-queried so exactly the rows this search lists now get unticked.
  fCadeia.Reabrir();
  MarcarTodos(fDm, fCadeia, QStringLiteral("F"));
  chkMarcaTudo->setChecked(false);
  close();
}
