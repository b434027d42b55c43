// The connection on a memory database laid out as the KELDO database is:
// tables SCHEMA__NAME, the routines the database side would register stubbed.
#include "platform/db/sqlite/Connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

void StubSysdate(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, 45356.75); }
void StubUser(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_text(ctx, "KELDO_TESTE", -1, SQLITE_STATIC); }
void StubNextval(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* counter = static_cast<int64_t*>(sqlite3_user_data(ctx));
  sqlite3_result_int64(ctx, ++*counter);
}
void StubSetEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3* db = sqlite3_context_db_handle(ctx);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "UPDATE KELDO__KELDO_SESSION SET N_VALUE = ?1 WHERE NAME = 'EMPRESA'", -1, &stmt, nullptr);
  sqlite3_bind_value(stmt, 1, argv[0]);
  sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  sqlite3_result_null(ctx);
}
void StubFailing(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_error(ctx, "ORA-20001: CTB_ONLINE conta sem rateio", -1);
}

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = SqliteConnection::Open(":memory:");
    sqlite3* handle = db->Handle();
    RegisterOracleBuiltins(handle);
    sqlite3_create_function(handle, "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, StubSysdate, nullptr, nullptr);
    sqlite3_create_function(handle, "ORA_USER", 0, SQLITE_UTF8, nullptr, StubUser, nullptr, nullptr);
    sqlite3_create_function(handle, "ORA_NEXTVAL", 1, SQLITE_UTF8, &sequence, StubNextval, nullptr, nullptr);
    sqlite3_create_function(handle, "ORA_NEXTVAL", 3, SQLITE_UTF8, &sequence, StubNextval, nullptr, nullptr);
    sqlite3_create_function(handle, "KELDO__PKG_KELDO__SET_EMPRESA", 1, SQLITE_UTF8, nullptr, StubSetEmpresa, nullptr,
                            nullptr);
    sqlite3_create_function(handle, "KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, SQLITE_UTF8,
                            nullptr, StubFailing, nullptr, nullptr);
    for (const char* sql : {
             "CREATE TABLE DUAL (DUMMY VARCHAR2(1))",
             "INSERT INTO DUAL VALUES ('X')",
             "CREATE TABLE KELDO__KELDO_SESSION (NAME VARCHAR2(30) PRIMARY KEY, N_VALUE NUMBER, C_VALUE VARCHAR2(200))",
             "INSERT INTO KELDO__KELDO_SESSION VALUES ('EMPRESA', 0, NULL)",
             "CREATE TABLE KELDO_MAT__MATERIAL (CODIGO_MATERIAL NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60) NOT NULL,"
             " DATA_VISTO DATE, LOGOTIPO BLOB)",
             "CREATE TABLE KELDO_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER(10) NOT NULL REFERENCES KELDO_MAT__MATERIAL,"
             " CODIGO_ALMOXARIFADO NUMBER(4), ATIVO NUMBER(1), SALDO NUMBER(15,4))",
             "CREATE UNIQUE INDEX KELDO_MAT__UK_ESTOQUE ON KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)",
             "CREATE VIEW KELDO_MAT__V_ESTOQUE AS SELECT E.*, M.NOME FROM KELDO_MAT__ESTOQUE E, KELDO_MAT__MATERIAL M"
             " WHERE M.CODIGO_MATERIAL = E.CODIGO_MATERIAL",
             "INSERT INTO KELDO_MAT__MATERIAL VALUES (1, 'PARAFUSO', 45000.5, NULL)",
             "INSERT INTO KELDO_MAT__MATERIAL VALUES (2, 'PORCA', NULL, NULL)",
             "INSERT INTO KELDO_MAT__MATERIAL VALUES (3, 'arruela', NULL, NULL)",
             "INSERT INTO KELDO_MAT__ESTOQUE VALUES (1, 10, 1, 5.5)",
             "INSERT INTO KELDO_MAT__ESTOQUE VALUES (2, 10, 0, 7)",
         }) {
      ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
  }

  // The rows of a statement as text, columns joined by '|', NULL as "<null>".
  std::vector<std::string> Rows(const std::string& oracle) {
    auto q = db->Prepare(oracle);
    std::vector<std::string> rows;
    while (q->Step()) {
      std::string row;
      for (int c = 0; c < q->ColumnCount(); ++c) {
        if (c) row += '|';
        row += q->ColumnKindOf(c) == ColumnKind::Null ? std::string("<null>") : std::string(q->ColumnText(c));
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::string ErrorOf(const std::string& oracle) {
    try {
      db->Execute(oracle);
    } catch (const EDatabaseError& error) {
      return error.what();
    }
    return "no error";
  }

  int StatementCount() {
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db->Handle(), nullptr); s; s = sqlite3_next_stmt(db->Handle(), s)) ++count;
    return count;
  }

  int64_t sequence = 0;
  std::unique_ptr<SqliteConnection> db;
};

TEST_F(ConnectionTest, BindsByNameAndPositionWithOneValueForARepeatedName) {
  auto q = db->Prepare("select m.codigo_material, Nome from keldo_mat.material m where m.codigo_material = :Codigo "
                       "or (m.codigo_material = :CODIGO + 1 and :2 = 'x')");
  ASSERT_EQ(q->ParameterNames(), (std::vector<std::string>{"CODIGO", "2"}));
  EXPECT_EQ(q->ParameterIndex("codigo"), 0);
  EXPECT_EQ(q->ParameterIndex(":Codigo"), 0);
  EXPECT_EQ(q->ParameterIndex("2"), 1);
  EXPECT_EQ(q->ParameterIndex("other"), -1);
  q->BindInteger(0, 1);
  q->BindText(1, "x");
  std::vector<std::string> names;
  while (q->Step()) names.emplace_back(q->ColumnText(1));
  EXPECT_EQ(names, (std::vector<std::string>{"PARAFUSO", "PORCA"}));
  q->Reset();
  q->BindText(1, "y");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnText(1), "PARAFUSO");
  EXPECT_FALSE(q->Step());
  EXPECT_THROW(q->BindInteger(2, 1), EDatabaseError);
}

