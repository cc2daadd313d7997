#include "tabelas_ocorrencia.h"

#include <algorithm>

#include "campos.h"

const TCodOcorrencia* AcharCodigo(std::span<const TCodOcorrencia> t, int codigo) {
  auto it = std::lower_bound(t.begin(), t.end(), codigo, [](const TCodOcorrencia& o, int c) { return o.codigo < c; });
  return it != t.end() && it->codigo == codigo ? &*it : nullptr;
}

const TCodOcorrencia* AcharTipo(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo) {
  for (const auto& o : t)
    if (o.tipo == tipo) return &o;
  return nullptr;
}

TTipoOcorrencia TipoDe(std::span<const TCodOcorrencia> t, int codigo, TTipoOcorrencia padrao) {
  const TCodOcorrencia* o = AcharCodigo(t, codigo);
  return o ? o->tipo : padrao;
}

std::string CodDe(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo) {
  const TCodOcorrencia* o = AcharTipo(t, tipo);
  return o ? ZeroFillNumber(o->codigo, 2) : std::string();
}

std::string DescricaoDe(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo) {
  const TCodOcorrencia* o = AcharTipo(t, tipo);
  return o ? std::string(o->texto) : std::string();
}

std::string MotivoDe(std::span<const TCodMotivo> t, int motivo) {
  auto it = std::lower_bound(t.begin(), t.end(), motivo, [](const TCodMotivo& m, int c) { return m.motivo < c; });
  return it != t.end() && it->motivo == motivo ? std::string(it->texto) : std::string();
}
