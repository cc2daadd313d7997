/*
 * Scopes share two fields of TDm: fNivelTransacao counts open scopes and fTransacaoCondenada marks
 * a unit some scope left unconfirmed; only the outermost scope begins, commits or rolls back.
 */
#include "transacao.h"

#include <QSqlError>

#include "erro_erp.h"

TTransacaoErp::TTransacaoErp(TDm& dm) : fDm(dm), fExterna(dm.fNivelTransacao == 0) {
  if (fExterna) {
    fDm.Conectar();
    QSqlDatabase db = fDm.MyDB();
    if (!db.transaction()) LancarErroBanco(QStringLiteral("Não foi possível iniciar a transação"), db.lastError());
    fDm.fTransacaoCondenada = false;
  }
  ++fDm.fNivelTransacao;
}

TTransacaoErp::~TTransacaoErp() {
  --fDm.fNivelTransacao;
  if (!fConfirmada) fDm.fTransacaoCondenada = true;
  if (fExterna && !fConfirmada) fDm.MyDB().rollback();
}

void TTransacaoErp::Confirmar() {
  if (fConfirmada) return;
  if (!fExterna) {
    fConfirmada = true;
    return;
  }
  QSqlDatabase db = fDm.MyDB();
  if (fDm.fTransacaoCondenada)
    throw EErp(QStringLiteral("Uma parte da operação falhou; nada foi gravado."));
  // A failed commit throws before fConfirmada is set, so the destructor rolls back.
  if (!db.commit()) LancarErroBanco(QStringLiteral("Não foi possível gravar no banco de dados"), db.lastError());
  fConfirmada = true;
}
