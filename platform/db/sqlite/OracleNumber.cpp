// Oracle's NUMBER on decimal128. The arithmetic is libgcc's (correctly
// rounded to 34 digits); what it lacks (digits, rounding at a place,
// reading and writing text, the exact remainder) works on the encoding
// itself: in the binary integer decimal form GCC uses on this platform a
// finite value is a sign, a 14-bit exponent (bias 6176) and a binary
// coefficient below 10^34. Conversions to and from binary floating point go
// through the C library's text conversions (correctly rounded too): libgcc's
// own would bring two megabytes of tables into every plug-in.
#include "platform/db/sqlite/OracleNumber.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace keldo {

typedef float Decimal128 __attribute__((mode(TD)));
__extension__ typedef unsigned __int128 UInt128;

namespace {

constexpr int kDigits = 34;
constexpr int kBias = 6176;
constexpr int kMinExponent = -6176;
constexpr int kMaxExponent = 6111;
constexpr uint64_t kSign = uint64_t{1} << 63;
constexpr uint64_t kCoefficientHigh = (uint64_t{1} << 49) - 1;
constexpr uint64_t kInfinity = uint64_t{0x78} << 56;

// Entries 0 to 38 are built once; 10^38 is the largest power of ten below 2^128, so an n outside
// 0..38 reads past the table.
UInt128 Pow10(int n) {  // 0 <= n <= 38
  static const std::array<UInt128, 39> table = [] {
    std::array<UInt128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  return table[static_cast<size_t>(n)];
}

// Counts digits by comparing with ascending powers: 999 passes 1, 10 and 100 but not 1000, giving
// 3. Zero gives 0.
int DigitCount(UInt128 value) {
  int count = 0;
  while (count < 39 && value >= Pow10(count)) ++count;
  return count;
}

// In two pieces of at most 19 digits: one 128-bit division, not one per digit.
std::string DigitsOf(UInt128 value) {
  // 10^19. The high part holds the digits above the nineteenth and the low part the last nineteen.
  // Low is padded back to nineteen digits, so 10^19 + 5 writes "1", eighteen zeros and "5".
  constexpr uint64_t kPiece = 10000000000000000000u;
  char buffer[48];
  char* end = buffer;
  const uint64_t high = static_cast<uint64_t>(value / kPiece), low = static_cast<uint64_t>(value % kPiece);
  if (high == 0) {
    end = std::to_chars(buffer, buffer + sizeof buffer, low).ptr;
  } else {
    end = std::to_chars(buffer, buffer + sizeof buffer, high).ptr;
    char digits[24];
    const char* low_end = std::to_chars(digits, digits + sizeof digits, low).ptr;
    const size_t length = static_cast<size_t>(low_end - digits);
    end = std::fill_n(end, 19 - length, '0');
    end = std::copy(static_cast<const char*>(digits), low_end, end);
  }
  return std::string(buffer, end);
}

// a * b mod m for a, b < m < 2^127, without a product beyond 128 bits.
UInt128 MulMod(UInt128 a, UInt128 b, UInt128 m) {
  // Double-and-add: `a` runs through a * 2^k mod m and is added for each set bit of b. Since a and
  // result stay below m < 2^127, neither sum can pass 2^128.
  UInt128 result = 0;
  for (; b; b >>= 1) {
    if (b & 1) {
      result += a;
      if (result >= m) result -= m;
    }
    a += a;
    if (a >= m) a -= m;
  }
  return result;
}

UInt128 PowMod(UInt128 base, int exponent, UInt128 m) {
  // `1 % m` makes the result 0 when m is 1. It is square-and-multiply on MulMod, so 10^shift mod a
  // divisor costs about log2(shift) steps.
  UInt128 result = 1 % m;
  base %= m;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = MulMod(result, base, m);
    base = MulMod(base, base, m);
  }
  return result;
}

// A finite value as sign, coefficient and exponent: value = coefficient * 10^exponent.
struct Parts {
  bool negative = false;
  // Below 10^34 in a value read from an encoding; Join also accepts more digits and rounds them
  // away.
  UInt128 coefficient = 0;
  int exponent = 0;
  // Set for infinity and also for NaN; the other fields then carry only the sign.
  bool infinite = false;
};

// Drops `count` digits from the coefficient, a half rounding away from zero.
UInt128 DropDigits(UInt128 coefficient, int count, bool round) {
  if (count <= 0) return coefficient;
  // Any 128-bit coefficient is below 10^39. Half of 10^39 exceeds every coefficient, so dropping
  // 39 or more digits rounds to 0 either way.
  if (count > 38) return 0;
  const UInt128 unit = Pow10(count);
  UInt128 kept = coefficient / unit;
  // 12345 with two digits dropped: unit 100, kept 123, remainder 45 < 50 gives 123. With 12350 the
  // remainder 50 rounds up to 124.
  if (round && coefficient % unit >= unit / 2) ++kept;
  return kept;
}

}  // namespace

