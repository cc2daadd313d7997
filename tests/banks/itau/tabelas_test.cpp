/*
 * Checks the Itaú occurrence and motive tables under both the 400 and 240 layouts. Cenario pairs a
 * layout with the rules object so each lookup is asked the way a return reader asks it. The tests
 * walk every table entry for a round trip, pin the codes whose meaning depends on the layout, the
 * fallbacks for kinds, codes and motives the tables lack, the size and check digits of each motive
 * group, and the lookup of settlement channels by two-letter code.
 */
#include <gtest/gtest.h>

#include <string>

#include "campos.h"
#include "itau/itau.h"
#include "itau/tabelas.h"

namespace {

// The bank's tables, asked for the layout of the file being read.
struct Cenario {
  TLayoutRemessa layout;
  // Defaulted to the Itaú rules, so Cenario s{layout} fills only the layout; each wrapper below
  // just adds that layout to the call.
  const TBancoClass& r = RegrasItau();
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) const { return r.CodOcorrenciaToTipo(layout, codigo); }
  bool CodOcorrenciaConhecido(int codigo) const { return r.CodOcorrenciaConhecido(layout, codigo); }
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) const { return r.TipoOcorrenciaToCod(layout, tipo); }
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) const {
    return r.TipoOcorrenciaToDescricao(layout, tipo);
  }
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) const {
    return r.CodMotivoRejeicaoToDescricao(layout, tipo, motivo);
  }
};

// Readable names for the failure traces.
std::string Nome(TLayoutRemessa l) { return std::string(NomeDe(l)); }
std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// The layouts every table test runs over.
constexpr TLayoutRemessa kLayouts[] = {c400, c240};

TEST(TabelasItau, CadaCodigoIdaEVolta) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    // For each entry: code to kind, kind back to the code zero-filled to two digits, and a
    // description that starts with that code and a dash, e.g. 6 gives 06-.
    for (const TCodOcorrencia& o : OcorrenciasItau(layout)) {
      SCOPED_TRACE(Nome(layout) + " código " + std::to_string(o.codigo));
      const std::string cod = ZeroFillNumber(o.codigo, 2);
      EXPECT_EQ(s.CodOcorrenciaToTipo(o.codigo), o.tipo);
      EXPECT_TRUE(s.CodOcorrenciaConhecido(o.codigo));
      EXPECT_EQ(s.TipoOcorrenciaToCod(o.tipo), cod);
      EXPECT_EQ(s.TipoOcorrenciaToDescricao(o.tipo), o.texto);
      // The first three characters are the two digits and the dash, so a description written with
      // a one-digit code fails here.
      EXPECT_EQ(std::string(o.texto).substr(0, 3), cod + "-");
    }
  }
}

// A kind the layout has no code for is answered as the entry confirmation.
TEST(TabelasItau, TipoSemCodigo) {
  for (TLayoutRemessa layout : kLayouts) {
    SCOPED_TRACE(Nome(layout));
    const Cenario s{layout};
    // A kind with no code is answered with 02 and the entry-confirmation text under both layouts,
    // even for toRetornoOutrasOcorrencias.
    EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoTituloDDARecusadoCIP), "02");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoTituloDDARecusadoCIP), "02-Entrada Confirmada");
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  }
  // Checked under c400 only: under c240 this kind has code 94 of its own, as kCodigos shows.
  const Cenario s{c400};
  EXPECT_EQ(s.TipoOcorrenciaToCod(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar), "02");
}

// conhecido is what CodOcorrenciaConhecido must return; a false row still maps to
// toRetornoOutrasOcorrencias, so only the flag tells an unlisted code from a listed one.
struct CasoCodigo {
  TLayoutRemessa layout;
  int codigo;
  TTipoOcorrencia tipo;
  bool conhecido;
};

// The codes whose kind differs between the layouts, or exists in one only.
const CasoCodigo kCodigos[] = {
    {c400, 6, toRetornoLiquidado, true},
    {c240, 6, toRetornoLiquidado, true},
    {c400, 7, toRetornoLiquidadoParcialmente, true},
    {c240, 7, toRetornoOutrasOcorrencias, false},
    {c400, 59, toRetornoBaixaCreditoCCAtravesSispag, true},
    {c240, 59, toRetornoOutrasOcorrencias, false},
    {c400, 74, toRetornoConfRecPedidoNegativacao, true},
    {c240, 74, toRetornoInstrucaoNegativacaoExpressaRejeitada, true},
    {c400, 75, toRetornoConfEntradaNegativacao, true},
    {c240, 75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, true},
    {c400, 94, toRetornoOutrasOcorrencias, false},
    {c240, 94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, true},
    {c400, 1, toRetornoOutrasOcorrencias, false},
    {c400, 99, toRetornoOutrasOcorrencias, false},
};

