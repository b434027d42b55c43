// The direct window's consumption query as the window builds it, on the
// stand-in database: what the driver adds to SQLite's own run of it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/DefaultDemo.h"
#include "keldo_db/DayNumber.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace {

const double kToday = keldo::daynum::FromCivil(2024, 6, 14);

// Opened once per process and shared by both benchmarks, so each times the same data on a fixed
// day.
keldo::KeldoDatabase& Demo() {
  static std::unique_ptr<keldo::KeldoDatabase> db = keldo::OpenDefaultDemo(kToday);
  return *db;
}

// The direct window's consumption query over the default demo data (3000
// materials, a dozen routines per row): through the driver, and the same
// translated text prepared on SQLite directly.
std::string ConsumptionText() {
  // Joins the statement's lines with newlines and no leading one: lines "SELECT A" and "FROM T"
  // give "SELECT A\nFROM T".
  const keldo::TStringList lines = keldo::MaterialQueryStatement();
  std::string text;
  for (const auto& line : lines.Lines()) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// Hands each parameter of the consumption query to `bind` by name; the caller maps names to
// positions, so both benchmarks bind the same values.
template <typename Bind>
void BindConsumption(Bind bind) {
  // PRIMEIRA_DATA falls two months before this first of the month and TERCEIRA_DATA on it.
  const double month = keldo::daynum::FirstOfMonth(kToday);
  const std::pair<const char*, double> numbers[] = {
      {"ESTOQUE", 0}, {"CODIGO_MATERIAL", 0}, {"CODIGO_EMPRESA", 1}, {"CODIGO_IDENTIFICACAO", 0}, {"CODIGO_FAMILIA", 0},
      {"CODIGO_GRUPO", 0}, {"CODIGO_ALMOXARIFADO", 0}, {"PRIMEIRA_DATA", keldo::daynum::AddMonths(month, -2)},
      {"TERCEIRA_DATA", month}, {"PARAMETRO_DATA", kToday}, {"ANO_SOLICITACAO", 0}, {"NUMERO_SOLICITACAO", 0},
      {"PARAMETRO_ENT_DATA", month}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}};
  // A null letter tells the caller to bind the number; X, Y and Z below are bound as text instead.
  for (const auto& [name, value] : numbers) bind(name, value, nullptr);
  bind("X", 0, "X");
  bind("Y", 0, "Y");
  bind("Z", 0, "Z");
}

void BM_ConsumptionQueryThroughDriver(benchmark::State& state) {
  auto connection = keldo::SqliteConnection::Adopt(Demo().Handle());
  const std::string text = ConsumptionText();
  int64_t rows = 0;
  for (auto _ : state) {
    // Prepared inside the loop, so each iteration also times the driver's preparing and
    // translating of the text.
    auto stmt = connection->Prepare(text);
    BindConsumption([&](const char* name, double value, const char* letter) {
      const int index = stmt->ParameterIndex(name);
      if (letter)
        stmt->BindText(index, letter);
      else
        stmt->BindReal(index, value);
    });
    while (stmt->Step()) ++rows;
  }
  // Rows per iteration, so both benchmarks can be checked to read the same result.
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConsumptionQueryThroughDriver)->Unit(benchmark::kMillisecond);

void BM_ConsumptionQueryPlainSqlite(benchmark::State& state) {
  std::unique_ptr<keldo::SqliteStatement> translated;
  std::string sql;
  std::vector<std::string> names;
  {
    auto connection = keldo::SqliteConnection::Adopt(Demo().Handle());
    translated = connection->Prepare(ConsumptionText());
    sql = translated->SqliteText();
    names = translated->ParameterNames();
    translated.reset();
  }
  sqlite3_stmt* stmt = nullptr;
  // Prepared once, outside the loop, on the same handle the driver adopted.
  if (sqlite3_prepare_v2(Demo().Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(Demo().Handle()));
    return;
  }
  int64_t rows = 0;
  for (auto _ : state) {
    BindConsumption([&](const char* name, double value, const char* letter) {
      // Binds every position that carries the name, not only the first; SQLite numbers parameters
      // from 1, hence i + 1.
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        if (letter)
          sqlite3_bind_text(stmt, static_cast<int>(i + 1), letter, -1, SQLITE_STATIC);
        else
          sqlite3_bind_double(stmt, static_cast<int>(i + 1), value);
      }
    });
    while (sqlite3_step(stmt) == SQLITE_ROW) ++rows;
    // Resetting lets the next iteration step the same statement from its start.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConsumptionQueryPlainSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
