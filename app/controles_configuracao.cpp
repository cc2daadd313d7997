/*
 * Copies values between the configuration and its controls key by key, in both directions. Only
 * line edits and plain text edits are read or written, and a key whose control is neither, or is
 * null, is left alone.
 */
#include "controles_configuracao.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void LerControles(const TControlesConfiguracao& controles, TConfiguracao& c) {
  for (int k = 0; k < cfgQuantidade; ++k) {
    QWidget* w = controles.Controle(static_cast<TChaveConfiguracao>(k));
    if (auto* e = qobject_cast<QLineEdit*>(w)) c.valores[k] = e->text();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) c.valores[k] = m->toPlainText();
  }
}

void MostrarNosControles(const TControlesConfiguracao& controles, const TConfiguracao& c) {
  for (int k = 0; k < cfgQuantidade; ++k) {
    QWidget* w = controles.Controle(static_cast<TChaveConfiguracao>(k));
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(c.valores[k]);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(c.valores[k]);
  }
}
