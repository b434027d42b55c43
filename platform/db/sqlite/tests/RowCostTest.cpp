// What a row costs a statement's run beyond SQLite's own work: a built-in
// called with constants (a list's period, `DATA < TO_DATE('16/06/2023',
// 'DD/MM/YYYY')`) is computed once per run, not again for every row its
// condition is tried on. Read off the statement's program: the call stands
// where SQLite runs code once per run (behind a Once, or in the set-up
// after the Halt).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/sqlite/Connection.h"

namespace keldo {
namespace {

class RowCostTest : public ::testing::Test {
 protected:
  void SetUp() override { connection_->Execute("CREATE TABLE T (D DATE, N NUMBER(9))"); }

  struct Op {
    int address;
    std::string opcode;
    int jump;
    std::string operand;
  };

  std::vector<Op> Program(const std::string& oracle) {
    const std::string text = "EXPLAIN " + connection_->Prepare(oracle)->SqliteText();
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection_->Handle(), text.c_str(), -1, &stmt, nullptr), SQLITE_OK) << text;
    std::vector<Op> program;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* operand = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5));
      program.push_back({sqlite3_column_int(stmt, 0), reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                         sqlite3_column_int(stmt, 3), operand ? operand : ""});
    }
    sqlite3_finalize(stmt);
    return program;
  }

  // How many calls of `function` the program makes outside the code it
  // runs once per run.
  static int CallsPerRow(const std::vector<Op>& program, const std::string& function) {
    int halt = static_cast<int>(program.size());
    for (const Op& op : program) {
      if (op.opcode == "Halt") halt = std::min(halt, op.address);
    }
    int per_row = 0;
    for (const Op& op : program) {
      if (op.opcode != "Function" || op.operand.rfind(function + "(", 0) != 0 || op.address > halt) continue;
      bool once = false;
      for (const Op& before : program) {
        once = once || (before.opcode == "Once" && before.address < op.address && before.jump > op.address);
      }
      if (!once) ++per_row;
    }
    return per_row;
  }

  std::unique_ptr<SqliteConnection> connection_ = SqliteConnection::Open(":memory:");
};

TEST_F(RowCostTest, BuiltinOfConstantsIsComputedOncePerRun) {
  const char* const conditions[] = {
      "D < TO_DATE('16/06/2023', 'DD/MM/YYYY')",
      "D < TO_DATE('16/06/2023')",
      "D < TO_DATE('16/06/2023', 'DD/MM/YYYY', 'NLS_DATE_LANGUAGE = AMERICAN')",
      "D < TO_DATE(:D, 'DD/MM/YYYY')",
      "D BETWEEN TO_DATE('01/06/2023', 'DD/MM/YYYY') AND TO_DATE(:D, 'DD/MM/YYYY')",
  };
  for (const char* condition : conditions) {
    const auto program = Program(std::string("SELECT N FROM T WHERE ") + condition);
    EXPECT_EQ(CallsPerRow(program, "ora_to_date"), 0) << condition;
  }
  // A value of the row is converted at every row.
  EXPECT_EQ(CallsPerRow(Program("SELECT N FROM T WHERE D < TO_DATE(TO_CHAR(N), 'YYYYMMDD')"), "ora_to_date"), 1);
}

}  // namespace
}  // namespace keldo
