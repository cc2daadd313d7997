#pragma once
#include <QString>

#include "renderizador.h"

// Pages as HTML: one block per page, every object placed in millimetres,
// pictures inlined, so the file stands alone. The page rule gives the
// sheet the template's size with no margin, so a browser prints it 1:1
// (no shrinking to fit a margin that would thin the barcode's bars), one
// page per sheet, colours and bars included.
class TSaidaHtml : public TSaidaDesenho {
 public:
  void IniciarPagina(double largura, double altura) override;
  void FinalizarPagina() override;
  void Texto(const TTextoDiagramado& texto, const TObjetoRelatorio& estilo) override;
  void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) override;
  void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) override;
  void CodigoBarras(const QRectF& simbolo, const std::vector<QRectF>& barras) override;
  void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) override;

  // The whole document.
  QString Documento(const QString& titulo) const;

 private:
  QString fCorpo;
  double fLargura = 0, fAltura = 0;  // the first page's, for the page rule
};
