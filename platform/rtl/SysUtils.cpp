// Number and text routines. Numbers are turned into decimal digits with
// std::to_chars and read with std::from_chars, which ignore the C locale: a
// desktop toolkit may switch the process locale, and the separators must come
// from the format settings only.
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

// The function-local static is built on first use, so callers during static initialisation get a
// constructed object. The overloads without settings share this one instance.
TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Only a-z and A-Z change, so bytes of 128 and above stay as they are, and case-insensitive
// comparisons ignore case for ASCII letters only.
char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// Every byte from 0 to 32 counts as blank, so tabs and line breaks trim too. The unsigned cast
// keeps bytes of 128 and above out.
bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A finite value as 0.d1d2d3... x 10^exponent; no trailing zeros in digits,
// and zero has no digits at all.
struct Decimal {
  bool negative = false;
  std::string digits;
  // For example, 123.45 is digits "12345" with exponent 3, and 0.005 is digits "5" with exponent
  // -2.
  int exponent = 0;
};

// The value rounded to 15 significant digits, the precision the original
// keeps for a double.
Decimal to_decimal(double value) {
  Decimal d;
  // The sign is read before the zero test, so -0.0 is caught and then cleared; a zero is never
  // negative.
  d.negative = std::signbit(value);
  if (value == 0.0) {
    d.negative = false;
    return d;
  }
  char buffer[64];
  // Scientific form with 14 digits after the point gives 15 significant digits, and 64 bytes hold
  // any finite double written that way.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, 14);
  (void)ec;
  std::string text(buffer, end);  // d.dddddddddddddde[+-]xx
  std::size_t e = text.find('e');
  // The point is dropped. "1.23400000000000e+02" becomes digits "123400000000000" with exponent
  // 2+1=3, and the loop below strips them to "1234".
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.exponent = std::stoi(text.substr(e + 1)) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the digits.
void round_digits(Decimal& d, int keep) {
  if (static_cast<int>(d.digits.size()) <= keep) return;
  // A negative keep means the value lies wholly below the kept position. For example, 0.004
  // (digits "4", exponent -2) at one decimal gives keep -1, so it becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  // With keep 0 the first digit decides alone. 0.05 at one decimal has digits "5", exponent -1 and
  // keep 0; it rounds up to "1" with exponent 0, that is 0.1.
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    // The carry ran past the first digit. "996" with exponent 0, kept to 2, turns "99" into "00",
    // then gets "1" in front with exponent 1; after stripping, digits "1" means 0.996 became 1.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // A value that rounds to nothing gets exponent 0, like the zero from to_decimal, so callers test
  // only digits.empty().
  if (d.digits.empty()) d.exponent = 0;
}

std::string special_text(double value) {
  // NaN shows no sign; an infinity is INF or -INF whatever the mask or precision.
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// min_digits zero-pads the magnitude. Exponent -5, no forced sign and 2 digits gives "E-05".
std::string exponent_text(int exponent, bool always_sign, int min_digits) {
  std::string out = "E";
  if (exponent < 0)
    out += '-';
  else if (always_sign)
    out += '+';
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < min_digits) digits.insert(0, min_digits - digits.size(), '0');
  return out + digits;
}

// A precision of 0 or less still shows one digit. Above 18 it is capped at 18, which is more than
// the 15 digits to_decimal keeps.
int clamp_precision(int precision) { return std::clamp(precision, 1, 18); }

// The shortest form with `precision` significant digits: fixed while the
// integer digits fit the precision and the value is at least 0.0001.
std::string general_format(double value, int precision, int exponent_digits, char decimal_separator) {
  if (!std::isfinite(value)) return special_text(value);
  Decimal d = to_decimal(value);
  round_digits(d, clamp_precision(precision));
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out += '-';
  // The form is scientific when the integer part needs more digits than the precision or the value
  // is below 0.0001. At precision 15, 1e15 (exponent 16) prints "1E15" and 0.00001 (exponent -4)
  // prints "1E-5", while 0.0001 (exponent -3) stays "0.0001".
  if (d.exponent > clamp_precision(precision) || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += decimal_separator;
      out += d.digits.substr(1);
    }
    // The written exponent is one less because Decimal counts from 0.d1d2… while the text shows
    // d1.d2…
    return out + exponent_text(d.exponent - 1, false, std::clamp(exponent_digits, 0, 4));
  }
  // Below one, zeros fill the places between the point and the first digit: digits "25" with
  // exponent -1 give "0.025".
  if (d.exponent <= 0) {
    out += '0';
    out += decimal_separator;
    out += std::string(-d.exponent, '0');
    out += d.digits;
    return out;
  }
  const int digit_count = static_cast<int>(d.digits.size());
  // For a whole number, zeros pad the digits up to the integer length: digits "12" with exponent 4
  // give "1200", with no separator.
  if (digit_count <= d.exponent) {
    out += d.digits;
    out += std::string(d.exponent - digit_count, '0');
  } else {
    out += d.digits.substr(0, d.exponent);
    out += decimal_separator;
    out += d.digits.substr(d.exponent);
  }
  return out;
}

