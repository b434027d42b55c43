// Civil-date conversions after the well-known days-from-civil algorithm; the
// epoch 1899-12-30 lies 25569 days before 1970-01-01.
#include "keldo_db/DayNumber.h"

#include <ctime>

namespace keldo::daynum {
namespace {

constexpr long kUnixEpochDay = 25569;

long DaysFromCivil(long y, unsigned m, unsigned d) {
  // January and February are counted as months 11 and 12 of the previous year, so the leap day
  // falls at the end of the computed year and the day-of-year formula needs no leap test.
  y -= m <= 2;
  // Floor division for negative years, so 399 BC and 1 BC land in the same 400-year era instead of
  // rounding toward zero.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives (153*0+2)/5+0 = 0, and 1 January (m=1, month index
  // 10) gives 1532/5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The offset makes 1970-01-01 come out as 0: there y=1969, era=4, yoe=369, doy=306, doe=135080,
  // and 4*146097+135080 = 719468.
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// Inverse of DaysFromCivil: z is days since 1970-01-01, and the date is written to y, m and d.
void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  // Floor division again, so negative day counts fall into the earlier era.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Converts the March-based month index back: indexes 0..9 are March..December, and 10 and 11 are
  // January and February.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the next civil year, undoing the shift at the top of
  // DaysFromCivil.
  y = static_cast<int>(yy + (m <= 2));
}

}  // namespace

// month must be 1..12, since it indexes kDays directly.
int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

double FromCivil(int year, int month, int day) {
  // DaysFromCivil counts from 1970-01-01, so adding kUnixEpochDay rebases the count on the stored
  // epoch.
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                             kUnixEpochDay);
}

double FromCivil(const Civil& c) {
  // The time of day becomes a fraction of 86400 seconds; 12:00:00 adds 43200/86400 = 0.5.
  return FromCivil(c.year, c.month, c.day) + (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0;
}

Civil ToCivil(double days) {
  // Work in whole seconds so that 23:59:59.6 does not print as 23:59:60.
  const long long total = std::llround(days * 86400.0);
  // Division truncates toward zero, so a negative total leaves a negative remainder that is
  // corrected below.
  long long whole = total / 86400;
  long long secs = total % 86400;
  // Example: total = -3600 gives whole 0 and secs -3600, which becomes whole -1 and secs 82800,
  // that is 23:00 of the previous day.
  if (secs < 0) {
    secs += 86400;
    --whole;
  }
  Civil c;
  // Subtracts kUnixEpochDay to get the 1970-based count that CivilFromDays expects.
  CivilFromDays(static_cast<long>(whole - kUnixEpochDay), c.year, c.month, c.day);
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  return c;
}

double FirstOfMonth(double days) {
  // Truncating first keeps a time close to midnight from rounding into the next day; the result
  // carries no time of day.
  const Civil c = ToCivil(Trunc(days));
  return FromCivil(c.year, c.month, 1);
}

double LastOfMonth(double days) {
  const double day = Trunc(days);
  const Civil c = ToCivil(day);
  // Adds back only the fraction that Trunc removed, so the time of day survives the move to the
  // month end.
  return FromCivil(c.year, c.month, DaysInMonth(c.year, c.month)) + (days - day);
}

double AddMonths(double days, int months) {
  const double day = Trunc(days);
  const double time = days - day;
  const Civil c = ToCivil(day);
  // Decided before the move: a start on the month's last day always ends on the target month's
  // last day.
  const bool last = c.day == DaysInMonth(c.year, c.month);
  // Months counted from year 0; the floor division below keeps negative indexes right, for example
  // index -1 gives year -1, month 12.
  long index = static_cast<long>(c.year) * 12 + (c.month - 1) + months;
  const int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
  const int month = static_cast<int>(index - static_cast<long>(year) * 12) + 1;
  const int dim = DaysInMonth(year, month);
  // Example: 2024-01-31 plus one month has index 24289, so year 2024, month 2, dim 29; last is
  // true, giving 2024-02-29.
  const int d = last || c.day > dim ? dim : c.day;
  return FromCivil(year, month, d) + time;
}

double LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // POSIX localtime_r fills local in the process's local time zone without sharing a static
  // buffer.
  localtime_r(&now, &local);
  Civil c;
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  c.year = local.tm_year + 1900;
  c.month = local.tm_mon + 1;
  c.day = local.tm_mday;
  c.hour = local.tm_hour;
  c.minute = local.tm_min;
  c.second = local.tm_sec;
  return FromCivil(c);
}

}  // namespace keldo::daynum
