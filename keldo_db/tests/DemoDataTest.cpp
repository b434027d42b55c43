// The demo data: the same options give the same rows, and the rows cover
// what the windows tell apart (every request state and type, identifications,
// blocked materials, open and closed work orders, a logo).
#include "keldo_db/DemoData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/TestSupport.h"

namespace keldo {
namespace {

using testing::Number;
using testing::Text;

// Pins the date the demo is built around, so every date the tests measure from it (the last year
// of requests, the two years of movements) is the same in every run; the seed stays the
// DemoOptions default.
DemoOptions SmallDemo() {
  DemoOptions options;
  options.requests = 600;
  options.materials = 150;
  options.today = daynum::FromCivil(2024, 6, 14);
  return options;
}

// FNV-1a over every value of every table, in key order.
uint64_t Digest(KeldoDatabase& db) {
  // Each byte is XORed into the hash and then multiplied, so the order of bytes changes the
  // result, and the same rows in the same order always give the same value.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](const void* data, int size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (int i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  // The tables come from sqlite_master in name order, so creation order does not change the
  // digest. Views are left out by type = 'table', so their rows count only through the tables
  // beneath them.
  sqlite3_prepare_v2(db.Handle(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const auto& table : tables) {
    sqlite3_stmt* rows = nullptr;
    // Ordering by the first two columns gives a fixed row order where a key spans two columns. A
    // one-column table cannot be ordered by column 2, so that prepare fails and the fallback
    // orders by column 1 alone.
    const std::string sql = "SELECT * FROM " + table + " ORDER BY 1, 2";
    if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &rows, nullptr) != SQLITE_OK) {
      sqlite3_finalize(rows);
      sqlite3_prepare_v2(db.Handle(), ("SELECT * FROM " + table + " ORDER BY 1").c_str(), -1, &rows, nullptr);
    }
    // The table name goes in before its rows, so two tables with the same rows hash apart and an
    // empty table still changes the digest.
    mix(table.data(), static_cast<int>(table.size()));
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(rows); ++c) {
        const int type = sqlite3_column_type(rows, c);
        // The storage class is hashed with the value, so an integer and a text whose text forms
        // are equal still hash differently. A NULL adds only its type.
        mix(&type, sizeof type);
        if (type == SQLITE_BLOB) {
          mix(sqlite3_column_blob(rows, c), sqlite3_column_bytes(rows, c));
        } else if (type != SQLITE_NULL) {
          // Integers and reals are hashed through the text form SQLite gives for them, not through
          // their binary representation.
          const unsigned char* text = sqlite3_column_text(rows, c);
          mix(text, sqlite3_column_bytes(rows, c));
        }
      }
    }
    sqlite3_finalize(rows);
  }
  return hash;
}

// Two databases built from the same options must hash alike, and a seed one higher must hash
// apart. The summary must report the requested counts, and its movements must match the ledger
// table.
TEST(DemoData, SameOptionsGiveTheSameRows) {
  auto a = KeldoDatabase::OpenMemory();
  auto b = KeldoDatabase::OpenMemory();
  auto c = KeldoDatabase::OpenMemory();
  const auto summary = CreateDemoData(*a, SmallDemo());
  CreateDemoData(*b, SmallDemo());
  DemoOptions other = SmallDemo();
  other.seed += 1;
  CreateDemoData(*c, other);
  EXPECT_EQ(Digest(*a), Digest(*b));
  EXPECT_NE(Digest(*a), Digest(*c));
  EXPECT_EQ(summary.requests, 600);
  EXPECT_EQ(summary.materials, 150);
  EXPECT_EQ(Number(*a, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), 600);
  EXPECT_EQ(Number(*a, "SELECT COUNT(*) FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"), summary.movements);
  // Running the generator again on a filled database throws std::runtime_error instead of adding a
  // second set of rows.
  EXPECT_THROW(CreateDemoData(*a, SmallDemo()), std::runtime_error);
}

