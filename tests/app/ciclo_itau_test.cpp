// Itaú's demo account through the whole cycle: boletos, remittance, the
// bank's return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloItauTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(12, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloItauTeste)
#include "ciclo_itau_test.moc"