// A friend of OracleNumber, so the free helpers below can reach its two private words and move
// them to and from the GCC decimal type.
struct NumberBits {
  static Decimal128 Value(const OracleNumber& n) {
    Decimal128 d;
    const uint64_t words[2] = {n.low_, n.high_};
    // The low word comes first, as the 128-bit decimal lies in memory on this platform.
    std::memcpy(&d, words, sizeof d);
    return d;
  }
  static OracleNumber Of(Decimal128 d) {
    uint64_t words[2];
    std::memcpy(words, &d, sizeof words);
    OracleNumber n;
    n.low_ = words[0];
    n.high_ = words[1];
    return n;
  }
  static Parts Split(const OracleNumber& n) {
    Parts p;
    p.negative = (n.high_ & kSign) != 0;
    // Both bits 62 and 61 set is the other layout. The five bits 62..58 are 11110 for infinity and
    // 11111 for NaN; anything below is the large-coefficient form, which the next line turns into
    // zero.
    if (((n.high_ >> 61) & 3) == 3) {
      // Infinity, NaN, or a coefficient too large for 34 digits (which reads as zero).
      p.infinite = ((n.high_ >> 58) & 0x1f) >= 0x1e;
      return p;
    }
    // The exponent field is 14 bits starting at bit 49. The coefficient is those 49 low bits of
    // the high word above all 64 of the low word.
    p.exponent = static_cast<int>((n.high_ >> 49) & 0x3fff) - kBias;
    p.coefficient = static_cast<UInt128>(n.high_ & kCoefficientHigh) << 64 | n.low_;
    if (p.coefficient >= Pow10(kDigits)) p.coefficient = 0;
    return p;
  }
  // Rounds a coefficient of more than 34 digits and keeps the exponent in range.
  static OracleNumber Join(Parts p) {
    OracleNumber n;
    if (p.infinite) {
      n.high_ = kInfinity | (p.negative ? kSign : 0);
      n.low_ = 0;
      return n;
    }
    if (p.coefficient >= Pow10(kDigits)) {
      const int excess = DigitCount(p.coefficient) - kDigits;
      p.coefficient = DropDigits(p.coefficient, excess, true);
      p.exponent += excess;
      // Rounding can carry into a 35th digit. For example, thirty-five nines round to 10^34, so
      // one more digit is dropped.
      if (p.coefficient >= Pow10(kDigits)) {
        p.coefficient /= 10;
        ++p.exponent;
      }
    }
    // Below the smallest exponent, digits are shed until it fits. A value too small for even one
    // digit rounds to zero.
    if (p.exponent < kMinExponent) {
      p.coefficient = DropDigits(p.coefficient, kMinExponent - p.exponent, true);
      p.exponent = kMinExponent;
    }
    if (p.coefficient == 0) p.exponent = std::min(std::max(p.exponent, kMinExponent), kMaxExponent);
    // An exponent above the limit is brought down by appending zeros while the coefficient has
    // room. For example, 5e6112 is stored as 50e6111; only a value with no room left becomes
    // infinity.
    while (p.exponent > kMaxExponent && p.coefficient < Pow10(kDigits - 1)) {
      p.coefficient *= 10;
      --p.exponent;
    }
    if (p.exponent > kMaxExponent) {
      p.infinite = true;
      // The recursive call takes the infinite branch at its top, keeping the sign.
      return Join(p);
    }
    n.high_ = (p.negative ? kSign : 0) | static_cast<uint64_t>(p.exponent + kBias) << 49 |
              static_cast<uint64_t>(p.coefficient >> 64);
    n.low_ = static_cast<uint64_t>(p.coefficient);
    return n;
  }
};

