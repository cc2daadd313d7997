#include "tabela_boleto_pix.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "conexao.h"
#include "consultas.h"
#include "erro_erp.h"

namespace {

const int kTentativas = 5;

bool Existe(TDm& dm) {
  QSqlQuery q(dm.MyDB());
  q.setForwardOnly(true);
  if (!q.exec(QString::fromLatin1(SQL_BoletoPix_Existe)) || !q.next())
    LancarErroBanco(QStringLiteral("Procurando a tabela FIN_BOLETOPIX"), q.lastError());
  return q.value(0).toInt() > 0;
}

// The error of the attempt, or an invalid one when the table was created.
QSqlError Criar(TDm& dm) {
  QSqlDatabase db = dm.MyDB();
  if (!db.transaction()) return db.lastError();
  QSqlQuery q(db);
  if (!q.exec(QString::fromLatin1(SQL_BoletoPix_Criar))) {
    const QSqlError erro = q.lastError();
    q.finish();
    db.rollback();
    return erro;
  }
  q.finish();
  // DDL takes effect at the commit: a table another operator created
  // meanwhile shows here as a duplicate.
  if (!db.commit()) {
    const QSqlError erro = db.lastError();
    db.rollback();
    return erro;
  }
  return {};
}

}  // namespace

void GarantirTabelaBoletoPix(TDm& dm) {
  if (dm.EmTransacao()) throw EErp(QStringLiteral("A tabela FIN_BOLETOPIX não pode ser criada dentro de uma transação."));
  dm.Conectar();
  QSqlError ultimo;
  for (int tentativa = 1; tentativa <= kTentativas; ++tentativa) {
    if (Existe(dm)) return;
    ultimo = Criar(dm);
    if (!ultimo.isValid()) return;
    // Another operator's creation, not yet committed, holds the names this
    // one needs: once it commits, the table is there.
    QThread::msleep(static_cast<unsigned long>(100 * tentativa));
  }
  if (Existe(dm)) return;
  LancarErroBanco(QStringLiteral("Não foi possível criar a tabela FIN_BOLETOPIX"), ultimo);
}
