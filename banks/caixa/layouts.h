#pragma once
#include <span>

#include "registro.h"

// Caixa SIGCB's CNAB 240 record layouts, each declared once in the file
// that writes or reads it; the return simulator reaches them here, by the
// fields' names: it reads the remittance with the writer's layouts and
// writes the return with the reader's.
std::span<const TPosicaoCampo> PosicoesHeaderArquivoRemessaCaixa240();
std::span<const TPosicaoCampo> PosicoesHeaderLoteRemessaCaixa240();
std::span<const TPosicaoCampo> PosicoesSegmentoPRemessaCaixa240();  // positions 18-240
std::span<const TPosicaoCampo> PosicoesSegmentoQRemessaCaixa240();  // positions 18-240

std::span<const TPosicaoCampo> PosicoesHeaderArquivoRetornoCaixa240();
std::span<const TPosicaoCampo> PosicoesHeaderLoteRetornoCaixa240();
std::span<const TPosicaoCampo> PosicoesSegmentoTRetornoCaixa240();
std::span<const TPosicaoCampo> PosicoesSegmentoURetornoCaixa240();
std::span<const TPosicaoCampo> PosicoesTrailerLoteRetornoCaixa240();
std::span<const TPosicaoCampo> PosicoesTrailerArquivoRetornoCaixa240();
