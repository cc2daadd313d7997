#pragma once
#include <span>
#include <string>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// HSBC's occurrence codes, the same in both return layouts: each kind with
// the code and text it is given back as.
std::span<const TCodOcorrencia> OcorrenciasHSBC();

// The command code a remittance detail carries for a kind; "01" (register)
// for any kind that is not a command of this bank.
std::string CodigoComandoHSBC(TTipoOcorrencia tipo);

// The text of a motive, by the kind of occurrence it explains.
std::string MotivoHSBC(TTipoOcorrencia tipo, int motivo);
