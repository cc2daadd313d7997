#pragma once
#include <QString>

#include "configurar_motor.h"
#include "retorno.h"

// Reads the return file at that full path with the configured bank and
// beneficiary: the file is checked against them, and what it states comes
// back in the value read, the configured account untouched.
TRetornoLido LerArquivoRetorno(const TContaConfigurada& conta, const QString& caminho);

// The name a posted return file gets, in its own folder:
// "(dd.mm.yyyy - hh.mm.ss)" followed by its name.
QString NomeRetornoBaixado(const QString& caminho, TDateTime quando);
