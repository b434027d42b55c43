// Opening a 100,000-row request query and walking it, reading every field,
// against the plain driver loop over the same statement (Step and a Column*
// read of every column). Prints the ratio of the two and the bytes the
// dataset holds per row. Then a long list paged through with a pause at
// every screen (a screen deep in the list against one near its top), a
// sorted list's screens after a title click against the click, what a
// big list leaves resident once a small one replaced it, and Ctrl+End on
// a list against plain SQLite stepping its statement.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BestTimes.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo {
namespace {

constexpr int kRows = 100000;
// 0: sorted as a list window shows it; 1: in table order, where the driver's
// own share of the time is smallest.
const char* const kStatements[] = {
    "SELECT * FROM KELDO_MAT__SOLICITACAO_COMPRA ORDER BY ANO_SOLICITACAO, NUMERO_SOLICITACAO",
    "SELECT * FROM KELDO_MAT__SOLICITACAO_COMPRA",
};

// A table shaped like KELDO_MAT.SOLICITACAO_COMPRA, of `rows` requests;
// `key` is written after its columns.
void FillRequests(SqliteConnection& connection, const std::string& table, int rows, const std::string& key) {
  connection.Execute(
      "CREATE TABLE " + table + " ("
      "ANO_SOLICITACAO NUMBER(4), NUMERO_SOLICITACAO NUMBER(9), CODIGO_OBJETO_CUSTO NUMBER(9), "
      "CODIGO_MATERIAL NUMBER(9), ANO_PROCESSO NUMBER(4), NUMERO_PROCESSO NUMBER(9), DATA DATE, "
      "QUANTIDADE NUMBER(15,3), PREVISAO_ENTREGA DATE, APROVADO CHAR(1), AUTORIZANTE VARCHAR2(30), "
      "MARCA VARCHAR2(40), CODIGO_USUARIO NUMBER(9), TIPO NUMBER(1), FORMA NUMBER(1), "
      "CODIGO_OBJETO_CUSTO_ORCAMENTO NUMBER(9), CODIGO_EMPENHO NUMBER(9), OBSERVACAO VARCHAR2(500), "
      "CODIGO_FUNCIONARIO NUMBER(9), USO_INTERNO VARCHAR2(200), CODIGO_UNIDADE_MEDIDA VARCHAR2(3), "
      "CODIGO_EMPRESA NUMBER(4), DATA_APROVACAO DATE, PRIORIDADE NUMBER(1), CODIGO_ALMOXARIFADO NUMBER(9), "
      "SEQUENCIAL_ORDEM_SERVICO NUMBER(9), ORDEM_COMPRA NUMBER(9), DATA_BAIXA DATE" + key + ")");
  connection.StartTransaction();
  auto insert = connection.Prepare(
      "INSERT INTO " + table + " VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, "
      ":14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28)");
  const char* brands[] = {"Tramontina", "Gerdau", "3M", "Bosch", "Vonder"};
  const char* approval[] = {"P", "S", "N"};
  for (int i = 0; i < rows; ++i) {
    insert->Reset();
    int p = 0;
    const double date = 45000 + i % 700 + (i % 86400) / 86400.0;
    const bool in_process = i % 3 == 0;
    insert->BindInteger(p++, 2020 + i % 5);
    insert->BindInteger(p++, i + 1);
    insert->BindInteger(p++, 100 + i % 50);
    insert->BindInteger(p++, 10000 + i % 4000);
    in_process ? insert->BindInteger(p++, 2024) : insert->BindNull(p++);
    in_process ? insert->BindInteger(p++, i / 3) : insert->BindNull(p++);
    insert->BindReal(p++, date);
    insert->BindReal(p++, 1 + (i % 1000) / 8.0);
    insert->BindReal(p++, date + 30);
    insert->BindText(p++, approval[i % 3]);
    i % 3 == 1 ? insert->BindText(p++, "APROVADOR.COMPRAS") : insert->BindNull(p++);
    insert->BindText(p++, brands[i % 5]);
    insert->BindInteger(p++, 1 + i % 200);
    insert->BindInteger(p++, 1 + i % 2);
    insert->BindInteger(p++, 1);
    insert->BindInteger(p++, 100 + i % 50);
    insert->BindInteger(p++, 3000 + i % 300);
    insert->BindText(p++, "Material para manutencao da linha " + std::to_string(i % 40));
    insert->BindInteger(p++, 500 + i % 900);
    i % 4 == 0 ? insert->BindText(p++, "Uso interno: reposicao de estoque") : insert->BindNull(p++);
    insert->BindText(p++, "UN");
    insert->BindInteger(p++, 1 + i % 3);
    i % 3 == 1 ? insert->BindReal(p++, date + 1) : insert->BindNull(p++);
    insert->BindInteger(p++, i % 2);
    insert->BindInteger(p++, 1 + i % 12);
    i % 10 == 0 ? insert->BindInteger(p++, 70000 + i) : insert->BindNull(p++);
    insert->BindInteger(p++, in_process && i % 2 ? i : 0);
    i % 17 == 0 ? insert->BindReal(p++, date + 60) : insert->BindNull(p++);
    insert->Step();
  }
  connection.Commit();
}

struct Fixture {
  std::unique_ptr<SqliteConnection> connection = SqliteConnection::Open(":memory:");
  TDatabase database;

