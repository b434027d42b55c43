// Values as the windows read them: a value as a number, a typed or stored
// code as a whole number, a setting as an integer, a conditional value.
#pragma once

#include <cstdint>

#include "platform/rtl/Variant.h"

namespace keldo {

// A value as a number, Null as 0.
double VariantOrZero(const Variant& value);
// A typed or stored code as a whole number, its fraction dropped. False for
// a value no code can be (not finite, or past the 64-bit integers):
// converting it would overflow, and the field refuses it as a code that
// does not exist instead.
bool TryWholeCode(double value, int64_t& code);
// The same as a value to bind: Null for a value no code can be, which no
// look-up finds, so that its field refuses it with its own message.
Variant WholeCodeOrNull(double value);
// A typed code exactly: false also for one with a fraction, which is no
// code (a look-up would find the code below it, the store round it to
// another).
bool TryExactCode(double value, int64_t& code);
// A setting read from the configuration (Null 0) as the integer the rules
// compare; a value no int holds is no setting the rules know, 0.
int SettingFlag(const Variant& value);
// The second argument when the condition reads as true, else the third;
// EConvertError for a condition that is no Boolean.
Variant IifVariant(const Variant& condition, const Variant& if_true, const Variant& if_false);

}  // namespace keldo
