// Bradesco's demo account through the whole cycle: boletos, remittance, the
// bank's return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloBradescoTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(13, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloBradescoTeste)
#include "ciclo_bradesco_test.moc"
