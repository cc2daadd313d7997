#pragma once
#include <QString>
#include <QVariant>

class TDm;

// Locks the row of `tabela` whose `coluna` equals `chave` for the rest of
// the open unit (TTransacaoErp): another transaction that locks or changes
// that row waits for the unit to end (or fails, as the connection's
// parameters say), and, reading committed data, sees then what this unit
// wrote. Table and column are this program's own names, never input.
// False when no row has that key. Raises EConflitoErp when the wait fails.
bool TravarLinha(TDm& dm, const QString& tabela, const QString& coluna, const QVariant& chave);