TEST_F(ConnectionTest, AnEmptyTextIsBoundAsNull) {
  db->Execute("CREATE TABLE KELDO__T (A VARCHAR2(10))");
  auto insert = db->Prepare("insert into keldo.t (a) values (:a)");
  insert->BindText(0, "");
  EXPECT_FALSE(insert->Step());
  EXPECT_EQ(insert->Changes(), 1);
  EXPECT_EQ(Rows("select count(*) n from keldo.t where a is null"), std::vector<std::string>{"1"});
}

TEST_F(ConnectionTest, ReportsColumnsAsOracleDoesWithTypesThroughViewsAndDerivedTables) {
  auto q = db->Prepare("SELECT T.*, sysdate, nvl(t.saldo, 0) FROM (SELECT v.codigo_material, v.nome material, v.saldo, "
                       "e.ativo \"Ativo\" FROM keldo_mat.v_estoque v, keldo_mat.estoque e WHERE e.codigo_material = "
                       "v.codigo_material) T");
  std::vector<std::string> names, types;
  for (int c = 0; c < q->ColumnCount(); ++c) {
    names.push_back(q->ColumnName(c));
    types.push_back(q->ColumnDeclType(c));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"CODIGO_MATERIAL", "MATERIAL", "SALDO", "Ativo", "SYSDATE", "NVL(T.SALDO,0)"}));
  // Expressions have the type Oracle gives them.
  EXPECT_EQ(types, (std::vector<std::string>{"NUMBER(10)", "VARCHAR2(60)", "NUMBER(15,4)", "NUMBER(1)", "DATE", "NUMBER"}));
}

TEST_F(ConnectionTest, OuterJoinsGiveOracleRows) {
  // Material 3 has no stock row: kept by the outer join, dropped again by a
  // plain condition on the optional side, which makes the join inner.
  EXPECT_EQ(Rows("select m.codigo_material, e.saldo from keldo_mat.estoque e, keldo_mat.material m "
                 "where m.codigo_material = e.codigo_material(+) order by 1"),
            (std::vector<std::string>{"1|5.5", "2|7", "3|<null>"}));
  EXPECT_EQ(Rows("select m.codigo_material, e.saldo from keldo_mat.estoque e, keldo_mat.material m "
                 "where m.codigo_material = e.codigo_material(+) and e.ativo(+) = 1 order by 1"),
            (std::vector<std::string>{"1|5.5", "2|<null>", "3|<null>"}));
  EXPECT_EQ(Rows("select m.codigo_material from keldo_mat.estoque e, keldo_mat.material m "
                 "where m.codigo_material = e.codigo_material(+) and e.ativo = 1"),
            std::vector<std::string>{"1"});
}

