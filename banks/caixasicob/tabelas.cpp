/*
 * Holds Caixa SICOB's code tables: the return occurrences of CNAB 240 and CNAB 400, and the
 * movement codes of the CNAB 400 remittance detail. The bank's methods translate between codes and
 * TTipoOcorrencia kinds in the table OcorrenciasCaixaSicob picks for the layout, and motive texts
 * come from MotivoCaixaSicob. A remittance's movement is written through
 * MovimentoRemessaCaixaSicob and read back through CodOcorrenciaToTipoRemessa, which consults only
 * the main movement table. So a kind found only among the synonyms is written as code 10 but read
 * back as toRemessaCancelarInstrucaoProtestoBaixa.
 */
#include "tabelas.h"

#include "campos.h"
#include "caixasicob.h"
#include "motivos_caixa_santander.h"

namespace {

// Return codes of the CNAB 240 layout. The same kind can carry another code in CNAB 400: a
// settlement, toRetornoLiquidado, is 6 here and 21 there, and a rejected entry is 3 here and 99
// there.
constexpr TCodOcorrencia kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {43, toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {44, toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};
// A row that breaks the OrdenadaSemRepetir condition stops the build at this assertion rather than
// at run time.
static_assert(OrdenadaSemRepetir(kOcorrencias240));

// Return codes of the CNAB 400 layout, also used for any layout other than c240. Codes 13 to 19
// have no row, so CodOcorrenciaToTipo gives toTipoOcorrenciaNenhum for them and
// CodOcorrenciaConhecido gives false.
constexpr TCodOcorrencia kOcorrencias400[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixado, "02-Baixa Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {24, toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {35, toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};
static_assert(OrdenadaSemRepetir(kOcorrencias400));

// Commands of the CNAB 400 remittance detail; any other kind registers.
// Sorted by code, the code of each row read back as its kind; the rows
// carry no text of their own.
constexpr TCodOcorrencia kMovimentos400[] = {
    {2, toRemessaBaixar, ""},
    {4, toRemessaConcederAbatimento, ""},
    {5, toRemessaCancelarAbatimento, ""},
    {6, toRemessaAlterarVencimento, ""},
    {7, toRemessaAlterarControleParticipante, ""},
    {8, toRemessaAlterarNumeroControle, ""},
    {9, toRemessaProtestar, ""},
    {10, toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, toRemessaDispensarJuros, ""},
    {12, toRemessaAlterarNomeEnderecoSacado, ""},
    {31, toRemessaOutrasOcorrencias, ""},
    {32, toRemessaCancelarDesconto, ""},
};
static_assert(OrdenadaSemRepetir(kMovimentos400));

// A second kind for the same command.
constexpr TCodOcorrencia kMovimentosSinonimos400[] = {
    {10, toRemessaCancelarInstrucaoProtesto, ""},
};

// Movement code written for any kind that neither movement table holds, toRemessaRegistrar among
// them. It has no row, so reading code 1 back also gives toRemessaRegistrar, through the default
// in CodOcorrenciaToTipoRemessa.
constexpr int kRegistrar = 1;

}  // namespace

// Only c240 selects the 240 table; every other layout value gets the 400 table.
std::span<const TCodOcorrencia> OcorrenciasCaixaSicob(TLayoutRemessa layout) {
  if (layout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

// The main table is searched before the synonyms, and the code is written in two digits.
// toRemessaProtestar gives "09". toRemessaCancelarInstrucaoProtesto misses the first table and
// gives "10". toRemessaRegistrar falls through to "01".
std::string MovimentoRemessaCaixaSicob(TTipoOcorrencia tipo) {
  if (const TCodOcorrencia* o = AcharTipo(kMovimentos400, tipo)) return ZeroFillNumber(o->codigo, 2);
  if (const TCodOcorrencia* o = AcharTipo(kMovimentosSinonimos400, tipo)) return ZeroFillNumber(o->codigo, 2);
  return ZeroFillNumber(kRegistrar, 2);
}

std::string TCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return DescricaoDe(OcorrenciasCaixaSicob(layout), tipo);
}

// A code absent from the layout's table gives toTipoOcorrenciaNenhum; code 21 gives
// toRetornoLiquidado for c400 but nothing for c240.
TTipoOcorrencia TCaixaEconomicaSICOB::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  return TipoDe(OcorrenciasCaixaSicob(layout), codigo, toTipoOcorrenciaNenhum);
}

std::string TCaixaEconomicaSICOB::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return CodDe(OcorrenciasCaixaSicob(layout), tipo);
}

// Uses the same table choice as the other lookups, so codes 13 to 19 count as unknown in CNAB 400.
bool TCaixaEconomicaSICOB::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  return AcharCodigo(OcorrenciasCaixaSicob(layout), codigo) != nullptr;
}

// The motive texts are the same for both layouts.
std::string TCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TLayoutRemessa, TTipoOcorrencia tipo,
                                                               int motivo) const {
  return MotivoCaixaSicob(tipo, motivo);
}

// The remittance's commands are those of its CNAB 400 detail.
TTipoOcorrencia TCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(TLayoutRemessa, int codigo) const {
  // The layout is ignored and the synonym table is not consulted, so code 10 reads back as
  // toRemessaCancelarInstrucaoProtestoBaixa. Any code without a row, such as 1 or 99, gives
  // toRemessaRegistrar.
  return TipoDe(kMovimentos400, codigo, toRemessaRegistrar);
}
