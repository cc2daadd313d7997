#pragma once
#include <QPainter>

#include "renderizador.h"

// Draws pages with a QPainter on any device (PDF, printer, image): the
// device's resolution turns millimetres into its units, and texts are
// drawn at the layout's resolution, scaled, so that their lines are as
// wide on every device as the layout measured them.
class TSaidaPainter : public TSaidaDesenho {
 public:
  // `novaPagina` is called between pages (a PDF or printer starts one).
  TSaidaPainter(QPainter& painter, double pontosPorPolegada, std::function<void()> novaPagina = {});
  void IniciarPagina(double largura, double altura) override;
  void FinalizarPagina() override {}
  void Texto(const TTextoDiagramado& texto, const TObjetoRelatorio& estilo) override;
  void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) override;
  void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) override;
  void CodigoBarras(const QRectF& simbolo, const std::vector<QRectF>& barras) override;
  void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) override;
  void QrCode(const QRectF& simbolo, const std::vector<QRectF>& modulos) override;

 private:
  QRectF Px(const QRectF& mm) const;
  QPointF Px(QPointF mm) const { return mm * fEscala; }
  QPainter& fPainter;
  double fDpi;
  double fEscala;  // device units per millimetre
  std::function<void()> fNovaPagina;
  bool fPrimeira = true;
};
