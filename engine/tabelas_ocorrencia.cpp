/*
 * Looks up occurrence and reason codes in tables passed as spans, and keeps a shared pool of
 * texts. Code and reason lookups binary-search, so those tables must be sorted ascending by code;
 * type lookups scan and take the first match. A miss yields empty text or the caller's default.
 */
#include "tabelas_ocorrencia.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_set>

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
  // A code of 6 comes out as "06".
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

namespace {
struct THashTexto {
  using is_transparent = void;
  size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
};
}  // namespace

std::string_view TextoCompartilhado(std::string_view texto) {
  // Empty text returns an empty view without taking the lock.
  if (texto.empty()) return {};
  // Never freed: the views handed out live as long as the títulos holding them.
  static auto& textos = *new std::unordered_set<std::string, THashTexto, std::equal_to<>>();
  static std::mutex guarda;
  const std::lock_guard trava(guarda);
  // The transparent hash and equal_to<> let find take the string_view without building a string;
  // set nodes stay put on rehash, so returned views remain valid.
  auto it = textos.find(texto);
  if (it == textos.end()) it = textos.emplace(texto).first;
  return *it;
}
