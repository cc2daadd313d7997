/*
 * Checks the data each boleto run requires and raises EBoleto at the first gap. The bank's own
 * checks of the beneficiary run first, then each título's payer name in batch order.
 */
#include "obrigatorios.h"

#include "campos.h"
#include "erro.h"
#include "identificacao_titulo.h"

void EhObrigatorioNomeSacado(const TTitulo& titulo, size_t indice) {
  // A name of blanks only counts as missing.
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