std::string general_format(double value, char decimal_separator) {
  return general_format(value, 15, 0, decimal_separator);
}

std::string exponent_format(double value, int precision, int exponent_digits,
                            char decimal_separator) {
  if (!std::isfinite(value)) return special_text(value);
  precision = clamp_precision(precision);
  Decimal d = to_decimal(value);
  round_digits(d, precision);
  std::string mantissa = d.digits;
  // The mantissa always shows exactly precision digits, zero-padded. 1.5 at precision 4 with
  // digits 0 gives "1.500E+0".
  mantissa.resize(static_cast<std::size_t>(precision), '0');
  std::string out;
  if (d.negative && !d.digits.empty()) out += '-';
  out += mantissa[0];
  if (precision > 1) {
    out += decimal_separator;
    out += mantissa.substr(1);
  }
  // Zero has no digits, so it gets no sign and exponent 0.
  const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  return out + exponent_text(exponent, true, std::clamp(exponent_digits, 0, 4));
}

std::string fixed_format(double value, int precision, int decimals, bool thousands,
                         const TFormatSettings& settings) {
  if (!std::isfinite(value)) return special_text(value);
  precision = clamp_precision(precision);
  decimals = std::clamp(decimals, 0, 18);
  Decimal d = to_decimal(value);
  // An integer part longer than the precision cannot be shown fixed. general_format with the same
  // precision then always takes its scientific branch, without thousands separators; 1e20 at
  // precision 15 gives "1E20".
  if (d.exponent > precision) return general_format(value, precision, 0, settings.DecimalSeparator);
  // Rounding happens at the requested decimals unless that needs more than the significant
  // precision. 1234.5678 with 2 decimals keeps 6 digits at precision 6, giving 1234.57. At
  // precision 5 it keeps "12346", written 1234.60.
  round_digits(d, std::min(precision, d.exponent + decimals));
  std::string integer;
  for (int place = 0; place < d.exponent; ++place)
    integer += place < static_cast<int>(d.digits.size()) ? d.digits[place] : '0';
  if (integer.empty()) integer.push_back('0');
  std::string out;
  if (d.negative && !d.digits.empty()) out += '-';
  for (std::size_t i = 0; i < integer.size(); ++i) {
    out += integer[i];
    const std::size_t left = integer.size() - i - 1;
    // A separator follows each digit that has a multiple of three digits to its right, so
    // "1234567" gives 1,234,567 when the separator is ','.
    if (thousands && left > 0 && left % 3 == 0) out += settings.ThousandSeparator;
  }
  if (decimals > 0) {
    out += settings.DecimalSeparator;
    // Places before the first stored digit, whose index is negative, and places past the last one
    // are zeros. 0.05 with 3 decimals (digits "5", exponent -1) gives 0.050.
    for (int place = d.exponent; place < d.exponent + decimals; ++place)
      out += (place >= 0 && place < static_cast<int>(d.digits.size())) ? d.digits[place] : '0';
  }
  return out;
}

// ---- FormatFloat ----------------------------------------------------------

