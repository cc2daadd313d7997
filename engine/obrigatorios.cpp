#include "obrigatorios.h"

#include "campos.h"
#include "erro.h"

namespace {

// The título as the operator knows it: its document number, else its
// nosso número, else its place in the list.
std::string IdentificacaoTitulo(const TTitulo& t, size_t indice) {
  if (!TrimView(t.NumeroDocumento).empty()) return "\"" + Trim(t.NumeroDocumento) + "\"";
  if (!TrimView(t.NossoNumero).empty()) return "de nosso número \"" + t.NossoNumero + "\"";
  return std::to_string(indice + 1) + " da lista";
}

}  // namespace

void EhObrigatorioNomeSacado(const TTitulo& titulo, size_t indice) {
  if (TrimView(titulo.Sacado.NomeSacado).empty())
    throw EBoleto("Nome do sacado não informado no título " + IdentificacaoTitulo(titulo, indice));
}

void EhObrigatorioNomeSacado(std::span<const TTitulo> titulos) {
  for (size_t i = 0; i < titulos.size(); ++i) EhObrigatorioNomeSacado(titulos[i], i);
}

void ChecarDadosObrigatorios(const TBancoClass& banco, const TCedente& cedente, std::span<const TTitulo> titulos) {
  banco.ChecarCedente(cedente);
  EhObrigatorioNomeSacado(titulos);
}
