#pragma once
#include "configuracao.h"
#include "dialogos.h"
#include "dm_boleto.h"

// Stores bank, carteira and payment-place text in the ERP's boleto settings:
// updates the first row when its BOL_ID is set and not 0, otherwise appends
// the row BOL_ID 1 and says so. Day counts out of their ranges raise
// EPrazoInvalido, naming them, before anything is written: the program
// then neither saves its file nor closes.
void SalvarConfiguracaoErp(TDm_Boleto& dm, const TConfiguracao& c, TDialogos& dialogos);

// The question asked before the program writes its file and closes.
QString PerguntaFecharAoSalvar();
