/*
 * Maps Banco do Brasil's 240-position return motives to texts in two passes. kGrupos picks the
 * general table for a kind of occurrence, and kinds it lacks get the numbered "Outros Motivos"
 * text. kGruposProprios then gives some kinds the bank's own table, whose text replaces the first
 * one whenever that table has the code. Every table is checked at compile time to be ordered, with
 * no repeated code.
 */
#include "motivos.h"

namespace {

// Settlement and write-off motives share one list: a write-off may be a
// settlement the bank closed on its own.
constexpr TCodMotivo kLiquidacao[] = {
    {1, "01-Por saldo"},
    {2, "02-Parcial"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Por meio eletrônico"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Baixa comandada pelo banco"},
    {10, "10-Baixa comandada pelo cliente por arquivo"},
    {11, "11-Baixa comandada pelo cliente on-line"},
    {12, "12-Baixa por decurso de prazo a pedido do cliente"},
    {13, "13-Baixa por decurso de prazo a critério do banco"},
    {30, "30-No guichê de caixa em cheque"},
    {99, "99-Liquidado por agendamento"},
};
// The build fails if an entry breaks ascending order or repeats a code; the same check follows
// each table.
static_assert(OrdenadaSemRepetir(kLiquidacao));

// Only toRetornoDebitoTarifas reads these fee and cost texts.
constexpr TCodMotivo kTarifas[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação de Protesto"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas do Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
    {12, "12-Tarifa sobre Devolução de Título Vencido"},
    {13, "13-Tarifa sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "14-Tarifa sobre Reapresentação Automática"},
    {15, "15-Tarifa sobre Rateio de Crédito"},
    {16, "16-Tarifa sobre Informações via Fax"},
    {17, "17-Tarifa sobre Prorrogação de Vencimento"},
    {18, "18-Tarifa sobre Alteração de Abatimento/Desconto"},
    {19, "19-Tarifa sobre Arquivo Mensal (Em Ser)"},
    {20, "20-Tarifa sobre Emissão de Boleto Pré-Emitido pelo Banco"},
};
// Codes run from 1 to 20 without a gap, so a tariff motive above 20 finds no entry here.
static_assert(OrdenadaSemRepetir(kTarifas));

// The letter codes "A1" to "A9" arrive here as 101 to 109; having no
// two-digit form, their texts carry no number.
constexpr TCodMotivo kRecusas[] = {
    {1, "01-Codigo do banco invalido"},
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código do segmento inválido"},
    {4, "04-Código de movimento não permitido para a carteira"},
    {5, "05-Código de movimento inválido"},
    {6, "06-Tipo/número de inscrição do beneficiário inválido"},
    {7, "07-Agência/conta/DV inválido"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {11, "11-Forma de cadastramento do título inválida"},
    {12, "12-Tipo de documento inválido"},
    {13, "13-Identificação da emissão do boleto inválida"},
    {14, "14-Identificação da distribuição do boleto inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior à data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {19, "19-Título a cargo de banco correspondente com vencimento inferior ao prazo mínimo"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie do título não permitida para a carteira"},
    {23, "23-Aceite inválido"},
    {24, "24-Data de emissão inválida"},
    {25, "25-Data de emissão posterior à data de entrada"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código do desconto inválido"},
    {29, "29-Valor do desconto maior ou igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto recusada - já existe desconto anterior"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do título"},
    {35, "35-Abatimento a conceder não confere"},
    {36, "36-Concessão de abatimento recusada - já existe abatimento anterior"},
    {37, "37-Código para protesto inválido"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {41, "41-Pedido de sustação para título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {43, "43-Prazo para baixa/devolução inválido"},
    {44, "44-Código da moeda inválido"},
    {45, "45-Nome do pagador não informado"},
    {46, "46-Tipo/número de inscrição do pagador inválido"},
    {47, "47-Endereço do pagador não informado"},
    {48, "48-CEP inválido"},
    {49, "49-CEP sem praça de cobrança"},
    {50, "50-CEP referente a banco correspondente"},
    {51, "51-CEP incompatível com a unidade da federação"},
    {52, "52-Unidade da federação inválida"},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválido"},
    {54, "54-Sacador/avalista não informado"},
    {55, "55-Nosso número no banco correspondente não informado"},
    {56, "56-Código do banco correspondente não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {59, "59-Valor/percentual da multa inválido"},
    {60, "60-Movimento para título não cadastrado"},
    {61, "61-Alteração da agência cobradora inválida"},
    {62, "62-Tipo de impressão inválido"},
    {63, "63-Entrada para título já cadastrado"},
    {64, "64-Número da linha inválido"},
    {65, "65-Código do banco para débito inválido"},
    {66, "66-Agência/conta/DV para débito inválido"},
    {67, "67-Dados para débito incompatíveis com a identificação da emissão do boleto"},
    {88, "88-Arquivo em duplicidade"},
    {99, "99-Contrato inexistente"},
    {101, "Quantidade de pagamentos parciais inválida"},
    {102, "Tipo de autorização de pagamento divergente inválido"},
    {103, "Valor mínimo para pagamento divergente inválido"},
    {104, "Valor máximo para pagamento divergente inválido"},
    {105, "Percentual mínimo para pagamento divergente inválido"},
    {106, "Percentual máximo para pagamento divergente inválido"},
    {107, "Quantidade de pagamentos parciais excedida"},
    {108, "Valor do pagamento parcial abaixo do mínimo permitido"},
    {109, "Não autoriza pagamento parcial"},
};
// Placing the letter codes after 99 keeps the order check passing.
static_assert(OrdenadaSemRepetir(kRecusas));

// MotivosDoTipo returns the first group whose kind matches, so a kind listed twice would only ever
// read its first table. Three kinds share kLiquidacao, and two kinds share each negativação table.
constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoBaixaAutomatica, kLiquidacao},
    {toRetornoLiquidado, kLiquidacao},
    {toRetornoLiquidadoSemRegistro, kLiquidacao},
    {toRetornoConfirmacaoPedidoExclNegativacao, kMotivosExclusaoNegativacao},
    {toRetornoExclusaoNegativacao, kMotivosExclusaoNegativacao},
    {toRetornoConfirmacaoRecebPedidoNegativacao, kMotivosInclusaoNegativacao},
    {toRetornoInclusaoNegativacao, kMotivosInclusaoNegativacao},
    {toRetornoDebitoTarifas, kTarifas},
    {toRetornoRegistroRecusado, kRecusas},
};

// How a write-off came about, and how an entry reached the bank: these
// motives are the bank's own and win over the general list.
constexpr TCodMotivo kBaixa[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Título protestado"},
    {15, "15-Título Excluído"},
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    // The bank gives 46 and 47 the same meaning.
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};
// Ordered like the others, so a new write-off code goes between its neighbours, not at the end.
static_assert(OrdenadaSemRepetir(kBaixa));

// Only toRetornoRegistroConfirmado reads this table. Code 18 means different things here and in
// kBaixa because the kind picks the table.
constexpr TCodMotivo kEntrada[] = {
    {0, "00-Por meio magnético"},
    {11, "11-Por via convencional"},
    {16, "16-Por alteração do código do cedente"},
    {17, "17-Por alteração da variação"},
    {18, "18-Por alteração de carteira"},
};
static_assert(OrdenadaSemRepetir(kEntrada));

// toRetornoBaixaAutomatica is in both lists: its general text comes from kLiquidacao, and kBaixa
// overrides it for the codes kBaixa holds. The other three kinds have no general table, so they
// start from the "Outros Motivos" text.
constexpr TGrupoMotivos kGruposProprios[] = {
    {toRetornoBaixaAutomatica, kBaixa},
    {toRetornoBaixaSolicitada, kBaixa},
    {toRetornoDebitoEmConta, kBaixa},
    {toRetornoRegistroConfirmado, kEntrada},
};

}  // namespace

// Worked cases: toRetornoBaixaAutomatica with motive 9 keeps "09-Baixa comandada pelo banco" from
// kLiquidacao, because kBaixa lacks 9. With motive 90, kBaixa gives "90-Baixa automática".
// toRetornoBaixaSolicitada with 14 ends as "14-Título protestado", and with 5 stays "05 - Outros
// Motivos".
std::string MotivoBancoBrasil240(TTipoOcorrencia tipo, int motivo) {
  const auto* grupo = MotivosDoTipo(kGrupos, tipo);
  // A kind with no general table gets the fallback padded to two digits, never an empty text.
  std::string texto = grupo ? MotivoDe(*grupo, motivo) : OutrosMotivosBancoBrasil(motivo);
  if (const auto* proprios = MotivosDoTipo(kGruposProprios, tipo)) {
    std::string proprio = MotivoDe(*proprios, motivo);
    // Only a non-empty text from the bank's own table replaces the general one, so a miss there
    // leaves the general text in place.
    if (!proprio.empty()) texto = std::move(proprio);
  }
  return texto;
}
