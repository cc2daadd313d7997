#include "saida_painter.h"

#include <QPainterPath>

TSaidaPainter::TSaidaPainter(QPainter& painter, double dpi, std::function<void()> novaPagina)
    : fPainter(painter), fDpi(dpi), fEscala(dpi / 25.4), fNovaPagina(std::move(novaPagina)) {}

QRectF TSaidaPainter::Px(const QRectF& mm) const {
  return {mm.left() * fEscala, mm.top() * fEscala, mm.width() * fEscala, mm.height() * fEscala};
}

void TSaidaPainter::IniciarPagina(double, double) {
  if (!fPrimeira && fNovaPagina) fNovaPagina();
  fPrimeira = false;
}

void TSaidaPainter::Texto(const TTextoDiagramado& t, const TObjetoRelatorio& e) {
  if (t.linhas.empty()) return;
  // The painter works in the layout's units and the font asks for the
  // layout's pixel size: a device of another resolution scales the glyphs
  // but keeps the advances that the layout measured. With the device's own
  // size, Qt would round the pixel size (2 % wider lines at 160 dpi).
  const double k = fDpi / kDpiDiagramacao;
  const double unidades = kDpiDiagramacao / 25.4;  // per millimetre
  auto emUnidades = [unidades](const QRectF& mm) {
    return QRectF(mm.left() * unidades, mm.top() * unidades, mm.width() * unidades, mm.height() * unidades);
  };
  fPainter.save();
  fPainter.scale(k, k);
  // Fonts take the device's own resolution (a whole number) for points.
  const int dpiFonte = fPainter.device() != nullptr ? fPainter.device()->logicalDpiY() : qRound(fDpi);
  fPainter.setFont(FonteDoTexto(e, t.tamanho * kDpiDiagramacao / dpiFonte));
  fPainter.setPen(e.cor);
  // A box of no width or height shows the text whole, as it is drawn; a
  // text known to lie inside its box is not cut either (in a PDF each cut
  // was a path and a reset of the graphics state: a quarter of the bytes).
  if (!t.dentro && t.caixa.width() > 0 && t.caixa.height() > 0) fPainter.setClipRect(emUnidades(t.caixa));
  const int alinha = e.alinhamento == TAlinhamento::Centro    ? Qt::AlignHCenter
                     : e.alinhamento == TAlinhamento::Direita ? Qt::AlignRight
                                                              : Qt::AlignLeft;
  for (const TLinhaTexto& l : t.linhas)
    if (!l.texto.isEmpty()) fPainter.drawText(emUnidades(l.caixa), alinha | Qt::AlignTop | Qt::TextDontClip, l.texto);
  fPainter.restore();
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

void TSaidaPainter::CodigoBarras(const QRectF&, const std::vector<QRectF>& barras) {
  for (const QRectF& b : barras) fPainter.fillRect(Px(b), Qt::black);
}

void TSaidaPainter::Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) {
  QRectF alvo = Px(caixa);
  if (manterProporcao && !imagem.isNull()) {
    QSizeF s = imagem.size();
    s.scale(alvo.size(), Qt::KeepAspectRatio);
    alvo = QRectF(alvo.center() - QPointF(s.width() / 2, s.height() / 2), s);
  }
  fPainter.drawImage(alvo, imagem);
}

// One shape for the whole symbol: a reader sees no hairline between two
// modules, as separate fills may leave where they meet. On pictures the
// edges fall on whole pixels, with no grey a reader must guess about.
void TSaidaPainter::QrCode(const QRectF&, const std::vector<QRectF>& modulos) {
  QPainterPath forma;
  forma.setFillRule(Qt::WindingFill);
  for (const QRectF& m : modulos) forma.addRect(Px(m));
  fPainter.save();
  fPainter.setRenderHint(QPainter::Antialiasing, false);
  fPainter.fillPath(forma, Qt::black);
  fPainter.restore();
}
