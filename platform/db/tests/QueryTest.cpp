// Parameters, the database component and statements without rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

TEST(ParameterScanTest, FindsEachNameOnceAndSkipsWhatIsNoParameter) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"select * from t where a = :codigo and b = :CODIGO or c = :Codigo", {"codigo"}},
      {"select * from t where a = :1", {"1"}},
      {"select 'a:b', \"x:y\" from t -- :comentario\nwhere d = to_date(:data, 'hh24:mi') /* :nao */", {"data"}},
      {"BEGIN x := :valor; END;", {"valor"}},
      {"select :OLD_ID, :id from t where n = :numero_solicitacao", {"OLD_ID", "id", "numero_solicitacao"}},
      {"select 'it''s :no' from t where a = :sim", {"sim"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanParameterNames(c.text), c.names);
  }
  EXPECT_TRUE(IsOnlyComments("/* inserido para permitir alterar */"));
  EXPECT_TRUE(IsOnlyComments("  -- nada\n /* nada */ "));
  EXPECT_FALSE(IsOnlyComments("/* x */ delete from t"));
}

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE EMPRESA (CODIGO_EMPRESA NUMBER(4), RAZAO_SOCIAL VARCHAR2(60), DATA DATE, LOGO BLOB)");
    db.ExecNative("INSERT INTO EMPRESA VALUES (1, 'Alfa', 45000.5, NULL), (2, 'Beta', 45001, NULL), (3, 'Gama', NULL, NULL)");
    q.SetName("Q_Empresa");
  }
  MemoryDatabase db;
  TQuery q;
};

TEST_F(QueryTest, ARepeatedNameTakesOneValueEverywhere) {
  SetSql(q, "SELECT CODIGO_EMPRESA FROM EMPRESA WHERE CODIGO_EMPRESA = :CODIGO OR CODIGO_EMPRESA = :codigo + 10");
  EXPECT_EQ(q.ParamCount(), 1);
  q.ParamByName("Codigo").SetAsInteger(2);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
}

TEST_F(QueryTest, PositionalParameters) {
  SetSql(q, "SELECT RAZAO_SOCIAL FROM EMPRESA WHERE CODIGO_EMPRESA = :1");
  ASSERT_EQ(q.ParamCount(), 1);
  q.Params()[0].SetAsString("3");  // bound as text, converted by the database
  q.Open();
  EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "Gama");
}

TEST_F(QueryTest, ChangingTheStatementClosesAndRereadsParametersKeepingValuesByName) {
  SetSql(q, "SELECT * FROM EMPRESA WHERE CODIGO_EMPRESA = :codigo AND RAZAO_SOCIAL <> :nome");
  q.ParamByName("codigo").SetAsInteger(1);
  q.ParamByName("nome").SetAsString("x");
  q.Open();
  q.SQL().Add("AND DATA > :data");
  EXPECT_FALSE(q.Active());
  ASSERT_EQ(q.ParamCount(), 3);
  EXPECT_EQ(q.Params()[0].AsInteger(), 1);
  EXPECT_EQ(q.Params()[1].AsString(), "x");
  EXPECT_FALSE(q.Params()[2].Bound());
  EXPECT_THROW(q.Open(), EDatabaseError);  // no value for :data
  try {
    q.Open();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Q_Empresa: No value for parameter 'data'");
  }
  q.ParamByName("DATA").SetAsDate(TDateTime(45000.9));  // the time is dropped: 45000 < 45000.5
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);

  q.SQL().Set(0, "SELECT * FROM EMPRESA WHERE CODIGO_EMPRESA >= :CODIGO");
  q.SQL().Delete(1);
  EXPECT_EQ(q.ParamCount(), 1);
  EXPECT_EQ(q.ParamByName("codigo").AsInteger(), 1);
  EXPECT_THROW(q.ParamByName("nome"), EDatabaseError);
}

