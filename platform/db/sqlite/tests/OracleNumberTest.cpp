// Oracle's NUMBER on decimal128: reading, writing, rounding at a place, the
// exact remainder, and how its digits travel between SQLite functions.
#include "platform/db/sqlite/OracleNumber.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace keldo {
namespace {

// Parses with '.' as the decimal point. A text that does not parse fails the current test but
// still returns a default OracleNumber, so the caller goes on and later checks still report.
OracleNumber N(const char* text) {
  const std::optional<OracleNumber> number = OracleNumber::Parse(text, '.');
  EXPECT_TRUE(number) << text;
  return number.value_or(OracleNumber());
}

// Writes with '.', the separator all the expected texts in this file use.
std::string T(const OracleNumber& number) { return number.Text('.'); }

TEST(OracleNumberTest, ReadsAndWritesOraclesTextOfANumber) {
  struct Case {
    const char* text;
    // A nullptr here means Parse must refuse the text, as with "1 ", where a trailing space is not
    // accepted.
    const char* written;  // nullptr: no number
  } cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"0.5", ".5"},
      {"-.25", "-.25"},
      {"+12", "12"},
      {"1234.5000", "1234.5"},
      {"1e3", "1000"},
      {"1.5E-3", ".0015"},
      {"000000000000000000000000000000000000000001", "1"},
      {"0.1234567890123456789012345678901234", ".1234567890123456789012345678901234"},
      // A 35th digit rounds the 34th, half away from zero; later ones go.
      {"1.2345678901234567890123456789012345", "1.234567890123456789012345678901235"},
      {"-9.9999999999999999999999999999999999", "-10"},
      {"123456789012345678901234567890123456789", "123456789012345678901234567890123500000"},
      {"5.", "5"},
      {"", nullptr},
      {".", nullptr},
      {"e5", nullptr},
      {"1e", nullptr},
      {"1.2.3", nullptr},
      {"--1", nullptr},
      {"1 ", nullptr},
  };
  // Refused texts are checked and skipped. An accepted one is asserted first, so the dereference
  // below never reaches an empty optional.
  for (const Case& c : cases) {
    const std::optional<OracleNumber> number = OracleNumber::Parse(c.text, '.');
    if (!c.written) {
      EXPECT_FALSE(number) << c.text;
      continue;
    }
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(T(*number), c.written) << c.text;
  }
  // The separator is an argument: with ',' the text "2,5" reads and writes back, while "2.5" is
  // refused.
  EXPECT_EQ(OracleNumber::Parse("2,5", ',')->Text(','), "2,5");
  EXPECT_FALSE(OracleNumber::Parse("2.5", ','));
  // 1e999 still parses, to a value beyond a double's range, while 1e-9999 is too small to keep any
  // digit and writes as "0".
  EXPECT_FALSE(N("1e999").FitsDouble());
  EXPECT_EQ(T(N("1e-9999")), "0");
}

// A double stands for the shortest decimal that reads back as it, and a
// decimal goes back to the nearest double.
TEST(OracleNumberTest, ADoubleIsTheShortestDecimalThatReadsBackAsIt) {
  struct Case {
    double value;
    const char* written;
  } cases[] = {{0.1, ".1"}, {0.1 + 0.2, ".30000000000000004"}, {2.675, "2.675"}, {-1e21, "-1000000000000000000000"},
               {245.13357142857143, "245.13357142857143"}, {1.0 / 3, ".3333333333333333"}};
  for (const Case& c : cases) {
    const OracleNumber number = OracleNumber::Real(c.value);
    EXPECT_EQ(number.ToDouble(), c.value) << c.value;
    EXPECT_EQ(T(number), c.written) << c.value;
  }
  // The smallest subnormal, the largest double and the negative smallest normal must also survive
  // the round trip.
  for (double extreme : {5e-324, DBL_MAX, -DBL_MIN}) EXPECT_EQ(OracleNumber::Real(extreme).ToDouble(), extreme);
  EXPECT_EQ(OracleNumber::Integer(INT64_MIN).ToInt64(), INT64_MIN);
  EXPECT_EQ(T(OracleNumber::Integer(INT64_MIN)), "-9223372036854775808");
  // INT64_MAX + 1 is held exactly as a decimal, but ToInt64 gives no value for it.
  EXPECT_FALSE((OracleNumber::Integer(INT64_MAX) + OracleNumber::Integer(1)).ToInt64());
  EXPECT_FALSE(N("2.5").ToInt64());
  // Trailing zeros are not significant, so 2.50 counts two digits.
  EXPECT_EQ(N("2.50").SignificantDigits(), 2);
  // The quick way, for what has at most six decimals below 10^9.
  EXPECT_EQ(OracleNumber::MillionthsOf(0.1), 100000);
  EXPECT_EQ(OracleNumber::MillionthsOf(-2.5), -2500000);
  // 123456789.123456 has six decimals and is below 10^9, so it gives 123456789123456. 0.1234567
  // fails on its seventh decimal, and 1e9 fails the bound.
  EXPECT_EQ(OracleNumber::MillionthsOf(123456789.123456), 123456789123456);
  EXPECT_EQ(OracleNumber::MillionthsOf(0.1234567), std::nullopt);
  EXPECT_EQ(OracleNumber::MillionthsOf(1e9), std::nullopt);
  // The expected value is -2^64 millionths, which is -1 in the first argument weighed by 2^64,
  // with 0 beside it.
  EXPECT_EQ(T(OracleNumber::Millionths(-1, 0)), "-18446744073709.551616");
}

