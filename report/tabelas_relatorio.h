#pragma once
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "datas.h"
#include "dinheiro.h"

class TBoleto;

// Between the standard instruction lines of "Mensagem": a line break (the
// Unicode line separator) that the fitting of a text may turn into a blank
// to save lines. The título's own lines are apart with "\n" and stay so.
inline constexpr char16_t kQuebraPadrao = u'\u2028';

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
TTabelasRelatorio PreencherTabelas(const TBoleto& boleto, int indice, const QString& dirLogo);
