/*
 * Checks the calendar helpers over TDateTime, a day number counted from 30 December 1899 plus
 * milliseconds of the day. They cover weekdays, pattern formatting, parsing with a two-digit-year
 * window and a fallback, and working-day counting and stepping that skip Saturdays and Sundays. A
 * week around Friday 21 February 2025 supplies the dates.
 */
#include <gtest/gtest.h>

#include "datas.h"
#include "engine/apoio.h"

namespace {

// 21 February 2025 is a Friday; the week around it serves every case.
const TDateTime kSex21 = Data(2025, 2, 21);
const TDateTime kSab22 = Data(2025, 2, 22);
const TDateTime kDom23 = Data(2025, 2, 23);
const TDateTime kSeg24 = Data(2025, 2, 24);
const TDateTime kTer25 = Data(2025, 2, 25);
const TDateTime kQua26 = Data(2025, 2, 26);
const TDateTime kSex28 = Data(2025, 2, 28);

TEST(Datas, NumeroDoDia) {
  // 1 January 1900 is day 2. DayOfWeek runs from 1 for Sunday to 7 for Saturday. DaysBetween
  // counts whole days either way, so noon Friday to the next Friday's midnight is 6.
  EXPECT_EQ(Data(1899, 12, 30).dia, 0);
  EXPECT_EQ(Data(1900, 1, 1).dia, 2);
  EXPECT_EQ(Data(2000, 7, 3).dia, 36710);
  EXPECT_EQ(kSex21.dia, 45709);
  TDataCivil c = DecodeDate(Data(2024, 2, 29));
  EXPECT_EQ(c.ano, 2024);
  EXPECT_EQ(c.mes, 2);
  EXPECT_EQ(c.dia, 29);
  EXPECT_EQ(DayOfWeek(kSex21), 6);
  EXPECT_EQ(DayOfWeek(kSab22), 7);
  EXPECT_EQ(DayOfWeek(kDom23), 1);
  EXPECT_EQ(DaysBetween(kSex21, kSex28), 7);
  EXPECT_EQ(DaysBetween(kSex28, kSex21), 7);
  // An incomplete day does not count.
  EXPECT_EQ(DaysBetween(TDateTime(kSex21.dia, 43200000), kSex28), 6);
}

TEST(Datas, FormatDateTime) {
  // (13 x 60 + 5) x 60 + 9 = 47109 seconds, in milliseconds.
  const TDateTime comHora(kSex21.dia, ((13 * 60 + 5) * 60 + 9) * 1000);
  struct Caso {
    const char* padrao;
    TDateTime data;
    const char* esperado;
  };
  // Pattern letters ignore case. "mm" right after "hh" means minutes, otherwise month; "nn" means
  // minutes.
  const Caso casos[] = {
      {"ddmmyy", kSex21, "210225"},
      {"ddmmyyyy", kSex21, "21022025"},
      {"dd/mm/yyyy", kSex21, "21/02/2025"},
      {"DD/MM/YYYY", kSex21, "21/02/2025"},
      {"yyyy-mm-dd", kSex21, "2025-02-21"},
      {"hhmmss", comHora, "130509"},
      {"hh:mm", comHora, "13:05"},
      {"hh:nn:ss", comHora, "13:05:09"},
      {"dd.mm.yyyy - hh.nn.ss", comHora, "21.02.2025 - 13.05.09"},
      // A date of 0 written as a date is the calendar's day 0.
      {"dd/mm/yyyy", TDateTime(), "30/12/1899"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.padrao);
    EXPECT_EQ(FormatDateTime(c.padrao, c.data), c.esperado);
  }
}

TEST(Datas, ParseDateDef) {
  const TDateTime padrao = Data(2001, 1, 1);
  struct Caso {
    const char* texto;
    const char* formato;
    int anoCorrente;
    TDateTime esperado;
  };
  // A two-digit year lands in the hundred years starting fifty before anoCorrente. For 2025 that
  // is 1975-2074, so 75 is 1975 and 74 is 2074. '/', '-' and '.' all separate, one-digit day or
  // month is accepted, and anything that is not a real date returns padrao.
  const Caso casos[] = {
      {"31/12/24", "DD/MM/YY", 2025, Data(2024, 12, 31)},
      {"01/01/99", "DD/MM/YY", 2025, Data(1999, 1, 1)},
      // The window of 2025 runs from 1975 to 2074.
      {"01/01/75", "DD/MM/YY", 2025, Data(1975, 1, 1)},
      {"01/01/74", "DD/MM/YY", 2025, Data(2074, 1, 1)},
      {"01/01/99", "DD/MM/YY", 2050, Data(2099, 1, 1)},
      {"01/01/00", "DD/MM/YY", 2050, Data(2000, 1, 1)},
      {"01/01/99", "DD/MM/YY", 2049, Data(1999, 1, 1)},
      {"01/01/98", "DD/MM/YY", 2049, Data(2098, 1, 1)},
      {"31/12/2024", "DD/MM/YYYY", 2025, Data(2024, 12, 31)},
      {"31/12/1950", "DD/MM/YYYY", 2025, Data(1950, 12, 31)},
      {"31/12/2024", "DD/MM/YY", 2025, Data(2024, 12, 31)},
      {"31-12-2024", "DD/MM/YYYY", 2025, Data(2024, 12, 31)},
      {"31.12.24", "DD/MM/YY", 2025, Data(2024, 12, 31)},
      {"1/2/24", "DD/MM/YY", 2025, Data(2024, 2, 1)},
      {"2024/12/31", "YYYY/MM/DD", 2025, Data(2024, 12, 31)},
      {"29/02/2024", "DD/MM/YYYY", 2025, Data(2024, 2, 29)},
      {"00/00/00", "DD/MM/YY", 2025, padrao},
      {"29/02/2025", "DD/MM/YYYY", 2025, padrao},
      {"31/02/2024", "DD/MM/YYYY", 2025, padrao},
      {"ab/cd/ef", "DD/MM/YY", 2025, padrao},
      {"311224", "DD/MM/YY", 2025, padrao},
      {"31/12", "DD/MM/YY", 2025, padrao},
      {"", "DD/MM/YY", 2025, padrao},
      // "0" is the explicit "no date", not a failure.
      {"0", "DD/MM/YY", 2025, TDateTime()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "\"" << c.texto << "\" " << c.formato << " em " << c.anoCorrente);
    EXPECT_EQ(ParseDateDef(c.texto, c.formato, padrao, c.anoCorrente), c.esperado);
  }
  // Without anoCorrente the default argument applies; a four-digit year does not depend on it.
  EXPECT_EQ(ParseDateDef("00/00/00", "DD/MM/YY", TDateTime()), TDateTime());
  EXPECT_EQ(ParseDateDef("31/12/2024", "DD/MM/YYYY", TDateTime()), Data(2024, 12, 31));
}

TEST(Datas, DiasUteis) {
  EXPECT_TRUE(IsWorkingDay(kSex21));
  EXPECT_TRUE(IsWorkingDay(kSeg24));
  EXPECT_FALSE(IsWorkingDay(kSab22));
  EXPECT_FALSE(IsWorkingDay(kDom23));

  struct Contagem {
    const char* nome;
    TDateTime posterior, anterior;
    int esperado;
  };
  // Counts working days after anterior up to and including posterior, so Friday to Monday is 1.
  // The result is zero when anterior is not earlier or is empty.
  const Contagem contagens[] = {
      {"sexta a segunda", kSeg24, kSex21, 1},
      {"sexta a sexta", kSex28, kSex21, 5},
      {"sexta a sábado", kSab22, kSex21, 0},
      {"sexta a domingo", kDom23, kSex21, 0},
      {"sábado a segunda", kSeg24, kSab22, 1},
      {"mesmo dia", kSex21, kSex21, 0},
      {"anterior depois", kSex21, kSeg24, 0},
      {"sem data anterior", kSex21, TDateTime(), 0},
  };
  for (const auto& c : contagens) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(CountWorkingDays(c.posterior, c.anterior), c.esperado);
  }

  struct Soma {
    const char* nome;
    int n;
    TDateTime data, esperado;
  };
  // n = 0 on a weekend gives the next Monday. From Saturday, 1 gives Monday and 2 Tuesday;
  // negative n steps back, so -1 from Sunday or Monday is Friday.
  const Soma somas[] = {
      {"1 a partir de sexta", 1, kSex21, kSeg24},
      {"5 a partir de sexta", 5, kSex21, kSex28},
      {"0 em dia útil", 0, kQua26, kQua26},
      {"0 no sábado", 0, kSab22, kSeg24},
      {"0 no domingo", 0, kDom23, kSeg24},
      {"1 a partir de sábado", 1, kSab22, kSeg24},
      {"2 a partir de sábado", 2, kSab22, kTer25},
      {"-1 a partir de segunda", -1, kSeg24, kSex21},
      {"-1 a partir de domingo", -1, kDom23, kSex21},
      {"-2 a partir de quarta", -2, kQua26, kSeg24},
  };
  for (const auto& c : somas) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(AddWorkingDays(c.n, c.data), c.esperado);
  }
}

}  // namespace
