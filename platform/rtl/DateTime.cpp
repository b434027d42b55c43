// Dates as day numbers since 1899-12-30. The integer part of a value is its
// day, counted toward zero, and the absolute value of the fraction is the time
// of that day: -1.25 is 1899-12-29 06:00, not 1899-12-28 18:00. Every decode
// goes through one rounding to the millisecond, so that date and time of a
// value always agree (23:59:59.9996 is the next day's midnight).
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/rtl/CivilDays.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

// Builds the failure message in the session's language. SessionText is handed the Portuguese,
// Spanish and English wording in that order. EncodeDate and IncMonth share this message.
std::string DateEncodeText() {
  return SessionText("Argumento inválido para codificar a data", "Argumento no válido para codificar la fecha",
                     "Invalid argument to date encode");
}

// to_stamp raises this message from both of its range checks, and so does every decoder that goes
// through it.
std::string DateDecodeText() {
  return SessionText("Argumento inválido para decodificar a data", "Argumento no válido para decodificar la fecha",
                     "Invalid argument to date decode");
}

constexpr int64_t kMsPerDay = 86'400'000;
// Day numbers of 0001-01-01 and 9999-12-31.
constexpr int64_t kFirstDay = -693'593;
constexpr int64_t kLastDay = 2'958'465;

// constexpr: dates built by other files' static initializers need it ready.
constexpr int64_t kUnixDay1899 = DaysFromCivil(1899, 12, 30);

// A value split into its day and the milliseconds of that day.
struct Stamp {
  int64_t day = 0;
  int64_t ms = 0;
};

// Splits a value into its day, truncated toward zero, and the milliseconds of the time of day. For
// example, -1.25 gives day -1 and 0.25 × 86,400,000 = 21,600,000 ms, which is 06:00. NaN,
// infinities and values outside the supported years raise EConvertError.
Stamp to_stamp(TDateTime value) {
  const double v = value.Days();
  // The bound is one day wider than the supported range because the rounding below can still carry
  // a value into range. The check also keeps the cast to int64_t within what the type can hold.
  if (!std::isfinite(v) || v < kFirstDay - 1.0 || v > kLastDay + 1.0)
    throw EConvertError(DateDecodeText());
  Stamp s;
  const double whole = std::trunc(v);
  s.day = static_cast<int64_t>(whole);
  // The absolute value of the fraction makes the time of a negative value count forward from its
  // own day, so -1.25 and 1.25 both give 06:00.
  s.ms = std::llround(std::fabs(v - whole) * kMsPerDay);
  // Rounding can reach a full day, for example at 23:59:59.9996. The carry turns that into
  // midnight of the next day, so the date and the time decoded from one value agree.
  if (s.ms >= kMsPerDay) {
    s.ms -= kMsPerDay;
    ++s.day;
  }
  // The rounded day is checked again. A value just outside the range that did not round into it
  // still fails.
  if (s.day < kFirstDay || s.day > kLastDay) throw EConvertError(DateDecodeText());
  return s;
}

struct Parts {
  int year, month, day, hour, minute, second, ms, day_of_week;
};

