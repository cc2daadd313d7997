#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"
#include "retorno.h"

// The FEBRABAN CNAB 240 return, read the same way for the banks that keep
// its layout; a bank gives only where its carteira and nosso número stand in
// segment T.
struct TPosicoesRetorno240 {
  int carteira = 39;
  int nossoNumero = 46;
};

void LerRetorno240Padrao(const TBancoClass& banco, const TPosicoesRetorno240& posicoes,
                         TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r);
