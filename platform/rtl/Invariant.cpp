/*
 * Reports a failed KELDO_ASSERT. It prints file, line, function, condition and reason to standard
 * error, adds a stack trace in sanitizer builds, then aborts.
 */
#include "platform/rtl/Invariant.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(KELDO_INVARIANTS_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#define KELDO_INVARIANT_STACK 1
#endif

namespace keldo::rtl_detail {

void InvariantBroken(const char* condition, const char* why, const char* file, int line,
                     const char* function) noexcept {
  std::fprintf(stderr, "%s:%d: %s: invariant broken: %s (%s)\n", file, line, function, condition, why);
#ifdef KELDO_INVARIANT_STACK
  __sanitizer_print_stack_trace();
#endif
  // Flushed before abort, so the report is not lost.
  std::fflush(stderr);
  std::abort();
}

}  // namespace keldo::rtl_detail
