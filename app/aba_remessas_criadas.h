#pragma once
#include <QPushButton>

#include "aba.h"
#include "caminhos_programa.h"
#include "configurar_motor.h"
#include "dm_boleto.h"
#include "grade.h"

// "REMESSAS GERADAS": the remittance files of the account and their
// títulos; the cancellation of one.
class TAbaRemessasCriadas : public TAba {
  Q_OBJECT
 public:
  TAbaRemessasCriadas(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, QWidget* pai = nullptr);

  TGrade* GridArquivoRemessa;
  TGrade* GridTitEmRemessa;
  QPushButton* btnCancelaRemessa;

  // On entering the tab: the account's remittances, queried again.
  void Ativar();

  // Handlers, named after the controls they serve.
  void GridArquivoRemessaCellClick(const QModelIndex& celula);
  void btnCancelaRemessaClick();

  // What the other tabs tell.
  void AoLerConfiguracao(const TContaConfigurada& conta) { fConta = conta; }
  // A remittance was written elsewhere: the lists re-query.
  void Reconsultar();

 signals:
  void remessaCancelada();

 private:
  TDm_Boleto& fDm;
  TAmbiente fAmbiente;
  TContaConfigurada fConta;
};
