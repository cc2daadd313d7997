#pragma once
#include <string>
#include <string_view>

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
  // From the bank's tables, shared by every título that has it.
  std::string_view Descricao;
};

// The one copy of a description kept for the whole run: the texts of the
// code tables, and those composed from them and a code read, are few, while
// a return may carry a hundred thousand títulos that show them. The view
// stays valid until the program ends.
std::string_view TextoCompartilhado(std::string_view texto);
