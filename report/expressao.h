#pragma once
#include <QString>

#include "tabelas_relatorio.h"

// A text object's content with its field references replaced:
// "[Tabela.Campo]" or "[Tabela.Campo:formato]"; "[[" writes "[".
// Dates default to dd/mm/yyyy (no date: nothing), money to #,##0.00 with
// Brazilian separators; a format such as "R$ #,##0.00" or "dd/mm/yy" may
// be given. `linha` is the row of the band's table.
QString ExpandirConteudo(const QString& conteudo, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                         int linha);

// One value as the templates show it.
QString FormatarValor(const TValorRelatorio& v, const QString& formato);
