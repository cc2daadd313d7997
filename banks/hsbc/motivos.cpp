/*
 * Turns an HSBC return motive into its text for a given occurrence kind. MotivoHSBC asks the table
 * shared with Bradesco first, then the one table here paired with the kind in kGrupos. When
 * neither has a text it builds a generic one from the number, so the result is never empty. Each
 * table is a constexpr array of code and text, looked up by exact code.
 */
#include "tabelas.h"

#include "campos.h"
#include "motivos_bradesco_hsbc.h"

namespace {

// Motives sent with a confirmed entry. Row 0 is included, so a confirmation carrying motive 0
// reads "00-Ocorrencia aceita" instead of the generic text.
constexpr TCodMotivo kEntradaConfirmada[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Cod. movimentacao nao permitido p/ a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Sacado inválido"},
    {46, "46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {54, "54-Sacador/avalista não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email sacado nao enviado - Titulo com debito automatico"},
    {90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};
// Each table below keeps the same check, so a new row must go in where the OrdenadaSemRepetir
// condition still holds, or the build stops here.
static_assert(OrdenadaSemRepetir(kEntradaConfirmada));

// Motives of a rejected entry. Only codes 2 to 5 print their number in the text, so motive 9 comes
// back as "Nosso numero duplicado" alone.
constexpr TCodMotivo kEntradaRejeitada[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "Agencia\\Conta\\Digito invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {13, "Idetificacao da emissao do boleto invalida"},
    {16, "Data de vencimento invalida"},
    {18, "Vencimento fora do prazo de operacao"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {24, "Data de emissao invalida"},
    {28, "Codigo de desconto invalido"},
    {38, "Prazo para protesto invalido"},
    {44, "Agencia cedente nao prevista"},
    {45, "Nome cedente nao informado"},
    {46, "Tipo/numero inscricao sacado invalido"},
    {47, "Endereco sacado nao informado"},
    {48, "CEP invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "Limite excedido"},
    {66, "Numero autorizacao inexistente"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {71, "Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};
static_assert(OrdenadaSemRepetir(kEntradaRejeitada));

// Motives of a rejected change of other data. The codes are sparse: motive 19 has no row, so
// MotivoHSBC answers "19 - Outros Motivos" unless the shared Bradesco table knows it.
constexpr TCodMotivo kAlteracaoRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Sacado não lido no prazo 5 dias"},
    {91, "91-E-mail sacado não recebido"},
};
static_assert(OrdenadaSemRepetir(kAlteracaoRejeitada));

// Read only for toRetornoBaixaRejeitada, so a number can mean something else here. Motive 15 names
// the carteira, agency, account and number, not the incompatible collection features of the other
// tables.
constexpr TCodMotivo kBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    // The bank prints this motive under another number than it sends.
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};
static_assert(OrdenadaSemRepetir(kBaixaRejeitada));

// Motives of a rejected instruction, chosen for toRetornoComandoRecusado. Its codes overlap the
// entry tables, but each table is searched only for its own kind.
constexpr TCodMotivo kInstrucaoRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto via Telebradesco inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};
static_assert(OrdenadaSemRepetir(kInstrucaoRejeitada));

// Motives of an unscheduled automatic debit. Only 81 to 84 have rows; any other code gets the
// generic text.
constexpr TCodMotivo kDesagendamento[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};
static_assert(OrdenadaSemRepetir(kDesagendamento));

// Motives of occurrences raised by the payer. Code 116 shows a motive is not limited to two
// digits; its text is returned as written.
constexpr TCodMotivo kOcorrenciasDoSacado[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};
static_assert(OrdenadaSemRepetir(kOcorrenciasDoSacado));

// Pairs an occurrence kind with the one motive table searched for it. The spans view the constexpr
// arrays above, which last for the whole program, so kGrupos holds no copies of their rows.
struct TGrupoMotivos {
  TTipoOcorrencia tipo;
  std::span<const TCodMotivo> motivos;
};

// The kinds whose texts Bradesco gives word for word (tariffs, write-offs,
// settlements) are answered by MotivoBradescoHSBC before these.
constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoRegistroConfirmado, kEntradaConfirmada},
    {toRetornoRegistroRecusado, kEntradaRejeitada},
    {toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada},
    {toRetornoBaixaRejeitada, kBaixaRejeitada},
    {toRetornoComandoRecusado, kInstrucaoRejeitada},
    {toRetornoDesagendamentoDebitoAutomatico, kDesagendamento},
    {toRetornoOcorrenciasDoSacado, kOcorrenciasDoSacado},
};

}  // namespace

// A motive without a text of its own still tells its number.
std::string MotivoHSBC(TTipoOcorrencia tipo, int motivo) {
  // The table shared with Bradesco is asked first, so for any kind it answers, a motive it knows
  // takes precedence over the rows here. An empty string is taken as no answer.
  std::string texto = MotivoBradescoHSBC(tipo, motivo);
  if (!texto.empty()) return texto;
  // A linear walk over the seven groups, each kind appearing in only one of them. Example:
  // toRetornoRegistroRecusado with motive 9 returns "Nosso numero duplicado" when the shared table
  // gives nothing.
  for (const auto& g : kGrupos) {
    if (g.tipo != tipo) continue;
    texto = MotivoDe(g.motivos, motivo);
    if (!texto.empty()) return texto;
    // The loop stops at the matching group even when its table lacks the motive, leaving the text
    // empty and falling through to the generic answer.
    break;
  }
  // Reached for a kind with no group, such as toRetornoLiquidado when the shared table is silent,
  // or for a motive missing from the kind's table. With the shared table silent,
  // toRetornoRegistroRecusado with motive 11 gives "11 - Outros Motivos".
  return ZeroFillNumber(motivo, 2) + " - Outros Motivos";
}
