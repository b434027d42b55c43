// The stand-in database answers as an Oracle server in a Brazilian session
// does: statements through the driver, in order, on one small table, each
// with the rows (or the error) Oracle gives.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/tests/RowsText.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

struct Case {
  const char* statement;
  std::vector<const char*> texts;  // bound as text, in parameter order
  const char* expected;            // rows joined by ';', columns by '|'; "error: ORA-nnnnn"
};

class OracleDialectTest : public ::testing::Test {
 protected:
  OracleDialectTest() : db(KeldoDatabase::OpenMemory()) {
    db->SetCompany(3);
    db->SetNlsParameters();
    db->Exec("CREATE TABLE KELDO__TESTE (CODIGO NUMBER(4), QTD NUMBER(15,4), NOME VARCHAR2(20), DIA DATE)");
    db->Exec("INSERT INTO KELDO__TESTE VALUES (1, 1.5, 'UM', 45000), (2, 2.5, 'DOIS', 45001), (3, 3.5, 'TRES', 45002)");
    connection = SqliteConnection::Adopt(db->Handle());
  }

  // The rows as text: numbers with a point, as C writes them.
  std::string Run(const Case& c) {
    try {
      auto statement = connection->Prepare(c.statement);
      for (size_t i = 0; i < c.texts.size(); ++i) statement->BindText(static_cast<int>(i), c.texts[i]);
      return testing::RowsText(*statement);
    } catch (const EDatabaseError& error) {
      return std::string("error: ") + std::string(error.what()).substr(0, 9);
    }
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.expected) << c.statement;
  }

  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<SqliteConnection> connection;
};

TEST_F(OracleDialectTest, DivisionIsExactWhateverTheOperands) {
  Check({
      {"SELECT 7 / 2 X FROM DUAL", {}, "3.5"},
      {"SELECT CODIGO / 2 X FROM KELDO.TESTE WHERE CODIGO = 3", {}, "1.5"},
      {"SELECT :A / :B X FROM DUAL", {"7", "2"}, "3.5"},
      {"SELECT COUNT(*) / 2 X, SUM(CODIGO) / 4 Y FROM KELDO.TESTE", {}, "1.5|1.5"},
      {"SELECT KELDO.PKG_KELDO.GET_EMPRESA / 2 X FROM DUAL", {}, "1.5"},
      {"SELECT N / 4 X FROM (SELECT COUNT(*) N FROM KELDO.TESTE)", {}, "0.75"},
      {"SELECT 6 / 3 X FROM DUAL", {}, "2"},
      {"SELECT 1 / (CODIGO - 1) X FROM KELDO.TESTE", {}, "error: ORA-01476"},
  });
}

TEST_F(OracleDialectTest, TextWithTheDecimalCommaIsReadAsANumberWhereOracleConverts) {
  Check({
      // Compared with a column, bound or written, alone or in a list or range.
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD = '2,5'", {}, "2"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD > :A", {"2,5"}, "3"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD < :A ORDER BY 1", {"2,5"}, "1"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD BETWEEN :A AND :B ORDER BY 1", {"1,5", "2,5"}, "1;2"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD IN (:A, '3,5') ORDER BY 1", {"2,5"}, "2;3"},
      // With computed numbers, through a derived table.
      {"SELECT * FROM (SELECT CODIGO + 0 NUM FROM KELDO.TESTE) WHERE NUM = '3'", {}, "3"},
      {"SELECT * FROM (SELECT NVL(CODIGO, 0) NUM FROM KELDO.TESTE) WHERE NUM < '3' ORDER BY 1", {}, "1;2"},
      // In arithmetic and as arguments.
      {"SELECT '2,5' * 2 X, :A + 1 Y FROM DUAL", {"2,5"}, "5|3.5"},
      {"SELECT ROUND(:A, 1) X, TO_NUMBER('2,5') Y FROM DUAL", {"2,25"}, "2.3|2.5"},
      {"BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:A); END;", {"2,5"}, ""},
      {"SELECT KELDO.PKG_KELDO.GET_EMPRESA E FROM DUAL", {}, "2.5"},
      // Stored into a number column.
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD) VALUES (:A, :B)", {"4", "4,25"}, ""},
      {"UPDATE KELDO.TESTE SET QTD = :A + QTD WHERE CODIGO = :B", {"1,5", "4"}, ""},
      {"SELECT QTD FROM KELDO.TESTE WHERE CODIGO = 4", {}, "5.75"},
      // A date in the session's date format.
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA = :A", {"16/03/2023"}, "2"},
      // Numbers and dates written as text as the session writes them.
      {"SELECT 'Q=' || QTD || ' em ' || DIA X, TO_CHAR(QTD) Y FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "'Q=1,5 em 15/03/2023'|'1,5'"},
  });
}

TEST_F(OracleDialectTest, TextThatIsNoNumberIsInvalidNumberWhenARowNeedsIt) {
  Check({
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD > 'abc'", {}, "error: ORA-01722"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD > :A", {"2.5"}, "error: ORA-01722"},  // a point in a comma session
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD > :A AND 1 = 0", {"abc"}, ""},
      {"INSERT INTO KELDO.TESTE (CODIGO) VALUES (:A)", {"x"}, "error: ORA-01722"},
      {"SELECT TO_NUMBER('1.234,5') X FROM DUAL", {}, "error: ORA-01722"},
  });
}

TEST_F(OracleDialectTest, NextvalIsOneValuePerRowHoweverOftenItIsNamed) {
  Check({
      {"SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL A, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL B FROM DUAL", {}, "1|1"},
      {"SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL A, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL B FROM DUAL", {}, "2|2"},
      {"SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.CURRVAL C, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL N FROM DUAL", {}, "3|3"},
      {"SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.CURRVAL C FROM DUAL", {}, "3"},
      {"SELECT CODIGO, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL A, KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL + 0 B "
       "FROM KELDO.TESTE", {}, "1|4|4;2|5|5;3|6|6"},
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD) VALUES (KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL, "
       "KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL)", {}, ""},
      {"SELECT CODIGO, QTD FROM KELDO.TESTE WHERE CODIGO > 3", {}, "7|7"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL", {}, "error: ORA-02287"},
      {"SELECT DISTINCT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL FROM DUAL", {}, "error: ORA-02287"},
  });
}