// Decodes every field in one pass. The weekday is 1 for Sunday up to 7 for Saturday. The double
// modulo keeps it correct for negative days: day 0 gives (6 % 7 + 7) % 7 + 1 = 7, a Saturday, and
// day -1 gives 6, a Friday.
Parts decode(TDateTime value) {
  const Stamp s = to_stamp(value);
  Parts p{};
  // CivilFromDays counts days from 1970-01-01, so the day is shifted by the 1899-12-30 offset
  // first.
  CivilFromDays(s.day + kUnixDay1899, p.year, p.month, p.day);
  p.hour = static_cast<int>(s.ms / 3'600'000);
  p.minute = static_cast<int>(s.ms / 60'000 % 60);
  p.second = static_cast<int>(s.ms / 1000 % 60);
  p.ms = static_cast<int>(s.ms % 1000);
  // 1899-12-30 was a Saturday.
  p.day_of_week = static_cast<int>(((s.day + 6) % 7 + 7) % 7) + 1;
  return p;
}

// Joins a whole day number with a time in [0, 1). Before day 0 the time is subtracted, because the
// fraction of a negative value counts forward from that day: day -1 with 0.25 gives -1.25, which
// decodes as day -1 at 06:00.
TDateTime combine(double date, double time) { return TDateTime(date < 0 ? date - time : date + time); }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Returns 0 for a month outside 1..12. Callers that compare a day against this result therefore
// reject such a month as well.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Rejects years outside 1..9999 and any day the month does not have, such as the 29th of February
// in a year that is not a leap year. The value is then the day count from 1970 minus that of
// 1899-12-30, so 1899-12-30 gives 0 and 1900-01-01 gives 2.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  result = TDateTime(static_cast<double>(DaysFromCivil(year, month, day) - kUnixDay1899));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result)) throw EConvertError(DateEncodeText());
  return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return false;
  // The int64_t factor makes the multiplication by 1000 happen in 64 bits. For example,
  // 06:00:00.000 is 21,600,000 ms, which gives 0.25 of a day.
  const int64_t ms = ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
  result = TDateTime(static_cast<double>(ms) / kMsPerDay);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime result;
  if (!TryEncodeTime(hour, minute, second, millisecond, result))
    throw EConvertError(SessionText("Argumento inválido para codificar a hora",
                                    "Argumento no válido para codificar la hora", "Invalid argument to time encode"));
  return result;
}

// Both halves are validated and raise on their own before they are joined, so a bad time fails
// even when the date is good.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

// Keeps only the whole day of the date and only the absolute fraction of the time, so either
// argument may carry stray parts. The result is then joined through combine.
TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  return combine(std::trunc(date.Days()), std::fabs(time.Days() - std::trunc(time.Days())));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  const Parts p = decode(value);
  year = p.year;
  month = p.month;
  day = p.day;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  const Parts p = decode(value);
  hour = p.hour;
  minute = p.minute;
  second = p.second;
  millisecond = p.ms;
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond) {
  const Parts p = decode(value);
  year = p.year;
  month = p.month;
  day = p.day;
  hour = p.hour;
  minute = p.minute;
  second = p.second;
  millisecond = p.ms;
}

// Each of these accessors decodes the whole value and can raise EConvertError just as the decoders
// do.
int DayOfWeek(TDateTime value) { return decode(value).day_of_week; }
int YearOf(TDateTime value) { return decode(value).year; }
int MonthOf(TDateTime value) { return decode(value).month; }
int DayOf(TDateTime value) { return decode(value).day; }

// Counts months from year 0 as index = year × 12 + (month − 1) + months, then splits the index
// back into a year and a month. For example, 2024-01-31 plus 1 gives index 2024 × 12 + 1, which is
// February 2024. The day is cut to 29 and the original time of day is kept.
TDateTime IncMonth(TDateTime value, int months) {
  const Parts p = decode(DateOf(value));
  const int64_t index = int64_t{p.year} * 12 + (p.month - 1) + months;
  // This is floor division, so a negative index still gives a month in 1..12. Such a year fails
  // the check that follows.
  const int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = static_cast<int>(index - year * 12) + 1;
  if (year < 1 || year > 9999) throw EConvertError(DateEncodeText());
  const int y = static_cast<int>(year);
  return ComposeDateTime(EncodeDate(y, month, std::min(p.day, DaysInMonth(y, month))), TimeOf(value));
}

TDateTime Date() { return DateOf(Now()); }

TDateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm_sec can be 60 during a leap second, and EncodeTime rejects that, so the seconds are capped
  // at 59. Nanoseconds become 0..999 milliseconds.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, std::min(local.tm_sec, 59),
                        static_cast<int>(now.tv_nsec / 1'000'000));
}

// Truncates toward zero to match the rule for days, so -1.25 gives -1.
TDateTime DateOf(TDateTime value) { return TDateTime(std::trunc(value.Days())); }