TEST_F(QueryTest, ParameterValuesBindAsTheirTypes) {
  db.Exec("CREATE TABLE VALORES (T VARCHAR2(10), I NUMBER(9), F NUMBER(10,2), D DATE, B BLOB)");
  TQuery insert;
  SetSql(insert, "INSERT INTO VALORES VALUES (:t, :i, :f, :d, :b)");
  insert.ParamByName("t").SetAsString("");  // empty text is NULL, as Oracle keeps it
  insert.ParamByName("i").SetValue(Variant(int64_t{42}));
  insert.ParamByName("f").SetAsFloat(1.25);
  insert.ParamByName("d").SetAsDateTime(TDateTime(45000.25));
  const std::string path = (std::filesystem::temp_directory_path() / "keldo_db_param.bin").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string("\x01\x00\x02", 3);
  }
  insert.ParamByName("b").LoadFromFile(path);
  insert.ExecSQL();
  std::filesystem::remove(path);
  EXPECT_EQ(db.ScalarNative("SELECT COALESCE(T, 'null') || '|' || I || '|' || F || '|' || TO_CHAR(D, 'DD/MM/YYYY HH24:MI') || "
                      "'|' || hex(B) FROM VALORES"),
            "null|42|1.25|15/03/2023 06:00|010002");
  insert.ParamByName("i").Clear();
  insert.ExecSQL();
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM VALORES WHERE I IS NULL"), "1");
}

TEST_F(QueryTest, FindsItsDatabaseByNameIgnoringCase) {
  q.SetDatabaseName("DATA_BASE");
  q.SQL().SetText("SELECT COUNT(*) N FROM EMPRESA");
  q.Open();
  EXPECT_EQ(q.Database(), &db.Database());
  EXPECT_EQ(db.Database().DataSetCount(), 1);
  EXPECT_EQ(db.Database().DataSets(0), &q);

  TQuery lost;
  lost.SetDatabaseName("Outra_Base");
  lost.SQL().SetText("SELECT 1 FROM DUAL");
  EXPECT_THROW(lost.Open(), EDatabaseError);

  // Taking the handle away closes what runs on it.
  db.Database().SetHandle(nullptr);
  EXPECT_FALSE(q.Active());
  EXPECT_FALSE(db.Database().Connected());
  EXPECT_EQ(db.Database().DataSetCount(), 0);
}

TEST(DatabaseLifetimeTest, ADatabaseGoingFirstClosesItsQueriesWithoutTheirEvents) {
  auto memory = std::make_unique<MemoryDatabase>();
  memory->Exec("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  memory->Exec("INSERT INTO DUAL VALUES ('X')");
  TQuery q;
  SetSql(q, "SELECT 1 UM FROM DUAL");
  q.Open();
  q.BeforeClose = [](TDataSet&) { throw EDatabaseError("not while going"); };
  memory.reset();
  EXPECT_FALSE(q.Active());
  EXPECT_EQ(q.Database(), nullptr);
}

TEST_F(QueryTest, ExecSqlReportsRowsAndRefusesAnOpenQuery) {
  SetSql(q, "UPDATE EMPRESA SET RAZAO_SOCIAL = UPPER(RAZAO_SOCIAL) WHERE CODIGO_EMPRESA < :n");
  q.ParamByName("n").SetAsInteger(3);
  q.ExecSQL();
  EXPECT_EQ(q.RowsAffected(), 2);
  EXPECT_EQ(db.Scalar("SELECT RAZAO_SOCIAL FROM EMPRESA WHERE CODIGO_EMPRESA = 2"), "BETA");
  SetSql(q, "SELECT * FROM EMPRESA");
  q.Open();
  EXPECT_THROW(q.ExecSQL(), EDatabaseError);
}

TEST_F(QueryTest, TransactionsOfTheDatabaseComponent) {
  TDatabase& database = db.Database();
  EXPECT_FALSE(database.InTransaction());
  database.StartTransaction();
  EXPECT_TRUE(database.InTransaction());
  SetSql(q, "DELETE FROM EMPRESA");
  q.ExecSQL();
  database.Rollback();
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM EMPRESA"), "3");
  database.StartTransaction();
  q.ExecSQL();
  database.Commit();
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM EMPRESA"), "0");
}

TEST(DatabaseTest, AnOwnConnectionRunsTheSetUpHooksThenAfterConnect) {
  const std::string path = (std::filesystem::temp_directory_path() / "keldo_db_own.sqlite").string();
  std::filesystem::remove(path);
  std::vector<std::string> log;
  TDatabase::SetConnectionSetup([&](TDatabase& database, sqlite3* handle) {
    log.push_back("setup");
    EXPECT_NE(handle, nullptr);
    SqliteConnection::Adopt(handle)->Execute("CREATE TABLE SESSAO (EMPRESA NUMBER(4))");
  });
  sqlite3* torn_down = nullptr;
  TDatabase::SetConnectionTeardown([&](TDatabase& database, sqlite3* handle) {
    log.push_back("teardown");
    EXPECT_EQ(database.DataSetCount(), 0);
    torn_down = handle;
  });
  {
    TDatabase database;
    database.SetDatabaseName("Data_Base");
    database.Params().Add("SERVER NAME=" + path);
    database.Params().Add("DEFAULT COMPANY=7");
    database.OnOpenConnection = [&](TDatabase&, sqlite3*) { log.push_back("open"); };
    database.AfterConnect = [&](TDatabase& self) {
      log.push_back("after");
      TQuery set_company;  // a query on the database being connected
      SetSql(set_company, "INSERT INTO SESSAO VALUES (:empresa)");
      set_company.ParamByName("empresa").SetAsFloat(std::stod(self.Params().Values("DEFAULT COMPANY")));
      set_company.ExecSQL();
    };
    TQuery q;
    SetSql(q, "SELECT EMPRESA FROM SESSAO");
    q.Open();  // connects on demand
    EXPECT_EQ(q.FieldByName("EMPRESA").AsInteger(), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "open", "after"}));
    sqlite3* own = database.Handle();

    // An adopted handle is set up already: no hook runs on it.
    auto host = SqliteConnection::Open(":memory:");
    log.clear();
    database.SetHandle(host->Handle());
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(log, (std::vector<std::string>{"teardown"}));  // of the own connection it replaced
    EXPECT_EQ(torn_down, own);
    log.clear();
    EXPECT_EQ(database.Handle(), host->Handle());
    database.SetHandle(nullptr);
    EXPECT_TRUE(log.empty());

    // A failing AfterConnect fails the opening.
    database.AfterConnect = [](TDatabase&) { throw EDatabaseError("ORA-01924: role not granted"); };
    EXPECT_THROW(database.Open(), EDatabaseError);
    EXPECT_FALSE(database.Connected());

    database.Params().Clear();
    database.AfterConnect = nullptr;
    EXPECT_THROW(database.Open(), EDatabaseError);  // no file named
  }
  TDatabase::SetConnectionSetup(nullptr);
  TDatabase::SetConnectionTeardown(nullptr);
  std::filesystem::remove(path);
}

