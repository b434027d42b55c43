// Oracle's built-ins on SQLite values. Oracle has no empty text: a function
// whose result would be '' answers NULL, and NULL arguments give NULL except
// where Oracle says otherwise (NVL, DECODE, CONCAT, REPLACE). Texts are
// UTF-8 and positions count characters, not bytes.
#include "platform/db/sqlite/OracleBuiltins.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/sqlite/OracleNumber.h"
#include "platform/rtl/CivilDays.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace oracle_date {

namespace {

constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

double FromCivil(int year, int month, int day) { return static_cast<double>(DaysFromCivil(year, month, day) - kEpoch); }

void ToCivil(double days, int& year, int& month, int& day) {
  CivilFromDays(static_cast<int64_t>(std::floor(days)) + kEpoch, year, month, day);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return kDays[(month - 1) % 12];
}

}  // namespace oracle_date

namespace {

using oracle_date::DaysInMonth;
using oracle_date::FromCivil;
using oracle_date::ToCivil;

using Nls = OracleNls;

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// A failure inside a function, reported with Oracle's text.
struct OracleError {
  std::string text;
};

[[noreturn]] void Fail(std::string text) { throw OracleError{std::move(text)}; }

Nls& SettingsOf(sqlite3_context* ctx) { return **static_cast<std::shared_ptr<Nls>*>(sqlite3_user_data(ctx)); }

bool IsNull(sqlite3_value* value) { return sqlite3_value_type(value) == SQLITE_NULL; }
bool IsNumeric(sqlite3_value* value) {
  int type = sqlite3_value_type(value);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// ---- numbers

// The longest text SQL holds (VARCHAR2, in bytes).
constexpr size_t kMaxText = 4000;

[[noreturn]] void ConcatenationTooLong() { Fail("ORA-01489: result of string concatenation is too long"); }

// Oracle's text of a number without a mask (OracleNumber::Text); the
// session's decimal character.
std::string NumberText(const OracleNumber& value, const Nls& nls) {
  if (!value.FitsDouble()) Fail("ORA-01426: numeric overflow");
  return value.Text(nls.decimal);
}

// A value as Oracle turns it into text: numbers by the session's decimal character.
std::string TextOf(sqlite3_value* value, const Nls& nls) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      if (!std::isfinite(sqlite3_value_double(value))) Fail("ORA-01426: numeric overflow");
      return NumberText(OracleNumberOfValue(value), nls);
    case SQLITE_NULL:
      return {};
    default: {
      const unsigned char* text = sqlite3_value_text(value);
      return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(value)))
                  : std::string();
    }
  }
}

std::string TextOf(sqlite3_context* ctx, sqlite3_value* value) { return TextOf(value, SettingsOf(ctx)); }

// Bytes of a value's text without making it, for the bounds of texts.
size_t TextBytes(sqlite3_value* value, const Nls& nls) {
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_TEXT || type == SQLITE_BLOB) return static_cast<size_t>(sqlite3_value_bytes(value));
  return TextOf(value, nls).size();
}

std::string Trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

// A text read as a number, as Oracle's TO_NUMBER without a mask reads it:
// blanks around, a sign, digits with at most one decimal character (the
// session's only: in a ',.' session "2.5" is no number), an exponent; all of
// its digits, up to 34. `integral`: no decimal character and no exponent.
OracleNumber ParseDecimal(std::string_view raw, const Nls& nls, bool* integral = nullptr) {
  const std::string trimmed = Trimmed(raw);
  const std::optional<OracleNumber> number = OracleNumber::Parse(trimmed, nls.decimal);
  if (!number) Fail("ORA-01722: invalid number");
  if (!number->FitsDouble()) Fail("ORA-01426: numeric overflow");
  if (integral) *integral = trimmed.find_first_of(std::string("eE") + nls.decimal) == std::string::npos;
  return *number;
}

double ParseNumber(std::string_view raw, const Nls& nls, bool* integral = nullptr) {
  return ParseDecimal(raw, nls, integral).ToDouble();
}

// A value read as a NUMBER: a number as the decimal it stands for, a text
// by the session's NLS. `integral`: an INTEGER, or a text without fraction
// or exponent.
OracleNumber DecimalOf(sqlite3_value* value, const Nls& nls, bool* integral = nullptr) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      if (integral) *integral = true;
      return OracleNumber::Integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      if (integral) *integral = false;
      if (!std::isfinite(sqlite3_value_double(value))) Fail("ORA-01426: numeric overflow");
      return OracleNumberOfValue(value);
    default:
      return ParseDecimal(TextOf(value, nls), nls, integral);
  }
}

double NumberOf(sqlite3_value* value, const Nls& nls) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return static_cast<double>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    default:
      return ParseNumber(TextOf(value, nls), nls);
  }
}

int64_t IntegerOf(sqlite3_value* value, const Nls& nls) {
  if (sqlite3_value_type(value) == SQLITE_INTEGER) return sqlite3_value_int64(value);
  double number = std::trunc(NumberOf(value, nls));
  if (!(std::fabs(number) < 9e18)) Fail("ORA-01426: numeric overflow");
  return static_cast<int64_t>(number);
}

// A NUMBER result: an INTEGER when `as_integer` and it is a whole number in
// 64 bits, otherwise a REAL with its exact digits carried beside it.
void ResultDecimal(sqlite3_context* ctx, const OracleNumber& value, bool as_integer) {
  if (!value.FitsDouble()) Fail("ORA-01426: numeric overflow");
  // No negative zero (-0 * 5).
  ResultOracleNumber(ctx, value.IsZero() ? OracleNumber() : value, as_integer);
}