// One demo database serves the whole suite. It is filled once, and the tests only read it, apart
// from SetUser.
class Demo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // release() hands ownership to the raw static pointer, and TearDownTestSuite deletes it.
    db_ = KeldoDatabase::OpenMemory().release();
    CreateDemoData(*db_, SmallDemo());
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  // A query that yields no number counts as -1, which fails both the > 0 and the == checks.
  static double Count(const std::string& from_where) { return Number(*db_, "SELECT COUNT(*) FROM " + from_where).value_or(-1); }
  static KeldoDatabase* db_;
};
KeldoDatabase* Demo::db_ = nullptr;

TEST_F(Demo, RequestsCoverEveryStateAndType) {
  // The list window's conditions, write-off in use.
  const char* const states[] = {
      "APROVADO = 'P' AND DATA_BAIXA IS NULL",
      "APROVADO = 'S' AND IFNULL(NUMERO_PROCESSO, 0) = 0 AND DATA_BAIXA IS NULL",
      "APROVADO = 'N' AND DATA_BAIXA IS NULL",
      "IFNULL(NUMERO_PROCESSO, 0) <> 0 AND ORDEM_COMPRA = 0 AND APROVADO <> 'N' AND DATA_BAIXA IS NULL",
      "ORDEM_COMPRA > 0 AND DATA_BAIXA IS NULL",
      "DATA_BAIXA IS NOT NULL",
  };
  // Six states times two types gives twelve combinations. Each must appear in the table and also,
  // for DEMO, in the per-user view within 365 days before SmallDemo's day.
  for (const char* state : states) {
    for (int type : {1, 2}) {
      const std::string where = std::string(state) + " AND TIPO = " + std::to_string(type);
      EXPECT_GT(Count("KELDO_MAT__SOLICITACAO_COMPRA WHERE " + where), 0) << where;
      // Also among what the demo user sees in the last year.
      db_->SetUser("DEMO");
      EXPECT_GT(Count("KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO WHERE " + where + " AND DATA >= " +
                      std::to_string(SmallDemo().today - 365)),
                0)
          << where;
    }
  }
  // A bought request's process is an existing order; one in purchase has none.
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA S WHERE ORDEM_COMPRA > 0 AND NOT EXISTS (SELECT 1 FROM KELDO_MAT__ORDEM_COMPRA O"
                  " WHERE O.ANO_ORDEM_COMPRA = S.ANO_PROCESSO AND O.NUMERO_ORDEM_COMPRA = S.NUMERO_PROCESSO)"),
            0);
  // A request with ORDEM_COMPRA = 0 must not point at any stored order through ANO_PROCESSO and
  // NUMERO_PROCESSO.
  EXPECT_EQ(Count("KELDO_MAT__SOLICITACAO_COMPRA S WHERE ORDEM_COMPRA = 0 AND EXISTS (SELECT 1 FROM KELDO_MAT__ORDEM_COMPRA O"
                  " WHERE O.ANO_ORDEM_COMPRA = S.ANO_PROCESSO AND O.NUMERO_ORDEM_COMPRA = S.NUMERO_PROCESSO)"),
            0);
  // The demo user does not see every company.
  EXPECT_LT(Count("KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO"), Count("KELDO_MAT__SOLICITACAO_COMPRA"));
  // The next request number follows the stored ones.
  EXPECT_GT(Number(*db_, "SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'"),
            Number(*db_, "SELECT MAX(NUMERO_SOLICITACAO) - 1 FROM KELDO_MAT__SOLICITACAO_COMPRA"));
}

