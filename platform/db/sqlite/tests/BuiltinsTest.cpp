// Oracle's built-ins: each with Oracle's result, NULL arguments and errors.
#include "platform/db/sqlite/OracleBuiltins.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "platform/db/sqlite/OracleNumber.h"

namespace keldo {
namespace {

// Each test gets a fresh fixture, so each one opens its own in-memory database, and a session
// setting changed with ORA_SET_NLS lasts only to the end of that test.
class BuiltinsTest : public ::testing::Test {
 protected:
  // ASSERT_EQ in SetUp stops the test when the database cannot be opened. Registration must come
  // before any Eval: the expected values are Oracle's (SUBSTR of length 0 gives NULL, LIKE is
  // case-sensitive), not those of SQLite's functions with the same names.
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    RegisterOracleBuiltins(db);
  }
  // Eval finalizes every statement it prepares; sqlite3_close releases the connection only when no
  // prepared statement is left.
  void TearDown() override { sqlite3_close(db); }

  // The value of one SQLite expression: "<null>", the text, the number, or "error: ...".
  std::string Eval(const std::string& expression) {
    // "SELECT " is prepended so an expression can carry its own FROM clause, as the aggregate
    // cases do with "SUM(X) FROM (...)".
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "SELECT " + expression;
    // A prepare failure is reported as "prepare: ..." and not "error: ...", so a malformed
    // expression can never pass for an expected ORA error.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      return std::string("prepare: ") + sqlite3_errmsg(db);
    }
    std::string result;
    int rc = sqlite3_step(stmt);
    // Errors that the built-ins raise while running surface here, at step time. Their message
    // becomes the expected text, e.g. "error: ORA-01722: invalid number". Only the first row and
    // first column are ever read.
    if (rc != SQLITE_ROW) {
      result = std::string("error: ") + sqlite3_errmsg(db);
    } else {
      // The storage class is part of the result: ROUND(7) must give "7" (integer) while ROUND(2.5)
      // gives "real 3". A test therefore checks whether a built-in keeps an integer an integer.
      switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL:
          result = "<null>";
          break;
        case SQLITE_INTEGER:
          result = std::to_string(sqlite3_column_int64(stmt, 0));
          break;
        case SQLITE_FLOAT: {
          char buffer[64];
          // %.10g keeps ten significant digits: 45356.75 prints "45356.75", EXP(1) prints
          // "2.718281828", and 2^63 prints "9.223372037e+18". Differences beyond that are
          // invisible here, so exactness is tested with "= 0.3"-style comparisons that return 1 or
          // 0.
          std::snprintf(buffer, sizeof buffer, "%.10g", sqlite3_column_double(stmt, 0));
          result = std::string("real ") + buffer;
          break;
        }
        default:
          // Text is quoted so that an empty text ('') stays distinct from "<null>". Cases such as
          // TRIM('   ') depend on that difference to show Oracle's empty-is-NULL rule.
          result = "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "'";
      }
    }
    sqlite3_finalize(stmt);
    return result;
  }

  // Owned by the fixture: opened in SetUp and closed in TearDown for each test.
  sqlite3* db = nullptr;
};

// One expression and its expected rendering, in Eval's format: "<null>", an integer, "real ...", a
// quoted text, or "error: ...".
struct Case {
  const char* expression;
  const char* expected;
};

// Variadic because the preprocessor splits arguments at commas inside braces; __VA_ARGS__ joins
// the brace-initialized Cases back into one list. EXPECT_EQ lets every case run, and each failure
// names its expression.
#define CHECK_CASES(...)                                                          \
  for (const Case& c : std::initializer_list<Case>{__VA_ARGS__}) {                \
    EXPECT_EQ(Eval(c.expression), c.expected) << "expression: " << c.expression;  \
  }

// 45356 is 2024-03-05; 45351 is 2024-02-29; 45322 is 2024-01-31.
TEST_F(BuiltinsTest, NvlAndDecodeFollowOracle) {
  // DECODE matches NULL with NULL, unlike =. The comparison follows the first search value's type.
  // DECODE('x', 5, ...) converts 'x' to a number and raises ORA-01722, while DECODE(5, 'x', ...)
  // compares as text and falls to the default 0. Fewer than three arguments is ORA-00938.
  CHECK_CASES({"NVL(NULL, 0)", "0"}, {"NVL(5, 0)", "5"}, {"NVL(NULL, NULL)", "<null>"},
              {"DECODE(NULL, NULL, 'null matched', 'other')", "'null matched'"},
              {"DECODE(1, NULL, 'a', 1, 'one', 'other')", "'one'"}, {"DECODE(3, 1, 'a', 2, 'b')", "<null>"},
              {"DECODE(3, 1, 'a', 2, 'b', 'default')", "'default'"}, {"DECODE(0, 0, 7, 9)", "7"},
              {"DECODE(2.0, 2, 'numeric')", "'numeric'"}, {"DECODE('2', 2, 'as text')", "'as text'"},
              {"DECODE(5, 'x', 1, 0)", "0"}, {"DECODE('x', 5, 1, 0)", "error: ORA-01722: invalid number"},
              {"DECODE(1, 2)", "error: ORA-00938: not enough arguments for function"});
}

