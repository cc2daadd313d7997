#include "caixasicob.h"

#include "erro.h"

// SICOB takes CNAB 400 remittances only. The generic CNAB 240 records would
// make a file of headers with empty details, which the bank would take as
// a remittance of nothing: it is refused before any record is made.
namespace {

[[noreturn]] void RecusarRemessa240(const std::string& nome) {
  throw EBoleto(nome + " (SICOB) recebe remessas somente no layout CNAB 400.");
}

}  // namespace

std::string TCaixaEconomicaSICOB::GerarRegistroHeader240(int) { RecusarRemessa240(fpNome); }

std::string TCaixaEconomicaSICOB::GerarRegistroTransacao240(TTitulo&) { RecusarRemessa240(fpNome); }

std::string TCaixaEconomicaSICOB::GerarRegistroTrailler240(std::vector<std::string>&) { RecusarRemessa240(fpNome); }
