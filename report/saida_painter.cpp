#include "saida_painter.h"

TSaidaPainter::TSaidaPainter(QPainter& painter, double dpi, std::function<void()> novaPagina)
    : fPainter(painter), fEscala(dpi / 25.4), fNovaPagina(std::move(novaPagina)) {}

QRectF TSaidaPainter::Px(const QRectF& mm) const {
  return {mm.left() * fEscala, mm.top() * fEscala, mm.width() * fEscala, mm.height() * fEscala};
}

void TSaidaPainter::IniciarPagina(double, double) {
  if (!fPrimeira && fNovaPagina) fNovaPagina();
  fPrimeira = false;
}

void TSaidaPainter::Texto(const QRectF& caixa, const QString& texto, const TObjetoRelatorio& e) {
  if (texto.isEmpty()) return;
  QFont f(e.fonte);
  f.setPointSizeF(e.tamanho);
  f.setBold(e.negrito);
  f.setItalic(e.italico);
  fPainter.setFont(f);
  fPainter.setPen(e.cor);
  int flags = e.alinhamento == TAlinhamento::Centro    ? Qt::AlignHCenter
              : e.alinhamento == TAlinhamento::Direita ? Qt::AlignRight
                                                       : Qt::AlignLeft;
  flags |= e.vertical == TAlinhamentoVertical::Meio   ? Qt::AlignVCenter
           : e.vertical == TAlinhamentoVertical::Base ? Qt::AlignBottom
                                                      : Qt::AlignTop;
  if (e.quebra) flags |= Qt::TextWordWrap;
  fPainter.drawText(Px(caixa), flags, texto);
}

void TSaidaPainter::Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) {
  QPen pen(cor, espessura * fEscala, tracejada ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
  fPainter.setPen(pen);
  fPainter.drawLine(Px(de), Px(ate));
}

void TSaidaPainter::Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) {
  if (preenchimento.isValid()) fPainter.fillRect(Px(caixa), preenchimento);
  if (espessura > 0) {
    fPainter.setPen(QPen(cor, espessura * fEscala));
    fPainter.setBrush(Qt::NoBrush);
    fPainter.drawRect(Px(caixa));
  }
}

void TSaidaPainter::Barra(const QRectF& caixa) { fPainter.fillRect(Px(caixa), Qt::black); }

void TSaidaPainter::Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) {
  QRectF alvo = Px(caixa);
  if (manterProporcao && !imagem.isNull()) {
    QSizeF s = imagem.size();
    s.scale(alvo.size(), Qt::KeepAspectRatio);
    alvo = QRectF(alvo.center() - QPointF(s.width() / 2, s.height() / 2), s);
  }
  fPainter.drawImage(alvo, imagem);
}