// A number is taken as a day number whose fraction is the time of day. TRUNC without a unit keeps
// the storage class: 45356.75 gives real 45356, and 15 stays integer 15. A text that is not a
// number is read as a date: TRUNC('05/03/2024') is real 45356. ROUND rounds halves away from zero
// in decimal, so 2.675 gives 2.68, and 45356.6 rounds to the next day.
TEST_F(BuiltinsTest, TruncAndRoundOfDatesAndNumbers) {
  CHECK_CASES({"TO_CHAR(TRUNC(45356.75), 'DD/MM/YYYY HH24:MI:SS')", "'05/03/2024 00:00:00'"},
              {"TRUNC(45356.75)", "real 45356"},
              {"TO_CHAR(TRUNC(45356.75, 'MONTH'), 'DD/MM/YYYY')", "'01/03/2024'"},
              {"TO_CHAR(TRUNC(45356.75, 'MM'), 'DD/MM/YYYY')", "'01/03/2024'"},
              {"TO_CHAR(TRUNC(45356.75, 'YYYY'), 'DD/MM/YYYY')", "'01/01/2024'"},
              {"TO_CHAR(TRUNC(45356.75, 'DD'), 'DD/MM/YYYY HH24:MI')", "'05/03/2024 00:00'"},
              {"TRUNC(45356.75, 'XX')", "error: ORA-01899: bad precision specifier"},
              {"TRUNC(NULL)", "<null>"}, {"TRUNC(NULL, 'MONTH')", "<null>"}, {"TRUNC(45356, NULL)", "<null>"},
              {"TRUNC(15.79, 1)", "real 15.7"}, {"TRUNC(-15.79)", "real -15"}, {"TRUNC(15)", "15"},
              {"TRUNC(1579, -2)", "1500"}, {"TRUNC('12.7')", "12"}, {"TRUNC('05/03/2024')", "real 45356"},
              {"ROUND(2.5)", "real 3"}, {"ROUND(-2.5)", "real -3"}, {"ROUND(2.675, 2)", "real 2.68"},
              {"ROUND(1250, -2)", "1300"}, {"ROUND(NULL, 2)", "<null>"}, {"ROUND(7)", "7"},
              {"TO_CHAR(ROUND(45356.6, 'DD'), 'DD/MM/YYYY')", "'06/03/2024'"});
}

// A day beyond the target month's length is clamped, and a month's last day maps to the target
// month's last day: 45351 plus one month ends on the 31st. The fraction of a day survives both
// ADD_MONTHS and LAST_DAY: 45356.5 keeps 12:00 and 45332.25 keeps 06:00.
TEST_F(BuiltinsTest, AddMonthsKeepsTheEndOfMonthAndLastDayKeepsTheTime) {
  CHECK_CASES({"TO_CHAR(ADD_MONTHS(45322, 1), 'DD/MM/YYYY')", "'29/02/2024'"},
              {"TO_CHAR(ADD_MONTHS(45351, 1), 'DD/MM/YYYY')", "'31/03/2024'"},  // last day maps to last day
              {"TO_CHAR(ADD_MONTHS(45356.5, -1), 'DD/MM/YYYY HH24:MI')", "'05/02/2024 12:00'"},
              {"TO_CHAR(ADD_MONTHS(45356, -3), 'DD/MM/YYYY')", "'05/12/2023'"},
              {"TO_CHAR(ADD_MONTHS(45356, 12), 'DD/MM/YYYY')", "'05/03/2025'"},
              {"ADD_MONTHS(NULL, 1)", "<null>"}, {"ADD_MONTHS(45356, NULL)", "<null>"},
              {"TO_CHAR(LAST_DAY(45332.25), 'DD/MM/YYYY HH24:MI')", "'29/02/2024 06:00'"},
              {"LAST_DAY(NULL)", "<null>"});
}

// Without FM, a leading place is kept for the sign: 5 with '09' is ' 05'. A value with too many
// digits becomes '#' repeated over that width, so 123 gives '###'. G and D follow the session's
// numeric characters. Without a format, the leading zero is dropped (0.5 gives '.5') and 2.0 gives
// '2'.
TEST_F(BuiltinsTest, ToCharOfNumbers) {
  CHECK_CASES({"TO_CHAR(5, '09')", "' 05'"}, {"TO_CHAR(-5, '09')", "'-05'"}, {"TO_CHAR(12, '09')", "' 12'"},
              {"TO_CHAR(123, '09')", "'###'"}, {"TO_CHAR(5, 'FM09')", "'05'"}, {"TO_CHAR(5, '999')", "'   5'"},
              {"TO_CHAR(0, '999')", "'   0'"}, {"TO_CHAR(1234.5, '999G990D00')", "'   1,234.50'"},
              {"TO_CHAR(0.5, '999G990D00')", "'       0.50'"}, {"TO_CHAR(-1234.567, '999G990D00')", "'  -1,234.57'"},
              {"TO_CHAR(1234.5, 'FM999G990D00')", "'1,234.50'"}, {"TO_CHAR(1.5, 'FM999.99')", "'1.5'"},
              {"TO_CHAR(1234567, '999,999,999')", "'   1,234,567'"}, {"TO_CHAR(5, 'S99')", "' +5'"},
              {"TO_CHAR(-5, '99MI')", "' 5-'"}, {"TO_CHAR(NULL, '09')", "<null>"}, {"TO_CHAR(5, NULL)", "<null>"},
              {"TO_CHAR(5, '9X9')", "error: ORA-01481: invalid number format model"}, {"TO_CHAR(0.5)", "'.5'"},
              {"TO_CHAR(10)", "'10'"}, {"TO_CHAR(2.0)", "'2'"});
  // The result is ignored. The setting swaps the decimal and group characters for the rest of this
  // test only, so '999G990D00' now writes '1.234,50'.
  Eval("ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')");
  CHECK_CASES({"TO_CHAR(1234.5, '999G990D00')", "'   1.234,50'"}, {"TO_NUMBER('1,5')", "real 1.5"});
}

