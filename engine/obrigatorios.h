#pragma once
#include <span>

#include "bancoclass.h"

// What every boleto, print and remittance needs before anything is drawn
// or written: the beneficiary's data the bank requires, then every título's
// payer name (a boleto without a payer prints a blank where the payer goes,
// and a bank refuses to register it). Raises EBoleto naming what is missing.
void ChecarDadosObrigatorios(const TBancoClass& banco, const TCedente& cedente, std::span<const TTitulo> titulos);
void EhObrigatorioNomeSacado(std::span<const TTitulo> titulos);
// One título's payer name; `indice` is its place in the batch, named when
// the título has neither document number nor nosso número.
void EhObrigatorioNomeSacado(const TTitulo& titulo, size_t indice);
