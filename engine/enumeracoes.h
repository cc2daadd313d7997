/*
 * Declares every enumeration of the engine from X-macro lists, so that each member and its name
 * string come from one list and cannot drift apart. BOLETO_ENUM expands a list twice: once with
 * BOLETO_MEMBRO into the enum's members, and once with BOLETO_NOME into the matching name array of
 * a NomesEnum specialization. QuantidadeMembros, NomeDe and EnumDeNome then convert between a
 * member and its name by position in that array. This works because the members take the default
 * values 0, 1, 2 and so on, in list order.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "registro_tipos_cobranca.def"
#include "tipo_ocorrencia.def"

// Each enumeration is declared from one list of members, which also gives
// the member names that files and the batch tool read and write.
template <typename E>
struct NomesEnum;

// Each list entry becomes an enumerator followed by a comma; the trailing comma after the last
// entry is allowed in an enum body.
#define BOLETO_MEMBRO(m) m,
// Stringizes the entry, so the name array holds exactly the enumerator spellings, in the same
// order as the members.
#define BOLETO_NOME(m) #m,
// Indexing kMembros by a member's value is correct only because no list gives a member an explicit
// value, so values run consecutively from 0.
#define BOLETO_ENUM(Tipo, Base, LISTA)                                    \
  enum Tipo : Base { LISTA(BOLETO_MEMBRO) };                              \
  template <>                                                             \
  struct NomesEnum<Tipo> {                                                \
    static constexpr std::string_view kNome = #Tipo;                      \
    static constexpr std::string_view kMembros[] = {LISTA(BOLETO_NOME)};  \
  };

// Order in each list fixes the numeric values: reordering or inserting an entry changes the number
// every existing member maps to, and so the name NomeDe reads for it.
#define L_LAYOUT(X) X(c400) X(c240)
#define L_PESSOA(X) X(pFisica) X(pJuridica) X(pOutras) X(pNenhum)
#define L_ACEITE(X) X(atSim) X(atNao)
#define L_TIPO_DESCONTO(X)                                                                        \
  X(tdNaoConcederDesconto) X(tdValorFixoAteDataInformada) X(tdPercentualAteDataInformada)         \
  X(tdValorAntecipacaoDiaCorrido) X(tdValorAntecipacaoDiaUtil)                                    \
  X(tdPercentualSobreValorNominalDiaCorrido) X(tdPercentualSobreValorNominalDiaUtil)              \
  X(tdCancelamentoDesconto)
#define L_TIPO_DIAS(X) X(diCorridos) X(diUteis)
#define L_TIPO_IMPRESSAO(X) X(tipCarne) X(tipNormal)
#define L_CARTEIRA_ENVIO(X) X(tceCedente) X(tceBanco) X(tceBancoEmail)
#define L_NEGATIVACAO(X)                                                                          \
  X(cnNenhum) X(cnProtestarCorrido) X(cnProtestarUteis) X(cnNaoProtestar) X(cnNegativar)          \
  X(cnNaoNegativar) X(cnCancelamento) X(cnNegativarUteis)
#define L_DESCONTO(X) X(cdSemDesconto) X(cdValorFixo) X(cdPercentual)
#define L_JUROS(X) X(cjValorDia) X(cjTaxaMensal) X(cjIsento) X(cjValorMensal) X(cjTaxaDiaria)
#define L_MULTA(X) X(cmValorFixo) X(cmPercentual) X(cmIsento)
#define L_CARAC(X)                                                                                \
  X(tcSimples) X(tcVinculada) X(tcCaucionada) X(tcDescontada) X(tcVendor) X(tcDireta)             \
  X(tcSimplesRapComReg) X(tcCaucionadaRapComReg) X(tcDiretaEspecial)
#define L_RESPON(X) X(tbCliEmite) X(tbBancoEmite) X(tbBancoReemite) X(tbBancoNaoReemite) X(tbBancoPreEmite)
#define L_TIPO_CARTEIRA(X) X(tctSimples) X(tctRegistrada) X(tctEletronica)
#define L_DISTRIBUICAO(X) X(tbBancoDistribui) X(tbClienteDistribui)
#define L_COMPLEMENTO(X)                                                                          \
  X(TCompDesconto) X(TCompJurosDia) X(TCompDescontoDiasAntecipacao) X(TCompDataLimiteDesconto)    \
  X(TCompCancelaProtestoAutomatico) X(TCompCarteiraCobranca) X(TCompCancelaNegativacaoAutomatica)

// The last two lists come from the included .def files; TTipoOcorrencia alone has a 16-bit base.
BOLETO_ENUM(TLayoutRemessa, uint8_t, L_LAYOUT)
BOLETO_ENUM(TPessoa, uint8_t, L_PESSOA)
BOLETO_ENUM(TAceiteTitulo, uint8_t, L_ACEITE)
BOLETO_ENUM(TTipoDesconto, uint8_t, L_TIPO_DESCONTO)
BOLETO_ENUM(TTipoDiasIntrucao, uint8_t, L_TIPO_DIAS)
BOLETO_ENUM(TTipoImpressao, uint8_t, L_TIPO_IMPRESSAO)
BOLETO_ENUM(TCarteiraEnvio, uint8_t, L_CARTEIRA_ENVIO)
BOLETO_ENUM(TCodigoNegativacao, uint8_t, L_NEGATIVACAO)
BOLETO_ENUM(TCodigoDesconto, uint8_t, L_DESCONTO)
BOLETO_ENUM(TCodigoJuros, uint8_t, L_JUROS)
BOLETO_ENUM(TCodigoMulta, uint8_t, L_MULTA)
BOLETO_ENUM(TCaracTitulo, uint8_t, L_CARAC)
BOLETO_ENUM(TResponEmissao, uint8_t, L_RESPON)
BOLETO_ENUM(TTipoCarteira, uint8_t, L_TIPO_CARTEIRA)
BOLETO_ENUM(TIdentDistribuicao, uint8_t, L_DISTRIBUICAO)
BOLETO_ENUM(TComplementoOcorrenciaOutrosDados, uint8_t, L_COMPLEMENTO)
BOLETO_ENUM(TTipoCobranca, uint8_t, BOLETO_TIPO_COBRANCA)
BOLETO_ENUM(TTipoOcorrencia, uint16_t, BOLETO_TIPO_OCORRENCIA)

// TPessoaCedente is the subrange pFisica..pJuridica of TPessoa.
using TPessoaCedente = TPessoa;

template <typename E>
constexpr size_t QuantidadeMembros() {
  // Counts names, not enumerators; both come from the same list, so the two counts agree.
  return std::size(NomesEnum<E>::kMembros);
}

template <typename E>
constexpr std::string_view NomeDe(E e) {
  // A member's numeric value is its index in kMembros; for example pJuridica is 1 and reads as
  // "pJuridica".
  auto i = static_cast<size_t>(e);
  // A value outside the list, such as a number cast from a file, yields an empty name rather than
  // reading past the array.
  return i < QuantidadeMembros<E>() ? NomesEnum<E>::kMembros[i] : std::string_view{};
}

template <typename E>
std::optional<E> EnumDeNome(std::string_view nome) {
  // Linear search with exact, case-sensitive comparison; the first match wins, and an unknown name
  // gives nullopt.
  for (size_t i = 0; i < QuantidadeMembros<E>(); ++i)
    if (NomesEnum<E>::kMembros[i] == nome) return static_cast<E>(i);
  return std::nullopt;
}
