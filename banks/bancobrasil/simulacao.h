#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return Banco do Brasil sends for a remittance of ours, in
// the variant of the remittance's convênio (up to six digits, or seven).
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoBancoBrasil400();