// Returns the absolute fraction, so -1.25 gives 0.25, the same 06:00 that decode reads.
TDateTime TimeOf(TDateTime value) {
  return TDateTime(std::fabs(value.Days() - std::trunc(value.Days())));
}

// ---- Formatting -------------------------------------------------------------

namespace {

// Pads with leading zeros up to the given width but never cuts the digits off. That is why
// two-digit years are taken modulo 100 before this call.
std::string number(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// Folds only ASCII letters. Bytes of multi-byte characters pass through unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Fails when the text ends before the word does, so a word cut short at the end of the text does
// not match.
bool starts_with_nocase(const std::string& text, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i]; ++i)
    if (at + i >= text.size() || upper(text[at + i]) != upper(word[i])) return false;
  return true;
}

// Whether what follows in the format asks for the 12-hour clock.
bool twelve_hour_follows(const std::string& format, std::size_t from) {
  for (std::size_t i = from; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\'' || c == '"') {
      // Quoted text is skipped, so a quoted "am/pm" does not switch to the 12-hour clock. An
      // unclosed quote ends the search with no match.
      std::size_t close = format.find(c, i + 1);
      if (close == std::string::npos) return false;
      i = close;
    } else if (starts_with_nocase(format, i, "am/pm") || starts_with_nocase(format, i, "a/p") ||
               starts_with_nocase(format, i, "ampm")) {
      return true;
    }
  }
  return false;
}

// Walks a pattern once, appending to out_. Named formats such as ddddd, t and c are expanded by
// recursion through nested.
class DateFormatter {
 public:
  DateFormatter(TDateTime value, const TFormatSettings& settings)
      : parts_(decode(value)), settings_(settings) {}

