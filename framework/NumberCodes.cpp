// Values as numbers and codes.
#include "framework/NumberCodes.h"

#include <climits>
#include <cmath>

namespace keldo {

Variant IifVariant(const Variant& condition, const Variant& if_true, const Variant& if_false) {
  return condition.AsBoolean() ? if_true : if_false;
}

double VariantOrZero(const Variant& value) { return value.IsNull() ? 0 : value.AsFloat(); }

bool TryWholeCode(double value, int64_t& code) {
  // The bounds are 2^63 as doubles: -2^63 fits an int64_t and 2^63 does not; NaN and infinities
  // fail std::isfinite first.
  if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0) return false;
  // std::trunc drops toward zero: -2.7 gives -2, 2.7 gives 2.
  code = static_cast<int64_t>(std::trunc(value));
  return true;
}

Variant WholeCodeOrNull(double value) {
  int64_t code = 0;
  return TryWholeCode(value, code) ? Variant(code) : Variant();
}

// 3.5 fails the equality and 3.0 passes, and only then is the range checked.
bool TryExactCode(double value, int64_t& code) { return value == std::trunc(value) && TryWholeCode(value, code); }

int SettingFlag(const Variant& value) {
  int64_t flag = 0;
  // Null reads as 0 and gives flag 0; 3e9 passes TryWholeCode but exceeds INT_MAX, so it gives 0.
  if (!TryWholeCode(VariantOrZero(value), flag) || flag < INT_MIN || flag > INT_MAX) return 0;
  return static_cast<int>(flag);
}

}  // namespace keldo
