// The driver against plain SQLite on the same database file: translation of
// the system's statements (cold, and through the connection's cache) beside
// the run time of typical statements, and a fetch of 100,000 request rows.
// The closing lines print the ratios the driver is held to.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/db/sqlite/tests/SystemStatements.h"

namespace keldo {
namespace {

constexpr int kRequests = 100000;
double interleaved_ratio = 0;  // of the last BM_FetchInterleaved run

const char* const kRequestColumns =
    "ANO_SOLICITACAO NUMBER(4) NOT NULL, NUMERO_SOLICITACAO NUMBER(10) NOT NULL, ID_SOLICITACAO_COMPRA NUMBER(10),"
    " CODIGO_EMPRESA NUMBER(4), TIPO NUMBER(1), FORMA NUMBER(1), DATA DATE, CODIGO_MATERIAL NUMBER(10),"
    " CODIGO_UNIDADE_MEDIDA VARCHAR2(6), QUANTIDADE NUMBER(15,4), MARCA VARCHAR2(60), OBSERVACAO VARCHAR2(2000),"
    " USO_INTERNO VARCHAR2(200), PREVISAO_ENTREGA DATE, PRIORIDADE NUMBER(1), CODIGO_ALMOXARIFADO NUMBER(4),"
    " CODIGO_FUNCIONARIO NUMBER(10), CODIGO_OBJETO_CUSTO_ORCAMENTO NUMBER(10), CODIGO_EMPENHO NUMBER(10),"
    " SEQUENCIAL_ORDEM_SERVICO NUMBER(10), APROVADO CHAR(1), DATA_APROVACAO DATE, AUTORIZANTE VARCHAR2(30),"
    " ANO_PROCESSO NUMBER(4), NUMERO_PROCESSO NUMBER(10), ORDEM_COMPRA NUMBER(10), DATA_BAIXA DATE,"
    " CODIGO_USUARIO VARCHAR2(30), PRIMARY KEY (ANO_SOLICITACAO, NUMERO_SOLICITACAO)";

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql.c_str(), error);
    std::exit(1);
  }
}

void StubSysdate(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, 45356.75); }
void StubPermission(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, 1); }

