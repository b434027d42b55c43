// The Variant of the run time: Null, Boolean, integer, real, text (UTF-8),
// date-time or bytes, with the conversions the original makes between them.
#pragma once

#include <cstdint>
#include <string>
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
  bool AsBoolean() const;
  int64_t AsInteger() const;  // reals round half to even, as the original
  double AsFloat() const;
  std::string AsString() const;
  TDateTime AsDateTime() const;
  Bytes AsBytes() const;

  // Equality and ordering across kinds: numbers and dates compare as
  // numbers, text with a number as a number when the text parses, Null
  // equals only Null and sorts first.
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

}  // namespace keldo
