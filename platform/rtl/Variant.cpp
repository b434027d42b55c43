// Variant conversions and comparisons. Text is read with the process-wide
// format settings, as the original reads it, so "1,5" is a number only while
// the decimal separator is ','.
#include "platform/rtl/Variant.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

// Gives the type names used in conversion messages. The final return covers any VarType value that
// is not one of the enumerators.
const char* type_name(VarType type) {
  switch (type) {
    case VarType::Null: return "Null";
    case VarType::Boolean: return "Boolean";
    case VarType::Integer: return "Int64";
    case VarType::Real: return "Double";
    case VarType::Text: return "String";
    case VarType::DateTime: return "Date";
    case VarType::Bytes: return "Array Byte";
  }
  return "Unknown";
}

// Never returns, so the switches below need no return after calling it. The message is built from
// the three texts given to SessionText and names both kinds, such as (Null) and (Double) when
// AsFloat meets Null.
[[noreturn]] void cast_error(VarType from, VarType to) {
  throw EConvertError(SessionText("Não é possível converter uma variante do tipo (%s) para o tipo (%s)",
                                  "No se puede convertir una variante del tipo (%s) al tipo (%s)",
                                  "Could not convert variant of type (%s) into type (%s)", {type_name(from), type_name(to)}));
}

// Round half to even, as the original's Round; EConvertError outside Int64.
bool round_to_int64(double value, int64_t& result) {
  // Rejects NaN, infinities and any value outside [-2^63, 2^63). 2^63 itself does not fit int64_t,
  // while -2^63 does.
  if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
    return false;
  // std::round moves halves away from zero, so an exact .5 fraction is redone as twice the rounded
  // half. 2.5 gives 2*round(1.25)=2, 3.5 gives 4, and -2.5 gives -2.
  double rounded = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
  if (rounded >= 9223372036854775808.0) return false;
  result = static_cast<int64_t>(rounded);
  return true;
}

// Boolean, Integer, Real and DateTime (through its day count) compare as numbers; Text and Bytes
// do not.
bool is_numeric_kind(VarType type) {
  return type == VarType::Boolean || type == VarType::Integer || type == VarType::Real ||
         type == VarType::DateTime;
}

// A three-way result of -1, 0 or 1, built from operator< alone, so it serves integers, long
// doubles, strings and sizes.
template <typename T>
int sign_of(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Each byte becomes one char, with no check on the encoding.
std::string bytes_text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Compares unsigned byte values in order. When one array is a prefix of the other, the shorter
// sorts first, so {1,2} comes before {1,2,0}.
int compare_bytes(const Bytes& a, const Bytes& b) {
  // A plain loop: GCC 12 warns falsely on the memcmp behind vector's operator<.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return sign_of(a.size(), b.size());
}

}  // namespace

bool Variant::AsBoolean() const {
  switch (Type()) {
    case VarType::Boolean: return *Get<bool>();
    case VarType::Integer: return *Get<int64_t>() != 0;
    case VarType::Real: return *Get<double>() != 0.0;
    // A date-time counts as false only at exactly 0.0 days.
    case VarType::DateTime: return Get<TDateTime>()->Days() != 0.0;
    case VarType::Text: {
      // The original takes numbers written as text too: nonzero is true.
      const std::string& text = *Get<std::string>();
      double number = 0;
      // The number is tried before the words, so "0" is false and "-1" is true. After that only
      // "True" or "False", in any a-z case, pass.
      if (TryStrToFloat(text, number)) return number != 0.0;
      if (SameText(text, "True")) return true;
      if (SameText(text, "False")) return false;
      throw EConvertError(SessionText("'%s' não é um valor booleano válido", "'%s' no es un valor booleano válido",
                                        "'%s' is not a valid boolean value", {text}));
    }
    default: cast_error(Type(), VarType::Boolean);
  }
}

int64_t Variant::AsInteger() const {
  int64_t result = 0;
  switch (Type()) {
    // True becomes -1, not 1, and AsFloat and AsDateTime follow the same rule.
    case VarType::Boolean: return *Get<bool>() ? -1 : 0;
    case VarType::Integer: return *Get<int64_t>();
    case VarType::Real:
      // Rounds half to even; NaN, infinities and values outside Int64 raise a cast error naming
      // Double and Int64.
      if (!round_to_int64(*Get<double>(), result)) cast_error(Type(), VarType::Integer);
      return result;
    case VarType::DateTime:
      if (!round_to_int64(Get<TDateTime>()->Days(), result)) cast_error(Type(), VarType::Integer);
      return result;
    case VarType::Text: {
      const std::string& text = *Get<std::string>();
      // Whole-number text is parsed exactly first, keeping digits beyond a double's precision.
      // Only text with a fraction falls through to the float reading and rounding.
      if (TryStrToInt(text, result)) return result;
      double number = 0;
      if (TryStrToFloat(text, number) && round_to_int64(number, result)) return result;
      throw EConvertError(InvalidIntegerText(text));
    }
    default: cast_error(Type(), VarType::Integer);
  }
}

double Variant::AsFloat() const {
  switch (Type()) {
    case VarType::Boolean: return *Get<bool>() ? -1.0 : 0.0;
    case VarType::Integer: return static_cast<double>(*Get<int64_t>());
    case VarType::Real: return *Get<double>();
    case VarType::DateTime: return Get<TDateTime>()->Days();
    // StrToFloat raises EConvertError itself when the text is no number.
    case VarType::Text: return StrToFloat(*Get<std::string>());
    default: cast_error(Type(), VarType::Real);
  }
}

