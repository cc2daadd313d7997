#pragma once
#include <string>

#include "bancoclass.h"

// Every barcode leaves the engine as exactly 44 digits or not at all: a short
// or non-numeric code would print a slip that no bank can take.
void ValidarCodigoBarras(const std::string& codigo);

// The four digits of the due date in the barcode.
std::string DefineFatorVencimento(TDateTime vencimento);
// The barcode's general digit over its 43 other digits.
std::string DefineDigitoGeralCodigoBarras(const std::string& codigo43);
// Bank number, currency, general digit, due-date factor and value around
// the bank's 25-digit free field.
std::string MontarCodigoBarras(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t);
// The typeable line of a barcode (54 characters for 44 digits).
std::string MontarLinhaDigitavel(const std::string& codigoBarras);
