/*
 * Tests the date-time routines: day counts with 1899-12-30 as day 0, calendar rules, month
 * stepping, time fractions, and reading and writing text under the format settings. Small helpers
 * turn DecodeDate and DecodeTime out-parameters into comparable Ymd and Hms records, so each case
 * can set an encoded day count against a decoded date or time. Several tests sweep whole ranges of
 * days or seconds that must round-trip. Negative day counts appear throughout, because their time
 * fraction counts from the start of their own day. Unless a test holds a SettingsGuard and changes
 * FormatSettings, the expectations assume day/month/year text with '/' and Portuguese error
 * messages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/tests/RaisedMessage.h"
#include "platform/rtl/tests/SettingsGuard.h"

namespace keldo {
namespace {

// Defaulted equality lets EXPECT_EQ compare whole dates, and the operator<< below prints a failing
// date as year-month-day.
struct Ymd {
  int year, month, day;
  bool operator==(const Ymd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ymd& d) {
  return out << d.year << '-' << d.month << '-' << d.day;
}

Ymd decode_date(TDateTime value) {
  Ymd d{};
  DecodeDate(value, d.year, d.month, d.day);
  return d;
}

struct Hms {
  int hour, minute, second, ms;
  bool operator==(const Hms&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hms& t) {
  return out << t.hour << ':' << t.minute << ':' << t.second << '.' << t.ms;
}

Hms decode_time(TDateTime value) {
  Hms t{};
  DecodeTime(value, t.hour, t.minute, t.second, t.ms);
  return t;
}

// Reads the year from the system clock, so the two-digit-year expectations move with the year the
// tests run in.
int current_year() { return decode_date(Date()).year; }

TEST(EncodeDate, DayNumbersFrom18991230) {
  struct Case {
    Ymd date;
    double days;
  };
  // 1900-01-01 is day 2 because 1899-12-31 is day 1. The table runs from 0001-01-01 to 9999-12-31,
  // the bounds that the next test shows EncodeDate accepts: year 0 and year 10000 raise.
  const Case cases[] = {
      {{1899, 12, 30}, 0},      {{1899, 12, 29}, -1},     {{1900, 1, 1}, 2},
      {{2000, 1, 1}, 36526},    {{2024, 2, 29}, 45351},   {{2024, 3, 5}, 45356},
      {{1800, 1, 1}, -36522},   {{1899, 1, 1}, -363},     {{1, 1, 1}, -693593},
      {{9999, 12, 31}, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.date.year, c.date.month, c.date.day).Days(), c.days) << c.date;
    EXPECT_EQ(decode_date(TDateTime(c.days)), c.date) << c.days;
  }
}

TEST(EncodeDate, ImpossibleDatesRaise) {
  // 1900-02-29 is refused because 1900 is divisible by 100 but not by 400, while 2024 is an
  // ordinary leap year.
  const Ymd cases[] = {{2024, 2, 30}, {2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                       {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2024, 1, 32}};
  for (const Ymd& d : cases) {
    EXPECT_THROW(EncodeDate(d.year, d.month, d.day), EConvertError) << d;
    // Seeding the out-parameter with 7.0 checks that TryEncodeDate leaves it untouched when it
    // fails.
    TDateTime unchanged(7.0);
    EXPECT_FALSE(TryEncodeDate(d.year, d.month, d.day, unchanged)) << d;
    EXPECT_EQ(unchanged.Days(), 7.0);
  }
  EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0), EConvertError);
  // The optional fourth argument is milliseconds, which must stay below 1000.
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(EncodeDate, EveryDayRoundTripsAcrossCenturies) {
  // 1600-03-01 .. 2100-12-31 covers every leap-year rule on both sides of day 0.
  const int first = static_cast<int>(EncodeDate(1600, 3, 1).Days());
  const int last = static_cast<int>(EncodeDate(2100, 12, 31).Days());
  // Starting from the day before the range means the first day's step is checked too.
  Ymd previous = decode_date(TDateTime(first - 1.0));
  for (int day = first; day <= last; ++day) {
    const Ymd d = decode_date(TDateTime(day));
    ASSERT_EQ(EncodeDate(d.year, d.month, d.day).Days(), day) << d;
    const bool next_in_month = d.year == previous.year && d.month == previous.month && d.day == previous.day + 1;
    // The other allowed step is day 1 directly after the last day of the previous month, as
    // DaysInMonth gives it.
    const bool first_of_month = d.day == 1 && previous.day == DaysInMonth(previous.year, previous.month);
    ASSERT_TRUE(next_in_month || first_of_month) << previous << " then " << d;
    previous = d;
  }
}

TEST(DateArithmetic, AcrossMonthAndYearEnds) {
  struct Case {
    Ymd from;
    int days;
    Ymd to;
  };
  const Case cases[] = {
      {{2024, 1, 31}, 1, {2024, 2, 1}},   {{2023, 12, 31}, 1, {2024, 1, 1}},
      {{2024, 2, 28}, 1, {2024, 2, 29}},  {{2024, 2, 29}, 1, {2024, 3, 1}},
      {{2023, 2, 28}, 1, {2023, 3, 1}},   {{2024, 3, 1}, -1, {2024, 2, 29}},
      {{1900, 2, 28}, 1, {1900, 3, 1}},   {{2000, 2, 28}, 1, {2000, 2, 29}},
      {{2024, 1, 1}, 366, {2025, 1, 1}},  {{2023, 1, 1}, 365, {2024, 1, 1}},
      {{1900, 1, 1}, -3, {1899, 12, 29}}, {{2024, 12, 31}, -365, {2024, 1, 1}},
  };
  for (const Case& c : cases) {
    TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day);
    // This covers both adding days to a TDateTime and subtracting two TDateTimes, which must give
    // back the same whole day count.
    EXPECT_EQ(decode_date(from + c.days), c.to) << c.from << " + " << c.days;
    EXPECT_EQ(EncodeDate(c.to.year, c.to.month, c.to.day) - from, c.days) << c.from;
  }
}

TEST(DateCalendar, LeapYearsMonthLengthsAndWeekdays) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DaysInMonth(2024, 12), 31);
  // DayOfWeek numbers Sunday 1 through Saturday 7, so day 0 (1899-12-30) comes out as 7.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1);  // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);
  // The weekday follows the date part, not the floor: -1.75 is 1899-12-29 18:00, a Friday, rather
  // than day -2.
  EXPECT_EQ(DayOfWeek(TDateTime(-1.75)), 6);  // 1899-12-29 18:00, a Friday
}

TEST(IncMonth, CutsTheDayToTheMonthReached) {
  struct Case {
    Ymd from;
    int months;
    Ymd to;
  };
  // Stepping from Jan 31 by one month lands on Feb 29 in 2024 and on Feb 28 in 2023. -13 months
  // crosses back over a year end.
  const Case cases[] = {
      {{2024, 1, 31}, 1, {2024, 2, 29}}, {{2023, 1, 31}, 1, {2023, 2, 28}},
      {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 11, 15}, 2, {2025, 1, 15}},
      {{2024, 1, 15}, -13, {2022, 12, 15}}, {{2024, 5, 31}, 12, {2025, 5, 31}},
      {{1899, 12, 29}, 1, {1900, 1, 29}},
  };
  for (const Case& c : cases) {
    const TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day);
    EXPECT_EQ(decode_date(IncMonth(from, c.months)), c.to) << c.from << " + " << c.months;
  }
  const TDateTime evening = EncodeDateTime(1899, 12, 29, 18, 0, 0);
  // A negative value keeps its time through IncMonth: one month before -1.75 (1899-12-29 18:00) is
  // 1899-11-29 18:00.
  EXPECT_EQ(IncMonth(evening, -1), EncodeDateTime(1899, 11, 29, 18, 0, 0));
  EXPECT_EQ(YearOf(evening), 1899);
  EXPECT_EQ(MonthOf(evening), 12);
  EXPECT_EQ(DayOf(evening), 29);
}

TEST(DecodeTime, RoundsToTheMillisecond) {
  struct Case {
    double value;
    Ymd date;
    Hms time;
  };
  const Case cases[] = {
      {0.99999, {1899, 12, 30}, {23, 59, 59, 136}},
      {45351.5, {2024, 2, 29}, {12, 0, 0, 0}},
      {45351.0 + 86399.0 / 86400.0, {2024, 2, 29}, {23, 59, 59, 0}},
      {45351.9999999999, {2024, 3, 1}, {0, 0, 0, 0}},  // rounds into the next day
      {-1.25, {1899, 12, 29}, {6, 0, 0, 0}},           // the fraction counts from its own day
      {-1.75, {1899, 12, 29}, {18, 0, 0, 0}},
      {-0.5, {1899, 12, 30}, {12, 0, 0, 0}},
      {-2.9999999999, {1899, 12, 29}, {0, 0, 0, 0}},
      {-36522.0 - 1.0 / 3.0, {1800, 1, 1}, {8, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_date(TDateTime(c.value)), c.date) << c.value;
    EXPECT_EQ(decode_time(TDateTime(c.value)), c.time) << c.value;
  }
  int y, m, d, h, n, s, ms;
  // NaN, and a day count past 9999-12-31 (day 2958465), raise instead of decoding.
  EXPECT_THROW(DecodeDateTime(TDateTime(NAN), y, m, d, h, n, s, ms), EConvertError);
  EXPECT_THROW(DecodeDate(TDateTime(3e6), y, m, d), EConvertError);
}

TEST(DecodeTime, EverySecondOfADayRoundTrips) {
  const double days[] = {45351.0, -1.0, -36522.0};
  for (double day : days) {
    for (int second = 0; second < 86400; ++second) {
      // The hour, minute and second come from the second count; for example, 3725 becomes 1:02:05.
      const Hms t{second / 3600, second / 60 % 60, second % 60, 0};
      // DateOf must give the day back unchanged, whether the day count is positive or negative.
      const TDateTime value = ComposeDateTime(TDateTime(day), EncodeTime(t.hour, t.minute, t.second));
      ASSERT_EQ(decode_time(value), t) << day;
      ASSERT_EQ(DateOf(value).Days(), day) << t;
    }
  }
}

TEST(ComposeDateTime, BeforeTheBaseDateTheTimeIsSubtracted) {
  // 1899-12-29 06:00 is -1.25, not -0.75, because before day 0 the time moves the value away from
  // zero.
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0).Days(), -1.25);
  EXPECT_EQ(EncodeDateTime(2024, 2, 29, 18, 0, 0).Days(), 45351.75);
  EXPECT_EQ(DateOf(TDateTime(-1.25)).Days(), -1.0);
  EXPECT_EQ(TimeOf(TDateTime(-1.25)).Days(), 0.25);
  EXPECT_EQ(DateOf(TDateTime(45351.75)).Days(), 45351.0);
  EXPECT_EQ(TimeOf(TDateTime(45351.75)).Days(), 0.75);
}

TEST(Clock, NowIsTodayWithATime) {
  const TDateTime now = Now();
  const TDateTime today = Date();
  EXPECT_EQ(TimeOf(today).Days(), 0.0);
  EXPECT_LE(today.Days(), now.Days());
  // The extra 1e-6 day (about 0.09 s) tolerates the clock passing midnight between the two calls.
  EXPECT_LT(now.Days() - today.Days(), 1.0 + 1e-6);  // allows the clock to pass midnight
  EXPECT_GT(current_year(), 2000);
}

TEST(StrToDate, ShortDateFormatWithItsSeparator) {
  struct Case {
    const char* text;
    bool ok;
    Ymd date;
  };
  // StrToDate reads a date only. Unpadded parts and blanks around them pass, while another
  // separator, trailing text, a five-digit year or an appended time fail.
  const Case cases[] = {
      {"05/03/2024", true, {2024, 3, 5}},
      {"5/3/2024", true, {2024, 3, 5}},
      {"29/02/2024", true, {2024, 2, 29}},
      {"31/12/1899", true, {1899, 12, 31}},
      {"01/01/1800", true, {1800, 1, 1}},
      {" 05 / 03 / 2024 ", true, {2024, 3, 5}},
      {"31/02/2024", false, {}},
      {"29/02/2023", false, {}},
      {"32/01/2024", false, {}},
      {"05/13/2024", false, {}},
      {"00/01/2024", false, {}},
      {"garbage", false, {}},
      {"", false, {}},
      {"05/03/2024x", false, {}},
      {"05-03-2024", false, {}},
      {"05/03/", false, {}},
      {"05/03/12024", false, {}},
      {"05/03/2024 10:00", false, {}},
  };
  for (const Case& c : cases) {
    TDateTime value;
    EXPECT_EQ(TryStrToDate(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(decode_date(value), c.date) << c.text;
      EXPECT_EQ(TimeOf(value).Days(), 0.0) << c.text;
    }
  }
  // The message must quote the text exactly as it was given.
  EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToDate("31/02/2024"); }), "'31/02/2024' não é uma data válida");
}

TEST(StrToDate, ShortYearsAndMissingYear) {
  // Two digits name the year within the 50 years before this one and the 49 after.
  const int year = current_year();
  const int oldest = year - 50;
  auto two_digits = [](int y) {
    std::string text = std::to_string(y % 100);
    return text.size() < 2 ? "0" + text : text;
  };
  EXPECT_EQ(decode_date(StrToDate("01/06/" + two_digits(oldest))).year, oldest);
  EXPECT_EQ(decode_date(StrToDate("01/06/" + two_digits(oldest - 1))).year, oldest + 99);
  EXPECT_EQ(decode_date(StrToDate("01/06/" + two_digits(year))).year, year);
  // Four digits are kept even when small, so 0024 is year 24 and not a year of this century.
  EXPECT_EQ(decode_date(StrToDate("01/06/0024")).year, 24);  // four digits are taken as written
  EXPECT_EQ(decode_date(StrToDate("15/08")), (Ymd{year, 8, 15}));
}

TEST(StrToDate, FollowsTheSettings) {
  SettingsGuard guard;
  // The separator change applies to both writing and reading, so the old '/' form no longer
  // parses.
  FormatSettings().DateSeparator = '-';
  EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), "05-03-2024");
  EXPECT_EQ(decode_date(StrToDate("05-03-2024")), (Ymd{2024, 3, 5}));
  EXPECT_THROW(StrToDate("05/03/2024"), EConvertError);

  // Field order follows ShortDateFormat; an unpadded "3/5" still reads under yyyy/mm/dd and
  // mm/dd/yyyy.
  FormatSettings().ShortDateFormat = "yyyy/mm/dd";
  FormatSettings().DateSeparator = '/';
  EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), "2024/03/05");
  EXPECT_EQ(decode_date(StrToDate("2024/3/5")), (Ymd{2024, 3, 5}));
  FormatSettings().ShortDateFormat = "mm/dd/yyyy";
  EXPECT_EQ(decode_date(StrToDate("3/5/2024")), (Ymd{2024, 3, 5}));
}

TEST(StrToDateTime, DateWithOptionalTime) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Day 45356 is five days after day 45351, which the EncodeDate table gives as 2024-02-29.
  const double day = 45356.0;  // 2024-03-05
  const Case cases[] = {
      {"05/03/2024", true, day},
      {"05/03/2024 14:30:15", true, day + (14 * 3600 + 30 * 60 + 15) / 86400.0},
      {"05/03/2024 14:30", true, day + (14 * 60 + 30) / 1440.0},
      {"05/03/2024 14", true, day + 14 / 24.0},
      {"05/03/2024 14:30:15,250", true, day + (52215250) / 86400000.0},
      {"05/03/2024 02:30 PM", true, day + (14 * 60 + 30) / 1440.0},
      {"05/03/2024 12:00 am", true, day},
      {"14:30", true, (14 * 60 + 30) / 1440.0},
      {"29/12/1899 06:00", true, -1.25},
      {"29/12/1899 18:00:00", true, -1.75},
      {"05/03/2024 25:00", false, 0},
      {"05/03/2024 14:60", false, 0},
      {"05/03/2024 13:00 PM", false, 0},
      {"05/03/2024 14:30 x", false, 0},
      {"31/02/2024 10:00", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    TDateTime value;
    EXPECT_EQ(TryStrToDateTime(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_NEAR(value.Days(), c.value, 1e-9) << c.text;
    }
  }
  EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToDateTime("amanhã"); }), "'amanhã' não é uma data e hora válida");
}

TEST(DateTimeToStr, TimeOnlyWhenNotMidnightAndRoundTrips) {
  struct Case {
    double value;
    const char* text;
  };
  // A time is written only when the value is not midnight. 45356.99999 shows 23:59:59, while
  // 45356.9999999999 rounds to the next midnight and shows a date alone.
  const Case cases[] = {
      {45356.0, "05/03/2024"},
      {45356.0 + (14 * 3600 + 30 * 60 + 15) / 86400.0, "05/03/2024 14:30:15"},
      {45356.99999, "05/03/2024 23:59:59"},
      {45356.9999999999, "06/03/2024"},
      {-1.25, "29/12/1899 06:00:00"},
      {-36522.0, "01/01/1800"},
      {0.5, "30/12/1899 12:00:00"},
  };
  for (const Case& c : cases) {
    const TDateTime value(c.value);
    EXPECT_EQ(DateTimeToStr(value), c.text) << c.value;
    const TDateTime back = StrToDateTime(DateTimeToStr(value));
    EXPECT_EQ(DateTimeToStr(back), c.text) << c.value;
    // The text keeps whole seconds, so reading it back may differ from the value by up to half a
    // second.
    EXPECT_NEAR(back.Days(), c.value, 0.5 / 86400.0 + 1e-9) << c.value;
  }
  EXPECT_EQ(DateToStr(TDateTime(45356.75)), "05/03/2024");
  EXPECT_EQ(TimeToStr(TDateTime(45356.75)), "18:00:00");
}

TEST(DateTimeToStr, OneSecondStepsRoundTrip) {
  // Text keeps whole seconds: every second written and read back is the same second.
  const double starts[] = {45356.0, -2.0};
  for (double start : starts) {
    // Every seventh second is tested, from day 45356 and from day -2 before the base date.
    for (int step = 0; step < 86400; step += 7) {
      const TDateTime value = ComposeDateTime(TDateTime(start), TDateTime(step / 86400.0));
      const TDateTime back = StrToDateTime(DateTimeToStr(value));
      ASSERT_EQ(DateTimeToStr(back), DateTimeToStr(value));
      ASSERT_NEAR(back.Days(), value.Days(), 1e-9) << DateTimeToStr(value);
    }
  }
}

}  // namespace
}  // namespace keldo
