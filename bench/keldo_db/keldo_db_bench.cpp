// The stand-in database: how fast the demo data is made, and what the package
// routines cost against the same figure computed by plain SQL on the ledger.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench/support/DefaultDemo.h"
#include "keldo_db/DayNumber.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace {

// One fixed day number is shared by the demo builds and by the bound date windows, so the timed
// queries ask about the same days the demo data was made around.
const double kToday = keldo::daynum::FromCivil(2024, 6, 14);

// Each iteration opens a new in-memory database, so every build starts empty. Iterations(1) times
// one build per size, and the items counted are the requested count.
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

// The function-local static builds the demo once, on the first call. SumPerMaterial makes that
// call before its timed loop, so the build is never timed, and every later benchmark reuses the
// same database.
keldo::KeldoDatabase& Demo() {
  static std::unique_ptr<keldo::KeldoDatabase> db = keldo::OpenDefaultDemo(kToday);
  return *db;
}

// Runs a statement once per material 1..1000 and sums the first column.
void SumPerMaterial(benchmark::State& state, const char* sql) {
  sqlite3* h = Demo().Handle();
  sqlite3_stmt* stmt = nullptr;
  // The statement is prepared once, outside the timed loop. If it fails to prepare, the benchmark
  // is skipped with SQLite's message.
  if (sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(h));
    return;
  }
  for (auto _ : state) {
    double total = 0;
    for (int material = 1; material <= 1000; ++material) {
      sqlite3_bind_int(stmt, 1, material);
      // With kToday 100, ?2 is 10 and ?3 is 101. The plain query keeps 10 <= DATA_SALDO < 101, and
      // the routine is given ?3 - 1, which is 100, as its end.
      sqlite3_bind_double(stmt, 2, kToday - 90);
      sqlite3_bind_double(stmt, 3, kToday + 1);
      // Only the first row's first column counts, and a material with no row adds nothing. The
      // reset lets the next material rerun the same prepared statement.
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
  // Every term is added into one column so that SumPerMaterial can read it. IFNULL keeps a NULL
  // from one routine from turning the whole sum NULL. The second SAIDAS call covers the 30 days
  // before ?2.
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

}  // namespace

BENCHMARK_MAIN();
