// What a write stores, read back: every shape of INSERT and UPDATE through
// the connection holds each column to what its declared type holds, as
// Oracle's column would, in a session with the decimal comma.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/tests/RowsText.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using Bound = std::variant<const char*, double>;

struct Case {
  const char* statement;
  std::vector<Bound> bound;  // in parameter order
  // The rows of T afterwards, or "error: ORA-nnnnn" (and T as it was).
  const char* expected;
};

// The one row T holds before each case.
constexpr const char* kBefore = "1|null|null|null|null|null|null";

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = SqliteConnection::Open(":memory:");
    for (const char* sql : {
             "SELECT ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')",
             "CREATE TABLE DUAL (DUMMY VARCHAR2(1))",
             "INSERT INTO DUAL VALUES ('X')",
             "CREATE TABLE KELDO__T (K NUMBER(4), N NUMBER(4), Q NUMBER(15,4), F NUMBER, I INTEGER, D DATE,"
             " V VARCHAR2(10))",
             // Wider than T: what a copy from it brings must still fit T.
             "CREATE TABLE KELDO__W (K NUMBER(4), N NUMBER, Q NUMBER, F NUMBER, I NUMBER, D DATE, V VARCHAR2(300))",
             "INSERT INTO KELDO__W VALUES (1, 7, 3.123456789, 0.5, 2.5, 45356, 'curto')",
             "INSERT INTO KELDO__W VALUES (2, 8, 1, 1, 1, 45356, 'um texto longo demais para T')",
         }) {
      ASSERT_EQ(sqlite3_exec(db->Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
  }

  std::string Rows() {
    auto q = db->Prepare("SELECT K, N, Q, F, I, D, V FROM KELDO.T ORDER BY K");
    return testing::RowsText(*q);
  }

  // The rows afterwards, or the error's code when T is as it was.
  std::string Run(const Case& c) {
    sqlite3_exec(db->Handle(), "DELETE FROM KELDO__T; INSERT INTO KELDO__T (K) VALUES (1)", nullptr, nullptr, nullptr);
    try {
      auto statement = db->Prepare(c.statement);
      for (size_t i = 0; i < c.bound.size(); ++i) {
        if (const auto* text = std::get_if<const char*>(&c.bound[i])) {
          statement->BindText(static_cast<int>(i), *text);
        } else {
          statement->BindReal(static_cast<int>(i), std::get<double>(c.bound[i]));
        }
      }
      statement->Step();
    } catch (const EDatabaseError& error) {
      const std::string rows = Rows();
      return std::string("error: ") + std::string(error.what()).substr(0, 9) + (rows == kBefore ? "" : " and " + rows);
    }
    return Rows();
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.expected) << c.statement;
  }

  std::unique_ptr<SqliteConnection> db;
};

TEST_F(StoreTest, ValuesAreRoundedConvertedAndHeldToTheirColumns) {
  Check({
      // Rounded to the scale; INTEGER and NUMBER(p) hold whole numbers; a NUMBER keeps the fraction.
      {"INSERT INTO KELDO.T VALUES (2, 3.6, 3.123456789, 0.5, 2.5, NULL, NULL)", {},
       "1|null|null|null|null|null|null;2|4|3.1235|0.5|3|null|null"},
      // A column list in another order; a number or a date into text as the session writes them.
      {"INSERT INTO KELDO.T (V, K, D) VALUES (2.5, 2, TO_DATE('05/03/2024'))", {},
       "1|null|null|null|null|null|null;2|null|null|null|null|45356|'2,5'"},
      {"INSERT INTO KELDO.T (K, V) VALUES (2, TO_DATE('05/03/2024'))", {},
       "1|null|null|null|null|null|null;2|null|null|null|null|null|'05/03/2024'"},
      // Bound values: text read by the session, a number written by it.
      {"INSERT INTO KELDO.T (K, Q, D, V) VALUES (:K, :Q, :D, :V)", {"2", "3,123456789", "05/03/2024", 2.5},
       "1|null|null|null|null|null|null;2|null|3.1235|null|null|45356|'2,5'"},
      {"INSERT INTO KELDO.T (K, V) VALUES (:K, :V)", {"2", "ABCDEFGHIJK"}, "error: ORA-12899"},
      {"INSERT INTO KELDO.T (K, F) VALUES (:K, :F)", {"2", std::numeric_limits<double>::quiet_NaN()}, "error: ORA-01426"},
      {"INSERT INTO KELDO.T (K, F) VALUES (:K, :F)", {"2", std::numeric_limits<double>::infinity()}, "error: ORA-01426"},
      {"INSERT INTO KELDO.T (K, N) VALUES (2, 12345)", {}, "error: ORA-01438"},
      {"INSERT INTO KELDO.T (K, I) VALUES (2, 1e40)", {}, "error: ORA-01438"},
      // What no NUMBER or DATE holds.
      {"INSERT INTO KELDO.T (K, F) VALUES (2, 1e200 * 1e200)", {}, "error: ORA-01426"},
      {"INSERT INTO KELDO.T (K, F) VALUES (2, -1e126)", {}, "error: ORA-01426"},
      {"INSERT INTO KELDO.T (K, F) VALUES (2, 1e-131)", {}, "1|null|null|null|null|null|null;2|null|null|0|null|null|null"},
      {"INSERT INTO KELDO.T (K, D) VALUES (2, TO_DATE('01/01/2000') + 1e7)", {}, "error: ORA-01841"},
      {"INSERT INTO KELDO.T (K, D) VALUES (2, TO_DATE('01/01/2000') - 3e6)", {}, "error: ORA-01841"},
      {"INSERT INTO KELDO.T (K, D) VALUES (2, TO_DATE('01/01/2000') + 1e200 * 1e200)", {}, "error: ORA-01426"},
      // Text that is no number or no date.
      {"INSERT INTO KELDO.T (K, F) VALUES (2, 'doze')", {}, "error: ORA-01722"},
      {"INSERT INTO KELDO.T (K, D) VALUES (2, 'doze')", {}, "error: ORA-01858"},
      {"INSERT INTO KELDO.T (K, I) VALUES (2, :I)", {"2.5"}, "error: ORA-01722"},
  });
}

