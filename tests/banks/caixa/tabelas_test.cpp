/*
 * Checks the Caixa SIGCB code tables through the rules object from RegrasCaixaEconomica. It covers
 * occurrence codes and their texts for each layout, the movement codes a CNAB 240 remittance
 * writes and reads, settlement channel texts, and motive texts, which differ by layout. One test
 * walks every row of OcorrenciasCaixaSigcb in both directions; the others pin single rows,
 * including codes that read but never write back.
 */
#include <gtest/gtest.h>

#include <string>

#include "caixa/caixa.h"
#include "caixa/tabelas.h"
#include "campos.h"
#include "motivos_caixa_santander.h"

namespace {

// Held as a const reference for the whole file, so the tests can only call its const lookups.
const TCaixaEconomica& caixa = RegrasCaixaEconomica();

// Every row reads back: code to kind, kind to code, kind to the row's text,
// which names its own code.
TEST(CaixaSigcbTabelas, OcorrenciasIdaEVolta) {
  for (TLayoutRemessa layout : {c240, c400}) {
    for (const auto& o : OcorrenciasCaixaSigcb(layout)) {
      SCOPED_TRACE(std::to_string(o.codigo));
      // ZeroFillNumber gives two digits, so 6 becomes "06", the form that TipoOcorrenciaToCod must
      // return and that the text must start with, as "06-".
      const std::string codigo = ZeroFillNumber(o.codigo, 2);
      EXPECT_EQ(caixa.CodOcorrenciaToTipo(layout, o.codigo), o.tipo);
      EXPECT_EQ(caixa.TipoOcorrenciaToCod(layout, o.tipo), codigo);
      EXPECT_EQ(caixa.TipoOcorrenciaToDescricao(layout, o.tipo), o.texto);
      EXPECT_EQ(std::string(o.texto).substr(0, 3), codigo + "-");
    }
  }
}

TEST(CaixaSigcbTabelas, OcorrenciasDeCadaLayout) {
  const struct {
    TLayoutRemessa layout;
    int codigo;
    TTipoOcorrencia tipo;
    const char* cod;
    const char* descricao;
  } casos[] = {
      {c240, 6, toRetornoLiquidado, "06", "06-Liquidação"},
      {c240, 62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, "62",
       "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
      // Read, with no code back.
      {c240, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "", ""},
      {c240, 99, toTipoOcorrenciaNenhum, "", ""},
      {c400, 6, toRetornoAlteracaoUsoCedente, "06", "06-Uso da Empresa Alterado"},
      {c400, 99, toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
      {c400, 52, toRetornoTituloDDANaoReconhecidoPagador, "", ""},
      {c400, 62, toTipoOcorrenciaNenhum, "", ""},
  };
  // The same code 6 is a liquidation in CNAB 240 and a change of the beneficiary's own use in CNAB
  // 400. 99 and 62 each read as no occurrence in one layout and are real rows in the other.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.codigo));
    EXPECT_EQ(caixa.CodOcorrenciaToTipo(c.layout, c.codigo), c.tipo);
    EXPECT_EQ(caixa.TipoOcorrenciaToCod(c.layout, c.tipo), c.cod);
    EXPECT_EQ(caixa.TipoOcorrenciaToDescricao(c.layout, c.tipo), c.descricao);
  }
}

// Two kinds share code 31 (it reads back as the first); code 48 reads but
// its kind is written as a registration.
TEST(CaixaSigcbTabelas, MovimentosDaRemessa) {
  const struct {
    TTipoOcorrencia tipo;
    const char* codigo;
  } escritos[] = {{toRemessaRegistrar, "01"},
                  {toRemessaBaixar, "02"},
                  {toRemessaCancelarInstrucaoProtesto, "11"},
                  {toRemessaAlterarNomeEnderecoSacado, "31"},
                  {toRemessaAlterarPrazoDevolucao, "31"},
                  {toRemessaAlterarValorTitulo, "47"},
                  {toRemessaAlterarValorMinimo, "01"},
                  {toRemessaSustarProtesto, "01"}};
  // AlterarValorMinimo and SustarProtesto have no movement of their own and go out as 01, a
  // registration.
  for (const auto& c : escritos)
    EXPECT_EQ(caixa.TipoOcorrenciaToCodRemessa(c240, c.tipo), c.codigo) << NomeDe(c.tipo);
  const struct {
    int codigo;
    TTipoOcorrencia tipo;
  } lidos[] = {{2, toRemessaBaixar},
               {18, toRemessaAlterarValorAbatimento},
               {31, toRemessaAlterarNomeEnderecoSacado},
               {48, toRemessaAlterarValorMinimo},
               {1, toRemessaRegistrar},
               {3, toRemessaRegistrar},
               {49, toRemessaRegistrar}};
  // 3 and 49 read as a registration, the same as 1.
  for (const auto& c : lidos) EXPECT_EQ(caixa.CodOcorrenciaToTipoRemessa(c240, c.codigo), c.tipo) << c.codigo;
}

TEST(CaixaSigcbTabelas, CanalDeLiquidacao) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {{1, ""},
               {2, "Casa Lotérica"},
               {3, "Agências CAIXA"},
               {7, "Correspondente Bancário"},
               {11, "Comandada Cliente On-line"},
               {14, "Protestado"},
               {15, ""}};
  // Codes 1 and 15 lie outside the rows with texts and give an empty string.
  for (const auto& c : casos) EXPECT_EQ(CanalLiquidacaoCaixaSigcb(c.codigo), c.texto) << c.codigo;
}

// The motive's text follows the layout of the file.
TEST(CaixaSigcbTabelas, MotivosPorLayout) {
  // Code 2 of a liquidation reads as a channel in both layouts, with different wording; code 1
  // keeps spaces around its dash.
  EXPECT_EQ(caixa.CodMotivoRejeicaoToDescricao(c240, toRetornoLiquidado, 2), "02-Casa Lotérica");
  EXPECT_EQ(caixa.CodMotivoRejeicaoToDescricao(c240, toRetornoLiquidado, 1), "01 - Outros Motivos");
  EXPECT_EQ(caixa.CodMotivoRejeicaoToDescricao(c400, toRetornoLiquidado, 2), "02-Unidade Lotérica");
  // A refused registration with motive 72 in CNAB 400 has no text.
  EXPECT_EQ(caixa.CodMotivoRejeicaoToDescricao(c400, toRetornoRegistroRecusado, 72), "");
}

}  // namespace
