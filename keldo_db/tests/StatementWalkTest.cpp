#include <gtest/gtest.h>
TEST(StatementWalk, Pending) { GTEST_SKIP() << "statement table not written yet"; }