void ResultText(sqlite3_context* ctx, const std::string& text) {
  if (text.empty()) {
    sqlite3_result_null(ctx);  // Oracle's empty text is NULL
  } else {
    sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

// ---- UTF-8 characters

std::vector<size_t> CharStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

// Bytes of characters [first, first + count) of `text` (0-based, clamped).
std::string Chars(std::string_view text, const std::vector<size_t>& starts, size_t first, size_t count) {
  if (first >= starts.size()) return {};
  size_t begin = starts[first];
  size_t last = first + count;
  size_t end = last >= starts.size() ? text.size() : starts[last];
  return std::string(text.substr(begin, end - begin));
}

std::string ChangeCase(std::string_view text, bool upper) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(result[i]);
    if (c < 0x80) {
      result[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    } else if (c == 0xC3 && i + 1 < result.size()) {
      // Latin-1 letters: U+00E0..U+00FE lower, U+00C0..U+00DE upper (not the signs × and ÷).
      unsigned char next = static_cast<unsigned char>(result[i + 1]);
      if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) result[i + 1] = static_cast<char>(next - 0x20);
      if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97) result[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return result;
}

// ---- dates

struct Moment {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

// Oracle's dates run from 4712 BC to the end of 9999; a day number outside
// (or no number at all) is no date.
void CheckDay(double days) {
  static const double first = FromCivil(-4712, 1, 1);
  static const double end = FromCivil(10000, 1, 1);
  if (!(days >= first && days < end)) Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

Moment Split(double days) {
  CheckDay(days);
  Moment m;
  ToCivil(days, m.year, m.month, m.day);
  // One-second resolution, rounded so that 0.99999 day stays 23:59:59.
  double seconds = std::round((days - std::floor(days)) * 86400.0);
  if (seconds >= 86400) seconds = 86399;
  int s = static_cast<int>(seconds);
  m.hour = s / 3600;
  m.minute = s / 60 % 60;
  m.second = s % 60;
  return m;
}

double Join(const Moment& m) { return FromCivil(m.year, m.month, m.day) + (m.hour * 3600 + m.minute * 60 + m.second) / 86400.0; }

double TimeFraction(double days) { return days - std::floor(days); }

int DayOfWeek(double days) {  // 1 = Sunday
  CheckDay(days);
  int64_t whole = static_cast<int64_t>(std::floor(days));
  // 1899-12-30 was a Saturday.
  return static_cast<int>(((whole % 7) + 7 + 6) % 7) + 1;
}

const char* const kMonthsEn[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kMonthsPt[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                 "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const kDaysEn[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const kDaysPt[] = {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                               "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"};

std::string Abbreviated(const char* name) { return Chars(name, CharStarts(name), 0, 3); }

// Upper, Capitalised or lower as the mask element is written.
std::string Cased(const std::string& upper, std::string_view element) {
  if (element.size() >= 2 && std::islower(static_cast<unsigned char>(element[0]))) return ChangeCase(upper, false);
  if (element.size() >= 2 && std::islower(static_cast<unsigned char>(element[1]))) {
    std::vector<size_t> starts = CharStarts(upper);
    return Chars(upper, starts, 0, 1) + ChangeCase(Chars(upper, starts, 1, starts.size()), false);
  }
  return upper;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

// Date mask elements, longest first so that HH24 wins over HH and MONTH over MON and MM.
constexpr std::string_view kDateElements[] = {"SYYYY", "YYYY", "RRRR", "MONTH", "HH24", "HH12", "YYY", "MON", "DAY",
                                             "DDD",   "YY",   "RR",   "MM",    "DD",   "DY",   "HH",  "MI",  "SS",
                                             "AM",    "PM",   "A.M.", "P.M.",  "FM",   "IW",   "Y",   "Q",   "D",   "J"};

std::string_view DateElementAt(std::string_view mask, size_t at) {
  for (std::string_view element : kDateElements) {
    if (StartsWithNoCase(mask, at, element)) return element;
  }
  return {};
}

std::string Padded(int64_t value, int width, bool fill) {
  std::string text = std::to_string(value);
  if (fill && static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return text;
}

// ISO 8601: weeks begin on Monday, and week 1 holds the year's first Thursday.
int IsoWeek(double days) {
  const double day = std::floor(days);
  const double thursday = day - (DayOfWeek(days) + 5) % 7 + 3;
  int year = 0, month = 0, day_of_month = 0;
  ToCivil(thursday, year, month, day_of_month);
  return static_cast<int>((thursday - FromCivil(year, 1, 1)) / 7) + 1;
}

std::string FormatDate(double days, std::string_view mask, const Nls& nls) {
  const Moment m = Split(days);
  std::string out;
  bool fill = true;  // FM toggles the padding of the elements that follow
  for (size_t i = 0; i < mask.size();) {
    // Names are longer than their elements: a long mask could make a text beyond SQL's.
    if (out.size() > kMaxText) Fail("ORA-01801: date format is too long for internal buffer");
    if (mask[i] == '"') {
      size_t close = mask.find('"', i + 1);
      if (close == std::string_view::npos) Fail("ORA-01861: literal does not match format string");
      out += mask.substr(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    std::string_view element = DateElementAt(mask, i);
    if (element.empty()) {
      if (std::isalpha(static_cast<unsigned char>(mask[i]))) Fail("ORA-01821: date format not recognized");
      out += mask[i++];
      continue;
    }
    std::string_view written = mask.substr(i, element.size());
    i += element.size();
    const char* const* months = nls.portuguese ? kMonthsPt : kMonthsEn;
    const char* const* weekdays = nls.portuguese ? kDaysPt : kDaysEn;
    if (element == "FM") {
      fill = !fill;
    } else if (element == "YYYY" || element == "RRRR" || element == "SYYYY") {
      out += Padded(m.year, 4, fill);
    } else if (element == "YYY") {
      out += Padded(m.year % 1000, 3, true);
    } else if (element == "YY" || element == "RR") {
      out += Padded(m.year % 100, 2, true);
    } else if (element == "Y") {
      out += std::to_string(m.year % 10);
    } else if (element == "MM") {
      out += Padded(m.month, 2, fill);
    } else if (element == "MONTH") {
      std::string name = Cased(months[m.month - 1], written);
      if (fill) {
        size_t width = nls.portuguese ? 9 : 9;
        size_t length = CharStarts(name).size();
        if (length < width) name.append(width - length, ' ');
      }
      out += name;
    } else if (element == "MON") {
      out += Cased(Abbreviated(months[m.month - 1]), written);
    } else if (element == "DD") {
      out += Padded(m.day, 2, fill);
    } else if (element == "DDD") {
      out += Padded(static_cast<int64_t>(std::floor(days) - FromCivil(m.year, 1, 1)) + 1, 3, fill);
    } else if (element == "D") {
      out += std::to_string(DayOfWeek(days));
    } else if (element == "DAY") {
      out += Cased(weekdays[DayOfWeek(days) - 1], written);
    } else if (element == "DY") {
      out += Cased(Abbreviated(weekdays[DayOfWeek(days) - 1]), written);
    } else if (element == "HH24") {
      out += Padded(m.hour, 2, fill);
    } else if (element == "HH" || element == "HH12") {
      int hour = m.hour % 12;
      out += Padded(hour == 0 ? 12 : hour, 2, fill);
    } else if (element == "MI") {
      out += Padded(m.minute, 2, fill);
    } else if (element == "SS") {
      out += Padded(m.second, 2, fill);
    } else if (element == "AM" || element == "PM") {
      out += m.hour < 12 ? "AM" : "PM";
    } else if (element == "A.M." || element == "P.M.") {
      out += m.hour < 12 ? "A.M." : "P.M.";
    } else if (element == "Q") {
      out += std::to_string((m.month - 1) / 3 + 1);
    } else if (element == "J") {
      out += std::to_string(static_cast<int64_t>(std::floor(days)) + 2415019);
    } else if (element == "IW") {
      out += Padded(IsoWeek(days), 2, fill);
    }
  }
  if (out.size() > kMaxText) Fail("ORA-01801: date format is too long for internal buffer");
  return out;
}

int CurrentYearMonth(int& month) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  month = local.tm_mon + 1;
  return local.tm_year + 1900;
}

// Oracle's lenient reading: punctuation in the mask matches any punctuation
// (or none) in the text, and numbers may be shorter than their element.
double ParseDate(std::string_view text, std::string_view mask, const Nls& nls) {
  Moment m;
  int current_month = 1;
  m.year = CurrentYearMonth(current_month);
  m.month = current_month;
  m.day = 1;
  bool pm = false, has_meridian = false, twelve_hour = false;
  size_t t = 0;
  auto skip_separators = [&]() {
    while (t < text.size() && !std::isalnum(static_cast<unsigned char>(text[t])) &&
           static_cast<unsigned char>(text[t]) < 0x80) {
      ++t;
    }
  };
  auto read_number = [&](int width) {
    skip_separators();
    bool negative = false;
    if (t < text.size() && (text[t] == '-' || text[t] == '+')) negative = text[t++] == '-';
    if (t >= text.size() || !std::isdigit(static_cast<unsigned char>(text[t]))) {
      Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    }
    int64_t value = 0;
    int digits = 0;
    while (t < text.size() && digits < width && std::isdigit(static_cast<unsigned char>(text[t]))) {
      value = value * 10 + (text[t++] - '0');
      ++digits;
    }
    return negative ? -value : value;
  };
  auto read_name = [&](const char* const* names, int count, bool abbreviated) {
    skip_separators();
    for (int k = 0; k < count; ++k) {
      std::string name = abbreviated ? Abbreviated(names[k]) : std::string(names[k]);
      std::string candidate = ChangeCase(text.substr(t, name.size()), true);
      if (candidate == name) {
        t += name.size();
        return k + 1;
      }
    }
    Fail("ORA-01843: not a valid month");
  };
  for (size_t i = 0; i < mask.size();) {
    if (mask[i] == '"') {
      size_t close = mask.find('"', i + 1);
      if (close == std::string_view::npos) Fail("ORA-01861: literal does not match format string");
      std::string_view literal = mask.substr(i + 1, close - i - 1);
      skip_separators();
      if (text.substr(t, literal.size()) == literal) t += literal.size();
      i = close + 1;
      continue;
    }
    std::string_view element = DateElementAt(mask, i);
    if (element.empty()) {
      if (std::isalpha(static_cast<unsigned char>(mask[i]))) Fail("ORA-01821: date format not recognized");
      ++i;
      skip_separators();
      continue;
    }
    i += element.size();
    if (t >= text.size()) break;  // the rest of the mask takes its defaults
    if (element == "FM") continue;
    if (element == "YYYY" || element == "SYYYY") {
      m.year = static_cast<int>(read_number(4));
    } else if (element == "RRRR") {
      size_t before = t;
      m.year = static_cast<int>(read_number(4));
      skip_separators();
      if (t - before <= 2) m.year += m.year < 50 ? 2000 : 1900;
    } else if (element == "YY" || element == "RR") {
      int year = static_cast<int>(read_number(2));
      if (element == "RR") {
        m.year = year + (year < 50 ? 2000 : 1900);
      } else {
        m.year = m.year / 100 * 100 + year;
      }
    } else if (element == "MM") {
      m.month = static_cast<int>(read_number(2));
    } else if (element == "MONTH") {
      m.month = read_name(nls.portuguese ? kMonthsPt : kMonthsEn, 12, false);
    } else if (element == "MON") {
      m.month = read_name(nls.portuguese ? kMonthsPt : kMonthsEn, 12, true);
    } else if (element == "DD") {
      m.day = static_cast<int>(read_number(2));
    } else if (element == "HH24") {
      m.hour = static_cast<int>(read_number(2));
      if (m.hour > 23) Fail("ORA-01850: hour must be between 0 and 23");
    } else if (element == "HH" || element == "HH12") {
      m.hour = static_cast<int>(read_number(2));
      twelve_hour = true;
      if (m.hour < 1 || m.hour > 12) Fail("ORA-01849: hour must be between 1 and 12");
    } else if (element == "MI") {
      m.minute = static_cast<int>(read_number(2));
      if (m.minute > 59) Fail("ORA-01851: minutes must be between 0 and 59");
    } else if (element == "SS") {
      m.second = static_cast<int>(read_number(2));
      if (m.second > 59) Fail("ORA-01852: seconds must be between 0 and 59");
    } else if (element == "AM" || element == "PM" || element == "A.M." || element == "P.M.") {
      skip_separators();
      std::string word = ChangeCase(text.substr(t, 2), true);
      if (word != "AM" && word != "PM") Fail("ORA-01855: AM/A.M. or PM/P.M. required");
      pm = word == "PM";
      has_meridian = true;
      t += 2;
      if (t < text.size() && text[t] == '.') ++t;
    } else if (element == "J") {
      const double days = static_cast<double>(read_number(7)) - 2415019;
      CheckDay(days);
      ToCivil(days, m.year, m.month, m.day);
    } else if (element == "IW") {
      Fail("ORA-01820: format code cannot appear in date input format");
    } else {
      Fail("ORA-01821: date format not recognized");
    }
  }
  skip_separators();
  while (t < text.size() && std::isspace(static_cast<unsigned char>(text[t]))) ++t;
  if (t < text.size()) Fail("ORA-01830: date format picture ends before converting entire input string");
  if (twelve_hour && has_meridian) m.hour = m.hour % 12 + (pm ? 12 : 0);
  if (m.year < -4712 || m.year > 9999 || m.year == 0) Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  if (m.month < 1 || m.month > 12) Fail("ORA-01843: not a valid month");
  if (m.day < 1 || m.day > 31) Fail("ORA-01847: day of month must be between 1 and last day of month");
  if (m.day > DaysInMonth(m.year, m.month)) Fail("ORA-01839: date not valid for month specified");
  return Join(m);
}

double DateOf(sqlite3_value* value, const Nls& nls) {
  if (IsNumeric(value)) return sqlite3_value_double(value);
  return ParseDate(TextOf(value, nls), nls.date_format, nls);
}

double TruncDate(double days, std::string format) {
  format = Trimmed(ChangeCase(format, true));
  Moment m = Split(days);
  if (format == "DD" || format == "DDD" || format == "J") return std::floor(days);
  if (format == "MM" || format == "MON" || format == "MONTH" || format == "RM") return FromCivil(m.year, m.month, 1);
  if (format == "YYYY" || format == "YEAR" || format == "SYYYY" || format == "SYEAR" || format == "YYY" ||
      format == "YY" || format == "Y" || format == "RRRR" || format == "RR") {
    return FromCivil(m.year, 1, 1);
  }
  if (format == "Q") return FromCivil(m.year, (m.month - 1) / 3 * 3 + 1, 1);
  if (format == "HH" || format == "HH12" || format == "HH24") return std::floor(days) + m.hour / 24.0;
  if (format == "MI") return std::floor(days) + (m.hour * 60 + m.minute) / 1440.0;
  if (format == "D" || format == "DY" || format == "DAY") return std::floor(days) - (DayOfWeek(days) - 1);
  if (format == "IW") return std::floor(days) - ((DayOfWeek(days) + 5) % 7);
  Fail("ORA-01899: bad precision specifier");
}

double RoundDate(double days, const std::string& raw) {
  std::string format = Trimmed(ChangeCase(raw, true));
  Moment m = Split(days);
  if (format == "DD" || format == "DDD" || format == "J") return std::floor(days + 0.5);
  if (format == "MM" || format == "MON" || format == "MONTH" || format == "RM") {
    if (m.day < 16) return FromCivil(m.year, m.month, 1);
    return m.month == 12 ? FromCivil(m.year + 1, 1, 1) : FromCivil(m.year, m.month + 1, 1);
  }
  if (format == "YYYY" || format == "YEAR" || format == "SYYYY" || format == "SYEAR" || format == "YYY" ||
      format == "YY" || format == "Y" || format == "RRRR" || format == "RR") {
    return FromCivil(m.month < 7 ? m.year : m.year + 1, 1, 1);
  }
  // A quarter rounds up from the sixteenth day of its second month.
  if (format == "Q") {
    const int first = (m.month - 1) / 3 * 3 + 1;
    const bool up = m.month - first == 2 || (m.month - first == 1 && m.day >= 16);
    if (!up) return FromCivil(m.year, first, 1);
    return first == 10 ? FromCivil(m.year + 1, 1, 1) : FromCivil(m.year, first + 3, 1);
  }
  // A week rounds to the nearest first day of a week: from its middle (the
  // fourth day at noon) on, to the next one.
  if (format == "D" || format == "DY" || format == "DAY" || format == "IW") return TruncDate(days + 3.5, format);
  if (format == "HH" || format == "HH12" || format == "HH24") return std::floor(days * 24 + 0.5) / 24.0;
  if (format == "MI") return std::floor(days * 1440 + 0.5) / 1440.0;
  Fail("ORA-01899: bad precision specifier");
}

double AddMonths(double days, int64_t months) {
  Moment m = Split(days);
  // Beyond the span of Oracle's years every count fails alike; within it the sum cannot overflow.
  if (months > 12 * 20000 || months < -12 * 20000) {
    Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  }
  const bool last_day = m.day == DaysInMonth(m.year, m.month);
  int64_t index = static_cast<int64_t>(m.year) * 12 + (m.month - 1) + months;
  int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
  int month = static_cast<int>(index - static_cast<int64_t>(year) * 12) + 1;
  if (year < -4712 || year > 9999) Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  int length = DaysInMonth(year, month);
  int day = (last_day || m.day > length) ? length : m.day;
  return FromCivil(year, month, day) + TimeFraction(days);
}

// ---- TO_CHAR of numbers

std::string FormatNumber(const OracleNumber& value, std::string_view raw_mask, const Nls& nls) {
  if (!value.FitsDouble()) Fail("ORA-01426: numeric overflow");
  std::string mask = ChangeCase(raw_mask, true);
  bool fm = false;
  if (mask.rfind("FM", 0) == 0) {
    fm = true;
    mask.erase(0, 2);
  }
  bool sign_lead = false, sign_trail = false, mi = false, dollar = false;
  if (!mask.empty() && mask.front() == 'S') {
    sign_lead = true;
    mask.erase(0, 1);
  }
  if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, "MI") == 0) {
    mi = true;
    mask.resize(mask.size() - 2);
  } else if (!mask.empty() && mask.back() == 'S') {
    sign_trail = true;
    mask.pop_back();
  }
  std::string body;
  for (char c : mask) {
    if (c == '$') {
      dollar = true;
    } else if (c == '9' || c == '0' || c == ',' || c == '.' || c == 'G' || c == 'D') {
      body += c;
    } else {
      Fail("ORA-01481: invalid number format model");
    }
  }
  size_t point = body.find_first_of(".D");
  if (point != std::string::npos && body.find_first_of(".D", point + 1) != std::string::npos) {
    Fail("ORA-01481: invalid number format model");
  }
  std::string integer_mask = body.substr(0, point);
  std::string fraction_mask = point == std::string::npos ? std::string() : body.substr(point + 1);
  int integer_digits = 0;
  for (char c : integer_mask) integer_digits += (c == '9' || c == '0');
  int fraction_digits = 0;
  for (char c : fraction_mask) {
    if (c == '9' || c == '0') {
      ++fraction_digits;
    } else {
      Fail("ORA-01481: invalid number format model");
    }
  }

  const OracleNumber rounded = value.Abs().Rounded(fraction_digits);
  const bool negative = value.IsNegative() && !rounded.IsZero();
  const std::string digits = rounded.Fixed(fraction_digits);
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = fraction_digits ? digits.substr(digits.find('.') + 1) : std::string();
  if (whole == "0") whole.clear();

  // Every mask character is one position, plus one for the sign in front.
  const size_t width = body.size() + (dollar ? 1 : 0) + 1;
  if (static_cast<int>(whole.size()) > integer_digits) return std::string(width, '#');

  // The integer part, right to left: a 0 in the mask forces zeros from there on.
  const size_t first_zero = integer_mask.find('0');
  int digit_index = static_cast<int>(whole.size()) - 1;
  std::vector<std::string> cells(integer_mask.size());
  for (size_t k = integer_mask.size(); k-- > 0;) {
    const char c = integer_mask[k];
    if (c != '9' && c != '0') continue;  // separators are decided below
    if (digit_index >= 0) {
      cells[k] = std::string(1, whole[static_cast<size_t>(digit_index--)]);
    } else if (first_zero != std::string::npos && k >= first_zero) {
      cells[k] = "0";
    }
  }
  // A separator shows only after a printed digit.
  bool printed_left = false;
  std::string integer;
  for (size_t k = 0; k < integer_mask.size(); ++k) {
    const char c = integer_mask[k];
    if (c == ',' || c == 'G') {
      if (printed_left) integer += c == 'G' ? nls.group : ',';
    } else if (!cells[k].empty()) {
      printed_left = true;
      integer += cells[k];
    }
  }
  // Zero with no fraction: the last digit shows.
  if (integer.empty() && fraction_digits == 0 && integer_digits > 0) integer = "0";
  if (fm) {
    // FM drops the trailing zeros that a 9 allows.
    while (!fraction.empty() && fraction.back() == '0' && fraction_mask[fraction.size() - 1] == '9') fraction.pop_back();
  }
  std::string number = (dollar ? "$" : "") + integer;
  if (point != std::string::npos) number += (body[point] == 'D' ? nls.decimal : '.') + fraction;

  std::string text;
  if (sign_lead) {
    text = (negative ? "-" : "+") + number;
  } else if (sign_trail) {
    text = number + (negative ? "-" : "+");
  } else if (mi) {
    text = number + (negative ? "-" : " ");
  } else {
    text = (negative ? "-" : "") + number;
  }
  if (fm) {
    size_t begin = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
  }
  // Blanks fill the digits not printed and the sign's position.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

bool IsNumberMask(std::string_view mask) {
  return mask.find_first_of("90") != std::string_view::npos || mask.find('$') != std::string_view::npos;
}

// ---- LIKE, case-sensitive as Oracle's

bool Like(std::string_view pattern, std::string_view text, std::optional<std::string> escape) {
  std::vector<size_t> p = CharStarts(pattern);
  std::vector<size_t> s = CharStarts(text);
  auto char_at = [](std::string_view str, const std::vector<size_t>& starts, size_t k) {
    size_t end = k + 1 < starts.size() ? starts[k + 1] : str.size();
    return str.substr(starts[k], end - starts[k]);
  };
  // Oracle refuses the pattern whatever the text: also an escape the
  // matching would not reach ('a' LIKE 'a\' ESCAPE '\').
  for (size_t k = 0; escape && k < p.size(); ++k) {
    if (char_at(pattern, p, k) != *escape) continue;
    const std::string_view literal = k + 1 < p.size() ? char_at(pattern, p, k + 1) : std::string_view();
    if (literal != "%" && literal != "_" && literal != *escape) {
      Fail("ORA-01424: missing or illegal character following the escape character");
    }
    ++k;
  }
  // Iterative matching with back-tracking to the last %.
  size_t pi = 0, si = 0, star_p = SIZE_MAX, star_s = 0;
  while (si < s.size()) {
    if (pi < p.size()) {
      std::string_view pc = char_at(pattern, p, pi);
      if (escape && pc == *escape) {
        if (pi + 1 >= p.size()) Fail("ORA-01424: missing or illegal character following the escape character");
        std::string_view literal = char_at(pattern, p, pi + 1);
        if (literal != "%" && literal != "_" && literal != *escape) {
          Fail("ORA-01424: missing or illegal character following the escape character");
        }
        if (literal == char_at(text, s, si)) {
          pi += 2;
          ++si;
          continue;
        }
      } else if (pc == "%") {
        star_p = pi++;
        star_s = si;
        continue;
      } else if (pc == "_" || pc == char_at(text, s, si)) {
        ++pi;
        ++si;
        continue;
      }
    }
    if (star_p == SIZE_MAX) return false;
    pi = star_p + 1;
    si = ++star_s;
  }
  while (pi < p.size() && char_at(pattern, p, pi) == "%") ++pi;
  return pi == p.size();
}

// ---- the functions

using Args = sqlite3_value**;

template <void (*F)(sqlite3_context*, int, Args)>
void Guarded(sqlite3_context* ctx, int argc, Args argv) {
  try {
    F(ctx, argc, argv);
  } catch (const OracleError& error) {
    sqlite3_result_error(ctx, error.text.c_str(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& error) {
    sqlite3_result_error(ctx, error.what(), -1);
  }
}

bool AnyNull(int argc, Args argv) {
  for (int i = 0; i < argc; ++i) {
    if (IsNull(argv[i])) return true;
  }
  return false;
}

void Nvl(sqlite3_context* ctx, int, Args argv) { sqlite3_result_value(ctx, IsNull(argv[0]) ? argv[1] : argv[0]); }

// Two numbers (a text read as one) in decimal: -1, 0 or 1. Two doubles
// compare as they stand (each stands for one decimal), so do two integers;
// the decimal is needed where carried digits or a text are there.
int CompareNumbers(sqlite3_value* a, sqlite3_value* b, const Nls& nls) {
  const int type_a = sqlite3_value_type(a), type_b = sqlite3_value_type(b);
  if (type_a == SQLITE_INTEGER && type_b == SQLITE_INTEGER) {
    const int64_t x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
    return x < y ? -1 : x > y;
  }
  if (type_a == SQLITE_FLOAT && type_b == SQLITE_FLOAT && sqlite3_value_subtype(a) == 0 && sqlite3_value_subtype(b) == 0) {
    const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
    return x < y ? -1 : x > y;
  }
  const OracleNumber x = DecimalOf(a, nls), y = DecimalOf(b, nls);
  return x < y ? -1 : x > y;
}

// Oracle compares DECODE's expression and searches in the first search's
// type (the expression's when that search is NULL): beside a number a text
// is read as one, beside a text a number is written as one.
bool DecodeMatches(sqlite3_value* expr, sqlite3_value* search, sqlite3_value* first_search, const Nls& nls) {
  if (IsNull(expr) || IsNull(search)) return IsNull(expr) && IsNull(search);
  if (IsNumeric(IsNull(first_search) ? expr : first_search)) return CompareNumbers(expr, search, nls) == 0;
  return TextOf(expr, nls) == TextOf(search, nls);
}

// Oracle gives DECODE the type of its first result: a text chosen beside a
// numeric first result is read as a number, a number beside a text first
// result is written as text.
void ResultAsFirst(sqlite3_context* ctx, sqlite3_value* first, sqlite3_value* chosen, const Nls& nls) {
  const int first_type = sqlite3_value_type(first);
  const int type = sqlite3_value_type(chosen);
  if ((first_type == SQLITE_INTEGER || first_type == SQLITE_FLOAT) && type == SQLITE_TEXT) {
    bool integral = false;
    const OracleNumber value = ParseDecimal(TextOf(chosen, nls), nls, &integral);
    return ResultDecimal(ctx, value, integral);
  }
  if (first_type == SQLITE_TEXT && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
    return ResultText(ctx, TextOf(chosen, nls));
  }
  sqlite3_result_value(ctx, chosen);
}

void Decode(sqlite3_context* ctx, int argc, Args argv) {
  if (argc < 3) Fail("ORA-00938: not enough arguments for function");
  const Nls& nls = SettingsOf(ctx);
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    if (DecodeMatches(argv[0], argv[i], argv[1], nls)) return ResultAsFirst(ctx, argv[2], argv[i + 1], nls);
  }
  if (i < argc) {
    ResultAsFirst(ctx, argv[2], argv[i], nls);
  } else {
    sqlite3_result_null(ctx);
  }
}

// A text that is no number is read as a date in the session's format, as
// Oracle converts a text given to TRUNC or ROUND.
bool IsDateText(sqlite3_value* value, const Nls& nls) {
  if (sqlite3_value_type(value) != SQLITE_TEXT) return false;
  try {
    ParseNumber(TextOf(value, nls), nls);
    return false;
  } catch (const OracleError&) {
    return true;
  }
}

// TRUNC and ROUND take the same forms: a date, or a text that reads as
// one, to the unit its format names ("DD" when none is given); a number to
// its digits (0 when none are given), an integer kept as it is at 0 digits
// or more.
template <auto ToDateUnit, auto ToDigits>
void DateOrNumberTo(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  if (argc == 1 && IsDateText(argv[0], nls)) return sqlite3_result_double(ctx, ToDateUnit(DateOf(argv[0], nls), "DD"));
  if (argc == 2 && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
    return sqlite3_result_double(ctx, ToDateUnit(DateOf(argv[0], nls), TextOf(ctx, argv[1])));
  }
  const int64_t digits = argc == 2 ? IntegerOf(argv[1], nls) : 0;
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && digits >= 0) return sqlite3_result_value(ctx, argv[0]);
  const bool real = sqlite3_value_type(argv[0]) == SQLITE_FLOAT;
  ResultDecimal(ctx, (DecimalOf(argv[0], nls).*ToDigits)(digits), !real);
}

void Trunc(sqlite3_context* ctx, int argc, Args argv) {
  DateOrNumberTo<TruncDate, &OracleNumber::Truncated>(ctx, argc, argv);
}

void Round(sqlite3_context* ctx, int argc, Args argv) {
  DateOrNumberTo<RoundDate, &OracleNumber::Rounded>(ctx, argc, argv);
}

void AddMonthsFn(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  sqlite3_result_double(ctx, AddMonths(DateOf(argv[0], nls), IntegerOf(argv[1], nls)));
}

void LastDay(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  double days = DateOf(argv[0], SettingsOf(ctx));
  Moment m = Split(days);
  sqlite3_result_double(ctx, FromCivil(m.year, m.month, DaysInMonth(m.year, m.month)) + TimeFraction(days));
}

// The session's settings as the NLS argument of TO_CHAR, TO_NUMBER and
// TO_DATE changes them for the call: 'NLS_NUMERIC_CHARACTERS = '',.''',
// 'NLS_DATE_LANGUAGE = AMERICAN', several separated by blanks.
Nls WithNlsArgument(const Nls& session, const std::string& text) {
  Nls nls = session;
  auto invalid = [] { Fail("ORA-12702: invalid NLS parameter string used in SQL function"); };
  size_t at = 0;
  auto blanks = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  const std::string upper = ChangeCase(text, true);
  blanks();
  if (at == text.size()) invalid();
  while (at < text.size()) {
    size_t start = at;
    while (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
    const std::string name = upper.substr(start, at - start);
    blanks();
    if (name.empty() || at == text.size() || text[at] != '=') invalid();
    ++at;
    blanks();
    std::string value;
    if (at < text.size() && text[at] == '\'') {
      for (++at;; ++at) {
        if (at == text.size()) invalid();
        if (text[at] != '\'') {
          value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '\'') {
          value += text[++at];
        } else {
          ++at;
          break;
        }
      }
    } else {
      size_t end = upper.find(" NLS_", at);
      if (end == std::string::npos) end = text.size();
      value = Trimmed(std::string_view(text).substr(at, end - at));
      at = end;
    }
    if (name == "NLS_NUMERIC_CHARACTERS") {
      // Oracle takes neither a digit nor a sign or '<' '>' for either.
      const auto unfit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '<' || c == '>';
      };
      if (value.size() != 2 || value[0] == value[1] || unfit(value[0]) || unfit(value[1])) invalid();
      nls.decimal = value[0];
      nls.group = value[1];
    } else if (name == "NLS_DATE_LANGUAGE") {
      const std::string language = ChangeCase(value, true);
      if (language != "AMERICAN" && language != "ENGLISH" && language != "BRAZILIAN PORTUGUESE" &&
          language != "PORTUGUESE") {
        invalid();
      }
      nls.portuguese = language.find("PORTUGUESE") != std::string::npos;
    } else if (name == "NLS_CURRENCY" || name == "NLS_ISO_CURRENCY" || name == "NLS_DUAL_CURRENCY") {
      Fail("ORA-00900: invalid SQL statement: " + name + " is not supported");
    } else {
      invalid();
    }
    blanks();
  }
  return nls;
}

void ToChar(sqlite3_context* ctx, int argc, Args argv) {
  if (IsNull(argv[0]) || (argc >= 2 && IsNull(argv[1]))) return sqlite3_result_null(ctx);
  if (argc == 3) {
    if (IsNull(argv[2])) return sqlite3_result_null(ctx);
    const Nls nls = WithNlsArgument(SettingsOf(ctx), TextOf(ctx, argv[2]));
    const std::string mask = TextOf(ctx, argv[1]);
    if (IsNumberMask(mask)) return ResultText(ctx, FormatNumber(DecimalOf(argv[0], nls), mask, nls));
    return ResultText(ctx, FormatDate(DateOf(argv[0], nls), mask, nls));
  }
  const Nls& nls = SettingsOf(ctx);
  if (argc == 1) return ResultText(ctx, TextOf(ctx, argv[0]));
  const std::string mask = TextOf(ctx, argv[1]);
  if (IsNumberMask(mask)) {
    return ResultText(ctx, FormatNumber(DecimalOf(argv[0], nls), mask, nls));
  }
  ResultText(ctx, FormatDate(DateOf(argv[0], nls), mask, nls));
}

void ToDate(sqlite3_context* ctx, int argc, Args argv) {
  if (IsNull(argv[0])) return sqlite3_result_null(ctx);
  if (argc == 3 && IsNull(argv[2])) return sqlite3_result_null(ctx);
  const Nls nls = argc == 3 ? WithNlsArgument(SettingsOf(ctx), TextOf(ctx, argv[2])) : SettingsOf(ctx);
  // A date already (a day number bound by the application).
  if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
  if (argc >= 2 && IsNull(argv[1])) return sqlite3_result_null(ctx);
  const std::string mask = argc >= 2 ? TextOf(ctx, argv[1]) : nls.date_format;
  sqlite3_result_double(ctx, ParseDate(TextOf(ctx, argv[0]), mask, nls));
}

// Whether the digits of a number's text fit the places of a TO_NUMBER mask
// (its 9s and 0s before and after the decimal character): Oracle reads no
// more digits than the mask has places for. A mask of other elements
// (EEEE, X, V) is not checked.
bool FitsNumberMask(const std::string& text, const std::string& mask, char decimal) {
  const std::string upper = ChangeCase(mask, true);
  if (upper.find_first_of("EXV") != std::string::npos) return true;
  const size_t mask_point = upper.find_first_of(".D");
  size_t mask_whole = 0, mask_decimals = 0;
  for (size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] != '9' && upper[i] != '0') continue;
    ++(mask_point != std::string::npos && i > mask_point ? mask_decimals : mask_whole);
  }
  const size_t point = text.find(decimal);
  size_t whole = 0, decimals = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    ++(point != std::string::npos && i > point ? decimals : whole);
  }
  return whole <= mask_whole && decimals <= mask_decimals;
}

void ToNumber(sqlite3_context* ctx, int argc, Args argv) {
  if (IsNull(argv[0]) || (argc == 3 && IsNull(argv[2]))) return sqlite3_result_null(ctx);
  if (IsNumeric(argv[0]) && argc == 1) return sqlite3_result_value(ctx, argv[0]);
  const Nls nls = argc == 3 ? WithNlsArgument(SettingsOf(ctx), TextOf(ctx, argv[2])) : SettingsOf(ctx);
  std::string text = TextOf(argv[0], nls);
  if (argc >= 2) {
    if (IsNull(argv[1])) return sqlite3_result_null(ctx);
    // With a mask, group separators and a currency sign may appear.
    std::string cleaned;
    for (char c : text) {
      if (c != nls.group && c != '$' && !(c == ',' && nls.decimal != ',')) cleaned += c;
    }
    text = cleaned;
    if (!FitsNumberMask(text, TextOf(argv[1], nls), nls.decimal)) Fail("ORA-01722: invalid number");
  }
  bool integral = false;
  const OracleNumber value = ParseDecimal(text, nls, &integral);
  ResultDecimal(ctx, value, integral);
}

void Substr(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  const std::string text = TextOf(ctx, argv[0]);
  const std::vector<size_t> starts = CharStarts(text);
  const int64_t length = static_cast<int64_t>(starts.size());
  int64_t position = IntegerOf(argv[1], nls);
  if (position == 0) position = 1;
  if (position < 0) position = length + position + 1;
  if (position < 1 || position > length) return sqlite3_result_null(ctx);
  int64_t count = length - position + 1;
  if (argc == 3) {
    double wanted = std::trunc(NumberOf(argv[2], nls));
    if (wanted < 1) return sqlite3_result_null(ctx);
    if (wanted < static_cast<double>(count)) count = static_cast<int64_t>(wanted);
  }
  ResultText(ctx, Chars(text, starts, static_cast<size_t>(position - 1), static_cast<size_t>(count)));
}

void Instr(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  const std::string text = TextOf(ctx, argv[0]);
  const std::string needle = TextOf(ctx, argv[1]);
  const int64_t position = argc >= 3 ? IntegerOf(argv[2], nls) : 1;
  const int64_t occurrence = argc >= 4 ? IntegerOf(argv[3], nls) : 1;
  if (occurrence < 1) Fail("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
  if (position == 0 || needle.empty()) return sqlite3_result_int64(ctx, 0);
  const std::vector<size_t> starts = CharStarts(text);
  const int64_t length = static_cast<int64_t>(starts.size());
  auto matches_at = [&](int64_t k) { return text.compare(starts[static_cast<size_t>(k)], needle.size(), needle) == 0; };
  int64_t found = 0;
  if (position > 0) {
    for (int64_t k = position - 1; k < length; ++k) {
      if (matches_at(k) && ++found == occurrence) return sqlite3_result_int64(ctx, k + 1);
    }
  } else {
    for (int64_t k = length + position; k >= 0; --k) {
      if (k < length && matches_at(k) && ++found == occurrence) return sqlite3_result_int64(ctx, k + 1);
    }
  }
  sqlite3_result_int64(ctx, 0);
}

// The result is SQL's VARCHAR2: past 4000 bytes Oracle cuts it (at a whole
// character), so that no more is ever made, however long the length asked.
void Pad(sqlite3_context* ctx, int argc, Args argv, bool left) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  const std::string text = TextOf(ctx, argv[0]);
  const double wanted_raw = std::trunc(NumberOf(argv[1], nls));
  if (wanted_raw < 1) return sqlite3_result_null(ctx);
  const size_t wanted = wanted_raw < 1e18 ? static_cast<size_t>(wanted_raw) : size_t{1000000000000000000};
  const std::string pad = argc == 3 ? TextOf(ctx, argv[2]) : std::string(" ");
  const std::vector<size_t> starts = CharStarts(text);
  const std::vector<size_t> pad_starts = CharStarts(pad);
  if (starts.size() < wanted && pad_starts.empty()) return sqlite3_result_null(ctx);  // an empty pad is NULL
  std::string result;
  size_t characters = 0;
  // Whole characters while the count and the bytes allow; false once full.
  auto append = [&](std::string_view source, const std::vector<size_t>& source_starts, size_t first, size_t count) {
    for (size_t k = first; k < first + count; ++k) {
      const size_t index = k % source_starts.size();
      const size_t begin = source_starts[index];
      const size_t end = index + 1 < source_starts.size() ? source_starts[index + 1] : source.size();
      if (characters == wanted || result.size() + (end - begin) > kMaxText) return false;
      result.append(source, begin, end - begin);
      ++characters;
    }
    return true;
  };
  const size_t kept = std::min(starts.size(), wanted);
  const size_t filling = wanted - kept;
  if (left) {
    if (append(pad, pad_starts, 0, filling)) append(text, starts, 0, kept);
  } else if (append(text, starts, 0, kept)) {
    append(pad, pad_starts, 0, filling);
  }
  ResultText(ctx, result);
}
void Lpad(sqlite3_context* ctx, int argc, Args argv) { Pad(ctx, argc, argv, true); }
void Rpad(sqlite3_context* ctx, int argc, Args argv) { Pad(ctx, argc, argv, false); }

void Upper(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  ResultText(ctx, ChangeCase(TextOf(ctx, argv[0]), true));
}
void Lower(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  ResultText(ctx, ChangeCase(TextOf(ctx, argv[0]), false));
}

void TrimSet(sqlite3_context* ctx, int argc, Args argv, bool leading, bool trailing) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const std::string text = TextOf(ctx, argv[0]);
  const std::string set = argc == 2 ? TextOf(ctx, argv[1]) : std::string(" ");
  const std::vector<size_t> starts = CharStarts(text);
  const std::vector<size_t> set_starts = CharStarts(set);
  std::vector<std::string> members;
  for (size_t k = 0; k < set_starts.size(); ++k) members.push_back(Chars(set, set_starts, k, 1));
  auto in_set = [&](size_t k) {
    std::string c = Chars(text, starts, k, 1);
    return std::find(members.begin(), members.end(), c) != members.end();
  };
  size_t first = 0, last = starts.size();
  while (leading && first < last && in_set(first)) ++first;
  while (trailing && last > first && in_set(last - 1)) --last;
  ResultText(ctx, Chars(text, starts, first, last - first));
}
void Trim(sqlite3_context* ctx, int argc, Args argv) { TrimSet(ctx, argc, argv, true, true); }
void Ltrim(sqlite3_context* ctx, int argc, Args argv) { TrimSet(ctx, argc, argv, true, false); }
void Rtrim(sqlite3_context* ctx, int argc, Args argv) { TrimSet(ctx, argc, argv, false, true); }

void Length(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) return sqlite3_result_int64(ctx, sqlite3_value_bytes(argv[0]));
  const std::string text = TextOf(ctx, argv[0]);
  if (text.empty()) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, static_cast<int64_t>(CharStarts(text).size()));
}

// The result's size is known before it is made: one past SQL's VARCHAR2
// is refused as Oracle refuses it.
void Replace(sqlite3_context* ctx, int argc, Args argv) {
  if (IsNull(argv[0])) return sqlite3_result_null(ctx);
  std::string text = TextOf(ctx, argv[0]);
  const std::string from = TextOf(ctx, argv[1]);
  const std::string to = argc == 3 ? TextOf(ctx, argv[2]) : std::string();
  if (from.empty()) return ResultText(ctx, text);
  size_t occurrences = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) ++occurrences;
  if (to.size() > from.size() && text.size() + occurrences * (to.size() - from.size()) > kMaxText) {
    ConcatenationTooLong();
  }
  std::string result;
  size_t at = 0, found;
  while ((found = text.find(from, at)) != std::string::npos) {
    result.append(text, at, found - at);
    result += to;
    at = found + from.size();
  }
  result.append(text, at, std::string::npos);
  ResultText(ctx, result);
}

// CONCAT and ||: NULL operands skipped, numbers written by the session's
// NLS; past SQL's VARCHAR2 refused before the text is made.
void ConcatTexts(sqlite3_context* ctx, int argc, Args argv) {
  const Nls& nls = SettingsOf(ctx);
  size_t size = 0;
  for (int i = 0; i < argc; ++i) size += TextBytes(argv[i], nls);
  if (size > kMaxText) ConcatenationTooLong();
  std::string result;
  result.reserve(size);
  for (int i = 0; i < argc; ++i) result += TextOf(argv[i], nls);
  ResultText(ctx, result);
}
void Concat(sqlite3_context* ctx, int argc, Args argv) { ConcatTexts(ctx, argc, argv); }

// GREATEST and LEAST compare with the first argument's type.
void Extreme(sqlite3_context* ctx, int argc, Args argv, bool greatest) {
  if (argc < 1) Fail("ORA-00938: not enough arguments for function");
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  if (IsNumeric(argv[0])) {
    int best = 0;
    for (int i = 1; i < argc; ++i) {
      const int order = CompareNumbers(argv[i], argv[best], nls);
      if (greatest ? order > 0 : order < 0) best = i;
    }
    if (IsNumeric(argv[best])) return sqlite3_result_value(ctx, argv[best]);
    return ResultDecimal(ctx, DecimalOf(argv[best], nls), true);
  }
  std::string best = TextOf(ctx, argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::string value = TextOf(ctx, argv[i]);
    if (greatest ? value > best : value < best) best = value;
  }
  ResultText(ctx, best);
}
void Greatest(sqlite3_context* ctx, int argc, Args argv) { Extreme(ctx, argc, argv, true); }
void Least(sqlite3_context* ctx, int argc, Args argv) { Extreme(ctx, argc, argv, false); }

void Mod(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
    int64_t m = sqlite3_value_int64(argv[0]);
    int64_t n = sqlite3_value_int64(argv[1]);
    if (n == 0) return sqlite3_result_int64(ctx, m);
    if (n == -1) return sqlite3_result_int64(ctx, 0);
    return sqlite3_result_int64(ctx, m % n);
  }
  ResultDecimal(ctx, OracleNumber::Mod(DecimalOf(argv[0], nls), DecimalOf(argv[1], nls)), false);
}

