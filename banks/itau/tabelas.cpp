/*
 * Converts between return-occurrence codes, occurrence kinds and texts for two remittance layouts,
 * and names settlement channels by code. OcorrenciasItau picks the CNAB 240 table for c240 and the
 * CNAB 400 table for any other layout; the TBancoItau methods search that table by code or by
 * kind. Kind-to-code and kind-to-text both go through LinhaDoTipo, which answers a kind the table
 * lacks with the code 2 row, so both answers for one kind come from the same row. Motive texts
 * come from MotivoItau, and channel codes are binary-searched in kCanais, whose order a
 * compile-time check enforces.
 */
#include "tabelas.h"

#include <algorithm>
#include <string_view>

#include "campos.h"
#include "itau.h"

namespace {

// The same code means the same event in both layouts; a few codes have a
// kind in one layout only (94 only in CNAB 240).
constexpr TCodOcorrencia kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {16, toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, toRetornoCobrancaContratual, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma Recebimento de Instrução de não Protestar"},
    {23, toRetornoEncaminhadoACartorio, "23-Título Enviado A Cartório/Tarifa"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {27, toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato Posição"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {32, toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {33, toRetornoCustasProtesto, "33-Custas de Protesto"},
    {34, toRetornoCustasSustacao, "34-Custas de Sustação"},
    {35, toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {36, toRetornoCustasEdital, "36-Custas de Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {39, toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {57, toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {59, toRetornoBaixaCreditoCCAtravesSispag, "59-Baixa Por Crédito em C/C Através do Sispag"},
    {60, toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {64, toRetornoEntradaConfirmadaRateioCredito, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, toRetornoChequeDevolvido, "69-Cheque Devolvido"},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao, "71-Entrada Registrada Aguardando Avaliação"},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples, "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, toRetornoConfRecPedidoNegativacao, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, toRetornoConfEntradaNegativacao, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, toRetornoChequeCompensado, "76-Cheque Compensado"},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
};
// Rows are in ascending code order with no code twice, and this compile-time OrdenadaSemRepetir
// check must hold for the table, so an edit that the check rejects fails the build instead of
// reaching the code and kind lookups at run time.
static_assert(OrdenadaSemRepetir(kOcorrencias400));

// CNAB 240 rows: codes 07, 59, 64, 65, 69, 71 to 73 and 76 exist only in the CNAB 400 table, and
// 94 only here. Codes 74 and 75 carry different kinds in the two tables, so asking for the code of
// toRetornoConfRecPedidoNegativacao finds 74 under CNAB 400 but falls back to 02 under CNAB 240,
// while CodOcorrenciaToTipo for 74 gives a different kind in each layout.
constexpr TCodOcorrencia kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {16, toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, toRetornoCobrancaContratual, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma Recebimento de Instrução de não Protestar"},
    {23, toRetornoEncaminhadoACartorio, "23-Título Enviado A Cartório/Tarifa"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {27, toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato Posição"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {32, toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {33, toRetornoCustasProtesto, "33-Custas de Protesto"},
    {34, toRetornoCustasSustacao, "34-Custas de Sustação"},
    {35, toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {36, toRetornoCustasEdital, "36-Custas de Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {39, toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {57, toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {60, toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94-Confirma Recebimento de Instrução de não Negativar"},
};
// Same build-time check for the CNAB 240 rows; LinhaDoTipo also depends on each table keeping its
// row with code 2.
static_assert(OrdenadaSemRepetir(kOcorrencias240));

// A kind the bank has no code for is answered with the entry confirmation.
constexpr int kCodigoPadrao = 2;

// Finds the row for a kind in the layout's table. The result refers into a static array, so
// holding the reference stays valid for the whole run. Example:
// toRetornoConfirmaRecebimentoInstrucaoNaoNegativar has no row in the CNAB 400 table, so under
// that layout it yields the code 2 row, text "02-Entrada Confirmada", while under CNAB 240 it
// yields code 94.
const TCodOcorrencia& LinhaDoTipo(TLayoutRemessa layout, TTipoOcorrencia tipo) {
  // A span only views the static array; taking it by value copies a pointer and a size, not the
  // rows.
  const auto tabela = OcorrenciasItau(layout);
  // A null result from AcharTipo means the kind has no row in this layout; otherwise the row found
  // is returned as it is.
  if (const TCodOcorrencia* o = AcharTipo(tabela, tipo)) return *o;
  // Unchecked dereference: it depends on both tables listing kCodigoPadrao, which they do as their
  // first row; removing that row from either table would dereference the null that AcharCodigo
  // gives for a miss.
  return *AcharCodigo(tabela, kCodigoPadrao);
}

// Channel codes in strictly rising byte order, as CanaisOrdenados demands, because
// CodigoLiquidacao_Descricao binary-searches them. Digits sort before upper-case letters, which is
// why "B7" precedes "BC" and "Q0" precedes "RA". Every code is upper case so that the upper-cased
// lookup key can match it; a lower-case code added here could never be found.
constexpr TCanalLiquidacaoItau kCanais[] = {
    {"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", "ACERTO ONLINE"},
    {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", "OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", "OUTROS BANCOS – TELEFONE"},
    {"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"BC", "BANCOS CORRESPONDENTES"},
    {"BF", "ITAÚ BANKFONE"},
    {"BL", "ITAÚ BANKLINE"},
    {"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", "CORRESPONDENTE ITAÚ"},
    {"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"EA", "TERMINAL DE CAIXA"},
    {"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"Q0", "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", "PAGAMENTO VIA SELTEC"},
};

// Build-time order check for kCanais. Each neighbouring pair is compared through std::string_view,
// so the text is compared byte by byte; comparing the raw const char* values would compare
// addresses instead.
consteval bool CanaisOrdenados() {
  // Starting at index 1 pairs each row with the one before it; an empty or one-row table passes.
  for (size_t i = 1; i < std::size(kCanais); ++i)
    if (!(std::string_view(kCanais[i - 1].codigo) < std::string_view(kCanais[i].codigo))) return false;
  // Every pair rose strictly, so the codes are sorted and none is repeated, which is what
  // std::lower_bound and the equality test in CodigoLiquidacao_Descricao need.
  return true;
}
// Inserting a channel out of order, or twice, stops the build.
static_assert(CanaisOrdenados());

}  // namespace

// Returns a view of a static table, so the span stays valid after the call.
std::span<const TCodOcorrencia> OcorrenciasItau(TLayoutRemessa layout) {
  // Only c240 selects the CNAB 240 rows; every other TLayoutRemessa value falls through to CNAB
  // 400.
  if (layout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

// Hands out the sorted channel rows as a read-only view over static storage.
std::span<const TCanalLiquidacaoItau> CanaisLiquidacaoItau() { return kCanais; }

// Text for a kind: a kind missing from the layout's table reads "02-Entrada Confirmada" through
// LinhaDoTipo's fallback.
std::string TBancoItau::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return LinhaDoTipo(layout, tipo).texto;
}

// Kind for a code read from a return file. The layout's table is searched by code, and
// toRetornoOutrasOcorrencias is passed to TipoDe as the default for a code the table lacks, for
// example 94 under CNAB 400 or 07 under CNAB 240.
TTipoOcorrencia TBancoItau::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  return TipoDe(OcorrenciasItau(layout), codigo, toRetornoOutrasOcorrencias);
}

// Two-character code for a kind, written by ZeroFillNumber at width 2 to match the "NN-" prefix of
// the texts: toRetornoLiquidado finds row 6, written "06". Because LinhaDoTipo falls back to row
// 2, a kind the layout lacks is written as "02" rather than failing, so the result alone does not
// show whether the fallback was taken.
std::string TBancoItau::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return ZeroFillNumber(LinhaDoTipo(layout, tipo).codigo, 2);
}

// The layout is ignored: MotivoItau takes only kind and motive, so both layouts share one set of
// motive texts.
std::string TBancoItau::CodMotivoRejeicaoToDescricao(TLayoutRemessa, TTipoOcorrencia tipo, int motivo) const {
  return MotivoItau(tipo, motivo);
}

// True only when the layout's table has a row with this code: 94 is known under CNAB 240 but not
// CNAB 400, and 07 the other way round. Unlike CodOcorrenciaToTipo, a miss is reported rather than
// mapped to a default kind.
bool TBancoItau::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  return AcharCodigo(OcorrenciasItau(layout), codigo) != nullptr;
}

// "bl" -> "ITAÚ BANKLINE".
std::string TBancoItau::CodigoLiquidacao_Descricao(const std::string& codLiquidacao) const {
  // The key is trimmed and upper-cased before searching, so " bl " and "Bl" both become "BL"; only
  // ASCII letters change case, which covers every code in kCanais.
  const std::string codigo = UpperCaseAscii(TrimView(codLiquidacao));
  const auto canais = CanaisLiquidacaoItau();
  // std::lower_bound with a mixed comparator: the row comes first and the key second, and it
  // returns the first row whose code is not less than the key. The search is logarithmic but
  // correct only because CanaisOrdenados keeps the rows sorted.
  auto it = std::lower_bound(canais.begin(), canais.end(), codigo, [](const TCanalLiquidacaoItau& c, const std::string& k) {
    // Both sides are compared as text; a std::string_view against a std::string compares
    // characters.
    return std::string_view(c.codigo) < k;
  });
  // lower_bound only yields a position, so the code must still match exactly: "BD" lands on "BF"
  // and answers empty, as does an empty key, and a key past "ST" such as "ZZ" reaches the end. A
  // match returns the channel text as a new std::string.
  return it != canais.end() && it->codigo == codigo ? std::string(it->texto) : std::string();
}