// What the layer keeps for the whole process lives only while it serves
// something, or until the shut-down frees it: an unloaded plug-in would
// leave it behind for good.
TEST(DatabaseTest, TheProcessWideStateLastsOnlyAsLongAsItServes) {
  EXPECT_EQ(TDatabase::FindDatabase("Data_Base"), nullptr);
  {
    MemoryDatabase first;
    EXPECT_EQ(TDatabase::FindDatabase("data_base"), &first.Database());
  }
  EXPECT_EQ(TDatabase::FindDatabase("Data_Base"), nullptr);
  MemoryDatabase db;  // the list is built again
  EXPECT_EQ(TDatabase::FindDatabase("Data_Base"), &db.Database());

  db.Exec("CREATE TABLE ITEM (ID NUMBER(9))");
  db.ExecNative("INSERT INTO ITEM VALUES (1), (2)");
  TQuery q;
  SetSql(q, "SELECT ID FROM ITEM ORDER BY ID");
  ReleasePooledRowMemory();
  EXPECT_EQ(PooledRowMemory(), 0u);
  q.Open();
  q.Close();
  EXPECT_GT(PooledRowMemory(), 0u);  // kept for the next opening
  ReleasePooledRowMemory();
  EXPECT_EQ(PooledRowMemory(), 0u);
  q.Open();
  q.Last();
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
  q.Close();
  EXPECT_GT(PooledRowMemory(), 0u);

  // A hook may take itself away while it runs.
  const std::string path = (std::filesystem::temp_directory_path() / "keldo_db_hooks.sqlite").string();
  int setups = 0;
  TDatabase::SetConnectionSetup([&](TDatabase&, sqlite3*) {
    TDatabase::SetConnectionSetup(nullptr);
    ++setups;  // the hook's own state, after it was replaced
  });
  TDatabase own;
  own.Params().Add("SERVER NAME=" + path);
  own.Open();
  own.Close();
  own.Open();
  own.Close();
  EXPECT_EQ(setups, 1);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace keldo