  // last_token remembers the last letter seen, whether or not it produced output. A pattern of m
  // after h becomes minutes, so in "hh:mm" the m's are minutes, while in "hh:nn:mm" the last
  // letter is n and the m's are months.
  void append(const std::string& format, int level) {
    char last_token = 0;
    std::size_t i = 0;
    while (i < format.size()) {
      const char starter = format[i];
      char token = upper(starter);
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && last_token == 'H') token = 'N';
        last_token = token;
      }
      std::size_t count = 1;
      // A run is made only of the identical character, case included. So "mM" is read as two
      // single-letter runs.
      auto take_run = [&] {
        while (i + count < format.size() && format[i + count] == starter) ++count;
      };
      switch (token) {
        case 'Y':
          take_run();
          // One or two y's give the last two digits of the year. Three or more give four digits.
          out_ += count <= 2 ? number(parts_.year % 100, 2) : number(parts_.year, 4);
          break;
        case 'M':
          take_run();
          // m and mm give the month with no padding or two digits. mmm gives the short name, and
          // four or more m's give the long name.
          if (count <= 2)
            out_ += number(parts_.month, static_cast<int>(count));
          else if (count == 3)
            out_ += settings_.ShortMonthNames[parts_.month - 1];
          else
            out_ += settings_.LongMonthNames[parts_.month - 1];
          break;
        case 'D':
          take_run();
          // d and dd give the day of the month. ddd and dddd give day names indexed by the
          // weekday, Sunday first. ddddd expands to the short date format and longer runs to the
          // long date format.
          if (count <= 2)
            out_ += number(parts_.day, static_cast<int>(count));
          else if (count == 3)
            out_ += settings_.ShortDayNames[parts_.day_of_week - 1];
          else if (count == 4)
            out_ += settings_.LongDayNames[parts_.day_of_week - 1];
          else
            nested(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, level);
          break;
        case 'H': {
          take_run();
          int hour = parts_.hour;
          // With an am/pm marker anywhere later in the pattern, 0 becomes 12 and 13..23 become
          // 1..11.
          if (twelve_hour_follows(format, i + count)) {
            hour %= 12;
            if (hour == 0) hour = 12;
          }
          out_ += number(hour, count >= 2 ? 2 : 1);
          break;
        }
        case 'N':
          take_run();
          out_ += number(parts_.minute, count >= 2 ? 2 : 1);
          break;
        case 'S':
          take_run();
          out_ += number(parts_.second, count >= 2 ? 2 : 1);
          break;
        case 'Z':
          take_run();
          // zz gives an unpadded number just as z does. Only three or more z's pad to three
          // digits.
          out_ += number(parts_.ms, count >= 3 ? 3 : 1);
          break;
        case 'T':
          take_run();
          // A single t expands to the short time format. A run of two or more expands to the long
          // time format.
          nested(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level);
          break;
        case 'C':
          take_run();
          nested(settings_.ShortDateFormat, level);
          // The time is appended only when some part of it is not zero, so a value at exact
          // midnight prints as a date alone.
          if (parts_.hour || parts_.minute || parts_.second || parts_.ms) {
            out_ += ' ';
            nested(settings_.LongTimeFormat, level);
          }
          break;
        case 'A': {
          const bool pm = parts_.hour >= 12;
          // am/pm and a/p copy the pattern's own letters, so the case the caller wrote is kept:
          // "AM/PM" at 15:00 gives "PM". Only ampm uses the strings from the settings.
          if (starts_with_nocase(format, i, "am/pm")) {
            out_.append(format, i + (pm ? 3 : 0), 2);
            count = 5;
          } else if (starts_with_nocase(format, i, "a/p")) {
            out_ += format[i + (pm ? 2 : 0)];
            count = 3;
          } else if (starts_with_nocase(format, i, "ampm")) {
            out_ += pm ? settings_.TimePMString : settings_.TimeAMString;
            count = 4;
          } else {
            out_ += starter;
          }
          break;
        }
        case '/':
          out_ += settings_.DateSeparator;
          break;
        case ':':
          out_ += settings_.TimeSeparator;
          break;
        // Copies the quoted text and steps past the closing quote. For example, "'de'" appends
        // "de" and advances four characters. An unclosed quote copies the rest of the pattern and
        // ends the loop.
        case '\'':
        case '"': {
          std::size_t close = format.find(starter, i + 1);
          std::size_t stop = close == std::string::npos ? format.size() : close;
          out_.append(format, i + 1, stop - i - 1);
          count = stop + 1 - i;
          if (close == std::string::npos) count = stop - i;
          break;
        }
        // Letters with no meaning in a pattern are copied as they stand, just like punctuation.
        default:
          out_ += starter;
          break;
      }
      i += count;
    }
  }

  std::string result() const { return out_; }

 private:
  // The named formats may name one another; two levels are enough and stop a
  // format that names itself.
  void nested(const std::string& format, int level) {
    // The top call runs at level 0, so expansions go at most two levels deep. Below that, a named
    // format adds nothing to the output.
    if (level < 2) append(format, level + 1);
  }

  // The value is decoded once, in the constructor, so a value out of range raises before any text
  // is built.
  Parts parts_;
  // This is a reference, so the settings must outlive the formatter.
  const TFormatSettings& settings_;
  std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value) {
  return FormatDateTime(format, value, FormatSettings());
}

std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings) {
  DateFormatter formatter(value, settings);
  // An empty pattern is treated as "c": the short date, plus the time when it is not midnight.
  formatter.append(format.empty() ? std::string("c") : format, 0);
  return formatter.result();
}

std::string DateToStr(TDateTime value) { return DateToStr(value, FormatSettings()); }
std::string DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(settings.ShortDateFormat, value, settings);
}

std::string TimeToStr(TDateTime value) {
  return FormatDateTime(FormatSettings().LongTimeFormat, value, FormatSettings());
}

std::string DateTimeToStr(TDateTime value) { return DateTimeToStr(value, FormatSettings()); }
std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime("c", value, settings);
}

// ---- Parsing ----------------------------------------------------------------

