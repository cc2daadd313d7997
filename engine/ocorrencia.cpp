/*
 * Gives an occurrence's bank code and description. A code the tables did not know is returned as
 * read, or described as unknown. Otherwise the bank of its título's boleto translates Tipo.
 */
#include "ocorrencia.h"

#include "boleto.h"

std::string TOcorrencia::CodigoBanco() const {
  if (!CodigoDesconhecido.empty()) return CodigoDesconhecido;
  return fTitulo->Boleto().Banco.TipoOcorrenciaToCod(Tipo);
}

std::string TOcorrencia::Descricao() const {
  if (!CodigoDesconhecido.empty()) return CodigoDesconhecido + "-Ocorrência desconhecida";
  return fTitulo->Boleto().Banco.TipoOcorrenciaToDescricao(Tipo);
}
