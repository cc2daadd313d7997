#pragma once
#include <span>
#include <string_view>

#include "bancoclass.h"

// The banks this program serves, one row each: everything the engine, the
// program, the tools and the tests need to know about a bank besides its
// rules lives in its row. Adding a bank is one folder under banks/ (its
// rules, files and tables) and one row here.
struct TBancoRegistrado {
  TTipoCobranca tipo;
  // The constant rule object of the bank.
  const TBancoClass& regras;
  // The numbers a return file of the bank may carry at its header.
  std::span<const int> numerosArquivo;
  // The bank's name as the ERP spells it (compared exactly), and, where two
  // collection systems share one name, which carteiras are this one's.
  std::string_view nomeErp;
  bool (*carteiraDoSistema)(std::string_view carteira) = nullptr;
  // The layout of its remittances.
  TLayoutRemessa layoutRemessa = c400;
  // Its folder under banks/ (its example document, exemplo.json) and under
  // tests/fuzz/corpus/ (<pasta>400, <pasta>240: seeds for its readers).
  std::string_view pasta;
};

std::span<const TBancoRegistrado> BancosRegistrados();
// None for a collection kind without rules of its own.
const TBancoRegistrado* BancoDoTipo(TTipoCobranca tipo);
// The bank whose return files carry that number; none when no bank does.
const TBancoRegistrado* BancoDoNumero(int numero);
// The bank of the ERP's bank name and the configured carteira.
const TBancoRegistrado* BancoDoErp(std::string_view nome, std::string_view carteira);
const TBancoRegistrado* BancoDaPasta(std::string_view pasta);
// The rules of a collection kind: its bank's, or the base rules, which
// answer for a kind with no rules of its own.
const TBancoClass& RegrasDoTipo(TTipoCobranca tipo);
