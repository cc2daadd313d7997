#pragma once
#include <QDialog>
#include <functional>

#include "renderizador.h"

class QLabel;
class QScrollArea;

// The modal preview: one page at a time, navigation, zoom, printing and
// export, as the operator expects of a report preview.
class TVisualizacao : public QDialog {
  Q_OBJECT
 public:
  // `imprimir` and `exportar` are the report's own operations; `exportar`
  // gets the kind ("PDF", "HTML", "JPG") and the preview (to own a file
  // dialog, when one is asked for) and returns the file written, or empty.
  TVisualizacao(const TRenderizador& r, const QString& titulo, std::function<void()> imprimir,
                std::function<QString(const QString& tipo, QWidget* dono)> exportar, QWidget* pai = nullptr);

  int PaginaAtual() const { return fPagina; }
  double Zoom() const { return fZoom; }
  void IrParaPagina(int pagina);
  void SetZoom(double zoom);
  // Sizes the window, frame included, to that part of the screen: as wide
  // as the page needs and as tall as there is room, never larger; the page
  // scrolls, down to its barcode, and the operator may resize the window.
  void AjustarATela(const QRect& disponivel);
  // Exports through the report; returns the file written, or empty.
  QString Exportar(const QString& tipo);

 private:
  void Atualizar();
  const TRenderizador& fRenderizador;
  std::function<void()> fImprimir;
  std::function<QString(const QString&, QWidget*)> fExportar;
  QLabel* fImagem;
  QLabel* fStatus;
  QScrollArea* fRolagem;
  int fPagina = 0;
  double fZoom = 1.0;
};
