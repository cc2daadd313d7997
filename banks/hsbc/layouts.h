#pragma once
#include <span>

#include "registro.h"

// HSBC's CNAB 400 record layouts, each declared once in the file that
// writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layout and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaHSBC400();
std::span<const TPosicaoCampo> PosicoesDetalheRemessaHSBC400();

std::span<const TPosicaoCampo> PosicoesHeaderRetornoHSBC400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoHSBC400();       // positions 1-146, registered collection
std::span<const TPosicaoCampo> PosicoesDetalheComumRetornoHSBC400();  // positions 147-400
std::span<const TPosicaoCampo> PosicoesTrailerRetornoHSBC400();