// The sections of a mask, split at ';' outside quotes.
std::vector<std::string> split_sections(const std::string& mask) {
  // Quote characters stay in the section text, so the scanner and the writer still see literals,
  // and a ';' inside quotes stays in its section. "0;(0)" gives two sections; a trailing ';' adds
  // an empty one.
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : mask) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// What a section asks for, read before any digit is written.
struct SectionLayout {
  int integer_places = 0;     // '0' and '#' before the decimal point
  int fraction_places = 0;    // after it
  int min_integer = 0;        // integer places from the first '0' on
  int min_fraction = 0;       // fraction places up to the last '0'
  bool thousands = false;
  bool scientific = false;
};

SectionLayout scan_section(const std::string& section) {
  SectionLayout layout;
  bool after_point = false;
  int first_zero = -1;
  std::size_t i = 0;
  while (i < section.size()) {
    char c = section[i];
    if (c == '\'' || c == '"') {
      std::size_t close = section.find(c, i + 1);
      // An unclosed quote swallows the rest of the section.
      i = close == std::string::npos ? section.size() : close + 1;
      continue;
    }
    if (c == '0' || c == '#') {
      if (after_point) {
        ++layout.fraction_places;
        // min_fraction ends at the last '0', so "0.0#0#" has four fraction places and a minimum of
        // 3.
        if (c == '0') layout.min_fraction = layout.fraction_places;
      } else {
        // The integer places from the first '0' to the point are always written. "#,##0" has 4
        // places with its first zero at index 3, so a minimum of 1; "00#" gives 3.
        if (c == '0' && first_zero < 0) first_zero = layout.integer_places;
        ++layout.integer_places;
      }
    } else if (c == '.') {
      after_point = true;
    } else if (c == ',') {
      layout.thousands = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
               (section[i + 1] == '+' || section[i + 1] == '-')) {
      // The sign after E is skipped, and the '0's that follow set only the exponent's width; they
      // are not digit places.
      layout.scientific = true;
      i += 2;
      while (i < section.size() && section[i] == '0') ++i;
      continue;
    }
    ++i;
  }
  if (first_zero >= 0) layout.min_integer = layout.integer_places - first_zero;
  return layout;
}

struct FormattedNumber {
  std::string integer_digits;   // no leading zeros; empty for a zero integer part
  std::string fraction_digits;  // trailing zeros beyond the minimum dropped
  int exponent = 0;             // for the scientific form
  bool zero = true;             // nothing left after rounding
};

FormattedNumber round_for(double value, const SectionLayout& layout) {
  Decimal d = to_decimal(value);
  FormattedNumber n;
  if (layout.scientific) {
    // Scientific form keeps as many significant digits as the mask has places (at least 1) and
    // shifts the exponent so integer_places digits come before the point. 12345 with "0.00E+0"
    // keeps "123" and gets exponent 5-1=4, so it is written 1.23E+4.
    round_digits(d, std::max(1, layout.integer_places + layout.fraction_places));
    if (!d.digits.empty()) n.exponent = d.exponent - layout.integer_places;
    d.exponent = d.digits.empty() ? 0 : layout.integer_places;
  } else {
    // Fixed form rounds at the mask's last fraction place. 2.345 with "0.00" has digits "2345",
    // keeps 3 and rounds to "235", so 2.35. A value below half the last place rounds to nothing.
    round_digits(d, d.exponent + layout.fraction_places);
  }
  n.zero = d.digits.empty();
  for (int place = 0; place < d.exponent; ++place)
    n.integer_digits += place < static_cast<int>(d.digits.size()) ? d.digits[place] : '0';
  for (int place = d.exponent; place < d.exponent + layout.fraction_places; ++place)
    n.fraction_digits +=
        (place >= 0 && place < static_cast<int>(d.digits.size())) ? d.digits[place] : '0';
  // Trailing zeros are dropped only beyond min_fraction, so "0.0#" shows 1.5 as 1.5 and 1 as 1.0.
  while (static_cast<int>(n.fraction_digits.size()) > layout.min_fraction &&
         n.fraction_digits.back() == '0')
    n.fraction_digits.pop_back();
  return n;
}