TEST_F(ConnectionTest, ConcatenationSkipsNullsAndLikeIsCaseSensitive) {
  EXPECT_EQ(Rows("select '(' || to_char(codigo_material, '09') || ') ' || data_visto || nome n from keldo_mat.material "
                 "where nome like 'P%' order by 1"),
            (std::vector<std::string>{"( 01) 15/03/2023PARAFUSO", "( 02) PORCA"}));
  EXPECT_EQ(Rows("select null || '' x from dual"), std::vector<std::string>{"<null>"});
  // Oracle computes 1 + 2 before concatenating, and the sum after it.
  EXPECT_EQ(Rows("select 1 + 2 || 'a' x, 1 || 2 + 3 y from dual"), std::vector<std::string>{"3a|15"});
}

TEST_F(ConnectionTest, RunsBlocksAsASeriesOfStatements) {
  auto block = db->Prepare("BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:empresa);DELETE keldo_mat.estoque WHERE saldo > "
                           ":Empresa;END;");
  ASSERT_EQ(block->ParameterNames(), std::vector<std::string>{"EMPRESA"});
  block->BindReal(0, 6);
  EXPECT_FALSE(block->Step());
  EXPECT_EQ(block->Changes(), 1);
  EXPECT_EQ(Rows("select n_value from keldo.keldo_session where name = 'EMPRESA'"), std::vector<std::string>{"6"});
  EXPECT_EQ(Rows("select count(*) from keldo_mat.estoque"), std::vector<std::string>{"1"});
  // SET ROLE is accepted and does nothing.
  EXPECT_EQ(ErrorOf("SET ROLE KELDO_USER IDENTIFIED BY KRW390246153M5PUD7384BZ906527"), "no error");
}

// A block is all or nothing: one that ends with an error undoes its own
// work and only that, as Oracle rolls an anonymous block back to where it
// began, in a transaction or out of one.
TEST_F(ConnectionTest, AFailingBlockLeavesNothingOfItsWork) {
  const std::string first = "INSERT INTO keldo_mat.material (codigo_material, nome) VALUES (7, 'X');";
  const struct {
    std::string block;
    const char* error;
  } cases[] = {
      {"BEGIN " + first + " INSERT INTO keldo_mat.material (codigo_material, nome) VALUES (8, NULL); END;",
       "ORA-01400: cannot insert NULL into (\"KELDO_MAT\".\"MATERIAL\".\"NOME\")"},
      {"BEGIN " + first + " KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;",
       "ORA-20001: CTB_ONLINE conta sem rateio"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.block), c.error);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"3"}) << c.block;

    db->StartTransaction();
    db->Execute("INSERT INTO keldo_mat.material (codigo_material, nome) VALUES (5, 'Y')");
    EXPECT_EQ(ErrorOf(c.block), c.error);
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"4"}) << c.block;
    db->Rollback();
  }
  // One that succeeds out of a transaction is committed, and leaves none open.
  db->Execute("BEGIN " + first + " DELETE keldo_mat.estoque WHERE codigo_material = 2; END;");
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"4"});
  EXPECT_EQ(Rows("select count(*) from keldo_mat.estoque"), std::vector<std::string>{"1"});
}

