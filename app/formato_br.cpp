/*
 * Turns ERP values into text for the screen. Money goes through FormatMoneyBr with grouped
 * thousands and two decimals, and dates through FormatDateTime patterns. A grid cell's text is
 * chosen by its decimal flag and then its QVariant type. AdotarConvencoesBrasileiras makes
 * Brazilian Portuguese the default QLocale and loads Qt's own translation.
 */
#include "formato_br.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "numeros.h"
#include "valores_erp.h"

QString DinheiroBr(Dinheiro valor) { return Q(FormatMoneyBr(valor, "#,##0.00")); }

// A day of 0 marks no date and gives empty text instead of a formatted zero date.
QString DataBr(TDateTime data) { return data.dia == 0 ? QString() : Q(FormatDateTime("dd/mm/yyyy", data)); }

QString TextoDaCelula(const QVariant& valor, bool decimal) {
  // A null cell is blank before any conversion is tried, whether or not the column is decimal.
  if (valor.isNull()) return {};
  if (decimal) {
    // A value the column should not hold is shown as it came, never hidden.
    try {
      return DinheiroBr(DinheiroDoErp(valor));
    } catch (const std::exception&) {
      return valor.toString();
    }
  }
  switch (valor.typeId()) {
    case QMetaType::QDate: return DataBr(DataDoErp(valor));
    case QMetaType::QDateTime: {
      const TDateTime d = DataDoErp(valor);
      // An empty date-time gives a blank cell, like DataBr does for a date.
      return d.Vazia() ? QString() : Q(FormatDateTime("dd/mm/yyyy hh:nn:ss", d));
    }
    default: return valor.toString();
  }
}

bool AdotarConvencoesBrasileiras(QCoreApplication& app) {
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(brasil);
  auto* traducao = new QTranslator(&app);
  if (!traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The translator is deleted when loading fails, so none stays attached to the application; the
    // default locale set above still holds.
    delete traducao;
    return false;
  }
  QCoreApplication::installTranslator(traducao);
  return true;
}
