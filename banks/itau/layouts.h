#pragma once
#include <span>

#include "registro.h"

// Itaú's CNAB 400 record layouts, each declared once in the file that
// writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layout and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaItau400();
// The detail of type 1, or of type 6 for direct collection.
std::span<const TPosicaoCampo> PosicoesDetalheRemessaItau400(bool direta);

std::span<const TPosicaoCampo> PosicoesHeaderRetornoItau400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoItau400();
// The line of type 3 that follows a detail with the título's PIX code.
std::span<const TPosicaoCampo> PosicoesPixRetornoItau400();
std::span<const TPosicaoCampo> PosicoesTrailerRetornoItau400();
