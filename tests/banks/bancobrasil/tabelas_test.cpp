/*
 * Tests the bank's occurrence and motive tables for both layouts by asking a rules object and
 * comparing the answers with the table rows and with fixed expected texts. Cenario keeps a layout
 * and a reference to the rules, and passes that layout with every query, so changing the layout
 * field changes the answers. The checks go from codes to kinds and back, from every kind to a
 * code, and from code to the kind a reader stamps on a título. They also cover kinds that borrow
 * or fall back to code 02, and motive texts for every group from motive 0 to 120.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bancobrasil/bancobrasil.h"
#include "bancobrasil/tabelas.h"
#include "campos.h"

namespace {

// The bank's tables, asked for the layout of the file being read.
struct Cenario {
  // Each call reads this field again, so one Cenario can be pointed at another layout by assigning
  // it, as CodigosPorLayout does.
  TLayoutRemessa layout;
  // `Cenario s{layout}` only sets layout; the reference always takes this default.
  const TBancoClass& r = RegrasBancoBrasil();
  // Every forwarder puts the current layout first, because the same code or kind gives a different
  // answer in CNAB 400 and CNAB 240.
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

// Kinds and layouts are turned into their names so that SCOPED_TRACE can join them and a failed
// EXPECT_EQ shows a name instead of an enum number.
std::string Nome(TLayoutRemessa l) { return std::string(NomeDe(l)); }
std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// Every test that loops over layouts runs once for each of these two.
constexpr TLayoutRemessa kLayouts[] = {c400, c240};

// For each table row, the row's code must give its kind, count as known, and come back from the
// kind. Its description must be the row's text, and that text must begin with the row's own code.
TEST(TabelasBancoBrasil, CadaCodigoIdaEVolta) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    for (const TCodOcorrencia& o : OcorrenciasBancoBrasil(layout)) {
      SCOPED_TRACE(Nome(layout) + " código " + std::to_string(o.codigo));
      // The reverse lookup returns two characters: code 6 is expected back as "06".
      const std::string cod = ZeroFillNumber(o.codigo, 2);
      EXPECT_EQ(s.CodOcorrenciaToTipo(o.codigo), o.tipo);
      EXPECT_TRUE(s.CodOcorrenciaConhecido(o.codigo));
      // The kind must lead back to this row's code. So within one layout's table, no two rows may
      // carry the same kind.
      EXPECT_EQ(s.TipoOcorrenciaToCod(o.tipo), cod);
      EXPECT_EQ(s.TipoOcorrenciaToDescricao(o.tipo), o.texto);
      // A text that names another code than its row's is a typing slip.
      EXPECT_EQ(std::string(o.texto).substr(0, 2), cod);
    }
  }
}

// Whatever kind is asked, the answer is one of the bank's codes, and the
// description is that code's own row.
TEST(TabelasBancoBrasil, TodoTipoTemCodigoDoBanco) {
  for (TLayoutRemessa layout : kLayouts) {
    const Cenario s{layout};
    const auto tabela = OcorrenciasBancoBrasil(layout);
    // Each index from 0 up to the member count is cast to a kind, so every kind is asked,
    // including those with no row.
    for (size_t i = 0; i < QuantidadeMembros<TTipoOcorrencia>(); ++i) {
      const auto tipo = static_cast<TTipoOcorrencia>(i);
      SCOPED_TRACE(Nome(layout) + " " + Nome(tipo));
      const std::string cod = s.TipoOcorrenciaToCod(tipo);
      // This stops the case before std::stoi, which throws on an empty or non-numeric answer.
      ASSERT_EQ(cod.size(), 2u);
      // A null result means the code the kind was given is not a row of this layout's table.
      const TCodOcorrencia* linha = AcharCodigo(tabela, std::stoi(cod));
      ASSERT_NE(linha, nullptr);
      EXPECT_EQ(s.TipoOcorrenciaToDescricao(tipo), linha->texto);
    }
  }
}

// One raw code in one layout, the kind it must read as, and the description that kind gives back.
struct CasoCodigo {
  TLayoutRemessa layout;
  int codigo;
  TTipoOcorrencia tipo;
  const char* descricao;  // of the kind read back
};

// The same code means different things in the two layouts.
const CasoCodigo kCodigos[] = {
    {c400, 6, toRetornoLiquidado, "06-Liquidação Normal"},
    {c240, 6, toRetornoLiquidado, "06 – Liquidação"},
    {c400, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
    {c240, 17, toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {c400, 3, toRetornoComandoRecusado, "03-Comando recusado"},
    {c240, 3, toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {c400, 23, toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {c240, 23, toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {c400, 85, toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {c240, 86, toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
    // Codes one layout knows and the other does not.
    {c400, 5, toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {c240, 5, toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {c400, 7, toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {c240, 7, toRetornoOutrasOcorrencias, "02 – Entrada confirmada"},
    {c400, 50, toRetornoOutrasOcorrencias, "02-Confirmação de Entrada de Título"},
    {c240, 50, toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
    // Unknown everywhere: another occurrence, described as code 02.
    {c400, 99, toRetornoOutrasOcorrencias, "02-Confirmação de Entrada de Título"},
    {c240, 99, toRetornoOutrasOcorrencias, "02 – Entrada confirmada"},
    {c400, 0, toRetornoOutrasOcorrencias, "02-Confirmação de Entrada de Título"},
    {c240, 1, toRetornoOutrasOcorrencias, "02 – Entrada confirmada"},
    {c400, 18, toRetornoOutrasOcorrencias, "02-Confirmação de Entrada de Título"},
    {c240, 101, toRetornoOutrasOcorrencias, "02 – Entrada confirmada"},
    {c400, -1, toRetornoOutrasOcorrencias, "02-Confirmação de Entrada de Título"},
};

// For c240 code 7, the kind is toRetornoOutrasOcorrencias, and that kind's description is code
// 02's row, "02 – Entrada confirmada". The last check ties "known" to not reading as
// toRetornoOutrasOcorrencias: c400 50 is unknown and c240 50 is known.
TEST(TabelasBancoBrasil, CodigosPorLayout) {
  Cenario s{c400};
  for (const auto& c : kCodigos) {
    SCOPED_TRACE(Nome(c.layout) + " código " + std::to_string(c.codigo));
    // The same Cenario is reused across cases. This works because the forwarders read layout on
    // every call.
    s.layout = c.layout;
    const TTipoOcorrencia tipo = s.CodOcorrenciaToTipo(c.codigo);
    EXPECT_EQ(Nome(tipo), Nome(c.tipo));
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(tipo), c.descricao);
    // No row of the bank reads as another occurrence.
    EXPECT_EQ(s.CodOcorrenciaConhecido(c.codigo), c.tipo != toRetornoOutrasOcorrencias);
  }
}

// A reader fixes the occurrence by the tables of the file's layout, its code
// and description with it. An unknown code keeps its own number instead of
// passing for code 02, while a known one leaves no mark.
TEST(TabelasBancoBrasil, LeitorFixaAOcorrencia) {
  // desconhecido is the raw number the título keeps when the code is unknown, and it is empty when
  // the code is known. codigoBanco and descricao are what the título ends up with.
  const struct {
    TLayoutRemessa layout;
    int codigo;
    TTipoOcorrencia tipo;
    const char *desconhecido, *codigoBanco, *descricao;
  } casos[] = {
      {c240, 7, toRetornoOutrasOcorrencias, "07", "07", "07-Ocorrência desconhecida"},
      {c240, 6, toRetornoLiquidado, "", "06", "06 – Liquidação"},
      {c400, 7, toRetornoLiquidadoPorConta, "", "07", "07-Liquidação por Conta"},
      {c400, 99, toRetornoOutrasOcorrencias, "99", "99", "99-Ocorrência desconhecida"},
  };
  // One título read again and again: nothing of the code before stays.
  TTitulo t;
  // The order of cases matters: c240 6 follows the unknown c240 7 on the same título, so it checks
  // that CodigoDesconhecido goes back to empty.
  for (const auto& c : casos) {
    SCOPED_TRACE(Nome(c.layout) + " código " + std::to_string(c.codigo));
    // The reader writes into t.OcorrenciaOriginal, which the checks below read.
    RegrasBancoBrasil().DefinirOcorrenciaRetorno(c.layout, t, c.codigo);
    const TOcorrencia& o = t.OcorrenciaOriginal;
    EXPECT_EQ(Nome(o.Tipo), Nome(c.tipo));
    EXPECT_EQ(o.CodigoDesconhecido, c.desconhecido);
    EXPECT_EQ(o.CodigoBanco, c.codigoBanco);
    // An unknown code gets its own number and a generic text, for example c400 99 gives
    // "99-Ocorrência desconhecida". It does not get the text of code 02.
    EXPECT_EQ(o.Descricao, c.descricao);
  }
}

// One kind asked forwards in one layout, with the code and description it must give.
struct CasoTipo {
  TLayoutRemessa layout;
  TTipoOcorrencia tipo;
  const char* codigo;
  const char* descricao;
};

// Kinds without a row: four borrow the CNAB 400 code of the row that reports
// their event; the rest fall back to code 02.
const CasoTipo kTipos[] = {
    {c400, toRetornoNomeSacadoAlterado, "21", "21-Alteração do Nome do Sacado"},
    {c400, toRetornoEnderecoSacadoAlterado, "22", "22-Alteração do Endereço do Sacado"},
    {c400, toRetornoEntradaEmCartorio, "23", "23-Indicação de encaminhamento a cartório"},
    {c400, toRetornoTituloPagoEmCheque, "46", "46-Título pago com cheque, aguardando compensação"},
    {c240, toRetornoNomeSacadoAlterado, "02", "02 – Entrada confirmada"},
    {c240, toRetornoEnderecoSacadoAlterado, "02", "02 – Entrada confirmada"},
    {c240, toRetornoTituloPagoEmCheque, "02", "02 – Entrada confirmada"},
    {c400, toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
    {c240, toRetornoOutrasOcorrencias, "02", "02 – Entrada confirmada"},
    {c400, toRemessaRegistrar, "02", "02-Confirmação de Entrada de Título"},
    {c400, toRetornoRegistroRecusado, "02", "02-Confirmação de Entrada de Título"},
    {c240, toRetornoComandoRecusado, "02", "02 – Entrada confirmada"},
    {c400, toRetornoBaixaPorProtesto, "02", "02-Confirmação de Entrada de Título"},
    {c240, toRetornoDebitoEmConta, "02", "02 – Entrada confirmada"},
};

// Only kinds without a row of their own are listed. Rows are already covered by
// CadaCodigoIdaEVolta.
TEST(TabelasBancoBrasil, TiposSemLinhaPropria) {
  for (const auto& c : kTipos) {
    SCOPED_TRACE(Nome(c.layout) + " " + Nome(c.tipo));
    const Cenario s{c.layout};
    EXPECT_EQ(s.TipoOcorrenciaToCod(c.tipo), c.codigo);
    EXPECT_EQ(s.TipoOcorrenciaToDescricao(c.tipo), c.descricao);
  }
  // Borrowing a code does not change what the code reads as.
  Cenario s{c400};
  // Code 21 reads as RecebimentoInstrucaoAlterarNomeSacado, even though NomeSacadoAlterado borrows
  // 21. A borrowing kind therefore does not come back to itself through its code.
  EXPECT_EQ(Nome(s.CodOcorrenciaToTipo(21)), Nome(toRetornoRecebimentoInstrucaoAlterarNomeSacado));
  EXPECT_EQ(Nome(s.CodOcorrenciaToTipo(46)), Nome(toRetornoChequePendenteCompensacao));
}

// One motive number for one kind and layout, with the exact text expected; an empty text means
// nothing is answered.
struct CasoMotivo {
  TLayoutRemessa layout;
  TTipoOcorrencia tipo;
  int motivo;
  const char* texto;
};

// The texts must match character for character, including the hyphen or en dash, the spacing and
// the accents as the bank prints them.
const CasoMotivo kMotivos[] = {
    // The bank's own wording, kept as printed.
    {c240, toRetornoLiquidado, 1, "01-Por saldo"},
    {c240, toRetornoLiquidadoSemRegistro, 2, "02-Parcial"},
    {c240, toRetornoBaixaAutomatica, 99, "99-Liquidado por agendamento"},
    {c240, toRetornoExclusaoNegativacao, 1, "01-Exclusão cancelada"},
    {c240, toRetornoConfirmacaoPedidoExclNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
    {c240, toRetornoInclusaoNegativacao, 1, "01-Negativação aceita no BB"},
    {c240, toRetornoConfirmacaoRecebPedidoNegativacao, 1, "01-Negativação aceita no BB"},
    {c240, toRetornoDebitoTarifas, 1, "01-Tarifa de Extrato de Posição"},
    {c240, toRetornoRegistroRecusado, 1, "01-Codigo do banco invalido"},
    {c240, toRetornoRegistroRecusado, 88, "88-Arquivo em duplicidade"},
    {c240, toRetornoRegistroRecusado, 99, "99-Contrato inexistente"},
    {c240, toRetornoRegistroRecusado, 109, "Não autoriza pagamento parcial"},
    {c240, toRetornoBaixaSolicitada, 0, "00-Solicitada pelo cliente"},
    {c240, toRetornoDebitoEmConta, 15, "15-Título Excluído"},
    {c240, toRetornoBaixaAutomatica, 90, "90-Baixa automática"},
    {c240, toRetornoRegistroConfirmado, 0, "00-Por meio magnético"},
    {c400, toRetornoLiquidadoPorConta, 1, "01-Liquidação normal"},
    {c400, toRetornoComandoRecusado, 1, "01-Identificação inválida"},
    {c400, toRetornoComandoRecusado, 2, "02-Variação da carteira inválida"},
    {c400, toRetornoComandoRecusado, 99, "99-Outros motivos"},
    {c400, toRetornoExclusaoNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
    {c400, toRetornoConfirmacaoRecebPedidoNegativacao, 1, "01-Negativação aceita no BB"},
    {c400, toRetornoTipoCobrancaAlterado, 0,
     "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {c400, toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
    // A segment T carrying "A1" and "03" on a refused entry.
    {c240, toRetornoRegistroRecusado, 101, "Quantidade de pagamentos parciais inválida"},
    {c240, toRetornoRegistroRecusado, 3, "03-Código do segmento inválido"},
    // Kinds with no table of motives still name the motive.
    {c240, toRetornoInstrucaoRejeitada, 5, "05 - Outros Motivos"},
    {c240, toRetornoInstrucaoRejeitada, 101, "101 - Outros Motivos"},
    {c400, toRetornoRegistroConfirmado, 0, "00 - Outros Motivos"},
    {c400, toRetornoRegistroRecusado, 3, "03 - Outros Motivos"},
    {c240, toRetornoComandoRecusado, 1, "01 - Outros Motivos"},
    {c400, toRetornoBaixaAutomatica, 0, "00 - Outros Motivos"},
    // CNAB 240 write-offs and entries: the bank's own motives replace the
    // first answer, and only where they have a text.
    {c240, toRetornoBaixaAutomatica, 14, "14-Título protestado"},
    {c240, toRetornoBaixaAutomatica, 1, "01-Por saldo"},
    {c240, toRetornoBaixaAutomatica, 20, ""},
    {c240, toRetornoBaixaSolicitada, 1, "01 - Outros Motivos"},
    {c240, toRetornoBaixaSolicitada, 15, "15-Título Excluído"},
    {c240, toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
    {c240, toRetornoRegistroConfirmado, 12, "12 - Outros Motivos"},
    {c240, toRetornoLiquidado, 14, ""},
    // Groups with no text for a motive answer nothing.
    {c400, toRetornoLiquidado, 6, ""},
    {c400, toRetornoComandoRecusado, 78, ""},
    {c240, toRetornoRegistroRecusado, 68, ""},
    {c240, toRetornoRegistroRecusado, 110, ""},
    {c240, toRetornoDebitoTarifas, 21, ""},
    {c400, toRetornoTituloPagoEmCheque, 1, ""},
};

// The rules method and the free MotivoBancoBrasil must give the same text for every case, so both
// ways of asking stay in step.
TEST(TabelasBancoBrasil, MotivosDestacados) {
  for (const auto& c : kMotivos) {
    SCOPED_TRACE(Nome(c.layout) + " " + Nome(c.tipo) + " motivo " + std::to_string(c.motivo));
    const Cenario s{c.layout};
    EXPECT_EQ(s.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto);
    EXPECT_EQ(MotivoBancoBrasil(c.layout, c.tipo, c.motivo), c.texto);
  }
}

// A range of motives, with both ends included.
struct Faixa {
  int de, ate;
};

// Kinds that share one motive table in one layout. Each kind is checked against every motive from
// 0 to 120.
struct Grupo {
  TLayoutRemessa layout;
  std::vector<TTipoOcorrencia> tipos;
  // An empty list means no motive of the group has a text of its own.
  std::vector<Faixa> comTexto;
  bool outrosMotivos;  // a motive without a text is still named
};

// Motives outside every range must answer either "NN - Outros Motivos" or nothing, depending on
// outrosMotivos.
const Grupo kGrupos[] = {
    {c240,
     {toRetornoLiquidado, toRetornoLiquidadoSemRegistro},
     {{1, 13}, {30, 30}, {99, 99}},
     false},
    {c240,
     {toRetornoBaixaAutomatica},
     {{0, 15}, {18, 19}, {30, 34}, {46, 47}, {51, 51}, {90, 90}, {99, 99}},
     false},
    {c240,
     {toRetornoBaixaSolicitada, toRetornoDebitoEmConta},
     {{0, 0}, {14, 15}, {18, 19}, {31, 34}, {46, 47}, {51, 51}, {90, 90}},
     true},
    {c240, {toRetornoRegistroConfirmado}, {{0, 0}, {11, 11}, {16, 18}}, true},
    {c240, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, {{1, 8}, {15, 15}}, false},
    {c240, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, {{1, 15}}, false},
    {c240, {toRetornoDebitoTarifas}, {{1, 20}}, false},
    {c240, {toRetornoRegistroRecusado}, {{1, 67}, {88, 88}, {99, 99}, {101, 109}}, false},
    {c240, {toRetornoComandoRecusado, toRetornoTituloEmSer, toRetornoOutrasOcorrencias}, {}, true},
    {c400,
     {toRetornoChequePendenteCompensacao, toRetornoLiquidado, toRetornoLiquidadoEmCartorio,
      toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro},
     {{1, 5}, {7, 7}, {9, 9}},
     false},
    {c400, {toRetornoComandoRecusado}, {{1, 77}, {80, 84}, {99, 99}}, false},
    {c400, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, {{1, 8}, {15, 15}}, false},
    {c400, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, {{1, 15}}, false},
    {c400, {toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque}, {{0, 0}, {52, 52}}, false},
    {c400, {toRetornoRegistroRecusado, toRetornoBaixaAutomatica, toRetornoDebitoTarifas}, {}, true},
};

// Returns true when m falls inside any range, ends included, and false for an empty list.
bool Contem(const std::vector<Faixa>& faixas, int m) {
  for (const auto& f : faixas)
    if (f.de <= m && m <= f.ate) return true;
  return false;
}

// Every motive of every group, from 0 to past the letter codes: a text where
// the bank has one, numbered by its own motive, and nothing (or the general
// "Outros Motivos") elsewhere.
TEST(TabelasBancoBrasil, MotivosDeCadaGrupo) {
  for (const auto& g : kGrupos) {
    const Cenario s{g.layout};
    for (TTipoOcorrencia tipo : g.tipos) {
      // The loop goes up to 120, so it reaches the three-digit motives, such as 101 to 109 of a
      // refused CNAB 240 entry, and also the numbers past them.
      for (int m = 0; m <= 120; ++m) {
        SCOPED_TRACE(Nome(g.layout) + " " + Nome(tipo) + " motivo " + std::to_string(m));
        const std::string texto = s.CodMotivoRejeicaoToDescricao(tipo, m);
        // Numbers are padded to two digits, so 5 gives "05" while 101 stays "101".
        const std::string numero = m < 10 ? "0" + std::to_string(m) : std::to_string(m);
        if (!Contem(g.comTexto, m)) {
          // For example, c240 BaixaSolicitada motive 1 has no text and its group names motives, so
          // it gives "01 - Outros Motivos"; a group with outrosMotivos false gives "".
          EXPECT_EQ(texto, g.outrosMotivos ? numero + " - Outros Motivos" : "");
        } else if (m > 99) {
          // Three-digit motives with a text carry no number prefix, as in "Não autoriza pagamento
          // parcial" for 109. The assert keeps texto[0] from being read on an empty string.
          ASSERT_FALSE(texto.empty());
          // The cast to unsigned char keeps std::isdigit defined for bytes of accented letters.
          EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(texto[0])));
        } else {
          // Motive 15 of the two exclusion kinds is the only text numbered differently from its
          // motive: it begins "09-".
          const bool recusaDeExclusao = m == 15 && (tipo == toRetornoExclusaoNegativacao ||
                                                    tipo == toRetornoConfirmacaoPedidoExclNegativacao);
          const std::string prefixo = (recusaDeExclusao ? "09" : numero) + "-";
          // The prefix is the number followed directly by a hyphen. This is how a text of its own,
          // such as "01-...", differs from the fallback "01 - Outros Motivos".
          EXPECT_EQ(texto.substr(0, 3), prefixo);
          // More than four characters means some text follows the prefix.
          EXPECT_GT(texto.size(), 4u);
        }
      }
    }
  }
}

}  // namespace
