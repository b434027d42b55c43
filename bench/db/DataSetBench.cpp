// Opening a 100,000-row request query and walking it, reading every field,
// against the plain driver loop over the same statement (Step and a Column*
// read of every column). Prints the ratio of the two and the bytes the
// dataset holds per row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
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

struct Fixture {
  std::unique_ptr<SqliteConnection> connection = SqliteConnection::Open(":memory:");
  TDatabase database;

  Fixture() {
    database.SetDatabaseName("Data_Base");
    database.SetHandle(connection->Handle());
    connection->Execute(
        "CREATE TABLE KELDO_MAT__SOLICITACAO_COMPRA ("
        "ANO_SOLICITACAO NUMBER(4), NUMERO_SOLICITACAO NUMBER(9), CODIGO_OBJETO_CUSTO NUMBER(9), "
        "CODIGO_MATERIAL NUMBER(9), ANO_PROCESSO NUMBER(4), NUMERO_PROCESSO NUMBER(9), DATA DATE, "
        "QUANTIDADE NUMBER(15,3), PREVISAO_ENTREGA DATE, APROVADO CHAR(1), AUTORIZANTE VARCHAR2(30), "
        "MARCA VARCHAR2(40), CODIGO_USUARIO NUMBER(9), TIPO NUMBER(1), FORMA NUMBER(1), "
        "CODIGO_OBJETO_CUSTO_ORCAMENTO NUMBER(9), CODIGO_EMPENHO NUMBER(9), OBSERVACAO VARCHAR2(500), "
        "CODIGO_FUNCIONARIO NUMBER(9), USO_INTERNO VARCHAR2(200), CODIGO_UNIDADE_MEDIDA VARCHAR2(3), "
        "CODIGO_EMPRESA NUMBER(4), DATA_APROVACAO DATE, PRIORIDADE NUMBER(1), CODIGO_ALMOXARIFADO NUMBER(9), "
        "SEQUENCIAL_ORDEM_SERVICO NUMBER(9), ORDEM_COMPRA NUMBER(9), DATA_BAIXA DATE)");
    connection->StartTransaction();
    auto insert = connection->Prepare(
        "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, "
        ":14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28)");
    const char* brands[] = {"Tramontina", "Gerdau", "3M", "Bosch", "Vonder"};
    const char* approval[] = {"P", "S", "N"};
    for (int i = 0; i < kRows; ++i) {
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
    connection->Commit();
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

}  // namespace
}  // namespace keldo

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("sorted", "DriverLoop/0", "QueryOpenAndWalk/0", 1.5);
    best.PrintRatio("table order", "DriverLoop/1", "QueryOpenAndWalk/1", 1.5);
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
