#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "dinheiro.h"
#include "dm_boleto.h"

struct TTituloEscolhido {
  int id = 0;
  QString numero;  // NUM_TITULO, as the grids show it
  Dinheiro valor;
};

// What a generation acts on. The tick is shared by every tab, but a tab acts
// only on the ticked títulos its own grid shows, so that the operator
// confirms what he sees. A ticked título closed in the ERP, or already held
// by a remittance not cancelled, is left out and named, wherever it was
// ticked; other ticks are left as they are.
struct TSelecaoTitulos {
  std::vector<TTituloEscolhido> titulos;  // in the ticked set's order
  QStringList fechados;                   // "100430/2"
  QStringList emRemessa;                  // "100410/3 (remessa cb121202.rem)"
  int foraDaGrade = 0;                    // other ticks, which the grid does not show

  QList<int> Ids() const;
  Dinheiro Total() const;
  // The question (as "Gerar o boleto ?"), then how many títulos, their total
  // and their numbers, and the ticks that stay out.
  QString Confirmacao(const QString& pergunta) const;
  // The títulos left out and why; empty when none is.
  QString Deixados() const;
  // A line about the ticks that stay out, beginning with a line break;
  // empty when there are none.
  QString NotaForaDaGrade() const;
};

// Re-queries the grid's chain with its parameters (so that it shows every
// tick acted on) and the ticked set, and sorts the ticked set out.
TSelecaoTitulos SelecionarMarcados(TDm_Boleto& dm, TCadeia& grade);

// "100410/3 (remessa cb121202.rem)": a título of a chain row with NUM_TITULO,
// and the remittance that holds it.
QString TituloEmRemessa(const QString& numero, const QString& remessa);