// The fraction gives the time: .75 is 18:00, and 0.99999 of a day is 86399.136 seconds, written as
// 23:59:59. TO_DATE accepts any separator where the format has one and unpadded fields
// ('5/3/2024'). A number argument passes through unchanged. Input left over after the format is
// ORA-01830, and each out-of-range field has its own ORA error.
TEST_F(BuiltinsTest, ToCharAndToDateOfDates) {
  CHECK_CASES({"TO_CHAR(45356.5, 'DD/MM/YYYY')", "'05/03/2024'"}, {"TO_CHAR(45356.5, 'MM/YYYY')", "'03/2024'"},
              {"TO_CHAR(45356.75, 'HH24:MI:SS')", "'18:00:00'"}, {"TO_CHAR(45356.99999, 'HH24:MI:SS')", "'23:59:59'"},
              {"TO_CHAR(45356, 'YYYY')", "'2024'"}, {"TO_CHAR(45356, 'DD-MON-YY')", "'05-MAR-24'"},
              {"TO_CHAR(45356, 'fmDD \"de\" Month')", "'5 de March'"}, {"TO_CHAR(45356.75, 'HH:MI AM')", "'06:00 PM'"},
              {"TO_CHAR(45356, 'D DY')", "'3 TUE'"}, {"TO_CHAR(45356, 'DD/MM/YYYY XYZ')", "error: ORA-01821: date format not recognized"},
              {"TO_CHAR(TO_DATE('05/03/2024', 'DD-MM-YYYY'), 'DD/MM/YYYY')", "'05/03/2024'"},
              {"TO_DATE('05/03/2024', 'DD-MM-YYYY')", "real 45356"},
              {"TO_DATE('05-03-2024 18:00:00', 'DD/MM/YYYY HH24:MI:SS')", "real 45356.75"},
              {"TO_DATE('5/3/2024', 'DD/MM/YYYY')", "real 45356"}, {"TO_DATE('05/03/2024')", "real 45356"},
              {"TO_DATE('20240305', 'YYYYMMDD')", "real 45356"}, {"TO_DATE('05-MAR-2024', 'DD-MON-YYYY')", "real 45356"},
              {"TO_DATE(NULL, 'DD/MM/YYYY')", "<null>"}, {"TO_DATE('05/03/2024', NULL)", "<null>"},
              {"TO_DATE(45356.5, 'DD/MM/YYYY')", "real 45356.5"},
              {"TO_DATE('31/02/2024', 'DD/MM/YYYY')", "error: ORA-01839: date not valid for month specified"},
              {"TO_DATE('05/13/2024', 'DD/MM/YYYY')", "error: ORA-01843: not a valid month"},
              {"TO_DATE('ab/03/2024', 'DD/MM/YYYY')",
               "error: ORA-01858: a non-numeric character was found where a numeric was expected"},
              {"TO_DATE('05/03/2024 10:00', 'DD/MM/YYYY')",
               "error: ORA-01830: date format picture ends before converting entire input string"},
              {"TO_DATE('05/03/2024 25:00', 'DD/MM/YYYY HH24:MI')", "error: ORA-01850: hour must be between 0 and 23"});
}

TEST_F(BuiltinsTest, DateArithmeticOnDayNumbers) {
  // Date arithmetic is plain arithmetic on day numbers: 45356.75 - 45351 is 5.75 days, with no
  // conversion.
  CHECK_CASES({"TO_CHAR(45356 + 0.99999, 'DD/MM/YYYY HH24:MI:SS')", "'05/03/2024 23:59:59'"},
              {"TO_CHAR(45356 - 365, 'DD/MM/YYYY')", "'06/03/2023'"}, {"45356.75 - 45351", "real 5.75"});
}

