#pragma once
#include <QString>

#include "boleto.h"
#include "configuracao.h"
#include "dialogos.h"
#include "registro_bancos.h"

// The account the program collects for, as the configuration was last read:
// the bank of the configured ERP bank name and carteira, and the
// beneficiary. Every workflow takes its engine from it.
struct TContaConfigurada {
  // None while no bank the program serves is configured: the base rules.
  const TBancoRegistrado* banco = nullptr;
  // Agency and account at the base rules' widths: the program always set
  // them with no bank chosen, and the ERP's rows carry the account key so
  // made.
  TCedente cedente = CedenteDoPrograma();

  TTipoCobranca Tipo() const { return banco != nullptr ? banco->tipo : cobNenhum; }
  // The account key of the ERP's rows: the beneficiary's account followed
  // by its digit.
  QString ChaveConta() const;
  // An engine of this account: its bank chosen, its beneficiary set.
  void Preparar(TBoleto& boleto) const;

  // The beneficiary as the program starts it: a company, the bank
  // distributing the slips.
  static TCedente CedenteDoPrograma();
};

// Before the configuration is read: no bank chosen, the beneficiary's
// account emptied (its other values stay until the configuration gives
// others).
void LimparContaCedente(TContaConfigurada& conta);

// After the configuration is in the controls (and only with a bank named):
// the account and beneficiary values go into the beneficiary, then the bank
// follows the ERP's bank name and carteira (a name the program does not
// serve leaves the bank as it was). A CNPJ/CPF the rules refuse raises and
// stops the set-up there, with the values before it already set.
void ConfigurarMotor(const TConfiguracao& c, TContaConfigurada& conta, TDialogos& dialogos);
