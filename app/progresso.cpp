/*
 * Reports a long operation's progress in a reused, window-modal dialog without a cancel button.
 * Iniciar resets the counters and range, each Avancar adds one título and its value, and Terminar
 * hides the dialog until the next Iniciar.
 */
#include "progresso.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressDialog>

TProgresso::TProgresso(QWidget* dono) : fDono(dono) {}
TProgresso::~TProgresso() = default;

void TProgresso::Iniciar(const QString& operacao, int total) {
  fOperacao = operacao;
  fFeitos = 0;
  fTotal = total;
  fSoma = Dinheiro();
  if (!fDialogo) {
    fDialogo = std::make_unique<QProgressDialog>(fDono);
    fDialogo->setWindowModality(Qt::WindowModal);
    fDialogo->setCancelButton(nullptr);
    // Without these, reaching the maximum would reset and close the dialog before Terminar.
    fDialogo->setAutoClose(false);
    fDialogo->setAutoReset(false);
    // Short runs finish before anyone could read it.
    fDialogo->setMinimumDuration(400);
    fDialogo->setMinimumWidth(360);
  }
  fDialogo->setWindowTitle(operacao);
  fDialogo->setRange(0, total);
  fDialogo->setValue(0);
  Mostrar();
}

void TProgresso::Avancar(Dinheiro valor) {
  ++fFeitos;
  fSoma += valor;
  Mostrar();
}

void TProgresso::Terminar() {
  if (fDialogo) {
    fDialogo->reset();
    fDialogo->hide();
  }
}

QString TProgresso::Texto() const {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  QString t = QStringLiteral("%1 de %2 títulos").arg(fFeitos).arg(fTotal);
  // The sum is left out while it is zero, giving just "3 de 10 títulos".
  if (!fSoma.Zero()) t += QStringLiteral(" - R$ ") + br.toString(fSoma.ComoDouble(), 'f', 2);
  return t;
}

void TProgresso::Mostrar() {
  if (!fDialogo) return;
  fDialogo->setLabelText(fOperacao + QStringLiteral("\n") + Texto());
  fDialogo->setValue(fFeitos);
  // Paint, but let no click start another operation meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
