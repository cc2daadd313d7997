/*
 * Paints each visible tab as a filled, outlined rectangle with its caption, sized by tabSizeHint
 * from the bar's font.
 */
#include "barra_abas.h"

#include <QPainter>

namespace {
const QColor kFundo(215, 228, 242);  // the system's inactive-caption gradient colour
}

QSize TBarraAbas::tabSizeHint(int indice) const {
  const QFontMetrics fm(font());
  // A 40-pixel caption in a 13-pixel-high font gives a 56 by 21 tab.
  return {fm.horizontalAdvance(tabText(indice)) + 16, fm.height() + 8};
}

void TBarraAbas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    const QRect r = tabRect(i);
    p.fillRect(r, kFundo);
    p.setPen(i == currentIndex() ? Qt::black : QColor(120, 140, 160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    const QFontMetrics fm(font());
    p.drawText(r.topLeft() + QPoint(5, 3 + fm.ascent()), tabText(i));
  }
}
