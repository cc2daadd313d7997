#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "dm_boleto.h"
#include "grade.h"

// "TÍTULOS EM REMESSA": títulos with a boleto, by remittance state.
class TAbaRemessa : public QWidget {
  Q_OBJECT
 public:
  TAbaRemessa(TDm_Boleto& dm, QWidget* pai = nullptr);

  QRadioButton* rdBtnRemGerada;
  QRadioButton* RadioButton2;
  QCheckBox* chkMarcaTudoRem;
  QLineEdit* edtPesquisarRemessa;
  QPushButton* btnPesquisarRemessa;
  TGrade* GridRemessa;
  QPushButton* btnGerarRemessa;
  // A second copy of issued boletos.
  QPushButton* btnSegundaVia;
};
