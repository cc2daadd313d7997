#pragma once
#include <QStyledItemDelegate>
#include <functional>

#include "modelo_cadeia.h"

// How the program paints its grids: money as "1.234,56" to the right, dates
// as dd/mm/aaaa whatever the system's locale; the tick column `C` as a check
// box in the cell shrunk by 2 pixels (marked for "T"); and, where a grid asks
// for it, some rows in red (white on red when selected).
class TDelegadoGrade : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using TRealce = std::function<bool(int linha)>;
  TDelegadoGrade(TModeloCadeia& modelo, TRealce realce = {}, QObject* pai = nullptr);
  void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  // A cell's text and alignment as they are painted.
  QStyleOptionViewItem Celula(const QModelIndex& indice) const {
    QStyleOptionViewItem o;
    initStyleOption(&o, indice);
    return o;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

 private:
  TModeloCadeia& fModelo;
  TRealce fRealce;
};
