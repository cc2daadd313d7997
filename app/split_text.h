#pragma once
#include <QString>
#include <QStringList>

// Splits at a delimiter, trimming each piece; a delimiter in the last
// position stays in the last piece ("1234-" gives one piece "1234-"), and an
// empty text gives no piece.
QStringList SplitText(const QString& texto, const QString& delimitador);