namespace {

// Short names for the conversions the arithmetic below uses at every step.
Decimal128 D(const OracleNumber& n) { return NumberBits::Value(n); }
OracleNumber N(Decimal128 d) { return NumberBits::Of(d); }
Parts Split(const OracleNumber& n) { return NumberBits::Split(n); }
OracleNumber Join(const Parts& p) { return NumberBits::Join(p); }

// The coefficient without its trailing zeros.
Parts Normalized(Parts p) {
  if (p.coefficient == 0) {
    p.exponent = 0;
    return p;
  }
  // Most coefficients fit 64 bits, whose divisions are far cheaper.
  while (p.coefficient > UINT64_MAX && p.coefficient % 10 == 0) {
    p.coefficient /= 10;
    ++p.exponent;
  }
  if (p.coefficient <= UINT64_MAX) {
    uint64_t small = static_cast<uint64_t>(p.coefficient);
    for (; small % 10 == 0; small /= 10) ++p.exponent;
    p.coefficient = small;
  }
  return p;
}

OracleNumber AtPlace(const OracleNumber& n, int64_t digits, bool round) {
  Parts p = Split(n);
  if (p.infinite) return n;
  // `place` is the exponent of the last digit kept: ROUND(n, 2) keeps down to 10^-2. The clamp
  // keeps it within int and far past every possible exponent.
  const int64_t place = -std::max<int64_t>(std::min<int64_t>(digits, 100000), -100000);
  // For example, 123.456 (123456e-3) rounded at 1 drops two digits: 1234, remainder 56 rounds it
  // up to 1235e-1, which is 123.5.
  if (p.exponent >= place) return n;
  p.coefficient = DropDigits(p.coefficient, static_cast<int>(std::min<int64_t>(place - p.exponent, 39)), round);
  p.exponent = static_cast<int>(place);
  // -0.4 rounded to 0 gives 0, not a negative zero.
  if (p.coefficient == 0) p.negative = false;
  return Join(p);
}

}  // namespace

// Biased exponent 6176 with a zero coefficient: 0e0.
OracleNumber::OracleNumber() : low_(0), high_(static_cast<uint64_t>(kBias) << 49) {}

OracleNumber OracleNumber::Integer(int64_t value) {
  Parts p;
  p.negative = value < 0;
  // The negation is done in unsigned arithmetic, so INT64_MIN gives a magnitude of 2^63 without
  // signed overflow.
  p.coefficient = value < 0 ? static_cast<UInt128>(0 - static_cast<uint64_t>(value)) : static_cast<UInt128>(value);
  return Join(p);
}

std::optional<int64_t> OracleNumber::MillionthsOf(double value) {
  // A decimal of at most 15 significant digits is the only one of them that
  // reads as its double, so the shortest decimal of the double is this one.
  if (!(std::fabs(value) < 1e9)) return std::nullopt;
  // Below 10^15, so the product rounds to an integer a double holds exactly. For example, 0.1
  // gives 100000 and round-trips; 1/3 gives 333333, whose quotient differs from 1/3, so nullopt.
  const double millionths = std::round(value * 1e6);
  if (millionths / 1e6 != value) return std::nullopt;
  return static_cast<int64_t>(millionths);
}

OracleNumber OracleNumber::Millionths(int64_t high, uint64_t low) {
  const UInt128 bits = static_cast<UInt128>(static_cast<uint64_t>(high)) << 64 | low;
  Parts p;
  p.negative = high < 0;
  // Two's complement negation of the 128-bit value: high -1 with low 2^64 - 10^6 gives a magnitude
  // of 10^6, which is -1.
  p.coefficient = p.negative ? ~bits + 1 : bits;
  p.exponent = -6;
  return Join(p);
}