void Abs(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_int64(argv[0]) != INT64_MIN) {
    return sqlite3_result_int64(ctx, std::llabs(sqlite3_value_int64(argv[0])));
  }
  const bool integral = sqlite3_value_type(argv[0]) != SQLITE_FLOAT;
  ResultDecimal(ctx, DecimalOf(argv[0], SettingsOf(ctx)).Abs(), integral);
}

void Ceil(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) return sqlite3_result_value(ctx, argv[0]);
  ResultDecimal(ctx, DecimalOf(argv[0], SettingsOf(ctx)).Ceil(), true);
}
void Floor(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) return sqlite3_result_value(ctx, argv[0]);
  ResultDecimal(ctx, DecimalOf(argv[0], SettingsOf(ctx)).Floor(), true);
}
void Sign(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  const OracleNumber value = DecimalOf(argv[0], SettingsOf(ctx));
  sqlite3_result_int64(ctx, value.IsZero() ? 0 : value.IsNegative() ? -1 : 1);
}

// SQLite calls like(pattern, text[, escape]) for `text LIKE pattern`.
void LikeFn(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  std::optional<std::string> escape;
  if (argc == 3) {
    escape = TextOf(ctx, argv[2]);
    if (CharStarts(*escape).size() != 1) Fail("ORA-01425: escape character must be character string of length 1");
  }
  sqlite3_result_int(ctx, Like(TextOf(ctx, argv[0]), TextOf(ctx, argv[1]), escape) ? 1 : 0);
}

