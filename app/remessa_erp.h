#pragma once
#include <QString>

#include "boleto.h"
#include "dm_boleto.h"
#include "progresso.h"

// How the títulos of a remittance are marked in the ERP.
enum class TMarcacaoRemessa {
  // Boleto generation: the remittance state and id.
  Geracao,
  // The remittance tab: also unticked.
  AbaRemessa,
};

struct TRemessaGravada {
  QString caminho;  // as stored in fin_bol_remessa and shown
  QString nome;
  int id = 0;
  int numero = 0;  // the remittance number the file carries
};

// CNAB 240 for Caixa's SIGCB carteiras, CNAB 400 for everything else.
TLayoutRemessa LayoutDoBanco(const QString& banco, const QString& carteira);

// Writes the remittance file of the engine's títulos and records it in the
// ERP as one unit: the fin_bol_remessa row, the títulos' marks and the next
// number of the ERP's remittance sequence are committed only once the file
// exists, and the file is removed again when the commit fails. On any error
// nothing of it remains.
TRemessaGravada GravarRemessaErp(TDm_Boleto& dm, TBoleto& boleto, const QString& pastaPrograma, const QString& banco,
                                 const QString& carteira, const QString& chaveConta, TMarcacaoRemessa marcacao,
                                 TProgresso& progresso);
