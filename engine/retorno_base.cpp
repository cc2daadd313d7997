#include "bancoclass.h"

// Return framing of the base rules: the generic readers are filled in with
// the return reader.
void TBancoClass::LerRetorno400(const std::vector<std::string>&) {}
void TBancoClass::LerRetorno240(const std::vector<std::string>&) {}
void TBancoClass::DefineRejeicaoComplementoRetorno(const std::string&, TTitulo&) {}
bool TBancoClass::ValidarDadosRetorno(const std::string&, const std::string&, const std::string&, bool) {
  return true;
}
