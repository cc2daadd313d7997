/*
 * Gives the text of a motive code in Itaú's returns, chosen by the occurrence kind it comes with.
 * Each kind's codes sit in a table of their own, since the same number means different things
 * under different kinds, and kGrupos ties each kind to its table. MotivoItau finds the kind's
 * group and looks the code up there. When either step finds nothing, it falls back to the number
 * followed by " - Outros Motivos". PIX motives are separate: two-character codes P1 to P8, read by
 * MotivoPixItau from a plain array.
 */
#include "tabelas.h"

// Motive texts of Itaú's return occurrences, by kind of occurrence; the
// same codes in both layouts. Four-digit codes end in their own modulo 10
// digit, as the bank numbers them.

namespace {

// Motives sent along with a confirmed entry (toRetornoRegistroConfirmado in kGrupos): the título
// was registered, but protest is not available for the CEP or the payer's town.
constexpr TCodMotivo kRegistroConfirmado[] = {
    {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {2, "PRAÇA DO PAGADOR SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};
// Every table here lists its codes in ascending order without repeats, and each has a
// static_assert evaluated at compile time. A new row belongs at its place by code, and the build
// stops when that check fails.
static_assert(OrdenadaSemRepetir(kRegistroConfirmado));

// Refused entries, also of carnês.
constexpr TCodMotivo kEntradaRejeitada[] = {
    {3, "AG. COBRADORA - NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA VENCIMENTO - PRAZO DA OPERAÇÃO MENOR QUE O MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {7, "VALOR DO TÍTULO - VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {8, "NOME DO PAGADOR - NÃO INFORMADO OU DESLOCADO"},
    {9, "AGÊNCIA/CONTA - AGÊNCIA ENCERRADA"},
    {10, "LOGRADOURO - NÃO INFORMADO OU DESLOCADO"},
    {11, "CEP - CEP NÃO NUMÉRICO OU INVÁLIDO"},
    {12, "SACADOR/AVALISTA - NOME NÃO INFORMADO OU DESLOCADO"},
    {13, "ESTADO/CEP - CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {14, "NOSSO NÚMERO - JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, "NOSSO NÚMERO - EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {18, "DATA DE ENTRADA - INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {19, "OCORRÊNCIA - OCORRÊNCIA INVÁLIDA"},
    {21, "AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE OU AGÊNCIA NÃO CADASTRADA"},
    {22, "CARTEIRA - CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {26, "AGÊNCIA/CONTA - NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {27, "CNPJ INAPTO - CNPJ DO BENEFICIÁRIO INAPTO"},
    {29, "CÓDIGO EMPRESA - CATEGORIA DA CONTA INVÁLIDA"},
    {30, "ENTRADA BLOQUEADA - ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {31, "AGÊNCIA/CONTA - CONTA NÃO TEM PERMISSÃO PARA PROTESTAR"},
    {35, "VALOR DO IOF - IOF MAIOR QUE 5%"},
    {36, "QTDADE DE MOEDA - QUANTIDADE DE MOEDA INCOMPATÍVEL COM O VALOR DO TÍTULO"},
    {37, "CNPJ/CPF DO PAGADOR - NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {42, "NOSSO NÚMERO - FORA DE FAIXA"},
    {52, "AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {53, "AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE NA COBRANÇA MENSAGEM"},
    {54, "DATA DE VENCIMENTO - BANCO CORRESPONDENTE, VENCIMENTO INFERIOR A 15 DIAS"},
    {55, "DEP/BCO CORRESP - CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {56, "DT VENC/BCO CORRESP - VENCIMENTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {57, "DATA DE VENCIMENTO - CEP DE DEPOSITÁRIA COM VENCIMENTO INFERIOR A 8 DIAS"},
    {60, "ABATIMENTO - VALOR DO ABATIMENTO INVÁLIDO"},
    {61, "JUROS DE MORA - JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {62, "DESCONTO - VALOR DO DESCONTO MAIOR QUE O VALOR DO TÍTULO"},
    {63, "DESCONTO DE ANTECIPAÇÃO - VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO NÃO PERMITIDO"},
    {64, "DATA DE EMISSÃO - DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {65, "TAXA FINANCIAMENTO - TAXA INVÁLIDA"},
    {66, "DATA DE VENCIMENTO - INVÁLIDA OU FORA DO PRAZO DE OPERAÇÃO"},
    {67, "VALOR/QUANTIDADE - VALOR DO TÍTULO OU QUANTIDADE DE MOEDA INVÁLIDO"},
    {68, "CARTEIRA - CARTEIRA INVÁLIDA OU NÃO CADASTRADA NO INTERCÂMBIO DA COBRANÇA"},
    {69, "CARTEIRA - CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {70, "AGÊNCIA/CONTA - BENEFICIÁRIO NÃO CADASTRADO PARA RATEIO DE CRÉDITO"},
    {78, "AGÊNCIA/CONTA - DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {80, "AGÊNCIA/CONTA - CONTAS BENEFICIÁRIAS DO RATEIO ACIMA DO PERMITIDO"},
    {81, "AGÊNCIA/CONTA - CONTA PARA RATEIO DE CRÉDITO INVÁLIDA OU DE OUTRO BANCO"},
    {82, "DESCONTO/ABATIMENTO - NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {83, "VALOR DO TÍTULO - MENOR QUE A SOMA DOS VALORES DO RATEIO"},
    {84, "AGÊNCIA/CONTA - CONTA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO BENEFICIÁRIO"},
    {85, "AGÊNCIA/CONTA - CONTA CONTRATUAL, RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {86, "TIPO DE VALOR - CÓDIGO DO TIPO DE VALOR INVÁLIDO PARA RATEIO DE CRÉDITO"},
    {87, "AGÊNCIA/CONTA - REGISTRO DE RATEIO SEM AGÊNCIAS/CONTAS BENEFICIÁRIAS"},
    {90, "NRO DA LINHA - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO OU LINHAS EXCEDIDAS"},
    {91, "DAC - DAC DE AGÊNCIA/CONTA CORRENTE INVÁLIDO"},
    {92, "DAC - DAC DE AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, "ESTADO - SIGLA DO ESTADO INVÁLIDA"},
    {94, "ESTADO - SIGLA DO ESTADO INCOMPATÍVEL COM O CEP DO PAGADOR"},
    {95, "CEP - CEP DO PAGADOR NÃO NUMÉRICO OU INVÁLIDO"},
    {96, "ENDEREÇO - ENDEREÇO, NOME OU CIDADE DO PAGADOR INVÁLIDO"},
    {97, "SEM MENSAGEM - COBRANÇA MENSAGEM SEM MENSAGEM"},
    {98, "FLASH INVÁLIDO - REGISTRO DE MENSAGEM SEM FLASH CADASTRADO"},
    {99, "FLASH INVÁLIDO - CONTA COM FLASH CADASTRADO SEM REGISTRO DE MENSAGEM"},
};
// kGrupos points both toRetornoEntradaRejeitadaCarne and toRetornoRegistroRecusado at
// kEntradaRejeitada, so a row edited there changes the text of both kinds. Codes 4 and 93 carry
// nearly the same text and are kept as separate codes.
static_assert(OrdenadaSemRepetir(kEntradaRejeitada));

// Motives of a refused write-off. Numbers this small recur in other tables with other meanings:
// motive 1 is "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO" under toRetornoBaixaRejeitada,
// "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE" under toRetornoInstrucaoRejeitada, and the CEP note under
// toRetornoRegistroConfirmado. This is why the kind chooses the table before the code is read.
constexpr TCodMotivo kBaixaRejeitada[] = {
    {1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, "NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO"},
    {8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {10, "VALOR DO TÍTULO FAZ PARTE DE GARANTIA DE EMPRÉSTIMO"},
    {11, "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM CONTA CORRENTE E NÃO BAIXADO"},
};
static_assert(OrdenadaSemRepetir(kBaixaRejeitada));

// Motives of a refused instruction (toRetornoInstrucaoRejeitada). Gaps in the numbering, such as
// 2, 4, 5 and 7, have no row; with no text found, MotivoItau shows them as "02 - Outros Motivos"
// and so on.
constexpr TCodMotivo kInstrucaoRejeitada[] = {
    {1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {3, "CONTA NÃO TEM PERMISSÃO PARA PROTESTAR"},
    {6, "NOSSO NÚMERO IGUAL A ZEROS"},
    {9, "CNPJ/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {10, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {11, "SEGUNDA INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {14, "REGISTRO EM DUPLICIDADE"},
    {15, "CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {19, "VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {20, "EXISTE SUSTAÇÃO DE PROTESTO PENDENTE PARA O TÍTULO"},
    {21, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {22, "TÍTULO BAIXADO OU LIQUIDADO"},
    {23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO O ÚLTIMO AVISO AO PAGADOR"},
    {24, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {25, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {27, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {29, "VALOR LÍQUIDO MAIS ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO"},
    {30, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {31, "EXISTE UMA OCORRÊNCIA DO PAGADOR QUE BLOQUEIA A INSTRUÇÃO"},
    {32, "DEPOSITÁRIA DO TÍTULO NÃO ACEITA PROTESTO"},
    {33, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA OU QUE TORNA O TÍTULO VENCIDO"},
    {34, "INSTRUÇÃO DE AVISO DE COBRANÇA PARA TÍTULO AINDA NÃO VENCIDO"},
    {35, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {36, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {37, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {38, "INSTRUÇÃO NÃO PERMITIDA PARA TÍTULO COM RATEIO DE CRÉDITO"},
    {40, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE NEGATIVAÇÃO EXPRESSA PARA O TÍTULO"},
    {41, "INSTRUÇÃO NÃO PERMITIDA - TÍTULO COM ENTRADA EM NEGATIVAÇÃO EXPRESSA"},
    {42, "INSTRUÇÃO NÃO PERMITIDA - TÍTULO COM NEGATIVAÇÃO EXPRESSA CONCLUÍDA"},
    {43, "PRAZO INVÁLIDO PARA NEGATIVAÇÃO EXPRESSA"},
    {45, "INSTRUÇÃO INCOMPATÍVEL PARA O MESMO TÍTULO NESTA DATA"},
    {47, "INSTRUÇÃO NÃO PERMITIDA - ESPÉCIE INVÁLIDA"},
    {48, "DADOS DO PAGADOR INVÁLIDOS (CPF/CNPJ/NOME)"},
    {49, "DADOS DO ENDEREÇO DO PAGADOR INVÁLIDOS"},
    {50, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {51, "INSTRUÇÃO NÃO PERMITIDA - TÍTULO COM NEGATIVAÇÃO EXPRESSA AGENDADA"},
};
static_assert(OrdenadaSemRepetir(kInstrucaoRejeitada));

// Motives of refused changes to a título's data (toRetornoAlteracaoDadosRejeitados). Code 16 here
// and code 16 in kCobrancaContratual read almost alike but belong to different kinds; which one a
// reader sees depends only on the kind the occurrence carries.
constexpr TCodMotivo kAlteracaoDadosRejeitada[] = {
    {2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {4, "SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {6, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {8, "NOME DO PAGADOR COM O MESMO CONTEÚDO"},
    {9, "AGÊNCIA/CONTA INCORRETA"},
    {11, "CEP INVÁLIDO"},
    {12, "NÚMERO DE INSCRIÇÃO INVÁLIDO DO SACADOR/AVALISTA"},
    {13, "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {20, "ESPÉCIE INVÁLIDA"},
    {21, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIAS OU EM ENCERRAMENTO"},
    {23, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {41, "CAMPO NÃO PERMITIDO PARA COBRANÇA DIRETA"},
    {42, "ALTERAÇÃO DO ENDEREÇO DO PAGADOR NÃO PERMITIDA"},
    {43, "ALTERAÇÃO DO NOME DO PAGADOR NÃO PERMITIDA"},
    {53, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {54, "DATA DE VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR À ACEITA PELO BANCO"},
    {55, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {56, "CNPJ/CPF INVÁLIDO, NÃO NUMÉRICO OU ZERADO"},
    {57, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {60, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE MOEDA VARIÁVEL"},
    {61, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU INEXISTENTE NO SISTEMA"},
    {66, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS"},
    {67, "NOME INVÁLIDO DO SACADOR/AVALISTA"},
    {72, "ENDEREÇO INVÁLIDO DO SACADOR/AVALISTA"},
    {73, "BAIRRO INVÁLIDO DO SACADOR/AVALISTA"},
    {74, "CIDADE INVÁLIDA DO SACADOR/AVALISTA"},
    {75, "SIGLA DO ESTADO INVÁLIDA DO SACADOR/AVALISTA"},
    {76, "CEP INVÁLIDO DO SACADOR/AVALISTA"},
    {81, "ALTERAÇÃO BLOQUEADA - TÍTULO COM NEGATIVAÇÃO EXPRESSA OU PROTESTO"},
    {87, "ALTERAÇÃO BLOQUEADA - TÍTULO COM RATEIO DE CRÉDITO"},
};
static_assert(OrdenadaSemRepetir(kAlteracaoDadosRejeitada));

// Motives of the contractual-collection kind: an instruction pending, refused, or blocked in the
// bank's analysis.
constexpr TCodMotivo kCobrancaContratual[] = {
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, "INSTRUÇÃO PENDENTE DE ANÁLISE NA COBRANÇA CONTRATUAL"},
    {41, "INSTRUÇÃO RECUSADA NA ANÁLISE DA COBRANÇA CONTRATUAL"},
};
static_assert(OrdenadaSemRepetir(kCobrancaContratual));

// The clearing house's reasons for returning a cheque.
constexpr TCodMotivo kChequeDevolvido[] = {
    {11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {12, "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {14, "PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {20, "FOLHA DE CHEQUE CANCELADA A PEDIDO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {21, "CONTRA-ORDEM OU OPOSIÇÃO AO PAGAMENTO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {22, "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {23, "CHEQUE DE ÓRGÃO PÚBLICO SEM OS REQUISITOS DEVIDOS - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {24, "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {25, "CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {28, "CONTRA-ORDEM OU OPOSIÇÃO POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {29, "CHEQUE BLOQUEADO SEM CONFIRMAÇÃO DO TALONÁRIO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {30, "FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {31, "ERRO FORMAL DE PREENCHIMENTO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {32, "AUSÊNCIA OU IRREGULARIDADE DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {33, "DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {34, "APRESENTADO POR BANCO NÃO INDICADO NO CRUZAMENTO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {35, "CHEQUE FRAUDADO OU COM PRAÇA SACADA ADULTERADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {36, "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {40, "MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {41, "CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {42, "CHEQUE NÃO COMPENSÁVEL NA SESSÃO EM QUE FOI APRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {43, "DEVOLVIDO ANTES POR MOTIVO QUE PERSISTE - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {44, "CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {45, "EMITENTE OBRIGADO A PAGAR POR ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {48, "ACIMA DO VALOR PERMITIDO SEM IDENTIFICAR O BENEFICIÁRIO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {49, "REMESSA NULA, CHEQUE JÁ DEVOLVIDO REAPRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};
// Serves toRetornoChequeDevolvido. Each text itself states whether the cheque may be presented
// again; no separate flag is kept.
static_assert(OrdenadaSemRepetir(kChequeDevolvido));

// The payer's allegations, all with four-digit codes. Several texts end open ("PARA", "EM", "É",
// "DE"); MotivoItau returns them as they stand and adds nothing after them.
constexpr TCodMotivo kAlegacaoDoPagador[] = {
    {1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1321, "SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {1339, "NÃO RECEBEU A MERCADORIA"},
    {1347, "A MERCADORIA CHEGOU ATRASADA"},
    {1354, "A MERCADORIA CHEGOU AVARIADA"},
    {1362, "A MERCADORIA CHEGOU INCOMPLETA"},
    {1370, "A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {1388, "A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {1396, "DEVOLVEU A MERCADORIA"},
    {1404, "NÃO RECEBEU A FATURA"},
    {1412, "A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {1420, "O PEDIDO DE COMPRA FOI CANCELADO"},
    {1438, "A DUPLICATA FOI CANCELADA"},
    {1446, "QUE NADA DEVE OU COMPROU"},
    {1453, "QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {1461, "QUE PAGARÁ O TÍTULO EM"},
    {1479, "QUE PAGOU O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM"},
    {1487, "QUE PAGARÁ O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM"},
    {1495, "QUE O VENCIMENTO CORRETO É"},
    {1503, "QUE TEM DESCONTO OU ABATIMENTO DE"},
    {1719, "PAGADOR NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {1727, "PAGADOR ESTÁ EM REGIME DE CONCORDATA"},
    {1735, "PAGADOR ESTÁ EM REGIME DE FALÊNCIA"},
    {1750, "PAGADOR SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {1768, "PAGADOR SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {1776, "NÃO FOI POSSÍVEL A ENTREGA DO BOLETO AO PAGADOR"},
    {1784, "BOLETO NÃO ENTREGUE, MUDOU-SE OU DESCONHECIDO"},
    {1792, "BOLETO NÃO ENTREGUE, CEP ERRADO OU INCOMPLETO"},
    {1800, "BOLETO NÃO ENTREGUE, NÚMERO NÃO EXISTE OU ENDEREÇO INCOMPLETO"},
    {1818, "BOLETO NÃO RETIRADO PELO PAGADOR"},
    {1826, "ENDEREÇO DE E-MAIL INVÁLIDO"},
    {1834, "PAGADOR ACEITA E RECONHECE O DÉBITO"},
    {1842, "PAGADOR CONTESTA O DÉBITO"},
};
static_assert(OrdenadaSemRepetir(kAlegacaoDoPagador));

// Cancelled instructions (toRetornoInstrucaoCancelada). Only these two codes have text; any other
// cancelled instruction shows its full number followed by " - Outros Motivos".
constexpr TCodMotivo kInstrucaoCancelada[] = {
    {1156, "NÃO PROTESTAR"},
    {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};
static_assert(OrdenadaSemRepetir(kInstrucaoCancelada));

// The registries' own reasons are not told one by one; every code of the
// range is one of them.
constexpr const char* kProtestoCartorio = "INSTRUÇÃO DE PROTESTO REJEITADA, SUSTADA OU PENDENTE NO CARTÓRIO";

// Protest instructions refused, stopped or pending. Code 1610 has its own text, and every other
// row points at kProtestoCartorio. Each code is a row of its own rather than a range, so a code
// the bank adds needs its own row here, in order, to get the shared text.
constexpr TCodMotivo kProtestoRejeitadoSustadoPendente[] = {
    {1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {3103, kProtestoCartorio},
    {3111, kProtestoCartorio},
    {3129, kProtestoCartorio},
    {3137, kProtestoCartorio},
    {3145, kProtestoCartorio},
    {3152, kProtestoCartorio},
    {3160, kProtestoCartorio},
    {3178, kProtestoCartorio},
    {3186, kProtestoCartorio},
    {3194, kProtestoCartorio},
    {3202, kProtestoCartorio},
    {3210, kProtestoCartorio},
    {3228, kProtestoCartorio},
    {3236, kProtestoCartorio},
    {3244, kProtestoCartorio},
    {3251, kProtestoCartorio},
    {3269, kProtestoCartorio},
    {3277, kProtestoCartorio},
    {3285, kProtestoCartorio},
    {3293, kProtestoCartorio},
    {3301, kProtestoCartorio},
    {3319, kProtestoCartorio},
    {3327, kProtestoCartorio},
    {3335, kProtestoCartorio},
    {3343, kProtestoCartorio},
    {3350, kProtestoCartorio},
    {3368, kProtestoCartorio},
    {3376, kProtestoCartorio},
    {3384, kProtestoCartorio},
    {3392, kProtestoCartorio},
    {3400, kProtestoCartorio},
    {3418, kProtestoCartorio},
    {3426, kProtestoCartorio},
    {3434, kProtestoCartorio},
    {3442, kProtestoCartorio},
    {3459, kProtestoCartorio},
    {3467, kProtestoCartorio},
    {3475, kProtestoCartorio},
    {3483, kProtestoCartorio},
    {3491, kProtestoCartorio},
    {3509, kProtestoCartorio},
    {3517, kProtestoCartorio},
    {3525, kProtestoCartorio},
    {3533, kProtestoCartorio},
    {3541, kProtestoCartorio},
    {3558, kProtestoCartorio},
    {3566, kProtestoCartorio},
    {3574, kProtestoCartorio},
    {3582, kProtestoCartorio},
    {3590, kProtestoCartorio},
    {3608, kProtestoCartorio},
    {3616, kProtestoCartorio},
    {3624, kProtestoCartorio},
    {3632, kProtestoCartorio},
    {3640, kProtestoCartorio},
    {3657, kProtestoCartorio},
    {3665, kProtestoCartorio},
    {3673, kProtestoCartorio},
    {3681, kProtestoCartorio},
    {3699, kProtestoCartorio},
    {3707, kProtestoCartorio},
    {3715, kProtestoCartorio},
    {3723, kProtestoCartorio},
    {3731, kProtestoCartorio},
    {3749, kProtestoCartorio},
    {3756, kProtestoCartorio},
    {3764, kProtestoCartorio},
    {3772, kProtestoCartorio},
    {3780, kProtestoCartorio},
    {3798, kProtestoCartorio},
    {3806, kProtestoCartorio},
    {3814, kProtestoCartorio},
    {3822, kProtestoCartorio},
    {3830, kProtestoCartorio},
    {3848, kProtestoCartorio},
    {3855, kProtestoCartorio},
    {3863, kProtestoCartorio},
    {3871, kProtestoCartorio},
    {3889, kProtestoCartorio},
    {3897, kProtestoCartorio},
    {3905, kProtestoCartorio},
    {3913, kProtestoCartorio},
    {3921, kProtestoCartorio},
    {3939, kProtestoCartorio},
    {3947, kProtestoCartorio},
    {3954, kProtestoCartorio},
    {3962, kProtestoCartorio},
    {3970, kProtestoCartorio},
    {3988, kProtestoCartorio},
};
// All those rows share one pointer to the kProtestoCartorio literal, so that text is changed in
// one place.
static_assert(OrdenadaSemRepetir(kProtestoRejeitadoSustadoPendente));

// Shared by every row of kNegativacaoExpressaRejeitada except 6007, which has a text of its own.
constexpr const char* kNegativacaoRejeitada = "NEGATIVAÇÃO EXPRESSA RECUSADA PELO ÓRGÃO DE PROTEÇÃO AO CRÉDITO";

// Refused express negativação (toRetornoInstrucaoNegativacaoExpressaRejeitada). Its codes
// interleave with those of kNegativacaoExpressaInformacional: 6163 and 6171 here fall between 6155
// and 6189 there. The two sets cannot be told apart by range; only the kind says which table holds
// a code.
constexpr TCodMotivo kNegativacaoExpressaRejeitada[] = {
    {6007, "INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {6015, kNegativacaoRejeitada},
    {6023, kNegativacaoRejeitada},
    {6031, kNegativacaoRejeitada},
    {6163, kNegativacaoRejeitada},
    {6171, kNegativacaoRejeitada},
    {6379, kNegativacaoRejeitada},
};
static_assert(OrdenadaSemRepetir(kNegativacaoExpressaRejeitada));

// Shared by the informational rows from 6130 on; the rows before it are postal-service notices
// with texts of their own.
constexpr const char* kInformacaoNegativacao = "INFORMAÇÃO DO ÓRGÃO DE PROTEÇÃO AO CRÉDITO SOBRE A NEGATIVAÇÃO";

// Informational notices about a negativação (toRetornoNegativacaoExpressaInformacional). A code
// from the refused table read under this kind, say 6163, finds no row here and is shown as "6163 -
// Outros Motivos".
constexpr TCodMotivo kNegativacaoExpressaInformacional[] = {
    {6049, "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
    {6056, "INFORMAÇÃO DOS CORREIOS – DESCONHECIDO"},
    {6064, "INFORMAÇÃO DOS CORREIOS – RECUSADO"},
    {6072, "INFORMAÇÃO DOS CORREIOS – FALECIDO"},
    {6080, "INFORMAÇÃO DOS CORREIOS – AUSENTE"},
    {6098, "INFORMAÇÃO DOS CORREIOS – NÃO PROCURADO"},
    {6106, "INFORMAÇÃO DOS CORREIOS – ENDEREÇO INSUFICIENTE"},
    {6114, "INFORMAÇÃO DOS CORREIOS – NÃO EXISTE O NÚMERO INDICADO"},
    {6122, "INFORMAÇÃO DOS CORREIOS – INFORMAÇÃO ESCRITA PELO PORTEIRO OU SÍNDICO"},
    {6130, kInformacaoNegativacao},
    {6148, kInformacaoNegativacao},
    {6155, kInformacaoNegativacao},
    {6189, kInformacaoNegativacao},
    {6197, kInformacaoNegativacao},
    {6205, kInformacaoNegativacao},
    {6213, kInformacaoNegativacao},
    {6221, kInformacaoNegativacao},
    {6239, kInformacaoNegativacao},
    {6247, kInformacaoNegativacao},
    {6254, kInformacaoNegativacao},
    {6262, kInformacaoNegativacao},
    {6270, kInformacaoNegativacao},
    {6288, kInformacaoNegativacao},
    {6296, kInformacaoNegativacao},
    {6304, kInformacaoNegativacao},
    {6312, kInformacaoNegativacao},
    {6320, kInformacaoNegativacao},
    {6338, kInformacaoNegativacao},
    {6346, kInformacaoNegativacao},
    {6643, kInformacaoNegativacao},
};
static_assert(OrdenadaSemRepetir(kNegativacaoExpressaInformacional));

// Ties each kind to its table. There are 13 rows, each kind once, so the first match MotivoItau's
// scan finds is the only one; the search is linear, so the rows need no order. Two kinds share
// kEntradaRejeitada. A kind with no row here, such as toRetornoLiquidado, has no table, and every
// motive of it takes the fallback. A new kind gets texts only by adding its row.
constexpr TGrupoMotivosItau kGrupos[] = {
    {toRetornoAlegacaoDoSacado, kAlegacaoDoPagador},
    {toRetornoAlteracaoDadosRejeitados, kAlteracaoDadosRejeitada},
    {toRetornoBaixaRejeitada, kBaixaRejeitada},
    {toRetornoChequeDevolvido, kChequeDevolvido},
    {toRetornoCobrancaContratual, kCobrancaContratual},
    {toRetornoEntradaRejeitadaCarne, kEntradaRejeitada},
    {toRetornoRegistroRecusado, kEntradaRejeitada},
    {toRetornoInstrucaoCancelada, kInstrucaoCancelada},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, kNegativacaoExpressaRejeitada},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, kProtestoRejeitadoSustadoPendente},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada},
    {toRetornoNegativacaoExpressaInformacional, kNegativacaoExpressaInformacional},
    {toRetornoRegistroConfirmado, kRegistroConfirmado},
};

// A motive without a text of its own still names itself whole: a
// four-digit code is not cut to its first two digits.
std::string OutrosMotivos(int motivo) {
  // The number is written in full, sign included; only a single character is widened.
  std::string n = std::to_string(motivo);
  // One digit is zero-filled to two: 7 gives "07" and 0 gives "00", while 14 stays "14" and 1610
  // stays "1610".
  if (n.size() < 2) n.insert(0, 2 - n.size(), '0');
  // With the suffix, motive 1610 under a kind that lacks it reads "1610 - Outros Motivos".
  return n + " - Outros Motivos";
}

// PIX motive texts in code order: index 0 is P1 and index 7 is P8. The bound checked in
// MotivoPixItau is tied to these eight entries.
constexpr std::string_view kMotivosPix[] = {
    "REGISTRADO COM QR CODE PIX",
    "REGISTRADO SEM QR CODE PIX",
    "CHAVE PIX INVÁLIDA",
    "CHAVE PIX SEM CADASTRO NO DICT",
    "CHAVE PIX NÃO COMPATÍVEL COM O CNPJ/CPF OU AGÊNCIA/CONTA INFORMADA",
    "IDENTIFICADOR (TXID) EM DUPLICIDADE",
    "IDENTIFICADOR (TXID) INVÁLIDO OU NÃO ENCONTRADO",
    "ALTERAÇÃO NÃO PERMITIDA - QR CODE CONCLUÍDO, REMOVIDO PELO PSP OU PELO RECEBEDOR",
};

}  // namespace

// Returns the text of a PIX motive code, or an empty view for anything else. The view points into
// a string literal, so it stays valid after the call.
std::string_view MotivoPixItau(std::string_view motivo) {
  // Only exactly two characters pass: an uppercase P, then a digit from 1 to 8. "p1", "P0", "P9",
  // " P1" and "P01" all give an empty view.
  if (motivo.size() != 2 || motivo[0] != 'P' || motivo[1] < '1' || motivo[1] > '8') return {};
  // The digit maps to an index: "P3" gives 3 - 1 = 2, "CHAVE PIX INVÁLIDA". A ninth text would
  // also need the '8' bound above raised, or it would never be reached.
  return kMotivosPix[motivo[1] - '1'];
}

// Returns the groups as a span over the static array, valid for the life of the program. Callers
// that walk it see the same kind-to-table pairs MotivoItau searches.
std::span<const TGrupoMotivosItau> GruposMotivosItau() { return kGrupos; }

// Looks up a motive text by kind, then by code. The result is never empty, since every path that
// finds nothing ends in OutrosMotivos.
std::string MotivoItau(TTipoOcorrencia tipo, int motivo) {
  for (const auto& g : kGrupos)
    if (g.tipo == tipo) {
      // For toRetornoBaixaRejeitada, motive 5 gives "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO
      // OU LIQUIDADO".
      std::string texto = MotivoDe(g.motivos, motivo);
      // An empty text from MotivoDe means the kind's table has no such code: motive 2 under the
      // same kind becomes "02 - Outros Motivos".
      return texto.empty() ? OutrosMotivos(motivo) : texto;
    }
  // Reached for a kind absent from kGrupos: any motive, say 0 under toRetornoLiquidado, becomes
  // "00 - Outros Motivos".
  return OutrosMotivos(motivo);
}
