// Caixa's SIGCB demo account through the whole cycle: boletos, a CNAB 240
// remittance, the bank's CNAB 240 return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloCaixaTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(11, {3, 7, 150}, {3, 150}); }
};

QTEST_MAIN(CicloCaixaTeste)
#include "ciclo_caixa_test.moc"
