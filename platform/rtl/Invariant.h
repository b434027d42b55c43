// KELDO_ASSERT(condition, why): a precondition or invariant the code relies
// on, checked in the sanitizer build and in every build without NDEBUG. A
// broken one is a fault of the calling code, not a state to recover from:
// the check names it and aborts, where the sanitizers print the stack. In a
// release build the condition is compiled, never evaluated, so that it
// cannot rot and costs nothing.
#pragma once

// The sanitizer build (KELDO_SANITIZE) is known by the compiler's own mark.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELDO_INVARIANTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KELDO_INVARIANTS_SANITIZED) || !defined(NDEBUG)
#define KELDO_INVARIANTS 1
#else
#define KELDO_INVARIANTS 0
#endif

namespace keldo::rtl_detail {

// Reports the broken invariant on the standard error and aborts.
[[noreturn]] void InvariantBroken(const char* condition, const char* why, const char* file, int line,
                                  const char* function) noexcept;

}  // namespace keldo::rtl_detail

#if KELDO_INVARIANTS
#define KELDO_ASSERT(condition, why)                                                                   \
  ((condition) ? static_cast<void>(0)                                                                  \
               : ::keldo::rtl_detail::InvariantBroken(#condition, why, __FILE__, __LINE__, __func__))
#else
#define KELDO_ASSERT(condition, why) static_cast<void>(sizeof((condition) ? 1 : 0) + sizeof(why))
#endif