TEST_F(StoreTest, EveryShapeOfAStoredQueryIsHeldColumnByColumn) {
  Check({
      {"INSERT INTO KELDO.T (K, Q, V) SELECT 2, 3.123456789, 2.5 FROM DUAL", {},
       "1|null|null|null|null|null|null;2|null|3.1235|null|null|null|'2,5'"},
      {"INSERT INTO KELDO.T (K, V) SELECT 2, RPAD('m', 11, 'm') FROM DUAL", {}, "error: ORA-12899"},
      // Each branch of a compound query.
      {"INSERT INTO KELDO.T (K, Q) SELECT 2, 3.123456789 FROM DUAL UNION ALL SELECT 3, 1 FROM DUAL", {},
       "1|null|null|null|null|null|null;2|null|3.1235|null|null|null|null;3|null|1|null|null|null|null"},
      {"INSERT INTO KELDO.T (K, N) SELECT 2, 1 FROM DUAL UNION SELECT 3, 12345 FROM DUAL", {}, "error: ORA-01438"},
      // A query with its own WITH.
      {"INSERT INTO KELDO.T (K, N, Q, V) WITH W AS (SELECT 12345 X, 3.123456789 R, RPAD('m', 100, 'm') M FROM DUAL) "
       "SELECT 2, 1, R, 'x' FROM W", {},
       "1|null|null|null|null|null|null;2|1|3.1235|null|null|null|'x'"},
      {"INSERT INTO KELDO.T (K, N) WITH W AS (SELECT 12345 X FROM DUAL) SELECT 2, X FROM W", {}, "error: ORA-01438"},
      {"INSERT INTO KELDO.T (K, V) WITH W AS (SELECT RPAD('m', 100, 'm') M FROM DUAL) SELECT 2, M FROM W", {},
       "error: ORA-12899"},
      {"INSERT INTO KELDO.T (K, V) WITH W (A, B) AS (SELECT TO_DATE('05/03/2024'), 2 FROM DUAL) SELECT B, A FROM W", {},
       "1|null|null|null|null|null|null;2|null|null|null|null|null|'05/03/2024'"},
      // Every column of another table, by position; in parentheses.
      {"INSERT INTO KELDO.T SELECT * FROM KELDO.W WHERE K = 1", {},
       "1|null|null|null|null|null|null;1|7|3.1235|0.5|3|45356|'curto'"},
      {"INSERT INTO KELDO.T SELECT * FROM KELDO.W", {}, "error: ORA-12899"},
      {"INSERT INTO KELDO.T (K, Q) (SELECT 2, 3.123456789 FROM DUAL)", {},
       "1|null|null|null|null|null|null;2|null|3.1235|null|null|null|null"},
      // Too few or too many values for the columns.
      {"INSERT INTO KELDO.T SELECT K, N FROM KELDO.W", {}, "error: ORA-00947"},
      {"INSERT INTO KELDO.T (K) SELECT K, N FROM KELDO.W", {}, "error: ORA-00913"},
  });
}

