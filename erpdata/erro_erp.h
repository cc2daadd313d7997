#pragma once
#include <stdexcept>
#include <string>

#include <QString>

// A failure of the ERP database (connection, statement or apply), with the
// database's own words.
class EErp : public std::runtime_error {
 public:
  explicit EErp(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
  QString Mensagem() const { return QString::fromStdString(what()); }
};
