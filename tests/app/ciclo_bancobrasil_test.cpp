// Banco do Brasil's demo account through the whole cycle: boletos,
// remittance, the bank's return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloBancoBrasilTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(10, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloBancoBrasilTeste)
#include "ciclo_bancobrasil_test.moc"
