// The stand-in database: how fast the demo data is made, and what the package
// routines cost against the same figure computed by plain SQL on the ledger.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "keldo_db/DayNumber.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/Statements.h"
#include "platform/db/sqlite/Connection.h"

namespace {

const double kToday = keldo::daynum::FromCivil(2024, 6, 14);

void BM_CreateDemoData(benchmark::State& state) {
  for (auto _ : state) {
    auto db = keldo::KeldoDatabase::OpenMemory();
    keldo::DemoOptions options;
    options.requests = state.range(0);
    options.today = kToday;
    const auto summary = keldo::CreateDemoData(*db, options);
    benchmark::DoNotOptimize(summary.movements);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateDemoData)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

keldo::KeldoDatabase& Demo() {
  static std::unique_ptr<keldo::KeldoDatabase> db = [] {
    auto d = keldo::KeldoDatabase::OpenMemory();
    keldo::DemoOptions options;
    options.today = kToday;
    keldo::CreateDemoData(*d, options);
    d->SetFixedClock(kToday + 0.5);
    return d;
  }();
  return *db;
}

// Runs a statement once per material 1..1000 and sums the first column.
void SumPerMaterial(benchmark::State& state, const char* sql) {
  sqlite3* h = Demo().Handle();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(h));
    return;
  }
  for (auto _ : state) {
    double total = 0;
    for (int material = 1; material <= 1000; ++material) {
      sqlite3_bind_int(stmt, 1, material);
      sqlite3_bind_double(stmt, 2, kToday - 90);
      sqlite3_bind_double(stmt, 3, kToday + 1);
      if (sqlite3_step(stmt) == SQLITE_ROW) total += sqlite3_column_double(stmt, 0);
      sqlite3_reset(stmt);
    }
    benchmark::DoNotOptimize(total);
  }
  sqlite3_finalize(stmt);
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_ExitsThroughRoutine(benchmark::State& state) {
  SumPerMaterial(state, "SELECT KELDO_MAT__SAIDAS(?1, ?2, ?3 - 1, 0)");
}
BENCHMARK(BM_ExitsThroughRoutine);

void BM_ExitsPlainSql(benchmark::State& state) {
  SumPerMaterial(state,
                 "SELECT IFNULL(SUM(QUANTIDADE), 0) FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"
                 " WHERE CODIGO_MATERIAL = ?1 AND TIPO_MOVIMENTO = 'S' AND DATA_SALDO >= ?2 AND DATA_SALDO < ?3");
}
BENCHMARK(BM_ExitsPlainSql);

// The nine figures of the request editor for one material, through the routines.
void BM_RequestFigures(benchmark::State& state) {
  SumPerMaterial(state,
                 "SELECT KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, M.CODIGO_ALMOXARIFADO, ?3)"
                 " + KELDO_MAT__SAIDAS(M.CODIGO_MATERIAL, ?2, ?3, A.CODIGO_EMPRESA)"
                 " + KELDO_MAT__SAIDAS(M.CODIGO_MATERIAL, ?2 - 30, ?2, A.CODIGO_EMPRESA)"
                 " + IFNULL(KELDO_MAT__PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE(M.CODIGO_MATERIAL, ?3, A.CODIGO_EMPRESA), 0)"
                 " + IFNULL(KELDO_MAT__PKG_SOLICITACAO_COMPRA__QUANTIDADE_SOLICITACAO(M.CODIGO_MATERIAL, 0, 1, ?3, 0, 0), 0)"
                 " + IFNULL(KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE(M.CODIGO_MATERIAL, 1), 0)"
                 " + IFNULL(KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA(M.CODIGO_MATERIAL, ?3, 1), 0)"
                 " FROM KELDO_MAT__MATERIAL M JOIN KELDO_MAT__ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"
                 " WHERE M.CODIGO_MATERIAL = ?1");
}
BENCHMARK(BM_RequestFigures);

// The direct window's consumption query over the default demo data (3000
// materials, a dozen routines per row): through the driver, and the same
// translated text prepared on SQLite directly.
std::string ConsumptionText() {
  std::string text;
  for (const char* line : keldo::walk::ConsumptionStatement()) text += std::string(text.empty() ? "" : "\n") + line;
  return text;
}

template <typename Bind>
void BindConsumption(Bind bind) {
  const double month = keldo::daynum::FirstOfMonth(kToday);
  const std::pair<const char*, double> numbers[] = {
      {"ESTOQUE", 0}, {"CODIGO_MATERIAL", 0}, {"CODIGO_EMPRESA", 1}, {"CODIGO_IDENTIFICACAO", 0}, {"CODIGO_FAMILIA", 0},
      {"CODIGO_GRUPO", 0}, {"CODIGO_ALMOXARIFADO", 0}, {"PRIMEIRA_DATA", keldo::daynum::AddMonths(month, -2)},
      {"TERCEIRA_DATA", month}, {"PARAMETRO_DATA", kToday}, {"ANO_SOLICITACAO", 0}, {"NUMERO_SOLICITACAO", 0},
      {"PARAMETRO_ENT_DATA", month}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}};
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
  if (sqlite3_prepare_v2(Demo().Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(Demo().Handle()));
    return;
  }
  int64_t rows = 0;
  for (auto _ : state) {
    BindConsumption([&](const char* name, double value, const char* letter) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        if (letter)
          sqlite3_bind_text(stmt, static_cast<int>(i + 1), letter, -1, SQLITE_STATIC);
        else
          sqlite3_bind_double(stmt, static_cast<int>(i + 1), value);
      }
    });
    while (sqlite3_step(stmt) == SQLITE_ROW) ++rows;
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConsumptionQueryPlainSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
