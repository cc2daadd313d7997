/*
 * Converts between day counts and calendar dates, formats and reads date texts, and counts
 * weekdays for the bank rules. TDateTime day numbers are shifted by kDia1899 into days since 1970
 * for the civil-date algorithms, and each reader validates with DataValida before calling
 * EncodeDate, which checks nothing. Now caches the local-time conversion per thread for each
 * second.
 */
#include "datas.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DiasDesdeEpoca(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so the leap day falls last and
  // month lengths from March repeat in a 153-day pattern.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

TDataCivil CivilDeDias(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kDia1899 = -25569;  // 1899-12-30 counted from 1970-01-01

int DiasNoMes(int ano, int mes) {
  static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return mes == 2 && bissexto ? 29 : k[mes - 1];
}

std::string DoisDigitos(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

TDateTime EncodeDate(int ano, int mes, int dia) {
  return TDateTime(static_cast<int32_t>(DiasDesdeEpoca(ano, mes, dia) - kDia1899));
}

bool DataValida(int ano, int mes, int dia) {
  return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 &&
         dia <= DiasNoMes(ano, mes);
}

TDataCivil DecodeDate(TDateTime d) { return CivilDeDias(static_cast<int64_t>(d.dia) + kDia1899); }

int DayOfWeek(TDateTime d) {
  // Day 0 (1899-12-30) was a Saturday.
  int r = ((d.dia % 7) + 7) % 7;  // 0 = Saturday
  // Remainder 0 is Saturday and becomes 7; 1 is Sunday, day 1 being 1899-12-31; adding 7 before
  // the second modulo keeps negative days in range.
  return r == 0 ? 7 : r;
}

TDateTime Now() {
  auto agora = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(agora);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count() % 1000;
  // The local-time conversion is the costly part; every título created in
  // the same second shares it.
  thread_local std::time_t ultimoSegundo = -1;
  thread_local TDateTime ultimoLocal;
  // Only a new second redoes localtime_r; the milliseconds are added afresh on each call.
  if (t != ultimoSegundo) {
    std::tm local{};
    localtime_r(&t, &local);
    ultimoLocal = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    ultimoLocal.ms = ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000;
    ultimoSegundo = t;
  }
  TDateTime d = ultimoLocal;
  d.ms += static_cast<int32_t>(ms);
  return d;
}

TDateTime Today() { return Now().SoData(); }

int DaysBetween(TDateTime a, TDateTime b) {
  // Both moments become milliseconds and the difference is truncated, so 23:00 on one day to 01:00
  // on the next counts 0 days.
  int64_t ma = static_cast<int64_t>(a.dia) * 86400000 + a.ms;
  int64_t mb = static_cast<int64_t>(b.dia) * 86400000 + b.ms;
  int64_t dif = ma > mb ? ma - mb : mb - ma;
  return static_cast<int>(dif / 86400000);
}

std::string FormatDateTime(std::string_view padrao, TDateTime d) {
  TDataCivil c = DecodeDate(d);
  int seg = d.ms / 1000;
  int h = seg / 3600, mi = seg / 60 % 60, s = seg % 60;
  std::string r;
  // Set by "hh" and kept through other characters, so in "hh:mm" the "mm" prints minutes; any
  // other letter pair clears it.
  bool depoisDeHora = false;
  for (size_t i = 0; i < padrao.size();) {
    auto comeca = [&](std::string_view p) {
      if (i + p.size() > padrao.size()) return false;
      for (size_t k = 0; k < p.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(padrao[i + k])) != p[k]) return false;
      return true;
    };
    // "yyyy" is tried before "yy" so a four-letter year is not read as two; a year below 1000 is
    // zero-filled to four digits.
    if (comeca("yyyy")) { std::string a = std::to_string(c.ano); r += std::string(a.size() < 4 ? 4 - a.size() : 0, '0') + a; i += 4; depoisDeHora = false; }
    else if (comeca("yy")) { r += DoisDigitos(c.ano % 100); i += 2; depoisDeHora = false; }
    else if (comeca("dd")) { r += DoisDigitos(c.dia); i += 2; depoisDeHora = false; }
    else if (comeca("mm")) { r += DoisDigitos(depoisDeHora ? mi : c.mes); i += 2; depoisDeHora = false; }
    else if (comeca("hh")) { r += DoisDigitos(h); i += 2; depoisDeHora = true; }
    else if (comeca("nn")) { r += DoisDigitos(mi); i += 2; depoisDeHora = false; }
    else if (comeca("ss")) { r += DoisDigitos(s); i += 2; depoisDeHora = false; }
    else { r += padrao[i++]; }
  }
  return r;
}

TDateTime ParseDateDef(std::string_view texto, std::string_view formato, TDateTime padrao) {
  return ParseDateDef(texto, formato, padrao, DecodeDate(Today()).ano);
}

TDateTime ParseDateDef(std::string_view texto, std::string_view formato, TDateTime padrao,
                       int anoCorrente) {
  if (texto.empty()) return padrao;
  // A lone "0" is the empty date, not a failure.
  if (texto == "0") return TDateTime();
  std::string_view data = formato.substr(0, formato.find(' '));
  // The pattern fixes the order of day, month and year.
  std::vector<char> ordem;
  for (size_t i = 0; i < data.size(); ++i) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(data[i])));
    // Repeated letters collapse, so "dd/mm/yyyy" gives d, m, y and "yyyy-mm-dd" gives y, m, d.
    if ((c == 'd' || c == 'm' || c == 'y') && (ordem.empty() || ordem.back() != c)) ordem.push_back(c);
  }
  if (ordem.size() != 3) ordem = {'d', 'm', 'y'};  // Brazilian default
  // Separators of the text all read as one separator.
  std::vector<std::string> partes(1);
  for (char ch : texto) {
    // Reading stops at the first blank; "01/02" gives two parts and so padrao.
    if (ch == '/' || ch == '-' || ch == '.') partes.emplace_back();
    else if (ch == ' ') break;  // time part is not used by any reader
    else partes.back() += ch;
  }
  if (partes.size() != 3) return padrao;
  int v[3];
  int digitosAno = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string& p = partes[k];
    // Each part holds 1 to 4 digits, so no value can overflow int.
    if (p.empty() || p.size() > 4) return padrao;
    int n = 0;
    for (char ch : p) {
      if (ch < '0' || ch > '9') return padrao;
      n = n * 10 + (ch - '0');
    }
    v[k] = n;
    if (ordem[k] == 'y') digitosAno = static_cast<int>(p.size());
  }
  int dia = 0, mes = 0, ano = 0;
  for (int k = 0; k < 3; ++k) {
    if (ordem[k] == 'd') dia = v[k];
    else if (ordem[k] == 'm') mes = v[k];
    else ano = v[k];
  }
  // Years of one or two digits take the window: with anoCorrente 2024 it starts at 1974, so "80"
  // reads 1980 and "25" reads 2025.
  if (digitosAno <= 2) {
    // Window of 100 years starting 50 years before the current year.
    int inicio = anoCorrente - 50;
    int seculo = inicio - inicio % 100;
    ano += seculo;
    if (ano < inicio) ano += 100;
  }
  if (!DataValida(ano, mes, dia)) return padrao;
  return EncodeDate(ano, mes, dia);
}

