#pragma once
#include <QPainter>

#include "renderizador.h"

// Draws pages with a QPainter on any device (PDF, printer, image): the
// device's resolution turns millimetres into its units, and fonts keep
// their point sizes.
class TSaidaPainter : public TSaidaDesenho {
 public:
  // `novaPagina` is called between pages (a PDF or printer starts one).
  TSaidaPainter(QPainter& painter, double pontosPorPolegada, std::function<void()> novaPagina = {});
  void IniciarPagina(double largura, double altura) override;
  void FinalizarPagina() override {}
  void Texto(const QRectF& caixa, const QString& texto, const TObjetoRelatorio& estilo) override;
  void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) override;
  void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) override;
  void Barra(const QRectF& caixa) override;
  void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) override;

 private:
  QRectF Px(const QRectF& mm) const;
  QPointF Px(QPointF mm) const { return mm * fEscala; }
  QPainter& fPainter;
  double fEscala;  // device units per millimetre
  std::function<void()> fNovaPagina;
  bool fPrimeira = true;
};
