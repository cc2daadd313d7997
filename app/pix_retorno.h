#pragma once
#include <QString>
#include <QVariant>

#include "datas.h"
#include "titulo.h"

class TDm;

// What a returned título says of its PIX code (boleto híbrido): none, one a
// payer's bank can read, or one that is not.
enum class TSituacaoPix { Nenhum, Valido, Invalido };

TSituacaoPix SituacaoPix(const TTitulo& t);
// Why the título's PIX code cannot be kept; empty when it can or when it
// has none.
QString ProblemaPix(const TTitulo& t);

// Keeps the título's valid PIX code for the boleto of receivable `idTitulo`
// stored under `nossoNumero` (the form of tar_bolnossono), replacing the one
// kept before; `arquivo` is the return file's name. Joins the open unit of
// work. Raises EErp (EConflitoErp on a conflict between transactions).
void GuardarPix(TDm& dm, const QVariant& idTitulo, const QString& nossoNumero, const TTitulo& t, TDateTime quando,
                const QString& arquivo);
