#include "saida_html.h"

#include <QBuffer>
#include <QByteArray>

namespace {

QString Mm(double v) { return QString::number(v, 'f', 3) + QStringLiteral("mm"); }

QString Caixa(const QRectF& c) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;").arg(Mm(c.left()), Mm(c.top()), Mm(c.width()), Mm(c.height()));
}

}  // namespace

void TSaidaHtml::IniciarPagina(double largura, double altura) {
  fCorpo += QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">\n").arg(Mm(largura), Mm(altura));
}

void TSaidaHtml::FinalizarPagina() { fCorpo += QStringLiteral("</div>\n"); }

void TSaidaHtml::Texto(const QRectF& c, const QString& texto, const TObjetoRelatorio& e) {
  if (texto.isEmpty()) return;
  const char* alinha = e.alinhamento == TAlinhamento::Centro ? "center" : e.alinhamento == TAlinhamento::Direita ? "right" : "left";
  const char* vertical = e.vertical == TAlinhamentoVertical::Meio ? "center" : e.vertical == TAlinhamentoVertical::Base ? "flex-end" : "flex-start";
  fCorpo += QStringLiteral(
                "<div style=\"%1display:flex;flex-direction:column;justify-content:%2;text-align:%3;"
                "font-family:'%4',sans-serif;font-size:%5pt;font-weight:%6;font-style:%7;color:%8;white-space:%9\">"
                "<span>%10</span></div>\n")
                .arg(Caixa(c), QString::fromLatin1(vertical), QString::fromLatin1(alinha), e.fonte)
                .arg(e.tamanho)
                .arg(e.negrito ? QStringLiteral("bold") : QStringLiteral("normal"),
                     e.italico ? QStringLiteral("italic") : QStringLiteral("normal"), e.cor.name(),
                     e.quebra ? QStringLiteral("pre-wrap") : QStringLiteral("pre"), texto.toHtmlEscaped());
}

void TSaidaHtml::Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) {
  // Boletos draw only horizontal and vertical rules.
  const bool horizontal = qAbs(ate.y() - de.y()) < qAbs(ate.x() - de.x());
  const QRectF r = horizontal ? QRectF(qMin(de.x(), ate.x()), de.y() - espessura / 2, qAbs(ate.x() - de.x()), espessura)
                              : QRectF(de.x() - espessura / 2, qMin(de.y(), ate.y()), espessura, qAbs(ate.y() - de.y()));
  const QString estilo = tracejada ? QStringLiteral("border-%1:%2 dashed %3;").arg(horizontal ? "top" : "left", Mm(espessura), cor.name())
                                   : QStringLiteral("background:%1;").arg(cor.name());
  fCorpo += QStringLiteral("<div style=\"%1%2\"></div>\n").arg(Caixa(r), estilo);
}

void TSaidaHtml::Retangulo(const QRectF& c, double espessura, const QColor& cor, const QColor& preenchimento) {
  QString estilo = Caixa(c) + QStringLiteral("box-sizing:border-box;");
  if (preenchimento.isValid()) estilo += QStringLiteral("background:%1;").arg(preenchimento.name());
  if (espessura > 0) estilo += QStringLiteral("border:%1 solid %2;").arg(Mm(espessura), cor.name());
  fCorpo += QStringLiteral("<div style=\"%1\"></div>\n").arg(estilo);
}

void TSaidaHtml::Barra(const QRectF& c) {
  fCorpo += QStringLiteral("<div style=\"%1background:#000\"></div>\n").arg(Caixa(c));
}

void TSaidaHtml::Imagem(const QRectF& c, const QImage& imagem, bool manterProporcao) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "PNG");
  fCorpo += QStringLiteral("<img style=\"%1object-fit:%2\" src=\"data:image/png;base64,%3\">\n")
                .arg(Caixa(c), manterProporcao ? QStringLiteral("contain") : QStringLiteral("fill"),
                     QString::fromLatin1(png.toBase64()));
}

QString TSaidaHtml::Documento(const QString& titulo) const {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
             "<style>\nbody{margin:0;background:#888}\n"
             ".pagina{position:relative;overflow:hidden;background:#fff;margin:5mm auto}\n"
             ".pagina>*{position:absolute;margin:0;overflow:hidden}\n"
             "@media print{body{background:none}.pagina{margin:0;page-break-after:always}}\n</style>\n"
             "</head>\n<body>\n%2</body>\n</html>\n")
      .arg(titulo.toHtmlEscaped(), fCorpo);
}
