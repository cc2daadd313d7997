/*
 * Lays out report pages from a template and its tables, then hands each laid-out object to a
 * drawing output. The constructor counts the rows of the band's table and the pages those rows
 * fill. Diagramar(int) places the template's page objects once, then the band's objects once per
 * row on that page, each shifted down by its slot. Diagramar for one object tests its conditions,
 * expands its content and builds a TItem. Desenhar sends the items to a TSaidaDesenho by object
 * type, and Conferir lays out every page only to raise any layout error early.
 */
#include "renderizador.h"

#include <stdexcept>

#include "codigo_barras_itf.h"
#include "expressao.h"
#include "qrcode.h"

namespace {

// Three significant digits, with a comma as the decimal mark: 7.25 gives "7,25" and 12.5 gives
// "12,5".
QString Pontos(double tamanho) { return QString::number(tamanho, 'g', 3).replace(u'.', u','); }

}  // namespace

TRenderizador::TRenderizador(const TModeloRelatorio& modelo, const TTabelasRelatorio& tabelas, TFornecedorFigura figura)
    : fModelo(modelo), fTabelas(tabelas), fFigura(std::move(figura)) {
  const TTabelaRelatorio* t = fTabelas.Tabela(fModelo.banda.tabela);
  // A band whose table is not found has no rows, and so no pages.
  fLinhas = t != nullptr ? static_cast<int>(t->linhas.size()) : 0;
  const int porPagina = fModelo.banda.porPagina;
  // Ceiling division: 25 rows at 10 per page give (25 + 9) / 10 = 3 pages. A porPagina of zero or
  // less gives no pages, so Diagramar(int) and Desenhar throw for any number.
  fPaginas = porPagina > 0 ? (fLinhas + porPagina - 1) / porPagina : 0;
}

std::vector<TRenderizador::TItem> TRenderizador::Diagramar(int numero) const {
  if (numero < 0 || numero >= fPaginas) throw std::out_of_range("página inexistente");
  const TBandaRelatorio& b = fModelo.banda;
  const int primeira = numero * b.porPagina;
  std::vector<TItem> pagina;
  TItem item;
  for (const auto& o : fModelo.pagina)
    if (Diagramar(o, 0, primeira, item)) pagina.push_back(std::move(item));
  // The last page may be partial: with 25 rows at 10 per page, page 2 lays only rows 20 to 24.
  for (int k = 0; k < b.porPagina && primeira + k < fLinhas; ++k) {
    // Each row's slot starts one band height plus spacing below the previous one: with y 20,
    // altura 90 and espacamento 5, row k = 2 is shifted by 20 + 2 * 95 = 210.
    const double dy = b.y + k * (b.altura + b.espacamento);
    for (const auto& o : b.objetos)
      if (Diagramar(o, dy, primeira + k, item)) pagina.push_back(std::move(item));
  }
  return pagina;
}

void TRenderizador::Conferir() const {
  // The items are discarded; only the exceptions thrown by the layout matter here.
  for (int i = 0; i < fPaginas; ++i) Diagramar(i);
}

// The título of a row as the operator knows it: its document number and
// the nosso número printed on the slip.
QString TRenderizador::Titulo(int linha) const {
  const QString tabela = fModelo.banda.tabela;
  auto campo = [&](const char* nome) {
    // Reads the band table's field on this row, formatted with no format and trimmed, so a blank
    // field counts as empty.
    return FormatarValor(ValorReferido(tabela + u'.' + QLatin1String(nome), fTabelas, tabela, linha), {}).trimmed();
  };
  const QString documento = campo("NumeroDocumento"), nosso = campo("NossoNum");
  // With neither field, the row's position from 1 is used: row 2 gives "do 3º título".
  if (documento.isEmpty() && nosso.isEmpty()) return QStringLiteral("do %1º título").arg(linha + 1);
  if (documento.isEmpty()) return QStringLiteral("do título de nosso número %1").arg(nosso);
  if (nosso.isEmpty()) return QStringLiteral("do título \"%1\"").arg(documento);
  return QStringLiteral("do título \"%1\" (nosso número %2)").arg(documento, nosso);
}

