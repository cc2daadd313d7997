#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "dm_boleto.h"
#include "grade.h"

// "CONFIGURAÇÕES": the bank account chosen from the ERP, the payment-place
// text, the day counts and the message printed on the boletos.
class TAbaConfiguracoes : public QWidget {
  Q_OBJECT
 public:
  TAbaConfiguracoes(TDm_Boleto& dm, QWidget* pai = nullptr);

  QLineEdit* edtBanco;
  QPushButton* btnAbrirBanco;
  QLineEdit* edtCarteira;
  QLineEdit* edtLocalPag;
  QLineEdit* edtDataMora;
  QLineEdit* edtDataAbatimento;
  QLineEdit* edtDataDesconto;
  QLineEdit* edtDataProtesto;
  QPlainTextEdit* memMensagem;
  QLineEdit* edtInstrucoes1;
  QLineEdit* edtInstrucoes2;
  TGrade* GridBanco;
  QPushButton* btnSalvarConfig;
};