// Writes the section in mask order: the first integer place carries every
// digit the mask has no place for, thousands separators follow the digit
// positions, and the decimal separator appears only before written decimals.
std::string apply_section(const std::string& section, const SectionLayout& layout,
                          const FormattedNumber& n, bool minus, const TFormatSettings& settings) {
  std::string out;
  if (minus) out += '-';
  const int length = static_cast<int>(n.integer_digits.size());
  // Places count from the right, the units digit being place 1. A place past the number's digits
  // prints only within min_integer, so '#' places print nothing for missing digits. A separator
  // follows places 4, 7, …, which puts it before the next group.
  auto put_integer_place = [&](int place) {
    char digit = 0;
    if (place <= length)
      digit = n.integer_digits[length - place];
    else if (place <= layout.min_integer)
      digit = '0';
    if (!digit) return;
    out += digit;
    if (layout.thousands && place > 1 && (place - 1) % 3 == 0) out += settings.ThousandSeparator;
  };
  // The digits the mask has no places for come first. 12345 with "#0" writes places 5, 4 and 3
  // here, then 4 and 5 into the mask's places, and shows "12345".
  auto put_surplus = [&](int from_place) {
    for (int place = length; place > from_place; --place) put_integer_place(place);
  };
  bool after_point = false;
  int integer_seen = 0;
  int fraction_seen = 0;
  std::size_t i = 0;
  while (i < section.size()) {
    char c = section[i];
    if (c == '\'' || c == '"') {
      std::size_t close = section.find(c, i + 1);
      std::size_t stop = close == std::string::npos ? section.size() : close;
      out.append(section, i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == '0' || c == '#') {
      if (after_point) {
        ++fraction_seen;
        if (fraction_seen <= static_cast<int>(n.fraction_digits.size()))
          out += n.fraction_digits[fraction_seen - 1];
      } else {
        int place = layout.integer_places - integer_seen;
        // Surplus digits go out just before the first integer placeholder, after any literal text
        // that precedes it.
        if (integer_seen == 0) put_surplus(layout.integer_places);
        ++integer_seen;
        put_integer_place(place);
      }
    } else if (c == '.') {
      if (!after_point) {
        after_point = true;
        // A mask with no integer places, like ".00", still writes the whole integer part before
        // the point.
        if (layout.integer_places == 0) put_surplus(0);
        // The separator is written only if fraction digits survive trimming, so "0.##" writes 3 as
        // "3" with no separator after it.
        if (!n.fraction_digits.empty()) out += settings.DecimalSeparator;
      }
    } else if (c == ',') {
      // Only switches the thousands separators on.
    } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
               (section[i + 1] == '+' || section[i + 1] == '-')) {
      out += c;
      // A negative exponent always gets '-'; '+' appears only for "E+", so "E-" shows positive
      // exponents unsigned.
      if (n.exponent < 0)
        out += '-';
      else if (section[i + 1] == '+')
        out += '+';
      i += 2;
      int width = 0;
      while (i < section.size() && section[i] == '0') {
        ++width;
        ++i;
      }
      std::string digits = std::to_string(std::abs(n.exponent));
      if (static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
      out += digits;
      continue;
    } else {
      // Any other character, such as a currency sign or a space, is copied as is.
      out += c;
    }
    ++i;
  }
  return out;
}

// A text that StrToFloat takes: blanks around, a sign, digits with at most
// one decimal separator, an exponent. No thousands separators.
bool parse_float(const std::string& text, double& result, char decimal_separator) {
  // Only spaces are trimmed, not tabs.
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  std::string plain;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    // A '+' is dropped because from_chars does not accept one.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  while (i < end && is_digit(text[i])) {
    plain += text[i++];
    ++digits;
  }
  // The decimal separator from the settings becomes '.' for from_chars. When the separator is ',',
  // a '.' is left over and the text is refused.
  if (i < end && text[i] == decimal_separator) {
    plain += '.';
    ++i;
    while (i < end && is_digit(text[i])) {
      plain += text[i++];
      ++digits;
    }
  }
  // Digits on either side of the separator are enough, so ".5" parses with a '.' separator; a lone
  // sign or separator does not.
  if (digits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponent_digits = 0;
    while (i < end && is_digit(text[i])) {
      plain += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
  }
  if (i != end) return false;
  double value = 0;
  auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // An overflowing text such as "1e999" is refused, as are trailing characters from_chars did not
  // take.
  if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value))
    return false;
  result = value;
  return true;
}

}  // namespace

