#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return Itaú sends for a remittance of ours, for títulos of
// every carteira (direct collection included).
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoItau400();
