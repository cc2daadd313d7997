#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return HSBC sends for a remittance of ours: registered
// collection, every título entered and the paid ones settled.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoHSBC400();