TEST(TabelasItau, CodigosPorLayout) {
  for (const auto& c : kCodigos) {
    SCOPED_TRACE(Nome(c.layout) + " " + std::to_string(c.codigo));
    const Cenario s{c.layout};
    EXPECT_EQ(s.CodOcorrenciaToTipo(c.codigo), c.tipo);
    EXPECT_EQ(s.CodOcorrenciaConhecido(c.codigo), c.conhecido);
  }
  // Entry counts per layout, so a row added to or dropped from either table fails here even when
  // every lookup above still holds.
  EXPECT_EQ(OcorrenciasItau(c400).size(), 81u);
  EXPECT_EQ(OcorrenciasItau(c240).size(), 73u);
}

struct CasoMotivo {
  TTipoOcorrencia tipo;
  int motivo;
  const char* texto;
};

// Each row is checked under c400 and c240 alike, so motive texts must not depend on the layout.
const CasoMotivo kMotivos[] = {
    {toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {toRetornoAlegacaoDoSacado, 1321, "SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {toRetornoAlteracaoDadosRejeitados, 2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {toRetornoBaixaRejeitada, 1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {toRetornoChequeDevolvido, 11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {toRetornoCobrancaContratual, 16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {toRetornoEntradaRejeitadaCarne, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoRegistroRecusado, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6007, "INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoNegativacaoExpressaInformacional, 6049, "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
    {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    // Without a text of their own: the motive in full, never cut.
    {toRetornoRegistroRecusado, 6, "06 - Outros Motivos"},
    {toRetornoLiquidado, 1, "01 - Outros Motivos"},
    {toRetornoAlegacaoDoSacado, 1399, "1399 - Outros Motivos"},
};

TEST(TabelasItau, Motivos) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    for (const auto& c : kMotivos) {
      SCOPED_TRACE(Nome(layout) + " " + Nome(c.tipo) + " " + std::to_string(c.motivo));
      EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto);
    }
  }
}

// The motive numbers of each group, as the bank publishes them; four-digit
// codes end in the modulo 10 digit of their first three.
TEST(TabelasItau, GruposDeMotivos) {
  // Modulo 10 digit of n: weights 2 and 1 alternate from the rightmost digit, two-digit products
  // are folded by adding their digits, and the result is 10 minus the sum's last digit. For 1313:
  // 131 gives 2 + 3 + 2 = 7, so 3; for 6007: 600 gives 0 + 0 + (1 + 2) = 3, so 7.
  auto digito = [](int n) {
    int soma = 0, peso = 2;
    // peso = 3 - peso flips the weight between 2 and 1.
    for (; n > 0; n /= 10, peso = 3 - peso) {
      const int p = (n % 10) * peso;
      soma += p / 10 + p % 10;
    }
    // The outer % 10 turns a result of 10 into 0 when the sum is a multiple of 10.
    return (10 - soma % 10) % 10;
  };
  // Motive count per group; with 13 distinct kinds, the size check below together with each kind
  // being found means every group's kind occurs exactly once.
  const std::pair<TTipoOcorrencia, size_t> kTamanhos[] = {
      {toRetornoAlegacaoDoSacado, 33},
      {toRetornoAlteracaoDadosRejeitados, 32},
      {toRetornoBaixaRejeitada, 8},
      {toRetornoChequeDevolvido, 27},
      {toRetornoCobrancaContratual, 3},
      {toRetornoEntradaRejeitadaCarne, 61},
      {toRetornoRegistroRecusado, 61},
      {toRetornoInstrucaoCancelada, 2},
      {toRetornoInstrucaoNegativacaoExpressaRejeitada, 7},
      {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 90},
      {toRetornoInstrucaoRejeitada, 38},
      {toRetornoNegativacaoExpressaInformacional, 30},
      {toRetornoRegistroConfirmado, 2},
  };
  ASSERT_EQ(GruposMotivosItau().size(), std::size(kTamanhos));
  for (const auto& [tipo, tamanho] : kTamanhos) {
    SCOPED_TRACE(Nome(tipo));
    const TGrupoMotivosItau* grupo = nullptr;
    for (const auto& g : GruposMotivosItau())
      if (g.tipo == tipo) grupo = &g;
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->motivos.size(), tamanho);
    for (const auto& m : grupo->motivos) {
      SCOPED_TRACE(m.motivo);
      const std::string texto = m.texto;
      // Texts must already be uppercase wherever UpperCaseAscii would change them.
      EXPECT_EQ(UpperCaseAscii(texto), texto);
      // Codes below 1000 carry no check digit and are left unchecked.
      if (m.motivo >= 1000) {
        EXPECT_EQ(m.motivo % 10, digito(m.motivo / 10));
      }
    }
  }
}

TEST(TabelasItau, CanalDeLiquidacao) {
  const TBancoItau& itau = RegrasItau();
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao("BL"), "ITAÚ BANKLINE");
  // Spaces are trimmed and case ignored: " bl " finds BL and b1 finds B1.
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao(" bl "), "ITAÚ BANKLINE");
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao("b1"), "OUTROS BANCOS – PELO CÓDIGO DE BARRAS");
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao("Q0"),
            "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA");
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao("CC"), "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)");
  // An unknown or empty code gives an empty text, not an error.
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao("ZZ"), "");
  EXPECT_EQ(itau.CodigoLiquidacao_Descricao(""), "");
  EXPECT_EQ(CanaisLiquidacaoItau().size(), 24u);
}

}  // namespace
