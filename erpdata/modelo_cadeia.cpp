/*
 * Shows a chain's rows as a flat Qt table model. The field list is copied from the chain and
 * refreshed, inside a model reset, each time the chain signals Reaberta, while a changed row
 * repaints that whole row. Cells are read from the chain on demand, and column titles set by a
 * grid are stored by field name.
 */
#include "modelo_cadeia.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

TModeloCadeia::TModeloCadeia(TCadeia& cadeia, QObject* pai) : QAbstractTableModel(pai), fCadeia(cadeia) {
  // Replacing fCampos between beginResetModel and endResetModel keeps views from reading a column
  // count that no longer matches the fields.
  connect(&fCadeia, &TCadeia::Reaberta, this, [this] {
    beginResetModel();
    fCampos = fCadeia.Campos();
    endResetModel();
  });
  connect(&fCadeia, &TCadeia::LinhaAlterada, this, [this](int linha) {
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
  });
  fCampos = fCadeia.Campos();
}

int TModeloCadeia::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : fCadeia.Count(); }

int TModeloCadeia::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(fCampos.size());
}

QVariant TModeloCadeia::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.column() >= fCampos.size()) return {};
  const QString& campo = fCampos[indice.column()];
  const QVariant v = fCadeia.Campo(indice.row(), campo);
  // Only "T" shows as checked; "F", null or any other value shows unchecked.
  if (campo == QLatin1String("C") && papel == Qt::CheckStateRole)
    return v.toString() == QLatin1String("T") ? Qt::Checked : Qt::Unchecked;
  if (papel != Qt::DisplayRole) return {};
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  // Decimal fields go through text to a double shown with two decimals, so 1234.5 displays as
  // "1.234,50".
  if (fCadeia.Decimal(indice.column()) && !v.isNull()) return br.toString(v.toString().toDouble(), 'f', 2);
  switch (v.typeId()) {
    case QMetaType::QDate: return br.toString(v.toDate(), QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return br.toString(v.toDateTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default: return v;
  }
}

QVariant TModeloCadeia::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < fCampos.size())
    return fTitulos.value(fCampos[secao], fCampos[secao]);
  return QAbstractTableModel::headerData(secao, orientacao, papel);
}

bool TModeloCadeia::setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel) {
  if (orientacao != Qt::Horizontal || secao < 0 || secao >= fCampos.size() ||
      (papel != Qt::EditRole && papel != Qt::DisplayRole))
    return false;
  fTitulos[fCampos[secao]] = valor.toString();
  emit headerDataChanged(orientacao, secao, secao);
  return true;
}