OracleNumber OracleNumber::Real(double value) {
  // Zero, including a negative zero, becomes the positive zero 0e0.
  if (value == 0) return OracleNumber();
  if (const std::optional<int64_t> millionths = MillionthsOf(value)) {
    Parts p;
    p.negative = *millionths < 0;
    uint64_t magnitude = p.negative ? 0 - static_cast<uint64_t>(*millionths) : static_cast<uint64_t>(*millionths);
    p.exponent = -6;
    // Trailing zeros are stripped, so 2.5 becomes 25e-1 rather than 2500000e-6 and Text has less
    // to normalize.
    for (; p.exponent < 0 && magnitude % 10 == 0; ++p.exponent) magnitude /= 10;
    p.coefficient = magnitude;
    return Join(p);
  }
  // As FromBinary, without its round trip through Parse: this is every other REAL a built-in reads.
  char buffer[64];
  // Scientific to_chars writes the shortest digits that read back as the double. For example, 1/3
  // gives 3.333333333333333e-01.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  // d[.ddd]e[+-]xx
  Parts p;
  int fraction_digits = 0;
  bool after_point = false;
  const char* c = buffer;
  if (*c == '-') {
    p.negative = true;
    ++c;
  }
  for (; c < result.ptr && *c != 'e'; ++c) {
    if (*c == '.') {
      after_point = true;
      continue;
    }
    p.coefficient = p.coefficient * 10 + static_cast<unsigned>(*c - '0');
    if (after_point) ++fraction_digits;
  }
  int exponent = 0;
  // from_chars refuses a leading '+', so it is stepped over. In the example, the exponent -1 minus
  // 15 fraction digits leaves 3333333333333333e-16.
  if (c < result.ptr) std::from_chars(c + 1 + (c[1] == '+'), result.ptr, exponent);
  p.exponent = exponent - fraction_digits;
  return Join(p);
}

std::optional<OracleNumber> OracleNumber::Parse(std::string_view text, char decimal) {
  Parts p;
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';
  int digits = 0;         // significant digits read into the coefficient
  int64_t dropped = 0;    // integer digits beyond the 34th
  int64_t fraction = 0;   // fraction digits read into the coefficient
  bool any = false, point = false, round_up = false, rounding_read = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      any = true;
      if (digits < kDigits) {
        // Leading zeros do not count as significant, so "0.000123" keeps all its digits and only
        // the 35th significant digit onward is dropped.
        if (p.coefficient != 0 || c != '0') ++digits;
        p.coefficient = p.coefficient * 10 + static_cast<unsigned>(c - '0');
        if (point) ++fraction;
      } else {
        if (!rounding_read) {
          // Only the first dropped digit decides the rounding: at 5 or above the coefficient goes
          // up by one after reading.
          round_up = c >= '5';
          rounding_read = true;
        }
        // Integer digits past the 34th still scale the value, each raising the exponent by one.
        // Dropped fraction digits only affect the rounding.
        if (!point) ++dropped;
      }
    } else if (c == decimal && !point) {
      point = true;
    } else {
      break;
    }
  }
  int64_t exponent = 0;
  // An exponent is only read after at least one digit, so "e5" and "." are no numbers. An 'e' with
  // no digits after it, as in "1e", is refused below.
  if (any && i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool exponent_digits = false;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      exponent_digits = true;
      // Reading stops growing past seven digits, far beyond any exponent that can matter, so the
      // int64 never overflows.
      if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (!exponent_digits) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (!any || i != n) return std::nullopt;
  if (round_up) ++p.coefficient;
  // "12,5" with decimal ',' gives coefficient 125, fraction 1, exponent 0 and total -1. A value
  // far beyond range becomes infinity, or zero when its digits are all zeros.
  const int64_t total = exponent + dropped - fraction;
  if (total > 2 * kMaxExponent) {
    p.infinite = p.coefficient != 0;
    if (!p.infinite) p.exponent = 0;
  } else {
    // The clamp stays below any exponent that could round to a digit; Join then sheds the digits
    // to zero.
    p.exponent = static_cast<int>(std::max<int64_t>(total, 2 * kMinExponent));
  }
  if (p.coefficient == 0) p.negative = false;
  return Join(p);
}

namespace {

std::string ScientificText(const Parts& p) {
  // Written as "-12345e-3", which strtod and strtold read exactly as the decimal it is.
  return (p.negative ? "-" : "") + DigitsOf(p.coefficient) + "e" + std::to_string(p.exponent);
}

// The value of a double or a long double, as the shortest decimal that reads back as it.
template <typename Binary>
OracleNumber FromBinary(Binary value) {
  char buffer[80];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  // The text of a finite value always parses. At most 34 digits come out, so nothing is rounded on
  // the way.
  return OracleNumber::Parse(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), '.').value();
}

