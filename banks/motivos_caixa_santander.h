#pragma once
#include <string>

#include "enumeracoes.h"

// Motive texts of the Caixa (SIGCB and SICOB) and Santander returns. Each
// function is the whole answer of its class's CodMotivoRejeicaoToDescricao:
// the kind of the occurrence picks a table, the code picks the text, and a
// code the table lacks answers what that bank's returns show for it: nothing,
// or "NN - Outros Motivos" with the code zero-filled to two digits ("NNN",
// three, for Santander CNAB 400); a wider code is written whole.

// Caixa SIGCB. The CNAB 240 tables when `layout` is c240, the CNAB 400 ones
// otherwise.
//   c240  confirmed, refused, refused instruction, refused change: 1 to 99
//         liquidated, written off: payment channels 2 to 14
//         tariff debit: tariffs 1 to 21, 31, 42, 45
//         a code without a text in these: "NN - Outros Motivos"
//   c400  liquidated, written off: payment channels; "NN - Outros Motivos"
//         refused: 1 to 71, no code prefix; otherwise empty
//         overdue-maintenance tariff: 1 to 12; otherwise empty
//   any other kind: empty.
std::string MotivoCaixaSigcb(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo);

// Caixa SIGCB's CNAB 240 payment channel of a settlement, without the code
// in front ("Agências CAIXA" for 3); empty for a code with no channel.
std::string CanalLiquidacaoCaixaSigcb(int codigo);

// Santander. The CNAB 240 tables when `layout` is c240, the CNAB 400 one
// otherwise.
//   c240  refused command, refused entry: 68 texts, no code prefix
//         the five liquidated kinds: 1 to 9
//         a code without a text in these: empty
//         any other kind: "NN - Outros Motivos", whatever the code
//   c400  any kind: 179 texts from 1 to 261; otherwise "NNN - Outros Motivos"
std::string MotivoSantander(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo);

// Caixa SICOB, the same for both layouts.
//   confirmed, refused, refused instruction, refused change: 78 texts, 1 to 98
//   written off, liquidated, liquidated after write-off: channels 2 to 10
//   tariff debit: tariffs 1 to 11
//   a code without a text, and any other kind: empty
std::string MotivoCaixaSicob(TTipoOcorrencia tipo, int motivo);
