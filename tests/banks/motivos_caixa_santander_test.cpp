/*
 * Tests three motive lookups (MotivoCaixaSigcb, MotivoSantander and MotivoCaixaSicob), each of
 * which turns an occurrence kind and a numeric motive into a text. The Sigcb and Santander lookups
 * also take a layout. Fixed tables of cases compare whole texts byte for byte, including CR LF
 * breaks and typographic quotes. A group table then sweeps codes 0 to 300 through every kind of
 * each group and counts the codes that carry a text. It also checks where those codes lie, the
 * zero-padded code each text opens with, and the fallback every other code returns. Sicob is
 * wrapped to take the same three arguments as the other lookups so that one group table can drive
 * all three.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "enumeracoes.h"
#include "motivos_caixa_santander.h"

namespace {

// Copies the name into a std::string so the trace labels below can be joined with +.
std::string Nome(TLayoutRemessa l) { return std::string(NomeDe(l)); }
std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// One expected lookup; an empty texto means the lookup must return an empty string for that
// layout, kind and motive.
struct Caso {
  TLayoutRemessa layout;
  TTipoOcorrencia tipo;
  int motivo;
  const char* texto;
};

// Label for SCOPED_TRACE: layout name, kind name, then "motivo" and the number, so a failing row
// can be found among many.
std::string Rotulo(const Caso& c) {
  return Nome(c.layout) + " " + Nome(c.tipo) + " motivo " + std::to_string(c.motivo);
}

// The first and last text of every table, the texts whose bytes are easy to
// lose (line breaks, quotes, doubled and trailing blanks), and what a code
// without a text gives in each group.
const Caso kCaixaSigcb[] = {
    {c240, toRetornoRegistroConfirmado, 1, "01-Código do Banco Inválido"},
    {c240, toRetornoRegistroRecusado, 99, "99-Código de DDD inválido"},
    {c240, toRetornoInstrucaoRejeitada, 60,
     "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
     "\"Cedente não cadastrado\" ou\r\n"
     "\"Agência Cedente não cadastrada ou desativada\""},
    {c240, toRetornoAlteracaoOutrosDadosRejeitada, 8, "08-Nosso Número Inválido"},
    {c240, toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
    {c240, toRetornoAlteracaoOutrosDadosRejeitada, 100, "100 - Outros Motivos"},
    {c240, toRetornoLiquidado, 2, "02-Casa Lotérica"},
    {c240, toRetornoBaixado, 14, "14-Protestado"},
    {c240, toRetornoLiquidado, 1, "01 - Outros Motivos"},
    {c240, toRetornoBaixado, 15, "15 - Outros Motivos"},
    {c240, toRetornoDebitoTarifas, 1, "01-Tarifa de Extrato de Posição"},
    {c240, toRetornoDebitoTarifas, 17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {c240, toRetornoDebitoTarifas, 45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
    {c240, toRetornoDebitoTarifas, 22, "22 - Outros Motivos"},
    // Kinds the layout gives no table answer nothing, even where the other
    // layout has a text.
    {c240, toRetornoTarifaDeManutencaoDeTitulosVencidos, 1, ""},
    {c240, toRetornoComandoRecusado, 1, ""},
    {c400, toRetornoRegistroConfirmado, 1, ""},
    {c400, toRetornoInstrucaoRejeitada, 1, ""},
    {c400, toRetornoDebitoTarifas, 1, ""},
    // The same kind and code read differently in each layout.
    {c400, toRetornoRegistroRecusado, 1, "Remessa sem registro tipo 0"},
    {c240, toRetornoLiquidado, 7, "07-Correspondente Bancário"},
    {c400, toRetornoLiquidado, 7, "07-Correspondente CAIXAqui"},
    {c400, toRetornoLiquidado, 2, "02-Unidade Lotérica"},
    {c400, toRetornoBaixado, 11, "11-Comandada Cliente On-line"},
    {c400, toRetornoLiquidado, 5, "05 - Outros Motivos"},
    {c400, toRetornoBaixado, 12, "12 - Outros Motivos"},
    {c400, toRetornoRegistroRecusado, 53, "“USO DA EMPRESA” obrigatório"},
    {c400, toRetornoRegistroRecusado, 56, "Identificacao inválida da empresa na CAIXA"},
    {c400, toRetornoRegistroRecusado, 59, "Identificacao inválida da empresa na CAIXA"},
    {c400, toRetornoRegistroRecusado, 71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
    {c400, toRetornoRegistroRecusado, 0, ""},
    {c400, toRetornoRegistroRecusado, 72, ""},
    {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 1, "01-Entrada de Título"},
    {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 12, "12-Alteração da opção de Devolução para Protesto"},
    {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
};

// EXPECT_EQ compares a std::string with a const char*, so the whole text must match, not just its
// prefix.
TEST(MotivosCaixaSigcb, TextosInteiros) {
  for (const auto& c : kCaixaSigcb) {
    SCOPED_TRACE(Rotulo(c));
    EXPECT_EQ(MotivoCaixaSigcb(c.layout, c.tipo, c.motivo), c.texto);
  }
}

// The last rows show that the fallback pads the code to three digits but does not cut a wider one:
// 1000 gives "1000 - Outros Motivos".
const Caso kSantander[] = {
    {c240, toRetornoComandoRecusado, 1, "Codigo do banco invalido"},
    {c240, toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
    {c240, toRetornoRegistroRecusado, 92, "Data de Desconto Inválida"},
    {c240, toRetornoComandoRecusado, 0, ""},
    {c240, toRetornoRegistroRecusado, 66, ""},
    {c240, toRetornoLiquidado, 1, "01-Por saldo"},
    {c240, toRetornoLiquidadoPorConta, 2, "02-Por conta"},
    {c240, toRetornoLiquidadoSemRegistro, 3, "03-No próprio banco"},
    {c240, toRetornoLiquidadoSaldoRestante, 8, "08-Em cartório"},
    {c240, toRetornoLiquidadoEmCartorio, 9, "09-Pagamento Parcial"},
    {c240, toRetornoLiquidado, 10, ""},
    // Every other kind names the motive, even one another kind has a text for.
    {c240, toRetornoLiquidadoAposBaixaOuNaoRegistro, 1, "01 - Outros Motivos"},
    {c240, toRetornoBaixado, 65, "65 - Outros Motivos"},
    {c240, toRetornoRegistroConfirmado, 0, "00 - Outros Motivos"},
    // CNAB 400: one table for every kind, three-digit codes.
    {c400, toRetornoRegistroRecusado, 1, "001-NOSSO NUMERO NAO NUMERICO"},
    {c400, toRetornoLiquidado, 1, "001-NOSSO NUMERO NAO NUMERICO"},
    {c400, toTipoOcorrenciaNenhum, 43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {c400, toRetornoBaixado, 52, "052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {c400, toRetornoComandoRecusado, 261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
    {c400, toRetornoComandoRecusado, 23, "023 - Outros Motivos"},
    {c400, toRetornoLiquidado, 0, "000 - Outros Motivos"},
    {c400, toRetornoLiquidado, 262, "262 - Outros Motivos"},
    {c400, toRetornoLiquidado, 1000, "1000 - Outros Motivos"},
};

TEST(MotivosSantander, TextosInteiros) {
  for (const auto& c : kSantander) {
    SCOPED_TRACE(Rotulo(c));
    EXPECT_EQ(MotivoSantander(c.layout, c.tipo, c.motivo), c.texto);
  }
}

// SICOB reads motives alike in both layouts; `layout` is unused here.
const Caso kCaixaSicob[] = {
    {c400, toRetornoRegistroConfirmado, 1, "01-Código do banco inválido"},
    {c400, toRetornoRegistroRecusado, 98, "98-Quantidade de registros no arquivo divergente."},
    {c400, toRetornoInstrucaoRejeitada, 60,
     "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
     "“Cedente não cadastrado” ou\r\n"
     "“Agência Cedente não cadastrada ou desativada”."},
    {c400, toRetornoAlteracaoOutrosDadosRejeitada, 81,
     "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {c400, toRetornoRegistroRecusado, 17, ""},
    {c400, toRetornoRegistroRecusado, 99, ""},
    {c400, toRetornoBaixado, 2, "02-Casas Lotéricas."},
    {c400, toRetornoLiquidadoAposBaixaOuNaoRegistro, 6, "06-Outros Canais."},
    {c400, toRetornoLiquidado, 10, "10-Comandada Cliente Arquivo."},
    {c400, toRetornoLiquidado, 1, ""},
    {c400, toRetornoBaixado, 11, ""},
    {c400, toRetornoDebitoTarifas, 1, "01-Tarifa de Extrato de Posição"},
    {c400, toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
    // SIGCB goes on to 45; SICOB stops at 11.
    {c400, toRetornoDebitoTarifas, 12, ""},
    {c400, toRetornoDebitoTarifas, 45, ""},
    {c400, toRetornoComandoRecusado, 1, ""},
    {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 1, ""},
};

// SICOB takes no layout, so the label leaves it out.
TEST(MotivosCaixaSicob, TextosInteiros) {
  for (const auto& c : kCaixaSicob) {
    SCOPED_TRACE(Nome(c.tipo) + " motivo " + std::to_string(c.motivo));
    EXPECT_EQ(MotivoCaixaSicob(c.tipo, c.motivo), c.texto);
  }
}

using TMotivo = std::string (*)(TLayoutRemessa, TTipoOcorrencia, int);

// Drops the layout so SICOB fits TMotivo beside the other two lookups.
std::string Sicob(TLayoutRemessa, TTipoOcorrencia tipo, int motivo) { return MotivoCaixaSicob(tipo, motivo); }

// How many codes of a group have a text and where they lie, whether each
// text starts with its own code (and how wide), and what the other codes give.
struct Grupo {
  // Group label used only in the trace.
  const char* nome;
  // Lookup under test, called as motivo(layout, tipo, m).
  TMotivo motivo;
  TLayoutRemessa layout;
  // Each kind is swept separately, and the count in comTexto must hold for each one.
  std::vector<TTipoOcorrencia> tipos;
  // Number of codes from 0 to 300 whose result differs from the fallback, per kind.
  int comTexto;
  // Inclusive bounds every texted code must fall within; gaps inside them are allowed, as in the
  // tariffs table with 24 texts between 1 and 45.
  int primeiro, ultimo;
  // Width of the zero-padded code before the hyphen, e.g. 2 expects "07-" for motive 7.
  size_t prefixo;  // 0: the texts carry no code
  // Width of the code in the fallback, e.g. 3 expects "023 - Outros Motivos" for motive 23.
  size_t outros;   // 0: a code without a text gives nothing
};

// Shared by the SIGCB CNAB 240 and SICOB rejection groups, which list the same four kinds.
const std::vector<TTipoOcorrencia> kRejeicoesCaixa = {toRetornoRegistroConfirmado, toRetornoRegistroRecusado,
                                                      toRetornoInstrucaoRejeitada,
                                                      toRetornoAlteracaoOutrosDadosRejeitada};

// Rows with comTexto 0 and outros 0 require every code from 0 to 300 to return an empty string for
// those kinds. The SIGCB CNAB 400 refusal row has prefixo 0 because its texts start with words,
// not codes.
const Grupo kGrupos[] = {
    {"SIGCB", MotivoCaixaSigcb, c240, kRejeicoesCaixa, 99, 1, 99, 2, 2},
    {"SIGCB", MotivoCaixaSigcb, c240, {toRetornoLiquidado, toRetornoBaixado}, 13, 2, 14, 2, 2},
    {"SIGCB", MotivoCaixaSigcb, c240, {toRetornoDebitoTarifas}, 24, 1, 45, 2, 2},
    {"SIGCB", MotivoCaixaSigcb, c240,
     {toRetornoComandoRecusado, toRetornoTarifaDeManutencaoDeTitulosVencidos, toTipoOcorrenciaNenhum}, 0, 0, 0, 0, 0},
    {"SIGCB", MotivoCaixaSigcb, c400, {toRetornoLiquidado, toRetornoBaixado}, 9, 2, 11, 2, 2},
    {"SIGCB", MotivoCaixaSigcb, c400, {toRetornoRegistroRecusado}, 71, 1, 71, 0, 0},
    {"SIGCB", MotivoCaixaSigcb, c400, {toRetornoTarifaDeManutencaoDeTitulosVencidos}, 12, 1, 12, 2, 0},
    {"SIGCB", MotivoCaixaSigcb, c400,
     {toRetornoRegistroConfirmado, toRetornoInstrucaoRejeitada, toRetornoAlteracaoOutrosDadosRejeitada,
      toRetornoDebitoTarifas, toTipoOcorrenciaNenhum},
     0, 0, 0, 0, 0},
    {"Santander", MotivoSantander, c240, {toRetornoComandoRecusado, toRetornoRegistroRecusado}, 68, 1, 92, 0, 0},
    {"Santander", MotivoSantander, c240,
     {toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante,
      toRetornoLiquidadoSemRegistro},
     9, 1, 9, 2, 0},
    {"Santander", MotivoSantander, c240,
     {toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoRegistroConfirmado, toRetornoBaixado, toTipoOcorrenciaNenhum},
     0, 0, 0, 0, 2},
    {"Santander", MotivoSantander, c400,
     {toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado, toRetornoBaixado,
      toTipoOcorrenciaNenhum},
     179, 1, 261, 3, 3},
    {"SICOB", Sicob, c400, kRejeicoesCaixa, 78, 1, 98, 2, 0},
    {"SICOB", Sicob, c400,
     {toRetornoBaixado, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro}, 9, 2, 10, 2, 0},
    {"SICOB", Sicob, c400, {toRetornoDebitoTarifas}, 11, 1, 11, 2, 0},
    {"SICOB", Sicob, c400,
     {toRetornoComandoRecusado, toRetornoTarifaDeManutencaoDeTitulosVencidos, toTipoOcorrenciaNenhum}, 0, 0, 0, 0, 0},
};

// Left-pads with zeros and never truncates: Preenchido(7, 3) gives "007" and Preenchido(1000, 3)
// gives "1000".
std::string Preenchido(int n, size_t largura) {
  std::string s = std::to_string(n);
  // The conditional avoids an unsigned underflow when the number is already wider than largura.
  return std::string(largura > s.size() ? largura - s.size() : 0, '0') + s;
}

// Every code from 0 to past the widest table, through every kind of every
// group: the texted codes are as many as the bank lists and each carries its
// own number; the rest give the group's answer for a code without a text.
TEST(MotivosCaixaSantander, CadaGrupo) {
  for (const auto& g : kGrupos) {
    for (TTipoOcorrencia tipo : g.tipos) {
      int comTexto = 0;
      // 300 lies past the highest ultimo (261, Santander CNAB 400), so codes beyond each table are
      // exercised too.
      for (int m = 0; m <= 300; ++m) {
        SCOPED_TRACE(std::string(g.nome) + " " + Nome(g.layout) + " " + Nome(tipo) + " motivo " + std::to_string(m));
        const std::string texto = g.motivo(g.layout, tipo, m);
        // Expected result for a code without a text. When outros is 0 this is an empty string.
        const std::string semTexto = g.outros ? Preenchido(m, g.outros) + " - Outros Motivos" : "";
        // A code counts as texted only when its result differs from this fallback.
        if (texto == semTexto) continue;
        ++comTexto;
        EXPECT_GE(m, g.primeiro);
        EXPECT_LE(m, g.ultimo);
        // Where the fallback is a text, an empty result differs from it and reaches here. ASSERT
        // ends the whole test at once.
        ASSERT_FALSE(texto.empty());
        if (g.prefixo) {
          // With prefixo 3 and m 43 the text must start with "043-".
          EXPECT_EQ(texto.substr(0, g.prefixo + 1), Preenchido(m, g.prefixo) + "-");
          // Something must follow the code and hyphen, so a bare "043-" fails.
          EXPECT_GT(texto.size(), g.prefixo + 1);
        } else {
          // The cast keeps std::isdigit defined for the high bytes of UTF-8 text such as the
          // opening quote of a typographic string.
          EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(texto[0])));
        }
      }
      // This trace sits outside the code loop, so a count mismatch is labelled by group, layout
      // and kind only.
      SCOPED_TRACE(std::string(g.nome) + " " + Nome(g.layout) + " " + Nome(tipo));
      // Compared once per kind after all 301 codes have been seen.
      EXPECT_EQ(comTexto, g.comTexto);
    }
  }
}

}  // namespace
