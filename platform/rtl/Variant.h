// The Variant of the run time: Null, Boolean, integer, real, text (UTF-8),
// date-time or bytes, with the conversions the original makes between them.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace keldo {

using Bytes = std::vector<unsigned char>;

enum class VarType { Null, Boolean, Integer, Real, Text, DateTime, Bytes };

class Variant {
 public:
  Variant() = default;  // Null
  Variant(bool value) : value_(value) {}
  Variant(int value) : value_(int64_t{value}) {}
  Variant(int64_t value) : value_(value) {}
  // Other integer types (unsigned, long long, size_t) as integers; an unsigned
  // value beyond the Int64 range becomes a real rather than wrap.
  template <typename N, std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool>, int> = 0>
  Variant(N value) {
    if constexpr (std::is_unsigned_v<N> && sizeof(N) >= sizeof(int64_t)) {
      if (value > static_cast<N>(INT64_MAX)) {
        value_ = static_cast<double>(value);
        return;
      }
    }
    value_ = static_cast<int64_t>(value);
  }
  Variant(double value) : value_(value) {}
  Variant(const char* value) : value_(std::string(value)) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(TDateTime value) : value_(value) {}
  Variant(Bytes value) : value_(std::move(value)) {}

  static Variant Null() { return Variant(); }

  VarType Type() const { return static_cast<VarType>(value_.index()); }
  bool IsNull() const { return Type() == VarType::Null; }

  // Conversions raise EConvertError (with the value in the message) where the
  // original raises: text that is no number, a Boolean of text other than
  // "True"/"False" (any case), Null to a number or Boolean.
  // Null to text is the empty text; numbers to Boolean are "not zero";
  // text to a number parses with the process-wide format settings.
  // As in the original, text that is a number is also a Boolean ("0" false,
  // "1" true); Boolean to a number is -1 for True and 0 for False; Boolean to
  // text is "True"/"False"; a date-time to text is DateTimeToStr. Null to
  // bytes is empty, text to bytes its UTF-8 bytes and back.
  bool AsBoolean() const;
  int64_t AsInteger() const;  // reals round half to even, as the original
  double AsFloat() const;
  std::string AsString() const;
  TDateTime AsDateTime() const;
  Bytes AsBytes() const;

  // Equality and ordering across kinds: numbers and dates compare as
  // numbers, text with a number as a number when the text parses, Null
  // equals only Null and sorts first.
  // Booleans count as -1 and 0 (so True sorts before False); text against a
  // date is read as a number, else as a date-time; against a Boolean as
  // "True"/"False" first;
  // text that reads as neither compares with the other value's text; texts
  // compare byte by byte, case-sensitive; bytes against numbers sort after.
  bool operator==(const Variant& other) const;
  bool operator!=(const Variant& other) const { return !(*this == other); }
  bool operator<(const Variant& other) const { return Compare(other) < 0; }
  int Compare(const Variant& other) const;

  // Direct access when the kind is known.
  template <typename T>
  const T* Get() const { return std::get_if<T>(&value_); }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, TDateTime, Bytes> value_;
};

inline bool VarIsNull(const Variant& value) { return value.IsNull(); }
inline std::string VarToStr(const Variant& value) { return value.AsString(); }  // Null: ""

}  // namespace keldo