// A COMMIT or ROLLBACK inside a block ends the transaction, as on Oracle,
// and what follows it in the block is a new one: inside the caller's
// transaction that one stays open for the caller's Commit or Rollback; an
// error after the COMMIT undoes only the work done since it.
TEST_F(ConnectionTest, ACommitOrRollbackInsideABlockEndsTheTransactionAndTheRestIsANewOne) {
  auto insert = [](int code, const char* name) {
    return "INSERT INTO keldo_mat.material (codigo_material, nome) VALUES (" + std::to_string(code) + ", " + name + ");";
  };
  const std::string failing = insert(9, "NULL");
  const struct Case {
    const char* name;
    bool in_transaction;  // the caller's, with material 5 inserted before the block
    std::string body;
    bool fails;
    bool open_after;      // a transaction is open after the block
    const char* then;     // what the caller does then: "commit", "rollback" or ""
    std::vector<std::string> codes;
  } cases[] = {
      {"commit, then the caller's rollback", true, insert(7, "'A'") + " COMMIT; " + insert(8, "'B'"), false, true,
       "rollback", {"1", "2", "3", "5", "7"}},
      {"commit, then the caller's commit", true, insert(7, "'A'") + " COMMIT; " + insert(8, "'B'"), false, true,
       "commit", {"1", "2", "3", "5", "7", "8"}},
      {"rollback, then the caller's commit", true, insert(7, "'A'") + " ROLLBACK; " + insert(8, "'B'"), false, true,
       "commit", {"1", "2", "3", "8"}},
      {"rollback, then the caller's rollback", true, insert(7, "'A'") + " ROLLBACK; " + insert(8, "'B'"), false, true,
       "rollback", {"1", "2", "3"}},
      {"commit at the end", true, insert(7, "'A'") + " COMMIT;", false, false, "rollback", {"1", "2", "3", "5", "7"}},
      {"a failure after the commit", true, insert(7, "'A'") + " COMMIT; " + insert(8, "'B'") + " " + failing, true,
       false, "rollback", {"1", "2", "3", "5", "7"}},
      {"out of a transaction, commit", false, insert(7, "'A'") + " COMMIT; " + insert(8, "'B'"), false, false, "",
       {"1", "2", "3", "7", "8"}},
      {"commit work, then the caller's rollback", true, insert(7, "'A'") + " COMMIT WORK; " + insert(8, "'B'"), false,
       true, "rollback", {"1", "2", "3", "5", "7"}},
      {"rollback work, then the caller's commit", true, insert(7, "'A'") + " rollback work; " + insert(8, "'B'"), false,
       true, "commit", {"1", "2", "3", "8"}},
      {"out of a transaction, commit work at the end", false, insert(7, "'A'") + " commit work;", false, false, "",
       {"1", "2", "3", "7"}},
      {"out of a transaction, a failure after the commit", false,
       insert(7, "'A'") + " COMMIT; " + insert(8, "'B'") + " " + failing, true, false, "", {"1", "2", "3", "7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.in_transaction) {
      db->StartTransaction();
      db->Execute(insert(5, "'Y'").substr(0, insert(5, "'Y'").size() - 1));
    }
    const std::string error = ErrorOf("BEGIN " + c.body + " END;");
    EXPECT_EQ(error.rfind("ORA-01400", 0) == 0, c.fails) << error;
    EXPECT_EQ(db->InTransaction(), c.open_after);
    if (std::string(c.then) == "commit") db->Commit();
    if (std::string(c.then) == "rollback") db->Rollback();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Rows("select codigo_material from keldo_mat.material order by 1"), c.codes);
    db->Execute("DELETE keldo_mat.material WHERE codigo_material > 3");
  }
}

TEST_F(ConnectionTest, SequencesTakeTheDatabaseValue) {
  EXPECT_EQ(Rows("SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL \"NUMERO\" FROM DUAL"), std::vector<std::string>{"1"});
  // With KELDO_SEQUENCES the database says which sequences exist.
  db->Execute("CREATE TABLE KELDO_SEQUENCES (NAME VARCHAR2(61) PRIMARY KEY, LAST_VALUE NUMBER)");
  db->Execute("INSERT INTO KELDO_SEQUENCES VALUES ('KELDO_MAT.SQ_SOLICITACAO_COMPRA', 0)");
  EXPECT_EQ(Rows("SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL N FROM DUAL"), std::vector<std::string>{"2"});
  EXPECT_EQ(ErrorOf("SELECT KELDO_MAT.SQ_OUTRA.NEXTVAL FROM DUAL"), "ORA-02289: sequence does not exist");
}

TEST_F(ConnectionTest, WordsErrorsAsOracle) {
  const struct {
    const char* oracle;
    const char* message;
  } cases[] = {
      {"insert into keldo_mat.material (codigo_material, nome) values (1, 'X')",
       "ORA-00001: unique constraint (KELDO_MAT.MATERIAL) violated"},
      {"insert into keldo_mat.estoque values (1, 10, 1, 0)", "ORA-00001: unique constraint (KELDO_MAT.UK_ESTOQUE) violated"},
      {"insert into keldo_mat.material (codigo_material, nome) values (9, '')",
       "ORA-01400: cannot insert NULL into (\"KELDO_MAT\".\"MATERIAL\".\"NOME\")"},
      {"update keldo_mat.material set nome = null where codigo_material = 1",
       "ORA-01407: cannot update (\"KELDO_MAT\".\"MATERIAL\".\"NOME\") to NULL"},
      {"insert into keldo_mat.estoque values (99, 10, 1, 0)",
       "ORA-02291: integrity constraint (KELDO_MAT.ESTOQUE) violated - parent key not found"},
      {"delete keldo_mat.material where codigo_material = 1",
       "ORA-02292: integrity constraint (KELDO_MAT.MATERIAL) violated - child record found"},
      {"select * from keldo_mat.nada", "ORA-00942: table or view does not exist"},
      {"select m.nada from keldo_mat.material m", "ORA-00904: \"M\".\"NADA\": invalid identifier"},
      // A double-quoted word is a name, never a string, as on Oracle.
      {"select nome from keldo_mat.material order by \"MISSING\"", "ORA-00904: \"MISSING\": invalid identifier"},
      {"select nome from keldo_mat.material where nome = \"PARAFUSO\"",
       "ORA-00904: \"PARAFUSO\": invalid identifier"},
      {"select keldo.pkg_nada.f(1) from dual", "ORA-00904: \"KELDO\".\"PKG_NADA\".\"F\": invalid identifier"},
      {"BEGIN KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;", "ORA-20001: CTB_ONLINE conta sem rateio"},
      {"select to_number('x') from dual", "ORA-01722: invalid number"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.oracle), c.message) << c.oracle;
  // A failed statement leaves the connection usable and the data as it was.
  EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"3"});
}

