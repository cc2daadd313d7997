#include "banco.h"
#include "bancobrasil/bancobrasil.h"

std::unique_ptr<TBancoClass> CriarBancoClass(TTipoCobranca tipo, TBanco& banco) {
  switch (tipo) {
    case cobBancoDoBrasil: return std::make_unique<TBancoBrasil>(banco);
    default: return std::make_unique<TBancoClass>(banco);
  }
}
