#pragma once
#include "conexao.h"

// Makes the writes of several chains one unit: every apply made while the
// scope is open joins its transaction, which is committed by Confirmar and
// rolled back when the scope ends without it (an error on the way). Scopes
// may nest; only the outermost one talks to the database, and a nested scope
// left unconfirmed dooms the whole unit.
//
// A rollback leaves the chains' rows as they were written in memory: re-query
// them before showing them again.
class TTransacaoErp {
 public:
  explicit TTransacaoErp(TDm& dm);
  ~TTransacaoErp();
  TTransacaoErp(const TTransacaoErp&) = delete;
  TTransacaoErp& operator=(const TTransacaoErp&) = delete;

  // Raises EErp when the commit fails (the unit is then rolled back).
  void Confirmar();

 private:
  TDm& fDm;
  bool fExterna;
  bool fConfirmada = false;
};
