#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A date as the ERP and the bank rules count it: whole days since
// 30 December 1899 plus the milliseconds of the day. Day 0 means "no date".
struct TDateTime {
  int32_t dia = 0;
  int32_t ms = 0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(int32_t d, int32_t m = 0) : dia(d), ms(m) {}
  constexpr bool Vazia() const { return dia == 0 && ms == 0; }
  constexpr auto operator<=>(const TDateTime&) const = default;
  // Whole days only (the time of day dropped).
  constexpr TDateTime SoData() const { return TDateTime(dia); }
  TDateTime operator+(int dias) const { return TDateTime(dia + dias, ms); }
};

struct TDataCivil {
  int ano = 0, mes = 0, dia = 0;
};

TDateTime EncodeDate(int ano, int mes, int dia);  // no validation
bool DataValida(int ano, int mes, int dia);
TDataCivil DecodeDate(TDateTime d);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime d);
// Current local date and time; Today() drops the time.
TDateTime Now();
TDateTime Today();
// Whole days between two moments, whatever their order.
int DaysBetween(TDateTime a, TDateTime b);

// Formats with the date/time letters the records use: dd, mm, yy, yyyy,
// hh, nn, ss (a second "mm" right after "hh" means minutes, as usual); other
// characters are copied. Case-insensitive.
std::string FormatDateTime(std::string_view padrao, TDateTime d);

// Reads a date as the return readers do (two-digit years in the window that
// starts 50 years before the current year); any failure gives `padrao`.
TDateTime ParseDateDef(std::string_view texto, std::string_view formato, TDateTime padrao);
// Same with the window anchored at a given year (for tests and batch use).
TDateTime ParseDateDef(std::string_view texto, std::string_view formato, TDateTime padrao,
                       int anoCorrente);
// "YYYY-MM-DD"; false when it is not a real date.
bool LerDataISO(std::string_view texto, TDateTime& d);
std::string DataISO(TDateTime d);

bool IsWorkingDay(TDateTime d);
int CountWorkingDays(TDateTime posterior, TDateTime anterior);
TDateTime AddWorkingDays(int n, TDateTime d);
