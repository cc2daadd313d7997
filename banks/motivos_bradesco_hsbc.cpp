/*
 * Looks up the motive text of a return occurrence by kind and motive code for the two banks whose
 * texts coincide. kGrupos pairs each covered kind with a static, code-sorted table;
 * MotivoBradescoHSBC scans the groups for the kind and hands that group's table and the code to
 * MotivoDe. A kind without a group gets an empty string without any table being read, and the two
 * special settlement kinds share one table.
 */
#include "motivos_bradesco_hsbc.h"

#include <span>

#include "tabelas_ocorrencia.h"

namespace {

// Tariff motives. Codes rise but leave gaps (1, 7, 9 to 11, 108 and 109 are absent), so those
// codes get whatever MotivoDe answers for a miss; three-digit codes keep their full "100-" prefix.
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
// Build-time check used for every table in this file: an edit that OrdenadaSemRepetir rejects
// stops compilation.
static_assert(OrdenadaSemRepetir(kTarifas));

// Code 0 is a real motive in this table, not a marker for no motive: a write-off by the agency
// with motive 0 reads "00-Baixado conforme instrucoes na agencia".
constexpr TCodMotivo kBaixadoPelaAgencia[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};
static_assert(OrdenadaSemRepetir(kBaixadoPelaAgencia));

// Only codes 0 and 10 exist for a write-off by file.
constexpr TCodMotivo kBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};
static_assert(OrdenadaSemRepetir(kBaixadoViaArquivo));

// A single row; without this group the CEP refusal kind would get no text even for code 48.
constexpr TCodMotivo kCepIrregular[] = {
    {48, "48-CEP invalido"},
};
static_assert(OrdenadaSemRepetir(kCepIrregular));

// Normal settlement adds code 42 to the two payment forms the special settlements use.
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

// Pairs a kind with the table its codes are read from; the span only views a static array, so
// nothing is owned or freed.
struct TGrupoMotivos {
  TTipoOcorrencia tipo;
  std::span<const TCodMotivo> motivos;
};

// Scanned in order, and the first group whose kind matches wins, so a second group for an already
// listed kind would never be reached. kLiquidacaoEspecial serves two kinds, so editing it changes
// both.
constexpr TGrupoMotivos kGrupos[] = {
    {toRetornoDebitoTarifas, kTarifas},
    {toRetornoBaixadoInstAgencia, kBaixadoPelaAgencia},
    {toRetornoBaixadoViaArquivo, kBaixadoViaArquivo},
    {toRetornoEntradaRejeitaCEPIrregular, kCepIrregular},
    {toRetornoLiquidado, kLiquidacao},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacaoEspecial},
    {toRetornoLiquidadoEmCartorio, kLiquidacaoEspecial},
};

}  // namespace

// Linear scan of the seven groups. A matching group returns MotivoDe's answer even when that is
// empty, so the search never falls through to another group: toRetornoLiquidado with 42 gives
// "42-Rateio nao efetuado", while toRetornoLiquidadoEmCartorio with 42 gives MotivoDe's answer for
// a code its table lacks.
std::string MotivoBradescoHSBC(TTipoOcorrencia tipo, int motivo) {
  for (const auto& g : kGrupos)
    if (g.tipo == tipo) return MotivoDe(g.motivos, motivo);
  // No group for the kind: an empty string.
  return {};
}
