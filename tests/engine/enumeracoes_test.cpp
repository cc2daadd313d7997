/*
 * Pins the numbering of the two large enumerations, TTipoOcorrencia and TTipoCobranca: their
 * member counts, a sample of ordinals, and the mapping from name to value and back. It also checks
 * that every member has a unique name that round-trips. The checks go through QuantidadeMembros,
 * EnumDeNome and NomeDe. The smaller enumerations are pinned by their full member lists, read from
 * NomesEnum<E>::kMembros in declared order. Any member inserted, removed or renamed makes one of
 * these tests fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "calcdigito.h"
#include "enumeracoes.h"

namespace {

// Ordinals travel in files and tables, so members may never move.
TEST(Enumeracoes, QuantidadesEOrdinais) {
  // With 345 members, the valid ordinals of TTipoOcorrencia run from 0 to 344, so the last row of
  // the table below is its final member.
  EXPECT_EQ(QuantidadeMembros<TTipoOcorrencia>(), 345u);
  EXPECT_EQ(QuantidadeMembros<TTipoCobranca>(), 62u);

  // Each row is looked up by name first, then by ordinal and back to its name, so a rename and a
  // shift in position are both caught.
  const struct {
    std::string_view nome;
    int ordinal;
  } ocorrencias[] = {
      {"toRemessaRegistrar", 0},
      {"toRemessaPedidoDesagendamentoDebietoAutom", 63},
      {"toRemessaHibrido", 90},
      {"toRetornoAbatimentoCancelado", 91},
      {"toRetornoLiquidado", 205},
      {"toRetornoRegistroConfirmado", 246},
      {"toTipoOcorrenciaNenhum", 302},
      {"toRetornoExcusaoNegativacaoOutrosMotivos", 309},
      {"toRetornoAlteracaoQuantidadeParcela", 344},
  };
  for (const auto& c : ocorrencias) {
    SCOPED_TRACE(c.nome);
    auto e = EnumDeNome<TTipoOcorrencia>(c.nome);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(static_cast<int>(*e), c.ordinal);
    EXPECT_EQ(NomeDe(*e), c.nome);
  }
  // Both are unscoped enumerators, so they compare with plain ints without a cast.
  EXPECT_EQ(toRetornoLiquidado, 205);
  EXPECT_EQ(toTipoOcorrenciaNenhum, 302);

  // The ordinals jump from 6 to 12 and later to 57 and 61, so other members fill the gaps and none
  // of them may be removed.
  const struct {
    TTipoCobranca tipo;
    std::string_view nome;
    int ordinal;
  } cobrancas[] = {
      {cobNenhum, "cobNenhum", 0},          {cobBancoDoBrasil, "cobBancoDoBrasil", 1},
      {cobSantander, "cobSantander", 2},    {cobCaixaEconomica, "cobCaixaEconomica", 3},
      {cobCaixaSicob, "cobCaixaSicob", 4},  {cobBradesco, "cobBradesco", 5},
      {cobItau, "cobItau", 6},              {cobHSBC, "cobHSBC", 12},
      {cobBancoSicoob, "cobBancoSicoob", 57}, {cobBancoSulcredi, "cobBancoSulcredi", 61},
  };
  for (const auto& c : cobrancas) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(static_cast<int>(c.tipo), c.ordinal);
    EXPECT_EQ(NomeDe(c.tipo), c.nome);
  }
}

// Casting every integer from 0 to count minus 1 to E assumes the ordinals are contiguous from
// zero. A gap would give an empty name, which then collides in the set and fails the round trip.
template <typename E>
void ConferirNomes() {
  std::set<std::string_view> vistos;
  for (size_t i = 0; i < QuantidadeMembros<E>(); ++i) {
    const auto e = static_cast<E>(i);
    const std::string_view nome = NomeDe(e);
    SCOPED_TRACE(nome);
    // set::insert returns false in .second when the name is already present, which is how a
    // duplicate shows up.
    EXPECT_TRUE(vistos.insert(nome).second) << "nome repetido";
    EXPECT_EQ(EnumDeNome<E>(nome), e);
  }
  // One past the last member pins that NomeDe gives an empty name for an out-of-range value rather
  // than failing.
  EXPECT_EQ(NomeDe(static_cast<E>(QuantidadeMembros<E>())), "");
  // An unknown name must give an empty optional, not some default member.
  EXPECT_FALSE(EnumDeNome<E>("naoExiste").has_value());
}

TEST(Enumeracoes, NomesUnicosEIdaEVolta) {
  ConferirNomes<TTipoOcorrencia>();
  ConferirNomes<TTipoCobranca>();
  // Commands first, then events; only "none" sits among the events.
  for (size_t i = 0; i < QuantidadeMembros<TTipoOcorrencia>(); ++i) {
    const std::string_view n = NomeDe(static_cast<TTipoOcorrencia>(i));
    if (n == "toTipoOcorrenciaNenhum") continue;
    SCOPED_TRACE(n);
    // The split falls between ordinal 90 (toRemessaHibrido, the last command) and 91
    // (toRetornoAbatimentoCancelado, the first event). Each name except the "none" member must
    // carry exactly the prefix its side calls for.
    EXPECT_EQ(n.starts_with("toRemessa"), i <= 90);
    EXPECT_EQ(n.starts_with("toRetorno"), i > 90);
  }
}

// Copies the whole kMembros sequence into a vector, so EXPECT_EQ compares both the count and the
// order of the names.
template <typename E>
std::vector<std::string_view> Membros() {
  return {std::begin(NomesEnum<E>::kMembros), std::end(NomesEnum<E>::kMembros)};
}

// Vector equality is order-sensitive, so moving a member inside any of these lists fails as surely
// as adding or dropping one.
TEST(Enumeracoes, MembrosDasEnumeracoesMenores) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(Membros<TLayoutRemessa>(), (V{"c400", "c240"}));
  EXPECT_EQ(Membros<TPessoa>(), (V{"pFisica", "pJuridica", "pOutras", "pNenhum"}));
  EXPECT_EQ(Membros<TAceiteTitulo>(), (V{"atSim", "atNao"}));
  EXPECT_EQ(Membros<TTipoDesconto>(),
            (V{"tdNaoConcederDesconto", "tdValorFixoAteDataInformada", "tdPercentualAteDataInformada",
               "tdValorAntecipacaoDiaCorrido", "tdValorAntecipacaoDiaUtil",
               "tdPercentualSobreValorNominalDiaCorrido", "tdPercentualSobreValorNominalDiaUtil",
               "tdCancelamentoDesconto"}));
  EXPECT_EQ(Membros<TTipoDiasIntrucao>(), (V{"diCorridos", "diUteis"}));
  EXPECT_EQ(Membros<TTipoImpressao>(), (V{"tipCarne", "tipNormal"}));
  EXPECT_EQ(Membros<TCarteiraEnvio>(), (V{"tceCedente", "tceBanco", "tceBancoEmail"}));
  EXPECT_EQ(Membros<TCodigoNegativacao>(),
            (V{"cnNenhum", "cnProtestarCorrido", "cnProtestarUteis", "cnNaoProtestar", "cnNegativar",
               "cnNaoNegativar", "cnCancelamento", "cnNegativarUteis"}));
  EXPECT_EQ(Membros<TCodigoDesconto>(), (V{"cdSemDesconto", "cdValorFixo", "cdPercentual"}));
  EXPECT_EQ(Membros<TCodigoJuros>(), (V{"cjValorDia", "cjTaxaMensal", "cjIsento", "cjValorMensal", "cjTaxaDiaria"}));
  EXPECT_EQ(Membros<TCodigoMulta>(), (V{"cmValorFixo", "cmPercentual", "cmIsento"}));
  EXPECT_EQ(Membros<TCaracTitulo>(),
            (V{"tcSimples", "tcVinculada", "tcCaucionada", "tcDescontada", "tcVendor", "tcDireta",
               "tcSimplesRapComReg", "tcCaucionadaRapComReg", "tcDiretaEspecial"}));
  EXPECT_EQ(Membros<TResponEmissao>(),
            (V{"tbCliEmite", "tbBancoEmite", "tbBancoReemite", "tbBancoNaoReemite", "tbBancoPreEmite"}));
  EXPECT_EQ(Membros<TTipoCarteira>(), (V{"tctSimples", "tctRegistrada", "tctEletronica"}));
  EXPECT_EQ(Membros<TIdentDistribuicao>(), (V{"tbBancoDistribui", "tbClienteDistribui"}));
  EXPECT_EQ(Membros<TComplementoOcorrenciaOutrosDados>(),
            (V{"TCompDesconto", "TCompJurosDia", "TCompDescontoDiasAntecipacao", "TCompDataLimiteDesconto",
               "TCompCancelaProtestoAutomatico", "TCompCarteiraCobranca", "TCompCancelaNegativacaoAutomatica"}));
  EXPECT_EQ(Membros<TCalcDigFormula>(), (V{"frModulo11", "frModulo10PIS", "frModulo10"}));
}

}  // namespace
