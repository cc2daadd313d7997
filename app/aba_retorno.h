#pragma once
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

// "RETORNO": the títulos of a bank's return file, and their posting.
class TAbaRetorno : public QWidget {
  Q_OBJECT
 public:
  explicit TAbaRetorno(QWidget* pai = nullptr);

  // Row 0 holds the headers; rows 1 to 19 the títulos (the grid never grows).
  void EscreverCabecalhos();

  QTableWidget* gridTitulosRecebidos;
  QPushButton* btnAbrirArquivo;
  QPushButton* bntGravar;
  QPushButton* bntBaixa;
};
