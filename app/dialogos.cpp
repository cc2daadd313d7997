#include "dialogos.h"

#include <QApplication>
#include <QMessageBox>

void TDialogosQt::Informar(const QString& texto) {
  QMessageBox::information(fPai, QApplication::applicationDisplayName(), texto);
}

bool TDialogosQt::Perguntar(const QString& titulo, const QString& texto) {
  return QMessageBox::question(fPai, titulo, texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TDialogosQt::Erro(const QString& texto) {
  QMessageBox::critical(fPai, QApplication::applicationDisplayName(), texto);
}