long double ToLongDouble(const OracleNumber& n) {
  const Parts p = Split(n);
  if (p.infinite) return p.negative ? -HUGE_VALL : HUGE_VALL;
  return std::strtold(ScientificText(p).c_str(), nullptr);
}

}  // namespace

double OracleNumber::ToDouble() const {
  const Parts p = Split(*this);
  if (p.infinite) return p.negative ? -HUGE_VAL : HUGE_VAL;
  // Both parts exact in a double: one correctly rounded operation.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Below 2^53 the coefficient is exact in a double, and 10^22 is the largest power of ten that
  // is. One multiplication or division is then correctly rounded, as in 12345e-2 giving 12345 /
  // 100 = 123.45.
  if (p.coefficient < (UInt128{1} << 53) && p.exponent >= -22 && p.exponent <= 22) {
    const double coefficient = static_cast<double>(static_cast<uint64_t>(p.coefficient));
    const double value = p.exponent >= 0 ? coefficient * kPowers[p.exponent] : coefficient / kPowers[-p.exponent];
    return p.negative ? -value : value;
  }
  return std::strtod(ScientificText(p).c_str(), nullptr);
}

bool OracleNumber::FitsDouble() const {
  const Parts p = Split(*this);
  if (p.infinite) return false;
  // Below 10^308 always, from 10^310 never; between, as the double says.
  const int magnitude = DigitCount(p.coefficient) + p.exponent;
  if (p.coefficient == 0 || magnitude <= 308) return true;
  if (magnitude > 309) return false;
  return std::isfinite(ToDouble());
}

bool OracleNumber::IsZero() const {
  const Parts p = Split(*this);
  return !p.infinite && p.coefficient == 0;
}

// The sign bit alone would count -0 as negative.
bool OracleNumber::IsNegative() const { return (high_ & kSign) != 0 && !IsZero(); }

bool OracleNumber::IsInteger() const {
  const Parts p = Split(*this);
  if (p.infinite) return false;
  if (p.exponent >= 0 || p.coefficient == 0) return true;
  // A coefficient below 10^34 is never a nonzero multiple of a larger power of ten, so it has a
  // fraction.
  if (-p.exponent > 38) return false;
  // 10^19 still fits 64 bits, so the common case avoids a 128-bit remainder.
  if (p.coefficient <= UINT64_MAX && -p.exponent <= 19) {
    return static_cast<uint64_t>(p.coefficient) % static_cast<uint64_t>(Pow10(-p.exponent)) == 0;
  }
  return p.coefficient % Pow10(-p.exponent) == 0;
}

std::optional<int64_t> OracleNumber::ToInt64() const {
  if (!IsInteger()) return std::nullopt;
  const Parts p = Normalized(Split(*this));
  // An integer normalizes to an exponent of 0 or more. Above 18 the value is at least 10^19,
  // beyond int64.
  if (p.exponent > 18) return std::nullopt;
  const UInt128 magnitude = p.coefficient * Pow10(p.exponent);
  // The negative range reaches one further: -2^63 is INT64_MIN.
  const UInt128 limit = static_cast<UInt128>(INT64_MAX) + (p.negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  return p.negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(magnitude)) : static_cast<int64_t>(magnitude);
}

int OracleNumber::SignificantDigits() const {
  const Parts p = Normalized(Split(*this));
  return DigitCount(p.coefficient);
}

std::string OracleNumber::Text(char decimal) const {
  const Parts p = Normalized(Split(*this));
  if (p.infinite) return p.negative ? "-~" : "~";
  if (p.coefficient == 0) return "0";
  std::string digits = DigitsOf(p.coefficient);
  std::string text = p.negative ? "-" : "";
  // Normalized values, so 12345e-2 with ',' writes "123,45", 5e-1 writes ",5" and 5e-3 gives point
  // -2 and ",005".
  if (p.exponent >= 0) return text + digits + std::string(static_cast<size_t>(p.exponent), '0');
  const int point = static_cast<int>(digits.size()) + p.exponent;
  if (point <= 0) return text + decimal + std::string(static_cast<size_t>(-point), '0') + digits;
  return text + digits.substr(0, static_cast<size_t>(point)) + decimal + digits.substr(static_cast<size_t>(point));
}

