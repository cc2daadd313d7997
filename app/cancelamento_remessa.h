#pragma once
#include <QString>

#include "dm_boleto.h"

// Cancels the remittance of that id as one unit: its open títulos go back to
// "boleto, no remittance" and its row becomes "Cancelado". The file is not
// touched here.
void CancelarRemessaErp(TDm_Boleto& dm, int idRemessa);