  Fixture() {
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection->Handle());
    FillRequests(*connection, "KELDO_MAT__SOLICITACAO_COMPRA", kRows, "");
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void DriverLoop(benchmark::State& state) {
  SqliteConnection& connection = *Data().connection;
  for (auto _ : state) {
    auto statement = connection.Prepare(kStatements[state.range(0)]);
    const int columns = statement->ColumnCount();
    int64_t rows = 0;
    while (statement->Step()) {
      for (int c = 0; c < columns; ++c) {
        switch (statement->ColumnKindOf(c)) {
          case ColumnKind::Integer:
            benchmark::DoNotOptimize(statement->ColumnInteger(c));
            break;
          case ColumnKind::Real:
            benchmark::DoNotOptimize(statement->ColumnReal(c));
            break;
          case ColumnKind::Text:
            benchmark::DoNotOptimize(statement->ColumnText(c));
            break;
          case ColumnKind::Blob:
            benchmark::DoNotOptimize(statement->ColumnBlob(c));
            break;
          case ColumnKind::Null:
            break;
        }
      }
      ++rows;
    }
    if (rows != kRows) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void QueryOpenAndWalk(benchmark::State& state) {
  Data();
  size_t bytes = 0;
  for (auto _ : state) {
    TQuery query;
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText(kStatements[state.range(0)]);
    query.Open();
    // What a window reads: each field as its own kind.
    std::vector<TField*> texts, numbers, dates;
    for (int f = 0; f < query.FieldCount(); ++f) {
      TField& field = query.Fields()[f];
      (field.DataType() == ftString ? texts : field.DataType() == ftDateTime ? dates : numbers).push_back(&field);
    }
    int64_t rows = 0;
    for (; !query.Eof(); query.Next()) {
      for (TField* field : numbers) benchmark::DoNotOptimize(field->AsFloat());
      for (TField* field : dates) benchmark::DoNotOptimize(field->AsDateTime());
      for (TField* field : texts) benchmark::DoNotOptimize(field->AsString());
      ++rows;
    }
    if (rows != kRows) state.SkipWithError("wrong row count");
    bytes = query.BytesHeld();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["bytes_per_row"] = static_cast<double>(bytes) / kRows;
}

// The machine is shared: several repetitions, and the ratio of the best
// times, which are the least disturbed.
BENCHMARK(DriverLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
BENCHMARK(QueryOpenAndWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);

// A long list left idle between screens, as a user pages through it: the
// read ends at every pause and the next screen resumes it.
constexpr int kDeepRows = 810000;
constexpr int kScreen = 30;
const char* const kDeepList =
    "SELECT * FROM KELDO_MAT__SOLICITACAO_LONGA WHERE DATA >= TO_DATE('01/01/2000', 'DD/MM/YYYY')";
// A title click on a list of about 107,000 requests.
const char* const kSortedList =
    "SELECT * FROM KELDO_MAT__SOLICITACAO_LONGA WHERE DATA < TO_DATE('16/06/2023', 'DD/MM/YYYY')"
    " ORDER BY \"OBSERVACAO\"";
// As the default list: a period of about 107,000 requests, no order.
const char* const kDefaultLikeList =
    "SELECT * FROM KELDO_MAT__SOLICITACAO_LONGA WHERE DATA < TO_DATE('16/06/2023', 'DD/MM/YYYY')";
const char* const kSmallList =
    "SELECT * FROM KELDO_MAT__SOLICITACAO_LONGA"
    " WHERE DATA >= TO_DATE('15/03/2023', 'DD/MM/YYYY') AND DATA < TO_DATE('16/03/2023', 'DD/MM/YYYY')";

Fixture& DeepData() {
  Fixture& data = Data();
  static const bool filled = [&] {
    FillRequests(*data.connection, "KELDO_MAT__SOLICITACAO_LONGA", kDeepRows,
                 ", PRIMARY KEY (ANO_SOLICITACAO, NUMERO_SOLICITACAO)");
    data.connection->Execute("CREATE INDEX KELDO_MAT__SOLICITACAO_LONGA_DATA ON KELDO_MAT__SOLICITACAO_LONGA (DATA)");
    return true;
  }();
  (void)filled;
  return data;
}

std::unique_ptr<TQuery> OpenList(const char* sql) {
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName("Data_Base");
  query->SQL().SetText(sql);
  query->Open();
  return query;
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One screen after `depth` rows read, the read ended before it as at every
// pause: an iteration is a screen, paging on from the depth.
void ResumedScreen(benchmark::State& state) {
  DeepData();
  const int depth = static_cast<int>(state.range(0));
  std::unique_ptr<TQuery> query;
  int shown = 0;
  auto reopen = [&] {
    query.reset();
    query = OpenList(kDeepList);
    query->FetchTo(depth);
    TDatabase::EndAllReads();
    shown = query->FetchTo(depth + kScreen);
  };
  reopen();
  for (auto _ : state) {
    if (shown >= depth + 300 * kScreen) {
      state.PauseTiming();
      reopen();
      state.ResumeTiming();
    }
    TDatabase::EndAllReads();
    const int now = query->FetchTo(shown + kScreen);
    if (now != shown + kScreen) state.SkipWithError("the list ended");
    shown = now;
  }
}

// The first screen resumed after `depth` rows read since the opening: the
// list, walked by its date's index, goes on from its place.
void FirstResumedScreen(benchmark::State& state) {
  DeepData();
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto query = OpenList(kDeepList);
    query->FetchTo(depth);
    TDatabase::EndAllReads();
    const auto start = Clock::now();
    query->FetchTo(depth + kScreen);
    state.SetIterationTime(Seconds(start));
  }
}

double g_paging_worst = 0, g_paging_median = 0;
// The slowest screens, as (time, the rows shown before it), slowest first,
// and the page faults each took and the times the system took the CPU away.
std::vector<std::pair<double, int>> g_paging_slowest;
std::map<int, std::pair<long, long>> g_paging_faults;
// Each screen's best time over the repetitions: what every run pays, the
// machine's own interruptions left out.
std::vector<double> g_paging_best;

std::pair<long, long> PageFaultsAndPreemptions() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {usage.ru_minflt + usage.ru_majflt, usage.ru_nivcsw};
}

// Screen after screen from the top of a list of 107,000 requests to row
// 78,000, a pause before each: the worst screen against the median one.
void PagingToDepth(benchmark::State& state) {
  DeepData();
  for (auto _ : state) {
    auto query = OpenList(kDefaultLikeList);
    std::vector<std::pair<double, int>> screens;
    std::map<int, std::pair<long, long>> faults;
    int shown = query->FetchTo(kScreen);
    while (shown < 78000) {
      TDatabase::EndAllReads();
      const auto faults_before = PageFaultsAndPreemptions();
      const auto start = Clock::now();
      const int before = shown;
      shown = query->FetchTo(shown + kScreen);
      screens.emplace_back(Seconds(start), before);
      const auto faults_after = PageFaultsAndPreemptions();
      faults[before] = {faults_after.first - faults_before.first, faults_after.second - faults_before.second};
    }
    if (g_paging_best.size() < screens.size()) g_paging_best.resize(screens.size(), screens.front().first);
    for (size_t k = 0; k < screens.size(); ++k) g_paging_best[k] = std::min(g_paging_best[k], screens[k].first);
    g_paging_faults = std::move(faults);
    std::sort(screens.begin(), screens.end());
    g_paging_worst = screens.back().first;
    g_paging_median = screens[screens.size() / 2].first;
    g_paging_slowest.assign(screens.rbegin(), screens.rbegin() + std::min<size_t>(5, screens.size()));
    state.SetIterationTime(g_paging_worst);
  }
}

size_t g_bytes_after_click = 0, g_bytes_after_screens = 0;

// A title click: the sorted list opens, shows its first screen, and the
// user pauses.
void SortedClick(benchmark::State& state) {
  DeepData();
  for (auto _ : state) {
    auto query = OpenList(kSortedList);
    query->FetchTo(kScreen);
    TDatabase::EndAllReads();
    g_bytes_after_click = query->BytesHeld();
  }
}

// The worst of the 40 screens after a click, each after a pause.
void SortedScreensAfterClick(benchmark::State& state) {
  DeepData();
  for (auto _ : state) {
    auto query = OpenList(kSortedList);
    int shown = query->FetchTo(kScreen);
    TDatabase::EndAllReads();
    double worst = 0;
    for (int screen = 0; screen < 40; ++screen) {
      const auto start = Clock::now();
      shown = query->FetchTo(shown + kScreen);
      TDatabase::EndAllReads();
      worst = std::max(worst, Seconds(start));
    }
    state.SetIterationTime(worst);
    g_bytes_after_screens = query->BytesHeld();
  }
}

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

size_t g_resident_before = 0, g_resident_big = 0, g_resident_small = 0;

// Ctrl+End on the long list, then a list of one day in its place.
void BigListMadeSmall(benchmark::State& state) {
  DeepData();
  for (auto _ : state) {
    ReleasePooledRowMemory();
    g_resident_before = ResidentBytes();
    auto query = OpenList(kDeepList);
    query->Last();
    g_resident_big = ResidentBytes();
    query.reset();
    query = OpenList(kSmallList);
    query->FetchTo(kScreen);
    TDatabase::EndAllReads();
    g_resident_small = ResidentBytes();
  }
}

// Ctrl+End on the default list as the window shows it (a period of about
// 107,000 requests by date): its first screen, a pause, then read to its
// end; against the same statement stepped to its end in plain SQLite,
// every column read.
const char* const kDefaultListByDate =
    "SELECT * FROM KELDO_MAT__SOLICITACAO_LONGA WHERE DATA < TO_DATE('16/06/2023', 'DD/MM/YYYY') ORDER BY DATA";
size_t g_ctrl_end_resident = 0, g_ctrl_end_counted = 0;
int64_t g_ctrl_end_rows = 0;

// The thread's processor time: on the shared machine a run waits for a
// processor as long again as it runs, at random, which is neither side's cost.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The statement as the driver runs it (its SQLite text, on the same
// connection, with the same built-ins), each value read as its kind: the
// dates are REAL day numbers there.
void PlainSqliteToEnd(benchmark::State& state) {
  DeepData();
  sqlite3* db = Data().connection->Handle();
  const std::string text = Data().connection->Prepare(kDefaultListByDate)->SqliteText();
  for (auto _ : state) {
    const double start = ThreadSeconds();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK) state.SkipWithError("prepare");
    const int columns = sqlite3_column_count(stmt);
    int64_t rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER:
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c));
            break;
          case SQLITE_FLOAT:
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
            break;
          case SQLITE_TEXT:
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            benchmark::DoNotOptimize(sqlite3_column_bytes(stmt, c));
            break;
          case SQLITE_BLOB:
            benchmark::DoNotOptimize(sqlite3_column_blob(stmt, c));
            break;
          default:
            break;
        }
      }
      ++rows;
    }
    sqlite3_finalize(stmt);
    state.SetIterationTime(ThreadSeconds() - start);
    if (rows != g_ctrl_end_rows && g_ctrl_end_rows > 0) state.SkipWithError("not the rows the dataset read");
  }
}

