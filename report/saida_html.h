#pragma once
#include <QString>

#include "renderizador.h"

// Pages as HTML: one block per page, every object placed in millimetres,
// pictures inlined, so the file stands alone.
class TSaidaHtml : public TSaidaDesenho {
 public:
  void IniciarPagina(double largura, double altura) override;
  void FinalizarPagina() override;
  void Texto(const QRectF& caixa, const QString& texto, const TObjetoRelatorio& estilo) override;
  void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) override;
  void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) override;
  void Barra(const QRectF& caixa) override;
  void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) override;

  // The whole document.
  QString Documento(const QString& titulo) const;

 private:
  QString fCorpo;
};
