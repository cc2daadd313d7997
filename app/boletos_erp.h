#pragma once
#include "boleto.h"
#include "construcao_titulo.h"
#include "dm_boleto.h"
#include "progresso.h"

// One engine título per row of the ticked set (Titulo_Cad, as last
// re-queried: the rows the operator confirmed) whose ID is in `ids`, in the
// set's order; the set's current row is then the last one built. The
// engine's list is emptied first: it holds one generation.
void ConstruirTitulosMarcados(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados,
                              TFinalidadeTitulo finalidade, const QList<int>& ids, TProgresso& progresso);

// Stores every listed título's boleto data in its receivable (account,
// printed nosso número, beneficiary code, carteira) and unticks it, all in
// one unit: an error leaves every receivable as it was. Each receivable is
// locked and read again first: one that meanwhile was closed in the ERP,
// got a boleto or went into a remittance (another operator's work) stops
// the unit, and the error names them all.
void GravarBoletosErp(TDm_Boleto& dm, TBoleto& boleto, TProgresso& progresso);

// The face values of the engine's títulos added up.
Dinheiro TotalDosBoletos(const TBoleto& boleto);

// The message for boletos recorded in the ERP whose remittance then failed
// for `motivo`: which títulos were left with a boleto and no remittance, and
// where the operator finds them to send them later.
QString BoletosSemRemessa(const TBoleto& boleto, const QString& motivo);
