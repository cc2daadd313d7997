#pragma once
#include <memory>

#include "simulacao_retorno.h"

// The CNAB 240 return Caixa sends for a SIGCB remittance of ours.
std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoCaixa240();
