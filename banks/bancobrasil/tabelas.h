#pragma once
#include <span>
#include <string>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Banco do Brasil's return occurrence codes, by layout.
std::span<const TCodOcorrencia> OcorrenciasBancoBrasil(TLayoutRemessa layout);

// The text of a rejection, write-off or settlement motive, by layout and
// occurrence kind.
std::string MotivoBancoBrasil(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo);
