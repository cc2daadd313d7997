/*
 * Turns a Bradesco return motive into its text for a given kind of occurrence. MotivoBradesco
 * reads the motive as a number and first asks MotivoBradescoHSBC for the texts shared with HSBC.
 * Failing that, it looks in the one group of kGrupos for that kind: its numbered table by value,
 * then its table of text codes by exact match. All tables are constant data fixed at compile time.
 * A motive that nothing matches is echoed back with " - Outros Motivos".
 */
#include "campos.h"
#include "motivos_bradesco_hsbc.h"
#include "tabelas.h"

namespace {

// Motives that are not numbers (the PIX answers) are compared as the file
// writes them.
struct TMotivoTexto {
  // Compared with == against the motive as passed, untrimmed and case-sensitive, so "P1" matches
  // but " P1" or "p1" does not.
  std::string_view codigo;
  const char* texto;
};

// Shared by the three alteration kinds in kGrupos, which have no numbered motives. Its P8 text
// differs from the P8 of kRegistroConfirmadoPix, so the same code reads differently depending on
// the kind.
constexpr TMotivoTexto kQrCodeAlteracao[] = {
    {"P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
};

// Motives of a confirmed registration. A motive "00" reads as n = 0 and lands on the first entry
// if MotivoBradescoHSBC gives nothing for that kind.
constexpr TCodMotivo kRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo do Banco invalido"},
    {4, "04-Codigo do movimento nao permitido para a carteira"},
    {15, "15-Caracteristicas da cobranca incompativeis"},
    {17, "17-Data de vencimento anterior a data de emissao"},
    {21, "21-Especie do Titulo invalido"},
    {24, "24-Data da emissao invalida"},
    {38, "38-Prazo para protesto invalido"},
    {39, "39-Pedido para protesto nao permitido para titulo"},
    {43, "43-Prazo para baixa e devolucao invalido"},
    {45, "45-Nome do Pagador invalido"},
    {46, "46-Tipo/num. de inscricao do Pagador invalidos"},
    {47, "47-Endereco do Pagador nao informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-No de inscricao do Pagador/avalista invalidos (CPF/CNPJ)"},
    {54, "54-Pagador/avalista nao informado"},
    {67, "67-Debito automatico agendado"},
    {68, "68-Debito nao agendado - erro nos dados de remessa"},
    {69, "69-Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {70, "70-Debito nao agendado - Beneficiario nao autorizado pelo Pagador"},
    {71, "71-Debito nao agendado - Beneficiario nao participa da modalidade de debito automatico"},
    {72, "72-Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "73-Debito nao agendado - Data de vencimento invalida"},
    {75, "75-Debito nao agendado - Tipo do numero de inscricao do pagador debitado invalido"},
    {76, "76-Pagador eletronico DDA"},
    {86, "86-Seu numero do documento invalido"},
    {89, "89-Email Pagador nao enviado - titulo com debito automatico"},
    {90, "90-Email Pagador nao enviado - titulo de cobranca sem registro"},
};
// OrdenadaSemRepetir must accept each numbered table at compile time, so a new code goes in its
// ascending place, and only once. The same check follows every numbered table below.
static_assert(OrdenadaSemRepetir(kRegistroConfirmado));

// Tried only after kRegistroConfirmado finds nothing. For example, "P3" is no number, so it reads
// as 999, misses the numbered table, and then matches here by text.
constexpr TMotivoTexto kRegistroConfirmadoPix[] = {
    {"P1", "P1-Registrado com QR CODE PIX"},
    {"P2", "P2-Registrado sem QR CODE PIX"},
    {"P3", "P3-Chave Pix Inválida"},
    {"P4", "P4-Chave Pix sem Cadastro no DICT"},
    {"P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {"P6", "P6-Identificador (TXID) em Duplicidade"},
    {"P7", "P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {"P8", "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
};

// The stored text is returned as it stands, so motive 08 is shown as "Nosso numero invalido",
// without a code in front.
constexpr TCodMotivo kRegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da ocorrencia invalida"},
    {4, "04-Codigo de ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de ocorrencia nao numerico"},
    {7, "Agencia\\Conta\\Digito invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {13, "Identificacao da emissao do boleto invalida"},
    {16, "Data de vencimento invalida"},
    {18, "Vencimento fora do prazo de operacao"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {24, "Data de emissao invalida"},
    {28, "Codigo de desconto invalido"},
    {38, "Prazo para protesto invalido"},
    {44, "Agencia beneficiario nao prevista"},
    {45, "Nome do pagador nao informado"},
    {46, "Tipo/numero inscricao pagador invalido"},
    {47, "Endereco pagador nao informado"},
    {48, "CEP invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "Limite excedido"},
    {66, "Numero autorizacao inexistente"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Beneficiario nao autorizado pelo pagador"},
    {71, "Debito nao agendado - Beneficiario nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao do debitado invalido"},
};
static_assert(OrdenadaSemRepetir(kRegistroRecusado));

// Serves toRetornoAlteracaoOutrosDadosRejeitada, which has no text codes. A PIX answer such as
// "P8" for this kind therefore comes back as "P8 - Outros Motivos".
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
    {46, "46-Tipo/número de inscrição do pagador inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Pagador não lido no prazo 5 dias"},
    {91, "91-E-mail Pagador não recebido"},
};
static_assert(OrdenadaSemRepetir(kAlteracaoRejeitada));

// For a refused write-off, when MotivoBradescoHSBC leaves it empty, "07" reads as n = 7 and gives
// the 07 entry. "09" has no entry and comes back as "09 - Outros Motivos".
constexpr TCodMotivo kBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "77-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};
static_assert(OrdenadaSemRepetir(kBaixaRejeitada));

// Like every numbered table, a code it lacks yields an empty text, which MotivoBradesco treats as
// not found.
constexpr TCodMotivo kComandoRecusado[] = {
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
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};
static_assert(OrdenadaSemRepetir(kComandoRecusado));

// All entries lie in 81 to 84. Any other number for this kind falls back to the "Outros Motivos"
// text.
constexpr TCodMotivo kDesagendamento[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo Pagador e baixado, conforme negociação"},
};
static_assert(OrdenadaSemRepetir(kDesagendamento));

// 116 is beyond two digits but inside the 0 to 999 range that MotivoBradesco accepts, so a motive
// written "116" still finds its text.
constexpr TCodMotivo kOcorrenciasDoPagador[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};
static_assert(OrdenadaSemRepetir(kOcorrenciasDoPagador));

// Which motives a kind of occurrence explains: numbers first, then the
// motives compared as text. The kinds whose texts HSBC gives word for word
// (tariffs, write-offs, settlements) are answered by MotivoBradescoHSBC
// before these.
struct TGrupoMotivos {
  // Each kind appears once in kGrupos, and the search stops at the first group with this kind.
  TTipoOcorrencia tipo;
  // Empty for the kinds that answer only with text codes.
  std::span<const TCodMotivo> numeros;
  // Scanned in order, only after the numbered lookup has failed.
  std::span<const TMotivoTexto> textos;
};

// Ten groups, with no kind repeated, so their order does not change any result. A kind missing
// here that MotivoBradescoHSBC does not answer always gets "Outros Motivos".
constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoAbatimentoCancelado, {}, kQrCodeAlteracao},
    {toRetornoAbatimentoConcedido, {}, kQrCodeAlteracao},
    {toRetornoVencimentoAlterado, {}, kQrCodeAlteracao},
    {toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada, {}},
    {toRetornoBaixaRejeitada, kBaixaRejeitada, {}},
    {toRetornoComandoRecusado, kComandoRecusado, {}},
    {toRetornoDesagendamentoDebitoAutomatico, kDesagendamento, {}},
    {toRetornoOcorrenciasDoSacado, kOcorrenciasDoPagador, {}},
    {toRetornoRegistroConfirmado, kRegistroConfirmado, kRegistroConfirmadoPix},
    {toRetornoRegistroRecusado, kRegistroRecusado, {}},
};

}  // namespace

// A motive that is not a number reads as 999, which no group has. What a
// group does not explain, the motive itself names: "05 - Outros Motivos".
std::string MotivoBradesco(TTipoOcorrencia tipo, const std::string& motivo) {
  int64_t n = 0;
  // Blanks are trimmed before reading: " 7" reads 7, while "-1", "1000" and "P3" all become 999.
  if (!LerInteiro(TrimView(motivo), n) || n < 0 || n > 999) n = 999;
  // The shared texts are asked first, by number only. For the kinds they cover, the tables below
  // are never consulted.
  std::string texto = MotivoBradescoHSBC(tipo, static_cast<int>(n));
  if (!texto.empty()) return texto;
  for (const auto& g : kGrupos) {
    if (g.tipo != tipo) continue;
    // An empty text means this group's table has no entry for the number.
    texto = MotivoDe(g.numeros, static_cast<int>(n));
    if (!texto.empty()) return texto;
    // Text codes are matched against the original motive, not the trimmed one read above.
    for (const auto& t : g.textos)
      if (t.codigo == motivo) return t.texto;
    // No other group can hold this kind, so the search ends here.
    break;
  }
  // Reached for an unlisted kind or an unmatched motive. The motive keeps its blanks as received.
  return motivo + " - Outros Motivos";
}
