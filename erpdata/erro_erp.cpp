#include "erro_erp.h"

#include <QSqlError>

bool ConflitoEntreTransacoes(const QSqlError& erro) {
  // -913: deadlock and update conflicts; -901 is shared by many errors, so
  // the engine's words tell lock conflicts and timed-out waits apart.
  if (erro.nativeErrorCode() == QLatin1String("-913")) return true;
  const QString texto = erro.databaseText().toLower();
  return texto.contains(QLatin1String("deadlock")) || texto.contains(QLatin1String("update conflicts")) ||
         texto.contains(QLatin1String("lock conflict")) || texto.contains(QLatin1String("lock time-out"));
}

void LancarErroBanco(const QString& contexto, const QSqlError& erro) {
  const QString mensagem = contexto + QStringLiteral(": ") + erro.text();
  if (ConflitoEntreTransacoes(erro)) throw EConflitoErp(mensagem);
  throw EErp(mensagem);
}
