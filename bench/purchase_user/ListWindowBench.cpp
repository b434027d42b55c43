// Opening the request list window on the million-request demo data (the
// permissions, the company list, the main query and its first screen of
// rows), against the main query alone through the plain driver; the next
// screen after a pause of the user, which ends the list's read; and a sort
// by a title click in the list's grid, against the sorted statement alone;
// and a save's stored-row check and write on the shown list, the row read
// under the write lock against the read before it. Prints the ratios, with
// those of each write path on the list as shown (ListSaveBench.cpp).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/purchase_user/ListWindowSession.h"
#include "bench/support/BestTimes.h"
#include "framework/LibraryQueries.h"
#include "framework/SqlMarkers.h"
#include "framework/StoredRow.h"
#include "framework/U_Datamodule_Library.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/cxGrid.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace {

using keldo::list_bench::Demo;
using keldo::list_bench::kFirstScreen;
using keldo::list_bench::ListWindowSession;
using keldo::list_bench::ReadFirstScreen;
using keldo::list_bench::ReadScreen;
using keldo::list_bench::ResidentMegabytes;

void ShowRepeatedly(benchmark::State& state, keldo::TF_Solicitacao_Compra_Usuario* window) {
  int64_t rows = 0;
  for (auto _ : state) {
    window->FormShow(window);
    rows += ReadFirstScreen(window->MainTable);
  }
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

void BM_OpenListWindow(benchmark::State& state) {
  keldo::KeldoDatabase& db = Demo();
  keldo::UiTestDriver driver;
  keldo::LibraryMain();
  keldo::DBSyncBody(db.Handle());
  int64_t rows = 0;
  for (auto _ : state) {
    keldo::Application().CreateForm(keldo::F_Solicitacao_Compra_Usuario);
    keldo::TF_Solicitacao_Compra_Usuario* window = keldo::F_Solicitacao_Compra_Usuario;
    window->Show();
    rows += ReadFirstScreen(window->MainTable);
    delete window;
  }
  keldo::LibExitBody();
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenListWindow)->Unit(benchmark::kMillisecond);

// The showing alone on a window made once: permissions, companies,
// configuration, the main query and its first screen.
void BM_ShowListWindow(benchmark::State& state) {
  ListWindowSession session;
  ShowRepeatedly(state, session.window);
}
BENCHMARK(BM_ShowListWindow)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same showing, then a pause of the user (the read of the list ends, as
// whenever the program waits) and the next screen scrolled to: the main
// statement runs again up to its place and reads on.
void BM_ShowPauseAndNextScreen(benchmark::State& state) {
  ListWindowSession session;
  int64_t rows = 0;
  for (auto _ : state) {
    session.window->FormShow(session.window);
    rows += ReadFirstScreen(session.window->MainTable);
    keldo::TDatabase::EndAllReads();
    rows += ReadScreen(session.window->MainTable, kFirstScreen + 1);
  }
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShowPauseAndNextScreen)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same showing with the grid's view detached from the data source: what
// the window's own statements and the first screen cost without the view
// (in grid mode the view reads only the rows of its first screen).
void BM_ShowListWindowViewDetached(benchmark::State& state) {
  ListWindowSession session;
  session.window->cxGridPrincipalDBTV->DataController().SetDataSource(nullptr);
  ShowRepeatedly(state, session.window);
}
BENCHMARK(BM_ShowListWindowViewDetached)->Unit(benchmark::kMillisecond);

// The main statement run through the plain driver with the window's first
// filter, its first screen read: each row's values taken in one driver call,
// as anything that shows them must (or, for reference, the rows only stepped
// over). Answers the rows read.
int64_t RunMainStatement(keldo::SqliteConnection& connection, const keldo::TStringList& lines, double today,
                         bool read_values = true) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) text += (text.empty() ? "" : "\n") + lines[i];
  auto stmt = connection.Prepare(text);
  auto real = [&](const char* name, double value) { stmt->BindReal(stmt->ParameterIndex(name), value); };
  auto flag = [&](const char* name, const char* value) { stmt->BindText(stmt->ParameterIndex(name), value); };
  real("CODIGO_EMPRESA", 1);
  real("UTILIZA_BAIXA", 1);
  real("DATA_INICIAL", today - 365);
  real("DATA_FINAL", today);
  flag("AGUARDANDO", "S");
  flag("APROVADA", "S");
  flag("NAO_APROVADA", "N");
  flag("EM_COMPRA", "S");
  flag("COMPRADA", "N");
  flag("BAIXADA", "N");
  std::vector<keldo::ColumnValue> values(static_cast<size_t>(stmt->ColumnCount()));
  int64_t rows = 0;
  for (int i = 0; i < kFirstScreen && stmt->Step(); ++i) {
    if (read_values) stmt->ReadRow(values);
    benchmark::DoNotOptimize(values.data());
    ++rows;
  }
  return rows;
}