// ---- Oracle's implicit conversions, which the translator writes where
// Oracle converts: NULL stays NULL, a value already of the kind passes.

// Oracle has no empty text: what SQLite holds as one is NULL.
bool IsEmptyText(sqlite3_value* value) {
  return sqlite3_value_type(value) == SQLITE_TEXT && sqlite3_value_bytes(value) == 0;
}

// Text to number, as TO_NUMBER without a mask.
void OraNum(sqlite3_context* ctx, int, Args argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
  if (IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  bool integral = false;
  const OracleNumber value = ParseDecimal(TextOf(argv[0], nls), nls, &integral);
  ResultDecimal(ctx, value, integral);
}

// Text to date, by the session's NLS_DATE_FORMAT.
void OraDate(sqlite3_context* ctx, int, Args argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
  if (IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  sqlite3_result_double(ctx, ParseDate(TextOf(argv[0], nls), nls.date_format, nls));
}

// Number to text, as TO_CHAR without a mask.
void OraChar(sqlite3_context* ctx, int, Args argv) {
  const int type = sqlite3_value_type(argv[0]);
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
  ResultText(ctx, TextOf(ctx, argv[0]));
}

// Date to text, by the session's NLS_DATE_FORMAT.
void OraDateChar(sqlite3_context* ctx, int, Args argv) {
  if (!IsNumeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
  const Nls& nls = SettingsOf(ctx);
  ResultText(ctx, FormatDate(sqlite3_value_double(argv[0]), nls.date_format, nls));
}

// The right operand of a division: Oracle's NUMBER division is exact (SQLite
// divides two integers as integers) and refuses a zero divisor.
void OraDivisor(sqlite3_context* ctx, int, Args argv) {
  if (IsNull(argv[0]) || IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  const double value = NumberOf(argv[0], SettingsOf(ctx));
  if (value == 0) Fail("ORA-01476: divisor is equal to zero");
  sqlite3_result_double(ctx, value);
}

// The second operand compared with the first, whose type is known only when
// the statement runs: a text beside a number is read as a number.
void OraCoerce(sqlite3_context* ctx, int, Args argv) {
  if (IsNumeric(argv[0]) && sqlite3_value_type(argv[1]) == SQLITE_TEXT) return OraNum(ctx, 1, argv + 1);
  sqlite3_result_value(ctx, argv[1]);
}

// ---- arithmetic, as the translator writes + - * / and a sign: Oracle's
// decimal NUMBER, a text operand read by the session's NLS, NULL for a NULL
// operand. A result is an INTEGER where SQLite's would be one (whole
// operands written without a point, a whole result within 64 bits); a
// quotient is always a REAL.

struct Operand {
  OracleNumber value;
  bool integral = false;
};

// False when an operand is NULL (Oracle's empty text is NULL too).
bool ReadOperands(sqlite3_context* ctx, int argc, Args argv, Operand* operands) {
  const Nls& nls = SettingsOf(ctx);
  for (int i = 0; i < argc; ++i) {
    if (IsNull(argv[i]) || IsEmptyText(argv[i])) return false;
  }
  for (int i = 0; i < argc; ++i) operands[i].value = DecimalOf(argv[i], nls, &operands[i].integral);
  return true;
}

enum class Operation { kAdd, kSubtract, kMultiply };

// A number argument as whole millionths, when it has at most six decimals
// below 10^9 and carries no more digits than its double.
std::optional<int64_t> MillionthsOfValue(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_INTEGER) {
    const int64_t whole = sqlite3_value_int64(value);
    if (whole > -1000000000 && whole < 1000000000) return whole * 1000000;
    return std::nullopt;
  }
  if (sqlite3_value_subtype(value) != 0) return std::nullopt;
  return OracleNumber::MillionthsOf(sqlite3_value_double(value));
}

// The result of most arithmetic, without the decimal: integers in 64 bits,
// and numbers of up to six decimals whose result has at most 15 digits,
// which one correctly rounded double division gives exactly. False where
// the decimal is needed.
template <Operation op>
bool QuickArithmetic(sqlite3_context* ctx, Args argv) {
  const int type_a = sqlite3_value_type(argv[0]), type_b = sqlite3_value_type(argv[1]);
  if (type_a == SQLITE_INTEGER && type_b == SQLITE_INTEGER) {
    const int64_t a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
    int64_t result;
    const bool overflow = op == Operation::kAdd        ? __builtin_add_overflow(a, b, &result)
                          : op == Operation::kSubtract ? __builtin_sub_overflow(a, b, &result)
                                                       : __builtin_mul_overflow(a, b, &result);
    if (overflow) return false;
    sqlite3_result_int64(ctx, result);
    return true;
  }
  if (!IsNumeric(argv[0]) || !IsNumeric(argv[1])) return false;
  const std::optional<int64_t> a = MillionthsOfValue(argv[0]), b = MillionthsOfValue(argv[1]);
  if (!a || !b) return false;
  constexpr int64_t kFifteenDigits = 1000000000000000;
  if (op == Operation::kMultiply) {
    const Int128 product = static_cast<Int128>(*a) * *b;  // in 10^-12
    if (product <= -kFifteenDigits || product >= kFifteenDigits) return false;
    sqlite3_result_double(ctx, static_cast<double>(static_cast<int64_t>(product)) / 1e12);
    return true;
  }
  const int64_t sum = op == Operation::kAdd ? *a + *b : *a - *b;  // in 10^-6
  if (sum <= -kFifteenDigits || sum >= kFifteenDigits) return false;
  sqlite3_result_double(ctx, static_cast<double>(sum) / 1e6);
  return true;
}

template <Operation op>
void Arithmetic(sqlite3_context* ctx, int, Args argv) {
  if (QuickArithmetic<op>(ctx, argv)) return;
  Operand operands[2];
  if (!ReadOperands(ctx, 2, argv, operands)) return sqlite3_result_null(ctx);
  const OracleNumber& a = operands[0].value;
  const OracleNumber& b = operands[1].value;
  const OracleNumber result = op == Operation::kAdd ? a + b : op == Operation::kSubtract ? a - b : a * b;
  ResultDecimal(ctx, result, operands[0].integral && operands[1].integral);
}

[[noreturn]] void DivisorIsZero() { Fail("ORA-01476: divisor is equal to zero"); }

void OraDiv(sqlite3_context* ctx, int, Args argv) {
  Operand operands[2];
  if (!ReadOperands(ctx, 2, argv, operands)) return sqlite3_result_null(ctx);
  if (operands[1].value.IsZero()) DivisorIsZero();
  ResultDecimal(ctx, operands[0].value / operands[1].value, false);
}

void OraNeg(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  ResultDecimal(ctx, -operand.value, operand.integral);
}

void OraConcat(sqlite3_context* ctx, int argc, Args argv) { ConcatTexts(ctx, argc, argv); }

// ---- numeric functions SQLite has too, as Oracle's: decimal, a text read
// by the session's NLS (SQLite's read '2,5' as NULL and 'abc' as 0), and
// Oracle's errors for arguments out of their domain (SQLite's gave NULL).

[[noreturn]] void OutOfRange(const OracleNumber& argument, const Nls& nls) {
  Fail("ORA-01428: argument '" + NumberText(argument, nls) + "' is out of range");
}

void Power(sqlite3_context* ctx, int, Args argv) {
  Operand operands[2];
  if (!ReadOperands(ctx, 2, argv, operands)) return sqlite3_result_null(ctx);
  const OracleNumber& base = operands[0].value;
  const OracleNumber& exponent = operands[1].value;
  if (base.IsNegative() && !exponent.IsInteger()) OutOfRange(base, SettingsOf(ctx));
  if (base.IsZero() && exponent.IsNegative()) DivisorIsZero();
  ResultDecimal(ctx, OracleNumber::Power(base, exponent),
                operands[0].integral && operands[1].integral && !exponent.IsNegative());
}

void Sqrt(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  if (operand.value.IsNegative()) OutOfRange(operand.value, SettingsOf(ctx));
  ResultDecimal(ctx, operand.value.Sqrt(), false);
}

void Exp(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  ResultDecimal(ctx, operand.value.Exp(), false);
}

void Ln(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  if (operand.value.IsNegative() || operand.value.IsZero()) OutOfRange(operand.value, SettingsOf(ctx));
  ResultDecimal(ctx, operand.value.Ln(), false);
}

// What NUMBER(precision, scale) holds of a value: rounded to the scale (no
// scale: the fraction kept); nullopt when more integer digits remain than
// precision - scale leave (a precision of 0: none declared).
std::optional<OracleNumber> HeldByPrecision(const OracleNumber& value, int64_t precision,
                                            std::optional<int64_t> scale) {
  const OracleNumber rounded = scale ? value.Rounded(*scale) : value;
  if (precision <= 0) return rounded;
  const OracleNumber limit =
      OracleNumber::Power(OracleNumber::Integer(10), OracleNumber::Integer(precision - scale.value_or(0)));
  if (rounded.Abs() >= limit) return std::nullopt;
  return rounded;
}

// ---- CAST, which the translator writes as one of these for each kind of
// Oracle type: the value read as Oracle converts it, NULL staying NULL.

// ORA_CAST_NUMBER(value, precision, scale): NUMBER(p,s) rounds to the scale
// and refuses more integer digits than p - s leave (ORA-01438); a precision
// of 0 is NUMBER without one, a NULL scale none. INTEGER is NUMBER(38,0).
void OraCastNumber(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  const int64_t precision = sqlite3_value_int64(argv[1]);
  if (IsNull(argv[2])) return ResultDecimal(ctx, operand.value, operand.integral);
  const int64_t scale = sqlite3_value_int64(argv[2]);
  const std::optional<OracleNumber> held = HeldByPrecision(operand.value, precision, scale);
  if (!held) Fail("ORA-01438: value larger than specified precision allowed for this column");
  ResultDecimal(ctx, *held, scale <= 0 || operand.integral);
}

// ORA_CAST_FLOAT(value, digits): FLOAT(b), REAL and DOUBLE PRECISION keep
// the decimal digits their binary precision gives.
void OraCastFloat(sqlite3_context* ctx, int, Args argv) {
  Operand operand;
  if (!ReadOperands(ctx, 1, argv, &operand)) return sqlite3_result_null(ctx);
  const int digits = static_cast<int>(sqlite3_value_int64(argv[1]));
  ResultDecimal(ctx, operand.value.RoundedToSignificant(digits), operand.integral);
}

// ORA_CAST_TEXT(value, size, fixed, strict): VARCHAR2(size), or CHAR(size)
// padded with blanks when `fixed`. A text longer than the size is cut; a
// number (or, `strict`, a date already written as text) that does not fit
// is ORA-25137.
void OraCastText(sqlite3_context* ctx, int, Args argv) {
  if (IsNull(argv[0]) || IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  const Nls& nls = SettingsOf(ctx);
  const size_t size = static_cast<size_t>(std::max<int64_t>(sqlite3_value_int64(argv[1]), 1));
  const bool fixed = sqlite3_value_int64(argv[2]) != 0;
  const bool strict = IsNumeric(argv[0]) || sqlite3_value_int64(argv[3]) != 0;
  const std::string text = TextOf(argv[0], nls);
  const std::vector<size_t> starts = CharStarts(text);
  if (starts.size() > size && strict) Fail("ORA-25137: Data value out of range");
  std::string result = Chars(text, starts, 0, size);
  if (fixed && starts.size() < size) result.append(size - starts.size(), ' ');
  ResultText(ctx, result);
}

// ORA_CAST_DATE(value): a text read by NLS_DATE_FORMAT; a number here is a
// date already (the translation refuses a NUMBER it knows of).
void OraCastDate(sqlite3_context* ctx, int, Args argv) {
  if (IsNull(argv[0]) || IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  if (IsNumeric(argv[0])) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
  const Nls& nls = SettingsOf(ctx);
  sqlite3_result_double(ctx, ParseDate(TextOf(argv[0], nls), nls.date_format, nls));
}

// ---- what a column holds, checked where a value is stored into it (every
// write the translator writes). ORA_FIT_NUMBER(value, precision, scale,
// column) reads a text as ORA_NUM does, rounds to the scale (a NULL scale: a
// NUMBER without one, which keeps the fraction), refuses more integer digits
// than the precision leaves (0: none declared) and what no NUMBER holds;
// ORA_FIT_DATE(value) reads a text as ORA_DATE does and refuses a day outside
// Oracle's years; ORA_FIT_TEXT(value, size, column) writes a number as Oracle
// writes it (the session's decimal character) and refuses a text longer than
// the size (NULL: none declared), counted in characters. `column` is Oracle's
// "SCHEMA"."TABLE"."COLUMN" for the message.

int64_t DecimalDigits(uint64_t value) {
  int64_t digits = 0;
  for (; value; value /= 10) ++digits;
  return digits;
}

[[noreturn]] void TooManyDigits(sqlite3_context* ctx, Args argv) {
  Fail("ORA-01438: value larger than specified precision allowed for this column " + TextOf(ctx, argv[3]));
}

[[noreturn]] void NotOfType(const char* expected) {
  Fail(std::string("ORA-00932: inconsistent datatypes: expected ") + expected + " got BLOB");
}

// Oracle's NUMBER ends below 1e126; below 1e-130 it holds zero.
constexpr double kNumberEnd = 1e126;
constexpr double kNumberSmallest = 1e-130;

void OraFitNumber(sqlite3_context* ctx, int, Args argv) {
  if (IsNull(argv[0]) || IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) NotOfType("NUMBER");
  const Nls& nls = SettingsOf(ctx);
  const int64_t precision = sqlite3_value_int64(argv[1]);
  const bool floating = IsNull(argv[2]);
  const int64_t scale = floating ? 0 : sqlite3_value_int64(argv[2]);
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && scale >= 0) {
    // Exact: a large integer read as a double would lose its last digits.
    const int64_t value = sqlite3_value_int64(argv[0]);
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (precision > 0 && DecimalDigits(magnitude) > precision - scale) TooManyDigits(ctx, argv);
    return sqlite3_result_int64(ctx, value);
  }
  bool integral = false;
  const OracleNumber value = DecimalOf(argv[0], nls, &integral);
  const std::optional<OracleNumber> held = HeldByPrecision(value, precision, floating ? std::nullopt : std::optional<int64_t>(scale));
  if (!held) TooManyDigits(ctx, argv);
  const double magnitude = std::fabs(held->ToDouble());
  if (magnitude >= kNumberEnd) Fail("ORA-01426: numeric overflow");
  if (magnitude < kNumberSmallest) return ResultDecimal(ctx, OracleNumber(), integral || (!floating && scale <= 0));
  ResultDecimal(ctx, *held, integral || (!floating && scale <= 0));
}

void OraFitDate(sqlite3_context* ctx, int, Args argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
      return sqlite3_result_null(ctx);
    case SQLITE_BLOB:
      NotOfType("DATE");
    case SQLITE_TEXT:
      return OraDate(ctx, 1, argv);
    default: {
      const double days = sqlite3_value_double(argv[0]);
      if (!std::isfinite(days)) Fail("ORA-01426: numeric overflow");
      CheckDay(days);
      sqlite3_result_value(ctx, argv[0]);
    }
  }
}

void OraFitText(sqlite3_context* ctx, int, Args argv) {
  const int type = sqlite3_value_type(argv[0]);
  if (type == SQLITE_NULL || type == SQLITE_BLOB) return sqlite3_result_value(ctx, argv[0]);
  if (IsEmptyText(argv[0])) return sqlite3_result_null(ctx);
  const std::string text = TextOf(ctx, argv[0]);
  if (!IsNull(argv[1])) {
    int64_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const int64_t size = sqlite3_value_int64(argv[1]);
    if (characters > size) {
      Fail("ORA-12899: value too large for column " + TextOf(ctx, argv[2]) + " (actual: " +
           std::to_string(characters) + ", maximum: " + std::to_string(size) + ")");
    }
  }
  if (type == SQLITE_TEXT) return sqlite3_result_value(ctx, argv[0]);
  ResultText(ctx, text);
}

// ---- SUM and AVG as Oracle's NUMBER adds: integers exactly (far beyond 64
// bits, where SQLite's own SUM fails with "integer overflow"), other numbers
// in decimal, a text by the session's NLS (SQLite's AVG read 'abc' as 0).
// Window functions too.

// In SQLite's aggregate memory, zeroed and aligned for 8 bytes only. Most
// values (integers, and numbers of up to six decimals below 10^9) add
// exactly as whole millionths in 128 bits, kept in two halves; others in
// the decimal, whose zero bits are a zero.
struct SumState {
  int64_t count;  // values added, not NULL
  uint64_t low;
  int64_t high;
  OracleNumber decimal;
  bool has_real;     // a value not an INTEGER: the sum is a REAL
  bool has_decimal;  // `decimal` holds a part

  Int128 Millionths() const {
    return static_cast<Int128>(static_cast<UInt128>(static_cast<uint64_t>(high)) << 64 | low);
  }
  void AddMillionths(Int128 value) {
    const Int128 total = Millionths() + value;
    low = static_cast<uint64_t>(total);
    high = static_cast<int64_t>(total >> 64);
  }
  OracleNumber Total() const {
    const OracleNumber whole = OracleNumber::Millionths(high, low);
    return has_decimal ? decimal + whole : whole;
  }
};

constexpr Int128 kMillion = 1000000;

SumState* SumOf(sqlite3_context* ctx) {
  return static_cast<SumState*>(sqlite3_aggregate_context(ctx, static_cast<int>(sizeof(SumState))));
}

void SumAdd(sqlite3_context* ctx, sqlite3_value* value, int sign) {
  if (IsNull(value) || IsEmptyText(value)) return;
  SumState* state = SumOf(ctx);
  if (!state) throw std::bad_alloc();
  state->count += sign;
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_INTEGER) {
    return state->AddMillionths(sign * static_cast<Int128>(sqlite3_value_int64(value)) * kMillion);
  }
  if (type == SQLITE_FLOAT) {
    state->has_real = true;
    // A REAL straight from a built-in may carry more digits than its double.
    const std::optional<int64_t> millionths =
        sqlite3_value_subtype(value) == 0 ? OracleNumber::MillionthsOf(sqlite3_value_double(value)) : std::nullopt;
    if (millionths) return state->AddMillionths(sign * static_cast<Int128>(*millionths));
  }
  bool integral = false;
  const OracleNumber number = DecimalOf(value, SettingsOf(ctx), &integral);
  const std::optional<int64_t> whole = integral ? number.ToInt64() : std::nullopt;
  if (whole) return state->AddMillionths(sign * static_cast<Int128>(*whole) * kMillion);
  state->has_real = true;
  const OracleNumber term = sign < 0 ? -number : number;
  state->decimal = state->has_decimal ? state->decimal + term : term;
  state->has_decimal = true;
}

void SumStep(sqlite3_context* ctx, int, Args argv) { SumAdd(ctx, argv[0], 1); }
void SumInverse(sqlite3_context* ctx, int, Args argv) { SumAdd(ctx, argv[0], -1); }

void SumResult(sqlite3_context* ctx) {
  SumState* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
  if (!state || state->count == 0) return sqlite3_result_null(ctx);
  const Int128 integer = state->Millionths() / kMillion;
  const bool fits = integer >= std::numeric_limits<int64_t>::min() && integer <= std::numeric_limits<int64_t>::max();
  if (!state->has_real && fits) return sqlite3_result_int64(ctx, static_cast<int64_t>(integer));
  // At most 15 digits: one correctly rounded division gives the double exactly.
  const Int128 millionths = state->Millionths();
  if (!state->has_decimal && millionths > -1000000000000000 && millionths < 1000000000000000) {
    return sqlite3_result_double(ctx, static_cast<double>(static_cast<int64_t>(millionths)) / 1e6);
  }
  ResultDecimal(ctx, state->Total(), false);
}

void AvgResult(sqlite3_context* ctx) {
  SumState* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
  if (!state || state->count == 0) return sqlite3_result_null(ctx);
  ResultDecimal(ctx, state->Total() / OracleNumber::Integer(state->count), false);
}

template <void (*F)(sqlite3_context*)>
void GuardedResult(sqlite3_context* ctx) {
  try {
    F(ctx);
  } catch (const OracleError& error) {
    sqlite3_result_error(ctx, error.text.c_str(), -1);
  }
}

// COUNT, SUM and AVG of DISTINCT values over a window (Oracle takes them
// with PARTITION BY only), which SQLite has no window form of: the frame's
// distinct values, each with the number of its rows that hold it. Numbers
// are told apart as decimals (1 and 1.0 are one value), texts by their bytes.
struct DistinctKey {
  int kind = 0;  // 0 a number, 1 a text, 2 a blob
  OracleNumber number = OracleNumber::Integer(0);
  std::string bytes;
  bool operator<(const DistinctKey& other) const {
    if (kind != other.kind) return kind < other.kind;
    return kind == 0 ? number < other.number : bytes < other.bytes;
  }
};
using DistinctValues = std::map<DistinctKey, int64_t>;

enum class DistinctOf { kCount, kSum, kAvg };

DistinctValues** DistinctSlot(sqlite3_context* ctx, bool make) {
  return static_cast<DistinctValues**>(sqlite3_aggregate_context(ctx, make ? static_cast<int>(sizeof(DistinctValues*)) : 0));
}

template <DistinctOf kOf, int kSign>
void DistinctAdd(sqlite3_context* ctx, int, Args argv) {
  sqlite3_value* value = argv[0];
  if (IsNull(value) || IsEmptyText(value)) return;
  DistinctValues** slot = DistinctSlot(ctx, true);
  if (!slot) throw std::bad_alloc();
  if (!*slot) *slot = new DistinctValues;
  DistinctKey key;
  const int type = sqlite3_value_type(value);
  if (kOf != DistinctOf::kCount || type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    key.number = DecimalOf(value, SettingsOf(ctx));  // a text summed is read as SUM reads it
  } else {
    key.kind = type == SQLITE_BLOB ? 2 : 1;
    key.bytes.assign(static_cast<const char*>(type == SQLITE_BLOB ? sqlite3_value_blob(value)
                                                                  : static_cast<const void*>(sqlite3_value_text(value))),
                     static_cast<size_t>(sqlite3_value_bytes(value)));
  }
  auto found = (*slot)->emplace(std::move(key), 0).first;
  found->second += kSign;
  if (found->second <= 0) (*slot)->erase(found);
}

template <DistinctOf kOf>
void DistinctValue(sqlite3_context* ctx) {
  DistinctValues** slot = DistinctSlot(ctx, false);
  const DistinctValues* values = slot ? *slot : nullptr;
  const size_t count = values ? values->size() : 0;
  if (kOf == DistinctOf::kCount) return sqlite3_result_int64(ctx, static_cast<int64_t>(count));
  if (count == 0) return sqlite3_result_null(ctx);
  OracleNumber total = OracleNumber::Integer(0);
  for (const auto& entry : *values) total = total + entry.first.number;
  if (kOf == DistinctOf::kAvg) total = total / OracleNumber::Integer(static_cast<int64_t>(count));
  ResultDecimal(ctx, total, false);
}

template <DistinctOf kOf>
void DistinctFinal(sqlite3_context* ctx) {
  DistinctValue<kOf>(ctx);
  if (DistinctValues** slot = DistinctSlot(ctx, false)) {
    delete *slot;
    *slot = nullptr;
  }
}

void SetNls(sqlite3_context* ctx, int argc, Args argv) {
  if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
  Nls& nls = SettingsOf(ctx);
  const std::string name = ChangeCase(Trimmed(TextOf(ctx, argv[0])), true);
  const std::string value = TextOf(ctx, argv[1]);
  if (name == "NLS_NUMERIC_CHARACTERS") {
    if (value.size() != 2 || value[0] == value[1]) Fail("ORA-12705: invalid NLS_NUMERIC_CHARACTERS value");
    nls.decimal = value[0];
    nls.group = value[1];
  } else if (name == "NLS_DATE_FORMAT") {
    nls.date_format = value;
  } else if (name == "NLS_DATE_LANGUAGE") {
    std::string language = ChangeCase(value, true);
    if (language != "AMERICAN" && language != "ENGLISH" && language != "BRAZILIAN PORTUGUESE" &&
        language != "PORTUGUESE") {
      Fail("ORA-12705: invalid or unknown NLS parameter value specified");
    }
    nls.portuguese = language.find("PORTUGUESE") != std::string::npos;
  } else {
    Fail("ORA-00922: missing or invalid option " + name);
  }
  sqlite3_result_int(ctx, 1);
}

// The value of a subquery that must give one row, an aggregate of its
// first two: the first row's value, NULL for none, Oracle's error for a
// second.
struct OneRowState {
  sqlite3_value* value;
  bool seen;
};

void OneRowStep(sqlite3_context* ctx, int, Args argv) {
  auto* state = static_cast<OneRowState*>(sqlite3_aggregate_context(ctx, static_cast<int>(sizeof(OneRowState))));
  if (!state) throw std::bad_alloc();
  if (state->seen) Fail("ORA-01427: single-row subquery returns more than one row");
  state->seen = true;
  state->value = sqlite3_value_dup(argv[0]);
  if (!state->value) throw std::bad_alloc();
}

void OneRowFinal(sqlite3_context* ctx) {
  auto* state = static_cast<OneRowState*>(sqlite3_aggregate_context(ctx, 0));
  if (!state || !state->value) return sqlite3_result_null(ctx);
  sqlite3_result_value(ctx, state->value);
  sqlite3_value_free(state->value);
  state->value = nullptr;
}

// The first argument: the translation names a column of a subquery's own
// table beside it, so that SQLite computes the aggregate around it over the
// subquery's rows, as Oracle does.
void OraLocal(sqlite3_context* ctx, int, Args argv) { sqlite3_result_value(ctx, argv[0]); }

struct Builtin {
  const char* name;
  int args;  // -1: any number
  void (*function)(sqlite3_context*, int, Args);
  bool deterministic;
};

const Builtin kBuiltins[] = {
    {"NVL", 2, Guarded<Nvl>, true},
    {"DECODE", -1, Guarded<Decode>, true},
    {"TRUNC", 1, Guarded<Trunc>, true},
    {"TRUNC", 2, Guarded<Trunc>, true},
    {"ROUND", 1, Guarded<Round>, true},
    {"ROUND", 2, Guarded<Round>, true},
    {"ADD_MONTHS", 2, Guarded<AddMonthsFn>, true},
    {"LAST_DAY", 1, Guarded<LastDay>, true},
    {"TO_CHAR", 1, Guarded<ToChar>, true},
    {"TO_CHAR", 2, Guarded<ToChar>, true},
    {"TO_CHAR", 3, Guarded<ToChar>, true},
    // A mask without the year takes the current one, which Oracle reads once
    // for the statement: a call of constants (a list's period) is computed
    // once per run rather than for every row the condition is tried on.
    {"TO_DATE", 1, Guarded<ToDate>, true},
    {"TO_DATE", 2, Guarded<ToDate>, true},
    {"TO_DATE", 3, Guarded<ToDate>, true},
    {"TO_NUMBER", 1, Guarded<ToNumber>, true},
    {"TO_NUMBER", 2, Guarded<ToNumber>, true},
    {"TO_NUMBER", 3, Guarded<ToNumber>, true},
    {"SUBSTR", 2, Guarded<Substr>, true},
    {"SUBSTR", 3, Guarded<Substr>, true},
    {"INSTR", 2, Guarded<Instr>, true},
    {"INSTR", 3, Guarded<Instr>, true},
    {"INSTR", 4, Guarded<Instr>, true},
    {"LPAD", 2, Guarded<Lpad>, true},
    {"LPAD", 3, Guarded<Lpad>, true},
    {"RPAD", 2, Guarded<Rpad>, true},
    {"RPAD", 3, Guarded<Rpad>, true},
    {"UPPER", 1, Guarded<Upper>, true},
    {"LOWER", 1, Guarded<Lower>, true},
    {"TRIM", 1, Guarded<Trim>, true},
    {"TRIM", 2, Guarded<Trim>, true},
    {"LTRIM", 1, Guarded<Ltrim>, true},
    {"LTRIM", 2, Guarded<Ltrim>, true},
    {"RTRIM", 1, Guarded<Rtrim>, true},
    {"RTRIM", 2, Guarded<Rtrim>, true},
    {"LENGTH", 1, Guarded<Length>, true},
    {"REPLACE", 2, Guarded<Replace>, true},
    {"REPLACE", 3, Guarded<Replace>, true},
    {"CONCAT", 2, Guarded<Concat>, true},
    {"GREATEST", -1, Guarded<Greatest>, true},
    {"LEAST", -1, Guarded<Least>, true},
    {"MOD", 2, Guarded<Mod>, true},
    {"ABS", 1, Guarded<Abs>, true},
    {"CEIL", 1, Guarded<Ceil>, true},
    {"FLOOR", 1, Guarded<Floor>, true},
    {"SIGN", 1, Guarded<Sign>, true},
    {"POWER", 2, Guarded<Power>, true},
    {"SQRT", 1, Guarded<Sqrt>, true},
    {"EXP", 1, Guarded<Exp>, true},
    {"LN", 1, Guarded<Ln>, true},
    {"LIKE", 2, Guarded<LikeFn>, true},
    {"LIKE", 3, Guarded<LikeFn>, true},
    {"ORA_SET_NLS", 2, Guarded<SetNls>, false},
    // Deterministic, so that a conversion of a bound value runs once per run
    // of the statement, and only when a row needs it.
    {"ORA_NUM", 1, Guarded<OraNum>, true},
    {"ORA_DATE", 1, Guarded<OraDate>, true},
    {"ORA_CHAR", 1, Guarded<OraChar>, true},
    {"ORA_DATE_CHAR", 1, Guarded<OraDateChar>, true},
    {"ORA_DIVISOR", 1, Guarded<OraDivisor>, true},
    {"ORA_COERCE", 2, Guarded<OraCoerce>, true},
    {"ORA_FIT_NUMBER", 4, Guarded<OraFitNumber>, true},
    {"ORA_FIT_DATE", 1, Guarded<OraFitDate>, true},
    {"ORA_FIT_TEXT", 3, Guarded<OraFitText>, true},
    {"ORA_ADD", 2, Guarded<Arithmetic<Operation::kAdd>>, true},
    {"ORA_SUB", 2, Guarded<Arithmetic<Operation::kSubtract>>, true},
    {"ORA_MUL", 2, Guarded<Arithmetic<Operation::kMultiply>>, true},
    {"ORA_DIV", 2, Guarded<OraDiv>, true},
    {"ORA_NEG", 1, Guarded<OraNeg>, true},
    {"ORA_CONCAT", -1, Guarded<OraConcat>, true},
    {"ORA_CAST_NUMBER", 3, Guarded<OraCastNumber>, true},
    {"ORA_CAST_FLOAT", 2, Guarded<OraCastFloat>, true},
    {"ORA_CAST_TEXT", 4, Guarded<OraCastText>, true},
    {"ORA_CAST_DATE", 1, Guarded<OraCastDate>, true},
    {"ORA_LOCAL", 2, Guarded<OraLocal>, true},
};

struct Aggregate {
  const char* name;
  void (*result)(sqlite3_context*);
};

// In place of SQLite's own, which the translation leaves as written.
const Aggregate kAggregates[] = {{"SUM", GuardedResult<SumResult>}, {"AVG", GuardedResult<AvgResult>}};

struct DistinctAggregate {
  const char* name;
  void (*step)(sqlite3_context*, int, Args);
  void (*inverse)(sqlite3_context*, int, Args);
  void (*value)(sqlite3_context*);
  void (*final)(sqlite3_context*);
};

// What the translation writes for COUNT, SUM and AVG (DISTINCT x) OVER (...).
const DistinctAggregate kDistinctAggregates[] = {
    {"ORA_COUNT_DISTINCT", Guarded<DistinctAdd<DistinctOf::kCount, 1>>, Guarded<DistinctAdd<DistinctOf::kCount, -1>>,
     GuardedResult<DistinctValue<DistinctOf::kCount>>, GuardedResult<DistinctFinal<DistinctOf::kCount>>},
    {"ORA_SUM_DISTINCT", Guarded<DistinctAdd<DistinctOf::kSum, 1>>, Guarded<DistinctAdd<DistinctOf::kSum, -1>>,
     GuardedResult<DistinctValue<DistinctOf::kSum>>, GuardedResult<DistinctFinal<DistinctOf::kSum>>},
    {"ORA_AVG_DISTINCT", Guarded<DistinctAdd<DistinctOf::kAvg, 1>>, Guarded<DistinctAdd<DistinctOf::kAvg, -1>>,
     GuardedResult<DistinctValue<DistinctOf::kAvg>>, GuardedResult<DistinctFinal<DistinctOf::kAvg>>},
};

void DestroySettings(void* settings) { delete static_cast<std::shared_ptr<Nls>*>(settings); }


bool IsOwnName(std::string_view name) { return name.starts_with("ORA_"); }

// The name the translation writes for a built-in of Oracle's name.
std::string OwnName(std::string_view name) { return IsOwnName(name) ? std::string(name) : "ORA_" + std::string(name); }

}  // namespace

const char* OracleBuiltinSqliteName(std::string_view oracle_name) {
  static const std::unordered_map<std::string_view, std::string> names = [] {
    std::unordered_map<std::string_view, std::string> own;
    for (const Builtin& builtin : kBuiltins) {
      if (!IsOwnName(builtin.name)) own.emplace(builtin.name, OwnName(builtin.name));
    }
    for (const Aggregate& aggregate : kAggregates) own.emplace(aggregate.name, OwnName(aggregate.name));
    return own;
  }();
  const auto found = names.find(oracle_name);
  return found == names.end() ? nullptr : found->second.c_str();
}

std::shared_ptr<OracleNls> RegisterOracleBuiltins(sqlite3* db, bool oracle_names) {
  auto settings = std::make_shared<Nls>();
  // Any of them may hand on a number with its exact digits beside it.
  const int carried = OracleNumberFunctionFlags();
  const auto failed = [db](const std::string& name) {
    return EDatabaseError("Cannot register the Oracle function " + name + ": " + sqlite3_errmsg(db));
  };
  for (const Builtin& builtin : kBuiltins) {
    int flags = SQLITE_UTF8 | carried | (builtin.deterministic ? SQLITE_DETERMINISTIC : 0);
    const std::string own = OwnName(builtin.name);
    const bool both = oracle_names && !IsOwnName(builtin.name);
    for (const std::string& name : both ? std::vector<std::string>{own, builtin.name} : std::vector<std::string>{own}) {
      int rc = sqlite3_create_function_v2(db, name.c_str(), builtin.args, flags, new std::shared_ptr<Nls>(settings),
                                          builtin.function, nullptr, nullptr, DestroySettings);
      if (rc != SQLITE_OK) throw failed(name);
    }
  }
  for (const Aggregate& aggregate : kAggregates) {
    const std::string own = OwnName(aggregate.name);
    for (const std::string& name :
         oracle_names ? std::vector<std::string>{own, aggregate.name} : std::vector<std::string>{own}) {
      int rc = sqlite3_create_window_function(db, name.c_str(), 1, SQLITE_UTF8 | carried | SQLITE_DETERMINISTIC,
                                              new std::shared_ptr<Nls>(settings), Guarded<SumStep>, aggregate.result,
                                              aggregate.result, Guarded<SumInverse>, DestroySettings);
      if (rc != SQLITE_OK) throw failed(name);
    }
  }
  int rc = sqlite3_create_function_v2(db, "ORA_ONE_ROW", 1, SQLITE_UTF8 | carried | SQLITE_DETERMINISTIC,
                                      new std::shared_ptr<Nls>(settings), nullptr, Guarded<OneRowStep>,
                                      GuardedResult<OneRowFinal>, DestroySettings);
  if (rc != SQLITE_OK) throw EDatabaseError(std::string("Cannot register the Oracle function ORA_ONE_ROW: ") + sqlite3_errmsg(db));
  for (const DistinctAggregate& aggregate : kDistinctAggregates) {
    int rc = sqlite3_create_window_function(db, aggregate.name, 1, SQLITE_UTF8 | carried | SQLITE_DETERMINISTIC,
                                            new std::shared_ptr<Nls>(settings), aggregate.step, aggregate.final,
                                            aggregate.value, aggregate.inverse, DestroySettings);
    if (rc != SQLITE_OK) {
      throw EDatabaseError(std::string("Cannot register the Oracle function ") + aggregate.name + ": " +
                           sqlite3_errmsg(db));
    }
  }
  return settings;
}

void SetBrazilianNls(OracleNls& nls) {
  nls.decimal = ',';
  nls.group = '.';
  nls.date_format = "DD/MM/YYYY";
  nls.portuguese = true;
}

double ParseOracleNumber(std::string_view text, const OracleNls& nls, bool* integral) {
  try {
    return ParseNumber(text, nls, integral);
  } catch (const OracleError& error) {
    throw EDatabaseError(error.text);
  }
}

std::string OracleNumberText(double value, const OracleNls& nls) {
  if (!std::isfinite(value)) throw EDatabaseError("ORA-01426: numeric overflow");
  // A console's figure: whole numbers in full, others to 15 significant digits.
  const OracleNumber number = OracleNumber::Real(value);
  return NumberText(number.IsInteger() ? number : number.RoundedToSignificant(15), nls);
}

std::string OracleDateText(double days, std::string_view mask, const OracleNls& nls) {
  try {
    return FormatDate(days, mask, nls);
  } catch (const OracleError& error) {
    throw EDatabaseError(error.text);
  }
}

bool IsOracleNumberMask(std::string_view mask) { return IsNumberMask(mask); }

}  // namespace keldo
