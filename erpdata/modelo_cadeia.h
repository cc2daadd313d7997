#pragma once
#include <QAbstractTableModel>
#include <QHash>

#include "cadeia.h"

// The data source of a chain: shows its rows to a grid, one column per
// field, titled with the field name. The tick column `C` ("T"/"F") is
// offered as a check box too.
class TModeloCadeia : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TModeloCadeia(TCadeia& cadeia, QObject* pai = nullptr);

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
  // A grid's own title for a column, kept by field name across re-queries.
  bool setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel = Qt::EditRole) override;

  TCadeia& Cadeia() const { return fCadeia; }
  int ColunaDoCampo(const QString& campo) const { return fCampos.indexOf(campo.toUpper()); }

 private:
  TCadeia& fCadeia;
  QStringList fCampos;
  QHash<QString, QString> fTitulos;
};
