/*
 * Paints each grid cell from the chain behind the model rather than from the model's display text.
 * initStyleOption rewrites the text of money columns and date cells in the Brazilian format and
 * right-aligns money. paint calls it on its own copy of the option, so painted text and measured
 * text follow one rule. The tick column skips the item style and is drawn as a bare check box.
 * Rows picked by the highlight callback get red text.
 */
#include "delegado_grade.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "formato_br.h"

TDelegadoGrade::TDelegadoGrade(TModeloCadeia& modelo, TRealce realce, QObject* pai)
    : QStyledItemDelegate(pai), fModelo(modelo), fRealce(std::move(realce)) {}

void TDelegadoGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcao, indice);
  const TCadeia& cadeia = fModelo.Cadeia();
  const int coluna = indice.column();
  // A column index past the chain's fields keeps the text and alignment the base class already
  // set.
  if (coluna < 0 || coluna >= cadeia.Campos().size()) return;
  const QVariant valor = cadeia.Campo(indice.row(), cadeia.Campos()[coluna]);
  const bool decimal = cadeia.Decimal(coluna);
  // Only decimal columns and date or date-time values are reformatted; every other value keeps the
  // base class's text.
  if (decimal || valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
    opcao->text = TextoDaCelula(valor, decimal);
  // Amounts line up on their cents.
  if (decimal) opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TDelegadoGrade::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  const bool selecionada = opcao.state & QStyle::State_Selected;
  if (indice.column() == fModelo.ColunaDoCampo(QStringLiteral("C"))) {
    // The background is filled by hand because no item style runs for this column, so a selected
    // row still shows its highlight behind the box.
    p->fillRect(opcao.rect, selecionada ? opcao.palette.highlight() : opcao.palette.base());
    QStyleOptionButton caixa;
    caixa.rect = opcao.rect.adjusted(2, 2, -2, -2);
    // Anything other than exactly "T", including an empty or null value, draws an unticked box.
    const bool marcada = fModelo.Cadeia().Campo(indice.row(), QStringLiteral("C")).toString() == QLatin1String("T");
    caixa.state = QStyle::State_Enabled | (marcada ? QStyle::State_On : QStyle::State_Off);
    const QWidget* w = opcao.widget;
    (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p, w);
    return;
  }
  QStyleOptionViewItem o = opcao;
  initStyleOption(&o, indice);
  // An empty callback means no row is ever highlighted.
  if (fRealce && fRealce(indice.row())) {
    if (selecionada) {
      p->fillRect(o.rect, Qt::red);
      // Dropping the selected state stops the style from painting its selection colour over the
      // red fill drawn just above.
      o.state &= ~QStyle::State_Selected;
      o.palette.setColor(QPalette::Text, Qt::white);
    } else {
      o.palette.setColor(QPalette::Text, Qt::red);
    }
    // Any background the model supplied is dropped, so the red fill (or the view's own base) shows
    // behind the text.
    o.backgroundBrush = Qt::NoBrush;
  }
  const QWidget* w = opcao.widget;
  (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
}