namespace {

enum class DateOrder { DMY, MDY, YMD };

// The first of d, m or y in the short date format decides the order in which a typed date is read.
// A format with none of them falls back to day-month-year.
DateOrder date_order(const std::string& format) {
  for (char c : format) {
    switch (upper(c)) {
      case 'D': return DateOrder::DMY;
      case 'M': return DateOrder::MDY;
      case 'Y': return DateOrder::YMD;
      default: break;
    }
  }
  return DateOrder::DMY;
}

// Reads the clock on each call. The two-digit year window and dates given without a year both
// follow the current date.
int current_year() {
  int year, month, day;
  DecodeDate(Date(), year, month, day);
  return year;
}

// A cursor over the text, with the original's scanning rules: blanks before a
// number or a separator are skipped, a number has at most four digits.
class Scanner {
 public:
  // Keeps a reference to the text, so the text must outlive the scanner.
  explicit Scanner(const std::string& text) : text_(text) {}

  bool at_end() const { return pos_ >= text_.size(); }
  std::size_t position() const { return pos_; }
  void reset(std::size_t position) { pos_ = position; }

  // Only spaces are skipped. Tabs and other blanks stop the scan.
  void blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  // Reading stops once the value reaches 1000, so "12345" yields 1234 and leaves the "5" unread.
  // The digit count is what lets a caller tell "05" from "0005".
  bool number(int& value, int& digits) {
    blanks();
    std::size_t start = pos_;
    value = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && value < 1000)
      value = value * 10 + (text_[pos_++] - '0');
    digits = static_cast<int>(pos_ - start);
    return digits > 0;
  }

  bool character(char c) {
    blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool word(const std::string& w) {
    blanks();
    // An empty word is refused rather than matching at every position.
    if (w.empty() || !starts_with_nocase(text_, pos_, w.c_str())) return false;
    pos_ += w.size();
    return true;
  }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
};

bool scan_date(Scanner& s, double& result, const TFormatSettings& settings) {
  const DateOrder order = date_order(settings.ShortDateFormat);
  int n1, n2, n3, l1, l2, l3;
  // At least two numbers with a date separator between them are required. A third number is
  // optional.
  if (!(s.number(n1, l1) && s.character(settings.DateSeparator) && s.number(n2, l2))) return false;
  int year, month, day, year_digits;
  if (s.character(settings.DateSeparator)) {
    if (!s.number(n3, l3)) return false;
    switch (order) {
      case DateOrder::DMY: year = n3; year_digits = l3; month = n2; day = n1; break;
      case DateOrder::MDY: year = n3; year_digits = l3; month = n1; day = n2; break;
      default: year = n1; year_digits = l1; month = n2; day = n3; break;
    }
    // Only years typed with at most two digits are moved into the window. For example, with year
    // 2024 and a window of 50 the pivot is 1974: "05" becomes 1905, which is below the pivot, so
    // it turns into 2005, while "80" becomes 1980. With a window of 0 every two-digit year lands
    // in the current century.
    if (year <= 99 && year_digits <= 2) {
      const int pivot = current_year() - settings.TwoDigitYearCenturyWindow;
      year += pivot / 100 * 100;
      if (settings.TwoDigitYearCenturyWindow > 0 && year < pivot) year += 100;
    }
  } else {
    // A day and month with no year take the current year. Both the MDY and YMD orders read the
    // month first here.
    year = current_year();
    if (order == DateOrder::DMY) {
      day = n1;
      month = n2;
    } else {
      month = n1;
      day = n2;
    }
  }
  // Trailing spaces are consumed so that the caller's end-of-text check can pass.
  s.blanks();
  TDateTime date;
  if (!TryEncodeDate(year, month, day, date)) return false;
  result = date.Days();
  return true;
}

bool scan_time(Scanner& s, double& result, const TFormatSettings& settings) {
  int base_hour = -1;
  // Accepts either the marker from the settings or a literal AM or PM, in any case.
  auto scan_half = [&] {
    if (s.word(settings.TimeAMString) || s.word("AM"))
      base_hour = 0;
    else if (s.word(settings.TimePMString) || s.word("PM"))
      base_hour = 12;
  };
  scan_half();
  int hour, minute = 0, second = 0, ms = 0, digits;
  if (!s.number(hour, digits)) return false;
  if (s.character(settings.TimeSeparator)) {
    if (!s.number(minute, digits)) return false;
    if (s.character(settings.TimeSeparator)) {
      if (!s.number(second, digits)) return false;
      // Milliseconds are read only after seconds and the decimal separator. A separator with no
      // digits after it fails the parse.
      if (s.character(settings.DecimalSeparator) && !s.number(ms, digits)) return false;
    }
  }
  // The marker may come before or after the digits, but it is only looked for afterward when none
  // came before.
  if (base_hour < 0) scan_half();
  if (base_hour >= 0) {
    // With a marker, the hour must be in 1..12. 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes
    // 13.
    if (hour == 0 || hour > 12) return false;
    if (hour == 12) hour = 0;
    hour += base_hour;
  }
  s.blanks();
  TDateTime time;
  if (!TryEncodeTime(hour, minute, second, ms, time)) return false;
  result = time.Days();
  return true;
}

// The whole text read by `scan`, or false.
template <typename Scan>
bool ScanWhole(const std::string& text, TDateTime& result, Scan scan) {
  Scanner s(text);
  double value = 0;
  // The scan must consume the entire text. Anything left over, apart from trailing spaces, rejects
  // it.
  if (!scan(s, value) || !s.at_end()) return false;
  result = TDateTime(value);
  return true;
}

// The text by the session's settings, or EConvertError naming it.
template <bool (*TryConvert)(const std::string&, TDateTime&)>
TDateTime Converted(const std::string& text, const char* portuguese, const char* spanish, const char* english) {
  TDateTime result;
  // The template argument picks the conversion. On failure, SessionText is given the offending
  // text together with the three wordings.
  if (!TryConvert(text, result)) throw EConvertError(SessionText(portuguese, spanish, english, {text}));
  return result;
}

}  // namespace

