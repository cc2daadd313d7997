#pragma once
#include <span>

#include "registro.h"

// Caixa SICOB's CNAB 400 record layouts, each declared once in the file
// that writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layouts and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaCaixaSicob400();
std::span<const TPosicaoCampo> PosicoesDetalheRemessaCaixaSicob400();

std::span<const TPosicaoCampo> PosicoesHeaderRetornoCaixaSicob400();
std::span<const TPosicaoCampo> PosicoesDetalheRetornoCaixaSicob400();
std::span<const TPosicaoCampo> PosicoesTrailerRetornoCaixaSicob400();
