#include "bradesco.h"

#include "boleto.h"

// The generic reader takes the nosso número at the class's width: eleven
// digits, or twelve with the check digit when the whole field is asked
// for. The width is the class's again afterwards, whatever happens.
void TBancoBradesco::LerRetorno400(const std::vector<std::string>& linhas) {
  struct TRestaurar {
    TBancoBradesco& banco;
    int32_t tamanho;
    ~TRestaurar() { banco.fpTamanhoMaximoNossoNum = tamanho; }
  } restaurar{*this, fpTamanhoMaximoNossoNum};
  if (Boleto().LerNossoNumeroCompleto) fpTamanhoMaximoNossoNum += 1;
  TBancoClass::LerRetorno400(linhas);
}
