// HSBC's demo account (carteira CSB) through the whole cycle: boletos,
// remittance, the bank's return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloHSBCTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(15, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloHSBCTeste)
#include "ciclo_hsbc_test.moc"
