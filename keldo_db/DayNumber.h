// Calendar arithmetic on the day numbers the database stores for dates: days
// since 1899-12-30 in a double, the fraction being the time of day. Kept apart
// from the run-time library so that the database side depends on SQLite only.
#pragma once

#include <cmath>

namespace keldo::daynum {

struct Civil {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Whole days from the civil date (proleptic Gregorian calendar).
double FromCivil(int year, int month, int day);
double FromCivil(const Civil& c);  // with the time of day, to the second
Civil ToCivil(double days);       // rounded to the nearest second

inline double Trunc(double days) { return std::floor(days); }
double FirstOfMonth(double days);
double LastOfMonth(double days);  // the last day, keeping the time of day
// Oracle's ADD_MONTHS: the same day in the other month, the month's last day
// when the day does not exist there or when the start is a month's last day.
double AddMonths(double days, int months);
int DaysInMonth(int year, int month);

// The local clock to the second.
double LocalNow();

}  // namespace keldo::daynum
