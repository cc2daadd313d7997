/*
 * Translates between the bank's two-digit occurrence codes and the library's occurrence kinds,
 * with one constant table for CNAB 400 and one for CNAB 240. Reading a code goes through Lido,
 * which folds the CNAB 240 alias, and then a lookup by code in the layout's table. Writing a kind
 * goes through LinhaDoTipo, which always yields some row, so description and code always come from
 * the same row. The same kind can carry different codes per layout: the cartório withdrawal is 34
 * in CNAB 400 and 24 in CNAB 240.
 */
#include "tabelas.h"

#include "bradesco.h"
#include "campos.h"

namespace {

// CNAB 400 rows: the code read from or written to the file, the kind it stands for, and the
// description returned for that kind. Each text starts with the row's code.
constexpr TCodOcorrencia kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {40, toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};
// The build fails unless OrdenadaSemRepetir accepts the table. The rows are written in ascending
// code order with no code twice, so a new row must go in its place by code.
static_assert(OrdenadaSemRepetir(kOcorrencias400));

// CNAB 240 rows. Several kinds share a meaning with a CNAB 400 row under another code, such as
// protest for bankruptcy (25 in CNAB 400, 47 here). Other kinds exist in only one of the two
// tables.
constexpr TCodOcorrencia kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {33, toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante, "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
    {44, toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};
// Holds the CNAB 240 table to the same compile-time check as the CNAB 400 one.
static_assert(OrdenadaSemRepetir(kOcorrencias240));

// In CNAB 240 the protest-cancelling confirmation also arrives as 20, and
// is then the event of 46.
constexpr int LidoComo240(int codigo) { return codigo == 20 ? 46 : codigo; }

// Only CNAB 240 codes are remapped. A CNAB 240 code 20 becomes 46 and so reads as the
// protest-cancelling confirmation, while in CNAB 400 code 20 has its own row with that same kind.
int Lido(TLayoutRemessa layout, int codigo) { return layout == c240 ? LidoComo240(codigo) : codigo; }

// A kind the bank has no code for still gets one of the bank's codes: the
// entry confirmation.
constexpr int kCodigoPadrao = 2;

// The row whose code and text stand for a kind: the layout's own first,
// then the other layout's (its text names that row's event, never another
// event that happens to share the code), then the entry confirmation.
const TCodOcorrencia& LinhaDoTipo(TLayoutRemessa layout, TTipoOcorrencia tipo) {
  // The table is a span over a static array, so the returned reference outlives this call.
  const auto tabela = OcorrenciasBradesco(layout);
  if (const TCodOcorrencia* o = AcharTipo(tabela, tipo)) return *o;
  // A kind missing from its own layout borrows the other layout's row. For example,
  // toRetornoBaixadoInstAgencia in CNAB 240 takes CNAB 400's "10-Baixado Conforme Instruções da
  // Agência".
  if (const TCodOcorrencia* o = AcharTipo(OcorrenciasBradesco(layout == c400 ? c240 : c400), tipo)) return *o;
  // A kind found in neither table gets row 2. This dereference relies on both tables keeping a row
  // with code 2; removing it would make this a null dereference.
  return *AcharCodigo(tabela, kCodigoPadrao);
}

}  // namespace

// Any layout other than c240 gets the CNAB 400 table, and the simulator reads its codes from this
// same span.
std::span<const TCodOcorrencia> OcorrenciasBradesco(TLayoutRemessa layout) {
  if (layout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

// The text comes from the same row TipoOcorrenciaToCod uses, so code and description always agree,
// even when the row is borrowed or is the default.
std::string TBancoBradesco::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return LinhaDoTipo(layout, tipo).texto;
}

// The lookup uses the folded code, so CNAB 240 code 20 yields the kind of 46. A code with no row
// is passed to TipoDe together with toRetornoOutrasOcorrencias as the third argument.
TTipoOcorrencia TBancoBradesco::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  return TipoDe(OcorrenciasBradesco(layout), Lido(layout, codigo), toRetornoOutrasOcorrencias);
}

// The code is zero-filled to two digits, so 6 becomes "06". It may come from the other layout's
// table, so CNAB 240 can be handed "10" even though CodOcorrenciaConhecido(c240, 10) is false.
std::string TBancoBradesco::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return ZeroFillNumber(LinhaDoTipo(layout, tipo).codigo, 2);
}

// Known means a row exists for the folded code. CNAB 240 code 20 therefore counts as known through
// 46, while code 20 in CNAB 400 is known through its own row.
bool TBancoBradesco::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  return AcharCodigo(OcorrenciasBradesco(layout), Lido(layout, codigo)) != nullptr;
}

// CodMotivoRejeicaoToDescricao stays the base's: the CNAB 240 motives have
// no text of this bank, and the CNAB 400 reader names its motives by the
// characters the file carries (MotivoBradesco).
