#include "banco.h"
#include "bancobrasil/bancobrasil.h"
#include "caixa/caixa.h"

std::unique_ptr<TBancoClass> CriarBancoClass(TTipoCobranca tipo, TBanco& banco) {
  switch (tipo) {
    case cobBancoDoBrasil: return std::make_unique<TBancoBrasil>(banco);
    case cobCaixaEconomica: return std::make_unique<TCaixaEconomica>(banco);
    default: return std::make_unique<TBancoClass>(banco);
  }
}
