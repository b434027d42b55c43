// A list opened elsewhere than its first row, as Ctrl+End, a saved row and
// Ctrl+Home open it: a jump to the list's end, to a row by its key near the
// end (where a new request goes), and back to its start, each against the
// list's first screen, at 10,000, 100,000 and 1,000,000 rows. The list is
// walked by its date's index, as the user list is; the jump reads two
// screens.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/support/BestTimes.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo {
namespace {

constexpr int kScreen = 30;

struct Lists {
  std::unique_ptr<SqliteConnection> connection = SqliteConnection::Open(":memory:");
  TDatabase database;

  Lists() {
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection->Handle());
  }
};

Lists& Data() {
  static Lists lists;
  return lists;
}

// A table of `rows` requests, a dozen columns of the request's kinds,
// dated over 700 days, with its key and its date's index.
std::string Table(int rows) {
  static std::map<int, std::string> made;
  auto found = made.find(rows);
  if (found != made.end()) return found->second;
  const std::string table = "PEDIDOS_" + std::to_string(rows);
  SqliteConnection& connection = *Data().connection;
  connection.Execute("CREATE TABLE " + table +
                     " (ANO NUMBER(4), NUMERO NUMBER(9), DATA DATE, QUANTIDADE NUMBER(15,3), APROVADO CHAR(1),"
                     " MARCA VARCHAR2(40), CODIGO_MATERIAL NUMBER(9), OBSERVACAO VARCHAR2(500),"
                     " CODIGO_EMPRESA NUMBER(4), PREVISAO_ENTREGA DATE, AUTORIZANTE VARCHAR2(30),"
                     " PRIMARY KEY (ANO, NUMERO))");
  sqlite3_exec(connection.Handle(),
               ("WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I + 1 < " + std::to_string(rows) +
                ") INSERT INTO " + table +
                " SELECT 2020 + I % 5, I + 1, 45000 + I % 700 + (I % 86400) / 86400.0, 1 + (I % 1000) / 8.0,"
                " CASE I % 3 WHEN 0 THEN 'P' WHEN 1 THEN 'S' ELSE 'N' END, 'Marca ' || (I % 5), 10000 + I % 4000,"
                " 'Observação do pedido ' || I, 1 + I % 3, 45030 + I % 700, CASE WHEN I % 3 = 1 THEN 'APROVADOR' END"
                " FROM N")
                   .c_str(),
               nullptr, nullptr, nullptr);
  connection.Execute("CREATE INDEX " + table + "_DATA ON " + table + " (DATA)");
  made.emplace(rows, table);
  return table;
}

std::unique_ptr<TQuery> OpenFirstScreen(int rows) {
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName("Data_Base");
  query->SQL().SetText("SELECT * FROM " + Table(rows) + " WHERE DATA >= TO_DATE('01/01/2000', 'DD/MM/YYYY')");
  query->Open();
  query->FetchTo(kScreen);
  return query;
}

void FirstScreen(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Table(rows);
  for (auto _ : state) {
    auto query = OpenFirstScreen(rows);
    benchmark::DoNotOptimize(query->FetchedCount());
    TDatabase::EndAllReads();
  }
}

enum Jump { kToEnd, kToRow, kBackToStart };

// The jump alone, from the first screen after a pause.
void JumpFrom(benchmark::State& state, Jump jump) {
  const int rows = static_cast<int>(state.range(0));
  Table(rows);
  for (auto _ : state) {
    state.PauseTiming();
    auto query = OpenFirstScreen(rows);
    TDatabase::EndAllReads();
    if (jump == kBackToStart && !query->OpenAtEnd(2 * kScreen)) state.SkipWithError("no window");
    TDatabase::EndAllReads();
    state.ResumeTiming();
    bool opened = true;
    switch (jump) {
      case kToEnd:
        opened = query->OpenAtEnd(2 * kScreen);
        break;
      case kToRow:
        // The newest request, where a new one goes, with a screen above it.
        opened = query->OpenAtRow("ANO;NUMERO", {Variant(int64_t{2020 + (rows - 1) % 5}), Variant(int64_t{rows})},
                                  kScreen);
        query->FetchTo(2 * kScreen);
        break;
      case kBackToStart:
        query->First();
        query->FetchTo(kScreen);
        break;
    }
    benchmark::DoNotOptimize(query->FetchedCount());
    TDatabase::EndAllReads();
    if (!opened) state.SkipWithError("the list did not open there");
  }
}

void JumpToEnd(benchmark::State& state) { JumpFrom(state, kToEnd); }
void JumpToRow(benchmark::State& state) { JumpFrom(state, kToRow); }
void BackToStart(benchmark::State& state) { JumpFrom(state, kBackToStart); }

#define KELDO_JUMP_BENCH(name) \
  BENCHMARK(name)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)

KELDO_JUMP_BENCH(FirstScreen);
KELDO_JUMP_BENCH(JumpToEnd);
KELDO_JUMP_BENCH(JumpToRow);
KELDO_JUMP_BENCH(BackToStart);

}  // namespace
}  // namespace keldo

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    for (const char* rows : {"10000", "100000", "1000000"}) {
      for (const char* jump : {"JumpToEnd", "JumpToRow", "BackToStart"}) {
        best.PrintRatio(std::string(jump) + " at " + rows + " rows against the first screen",
                        std::string("FirstScreen/") + rows, std::string(jump) + "/" + rows, 2.0);
      }
    }
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
