/*
 * Checks the Santander rules' answers for return occurrence codes, motive texts and document
 * species against expected tables for the CNAB 400 and CNAB 240 layouts. Every test queries one
 * shared rules object. Each row of an expected table drives three lookups: whether the code is
 * known, which kind it maps to, and which text describes that kind. Further tests cover codes
 * outside the tables, the code a kind maps back to, the motive texts, and the species acronyms of
 * a return.
 */
#include <gtest/gtest.h>

#include <string>

#include "campos.h"
#include "santander/santander.h"
#include "santander/tabelas.h"

namespace {

// Bound once for the whole file; every test reads through this reference and none sets anything on
// it.
const TBancoSantander& santander = RegrasSantander();

// One expected row: a code, the kind it must map to, and the text expected for that kind in the
// same layout; an empty text means the kind has no description there.
struct Efeito {
  int codigo;
  TTipoOcorrencia tipo;
  const char* descricao;
};

// From a CNAB 400 code to the kind and the text the return grid shows.
const Efeito k400[] = {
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
    {17, toRetornoLiquidadoEmCartorio, "17-Liquidado em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "25-Protestar Título"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Sustar Protesto"},
    {21, toRetornoEncaminhadoACartorio, "21-Tít. Enviado a Cartório"},
    {22, toRetornoRetiradoDeCartorio, "22-Tít. Retirado de Cartório"},
    {23, toRetornoEntradaEmCartorio, "23-Remessa a Cartório"},
    {24, toRetornoCustasCartorio, "24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, "25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Sustar Protesto"},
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
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, ""},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, ""},
};

// The codes a CNAB 240 segment T names.
const Efeito k240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Tít.Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transf. de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transf. de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Prorrogação de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Recebimento da Instrução Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Recebimento da Instrução Não Protestar"},
    {23, toRetornoEntradaEmCartorio, "23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação alt.de outros dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas e custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrência do sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, "32-Código IOF Inválido"},
    {51, toRetornoTituloDDAReconhecidoPagador, ""},
    {52, toRetornoTituloDDANaoReconhecidoPagador, ""},
    {53, toRetornoTituloDDARecusadoCIP, ""},
};

// The description is looked up by kind, not by code, so two codes that share a kind must expect
// the same text. In k400, code 19 maps to the same kind as 25 and therefore expects the text of
// 25. The trace names the layout and the code so a failing row can be found.
void Conferir(TLayoutRemessa layout, std::span<const Efeito> efeitos) {
  for (const auto& e : efeitos) {
    SCOPED_TRACE(std::string(NomeDe(layout)) + " código " + std::to_string(e.codigo));
    EXPECT_TRUE(santander.CodOcorrenciaConhecido(layout, e.codigo));
    EXPECT_EQ(santander.CodOcorrenciaToTipo(layout, e.codigo), e.tipo);
    EXPECT_EQ(santander.TipoOcorrenciaToDescricao(layout, e.tipo), e.descricao);
  }
}

// Both tables are checked in one test; the trace set in Conferir tells which layout a failure
// belongs to.
TEST(TabelasSantander, EfeitoDeCadaCodigo) {
  Conferir(c400, k400);
  Conferir(c240, k240);
}

// A code outside the tables is an unknown one; a kind the bank has no code
// for is answered as an entry.
TEST(TabelasSantander, ForaDasTabelas) {
  for (TLayoutRemessa layout : {c400, c240}) {
    SCOPED_TRACE(std::string(NomeDe(layout)));
    // None of these codes appears in either table, so each is unknown and falls to the catch-all
    // toRetornoOutrasOcorrencias. 0 and 99 sit at the ends of the range, and 18, 31 and 33 sit in
    // gaps between listed codes.
    for (int codigo : {0, 18, 31, 33, 99}) {
      EXPECT_FALSE(santander.CodOcorrenciaConhecido(layout, codigo));
      EXPECT_EQ(santander.CodOcorrenciaToTipo(layout, codigo), toRetornoOutrasOcorrencias);
    }
    // A remittance kind maps to the entry code 02 in both layouts.
    EXPECT_EQ(santander.TipoOcorrenciaToCod(layout, toRemessaRegistrar), "02");
    EXPECT_EQ(santander.TipoOcorrenciaToDescricao(layout, toRetornoChequeDevolvido), "02-Entrada Tít.Confirmada");
  }
  // Known to the tables, but no code a segment T names.
  for (int codigo : {1, 7, 8, 10, 15, 16, 21, 22, 38, 61})
    EXPECT_FALSE(santander.CodOcorrenciaConhecido(c240, codigo)) << codigo;
}

