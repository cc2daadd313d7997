/*
 * Names a título for operator messages: quoted trimmed document number, else quoted nosso número,
 * else its 1-based list position.
 */
#include "identificacao_titulo.h"

#include "campos.h"

std::string IdentificacaoTitulo(const TTitulo& t, size_t indice) {
  if (!TrimView(t.NumeroDocumento).empty()) return "\"" + Trim(t.NumeroDocumento) + "\"";
  if (!TrimView(t.NossoNumero).empty()) return "de nosso número \"" + t.NossoNumero + "\"";
  return std::to_string(indice + 1) + " da lista";
}
