#pragma once
#include <string>
#include <string_view>

#include "dinheiro.h"

// Rounding of ABNT NBR 5891 on a binary real, as the rule is stated for
// values that may carry binary noise (2.675 reads as 2.675, not 2.67499...).
double RoundABNT5891(double valor, int casas);
double TruncateDecimals(double valor, int casas);

// Brazilian number formatting: decimal ",", thousands ".". The format is the
// usual picture ("R$ #,##0.00", "#,##0.00 por dia"); empty means ",0.00".
// Digits are rounded half away from zero, as a display does.
std::string FormatMoneyBr(Dinheiro valor, std::string_view formato = {});
// Shortest decimal writing with a comma: 2.5 -> "2,5", 3 -> "3".
std::string FormatDecimalCurto(Dinheiro valor);