void CtrlEnd(benchmark::State& state) {
  DeepData();
  for (auto _ : state) {
    ReleasePooledRowMemory();
    const size_t before = ResidentBytes();
    auto query = OpenList(kDefaultListByDate);
    query->FetchTo(kScreen);
    TDatabase::EndAllReads();
    const double start = ThreadSeconds();
    query->Last();
    state.SetIterationTime(ThreadSeconds() - start);
    g_ctrl_end_resident = ResidentBytes() - before;
    g_ctrl_end_counted = query->BytesHeld();
    g_ctrl_end_rows = query->RecordCount();
  }
}

BENCHMARK(ResumedScreen)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(800000)
    ->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5);
BENCHMARK(FirstResumedScreen)
    ->Arg(1000)->Arg(800000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(2);
BENCHMARK(SortedClick)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(SortedScreensAfterClick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(3);
BENCHMARK(PagingToDepth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(2);
BENCHMARK(BigListMadeSmall)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(PlainSqliteToEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);
BENCHMARK(CtrlEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);

}  // namespace
}  // namespace keldo

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("sorted", "DriverLoop/0", "QueryOpenAndWalk/0", 1.5);
    best.PrintRatio("table order", "DriverLoop/1", "QueryOpenAndWalk/1", 1.5);
    for (const char* depth : {"10000", "100000", "800000"}) {
      best.PrintRatio(std::string("a resumed screen after ") + depth + " rows against after 1000", "ResumedScreen/1000",
                      std::string("ResumedScreen/") + depth, 2.0);
    }
    best.PrintRatio("the first resumption after 800000 rows against after 1000 (sought from its place)",
                    "FirstResumedScreen/1000", "FirstResumedScreen/800000", 0);
    best.PrintRatio("the worst of 40 screens after a title click against the click", "SortedClick",
                    "SortedScreensAfterClick", 0.25);
    best.PrintRatio("Ctrl+End on the default list after its first screen against plain SQLite stepping it"
                    " (processor time)",
                    "PlainSqliteToEnd", "CtrlEnd", 1.5);
    if (keldo::g_ctrl_end_counted > 0) {
      std::printf("Ctrl+End: the process grew by %zu bytes, the dataset counts %zu, ratio %.2f (target: at most 1.25)\n",
                  keldo::g_ctrl_end_resident, keldo::g_ctrl_end_counted,
                  static_cast<double>(keldo::g_ctrl_end_resident) / static_cast<double>(keldo::g_ctrl_end_counted));
    }
    if (keldo::g_paging_median > 0) {
      std::printf("paging to row 78000 with a pause at every screen: worst screen %.3f ms, median %.3f ms, ratio %.1f"
                  " (target: at most 10)\n",
                  keldo::g_paging_worst * 1e3, keldo::g_paging_median * 1e3, keldo::g_paging_worst / keldo::g_paging_median);
    std::printf("  the slowest screens (ms, at row, page faults, preemptions):");
    for (const auto& [seconds, row] : keldo::g_paging_slowest) {
      const auto [faults, preemptions] = keldo::g_paging_faults[row];
      std::printf(" %.3f at %d, %ld, %ld;", seconds * 1e3, row, faults, preemptions);
    }
    std::printf("\n");
    std::vector<double> best = keldo::g_paging_best;
    const auto worst = std::max_element(best.begin(), best.end());
    const double worst_best = *worst;
    const long worst_row = (worst - best.begin() + 1) * keldo::kScreen;
    std::sort(best.begin(), best.end());
    std::printf("  each screen at its best of the runs: worst %.3f ms at row %ld, median %.3f ms, ratio %.1f (no target)\n",
                worst_best * 1e3, worst_row, best[best.size() / 2] * 1e3, worst_best / best[best.size() / 2]);
    }
    if (keldo::g_bytes_after_click > 0) {
      std::printf("memory held after 40 screens against after the click: %zu / %zu bytes, ratio %.2f (target: at most 2.00)\n",
                  keldo::g_bytes_after_screens, keldo::g_bytes_after_click,
                  static_cast<double>(keldo::g_bytes_after_screens) / static_cast<double>(keldo::g_bytes_after_click));
    }
    if (keldo::g_resident_before > 0) {
      constexpr double kMB = 1 << 20;
      const double kept = (static_cast<double>(keldo::g_resident_small) - static_cast<double>(keldo::g_resident_before)) / kMB;
      std::printf("a big list made small: resident %.0f MB before, %.0f MB with the big list, %.0f MB with one screen;"
                  " kept %.0f MB against the pool's bound of 64 MB, ratio %.2f (target: at most 1.25)\n",
                  static_cast<double>(keldo::g_resident_before) / kMB, static_cast<double>(keldo::g_resident_big) / kMB,
                  static_cast<double>(keldo::g_resident_small) / kMB, kept, kept / 64);
    }
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
