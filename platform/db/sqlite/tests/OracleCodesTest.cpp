// Where the stand-in refuses, the code is the one Oracle gives for that
// cause, and what Oracle takes it takes: the bounds of a text literal, the
// date checks of TO_DATE, the ISO week, savepoints, and SQLite's own
// refusals of what the grammar lets through.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {
namespace {

// Each test gets a fresh in-memory connection: DUAL holds one row, and the table that statements
// name KELDO_MAT.ESTOQUE is created as KELDO_MAT__ESTOQUE, empty and with only two columns.
class OracleCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = SqliteConnection::Open(":memory:");
    db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
    // DUAL needs exactly one row, or every SELECT ... FROM DUAL would answer "(no row)" instead of
    // its value.
    db->Execute("INSERT INTO DUAL (DUMMY) VALUES ('X')");
    db->Execute("CREATE TABLE KELDO_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER(8), SALDO NUMBER(15,4))");
  }

  // The first column of the first row as text, or the error's text.
  std::string Answer(const std::string& statement) {
    // Success and refusal fold into one string, so every case is a single EXPECT_EQ; exceptions
    // other than EDatabaseError are not caught and fail the test.
    try {
      auto query = db->Prepare(statement);
      // UPDATE and PL/SQL blocks return no row, so "(no row)" is how a case asserts that a
      // statement was accepted and run.
      if (!query->Step()) return "(no row)";
      return std::string(query->ColumnText(0));
    } catch (const EDatabaseError& error) {
      return error.what();
    }
  }

  // Owned by the fixture and opened anew in each SetUp, so no test sees another's rows or views.
  std::unique_ptr<SqliteConnection> db;
};

TEST_F(OracleCodesTest, TextLiteralsAreHeldToOraclesBounds) {
  const std::string a4000(4000, 'a');
  // The 8000 quote characters hold 4000 doubled quotes, so the literal's value is 4000 bytes,
  // exactly at the bound, though its source text is twice as long.
  const std::string quotes(2 * 4000, '\'');  // 4000 quotes, each doubled
  struct Case {
    std::string statement;
    // The expected first column, or the exact ORA text when the statement is refused; 4000 'a'
    // passes, 4001 fails, and é plus 3999 'a' is 4001 bytes, so it fails too.
    std::string answer;
  } cases[] = {
      {"SELECT LENGTH('" + a4000 + "') FROM DUAL", "4000"},
      {"SELECT LENGTH('" + quotes + "') FROM DUAL", "4000"},
      {"SELECT LENGTH('" + a4000 + "a') FROM DUAL", "ORA-01704: string literal too long"},
      // Bytes, not characters: an accented letter takes two.
      {"SELECT LENGTH('\xC3\xA9" + std::string(3999, 'a') + "') FROM DUAL", "ORA-01704: string literal too long"},
      {"SELECT 1 FROM DUAL WHERE 'x' = '" + a4000 + "''' ", "ORA-01704: string literal too long"},
      // PL/SQL's bound is 32767 bytes.
      {"BEGIN UPDATE KELDO_MAT.ESTOQUE SET SALDO = LENGTH('" + std::string(32767, 'a') + "') WHERE 1 = 0; END;",
       "(no row)"},
      {"BEGIN UPDATE KELDO_MAT.ESTOQUE SET SALDO = LENGTH('" + std::string(32768, 'a') + "') WHERE 1 = 0; END;",
       "ORA-06550: PLS-00172: string literal too long"},
  };
  // Only the first 80 characters go to the failure message, so a mismatch does not print kilobytes
  // of 'a'.
  for (const Case& c : cases) EXPECT_EQ(Answer(c.statement), c.answer) << c.statement.substr(0, 80);
  // Refused before the passes copy it: ten megabytes are no more work than the text's one reading.
  EXPECT_EQ(Answer("SELECT '" + std::string(10 << 20, 'a') + "' FROM DUAL"), "ORA-01704: string literal too long");
}

