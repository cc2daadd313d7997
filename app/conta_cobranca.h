#pragma once
#include <QVariant>

#include "configuracao.h"
#include "dialogos.h"
#include "dm_boleto.h"

enum class TEscolhaConta { Parou, Confirmada, NaoConfirmada };

// The operator clicked the collection account with this bank entity id:
// copies it into the configuration values (which the window shows), stops
// with a message when the convênio or the beneficiary code is missing, and
// on confirmation copies the company record as the beneficiary. Values set
// before a stop stay set.
TEscolhaConta EscolherContaCobranca(TDm_Boleto& dm, const QVariant& idBanco, TConfiguracao& c, TDialogos& dialogos);

// The ERP's company record (its first row) into the beneficiary values.
void CopiarCedente(TDm_Boleto& dm, TConfiguracao& c);