// The database side's part, as far as these statements need it.
void RegisterDatabaseSide(sqlite3* db) {
  RegisterOracleBuiltins(db);
  sqlite3_create_function(db, "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, StubSysdate, nullptr, nullptr);
  sqlite3_create_function(db, "KELDO__PERMISSAO_EMPRESA", 1, SQLITE_UTF8, nullptr, StubPermission, nullptr, nullptr);
}

const std::string& DatabaseFile() {
  static const std::string path = [] {
    std::string file = (std::filesystem::temp_directory_path() / "keldo_bench_db_sqlite.db").string();
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Exec(db, "CREATE TABLE DUAL (DUMMY VARCHAR2(1)); INSERT INTO DUAL VALUES ('X');");
    Exec(db, std::string("CREATE TABLE KELDO_MAT__SOLICITACAO_COMPRA (") + kRequestColumns + ")");
    Exec(db, "CREATE TABLE KELDO_FIS__EMPRESA (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60))");
    Exec(db, "CREATE TABLE KELDO_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO NUMBER(4) PRIMARY KEY, NOME VARCHAR2(60))");
    Exec(db, "CREATE TABLE KELDO_MAT__MATERIAL (CODIGO_MATERIAL NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60))");
    Exec(db, "BEGIN");
    for (int e = 1; e <= 5; ++e) {
      Exec(db, "INSERT INTO KELDO_FIS__EMPRESA VALUES (" + std::to_string(e) + ", 'EMPRESA " + std::to_string(e) + "')");
    }
    for (int a = 1; a <= 20; ++a) {
      Exec(db, "INSERT INTO KELDO_MAT__ALMOXARIFADO VALUES (" + std::to_string(a) + ", 'ALMOXARIFADO " +
                   std::to_string(a) + "')");
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA VALUES (?1, ?2, ?3, ?4, 1, 1, ?5, ?6, 'UN', ?7,"
                       " 'MARCA ' || ?8, 'Observação do pedido número ' || ?2, NULL, ?5 + 15, 0, ?9, ?10, 101, 5001,"
                       " NULL, ?11, ?12, 'APROVADOR', NULL, NULL, 0, NULL, 'KELDO_USER')",
                       -1, &insert, nullptr);
    for (int i = 0; i < kRequests; ++i) {
      sqlite3_bind_int(insert, 1, 2020 + i % 5);
      sqlite3_bind_int(insert, 2, i + 1);
      sqlite3_bind_int(insert, 3, 900000 + i);
      sqlite3_bind_int(insert, 4, 1 + i % 5);
      sqlite3_bind_double(insert, 5, 43831.0 + (i % 1800) + (i % 86400) / 86400.0);
      sqlite3_bind_int(insert, 6, 10000 + i % 3000);
      sqlite3_bind_double(insert, 7, 1.5 + i % 40);
      sqlite3_bind_int(insert, 8, i % 90);
      sqlite3_bind_int(insert, 9, 1 + i % 20);
      sqlite3_bind_int(insert, 10, 1 + i % 300);
      sqlite3_bind_text(insert, 11, i % 3 == 0 ? "P" : (i % 3 == 1 ? "S" : "N"), -1, SQLITE_STATIC);
      if (i % 3 == 1) {
        sqlite3_bind_double(insert, 12, 43900.5 + i % 1000);
      } else {
        sqlite3_bind_null(insert, 12);
      }
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return file;
  }();
  return path;
}

// ---- translation

class BenchCatalog : public sqlite_dialect::Catalog {
 public:
  bool HasTable(std::string_view name) override {
    return name.find("__") != std::string_view::npos && name.find("PKG") == std::string_view::npos;
  }
  bool HasFunction(std::string_view name) override { return name.find("PKG") != std::string_view::npos; }
  bool IsSchema(std::string_view name) override { return name.rfind("KELDO", 0) == 0; }
  bool HasSequence(std::string_view) override { return true; }
  std::vector<std::string> Columns(std::string_view) override { return {"CODIGO_MATERIAL", "SALDO"}; }
};

// Every statement of the system once per iteration; reported per statement.
void BM_TranslateCold(benchmark::State& state) {
  BenchCatalog catalog;
  for (auto _ : state) {
    for (const char* statement : sqlite_dialect::kSystemStatements) {
      benchmark::DoNotOptimize(sqlite_dialect::TranslateStatement(statement, catalog));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(sqlite_dialect::kSystemStatements)));
}
BENCHMARK(BM_TranslateCold);

// The statements that run against the request table.
const char* const kLookup =
    "select /*PRG# 2076*/ s.aprovado\nfrom keldo_mat.solicitacao_compra s\nwhere s.ano_solicitacao = :ano_solicitacao\n"
    "and s.numero_solicitacao = :numero_solicitacao";
const char* const kList =
    "SELECT T.*\nFROM (\nSELECT /*PRG# 2076*/ S.*,\nEMP.RAZAO_SOCIAL,\nALM.NOME NOME_ALMOXARIFADO\nfrom "
    "KELDO_MAT.SOLICITACAO_COMPRA S,\nKELDO_FIS.EMPRESA EMP,\nKELDO_MAT.ALMOXARIFADO ALM\nWHERE S.CODIGO_EMPRESA = "
    "EMP.CODIGO_EMPRESA(+)\nAND S.CODIGO_ALMOXARIFADO = ALM.CODIGO_ALMOXARIFADO (+)\nAND S.CODIGO_EMPRESA = "
    "DECODE(:CODIGO_EMPRESA,0,S.CODIGO_EMPRESA,:CODIGO_EMPRESA)\nAND keldo.permissao_empresa(s.codigo_empresa) = 1\n"
    "AND S.DATA BETWEEN trunc(:DATA_INICIAL) AND trunc(:DATA_FINAL) + 0.99999\n)T\n/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */";
const char* const kFetch = "SELECT /*PRG# 2076*/ S.* FROM KELDO_MAT.SOLICITACAO_COMPRA S";

std::unique_ptr<SqliteConnection> OpenDriver() {
  auto db = SqliteConnection::Open(DatabaseFile());
  RegisterDatabaseSide(db->Handle());
  return db;
}

// The dataset layer hands its text over as a string it holds: the copy of a
// literal into one is no cost of the driver's.
void BM_PrepareCached(benchmark::State& state, const char* literal) {
  auto db = OpenDriver();
  const std::string text(literal);
  db->Prepare(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(db->Prepare(text));
  }
}
BENCHMARK_CAPTURE(BM_PrepareCached, lookup, kLookup);
BENCHMARK_CAPTURE(BM_PrepareCached, list, kList);

// Translation and SQLite's prepare, every time: each text is new to the cache.
void BM_PrepareCold(benchmark::State& state, const char* text) {
  auto db = OpenDriver();
  db->Prepare(text);
  int64_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(db->Prepare(std::string(text) + "\n/* " + std::to_string(++n) + " */"));
  }
}
BENCHMARK_CAPTURE(BM_PrepareCold, lookup, kLookup);
BENCHMARK_CAPTURE(BM_PrepareCold, list, kList);

// Every column of the current row, by its kind, as the dataset layer reads it.
int64_t ReadRow(SqliteStatement& q, int columns) {
  int64_t sum = 0;
  for (int c = 0; c < columns; ++c) {
    switch (q.ColumnKindOf(c)) {
      case ColumnKind::Integer:
        sum += q.ColumnInteger(c);
        break;
      case ColumnKind::Real:
        sum += static_cast<int64_t>(q.ColumnReal(c));
        break;
      case ColumnKind::Text:
        sum += static_cast<int64_t>(q.ColumnText(c).size());
        break;
      case ColumnKind::Blob:
        sum += static_cast<int64_t>(q.ColumnBlob(c).size());
        break;
      case ColumnKind::Null:
        break;
    }
  }
  return sum;
}

// The same read on a plain SQLite statement.
int64_t ReadPlainRow(sqlite3_stmt* stmt, int columns) {
  int64_t sum = 0;
  for (int c = 0; c < columns; ++c) {
    switch (sqlite3_column_type(stmt, c)) {
      case SQLITE_INTEGER:
        sum += sqlite3_column_int64(stmt, c);
        break;
      case SQLITE_FLOAT:
        sum += static_cast<int64_t>(sqlite3_column_double(stmt, c));
        break;
      case SQLITE_TEXT:
        sqlite3_column_text(stmt, c);
        sum += sqlite3_column_bytes(stmt, c);
        break;
      case SQLITE_BLOB:
        sqlite3_column_blob(stmt, c);
        sum += sqlite3_column_bytes(stmt, c);
        break;
      default:
        break;
    }
  }
  return sum;
}

// The key lookup through the driver as the windows run it, on the i-th key:
// prepare (cached), bind, fetch, free. The text is held as the dataset layer
// holds it.
const std::string& LookupText() {
  static const std::string text(kLookup);
  return text;
}

int64_t LookupThroughDriver(SqliteConnection& db, int i) {
  auto q = db.Prepare(LookupText());
  q->BindInteger(0, 2020 + i % 5);
  q->BindInteger(1, 1 + (i * 7919) % kRequests);
  int64_t sum = 0;
  while (q->Step()) sum += ReadRow(*q, q->ColumnCount());
  return sum;
}

// A transaction begins on SQLite at its first write; until then its reads
// run as outside one. The lookups "in a transaction" run in one that has
// written (a save's reads after its first write), which SQLite runs on one
// snapshot, as plain SQLite's BEGIN does.
void StartWrittenTransaction(SqliteConnection& db) {
  db.StartTransaction();
  db.Execute("UPDATE DUAL SET DUMMY = DUMMY WHERE 1 = 0");
}

// A key lookup as the windows run it: prepare (cached), bind, fetch, free;
// on its own (SQLite takes and drops the file lock each time, as for a
// save's reads before its first write) and inside a transaction that has
// written (the cheapest run a statement can have).
void BM_RunLookup(benchmark::State& state, bool in_transaction) {
  auto db = OpenDriver();
  if (in_transaction) StartWrittenTransaction(*db);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookupThroughDriver(*db, i));
    ++i;
  }
  db->Rollback();
}
BENCHMARK_CAPTURE(BM_RunLookup, autocommit, false);
BENCHMARK_CAPTURE(BM_RunLookup, transaction, true);

