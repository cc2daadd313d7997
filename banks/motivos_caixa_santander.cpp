/*
 * Turns a return occurrence's kind and motive code into a motive text for three bank setups, two
 * of them split by layout. Each setup is a TSelecao: groups that pair a kind with a TTabela, plus
 * a default table for every other kind. Descrever picks the first group matching the kind, or the
 * default, looks the code up with MotivoDe and, when that gives an empty string, either leaves it
 * empty or builds "NN - Outros Motivos" as the table's TSemTexto says. The public functions only
 * choose a selection, by layout where it matters; all tables are static and checked at build time.
 */
#include "motivos_caixa_santander.h"

#include <span>

#include "tabelas_ocorrencia.h"

namespace {

// What a code the table lacks answers: nothing, or the code zero-filled to
// this width followed by " - Outros Motivos".
enum TSemTexto : size_t { Vazio = 0, Outros2 = 2, Outros3 = 3 };

// A motive table together with its rule for a code it lacks. The TSemTexto values are used
// directly as the pad width given to OutrosMotivos, so Outros2 pads to two digits and Outros3 to
// three, while Vazio, being zero, switches the fallback off.
struct TTabela {
  // View of a static code-sorted array; the default tables use an empty span, in which no code is
  // found.
  std::span<const TCodMotivo> motivos;
  // Read only after a miss, so it never alters a text that the table holds.
  TSemTexto semTexto;
};

// Routes one occurrence kind to a table; several groups may share the same table.
struct TGrupo {
  // Matched by plain equality against the kind passed to Descrever.
  TTipoOcorrencia tipo;
  // Held by value; copying it copies a span and an enum, never the rows.
  TTabela tabela;
};

// The groups of one class and layout; a kind in no group reads `demais`.
struct TSelecao {
  // Searched in order by Descrever, and the first match wins; a kind listed twice only ever
  // reaches its first group. kSantander400 has no groups at all.
  std::span<const TGrupo> grupos;
  // Table for any kind not found in grupos; with an empty span its TSemTexto alone decides between
  // an empty answer and the "Outros Motivos" text.
  TTabela demais;
};

// A code wider than the width stays whole, so the text always names the
// code stored beside it.
std::string OutrosMotivos(int motivo, size_t largura) {
  // std::to_string gives the plain decimal digits of the code.
  std::string n = std::to_string(motivo);
  // Zero-fills on the left only when the digits are shorter than the width: 7 at width 2 gives
  // "07", 5 at width 3 gives "005", and 123 at width 2 stays "123" instead of being cut.
  if (n.size() < largura) n.insert(0, largura - n.size(), '0');
  // Example: motive 30 with width 2 returns "30 - Outros Motivos", with spaces around the dash,
  // unlike the "NN-" prefix of the table texts.
  return n + " - Outros Motivos";
}

// Core lookup shared by all the public functions: choose the table for the kind, ask MotivoDe for
// the code, and apply the table's fallback only when MotivoDe returns an empty string.
std::string Descrever(const TSelecao& selecao, TTipoOcorrencia tipo, int motivo) {
  // Starting from the default means a kind that matches no group needs no extra branch.
  TTabela tabela = selecao.demais;
  // Linear scan over at most eight groups per selection.
  for (const auto& g : selecao.grupos)
    if (g.tipo == tipo) {
      tabela = g.tabela;
      // Stopping here keeps the first matching group; without the break a later group for the same
      // kind would override it.
      break;
    }
  // An empty result is treated as a miss, whether the code is absent or the table is the empty
  // default.
  std::string texto = MotivoDe(tabela.motivos, motivo);
  // The fallback needs both a miss and a rule other than Vazio; the enum converts to the size_t
  // width. Example: kSantander400 with motive 23, absent from its table, gives "023 - Outros
  // Motivos", while kSicob with an absent code stays empty.
  if (texto.empty() && tabela.semTexto != Vazio) texto = OutrosMotivos(motivo, tabela.semTexto);
  return texto;
}

// Caixa SIGCB, CNAB 240.

constexpr TCodMotivo kRejeicoesSigcb240[] = {
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código do Movimento não Permitido p/ Carteira"},
    {5, "05-Código do Movimento Inválido"},
    {6, "06-Tipo Número Inscrição Cedente Inválido"},
    {7, "07-Agencia/Conta/DV Inválidos"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Data de Geração Inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identif. Da Emissão do Bloqueto Inválida"},
    {14, "14-Identif. Da Distribuição do Bloqueto Inválida"},
    {15, "15-Características Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {19, "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data da Emissão Inválida"},
    {25, "25-Data da Emissão Posterior a Data de Entrada"},
    {26, "26-Código de Juros de Mora Inválido"},
    {27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {28, "28-Código do Desconto Inválido"},
    {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30-Desconto a Conceder Não Confere"},
    {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "32-Valor do IOF Inválido"},
    {33, "33-Valor do Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35-Valor Abatimento a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválido"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação Inválida"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso número no Banco Correspondente Não Informado"},
    {56, "56-Código do Banco Correspondente Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {60, "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
     "\"Cedente não cadastrado\" ou\r\n"
     "\"Agência Cedente não cadastrada ou desativada\""},
    {61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {62, "62-Tipo de Impressão Inválido"},
    {63, "63-Entrada para Título já Cadastrado"},
    {64, "64-Entrada Inválida para Cobrança Caucionada"},
    {65, "65-CEP do Sacado não encontrado"},
    {66, "66-Agencia Cobradora não encontrada"},
    {67, "67-Agencia Cedente não encontrada"},
    {68, "68-Movimentação inválida para título"},
    {69, "69-Alteração de dados inválida"},
    {70, "70-Apelido do cliente não cadastrado"},
    {71, "71-Erro na composição do arquivo"},
    {72, "72-Lote de serviço inválido"},
    {73, "73-Código do Cedente inválido"},
    {74, "74-Cedente não pertencente a Cobrança Eletrônica"},
    {75, "75-Nome da Empresa inválido"},
    {76, "76-Nome do Banco inválido"},
    {77, "77-Código da Remessa inválido"},
    {78, "78-Data/Hora Geração do arquivo inválida"},
    {79, "79-Número Sequencial do arquivo inválido"},
    {80, "80-Versão do Lay out do arquivo inválido"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {83, "83-Tp Número Inscrição Empresa inválido"},
    {84, "84-Tipo de Operação inválido"},
    {85, "85-Tipo de serviço inválido"},
    {86, "86-Forma de lançamento inválido"},
    {87, "87-Número da remessa inválido"},
    {88, "88-Número da remessa menor/igual remessa anterior"},
    {89, "89-Lote de serviço divergente"},
    {90, "90-Número sequencial do registro inválido"},
    {91, "91-Erro seq de segmento do registro detalhe"},
    {92, "92-Cod movto divergente entre grupo de segm"},
    {93, "93-Qtde registros no lote inválido"},
    {94, "94-Qtde registros no lote divergente"},
    {95, "95-Qtde lotes no arquivo inválido"},
    {96, "96-Qtde lotes no arquivo divergente"},
    {97, "97-Qtde registros no arquivo inválido"},
    {98, "98-Qtde registros no arquivo divergente"},
    {99, "99-Código de DDD inválido"},
};
// Rejection motives, codes 1 to 99 with none missing. The text for 60 holds CR LF pairs, so it
// spans three lines wherever it is shown. kGruposSigcb240 reads this table for four kinds,
// including a confirmed entry.
static_assert(OrdenadaSemRepetir(kRejeicoesSigcb240));

// Settlement and write-off channels, codes 2 to 14, each text led by a two-digit "NN-" prefix that
// CanalLiquidacaoCaixaSigcb cuts off by dropping three characters.
constexpr TCodMotivo kCanaisSigcb240[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};
// Build-time check as for the other tables; an edit that OrdenadaSemRepetir rejects stops
// compilation, so run-time lookups never meet a table that fails it.
static_assert(OrdenadaSemRepetir(kCanaisSigcb240));

// Tariff motives: codes 1 to 21, then 31, 42 and 45. The first eleven rows are exactly codes 1 to
// 11, which kTarifasSicob takes as its whole table.
constexpr TCodMotivo kTarifasSigcb240[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas de Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
    {12, "12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "14-Tarifa Sobre Reapresentação Automática"},
    {15, "15-Banco de Sacados"},
    {16, "16-Tarifa Sobre Informações Via Fax"},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, "18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, "19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, "20-Emissão de Bloqueto Padrão CAIXA"},
    {21, "21-Emissão de Bloqueto/Carnê"},
    {31, "31-Emissão de Aviso de Vencido"},
    {42, "42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};
// This table is also the source of kTarifasSicob, so its check guards both selections.
static_assert(OrdenadaSemRepetir(kTarifasSigcb240));

// Every CNAB 240 group falls back with Outros2, so a listed kind always gets some text:
// toRetornoDebitoTarifas with motive 30, absent from the tariff table, reads "30 - Outros
// Motivos". Liquidated and written-off share the channel table.
constexpr TGrupo kGruposSigcb240[] = {
    {toRetornoRegistroConfirmado, {kRejeicoesSigcb240, Outros2}},
    {toRetornoRegistroRecusado, {kRejeicoesSigcb240, Outros2}},
    {toRetornoInstrucaoRejeitada, {kRejeicoesSigcb240, Outros2}},
    {toRetornoAlteracaoOutrosDadosRejeitada, {kRejeicoesSigcb240, Outros2}},
    {toRetornoLiquidado, {kCanaisSigcb240, Outros2}},
    {toRetornoBaixado, {kCanaisSigcb240, Outros2}},
    {toRetornoDebitoTarifas, {kTarifasSigcb240, Outros2}},
};
// Kinds in no group get an empty string: the default is an empty span with Vazio.
constexpr TSelecao kSigcb240{kGruposSigcb240, {{}, Vazio}};

// Caixa SIGCB, CNAB 400.

constexpr TCodMotivo kCanaisSigcb400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};
// CNAB 400 channels lack 5 and stop at 11; liquidated with motive 5 therefore reads "05 - Outros
// Motivos" here, although the CNAB 240 channel table names that code.
static_assert(OrdenadaSemRepetir(kCanaisSigcb400));

// The CNAB 400 refusals carry no code in front of the text.
constexpr TCodMotivo kRecusasSigcb400[] = {
    {1, "Remessa sem registro tipo 0"},
    {2, "Identificação inválida da Empresa na CAIXA"},
    {3, "Número Inválido da Remessa"},
    {4, "Beneficiário não pertence a Cobrança Eletrônica"},
    {5, "Código da Remessa Inválido"},
    {6, "Literal da Remessa Inválido"},
    {7, "Código de Serviço Inválido"},
    {8, "Literal de Serviço Inválido"},
    {9, "Código do Banco Inválido"},
    {10, "Nome do Banco Inválido"},
    {11, "Data de gravação Inválida"},
    {12, "Número de Remessa já Processada"},
    {13, "Tipo de registro esperado Inválido"},
    {14, "Tipo de Ocorrência Inválido"},
    {15, "Literal Remessa Inválida para fase de Testes"},
    {16, "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {17, "Identificação na CAIXA inválida (Nosso Número)"},
    {18, "Código da Carteira inválido"},
    {19, "Número seqüencial do Registro Inválido"},
    {20, "Tipo de Inscrição da empresa Inválido"},
    {21, "Número de Inscrição da empresa Inválido"},
    {22, "Literal REM.TST válida somente para a fase de Testes"},
    {23, "Taxa de Comissão de Permanência Inválida"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, "Dígito do Nosso Número não confere"},
    {26, "Data de vencimento inválida"},
    {27, "Valor do título inválido"},
    {28, "Espécie de título Inválida"},
    {29, "Código de Aceite Inválido"},
    {30, "Data de emissão do título inválida"},
    {31, "Instrução de Cobrança 1 Inválida"},
    {32, "Instrução de Cobrança 2 Inválida"},
    {33, "Instrução de Cobrança 3 Inválida"},
    {34, "Valor de Juros Inválido"},
    {35, "Data do Desconto Inválida"},
    {36, "Valor do Desconto Inválido"},
    {37, "Valor do IOF Inválido"},
    {38, "Valor do Abatimento Inválido"},
    {39, "Tipo de Inscrição do Pagador Inválido"},
    {40, "Número de Inscrição do Pagador Inválido"},
    {41, "Número de Inscrição do Pagador obrigatório"},
    {42, "Nome do Pagador obrigatório"},
    {43, "Endereço do Pagador obrigatório"},
    {44, "CEP do Pagador Inválido"},
    {45, "Cidade do Pagador obrigatório"},
    {46, "Estado do Pagador obrigatório"},
    {47, "Data da multa inválida"},
    {48, "Valor da multa inválido"},
    {49, "Prazo de protesto/devolução inválido"},
    {50, "Prazo do protesto inválido"},
    {51, "Prazo de devolução inválido"},
    {52, "Moeda inválida"},
    {53, "“USO DA EMPRESA” obrigatório"},
    {54, "Remessa sem registro tipo 9"},
    {55, "Solicitacao nao permitida para titulo incluido somente para protesto"},
    // The bank gives 56 to 59 one meaning.
    {56, "Identificacao inválida da empresa na CAIXA"},
    {57, "Identificacao inválida da empresa na CAIXA"},
    {58, "Identificacao inválida da empresa na CAIXA"},
    {59, "Identificacao inválida da empresa na CAIXA"},
    {60, "Identificação da emissão do bloqueto inválida"},
    {61, "Tipo de entrega inválido"},
    {62, "Modalidade do titulo inválida"},
    {63, "Forma de entrega de bloq.inválida para emis. banco"},
    {64, "Forma de entrega de bloq.inválida para emis.cedente"},
    {65, "Forma de emissao de bloqueto inválida"},
    {66, "E-mail inválido"},
    {67, "Número do DDD do celular do sacado inválido"},
    {68, "Número do celular do sacado inválido"},
    {69, "Tipo de mensagem de envio SMS inválido"},
    {70, "Envio de sms do cedente inválido"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};
// Refusal codes 1 to 71 without gaps; 56 to 59 repeat one text. The texts carry no code prefix,
// and the group that reads them uses Vazio, so a refused entry with motive 72 gives an empty
// string rather than an "Outros Motivos" text.
static_assert(OrdenadaSemRepetir(kRecusasSigcb400));

// Motives read for toRetornoTarifaDeManutencaoDeTitulosVencidos in CNAB 400, codes 1 to 12; a code
// outside that range gives an empty string because the group uses Vazio.
constexpr TCodMotivo kManutencaoSigcb400[] = {
    {1, "01-Entrada de Título"},
    {2, "02-Pedido de Baixa"},
    {3, "03-Concessão de Abatimento"},
    {4, "04-Cancelamento de Abatimento"},
    {5, "05-Alteração de Vencimento"},
    {6, "06-Alteração do uso da Empresa"},
    {7, "07-Alteração do Prazo de Protesto"},
    {8, "08-Alteração do Prazo de Devolução"},
    {9, "09-Alteração de outros dados"},
    {10, "10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, "11-Alteração da opção de Protesto para Devolução"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};
// Same build-time check; the codes here run 1 to 12 with no gaps.
static_assert(OrdenadaSemRepetir(kManutencaoSigcb400));

// Only the channel groups fall back to "NN - Outros Motivos"; refusals and the maintenance tariff
// answer an unknown code with an empty string.
constexpr TGrupo kGruposSigcb400[] = {
    {toRetornoLiquidado, {kCanaisSigcb400, Outros2}},
    {toRetornoBaixado, {kCanaisSigcb400, Outros2}},
    {toRetornoRegistroRecusado, {kRecusasSigcb400, Vazio}},
    {toRetornoTarifaDeManutencaoDeTitulosVencidos, {kManutencaoSigcb400, Vazio}},
};
// Other kinds read nothing, as in CNAB 240.
constexpr TSelecao kSigcb400{kGruposSigcb400, {{}, Vazio}};

// Santander, CNAB 240.

constexpr TCodMotivo kRejeicoesSantander240[] = {
    {1, "Codigo do banco invalido"},
    {2, "Codigo do registro detalhe invalido"},
    {3, "Codigo do segmento invalido"},
    {4, "Codigo do movimento nao permitido para carteira"},
    {5, "Codigo de movimento invalido"},
    {6, "Tipo/numero de inscricao do beneficiário invalidos"},
    {7, "Agencia/Conta/DV invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"},
    {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do bloqueto invalida"},
    {14, "Identificacao da distribuicao do bloqueto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"},
    {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"},
    {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {23, "Aceite invalido"},
    {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"},
    {26, "Codigo de juros de mora invalido"},
    {27, "Valor/Taxa de juros de mora invalido"},
    {28, "Codigo do desconto invalido"},
    // The trailing blank is the bank's.
    {29, "Valor do desconto maior ou igual ao valor do titulo "},
    {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"},
    {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"},
    {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"},
    {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"},
    {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"},
    {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"},
    {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"},
    {45, "Nome do pagador nao informado"},
    {46, "Tipo/numero de inscricao do pagador invalidos"},
    {47, "Endereco do pagador nao informado"},
    {48, "CEP invalido"},
    {49, "CEP sem praca de cobranca /nao localizado"},
    {50, "CEP referente a um Banco Correspondente"},
    {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"},
    {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/Avalista nao informado"},
    {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"},
    {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"},
    {59, "Valor/Percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"},
    {61, "Alteracao da agencia cobradora/dv invalida"},
    {62, "Tipo de impressao invalido"},
    {63, "Entrada para titulo ja cadastrado"},
    {64, "Numero da linha invalido"},
    {65, "A espécie de título não permite a instrução"},
    {72, "Entrada de título Sem Registro"},
    {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, "Data de Desconto Inválida"},
};
// Rejection texts without a code prefix: codes 1 to 65, then 72, 90 and 92. Both rejection kinds
// in kGruposSantander240 read it with Vazio, so motive 66 gives an empty string.
static_assert(OrdenadaSemRepetir(kRejeicoesSantander240));

// Settlement motives 1 to 9, each with an "NN-" prefix, shared by five settlement kinds.
constexpr TCodMotivo kLiquidacaoSantander240[] = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Arquivo magnético"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Pagamento Parcial"},
};
// Five groups point at this one table, so a change here shows up for every settlement kind alike.
static_assert(OrdenadaSemRepetir(kLiquidacaoSantander240));

// Listed kinds use Vazio while the default uses Outros2, so an unknown code gets a text only for
// an unlisted kind: toRetornoLiquidado with motive 10 gives an empty string, whereas
// toRetornoBaixado, which has no group, gives "10 - Outros Motivos" for the same code.
constexpr TGrupo kGruposSantander240[] = {
    {toRetornoComandoRecusado, {kRejeicoesSantander240, Vazio}},
    {toRetornoRegistroRecusado, {kRejeicoesSantander240, Vazio}},
    {toRetornoLiquidado, {kLiquidacaoSantander240, Vazio}},
    {toRetornoLiquidadoEmCartorio, {kLiquidacaoSantander240, Vazio}},
    {toRetornoLiquidadoPorConta, {kLiquidacaoSantander240, Vazio}},
    {toRetornoLiquidadoSaldoRestante, {kLiquidacaoSantander240, Vazio}},
    {toRetornoLiquidadoSemRegistro, {kLiquidacaoSantander240, Vazio}},
};
// Kinds without a table still name the motive.
constexpr TSelecao kSantander240{kGruposSantander240, {{}, Outros2}};

// Santander, CNAB 400: one table whatever the kind, with three-digit codes.

constexpr TCodMotivo kMotivosSantander400[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"},
    {2, "002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, "003-DATA VENCIMENTO NAO NUMERICA"},
    {4, "004-CONTA COBRANCA NAO NUMERICA"},
    {5, "005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, "006-CODIGO DA CARTEIRA INVALIDO"},
    {7, "007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, "008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, "009-UNIDADE DE VALOR INVALIDA"},
    {10, "010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {11, "011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {12, "012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, "013-VALOR DO TITULO NAO NUMERICO"},
    {14, "014-VALOR DE MORA NAO NUMERICO"},
    {15, "015-DATA EMISSAO NÃO NUMERICA"},
    {16, "016-DATA DE VENCIMENTO INVALIDA"},
    {17, "017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {18, "018-VALOR DO IOC NAO NUMERICO"},
    {19, "019-NUMERO DO CEP NAO NUMERICO"},
    {20, "020-TIPO INSCRICAO NAO NUMERICO"},
    {21, "021-NUMERO DO CGC OU CPF NAO NUMERICO"},
    {22, "022-CODIGO OCORRENCIA INVALIDO"},
    {24, "024-TOTAL PARCELA NAO NUMERICO"},
    {25, "025-VALOR DESCONTO NAO NUMERICO"},
    {26, "026-CODIGO BANCO COBRADOR INVALIDO"},
    {27, "027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {28, "028-NUMERO PARCELAS CARNE ZERADO"},
    {29, "029-VALOR DE MORA INVALIDO"},
    {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {39, "039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {41, "041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, "042-CONTA COBRANCA INVALIDA"},
    {43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {44, "044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {45, "045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {46, "046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {47, "047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {48, "048-CARNE COM PARCELAS COM ERRO"},
    {49, "049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {51, "051-TITULO NAO ENCONTRADO"},
    {52, "052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {53, "053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {54, "054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {55, "055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {56, "056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {57, "057-CEP DO SACADO INCORRETO"},
    {58, "058-CGC/CPF INCORRETO"},
    {59, "059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES"},
    {60, "060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {61, "061-CEDENTE SEM CARTA DE PROTESTO"},
    {62, "062-SACADO NAO PROTESTAVEL"},
    {63, "063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {64, "064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {65, "065-PEDIDO SUSTACAO JA SOLICITADO"},
    {66, "066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {67, "067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {68, "068-TIPO DE VENCIMENTO INVALIDO"},
    {69, "069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {70, "070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {71, "071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {72, "072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {73, "073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {74, "074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {75, "075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {76, "076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {77, "077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {78, "078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {79, "079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {80, "080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {81, "081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {82, "082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {84, "084-JA EXISTE SEGUNDO DESCONTO"},
    {85, "085-JA EXISTE TERCEIRO DESCONTO"},
    {86, "086-DATA SEGUNDO DESCONTO INVALIDA"},
    {87, "087-DATA TERCEIRO DESCONTO INVALIDA"},
    {89, "089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {90, "090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {91, "091-JA EXISTE CONCESSAO DE DESCONTO"},
    {92, "092-NOSSO NUMERO JA CADASTRADO"},
    {93, "093-VALOR DO TITULO NAO INFORMADO"},
    {94, "094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {95, "095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {96, "096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    {97, "097-ESPECIE DOCTO NAO PERMITE IOC ZERADO"},
    {98, "098-DATA EMISSAO INVALIDA"},
    {99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {100, "100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {101, "101-NOME DO SACADO NÃO INFORMADO"},
    {102, "102-ENDERECO DO SACADO NÃO INFORMADO"},
    {103, "103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {104, "104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {105, "105-TIPO INSCRICAO NÃO EXISTE"},
    {106, "106-CGC/CPF NAO INFORMADO"},
    {107, "107-UNIDADE DA FEDERACAO INCORRETA"},
    {108, "108-DIGITO CGC/CPF INCORRETO"},
    {109, "109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {110, "110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {111, "111-DATA  DESCONTO NAO NUMERICA"},
    {112, "112-VALOR DESCONTO NAO INFORMADO"},
    {113, "113-VALOR DESCONTO INVALIDO"},
    {114, "114-VALOR ABATIMENTO NAO INFORMADO"},
    {115, "115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {116, "116-DATA MULTA NAO NUMERICA"},
    {117, "117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {118, "118-DATA MULTA NAO INFORMADA"},
    {119, "119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {120, "120-PERCENTUAL MULTA NAO NUMERICO"},
    {121, "121-PERCENTUAL MULTA NAO INFORMADO"},
    {122, "122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {123, "123-CEP DO SACADO NAO NUMERICO"},
    {124, "124-CEP SACADO NAO ENCONTRADO"},
    {126, "126-CODIGO P. BAIXA / DEVOL. INVALIDO"},
    {127, "127-CODIGO P. BAIXA / DEVOL. NAO NUMERICA"},
    {128, "128-CODIGO PROTESTO INVALIDO"},
    {129, "129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {130, "130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {131, "131-FORMA DE CADASTRAMENTO INVALIDA"},
    {132, "132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {133, "133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {134, "134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {135, "135-CODIGO DO MOV. REMESSA INVALIDO"},
    {136, "136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {138, "138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {140, "140-COD. SEQUEC.DO REG. DETALHE INVALIDO"},
    {141, "141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {142, "142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {144, "144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {145, "145-TIPO DE DOCUMENTO INVALIDO"},
    {146, "146-CODIGO P. PROTESTO NAO NUMERICO"},
    {147, "147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {148, "148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {149, "149-CODIGO DE MORA INVALIDO"},
    {150, "150-CODIGO DE MORA NAO NUMERICO"},
    {151, "151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {152, "152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {154, "154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {155, "155-VL. MORA INVALIDO P. COD.MORA 4"},
    {156, "156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {157, "157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {158, "158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {160, "160-BAIRRO DO SACADO NAO INFORMADO"},
    {161, "161-TIPO INSC.CPF/CGC SACADOR/AVAL.NAO NUM."},
    {162, "162-INDICADOR DE CARNE NAO NUMERICO"},
    {163, "163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {164, "164-NUMERO DO PLANO NAO NUMERICO"},
    {165, "165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {166, "166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {167, "167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {168, "168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {169, "169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {170, "170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {199, "199-TIPO INSC.CGC/CPF SACADOR.AVAL.INVAL."},
    {200, "200-NUM.INSC.(CGC)SACADOR/AVAL.NAO NUMERICO"},
    {201, "201-ALT. DO CONTR. PARTICIPANTE INVALIDO"},
    {202, "202-ALT. DO SEU NUMERO INVALIDA"},
    {218, "218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {219, "219-BCO COMPENSACAO INVALIDO (D3Q)"},
    {220, "220-NUM. DO LOTE REMESSA NAO NUMERICO(D3Q)"},
    {221, "221-NUM. SEQ. REG. NO LOTE (D3Q)"},
    {222, "222-TIPO INSC.SACADO NAO NUMERICO (D3Q)"},
    {223, "223-TIPO INSC.SACADO INVALIDO (D3Q)"},
    {224, "224-NUM.INSC.SACADO NAO NUMERICO (D3Q)"},
    {225, "225-NUM.INSC.SAC.INV.P.TIPO INSC.0 E 9(D3Q)"},
    {226, "226-NUM.BCO COMPENSACAO NAO NUMERICO (D3R)"},
    {228, "228-NUM. LOTE REMESSA NAO NUMERICO (D3R)"},
    {229, "229-NUM. SEQ. REG. LOTE NAO NUMERICO (D3R)"},
    {246, "246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {247, "247-COD. BANCO COMPENSACAO INVALIDO (D3S)"},
    {248, "248-NUM.LOTE REMESSA NAO NUMERICO (D3S)"},
    {249, "249-NUM.SEQ.DO REG.LOTE NAO NUMERICO (D3S)"},
    {250, "250-NUM.IDENT.DE IMPRESSAO NAO NUMERICO(D3S)"},
    {251, "251-NUM.IDENT.DE IMPRESSAO INVALIDO (D3S)"},
    {252, "252-NUM.LINHA IMPRESSA NAO NUMERICO(D3S)"},
    {253, "253-COD.MSG. P.REC. SAC. NAO NUMERICO (D3S)"},
    {254, "254-COD.MSG.P.REC.SACADO INVALIDO(D3S)"},
    {258, "258-VL.MORA NAO NUMERICO P.COD=4(D3P)"},
    {259, "259-CAD.TXPERM.SK.INV.P.COD.MORA=4(D3P)"},
    {260, "260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"},
    {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};
// Codes 1 to 261 with gaps, each text led by its code zero-filled to three digits, matching the
// Outros3 width used for codes the table lacks.
static_assert(OrdenadaSemRepetir(kMotivosSantander400));

// No groups, so every kind reads the single table: motive 23, missing from it, gives "023 - Outros
// Motivos", and motive 1000 gives "1000 - Outros Motivos" since wider codes are not cut.
constexpr TSelecao kSantander400{{}, {kMotivosSantander400, Outros3}};

// Caixa SICOB, both layouts.

constexpr TCodMotivo kRejeicoesSicob[] = {
    {1, "01-Código do banco inválido"},
    {2, "02-Código do registro inválido."},
    {3, "03-Código do segmento inválido."},
    {4, "04-Transferência de Carteira/Entrada."},
    {5, "05-Código de movimento inválido."},
    {6, "06-Tipo/número de inscrição do cedente inválido."},
    {7, "07-Agência/Conta/DV inválido."},
    {8, "08-Nosso número inválido."},
    {9, "09-Nosso número duplicado."},
    {10, "10-Carteira inválida."},
    {11, "11-Forma de cadastramento do título inválido."},
    {12, "12-Tipo de documento inválido."},
    {13, "13-Identificação da emissão do bloqueto inválida."},
    {14, "14-Identificação da distribuição do bloqueto inválida."},
    {15, "15-Características da cobrança incompatíveis."},
    {16, "16-Data de vencimento inválida."},
    {20, "20-Valor do título inválido."},
    {21, "21-Espécie do título inválida."},
    {23, "23-Aceite inválido."},
    {24, "24-Data da emissão inválida."},
    {26, "26-Código de juros de mora inválido."},
    {27, "27-Valor/Taxa de juros de mora inválido."},
    {28, "28-Código do desconto inválido."},
    {29, "29-Valor do desconto maior ou igual ao valor do título."},
    {30, "30-Desconto a conceder não confere."},
    {32, "32-Valor do IOF inválido."},
    {33, "33-Valor do abatimento inválido."},
    {37, "37-Código para protesto inválido."},
    {38, "38-Prazo para protesto inválido."},
    {40, "40-Título com ordem de protesto emitida."},
    {42, "42-Código para baixa/devolução inválido."},
    {43, "43-Prazo para baixa/devolução inválido."},
    {44, "44-Código da moeda inválido."},
    {45, "45-Nome do sacado não informado."},
    {46, "46-Tipo/número de inscrição do sacado inválido."},
    {47, "47-Endereço do sacado não informado."},
    {48, "48-CEP inválido."},
    {49, "49-CEP sem praça de cobrança (não localizado)."},
    {52, "52-Unidade da federação inválida."},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválido."},
    {57, "57-Código da multa inválido."},
    {58, "58-Data da multa inválida."},
    {59, "59-Valor/Percentual da multa inválido."},
    {60, "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
     "“Cedente não cadastrado” ou\r\n"
     "“Agência Cedente não cadastrada ou desativada”."},
    {61, "61-Agência cobradora inválida."},
    {62, "62-Tipo de impressão inválido."},
    {63, "63-Entrada para título já cadastrado."},
    {68, "68-Movimentação inválida para o título."},
    {69, "69-Alteração de dados inválida."},
    {70, "70-Apelido do cliente não cadastrado."},
    {71, "71-Erro na composição do arquivo."},
    {72, "72-Lote de serviço inválido."},
    {73, "73-Código do cedente inválido."},
    {74, "74-Cedente não pertence a cobrança eletrônica/apelido não confere com cedente."},
    {75, "75-Nome da empresa inválido."},
    {76, "76-Nome do banco inválido."},
    {77, "77-Código da remessa inválido"},
    {78, "78-Data/Hora de geração do arquivo inválida."},
    {79, "79-Número seqüencial do arquivo inválido."},
    {80, "80-Número da versão do Layout do arquivo/lote inválido."},
    {81, "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, "82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {83, "83-Tipo/número de inscrição da empresa inválido."},
    {84, "84-Tipo de operação inválido."},
    {85, "85-Tipo de serviço inválido."},
    {86, "86-Forma de lançamento inválido."},
    {87, "87-Número da remessa inválido."},
    {88, "88-Número da remessa menor/igual que da remessa anterior."},
    {89, "89-Lote de serviço divergente."},
    {90, "90-Número seqüencial do registro inválido."},
    {91, "91-Erro na seqüência de segmento do registro detalhe."},
    {92, "92-Código de movimento divergente entre grupo de segmentos."},
    {93, "93-Quantidade de registros no lote inválido."},
    {94, "94-Quantidade de registros no lote divergente."},
    {95, "95-Quantidade de lotes do arquivo inválido."},
    {96, "96-Quantidade de lotes no arquivo divergente."},
    {97, "97-Quantidade de registros no arquivo inválido."},
    {98, "98-Quantidade de registros no arquivo divergente."},
};
// Rejection motives with gaps, for example 17 to 19, 64 to 67 and 99; since every kSicob group
// uses Vazio, such codes give an empty string.
static_assert(OrdenadaSemRepetir(kRejeicoesSicob));

// Channel motives 2 to 10, shared by the write-off group and both settlement groups.
constexpr TCodMotivo kCanaisSicob[] = {
    {2, "02-Casas Lotéricas."},
    {3, "03-Liquidação no próprio Banco."},
    {4, "04-Compensação Eletrônica."},
    {5, "05-Compensação Convencional."},
    {6, "06-Outros Canais."},
    {7, "07-Correspondente Não Bancário."},
    {8, "08-Em Cartório."},
    {9, "09-Comandada Banco."},
    {10, "10-Comandada Cliente Arquivo."},
};
// Also read for toRetornoLiquidadoAposBaixaOuNaoRegistro, a kind for which neither kSigcb240 nor
// kSigcb400 has a group.
static_assert(OrdenadaSemRepetir(kCanaisSicob));

// SICOB bills the first eleven of SIGCB's tariffs under the same texts.
constexpr std::span<const TCodMotivo> kTarifasSicob = std::span(kTarifasSigcb240).first(11);
// first(11) counts rows, not codes, so this check ties the prefix to the codes: inserting a row
// before code 11 or removing one of codes 1 to 11 from kTarifasSigcb240 moves the window and fails
// the build. Rows past code 11, such as 12 or 45, can change freely.
static_assert(kTarifasSicob.back().motivo == 11);

// All groups here use Vazio, so any code missing from a group's table gives an empty string; for
// example tariff motive 12, which kSigcb240 names, reads empty here because kTarifasSicob ends at
// 11.
constexpr TGrupo kGruposSicob[] = {
    {toRetornoRegistroConfirmado, {kRejeicoesSicob, Vazio}},
    {toRetornoRegistroRecusado, {kRejeicoesSicob, Vazio}},
    {toRetornoInstrucaoRejeitada, {kRejeicoesSicob, Vazio}},
    {toRetornoAlteracaoOutrosDadosRejeitada, {kRejeicoesSicob, Vazio}},
    {toRetornoBaixado, {kCanaisSicob, Vazio}},
    {toRetornoLiquidado, {kCanaisSicob, Vazio}},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, {kCanaisSicob, Vazio}},
    {toRetornoDebitoTarifas, {kTarifasSicob, Vazio}},
};
// Kinds outside the groups also get an empty string.
constexpr TSelecao kSicob{kGruposSicob, {{}, Vazio}};

}  // namespace

// Selection by layout: c240 reads the CNAB 240 groups and any other layout the CNAB 400 ones; all
// further work is Descrever's.
std::string MotivoCaixaSigcb(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) {
  // The conditional picks between two static selections, so nothing is built per call; for example
  // CNAB 400, toRetornoBaixado, motive 9 reads "09-Comandada Banco".
  return Descrever(layout == c240 ? kSigcb240 : kSigcb400, tipo, motivo);
}

// The channel texts are kept with their "NN-" prefix, as the motives show
// them.
std::string CanalLiquidacaoCaixaSigcb(int codigo) {
  // Always reads the CNAB 240 channel table, whatever the layout of the file: code 5 gives
  // "Compensação Convencional" even though the CNAB 400 channel table has no 5, and code 2 gives
  // "Casa Lotérica", not the CNAB 400 wording.
  const std::string texto = MotivoDe(kCanaisSigcb240, codigo);
  // Drops the three-character "NN-" prefix, so "02-Casa Lotérica" becomes "Casa Lotérica". The
  // length test keeps substr(3) from throwing std::out_of_range on an empty or short result, and a
  // miss returns an empty string.
  return texto.size() > 3 ? texto.substr(3) : std::string();
}

// Same dispatch: c240 picks kSantander240 with its per-kind tables; any other layout picks
// kSantander400, which ignores the kind.
std::string MotivoSantander(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) {
  // Example: CNAB 240, toRetornoRegistroRecusado, motive 48 reads "CEP invalido" with no prefix,
  // while under CNAB 400 motive 48 reads "048-CARNE COM PARCELAS COM ERRO" for any kind.
  return Descrever(layout == c240 ? kSantander240 : kSantander400, tipo, motivo);
}

// No layout parameter: one selection serves both layouts.
std::string MotivoCaixaSicob(TTipoOcorrencia tipo, int motivo) {
  // Example: toRetornoLiquidado with motive 3 reads "03-Liquidação no próprio Banco."; with motive
  // 11, beyond the channel table, it reads an empty string.
  return Descrever(kSicob, tipo, motivo);
}
