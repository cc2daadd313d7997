#pragma once
#include <QString>
#include <optional>
#include <stdexcept>

#include "titulo.h"

// The configured day counts that date a título's mora, discount, abatement
// and protest from its due date. An empty count sets no such date; a
// protest of 0 days is no protest at all.
struct TPrazosTitulo {
  std::optional<int> mora, desconto, abatimento, protesto;

  // The largest count each field takes. The banks' records carry the days
  // of protest in two digits, and HSBC's the days before mora in three; the
  // other counts only move a date, and three digits are what the edits hold.
  static constexpr int kMaximoMora = 999, kMaximoDesconto = 999, kMaximoAbatimento = 999, kMaximoProtesto = 99;

  // The four counts as typed in "CONFIGURAÇÕES". Raises EPrazoInvalido
  // naming every field that is not empty and not a whole number of days in
  // its range, with the range; checked before anything is saved, built or
  // written.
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
