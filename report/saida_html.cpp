/*
 * Writes pages as one standalone HTML document, passing it to a callback in pieces. The head,
 * whose page rule takes its size from the first page, is written at the first IniciarPagina, or by
 * Concluir when there was no page. Each page is built in fPagina as absolutely placed blocks in
 * millimetres, and it is sent and cleared at FinalizarPagina. Barcodes and QR codes become SVG
 * paths, and pictures are inlined as base64 PNG, cached by image key across pages. Calls must run
 * IniciarPagina, then the drawing calls, then FinalizarPagina for each page, and Concluir after
 * the last page.
 */
#include "saida_html.h"

#include <QBuffer>
#include <QByteArray>
#include <utility>

namespace {

// Fixed three decimals with a dot: 12.5 gives "12.500mm".
QString Mm(double v) { return QString::number(v, 'f', 3) + QStringLiteral("mm"); }

// The Liberation fonts have the widths of the fonts Windows ships: a
// browser without them still breaks no line of the layout.
QString Familias(const QString& fonte) {
  const std::pair<const char*, const char*> gemeas[] = {
      {"Liberation Sans", "Arial,sans-serif"}, {"Liberation Serif", "'Times New Roman',serif"}, {"Liberation Mono", "'Courier New',monospace"}};
  for (const auto& [liberation, windows] : gemeas)
    if (fonte == QLatin1String(liberation)) return QStringLiteral("'%1',%2").arg(fonte, QLatin1String(windows));
  // Any other font falls back to the generic sans-serif family.
  return QStringLiteral("'%1',sans-serif").arg(fonte);
}

QString Caixa(const QRectF& c) {
  // These CSS positions work because the head's style makes every direct child of a page block
  // absolute.
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;").arg(Mm(c.left()), Mm(c.top()), Mm(c.width()), Mm(c.height()));
}

}  // namespace

TSaidaHtml::TSaidaHtml(QString titulo, std::function<void(const QByteArray&)> escrever)
    : fTitulo(std::move(titulo)), fEscrever(std::move(escrever)) {}

void TSaidaHtml::IniciarPagina(double largura, double altura) {
  // The head is written only once, with the first page's size.
  if (!fComCabecalho) Cabecalho(largura, altura);
  // Replaces any previous content: a new page starts empty.
  fPagina = QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">\n").arg(Mm(largura), Mm(altura));
}

void TSaidaHtml::FinalizarPagina() {
  fPagina += QStringLiteral("</div>\n");
  fEscrever(fPagina.toUtf8());
  fPagina.clear();
}

void TSaidaHtml::Texto(const TTextoDiagramado& t, const TObjetoRelatorio& e) {
  if (t.linhas.empty()) return;
  const char* alinha = e.alinhamento == TAlinhamento::Centro ? "center" : e.alinhamento == TAlinhamento::Direita ? "right" : "left";
  // The head's style hides overflow for every child of a page, so a box of zero width or height
  // switches it back to visible; otherwise the text would not show.
  fPagina += QStringLiteral(
                "<div class=\"t\" style=\"%1text-align:%2;font-family:%3;font-size:%4pt;font-weight:%5;"
                "font-style:%6;color:%7%8\">")
                .arg(Caixa(t.caixa), QString::fromLatin1(alinha), Familias(e.fonte).toHtmlEscaped(), QString::number(t.tamanho, 'g', 4),
                     e.negrito ? QStringLiteral("bold") : QStringLiteral("normal"),
                     e.italico ? QStringLiteral("italic") : QStringLiteral("normal"), e.cor.name(),
                     t.caixa.width() > 0 && t.caixa.height() > 0 ? QString() : QStringLiteral(";overflow:visible"));
  // The lines as laid out, each in its place: the browser neither wraps
  // nor moves them.
  for (const TLinhaTexto& l : t.linhas) {
    // Empty lines are skipped; each other line is placed relative to the top of its text box.
    if (l.texto.isEmpty()) continue;
    // A line-height equal to the height places the line's text within its laid-out strip.
    fPagina += QStringLiteral("<div style=\"top:%1;height:%2;line-height:%2\">%3</div>")
                  .arg(Mm(l.caixa.top() - t.caixa.top()), Mm(l.caixa.height()), l.texto.toHtmlEscaped());
  }
  fPagina += QStringLiteral("</div>\n");
}

void TSaidaHtml::Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) {
  // Boletos draw only horizontal and vertical rules.
  const bool horizontal = qAbs(ate.y() - de.y()) < qAbs(ate.x() - de.x());
  // The rule becomes a rectangle of thickness espessura, centred on the line: from (10, 50) to
  // (60, 50) at 0.4 gives left 10, top 49.8, width 50 and height 0.4.
  const QRectF r = horizontal ? QRectF(qMin(de.x(), ate.x()), de.y() - espessura / 2, qAbs(ate.x() - de.x()), espessura)
                              : QRectF(de.x() - espessura / 2, qMin(de.y(), ate.y()), espessura, qAbs(ate.y() - de.y()));
  // A dashed rule is drawn as a dashed top or left border; a solid rule is drawn as a filled
  // background.
  const QString estilo = tracejada ? QStringLiteral("border-%1:%2 dashed %3;").arg(horizontal ? "top" : "left", Mm(espessura), cor.name())
                                   : QStringLiteral("background:%1;").arg(cor.name());
  fPagina += QStringLiteral("<div style=\"%1%2\"></div>\n").arg(Caixa(r), estilo);
}