TEST_F(Demo, MasterDataCoversWhatTheChecksTellApart) {
  // Each of the four COMPRA/CONFIRMA combinations appears in exactly one identification row.
  for (const char* where : {"COMPRA = 0 AND CONFIRMA = 0", "COMPRA = 0 AND CONFIRMA = 1", "COMPRA = 1 AND CONFIRMA = 0",
                            "COMPRA = 1 AND CONFIRMA = 1"})
    EXPECT_EQ(Count(std::string("KELDO_MAT__IDENTIFICACAO WHERE ") + where), 1) << where;
  // Each of these rows is there at least once.
  const char* const present[] = {
      "KELDO_MAT__MATERIAL WHERE SITUACAO = 'B'",
      "KELDO_MAT__MATERIAL WHERE DATA_VISTO IS NULL",
      "KELDO_MAT__MATERIAL WHERE APLICACAO_DIRETA = 1",
      "KELDO_MAT__GRUPO WHERE ATIVO = 0",
      "KELDO_MAT__ESTOQUE WHERE ATIVO = 0",
      "KELDO_MAN__ORDEM_SERVICO WHERE DATA_ENCERRAMENTO IS NULL AND DATA_PRE_ENCERRAMENTO IS NULL",
      "KELDO_MAN__ORDEM_SERVICO WHERE DATA_ENCERRAMENTO IS NOT NULL",
      "KELDO_MAT__ORDEM_COMPRA WHERE SITUACAO = 'A' AND QUANTIDADE > QUANTIDADE_RECEBIDA",
      "KELDO_MAT__MATERIAL M WHERE NOT EXISTS (SELECT 1 FROM KELDO_MAT__CONVERSAO_UNIDADE C"
      " WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.UNIDADE_DEFAULT = 1)",
      "KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS",
      "KELDO_FIS__FILIAL",
      // Groups the demo user may request in, and groups he may not.
      "KELDO_MAT__GRUPO_USUARIO WHERE USUARIO = 'DEMO' AND SOLICITA_COMPRA = 1",
      "KELDO_MAT__GRUPO_USUARIO WHERE USUARIO = 'DEMO' AND SOLICITA_COMPRA = 0",
      // Ledger accounts with and without children, with one and several cost objects.
      "KELDO_FIS__CONTA_CONTABIL C WHERE KELDO_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1",
      "(SELECT CODIGO_CONTA_CONTABIL FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO GROUP BY 1 HAVING COUNT(*) = 1)",
      "(SELECT CODIGO_CONTA_CONTABIL FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO GROUP BY 1 HAVING COUNT(*) > 1)",
  };
  // Each entry is counted as it stands, either as a table with its WHERE or as a grouped subquery.
  for (const char* from_where : present) EXPECT_GT(Count(from_where), 0) << from_where;
  // hex() of company 1's logo must begin with the given bytes. The LIKE result comes back through
  // Text as the string "1".
  EXPECT_EQ(Text(*db_, "SELECT hex(LOGOTIPO) LIKE '424D%' FROM KELDO_FIS__EMPRESA WHERE CODIGO_EMPRESA = 1"), "1");
  EXPECT_EQ(Count("KELDO_FIS__EMPRESA WHERE LOGOTIPO IS NOT NULL"), 1);
  // The demo user's employee record has a cost object.
  EXPECT_EQ(Count("KELDO_RH__FUNCIONARIO WHERE USERNAME = 'DEMO' AND CODIGO_OBJETO_CUSTO IS NOT NULL"), 1);
}

TEST_F(Demo, StockNeverGoesBelowZeroAndMovementsSpanTwoYears) {
  // Entries ('E') count as positive and every other movement type as negative. Summed per material
  // and stockroom, no pair may end below zero.
  EXPECT_EQ(Count("(SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE GROUP BY 1, 2"
                  " HAVING SUM(CASE TIPO_MOVIMENTO WHEN 'E' THEN QUANTIDADE ELSE -QUANTIDADE END) < 0)"),
            0);
  const double today = SmallDemo().today;
  // 731 days is two 365-day years plus one, so no movement may be older than two years before the
  // pinned day.
  EXPECT_GE(*Number(*db_, "SELECT MIN(DATA_SALDO) FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"), today - 731);
  // Day numbers can carry a time of day, so the last movement must fall before the start of the
  // following day, today + 1.
  EXPECT_LT(*Number(*db_, "SELECT MAX(DATA_SALDO) FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"), today + 1);
  // At least one exit falls within the last 30 days.
  EXPECT_GT(*Number(*db_, "SELECT COUNT(*) FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE WHERE TIPO_MOVIMENTO = 'S' AND DATA_SALDO >= " +
                              std::to_string(today - 30)),
            0);
}

}  // namespace
}  // namespace keldo