// Impossible days give ORA-01839 when the month is real, ORA-01847 when the day is out of 1..31,
// and ORA-01843 for month 13. 1 January 2021 is a Friday, so it lies in week 53 of 2020, while
// Monday 4 January opens week 01. Tuesday 31 December 2024 falls in week 01 of 2025. FM drops the
// leading zero, and a lowercase 'iw' is accepted.
TEST_F(OracleCodesTest, DatesAndWeeksAnswerAsOracle) {
  struct Case {
    const char* statement;
    const char* answer;
  } cases[] = {
      {"SELECT TO_CHAR(TO_DATE('29/02/2023', 'DD/MM/YYYY')) FROM DUAL", "ORA-01839: date not valid for month specified"},
      {"SELECT TO_CHAR(TO_DATE('31/04/2024', 'DD/MM/YYYY')) FROM DUAL", "ORA-01839: date not valid for month specified"},
      {"SELECT TO_CHAR(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 'DD/MM/YYYY') FROM DUAL", "29/02/2024"},
      {"SELECT TO_CHAR(TO_DATE('32/01/2024', 'DD/MM/YYYY')) FROM DUAL",
       "ORA-01847: day of month must be between 1 and last day of month"},
      {"SELECT TO_CHAR(TO_DATE('00/01/2024', 'DD/MM/YYYY')) FROM DUAL",
       "ORA-01847: day of month must be between 1 and last day of month"},
      {"SELECT TO_CHAR(TO_DATE('05/13/2024', 'DD/MM/YYYY')) FROM DUAL", "ORA-01843: not a valid month"},
      {"SELECT TO_CHAR(TO_DATE('10', 'IW')) FROM DUAL", "ORA-01820: format code cannot appear in date input format"},
      // ISO weeks begin on Monday; week 1 holds the year's first Thursday.
      {"SELECT TO_CHAR(TO_DATE('01/01/2021', 'DD/MM/YYYY'), 'IW') FROM DUAL", "53"},
      {"SELECT TO_CHAR(TO_DATE('03/01/2021', 'DD/MM/YYYY'), 'IW') FROM DUAL", "53"},
      {"SELECT TO_CHAR(TO_DATE('04/01/2021', 'DD/MM/YYYY'), 'IW') FROM DUAL", "01"},
      {"SELECT TO_CHAR(TO_DATE('04/01/2021', 'DD/MM/YYYY'), 'FMIW') FROM DUAL", "1"},
      {"SELECT TO_CHAR(TO_DATE('31/12/2024', 'DD/MM/YYYY'), 'IW') FROM DUAL", "01"},
      {"SELECT TO_CHAR(TO_DATE('28/12/2026', 'DD/MM/YYYY'), 'YYYY-IW') FROM DUAL", "2026-53"},
      {"SELECT TO_CHAR(TO_DATE('16/03/2024', 'DD/MM/YYYY'), 'iw') FROM DUAL", "11"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.statement), c.answer) << c.statement;
}

// The grammar lets each of these through and SQLite refuses it, yet the answer carries Oracle's
// code and wording. A savepoint that was established rolls back without error and answers "(no
// row)". ORDER BY 2 over a single select item is refused with ORA-01785. The same code is given
// for an expression ordering a UNION.
TEST_F(OracleCodesTest, SqlitesRefusalsOfWhatTheGrammarTakesAreWordedAsOracles) {
  struct Case {
    const char* statement;
    const char* answer;
  } cases[] = {
      {"ROLLBACK TO NOPE", "ORA-01086: savepoint 'NOPE' never established in this session or is invalid"},
      {"BEGIN ROLLBACK TO SAVEPOINT NOPE; END;",
       "ORA-01086: savepoint 'NOPE' never established in this session or is invalid"},
      {"BEGIN SAVEPOINT A; UPDATE KELDO_MAT.ESTOQUE SET SALDO = 1; ROLLBACK TO A; END;", "(no row)"},
      {"SELECT 1 FROM DUAL ORDER BY 2", "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"},
      {"SELECT 1 A FROM DUAL UNION SELECT 2 FROM DUAL ORDER BY A + 1",
       "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"},
      {"SELECT 1 FROM DUAL WHERE COUNT(*) > 0", "ORA-00934: group function is not allowed here"},
      {"SELECT COUNT(*) FROM DUAL GROUP BY COUNT(*)", "ORA-00934: group function is not allowed here"},
      {"SELECT 1 FROM DUAL WHERE ROW_NUMBER() OVER (ORDER BY DUMMY) = 1",
       "ORA-30483: window functions are not allowed here"},
      {"INSERT INTO KELDO_MAT.ESTOQUE (CODIGO_MATERIAL, SALDOS) (SELECT 1, 2 FROM DUAL)",
       "ORA-00904: \"SALDOS\": invalid identifier"},
      {"CREATE VIEW KELDO_MAT.V_ESTOQUE AS SELECT :P X FROM DUAL",
       "ORA-01027: bind variables not allowed for data definition operations"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.statement), c.answer) << c.statement;
}

}  // namespace
}  // namespace keldo::sqlite_dialect
