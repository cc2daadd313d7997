#pragma once
#include <QString>

#include "titulo.h"

// The configured day counts that date a título's mora, discount, abatement
// and protest from its due date.
struct TPrazosTitulo {
  bool semDatas = true;  // all four empty: no such dates at all
  int mora = 0, desconto = 0, abatimento = 0, protesto = 0;

  // All four empty, or all four whole numbers; anything else raises
  // EPrazoInvalido naming the first text that is not a number. Checked
  // before any título is built, so a bad count writes nothing.
  static TPrazosTitulo Ler(const QString& mora, const QString& desconto, const QString& abatimento,
                           const QString& protesto);

  // Mora, discount, abatement and protest dates of a título whose due date
  // is set.
  void Aplicar(TTitulo& t) const;
};

class EPrazoInvalido : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
