#include "tabelas.h"

#include "campos.h"

namespace {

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
static_assert(OrdenadaSemRepetir(kEntradaConfirmada));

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

constexpr TCodMotivo kBaixadoPelaAgencia[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};
static_assert(OrdenadaSemRepetir(kBaixadoPelaAgencia));

constexpr TCodMotivo kBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};
static_assert(OrdenadaSemRepetir(kBaixadoViaArquivo));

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

constexpr TCodMotivo kTarifas[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras instrucoes"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa titulo pago no Bradesco"},
    {14, "14-Tarifa titulo pago compensacao"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteracao de vencimento"},
    {17, "17-Tarifa concessão abatimento"},
    {18, "18-Tarifa cancelamento de abatimento"},
    {19, "19-Tarifa concessão desconto"},
    {20, "20-Tarifa cancelamento desconto"},
    {21, "21-Tarifa título pago cics"},
    {22, "22-Tarifa título pago Internet"},
    {23, "23-Tarifa título pago term. gerencial serviços"},
    {24, "24-Tarifa título pago Pág-Contas"},
    {25, "25-Tarifa título pago Fone Fácil"},
    {26, "26-Tarifa título Déb. Postagem"},
    {27, "27-Tarifa impressão de títulos pendentes"},
    {28, "28-Tarifa título pago BDN"},
    {29, "29-Tarifa título pago Term. Multi Funcao"},
    {30, "30-Impressão de títulos baixados"},
    {31, "31-Impressão de títulos pagos"},
    {32, "32-Tarifa título pago Pagfor"},
    {33, "33-Tarifa reg/pgto – guichê caixa"},
    {34, "34-Tarifa título pago retaguarda"},
    {35, "35-Tarifa título pago Subcentro"},
    {36, "36-Tarifa título pago Cartao de Credito"},
    {37, "37-Tarifa título pago Comp Eletrônica"},
    {38, "38-Tarifa título Baix. Pg. Cartorio"},
    {39, "39-Tarifa título baixado acerto BCO"},
    {40, "40-Baixa registro em duplicidade"},
    {41, "41-Tarifa título baixado decurso prazo"},
    {42, "42-Tarifa título baixado Judicialmente"},
    {43, "43-Tarifa título baixado via remessa"},
    {44, "44-Tarifa título baixado rastreamento"},
    {45, "45-Tarifa título baixado conf. Pedido"},
    {46, "46-Tarifa título baixado protestado"},
    {47, "47-Tarifa título baixado p/ devolucao"},
    {48, "48-Tarifa título baixado franco pagto"},
    {49, "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {50, "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {51, "51-Tarifa título transferido desconto"},
    {52, "52-Cobrado baixa manual"},
    {53, "53-Baixa por acerto cliente"},
    {54, "54-Tarifa baixa por contabilidade"},
    {55, "55-BIFAX"},
    {56, "56-Consulta informações via internet"},
    {57, "57-Arquivo retorno via internet"},
    {58, "58-Tarifa emissão Papeleta"},
    {59, "59-Tarifa fornec papeleta semi preenchida"},
    {60, "60-Acondicionador de papeletas (RPB)S"},
    {61, "61-Acond. De papelatas (RPB)s PERSONAL"},
    {62, "62-Papeleta formulário branco"},
    {63, "63-Formulário A4 serrilhado"},
    {64, "64-Fornecimento de softwares transmiss"},
    {65, "65-Fornecimento de softwares consulta"},
    {66, "66-Fornecimento Micro Completo"},
    {67, "67-Fornecimento MODEN"},
    {68, "68-Fornecimento de máquina FAX"},
    {69, "69-Fornecimento de maquinas oticas"},
    {70, "70-Fornecimento de Impressoras"},
    {71, "71-Reativação de título"},
    {72, "72-Alteração de produto negociado"},
    {73, "73-Tarifa emissao de contra recibo"},
    {74, "74-Tarifa emissao 2ª via papeleta"},
    {75, "75-Tarifa regravação arquivo retorno"},
    {76, "76-Arq. Títulos a vencer mensal"},
    {77, "77-Listagem auxiliar de crédito"},
    {78, "78-Tarifa cadastro cartela instrução permanente"},
    {79, "79-Canalização de Crédito"},
    {80, "80-Cadastro de Mensagem Fixa"},
    {81, "81-Tarifa reapresentação automática título"},
    {82, "82-Tarifa registro título déb. Automático"},
    {83, "83-Tarifa Rateio de Crédito"},
    {84, "84-Emissão papeleta sem valor"},
    {85, "85-Sem uso"},
    {86, "86-Cadastro de reembolso de diferença"},
    {87, "87-Relatório fluxo de pagto"},
    {88, "88-Emissão Extrato mov. Carteira"},
    {89, "89-Mensagem campo local de pagto"},
    {90, "90-Cadastro Concessionária serv. Publ."},
    {91, "91-Classif. Extrato Conta Corrente"},
    {92, "92-Contabilidade especial"},
    {93, "93-Realimentação pagto"},
    {94, "94-Repasse de Créditos"},
    {95, "95-Tarifa reg. pagto Banco Postal"},
    {96, "96-Tarifa reg. Pagto outras mídias"},
    {97, "97-Tarifa Reg/Pagto – Net Empresa"},
    {98, "98-Tarifa título pago vencido"},
    {99, "99-TR Tít. Baixado por decurso prazo"},
    {100, "100-Arquivo Retorno Antecipado"},
    {101, "101-Arq retorno Hora/Hora"},
    {102, "102-TR. Agendamento Déb Aut"},
    {103, "103-TR. Tentativa cons Déb Aut"},
    {104, "104-TR Crédito on-line"},
    {105, "105-TR. Agendamento rat. Crédito"},
    {106, "106-TR Emissão aviso rateio"},
    {107, "107-Extrato de protesto"},
    {110, "110-Tarifa reg/pagto Bradesco Expresso"},
};
static_assert(OrdenadaSemRepetir(kTarifas));

constexpr TCodMotivo kDesagendamento[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};
static_assert(OrdenadaSemRepetir(kDesagendamento));

constexpr TCodMotivo kCepIrregular[] = {
    {48, "48-CEP invalido"},
};
static_assert(OrdenadaSemRepetir(kCepIrregular));

constexpr TCodMotivo kLiquidacao[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};
static_assert(OrdenadaSemRepetir(kLiquidacao));

// Settled in a notary's office, or after a write-off: the same two motives.
constexpr TCodMotivo kLiquidacaoEspecial[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};
static_assert(OrdenadaSemRepetir(kLiquidacaoEspecial));

constexpr TCodMotivo kOcorrenciasDoSacado[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};
static_assert(OrdenadaSemRepetir(kOcorrenciasDoSacado));

struct TGrupoMotivos {
  TTipoOcorrencia tipo;
  std::span<const TCodMotivo> motivos;
};

constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoRegistroConfirmado, kEntradaConfirmada},
    {toRetornoRegistroRecusado, kEntradaRejeitada},
    {toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada},
    {toRetornoBaixadoInstAgencia, kBaixadoPelaAgencia},
    {toRetornoBaixadoViaArquivo, kBaixadoViaArquivo},
    {toRetornoBaixaRejeitada, kBaixaRejeitada},
    {toRetornoComandoRecusado, kInstrucaoRejeitada},
    {toRetornoDebitoTarifas, kTarifas},
    {toRetornoDesagendamentoDebitoAutomatico, kDesagendamento},
    {toRetornoEntradaRejeitaCEPIrregular, kCepIrregular},
    {toRetornoLiquidado, kLiquidacao},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacaoEspecial},
    {toRetornoLiquidadoEmCartorio, kLiquidacaoEspecial},
    {toRetornoOcorrenciasDoSacado, kOcorrenciasDoSacado},
};

}  // namespace

// A motive without a text of its own still tells its number.
std::string MotivoHSBC(TTipoOcorrencia tipo, int motivo) {
  for (const auto& g : kGrupos) {
    if (g.tipo != tipo) continue;
    std::string texto = MotivoDe(g.motivos, motivo);
    if (!texto.empty()) return texto;
    break;
  }
  return ZeroFillNumber(motivo, 2) + " - Outros Motivos";
}
