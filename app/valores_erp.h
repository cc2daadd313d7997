#pragma once
#include <QString>
#include <QVariant>
#include <string>

#include "datas.h"
#include "dinheiro.h"

// Values between the ERP's columns and the engine's fields.

// A DATE or TIMESTAMP column as the engine's day number (0 when null).
TDateTime DataDoErp(const QVariant& v);
// A date for a DATE column (null for no date).
QVariant DataParaErp(TDateTime d);
// A date and time for a TIMESTAMP column.
QVariant DataHoraParaErp(TDateTime d);
// A NUMERIC column as money (0 when null), to the column's four decimals.
// Raises EErp when the value is not a number.
Dinheiro DinheiroDoErp(const QVariant& v);
// Money for a NUMERIC(18,4) column. The driver scales a double by 10^4 and
// rounds: exact for every amount below 10^11, far beyond any título.
QVariant DinheiroParaErp(Dinheiro d);

inline std::string S(const QString& q) { return q.toStdString(); }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
