#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return Santander sends for a remittance of ours.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoSantander400();
