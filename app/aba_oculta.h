#pragma once
#include <QLineEdit>
#include <QWidget>

// The tab the operator never sees: the account and beneficiary values that
// the configuration file, the bank-account choice and the beneficiary copy
// write, and that the engine set-up reads.
class TAbaOculta : public QWidget {
  Q_OBJECT
 public:
  explicit TAbaOculta(QWidget* pai = nullptr);

  QLineEdit *edtAgencia, *edtAgenciaDigito, *edtConta, *edtContaDigito, *edtConvenio, *edtCedente,
      *edtTransmissao, *edtCedNome, *edtCedCnpj, *edtCedLogradouro, *edtCedNumResidencia, *edtCedComplemento,
      *edtCedBairro, *edtCedCidade, *edtCedUF, *edtCedCep, *edtCedTelefone;
};
