#pragma once
#include <span>
#include <string>
#include <string_view>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Itaú's return occurrence codes, by layout: the codes mean the same in
// both, but some have a kind only in one of them.
std::span<const TCodOcorrencia> OcorrenciasItau(TLayoutRemessa layout);

// The text of a motive of a return occurrence, the same in both layouts.
std::string MotivoItau(TTipoOcorrencia tipo, int motivo);
// The PIX motives "P1" to "P8" that answer a boleto híbrido, whatever the
// occurrence; empty for any other text.
std::string_view MotivoPixItau(std::string_view motivo);

// The kinds whose motive texts the bank publishes, each with its table.
struct TGrupoMotivosItau {
  TTipoOcorrencia tipo;
  std::span<const TCodMotivo> motivos;
};
std::span<const TGrupoMotivosItau> GruposMotivosItau();

// The settlement channels of a paid título, sorted by code.
struct TCanalLiquidacaoItau {
  const char* codigo;
  const char* texto;
};
std::span<const TCanalLiquidacaoItau> CanaisLiquidacaoItau();
