#pragma once
#include <span>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Caixa SIGCB's return occurrence codes of a layout, each with its kind and
// text (codes that read as a kind with no code back are not among them).
std::span<const TCodOcorrencia> OcorrenciasCaixaSigcb(TLayoutRemessa layout);
