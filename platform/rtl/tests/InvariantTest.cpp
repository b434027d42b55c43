/*
 * Checks KELDO_ASSERT in both build kinds. A kept condition lets Halve return. With
 * KELDO_INVARIANTS set, a broken condition aborts with file, line, function, condition text and
 * reason. Otherwise the condition is never evaluated.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Invariant.h"

namespace keldo {
namespace {

int Halve(int even) {
  KELDO_ASSERT(even % 2 == 0, "only even numbers are halved");
  return even / 2;
}

TEST(Invariant, AKeptOneLetsTheCodeGoOn) { EXPECT_EQ(Halve(8), 4); }

#if KELDO_INVARIANTS
TEST(InvariantDeathTest, ABrokenOneNamesItselfAndAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Halve(7), "InvariantTest.cpp:[0-9]+: .*Halve.*: invariant broken: even % 2 == 0 "
                         "\\(only even numbers are halved\\)");
}
#else
TEST(Invariant, AReleaseBuildNeverEvaluatesTheCondition) {
  int evaluated = 0;
  // The increment inside the condition shows whether it ran.
  KELDO_ASSERT(++evaluated > 0, "not evaluated");
  EXPECT_EQ(evaluated, 0);
}
#endif

}  // namespace
}  // namespace keldo
