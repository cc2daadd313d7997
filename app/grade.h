#pragma once
#include <QTableView>
#include <vector>

#include "modelo_cadeia.h"

// How a grid shows one field of its chain; fields not listed are hidden.
struct TColunaGrade {
  QString campo;
  QString titulo;  // empty: the field name
  int largura = 0;  // the least width; 0: none
};

// A grid bound to a chain's data source, painted the program's way (money,
// dates, tick column: TDelegadoGrade). Columns are laid out again each time
// the chain is re-queried (the fields arrive with the rows): each as wide as
// its title and its values need, never narrower than its listed width, so
// no title or value is cut (the untitled tick column keeps its width); a
// grid wider than its place scrolls.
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
