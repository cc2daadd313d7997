#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return Caixa sends for a SICOB remittance of ours: every
// título registered, the paid ones settled.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoCaixaSicob400();
