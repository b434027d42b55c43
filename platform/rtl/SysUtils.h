// Number and text routines of the run time.
#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"

namespace keldo {

// General format, 15 significant digits, the settings' decimal separator.
std::string FloatToStr(double value);
std::string FloatToStr(double value, const TFormatSettings& settings);
std::string IntToStr(int64_t value);

// ffGeneral: as FloatToStr with `precision` digits and at least `digits`
// exponent digits; ffExponent: d.dddE+ddd with `precision` digits; ffFixed:
// `digits` decimals, no thousands separators; ffNumber: the same with them.
// Fixed and number fall back to the general form when the integer part has
// more digits than `precision`. A double carries at most 15 significant digits.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);

// Masks with '0', '#', '.', ',', literal text, E+ and up to three sections
// "positive;negative;zero" (an empty section falls back to the first).
std::string FormatFloat(const std::string& mask, double value);
std::string FormatFloat(const std::string& mask, double value, const TFormatSettings& settings);

// EConvertError with the text in the message when it is not a number.
double StrToFloat(const std::string& text);
double StrToFloat(const std::string& text, const TFormatSettings& settings);
bool TryStrToFloat(const std::string& text, double& result);
bool TryStrToFloat(const std::string& text, double& result, const TFormatSettings& settings);
double StrToFloatDef(const std::string& text, double fallback);
int64_t StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int64_t& result);
int64_t StrToIntDef(const std::string& text, int64_t fallback);

// Only the letters a-z / A-Z change case; accented letters stay as they are.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);
// Equal ignoring a-z case; inline, as it runs in every look-up by name.
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}
int CompareText(const std::string& a, const std::string& b);

// Blanks and control characters at the ends.
std::string Trim(const std::string& text);
std::string_view TrimView(std::string_view text);  // the same, in place
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);

// Every occurrence, case-sensitive.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
// Every occurrence, ignoring a-z case.
std::string ReplaceAllText(const std::string& text, const std::string& from, const std::string& to);

// Hands the heap's free pages back to the system (after a large result, a
// long preview): freed small blocks otherwise keep the process at its peak.
// What registered as a memory giver (a database connection's page cache)
// gives its memory back first.
void GiveBackFreedMemory();

// Registered for its life: GiveBackFreedMemory calls `give` first. No heap
// of its own, so a library's givers go with it when it unloads.
class TMemoryGiver {
 public:
  explicit TMemoryGiver(std::function<void()> give);
  ~TMemoryGiver();
  TMemoryGiver(const TMemoryGiver&) = delete;
  TMemoryGiver& operator=(const TMemoryGiver&) = delete;

 private:
  friend void GiveBackFreedMemory();
  std::function<void()> give_;
  TMemoryGiver* prev_ = nullptr;
  TMemoryGiver* next_ = nullptr;
};

}  // namespace keldo