void RunMainQueryThroughDriver(benchmark::State& state, bool read_values) {
  keldo::KeldoDatabase& db = Demo();
  auto connection = keldo::SqliteConnection::Adopt(db.Handle());
  const keldo::TStringList lines = keldo::MainTableStatement();
  const double today = std::floor(db.ServerNow());
  int64_t rows = 0;
  for (auto _ : state) rows += RunMainStatement(*connection, lines, today, read_values);
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

void BM_MainQueryThroughDriver(benchmark::State& state) { RunMainQueryThroughDriver(state, true); }
BENCHMARK(BM_MainQueryThroughDriver)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_MainQueryStepsOnly(benchmark::State& state) { RunMainQueryThroughDriver(state, false); }
BENCHMARK(BM_MainQueryStepsOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The column a user sorts the list by, ascending and descending in turn.
constexpr const char* kSortField = "MATERIAL";

// A title click on the material column of the shown list: the query re-run
// with its sort line rewritten, and the first screen of the grid read.
void BM_SortByTitleClick(benchmark::State& state) {
  ListWindowSession session;
  session.window->FormShow(session.window);
  keldo::TcxGridDBTableView& view = *session.window->cxGridPrincipalDBTV;
  keldo::TcxGridColumn* column = view.GetColumnByFieldName(kSortField);
  int64_t rows = 0;
  for (auto _ : state) {
    view.UserColumnHeaderClick(column);
    rows += ReadFirstScreen(session.window->MainTable);
  }
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortByTitleClick)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Ctrl+End on the list sorted by a title click, its first screen shown and
// a pause: the list opens as a window at its end, SQLite sorting it once
// the other way, and holds two screens, not every row.
void BM_SortedCtrlEnd(benchmark::State& state) {
  ListWindowSession session;
  session.window->FormShow(session.window);
  keldo::TcxGridDBTableView& view = *session.window->cxGridPrincipalDBTV;
  keldo::TcxGridColumn* column = view.GetColumnByFieldName(kSortField);
  keldo::TQuery& rows = session.window->MainTable;
  int64_t held = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    view.UserColumnHeaderClick(column);
    ReadFirstScreen(rows);
    keldo::TDatabase::EndAllReads();
    state.ResumeTiming();
    view.Controller().GoToLast();  // what the grid's Ctrl+End does
    held += rows.FetchedCount();
    bytes += rows.BytesHeld();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["rows held"] = static_cast<double>(held) / iterations;
  state.counters["MB held"] = static_cast<double>(bytes) / iterations / 1e6;
}
BENCHMARK(BM_SortedCtrlEnd)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

// The same sorted statements through the plain driver.
void BM_SortedQueryThroughDriver(benchmark::State& state) {
  keldo::KeldoDatabase& db = Demo();
  auto connection = keldo::SqliteConnection::Adopt(db.Handle());
  const double today = std::floor(db.ServerNow());
  const keldo::TStringList sorted[] = {
      keldo::WithSortPart(keldo::MainTableStatement(), keldo::OrderByLine(kSortField, "ASC"),
                          keldo::WhereMarkerRule::WhenNoWhereMarker),
      keldo::WithSortPart(keldo::MainTableStatement(), keldo::OrderByLine(kSortField, "DESC"),
                          keldo::WhereMarkerRule::WhenNoWhereMarker),
  };
  int64_t rows = 0, runs = 0;
  for (auto _ : state) rows += RunMainStatement(*connection, sorted[runs++ % 2], today);
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortedQueryThroughDriver)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A save's last steps on the shown list's first request: the stored row
// read and compared, the row written, the commit. Read under the
// transaction's write lock, taken first, against the same read before the
// lock (taken then by the write): the order costs nothing more when no
// other program writes. The list is read whole first, so that every
// iteration times the same steps.
void SaveFirstRequest(benchmark::State& state, bool under_lock) {
  ListWindowSession session;
  session.window->FormShow(session.window);
  keldo::TQuery& rows = session.window->MainTable;
  rows.FetchAll();
  const keldo::TColumnValues key = keldo::RowKey(rows, "ANO_SOLICITACAO;NUMERO_SOLICITACAO");
  keldo::TDatabase& database = keldo::DataModule_Library->Database1;
  auto write = keldo::NewLibraryQuery({"UPDATE KELDO_MAT.SOLICITACAO_COMPRA SET OBSERVACAO = OBSERVACAO",
                                       "WHERE ANO_SOLICITACAO = :ANO AND NUMERO_SOLICITACAO = :NUMERO"});
  write->ParamByName("ANO").SetValue(key[0].second);
  write->ParamByName("NUMERO").SetValue(key[1].second);
  const char* const table = "KELDO_MAT.SOLICITACAO_COMPRA";
  for (auto _ : state) {
    database.StartTransaction();
    const keldo::TStoredRow now = under_lock ? keldo::ReadStoredRow(database, table, key)
                                             : keldo::PeekStoredRow(database, table, key);
    benchmark::DoNotOptimize(keldo::ChangeSince(rows, now));
    write->ExecSQL();
    database.Commit();
  }
}

void BM_SaveStoredRowReadBeforeTheLock(benchmark::State& state) { SaveFirstRequest(state, false); }
BENCHMARK(BM_SaveStoredRowReadBeforeTheLock)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SaveStoredRowReadUnderTheLock(benchmark::State& state) { SaveFirstRequest(state, true); }
BENCHMARK(BM_SaveStoredRowReadUnderTheLock)->Unit(benchmark::kMillisecond)->Repetitions(5);

// How SQLite orders the sorted statements (an index walked, or a sort of
// its own): the plan's lines that name an index or the ORDER BY.
void PrintSortPlans() {
  keldo::KeldoDatabase& db = Demo();
  auto connection = keldo::SqliteConnection::Adopt(db.Handle());
  for (const char* direction : {"ASC", "DESC"}) {
    const keldo::TStringList lines = keldo::WithSortPart(
        keldo::MainTableStatement(), keldo::OrderByLine(kSortField, direction), keldo::WhereMarkerRule::WhenNoWhereMarker);
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) text += (text.empty() ? "" : "\n") + lines[i];
    const std::string sqlite = connection->Prepare(text)->SqliteText();
    // The same without Oracle's place of NULLs, to tell what it costs the plan.
    std::string plain = sqlite;
    for (const char* nulls : {" NULLS LAST", " NULLS FIRST"}) {
      for (size_t at; (at = plain.find(nulls)) != std::string::npos;) plain.erase(at, std::string(nulls).size());
    }
    for (const std::string& statement : {sqlite, plain}) {
      std::cout << "sort by " << kSortField << " " << direction << ": "
                << statement.substr(statement.rfind("ORDER BY")) << "\n";
      sqlite3_stmt* plan = nullptr;
      if (sqlite3_prepare_v2(db.Handle(), ("EXPLAIN QUERY PLAN " + statement).c_str(), -1, &plan, nullptr) != SQLITE_OK) {
        continue;
      }
      while (sqlite3_step(plan) == SQLITE_ROW) {
        const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        if (detail.find("ORDER BY") != std::string::npos || detail.find("INDEX") != std::string::npos) {
          std::cout << "  plan: " << detail << "\n";
        }
      }
      sqlite3_finalize(plan);
    }
  }
}

// What the user list holds a row: the default list (the showing's filter)
// and every request of the demo (every state, every company, every day),
// each read to its end; the dataset's bytes a row (packed rows with their
// chunks, records, order and what the query keeps per row given) and the
// process's resident memory (the file is read, not mapped: its pages do not
// count; what the run's benchmarks held before does).
void PrintListMemory() {
  ListWindowSession session;
  keldo::TF_Solicitacao_Compra_Usuario& window = *session.window;
  auto read_whole = [&](const char* what) {
    keldo::TQuery& list = window.MainTable;
    list.FetchAll();
    const double rows = list.RecordCount();
    const auto [now, peak] = ResidentMegabytes();
    std::printf("user list, %s: %.0f rows of %d columns, %.1f bytes a row in the dataset; resident %.0f MB, peak %.0f MB\n",
                what, rows, list.FieldCount(), rows > 0 ? static_cast<double>(list.BytesHeld()) / rows : 0.0, now, peak);
  };
  window.FormShow(&window);
  read_whole("default filter");
  for (keldo::TCheckBox* box : {window.ckbAguardandoAprovacao, window.ckbAprovadas, window.ckbNaoAprovado,
                                window.ckbEmCompra, window.ckbCompradas, window.ckbBaixadas}) {
    box->SetChecked(true);
  }
  window.DBComboBoxEmpresa->SetKeyValue(0);
  window.SetPeriodo(keldo::TDateTime(0), keldo::TDateTime(std::floor(session.db.ServerNow()) + 1));
  window.B_LocalizaClick(&window);
  read_whole("every request");
}

}  // namespace

