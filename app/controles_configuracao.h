#pragma once
#include "configuracao.h"

class QWidget;

// Where the configuration's keys are shown: each key in one edit of one tab
// ("CONFIGURAÇÕES" shows the bank, the carteira, the day counts and the
// messages; the hidden tab the account and the beneficiary).
class TControlesConfiguracao {
 public:
  virtual ~TControlesConfiguracao() = default;
  // The edit of that key on this tab; none when another tab shows it.
  virtual QWidget* Controle(TChaveConfiguracao chave) const = 0;
};

// The keys these controls show, read into `c`; the others stay as they are.
void LerControles(const TControlesConfiguracao& controles, TConfiguracao& c);
// The keys these controls show, written from `c`.
void MostrarNosControles(const TControlesConfiguracao& controles, const TConfiguracao& c);
