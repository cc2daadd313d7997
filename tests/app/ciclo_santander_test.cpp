// Santander's demo account through the whole cycle: boletos, remittance,
// the bank's return, one posting per paid receivable. The return replaces
// the beneficiary with the file's; the postings still find the receivables.
#include "apoio_ciclo.h"

class CicloSantanderTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(14, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloSantanderTeste)
#include "ciclo_santander_test.moc"