std::string OracleNumber::Fixed(int decimals) const {
  Parts p = Split(Rounded(decimals));
  if (p.infinite) return "~";
  // Bring the exponent to -decimals: the rounding left it there or above.
  std::string digits = DigitsOf(p.coefficient);
  // Rounding left the exponent at -decimals or above, so these zeros bring it to exactly
  // -decimals. For example, 1234.5 with 2 decimals is 12345e-1, padded to "123450" and written
  // "1234.50".
  if (p.coefficient != 0) digits += std::string(static_cast<size_t>(p.exponent + decimals), '0');
  if (static_cast<int>(digits.size()) <= decimals) {
    // At least one digit must stay before the point: 0.05 with 3 decimals pads "50" to "0050",
    // which becomes "0.050", and zero with 2 becomes "0.00".
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  }
  std::string text = p.negative && p.coefficient != 0 ? "-" : "";
  text += digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  if (decimals > 0) text += "." + digits.substr(digits.size() - static_cast<size_t>(decimals));
  return text;
}

OracleNumber OracleNumber::operator-() const {
  OracleNumber n = *this;
  // Flips the sign of zero and infinity too; IsNegative and the comparisons treat -0 as 0.
  n.high_ ^= kSign;
  return n;
}

// libgcc's decimal128 arithmetic, correctly rounded to 34 digits.
OracleNumber operator+(const OracleNumber& a, const OracleNumber& b) { return N(D(a) + D(b)); }
OracleNumber operator-(const OracleNumber& a, const OracleNumber& b) { return N(D(a) - D(b)); }
OracleNumber operator*(const OracleNumber& a, const OracleNumber& b) { return N(D(a) * D(b)); }
OracleNumber operator/(const OracleNumber& a, const OracleNumber& b) { return N(D(a) / D(b)); }
// These compare values, not encodings, so 1.0 equals 1.00.
bool operator==(const OracleNumber& a, const OracleNumber& b) { return D(a) == D(b); }
bool operator<(const OracleNumber& a, const OracleNumber& b) { return D(a) < D(b); }

OracleNumber OracleNumber::Rounded(int64_t digits) const { return AtPlace(*this, digits, true); }
OracleNumber OracleNumber::Truncated(int64_t digits) const { return AtPlace(*this, digits, false); }

OracleNumber OracleNumber::RoundedToSignificant(int digits) const {
  Parts p = Split(*this);
  if (p.infinite) return *this;
  const int excess = DigitCount(p.coefficient) - digits;
  if (excess <= 0) return *this;
  p.coefficient = DropDigits(p.coefficient, excess, true);
  p.exponent += excess;
  return Join(p);
}

OracleNumber OracleNumber::Floor() const {
  const OracleNumber whole = Truncated(0);
  // Truncation goes toward zero, so -2.5 gives -2 and needs one subtracted to reach -3.
  return IsNegative() && whole != *this ? whole - Integer(1) : whole;
}

OracleNumber OracleNumber::Ceil() const {
  const OracleNumber whole = Truncated(0);
  return !IsNegative() && whole != *this ? whole + Integer(1) : whole;
}

OracleNumber OracleNumber::Mod(const OracleNumber& m, const OracleNumber& n) {
  if (n.IsZero()) return m;
  const Parts a = Split(m), b = Split(n);
  if (a.infinite || b.infinite) return m - n * (m / n).Truncated(0);
  // Both as coefficients of one exponent; the divisor's beyond 38 digits
  // means it is larger than m, whose remainder m is.
  const int exponent = std::min(a.exponent, b.exponent);
  const int shift_a = a.exponent - exponent, shift_b = b.exponent - exponent;
  if (DigitCount(b.coefficient) + shift_b > 38) return m;
  const UInt128 divisor = b.coefficient * Pow10(shift_b);
  Parts r;
  // The remainder takes the sign of m, as m - n * TRUNC(m / n) does.
  r.negative = a.negative;
  r.coefficient = MulMod(a.coefficient % divisor, PowMod(10, shift_a, divisor), divisor);
  r.exponent = exponent;
  if (r.coefficient == 0) r.negative = false;
  return Join(r);
}