TEST(OracleNumberTest, ArithmeticIsDecimal) {
  // The sum is decimal, so it equals 0.3 exactly, which a double sum does not.
  EXPECT_EQ(N("0.1") + N("0.2"), N("0.3"));
  EXPECT_EQ(N("1.15") * N("3"), N("3.45"));
  // A quotient keeps 34 digits, and the last one is rounded: 2/3 ends in 7.
  EXPECT_EQ(T(N("1") / N("3")), ".3333333333333333333333333333333333");
  EXPECT_EQ(T(N("2") / N("3")), ".6666666666666666666666666666666667");
  // The quotient keeps 34 digits, as Oracle's keeps 38 to 40: times 21 it
  // ends below the half.
  EXPECT_EQ(T(N("600577.25") / N("2450") * N("21")), "5147.804999999999999999999999999999");
  // Negating zero writes no sign.
  EXPECT_EQ(T(-N("0")), "0");
  EXPECT_TRUE(N("-0.5") < N("0"));
  // Equality compares values, so trailing zeros do not matter.
  EXPECT_TRUE(N("1.10") == N("1.1"));
}

TEST(OracleNumberTest, RoundsAndTruncatesAtAPlace) {
  struct Case {
    const char* value;
    int64_t digits;
    const char* rounded;
    const char* truncated;
  } cases[] = {
      {"2.675", 2, "2.68", "2.67"},
      {"-2.675", 2, "-2.68", "-2.67"},
      {"3.4499999999999", 1, "3.4", "3.4"},
      {"5147.804999999999999999999999999999", 2, "5147.8", "5147.8"},
      {"1250", -2, "1300", "1200"},
      {"-1250", -2, "-1300", "-1200"},
      {"0.5", 0, "1", "0"},
      {"0.4", 0, "0", "0"},
      {"-0.4", 0, "0", "0"},
      {"99.99", 1, "100", "99.9"},
      {"123.456", 10, "123.456", "123.456"},
      {"123.456", -5, "0", "0"},
      {"5e20", -21, "1000000000000000000000", "0"},
      {"1.5", 9000000000000000000, "1.5", "1.5"},
      {"1.5", -9000000000000000000, "0", "0"},
  };
  for (const Case& c : cases) {
    // Rounded goes half away from zero and Truncated goes toward zero. A negative place works left
    // of the point: 1250 at -2 gives 1300 and 1200. Places near the int64 limits must keep or
    // clear the value without overflowing.
    EXPECT_EQ(T(N(c.value).Rounded(c.digits)), c.rounded) << c.value << " " << c.digits;
    EXPECT_EQ(T(N(c.value).Truncated(c.digits)), c.truncated) << c.value << " " << c.digits;
  }
  // Fixed writes exactly the requested number of decimals and a 0 before the point, unlike Text.
  // -0.005 rounds away from zero to -0.01.
  EXPECT_EQ(N("1234.5").Fixed(2), "1234.50");
  EXPECT_EQ(N("0.004").Fixed(2), "0.00");
  EXPECT_EQ(N("-0.005").Fixed(2), "-0.01");
  EXPECT_EQ(N("7").Fixed(0), "7");
  // Floor goes toward minus infinity and Ceil toward plus infinity.
  EXPECT_EQ(T(N("-2.5").Floor()), "-3");
  EXPECT_EQ(T(N("-2.5").Ceil()), "-2");
  EXPECT_EQ(T(N("2.0").Ceil()), "2");
  // Counting starts at the first nonzero digit: .1234|56789 becomes .1235.
  EXPECT_EQ(T(N("0.123456789").RoundedToSignificant(4)), ".1235");
}

