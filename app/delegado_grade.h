#pragma once
#include <QStyledItemDelegate>
#include <functional>

#include "modelo_cadeia.h"

// How the program paints its título grids: the tick column `C` as a check
// box in the cell shrunk by 2 pixels (marked for "T"), and, where a grid asks
// for it, some rows in red (white on red when selected).
class TDelegadoGrade : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using TRealce = std::function<bool(int linha)>;
  TDelegadoGrade(TModeloCadeia& modelo, TRealce realce = {}, QObject* pai = nullptr);
  void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

 private:
  TModeloCadeia& fModelo;
  TRealce fRealce;
};
