/*
 * Checks the occurrence and motive tables of the Caixa SICOB rules for both CNAB layouts. Every
 * code that OcorrenciasCaixaSicob lists must map to a kind and back to itself, the same code may
 * give different kinds in each layout, and motive texts depend on the occurrence's kind. The tests
 * go only through the shared rules object's lookups and the table listing.
 */
#include <gtest/gtest.h>

#include <string>

#include "caixasicob/caixasicob.h"
#include "caixasicob/tabelas.h"
#include "campos.h"

namespace {

const TCaixaEconomicaSICOB& sicob = RegrasCaixaSicob();

// Each code of a layout reads back to itself through its kind, and its
// description begins with it.
TEST(CaixaSicobTabelas, CodigosDeIdaEVolta) {
  for (TLayoutRemessa layout : {c400, c240}) {
    SCOPED_TRACE(layout == c400 ? "CNAB 400" : "CNAB 240");
    const auto tabela = OcorrenciasCaixaSicob(layout);
    // 29 codes in CNAB 400 and 27 in CNAB 240, so a code added to or dropped from either table
    // shows here.
    EXPECT_EQ(tabela.size(), layout == c400 ? 29u : 27u);
    for (const auto& o : tabela) {
      SCOPED_TRACE(o.codigo);
      const TTipoOcorrencia tipo = sicob.CodOcorrenciaToTipo(layout, o.codigo);
      EXPECT_NE(tipo, toTipoOcorrenciaNenhum);
      // The table holds codes as numbers, while TipoOcorrenciaToCod returns two characters, so 6
      // is compared as 06.
      const std::string codigo = ZeroFillNumber(o.codigo, 2);
      // The round trip holds only if no two codes of a layout share a kind; a shared kind would
      // give back the other code.
      EXPECT_EQ(sicob.TipoOcorrenciaToCod(layout, tipo), codigo);
      EXPECT_EQ(sicob.TipoOcorrenciaToDescricao(layout, tipo).substr(0, 3), codigo + "-");
    }
  }
}

// The same code means another thing in each layout; a kind without a code
// has no description.
TEST(CaixaSicobTabelas, PorLayout) {
  struct Caso {
    TLayoutRemessa layout;
    int codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
  } casos[] = {
      {c400, 6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
      {c240, 6, toRetornoLiquidado, "06-Liquidação"},
      {c400, 21, toRetornoLiquidado, "21-Liquidação"},
      {c240, 21, toTipoOcorrenciaNenhum, ""},
      {c400, 99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
      {c240, 3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
      {c400, 13, toTipoOcorrenciaNenhum, ""},
      {c240, 53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.codigo) + (c.layout == c400 ? " CNAB 400" : " CNAB 240"));
    EXPECT_EQ(sicob.CodOcorrenciaToTipo(c.layout, c.codigo), c.tipo);
    // For a code with no kind the description is asked for toTipoOcorrenciaNenhum, and it must be
    // empty.
    EXPECT_EQ(sicob.TipoOcorrenciaToDescricao(c.layout, c.tipo), c.descricao);
  }
}

// Refusals, payments and tariffs each have their own motive texts, alike in
// both layouts.
TEST(CaixaSicobTabelas, Motivos) {
  struct Caso {
    TTipoOcorrencia tipo;
    int motivo;
    const char* descricao;
  } casos[] = {
      {toRetornoRegistroRecusado, 1, "01-Código do banco inválido"},
      {toRetornoInstrucaoRejeitada, 98, "98-Quantidade de registros no arquivo divergente."},
      {toRetornoRegistroConfirmado, 17, ""},
      {toRetornoLiquidado, 2, "02-Casas Lotéricas."},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 10, "10-Comandada Cliente Arquivo."},
      {toRetornoBaixado, 1, ""},
      {toRetornoDebitoTarifas, 8, "08-Custas de Protesto"},
      {toRetornoDebitoTarifas, 12, ""},
      {toRetornoAbatimentoConcedido, 2, ""},
  };
  for (TLayoutRemessa layout : {c400, c240}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::to_string(c.motivo) + (layout == c400 ? " CNAB 400" : " CNAB 240"));
      // The same cases run under both layouts, so a text that differs by layout fails one of them;
      // an empty expectation means the kind has no text for that motive.
      EXPECT_EQ(sicob.CodMotivoRejeicaoToDescricao(layout, c.tipo, c.motivo), c.descricao);
    }
  }
}

}  // namespace