// Every text begins with its own row's code.
TEST(TabelasSantander, TextosDasLinhas) {
  // Three row sets are checked: each layout's own rows and the rows both layouts share. Each row
  // is a TCodOcorrencia with a numeric code and a text.
  for (auto tabela : {OcorrenciasSantander(c400), OcorrenciasSantander(c240), OcorrenciasSantanderComuns()})
    for (const TCodOcorrencia& o : tabela) {
      SCOPED_TRACE(o.codigo);
      const std::string texto = o.texto;
      // Rows with no text are skipped, since they have no prefix to compare.
      if (!texto.empty()) {
        // ZeroFillNumber pads to two digits, so code 6 must open its text with 06- and code 27
        // with 27-.
        EXPECT_EQ(texto.substr(0, 3), ZeroFillNumber(o.codigo, 2) + "-");
      }
    }
}

// A kind shared by two codes maps back to only one of them, and the same kind may get a different
// code in each layout. Code 17 stands for different kinds in c400 and c240.
TEST(TabelasSantander, CodigoDaOcorrencia) {
  const struct {
    TLayoutRemessa layout;
    TTipoOcorrencia tipo;
    const char* codigo;
  } casos[] = {
      {c400, toRetornoRecebimentoInstrucaoProtestar, "25"}, {c240, toRetornoRecebimentoInstrucaoProtestar, "19"},
      {c400, toRetornoRetiradoDeCartorio, "22"},            {c240, toRetornoRetiradoDeCartorio, "24"},
      {c400, toRetornoLiquidadoEmCartorio, "17"},           {c240, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
      {c400, toRetornoTituloDDARecusadoCIP, "53"},          {c240, toRetornoTituloDDARecusadoCIP, "53"},
      {c400, toRetornoConfirmacaoAlteracaoValorNominal, "61"}, {c240, toRetornoConfirmacaoAlteracaoValorNominal, "61"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(NomeDe(c.layout)) + " " + std::string(NomeDe(c.tipo)));
    EXPECT_EQ(santander.TipoOcorrenciaToCod(c.layout, c.tipo), c.codigo);
  }
}

// The motive texts by layout and kind.
TEST(TabelasSantander, Motivos) {
  // The same motive number reads differently by layout and kind. c400 texts carry a three-digit
  // prefix, c240 texts under toRetornoComandoRecusado carry none, and a motive with no text for
  // its kind yields an empty string rather than a fallback.
  const struct {
    TLayoutRemessa layout;
    TTipoOcorrencia tipo;
    int motivo;
    const char* texto;
  } casos[] = {
      {c400, toRetornoRegistroRecusado, 1, "001-NOSSO NUMERO NAO NUMERICO"},
      {c400, toRetornoLiquidado, 261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
      {c400, toRetornoLiquidado, 23, "023 - Outros Motivos"},
      {c240, toRetornoComandoRecusado, 1, "Codigo do banco invalido"},
      {c240, toRetornoRegistroRecusado, 92, "Data de Desconto Inválida"},
      {c240, toRetornoRegistroRecusado, 66, ""},
      {c240, toRetornoLiquidadoSaldoRestante, 9, "09-Pagamento Parcial"},
      {c240, toRetornoLiquidado, 10, ""},
      {c240, toRetornoBaixaAutomatica, 5, "05 - Outros Motivos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(NomeDe(c.layout)) + " " + std::string(NomeDe(c.tipo)) + " " + std::to_string(c.motivo));
    EXPECT_EQ(santander.CodMotivoRejeicaoToDescricao(c.layout, c.tipo, c.motivo), c.texto);
  }
}

// Maps a two-digit species code from a return to its acronym. A code with no acronym, an acronym
// given in place of a code, and the empty string all yield the empty string.
TEST(TabelasSantander, EspecieDoRetorno) {
  const std::pair<const char*, const char*> casos[] = {
      {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"06", "DS"}, {"07", "LS"}, {"08", "BDP"},
      {"19", "BCC"}, {"04", ""}, {"99", ""}, {"DM", ""}, {"", ""},
  };
  // The code is streamed on failure, since these cases set no other trace.
  for (const auto& [codigo, sigla] : casos) EXPECT_EQ(santander.CodEspecieDocToTipo(codigo), sigla) << codigo;
}

}  // namespace
