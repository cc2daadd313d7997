#pragma once
#include <span>
#include <string>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Bradesco's return occurrence codes, by layout.
std::span<const TCodOcorrencia> OcorrenciasBradesco(TLayoutRemessa layout);

// The text of a CNAB 400 motive as the file carries it (two characters), by
// occurrence kind.
std::string MotivoBradesco(TTipoOcorrencia tipo, const std::string& motivo);
