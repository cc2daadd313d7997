/*
 * Locks one row by key inside the open unit with select ... with lock; the key is bound, while
 * table and column are spliced into the text.
 */
#include "travamento.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "conexao.h"
#include "erro_erp.h"

bool TravarLinha(TDm& dm, const QString& tabela, const QString& coluna, const QVariant& chave) {
  // Spliced names must be plain identifiers: FIN_BOLETOPIX passes, "A;B" raises EErp.
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  if (!nome.match(tabela).hasMatch() || !nome.match(coluna).hasMatch())
    throw EErp(QStringLiteral("Nome de tabela ou coluna inválido: %1.%2").arg(tabela, coluna));
  // Outside a unit the lock would end with the statement.
  if (!dm.EmTransacao()) throw EErp(QStringLiteral("Travar %1 exige uma transação aberta.").arg(tabela));
  QSqlQuery q(dm.MyDB());
  q.setForwardOnly(true);
  const QString contexto = QStringLiteral("Travando %1").arg(tabela);
  if (!q.prepare(QStringLiteral("select %1 from %2 where %1 = ? with lock").arg(coluna, tabela)))
    LancarErroBanco(contexto, q.lastError());
  q.bindValue(0, chave);
  if (!q.exec()) LancarErroBanco(contexto, q.lastError());
  // The engine locks each row as it is fetched.
  const bool achou = q.next();
  // A failed fetch also makes next() false; checking the error keeps it from reading as a missing
  // row.
  if (q.lastError().isValid()) LancarErroBanco(contexto, q.lastError());
  return achou;
}
