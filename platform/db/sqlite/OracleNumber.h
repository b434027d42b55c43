// Oracle's NUMBER as the built-ins compute with it: a decimal of 34
// significant digits (IEEE 754 decimal128, GCC's decimal floating point with
// libgcc's arithmetic), where SQLite has only 64-bit integers and doubles.
//
// How a number travels. SQLite holds a NUMBER as an INTEGER or a REAL; a REAL
// stands for the shortest decimal that reads back as it (0.1, not
// 0.1000000000000000055...), which is exact for every value of 15 significant
// digits or fewer: what the columns hold, literals, bound values. A result
// with more digits (a quotient, 245.1335714285714285714285714285714) leaves a
// built-in as the nearest REAL and, beside it, its exact digits: the REAL's
// SQLite subtype names a slot of a small per-thread table holding them, so
// that the next built-in given that very value (CUSTO_MEDIO(...) * 21, a
// routine's result in a sum) computes with all 34 digits. Stored, sorted or
// handed to the application it is the REAL alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_context;
struct sqlite3_value;

namespace keldo {

class OracleNumber {
 public:
  OracleNumber();  // zero
  static OracleNumber Integer(int64_t value);
  // The shortest decimal that reads back as `value`; not for infinities.
  static OracleNumber Real(double value);
  // A whole number of millionths, as a 128-bit two's complement integer in
  // two halves: (high * 2^64 + low) / 10^6.
  static OracleNumber Millionths(int64_t high, uint64_t low);
  // The decimal a double stands for as a whole number of millionths, when
  // it is below 10^9 and has at most six decimals (most of what is stored):
  // the quick way to its decimal and to exact sums.
  static std::optional<int64_t> MillionthsOf(double value);
  // Oracle's reading of digits: [sign] digits with at most one `decimal`
  // character, [e|E [sign] digits]; blanks are the caller's. Digits beyond
  // the 34th are rounded. nullopt when it is no number.
  static std::optional<OracleNumber> Parse(std::string_view text, char decimal);

  double ToDouble() const;  // the nearest double; infinite beyond a double's range
  bool FitsDouble() const;
  bool IsZero() const;
  bool IsNegative() const;
  bool IsInteger() const;
  std::optional<int64_t> ToInt64() const;  // when integral and within 64 bits
  int SignificantDigits() const;           // 0 for zero; trailing zeros not counted

  // Oracle's text of a NUMBER without a mask: no exponent, no trailing
  // zeros, no zero before the decimal character (".5", "-1234,5").
  std::string Text(char decimal) const;
  // Rounded to `decimals` places and written with exactly that many
  // (`decimals` >= 0): "1234.50"; the point is '.'.
  std::string Fixed(int decimals) const;

  OracleNumber operator-() const;
  OracleNumber Abs() const { return IsNegative() ? -*this : *this; }
  friend OracleNumber operator+(const OracleNumber& a, const OracleNumber& b);
  friend OracleNumber operator-(const OracleNumber& a, const OracleNumber& b);
  friend OracleNumber operator*(const OracleNumber& a, const OracleNumber& b);
  friend OracleNumber operator/(const OracleNumber& a, const OracleNumber& b);  // b not zero
  friend bool operator==(const OracleNumber& a, const OracleNumber& b);
  friend bool operator<(const OracleNumber& a, const OracleNumber& b);
  friend bool operator!=(const OracleNumber& a, const OracleNumber& b) { return !(a == b); }
  friend bool operator>(const OracleNumber& a, const OracleNumber& b) { return b < a; }
  friend bool operator<=(const OracleNumber& a, const OracleNumber& b) { return !(b < a); }
  friend bool operator>=(const OracleNumber& a, const OracleNumber& b) { return !(a < b); }

  // ROUND(n, digits) and TRUNC(n, digits): digits after the decimal point,
  // negative ones before it; a half rounds away from zero.
  OracleNumber Rounded(int64_t digits) const;
  OracleNumber Truncated(int64_t digits) const;
  OracleNumber RoundedToSignificant(int digits) const;
  OracleNumber Floor() const;
  OracleNumber Ceil() const;
  // Oracle's MOD: m - n * TRUNC(m / n), exactly; m when n is zero.
  static OracleNumber Mod(const OracleNumber& m, const OracleNumber& n);
  OracleNumber Sqrt() const;  // of a number not negative
  // Through the extended double of the machine: about 18 digits.
  OracleNumber Exp() const;
  OracleNumber Ln() const;  // of a positive number
  // n ** exponent: an integral exponent by repeated products (exact where
  // the digits allow), another through Exp and Ln; the caller refuses a
  // negative base with a fraction and zero with a negative exponent.
  static OracleNumber Power(const OracleNumber& base, const OracleNumber& exponent);

 private:
  uint64_t low_;
  uint64_t high_;
  friend struct NumberBits;
};

// A function's numeric result: an INTEGER when `integer` and the value is a
// whole number within 64 bits, otherwise the nearest REAL, with its exact
// digits carried beside it when the REAL does not hold them. The caller
// checks FitsDouble first.
void ResultOracleNumber(sqlite3_context* ctx, const OracleNumber& value, bool integer);
// An INTEGER or REAL argument as the decimal it stands for: the exact digits
// a built-in gave it when it comes straight from one, otherwise the REAL's
// shortest decimal.
OracleNumber OracleNumberOfValue(sqlite3_value* value);
// The flags a function that produces or reads carried digits registers with.
int OracleNumberFunctionFlags();

}  // namespace keldo
