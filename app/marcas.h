#pragma once
#include "dm_boleto.h"

// Clears the tick mark (tar_bol_check) of every título that the títulos grid
// or the remittance grid (with its current account and state) lists now.
// Marks of títulos neither grid lists stay.
void LimparMarcasListadas(TDm_Boleto& dm);

// Writes one receivable's mark and mirrors it in the grid row.
void GravarMarca(TDm_Boleto& dm, TCadeia& grade, int linha, const QString& marca);

// Ticks or unticks every row of a grid's chain, as re-queried, in one unit;
// the grid and the ticked set then show what the ERP holds.
void MarcarTodosListados(TDm_Boleto& dm, TCadeia& grade, const QString& marca);
