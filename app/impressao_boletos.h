#pragma once
#include <QString>

#include "boleto.h"
#include "boleto_relatorio.h"
#include "dm_boleto.h"

// The boletos of a tab's engine through the program's one print back end,
// which serves one engine at a time: each output first takes the engine at
// hand.

// The preview (or the print) of the engine's boletos with that template of
// the program's "Report" folder.
void ImprimirBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, const QString& pastaPrograma, const QString& modelo);

// One PDF of the engine's títulos, under that name in that folder (created
// when missing), with the template the back end holds; its path.
QString GerarPdfBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, const QString& pastaPdf, const QString& nome);

// The HTML of the engine's títulos, named after the ticked set's current
// título, in the program's HTML folder. The folder is not created: a
// missing one fails in the report layer.
void GerarHtmlBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, TDm_Boleto& dm, const QString& pastaPrograma);

// The ID of the ticked set's current row (its last row once walked): after
// a generation, the last título built.
QString IdTituloCorrente(const TDm_Boleto& dm);