OracleNumber OracleNumber::Sqrt() const {
  if (IsZero() || IsNegative()) return OracleNumber();
  const long double guess = std::sqrt(ToLongDouble(*this));
  // A usable long double guess starts the iteration with about 18 correct digits; otherwise x
  // itself starts it.
  Decimal128 y = std::isfinite(guess) && guess > 0 ? D(FromBinary(guess)) : D(*this);
  const Decimal128 x = D(*this);
  const Decimal128 two = 2;
  // Each Newton step roughly doubles the correct digits, so from 18 two are enough for 34. The
  // extra steps absorb a rougher start.
  for (int i = 0; i < 4; ++i) y = (y + x / y) / two;
  return N(y);
}

OracleNumber OracleNumber::Exp() const {
  const long double value = std::exp(ToLongDouble(*this));
  // An overflow gives positive infinity through Join's infinite branch.
  if (!std::isfinite(value)) return Join(Parts{false, 0, 0, true});
  // Only about 18 digits of the long double are trustworthy, so the rest are rounded away.
  return FromBinary(value).RoundedToSignificant(18);
}

OracleNumber OracleNumber::Ln() const {
  return FromBinary(std::log(ToLongDouble(*this))).RoundedToSignificant(18);
}

OracleNumber OracleNumber::Power(const OracleNumber& base, const OracleNumber& exponent) {
  if (exponent.IsZero()) return Integer(1);
  const std::optional<int64_t> whole = exponent.ToInt64();
  if (whole) {
    uint64_t count = *whole < 0 ? 0 - static_cast<uint64_t>(*whole) : static_cast<uint64_t>(*whole);
    Decimal128 result = 1, factor = D(base);
    // Square-and-multiply: 3^5 is 3 times 3^4, in three products instead of four.
    while (count) {
      if (count & 1) result *= factor;
      count >>= 1;
      // The squaring after the last bit is skipped, sparing a product that could overflow for
      // nothing.
      if (count) factor *= factor;
    }
    // A negative exponent takes one reciprocal at the end: 2^-3 = 1 / 8.
    return N(*whole < 0 ? Decimal128(1) / result : result);
  }
  const long double value = std::pow(ToLongDouble(base), ToLongDouble(exponent));
  if (!std::isfinite(value)) return Join(Parts{false, 0, 0, true});
  return FromBinary(value).RoundedToSignificant(18);
}

// ---- travel through SQLite

namespace {

// `bits` is the double the REAL was given; a later argument matches its slot only if it holds
// exactly these bits.
struct Carried {
  uint64_t bits = 0;
  OracleNumber value;
};

// Slot 0 is unused: subtype 0 is every value's default.
struct Carrier {
  // Slots 1 to 255 are reused in turn, so exact digits last for the next 254 carried results on
  // the same thread.
  std::array<Carried, 256> slots;
  unsigned next = 0;
};

// One table per thread: a subtype written on one thread is only read on the same thread.
thread_local Carrier carrier;

uint64_t BitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void ResultOracleNumber(sqlite3_context* ctx, const OracleNumber& value, bool integer) {
  if (integer) {
    // A whole number beyond int64 falls through to the REAL.
    if (const std::optional<int64_t> whole = value.ToInt64()) return sqlite3_result_int64(ctx, *whole);
  }
  const double real = value.ToDouble();
  sqlite3_result_double(ctx, real);
  // Fifteen digits come back from the double alone.
  if (value.SignificantDigits() <= 15) return;
  // `next` cycles the slot through 1..255 and never gives 0.
  const unsigned slot = carrier.next % 255 + 1;
  ++carrier.next;
  carrier.slots[slot] = {BitsOf(real), value};
  sqlite3_result_subtype(ctx, slot);
}

OracleNumber OracleNumberOfValue(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_INTEGER) return OracleNumber::Integer(sqlite3_value_int64(value));
  const double real = sqlite3_value_double(value);
  const unsigned slot = sqlite3_value_subtype(value);
  // A mismatch in the bits means the slot now holds another value, or the REAL is not the one that
  // was returned, so the REAL's own decimal is used.
  if (slot > 0 && slot < carrier.slots.size() && carrier.slots[slot].bits == BitsOf(real)) {
    return carrier.slots[slot].value;
  }
  return OracleNumber::Real(real);
}

int OracleNumberFunctionFlags() {
  int flags = 0;
#ifdef SQLITE_SUBTYPE
  flags |= SQLITE_SUBTYPE;
#endif
#ifdef SQLITE_RESULT_SUBTYPE
  flags |= SQLITE_RESULT_SUBTYPE;
#endif
  return flags;
}

}  // namespace keldo
