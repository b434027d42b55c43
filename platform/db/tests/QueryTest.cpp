// Parameters, the database component, statements without rows, and a query
// left between rows beside another program on the file.
#include <gtest/gtest.h>

#include <tuple>

#include <set>

#include <random>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

// A query left between rows on a file that another program writes: the
// plain SQLite connection `other` commits and copies the WAL back.
class EndedReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "keldo-ended-read-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir = pattern;
    const std::string path = (dir / "shared.db").string();
    connection = SqliteConnection::Open(path);
    ASSERT_EQ(sqlite3_exec(connection->Handle(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    connection->Execute("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20))");
    connection->StartTransaction();
    for (int id = 1; id <= 300; ++id) {
      connection->Execute("INSERT INTO ITEM VALUES (" + std::to_string(id) + ", 'n" + std::to_string(1000 - id) + "')");
    }
    connection->Commit();
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection->Handle());
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(other, 2000);
  }
  void TearDown() override {
    sqlite3_close(other);
    database.SetHandle(nullptr);
    connection.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The other program commits `sql`; answers whether its checkpoint then
  // copied every frame of the WAL back into the file.
  bool OtherCommitsAndCopiesBack(const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    int frames = -1, copied = -1;
    EXPECT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied), SQLITE_OK);
    return frames > 0 && copied == frames;
  }

  // The other program puts back the rows 1 to 300 the cases start from.
  bool OtherRestoresTheItems() {
    return sqlite3_exec(other,
                        "DELETE FROM ITEM WHERE ID NOT BETWEEN 1 AND 300;"
                        "WITH RECURSIVE K(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM K WHERE N < 300)"
                        " INSERT OR REPLACE INTO ITEM SELECT N, 'n' || (1000 - N) FROM K",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  static std::vector<int64_t> Ids(TQuery& q) {
    std::vector<int64_t> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName("ID").AsInteger());
    return ids;
  }

  // Opens `q` on `query` and reads its first 150 rows, as the grid reads
  // them, without reading further; answers their ids.
  static std::vector<int64_t> OpenAndReadTheFirst150(TQuery& q, const char* query) {
    SetSql(q, query);
    q.Open();
    EXPECT_EQ(q.FetchTo(150), 150);
    std::vector<int64_t> ids;
    for (int recno = 1; recno <= 150; ++recno) ids.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
    return ids;
  }

  static std::vector<int64_t> Range(int64_t first, int64_t last) {
    std::vector<int64_t> ids;
    for (int64_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }

  std::filesystem::path dir;
  std::unique_ptr<SqliteConnection> connection;
  TDatabase database;
  sqlite3* other = nullptr;
};

// While the program waits for the user, a query left between rows holds no
// snapshot of the file, whatever the size of its result: another program's
// checkpoint copies everything back. When the rows after the place are
// needed the query reads on where it stood, after the last row it read.
TEST_F(EndedReadTest, AQueryLeftBetweenRowsHoldsNoSnapshotAndReadsOnWhereItWas) {
  struct Case {
    const char* name;
    const char* query;
    const char* change;  // the other program's, while the read is ended
    std::vector<int64_t> ids;
  };
  std::vector<int64_t> with_301 = Range(1, 301);
  std::vector<int64_t> without_151 = Range(1, 300);
  without_151.erase(without_151.begin() + 150);
  std::vector<int64_t> with_0_last = Range(1, 300);
  with_0_last.push_back(0);
  std::vector<int64_t> without_151_with_0 = without_151;
  without_151_with_0.push_back(0);
  std::vector<int64_t> downwards_without_10;
  for (int64_t id = 300; id >= 1; --id) {
    if (id != 10) downwards_without_10.push_back(id);
  }
  const std::vector<Case> cases = {
      {"a row after the place changed", "SELECT ID, NOME FROM ITEM ORDER BY ID",
       "UPDATE ITEM SET NOME = 'outro' WHERE ID = 250", Range(1, 300)},
      {"a row added after the place", "SELECT ID, NOME FROM ITEM ORDER BY ID", "INSERT INTO ITEM VALUES (301, 'x')",
       with_301},
      // The rows read stay as they were read; the rest follows the last of them.
      {"a row before the place deleted", "SELECT ID, NOME FROM ITEM ORDER BY ID", "DELETE FROM ITEM WHERE ID = 10",
       Range(1, 300)},
      // A row added before the place is a row of the result too: it comes
      // once the read has gone on from its place to the end.
      {"a row added before the place", "SELECT ID, NOME FROM ITEM ORDER BY ID", "INSERT INTO ITEM VALUES (0, 'x')",
       with_0_last},
      // The last row read (150) gone or changed: the rest begins where it stood.
      {"the last row read deleted", "SELECT ID, NOME FROM ITEM ORDER BY ID", "DELETE FROM ITEM WHERE ID = 150",
       Range(1, 300)},
      {"the last row read changed", "SELECT ID, NOME FROM ITEM ORDER BY ID",
       "UPDATE ITEM SET NOME = 'outro' WHERE ID = 150", Range(1, 300)},
      {"the last row read and the next deleted", "SELECT ID, NOME FROM ITEM ORDER BY ID",
       "DELETE FROM ITEM WHERE ID IN (150, 151)", without_151},
      {"the last rows read and the next deleted, a row added before", "SELECT ID, NOME FROM ITEM ORDER BY ID",
       "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 151; INSERT INTO ITEM VALUES (0, 'x')", without_151_with_0},
      {"in table order, the last row read deleted", "SELECT ID, NOME FROM ITEM", "DELETE FROM ITEM WHERE ID = 150",
       Range(1, 300)},
      // The key's index walked backwards, which the plan does not tell.
      {"in the key's order descending, a row after the place deleted", "SELECT ID, NOME FROM ITEM ORDER BY ID DESC",
       "DELETE FROM ITEM WHERE ID = 10", downwards_without_10},
      // Sorted: read ahead further at the opening, and to the end once resumed.
      {"a sorted result", "SELECT ID, NOME FROM ITEM ORDER BY NOME DESC", "DELETE FROM ITEM WHERE ID = 10",
       Range(1, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TQuery q;
    SetSql(q, c.query);
    q.Open();
    ASSERT_EQ(q.FetchTo(150), 150);
    ASSERT_FALSE(q.AllFetched());
    ASSERT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_READ);
    TDatabase::EndAllReads();
    EXPECT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_NONE);
    EXPECT_TRUE(OtherCommitsAndCopiesBack(c.change));
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.FetchedCount(), 150);
    EXPECT_EQ(Ids(q), c.ids);
    EXPECT_TRUE(q.AllFetched());
    q.Close();
    // Back to the rows the cases start from.
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

void CountingNextval(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* drawn = static_cast<int64_t*>(sqlite3_user_data(ctx));
  sqlite3_result_int64(ctx, ++*drawn);
}

// A statement that draws a sequence value per row cannot run again without
// drawing more: its rest is read when its read ends, and each value is
// drawn once.
TEST_F(EndedReadTest, AQueryDrawingSequenceValuesIsReadToItsEndInstead) {
  int64_t drawn = 0;
  ASSERT_EQ(sqlite3_create_function(connection->Handle(), "ORA_NEXTVAL", 3, SQLITE_UTF8, &drawn, CountingNextval,
                                    nullptr, nullptr),
            SQLITE_OK);
  TQuery q;
  SetSql(q, "SELECT KELDO_MAT.SQ_ITEM.NEXTVAL N, ID FROM ITEM");
  q.Open();
  q.FetchTo(150);
  TDatabase::EndAllReads();
  EXPECT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_NONE);
  EXPECT_EQ(drawn, 300);
  std::vector<int64_t> values;
  for (q.First(); !q.Eof(); q.Next()) values.push_back(q.FieldByName("N").AsInteger());
  EXPECT_EQ(values, Range(1, 300));
  EXPECT_EQ(drawn, 300);
}

// A read ended again and again, as each pause of the user ends it: every
// row comes once, in order, and a dataset in the middle of an insert keeps
// its new row.
TEST_F(EndedReadTest, ReadsEndedAtEveryPauseGiveEachRowOnce) {
  TQuery q;
  SetSql(q, "SELECT ID, NOME FROM ITEM ORDER BY ID");
  q.SetCachedUpdates(true);
  q.Open();
  q.Insert();
  q.FieldByName("ID").SetAsInteger(1000);
  q.Post();
  for (int fetched = 10; fetched <= 300; fetched += 7) {
    q.FetchTo(fetched);
    database.EndReads();
    ASSERT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_NONE) << fetched;
  }
  std::vector<int64_t> ids = Range(1, 300);
  ids.insert(ids.begin(), 1000);
  EXPECT_EQ(Ids(q), ids);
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

// Datasets that open after a large one closed take its chunks from the
// pool, written to their ends; giving the pool back gives back the pages
// of those chunks that no row of theirs reached.
TEST(DatabaseTest, GivingThePoolBackGivesBackThePagesTheOpenDatasetsDoNotUse) {
  auto anonymous_kb = [] {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    }
    return 0L;
  };
  MemoryDatabase db;
  db.Exec("CREATE TABLE ITEM (ID NUMBER(9), TEXTO VARCHAR2(400))");
  db.ExecNative("WITH RECURSIVE K(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM K WHERE N < 40000)"
                " INSERT INTO ITEM SELECT N, hex(randomblob(190)) FROM K");
  ReleasePooledRowMemory();
  {
    TQuery big;
    SetSql(big, "SELECT ID, TEXTO FROM ITEM");
    big.Open();
    big.FetchAll();
  }
  constexpr int kSmall = 40;
  ASSERT_GE(PooledRowMemory(), size_t{kSmall} * 256 * 1024);
  std::vector<std::unique_ptr<TQuery>> small;
  for (int i = 0; i < kSmall; ++i) {
    small.push_back(std::make_unique<TQuery>());
    SetSql(*small.back(), "SELECT ID, TEXTO FROM ITEM WHERE ID = " + std::to_string(i + 1));
    small.back()->Open();
    ASSERT_EQ(small.back()->RecordCount(), 1);
  }
  const long with_pool = anonymous_kb();
  const size_t pooled_kb = PooledRowMemory() / 1024;
  ReleasePooledRowMemory();
  const long after = anonymous_kb();
  // Beyond the pool itself, most of each small dataset's chunk.
  EXPECT_GE(with_pool - after, static_cast<long>(pooled_kb) + kSmall * 200) << with_pool << " -> " << after;
  for (const auto& q : small) EXPECT_EQ(q->FieldByName("TEXTO").AsString().size(), 380u);
}

