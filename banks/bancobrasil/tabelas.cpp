/*
 * Holds Banco do Brasil's occurrence tables for CNAB 400 and CNAB 240 returns, each a list of
 * code, kind and text rows. OcorrenciasBancoBrasil picks the table by layout, and every lookup
 * below goes through it. Reading turns a code into a kind, with toRetornoOutrasOcorrencias for
 * unknown codes. Writing turns a kind back into a row through LinhaDoTipo, which tries the table
 * itself, then (in CNAB 400 only) a list of borrowed codes, then the entry-confirmation code.
 * Rejection motives are handed to separate functions for each layout.
 */
#include "tabelas.h"

#include "bancobrasil.h"
#include "campos.h"
#include "motivos.h"

namespace {

// Codes must stay in ascending order with no repeats, because the static_assert that follows the
// table stops the build otherwise, so insert new rows in place. Numbering differs from the CNAB
// 240 table: toRetornoLiquidadoSemRegistro is 05 here but 17 there.
constexpr TCodOcorrencia kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, toRetornoComandoRecusado, "03-Comando recusado"},
    {5, toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21-Alteração do Nome do Sacado"},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "22-Alteração do Endereço do Sacado"},
    {23, toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, "25-Dispensar Juros"},
    {28, toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {33, toRetornoDescontoRetificado, "33-Retificar desconto"},
    {34, toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {37, toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {38, toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {39, toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {41, toRetornoAcertoControleParticipante, "41-Alteração do número do controle do participante (25 posições)"},
    {44, toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
    {46, toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {85, toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {86, toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
    {96, toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};
static_assert(OrdenadaSemRepetir(kOcorrencias400));

// The same kind can carry another code here than in CNAB 400: toRetornoChequePendenteCompensacao
// is 50 here and 46 there. Code 2 must stay in this table, since LinhaDoTipo falls back to it.
constexpr TCodOcorrencia kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {3, toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06 – Liquidação"},
    {9, toRetornoBaixaAutomatica, "09 – Baixa"},
    {11, toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {12, toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {44, toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
    {50, toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
    {85, toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {86, toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
};
static_assert(OrdenadaSemRepetir(kOcorrencias240));

// Kinds that name, under another name, the event of a row of the CNAB 400
// table: asked for their code, they get that row's.
struct TCodigoEmprestado {
  // A kind with no row of its own in kOcorrencias400.
  TTipoOcorrencia tipo;
  // Must be a code present in kOcorrencias400: LinhaDoTipo dereferences the lookup of this code
  // with no null check.
  int codigo;
};
// For example, toRetornoTituloPagoEmCheque asked for under CNAB 400 yields code 46 with the text
// "46-Título pago com cheque, aguardando compensação".
constexpr TCodigoEmprestado kCodigosEmprestados400[] = {
    {toRetornoNomeSacadoAlterado, 21},
    {toRetornoEnderecoSacadoAlterado, 22},
    {toRetornoEntradaEmCartorio, 23},
    {toRetornoTituloPagoEmCheque, 46},
};

// A kind the bank has no code for still gets one of the bank's codes: the
// entry confirmation.
constexpr int kCodigoPadrao = 2;

// The row whose code and text stand for a kind.
const TCodOcorrencia& LinhaDoTipo(TLayoutRemessa layout, TTipoOcorrencia tipo) {
  // Steps run in order: own row, then borrowed code, then kCodigoPadrao, so a kind that has its
  // own row never uses a borrowed code.
  const auto tabela = OcorrenciasBancoBrasil(layout);
  if (const TCodOcorrencia* o = AcharTipo(tabela, tipo)) return *o;
  // CNAB 240 has no borrowed list, so toRetornoNomeSacadoAlterado under CNAB 240 falls through to
  // code 2, "02 – Entrada confirmada".
  if (layout == c400)
    for (const auto& e : kCodigosEmprestados400)
      if (e.tipo == tipo) return *AcharCodigo(tabela, e.codigo);
  // Dereferenced directly, so kCodigoPadrao has to exist in both tables. Both tables hold code 2.
  return *AcharCodigo(tabela, kCodigoPadrao);
}

}  // namespace

// Any layout other than c240 gets the CNAB 400 table, and so do the functions below that call this
// one.
std::span<const TCodOcorrencia> OcorrenciasBancoBrasil(TLayoutRemessa layout) {
  if (layout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

// A motive code means something only together with its kind and layout, so all three are passed
// on. As with the tables, every layout other than c240 uses the CNAB 400 motives.
std::string MotivoBancoBrasil(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) {
  return layout == c240 ? MotivoBancoBrasil240(tipo, motivo) : MotivoBancoBrasil400(tipo, motivo);
}

// Uses the same row as TipoOcorrenciaToCod, so a kind without a code of its own gets both the code
// and the text of the row it falls back to.
std::string TBancoBrasil::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return LinhaDoTipo(layout, tipo).texto;
}

// Only exact rows count here: the borrowed codes apply when writing, not when reading, and a code
// absent from the table yields toRetornoOutrasOcorrencias.
TTipoOcorrencia TBancoBrasil::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  return TipoDe(OcorrenciasBancoBrasil(layout), codigo, toRetornoOutrasOcorrencias);
}

// Padded to two digits: toRetornoLiquidado gives "06", and a kind with no row under CNAB 400 gives
// "02".
std::string TBancoBrasil::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return ZeroFillNumber(LinhaDoTipo(layout, tipo).codigo, 2);
}

std::string TBancoBrasil::CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) const {
  return MotivoBancoBrasil(layout, tipo, motivo);
}

// True only for codes with a row of their own in the layout's table. The borrowed list maps kinds
// to codes and adds no codes, so it does not change this answer.
bool TBancoBrasil::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  return AcharCodigo(OcorrenciasBancoBrasil(layout), codigo) != nullptr;
}
