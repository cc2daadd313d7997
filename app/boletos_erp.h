#pragma once
#include "boleto.h"
#include "construcao_titulo.h"
#include "dm_boleto.h"
#include "progresso.h"

// One engine título per row of the ticked set (Titulo_Cad, re-queried), in
// its order. The engine's list is emptied first: it holds one generation.
void ConstruirTitulosMarcados(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados,
                              TFinalidadeTitulo finalidade, TProgresso& progresso);

// Stores every listed título's boleto data in its receivable (account,
// printed nosso número, beneficiary code, carteira) and unticks it, all in
// one unit: an error leaves every receivable as it was.
void GravarBoletosErp(TDm_Boleto& dm, TBoleto& boleto, TProgresso& progresso);

// The message for boletos recorded in the ERP whose remittance then failed
// for `motivo`: which títulos were left with a boleto and no remittance, and
// where the operator finds them to send them later.
QString BoletosSemRemessa(const TBoleto& boleto, const QString& motivo);