int main(int argc, char** argv) {
  PrintSortPlans();
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("list window shown / main query", "BM_MainQueryThroughDriver", "BM_ShowListWindow", 1.25);
    best.PrintRatio("list window shown / main query, its rows only stepped", "BM_MainQueryStepsOnly",
                    "BM_ShowListWindow", 0);
    best.PrintRatio("shown, a pause and the next screen / list window shown", "BM_ShowListWindow",
                    "BM_ShowPauseAndNextScreen", 0);
    best.PrintRatio("sort by title click / sorted query", "BM_SortedQueryThroughDriver", "BM_SortByTitleClick", 1.5);
    best.PrintRatio("Ctrl+End on the list sorted by a title click / its first screen", "BM_SortByTitleClick",
                    "BM_SortedCtrlEnd", 0);
    best.PrintRatio("save, stored row read under the write lock / before it", "BM_SaveStoredRowReadBeforeTheLock",
                    "BM_SaveStoredRowReadUnderTheLock", 1.1);
    keldo::list_bench::PrintSaveSummary(best);
  });
  // The memory figures in a whole run only (a filter picks timings alone).
  bool whole_run = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    whole_run = whole_run && arg.rfind("--benchmark_filter", 0) != 0 && arg.rfind("--benchmark_list_tests", 0) != 0;
  }
  const int result = keldo::RunInterleaved(argc, argv, reporter);
  // Last, so that the list's peak leaves the timings alone.
  if (result == 0 && whole_run) PrintListMemory();
  return result;
}
