#pragma once
#include <QTableView>
#include <vector>

#include "modelo_cadeia.h"

// How a grid shows one field of its chain; fields not listed are hidden.
struct TColunaGrade {
  QString campo;
  QString titulo;  // empty: the field name
  int largura = 0;  // 0: default width
};

// A grid bound to a chain's data source. Columns are laid out again each
// time the chain is re-queried (the fields arrive with the rows).
class TGrade : public QTableView {
  Q_OBJECT
 public:
  TGrade(TCadeia& cadeia, std::vector<TColunaGrade> colunas, QWidget* pai = nullptr);
  TModeloCadeia& Modelo() const { return *fModelo; }
  TCadeia& Cadeia() const { return fModelo->Cadeia(); }
  void MostrarCampo(const QString& campo, bool visivel);

 private:
  void Arrumar();
  TModeloCadeia* fModelo;
  std::vector<TColunaGrade> fColunas;
  QStringList fOcultosPeloUsuario;
};