TEST_F(BuiltinsTest, TextFunctions) {
  // Positions and lengths count characters, not UTF-8 bytes ('AÇÃO' has length 4). Position 0 acts
  // as 1, and a negative position counts from the end. An empty result is NULL. A number argument
  // is taken as its text. A negative INSTR start searches backwards, so the second 'OR' before
  // position -3 is at 2.
  CHECK_CASES({"SUBSTR('ABCDEF', 2, 3)", "'BCD'"}, {"SUBSTR('ABCDEF', 0, 2)", "'AB'"}, {"SUBSTR('ABCDEF', -2)", "'EF'"},
              {"SUBSTR('ABCDEF', -3, 2)", "'DE'"}, {"SUBSTR('ABCDEF', 7)", "<null>"}, {"SUBSTR('ABCDEF', 2, 0)", "<null>"},
              {"SUBSTR('ABC', -5)", "<null>"}, {"SUBSTR('AÇÃO', 2, 2)", "'ÇÃ'"}, {"SUBSTR(NULL, 1)", "<null>"},
              {"SUBSTR('ABC', NULL)", "<null>"}, {"SUBSTR(12345, 2, 2)", "'23'"},
              {"INSTR('CORPORATE FLOOR', 'OR')", "2"}, {"INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
              {"INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2"}, {"INSTR('ABC', 'X')", "0"}, {"INSTR('ABC', NULL)", "<null>"},
              {"INSTR('ABC', 'B', 1, 0)", "error: ORA-01428: argument '0' is out of range"},
              {"LPAD('7', 3, '0')", "'007'"}, {"LPAD('ABCDE', 3)", "'ABC'"}, {"RPAD('AB', 5, '*-')", "'AB*-*'"},
              {"RPAD(' ', 3)", "'   '"}, {"RPAD('AB', 0)", "<null>"}, {"LPAD(NULL, 3)", "<null>"}, {"RPAD('A', NULL)", "<null>"},
              {"UPPER('ação')", "'AÇÃO'"}, {"LOWER('AÇÃO')", "'ação'"}, {"UPPER(NULL)", "<null>"},
              {"TRIM('  A B  ')", "'A B'"}, {"TRIM('xxAxx', 'x')", "'A'"}, {"TRIM('   ')", "<null>"}, {"LTRIM('xxAxx', 'x')", "'Axx'"},
              {"RTRIM('xxAxx', 'x')", "'xxA'"}, {"TRIM(NULL)", "<null>"}, {"LENGTH('AÇÃO')", "4"},
              {"LENGTH(NULL)", "<null>"}, {"LENGTH(123)", "3"}, {"REPLACE('ABCABC', 'B')", "'ACAC'"},
              {"REPLACE('ABC', NULL, 'X')", "'ABC'"}, {"REPLACE(NULL, 'A', 'B')", "<null>"},
              {"CONCAT(NULL, 'A')", "'A'"}, {"CONCAT(NULL, NULL)", "<null>"});
}

TEST_F(BuiltinsTest, NumericFunctions) {
  // TO_NUMBER gives an integer when the text holds one and trims spaces. GREATEST and LEAST
  // compare in the first argument's type, so GREATEST(2, '10') is 10 and not '2', and any NULL
  // argument makes the result NULL. MOD takes the dividend's sign and returns the dividend for a
  // zero divisor.
  CHECK_CASES({"TO_NUMBER('12')", "12"}, {"TO_NUMBER(' 12.5 ')", "real 12.5"}, {"TO_NUMBER(NULL)", "<null>"},
              {"TO_NUMBER('12a')", "error: ORA-01722: invalid number"}, {"TO_NUMBER('1,234.5', '9G999D9')", "real 1234.5"},
              {"ABS(-3)", "3"}, {"ABS(-2.5)", "real 2.5"}, {"ABS(NULL)", "<null>"},
              {"ABS('x')", "error: ORA-01722: invalid number"}, {"GREATEST(1, 3, 2)", "3"}, {"LEAST(1, 3, 2)", "1"},
              {"GREATEST(1, NULL, 2)", "<null>"}, {"GREATEST('B', 'A')", "'B'"}, {"GREATEST(2, '10')", "10"},
              {"MOD(11, 4)", "3"}, {"MOD(-11, 4)", "-3"}, {"MOD(11, 0)", "11"}, {"MOD(11.5, 4)", "real 3.5"},
              {"MOD(NULL, 4)", "<null>"}, {"CEIL(1.2)", "2"}, {"FLOOR(-1.2)", "-2"}, {"SIGN(-4)", "-1"});
}

TEST_F(BuiltinsTest, LikeIsCaseSensitiveAndKeepsEscape) {
  // LIKE is case-sensitive, and '_' matches one character even when it is several bytes ('Ç'). '*'
  // has no meaning. An ESCAPE longer than one character is ORA-01425. 'aXbYc' against 'a%b' must
  // fail after trying each 'b'.
  CHECK_CASES({"'ABC' LIKE 'A%'", "1"}, {"'abc' LIKE 'A%'", "0"}, {"'ABC' LIKE 'A_C'", "1"}, {"'AÇC' LIKE 'A_C'", "1"},
              {"'*BDE*USER' LIKE '*BDE*%'", "1"}, {"'X*BDE*' LIKE '*BDE*%'", "0"}, {"'10%' LIKE '10\\%' ESCAPE '\\'", "1"},
              {"'105' LIKE '10\\%' ESCAPE '\\'", "0"}, {"NULL LIKE 'A%'", "<null>"}, {"'A' NOT LIKE 'B%'", "1"},
              {"'A' LIKE 'A' ESCAPE 'xy'", "error: ORA-01425: escape character must be character string of length 1"},
              {"'ab' LIKE '%%b'", "1"}, {"'aXbYb' LIKE 'a%b'", "1"}, {"'aXbYc' LIKE 'a%b'", "0"});
}

// The conversions the translator writes where Oracle converts, in the
// default session and in the Brazilian one.
TEST_F(BuiltinsTest, ImplicitConversionsFollowTheSessionsNumericCharacters) {
  // These are the default session's cases: only '.' is a decimal point, an empty text is NULL, and
  // an exponent needs digits before it. ORA_DIVISOR returns a real and raises ORA-01476 for zero.
  // ORA_COERCE converts its second argument only when the first is a number. DECODE's result type
  // follows its first result, so 'x' after a numeric first result is ORA-01722.
  CHECK_CASES({"ORA_NUM('2.5')", "real 2.5"}, {"ORA_NUM(' -3 ')", "-3"}, {"ORA_NUM('1e3')", "real 1000"},
              {"ORA_NUM('2,5')", "error: ORA-01722: invalid number"}, {"ORA_NUM('')", "<null>"},
              {"ORA_NUM(NULL)", "<null>"}, {"ORA_NUM(7)", "7"}, {"ORA_NUM('1.2.3')", "error: ORA-01722: invalid number"},
              {"ORA_NUM('e5')", "error: ORA-01722: invalid number"}, {"ORA_CHAR(2.5)", "'2.5'"}, {"ORA_CHAR(3)", "'3'"},
              {"ORA_CHAR('x')", "'x'"}, {"ORA_DIVISOR(4)", "real 4"}, {"ORA_DIVISOR('2')", "real 2"},
              {"ORA_DIVISOR(0)", "error: ORA-01476: divisor is equal to zero"}, {"ORA_DIVISOR(NULL)", "<null>"},
              {"ORA_COERCE(1, '2.5')", "real 2.5"}, {"ORA_COERCE('a', '2,5')", "'2,5'"},
              {"ORA_DATE('05/03/2024')", "real 45356"}, {"ORA_DATE(45356.5)", "real 45356.5"},
              {"ORA_DATE_CHAR(45356.5)", "'05/03/2024'"}, {"DECODE(1, 1, 5, 'x')", "5"},
              {"DECODE(2, 1, 5, '7')", "7"}, {"DECODE(2, 1, 'a', 7)", "'7'"},
              {"DECODE(2, 1, 5, 'x')", "error: ORA-01722: invalid number"});
  // Under ',.' every implicit conversion uses the comma, including those inside SUBSTR, LIKE and
  // ROUND on numbers and texts, and '2.5' is no longer a number.
  Eval("ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')");
  CHECK_CASES({"ORA_NUM('2,5')", "real 2.5"}, {"ORA_NUM('2.5')", "error: ORA-01722: invalid number"},
              {"ORA_CHAR(2.5)", "'2,5'"}, {"ORA_CHAR(0.25)", "',25'"}, {"TO_CHAR(2.5)", "'2,5'"},
              {"ORA_COERCE(1, '2,5')", "real 2.5"}, {"SUBSTR(2.5, 1)", "'2,5'"}, {"2.5 LIKE '2,%'", "1"},
              {"ROUND('2,45', 1)", "real 2.5"});
}

// The arithmetic the translator writes for + - * / and signs, and the
// numeric functions, compute in Oracle's decimal NUMBER: doubles would give
// 0.30000000000000004 for 0.1 + 0.2, and a rounding of a hair below a half.
TEST_F(BuiltinsTest, NumbersAreDecimal) {
  // The shared expected text for inputs that are not numbers, in this test and the aggregates
  // below.
  const char* const invalid = "error: ORA-01722: invalid number";
  // An "= 0.3" case gives 1 only when the result is the very double nearest the decimal value. An
  // integer result beyond 64 bits becomes a real. ORA_NEG(-0.0) must print "real 0" and not "-0".
  // A product beyond NUMBER's range is ORA-01426.
  CHECK_CASES({"ORA_ADD(0.1, 0.2) = 0.3", "1"}, {"ORA_MUL(1.15, 3) = 3.45", "1"}, {"ORA_SUB(0.3, 0.1) = 0.2", "1"},
              {"ORA_ADD(1, 2)", "3"}, {"ORA_ADD('2', 3)", "5"}, {"ORA_ADD('2.5', 1)", "real 3.5"},
              {"ORA_ADD(9223372036854775807, 1)", "real 9.223372037e+18"}, {"ORA_MUL(-3, 0)", "0"},
              {"ORA_ADD(NULL, 1)", "<null>"}, {"ORA_MUL(2, '')", "<null>"}, {"ORA_MUL('x', 1)", invalid},
              {"ORA_DIV(7, 2)", "real 3.5"}, {"ORA_DIV(6, 3)", "real 2"}, {"ORA_DIV(1, NULL)", "<null>"},
              {"ORA_DIV(1, 0)", "error: ORA-01476: divisor is equal to zero"}, {"ORA_NEG('2')", "-2"},
              {"ORA_NEG(-0.0)", "real 0"}, {"ORA_MUL(1e200, 1e200)", "error: ORA-01426: numeric overflow"},
              // A quotient's 34 digits reach the next built-in: Oracle's NUMBER rounds 5147.80499... down.
              {"ROUND(ORA_MUL(ORA_DIV(600577.25, 2450), 21), 2)", "real 5147.8"},
              {"TO_CHAR(ORA_MUL(ORA_DIV(600577.25, 2450), 21), 'FM9999D00')", "'5147.80'"},
              {"TO_CHAR(ORA_DIV(1, 3))", "'.3333333333333333333333333333333333'"},
              {"ROUND(ORA_MUL(1.15, 3), 1)", "real 3.5"}, {"ROUND(3.4499999999999, 1)", "real 3.4"},
              {"TRUNC(ORA_MUL(0.29, 100))", "real 29"}, {"MOD(0.3, 0.1)", "real 0"}, {"MOD(-11.5, 4)", "real -3.5"},
              {"CEIL(ORA_MUL(0.1, 30))", "3"}, {"FLOOR(ORA_ADD(2.9, 0.1))", "3"}, {"SIGN(ORA_SUB(0.3, 0.3))", "0"},
              {"DECODE(ORA_ADD(0.1, 0.2), 0.3, 'equal', 'other')", "'equal'"},
              {"GREATEST(ORA_ADD(0.1, 0.2), 0.3) = 0.3", "1"}, {"ABS(ORA_SUB(0.1, 0.3)) = 0.2", "1"});
  // The aggregates add in decimal too. SUM of integers alone stays an integer, and one real input
  // makes it a real. The 34-digit quotients 1/3 and 2/3 sum to exactly 1. AVG of no rows is NULL.
  // The windowed AVG must also remove rows as the frame moves, giving 1, 1.5 and 3 over 1, 2 and
  // 4.
  CHECK_CASES({"SUM(X) = 0.3 FROM (SELECT 0.1 X UNION ALL SELECT 0.2)", "1"},
              {"SUM(X) = 0.2234567 FROM (SELECT 0.1234567 X UNION ALL SELECT 0.1)", "1"},
              {"SUM(X) FROM (SELECT '2' X UNION ALL SELECT 3)", "5"}, {"SUM(X) FROM (SELECT 2.0 X UNION ALL SELECT 3)", "real 5"},
              {"SUM(X) = 1e15 + 0.3 FROM (SELECT 1e15 X UNION ALL SELECT 0.1 UNION ALL SELECT 0.2)", "1"},
              {"TO_CHAR(SUM(ORA_DIV(X, 3))) FROM (SELECT 1 X UNION ALL SELECT 2)", "'1'"},
              {"SUM(X) FROM (SELECT 0.1 X UNION ALL SELECT 0.2 UNION ALL SELECT -0.3)", "real 0"},
              {"AVG(X) FROM (SELECT 1 X UNION ALL SELECT 2 UNION ALL SELECT NULL)", "real 1.5"},
              {"AVG(X) = 0.2 FROM (SELECT 0.1 X UNION ALL SELECT 0.3)", "1"},
              {"AVG(X) FROM (SELECT 1 X WHERE 0)", "<null>"}, {"AVG('abc')", invalid}, {"AVG('2.5')", "real 2.5"},
              {"GROUP_CONCAT(A) FROM (SELECT AVG(X) OVER (ORDER BY X ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) A "
               "FROM (SELECT 1 X UNION ALL SELECT 2 UNION ALL SELECT 4))",
               "'1.0,1.5,3.0'"});
  // The aggregates read text arguments with the session's decimal character as well, and TO_CHAR
  // of 1/8 writes ',125'.
  Eval("ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')");
  CHECK_CASES({"ORA_ADD('2,5', 1)", "real 3.5"}, {"ORA_ADD('2.5', 1)", invalid}, {"AVG('2,5')", "real 2.5"},
              {"TO_CHAR(ORA_DIV(1, 8))", "',125'"});
}

// Most arithmetic takes a quick way (integers, numbers of up to six
// decimals): it gives what the decimal gives, to the last bit.
TEST_F(BuiltinsTest, QuickArithmeticIsTheDecimalOne) {
  // Boundary cases for the quick way: six-decimal operands whose result still carries six
  // decimals, products of tiny values, and integers whose result leaves 64 bits and must become a
  // real.
  CHECK_CASES({"ORA_ADD(0.000001, 999999999.999998) = 999999999.999999", "1"},
              {"ORA_MUL(0.000001, 0.000001) = 1e-12", "1"}, {"ORA_MUL(123456.789, 8.1) = 999999.9909", "1"},
              {"ORA_SUB(1e9, 0.1) = 999999999.9", "1"}, {"ORA_MUL(4611686018427387904, 2)", "real 9.223372037e+18"},
              {"ORA_SUB(-9223372036854775807, 2)", "real -9.223372037e+18"}, {"ORA_MUL(-0.5, 0)", "real 0"});
  // A fixed seed makes every run draw the same operands, so a failure names inputs that reproduce
  // it.
  std::mt19937_64 random(20240305);
  sqlite3_stmt* stmt = nullptr;
  // One statement serves every round: ?1 and ?2 are each bound once and used by all three
  // built-ins.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ORA_ADD(?1, ?2), ORA_SUB(?1, ?2), ORA_MUL(?1, ?2)", -1, &stmt, nullptr), SQLITE_OK);
  for (int round = 0; round < 3000; ++round) {
    // Up to nine whole digits and six decimals, of either sign.
    auto pick = [&] {
      // An integer below 10^9 divided by 10^k, k from 0 to 6. For example, 123456789 with k = 4
      // gives 12345.6789.
      const double whole = static_cast<double>(random() % 1000000000) / std::pow(10.0, static_cast<double>(random() % 7));
      return random() % 2 ? -whole : whole;
    };
    const double a = pick(), b = pick();
    sqlite3_bind_double(stmt, 1, a);
    sqlite3_bind_double(stmt, 2, b);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The reference goes through OracleNumber from the same doubles. EXPECT_EQ compares the
    // doubles with no tolerance, so the quick way must match the decimal bit for bit.
    const OracleNumber x = OracleNumber::Real(a), y = OracleNumber::Real(b);
    EXPECT_EQ(sqlite3_column_double(stmt, 0), (x + y).ToDouble()) << a << " + " << b;
    EXPECT_EQ(sqlite3_column_double(stmt, 1), (x - y).ToDouble()) << a << " - " << b;
    EXPECT_EQ(sqlite3_column_double(stmt, 2), (x * y).ToDouble()) << a << " * " << b;
    // Reset is needed before the next step; the new bindings then replace the old ones.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

// Where SQLite's own gave NULL for a text or an argument out of the domain,
// Oracle's read the text by the session's NLS and raise ORA-01428.
TEST_F(BuiltinsTest, PowerRootsAndLogarithmsAsOracles) {
  // An integer result stays an integer (1024, -512). A fractional power of a negative number, a
  // root or a logarithm outside its domain raises ORA-01428, quoting the argument. 0 to a negative
  // power is ORA-01476, and a result beyond range is ORA-01426.
  CHECK_CASES({"POWER(2, 10)", "1024"}, {"POWER(2, -1)", "real 0.5"}, {"POWER(1.1, 2) = 1.21", "1"},
              {"POWER(-8, 3)", "-512"}, {"POWER(4, 0.5)", "real 2"}, {"POWER(NULL, 2)", "<null>"},
              {"POWER('2.5', 2)", "real 6.25"}, {"POWER('x', 2)", "error: ORA-01722: invalid number"},
              {"POWER(-8, 0.5)", "error: ORA-01428: argument '-8' is out of range"},
              {"POWER(0, -1)", "error: ORA-01476: divisor is equal to zero"},
              {"POWER(10, 400)", "error: ORA-01426: numeric overflow"}, {"SQRT(2.25)", "real 1.5"},
              {"SQRT(0)", "real 0"}, {"SQRT(-1)", "error: ORA-01428: argument '-1' is out of range"},
              {"SQRT(NULL)", "<null>"}, {"EXP(0)", "real 1"}, {"EXP(1)", "real 2.718281828"},
              {"EXP(1000)", "error: ORA-01426: numeric overflow"}, {"LN(1)", "real 0"}, {"LN(EXP(2))", "real 2"},
              {"LN(0)", "error: ORA-01428: argument '0' is out of range"},
              {"LN(-2.5)", "error: ORA-01428: argument '-2.5' is out of range"}, {"LN(NULL)", "<null>"});
  // The argument quoted in ORA-01428 is written with the session's decimal character: '-2,5'.
  Eval("ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')");
  CHECK_CASES({"POWER('2,5', 2)", "real 6.25"}, {"SQRT('2,25')", "real 1.5"},
              {"LN(-2.5)", "error: ORA-01428: argument '-2,5' is out of range"});
}

// Texts are SQL's VARCHAR2, 4000 bytes at most: a concatenation or a
// REPLACE beyond it is ORA-01489, refused before the text is made; LPAD and
// RPAD cut at a whole character, as Oracle's do.
TEST_F(BuiltinsTest, TextResultsStayWithinSqlsVarchar2) {
  // RPAD and LPAD cut at 4000 bytes and at a whole character. 'é' takes two bytes, so 2000
  // characters fit. Replacing 2000 'a' with 'bb' makes exactly 4000 bytes, while 2001 would make
  // 4002 and is refused. Removing every character leaves NULL. In ORA_CONCAT, NULL adds nothing
  // and numbers add their text. The repeated 'MONTH' format expands past the buffer.
  const char* const too_long = "error: ORA-01489: result of string concatenation is too long";
  CHECK_CASES({"LENGTH(RPAD('a', 10000, 'a'))", "4000"}, {"LENGTH(LPAD('a', 1e18))", "4000"},
              {"LENGTH(RPAD('a', 4000, 'é'))", "2000"}, {"SUBSTR(LPAD('x', 5000, '*'), 3999)", "'**'"},
              {"LENGTH(RPAD(RPAD('é', 3000, 'é'), 2500))", "2000"}, {"LENGTH(RPAD('a', 3999, 'ab'))", "3999"},
              {"LENGTH(REPLACE(RPAD('a', 10000, 'a'), 'a', RPAD('b', 10000, 'b')))", too_long},
              {"LENGTH(REPLACE(RPAD('a', 2000, 'a'), 'a', 'bb'))", "4000"},
              {"LENGTH(REPLACE(RPAD('a', 2001, 'a'), 'a', 'bb'))", too_long},
              {"LENGTH(REPLACE(RPAD('a', 4000, 'a'), 'a'))", "<null>"},
              {"LENGTH(CONCAT(RPAD('a', 3999, 'a'), 'b'))", "4000"}, {"CONCAT(RPAD('a', 4000, 'a'), 'b')", too_long},
              {"LENGTH(ORA_CONCAT(RPAD('a', 2000, 'a'), NULL, RPAD('b', 2000, 'b')))", "4000"},
              {"ORA_CONCAT(RPAD('a', 2000, 'a'), 1, RPAD('b', 2000, 'b'))", too_long},
              {"ORA_CONCAT('a', NULL, 2.5, 3)", "'a2.53'"}, {"ORA_CONCAT(NULL, NULL)", "<null>"},
              {"LENGTH(TO_CHAR(45356, RPAD('MONTH', 2300, 'MONTH')))", "error: ORA-01801: date format is too long for internal buffer"},
              {"LENGTH(TO_CHAR(45356, RPAD('DD', 4000, 'DD')))", "4000"});
}

// The CAST built-ins the translator writes, each with NULL.
TEST_F(BuiltinsTest, CastsKeepNull) {
  // NULL, and '' for the number cast, go through every cast as NULL. '1.25' cast with 3 and 1
  // rounds to 1.3, 'ab' is padded with spaces to 4, and 123 into 2 is ORA-25137.
  CHECK_CASES({"ORA_CAST_NUMBER(NULL, 5, 2)", "<null>"}, {"ORA_CAST_NUMBER('', 0, NULL)", "<null>"},
              {"ORA_CAST_FLOAT(NULL, 5)", "<null>"}, {"ORA_CAST_TEXT(NULL, 5, 1, 0)", "<null>"},
              {"ORA_CAST_DATE(NULL)", "<null>"}, {"ORA_CAST_NUMBER('1.25', 3, 1)", "real 1.3"},
              {"ORA_CAST_TEXT('ab', 4, 1, 0)", "'ab  '"}, {"ORA_CAST_TEXT(123, 2, 0, 0)", "error: ORA-25137: Data value out of range"});
}

// Day numbers far outside Oracle's years are refused, not overflowed.
TEST_F(BuiltinsTest, DatesOutsideOraclesYearsAreRefused) {
  // 2958465.5 is still accepted; a day number beyond what the year check allows raises ORA-01841
  // in each date built-in, including TO_DATE with 'J'.
  const char* const refused = "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
  CHECK_CASES({"LAST_DAY(1e12)", refused}, {"LAST_DAY(-1e300)", refused}, {"TRUNC(1e15, 'MONTH')", refused},
              {"ROUND(1e15, 'YYYY')", refused}, {"TO_CHAR(9.9e18, 'DD/MM/YYYY')", refused},
              {"ADD_MONTHS(3e6, 1)", refused}, {"TO_CHAR(2958465.5, 'DD/MM/YYYY')", "'31/12/9999'"},
              {"TO_DATE('9999999', 'J')", refused});
}

// No argument may crash the process or reach undefined behaviour: an empty
// pad (a division by its length), month counts far beyond Oracle's years
// (a signed overflow), infinities.
TEST_F(BuiltinsTest, ExtremeArgumentsGiveOraclesAnswerOrError) {
  // An empty pad is NULL, so LPAD gives NULL without dividing by its length. The extreme month
  // counts are refused before any multiplication. 1e308 * 10 goes through SQLite's own *, which
  // gives an infinity, and the built-ins raise ORA-01426 for it. The 64-bit minimum must not trap
  // in MOD by -1, and its ABS becomes a real.
  const char* const refused = "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
  const char* const overflow = "error: ORA-01426: numeric overflow";
  CHECK_CASES({"LPAD('x', 5, '')", "<null>"}, {"RPAD('x', 5, '')", "<null>"},
              {"ADD_MONTHS(45322, 9223372036854775807)", refused}, {"ADD_MONTHS(45322, -9223372036854775807 - 1)", refused},
              {"ADD_MONTHS(45322, 240000)", refused}, {"TO_CHAR(ADD_MONTHS(45322, -12), 'DD/MM/YYYY')", "'31/01/2023'"},
              {"TO_CHAR(1e308 * 10, '999')", overflow}, {"TO_CHAR(1e308 * 10)", overflow},
              {"ROUND(1e308 * 10, 2)", overflow}, {"ORA_NUM('1e999')", overflow},
              {"SUBSTR('abc', -9223372036854775807 - 1, 9223372036854775807)", "<null>"},
              {"INSTR('abc', 'c', -9223372036854775807 - 1)", "0"}, {"MOD(-9223372036854775807 - 1, -1)", "0"},
              {"ABS(-9223372036854775807 - 1)", "real 9.223372037e+18"});
}

// SUM as Oracle adds: beyond 64 bits, NULL for no rows, also as a window.
TEST_F(BuiltinsTest, SumAddsLargeIntegersAsNumbers) {
  // A running sum may pass 2^63 and come back: the maximum plus 1 minus 2 must still give the
  // exact integer 9223372036854775806. SUM of no rows is NULL, not 0. The window must subtract
  // rows as they leave the two-row frame: 1, 1+2, 2+3.
  CHECK_CASES({"SUM(X) FROM (SELECT 9223372036854775807 X UNION ALL SELECT 9223372036854775807)", "real 1.844674407e+19"},
              {"SUM(X) FROM (SELECT 9223372036854775807 X UNION ALL SELECT 1 UNION ALL SELECT -2)",
               "9223372036854775806"},
              {"SUM(X) FROM (SELECT 1 X UNION ALL SELECT 2.5 UNION ALL SELECT NULL)", "real 3.5"},
              {"SUM(X) FROM (SELECT 1 X WHERE 0)", "<null>"},
              {"SUM(X) FROM (SELECT 1e308 X UNION ALL SELECT 1e308)", "error: ORA-01426: numeric overflow"},
              {"GROUP_CONCAT(S) FROM (SELECT SUM(X) OVER (ORDER BY X ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) S "
               "FROM (SELECT 1 X UNION ALL SELECT 2 UNION ALL SELECT 3))",
               "'1,3,5'"});
}

// What a column's declared size holds.
TEST_F(BuiltinsTest, DeclaredSizesRoundAndRefuse) {
  // 3.123456789 with 15 and 4 rounds to 3.1235. 9.99999 with 5 and 4 rounds to 10.0000, which
  // needs one digit more than allowed, so it is ORA-01438; the message carries the last argument
  // as given. -2 rounds to hundreds: 1234.5 gives 1200. ORA_FIT_TEXT counts characters and reads a
  // number as its text ('123', 3 characters).
  const char* const digits = "error: ORA-01438: value larger than specified precision allowed for this column \"S\".\"T\".\"C\"";
  CHECK_CASES({"ORA_FIT_NUMBER(3.123456789, 15, 4, '\"S\".\"T\".\"C\"')", "real 3.1235"},
              {"ORA_FIT_NUMBER('3.5', 1, 0, 'c')", "4"}, {"ORA_FIT_NUMBER(12345, 1, 0, '\"S\".\"T\".\"C\"')", digits},
              {"ORA_FIT_NUMBER(9.99999, 5, 4, '\"S\".\"T\".\"C\"')", digits},
              {"ORA_FIT_NUMBER(-99999999, 8, 0, 'c')", "-99999999"}, {"ORA_FIT_NUMBER(NULL, 1, 0, 'c')", "<null>"},
              {"ORA_FIT_NUMBER(1234.5, 5, -2, 'c')", "1200"}, {"ORA_FIT_NUMBER('x', 5, 0, 'c')", "error: ORA-01722: invalid number"},
              {"ORA_FIT_TEXT('XYZ', 1, '\"KELDO_MAT\".\"T\".\"APROVADO\"')",
               "error: ORA-12899: value too large for column \"KELDO_MAT\".\"T\".\"APROVADO\" (actual: 3, maximum: 1)"},
              {"ORA_FIT_TEXT('ÇÃO', 3, 'c')", "'ÇÃO'"}, {"ORA_FIT_TEXT(NULL, 1, 'c')", "<null>"},
              {"ORA_FIT_TEXT(123, 2, 'c')", "error: ORA-12899: value too large for column c (actual: 3, maximum: 2)"});
}

// What a NUMBER, a DATE and a text column hold whatever their size.
TEST_F(BuiltinsTest, StoredValuesAreWhatTheirColumnTypesHold) {
  // With 0 and NULL, a number keeps its value up to a magnitude below 1e126, and -1e-131 becomes
  // 0. BLOBs are ORA-00932. 38 and 0 round 2.5 to the integer 3. A date keeps its storage class
  // (2958465 stays an integer). ORA_FIT_TEXT with NULL has no limit, and 1234.5 is '1234.5', 6
  // characters.
  const char* const overflow = "error: ORA-01426: numeric overflow";
  const char* const year = "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
  CHECK_CASES({"ORA_FIT_NUMBER(2.5, 0, NULL, 'c')", "real 2.5"}, {"ORA_FIT_NUMBER('-2.5e3', 0, NULL, 'c')", "real -2500"},
              {"ORA_FIT_NUMBER(9.9e125, 0, NULL, 'c')", "real 9.9e+125"}, {"ORA_FIT_NUMBER(1e126, 0, NULL, 'c')", overflow},
              {"ORA_FIT_NUMBER(9e999, 0, NULL, 'c')", overflow}, {"ORA_FIT_NUMBER(-1e-131, 0, NULL, 'c')", "real 0"},
              {"ORA_FIT_NUMBER(X'01', 0, NULL, 'c')", "error: ORA-00932: inconsistent datatypes: expected NUMBER got BLOB"},
              {"ORA_FIT_NUMBER(2.5, 38, 0, 'c')", "3"}, {"ORA_FIT_NUMBER(1e38, 38, 0, 'c')",
               "error: ORA-01438: value larger than specified precision allowed for this column c"},
              {"ORA_FIT_DATE(45356.5)", "real 45356.5"}, {"ORA_FIT_DATE('05/03/2024')", "real 45356"},
              {"ORA_FIT_DATE(NULL)", "<null>"}, {"ORA_FIT_DATE('')", "<null>"}, {"ORA_FIT_DATE(2958465)", "2958465"},
              {"ORA_FIT_DATE(2958466)", year}, {"ORA_FIT_DATE(-1e300)", year}, {"ORA_FIT_DATE(9e999)", overflow},
              {"ORA_FIT_DATE('32/01/2024')", "error: ORA-01847: day of month must be between 1 and last day of month"},
              {"ORA_FIT_DATE(X'01')", "error: ORA-00932: inconsistent datatypes: expected DATE got BLOB"},
              {"ORA_FIT_TEXT(2.5, 3, 'c')", "'2.5'"}, {"ORA_FIT_TEXT(0.5, NULL, 'c')", "'.5'"},
              {"ORA_FIT_TEXT(12, NULL, 'c')", "'12'"}, {"ORA_FIT_TEXT('longo', NULL, 'c')", "'longo'"},
              {"ORA_FIT_TEXT('', 5, 'c')", "<null>"},
              {"ORA_FIT_TEXT(1234.5, 5, 'c')", "error: ORA-12899: value too large for column c (actual: 6, maximum: 5)"});
}

// ORA_SET_NLS returns 1 on success. A month name is padded with spaces in the new language. ','
// and '.' must differ, so '..' is ORA-12705. NLS_DATE_FORMAT becomes TO_DATE's default: 06:00
// gives the fraction .25.
TEST_F(BuiltinsTest, SessionSettingsAreChecked) {
  CHECK_CASES({"ORA_SET_NLS('NLS_DATE_LANGUAGE', 'BRAZILIAN PORTUGUESE')", "1"},
              {"TO_CHAR(45356, 'DD MONTH YYYY')", "'05 MARÇO     2024'"},
              {"ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', '..')", "error: ORA-12705: invalid NLS_NUMERIC_CHARACTERS value"},
              {"ORA_SET_NLS('NLS_DATE_FORMAT', 'DD-MM-YYYY HH24:MI')", "1"},
              {"TO_DATE('05-03-2024 06:00')", "real 45356.25"});
}

}  // namespace
}  // namespace keldo
