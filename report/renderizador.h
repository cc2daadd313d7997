#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>

#include "modelo_relatorio.h"
#include "tabelas_relatorio.h"

// Where a page is drawn: a painter device, or HTML. Coordinates are in
// millimetres from the page's top-left corner.
class TSaidaDesenho {
 public:
  virtual ~TSaidaDesenho() = default;
  virtual void IniciarPagina(double largura, double altura) = 0;
  virtual void FinalizarPagina() = 0;
  virtual void Texto(const QRectF& caixa, const QString& texto, const TObjetoRelatorio& estilo) = 0;
  virtual void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) = 0;
  virtual void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) = 0;
  // A solid black bar of a barcode, no outline.
  virtual void Barra(const QRectF& caixa) = 0;
  virtual void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) = 0;
};

// Lays the template's band once per row of its table, as many per page as
// the template says, and draws pages on any output.
class TRenderizador {
 public:
  // `figura` answers the picture objects by name (the bank logos) and by
  // file name; an empty image draws nothing.
  using TFornecedorFigura = std::function<QImage(const TObjetoRelatorio& objeto, const QString& arquivo)>;

  TRenderizador(const TModeloRelatorio& modelo, const TTabelasRelatorio& tabelas, TFornecedorFigura figura);
  int Paginas() const;
  double Largura() const { return fModelo.largura; }
  double Altura() const { return fModelo.altura; }
  void Desenhar(int pagina, TSaidaDesenho& saida) const;

 private:
  void DesenharObjeto(const TObjetoRelatorio& o, double dx, double dy, int linha, TSaidaDesenho& saida) const;

  const TModeloRelatorio& fModelo;
  const TTabelasRelatorio& fTabelas;
  TFornecedorFigura fFigura;
  int fLinhas = 0;
};