// The same lookup as plain SQLite runs it: its translated text prepared once,
// then bind, step, read, reset.
struct PlainLookup {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;

  PlainLookup() {
    sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    RegisterDatabaseSide(db);
    const std::string sql = OpenDriver()->Prepare(LookupText())->SqliteText();
    sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  }
  ~PlainLookup() {
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }

  int64_t Run(int i) {
    sqlite3_bind_int64(stmt, 1, 2020 + i % 5);
    sqlite3_bind_int64(stmt, 2, 1 + (i * 7919) % kRequests);
    int64_t sum = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      sum += ReadPlainRow(stmt, columns);
    }
    sqlite3_reset(stmt);
    return sum;
  }
};

void BM_RunLookupPlain(benchmark::State& state, bool in_transaction) {
  PlainLookup plain;
  if (in_transaction) sqlite3_exec(plain.db, "BEGIN", nullptr, nullptr, nullptr);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(plain.Run(i++));
  if (in_transaction) sqlite3_exec(plain.db, "ROLLBACK", nullptr, nullptr, nullptr);
}
BENCHMARK_CAPTURE(BM_RunLookupPlain, autocommit, false);
BENCHMARK_CAPTURE(BM_RunLookupPlain, transaction, true);

// The request list of one company over a month.
void BM_RunList(benchmark::State& state) {
  auto db = OpenDriver();
  const std::string list(kList);
  int64_t rows = 0;
  for (auto _ : state) {
    auto q = db->Prepare(list);
    q->BindInteger(q->ParameterIndex("CODIGO_EMPRESA"), 2);
    q->BindReal(q->ParameterIndex("DATA_INICIAL"), 44000);
    q->BindReal(q->ParameterIndex("DATA_FINAL"), 44030);
    int64_t sum = 0;
    rows = 0;
    const int columns = q->ColumnCount();
    while (q->Step()) {
      sum += ReadRow(*q, columns);
      ++rows;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RunList)->Unit(benchmark::kMillisecond);

// The key lookup inside a transaction three ways in turn within each
// iteration, on the same keys, so that the load of a shared machine falls on
// all alike: the cached Prepare alone (given back at once), the whole lookup
// through the driver, and the lookup on plain SQLite.
void BM_LookupInterleaved(benchmark::State& state) {
  constexpr int kBatch = 200;
  auto db = OpenDriver();
  StartWrittenTransaction(*db);
  PlainLookup plain;
  sqlite3_exec(plain.db, "BEGIN", nullptr, nullptr, nullptr);
  double seconds[3] = {0, 0, 0};
  int first = 0, key = 0;
  auto batch = [&](int way) {
    const auto start = std::chrono::steady_clock::now();
    int64_t sum = 0;
    for (int i = key; i < key + kBatch; ++i) {
      if (way == 0) {
        sum += db->Prepare(LookupText())->ColumnCount();
      } else if (way == 1) {
        sum += LookupThroughDriver(*db, i);
      } else {
        sum += plain.Run(i);
      }
    }
    benchmark::DoNotOptimize(sum);
    seconds[way] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) batch((first + k) % 3);
    first = (first + 1) % 3;
    key += kBatch;
  }
  sqlite3_exec(plain.db, "ROLLBACK", nullptr, nullptr, nullptr);
  db->Rollback();
  state.counters["prepare_share_pct"] = 100.0 * seconds[0] / seconds[1];
  state.counters["driver_over_plain"] = seconds[1] / seconds[2];
}
BENCHMARK(BM_LookupInterleaved)->Unit(benchmark::kMillisecond);

// ---- fetching 100,000 rows: the driver against a plain SQLite loop

int64_t FetchThroughDriver(SqliteConnection& db, int64_t& rows) {
  auto q = db.Prepare(kFetch);
  const int columns = q->ColumnCount();
  int64_t sum = 0;
  rows = 0;
  while (q->Step()) {
    sum += ReadRow(*q, columns);
    ++rows;
  }
  return sum;
}

int64_t FetchPlain(sqlite3* db, const std::string& sql, int64_t& rows) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  const int columns = sqlite3_column_count(stmt);
  int64_t sum = 0;
  rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    sum += ReadPlainRow(stmt, columns);
    ++rows;
  }
  sqlite3_finalize(stmt);
  return sum;
}

