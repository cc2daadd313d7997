#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The tab the operator never sees: the account and beneficiary values that
// the configuration file, the bank-account choice and the beneficiary copy
// write, and that the engine set-up reads; the fixed inputs of generation;
// and buttons that try engine operations one at a time.
class TAbaOculta : public QWidget {
  Q_OBJECT
 public:
  explicit TAbaOculta(QWidget* pai = nullptr);

  QLineEdit *edtAgencia, *edtAgenciaDigito, *edtConta, *edtContaDigito, *edtConvenio, *edtCedente,
      *edtTransmissao, *edtCedNome, *edtCedCnpj, *edtCedLogradouro, *edtCedNumResidencia, *edtCedComplemento,
      *edtCedBairro, *edtCedCidade, *edtCedUF, *edtCedCep, *edtCedTelefone;

  QPushButton *btnIncluirBol, *btnIncluirVarios, *btnParcelaBoleto, *btnGerarHtml, *btnGerarPdf, *btnLimparLista,
      *bntCedente, *btnRetorno, *btnCaminhoRemessa, *btnCaminhoRetorno;
  QLineEdit *edtCamRemessa, *edtCamRetorno;
  QComboBox* cbxLayOut1;
  // Empty, read as money (0 when empty).
  QLineEdit *edtValorAbatimento, *edtMulta;
  // "R$" (with "$"), never changeable.
  QComboBox* edtEspecieMod;
  // Disabled, never ticked.
  QCheckBox *chkHtml, *chkAceite;
  // Read-only, or read by no operation.
  QLineEdit *edtNossoNumero, *edtNumero, *edtValor, *edtDataEmissao, *edtValorMoraJuros, *edtValorDesconto;
};
