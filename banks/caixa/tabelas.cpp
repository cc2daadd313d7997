/*
 * Maps Caixa's occurrence codes to occurrence kinds and back, for both return layouts and for
 * remittance movements. Return lookups search the layout's main table first and then a read-only
 * table. Codes found only in the read-only table are recognised when reading, but
 * TipoOcorrenciaToCod never produces them and TipoOcorrenciaToDescricao never describes them.
 * Remittance lookups use one movement table for every layout, plus a write-only and a read-only
 * extra. An unknown code reads as a registration, and an unlisted kind writes as "01".
 */
#include "tabelas.h"

#include "caixa.h"
#include "campos.h"
#include "motivos_caixa_santander.h"

namespace {

// Code, kind and description; each description opens with its own code, so entry 6 reads
// "06-Liquidação".
constexpr TCodOcorrencia kOcorrencias240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {35, toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {46, toRetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {47, toRetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, "61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};
// The build fails if this table is not ordered or repeats an entry.
static_assert(OrdenadaSemRepetir(kOcorrencias240));

// Read, but with no code back: their kind has no description in this layout.
constexpr TCodOcorrencia kSoLeitura240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
};

// Here 99 is the rejection, which makes the 400 reader look for a motive in columns 80-81.
constexpr TCodOcorrencia kOcorrencias400[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoDebitoTarifas, "34-Tarifas Diversas"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};
static_assert(OrdenadaSemRepetir(kOcorrencias400));

// DDA codes that a 400 return may carry; since they appear only here, reading them works but
// TipoOcorrenciaToCod gives them no code.
constexpr TCodOcorrencia kSoLeitura400[] = {
    {51, toRetornoTituloDDAReconhecidoPagador, ""},
    {52, toRetornoTituloDDANaoReconhecidoPagador, ""},
    {53, toRetornoTituloDDARecusadoCIP, ""},
};
static_assert(OrdenadaSemRepetir(kSoLeitura400));

// Any layout other than c240 gets the 400 read-only table.
std::span<const TCodOcorrencia> SoLeitura(TLayoutRemessa layout) {
  if (layout == c240) return kSoLeitura240;
  return kSoLeitura400;
}

// The main table is searched first, so a code present in both resolves to the main entry; returns
// null when neither table has it.
const TCodOcorrencia* Achar(TLayoutRemessa layout, int codigo) {
  if (const TCodOcorrencia* o = AcharCodigo(OcorrenciasCaixaSigcb(layout), codigo)) return o;
  return AcharCodigo(SoLeitura(layout), codigo);
}

// Movement codes of the remittance's segments; any other kind registers.
constexpr TCodOcorrencia kMovimentos[] = {
    {2, toRemessaBaixar, ""},
    {4, toRemessaConcederAbatimento, ""},
    {5, toRemessaCancelarAbatimento, ""},
    {6, toRemessaAlterarVencimento, ""},
    {7, toRemessaConcederDesconto, ""},
    {8, toRemessaCancelarDesconto, ""},
    {9, toRemessaProtestar, ""},
    {10, toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, toRemessaCancelarInstrucaoProtesto, ""},
    {12, toRemessaAlterarJurosMora, ""},
    {13, toRemessaDispensarJuros, ""},
    {14, toRemessaAlterarMulta, ""},
    {15, toRemessaDispensarMulta, ""},
    {16, toRemessaAlterarDesconto, ""},
    {17, toRemessaNaoConcederDesconto, ""},
    {18, toRemessaAlterarValorAbatimento, ""},
    {31, toRemessaAlterarNomeEnderecoSacado, ""},
    {33, toRemessaAlterarDadosRateioCredito, ""},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito, ""},
    {37, toRemessaAlterarDadosPagador, ""},
    {47, toRemessaAlterarValorTitulo, ""},
};
static_assert(OrdenadaSemRepetir(kMovimentos));

// Written with a code that reads back as another kind.
constexpr TCodOcorrencia kSoEscrita[] = {
    {31, toRemessaAlterarPrazoDevolucao, ""},
};

// Read, but written as a registration.
constexpr TCodOcorrencia kSoLeituraRemessa[] = {
    {48, toRemessaAlterarValorMinimo, ""},
};

}  // namespace

// Any layout other than c240 is treated as 400; the simulator and the retorno readers go through
// here.
std::span<const TCodOcorrencia> OcorrenciasCaixaSigcb(TLayoutRemessa layout) {
  if (layout == c240) return kOcorrencias240;
  return kOcorrencias400;
}

std::string TCaixaEconomica::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  // Only the main table is searched, so kinds that appear only in the read-only tables get no
  // description from it.
  return DescricaoDe(OcorrenciasCaixaSigcb(layout), tipo);
}

TTipoOcorrencia TCaixaEconomica::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  // Code 17 in a 240 return reads as a settlement after write-off; a code in no table gives
  // toTipoOcorrenciaNenhum.
  const TCodOcorrencia* o = Achar(layout, codigo);
  return o ? o->tipo : toTipoOcorrenciaNenhum;
}

std::string TCaixaEconomica::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  return CodDe(OcorrenciasCaixaSigcb(layout), tipo);
}

bool TCaixaEconomica::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  // True for codes in either the main or the read-only table of the layout.
  return Achar(layout, codigo) != nullptr;
}

std::string TCaixaEconomica::CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo,
                                                          int motivo) const {
  // Motive descriptions come from the table shared with Santander, keyed by layout, kind and
  // motive.
  return MotivoCaixaSigcb(layout, tipo, motivo);
}

// The movement codes are those of the CNAB 240 segments, whatever the layout
// asked about.
TTipoOcorrencia TCaixaEconomica::CodOcorrenciaToTipoRemessa(TLayoutRemessa, int codigo) const {
  // Code 48 reads as altering the minimum value. Code 31 reads as altering the payer's name and
  // address, even though kSoEscrita writes altering the return term as 31. Code 01 and any unknown
  // code read as a registration.
  if (const TCodOcorrencia* o = AcharCodigo(kMovimentos, codigo)) return o->tipo;
  if (const TCodOcorrencia* o = AcharCodigo(kSoLeituraRemessa, codigo)) return o->tipo;
  return toRemessaRegistrar;
}

std::string TCaixaEconomica::TipoOcorrenciaToCodRemessa(TLayoutRemessa, TTipoOcorrencia tipo) const {
  // Written two digits wide: altering the due date gives "06", altering the return term gives
  // "31", and altering the minimum value is in neither write table, so it writes "01".
  if (const TCodOcorrencia* o = AcharTipo(kMovimentos, tipo)) return ZeroFillNumber(o->codigo, 2);
  if (const TCodOcorrencia* o = AcharTipo(kSoEscrita, tipo)) return ZeroFillNumber(o->codigo, 2);
  return "01";
}