void BM_FetchDriver(benchmark::State& state) {
  auto db = OpenDriver();
  int64_t rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FetchThroughDriver(*db, rows));
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FetchDriver)->Unit(benchmark::kMillisecond);

void BM_FetchPlain(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  RegisterDatabaseSide(db);
  const std::string sql = OpenDriver()->Prepare(kFetch)->SqliteText();
  int64_t rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FetchPlain(db, sql, rows));
  sqlite3_close(db);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FetchPlain)->Unit(benchmark::kMillisecond);

// Both fetches in turn within each iteration, so that the load of a shared
// machine falls on both alike; the ratio is of the summed times.
void BM_FetchInterleaved(benchmark::State& state) {
  auto driver = OpenDriver();
  sqlite3* plain = nullptr;
  sqlite3_open_v2(DatabaseFile().c_str(), &plain, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  RegisterDatabaseSide(plain);
  const std::string sql = driver->Prepare(kFetch)->SqliteText();
  double driver_seconds = 0, plain_seconds = 0;
  int64_t rows = 0;
  bool driver_first = true;
  auto timed = [](auto&& fetch) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(fetch());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    // Each goes first in turn: whichever runs second finds the file in the
    // operating system's cache the first one warmed.
    auto through_driver = [&] { return FetchThroughDriver(*driver, rows); };
    auto through_plain = [&] { return FetchPlain(plain, sql, rows); };
    if (driver_first) {
      driver_seconds += timed(through_driver);
      plain_seconds += timed(through_plain);
    } else {
      plain_seconds += timed(through_plain);
      driver_seconds += timed(through_driver);
    }
    driver_first = !driver_first;
  }
  sqlite3_close(plain);
  state.counters["ratio"] = driver_seconds / plain_seconds;
  state.counters["rows"] = static_cast<double>(rows);
  interleaved_ratio = driver_seconds / plain_seconds;
}
BENCHMARK(BM_FetchInterleaved)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- instruction counts: fixed loops for `valgrind --tool=callgrind`, which
// counts instructions alike however loaded the machine is. Each loop is a
// function of its own so that its inclusive count can be read off.

