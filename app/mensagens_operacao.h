#pragma once
#include <QString>
#include <QStringList>

#include "dinheiro.h"

// Money as the operator reads it, "R$ 1.234,56", whatever the system's
// locale.
QString Reais(Dinheiro valor);

// Títulos named in a message: the first ones, then how many more.
QString ListaDeTitulos(const QStringList& titulos);

// What a file written by an operation says: its title ("REMESSA GERADA"),
// the file's name and full path, and how many títulos of what total went in.
QString MensagemArquivoGerado(const QString& titulo, const QString& caminho, int titulos, Dinheiro total);
