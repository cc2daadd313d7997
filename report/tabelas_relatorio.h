#pragma once
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "datas.h"
#include "dinheiro.h"

class TBoleto;

// A value of the report tables: text, integer, money, date or real.
using TValorRelatorio = std::variant<QString, int64_t, Dinheiro, TDateTime, double>;

// One in-memory table the templates read by name: "Banco", "Cedente" and
// "Titulo", with fields named as the templates know them.
struct TTabelaRelatorio {
  QString nome;
  QStringList campos;
  std::vector<std::vector<TValorRelatorio>> linhas;

  // The field of a row; empty text when the table has no such field.
  TValorRelatorio Valor(int linha, const QString& campo) const;
};

struct TTabelasRelatorio {
  TTabelaRelatorio Banco, Cedente, Titulo;
  const TTabelaRelatorio* Tabela(const QString& nome) const;
};

// The three tables for an engine: all títulos in list order, or only the
// one at `indice` when it is not negative. `dirLogo` is the logo folder.
TTabelasRelatorio PreencherTabelas(TBoleto& boleto, int indice, const QString& dirLogo);
