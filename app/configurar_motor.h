#pragma once
#include "boleto.h"
#include "configuracao.h"
#include "dialogos.h"

// Before the configuration is read, the beneficiary's account is emptied.
void LimparContaCedente(TBoleto& boleto);

// After the configuration is in the controls (and only with a bank named):
// the account and beneficiary values go into the engine's beneficiary, then
// the bank rule class follows the ERP's bank name. A value a setter refuses
// raises and stops the set-up there.
void ConfigurarMotor(const TConfiguracao& c, TBoleto& boleto, TDialogos& dialogos);

// The rule class for an ERP bank name and carteira; none when the name is
// not one the program serves (the engine then keeps its class).
std::optional<TTipoCobranca> TipoCobrancaDoBanco(const QString& nomeBanco, const QString& carteira);