bool TryStrToDate(const std::string& text, TDateTime& result) {
  return TryStrToDate(text, result, FormatSettings());
}

bool TryStrToDate(const std::string& text, TDateTime& result, const TFormatSettings& settings) {
  return ScanWhole(text, result, [&](Scanner& s, double& date) { return scan_date(s, date, settings); });
}

TDateTime StrToDate(const std::string& text) {
  return Converted<TryStrToDate>(text, "'%s' não é uma data válida", "'%s' no es una fecha válida",
                                 "'%s' is not a valid date");
}

bool TryStrToTime(const std::string& text, TDateTime& result) {
  return TryStrToTime(text, result, FormatSettings());
}

bool TryStrToTime(const std::string& text, TDateTime& result, const TFormatSettings& settings) {
  return ScanWhole(text, result, [&](Scanner& s, double& time) { return scan_time(s, time, settings); });
}

TDateTime StrToTime(const std::string& text) {
  return Converted<TryStrToTime>(text, "'%s' não é uma hora válida", "'%s' no es una hora válida",
                                 "'%s' is not a valid time");
}

bool TryStrToDateTime(const std::string& text, TDateTime& result) {
  return TryStrToDateTime(text, result, FormatSettings());
}

bool TryStrToDateTime(const std::string& text, TDateTime& result, const TFormatSettings& settings) {
  Scanner s(text);
  double date = 0, time = 0;
  // A date, optionally followed by a time, must use up the whole text. The parts are joined
  // through combine, so "30/12/1899 06:00" gives 0.25.
  if (scan_date(s, date, settings) && (s.at_end() || (scan_time(s, time, settings) && s.at_end()))) {
    result = combine(date, time);
    return true;
  }
  // When the text does not read as a date, it is retried from the start as a time alone, with a
  // fresh scanner.
  return TryStrToTime(text, result, settings);
}

TDateTime StrToDateTime(const std::string& text) {
  return Converted<TryStrToDateTime>(text, "'%s' não é uma data e hora válida", "'%s' no es una fecha y hora válida",
                                     "'%s' is not a valid date and time");
}

}  // namespace keldo
