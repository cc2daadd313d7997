#pragma once
#include <QString>
#include <functional>

#include "dm_boleto.h"

// The steps of a cancellation, in order; after a death at any of them the
// recovery (recuperacao_remessa.h) leaves the row and the file agreeing.
enum class TEtapaCancelamento {
  ArquivoAfastado,  // the file under its hidden name
  Confirmado,       // the unit committed
  Concluido,        // the file gone
};

// Told of every step as it ends; empty in the program.
using TAoConcluirEtapaCancelamento = std::function<void(TEtapaCancelamento)>;

// Cancels the remittance of that id as one unit: its open títulos go back to
// "boleto, no remittance" and its row becomes "Cancelado". Its file, when
// `arquivo` names it (a local path), is put aside first and goes with the
// commit, or comes back when the cancellation fails. A file that cannot be
// put aside (missing, not the row's name, not movable) is left where it is
// and the cancellation goes on: deleting it is then the caller's part.
void CancelarRemessaErp(TDm_Boleto& dm, int idRemessa, const QString& arquivo = QString(),
                        const TAoConcluirEtapaCancelamento& aoConcluirEtapa = {});