TEST_F(ConnectionTest, HandsOutACachedStatementOnlyWhenItIsFree) {
  const std::string text = "select nome from keldo_mat.material where codigo_material = :c";
  auto first = db->Prepare(text);
  first->BindInteger(0, 1);
  ASSERT_TRUE(first->Step());
  // The same text while the first is held: a statement of its own.
  auto second = db->Prepare(text);
  second->BindInteger(0, 2);
  ASSERT_TRUE(second->Step());
  EXPECT_EQ(first->ColumnText(0), "PARAFUSO");
  EXPECT_EQ(second->ColumnText(0), "PORCA");
  const int held = StatementCount();
  first.reset();
  // Given back, reset and without bindings, it serves the next Prepare.
  auto third = db->Prepare(text);
  EXPECT_EQ(StatementCount(), held);
  EXPECT_TRUE(third->Step() == false);
  third->BindInteger(0, 3);
  third->Reset();
  ASSERT_TRUE(third->Step());
  EXPECT_EQ(third->ColumnText(0), "arruela");
  // Many different texts stay within the cache's bounds.
  for (int i = 0; i < 2000; ++i) db->Prepare("select " + std::to_string(i) + " x from dual");
  EXPECT_LT(StatementCount(), 300);
}

TEST_F(ConnectionTest, APooledStatementComesBackAsIfNew) {
  const std::string select = "select codigo_material from keldo_mat.material where codigo_material >= :c order by 1";
  auto q = db->Prepare(select);
  SqliteStatement* object = q.get();
  q->BindInteger(0, 1);
  ASSERT_TRUE(q->Step());
  // Given back between rows, with a binding: the next Prepare of the text
  // gets the same object, before its first row and with NULL bound.
  q.reset();
  q = db->Prepare(select);
  EXPECT_EQ(q.get(), object);
  EXPECT_FALSE(q->Step());
  q->BindInteger(0, 2);
  q->Reset();
  std::vector<std::string> codes;
  while (q->Step()) codes.emplace_back(q->ColumnText(0));
  EXPECT_EQ(codes, (std::vector<std::string>{"2", "3"}));
  // A pooled statement reports no changes of the run before it.
  const std::string update = "update keldo_mat.material set data_visto = :d where codigo_material = 3";
  auto u = db->Prepare(update);
  u->BindReal(0, 45001);
  EXPECT_FALSE(u->Step());
  EXPECT_EQ(u->Changes(), 1);
  u.reset();
  u = db->Prepare(update);
  EXPECT_EQ(u->Changes(), 0);
  EXPECT_FALSE(u->Step());
  EXPECT_EQ(Rows("select count(data_visto) from keldo_mat.material"), std::vector<std::string>{"1"});
}

TEST(ConnectionOpenTest, AStatementMayOutliveItsConnection) {
  auto db = SqliteConnection::Open(":memory:");
  db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  db->Execute("INSERT INTO DUAL VALUES ('X')");
  auto kept = db->Prepare("select dummy from dual");
  auto idle = db->Prepare("select 1 from dual");
  idle.reset();
  db.reset();
  ASSERT_TRUE(kept->Step());
  EXPECT_EQ(kept->ColumnText(0), "X");
  // The last statement closes the handle; the sanitizers watch the pool go.
  kept.reset();
}

