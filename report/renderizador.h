#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "diagramacao.h"
#include "modelo_relatorio.h"
#include "tabelas_relatorio.h"

// Where a page is drawn: a painter device, or HTML. Coordinates are in
// millimetres from the page's top-left corner.
class TSaidaDesenho {
 public:
  virtual ~TSaidaDesenho() = default;
  virtual void IniciarPagina(double largura, double altura) = 0;
  virtual void FinalizarPagina() = 0;
  virtual void Texto(const TTextoDiagramado& texto, const TObjetoRelatorio& estilo) = 0;
  virtual void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) = 0;
  virtual void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) = 0;
  // A barcode: solid black bars, no outline, inside `simbolo` (from the
  // first bar's left edge to the last bar's right edge, bars' height).
  virtual void CodigoBarras(const QRectF& simbolo, const std::vector<QRectF>& barras) = 0;
  virtual void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) = 0;
  // A QR code: its dark modules as solid black rectangles inside `simbolo`
  // (the square with its quiet zone).
  virtual void QrCode(const QRectF& simbolo, const std::vector<QRectF>& modulos) = 0;
};

// Lays the template's band once per row of its table, as many per page as
// the template says, and draws pages on any output.
class TRenderizador {
 public:
  // `figura` answers the picture objects by name (the bank logos) and by
  // file name; an empty image draws nothing. The PIX code's object is not
  // asked for: it is drawn from the row's EMV.
  using TFornecedorFigura = std::function<QImage(const TObjetoRelatorio& objeto, const QString& arquivo)>;

  // A page is laid out when it is drawn and forgotten afterwards, so that
  // an output of any length holds one page at a time. A text that cannot
  // fit its box (see DiagramarTexto) or a barcode that cannot be drawn
  // raises std::runtime_error naming the título and the box: from
  // Desenhar, for the page it is on, or from Conferir for any page.
  TRenderizador(const TModeloRelatorio& modelo, const TTabelasRelatorio& tabelas, TFornecedorFigura figura);
  int Paginas() const { return fPaginas; }
  double Largura() const { return fModelo.largura; }
  double Altura() const { return fModelo.altura; }
  // Lays every page out and keeps nothing: outputs that cannot be taken
  // back (a printer, a preview) run it before they begin.
  void Conferir() const;
  void Desenhar(int pagina, TSaidaDesenho& saida) const;

 private:
  // One object as laid out for one row.
  struct TItem {
    const TObjetoRelatorio* objeto = nullptr;
    QRectF caixa;
    QPointF de, ate;                // a line
    TTextoDiagramado texto;         // a text
    QString arquivo;                // a picture's file name
    std::vector<QRectF> barras;     // a barcode's bars, a QR code's modules
  };
  bool Diagramar(const TObjetoRelatorio& o, double dy, int linha, TItem& item) const;
  std::vector<TItem> Diagramar(int pagina) const;
  QString Titulo(int linha) const;

  const TModeloRelatorio& fModelo;
  const TTabelasRelatorio& fTabelas;
  TFornecedorFigura fFigura;
  int fLinhas = 0, fPaginas = 0;
  mutable TMemoriaDiagramacao fMemoria;
};