[[gnu::noinline]] int64_t CountedCachedPrepares(SqliteConnection& db, int count) {
  int64_t sum = 0;
  for (int i = 0; i < count; ++i) sum += db.Prepare(LookupText())->ColumnCount();
  return sum;
}

[[gnu::noinline]] int64_t CountedDriverLookups(SqliteConnection& db, int count) {
  int64_t sum = 0;
  for (int i = 0; i < count; ++i) sum += LookupThroughDriver(db, i);
  return sum;
}

[[gnu::noinline]] int64_t CountedPlainLookups(PlainLookup& plain, int count) {
  int64_t sum = 0;
  for (int i = 0; i < count; ++i) sum += plain.Run(i);
  return sum;
}

// The key lookup inside a transaction, `count` times each way, after a warm-up.
int CountInstructions(int count) {
  auto db = OpenDriver();
  PlainLookup plain;
  StartWrittenTransaction(*db);
  sqlite3_exec(plain.db, "BEGIN", nullptr, nullptr, nullptr);
  int64_t sum = LookupThroughDriver(*db, 0) + plain.Run(0);
  sum += CountedCachedPrepares(*db, count);
  sum += CountedDriverLookups(*db, count);
  sum += CountedPlainLookups(plain, count);
  sqlite3_exec(plain.db, "ROLLBACK", nullptr, nullptr, nullptr);
  db->Rollback();
  std::printf("%d lookups each way (checksum %lld); read the inclusive counts of Counted* with callgrind_annotate\n",
              count, static_cast<long long>(sum));
  return 0;
}

