#pragma once
#include <QString>
#include <memory>

#include "dinheiro.h"

class QProgressDialog;
class QWidget;

// Progress of an operation over many títulos: how many of how many, and the
// amount handled so far. The window is repainted while it runs, but takes
// no input until it ends.
class TProgresso {
 public:
  explicit TProgresso(QWidget* dono);
  ~TProgresso();

  void Iniciar(const QString& operacao, int total);
  // One more título done, of this amount.
  void Avancar(Dinheiro valor = {});
  void Terminar();

  int Feitos() const { return fFeitos; }
  int Total() const { return fTotal; }
  // What the dialog shows now ("12 de 300 títulos - R$ 4.567,89").
  QString Texto() const;

 private:
  void Mostrar();
  QWidget* fDono;
  std::unique_ptr<QProgressDialog> fDialogo;
  QString fOperacao;
  int fFeitos = 0, fTotal = 0;
  Dinheiro fSoma;
};

// Starts on construction and ends with the scope, also on error.
class TEtapaProgresso {
 public:
  TEtapaProgresso(TProgresso& p, const QString& operacao, int total) : fP(p) { fP.Iniciar(operacao, total); }
  ~TEtapaProgresso() { fP.Terminar(); }
  void Avancar(Dinheiro valor = {}) { fP.Avancar(valor); }

 private:
  TProgresso& fP;
};
