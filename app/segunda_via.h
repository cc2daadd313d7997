#pragma once
#include <QList>
#include <QStringList>

#include "boleto.h"
#include "construcao_titulo.h"
#include "dm_boleto.h"

// A second copy of boletos already issued: each título is built again from
// its receivable and the configuration, as "Gerar Boleto" built it, with
// the nosso número from its id. Only a título whose rebuilt nosso-número
// field equals the one stored at issue is kept, so that the copy carries
// the barcode the payer already has. Nothing is written in the ERP.
//
// Fills the engine's list (emptied first) in the order of `ids` and returns
// the títulos left out, one "número: motivo" each.
QStringList MontarSegundaVia(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados, const QList<int>& ids,
                             const QString& chaveConta);
