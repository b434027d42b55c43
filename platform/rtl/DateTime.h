// Dates and times as the original run time keeps them: days since 1899-12-30
// in a double, the fraction being the time of day. A distinct type so that a
// Variant knows a date from a plain real.
#pragma once

#include <compare>
#include <string>

namespace keldo {

struct TFormatSettings;

class TDateTime {
 public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : days_(days) {}
  constexpr double Days() const { return days_; }
  constexpr operator double() const { return days_; }

  constexpr TDateTime operator+(double days) const { return TDateTime(days_ + days); }
  constexpr TDateTime operator-(double days) const { return TDateTime(days_ - days); }
  constexpr double operator-(TDateTime other) const { return days_ - other.days_; }
  constexpr auto operator<=>(const TDateTime&) const = default;

 private:
  double days_ = 0.0;
};

// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The local clock.
TDateTime Date();
TDateTime Now();

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// Text forms with the process-wide format settings (ShortDateFormat, separators).
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);  // date, and the time when it is not midnight
TDateTime StrToDate(const std::string& text);      // EConvertError when not a date
TDateTime StrToDateTime(const std::string& text);  // EConvertError when not a date
bool TryStrToDate(const std::string& text, TDateTime& result);
bool TryStrToDateTime(const std::string& text, TDateTime& result);

// Pattern letters: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss,
// z zzz, am/pm, c (short date and long time), / and : as the separators of the
// settings, '...' and "..." literal.
std::string FormatDateTime(const std::string& format, TDateTime value);
std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& settings);

}  // namespace keldo
