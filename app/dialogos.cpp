/*
 * Opens modal Qt standard dialogs parented to fPai. A null parent gives top-level windows.
 * Information and error boxes are titled with the application's display name.
 */
#include "dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

void TDialogosQt::Informar(const QString& texto) {
  QMessageBox::information(fPai, QApplication::applicationDisplayName(), texto);
}

bool TDialogosQt::Perguntar(const QString& titulo, const QString& texto) {
  // Any close other than an explicit Yes, such as Escape or No, returns false.
  return QMessageBox::question(fPai, titulo, texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TDialogosQt::Erro(const QString& texto) {
  QMessageBox::critical(fPai, QApplication::applicationDisplayName(), texto);
}

QString TDialogosQt::EscolherArquivo() { return QFileDialog::getOpenFileName(fPai); }

QString TDialogosQt::EscolherPasta(const QString& titulo, const QString& inicial) {
  return QFileDialog::getExistingDirectory(fPai, titulo, inicial);
}

std::optional<QString> TDialogosQt::PerguntarTexto(const QString& titulo, const QString& rotulo,
                                                   const QString& inicial) {
  bool ok = false;
  const QString t = QInputDialog::getText(fPai, titulo, rotulo, QLineEdit::Normal, inicial, &ok);
  // ok tells a cancel apart from an accepted empty text: OK on an empty box returns an empty
  // string, not none.
  if (!ok) return std::nullopt;
  return t;
}