TEST_F(ConnectionTest, ATranslationFollowsSchemaChanges) {
  EXPECT_EQ(ErrorOf("select x from keldo_mat.nova"), "ORA-00942: table or view does not exist");
  db->Execute("CREATE TABLE KELDO_MAT__NOVA (X NUMBER)");
  db->Execute("INSERT INTO KELDO_MAT__NOVA VALUES (4)");
  EXPECT_EQ(Rows("select keldo_mat.nova.x from keldo_mat.nova"), std::vector<std::string>{"4"});
  // Created on the shared handle behind the connection's back, after the schema was read.
  ASSERT_EQ(sqlite3_exec(db->Handle(), "CREATE TABLE KELDO_MAT__OUTRA (W NUMBER); INSERT INTO KELDO_MAT__OUTRA VALUES (8)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(Rows("select keldo_mat.outra.w from keldo_mat.outra"), std::vector<std::string>{"8"});
  // A pooled statement does not keep the columns of the old schema.
  EXPECT_EQ(db->Prepare("select * from keldo_mat.nova")->ColumnCount(), 1);
  db->Execute("ALTER TABLE KELDO_MAT__NOVA ADD Y VARCHAR2(5)");
  auto q = db->Prepare("select * from keldo_mat.nova");
  ASSERT_EQ(q->ColumnCount(), 2);
  EXPECT_EQ(q->ColumnDeclType(1), "VARCHAR2(5)");
  q.reset();
  // Changed on the shared handle behind the connection's back: SQLite prepares
  // the pooled statement again at its first step, and the columns follow.
  ASSERT_EQ(sqlite3_exec(db->Handle(), "ALTER TABLE KELDO_MAT__NOVA ADD COLUMN Z DATE", nullptr, nullptr, nullptr), SQLITE_OK);
  q = db->Prepare("select * from keldo_mat.nova");
  ASSERT_TRUE(q->Step());
  ASSERT_EQ(q->ColumnCount(), 3);
  EXPECT_EQ(q->ColumnName(2), "Z");
}

TEST_F(ConnectionTest, TransactionsFollowTheHandle) {
  EXPECT_FALSE(db->InTransaction());
  db->StartTransaction();
  EXPECT_TRUE(db->InTransaction());
  EXPECT_THROW(db->StartTransaction(), EDatabaseError);
  db->Execute("delete keldo_mat.estoque");
  db->Rollback();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows("select count(*) from keldo_mat.estoque"), std::vector<std::string>{"2"});
  // A transaction the host opened on the shared handle is seen as one.
  ASSERT_EQ(sqlite3_exec(db->Handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(db->InTransaction());
  db->Execute("delete keldo_mat.estoque where codigo_material = 2");
  db->Commit();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows("select count(*) from keldo_mat.estoque"), std::vector<std::string>{"1"});
  // Oracle commits and rolls back without complaint when nothing is pending,
  // also by its statements.
  EXPECT_NO_THROW(db->Commit());
  EXPECT_NO_THROW(db->Rollback());
  for (const char* statement : {"COMMIT", "commit work", "ROLLBACK", "rollback work"}) {
    EXPECT_EQ(ErrorOf(statement), "no error") << statement;
  }
  EXPECT_FALSE(db->InTransaction());
}

// A transaction takes SQLite's write lock at its first write, never on
// reads alone: until then each read runs on its own, as outside one. What
// counts as its first write: a data statement, DDL, a block (its routines may
// write), a savepoint. A COMMIT or ROLLBACK of one that never wrote does
// nothing, as the connection's own Commit and Rollback.
TEST_F(ConnectionTest, ATransactionTakesTheWriteLockAtItsFirstWrite) {
  sqlite3* handle = db->Handle();
  auto physical = [&] { return sqlite3_txn_state(handle, "main"); };
  const struct Case {
    const char* first;  // the first statement after the reads
    int state;          // SQLite's transaction state after it
    bool open;          // InTransaction after it
    int materials;      // after a rollback by the caller
  } cases[] = {
      {"select nome from keldo_mat.material where codigo_material = 2", SQLITE_TXN_NONE, true, 3},
      {"insert into keldo_mat.material (codigo_material, nome) values (7, 'A')", SQLITE_TXN_WRITE, true, 3},
      {"update keldo_mat.material set nome = 'B' where codigo_material = 99", SQLITE_TXN_WRITE, true, 3},
      {"delete keldo_mat.material where codigo_material = 3", SQLITE_TXN_WRITE, true, 3},
      {"BEGIN KELDO.PKG_KELDO.SET_EMPRESA(4); END;", SQLITE_TXN_WRITE, true, 3},
      {"savepoint antes", SQLITE_TXN_WRITE, true, 3},
      {"commit", SQLITE_TXN_NONE, false, 3},
      {"commit work", SQLITE_TXN_NONE, false, 3},
      {"rollback", SQLITE_TXN_NONE, false, 3},
      {"rollback work", SQLITE_TXN_NONE, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    db->StartTransaction();
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"3"});
    EXPECT_EQ(physical(), SQLITE_TXN_NONE);
    EXPECT_TRUE(sqlite3_get_autocommit(handle));
    EXPECT_EQ(ErrorOf(c.first), "no error");
    EXPECT_EQ(physical(), c.state);
    EXPECT_EQ(db->InTransaction(), c.open);
    db->Rollback();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(sqlite3_get_autocommit(handle));
    EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{std::to_string(c.materials)});
    EXPECT_EQ(Rows("select n_value from keldo.keldo_session where name = 'EMPRESA'"), std::vector<std::string>{"0"});
    EXPECT_EQ(ErrorOf("select x from keldo_mat.nova"), "ORA-00942: table or view does not exist");
  }

  // After the first write the transaction reads its own work, and commits it.
  db->StartTransaction();
  db->Execute("insert into keldo_mat.material (codigo_material, nome) values (7, 'A')");
  EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"4"});
  db->Execute("commit");
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(physical(), SQLITE_TXN_NONE);
  EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"4"});

  // A first write that fails leaves the transaction open, with nothing in it.
  db->StartTransaction();
  EXPECT_EQ(ErrorOf("insert into keldo_mat.material (codigo_material, nome) values (7, 'B')"),
            "ORA-00001: unique constraint (KELDO_MAT.MATERIAL) violated");
  EXPECT_TRUE(db->InTransaction());
  db->Execute("insert into keldo_mat.material (codigo_material, nome) values (8, 'C')");
  db->Rollback();
  EXPECT_EQ(Rows("select count(*) from keldo_mat.material"), std::vector<std::string>{"4"});

  // A block that fails as the first write undoes its own work, and the
  // transaction goes on: what it writes then is committed alone.
  db->StartTransaction();
  EXPECT_EQ(ErrorOf("BEGIN insert into keldo_mat.material (codigo_material, nome) values (9, 'D');"
                    " insert into keldo_mat.material (codigo_material, nome) values (10, NULL); END;"),
            "ORA-01400: cannot insert NULL into (\"KELDO_MAT\".\"MATERIAL\".\"NOME\")");
  EXPECT_TRUE(db->InTransaction());
  db->Execute("insert into keldo_mat.material (codigo_material, nome) values (11, 'E')");
  db->Commit();
  EXPECT_EQ(Rows("select codigo_material from keldo_mat.material where codigo_material > 3 order by 1"),
            (std::vector<std::string>{"7", "11"}));
}

