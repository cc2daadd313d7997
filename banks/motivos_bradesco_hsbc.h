#pragma once
#include <string>

#include "enumeracoes.h"

// Motive texts that Bradesco's returns and HSBC's returns give word for word
// for the same kinds of occurrence. Each bank's own lookup asks here first and
// keeps its own tables for the kinds whose texts differ between the two, and
// its own answer for a code that has no text.
//   tariff debit: 2 to 6, 8, 12 to 107, 110
//   written off by the agency: 0, 14 to 16, 20; written off by file: 0, 10
//   refused for an irregular CEP: 48
//   liquidated: 0, 15, 42
//   liquidated after write-off, liquidated in a notary's office: 0, 15
// Empty for a kind not listed and for a code without a text.
std::string MotivoBradescoHSBC(TTipoOcorrencia tipo, int motivo);