bool TRenderizador::Diagramar(const TObjetoRelatorio& o, double dy, int linha, TItem& item) const {
  const QString& tabela = fModelo.banda.tabela;
  // `se` keeps the object only when its reference has a value, and `sem` keeps it only when the
  // reference has none. A false return leaves the object off this row.
  if (!o.se.isEmpty() && !TemValor(ValorReferido(o.se, fTabelas, tabela, linha))) return false;
  if (!o.sem.isEmpty() && TemValor(ValorReferido(o.sem, fTabelas, tabela, linha))) return false;
  // The caller reuses one TItem across calls, so it is cleared before it is filled.
  item = TItem{};
  item.objeto = &o;
  item.caixa = QRectF(o.x, o.y + dy, o.l, o.a);
  switch (o.tipo) {
    case TTipoObjeto::Texto: {
      TFaltaDeEspaco falta;
      if (!DiagramarTexto(ExpandirConteudo(o.conteudo, fTabelas, tabela, linha), item.caixa, o, item.texto, &falta,
                          &fMemoria)) {
        const QString quadro = o.nome.isEmpty() ? QStringLiteral("da linha %1 do modelo").arg(o.linhaModelo)
                                                : QStringLiteral("\"%1\"").arg(o.nome);
        throw std::runtime_error(QStringLiteral("O texto não cabe no quadro %1 %2: com letra de %3 pt ocupa %4 linhas "
                                                "e o quadro comporta %5. Encurte o texto: nada foi gerado nem impresso.")
                                     .arg(quadro, Titulo(linha), Pontos(falta.tamanho), QString::number(falta.linhas),
                                          QString::number(falta.cabem))
                                     .toStdString());
      }
      // A text that lays out to no lines produces no item.
      return !item.texto.linhas.empty();
    }
    case TTipoObjeto::Linha:
      item.de = {o.x, o.y + dy};
      item.ate = {o.x2, o.y2 + dy};
      return true;
    case TTipoObjeto::Caixa:
      return true;
    case TTipoObjeto::Figura: {
      if (o.nome != QStringView(kObjetoQrCodePix)) {
        // Other pictures keep only the expanded file name; the image is fetched from the provider
        // when the page is drawn.
        item.arquivo = ExpandirConteudo(o.conteudo, fTabelas, tabela, linha);
        return true;
      }
      // Shown only for a título that has a code; drawn as vectors, so that
      // its modules stay sharp at any resolution.
      const QString emv = FormatarValor(ValorReferido(tabela + QStringLiteral(".EMV"), fTabelas, tabela, linha), {});
      if (emv.trimmed().isEmpty()) return false;
      try {
        item.barras = ModulosQrCode(CodificarQrCode(emv.toUtf8()), item.caixa);
      } catch (const std::runtime_error& e) {
        // The encoder's message is extended with the título, so the operator can tell which row
        // failed.
        throw std::runtime_error(QStringLiteral("%1 %2").arg(QString::fromUtf8(e.what()), Titulo(linha)).toStdString());
      }
      const double lado = qMin(item.caixa.width(), item.caixa.height());
      // The symbol is drawn in a square with the box's smaller side, centred in the box: a 40 × 30
      // box at (10, 10) becomes a 30 × 30 square at (15, 10).
      item.caixa = QRectF(item.caixa.center() - QPointF(lado / 2, lado / 2), QSizeF(lado, lado));
      return true;
    }
    case TTipoObjeto::Barras: {
      const QString digitos = ExpandirConteudo(o.conteudo, fTabelas, tabela, linha);
      if (digitos.isEmpty()) return false;
      std::vector<double> elementos;
      try {
        elementos = ElementosITF(digitos, o.razao);
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(QStringLiteral("%1 %2").arg(QString::fromUtf8(e.what()), Titulo(linha)).toStdString());
      }
      double modulos = 0;
      // Sums the element widths in narrow-module units.
      for (double e : elementos) modulos += e;
      // A given width stretches the code; otherwise the narrow element sets it.
      const double modulo = o.l > 0 ? o.l / modulos : o.modulo;
      double x = item.caixa.left();
      for (size_t i = 0; i < elementos.size(); ++i) {
        const double w = elementos[i] * modulo;
        // Even indexes are bars and odd ones are spaces; spaces only move x forward.
        if (i % 2 == 0) item.barras.emplace_back(x, item.caixa.top(), w, o.a);
        x += w;
      }
      // The box becomes the symbol actually drawn, from its first bar to the end of its last
      // element.
      item.caixa = QRectF(item.caixa.left(), item.caixa.top(), x - item.caixa.left(), o.a);
      return true;
    }
  }
  return false;
}

void TRenderizador::Desenhar(int pagina, TSaidaDesenho& saida) const {
  // The page is laid out before IniciarPagina, so a layout error throws before the output starts a
  // page.
  const std::vector<TItem> itens = Diagramar(pagina);
  saida.IniciarPagina(fModelo.largura, fModelo.altura);
  for (const TItem& i : itens) {
    const TObjetoRelatorio& o = *i.objeto;
    switch (o.tipo) {
      case TTipoObjeto::Texto:
        saida.Texto(i.texto, o);
        break;
      case TTipoObjeto::Linha:
        saida.Linha(i.de, i.ate, o.espessura, o.cor, o.tracejada);
        break;
      case TTipoObjeto::Caixa:
        saida.Retangulo(i.caixa, o.espessura, o.cor, o.preenchimento);
        break;
      case TTipoObjeto::Figura: {
        if (o.nome == QStringView(kObjetoQrCodePix)) {
          saida.QrCode(i.caixa, i.barras);
          break;
        }
        // If there is no provider, or the provider returns a null image, nothing is drawn.
        const QImage img = fFigura ? fFigura(o, i.arquivo) : QImage();
        if (!img.isNull()) saida.Imagem(i.caixa, img, o.manterProporcao);
        break;
      }
      case TTipoObjeto::Barras:
        saida.CodigoBarras(i.caixa, i.barras);
        break;
    }
  }
  saida.FinalizarPagina();
}
