#pragma once
#include <stdexcept>
#include <string>

#include <QString>

class QSqlError;

// A failure of the ERP database (connection, statement or apply), with the
// database's own words.
class EErp : public std::runtime_error {
 public:
  explicit EErp(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
  QString Mensagem() const { return QString::fromStdString(what()); }
};

// Another transaction holds or has just changed the rows this one needed (an
// update conflict, a lock conflict or a wait that timed out): the
// transaction cannot go on and must be rolled back; done again later, it may
// succeed.
class EConflitoErp : public EErp {
 public:
  using EErp::EErp;
};

// The error of a statement, as EConflitoErp when it is a conflict between
// transactions; `contexto` goes before the database's words.
[[noreturn]] void LancarErroBanco(const QString& contexto, const QSqlError& erro);
bool ConflitoEntreTransacoes(const QSqlError& erro);
