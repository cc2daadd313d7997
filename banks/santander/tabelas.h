#pragma once
#include <span>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Santander's return occurrence codes: the rows of one layout, looked up
// first, and the rows both layouts share. A code's text is the description
// of the kinds whose code it is.
std::span<const TCodOcorrencia> OcorrenciasSantander(TLayoutRemessa layout);
std::span<const TCodOcorrencia> OcorrenciasSantanderComuns();

// The movement codes a CNAB 240 segment T names; any other leaves the
// título's occurrence unknown.
std::span<const int> OcorrenciasSegmentoTSantander();
