#pragma once
#include <span>
#include <string>

#include "enumeracoes.h"
#include "tabelas_ocorrencia.h"

// Banco do Brasil's motive texts, one function per layout; tabelas.cpp picks
// the layout in force.
std::string MotivoBancoBrasil400(TTipoOcorrencia tipo, int motivo);
std::string MotivoBancoBrasil240(TTipoOcorrencia tipo, int motivo);

// Which motive table a kind of occurrence reads its motives from.
struct TGrupoMotivos {
  TTipoOcorrencia tipo;
  std::span<const TCodMotivo> motivos;
};

// The motive table of a kind, null when the kind has none.
inline const std::span<const TCodMotivo>* MotivosDoTipo(std::span<const TGrupoMotivos> grupos,
                                                        TTipoOcorrencia tipo) {
  for (const auto& g : grupos)
    if (g.tipo == tipo) return &g.motivos;
  return nullptr;
}

// Kinds the bank gives no motive table of their own still get a text, so a
// return never shows a motive without words.
inline std::string OutrosMotivosBancoBrasil(int motivo) {
  std::string n = std::to_string(motivo);
  if (n.size() < 2) n.insert(0, 2 - n.size(), '0');
  return n + " - Outros Motivos";
}

// The negativação answers arrive alike in both layouts.
inline constexpr TCodMotivo kMotivosExclusaoNegativacao[] = {
    {1, "01-Exclusão cancelada"},
    {2, "02-Exclusão recusada - título não está negativado"},
    {3, "03-Exclusão recusada - pedido de exclusão em duplicidade"},
    {4, "04-Exclusão recusada - título já excluído da negativação"},
    {5, "05-Exclusão efetuada por liquidação do título"},
    {6, "06-Exclusão efetuada por baixa do título"},
    {7, "07-Exclusão efetuada por decurso do prazo de negativação"},
    {8, "08-Exclusão efetuada por determinação judicial"},
    // The bank reports this refusal under 15 but prints it as 09.
    {15, "09-Exclusão negativação recusada - motivos diversos"},
};
static_assert(OrdenadaSemRepetir(kMotivosExclusaoNegativacao));

inline constexpr TCodMotivo kMotivosInclusaoNegativacao[] = {
    {1, "01-Negativação aceita no BB"},
    {2, "02-Negativação recusada - CPF/CNPJ do pagador inválido"},
    {3, "03-Negativação recusada - nome do pagador não informado"},
    {4, "04-Negativação recusada - endereço do pagador incompleto"},
    {5, "05-Negativação recusada - CEP do pagador inválido"},
    {6, "06-Negativação recusada - título vencido há menos tempo que o prazo mínimo"},
    {7, "07-Negativação recusada - título vencido há mais de cinco anos"},
    {8, "08-Negativação recusada - valor do título abaixo do mínimo"},
    {9, "09-Negativação recusada - espécie de título não admitida"},
    {10, "10-Negativação recusada - título com instrução de protesto"},
    {11, "11-Negativação recusada - título já negativado"},
    {12, "12-Negativação efetivada no órgão de proteção ao crédito"},
    {13, "13-Negativação recusada pelo órgão de proteção ao crédito"},
    {14, "14-Negativação cancelada por liquidação do título"},
    {15, "15-Negativação recusada - motivos diversos"},
};
static_assert(OrdenadaSemRepetir(kMotivosInclusaoNegativacao));
