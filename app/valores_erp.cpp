/*
 * Converts values between the ERP's database columns, held as QVariant, and the engine's TDateTime
 * day numbers and Dinheiro amounts. A null or empty column reads as the empty value, and an empty
 * engine date writes a typed null.
 */
#include "valores_erp.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

#include "erro_erp.h"

namespace {
// Day 0 of the engine's count, so 1899-12-31 becomes dia 1 and 1900-01-01 becomes dia 2.
const qint64 kDia0 = QDate(1899, 12, 30).toJulianDay();
}

TDateTime DataDoErp(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) {
    const QDateTime dt = v.toDateTime();
    return TDateTime(static_cast<int32_t>(dt.date().toJulianDay() - kDia0), dt.time().msecsSinceStartOfDay());
  }
  const QDate d = v.toDate();
  return d.isValid() ? TDateTime(static_cast<int32_t>(d.toJulianDay() - kDia0)) : TDateTime();
}

QVariant DataParaErp(TDateTime d) {
  if (d.dia == 0) return QVariant(QMetaType(QMetaType::QDate));
  return QDate::fromJulianDay(kDia0 + d.dia);
}

QVariant DataHoraParaErp(TDateTime d) {
  if (d.Vazia()) return QVariant(QMetaType(QMetaType::QDateTime));
  return QDateTime(QDate::fromJulianDay(kDia0 + d.dia), QTime::fromMSecsSinceStartOfDay(d.ms));
}

Dinheiro DinheiroDoErp(const QVariant& v) {
  if (v.isNull()) return {};
  const QString t = v.toString().trimmed();
  if (t.isEmpty()) return {};
  // Text that parses as an exact decimal is taken as it is; only text it rejects falls through to
  // the binary-real path below.
  if (const auto d = Dinheiro::LerDecimal(t.toStdString())) return *d;
  // The driver hands scaled numerics over as binary reals ("0.18000000000000002"):
  // the column's four decimals are what it held.
  bool ok = false;
  const double real = t.toDouble(&ok);
  // Text that is not numeric, infinite or NaN raises EErp instead of being rounded, and so does a
  // magnitude over 1e14.
  if (!ok || !std::isfinite(real) || std::abs(real) > 1e14)
    throw EErp(QStringLiteral("Valor inválido lido do banco de dados: \"%1\"").arg(t));
  return Dinheiro::DeDezMilesimos(std::llround(real * Dinheiro::kEscala));
}

QVariant DinheiroParaErp(Dinheiro d) { return d.ComoDouble(); }
