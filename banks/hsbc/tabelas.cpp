/*
 * Translates between HSBC's occurrence codes and the engine's occurrence kinds. Reading a return
 * code tries kOutrosCodigos, then kOcorrencias, then falls to toRetornoOutrasOcorrencias. Writing
 * a kind, or its text, goes through kOcorrencias alone, with code 2 for a kind it lacks.
 * Remittance commands use kComandos in both directions, with "01" and toRemessaRegistrar for
 * anything unlisted.
 */
#include "tabelas.h"

#include "campos.h"
#include "hsbc.h"

namespace {

// Each kind appears in one row only, and each text starts with its code zero-filled to two digits,
// so a description and the code TipoOcorrenciaToCod writes always agree.
constexpr TCodOcorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {31, toRetornoLiquidadoPorConta, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
};
static_assert(OrdenadaSemRepetir(kOcorrencias));

// Codes the bank also sends for an event of the table above; 16 is read as
// a settlement even though the table gives that code to the cheque kind.
constexpr TCodOcorrencia kOutrosCodigos[] = {
    {16, toRetornoLiquidado, "06-Liquidação normal"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {99, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
};
static_assert(OrdenadaSemRepetir(kOutrosCodigos));

// A kind the bank has no code for is given back as the entry confirmation.
constexpr int kCodigoPadrao = 2;

// Commands of the remittance detail; any other kind registers.
constexpr TCodOcorrencia kComandos[] = {
    {2, toRemessaBaixar, ""},
    {4, toRemessaConcederAbatimento, ""},
    {5, toRemessaCancelarAbatimento, ""},
    {6, toRemessaAlterarVencimento, ""},
    {8, toRemessaAlterarNumeroControle, ""},
    {9, toRemessaProtestar, ""},
    {18, toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, toRemessaCancelarInstrucaoProtesto, ""},
    {31, toRemessaOutrasOcorrencias, ""},
};
static_assert(OrdenadaSemRepetir(kComandos));

// A kind with no row, such as toRetornoOutrasOcorrencias, takes the row of code 2. The dereference
// relies on that row staying in kOcorrencias.
const TCodOcorrencia& LinhaDoTipo(TTipoOcorrencia tipo) {
  if (const TCodOcorrencia* o = AcharTipo(kOcorrencias, tipo)) return *o;
  return *AcharCodigo(kOcorrencias, kCodigoPadrao);
}

}  // namespace

std::span<const TCodOcorrencia> OcorrenciasHSBC() { return kOcorrencias; }

// An empty text from CodDe means kComandos has no row for the kind, so the detail is sent as a
// registration.
std::string CodigoComandoHSBC(TTipoOcorrencia tipo) {
  const std::string c = CodDe(kComandos, tipo);
  return c.empty() ? std::string("01") : c;
}

std::string TBancoHSBC::TipoOcorrenciaToDescricao(TLayoutRemessa, TTipoOcorrencia tipo) const {
  return LinhaDoTipo(tipo).texto;
}

TTipoOcorrencia TBancoHSBC::CodOcorrenciaToTipo(TLayoutRemessa, int codigo) const {
  // kOutrosCodigos goes first so that 16 is read as toRetornoLiquidado rather than the cheque kind
  // kOcorrencias lists; 33 and 99 join kinds that already have a code. A code in neither table,
  // say 40, gives toRetornoOutrasOcorrencias.
  if (const TCodOcorrencia* o = AcharCodigo(kOutrosCodigos, codigo)) return o->tipo;
  return TipoDe(kOcorrencias, codigo, toRetornoOutrasOcorrencias);
}

std::string TBancoHSBC::TipoOcorrenciaToCod(TLayoutRemessa, TTipoOcorrencia tipo) const {
  // Codes are written as two digits: toRetornoLiquidado gives "06". A code read through
  // kOutrosCodigos comes back as its kind's main code, so 16 read in is written out as "06" and 99
  // as "03".
  return ZeroFillNumber(LinhaDoTipo(tipo).codigo, 2);
}

// A code outside both tables is shown as unknown, never as the entry
// confirmation its kind would be described as.
bool TBancoHSBC::CodOcorrenciaConhecido(TLayoutRemessa, int codigo) const {
  return AcharCodigo(kOutrosCodigos, codigo) != nullptr || AcharCodigo(kOcorrencias, codigo) != nullptr;
}

TTipoOcorrencia TBancoHSBC::CodOcorrenciaToTipoRemessa(TLayoutRemessa, int codigo) const {
  // Codes kComandos lacks, 1 among them, read back as toRemessaRegistrar, so a registration
  // written as "01" reads back as the same kind.
  return TipoDe(kComandos, codigo, toRemessaRegistrar);
}

std::string TBancoHSBC::CodMotivoRejeicaoToDescricao(TLayoutRemessa, TTipoOcorrencia tipo, int motivo) const {
  // The layout is not used; the text depends only on the kind and the motive.
  return MotivoHSBC(tipo, motivo);
}
