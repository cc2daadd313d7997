/*
 * Holds Santander's tables of return occurrence codes, remittance movement codes and document
 * species, and the TBancoSantander methods that translate codes, kinds and texts through them.
 * Return lookups search the layout's own table (k400 or k240) first and kComuns second, so a code
 * or kind in both resolves to the layout's row. A kind's description is found by going from the
 * kind to its code and then to that code's row. Remittance commands come from one flat list, in
 * which three codes are offered only for CNAB 240.
 */
#include "tabelas.h"

#include <algorithm>

#include "campos.h"
#include "motivos_caixa_santander.h"
#include "santander.h"

namespace {

// Rows with an empty text still map their code to a kind, but TipoOcorrenciaToDescricao returns an
// empty string for them.
constexpr TCodOcorrencia kComuns[] = {
    {1, toRetornoTituloNaoExiste, "01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Tít.Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transf. de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transf. de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixadoInstAgencia, "10-Tít.Baix.Conf.Instrução"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Prorrogação de Vencimento"},
    {15, toRetornoProtestado, "15-Confirmação de Protesto"},
    {16, toRetornoTituloJaBaixado, "16-Tít.Já Baixado/Liquidado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Recebimento da Instrução Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Recebimento da Instrução Não Protestar"},
    {21, toRetornoEncaminhadoACartorio, "21-Tít. Enviado a Cartório"},
    {22, toRetornoRetiradoDeCartorio, "22-Tít. Retirado de Cartório"},
    {23, toRetornoEntradaEmCartorio, "23-Remessa a Cartório"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação alt.de outros dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas e custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrência do sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, "32-Código IOF Inválido"},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, "38-Recebimento da Instrução Não Protestar"},
    {51, toRetornoTituloDDAReconhecidoPagador, ""},
    {52, toRetornoTituloDDANaoReconhecidoPagador, ""},
    {53, toRetornoTituloDDARecusadoCIP, ""},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, ""},
};
static_assert(OrdenadaSemRepetir(kComuns));

// In CNAB 400 codes 25 and 26 are the protest instructions received, which
// codes 19 and 20 also report: those read as the same kinds and are
// described as 25 and 26.
constexpr TCodOcorrencia k400[] = {
    {17, toRetornoLiquidadoEmCartorio, "17-Liquidado em Cartório"},
    {24, toRetornoCustasCartorio, "24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, "25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Sustar Protesto"},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, ""},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, ""},
};
static_assert(OrdenadaSemRepetir(k400));

// Codes 17, 24, 25 and 26 mean other kinds in CNAB 240, and the layout table wins. So
// toRetornoRetiradoDeCartorio, which kComuns lists as 22, is coded "24" in CNAB 240 and "22" in
// CNAB 400.
constexpr TCodOcorrencia k240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
};
static_assert(OrdenadaSemRepetir(k240));

// Must stay ascending, as the static_assert checks, because CodOcorrenciaConhecido binary-searches
// it. Codes such as 1, 7 and 8 are missing, so they count as unknown in CNAB 240 even though
// kComuns has rows for them.
constexpr int kSegmentoT[] = {2,  3,  4,  5,  6,  9,  11, 12, 13, 14, 17, 19, 20,
                              23, 24, 25, 26, 27, 28, 29, 30, 32, 51, 52, 53};
static_assert(std::ranges::is_sorted(kSegmentoT));

// A kind the bank has no code for is reported as an entry confirmation.
constexpr int kCodigoPadrao = 2;

// Remittance movement codes; CNAB 240 knows three more.
struct TComando {
  TTipoOcorrencia tipo;
  int codigo;
  // Codes 10, 11 and 31: TipoOcorrenciaToCodRemessa skips these rows for any layout other than
  // c240.
  bool so240;
};
// Scanned linearly and the first match wins, so the order of rows does not matter; each kind and
// each code appears once.
constexpr TComando kComandos[] = {
    {toRemessaBaixar, 2, false},
    {toRemessaConcederAbatimento, 4, false},
    {toRemessaCancelarAbatimento, 5, false},
    {toRemessaAlterarVencimento, 6, false},
    {toRemessaAlterarControleParticipante, 7, false},
    {toRemessaAlterarNumeroControle, 8, false},
    {toRemessaProtestar, 9, false},
    {toRemessaConcederDesconto, 10, true},
    {toRemessaCancelarDesconto, 11, true},
    {toRemessaCancelarInstrucaoProtesto, 18, false},
    {toRemessaAlterarOutrosDados, 31, true},
    {toRemessaAlteracaoValorNominal, 47, false},
    {toRemessaAlterarValorMinimo, 48, false},
    {toRemessaAlterarValorMaximo, 49, false},
    {toRemessaNaoProtestar, 98, false},
};

