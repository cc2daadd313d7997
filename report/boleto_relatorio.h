#pragma once
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "boleto_impressao.h"
#include "modelo_relatorio.h"
#include "tabelas_relatorio.h"

class QPrinter;
class QWidget;
struct TTitulo;
class TVisualizacao;

// The report back end: fills the tables "Banco", "Cedente" and "Titulo",
// loads the template, and previews, prints or exports the boletos.
class TBoletoRelatorio : public TBoletoImpressaoClass {
 public:
  explicit TBoletoRelatorio(const QString& pastaExecutavel);
  ~TBoletoRelatorio() override;

  // The template's path (a name holding ".FR3", in any case), or the
  // template's text itself.
  QString FastReportFile;
  QString Impressora;
  bool ModoThread = false;
  bool IncorporarBackgroundPdf = false;
  bool IncorporarFontesPdf = false;
  // The window the preview belongs to.
  QWidget* CustomPreview = nullptr;
  // Supplies a bank's logo instead of the logo file, when set.
  std::function<QImage(int numeroBanco)> OnObterLogo;

  // The título at the bridge's current index (the first of the list).
  TTitulo* Titulo() const;
  // Loads the template; true when it came from a file.
  bool CarregaFastReportFile();
  void Imprimir() override;

  // What the last output filled: the template and the tables.
  const TModeloRelatorio& Modelo() const { return fModelo; }
  const TTabelasRelatorio& Tabelas() const { return fTabelas; }

  // Instead of running the modal preview, hand it over (tests, automation).
  std::function<void(TVisualizacao&)> AoMostrarPreview;
  // Instead of the print dialog, set the printer up; false cancels.
  std::function<bool(QPrinter&)> AoConfigurarImpressora;

 private:
  QImage Figura(const struct TObjetoRelatorio& o, const QString& arquivo) const;
  void ImprimirNaImpressora(const class TRenderizador& r);
  TModeloRelatorio fModelo;
  TTabelasRelatorio fTabelas;
  bool fModeloCarregado = false;
  // One picture per file for a whole output: the PDF then stores each logo
  // once, however many pages show it.
  mutable QHash<QString, QImage> fFiguras;
};
