#pragma once
#include <QString>
#include <functional>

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

// The steps of a remittance's generation, in order. A process that dies
// after any of them leaves what the recovery settles (recuperacao_remessa.h):
// before the commit nothing of the remittance remains, after it all of it.
enum class TEtapaRemessa {
  Sequencia,            // the next number of the ERP's sequence taken
  Registro,             // the fin_bol_remessa row inserted
  Marcas,               // the títulos marked
  ArquivoGravado,       // the file written under its hidden name
  ArquivoSincronizado,  // the file and its folder flushed to disk
  Confirmada,           // the unit committed
  Publicada,            // the file under its final name
  Concluida,            // the name's reservation released
};

// Told of every step as it ends; empty in the program.
using TAoConcluirEtapaRemessa = std::function<void(TEtapaRemessa)>;

// Writes the remittance file of the engine's títulos, in the layout of the
// registered bank of that ERP bank name and carteira (CNAB 400 for a name
// no bank of the program has), and records it in the ERP as one unit: the fin_bol_remessa row, the títulos' marks, the next
// number of the ERP's remittance sequence and the file succeed or fail
// together, also when the process dies on the way (then the recovery, run
// at start-up and first thing here, finishes or undoes it). The file's name
// is chosen once the sequence is held, so that two stations sharing the
// folder never get one name; a name that a remittance not cancelled still
// records is passed by as well. A título closed in the ERP or held by a
// remittance not cancelled (another station's, say) refuses the whole
// remittance, naming them, before anything is written.
TRemessaGravada GravarRemessaErp(TDm_Boleto& dm, const TBoleto& boleto, const QString& pastaPrograma, const QString& banco,
                                 const QString& carteira, const QString& chaveConta, TMarcacaoRemessa marcacao,
                                 TProgresso& progresso, const TAoConcluirEtapaRemessa& aoConcluirEtapa = {});
