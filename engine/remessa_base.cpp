#include "bancoclass.h"

// Remittance framing of the base rules: the generic records are filled in
// with the remittance writer.
void TBancoClass::GerarRegistroHeader400(int, std::vector<std::string>&) {}
std::string TBancoClass::GerarRegistroHeader240(int) { return {}; }
void TBancoClass::GerarRegistroTransacao400(TTitulo&, std::vector<std::string>&) {}
std::string TBancoClass::GerarRegistroTransacao240(TTitulo&) { return {}; }
void TBancoClass::GerarRegistroTrailler400(std::vector<std::string>&) {}
std::string TBancoClass::GerarRegistroTrailler240(std::vector<std::string>&) { return {}; }
std::string TBancoClass::CalcularNomeArquivoRemessa() { return {}; }
