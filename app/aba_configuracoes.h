#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "aba.h"
#include "caminhos_programa.h"
#include "configurar_motor.h"
#include "construcao_titulo.h"
#include "controles_configuracao.h"
#include "dm_boleto.h"
#include "grade.h"

// "CONFIGURAÇÕES": the bank account chosen from the ERP, the payment-place
// text, the day counts and the message printed on the boletos; the
// configuration file and the account the program collects for. The
// account and beneficiary values of the configuration are shown by edits
// of the hidden tab (`conta`).
class TAbaConfiguracoes : public TAba, public TControlesConfiguracao {
  Q_OBJECT
 public:
  TAbaConfiguracoes(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, const TControlesConfiguracao& conta,
                    QWidget* pai = nullptr);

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

  // The edit of a key: this tab's, or the hidden tab's for the account and
  // the beneficiary.
  QWidget* Controle(TChaveConfiguracao chave) const override;
  TConfiguracao ConfiguracaoDosControles() const;
  void ConfiguracaoParaControles(const TConfiguracao& c);

  // The account as the configuration was last read.
  const TContaConfigurada& Conta() const { return fConta; }
  // What a generation takes from this tab, as it stands now.
  TFormularioGeracao Formulario() const;
  // Tells the other tabs what this tab shows now (they follow each change).
  void AnunciarFormulario();

  // Reads the configuration file into the controls and the account from
  // them; the other tabs are told of the account, also when the reading
  // stops on a refused value.
  void LerConfiguracao();
  void GravarConfiguracao();

  // Handlers, named after the controls they serve.
  void btnAbrirBancoClick();
  void GridBancoCellClick(const QModelIndex& celula);
  void btnSalvarConfigClick();

 signals:
  void configuracaoLida(const TContaConfigurada& conta);
  // No bank is configured: the operator is sent to this tab.
  void configuracaoPendente();
  // Saved, and read again: the program closes.
  void configuracaoSalva();
  void formularioAlterado(const TFormularioGeracao& formulario);

 private:
  TDm_Boleto& fDm;
  TAmbiente fAmbiente;
  const TControlesConfiguracao& fContaControles;
  TContaConfigurada fConta;
};
