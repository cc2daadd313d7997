#pragma once
#include <QString>

#include "boleto.h"

// Reads the return file at that full path into the engine's list. The bank
// readers may write what the file says of its beneficiary into the engine's:
// the configured beneficiary is put back afterwards, also when reading fails,
// so that the next boleto or remittance is never made for another account.
void LerArquivoRetorno(TBoleto& boleto, const QString& caminho);

// The name a posted return file gets, in its own folder:
// "(dd.mm.yyyy - hh.mm.ss)" followed by its name.
QString NomeRetornoBaixado(const QString& caminho, TDateTime quando);
