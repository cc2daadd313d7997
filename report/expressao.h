#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "tabelas_relatorio.h"

// A text object's content with its field references replaced:
// "[Tabela.Campo]" or "[Tabela.Campo:formato]"; "[[" writes "[".
// Dates default to dd/mm/yyyy (no date: nothing), money to #,##0.00 with
// Brazilian separators; a format such as "R$ #,##0.00" or "dd/mm/yy" may
// be given. `linha` is the row of the band's table.
//
// "{texto}" separates parts (an address: "[Rua]{, }[Numero]{ - }[Bairro]"):
// a part whose references all come out blank, or that is blank itself,
// is left out with its separator, so an empty field never leaves a stray
// ", " or " - " behind; "{{" writes "{".
QString ExpandirConteudo(const QString& conteudo, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                         int linha);

// The parts that have something, trimmed, each after the separator written
// before it; the first one without its separator. Every printed join of
// fields goes through here.
QString JuntarPartes(const std::vector<std::pair<QString, QString>>& separadorEParte);

// One value as the templates show it.
QString FormatarValor(const TValorRelatorio& v, const QString& formato);

// A field named "Tabela.Campo" at the band's row; `existe` tells whether
// the table and field are there.
TValorRelatorio ValorReferido(const QString& nome, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                              int linha, bool* existe = nullptr);

// Whether a value prints something: a text with more than blanks, a
// number other than zero, a date that is set.
bool TemValor(const TValorRelatorio& v);
