/*
 * Plain data for a título's payer (name, document, address and contacts), a guarantor with the
 * same kind of fields reached through SacadoAvalista, and where a settlement came from.
 */
#pragma once
#include <string>

#include "enumeracoes.h"
#include "fora_de_linha.h"

struct TSacadoAvalista {
  TPessoa Pessoa = pFisica;
  std::string NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP,
      Email, Fone, InscricaoNr;
};

struct TSacado {
  TForaDeLinha<TSacadoAvalista> SacadoAvalista;
  TPessoa Pessoa = pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
      Fone, Mensagem;

  /* Both accessors go through SacadoAvalista's operator->, so the guarantor's name is read and
     written inside that member. */
  const std::string& Avalista() const { return SacadoAvalista->NomeAvalista; }
  void SetAvalista(const std::string& v) { SacadoAvalista->NomeAvalista = v; }
};

struct TTituloLiquidacao {
  int32_t Banco = 0;
  std::string Agencia, Origem, FormaPagto;
};
