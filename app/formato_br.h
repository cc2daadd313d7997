#pragma once
#include <QString>
#include <QVariant>

#include "datas.h"
#include "dinheiro.h"

class QCoreApplication;

// Brazilian conventions on screen, whatever the system's locale: the
// operator reads "1.234,56" and "09/05/2027" on every machine.

// "1.234,56" (two decimals, thousands grouped).
QString DinheiroBr(Dinheiro valor);
// "dd/mm/aaaa"; empty for no date.
QString DataBr(TDateTime data);
// A grid cell's value as the operator reads it: money of a decimal column,
// dates, date and time; anything else as it is. `decimal` tells a money
// column, whose exact text the driver hands over.
QString TextoDaCelula(const QVariant& valor, bool decimal);

// Qt's own texts (message box buttons, file and print dialogs) in
// Portuguese, and Brazil as the locale of Qt's widgets. False when Qt's
// Portuguese translations are not installed: the program still works, with
// Qt's dialogs in English.
bool AdotarConvencoesBrasileiras(QCoreApplication& app);
