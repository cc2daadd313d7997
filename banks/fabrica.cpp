/*
 * Builds the bank class for a collection kind, each one constructed on the TBanco passed in, and
 * hands ownership to the caller.
 */
#include "banco.h"
#include "bancobrasil/bancobrasil.h"
#include "caixa/caixa.h"
#include "caixasicob/caixasicob.h"
#include "itau/itau.h"
#include "hsbc/hsbc.h"
#include "bradesco/bradesco.h"
#include "santander/santander.h"

std::unique_ptr<TBancoClass> CriarBancoClass(TTipoCobranca tipo, TBanco& banco) {
  switch (tipo) {
    case cobBancoDoBrasil: return std::make_unique<TBancoBrasil>(banco);
    case cobCaixaEconomica: return std::make_unique<TCaixaEconomica>(banco);
    case cobCaixaSicob: return std::make_unique<TCaixaEconomicaSICOB>(banco);
    case cobItau: return std::make_unique<TBancoItau>(banco);
    case cobBradesco: return std::make_unique<TBancoBradesco>(banco);
    case cobHSBC: return std::make_unique<TBancoHSBC>(banco);
    case cobSantander: return std::make_unique<TBancoSantander>(banco);
    // A kind with no case of its own gets the base class rather than a null pointer, so callers
    // always receive an object.
    default: return std::make_unique<TBancoClass>(banco);
  }
}