// Oracle commits before and after a statement of DDL: a rollback after it
// undoes neither the DDL nor what the transaction wrote before it, nor
// what the host wrote in a transaction of its own on the handle.
TEST_F(ConnectionTest, DdlCommitsBeforeAndAfterItself) {
  db->StartTransaction();
  db->Execute("insert into keldo_mat.material (codigo_material, nome) values (7, 'A')");
  db->Execute("create table keldo_mat.nova (x number)");
  EXPECT_FALSE(db->InTransaction());
  db->Execute("insert into keldo_mat.material (codigo_material, nome) values (8, 'B')");
  db->Rollback();
  ASSERT_EQ(sqlite3_exec(db->Handle(), "BEGIN; INSERT INTO KELDO_MAT__MATERIAL VALUES (9, 'C', NULL, NULL)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  EXPECT_TRUE(db->InTransaction());
  db->Execute("drop table keldo_mat.nova");
  EXPECT_FALSE(db->InTransaction());
  EXPECT_TRUE(sqlite3_get_autocommit(db->Handle()));
  db->Rollback();
  EXPECT_EQ(Rows("select codigo_material from keldo_mat.material where codigo_material > 3 order by 1"),
            (std::vector<std::string>{"7", "8", "9"}));
  EXPECT_EQ(ErrorOf("select x from keldo_mat.nova"), "ORA-00942: table or view does not exist");
  // A transaction that never wrote is none to commit.
  db->StartTransaction();
  db->Execute("create table keldo_mat.nova (x number)");
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows("select count(*) from keldo_mat.nova"), std::vector<std::string>{"0"});
}

TEST_F(ConnectionTest, KeepsBlobsByteForByte) {
  const std::vector<unsigned char> bytes = {0x42, 0x4D, 0x00, 0xFF, 0x00, 0x10};
  auto update = db->Prepare("update keldo_mat.material set logotipo = :logo where codigo_material = 1");
  update->BindBlob(0, bytes);
  update->Step();
  auto q = db->Prepare("select logotipo from keldo_mat.material where codigo_material = 1");
  ASSERT_TRUE(q->Step());
  ASSERT_EQ(q->ColumnKindOf(0), ColumnKind::Blob);
  auto blob = q->ColumnBlob(0);
  EXPECT_EQ(std::vector<unsigned char>(blob.begin(), blob.end()), bytes);
  EXPECT_EQ(q->ColumnDeclType(0), "BLOB");
}

TEST_F(ConnectionTest, ReadsAWholeRowAsTheColumnAccessorsDo) {
  const std::vector<unsigned char> bytes = {0x00, 0x7F, 0xFF};
  auto update = db->Prepare("update keldo_mat.material set logotipo = :logo where codigo_material = 1");
  update->BindBlob(0, bytes);
  update->Step();
  auto q = db->Prepare(
      "select codigo_material, nome, data_visto, logotipo, 2.5 metade from keldo_mat.material "
      "order by codigo_material");
  std::vector<ColumnValue> row(static_cast<size_t>(q->ColumnCount()));
  int rows = 0;
  while (q->Step()) {
    ++rows;
    q->ReadRow(row);
    for (int c = 0; c < q->ColumnCount(); ++c) {
      const ColumnValue& value = row[static_cast<size_t>(c)];
      ASSERT_EQ(value.kind, q->ColumnKindOf(c)) << "row " << rows << " column " << c;
      switch (value.kind) {
        case ColumnKind::Integer:
          EXPECT_EQ(value.integer, q->ColumnInteger(c));
          break;
        case ColumnKind::Real:
          EXPECT_EQ(value.real, q->ColumnReal(c));
          break;
        case ColumnKind::Text:
          EXPECT_EQ(value.Text(), q->ColumnText(c));
          break;
        case ColumnKind::Blob: {
          auto blob = q->ColumnBlob(c);
          EXPECT_EQ(std::vector<unsigned char>(value.bytes.begin(), value.bytes.end()),
                    std::vector<unsigned char>(blob.begin(), blob.end()));
          break;
        }
        case ColumnKind::Null:
          break;
      }
    }
    if (rows == 1) {
      EXPECT_EQ(row[1].Text(), "PARAFUSO");
      EXPECT_EQ(std::vector<unsigned char>(row[3].bytes.begin(), row[3].bytes.end()), bytes);
      EXPECT_EQ(row[2].kind, ColumnKind::Real);
      EXPECT_EQ(row[4].kind, ColumnKind::Real);
    }
    if (rows == 2) {
      EXPECT_EQ(row[2].kind, ColumnKind::Null);
    }
  }
  EXPECT_EQ(rows, 3);

  auto one = db->Prepare("select codigo_material from keldo_mat.material");
  ASSERT_TRUE(one->Step());
  std::vector<ColumnValue> wrong(2);
  EXPECT_THROW(one->ReadRow(wrong), EDatabaseError);
}

TEST(ConnectionAdoptTest, LeavesAForeignHandleOpen) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
  {
    auto db = SqliteConnection::Adopt(handle);
    db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
    auto held = db->Prepare("select 1 x from dual");
    held.reset();
    // The host's handle reads double-quoted words as names too.
    EXPECT_THROW(db->Execute("select \"X\" from dual"), EDatabaseError);
  }
  // The adopted connection finalized its statements and left the handle open.
  EXPECT_EQ(sqlite3_next_stmt(handle, nullptr), nullptr);
  EXPECT_EQ(sqlite3_exec(handle, "SELECT * FROM DUAL", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_close(handle), SQLITE_OK);
  EXPECT_THROW(SqliteConnection::Adopt(nullptr), EDatabaseError);
}

TEST(ConnectionOpenTest, RefusesAPathItCannotOpen) {
  EXPECT_THROW(SqliteConnection::Open("/nonexistent/folder/keldo.db"), EDatabaseError);
}

}  // namespace
}  // namespace keldo