// Remembers each benchmark's time per iteration for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the median counts: the machine is shared.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!(single || median) || run.iterations == 0) continue;
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters_[name + ":" + counter] = value.value;
    }
  }
  double Counter(const std::string& name) const {
    auto found = counters_.find(name);
    return found == counters_.end() ? 0 : found->second;
  }
  double Seconds(const std::string& name) const {
    auto found = seconds_.find(name);
    return found == seconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> counters_;
};

}  // namespace
}  // namespace keldo

int main(int argc, char** argv) {
  // valgrind --tool=callgrind bench_db_sqlite --instructions=N
  if (argc == 2 && std::string(argv[1]).rfind("--instructions=", 0) == 0) {
    return keldo::CountInstructions(std::atoi(argv[1] + std::strlen("--instructions=")));
  }
  benchmark::Initialize(&argc, argv);
  keldo::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto share = [&](const char* prepare, const char* run) {
    double p = reporter.Seconds(prepare), r = reporter.Seconds(run);
    if (p > 0 && r > 0) std::printf("cached Prepare (translation from the cache, statement from the pool) share of %-26s %6.2f %%\n", run, 100.0 * p / r);
  };
  share("BM_PrepareCached/lookup", "BM_RunLookup/autocommit");
  share("BM_PrepareCached/lookup", "BM_RunLookup/transaction");
  share("BM_PrepareCached/list", "BM_RunList");
  double lookup = reporter.Seconds("BM_RunLookup/transaction"), plain_lookup = reporter.Seconds("BM_RunLookupPlain/transaction");
  if (lookup > 0 && plain_lookup > 0) {
    std::printf("key lookup in a transaction, driver / plain SQLite, separate runs: %.3f\n", lookup / plain_lookup);
  }
  double alone = reporter.Seconds("BM_RunLookup/autocommit"), plain_alone = reporter.Seconds("BM_RunLookupPlain/autocommit");
  if (alone > 0 && plain_alone > 0) {
    std::printf("key lookup on its own, driver / plain SQLite, separate runs: %.3f\n", alone / plain_alone);
  }
  if (double share = reporter.Counter("BM_LookupInterleaved:prepare_share_pct"); share > 0) {
    std::printf("key lookup in a transaction, interleaved: cached Prepare share %.2f %%, driver / plain SQLite %.3f\n",
                share, reporter.Counter("BM_LookupInterleaved:driver_over_plain"));
  }
  double driver = reporter.Seconds("BM_FetchDriver"), plain = reporter.Seconds("BM_FetchPlain");
  if (driver > 0 && plain > 0) {
    std::printf("fetch of %d rows, driver / plain SQLite, separate runs: %.3f\n", keldo::kRequests, driver / plain);
  }
  if (keldo::interleaved_ratio > 0) {
    std::printf("fetch of %d rows, driver / plain SQLite, interleaved:   %.3f\n", keldo::kRequests,
                keldo::interleaved_ratio);
  }
  benchmark::Shutdown();
  return 0;
}