struct TEspecie {
  int codigo;
  const char* sigla;
};
// Scanned linearly. A code not listed here, such as 4, has no abbreviation.
constexpr TEspecie kEspecies[] = {{1, "DM"}, {2, "NP"}, {3, "NS"}, {5, "RC"},
                                  {6, "DS"}, {7, "LS"}, {8, "BDP"}, {19, "BCC"}};

// For example, CNAB 400 code 17 finds the k400 row. Code 18 is in neither table and gives nullptr.
const TCodOcorrencia* Linha(TLayoutRemessa layout, int codigo) {
  if (const TCodOcorrencia* o = AcharCodigo(OcorrenciasSantander(layout), codigo)) return o;
  return AcharCodigo(kComuns, codigo);
}

// For example, toRetornoRecebimentoInstrucaoProtestar gives 25 in CNAB 400, since k400 is searched
// first, and 19 in CNAB 240. A kind found in neither table gives kCodigoPadrao.
int CodigoDoTipo(TLayoutRemessa layout, TTipoOcorrencia tipo) {
  const TCodOcorrencia* o = AcharTipo(OcorrenciasSantander(layout), tipo);
  if (o == nullptr) o = AcharTipo(kComuns, tipo);
  return o ? o->codigo : kCodigoPadrao;
}

}  // namespace

// Any layout other than c240 reads with the CNAB 400 table.
std::span<const TCodOcorrencia> OcorrenciasSantander(TLayoutRemessa layout) {
  if (layout == c240) return k240;
  return k400;
}

std::span<const TCodOcorrencia> OcorrenciasSantanderComuns() { return kComuns; }

std::span<const int> OcorrenciasSegmentoTSantander() { return kSegmentoT; }

TTipoOcorrencia TBancoSantander::CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const {
  const TCodOcorrencia* o = Linha(layout, codigo);
  // A code found in neither table is reported as toRetornoOutrasOcorrencias.
  return o ? o->tipo : toRetornoOutrasOcorrencias;
}

// A CNAB 240 segment T knows fewer codes than the tables.
bool TBancoSantander::CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const {
  if (layout == c240) return std::ranges::binary_search(kSegmentoT, codigo);
  // Every non-240 layout is checked against the CNAB 400 and shared tables.
  return Linha(c400, codigo) != nullptr;
}

std::string TBancoSantander::TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  // For example, toRetornoLiquidado gives 6, written "06", and an unmapped kind gives "02".
  return ZeroFillNumber(CodigoDoTipo(layout, tipo), 2);
}

std::string TBancoSantander::TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  // Because an unmapped kind falls back to code 2, its description is "02-Entrada Tít.Confirmada"
  // and not an empty string.
  const TCodOcorrencia* o = Linha(layout, CodigoDoTipo(layout, tipo));
  return o ? std::string(o->texto) : std::string();
}

std::string TBancoSantander::CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo,
                                                          int motivo) const {
  return MotivoSantander(layout, tipo, motivo);
}

std::string TBancoSantander::TipoOcorrenciaToCodRemessa(TLayoutRemessa layout, TTipoOcorrencia tipo) const {
  const bool em240 = layout == c240;
  // A 240-only command requested for CNAB 400 finds no row. For example, toRemessaConcederDesconto
  // there falls through to "01".
  for (const auto& c : kComandos)
    if (c.tipo == tipo && (em240 || !c.so240)) return ZeroFillNumber(c.codigo, 2);
  return "01";
}

TTipoOcorrencia TBancoSantander::CodOcorrenciaToTipoRemessa(TLayoutRemessa, int codigo) const {
  // The layout is ignored here, so codes 10, 11 and 31 map back to their kinds in CNAB 400 as
  // well. Any other code is a registration.
  for (const auto& c : kComandos)
    if (c.codigo == codigo) return c.tipo;
  return toRemessaRegistrar;
}

std::string TBancoSantander::CodEspecieDocToTipo(const std::string& especie) const {
  int64_t n = 0;
  // Blanks are trimmed before parsing, so " 05" reads as 5 and gives "RC". Non-numeric text, or a
  // code missing from kEspecies, gives an empty string.
  if (!LerInteiro(Trim(especie), n)) return {};
  for (const auto& e : kEspecies)
    if (e.codigo == n) return e.sigla;
  return {};
}