TEST_F(StoreTest, EveryAssignmentOfAnUpdateIsHeldToItsColumn) {
  Check({
      {"UPDATE KELDO.T SET N = 3.6, Q = 3.123456789, V = 2.5, I = -2.5 WHERE K = 1", {}, "1|4|3.1235|null|-3|null|'2,5'"},
      {"UPDATE KELDO.T SET V = :V WHERE K = 1", {1234567.5}, "1|null|null|null|null|null|'1234567,5'"},
      {"UPDATE KELDO.T SET N = 'x' WHERE K = 1", {}, "error: ORA-01722"},
      {"UPDATE KELDO.T SET D = TO_DATE('01/01/2000') + 1e7 WHERE K = 1", {}, "error: ORA-01841"},
      // CASE: typed by its first result that is not NULL.
      {"UPDATE KELDO.T SET V = CASE WHEN K = 0 THEN NULL ELSE TO_DATE('05/03/2024') END", {},
       "1|null|null|null|null|null|'05/03/2024'"},
      {"UPDATE KELDO.T SET N = CASE WHEN K = 0 THEN NULL ELSE 12345 END", {}, "error: ORA-01438"},
      // A row of values from a query, also correlated.
      {"UPDATE KELDO.T SET (V, N) = (SELECT RPAD('m', 100, 'm'), 1 FROM DUAL)", {}, "error: ORA-12899"},
      {"UPDATE KELDO.T SET (V, N) = (SELECT 'm', 12345 FROM DUAL)", {}, "error: ORA-01438"},
      {"UPDATE KELDO.T SET (Q, V) = (SELECT 3.123456789, TO_DATE('05/03/2024') FROM DUAL), I = 1.5", {},
       "1|null|3.1235|null|2|null|'05/03/2024'"},
      {"UPDATE KELDO.T T SET (N, I, V) = (SELECT W.N, W.I, W.V FROM KELDO.W W WHERE W.K = T.K)", {},
       "1|7|null|null|3|null|'curto'"},
      {"UPDATE KELDO.T T SET (N, V) = (SELECT W.N, W.V FROM KELDO.W W WHERE W.K = T.K + 1)", {}, "error: ORA-12899"},
      {"UPDATE KELDO.T SET (N, V) = (SELECT 1 FROM DUAL)", {}, "error: ORA-00947"},
  });
}

// A number is no date and a date no number, on every write path; a text is
// read as either, and a bound value is taken as it comes.
TEST_F(StoreTest, NoNumberIsStoredAsADateNorADateAsANumber) {
  Check({
      {"INSERT INTO KELDO.T (K, D) VALUES (2, 45356)", {}, "error: ORA-00932"},
      {"INSERT INTO KELDO.T (K, N) VALUES (2, SYSDATE)", {}, "error: ORA-00932"},
      {"UPDATE KELDO.T SET D = 45356 WHERE K = 1", {}, "error: ORA-00932"},
      {"UPDATE KELDO.T SET Q = TO_DATE('05/03/2024') + 1", {}, "error: ORA-00932"},
      {"UPDATE KELDO.T SET (D, N) = (SELECT SYSDATE, SYSDATE FROM DUAL)", {}, "error: ORA-00932"},
      {"INSERT INTO KELDO.T (K, D) SELECT 2, N FROM KELDO.W WHERE K = 1", {}, "error: ORA-00932"},
      {"INSERT INTO KELDO.T (K, D) WITH W AS (SELECT 1 X FROM DUAL) SELECT 2, X FROM W", {}, "error: ORA-00932"},
      {"INSERT INTO KELDO.T (K, I) SELECT 2, D FROM KELDO.W WHERE K = 1", {}, "error: ORA-00932"},
      {"INSERT INTO KELDO.T (K, D) VALUES (2, '05/03/2024')", {},
       "1|null|null|null|null|null|null;2|null|null|null|null|45356|null"},
      {"INSERT INTO KELDO.T (K, D, N) VALUES (2, :D, :N)", {45356.0, 7.0},
       "1|null|null|null|null|null|null;2|7|null|null|null|45356|null"},
      {"UPDATE KELDO.T SET D = TO_DATE('05/03/2024') + 1, F = TO_DATE('06/03/2024') - TO_DATE('05/03/2024')", {},
       "1|null|null|1|null|45357|null"},
  });
}

}  // namespace
}  // namespace keldo