std::string FloatToStr(double value) { return FloatToStr(value, FormatSettings()); }

std::string FloatToStr(double value, const TFormatSettings& settings) {
  // This is the general form with 15 significant digits and no exponent padding: 1/3 gives
  // "0.333333333333333".
  return general_format(value, settings.DecimalSeparator);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings());
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
  switch (format) {
    case TFloatFormat::ffExponent:
      return exponent_format(value, precision, digits, settings.DecimalSeparator);
    case TFloatFormat::ffFixed: return fixed_format(value, precision, digits, false, settings);
    case TFloatFormat::ffNumber: return fixed_format(value, precision, digits, true, settings);
    // ffGeneral, and any value outside the enum, gives the general form, where digits is the
    // minimum exponent width (0 to 4).
    case TFloatFormat::ffGeneral: break;
  }
  return general_format(value, precision, digits, settings.DecimalSeparator);
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FormatFloat(const std::string& mask, double value) {
  return FormatFloat(mask, value, FormatSettings());
}

std::string FormatFloat(const std::string& mask, double value, const TFormatSettings& settings) {
  // NaN and infinities ignore the mask.
  if (!std::isfinite(value)) return special_text(value);
  // Beyond 18 integer digits the original gives up on the mask.
  if (mask.empty() || std::fabs(value) >= 1e18) return general_format(value, settings.DecimalSeparator);

  const std::vector<std::string> sections = split_sections(mask);
  auto section_index = [&](int wanted) {
    return (wanted < static_cast<int>(sections.size()) && !sections[wanted].empty()) ? wanted : 0;
  };
  // Section 0 is for positive values, 1 for negative and 2 for zero. A missing or empty section
  // falls back to section 0, so "0.00;;'nil'" formats negatives with "0.00".
  int index = section_index(value == 0 ? 2 : (value < 0 ? 1 : 0));
  SectionLayout layout = scan_section(sections[index]);
  FormattedNumber number = round_for(value, layout);
  bool negative = value < 0;
  if (number.zero && value != 0) {
    // What rounds away to nothing is written as a zero, without a sign.
    index = section_index(2);
    layout = scan_section(sections[index]);
    number = round_for(0.0, layout);
    negative = false;
  }
  // A minus is added only in section 0, so a negative section spells its sign itself: "0;(0)"
  // writes -5 as (5).
  return apply_section(sections[index], layout, number, negative && index == 0, settings);
}

double StrToFloat(const std::string& text) { return StrToFloat(text, FormatSettings()); }

double StrToFloat(const std::string& text, const TFormatSettings& settings) {
  double result = 0;
  if (!parse_float(text, result, settings.DecimalSeparator))
    throw EConvertError(SessionText("'%s' não é um valor de ponto flutuante válido",
                                    "'%s' no es un valor de coma flotante válido",
                                    "'%s' is not a valid floating point value", {text}));
  return result;
}

bool TryStrToFloat(const std::string& text, double& result) {
  return TryStrToFloat(text, result, FormatSettings());
}

bool TryStrToFloat(const std::string& text, double& result, const TFormatSettings& settings) {
  return parse_float(text, result, settings.DecimalSeparator);
}

double StrToFloatDef(const std::string& text, double fallback) {
  double result = 0;
  // Parses with the global FormatSettings; there is no overload that takes settings.
  return TryStrToFloat(text, result) ? result : fallback;
}

