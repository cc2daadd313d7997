#pragma once
#include <span>
#include <string>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Caixa SICOB's return occurrence codes, by layout.
std::span<const TCodOcorrencia> OcorrenciasCaixaSicob(TLayoutRemessa layout);

// The movement code a CNAB 400 remittance detail carries for a command.
std::string MovimentoRemessaCaixaSicob(TTipoOcorrencia tipo);
