#include "grade.h"

#include <QHeaderView>

#include "delegado_grade.h"

TGrade::TGrade(TCadeia& cadeia, std::vector<TColunaGrade> colunas, QWidget* pai)
    : QTableView(pai), fModelo(new TModeloCadeia(cadeia, this)), fColunas(std::move(colunas)) {
  setModel(fModelo);
  setItemDelegate(new TDelegadoGrade(*fModelo, {}, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(20);
  // A selected row would turn every title bold, and bold titles no longer
  // fit their columns.
  horizontalHeader()->setHighlightSections(false);
  connect(fModelo, &QAbstractItemModel::modelReset, this, &TGrade::Arrumar);
  Arrumar();
}

void TGrade::MostrarCampo(const QString& campo, bool visivel) {
  fOcultosPeloUsuario.removeAll(campo);
  if (!visivel) fOcultosPeloUsuario << campo;
  Arrumar();
}

void TGrade::Arrumar() {
  const QStringList campos = fModelo->Cadeia().Campos();
  // Shown columns follow the listed order, whatever the statement's order.
  for (int i = 0; i < campos.size(); ++i) setColumnHidden(i, true);
  int visual = 0;
  for (const auto& c : fColunas) {
    const int col = campos.indexOf(c.campo);
    if (col < 0) continue;
    const bool oculto = fOcultosPeloUsuario.contains(c.campo);
    setColumnHidden(col, oculto);
    fModelo->setHeaderData(col, Qt::Horizontal, c.titulo.isEmpty() ? c.campo : c.titulo);
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(col), visual++);
    if (oculto) continue;
    // A column without a title to read (the tick column) keeps its width:
    // its check box is drawn across the cell.
    if (c.titulo.trimmed().isEmpty() && !c.titulo.isEmpty() && c.largura > 0) {
      setColumnWidth(col, c.largura);
      continue;
    }
    // The title's and the values' widths are those of this grid's font and
    // of the values as they are painted.
    setColumnWidth(col, std::max({c.largura, horizontalHeader()->sectionSizeHint(col), sizeHintForColumn(col)}));
  }
}
