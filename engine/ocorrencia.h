#pragma once
#include <string>

#include "enumeracoes.h"

class TTitulo;

// A remittance command or a return event of one título; its bank code and
// description come from the current bank rule class.
class TOcorrencia {
 public:
  explicit TOcorrencia(TTitulo& titulo) : fTitulo(&titulo) {}
  TTipoOcorrencia Tipo = toRemessaRegistrar;
  TComplementoOcorrenciaOutrosDados ComplementoOutrosDados = TCompDesconto;
  // Set by a return reader when the bank's tables do not know the code it
  // read: such an occurrence keeps its own code and is described as
  // unknown, never as another code.
  std::string CodigoDesconhecido;

  std::string CodigoBanco() const;
  std::string Descricao() const;
  TTitulo& Titulo() const { return *fTitulo; }

 private:
  TTitulo* fTitulo;
};