TEST_F(OracleDialectTest, DatesOutsideOraclesYearsAreRefused) {
  // Days another program stored: beyond Oracle's years, and its last day.
  db->Exec("UPDATE KELDO__TESTE SET DIA = -1e9 WHERE CODIGO = 3");
  db->Exec("UPDATE KELDO__TESTE SET DIA = 2958465 WHERE CODIGO = 2");
  Check({
      {"SELECT LAST_DAY(SYSDATE + 1e12) X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT TRUNC(DIA, 'MONTH') X FROM KELDO.TESTE WHERE CODIGO = 3", {}, "error: ORA-01841"},
      {"SELECT TO_CHAR(DIA, 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 3", {}, "error: ORA-01841"},
      {"SELECT ADD_MONTHS(DIA, 1) X FROM KELDO.TESTE WHERE CODIGO = 3", {}, "error: ORA-01841"},
      {"SELECT KELDO_MAT.CONSUMO_ACUMULADO(1, 1, 1e300, 'AT') X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT TO_CHAR(DIA, 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 2", {}, "'31/12/9999'"},
      // A date moved by days is refused where it is read, as where it is stored.
      {"SELECT SYSDATE + 1e7 X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT DIA - 1e7 X FROM KELDO.TESTE", {}, "error: ORA-01841"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA + 1e7 > SYSDATE", {}, "error: ORA-01841"},
      {"SELECT (SYSDATE + 1e7) - SYSDATE X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT DIA + :A X FROM KELDO.TESTE WHERE CODIGO = 1", {"1e7"}, "error: ORA-01841"},
      {"SELECT TO_CHAR(TO_DATE('31/12/9999') + 0.5, 'DD/MM/YYYY HH24:MI') X FROM DUAL", {}, "'31/12/9999 12:00'"},
      {"SELECT TO_DATE('31/12/9999') + 1 X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT DIA + 1 - DIA X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "1"},
  });
}

// GREATEST and LEAST read the others as the first argument's type.
TEST_F(OracleDialectTest, GreatestAndLeastCompareAsTheirFirstArgument) {
  Check({
      {"SELECT GREATEST(2, '10') X, GREATEST('2', 10) Y, LEAST('2', 10) Z FROM DUAL", {}, "10|'2'|'10'"},
      {"SELECT TO_CHAR(GREATEST(DIA, '01/01/2024'), 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "'01/01/2024'"},
      {"SELECT TO_CHAR(LEAST(DIA, :A, '01/01/2024'), 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 1", {"01/01/2020"},
       "'01/01/2020'"},
      {"SELECT GREATEST(DIA, 'doze') X FROM KELDO.TESTE", {}, "error: ORA-01858"},
      {"SELECT GREATEST(DIA, 1) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT LEAST(1, SYSDATE) X FROM DUAL", {}, "error: ORA-00932"},
  });
}

TEST_F(OracleDialectTest, WhatOracleRefusesIsRefusedWithOraclesError) {
  Check({
      {"ATTACH DATABASE ':memory:' AS OUTRO", {}, "error: ORA-00900"},
      {"PRAGMA foreign_keys = OFF", {}, "error: ORA-00900"},
      {"VACUUM", {}, "error: ORA-00900"},
      {"SELECT CODIGO FROM KELDO.TESTE LIMIT 1", {}, "error: ORA-00933"},
      {"SELECT [CODIGO] FROM KELDO.TESTE", {}, "error: ORA-00911"},
      {"SELECT `CODIGO` FROM KELDO.TESTE", {}, "error: ORA-00911"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = ?1", {}, "error: ORA-00911"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = @x", {}, "error: ORA-00911"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = $x", {}, "error: ORA-00911"},
      {"SELECT 5 % 2 FROM DUAL", {}, "error: ORA-00911"},
      {"SELECT NAME FROM sqlite_master", {}, "error: ORA-00942"},
      {"INSERT OR REPLACE INTO KELDO.TESTE (CODIGO) VALUES (1)", {}, "error: ORA-00925"},
      {"SET ROLE KELDO_USER IDENTIFIED BY KRW390246153M5PUD7384BZ906527", {}, ""},
      {"SET ROLE KELDO_USER IDENTIFIED BY SENHA DELETE FROM KELDO.TESTE", {}, "error: ORA-00933"},
      {"SET ROLE", {}, "error: ORA-01937"},
      {"SET ROLE KELDO_USER IDENTIFIED SENHA", {}, "error: ORA-00924"},
      {"SELECT COUNT(*) N FROM KELDO.TESTE", {}, "3"},
  });
}

TEST_F(OracleDialectTest, EachColumnHoldsWhatItsDeclaredTypeHolds) {
  Check({
      // NUMBER(15,4) rounds to its scale, NUMBER(4) to a whole number; text as the session writes numbers.
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD, NOME) VALUES (:A, :B, :C)", {"5", "3,123456789", "CINCO"}, ""},
      {"SELECT QTD FROM KELDO.TESTE WHERE CODIGO = 5", {}, "3.1235"},
      {"UPDATE KELDO.TESTE SET CODIGO = 6.4, QTD = QTD / 3 WHERE CODIGO = 5", {}, ""},
      {"SELECT CODIGO, QTD FROM KELDO.TESTE WHERE NOME = 'CINCO'", {}, "6|1.0412"},
      // Too many integer digits.
      {"INSERT INTO KELDO.TESTE (CODIGO) VALUES (12345)", {}, "error: ORA-01438"},
      {"INSERT INTO KELDO.TESTE (CODIGO) VALUES (:A)", {"99999"}, "error: ORA-01438"},
      {"UPDATE KELDO.TESTE SET QTD = 1e11 + 1 WHERE CODIGO = 1", {}, "error: ORA-01438"},
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD) SELECT CODIGO * 10000, QTD FROM KELDO.TESTE", {}, "error: ORA-01438"},
      // Texts longer than the column; characters count, not bytes.
      {"INSERT INTO KELDO.TESTE (CODIGO, NOME) VALUES (7, :A)", {"ABCDEFGHIJKLMNOPQRSTU"}, "error: ORA-12899"},
      {"UPDATE KELDO.TESTE SET NOME = NOME || NOME || NOME || NOME || NOME || NOME WHERE CODIGO = 3", {}, "error: ORA-12899"},
      {"INSERT INTO KELDO.TESTE (CODIGO, NOME) SELECT CODIGO + 10, NOME || '12345678901234567890' FROM KELDO.TESTE", {},
       "error: ORA-12899"},
      {"INSERT INTO KELDO.TESTE (CODIGO, NOME) VALUES (8, 'ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ')", {}, ""},
      {"SELECT COUNT(*) FROM KELDO.TESTE", {}, "5"},
  });
  try {
    Run({"INSERT INTO KELDO.TESTE (CODIGO, NOME) VALUES (9, :A)", {"ABCDEFGHIJKLMNOPQRSTU"}, ""});
    connection->Prepare("INSERT INTO KELDO.TESTE (CODIGO, NOME) VALUES (9, 'ABCDEFGHIJKLMNOPQRSTU')")->Step();
    ADD_FAILURE() << "stored";
  } catch (const EDatabaseError& error) {
    EXPECT_STREQ(error.what(), "ORA-12899: value too large for column \"KELDO\".\"TESTE\".\"NOME\" (actual: 21, maximum: 20)");
  }
}

// The database side's own writes hold their columns as every statement's do.
TEST_F(OracleDialectTest, RecordedInconsistenciesAndSequencesHoldWhatTheirColumnsHold) {
  auto record = [](const char* arguments) {
    return std::string("BEGIN KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(") + arguments +
           "); KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;";
  };
  const std::string forget = "BEGIN KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; END;";
  const std::string too_many_digits = record("12345, SYSDATE, 1, 'NFE', '1', 'x'");
  const std::string too_long = record("1, SYSDATE, 1, RPAD('e', 50, 'e'), '1', 'x'");
  // Given as text, as numbers, and null: stored as the columns hold them.
  const std::string converted = record("1, '05/03/2024', '7,6', 'NFE', 2.5, NULL");
  const std::string nulls = record("NULL, NULL, NULL, 'CTE', NULL, NULL");
  Check({
      {too_many_digits.c_str(), {}, "error: ORA-01438"},
      {forget.c_str(), {}, ""},
      {too_long.c_str(), {}, "error: ORA-12899"},
      {forget.c_str(), {}, ""},
      {converted.c_str(), {}, ""},
      {nulls.c_str(), {}, ""},
      {"SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
       "FROM KELDO_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY ESPECIE", {},
       "null|null|null|'CTE'|null|null;1|45356|8|'NFE'|'2,5'|null"},
      // What no number holds leaves the sequence as it was.
      {"UPDATE KELDO_SEQUENCES SET LAST_VALUE = 1e200 * 1e200 WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'", {},
       "error: ORA-01426"},
      {"UPDATE KELDO_SEQUENCES SET INCREMENT_BY = :A WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'", {"um"},
       "error: ORA-01722"},
      {"SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL N FROM DUAL", {}, "1"},
  });
}

TEST_F(OracleDialectTest, ADateWhereTextIsWantedIsWrittenInTheSessionsFormat) {
  Check({
      {"SELECT UPPER(DIA) X, LOWER(DIA) Y, SUBSTR(DIA, 4) || '!' Z, LENGTH(DIA) L FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "'15/03/2023'|'15/03/2023'|'03/2023!'|10"},
      {"SELECT LENGTH(UPPER(SYSDATE)) X FROM DUAL", {}, "10"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA LIKE :A ORDER BY 1", {"%03/2023"}, "1;2;3"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE UPPER(DIA) LIKE '16%'", {}, "2"},
      {"SELECT CODIGO FROM (SELECT CODIGO, DIA FROM KELDO.TESTE) WHERE UPPER(\"DIA\") LIKE :A", {"%17/03/2023%"}, "3"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA NOT LIKE '%16%' ORDER BY 1", {}, "1;3"},
      // Compared with a text, the text becomes a date, or is refused.
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA = '16/03/2023'", {}, "2"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA >= :A ORDER BY 1", {"16/03/2023"}, "2;3"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA > 'abc'", {}, "error: ORA-01858"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA = :A", {"12/2026"}, "error: ORA-01843"},
  });
}

TEST_F(OracleDialectTest, OverflowIsRefusedAndLargeSumsAdd) {
  Check({
      {"SELECT 1e200 * 1e200 X FROM DUAL", {}, "error: ORA-01426"},
      {"SELECT TO_CHAR(1e200 * 1e200, '999') X FROM DUAL", {}, "error: ORA-01426"},
      {"SELECT TO_CHAR(1e999, '999') X FROM DUAL", {}, "error: ORA-01426"},
      {"SELECT SUM(N) S FROM (SELECT 9223372036854775807 N FROM DUAL UNION ALL SELECT 9223372036854775807 FROM DUAL)",
       {}, "1.84467440737096e+19"},
      {"SELECT SUM(CODIGO) S, SUM(QTD) Q FROM KELDO.TESTE", {}, "6|7.5"},
      {"SELECT SUM(CODIGO) S FROM KELDO.TESTE WHERE 1 = 0", {}, "null"},
      {"SELECT LPAD('x', 5, NULL) X FROM DUAL", {}, "null"},
      {"SELECT ADD_MONTHS(SYSDATE, 9223372036854775807) X FROM DUAL", {}, "error: ORA-01841"},
  });
}

TEST_F(OracleDialectTest, SqliteGrammarAndFunctionsAreRefused) {
  Check({
      {"SELECT 1", {}, "error: ORA-00923"},
      {"SELECT HEX(NOME) FROM KELDO.TESTE", {}, "error: ORA-00904"},
      {"SELECT LPAD('x', 5, HEX(NULL)) X FROM DUAL", {}, "error: ORA-00904"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE NOME GLOB 'U*'", {}, "error: ORA-00920"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO IS 1", {}, "error: ORA-00908"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO == 1", {}, "error: ORA-00936"},
      {"INSERT INTO KELDO.TESTE DEFAULT VALUES", {}, "error: ORA-00926"},
      {"UPDATE KELDO.TESTE SET CODIGO = 1 RETURNING CODIGO", {}, "error: ORA-00933"},
      {"BEGIN KELDO.PKG_KELDO.SET_EMPRESA((SELECT CODIGO FROM KELDO.TESTE LIMIT 1)); END;", {}, "error: ORA-00907"},
      {"SELECT 0x10 FROM DUAL", {}, "0"},
      {"SELECT COUNT(*) N FROM KELDO.TESTE", {}, "3"},
  });
  auto statement = connection->Prepare("SELECT 0x10 FROM DUAL");
  EXPECT_EQ(statement->ColumnName(0), "X10");
}

TEST_F(OracleDialectTest, OracleFormsRunWithOraclesResultsAndSqliteFormsChangeNothing) {
  Check({
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DIA = DATE '2023-03-16'", {}, "2"},
      {"SELECT DATE '2023-03-15' - DIA X FROM KELDO.TESTE WHERE CODIGO = 3", {}, "-2"},
      {"SELECT COUNT(*) N FROM KELDO.TESTE WHERE DIA < CURRENT_DATE AND CURRENT_DATE - SYSDATE = 0", {}, "3"},
      {"UPDATE KELDO.TESTE T SET T.NOME = 'ONE', KELDO.TESTE.QTD = T.QTD + 1 WHERE T.CODIGO = 1", {}, ""},
      {"INSERT INTO KELDO.TESTE (CODIGO, NOME) (SELECT CODIGO + 10, NOME FROM KELDO.TESTE WHERE CODIGO = 1)", {}, ""},
      {"SELECT CODIGO, NOME, QTD FROM KELDO.TESTE WHERE NOME = 'ONE' ORDER BY 1", {}, "1|'ONE'|2.5;11|'ONE'|null"},
      // What SQLite alone would run: refused, so a block deletes nothing.
      {"BEGIN DELETE KELDO.TESTE WHERE 1 NOT NULL; END;", {}, "error: ORA-00920"},
      {"DELETE FROM KELDO.TESTE WHERE CODIGO IN ()", {}, "error: ORA-00936"},
      {"SELECT CURRENT_TIME X FROM DUAL", {}, "error: ORA-00904"},
      {"SELECT _ROWID_ FROM KELDO.TESTE", {}, "error: ORA-00904"},
      {"SELECT SUM(DIA) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT DIA + SYSDATE X FROM KELDO.TESTE", {}, "error: ORA-00975"},
      {"SELECT CAST(CODIGO AS TEXT) X FROM KELDO.TESTE", {}, "error: ORA-00902"},
      {"CREATE TABLE IF NOT EXISTS KELDO__OUTRA (A NUMBER)", {}, "error: ORA-00922"},
      {"SELECT COUNT(*) N FROM KELDO.TESTE", {}, "4"},
  });
}

// NUMBER is decimal through the whole statement: SQLite's doubles would
// give 0.30000000000000004, and 5147.81 for a figure Oracle's 38 digits
// leave below the half (600577.25 / 2450 * 21).
TEST_F(OracleDialectTest, NumbersComputeInDecimalAsOracles) {
  Check({
      {"SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE QTD * 3 - 0.1 = 4.4", {}, "1"},
      {"SELECT ROUND(1.15 * 3, 1) X, TRUNC(0.29 * 100) Y, MOD(0.3, 0.1) Z FROM DUAL", {}, "3.5|29|0"},
      {"SELECT ROUND(600577.25 / 2450 * 21, 2) X, TO_CHAR(600577.25 / 2450 * 21, 'FM9G999D00') Y FROM DUAL", {},
       "5147.8|'5.147,80'"},
      {"SELECT TO_CHAR(2 / 3) X FROM DUAL", {}, "',6666666666666666666666666666666667'"},
      {"SELECT 1 - -:A * 2 X, - :A Y FROM DUAL", {"2,5"}, "6|-2.5"},
      {"SELECT 2 + 3 * 4 - 6 / 3 X, (2 + 3) * 4 Y, 7 - 2 - 1 Z FROM DUAL", {}, "12|20|4"},
      {"SELECT AVG(QTD) A, AVG(NOME) B FROM KELDO.TESTE", {}, "error: ORA-01722"},
      {"SELECT AVG(QTD) A FROM KELDO.TESTE", {}, "2.5"},
      {"SELECT POWER(:A, 2) P, SQRT('2,25') S, EXP(0) E FROM DUAL", {"2,5"}, "6.25|1.5|1"},
      {"SELECT LN(0) X FROM DUAL", {}, "error: ORA-01428"},
      {"SELECT SQRT(-1) X FROM DUAL", {}, "error: ORA-01428"},
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD) VALUES (4, 1 / 3 * 3)", {}, ""},
      {"SELECT QTD FROM KELDO.TESTE WHERE CODIGO = 4", {}, "1"},
      // Dates take a number of days, and give one between them.
      {"SELECT DIA - 0.5 - DIA X, TO_CHAR(DIA + 1.5, 'DD/MM HH24') Y FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "-0.5|'16/03 12'"},
      {"SELECT DIA * 2 X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT DIA + DIA X FROM KELDO.TESTE", {}, "error: ORA-00975"},
      {"SELECT 1 - DIA X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT - DIA X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT TO_DATE(:A) - DIA X FROM KELDO.TESTE WHERE CODIGO = 1", {"16/03/2023"}, "1"},
      {"SELECT SUM(DIA) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      // A text in arithmetic is read as a number, also one made by ||: Oracle's precedence.
      {"SELECT 'a' || 1 + 2 X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT 1 || 2 + 3 X, 1 + 2 || 3 Y FROM DUAL", {}, "15|'33'"},
  });
}

// The functions SQLite runs as its own give Oracle's answers or errors.
TEST_F(OracleDialectTest, SqliteFunctionsAnswerAsOraclesOrAreRefused) {
  Check({
      {"SELECT MAX(CODIGO, 2) X FROM KELDO.TESTE", {}, "error: ORA-00909"},
      {"SELECT MIN(CODIGO) X, MAX(NOME) Y, COUNT(DISTINCT QTD) Z FROM KELDO.TESTE", {}, "1|'UM'|3"},
      {"SELECT COUNT(CODIGO, NOME) X FROM KELDO.TESTE", {}, "error: ORA-00909"},
      {"SELECT COALESCE(NULL, QTD, 0) X FROM KELDO.TESTE WHERE CODIGO = 2", {}, "2.5"},
      {"SELECT COALESCE(QTD, 'x') X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT COALESCE(DIA, NOME) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT COALESCE(QTD) X FROM KELDO.TESTE", {}, "error: ORA-00938"},
      {"SELECT COALESCE(NULL, :A) + 1 X FROM DUAL", {"2,5"}, "3.5"},
      {"SELECT NULLIF(CODIGO, 2) X FROM KELDO.TESTE ORDER BY CODIGO", {}, "1;null;3"},
      {"SELECT NULLIF(CODIGO, :A) X FROM KELDO.TESTE WHERE CODIGO = 2", {"2"}, "null"},
      {"SELECT NULLIF(NULL, 1) X FROM DUAL", {}, "error: ORA-00932"},
      {"SELECT NULLIF(QTD, NOME) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT CODIGO, NTILE(:A) OVER (ORDER BY CODIGO) N FROM KELDO.TESTE", {"2"}, "1|1;2|1;3|2"},
      {"SELECT CODIGO, LAG(QTD, '1', '0,5') OVER (ORDER BY CODIGO) L FROM KELDO.TESTE", {}, "1|0.5;2|1.5;3|2.5"},
      {"SELECT LEAD(QTD, 1, 'x') OVER (ORDER BY CODIGO) L FROM KELDO.TESTE", {}, "error: ORA-01722"},
      {"SELECT ROW_NUMBER(CODIGO) OVER (ORDER BY CODIGO) R FROM KELDO.TESTE", {}, "error: ORA-00909"},
      {"SELECT CODIGO, RANK() OVER (ORDER BY QTD DESC) R, FIRST_VALUE(NOME) OVER (ORDER BY CODIGO) F "
       "FROM KELDO.TESTE ORDER BY 1", {}, "1|3|'UM';2|2|'UM';3|1|'UM'"},
  });
}

// CAST to each kind of Oracle type, as Oracle converts (the session's NLS)
// and refuses; SQLite's CAST read '12abc' as 12 and a date as its day number.
TEST_F(OracleDialectTest, CastConvertsAsOracles) {
  const std::vector<Case> cases = {
      {"SELECT CAST('12abc' AS NUMBER) X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT CAST('2,5' AS NUMBER) X, CAST(:A AS NUMBER) + 1 Y FROM DUAL", {"1,25"}, "2.5|2.25"},
      {"SELECT CAST(2.7 AS INTEGER) X, CAST(-2.5 AS INT) Y, CAST(1234.567 AS NUMBER(6,2)) Z FROM DUAL", {}, "3|-3|1234.57"},
      {"SELECT CAST(1234.5 AS NUMBER(5,-2)) X, CAST(0.000123 AS NUMBER(2,5)) Y FROM DUAL", {}, "1200|0.00012"},
      {"SELECT CAST(12345.6 AS NUMBER(5,1)) X FROM DUAL", {}, "error: ORA-01438"},
      {"SELECT CAST(1 AS NUMBER(39)) X FROM DUAL", {}, "error: ORA-01727"},
      {"SELECT CAST(1 AS NUMBER(5,200)) X FROM DUAL", {}, "error: ORA-01728"},
      {"SELECT CAST(2 / 3 AS FLOAT(10)) X, CAST(2 / 3 AS REAL) Y FROM DUAL", {}, "0.6667|0.666666666666667"},
      {"SELECT CAST('05/03/2024' AS DATE) X FROM DUAL", {}, "45356"},
      {"SELECT CAST(DIA AS VARCHAR2(10)) X, CAST(DIA AS CHAR(12)) || '|' Y FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "'15/03/2023'|'15/03/2023  |'"},
      {"SELECT CAST(DIA AS VARCHAR2(5)) X FROM KELDO.TESTE", {}, "error: ORA-25137"},
      {"SELECT CAST(QTD AS VARCHAR2(3)) X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'1,5'"},
      {"SELECT CAST(12345 AS VARCHAR2(3)) X FROM DUAL", {}, "error: ORA-25137"},
      {"SELECT CAST(NOME AS VARCHAR2(2)) X, CAST(NOME AS CHAR) Y FROM KELDO.TESTE WHERE CODIGO = 3", {}, "'TR'|'T'"},
      {"SELECT CAST('x' AS VARCHAR2(4001)) X FROM DUAL", {}, "error: ORA-00910"},
      {"SELECT CAST('x' AS VARCHAR2) X FROM DUAL", {}, "error: ORA-00906"},
      {"SELECT CAST(DIA AS NUMBER) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT CAST(CODIGO AS DATE) X FROM KELDO.TESTE", {}, "error: ORA-00932"},
      {"SELECT CAST('x' AS TEXT) X FROM DUAL", {}, "error: ORA-00902"},
      {"SELECT CAST(SYSDATE AS TIMESTAMP) X FROM DUAL", {}, "error: ORA-00900"},
      {"SELECT CAST(NULL AS NUMBER) X, CAST(NULL AS VARCHAR2(1)) Y, CAST(NULL AS DATE) Z FROM DUAL", {}, "null|null|null"},
  };
  Check(cases);
  // The American session reads and writes a decimal point.
  db->Exec("SELECT ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', '.,')");
  Check({
      {"SELECT CAST('2,5' AS NUMBER) X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT CAST('2.5' AS NUMBER) X, CAST(QTD AS VARCHAR2(3)) Y FROM KELDO.TESTE WHERE CODIGO = 1", {}, "2.5|'1.5'"},
  });
}

// SQL's texts are VARCHAR2 of 4000 bytes: Oracle refuses a longer
// concatenation or REPLACE (before the text is made) and cuts LPAD and RPAD.
TEST_F(OracleDialectTest, TextResultsAreBoundAsOracles) {
  Check({
      {"SELECT LENGTH(REPLACE(RPAD('a',10000,'a'),'a',RPAD('b',10000,'b'))) X FROM DUAL", {}, "error: ORA-01489"},
      {"SELECT LENGTH(RPAD('a', 10000, 'a')) X, LENGTH(LPAD(NOME, 5000)) Y FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "4000|4000"},
      {"SELECT LENGTH(RPAD('a', 3000) || RPAD('b', 1000)) X FROM DUAL", {}, "4000"},
      {"SELECT RPAD('a', 3000) || RPAD('b', 1000) || NOME X FROM KELDO.TESTE", {}, "error: ORA-01489"},
      {"SELECT CONCAT(RPAD(NOME, 4000, '.'), 'x') X FROM KELDO.TESTE", {}, "error: ORA-01489"},
      {"SELECT LENGTH(:A || :A) X FROM DUAL", {"0123456789"}, "20"},
  });
}

TEST_F(OracleDialectTest, StatementsTooDeepForTheDatabaseFailWithOracleWords) {
  std::string nested = "SELECT 1 X FROM DUAL";
  for (int level = 0; level < 60; ++level) nested = "SELECT X FROM (" + nested + ")";
  const std::string result = Run({nested.c_str(), {}, ""});
  EXPECT_TRUE(result == "1" || result.rfind("error: ORA-", 0) == 0) << result;
  std::string where = "SELECT 1 X FROM DUAL";
  for (int level = 0; level < 60; ++level) where = "SELECT 1 X FROM DUAL WHERE 1 IN (" + where + ")";
  const std::string in = Run({where.c_str(), {}, ""});
  EXPECT_TRUE(in == "1" || in.rfind("error: ORA-", 0) == 0) << in;
}

// ROUND of a date takes every unit TRUNC takes: a quarter rounds up from the
// 16th of its second month, a week from its middle, a year from July.
TEST_F(OracleDialectTest, RoundOfADateTakesTheUnitsTruncTakes) {
  auto round = [](const char* date, const char* unit) {
    return "SELECT TO_CHAR(ROUND(TO_DATE('" + std::string(date) + "', 'DD/MM/YYYY HH24:MI'), '" + unit +
           "'), 'DD/MM/YYYY') X FROM DUAL";
  };
  struct Rounding {
    const char* date;
    const char* unit;
    const char* expected;
  };
  const std::vector<Rounding> cases = {
      {"16/02/2024 00:00", "Q", "01/04/2024"},  {"15/02/2024 23:59", "Q", "01/01/2024"},
      {"01/03/2024 00:00", "Q", "01/04/2024"},  {"31/01/2024 00:00", "Q", "01/01/2024"},
      {"16/11/2024 00:00", "Q", "01/01/2025"},  {"14/02/2024 11:59", "D", "11/02/2024"},
      {"14/02/2024 12:00", "DAY", "18/02/2024"}, {"15/02/2024 00:00", "DY", "18/02/2024"},
      {"11/02/2024 00:00", "D", "11/02/2024"},  {"15/02/2024 11:59", "IW", "12/02/2024"},
      {"15/02/2024 12:00", "IW", "19/02/2024"}, {"30/06/2024 00:00", "RR", "01/01/2024"},
      {"01/07/2024 00:00", "RRRR", "01/01/2025"}, {"01/07/2024 00:00", "SYEAR", "01/01/2025"},
  };
  for (const Rounding& c : cases) {
    EXPECT_EQ(Run({round(c.date, c.unit).c_str(), {}, c.expected}), "'" + std::string(c.expected) + "'")
        << c.date << " " << c.unit;
  }
  EXPECT_EQ(Run({round("16/02/2024 00:00", "XX").c_str(), {}, ""}), "error: ORA-01899");
}

// Oracle sorts NULLs after every value ascending and before them descending,
// wherever rows are ordered; NULLS FIRST or LAST keeps its word.
TEST_F(OracleDialectTest, NullsSortAfterValuesAscendingAndBeforeThemDescending) {
  db->Exec("INSERT INTO KELDO__TESTE VALUES (4, NULL, NULL, NULL)");
  db->Exec("CREATE TABLE KELDO__CHAVE (K NUMBER(4) NOT NULL, V NUMBER(4))");
  db->Exec("INSERT INTO KELDO__CHAVE VALUES (2, NULL), (1, 10)");
  db->Exec("CREATE TABLE KELDO__SOLTA (K NUMBER(4))");
  db->Exec("INSERT INTO KELDO__SOLTA VALUES (NULL), (5)");
  const std::string three = "SELECT X FROM (SELECT 1 X FROM DUAL UNION ALL SELECT NULL FROM DUAL UNION ALL "
                            "SELECT 2 FROM DUAL) ORDER BY X";
  const std::vector<std::pair<std::string, const char*>> cases = {
      {three, "1;2;null"},
      {three + " ASC", "1;2;null"},
      {three + " DESC", "null;2;1"},
      {three + " NULLS FIRST", "null;1;2"},
      {three + " DESC NULLS LAST", "2;1;null"},
      {"SELECT CODIGO FROM KELDO.TESTE ORDER BY QTD", "1;2;3;4"},
      {"SELECT CODIGO FROM KELDO.TESTE ORDER BY DIA DESC", "4;3;2;1"},
      {"SELECT CODIGO FROM KELDO.TESTE ORDER BY NOME, CODIGO DESC", "2;3;1;4"},
      {"SELECT CODIGO, NOME FROM KELDO.TESTE ORDER BY 2 DESC", "4|null;1|'UM';3|'TRES';2|'DOIS'"},
      {"SELECT CODIGO FROM KELDO.TESTE UNION ALL SELECT NULL FROM DUAL ORDER BY 1 DESC", "null;4;3;2;1"},
      {"SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY QTD) R FROM KELDO.TESTE ORDER BY CODIGO", "1|1;2|2;3|3;4|4"},
      {"SELECT CODIGO, RANK() OVER (ORDER BY DIA DESC) R FROM KELDO.TESTE ORDER BY CODIGO", "1|4;2|3;3|2;4|1"},
      // A NOT NULL column, alone and outer-joined.
      {"SELECT K FROM KELDO.CHAVE ORDER BY K DESC", "2;1"},
      {"SELECT V FROM KELDO.CHAVE ORDER BY V", "10;null"},
      {"SELECT T.CODIGO, C.K FROM KELDO.TESTE T, KELDO.CHAVE C WHERE T.CODIGO = C.K(+) ORDER BY C.K, T.CODIGO",
       "1|1;2|2;3|null;4|null"},
      {"SELECT T.CODIGO, C.K FROM KELDO.TESTE T LEFT JOIN KELDO.CHAVE C ON T.CODIGO = C.K ORDER BY C.K DESC, 1",
       "3|null;4|null;2|2;1|1"},
      // The select item's own column decides, not the first table's of its name.
      {"SELECT B.K K FROM KELDO.CHAVE A, KELDO.SOLTA B WHERE A.K = 1 ORDER BY K", "5;null"},
      {"SELECT B.K K FROM KELDO.CHAVE A, KELDO.SOLTA B WHERE A.K = 1 ORDER BY K DESC", "null;5"},
      {"SELECT A.K K FROM KELDO.CHAVE A, KELDO.SOLTA B WHERE B.K = 5 ORDER BY K", "1;2"},
  };
  for (const auto& [statement, expected] : cases) EXPECT_EQ(Run({statement.c_str(), {}, expected}), expected) << statement;
}

// A subquery that stands for one row gives it, or none (NULL), and refuses
// a second with ORA-01427 wherever it stands; a write that meets one stores
// nothing. After IN and EXISTS a subquery gives any number of rows.
TEST_F(OracleDialectTest, ASubqueryThatMustGiveOneRowRefusesASecond) {
  Check({
      {"SELECT (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO <= 2) X FROM DUAL", {}, "error: ORA-01427"},
      {"SELECT (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = 2) X FROM DUAL", {}, "2"},
      {"SELECT (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO > 5) X FROM DUAL", {}, "null"},
      {"SELECT 1 + (SELECT CODIGO FROM KELDO.TESTE) X FROM DUAL", {}, "error: ORA-01427"},
      {"SELECT NVL((SELECT NOME FROM KELDO.TESTE WHERE CODIGO > :A), 'X') N FROM DUAL", {"1"}, "error: ORA-01427"},
      {"SELECT NVL((SELECT NOME FROM KELDO.TESTE WHERE CODIGO > :A), 'X') N FROM DUAL", {"2"}, "'TRES'"},
      {"SELECT (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) X FROM DUAL", {}, "error: ORA-01427"},
      {"SELECT (WITH W AS (SELECT CODIGO FROM KELDO.TESTE) SELECT CODIGO FROM W) X FROM DUAL", {}, "error: ORA-01427"},
      {"SELECT (SELECT COUNT(*) FROM KELDO.TESTE GROUP BY NOME) X FROM DUAL", {}, "error: ORA-01427"},
      {"SELECT (SELECT MAX(CODIGO) FROM KELDO.TESTE) X, (SELECT COUNT(*) FROM KELDO.TESTE WHERE CODIGO > 5) Y FROM DUAL",
       {}, "3|0"},
      // Correlated: each row's subquery on its own.
      {"SELECT T.CODIGO, (SELECT U.NOME FROM KELDO.TESTE U WHERE U.CODIGO = T.CODIGO - 1) N FROM KELDO.TESTE T "
       "ORDER BY 1", {}, "1|null;2|'UM';3|'DOIS'"},
      {"SELECT T.CODIGO, (SELECT U.CODIGO FROM KELDO.TESTE U WHERE U.CODIGO < T.CODIGO) N FROM KELDO.TESTE T "
       "ORDER BY 1", {}, "error: ORA-01427"},
      // Single-row comparisons, of a value and of a row.
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE CODIGO = (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO IN (1, 2))", {},
       "error: ORA-01427"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE CODIGO <> (SELECT CODIGO FROM KELDO.TESTE WHERE NOME > 'A')", {},
       "error: ORA-01427"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO >= 2) < CODIGO", {},
       "error: ORA-01427"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE CODIGO < (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO = 3)", {}, "2"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE (CODIGO, NOME) = (SELECT CODIGO, NOME FROM KELDO.TESTE WHERE QTD > 2)",
       {}, "error: ORA-01427"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE (CODIGO, NOME) = (SELECT CODIGO, NOME FROM KELDO.TESTE WHERE QTD = 2.5)",
       {}, "1"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE (CODIGO, NOME) IN (SELECT CODIGO, NOME FROM KELDO.TESTE WHERE QTD > 2)",
       {}, "2"},
      {"SELECT COUNT(*) FROM KELDO.TESTE WHERE CODIGO IN (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO <= 2)", {}, "2"},
      {"SELECT COUNT(*) FROM KELDO.TESTE T WHERE EXISTS (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO > T.CODIGO)", {},
       "2"},
      // Writes: nothing of the statement is stored.
      {"UPDATE KELDO.TESTE SET NOME = (SELECT NOME FROM KELDO.TESTE WHERE CODIGO IN (2, 3)) WHERE CODIGO = 1", {},
       "error: ORA-01427"},
      {"UPDATE KELDO.TESTE SET (NOME, QTD) = (SELECT NOME, QTD FROM KELDO.TESTE WHERE CODIGO >= 2) WHERE CODIGO <= 2",
       {}, "error: ORA-01427"},
      {"UPDATE KELDO.TESTE T SET QTD = 0 WHERE CODIGO = (SELECT CODIGO FROM KELDO.TESTE WHERE CODIGO <> T.CODIGO)", {},
       "error: ORA-01427"},
      {"INSERT INTO KELDO.TESTE (CODIGO, NOME) VALUES (4, (SELECT NOME FROM KELDO.TESTE))", {}, "error: ORA-01427"},
      {"SELECT CODIGO, QTD, NOME FROM KELDO.TESTE ORDER BY 1", {}, "1|1.5|'UM';2|2.5|'DOIS';3|3.5|'TRES'"},
      {"UPDATE KELDO.TESTE SET (NOME, QTD) = (SELECT NOME, QTD FROM KELDO.TESTE WHERE CODIGO = 3) WHERE CODIGO = 1", {},
       ""},
      {"SELECT CODIGO, QTD, NOME FROM KELDO.TESTE ORDER BY 1", {}, "1|3.5|'TRES';2|2.5|'DOIS';3|3.5|'TRES'"},
      // A view's query as a statement's.
      {"CREATE VIEW KELDO.V_TESTE AS SELECT T.CODIGO, (SELECT U.NOME FROM KELDO.TESTE U WHERE U.QTD = T.QTD) N "
       "FROM KELDO.TESTE T", {}, ""},
      {"SELECT N FROM KELDO.V_TESTE WHERE CODIGO = 2", {}, "'DOIS'"},
      {"SELECT N FROM KELDO.V_TESTE WHERE CODIGO = 3", {}, "error: ORA-01427"},
  });
}

// An aggregate in a subquery is the subquery's, over its own rows, also
// when its argument names only the outer query's columns.
TEST_F(OracleDialectTest, AnAggregateOfASubqueryIsComputedOverTheSubquerysRows) {
  Check({
      {"SELECT T.CODIGO, (SELECT MAX(T.NOME) FROM DUAL) M, (SELECT COUNT(DISTINCT T.QTD) FROM DUAL) N "
       "FROM KELDO.TESTE T ORDER BY 1", {}, "1|'UM'|1;2|'DOIS'|1;3|'TRES'|1"},
      {"SELECT (SELECT SUM(U.CODIGO + T.CODIGO) FROM KELDO.TESTE U) S FROM KELDO.TESTE T WHERE T.CODIGO = 1", {}, "9"},
      {"SELECT T.CODIGO FROM KELDO.TESTE T WHERE T.QTD = (SELECT MIN(T.QTD) FROM KELDO.TESTE U WHERE U.CODIGO < 3) "
       "ORDER BY 1", {}, "1;2;3"},
      {"UPDATE KELDO.TESTE T SET (T.NOME, QTD) = (SELECT MIN(T.NOME) || 'X', 1 FROM DUAL) WHERE CODIGO = 2", {}, ""},
      {"SELECT CODIGO, QTD, NOME FROM KELDO.TESTE WHERE CODIGO = 2", {}, "2|1|'DOISX'"},
  });
}

// COUNT, SUM and AVG of DISTINCT values over a window of PARTITION BY, as
// Oracle takes them (ORDER BY there it refuses): NULLs left out, each value once.
TEST_F(OracleDialectTest, AggregatesOfDistinctValuesOverAWindow) {
  Check({
      {"INSERT INTO KELDO.TESTE (CODIGO, QTD, NOME) VALUES (4, 1.5, 'UM')", {}, ""},
      {"INSERT INTO KELDO.TESTE (CODIGO) VALUES (5)", {}, ""},
      {"SELECT CODIGO, COUNT(DISTINCT NOME) OVER (PARTITION BY SIGN(CODIGO - 2.5)) C, "
       "SUM(DISTINCT QTD) OVER (PARTITION BY SIGN(CODIGO - 2.5)) S FROM KELDO.TESTE ORDER BY 1",
       {}, "1|2|4;2|2|4;3|2|5;4|2|5;5|2|5"},
      {"SELECT C, N, A, M, D FROM (SELECT CODIGO, COUNT(DISTINCT QTD) OVER () C, COUNT(QTD) OVER () N, "
       "AVG(DISTINCT QTD) OVER () A, MIN(DISTINCT NOME) OVER () M, COUNT(DISTINCT DIA) OVER () D FROM KELDO.TESTE) "
       "WHERE CODIGO = 1",
       {}, "3|4|2.5|'DOIS'|3"},
      {"SELECT CODIGO, COUNT(DISTINCT NOME) OVER (PARTITION BY CODIGO) C, AVG(DISTINCT QTD) OVER (PARTITION BY "
       "CODIGO) A FROM KELDO.TESTE WHERE CODIGO >= 4 ORDER BY 1",
       {}, "4|1|1.5;5|0|null"},
      {"SELECT COUNT(DISTINCT NOME) OVER (ORDER BY CODIGO) C FROM KELDO.TESTE", {}, "error: ORA-30487"},
      {"SELECT SUM(DISTINCT NOME) OVER () S FROM KELDO.TESTE", {}, "error: ORA-01722"},
  });
}

// Each built-in takes the types Oracle takes at each argument: a number
// where a date belongs (or a date where a number does) is refused, a text is
// converted; never is a number read as a day. Row 1: QTD 1,5, DIA 15/03/2023.
TEST_F(OracleDialectTest, EachBuiltInTakesTheArgumentTypesOracleTakes) {
  const char* wrong = "error: ORA-00932";
  const struct {
    const char* builtin;
    const char* number;  // given a number
    const char* date;    // given a date
    const char* text;    // given a text
  } table[] = {
      {"TO_CHAR(LAST_DAY(#), 'DD/MM/YYYY')", wrong, "'31/03/2023'", "'29/02/2024'"},
      {"TO_CHAR(ADD_MONTHS(#, 1), 'DD/MM/YYYY')", wrong, "'15/04/2023'", "'16/03/2024'"},
      {"TO_CHAR(ADD_MONTHS(DIA, #), 'DD/MM/YYYY')", "'15/04/2023'", wrong, "error: ORA-01722"},
      {"TO_CHAR(#, 'DD/MM/YYYY')", "error: ORA-01481", "'15/03/2023'", "'16/02/2024'"},
      {"TO_CHAR(#, 'FM990D00')", "'1,50'", "error: ORA-01821", "error: ORA-01722"},
      // Dates as the day numbers they are: 01/03/2023, 01/02/2024, 01/03/2024.
      {"TRUNC(#, 'MM')", "error: ORA-01722", "44986", "45323"},
      {"ROUND(#, 'MM')", "error: ORA-01722", "44986", "45352"},
      {"TRUNC(QTD, #)", "1.5", wrong, "error: ORA-01722"},
      {"ROUND(QTD, #)", "1.5", wrong, "error: ORA-01722"},
      {"TO_CHAR(TRUNC(DIA, #), 'DD/MM/YYYY')", "error: ORA-01899", "error: ORA-01899", "error: ORA-01899"},
      {"TO_CHAR(ROUND(SYSDATE, #), 'DD/MM/YYYY')", "error: ORA-01899", "error: ORA-01899", "error: ORA-01899"},
      {"SUBSTR('abcdef', #, 2)", "'ab'", wrong, "error: ORA-01722"},
      {"SUBSTR(#, 1, 2)", "'1,'", "'15'", "'16'"},
      {"INSTR('abcabc', 'b', #)", "2", wrong, "error: ORA-01722"},
      {"LPAD('a', #, '*')", "'a'", wrong, "error: ORA-01722"},
      {"MOD(#, 2)", "1.5", wrong, "error: ORA-01722"},
      {"TO_NUMBER(#)", "1.5", "error: ORA-01722", "error: ORA-01722"},
      {"NTILE(#) OVER (ORDER BY CODIGO)", "1", wrong, "error: ORA-01722"},
      {"LAG(CODIGO, #, 0) OVER (ORDER BY CODIGO)", "0", wrong, "error: ORA-01722"},
  };
  for (const auto& row : table) {
    const std::pair<const char*, const char*> arguments[] = {
        {"QTD", row.number}, {"DIA", row.date}, {"'16/02/2024'", row.text}};
    for (const auto& [argument, expected] : arguments) {
      std::string call = row.builtin;
      call.replace(call.find('#'), 1, argument);
      const std::string statement = "SELECT " + call + " X FROM KELDO.TESTE WHERE CODIGO = 1";
      EXPECT_EQ(Run({statement.c_str(), {}, expected}), expected) << statement;
    }
  }
  Check({
      // The forms of the literal number, as a user writes them.
      {"SELECT ADD_MONTHS(45000, 1) X FROM DUAL", {}, wrong},
      {"SELECT TRUNC(45000.7, 'MM') X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT DECODE(1, 1, SYSDATE, 2) X FROM DUAL", {}, wrong},
      {"SELECT DECODE(QTD, DIA, 1, 0) X FROM KELDO.TESTE", {}, wrong},
      {"SELECT DECODE(DIA, 1, 1, 0) X FROM KELDO.TESTE", {}, wrong},
      {"SELECT DECODE(CODIGO, 2, 1, 3, DIA) X FROM KELDO.TESTE", {}, wrong},
      {"SELECT TO_CHAR(TO_DATE(2024, 'YYYY'), 'DD/YYYY') X FROM DUAL", {}, "'01/2024'"},
      {"SELECT TO_CHAR(TO_DATE(DIA + 0.5), 'DD/MM/YYYY HH24:MI') X FROM KELDO.TESTE WHERE CODIGO = 1", {},
       "'15/03/2023 00:00'"},
      {"SELECT TO_CHAR(ADD_MONTHS(DIA, '2'), 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'15/05/2023'"},
      {"SELECT TO_CHAR(TRUNC(QTD, '0')) X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'1'"},
      // A bound value is of any type, as the row tells.
      {"SELECT TO_CHAR(LAST_DAY(:A), 'DD/MM/YYYY') X FROM DUAL", {"16/02/2024"}, "'29/02/2024'"},
  });
}

// DECODE converts the expression and every search to the first search's type,
// and every result to the first result's.
TEST_F(OracleDialectTest, DecodeComparesInTheFirstSearchsType) {
  Check({
      {"SELECT DECODE(1, '01', 'y', 'n') X FROM DUAL", {}, "'n'"},
      {"SELECT DECODE('01', 1, 'y', 'n') X FROM DUAL", {}, "'y'"},
      {"SELECT DECODE(:P, 0, 'y', 'n') X FROM DUAL", {"0,0"}, "'y'"},
      {"SELECT DECODE(:P, '0', 'y', 'n') X FROM DUAL", {"0,0"}, "'n'"},
      {"SELECT DECODE('x', 1, 'y', 'n') X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT DECODE(QTD, '1,5', 'y', 'n') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'y'"},
      {"SELECT DECODE(QTD, '1,50', 'y', 'n') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'n'"},
      {"SELECT DECODE(QTD, NULL, 'null', 1.5, 'y', 'n') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'y'"},
      {"SELECT DECODE(DIA, '15/03/2023', 'y', 'n') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'y'"},
      {"SELECT DECODE('15/03/2023', DIA, 'y', 'n') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'y'"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE DECODE(CODIGO, '2', 1, 0) = 1", {}, "2"},
      // The results take the first one's type.
      {"SELECT TO_CHAR(DECODE(CODIGO, 2, DIA, '16/03/2023'), 'DD/MM/YYYY') X FROM KELDO.TESTE WHERE CODIGO = 1",
       {}, "'16/03/2023'"},
      {"SELECT DECODE(CODIGO, 2, 'x', DIA) X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'15/03/2023'"},
      {"SELECT DECODE(CODIGO, 1, '2,5', 3) X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "'2,5'"},
      {"SELECT DECODE(CODIGO, 2, 3, '2,5') X FROM KELDO.TESTE WHERE CODIGO = 1", {}, "2.5"},
  });
}

// A built-in goes by the library's own name wherever it stands, also right
// after a join's ON: on a connection lent by a host of plain SQLite, SQLite's
// SUBSTR counts from 0 differently and NVL is none of SQLite's.
TEST(OracleDialectOnAHostsConnection, ABuiltInAfterOnIsTheLibrarysOwn) {
  sqlite3* host = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &host), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(host,
                         "CREATE TABLE T (K NUMBER(4), MARCA VARCHAR2(10));"
                         "INSERT INTO T VALUES (1, 'Sa'), (2, 'sb'), (3, NULL)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    auto connection = SqliteConnection::Adopt(host);
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT COUNT(*) N FROM T A WHERE SUBSTR(A.MARCA, 0, 1) = 'S'", "1"},
        {"SELECT COUNT(*) N FROM T A JOIN T B ON SUBSTR(A.MARCA, 0, 1) = 'S' AND B.K = A.K", "1"},
        {"SELECT COUNT(*) N FROM T A JOIN T B ON UPPER(A.MARCA) = UPPER(B.MARCA)", "2"},
        {"SELECT COUNT(*) N FROM T A LEFT JOIN T B ON NVL(A.MARCA, 'x') = NVL(B.MARCA, 'x')", "3"},
        {"SELECT COUNT(*) N FROM T A JOIN T B ON (B.K = A.K) AND A.MARCA LIKE 'S%'", "1"},
    };
    for (const auto& [statement, expected] : cases) {
      try {
        auto prepared = connection->Prepare(statement);
        EXPECT_EQ(testing::RowsText(*prepared), expected) << statement;
      } catch (const EDatabaseError& error) {
        ADD_FAILURE() << statement << ": " << error.what();
      }
    }
  }
  sqlite3_close(host);
}

// An aggregate of a correlated subquery inside a scalar subquery is that
// subquery's, over its rows: one value per row of the outer query.
TEST_F(OracleDialectTest, AnAggregateOfACorrelatedSubqueryStaysTheInnerQuerys) {
  Check({
      {"SELECT T.CODIGO N, (SELECT MAX((SELECT U.CODIGO FROM KELDO.TESTE U WHERE U.CODIGO = T.CODIGO AND U.QTD = "
       "T.QTD)) FROM DUAL) X FROM KELDO.TESTE T WHERE T.CODIGO < 4 ORDER BY 1",
       {}, "1|1;2|2;3|3"},
      {"UPDATE KELDO.TESTE T SET (NOME, QTD) = (SELECT MIN((SELECT U.NOME FROM KELDO.TESTE U WHERE U.CODIGO = "
       "T.CODIGO)) || 'Y', 7 FROM DUAL) WHERE CODIGO = 2",
       {}, ""},
      {"SELECT CODIGO, QTD, NOME FROM KELDO.TESTE ORDER BY 1", {}, "1|1.5|'UM';2|7|'DOISY';3|3.5|'TRES'"},
  });
}

// NVL gives the second argument the first one's type, also a text's;
// DECODE whose first result is NULL answers text; TO_NUMBER reads no more
// digits than its mask has places for.
TEST_F(OracleDialectTest, NvlDecodeAndToNumberAnswerInOraclesTypes) {
  Check({
      {"INSERT INTO KELDO.TESTE (CODIGO) VALUES (4)", {}, ""},
      {"SELECT COUNT(*) N FROM KELDO.TESTE WHERE NVL(NOME, 100) = '100'", {}, "1"},
      {"SELECT NVL(NOME, 2.5) X FROM KELDO.TESTE WHERE CODIGO = 4", {}, "'2,5'"},
      {"SELECT NVL(NOME, DIA) X FROM KELDO.TESTE WHERE CODIGO = 4", {}, "null"},
      {"SELECT NVL(QTD, '2,5') X FROM KELDO.TESTE WHERE CODIGO = 4", {}, "2.5"},
      {"SELECT DECODE(CODIGO, 1, NULL, 2, 10, 3, 9) X FROM KELDO.TESTE WHERE CODIGO < 4 ORDER BY 1", {},
       "'10';'9';null"},
      {"SELECT DECODE(CODIGO, 1, 'a', 2, 10) X FROM KELDO.TESTE WHERE CODIGO = 2", {}, "'10'"},
      {"SELECT DECODE(CODIGO, 1, 5, 2, 10) X FROM KELDO.TESTE WHERE CODIGO = 2", {}, "10"},
      {"SELECT TO_NUMBER('12345', '999') X FROM DUAL", {}, "error: ORA-01722"},
      {"SELECT TO_NUMBER('123', '999') X FROM DUAL", {}, "123"},
      {"SELECT TO_NUMBER('1.234,5', '9G999D9') X FROM DUAL", {}, "1234.5"},
      {"SELECT TO_NUMBER('1,55', '9D9') X FROM DUAL", {}, "error: ORA-01722"},
  });
}

// DDL of the grammar, as Oracle does it or refused in Oracle's words, never
// naming the stand-in's own names of the objects.
TEST_F(OracleDialectTest, DdlAnswersAsOracle) {
  const std::vector<Case> cases = {
      {"CREATE TABLE KELDO.TX (A NUMBER(4))", {}, ""},
      {"ALTER TABLE KELDO.TX RENAME TO TY", {}, ""},
      {"INSERT INTO KELDO.TY (A) VALUES (1)", {}, ""},
      {"SELECT A FROM KELDO.TY", {}, "1"},
      {"SELECT A FROM KELDO.TX", {}, "error: ORA-00942"},
      {"CREATE TABLE KELDO.TX (A NUMBER(4))", {}, ""},
      {"ALTER TABLE KELDO.TX RENAME TO TY", {}, "error: ORA-00955"},
      {"CREATE TABLE KELDO.TY (B NUMBER)", {}, "error: ORA-00955"},
      {"CREATE VIEW KELDO.TY AS SELECT 1 X FROM DUAL", {}, "error: ORA-00955"},
      {"CREATE INDEX KELDO.TX_A ON KELDO.TX (A)", {}, ""},
      {"CREATE INDEX KELDO.TX_A ON KELDO.TY (A)", {}, "error: ORA-00955"},
      {"DROP INDEX KELDO.TX_B", {}, "error: ORA-01418"},
      {"DROP VIEW KELDO.V_NONE", {}, "error: ORA-00942"},
      {"DROP VIEW KELDO.TY", {}, "error: ORA-00942"},
      {"ALTER TABLE KELDO.TY ADD A NUMBER", {}, "error: ORA-01430"},
      {"CREATE TABLE KELDO.TW (A NUMBER, A DATE)", {}, "error: ORA-00957"},
      {"CREATE VIEW KELDO.V_TX AS (SELECT CODIGO, NOME FROM KELDO.TESTE WHERE CODIGO < 3)", {}, ""},
      {"SELECT COUNT(*) N FROM KELDO.V_TX", {}, "2"},
      {"CREATE TABLE KELDO.TZ AS (SELECT CODIGO, NOME FROM KELDO.TESTE)", {}, ""},
      {"SELECT COUNT(*) N FROM KELDO.TZ", {}, "3"},
      // A stored CHAR(n) would be padded: the stand-in has no such column.
      {"CREATE TABLE KELDO.TW (C CHAR(4))", {}, "error: ORA-00900"},
      {"CREATE TABLE KELDO.TW (C CHAR(1), D CHAR, E VARCHAR2(4))", {}, ""},
  };
  for (const Case& c : cases) {
    std::string answer;
    try {
      answer = testing::RowsText(*connection->Prepare(c.statement));
    } catch (const EDatabaseError& error) {
      answer = error.what();
      EXPECT_EQ(answer.find("__"), std::string::npos) << c.statement << ": " << answer;
      answer = "error: " + answer.substr(0, 9);
    }
    EXPECT_EQ(answer, c.expected) << c.statement;
  }
}

// What else is answered in Oracle's words: a table's column called as a
// routine, a row compared with a query of fewer columns, the NLS argument
// of the conversions, an escape that ends the pattern.
TEST_F(OracleDialectTest, SmallFormsAnswerInOraclesWords) {
  Check({
      {"SELECT KELDO_FIS.CONTA_CONTABIL.POSSUI_FILHOS(1) X FROM DUAL", {}, "error: ORA-00904"},
      {"SELECT KELDO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1) X FROM DUAL", {}, "0"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE (CODIGO, QTD) = (SELECT 2026 FROM DUAL)", {}, "error: ORA-00947"},
      {"SELECT CODIGO FROM KELDO.TESTE WHERE (CODIGO, QTD) = (SELECT 1, 1.5, 2 FROM DUAL)", {}, "error: ORA-00913"},
      {"SELECT TO_CHAR(1.5, 'FM9D9', 'NLS_NUMERIC_CHARACTERS = ''.,''') X FROM DUAL", {}, "'1.5'"},
      {"SELECT TO_NUMBER('1.5', '9D9', 'NLS_NUMERIC_CHARACTERS = ''.,''') X FROM DUAL", {}, "1.5"},
      {"SELECT TO_CHAR(TO_DATE('05-MAR-2024', 'DD-MON-YYYY', 'NLS_DATE_LANGUAGE = AMERICAN'), 'DD/MM/YYYY') X "
       "FROM DUAL",
       {}, "'05/03/2024'"},
      {"SELECT TO_CHAR(DIA, 'DD MONTH', 'NLS_DATE_LANGUAGE = ''BRAZILIAN PORTUGUESE''') X FROM KELDO.TESTE WHERE "
       "CODIGO = 1",
       {}, "'15 MARÇO    '"},
      {"SELECT TO_CHAR(1, '9', 'NLS_SORT = BINARY') X FROM DUAL", {}, "error: ORA-12702"},
      {"SELECT COUNT(*) N FROM DUAL WHERE 'a' LIKE 'a\\' ESCAPE '\\'", {}, "error: ORA-01424"},
      {"SELECT COUNT(*) N FROM DUAL WHERE 'b' LIKE 'a\\' ESCAPE '\\'", {}, "error: ORA-01424"},
      {"SELECT COUNT(*) N FROM DUAL WHERE 'a%' LIKE 'a\\%' ESCAPE '\\'", {}, "1"},
  });
}

// Oracle's forms, done as Oracle does them or refused in its words: a table
// made from a query keeps its types; a view whose table went is invalid and
// alters of other tables go on; a REFERENCES to a table there is not is
// refused at the CREATE; a DEFAULT may be an expression; CHAR values compare
// blank-padded; the numeric characters may be no digit.
TEST_F(OracleDialectTest, OraclesFormsAreDoneOrRefusedInItsWords) {
  Check({
      {"CREATE TABLE KELDO.COPIA AS SELECT CODIGO, DIA, DIA + 1 AMANHA, NOME, QTD * 2 DOBRO FROM KELDO.TESTE", {}, ""},
      {"CREATE TABLE KELDO.BASE (A NUMBER)", {}, ""},
      {"CREATE VIEW KELDO.V_BASE AS SELECT A FROM KELDO.BASE", {}, ""},
      {"DROP TABLE KELDO.BASE", {}, ""},
      {"ALTER TABLE KELDO.TESTE RENAME COLUMN NOME TO NOME2", {}, ""},
      {"ALTER TABLE KELDO.TESTE DROP COLUMN DIA", {}, ""},
      {"ALTER TABLE KELDO.TESTE RENAME TO TESTE2", {}, ""},
      {"SELECT NOME2 FROM KELDO.TESTE2 WHERE CODIGO = 1", {}, "'UM'"},
      {"SELECT A FROM KELDO.V_BASE", {}, "error: ORA-00942"},
      {"CREATE TABLE KELDO.FILHO (A NUMBER REFERENCES KELDO.NADA)", {}, "error: ORA-00942"},
      {"SELECT COUNT(*) N FROM KELDO.FILHO", {}, "error: ORA-00942"},
      // TESTE2 has no primary key for a REFERENCES without columns.
      {"CREATE TABLE KELDO.FILHO (A NUMBER REFERENCES KELDO.TESTE2)", {}, "error: ORA-02268"},
      // A REFERENCES Oracle would refuse is refused at the DDL, CREATE or ALTER, and leaves nothing.
      {"CREATE TABLE KELDO.PAI (K NUMBER PRIMARY KEY, J NUMBER, U NUMBER UNIQUE)", {}, ""},
      {"ALTER TABLE KELDO.PAI ADD Z NUMBER REFERENCES KELDO.NADA (K)", {}, "error: ORA-00942"},
      {"ALTER TABLE KELDO.PAI ADD Z NUMBER REFERENCES KELDO.PAI (J)", {}, "error: ORA-02270"},
      {"ALTER TABLE KELDO.PAI ADD Z NUMBER REFERENCES KELDO.PAI (NENHUMA)", {}, "error: ORA-00904"},
      {"CREATE TABLE KELDO.NETO (A NUMBER REFERENCES KELDO.PAI (J))", {}, "error: ORA-02270"},
      {"CREATE TABLE KELDO.NETO (A NUMBER REFERENCES KELDO.PAI (NENHUMA))", {}, "error: ORA-00904"},
      {"CREATE TABLE KELDO.NETO (A NUMBER REFERENCES KELDO.BASE2)", {}, "error: ORA-00942"},
      {"INSERT INTO KELDO.PAI (K, J) VALUES (1, 1)", {}, ""},
      {"SELECT COUNT(*) N FROM KELDO.NETO", {}, "error: ORA-00942"},
      {"ALTER TABLE KELDO.PAI ADD Z NUMBER REFERENCES KELDO.PAI (U)", {}, ""},
      {"CREATE TABLE KELDO.NETO (A NUMBER REFERENCES KELDO.PAI, B NUMBER REFERENCES KELDO.PAI (U))", {}, ""},
      {"INSERT INTO KELDO.NETO VALUES (1, NULL)", {}, ""},
      {"CREATE TABLE KELDO.PADRAO (A NUMBER DEFAULT -1 NOT NULL, B NUMBER, D DATE DEFAULT SYSDATE, "
       "U VARCHAR2(30) DEFAULT USER, T DATE DEFAULT TO_DATE('02/01/2025', 'DD/MM/YYYY'))",
       {}, ""},
      {"INSERT INTO KELDO.PADRAO (B) VALUES (5)", {}, ""},
      {"SELECT A, B, U, TO_CHAR(T, 'DD/MM/YYYY') T, CASE WHEN D > SYSDATE - 1 THEN 1 END X FROM KELDO.PADRAO", {},
       "-1|5|'DEMO'|'02/01/2025'|1"},
      // A DEFAULT is stored as an inserted value: converted to its column's type.
      {"CREATE TABLE KELDO.PADRAO2 (A NUMBER, X VARCHAR2(20) DEFAULT SYSDATE, Y VARCHAR2(20) DEFAULT TO_NUMBER('12,5'), "
       "N NUMBER(5,2) DEFAULT '1,25', S VARCHAR2(2) DEFAULT 123)",
       {}, ""},
      {"INSERT INTO KELDO.PADRAO2 (A) VALUES (1)", {}, "error: ORA-12899"},
      {"INSERT INTO KELDO.PADRAO2 (A, S) VALUES (1, 'ok')", {}, ""},
      {"SELECT CASE WHEN X = TO_CHAR(SYSDATE) THEN 1 END X, Y, N FROM KELDO.PADRAO2", {}, "1|'12,5'|1.25"},
      {"CREATE TABLE KELDO.PADRAO3 (A NUMBER DEFAULT (SELECT 1 FROM DUAL))", {}, "error: ORA-22818"},
      {"CREATE TABLE KELDO.PADRAO3 (A NUMBER DEFAULT UID)", {}, "error: ORA-00900"},
      // Two CHAR values (literals, casts to CHAR) compare blank-padded; beside a VARCHAR2 unpadded.
      {"SELECT COUNT(*) N FROM DUAL WHERE 'a' = 'a '", {}, "1"},
      {"SELECT COUNT(*) N FROM DUAL WHERE 'a ' > 'a'", {}, "0"},
      {"SELECT COUNT(*) N FROM DUAL WHERE CAST('a' AS CHAR(3)) = 'a'", {}, "1"},
      {"SELECT COUNT(*) N FROM DUAL WHERE CAST('a' AS CHAR(3)) = CAST('a' AS CHAR(5))", {}, "1"},
      {"SELECT COUNT(*) N FROM DUAL WHERE CAST('a' AS VARCHAR2(3)) = 'a '", {}, "0"},
      {"SELECT COUNT(*) N FROM KELDO.TESTE2 WHERE NOME2 = 'UM '", {}, "0"},
      // Oracle's forms the stand-in does not do, refused as such; the last column as Oracle refuses it.
      {"ALTER TABLE KELDO.PAI ADD CONSTRAINT PAI_J UNIQUE (J)", {}, "error: ORA-00900"},
      {"ALTER TABLE KELDO.PAI DROP (J)", {}, "error: ORA-00900"},
      {"CREATE TABLE KELDO.NOMES (A, B) AS SELECT K, J FROM KELDO.PAI", {}, "error: ORA-00900"},
      {"SELECT COUNT(*) N FROM DUAL WHERE (1, 2) IN ((1, 2), (3, 4))", {}, "error: ORA-00900"},
      {"SELECT COUNT(*) N FROM DUAL WHERE (1, 2) IN (SELECT 1, 2 FROM DUAL)", {}, "1"},
      {"CREATE TABLE KELDO.UMA (A NUMBER)", {}, ""},
      {"ALTER TABLE KELDO.UMA DROP COLUMN A", {}, "error: ORA-12983"},
      {"SELECT TO_CHAR(1234.15, '9G999D99', 'NLS_NUMERIC_CHARACTERS = ''1,''') X FROM DUAL", {}, "error: ORA-12702"},
      {"SELECT TO_CHAR(1234.15, '9G999D99', 'NLS_NUMERIC_CHARACTERS = ''-.''') X FROM DUAL", {}, "error: ORA-12702"},
  });
  // The table made from a query declares the query's types: a date stays a date.
  auto copy = connection->Prepare("SELECT CODIGO, DIA, AMANHA, NOME, DOBRO FROM KELDO.COPIA WHERE CODIGO = 1");
  ASSERT_TRUE(copy->Step());
  const char* const declared[] = {"NUMBER(4)", "DATE", "DATE", "VARCHAR2(20)", "NUMBER"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(copy->ColumnDeclType(k), declared[k]) << k;
  EXPECT_EQ(copy->ColumnReal(2), 45001);
  copy.reset();
  // A column there is not is named once quoted, as the statement wrote it.
  for (const auto& [column, named] : {std::pair{"ZZ", "\"ZZ\""}, {"zz", "\"ZZ\""}, {"\"zz\"", "\"zz\""}}) {
    try {
      connection->Execute(std::string("ALTER TABLE KELDO.TESTE2 DROP COLUMN ") + column);
      ADD_FAILURE() << "dropped a column there is not: " << column;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("ORA-00904: ") + named + ": invalid identifier");
    }
  }
}

// Every comparison of two CHAR values (literals, casts to CHAR, CHAR
// columns) is blank-padded, as Oracle's: IN, BETWEEN, DECODE, a simple
// CASE and NULLIF as =; beside a VARCHAR2 it stays unpadded. NULLIF gives
// its first value as it was.
TEST_F(OracleDialectTest, EveryComparisonOfCharValuesIsBlankPadded) {
  Check({
      {"CREATE TABLE KELDO.TC (C CHAR(1), V VARCHAR2(3))", {}, ""},
      {"INSERT INTO KELDO.TC VALUES ('x', 'x')", {}, ""},
      {"SELECT CASE WHEN 'a' IN ('a ', 'b') THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT CASE WHEN 'a' NOT IN ('a  ') THEN 1 ELSE 0 END X FROM DUAL", {}, "0"},
      {"SELECT CASE WHEN CAST('a' AS CHAR(3)) IN ('b', 'a') THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT CASE WHEN 'b' BETWEEN 'b ' AND 'b  ' THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT DECODE('a', 'b', 2, 'a ', 1, 0) X FROM DUAL", {}, "1"},
      {"SELECT CASE 'a' WHEN 'b' THEN 2 WHEN 'a ' THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT CASE WHEN NULLIF('a', 'a ') IS NULL THEN 1 ELSE 0 END X FROM DUAL", {}, "1"},
      {"SELECT NULLIF('a', 'b ') X FROM DUAL", {}, "'a'"},
      {"SELECT COUNT(*) N FROM KELDO.TC WHERE C = 'x '", {}, "1"},
      {"SELECT COUNT(*) N FROM KELDO.TC WHERE C IN ('y', 'x  ')", {}, "1"},
      {"SELECT DECODE(C, 'x ', 1, 0) X FROM KELDO.TC", {}, "1"},
      {"SELECT CASE C WHEN 'x ' THEN 1 ELSE 0 END X FROM KELDO.TC", {}, "1"},
      {"SELECT COUNT(*) N FROM KELDO.TC WHERE V = 'x '", {}, "0"},
      {"SELECT COUNT(*) N FROM KELDO.TC WHERE V IN ('x ')", {}, "0"},
      {"SELECT DECODE(V, 'x ', 1, 0) X FROM KELDO.TC", {}, "0"},
  });
}

// The plug-ins look their user up by UPPER(username) = UPPER(:username):
// a plain index of the upper-cased copy the table keeps serves it, with
// Oracle's UPPER (accented letters too), through every write of the name;
// UPPER of a column no table keeps so, or of a query's column, is UPPER.
TEST_F(OracleDialectTest, TheUserLookUpIsServedByAnIndex) {
  const std::string look_up =
      "SELECT CODIGO_FUNCIONARIO FROM KELDO_RH.FUNCIONARIO WHERE UPPER(username) = UPPER(:username)";
  auto statement = connection->Prepare(look_up);
  std::string plan;
  sqlite3_stmt* explain = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), ("EXPLAIN QUERY PLAN " + statement->SqliteText()).c_str(), -1, &explain,
                               nullptr),
            SQLITE_OK);
  while (sqlite3_step(explain) == SQLITE_ROW) plan += reinterpret_cast<const char*>(sqlite3_column_text(explain, 3));
  sqlite3_finalize(explain);
  EXPECT_NE(plan.find("USING INDEX KELDO_RH__FUNCIONARIO_USERNAME_UPPER"), std::string::npos) << plan;
  statement.reset();

  connection->Execute("INSERT INTO KELDO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'UM', 'josé')");
  connection->Execute("INSERT INTO KELDO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (2, 'DOIS', 'Ana')");
  Check({
      {look_up.c_str(), {"JOSÉ"}, "1"},
      {look_up.c_str(), {"ana"}, "2"},
      {"SELECT F.CODIGO_FUNCIONARIO FROM KELDO_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = 'JOSÉ'", {}, "1"},
      {"SELECT UPPER(USERNAME) U FROM (SELECT USERNAME FROM KELDO_RH.FUNCIONARIO) WHERE USERNAME = 'Ana'", {}, "'ANA'"},
      {"SELECT UPPER(NOME) U FROM KELDO.TESTE WHERE CODIGO = 2", {}, "'DOIS'"},
  });
  connection->Execute("UPDATE KELDO_RH.FUNCIONARIO SET USERNAME = 'maría' WHERE CODIGO_FUNCIONARIO = 2");
  connection->Execute("UPDATE KELDO_RH.FUNCIONARIO SET \"USERNAME$UPPER\" = 'X' WHERE CODIGO_FUNCIONARIO = 1");
  Check({
      {look_up.c_str(), {"MARÍA"}, "2"},
      {look_up.c_str(), {"ana"}, ""},
      {look_up.c_str(), {"José"}, "1"},
  });
}

}  // namespace
}  // namespace keldo
