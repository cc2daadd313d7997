#pragma once
#include <string>

#include "enumeracoes.h"

// A remittance command or a return event of one título. A return reader
// fixes the bank's code and its description as it reads them, with the
// tables of the file's bank and layout, so that they never depend on what
// the engine is set to afterwards.
struct TOcorrencia {
  TTipoOcorrencia Tipo = toRemessaRegistrar;
  TComplementoOcorrenciaOutrosDados ComplementoOutrosDados = TCompDesconto;
  // Set by a return reader when the bank's tables do not know the code it
  // read: such an occurrence keeps its own code and is described as
  // unknown, never as another code.
  std::string CodigoDesconhecido;
  std::string CodigoBanco;
  std::string Descricao;
};