bool TryStrToInt(const std::string& text, int64_t& result) {
  // As the original: leading blanks, a sign, decimal digits or hexadecimal
  // after '$' or "0x"; nothing may follow.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // Only one sign is taken; a second one makes from_chars fail, since it accepts none for an
  // unsigned type.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A text that ends after the blanks, the sign or the prefix ("", "-", "$") fails here.
  if (i >= text.size()) return false;
  uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude, base);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  // The limit is 2^63 for a negative, so "-9223372036854775808" fits, and 2^63-1 otherwise. A
  // hexadecimal text is a magnitude too: "$FFFFFFFFFFFFFFFF" is refused, not read as -1.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (magnitude > limit) return false;
  // 0 - magnitude wraps in unsigned arithmetic, so 2^63 becomes the bit pattern of the smallest
  // int64_t without signed overflow.
  result = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

int64_t StrToInt(const std::string& text) {
  int64_t result = 0;
  if (!TryStrToInt(text, result)) throw EConvertError(InvalidIntegerText(text));
  return result;
}

int64_t StrToIntDef(const std::string& text, int64_t fallback) {
  int64_t result = 0;
  return TryStrToInt(text, result) ? result : fallback;
}

std::string UpperCase(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = upper_ascii(c);
  return out;
}

std::string LowerCase(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = lower_ascii(c);
  return out;
}

// Bytes compare unsigned after a-z is upper-cased. Since letters compare as upper case, '_' (95)
// sorts after every letter. When one text is a prefix of the other, the result is -1 or 1.
int CompareText(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int ca = static_cast<unsigned char>(upper_ascii(a[i]));
    int cb = static_cast<unsigned char>(upper_ascii(b[i]));
    if (ca != cb) return ca - cb;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The view points into the caller's text and must not outlive it; Trim copies it at once.
std::string_view TrimView(std::string_view text) {
  while (!text.empty() && is_blank_or_control(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank_or_control(text.back())) text.remove_suffix(1);
  return text;
}

std::string TrimLeft(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank_or_control(text[i])) ++i;
  return text.substr(i);
}

std::string TrimRight(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && is_blank_or_control(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string Trim(const std::string& text) { return std::string(TrimView(text)); }

namespace {

std::string replace_all(const std::string& text, const std::string& from, const std::string& to,
                        bool ignore_case) {
  // An empty pattern would match everywhere without advancing, so the text comes back unchanged.
  if (from.empty()) return text;
  // Upper-casing only a-z keeps every byte at its position, so offsets found in haystack copy the
  // right spans from the original text.
  const std::string haystack = ignore_case ? UpperCase(text) : text;
  const std::string needle = ignore_case ? UpperCase(from) : from;
  std::string out;
  std::size_t start = 0;
  for (std::size_t found = haystack.find(needle); found != std::string::npos;
       found = haystack.find(needle, start)) {
    out.append(text, start, found - start);
    out += to;
    // The search resumes after each match, so inserted text is never rescanned and matches never
    // overlap: "aaa" with "aa" to "b" gives "ba".
    start = found + needle.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

}  // namespace

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  return replace_all(text, from, to, false);
}

std::string ReplaceAllText(const std::string& text, const std::string& from, const std::string& to) {
  return replace_all(text, from, to, true);
}

namespace {
// Head of a doubly linked list threaded through the live TMemoryGiver objects, newest first.
constinit TMemoryGiver* g_first_giver = nullptr;
}  // namespace

// Each giver links itself in at the head, so GiveBackFreedMemory calls the newest giver first.
TMemoryGiver::TMemoryGiver(std::function<void()> give) : give_(std::move(give)), next_(g_first_giver) {
  if (next_) next_->prev_ = this;
  g_first_giver = this;
}

// A giver without prev_ is the head, so the global head moves on to its next giver.
TMemoryGiver::~TMemoryGiver() {
  if (prev_) {
    prev_->next_ = next_;
  } else {
    g_first_giver = next_;
  }
  if (next_) next_->prev_ = prev_;
}

// Calls every registered giver, then on glibc has malloc_trim return free heap memory to the
// system; elsewhere only the givers run.
void GiveBackFreedMemory() {
  for (TMemoryGiver* giver = g_first_giver; giver; giver = giver->next_) giver->give_();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace keldo
