#pragma once
#include <QStringList>
#include <functional>

#include "datas.h"
#include "retorno.h"
#include "dm_boleto.h"
#include "progresso.h"

struct TResultadoBaixa {
  int pagos = 0;          // títulos of the file with a received value
  int baixados = 0;       // postings written now
  Dinheiro recebido;      // what the títulos posted now received
  QStringList semTitulo;  // paid nosso números no receivable of the ERP carries
  QStringList jaBaixados;  // paid nosso números whose receivable was posted before (or meanwhile, by another operator)
  QStringList emConflito;  // paid nosso números left unposted: other units kept changing the same rows
  int pixGuardados = 0;        // PIX codes kept now, for títulos paid or only registered
  QStringList pixInvalidos;    // nosso números whose returned PIX code a payer's bank could not read: not kept
  QStringList pixEmConflito;   // nosso números of registered títulos whose PIX code other units kept from being kept
};

// The form in which this program stored a título's nosso número in its
// receivable (the printed field, cut to the column), rebuilt by the bank's
// rules with the configured beneficiary from a returned título; empty when
// the rules cannot build it.
QString NossoNumeroGuardado(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t);

// Posts the paid títulos of a return read. Each título is one unit: its
// return record (FIN_BOLETORET, once per nosso número) and its posting
// (FIN_TITAR_BX, once per receivable and returned payment) are written
// together or not at all, exactly once however many operators post the
// same file at the same time. The receivable is found by its stored nosso
// número, compared with the same field rebuilt from the returned título
// with the configured beneficiary. A posting is dated by `agora`.
//
// A título that came back with a PIX code (a boleto híbrido) gets it kept
// for its receivable's boleto (FIN_BOLETOPIX), so that later prints carry
// it: a paid título in the unit of its posting, one only registered (when
// banks send the code) in a unit of its own. A code a payer's bank could
// not read is not kept; one read later in the file, or in a later file,
// replaces the one kept. `arquivo` names the return file in what is kept.
// `aoTratar(i)` runs after the título at index i of the return, paid or not.
TResultadoBaixa BaixarTitulos(TDm_Boleto& dm, const TRetornoLido& retorno, const QString& arquivo,
                              const TCedente& configurado, const std::function<TDateTime()>& agora,
                              TProgresso& progresso, const std::function<void(int)>& aoTratar);
