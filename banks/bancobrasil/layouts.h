#pragma once
#include <span>

#include "registro.h"

// Banco do Brasil's record layouts, each declared once in the file that
// writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layout and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaBB400();
std::span<const TPosicaoCampo> PosicoesDetalheRemessaBB400(bool tipo7);  // positions 1-101
std::span<const TPosicaoCampo> PosicoesDetalheComumRemessaBB400();       // positions 102-400

std::span<const TPosicaoCampo> PosicoesHeaderRetornoBB400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoBB400(bool tipo7);  // positions 1-106
std::span<const TPosicaoCampo> PosicoesDetalheComumRetornoBB400();       // positions 107-400
std::span<const TPosicaoCampo> PosicoesTrailerRetornoBB400();
