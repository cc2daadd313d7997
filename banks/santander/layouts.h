#pragma once
#include <span>

#include "registro.h"

// Santander's CNAB 400 record layouts, each declared once in the file that
// writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layout and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaSantander400();
std::span<const TPosicaoCampo> PosicoesDetalheRemessaSantander400();

std::span<const TPosicaoCampo> PosicoesHeaderRetornoSantander400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoSantander400();
std::span<const TPosicaoCampo> PosicoesTrailerRetornoSantander400();
