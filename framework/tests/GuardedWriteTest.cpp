// The one guarded write on the fixture table: each outcome from what the
// stored rows hold against what the window saw, which transaction it ends,
// and the row read back after a write (none while the list reads it again).
#include "framework/GuardedWrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/LibraryQueries.h"
#include "framework/tests/support/BasesFixture.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Invariant.h"

namespace keldo {
namespace bases_fixture {
namespace {

using GuardedWriteTest = BasesTest;

constexpr TStoredTable kItems{kTable, "CODIGO"};

TGuardedRow Item(int64_t codigo, const char* nome_as_read) {
  TGuardedRow row;
  row.table = &kItems;
  row.key = {{"CODIGO", Variant(codigo)}};
  row.as_read = TColumnValues{{"CODIGO", Variant(codigo)}, {"NOME", Variant(std::string(nome_as_read))}};
  return row;
}

void Exec(const std::string& statement) { NewLibraryQuery({statement})->ExecSQL(); }

TEST_F(GuardedWriteTest, EachOutcomeComesFromTheStoredRowsAgainstWhatTheWindowSaw) {
  const TStoredRow written_by_the_window{kTable, {{"CODIGO", Variant(int64_t{5})}}, true,
                                         {{"CODIGO", Variant(int64_t{5})}, {"NOME", Variant(std::string("OUTRO"))}}};
  struct Case {
    const char* what;
    const char* meanwhile;  // another program's change, on the SQLite table
    std::function<void(TGuardedWrite&)> shape;
    TWriteOutcome outcome;
    int refused_row;
    const char* stored;  // NOME of 5 afterwards
  };
  const Case cases[] = {
      {"as read", "", [](TGuardedWrite&) {}, TWriteOutcome::Written, -1, "MOLA"},
      {"changed since read", "UPDATE KELDO__TESTE_ITEM SET NOME = 'OUTRO' WHERE CODIGO = 5",
       [](TGuardedWrite&) {}, TWriteOutcome::ChangedElsewhere, 0, "OUTRO"},
      {"as the window last wrote it", "UPDATE KELDO__TESTE_ITEM SET NOME = 'OUTRO' WHERE CODIGO = 5",
       [&](TGuardedWrite& w) { w.rows[0].as_written = &written_by_the_window; }, TWriteOutcome::Written, -1, "MOLA"},
      {"deleted", "DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 5", [](TGuardedWrite&) {},
       TWriteOutcome::DeletedElsewhere, 0, "<none>"},
      {"deleted, left to the write, which finds no row", "DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 5",
       [](TGuardedWrite& w) {
         w.missing = TMissingRow::LeftToTheWrite;
         w.write = [](const std::vector<TStoredRow>&) { throw EUpdateFoundNoRow("Update failed"); };
       },
       TWriteOutcome::DeletedElsewhere, -1, "<none>"},
      {"the second row changed", "UPDATE KELDO__TESTE_ITEM SET NOME = 'OUTRA' WHERE CODIGO = 7",
       [](TGuardedWrite& w) { w.rows.push_back(Item(7, "PORCA")); }, TWriteOutcome::ChangedElsewhere, 1,
       "PARAFUSO"},
      {"the window's rule", "", [](TGuardedWrite& w) {
         w.rows[0].rule = [](const TStoredRow&) { return std::string("Item aprovado!"); };
       },
       TWriteOutcome::RefusedByRule, 0, "PARAFUSO"},
      {"the window's rule, before the comparison", "UPDATE KELDO__TESTE_ITEM SET NOME = 'OUTRO' WHERE CODIGO = 5",
       [](TGuardedWrite& w) {
         w.rows[0].rule = [](const TStoredRow& now) {
           return now.Column("NOME").AsString() == "OUTRO" ? std::string("Item aprovado!") : std::string();
         };
       },
       TWriteOutcome::RefusedByRule, 0, "OUTRO"},
      {"an early look found it changed", "", [](TGuardedWrite& w) {
         w.before_lock = [] { throw EWriteRefused({TWriteOutcome::ChangedElsewhere, {}}); };
       },
       TWriteOutcome::ChangedElsewhere, -1, "PARAFUSO"},
      {"an early look's rule refused", "", [](TGuardedWrite& w) {
         w.before_lock = [] { throw EWriteRefused({TWriteOutcome::RefusedByRule, "Item aprovado!"}); };
       },
       TWriteOutcome::RefusedByRule, -1, "PARAFUSO"},
      {"the lock not had", "", [](TGuardedWrite& w) {
         w.write = [](const std::vector<TStoredRow>&) {
           Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5");
           throw EDatabaseError("ORA-00054: resource busy");
         };
       },
       TWriteOutcome::Locked, -1, "PARAFUSO"},
  };
  TDatabase& database = DataModule_Library->Database1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(5, "PARAFUSO");
    AddRow(7, "PORCA");
    if (*c.meanwhile) db->Exec(c.meanwhile);
    TGuardedWrite write;
    write.rows.push_back(Item(5, "PARAFUSO"));
    write.write = [](const std::vector<TStoredRow>& now) {
      EXPECT_FALSE(now.empty());
      Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5");
    };
    write.kept_table = &kItems;
    write.kept_key = [] { return TColumnValues{{"CODIGO", Variant(int64_t{5})}}; };
    c.shape(write);
    const TWriteResult result = GuardedWrite(database, write);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.refused_row, c.refused_row);
    if (c.outcome == TWriteOutcome::Written) {
      EXPECT_EQ(result.written.Column("NOME").AsString(), "MOLA");
    }
    if (c.outcome == TWriteOutcome::Locked) {
      EXPECT_EQ(result.error, "ORA-00054: resource busy");
    }
    // The words are chosen from the outcome in one place: a rule's own.
    const TOutcomeWords words = {{TWriteOutcome::ChangedElsewhere, {kRowChangedElsewhere}}};
    const char* said = WordsFor(words, result).text;
    EXPECT_STREQ(said ? said : "", c.outcome == TWriteOutcome::RefusedByRule      ? "Item aprovado!"
                                   : c.outcome == TWriteOutcome::ChangedElsewhere ? kRowChangedElsewhere
                                                                                  : "");
    EXPECT_EQ(NameOf(5), c.stored);
    EXPECT_FALSE(database.InTransaction());
  }
}

// A window whose list reads the written row again itself gets no read back:
// the write is made and committed, and nothing is read after it.
TEST_F(GuardedWriteTest, WhileTheListReadsTheRowAgainNothingIsReadBack) {
  TDatabase& database = DataModule_Library->Database1;
  AddRow(5, "PARAFUSO");
  TGuardedWrite write;
  write.rows.push_back(Item(5, "PARAFUSO"));
  write.write = [](const std::vector<TStoredRow>&) { Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5"); };
  write.kept_table = &kItems;
  write.kept_key = [] { return TColumnValues{{"CODIGO", Variant(int64_t{5})}}; };
  write.read_back = false;
  const TWriteResult result = GuardedWrite(database, write);
  EXPECT_EQ(result.outcome, TWriteOutcome::Written);
  EXPECT_FALSE(result.written.found);
  EXPECT_TRUE(result.written.key.empty());
  // The key written is answered all the same, for the list to read it.
  EXPECT_EQ(result.written_key, (TColumnValues{{"CODIGO", Variant(int64_t{5})}}));
  EXPECT_EQ(NameOf(5), "MOLA");
  EXPECT_FALSE(database.InTransaction());
  // The next write that asks for it reads its row back.
  write.rows[0] = Item(5, "MOLA");
  write.read_back = true;
  EXPECT_EQ(GuardedWrite(database, write).written.Column("NOME").AsString(), "MOLA");
}

// A transaction already open: the write ends it only when told to, and a
// failure of the write itself goes on to the caller after the rollback.
TEST_F(GuardedWriteTest, ItEndsTheTransactionItIsToldToAndRaisesTheWritesOwnFailure) {
  TDatabase& database = DataModule_Library->Database1;
  for (const TTransactionEnd end : {TTransactionEnd::OwnOnly, TTransactionEnd::AnyActive}) {
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(5, "PARAFUSO");
    database.StartTransaction();
    TGuardedWrite write;
    write.rows.push_back(Item(5, "PARAFUSO"));
    write.end = end;
    write.write = [](const std::vector<TStoredRow>&) { Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5"); };
    EXPECT_EQ(GuardedWrite(database, write).outcome, TWriteOutcome::Written);
    EXPECT_EQ(database.InTransaction(), end == TTransactionEnd::OwnOnly);
    if (database.InTransaction()) database.Commit();
    EXPECT_EQ(NameOf(5), "MOLA");
  }
  TGuardedWrite failing;
  failing.rows.push_back(Item(5, "MOLA"));
  failing.write = [](const std::vector<TStoredRow>&) {
    Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MEIO' WHERE CODIGO = 5");
    throw EDatabaseError("ORA-20001: Item bloqueado");
  };
  EXPECT_THROW(GuardedWrite(database, failing), EDatabaseError);
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(NameOf(5), "MOLA");
}

// What the guarded write relies on is checked where the sanitizer build
// checks invariants: a row given without what the user saw of it (nothing
// could tell another program's change), a row without its table or key,
// a kept key without its table, a read relied on outside its transaction,
// a row kept as written that was not found. Each stops the program and
// names itself; before it, nothing is written.
#if KELDO_INVARIANTS
TEST_F(GuardedWriteTest, WhatTheWriteReliesOnStopsTheProgramWhenBroken) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TDatabase& database = DataModule_Library->Database1;
  AddRow(5, "PARAFUSO");
  struct Case {
    const char* what;
    std::function<void(TGuardedWrite&)> shape;
    const char* why;
  };
  const Case cases[] = {
      {"no baseline", [](TGuardedWrite& w) { w.rows[0].as_read.reset(); },
       "a guarded row carries what the user saw of it"},
      {"no table", [](TGuardedWrite& w) { w.rows[0].table = nullptr; }, "a guarded row names its table"},
      {"no key", [](TGuardedWrite& w) { w.rows[0].key.clear(); }, "a guarded row has a key"},
      {"a kept key without its table",
       [](TGuardedWrite& w) { w.kept_key = [] { return TColumnValues{{"CODIGO", Variant(int64_t{5})}}; }; },
       "a kept key goes with its table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGuardedWrite write;
    write.rows.push_back(Item(5, "PARAFUSO"));
    write.write = [](const std::vector<TStoredRow>&) { Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5"); };
    c.shape(write);
    EXPECT_DEATH(GuardedWrite(database, write), c.why);
    TGuardedWrite early;
    early.rows.push_back(Item(5, "PARAFUSO"));
    c.shape(early);
    // The early look takes the row alone.
    if (c.what != std::string("a kept key without its table")) {
      EXPECT_DEATH(LookEarly(database, early.rows[0]), c.why);
    }
  }
  EXPECT_EQ(NameOf(5), "PARAFUSO");
  EXPECT_FALSE(database.InTransaction());
  const TColumnValues key{{"CODIGO", Variant(int64_t{5})}};
  EXPECT_DEATH(ReadStoredRow(database, kTable, key), "the read under the lock runs in a transaction");
  EXPECT_EQ(PeekStoredRow(database, kTable, key).Column("NOME").AsString(), "PARAFUSO");
  TRowsWritten rows;
  EXPECT_DEATH(rows.Keep(TStoredRow{kTable, key, false, {}}), "a row kept as written was found");
  EXPECT_DEATH(rows.Keep(TStoredRow{"", key, true, {}}), "a row kept as written has its table and key");
}
#else
// Unchecked, a row without a baseline is refused, never passed.
TEST_F(GuardedWriteTest, ARowWithoutItsBaselineIsRefusedAndNothingWritten) {
  TDatabase& database = DataModule_Library->Database1;
  AddRow(5, "PARAFUSO");
  TGuardedWrite write;
  write.rows.push_back(Item(5, "PARAFUSO"));
  write.rows[0].as_read.reset();
  write.write = [](const std::vector<TStoredRow>&) { Exec("UPDATE KELDO.TESTE_ITEM SET NOME = 'MOLA' WHERE CODIGO = 5"); };
  EXPECT_EQ(GuardedWrite(database, write).outcome, TWriteOutcome::ChangedElsewhere);
  EXPECT_EQ(NameOf(5), "PARAFUSO");
  EXPECT_FALSE(database.InTransaction());
}
#endif

// The words for an outcome are the window's, a rule's own where the window
// has none for RefusedByRule: a window whose write follows another that
// went through says what each did.
TEST(OutcomeWordsTest, TheWindowsWordsForARefusalByRuleComeBeforeTheRules) {
  TWriteResult result;
  result.outcome = TWriteOutcome::RefusedByRule;
  result.rule_words = "Item aprovado!";
  EXPECT_STREQ(WordsFor({}, result).text, "Item aprovado!");
  EXPECT_STREQ(WordsFor({{TWriteOutcome::RefusedByRule, {"O item foi gravado. Item aprovado!"}}}, result).text,
               "O item foi gravado. Item aprovado!");
  result.outcome = TWriteOutcome::Locked;
  EXPECT_EQ(WordsFor({{TWriteOutcome::RefusedByRule, {"x"}}}, result).text, nullptr);
}

// A row written is named by its table and its key together: the same key
// in another table is another row.
TEST(RowsWrittenTest, ARowIsFoundByItsTableAndItsKey) {
  const TColumnValues key{{"CODIGO", Variant(int64_t{5})}};
  TRowsWritten rows;
  rows.Keep(TStoredRow{"KELDO.TESTE_ITEM", key, true, {{"NOME", Variant(std::string("MOLA"))}}});
  rows.Keep(TStoredRow{"KELDO.OUTRA", key, true, {{"NOME", Variant(std::string("OUTRA"))}}});
  ASSERT_NE(rows.Find("KELDO.TESTE_ITEM", key), nullptr);
  EXPECT_EQ(rows.Find("KELDO.TESTE_ITEM", key)->Column("NOME").AsString(), "MOLA");
  EXPECT_EQ(rows.Find("KELDO.OUTRA", key)->Column("NOME").AsString(), "OUTRA");
  EXPECT_EQ(rows.Find("KELDO.TERCEIRA", key), nullptr);
}

}  // namespace
}  // namespace bases_fixture
}  // namespace keldo
