/*
 * Keeps one table of the banks served and answers lookups over it by collection kind, return-file
 * number, ERP name with carteira, or folder. The table is a function-local static, so it is built
 * on first use. Each lookup walks the rows in order and returns the first match, or null when none
 * matches. Both Caixa rows carry 104 and the same name, so BancoDoNumero answers the SIGCB row for
 * 104, and BancoDoErp tells the two apart with the carteira predicates. RegrasDoTipo falls back to
 * default base rules.
 */
#include "registro_bancos.h"

#include <algorithm>

#include "bancobrasil/bancobrasil.h"
#include "bradesco/bradesco.h"
#include "caixa/caixa.h"
#include "caixasicob/caixasicob.h"
#include "hsbc/hsbc.h"
#include "itau/itau.h"
#include "santander/santander.h"

namespace {

constexpr int kNumerosBancoBrasil[] = {1};
constexpr int kNumerosItau[] = {341};
constexpr int kNumerosBradesco[] = {237};
// Santander's return files may also carry 353 or 8 as their bank.
constexpr int kNumerosSantander[] = {33, 353, 8};
constexpr int kNumerosHSBC[] = {399};
// Caixa's two collection systems share the bank's number and the ERP's
// name; the carteira tells them apart. A return file of 104 is SIGCB's.
constexpr int kNumerosCaixa[] = {104};
// Every carteira other than "SR" and "RG", the empty one included, is SICOB's. The two predicates
// therefore split all carteiras with no overlap and no gap.
bool CarteiraSigcb(std::string_view carteira) { return carteira == "SR" || carteira == "RG"; }
bool CarteiraSicob(std::string_view carteira) { return !CarteiraSigcb(carteira); }

// Row order decides ties, because each lookup takes the first match. The SIGCB row comes before
// the SICOB row, so a return file of 104 finds SIGCB.
std::span<const TBancoRegistrado> Tabela() {
  static const TBancoRegistrado kBancos[] = {
      {cobBancoDoBrasil, RegrasBancoBrasil(), kNumerosBancoBrasil, "BANCO DO BRASIL S.A.", nullptr, c400, "bancobrasil"},
      {cobItau, RegrasItau(), kNumerosItau, "BANCO ITAÚ S.A.", nullptr, c400, "itau"},
      {cobBradesco, RegrasBradesco(), kNumerosBradesco, "BANCO BRADESCO S.A.", nullptr, c400, "bradesco"},
      {cobSantander, RegrasSantander(), kNumerosSantander, "BANCO SANTANDER S.A.", nullptr, c400, "santander"},
      {cobHSBC, RegrasHSBC(), kNumerosHSBC, "HSBC BANK BRASIL S.A. - BANCO MÚLTIPLO", nullptr, c400, "hsbc"},
      {cobCaixaEconomica, RegrasCaixaEconomica(), kNumerosCaixa, "CAIXA ECONÔMICA FEDERAL", CarteiraSigcb, c240, "caixa"},
      {cobCaixaSicob, RegrasCaixaSicob(), kNumerosCaixa, "CAIXA ECONÔMICA FEDERAL", CarteiraSicob, c400, "caixasicob"},
  };
  return kBancos;
}

}  // namespace

std::span<const TBancoRegistrado> BancosRegistrados() { return Tabela(); }

const TBancoRegistrado* BancoDoTipo(TTipoCobranca tipo) {
  for (const auto& b : Tabela())
    if (b.tipo == tipo) return &b;
  return nullptr;
}

const TBancoRegistrado* BancoDoNumero(int numero) {
  for (const auto& b : Tabela())
    if (std::find(b.numerosArquivo.begin(), b.numerosArquivo.end(), numero) != b.numerosArquivo.end()) return &b;
  return nullptr;
}

// A row without a predicate matches on the name alone. With "CAIXA ECONÔMICA FEDERAL", carteira
// "RG" passes CarteiraSigcb and gives the SIGCB row. Carteira "14" fails it, so the search goes on
// to the SICOB row.
const TBancoRegistrado* BancoDoErp(std::string_view nome, std::string_view carteira) {
  for (const auto& b : Tabela())
    if (b.nomeErp == nome && (b.carteiraDoSistema == nullptr || b.carteiraDoSistema(carteira))) return &b;
  return nullptr;
}

const TBancoRegistrado* BancoDaPasta(std::string_view pasta) {
  for (const auto& b : Tabela())
    if (b.pasta == pasta) return &b;
  return nullptr;
}

const TBancoClass& RegrasDoTipo(TTipoCobranca tipo) {
  // A static, so the reference returned for a kind with no row stays valid after the call.
  static const TBancoClass kBase;
  const TBancoRegistrado* b = BancoDoTipo(tipo);
  return b != nullptr ? b->regras : kBase;
}
