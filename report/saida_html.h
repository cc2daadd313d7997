#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

#include "renderizador.h"

// Pages as HTML: one block per page, every object placed in millimetres,
// pictures inlined, so the file stands alone. The page rule gives the
// sheet the template's size with no margin, so a browser prints it 1:1
// (no shrinking to fit a margin that would thin the barcode's bars), one
// page per sheet, colours and bars included.
class TSaidaHtml : public TSaidaDesenho {
 public:
  // `escrever` takes the document as it is made, so that no more than a
  // page is held: the head with the first page, each page as it ends, and
  // the end of the document from Concluir.
  TSaidaHtml(QString titulo, std::function<void(const QByteArray&)> escrever);
  void IniciarPagina(double largura, double altura) override;
  void FinalizarPagina() override;
  void Texto(const TTextoDiagramado& texto, const TObjetoRelatorio& estilo) override;
  void Linha(QPointF de, QPointF ate, double espessura, const QColor& cor, bool tracejada) override;
  void Retangulo(const QRectF& caixa, double espessura, const QColor& cor, const QColor& preenchimento) override;
  void CodigoBarras(const QRectF& simbolo, const std::vector<QRectF>& barras) override;
  void Imagem(const QRectF& caixa, const QImage& imagem, bool manterProporcao) override;
  void QrCode(const QRectF& simbolo, const std::vector<QRectF>& modulos) override;
  void Concluir();

 private:
  // The page rule takes the first page's size (A4 with no page at all).
  void Cabecalho(double largura, double altura);
  QString fTitulo;
  std::function<void(const QByteArray&)> fEscrever;
  bool fComCabecalho = false;
  QString fPagina;
  // The pictures of a page, as PNG in base64: the same logo on every page
  // is encoded once.
  QHash<qint64, QString> fFiguras;
};
