#pragma once
#include <QWidget>
#include <functional>

#include "dialogos.h"

class QAbstractButton;
class QAbstractItemView;
class QCheckBox;
class QModelIndex;

// What every tab of the main window shares: its controls' handlers run
// protected, so that whatever one raises is shown in the error dialog,
// naming the operation, and the program goes on.
class TAba : public QWidget {
  Q_OBJECT
 public:
  TAba(TDialogos& dialogos, QWidget* pai);

 protected:
  void Proteger(const std::function<void()>& acao, const QString& operacao);
  // A button's (or radio button's) click.
  void AoClicar(QAbstractButton* botao, std::function<void()> acao, const QString& operacao);
  // A click on a grid's cell.
  void AoClicar(QAbstractItemView* grade, std::function<void(const QModelIndex&)> acao, const QString& operacao);
  // Every change of a check box's state, by the operator or not.
  void AoMudar(QCheckBox* caixa, std::function<void()> acao, const QString& operacao);

  TDialogos& fDialogos;
};
