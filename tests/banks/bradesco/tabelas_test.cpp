/*
 * Checks the Bradesco occurrence and motive tables in both remittance layouts, CNAB 400 and CNAB
 * 240. Cenario binds one layout to the bank's rule object, so each lookup is asked the way a
 * reader of that layout would ask it. The tests run in several directions. They go from each table
 * row to its kind and back, and from every kind to a code of the bank. They also cover chosen
 * codes whose meaning differs per layout, and the motive texts, where a motive without a text of
 * its own yields "<motive> - Outros Motivos".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bradesco/bradesco.h"
#include "bradesco/tabelas.h"
#include "campos.h"

namespace {

// The bank's tables, asked for the layout of the file being read.
struct Cenario {
  // The layout passed to every lookup. It is set by brace initialisation, as in Cenario{c240},
  // while r keeps its default.
  TLayoutRemessa layout;
  // Bound once per Cenario to the bank's rules; each forwarding method below adds layout as the
  // first argument.
  const TBancoClass& r = RegrasBradesco();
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

// Wraps NomeDe's result in std::string so SCOPED_TRACE messages can be built with +.
std::string Nome(TLayoutRemessa l) { return std::string(NomeDe(l)); }
std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// Every sweep below runs once per layout, since one code can name different kinds in each.
constexpr TLayoutRemessa kLayouts[] = {c400, c240};

TEST(TabelasBradesco, CadaCodigoIdaEVolta) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    // Each row must hold in both directions: code to kind, and kind back to the same code and
    // text. Code 6 in CNAB 400, for instance, must give toRetornoLiquidado, and that kind must
    // give "06" and "06-Liquidação Normal".
    for (const TCodOcorrencia& o : OcorrenciasBradesco(layout)) {
      SCOPED_TRACE(Nome(layout) + " código " + std::to_string(o.codigo));
      // Two digits with a leading zero, e.g. 6 becomes "06", the form TipoOcorrenciaToCod returns.
      const std::string cod = ZeroFillNumber(o.codigo, 2);
      EXPECT_EQ(s.CodOcorrenciaToTipo(o.codigo), o.tipo);
      EXPECT_TRUE(s.CodOcorrenciaConhecido(o.codigo));
      EXPECT_EQ(s.TipoOcorrenciaToCod(o.tipo), cod);
      EXPECT_EQ(s.TipoOcorrenciaToDescricao(o.tipo), o.texto);
      // A text that names another code than its row's is a typing slip.
      EXPECT_EQ(std::string(o.texto).substr(0, 3), cod + "-");
    }
  }
}

// Whatever kind is asked, the answer is one of the bank's codes, and the
// description is the text of the row that code came from.
TEST(TabelasBradesco, TodoTipoTemCodigoDoBanco) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    // Walks every kind by index, from 0 to the member count less one, so it relies on the enum's
    // values running contiguously from zero.
    for (size_t i = 0; i < QuantidadeMembros<TTipoOcorrencia>(); ++i) {
      const auto tipo = static_cast<TTipoOcorrencia>(i);
      SCOPED_TRACE(Nome(layout) + " " + Nome(tipo));
      const std::string cod = s.TipoOcorrenciaToCod(tipo);
      // ASSERT ends the whole test at the first kind whose code is not two characters long.
      ASSERT_EQ(cod.size(), 2u);
      const TCodOcorrencia* proprio = AcharCodigo(OcorrenciasBradesco(layout), std::stoi(cod));
      // The other layout's table is looked at too, because a kind missing from the layout in force
      // can answer with a code from the other layout.
      const TCodOcorrencia* outro = AcharCodigo(OcorrenciasBradesco(layout == c400 ? c240 : c400), std::stoi(cod));
      // Picks the row the description must come from. That is the own layout's row when it is for
      // this kind, else the other layout's row when that one is, else the own row even though its
      // kind differs. E.g. CNAB 240 toRetornoBaixaRejeitada gives "27"; CNAB 240's row 27 is
      // another kind, but CNAB 400's row 27 is BaixaRejeitada, so "27-Baixa Rejeitada" is
      // expected.
      const TCodOcorrencia* linha = proprio != nullptr && proprio->tipo == tipo ? proprio
                                    : outro != nullptr && outro->tipo == tipo  ? outro
                                                                               : proprio;
      // Null means the code is not in the own layout's table and is not this kind's row in the
      // other layout's.
      ASSERT_NE(linha, nullptr);
      EXPECT_EQ(s.TipoOcorrenciaToDescricao(tipo), linha->texto);
    }
  }
}

// One expected reading of a code in one layout: the kind it maps to, the code that kind maps back
// to, and whether the code counts as known.
struct CasoCodigo {
  TLayoutRemessa layout;
  int codigo;
  TTipoOcorrencia tipo;
  // Can differ from codigo. CNAB 240 code 20 reads as toRetornoRecebimentoInstrucaoSustarProtesto,
  // which writes back as "46". Unknown codes read as toRetornoOutrasOcorrencias, which writes back
  // as "02".
  const char* codigoDoTipo;
  const char* descricao;  // of the kind read back
  bool conhecido;
};

// One code means different things in the two layouts.
const CasoCodigo kCodigos[] = {
    {c400, 6, toRetornoLiquidado, "06", "06-Liquidação Normal", true},
    {c400, 4, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada", false},
    {c240, 4, toRetornoTransferenciaCarteiraEntrada, "04", "04-Transferência de Carteira/Entrada", true},
    {c400, 27, toRetornoBaixaRejeitada, "27", "27-Baixa Rejeitada", true},
    {c240, 27, toRetornoRecebimentoInstrucaoAlterarDados, "27", "27-Confirmação do Pedido de Alteração de Outros Dados",
     true},
    {c400, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "20",
     "20-Confirmação Recebimento Instrução Sustação de Protesto", true},
    {c240, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "46", "46-Instrução para Cancelar Protesto Confirmada",
     true},
    {c240, 46, toRetornoRecebimentoInstrucaoSustarProtesto, "46", "46-Instrução para Cancelar Protesto Confirmada",
     true},
    {c400, 15, toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório", true},
    {c240, 15, toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento", true},
    {c400, 33, toRetornoRecebimentoInstrucaoAlterarDados, "33", "33-Confirmação Pedido Alteração Outros Dados", true},
    {c240, 33, toRetornoAcertoDadosRateioCredito, "33",
     "33-Confirmação da Alteração dos Dados do Rateio de Crédito", true},
    {c400, 74, toRetornoConfirmacaoPedidoExclNegativacao, "74",
     "74-Confirmação Pedido de Exclusão de Negatativação", true},
    {c240, 74, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada", false},
    {c400, 99, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada", false},
    {c240, 0, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada", false},
};

TEST(TabelasBradesco, CodigosPorLayout) {
  for (const auto& c : kCodigos) {
    SCOPED_TRACE(Nome(c.layout) + " código " + std::to_string(c.codigo));
    const Cenario s{c.layout};
    // The kind read is fed back, so codigoDoTipo and descricao describe that kind, not the code
    // asked.
    const TTipoOcorrencia tipo = s.CodOcorrenciaToTipo(c.codigo);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(s.TipoOcorrenciaToCod(tipo), c.codigoDoTipo);
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(tipo), c.descricao);
    // False for codes absent from the layout's table, such as 4 and 99 in CNAB 400 or 74 and 0 in
    // CNAB 240, although they still map to a kind.
    EXPECT_EQ(s.CodOcorrenciaConhecido(c.codigo), c.conhecido);
  }
}

// A kind the layout in force has no row for takes the other layout's row,
// whose text names its own event, not the event of another kind sharing
// the code.
TEST(TabelasBradesco, TipoDoOutroLayout) {
  // Each case gives the layout in force, a kind it has no row of its own for, and the code and
  // text expected from the other layout's row.
  const struct {
    TLayoutRemessa layout;
    TTipoOcorrencia tipo;
    const char* codigo;
    const char* descricao;
  } casos[] = {
      {c240, toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada Rejeitada por CEP Irregular"},
      {c240, toRetornoBaixaRejeitada, "27", "27-Baixa Rejeitada"},
      {c400, toRetornoTransferenciaCarteiraEntrada, "04", "04-Transferência de Carteira/Entrada"},
      {c400, toRemessaRegistrar, "02", "02-Entrada Confirmada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(Nome(c.layout) + " " + Nome(c.tipo));
    const Cenario s{c.layout};
    EXPECT_EQ(s.TipoOcorrenciaToCod(c.tipo), c.codigo);
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(c.tipo), c.descricao);
  }
}

// The motive is a string because motives can hold letters ("P1", "AB") or three digits ("110").
struct CasoMotivo {
  TTipoOcorrencia tipo;
  const char* motivo;
  const char* descricao;
};

// A row with a text of its own returns it as the table has it: with its number prefix, or, as for
// "09" of a refused entry, without one. Motives with no text, such as "P9" of a confirmed entry or
// "05" of a settlement, give "<motive> - Outros Motivos".
const CasoMotivo kMotivos[] = {
    {toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
    {toRetornoRegistroConfirmado, "P8",
     "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {toRetornoRegistroConfirmado, "P9", "P9 - Outros Motivos"},
    {toRetornoRegistroRecusado, "02", "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, "09", "Nosso numero duplicado"},
    {toRetornoRegistroRecusado, "00", "00 - Outros Motivos"},
    {toRetornoRegistroRecusado, "P1", "P1 - Outros Motivos"},
    {toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {toRetornoAbatimentoCancelado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {toRetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {toRetornoAbatimentoConcedido, "00", "00 - Outros Motivos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, "01", "01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, "88", "88-E-mail Pagador não lido no prazo 5 dias"},
    {toRetornoBaixadoInstAgencia, "16", "16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
    {toRetornoBaixaRejeitada, "04", "04-Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, "85", "85-Titulo com pagamento vinculado"},
    {toRetornoComandoRecusado, "01", "01-Código do Banco inválido"},
    {toRetornoComandoRecusado, "94", "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoDebitoTarifas, "02", "02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, "12", "12-Tarifa de registro"},
    {toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDesagendamentoDebitoAutomatico, "83", "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP invalido"},
    {toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, "42", "42-Rateio nao efetuado"},
    {toRetornoLiquidado, "05", "05 - Outros Motivos"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "15", "15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, "00", "00-Pago com dinheiro"},
    {toRetornoOcorrenciasDoSacado, "78", "78-Pagador alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
    {toRetornoTituloEmSer, "01", "01 - Outros Motivos"},
    {toRetornoOutrasOcorrencias, "AB", "AB - Outros Motivos"},
};

TEST(TabelasBradesco, Motivos) {
  for (const auto& c : kMotivos) {
    SCOPED_TRACE(Nome(c.tipo) + " " + c.motivo);
    // MotivoBradesco takes no layout; it is asked by kind and motive string only.
    EXPECT_EQ(MotivoBradesco(c.tipo, c.motivo), c.descricao);
  }
  // The CNAB 240 reader asks by number: the bank gives no text there.
  EXPECT_EQ((Cenario{c240}.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9)), "");
}

// Every motive number of each group, and no other, has a text of its own.
TEST(TabelasBradesco, NumerosDeCadaGrupo) {
  using Faixas = std::vector<std::pair<int, int>>;
  // Each group lists, as inclusive ascending ranges, the numbers that must have a text. A kind
  // with an empty list must have none from 0 to 120.
  const struct {
    TTipoOcorrencia tipo;
    Faixas numeros;
  } grupos[] = {
      {toRetornoAlteracaoOutrosDadosRejeitada,
       {{1, 1}, {4, 5}, {8, 8}, {15, 18}, {24, 24}, {26, 34}, {38, 40}, {42, 42}, {46, 46}, {48, 48}, {53, 54},
        {57, 58}, {60, 60}, {79, 80}, {85, 85}, {88, 88}, {91, 91}}},
      {toRetornoBaixadoInstAgencia, {{0, 0}, {14, 16}, {20, 20}}},
      {toRetornoBaixadoViaArquivo, {{0, 0}, {10, 10}}},
      {toRetornoBaixaRejeitada, {{4, 4}, {7, 8}, {10, 10}, {15, 15}, {40, 40}, {42, 42}, {60, 60}, {77, 77}, {85, 85}}},
      {toRetornoComandoRecusado,
       {{1, 2}, {4, 5}, {7, 8}, {10, 10}, {15, 18}, {20, 22}, {24, 24}, {28, 31}, {33, 34}, {36, 36}, {38, 42},
        {45, 48}, {50, 50}, {53, 53}, {60, 60}, {85, 86}, {94, 94}}},
      {toRetornoDebitoTarifas, {{2, 6}, {8, 8}, {12, 107}, {110, 110}}},
      {toRetornoDesagendamentoDebitoAutomatico, {{81, 84}}},
      {toRetornoEntradaRejeitaCEPIrregular, {{48, 48}}},
      {toRetornoLiquidado, {{0, 0}, {15, 15}, {42, 42}}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, {{0, 0}, {15, 15}}},
      {toRetornoLiquidadoEmCartorio, {{0, 0}, {15, 15}}},
      {toRetornoOcorrenciasDoSacado, {{78, 78}, {116, 116}}},
      {toRetornoRegistroConfirmado,
       {{0, 1}, {4, 4}, {15, 15}, {17, 17}, {21, 21}, {24, 24}, {38, 39}, {43, 43}, {45, 48}, {50, 50}, {53, 54},
        {67, 73}, {75, 76}, {86, 86}, {89, 90}}},
      {toRetornoRegistroRecusado,
       {{2, 5}, {7, 10}, {13, 13}, {16, 16}, {18, 18}, {20, 22}, {24, 24}, {28, 28}, {38, 38}, {44, 48}, {50, 50},
        {63, 63}, {65, 66}, {68, 75}}},
      {toRetornoAbatimentoConcedido, {}},
  };
  for (const auto& g : grupos) {
    SCOPED_TRACE(Nome(g.tipo));
    std::vector<int> esperados, comTexto;
    // Expands the ranges in order, e.g. {4, 5} adds 4 and 5. The ranges ascend, so the list comes
    // out sorted like comTexto.
    for (const auto& [de, ate] : g.numeros)
      for (int n = de; n <= ate; ++n) esperados.push_back(n);
    // 0 to 120 spans the largest listed number, 116, so an unexpected text above the ranges is
    // caught too.
    for (int n = 0; n <= 120; ++n) {
      // Pads to two digits only below 10: 5 gives "05", 42 gives "42" and 110 gives "110",
      // matching the keys used in kMotivos.
      const std::string motivo = (n < 10 ? "0" : "") + std::to_string(n);
      // A number counts as having a text whenever the answer differs from the fallback form.
      if (MotivoBradesco(g.tipo, motivo) != motivo + " - Outros Motivos") comTexto.push_back(n);
    }
    // Comparing whole vectors reports both missing numbers and numbers with an unexpected text.
    EXPECT_EQ(comTexto, esperados);
  }
}

}  // namespace