// A read ended while another program deletes, moves, adds and empties rows
// at, before and after its place: the rest gives each row of the result
// that the dataset does not hold yet, once, in the order of the result as
// it is now (a row the other program added or moved before the place comes
// first). A sorted result keeps the order of its sort instead: its rest
// comes in the order it had when the read ended, each row with its values
// of now, and rows it did not hold then come after it. The rows read stay
// as they were read.
TEST_F(EndedReadTest, AResumedReadGivesEachRowOfTheResultOnce) {
  enum Rest { kNow, kSorted };
  struct Case {
    const char* name;
    const char* query;
    const char* before;  // the rows the case starts from, before the opening
    const char* change;  // the other program's, while the read is ended
    Rest rest = kNow;
  };
  constexpr const char* kById = "SELECT ID, NOME FROM ITEM ORDER BY ID";
  constexpr const char* kByName = "SELECT ID, NOME FROM ITEM ORDER BY NOME";
  constexpr const char* kByNameDesc = "SELECT NOME, ID FROM ITEM ORDER BY NOME DESC";
  constexpr const char* kNullNames = "UPDATE ITEM SET NOME = NULL WHERE ID % 7 = 0";
  const std::vector<Case> cases = {
      {"1 deleted at the place", kById, "", "DELETE FROM ITEM WHERE ID = 150"},
      {"8 deleted: the last 8 read", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 143 AND 150"},
      {"9 deleted: the last 8 read and the next", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 143 AND 151"},
      {"9 deleted around the place", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 154"},
      {"100 deleted around the place", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 101 AND 200"},
      {"100 deleted before the place", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 41 AND 140"},
      {"100 deleted after the place", kById, "", "DELETE FROM ITEM WHERE ID BETWEEN 152 AND 251"},
      {"9 written off at the place: no longer matching", "SELECT ID, NOME FROM ITEM WHERE NOME NOT LIKE 'x%' ORDER BY ID",
       "", "UPDATE ITEM SET NOME = 'x' || NOME WHERE ID BETWEEN 143 AND 151"},
      {"a row read moved after the place", kByName, "", "UPDATE ITEM SET NOME = 'z' WHERE ID = 200", kSorted},
      {"a row not read moved before the place", kByName, "", "UPDATE ITEM SET NOME = 'a' WHERE ID = 100", kSorted},
      {"rows moved both ways across the place", kByName, "",
       "UPDATE ITEM SET NOME = 'z' || ID WHERE ID BETWEEN 151 AND 160;"
       "UPDATE ITEM SET NOME = 'a' || ID WHERE ID BETWEEN 101 AND 110", kSorted},
      {"rows moved both ways and as many added before", kByName, "",
       "UPDATE ITEM SET NOME = 'z' WHERE ID = 155; UPDATE ITEM SET NOME = 'a' WHERE ID = 100;"
       "INSERT INTO ITEM VALUES (0, 'a0'); DELETE FROM ITEM WHERE ID = 200", kSorted},
      {"rows added before the place", kByName, "", "INSERT INTO ITEM VALUES (0, 'a'); INSERT INTO ITEM VALUES (-1, 'b')", kSorted},
      {"null names, ascending: rows given a name and emptied", kByName, kNullNames,
       "UPDATE ITEM SET NOME = 'n' || (1000 - ID) WHERE ID IN (7, 161); UPDATE ITEM SET NOME = NULL WHERE ID IN (150, 20)", kSorted},
      {"null names, descending: rows given a name and emptied", kByNameDesc, kNullNames,
       "UPDATE ITEM SET NOME = 'n' || (1000 - ID) WHERE ID IN (7, 161); UPDATE ITEM SET NOME = NULL WHERE ID IN (150, 20)", kSorted},
      {"null names, descending: 9 deleted around the place", kByNameDesc, kNullNames,
       "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 154 OR ID IN (14, 280)", kSorted},
      {"an order with ties: rows deleted and moved", "SELECT ID, NOME FROM ITEM ORDER BY SUBSTR(NOME, 1, 2)", "",
       "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 154; UPDATE ITEM SET NOME = 'a' WHERE ID IN (10, 290)", kSorted},
      {"no key in the result: 9 deleted around the place", "SELECT ID + 0 ID, NOME FROM ITEM ORDER BY 1", "",
       "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 154"},
      {"an order by an expression over null names: rows emptied and named", "SELECT ID, NOME FROM ITEM ORDER BY NVL(NOME, 'n8')",
       kNullNames, "UPDATE ITEM SET NOME = NULL WHERE ID IN (20, 150, 250); UPDATE ITEM SET NOME = 'a' WHERE ID = 7", kSorted},
      {"ties on the order values, the key descending within them: rows moved and added in a tie",
       "SELECT ID, NOME FROM ITEM ORDER BY SUBSTR(NOME, 1, 3), ID DESC", "",
       "UPDATE ITEM SET NOME = 'n8' WHERE ID IN (5, 260); INSERT INTO ITEM VALUES (400, 'n80'); DELETE FROM ITEM WHERE ID = 150", kSorted},
      {"a text key: 9 deleted around the place, one added before",
       "SELECT CODIGO, ID FROM ITEM_TEXTO ORDER BY ID",
       "DROP TABLE IF EXISTS ITEM_TEXTO; CREATE TABLE ITEM_TEXTO (CODIGO VARCHAR2(10) PRIMARY KEY, ID NUMBER(9));"
       "INSERT INTO ITEM_TEXTO SELECT 'c' || ID, ID FROM ITEM",
       "DELETE FROM ITEM_TEXTO WHERE ID BETWEEN 146 AND 154; INSERT INTO ITEM_TEXTO VALUES ('c0', 0)", kSorted},
      {"a key of two columns, sorted by another: rows moved both ways",
       "SELECT ANO, ID, NOME FROM ITEM_ANO ORDER BY NOME DESC",
       "DROP TABLE IF EXISTS ITEM_ANO; CREATE TABLE ITEM_ANO (ANO NUMBER(4), ID NUMBER(9), NOME VARCHAR2(20),"
       " PRIMARY KEY (ANO, ID)); INSERT INTO ITEM_ANO SELECT 2025 + ID % 2, ID, NOME FROM ITEM",
       "UPDATE ITEM_ANO SET NOME = 'a' WHERE ID IN (100, 290); UPDATE ITEM_ANO SET NOME = 'z' WHERE ID IN (10, 200)", kSorted},
      {"the one side's key first, a row of its group at the place deleted",
       "SELECT G.G, I.ID FROM GRUPO G, ITEM_G I WHERE I.G = G.G",
       "DROP TABLE IF EXISTS GRUPO; DROP TABLE IF EXISTS ITEM_G; CREATE TABLE GRUPO (G NUMBER(9) PRIMARY KEY);"
       "CREATE TABLE ITEM_G (ID NUMBER(9) PRIMARY KEY, G NUMBER(9)); INSERT INTO ITEM_G SELECT ID, (ID - 1) / 20 + 1 FROM ITEM;"
       "INSERT INTO GRUPO SELECT DISTINCT G FROM ITEM_G",
       "DELETE FROM ITEM_G WHERE ID = 145"},
      {"an outer join's optional side's key first, a row of it added",
       "SELECT S.K, I.ID FROM ITEM I LEFT JOIN LADO S ON S.ID = I.ID",
       "DROP TABLE IF EXISTS LADO; CREATE TABLE LADO (K NUMBER(9) PRIMARY KEY, ID NUMBER(9));"
       "CREATE UNIQUE INDEX LADO_ID ON LADO (ID)",
       "INSERT INTO LADO VALUES (100, 2); INSERT INTO LADO VALUES (101, 200)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(sqlite3_exec(other, c.before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    TQuery q;
    std::vector<int64_t> expected = OpenAndReadTheFirst150(q, c.query);
    ASSERT_FALSE(q.AllFetched());
    TDatabase::EndAllReads();
    ASSERT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_NONE);
    TQuery then;
    SetSql(then, c.query);
    then.Open();
    const std::vector<int64_t> at_the_pause = Ids(then);
    then.Close();
    EXPECT_TRUE(OtherCommitsAndCopiesBack(c.change));
    // Then every other row of the result as it is now.
    TQuery now;
    SetSql(now, c.query);
    now.Open();
    const std::vector<int64_t> rows_now = Ids(now);
    now.Close();
    auto has = [](const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    const std::vector<int64_t> read(expected);
    if (c.rest == kSorted) {
      for (int64_t id : at_the_pause) {
        if (!has(read, id) && has(rows_now, id)) expected.push_back(id);
      }
    }
    for (int64_t id : rows_now) {
      if (!has(read, id) && !(c.rest == kSorted && has(at_the_pause, id))) expected.push_back(id);
    }
    EXPECT_EQ(Ids(q), expected);
    q.Close();
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A result walked in the order of an index, with no order of its own,
// goes on from its place in that order: after a pause the rest is every
// row of the result as it is now that comes at or after the last row
// given, once, in the walk's order, then the rows another program added or
// moved before the place; a row given never comes again, even one moved
// after the place.
TEST_F(EndedReadTest, AResultWalkedInAnIndexsOrderGoesOnFromItsPlace) {
  struct Case {
    const char* name;
    const char* query;
    const char* before;  // the rows the case starts from, before the opening
    const char* change;  // the other program's, while the read is ended
    // The order's columns: text, or numbers after '#'; before that '-' for
    // descending and '!' for NULLs after the values in the list.
    std::vector<const char*> order;
  };
  constexpr const char* kByName = "SELECT ID, NOME FROM ITEM WHERE NOME >= 'n'";
  constexpr const char* kNameIndex = "CREATE INDEX IF NOT EXISTS ITEM_NOME ON ITEM (NOME)";
  // Four rows to a name, so that the place falls inside a run of ties.
  constexpr const char* kTiedNames =
      "CREATE INDEX IF NOT EXISTS ITEM_NOME ON ITEM (NOME); UPDATE ITEM SET NOME = 'n' || (500 - ID / 4)";
  constexpr const char* kByYear = "SELECT ANO, ID, NOME FROM ITEM_ANO WHERE ANO >= 2025";
  constexpr const char* kYears =
      "DROP TABLE IF EXISTS ITEM_ANO; CREATE TABLE ITEM_ANO (ANO NUMBER(4), ID NUMBER(9), NOME VARCHAR2(20),"
      " PRIMARY KEY (ANO, ID)); INSERT INTO ITEM_ANO SELECT 2025 + (ID > 100) + (ID > 200), ID, NOME FROM ITEM";
  constexpr const char* kByDay = "SELECT ID, DIA FROM ITEM_DIA WHERE DIA > TO_DATE('14/03/2023', 'DD/MM/YYYY')";
  constexpr const char* kDays =
      "DROP TABLE IF EXISTS ITEM_DIA; CREATE TABLE ITEM_DIA (ID NUMBER(9) PRIMARY KEY, DIA DATE);"
      " CREATE INDEX ITEM_DIA_DIA ON ITEM_DIA (DIA); INSERT INTO ITEM_DIA SELECT ID, 45000.75 + (ID % 60) / 2.0 FROM ITEM";
  const std::vector<Case> cases = {
      {"9 deleted around the place", kByName, kNameIndex, "DELETE FROM ITEM WHERE ID BETWEEN 146 AND 154", {"NOME"}},
      {"the place's row deleted, rows added before and after it", kByName, kNameIndex,
       "DELETE FROM ITEM WHERE ID = 151; INSERT INTO ITEM VALUES (0, 'n0'); INSERT INTO ITEM VALUES (-1, 'nz')",
       {"NOME"}},
      {"a row read moved after the place, one not read moved before it", kByName, kNameIndex,
       "UPDATE ITEM SET NOME = 'nz' WHERE ID = 290; UPDATE ITEM SET NOME = 'n0' WHERE ID = 20", {"NOME"}},
      {"rows changed after the place, one no longer matching", kByName, kNameIndex,
       "UPDATE ITEM SET NOME = NOME || 'x' WHERE ID IN (100, 50); UPDATE ITEM SET NOME = 'a' WHERE ID = 120",
       {"NOME"}},
      {"ties: rows of the place's name added and deleted", kByName, kTiedNames,
       "INSERT INTO ITEM SELECT 1000 + ID, NOME FROM ITEM WHERE ID IN (150, 20);"
       "DELETE FROM ITEM WHERE ID IN (149, 147)", {"NOME"}},
      {"a key of two columns walked: rows added and deleted at both ends of the place", kByYear, kYears,
       "INSERT INTO ITEM_ANO VALUES (2026, 1000, 'x'); INSERT INTO ITEM_ANO VALUES (2026, -5, 'x');"
       "INSERT INTO ITEM_ANO VALUES (2025, 999, 'x'); INSERT INTO ITEM_ANO VALUES (2027, 0, 'x');"
       "DELETE FROM ITEM_ANO WHERE ID BETWEEN 151 AND 155", {"#ANO", "#ID"}},
      {"dates with ties: rows moved and added about the place", kByDay, kDays,
       "UPDATE ITEM_DIA SET DIA = DIA + 100 WHERE ID IN (1, 299); UPDATE ITEM_DIA SET DIA = 45001 WHERE ID = 298;"
       "INSERT INTO ITEM_DIA SELECT 1000 + ID, DIA FROM ITEM_DIA WHERE ID IN (150, 151)", {"#DIA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(sqlite3_exec(other, c.before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    // A row's place in the walk's order, to compare as the index does.
    auto place = [&](TDataSet& q, int recno) {
      std::vector<std::pair<double, std::string>> values;
      for (const char* column : c.order) {
        const bool number = column[0] == '#';
        const Variant value = q.RecordValue(recno, q.FieldByName(column + (number ? 1 : 0)));
        values.emplace_back(number ? value.AsFloat() : 0, number ? "" : value.AsString());
      }
      return values;
    };
    TQuery q;
    std::vector<int64_t> expected = OpenAndReadTheFirst150(q, c.query);
    const auto last = place(q, 150);
    TDatabase::EndAllReads();
    ASSERT_EQ(sqlite3_txn_state(connection->Handle(), "main"), SQLITE_TXN_NONE);
    EXPECT_TRUE(OtherCommitsAndCopiesBack(c.change));
    TQuery now;
    SetSql(now, c.query);
    now.Open();
    now.Last();
    const std::vector<int64_t> read(expected);
    std::vector<int64_t> before_the_place;
    for (int recno = 1; recno <= now.RecordCount(); ++recno) {
      const int64_t id = now.RecordValue(recno, now.FieldByName("ID")).AsInteger();
      if (std::find(read.begin(), read.end(), id) != read.end()) continue;
      (place(now, recno) >= last ? expected : before_the_place).push_back(id);
    }
    expected.insert(expected.end(), before_the_place.begin(), before_the_place.end());
    now.Close();
    EXPECT_EQ(Ids(q), expected);
    q.Close();
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A list opened as a window at its end, at a row, and back at its start,
// paged down and up with pauses while another program inserts, deletes and
// moves rows: the rows held are each once and in the list's order, and a
// window read whole in both directions holds every row of the statement run
// fresh that the other program left alone.
TEST_F(EndedReadTest, AWindowPagedBothWaysAndJumpedHoldsEachRowOnceInOrderNoneLeftOut) {
  struct Shape {
    const char* name;
    const char* before;  // the tables the shape reads, made by the other program
    const char* query;
    // The order's columns: text, or numbers after '#'; before that '-' for
    // descending and '!' for NULLs after the values in the list.
    std::vector<const char*> order;
    // The other program's insert of row `id` and its move of row `id`, `r` choosing the value.
    std::function<std::string(int id, int r)> insert, move;
    const char* table;  // where it deletes
  };
  auto name_of = [](int r) { return "'n" + std::to_string(400 + r % 200) + "'"; };
  // The other program's inserts and moves, by table.
  using Change = std::function<std::string(int id, int r)>;
  const Change item_insert = [&](int id, int r) {
    return "INSERT INTO ITEM VALUES (" + std::to_string(id) + ", " + name_of(r) + ")";
  };
  const Change item_move = [&](int id, int r) {
    return "UPDATE ITEM SET NOME = " + name_of(r) + " WHERE ID = " + std::to_string(id);
  };
  const Change ano_insert = [](int id, int r) {
    return "INSERT INTO ITEM_ANO VALUES (" + std::to_string(2025 + r % 3) + ", " + std::to_string(id) + ", 'x')";
  };
  const Change ano_move = [](int id, int r) {
    return "UPDATE ITEM_ANO SET ANO = " + std::to_string(2025 + r % 3) + " WHERE ID = " + std::to_string(id);
  };
  const Change nul_insert = [&](int id, int r) {
    return "INSERT INTO ITEM_NUL VALUES (" + std::to_string(id) + ", " + (r % 5 ? name_of(r) : "NULL") + ")";
  };
  const Change nul_move = [&](int id, int r) {
    return "UPDATE ITEM_NUL SET NOME = " + (r % 5 ? name_of(r) : std::string("NULL")) + " WHERE ID = " +
           std::to_string(id);
  };
  const std::vector<Shape> shapes = {
      {"a name's index, with ties", "CREATE INDEX IF NOT EXISTS ITEM_NOME ON ITEM (NOME); UPDATE ITEM SET NOME = 'n' || (500 - ID / 4)",
       "SELECT ID, NOME FROM ITEM WHERE NOME >= 'n'", {"NOME"},
       item_insert, item_move,
       "ITEM"},
      {"through a view", "CREATE INDEX IF NOT EXISTS ITEM_NOME ON ITEM (NOME); CREATE VIEW IF NOT EXISTS V_ITEM AS SELECT ID, NOME FROM ITEM",
       "SELECT ID, NOME FROM V_ITEM WHERE NOME >= 'n'", {"NOME"},
       item_insert, item_move,
       "ITEM"},
      {"a key of two columns, a lookup joined",
       "DROP TABLE IF EXISTS ITEM_ANO; CREATE TABLE ITEM_ANO (ANO NUMBER(4), ID NUMBER(9), NOTA VARCHAR2(20),"
       " PRIMARY KEY (ANO, ID)); INSERT INTO ITEM_ANO SELECT 2025 + (ID > 100) + (ID > 200), ID, NOME FROM ITEM",
       "SELECT A.ANO, A.ID, A.NOTA, I.NOME FROM ITEM_ANO A, ITEM I WHERE I.ID(+) = A.ID AND A.ANO >= 2025",
       {"#ANO", "#ID"},
       ano_insert, ano_move,
       "ITEM_ANO"},
      {"dates with ties",
       "DROP TABLE IF EXISTS ITEM_DIA; CREATE TABLE ITEM_DIA (ID NUMBER(9) PRIMARY KEY, DIA DATE);"
       " CREATE INDEX ITEM_DIA_DIA ON ITEM_DIA (DIA); INSERT INTO ITEM_DIA SELECT ID, 45000.75 + (ID % 60) / 2.0 FROM ITEM",
       "SELECT ID, DIA FROM ITEM_DIA WHERE DIA > TO_DATE('14/03/2023', 'DD/MM/YYYY')", {"#DIA"},
       [](int id, int r) {
         return "INSERT INTO ITEM_DIA VALUES (" + std::to_string(id) + ", " + std::to_string(45000.75 + (r % 60) / 2.0) + ")";
       },
       [](int id, int r) {
         return "UPDATE ITEM_DIA SET DIA = " + std::to_string(45000.75 + (r % 60) / 2.0) + " WHERE ID = " + std::to_string(id);
       },
       "ITEM_DIA"},
      {"NULLs first in an ordered index",
       "DROP TABLE IF EXISTS ITEM_NUL; CREATE TABLE ITEM_NUL (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20));"
       " CREATE INDEX ITEM_NUL_NOME ON ITEM_NUL (NOME);"
       " INSERT INTO ITEM_NUL SELECT ID, CASE WHEN ID % 7 = 0 THEN NULL ELSE 'n' || (500 - ID / 3) END FROM ITEM",
       "SELECT ID, NOME FROM ITEM_NUL ORDER BY NOME NULLS FIRST", {"NOME"},
       nul_insert, nul_move,
       "ITEM_NUL"},
      // Orders no index gives: the window seeks its places in the sort.
      {"sorted by a title click, with ties", "UPDATE ITEM SET NOME = 'n' || (500 - ID / 4)",
       "SELECT ID, NOME FROM ITEM WHERE NOME >= 'n'\n/*ORDER BY*/\nORDER BY \"NOME\" ASC", {"!NOME"},
       item_insert, item_move,
       "ITEM"},
      {"descending dates with ties, by number", "DELETE FROM ITEM_DIA WHERE ID >= 2000",
       "SELECT ID, DIA FROM ITEM_DIA ORDER BY 2 DESC", {"-#DIA"},
       [](int id, int r) {
         return "INSERT INTO ITEM_DIA VALUES (" + std::to_string(id) + ", " +
                (r % 6 ? std::to_string(45000.75 + (r % 60) / 2.0) : std::string("NULL")) + ")";
       },
       [](int id, int r) {
         return "UPDATE ITEM_DIA SET DIA = " + (r % 6 ? std::to_string(45000.75 + (r % 60) / 2.0) : std::string("NULL")) +
                " WHERE ID = " + std::to_string(id);
       },
       "ITEM_DIA"},
      {"NULLs last of a nullable column ascending", "DELETE FROM ITEM_NUL WHERE ID >= 2000",
       "SELECT ID, NOME FROM ITEM_NUL ORDER BY NOME", {"!NOME"},
       nul_insert, nul_move,
       "ITEM_NUL"},
      {"a lookup's name descending, NULLs last, then a key column",
       "DELETE FROM ITEM_ANO WHERE ID >= 2000; UPDATE ITEM SET NOME = 'n' || (500 - ID / 5)",
       "SELECT A.ANO, A.ID, A.NOTA, I.NOME FROM ITEM_ANO A, ITEM I WHERE I.ID(+) = A.ID ORDER BY NOME DESC NULLS LAST, ANO",
       {"-!NOME", "#ANO"},
       ano_insert, ano_move,
       "ITEM_ANO"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    ASSERT_EQ(sqlite3_exec(other, shape.before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    // A row's place in the order, each term turned so that it compares
    // ascending, NULLs first (as an index does).
    auto place = [&](TDataSet& q, int recno) {
      std::vector<std::tuple<bool, double, std::string>> values;
      for (const char* column : shape.order) {
        const bool descending = *column == '-';
        column += descending ? 1 : 0;
        const bool nulls_last = *column == '!';
        column += nulls_last ? 1 : 0;
        const bool number = *column == '#';
        const Variant value = q.RecordValue(recno, q.FieldByName(column + (number ? 1 : 0)));
        const double sign = descending ? -1 : 1;
        std::string text = number || value.IsNull() ? "" : value.AsString();
        // A text descending: each byte turned, and a longer one first.
        if (descending && !number) {
          for (char& ch : text) ch = static_cast<char>(255 - static_cast<unsigned char>(ch));
          text.push_back(static_cast<char>(255));
        }
        values.emplace_back(value.IsNull() == nulls_last, number && !value.IsNull() ? sign * value.AsFloat() : 0,
                            text);
      }
      return values;
    };
    auto fresh = [&] {
      TQuery now;
      SetSql(now, shape.query);
      now.Open();
      std::vector<int64_t> ids = Ids(now);
      now.Close();
      return ids;
    };
    std::mt19937 random(55);
    std::set<int64_t> touched;  // rows the other program changed since the window opened
    int next_id = 2000;
    std::string ops;  // the steps so far, to tell a failure's way there
    TQuery q;
    SetSql(q, shape.query);
    q.Open();
    q.FetchTo(30);
    auto check_held = [&](const std::string& step) {
      SCOPED_TRACE(step);
      std::set<int64_t> seen;
      int last = 0;
      for (int recno = 1; recno <= q.FetchedCount(); ++recno) {
        const int64_t id = q.RecordValue(recno, q.FieldByName("ID")).AsInteger();
        ASSERT_TRUE(seen.insert(id).second) << "row " << id << " twice, at " << recno;
        // A row the other program added or moved before the place of a
        // read from the list's start comes after the rest (docs/db.md).
        if (touched.count(id)) continue;
        if (last > 0) {
          ASSERT_LE(place(q, last), place(q, recno)) << "out of order at " << recno;
        }
        last = recno;
      }
    };
    auto check_whole = [&](const std::string& step) {
      SCOPED_TRACE(step);
      while (q.FetchBefore(50) > 0) {
      }
      q.FetchAll();
      check_held(step + ", read whole");
      std::set<int64_t> held, expected;
      for (int recno = 1; recno <= q.FetchedCount(); ++recno) {
        const int64_t id = q.RecordValue(recno, q.FieldByName("ID")).AsInteger();
        if (!touched.count(id)) held.insert(id);
      }
      for (int64_t id : fresh()) {
        if (!touched.count(id)) expected.insert(id);
      }
      EXPECT_EQ(held, expected);
    };
    for (int step = 0; step < 60; ++step) {
      const int op = static_cast<int>(random() % 8);
      ops += std::to_string(op);
      std::string what = "step " + std::to_string(step) + ", ops " + ops;
      switch (op) {
        case 0:
          ASSERT_TRUE(q.OpenAtEnd(30)) << what;
          EXPECT_TRUE(q.AllFetched());
          touched.clear();
          break;
        case 1: {
          const std::vector<int64_t> now = fresh();
          if (now.empty()) break;
          const int64_t id = now[random() % now.size()];
          ASSERT_TRUE(q.OpenAtRow("ID", {Variant(id)}, static_cast<int>(random() % 20))) << what;
          EXPECT_EQ(q.FieldByName("ID").AsInteger(), id) << what;
          touched.clear();
          break;
        }
        case 2:
          q.First();
          touched.clear();
          break;
        case 3:
          q.MoveBy(static_cast<int>(random() % 40));
          break;
        case 4:
          q.MoveBy(-static_cast<int>(random() % 40));
          break;
        case 5:
        case 6: {
          TDatabase::EndAllReads();
          std::string change;
          for (int k = 0; k < 3; ++k) {
            const int r = static_cast<int>(random() % 1000);
            const int id = 1 + static_cast<int>(random() % 300);
            switch (random() % 3) {
              case 0:
                change += shape.insert(next_id, r) + ";";
                touched.insert(next_id++);
                break;
              case 1:
                change += std::string("DELETE FROM ") + shape.table + " WHERE ID = " + std::to_string(id) + ";";
                touched.insert(id);
                break;
              default:
                change += shape.move(id, r) + ";";
                touched.insert(id);
                break;
            }
          }
          ASSERT_EQ(sqlite3_exec(other, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
          break;
        }
        default:
          TDatabase::EndAllReads();
          break;
      }
      check_held(what);
      if (step % 15 == 14) check_whole(what);
    }
    // Nothing changed since this opening: the window read whole is the statement run fresh.
    ASSERT_TRUE(q.OpenAtEnd(30));
    touched.clear();
    check_whole("at the end");
    q.Close();
    ASSERT_EQ(sqlite3_exec(other, "DROP VIEW IF EXISTS V_ITEM; DROP INDEX IF EXISTS ITEM_NOME", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A list in an order no index gives (a descending term, a sort, NULLs last)
// opens as a window on its sort, made total by its key: its end is the
// statement's last rows, without the rows between. A keyless or grouped
// result, or one sorted by what it does not show as a column of its own,
// has no place to seek: it stays as it was, and Ctrl+End reads on to its
// end as before.
TEST_F(EndedReadTest, AListWithNoPlaceToSeekOpensNoWindowAndStaysAsItWas) {
  ASSERT_EQ(sqlite3_exec(other, "CREATE INDEX IF NOT EXISTS ITEM_NOME ON ITEM (NOME); UPDATE ITEM SET NOME = 'n' || (500 - ID / 4)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  struct Case {
    const char* query;
    const char* total;  // its order with the key written out; null: it opens no window
  };
  const Case cases[] = {
      {"SELECT ID, NOME FROM ITEM ORDER BY ID DESC", "SELECT ID, NOME FROM ITEM ORDER BY ID DESC"},
      {"SELECT ID, NOME FROM ITEM ORDER BY NOME DESC", "SELECT ID, NOME FROM ITEM ORDER BY NOME DESC, ID"},
      // Oracle's NULLs last, which SQLite walks in the index as two runs.
      {"SELECT ID, NOME FROM ITEM ORDER BY NOME", "SELECT ID, NOME FROM ITEM ORDER BY NOME, ID"},
      {"SELECT ID, NOME FROM ITEM ORDER BY 2 DESC, 1 DESC", "SELECT ID, NOME FROM ITEM ORDER BY NOME DESC, ID DESC"},
      {"SELECT ID + 0 ID, NOME FROM ITEM", nullptr},
      {"SELECT ID + 0 ID, NOME FROM ITEM ORDER BY NOME DESC", nullptr},
      {"SELECT MAX(ID) ID, NOME FROM ITEM GROUP BY NOME ORDER BY NOME", nullptr},
      {"SELECT ID, NOME FROM ITEM ORDER BY LOWER(NOME) DESC", nullptr},
      {"SELECT ID, NOME FROM ITEM I ORDER BY I.NOME DESC", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const bool opens = c.total != nullptr;
    TQuery fresh;
    SetSql(fresh, opens ? c.total : c.query);
    fresh.Open();
    const std::vector<int64_t> all = Ids(fresh);
    fresh.Close();
    ASSERT_GE(all.size(), 60u);
    TQuery q;
    SetSql(q, c.query);
    q.Open();
    q.FetchTo(40);
    q.SetRecNo(20);
    const int64_t id = q.FieldByName("ID").AsInteger();
    EXPECT_EQ(q.OpenAtEnd(30), opens);
    if (opens) {
      // The statement's last rows, in its order, and its rows before them.
      EXPECT_EQ(q.FetchedCount(), 30);
      EXPECT_FALSE(q.StartFetched());
      std::vector<int64_t> held;
      for (int recno = 1; recno <= q.FetchedCount(); ++recno) {
        held.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
      }
      EXPECT_EQ(held, std::vector<int64_t>(all.end() - 30, all.end()));
      EXPECT_EQ(q.FieldByName("ID").AsInteger(), all.back());
      ASSERT_TRUE(q.OpenAtRow("ID", {Variant(all[250])}, 5));
      EXPECT_EQ(q.FieldByName("ID").AsInteger(), all[250]);
      EXPECT_EQ(q.FetchBefore(10), 10);
      q.FetchAll();
      held.clear();
      for (int recno = 1; recno <= q.FetchedCount(); ++recno) {
        held.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
      }
      EXPECT_EQ(held, std::vector<int64_t>(all.begin() + 235, all.end()));
      continue;
    }
    EXPECT_FALSE(q.OpenAtRow("ID", {Variant(int64_t{250})}));
    EXPECT_TRUE(q.StartFetched());
    EXPECT_EQ(q.RecNo(), 20);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), id);
    EXPECT_EQ(q.FetchedCount(), 40);
  }
  ASSERT_EQ(sqlite3_exec(other, "DROP INDEX IF EXISTS ITEM_NOME", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(OtherRestoresTheItems());
}

// A list walked by an index gives the rows that tie on it in the index's
// own order (the table's row order, here not the ids'). Opened at a row
// of a tie with rows before it, the window holds its neighbours as the
// statement gives them: the ties before it above it, those after below.
TEST_F(EndedReadTest, AWindowOpenedInsideATieHoldsTheTiesInTheStatementsOrder) {
  // Five rows a day, written in an order that is not their ids'.
  std::string fill = "CREATE TABLE TIE (ID NUMBER(9) PRIMARY KEY, DIA NUMBER); CREATE INDEX TIE_DIA ON TIE (DIA);";
  for (int day = 0; day < 40; ++day) {
    for (int k : {3, 0, 4, 1, 2}) {
      fill += "INSERT INTO TIE VALUES (" + std::to_string(day * 5 + k + 1) + ", " + std::to_string(45000 + day) + ");";
    }
  }
  ASSERT_EQ(sqlite3_exec(other, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  const char* query = "SELECT ID, DIA FROM TIE WHERE DIA >= 45000";
  TQuery fresh;
  SetSql(fresh, query);
  fresh.Open();
  const std::vector<int64_t> all = Ids(fresh);
  fresh.Close();
  ASSERT_EQ(all.size(), 200u);
  ASSERT_NE(all[100], 101) << "the ties come in the ids' order: the case shows nothing";
  auto held = [](TQuery& q) {
    std::vector<int64_t> ids;
    for (int recno = 1; recno <= q.FetchedCount(); ++recno) ids.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
    return ids;
  };
  // The first, a middle and the last row of a day's five; a day's first
  // with the days before it.
  for (const size_t at : {100u, 102u, 104u, 105u}) {
    for (const int before : {0, 1, 3, 12}) {
      SCOPED_TRACE("row " + std::to_string(at) + ", " + std::to_string(before) + " before");
      TQuery q;
      SetSql(q, query);
      q.Open();
      q.FetchTo(30);
      ASSERT_TRUE(q.OpenAtRow("ID", {Variant(all[at])}, before));
      EXPECT_EQ(q.FieldByName("ID").AsInteger(), all[at]);
      const auto first = static_cast<std::ptrdiff_t>(at) - before;
      EXPECT_EQ(held(q), std::vector<int64_t>(all.begin() + first, all.begin() + static_cast<std::ptrdiff_t>(at) + 1));
      // Further up and down, the same order.
      q.FetchBefore(20);
      q.FetchTo(q.FetchedCount() + 20);
      const std::vector<int64_t> now = held(q);
      const auto from = std::find(all.begin(), all.end(), now.front());
      ASSERT_NE(from, all.end());
      EXPECT_EQ(now, std::vector<int64_t>(from, from + static_cast<std::ptrdiff_t>(now.size())));
      q.Close();
    }
  }
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE TIE", nullptr, nullptr, nullptr), SQLITE_OK);
}

// Rows the user deleted from the dataset, or changed in it, are rows it
// was given: they do not come back when the read goes on.
TEST_F(EndedReadTest, RowsTheUserChangedOrDeletedDoNotComeBackWhenTheReadGoesOn) {
  TQuery q;
  SetSql(q, "SELECT ID, NOME FROM ITEM ORDER BY ID");
  q.SetCachedUpdates(true);
  q.Open();
  ASSERT_EQ(q.FetchTo(150), 150);
  q.SetRecNo(150);
  q.Delete();
  q.SetRecNo(10);
  q.Edit();
  q.FieldByName("NOME").SetAsString("mudado");
  q.Post();
  TDatabase::EndAllReads();
  EXPECT_TRUE(OtherCommitsAndCopiesBack("DELETE FROM ITEM WHERE ID BETWEEN 146 AND 149"));
  std::vector<int64_t> ids = Range(1, 300);
  ids.erase(ids.begin() + 149);
  EXPECT_EQ(Ids(q), ids);
}

// A parameter given a new value while the query is open changes nothing of
// its result: the rest comes with the values it opened with.
TEST_F(EndedReadTest, TheRestComesWithTheValuesTheQueryOpenedWith) {
  for (const char* query : {"SELECT ID, NOME FROM ITEM WHERE ID <= :ATE ORDER BY ID",
                            "SELECT ID, NOME FROM ITEM WHERE ID <= :ATE ORDER BY NOME DESC"}) {
    SCOPED_TRACE(query);
    TQuery q;
    SetSql(q, query);
    q.ParamByName("ATE").SetAsInteger(250);
    q.Open();
    ASSERT_EQ(q.FetchTo(150), 150);
    TDatabase::EndAllReads();
    q.ParamByName("ATE").SetAsInteger(100);
    std::vector<int64_t> ids = Ids(q);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, Range(1, 250));
  }
}

void CountingValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
  ++*static_cast<int64_t*>(sqlite3_user_data(ctx));
  sqlite3_result_value(ctx, argv[0]);
}

// KELDO.CONTA(x) gives x and counts each row it is computed for; ITEM gets
// an index by its name.
void CountRowsComputed(SqliteConnection& connection, int64_t& computed) {
  ASSERT_EQ(sqlite3_create_function(connection.Handle(), "KELDO__CONTA", 1, SQLITE_UTF8, &computed, CountingValue,
                                    nullptr, nullptr),
            SQLITE_OK);
  connection.ForgetTranslations();
  connection.Execute("CREATE INDEX ITEM_NOME ON ITEM (NOME)");
}

// A list paged through with its read ended at every screen, as each pause
// of the user ends it: a resumed screen computes the rows it shows and a
// bounded read-ahead, never the rows given before it again, so that a
// screen deep in the list costs what the first ones did, and a sorted
// result is not sorted again. Each row still comes once.
TEST_F(EndedReadTest, AResumedScreenComputesItsOwnRowsNotThoseBeforeIt) {
  int64_t computed = 0;
  CountRowsComputed(*connection, computed);
  const std::vector<const char*> queries = {
      // Walked in the index's order; the filter counts every row the statement runs over.
      "SELECT ID, NOME FROM ITEM WHERE NOME >= 'n' AND KELDO.CONTA(ID) > 0",
      "SELECT ID, KELDO.CONTA(NOME) NOME FROM ITEM ORDER BY ID",
      "SELECT ID, KELDO.CONTA(NOME) NOME FROM ITEM",
      "SELECT ID, NOME FROM ITEM ORDER BY KELDO.CONTA(NOME) DESC",
      "SELECT ID, KELDO.CONTA(NOME) NOME FROM ITEM ORDER BY NOME",
  };
  constexpr int kScreen = 10;
  for (const char* query : queries) {
    SCOPED_TRACE(query);
    TQuery q;
    SetSql(q, query);
    q.Open();
    int shown = q.FetchTo(kScreen);
    int64_t worst = 0;
    while (true) {
      TDatabase::EndAllReads();
      computed = 0;
      const int now = q.FetchTo(shown + kScreen);
      // The last screen too: with nothing written meanwhile it reads no
      // rest again.
      worst = std::max(worst, computed);
      if (now < shown + kScreen) break;
      shown = now;
    }
    EXPECT_LT(worst, 150);  // far fewer than the rows given before the deep screens
    std::vector<int64_t> ids = Ids(q);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, Range(1, 300));
  }
}

// Read to its end after a pause, a list walked in an index's order up to
// a bound of its own computes the rows it gives, not the rows of the index
// past its end; each row once, in the walk's order.
TEST_F(EndedReadTest, TheRestOfAListWalkedByAnIndexEndsAtTheListsOwnEnd) {
  int64_t computed = 0;
  CountRowsComputed(*connection, computed);
  connection->Execute("CREATE TABLE ITEM_DIA (ID NUMBER(9) PRIMARY KEY, DIA DATE)");
  connection->Execute("CREATE INDEX ITEM_DIA_DIA ON ITEM_DIA (DIA)");
  ASSERT_EQ(sqlite3_exec(connection->Handle(), "INSERT INTO ITEM_DIA SELECT ID, 45000.5 + ID FROM ITEM", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  struct Case {
    const char* query;
    const char* order;  // the walk's column
  };
  // Two thirds of the index lie past each list's end; the filter counts
  // every row the walk passes.
  const std::vector<Case> cases = {
      {"SELECT ID, NOME FROM ITEM WHERE KELDO.CONTA(NOME) IS NOT NULL AND NOME < 'n800'", "NOME"},
      {"SELECT ID, DIA FROM ITEM_DIA WHERE KELDO.CONTA(DIA) IS NOT NULL AND DIA < TO_DATE('24/06/2023', 'DD/MM/YYYY')", "DIA"},
  };
  constexpr int kScreen = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    TQuery whole;
    SetSql(whole, c.query);
    whole.Open();
    whole.Last();
    const std::vector<int64_t> expected = Ids(whole);
    whole.Close();
    ASSERT_EQ(expected.size(), 100u);
    TQuery q;
    SetSql(q, c.query);
    q.Open();
    ASSERT_EQ(q.FetchTo(kScreen), kScreen);
    TDatabase::EndAllReads();
    computed = 0;
    q.Last();
    EXPECT_LE(computed, static_cast<int64_t>(expected.size()) - kScreen + 2);
    EXPECT_EQ(Ids(q), expected);
  }
}

// Paused again once the rest is known by its keys: rows another program
// deleted or emptied out of the result do not come, rows it changed come
// with their new values at their place, and rows it added anywhere come at
// the end. Each row once. (The changes are far from the place, beyond any
// read-ahead: rows read ahead are as they were read.)
TEST_F(EndedReadTest, RowsAddedInALaterPauseComeAtTheEnd) {
  for (const char* query : {"SELECT ID, NOME FROM ITEM WHERE NOME <> 'x' ORDER BY ID",
                            "SELECT ID, NOME FROM ITEM WHERE NOME <> 'x' ORDER BY NOME"}) {
    SCOPED_TRACE(query);
    TQuery q;
    SetSql(q, query);
    q.Open();
    ASSERT_EQ(q.FetchTo(120), 120);
    TDatabase::EndAllReads();
    ASSERT_EQ(q.FetchTo(150), 150);
    TDatabase::EndAllReads();
    std::vector<int64_t> expected;
    for (int recno = 1; recno <= 150; ++recno) expected.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
    TQuery before;
    SetSql(before, query);
    before.Open();
    for (int64_t id : Ids(before)) {
      if (id != 10 && id != 290 && id != 15 && id != 285 &&
          std::find(expected.begin(), expected.begin() + 150, id) == expected.begin() + 150) {
        expected.push_back(id);
      }
    }
    before.Close();
    EXPECT_TRUE(OtherCommitsAndCopiesBack(
        "DELETE FROM ITEM WHERE ID IN (10, 290); UPDATE ITEM SET NOME = 'x' WHERE ID IN (15, 285);"
        "UPDATE ITEM SET NOME = 'n' || NOME WHERE ID IN (20, 280);"
        "INSERT INTO ITEM VALUES (0, 'a'); INSERT INTO ITEM VALUES (301, 'zz')"));
    // Walked by the key's index, the rest goes on from its place: 301 comes
    // at its place, 0 (before the place) once the rest is done.
    const bool walked = std::string(query).find("ORDER BY ID") != std::string::npos;
    expected.push_back(walked ? 301 : 0);
    expected.push_back(walked ? 0 : 301);
    EXPECT_EQ(Ids(q), expected);
    for (int64_t id : {20, 280}) {
      ASSERT_TRUE(q.Locate("ID", Variant(id)));
      const bool given_before = std::find(expected.begin(), expected.begin() + 150, id) != expected.begin() + 150;
      EXPECT_EQ(q.FieldByName("NOME").AsString(), (given_before ? "n" : "nn") + std::to_string(1000 - id)) << id;
    }
    q.Close();
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A keyless result comes by the statement run again, whose resumption
// reads ahead: a read-ahead that met the result's end (or stopped right at
// it) leaves the read open, so a row added at a later pause still comes.
TEST_F(EndedReadTest, AResultRunAgainStillGivesARowAddedAfterItsReadAheadMetTheEnd) {
  for (const char* query : {"SELECT ID + 0 ID, NOME FROM ITEM", "SELECT ID, MAX(NOME) NOME FROM ITEM GROUP BY ID"}) {
    for (int first : {200, 149}) {  // the read-ahead meets the end; it stops on the last row
      SCOPED_TRACE(std::string(query) + ", first " + std::to_string(first));
      TQuery q;
      SetSql(q, query);
      q.Open();
      ASSERT_EQ(q.FetchTo(first), first);
      TDatabase::EndAllReads();
      ASSERT_EQ(q.FetchTo(first + 1), first + 1);
      TDatabase::EndAllReads();
      ASSERT_TRUE(OtherCommitsAndCopiesBack("INSERT INTO ITEM VALUES (301, 'x')"));
      TDatabase::EndAllReads();
      EXPECT_EQ(Ids(q), Range(1, 301));
      q.Close();
      ASSERT_TRUE(OtherRestoresTheItems());
    }
  }
}

// One row read again by its key, as a window does after saving it: the
// rows read stay as they are, the row takes its place among them (or
// leaves), and the rest of the list still gives every row once, in order.
TEST_F(EndedReadTest, ARowReadAgainByItsKeyTakesItsPlaceAmongTheRowsRead) {
  constexpr const char* kById = "SELECT ID, NOME FROM ITEM WHERE NOME NOT LIKE 'x%' ORDER BY ID";
  constexpr const char* kByNameDesc = "SELECT NOME, ID FROM ITEM WHERE NOME NOT LIKE 'x%' ORDER BY NOME DESC";
  constexpr const char* kUnordered = "SELECT ID, NOME FROM ITEM WHERE NOME NOT LIKE 'x%'";
  struct Case {
    const char* name;
    const char* query;
    const char* before;  // the other program's, before the opening
    const char* change;  // its change while the list shows its first 150 rows
    int64_t id;          // the row read again
    TRowRefresh outcome;
    int recno;           // where the cursor is then; 0: where it was (row 3)
    bool whole = false;  // the list read to its end first
  };
  const std::vector<Case> cases = {
      {"changed, still matching", kById, "", "UPDATE ITEM SET NOME = 'mudado' WHERE ID = 40", 40, TRowRefresh::Changed, 40},
      {"changed out of the list", kById, "", "UPDATE ITEM SET NOME = 'x' WHERE ID = 40", 40, TRowRefresh::Removed, 40},
      {"deleted", kById, "", "DELETE FROM ITEM WHERE ID = 100", 100, TRowRefresh::Removed, 100},
      {"new, among the rows read", kById, "DELETE FROM ITEM WHERE ID = 90", "INSERT INTO ITEM VALUES (90, 'n910')", 90,
       TRowRefresh::Inserted, 90},
      {"new, first", kById, "DELETE FROM ITEM WHERE ID = 1", "INSERT INTO ITEM VALUES (1, 'n999')", 1,
       TRowRefresh::Inserted, 1},
      {"new, beyond the rows read", kById, "DELETE FROM ITEM WHERE ID = 200", "INSERT INTO ITEM VALUES (200, 'n800')",
       200, TRowRefresh::Later, 0},
      {"not read yet", kById, "", "UPDATE ITEM SET NOME = 'mudado' WHERE ID = 250", 250, TRowRefresh::Later, 0},
      {"neither read nor there", kById, "", "DELETE FROM ITEM WHERE ID = 250", 5000, TRowRefresh::NotInList, 0},
      {"new, after every row of a list read whole", kById, "", "INSERT INTO ITEM VALUES (400, 'n600')", 400,
       TRowRefresh::Inserted, 301, true},
      {"new, in a sorted list, between two rows read", kByNameDesc, "", "INSERT INTO ITEM VALUES (1001, 'n8605')",
       1001, TRowRefresh::Inserted, 140},
      {"new, in a sorted list, first", kByNameDesc, "", "INSERT INTO ITEM VALUES (1001, 'o')", 1001,
       TRowRefresh::Inserted, 1},
      {"moved by its change, in a sorted list: in place", kByNameDesc, "", "UPDATE ITEM SET NOME = 'a' WHERE ID = 30",
       30, TRowRefresh::Changed, 30},
      {"new, in a list of no order: after the rows read", kUnordered, "", "INSERT INTO ITEM VALUES (0, 'n')", 0,
       TRowRefresh::Later, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(sqlite3_exec(other, c.before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    TQuery q;
    OpenAndReadTheFirst150(q, c.query);
    if (c.whole) q.FetchAll();
    q.SetRecNo(3);
    TDatabase::EndAllReads();
    EXPECT_TRUE(OtherCommitsAndCopiesBack(c.change));
    const int read = q.FetchedCount();
    EXPECT_EQ(q.RefreshRow("ID", {Variant(c.id)}), c.outcome);
    EXPECT_EQ(q.RecNo(), c.recno == 0 ? 3 : c.recno);
    if (c.outcome == TRowRefresh::Changed || c.outcome == TRowRefresh::Inserted) {
      EXPECT_EQ(q.FieldByName("ID").AsInteger(), c.id);
      TQuery stored;
      SetSql(stored, "SELECT NOME FROM ITEM WHERE ID = " + std::to_string(c.id));
      stored.Open();
      EXPECT_EQ(q.FieldByName("NOME").AsString(), stored.FieldByName("NOME").AsString());
    }
    const int moved = c.outcome == TRowRefresh::Inserted ? 1 : c.outcome == TRowRefresh::Removed ? -1 : 0;
    EXPECT_EQ(q.FetchedCount(), read + moved);
    // The list read to its end is the result as it is now, in its order
    // (a row changed stays where it was read; in the list of no order the
    // row read again comes after those read).
    TQuery now;
    SetSql(now, c.query);
    now.Open();
    std::vector<int64_t> expected = Ids(now);
    now.Close();
    if (c.outcome == TRowRefresh::Changed) {
      std::erase(expected, c.id);
      expected.insert(expected.begin() + (c.recno - 1), c.id);
    }
    std::vector<int64_t> ids = Ids(q);
    if (c.query == kUnordered) {
      std::sort(ids.begin(), ids.end());
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(ids, expected);
    q.Close();
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A row read again by its key is found among the 290 rows held by
// comparing it alone (and the current row, looked at first), and still
// after rows came, went and moved before it and a window opened
// elsewhere; a key of another kind of value (text) is compared row by row.
TEST_F(EndedReadTest, ARowReadAgainByItsKeyIsFoundAmongTheRowsHeldByComparingItAlone) {
  struct CountingQuery : TQuery {
    using TDataSet::RowsComparedByKey;
  };
  struct Step {
    const char* name;
    const char* change;  // the other program's, before the row is read again
    Variant id;
    TRowRefresh outcome;
    int recno;      // the cursor's place then
    int compared;   // rows compared with the key at most
  };
  const std::vector<Step> steps = {
      {"the last row held", "UPDATE ITEM SET NOME = 'mudado' WHERE ID = 290", Variant(290), TRowRefresh::Changed, 290, 2},
      {"a row near the start", "UPDATE ITEM SET NOME = 'n0' WHERE ID = 12", Variant(12), TRowRefresh::Changed, 12, 2},
      {"gone: it leaves", "DELETE FROM ITEM WHERE ID = 20", Variant(20), TRowRefresh::Removed, 20, 2},
      {"after a row went before it", "UPDATE ITEM SET NOME = 'b' WHERE ID = 250", Variant(250), TRowRefresh::Changed,
       249, 2},
      {"new, among the rows read", "INSERT INTO ITEM VALUES (20, 'n980')", Variant(20), TRowRefresh::Inserted, 20, 2},
      {"after a row came before it", "UPDATE ITEM SET NOME = 'c' WHERE ID = 280", Variant(280), TRowRefresh::Changed,
       280, 2},
      {"the one that left is not held twice", "UPDATE ITEM SET NOME = 'd' WHERE ID = 20", Variant(20),
       TRowRefresh::Changed, 20, 2},
      {"a key as text: compared row by row", "UPDATE ITEM SET NOME = 'e' WHERE ID = 150", Variant("150"),
       TRowRefresh::Changed, 150, 300},
  };
  {
    CountingQuery q;
    // Walked by its key's index: a list that opens as a window.
    SetSql(q, "SELECT ID, NOME FROM ITEM WHERE ID >= 0");
    q.Open();
    q.FetchTo(290);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      q.SetRecNo(3);
      TDatabase::EndAllReads();
      ASSERT_EQ(sqlite3_exec(other, step.change, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
      const uint64_t before = q.RowsComparedByKey();
      EXPECT_EQ(q.RefreshRow("ID", {step.id}), step.outcome);
      EXPECT_LE(q.RowsComparedByKey() - before, static_cast<uint64_t>(step.compared));
      EXPECT_EQ(q.RecNo(), step.recno);
      if (step.outcome != TRowRefresh::Removed) {
        EXPECT_EQ(q.FieldByName("ID").AsString(), step.id.AsString());
      }
    }
    // A window at the list's end holds other rows: a row of the first
    // screen is no longer held, one of the end is.
    ASSERT_TRUE(q.OpenAtEnd(30));
    q.SetRecNo(1);
    TDatabase::EndAllReads();
    const uint64_t before = q.RowsComparedByKey();
    EXPECT_EQ(q.RefreshRow("ID", {Variant(12)}), TRowRefresh::Later);
    EXPECT_EQ(q.RefreshRow("ID", {Variant(299)}), TRowRefresh::Changed);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 299);
    EXPECT_LE(q.RowsComparedByKey() - before, 4u);
    q.Close();
    ASSERT_TRUE(OtherRestoresTheItems());
  }
}

// A row this program inserted, read again by its key, as the list does
// after a save: one the user posted where they were (Novo + Grava: a post
// written by the cached updates) leaves that place for its place in the
// list's order, and one a statement inserted takes its place too: among
// the rows read, the cursor on it, or, beyond them, in the rest, which
// gives it once there, whichever way the rest comes. Read to its end, the
// list is the result as it is now.
TEST_F(EndedReadTest, ARowTheProgramInsertedTakesItsPlaceInTheListsOrderWhenReadAgain) {
  struct Way {
    const char* name;
    const char* query;
    const char* before = "";  // the other program's, before the way's cases
  };
  const std::vector<Way> ways = {
      {"sought from its place", "SELECT ID, NOME FROM ITEM ORDER BY ID"},
      {"by keys read off its sort", "SELECT ID, NOME FROM ITEM ORDER BY NOME"},
      {"by keys read at its first resumption", "SELECT ID, NOME FROM ITEM ORDER BY ID DESC"},
      {"by the statement run again", "SELECT ID + 0 ID, NOME FROM ITEM ORDER BY 1"},
      {"sought from its place in the order of the index it walks, with none of its own",
       "SELECT ID, NOME FROM ITEM WHERE NOME >= 'n'", "CREATE INDEX ITEM_NOME ON ITEM (NOME)"},
  };
  struct Place {
    const char* name;
    size_t at;  // in the list's order
    bool whole;  // the list read to its end first
    TRowRefresh outcome;
  };
  const std::vector<Place> places = {
      {"among the rows read", 90, false, TRowRefresh::Inserted},
      {"beyond the rows read", 250, false, TRowRefresh::Later},
      {"in a list read whole", 90, true, TRowRefresh::Inserted},
      {"last in a list read whole", 299, true, TRowRefresh::Inserted},
  };
  TUpdateSQL update;
  update.InsertSQL().SetText("INSERT INTO ITEM VALUES (:ID, :NOME)");
  for (const Way& way : ways) {
    ASSERT_EQ(sqlite3_exec(other, way.before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    for (const Place& place : places) {
      for (const bool posted : {true, false}) {
        SCOPED_TRACE(std::string(way.name) + ", " + place.name + (posted ? ", posted" : ", by a statement"));
        // The row at that place, taken out before the list opens.
        TQuery all;
        SetSql(all, way.query);
        all.Open();
        const std::vector<int64_t> order = Ids(all);
        const int64_t id = order[place.at];
        ASSERT_TRUE(all.Locate("ID", Variant(id)));
        const std::string name = all.FieldByName("NOME").AsString();
        all.Close();
        ASSERT_EQ(sqlite3_exec(other, ("DELETE FROM ITEM WHERE ID = " + std::to_string(id)).c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        TQuery q;
        q.SetUpdateObject(&update);
        q.SetCachedUpdates(true);
        OpenAndReadTheFirst150(q, way.query);
        if (place.whole) q.FetchAll();
        q.SetRecNo(3);
        TDatabase::EndAllReads();
        if (posted) {
          q.Insert();
          q.FieldByName("ID").SetAsInteger(id);
          q.FieldByName("NOME").SetAsString(name);
          q.Post();
          q.ApplyUpdates();
          q.CommitUpdates();
        } else {
          TQuery insert;
          SetSql(insert, "INSERT INTO ITEM VALUES (" + std::to_string(id) + ", '" + name + "')");
          insert.ExecSQL();
        }
        const int read = q.FetchedCount();
        EXPECT_EQ(q.RefreshRow("ID", {Variant(id)}), place.outcome);
        if (place.outcome == TRowRefresh::Inserted) {
          EXPECT_EQ(q.RecNo(), static_cast<int>(place.at) + 1);
          EXPECT_EQ(q.FieldByName("ID").AsInteger(), id);
          EXPECT_EQ(q.FetchedCount(), read + (posted ? 0 : 1));
        } else {
          // Where the user was: the row that the post put the new one before.
          EXPECT_EQ(q.RecNo(), 3);
          EXPECT_EQ(q.FetchedCount(), read - (posted ? 1 : 0));
        }
        EXPECT_EQ(Ids(q), order);
        q.Close();
        ASSERT_TRUE(OtherRestoresTheItems());
      }
    }
  }
}

// The program's own writes while a list stands half read: a transaction,
// a statement, a post or the cached updates' write end the list's read
// instead of reading it to its end, and the list goes on from its place
// afterwards: every row the result has now comes once (those after the
// place in its order), the rows read stay as read, a row the program
// wrote comes once and a row a rollback undid never, whatever another
// program changed meanwhile around the place.
TEST_F(EndedReadTest, TheProgramsOwnWritesEndTheListsReadsAndTheListGoesOnFromItsPlace) {
  using Write = std::function<void(TQuery& list, TDatabase& database)>;
  auto exec = [](const std::string& sql) {
    TQuery statement;
    SetSql(statement, sql);
    statement.ExecSQL();
  };
  struct Case {
    const char* name;
    Write write;
    std::vector<int64_t> never;  // rows that must not come
    int64_t own = 0;             // a row the program wrote, held once
    bool reads_in_between = false;
  };
  const std::vector<Case> cases = {
      {"a statement inserting", [&](TQuery&, TDatabase&) { exec("INSERT INTO ITEM VALUES (1000, 'n5')"); }, {}, 1000},
      {"a transaction rolled back",
       [&](TQuery&, TDatabase& database) {
         database.StartTransaction();
         exec("INSERT INTO ITEM VALUES (1001, 'n6')");
         database.Rollback();
       },
       {1001}},
      {"a transaction committed: deletes and a change",
       [&](TQuery&, TDatabase& database) {
         database.StartTransaction();
         exec("DELETE FROM ITEM WHERE ID IN (149, 152, 250)");
         exec("UPDATE ITEM SET NOME = 'm' WHERE ID = 200");
         database.Commit();
       },
       {250}},
      {"a transaction rolled back after the list read on in it",
       [&](TQuery& list, TDatabase& database) {
         database.StartTransaction();
         exec("INSERT INTO ITEM VALUES (1002, 'n7'); ");
         exec("INSERT INTO ITEM VALUES (1005, 'n9995')");
         list.FetchAll();
         database.Rollback();
       },
       {1002, 1005}, 0, true},
      {"the list's own post",
       [&](TQuery& list, TDatabase&) {
         list.Insert();
         list.FieldByName("ID").SetAsInteger(1003);
         list.FieldByName("NOME").SetAsString("n8");
         list.Post();
       },
       {}, 1003},
      {"the list's own change of a row read",
       [&](TQuery& list, TDatabase&) {
         list.Edit();
         list.FieldByName("NOME").SetAsString("n9999");
         list.Post();
       },
       {}},
      {"the list's cached updates applied",
       [&](TQuery& list, TDatabase&) {
         list.SetCachedUpdates(true);
         list.Insert();
         list.FieldByName("ID").SetAsInteger(1004);
         list.FieldByName("NOME").SetAsString("n9");
         list.Post();
         list.Edit();
         list.FieldByName("NOME").SetAsString("n99");
         list.Post();
         list.ApplyUpdates();
         list.CommitUpdates();
       },
       {}, 1004},
  };
  TUpdateSQL update;
  update.InsertSQL().SetText("INSERT INTO ITEM VALUES (:ID, :NOME)");
  update.ModifySQL().SetText("UPDATE ITEM SET NOME = :NOME WHERE ID = :OLD_ID");
  for (const char* query : {"SELECT ID, NOME FROM ITEM ORDER BY ID", "SELECT ID, NOME FROM ITEM ORDER BY NOME",
                            "SELECT ID + 0 ID, NOME FROM ITEM ORDER BY 1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(query) + ": " + c.name);
      // Rows that show no key cannot be looked up again after a rollback.
      if (c.reads_in_between && std::string(query).find("ID + 0") != std::string::npos) continue;
      TQuery q;
      q.SetUpdateObject(&update);
      const std::vector<int64_t> read = OpenAndReadTheFirst150(q, query);
      q.SetRecNo(3);
      TDatabase::EndAllReads();
      // (Where the rows show no key, a row read that another program
      // changes comes again with its new values: only rows not read change.)
      const bool keyed = std::string(query).find("ID + 0") == std::string::npos;
      EXPECT_TRUE(OtherCommitsAndCopiesBack(
          std::string("DELETE FROM ITEM WHERE ID BETWEEN 147 AND 148 OR ID = 151; INSERT INTO ITEM VALUES (0, 'n9998');"
                      "INSERT INTO ITEM VALUES (500, 'n7001'); UPDATE ITEM SET NOME = 'n0' WHERE ID = 260;") +
          (keyed ? "UPDATE ITEM SET NOME = 'n0' WHERE ID = 5" : "")));
      c.write(q, database);
      if (!c.reads_in_between) {
        EXPECT_FALSE(q.AllFetched());
        EXPECT_LE(q.FetchedCount(), 151);
      }
      // Held now: the rows read, the own one where the list put it.
      std::vector<int64_t> held;
      for (int recno = 1; recno <= q.FetchedCount(); ++recno) held.push_back(q.RecordValue(recno, q.FieldByName("ID")).AsInteger());
      std::vector<int64_t> ids = Ids(q);
      TQuery now;
      SetSql(now, query);
      now.Open();
      const std::vector<int64_t> rows_now = Ids(now);
      now.Close();
      auto count = [](const std::vector<int64_t>& in, int64_t id) { return std::count(in.begin(), in.end(), id); };
      if (!c.reads_in_between) {
        ASSERT_GE(ids.size(), held.size());
        EXPECT_TRUE(std::equal(held.begin(), held.end(), ids.begin()));
      }
      for (int64_t id : read) {
        EXPECT_EQ(count(ids, id), 1) << id;
      }
      for (int64_t id : rows_now) EXPECT_EQ(count(ids, id), 1) << id;
      for (int64_t id : c.never) EXPECT_EQ(count(ids, id), count(read, id)) << id;
      if (c.own) {
        EXPECT_EQ(count(ids, c.own), 1);
      }
      for (int64_t id : ids) EXPECT_TRUE(count(rows_now, id) || count(read, id)) << id;
      q.Close();
      ASSERT_TRUE(OtherRestoresTheItems());
    }
  }
}

// The key a result's rows are told apart by: that of the table each row
// comes from once, looked up from nothing else; none where no table is.
TEST(KeyColumnsTest, AKeyIsATablesThatEachRowComesFromOnce) {
  MemoryDatabase db;
  db.Exec("CREATE TABLE GRUPO (G NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20))");
  db.Exec("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY, G NUMBER(9), NOME VARCHAR2(20))");
  db.Exec("CREATE TABLE LADO (K NUMBER(9) PRIMARY KEY, ID NUMBER(9))");
  db.Exec("CREATE TABLE ITEM_ANO (ANO NUMBER(4), ID NUMBER(9), PRIMARY KEY (ANO, ID))");
  db.Exec("CREATE INDEX ITEM_NOME ON ITEM (NOME)");
  struct Case {
    const char* statement;
    std::vector<int> key;
  };
  const std::vector<Case> cases = {
      {"SELECT ID, NOME FROM ITEM", {0}},
      {"SELECT NOME, ID FROM ITEM WHERE NOME > 'a' ORDER BY NOME", {1}},
      {"SELECT I.ID, G.NOME FROM ITEM I, GRUPO G WHERE G.G = I.G", {0}},
      // The one side's key first: the many side's.
      {"SELECT G.G, I.ID FROM GRUPO G, ITEM I WHERE I.G = G.G", {1}},
      {"SELECT G.G, G.NOME FROM GRUPO G, ITEM I WHERE I.G = G.G", {}},
      // An outer join's optional side, and a side of several rows.
      {"SELECT S.K, I.ID FROM ITEM I LEFT JOIN LADO S ON S.ID = I.ID", {}},
      {"SELECT I.ID, S.K FROM ITEM I LEFT JOIN LADO S ON S.ID = I.ID", {}},
      // Subqueries in the conditions give no rows of their own.
      {"SELECT I.ID, G.NOME FROM ITEM I LEFT JOIN GRUPO G ON G.G = I.G WHERE I.G IN (SELECT G FROM GRUPO WHERE NOME > 'a')"
       " AND EXISTS (SELECT 1 FROM LADO L WHERE L.ID = I.ID)", {0}},
      {"SELECT A.ANO, A.ID, I.NOME FROM ITEM_ANO A, ITEM I WHERE I.ID = A.ID", {0, 1}},
      {"SELECT ID FROM ITEM UNION ALL SELECT ID FROM ITEM", {}},
      {"SELECT A.ID, B.ID FROM ITEM A, ITEM B WHERE B.ID = A.G", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    auto statement = db.Connection().Prepare(c.statement);
    statement->Step();
    EXPECT_EQ(statement->KeyColumns(), c.key);
  }
}

// Resident bytes of the process.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// A large result read whole and closed gives its rows' memory back to the
// system, beyond what the pool keeps for the next opening.
TEST(RowMemoryTest, AClosedLargeResultGivesItsMemoryBack) {
  MemoryDatabase db;
  db.Exec("CREATE TABLE GRANDE (ID NUMBER(9), TEXTO VARCHAR2(2000))");
  db.ExecNative(
      "WITH RECURSIVE K(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM K WHERE N < 60000)"
      " INSERT INTO GRANDE SELECT N, N || substr(hex(zeroblob(1000)), 1, 1990) FROM K");
  ReleasePooledRowMemory();
  TQuery q;
  SetSql(q, "SELECT ID, TEXTO FROM GRANDE");
  const size_t before = ResidentBytes();
  q.Open();
  q.Last();
  ASSERT_EQ(q.RecNo(), 60000);
  constexpr size_t kMB = 1 << 20;
  const size_t full = ResidentBytes();
  ASSERT_GT(full, before + 100 * kMB);
  q.Close();
  // All but what the pool keeps (64 MB), give or take what the heap keeps.
  EXPECT_GT(full - std::min(full, ResidentBytes()), (full - before - 64 * kMB) * 3 / 4);
  ReleasePooledRowMemory();
  EXPECT_GT(full - std::min(full, ResidentBytes()), (full - before) * 3 / 4);
}

}  // namespace
}  // namespace keldo
