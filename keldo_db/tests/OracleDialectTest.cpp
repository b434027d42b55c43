// The stand-in database answers as an Oracle server in a Brazilian session
// does: statements through the driver, in order, on one small table, each
// with the rows (or the error) Oracle gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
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
      std::string rows;
      while (statement->Step()) {
        if (!rows.empty()) rows += ";";
        for (int column = 0; column < statement->ColumnCount(); ++column) {
          if (column) rows += "|";
          char number[64];
          switch (statement->ColumnKindOf(column)) {
            case ColumnKind::Null:
              rows += "null";
              break;
            case ColumnKind::Integer:
              rows += std::to_string(statement->ColumnInteger(column));
              break;
            case ColumnKind::Real:
              std::snprintf(number, sizeof number, "%.15g", statement->ColumnReal(column));
              rows += number;
              break;
            default:
              rows += "'" + std::string(statement->ColumnText(column)) + "'";
          }
        }
      }
      return rows;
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
  Check({
      {"SELECT LAST_DAY(SYSDATE + 1e12) X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT TRUNC(1e15, 'MONTH') X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT TO_CHAR(1e300, 'DD/MM/YYYY') X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT ADD_MONTHS(-1e9, 1) X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT KELDO_MAT.CONSUMO_ACUMULADO(1, 1, 1e300, 'AT') X FROM DUAL", {}, "error: ORA-01841"},
      {"SELECT TO_CHAR(2958465, 'DD/MM/YYYY') X FROM DUAL", {}, "'31/12/9999'"},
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

}  // namespace
}  // namespace keldo