TEST(OracleNumberTest, ModIsTheExactRemainder) {
  struct Case {
    const char* m;
    const char* n;
    const char* mod;
  } cases[] = {{"11", "4", "3"},     {"-11", "4", "-3"},  {"11", "-4", "3"},          {"0.3", "0.1", "0"},
               {"11.5", "4", "3.5"}, {"7", "0", "7"},     {"1e30", "7", "1"},         {"5", "0.3", ".2"},
               {"1e40", "3", "1"},   {"1.23456789e-20", "1e-21", ".0000000000000000000003456789"}};
  // The remainder takes the sign of m: -11 mod 4 is -3, while 11 mod -4 is 3. A zero n gives back
  // m, and 0.3 mod 0.1 is exactly 0.
  for (const Case& c : cases) EXPECT_EQ(T(OracleNumber::Mod(N(c.m), N(c.n))), c.mod) << c.m << " mod " << c.n;
}

TEST(OracleNumberTest, PowersRootsAndLogarithms) {
  EXPECT_EQ(T(OracleNumber::Power(N("1.1"), N("2"))), "1.21");
  EXPECT_EQ(T(OracleNumber::Power(N("2"), N("-2"))), ".25");
  EXPECT_EQ(T(OracleNumber::Power(N("-2"), N("3"))), "-8");
  EXPECT_EQ(T(OracleNumber::Power(N("4"), N("0.5"))), "2");
  EXPECT_FALSE(OracleNumber::Power(N("10"), N("400")).FitsDouble());
  EXPECT_EQ(T(N("2.25").Sqrt()), "1.5");
  EXPECT_EQ(T(N("2").Sqrt()), "1.414213562373095048801688724209698");
  EXPECT_EQ(T(N("0").Exp()), "1");
  // Exp(1) is expected to 18 significant digits, fewer than the 34 that Sqrt(2) gives.
  EXPECT_EQ(T(N("1").Exp()), "2.71828182845904524");
  EXPECT_EQ(T(N("1").Ln()), "0");
  EXPECT_FALSE(N("100000").Exp().FitsDouble());
}

// ---- travel through SQLite: a test function makes a number of 34 digits,
// another reads it back.

void MakeThird(sqlite3_context* ctx, int, sqlite3_value**) {
  ResultOracleNumber(ctx, OracleNumber::Integer(1) / OracleNumber::Integer(3), false);
}
void Exact(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // SQLITE_TRANSIENT makes SQLite copy the text before the local string is destroyed.
  const std::string text = OracleNumberOfValue(argv[0]).Text('.');
  sqlite3_result_text(ctx, text.c_str(), -1, SQLITE_TRANSIENT);
}

// Gives the first column of the first row, or "" when there is no row. The statement is finalized
// either way.
std::string First(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::string result = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
  sqlite3_finalize(stmt);
  return result;
}

TEST(OracleNumberTest, ExactDigitsTravelWithTheValueToTheNextFunctionOnly) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // Both functions carry the flags from OracleNumberFunctionFlags, through which THIRD's exact
  // digits reach EXACT.
  const int flags = SQLITE_UTF8 | OracleNumberFunctionFlags();
  sqlite3_create_function(db, "THIRD", 0, flags, nullptr, MakeThird, nullptr, nullptr);
  sqlite3_create_function(db, "EXACT", 1, flags, nullptr, Exact, nullptr, nullptr);
  const std::string third = ".3333333333333333333333333333333333";
  EXPECT_EQ(First(db, "SELECT EXACT(THIRD())"), third);
  // Through SQLite's own expressions that hand the value on.
  EXPECT_EQ(First(db, "SELECT EXACT(IFNULL(THIRD(), 0))"), third);
  EXPECT_EQ(First(db, "SELECT EXACT(CASE WHEN 1 THEN THIRD() END)"), third);
  // A REAL from anywhere else stands for its own shortest decimal: SQLite's
  // arithmetic, a stored value, the REAL of the same bits made by hand.
  EXPECT_EQ(First(db, "SELECT EXACT(THIRD() + 0)"), ".3333333333333333");
  EXPECT_EQ(First(db, "SELECT EXACT(0.3333333333333333)"), ".3333333333333333");
  sqlite3_exec(db, "CREATE TABLE T (X REAL); INSERT INTO T SELECT THIRD()", nullptr, nullptr, nullptr);
  EXPECT_EQ(First(db, "SELECT EXACT(X) FROM T"), ".3333333333333333");
  // Many values in one run each keep their own digits.
  const std::string many = "WITH RECURSIVE R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 600) "
                           "SELECT COUNT(*) FROM R WHERE EXACT(THIRD()) = '" + third + "'";
  // All 600 calls in one statement must give the full 34 digits, so the count equals the number of
  // rows.
  EXPECT_EQ(First(db, many.c_str()), "600");
  sqlite3_close(db);
}

}  // namespace
}  // namespace keldo