std::string Variant::AsString() const {
  switch (Type()) {
    // Null becomes the empty text here, while the numeric conversions raise for it.
    case VarType::Null: return std::string();
    case VarType::Boolean: return *Get<bool>() ? "True" : "False";
    case VarType::Integer: return IntToStr(*Get<int64_t>());
    case VarType::Real: return FloatToStr(*Get<double>());
    case VarType::Text: return *Get<std::string>();
    case VarType::DateTime: return DateTimeToStr(*Get<TDateTime>());
    case VarType::Bytes: return bytes_text(*Get<Bytes>());
  }
  return std::string();
}

TDateTime Variant::AsDateTime() const {
  switch (Type()) {
    case VarType::Boolean:
    case VarType::Integer:
    // These kinds become a day count through AsFloat, so True is day -1.0 and the integer 2 is day
    // 2.0.
    case VarType::Real: return TDateTime(AsFloat());
    case VarType::DateTime: return *Get<TDateTime>();
    case VarType::Text: return StrToDateTime(*Get<std::string>());
    default: cast_error(Type(), VarType::DateTime);
  }
}

Bytes Variant::AsBytes() const {
  switch (Type()) {
    // Null gives empty Bytes; every numeric kind raises.
    case VarType::Null: return Bytes();
    case VarType::Text: {
      const std::string& text = *Get<std::string>();
      return Bytes(text.begin(), text.end());
    }
    case VarType::Bytes: return *Get<Bytes>();
    default: cast_error(Type(), VarType::Bytes);
  }
}

namespace {

// Both sides of a numeric comparison; integers stay exact against integers.
int compare_numbers(const Variant& a, const Variant& b) {
  // Two integers compare exactly. Otherwise both sides widen to long double, which holds every
  // int64_t exactly wherever it has a 64-bit mantissa.
  if (a.Type() == VarType::Integer && b.Type() == VarType::Integer)
    return sign_of(*a.Get<int64_t>(), *b.Get<int64_t>());
  auto widen = [](const Variant& v) -> long double {
    if (v.Type() == VarType::Integer) return static_cast<long double>(*v.Get<int64_t>());
    // Booleans count as -1 and 0, and date-times as their day count, through AsFloat.
    return v.AsFloat();
  };
  return sign_of(widen(a), widen(b));
}

// Text against a number, a date or a Boolean: as that kind when the text
// reads as one (a number first, so "10" against a date is day 10, not 10:00),
// otherwise as texts.
int compare_text_with(const std::string& text, const Variant& other) {
  // Against a Boolean, "true" or "FALSE" in any case first becomes that Boolean, so "True" equals
  // true.
  if (other.Type() == VarType::Boolean && (SameText(text, "True") || SameText(text, "False")))
    return compare_numbers(Variant(SameText(text, "True")), other);
  double number = 0;
  // Text that parses as a number compares as that number against any kind, even a date, so "10" is
  // day 10.
  if (TryStrToFloat(text, number)) return compare_numbers(Variant(number), other);
  TDateTime date;
  // Only after the number attempt fails, and only against a date-time, is the text read as a
  // date-time.
  if (other.Type() == VarType::DateTime && TryStrToDateTime(text, date))
    return compare_numbers(Variant(date), other);
  // Failing both readings, the text is compared byte by byte with the other value's AsString, so
  // "abc" against 5 compares "abc" with "5".
  return sign_of(text, other.AsString());
}

}  // namespace

int Variant::Compare(const Variant& other) const {
  const VarType a = Type(), b = other.Type();
  // Null sorts before every other kind: the result is -1 when only this side is Null, 1 when only
  // the other is, and 0 when both are.
  if (a == VarType::Null || b == VarType::Null) return sign_of(b == VarType::Null, a == VarType::Null);
  if (is_numeric_kind(a) && is_numeric_kind(b)) return compare_numbers(*this, other);
  if (a == VarType::Text && b == VarType::Text) return sign_of(*Get<std::string>(), *other.Get<std::string>());
  if (a == VarType::Text && is_numeric_kind(b)) return compare_text_with(*Get<std::string>(), other);
  // The reverse case negates the same helper, so a.Compare(b) == -b.Compare(a) for text against a
  // numeric kind.
  if (is_numeric_kind(a) && b == VarType::Text) return -compare_text_with(*other.Get<std::string>(), *this);
  if (a == VarType::Bytes && b == VarType::Bytes) return compare_bytes(*Get<Bytes>(), *other.Get<Bytes>());
  // Bytes against text compare as strings made of the same bytes.
  if (a == VarType::Bytes && b == VarType::Text) return sign_of(bytes_text(*Get<Bytes>()), *other.Get<std::string>());
  if (a == VarType::Text && b == VarType::Bytes) return sign_of(*Get<std::string>(), bytes_text(*other.Get<Bytes>()));
  // Bytes against numbers: no common ground, so the kinds decide.
  return sign_of(static_cast<int>(a), static_cast<int>(b));
}

bool Variant::operator==(const Variant& other) const {
  // Null equals only Null. For every other pair, equal means Compare finds no order, so
  // Variant("10") == Variant(10) holds.
  if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
  return Compare(other) == 0;
}

}  // namespace keldo
