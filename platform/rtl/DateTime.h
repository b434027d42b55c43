// Dates and times as the original run time keeps them: days since 1899-12-30
// in a double, the fraction being the time of day. A distinct type so that a
// Variant knows a date from a plain real.
#pragma once

#include <compare>
#include <string>
#include <type_traits>

namespace keldo {

struct TFormatSettings;

class TDateTime {
 public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : days_(days) {}
  constexpr double Days() const { return days_; }
  constexpr operator double() const { return days_; }

  // Templates, so that `date + 1` picks these over the built-in double + int
  // that the conversion to double would offer as well.
  template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
  constexpr TDateTime operator+(N days) const { return TDateTime(days_ + static_cast<double>(days)); }
  template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
  constexpr TDateTime operator-(N days) const { return TDateTime(days_ - static_cast<double>(days)); }
  template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
  constexpr TDateTime& operator+=(N days) { days_ += static_cast<double>(days); return *this; }
  template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
  constexpr TDateTime& operator-=(N days) { days_ -= static_cast<double>(days); return *this; }
  constexpr double operator-(TDateTime other) const { return days_ - other.days_; }
  constexpr auto operator<=>(const TDateTime&) const = default;

 private:
  double days_ = 0.0;
};

// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
// Date and time in one value; before 1899-12-30 the time is subtracted, since
// the fraction of a negative value counts forward from its own day.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond = 0);
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
// Decoding rounds to the millisecond; a time that rounds to midnight belongs
// to the next day. Values outside 0001-01-01..9999-12-31 raise EConvertError.
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
int DayOfWeek(TDateTime value);  // 1 = Sunday ... 7 = Saturday
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
// Months later (or earlier when negative), the day cut to the length of the
// month reached (31/01 + 1 month is 29/02 in a leap year); the time is kept.
TDateTime IncMonth(TDateTime value, int months = 1);

// The local clock.
TDateTime Date();
TDateTime Now();

TDateTime DateOf(TDateTime value);  // the day, time cut off
TDateTime TimeOf(TDateTime value);  // the time of day, 0 <= t < 1 (also before 1899-12-30)

// Text forms with the process-wide format settings (ShortDateFormat, separators).
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);  // date, and the time when it is not midnight
TDateTime StrToDate(const std::string& text);      // EConvertError when not a date
TDateTime StrToDateTime(const std::string& text);  // EConvertError when not a date
bool TryStrToDate(const std::string& text, TDateTime& result);
bool TryStrToDateTime(const std::string& text, TDateTime& result);
TDateTime StrToTime(const std::string& text);  // EConvertError when not a time
bool TryStrToTime(const std::string& text, TDateTime& result);
// The same with settings of the caller's own.
std::string DateToStr(TDateTime value, const TFormatSettings& settings);
std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings);
bool TryStrToDate(const std::string& text, TDateTime& result, const TFormatSettings& settings);
bool TryStrToDateTime(const std::string& text, TDateTime& result, const TFormatSettings& settings);
bool TryStrToTime(const std::string& text, TDateTime& result, const TFormatSettings& settings);

// Pattern letters: d dd ddd dddd (ddddd short date, dddddd long date),
// m mm mmm mmmm (minutes right after h or hh), yy yyyy, h hh, n nn, s ss,
// z zzz, t tt, am/pm a/p ampm, c (short date and long time), / and : as the
// separators of the settings, '...' and "..." literal.
std::string FormatDateTime(const std::string& format, TDateTime value);
std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& settings);

}  // namespace keldo
