/*
 * Checks the SysUtils text helpers against tables of cases. Case mapping and case-blind comparison
 * touch only ASCII letters. Trimming drops blanks and control bytes at either end. Replacement
 * swaps every occurrence, with or without regard to case. Each table loop tags a failing
 * expectation with its input.
 */
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

// The bytes of UTF-8 letters such as "ç" keep their case, so "ação" and "AÇÃO" differ even under
// SameText.
TEST(TextCase, OnlyAsciiLettersChange) {
  EXPECT_EQ(UpperCase("ação Comércio x1"), "AçãO COMéRCIO X1");
  EXPECT_EQ(LowerCase("AÇÃO Comércio X1"), "aÇÃo comércio x1");
  EXPECT_TRUE(SameText("Data_Base", "DATA_base"));
  EXPECT_FALSE(SameText("ação", "AÇÃO"));
  EXPECT_FALSE(SameText("abc", "abcd"));
}

TEST(TextCase, CompareTextOrdersIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"abc", "ABC", 0}, {"abc", "abd", -1}, {"b", "A", 1},
      {"ab", "abc", -1}, {"", "", 0},        {"a_", "A_", 0},
      {"_", "a", 1},  // letters fold to capitals, which sort before '_'
  };
  for (const Case& c : cases) {
    int result = CompareText(c.a, c.b);
    // Only the sign of CompareText is fixed, so the result is folded to -1, 0 or 1 before it is
    // checked.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(Trim, BlanksAndControlCharactersAtTheEnds) {
  struct Case {
    const char* text;
    const char* trimmed;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {"  x  ", "x", "x  ", "  x"},
      {"\t\r\n x y \r\n", "x y", "x y \r\n", "\t\r\n x y"},
      {"  ção  ", "ção", "ção  ", "  ção"},  // UTF-8 bytes are no blanks
      {"ã", "ã", "ã", "ã"},
      {"   ", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    EXPECT_EQ(TrimLeft(c.text), c.left) << c.text;
    EXPECT_EQ(TrimRight(c.text), c.right) << c.text;
  }
}

TEST(Replace, EveryOccurrence) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* exact;
    const char* ignoring_case;
  };
  // Replacing "a" by "aa" in "aaa" gives six letters, not endless growth, so inserted text is not
  // searched again. An empty search text leaves the input unchanged.
  const Case cases[] = {
      {"select a FROM t from", "from", "de", "select a FROM t de", "select a de t de"},
      {"aaa", "a", "aa", "aaaaaa", "aaaaaa"},
      {"*BDE*USER NAME", "*BDE*", "", "USER NAME", "USER NAME"},
      {"x*bde*y", "*BDE*", "", "x*bde*y", "xy"},
      {"abc", "", "z", "abc", "abc"},
      {"AÇÃO ação", "ação", "x", "AÇÃO x", "AÇÃO x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.exact) << c.text;
    EXPECT_EQ(ReplaceAllText(c.text, c.from, c.to), c.ignoring_case) << c.text;
  }
}

}  // namespace
}  // namespace keldo
