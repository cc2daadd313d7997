#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 400 return Bradesco sends for a remittance of ours.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoBradesco400();
