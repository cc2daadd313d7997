/*
 * Maps Banco do Brasil's 400-position return motives to texts with one lookup. kGrupos gives the
 * table for a kind of occurrence, and a kind not listed there gets the two-digit "Outros Motivos"
 * fallback. Unlike the 240 layout, no table of the bank's own motives is layered on top, so a
 * listed kind's text comes from its one table alone.
 */
#include "motivos.h"

namespace {

// Six settlement kinds share this table; codes 6 and 8 are not in it, so those motives find no
// entry here.
constexpr TCodMotivo kLiquidacao[] = {
    {1, "01-Liquidação normal"},
    {2, "02-Liquidação parcial"},
    {3, "03-Liquidação por saldo"},
    {4, "04-Liquidação com cheque a compensar"},
    {5, "05-Liquidação de título sem registro"},
    {7, "07-Liquidação na apresentação"},
    {9, "09-Liquidação em cartório"},
};
// Adding a code out of ascending order, or twice, stops the build; each table below carries the
// same check.
static_assert(OrdenadaSemRepetir(kLiquidacao));

// Only toRetornoComandoRecusado reads this table. 99 has a text of its own, and codes 78 and 79
// are absent.
constexpr TCodMotivo kRecusas[] = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para a carteira"},
    {6, "06-Espécie de valor variável inválida"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo admitido para a carteira"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra órgão do poder público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereço do cliente não informado"},
    {21, "21-Carteira inválida"},
    {22, "22-Quantidade de valor variável inválida"},
    {23, "23-Faixa de nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereço não informado"},
    {30, "30-Registro de título já liquidado"},
    {31, "31-Número do borderô inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Número da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data de vencimento anterior à data de emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP e UF inválidos ou incompatíveis"},
    {43, "43-Código de unidade variável incompatível com a data de emissão do título"},
    {44, "44-Dados para débito ao sacado inválidos"},
    {45, "45-Carteira/variação encerrada"},
    {46, "46-Convênio encerrado"},
    {47, "47-Título com valor diferente do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompatível com a carteira"},
    {51, "51-Código do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra na situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompatível com a carteira"},
    {58, "58-Transferência para a carteira indicada impossível"},
    {59, "59-Título vencido em transferência para a carteira 51"},
    {60, "60-Título com prazo superior a 179 dias em transferência para a carteira 51"},
    {61, "61-Título já encaminhado para protesto"},
    {62, "62-Alteração da situação de débito inválida para o código de responsabilidade"},
    {63, "63-Dígito verificador do nosso número inválido"},
    {64, "64-Título não passível de débito ou baixa - situação anormal"},
    {65, "65-Título com ordem de não protestar - não pode ser encaminhado a cartório"},
    {66, "66-CPF/CNPJ do sacado inválido"},
    {67, "67-Título ou carnê rejeitado"},
    {68, "68-Código, data ou percentual de multa inválido"},
    {69, "69-Valor ou percentual de juros inválido"},
    {70, "70-Título já se encontra isento de juros"},
    {71, "71-Código de juros inválido"},
    {72, "72-Prefixo da agência cobradora inválido"},
    {73, "73-Número de controle do participante inválido"},
    {74, "74-Cliente não cadastrado para desconto ou vendor"},
    {75, "75-Prazo limite para recebimento de título vencido inválido"},
    {76, "76-Título excluído por decurso de prazo da operação de desconto ou vendor"},
    {77, "77-Título vencido transferido para a conta 1 - carteira vinculada"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado"},
    {99, "99-Outros motivos"},
};
static_assert(OrdenadaSemRepetir(kRecusas));

// A título moving between simple and discounted collection, or bought back by
// the beneficiary from the bank that had discounted it.
constexpr TCodMotivo kTransferencia[] = {
    {0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};
// Holds only two codes, so any other motive for the two kinds that read it finds no entry here.
static_assert(OrdenadaSemRepetir(kTransferencia));

// MotivosDoTipo stops at the first matching kind, so each kind appears once. The negativação
// tables are the ones motivos.h shares with the 240 layout.
constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoChequePendenteCompensacao, kLiquidacao},
    {toRetornoLiquidado, kLiquidacao},
    {toRetornoLiquidadoEmCartorio, kLiquidacao},
    {toRetornoLiquidadoPorConta, kLiquidacao},
    {toRetornoLiquidadoSaldoRestante, kLiquidacao},
    {toRetornoLiquidadoSemRegistro, kLiquidacao},
    {toRetornoComandoRecusado, kRecusas},
    {toRetornoConfirmacaoPedidoExclNegativacao, kMotivosExclusaoNegativacao},
    {toRetornoExclusaoNegativacao, kMotivosExclusaoNegativacao},
    {toRetornoConfirmacaoRecebPedidoNegativacao, kMotivosInclusaoNegativacao},
    {toRetornoInclusaoNegativacao, kMotivosInclusaoNegativacao},
    {toRetornoTipoCobrancaAlterado, kTransferencia},
    {toRetornoTituloPagoEmCheque, kTransferencia},
};

}  // namespace

// Worked cases: toRetornoLiquidado with motive 2 gives "02-Liquidação parcial". A kind outside
// kGrupos with motive 7 gives "07 - Outros Motivos", and with 123 gives "123 - Outros Motivos",
// because padding only widens to two digits.
std::string MotivoBancoBrasil400(TTipoOcorrencia tipo, int motivo) {
  const auto* grupo = MotivosDoTipo(kGrupos, tipo);
  // Whatever MotivoDe returns for a code missing from the chosen table is passed on unchanged; the
  // Outros Motivos text is only for kinds without a table.
  return grupo ? MotivoDe(*grupo, motivo) : OutrosMotivosBancoBrasil(motivo);
}
