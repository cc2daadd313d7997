#pragma once
#include <cstdint>
#include <string>

#include "enumeracoes.h"

// The beneficiary: the one company and account the program collects for, as
// a plain value. Its agency and account take the bank's widths, and its
// CNPJ/CPF is checked and formatted, when the bank's rules normalise it
// (TBancoClass::NormalizarCedente).
struct TCedente {
  std::string CodigoTransmissao;
  std::string Logradouro, Bairro, NumeroRes, CEP, Cidade, Complemento, Telefone, UF;
  std::string CodigoCedente;
  std::string Nome;
  std::string FantasiaCedente;
  std::string Agencia;
  std::string AgenciaDigito;
  std::string Conta;
  std::string ContaDigito;
  std::string Modalidade;
  std::string Convenio;
  // Formatted (12.345.678/0001-95, 123.456.789-09) once normalised.
  std::string CNPJCPF;
  int32_t TipoDocumento = 1;
  TResponEmissao ResponEmissao = tbCliEmite;
  TCaracTitulo CaracTitulo = tcSimples;
  TPessoaCedente TipoInscricao = pJuridica;
  TTipoCarteira TipoCarteira = tctSimples;
  std::string DigitoVerificadorAgenciaConta;
  TIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
  std::string Operacao;
  std::string CodigoFlash;
};

// The CNPJ/CPF of a beneficiary checked and formatted by its kind of
// registration; empty stays empty. Raises EBoleto for an invalid one.
std::string CNPJCPFFormatado(const std::string& valor, TPessoaCedente tipo);
