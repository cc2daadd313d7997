#pragma once
#include <span>

#include "registro.h"

// Bradesco's CNAB 400 record layouts, each declared once in the file that
// writes or reads it (the remittance's header is the engine's shared one,
// PosicoesHeaderPadrao400); the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layout and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesDetalheRemessaBradesco400();

std::span<const TPosicaoCampo> PosicoesHeaderRetornoBradesco400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoBradesco400();
// The line of type 4 that follows a detail with the título's PIX location
// and txId.
std::span<const TPosicaoCampo> PosicoesPixRetornoBradesco400();
std::span<const TPosicaoCampo> PosicoesTrailerRetornoBradesco400();