bool LerDataISO(std::string_view t, TDateTime& d) {
  // Positions are fixed: four year digits, dashes at indexes 4 and 7, then two digits each for
  // month and day.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  int v[3] = {0, 0, 0};
  const int ini[3] = {0, 5, 8}, tam[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < tam[k]; ++i) {
      char c = t[ini[k] + i];
      if (c < '0' || c > '9') return false;
      v[k] = v[k] * 10 + (c - '0');
    }
  if (!DataValida(v[0], v[1], v[2])) return false;
  d = EncodeDate(v[0], v[1], v[2]);
  return true;
}

std::string DataISO(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

bool IsWorkingDay(TDateTime d) {
  int w = DayOfWeek(d);
  return w != 1 && w != 7;
}

int CountWorkingDays(TDateTime posterior, TDateTime anterior) {
  // Counts working days after anterior up to posterior's day, so Friday to the next Monday is 1;
  // an empty or later anterior gives 0.
  if (anterior.Vazia() || anterior >= posterior) return 0;
  int n = 0;
  for (TDateTime d = anterior.SoData() + 1; d <= posterior; d = d + 1)
    if (IsWorkingDay(d)) ++n;
  return n;
}

TDateTime AddWorkingDays(int n, TDateTime d) {
  int passo = n < 0 ? -1 : 1;
  // Zero moves forward to the first working day and leaves one unchanged.
  if (n == 0) {
    while (!IsWorkingDay(d)) d = d + 1;
    return d;
  }
  // Each step moves one day in n's direction and then skips weekends that way, so Friday plus 1 is
  // Monday and Monday minus 1 is Friday; only Saturday and Sunday are skipped.
  for (int k = 0; k != n; k += passo) {
    d = d + passo;
    while (!IsWorkingDay(d)) d = d + passo;
  }
  return d;
}
