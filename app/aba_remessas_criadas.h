#pragma once
#include <QPushButton>
#include <QWidget>

#include "dm_boleto.h"
#include "grade.h"

// "REMESSAS GERADAS": the remittance files of the account and their títulos.
class TAbaRemessasCriadas : public QWidget {
  Q_OBJECT
 public:
  TAbaRemessasCriadas(TDm_Boleto& dm, QWidget* pai = nullptr);

  TGrade* GridArquivoRemessa;
  TGrade* GridTitEmRemessa;
  QPushButton* btnCancelaRemessa;
};
