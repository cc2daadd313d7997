#pragma once
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "lista_boletos.h"

// "RETORNO": the títulos of a bank's return file, and their posting.
class TAbaRetorno : public QWidget {
  Q_OBJECT
 public:
  explicit TAbaRetorno(QWidget* pai = nullptr);

  // Row 0 holds the headers; the títulos follow from row 1.
  void EscreverCabecalhos();
  // Every título of the list, in order, and nothing of an earlier file: the
  // grid keeps at least its 19 rows and grows when the file has more.
  void Mostrar(const TListadeBoletos& lista);
  // Empties the row of the título at list index i.
  void LimparLinha(int i);

  QTableWidget* gridTitulosRecebidos;
  QPushButton* btnAbrirArquivo;
  QPushButton* bntGravar;
  QPushButton* bntBaixa;
};