void TSaidaHtml::Retangulo(const QRectF& c, double espessura, const QColor& cor, const QColor& preenchimento) {
  // With border-box, the border is drawn inside the laid-out box, which keeps its size.
  QString estilo = Caixa(c) + QStringLiteral("box-sizing:border-box;");
  // An invalid fill colour leaves the box with no background.
  if (preenchimento.isValid()) estilo += QStringLiteral("background:%1;").arg(preenchimento.name());
  if (espessura > 0) estilo += QStringLiteral("border:%1 solid %2;").arg(Mm(espessura), cor.name());
  fPagina += QStringLiteral("<div style=\"%1\"></div>\n").arg(estilo);
}

// One drawing for the whole symbol, in millimetres: its bars keep their
// widths whatever the browser's pixel grid, and a drawing's fill prints
// even where a browser leaves backgrounds out.
void TSaidaHtml::CodigoBarras(const QRectF& s, const std::vector<QRectF>& barras) {
  QString caminho;
  for (const QRectF& b : barras)
    caminho += QStringLiteral("M%1 0h%2v%3h-%2z").arg(QString::number(b.left() - s.left(), 'f', 4),
                                                      QString::number(b.width(), 'f', 4), QString::number(s.height(), 'f', 3));
  fPagina += QStringLiteral(
                "<svg class=\"barras\" style=\"%1\" width=\"%2\" height=\"%3\" viewBox=\"0 0 %4 %5\" "
                "preserveAspectRatio=\"none\"><path fill=\"#000\" d=\"%6\"/></svg>\n")
                .arg(Caixa(s), Mm(s.width()), Mm(s.height()), QString::number(s.width(), 'f', 4),
                     QString::number(s.height(), 'f', 3), caminho);
}

// A drawing too, in millimetres, its modules' edges kept sharp.
void TSaidaHtml::QrCode(const QRectF& s, const std::vector<QRectF>& modulos) {
  QString caminho;
  for (const QRectF& m : modulos)
    caminho += QStringLiteral("M%1 %2h%3v%4h-%3z")
                   .arg(QString::number(m.left() - s.left(), 'f', 4), QString::number(m.top() - s.top(), 'f', 4),
                        QString::number(m.width(), 'f', 4), QString::number(m.height(), 'f', 4));
  fPagina += QStringLiteral(
                "<svg class=\"qrcode\" style=\"%1\" width=\"%2\" height=\"%3\" viewBox=\"0 0 %4 %5\" "
                "shape-rendering=\"crispEdges\"><path fill=\"#000\" d=\"%6\"/></svg>\n")
                .arg(Caixa(s), Mm(s.width()), Mm(s.height()), QString::number(s.width(), 'f', 4),
                     QString::number(s.height(), 'f', 4), caminho);
}

void TSaidaHtml::Imagem(const QRectF& c, const QImage& imagem, bool manterProporcao) {
  // Images are keyed by cacheKey, so the same QImage is encoded only once.
  auto figura = fFiguras.constFind(imagem.cacheKey());
  if (figura == fFiguras.cend()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    // Pictures that change from page to page are not kept for long.
    if (fFiguras.size() >= 16) fFiguras.clear();
    figura = fFiguras.insert(imagem.cacheKey(), QString::fromLatin1(png.toBase64()));
  }
  fPagina += QStringLiteral("<img style=\"%1object-fit:%2\" src=\"data:image/png;base64,%3\">\n")
                .arg(Caixa(c), manterProporcao ? QStringLiteral("contain") : QStringLiteral("fill"), *figura);
}

void TSaidaHtml::Cabecalho(double largura, double altura) {
  // The flag is set first, so the head is never written twice.
  fComCabecalho = true;
  // An A4 template names its sheet, so that a browser chooses A4 paper.
  const bool a4 = qAbs(largura - 210) < 0.01 && qAbs(altura - 297) < 0.01;
  // A zero size, as Concluir passes when there were no pages, also gives A4.
  const QString folha = a4 || largura <= 0 ? QStringLiteral("A4") : Mm(largura) + u' ' + Mm(altura);
  // In print, the page margins and grey background are removed, and each page block after the
  // first starts a new sheet.
  fEscrever(QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
             "<style>\n"
             "@page{size:%2;margin:0}\n"
             "*{-webkit-print-color-adjust:exact;print-color-adjust:exact}\n"
             "html,body{margin:0;padding:0}\n"
             "body{background:#888}\n"
             ".pagina{position:relative;overflow:hidden;background:#fff;margin:5mm auto}\n"
             ".pagina>*{position:absolute;margin:0;overflow:hidden}\n"
             ".t>div{position:absolute;left:0;width:100%;white-space:pre}\n"
             "@media print{body{background:none}.pagina{margin:0;break-inside:avoid}"
             ".pagina+.pagina{break-before:page}}\n"
             "</style>\n"
             "</head>\n<body>\n")
                .arg(fTitulo.toHtmlEscaped(), folha)
                .toUtf8());
}

void TSaidaHtml::Concluir() {
  // A document with no page still gets its head, so the output is complete HTML.
  if (!fComCabecalho) Cabecalho(0, 0);
  // This must follow the last FinalizarPagina, or that page's block would come after the closing
  // tags.
  fEscrever("</body>\n</html>\n");
}
