// Cached updates applied through an update object, and writing through it
// without a cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

// Each test starts from three committed rows keyed by (ANO_SOLICITACAO, NUMERO_SOLICITACAO). The
// query is open with cached updates, and every write it applies goes through the three statements
// of upd.
class CachedUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec(
        "CREATE TABLE KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO NUMBER(4), NUMERO_SOLICITACAO NUMBER(9), "
        "QUANTIDADE NUMBER(15,3), OBSERVACAO VARCHAR2(50), PRIMARY KEY (ANO_SOLICITACAO, NUMERO_SOLICITACAO))");
    db.ExecNative(
        "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA VALUES (2024, 1, 10, 'primeira'), (2024, 2, 20, 'segunda'), "
        "(2024, 3, 30, 'terceira')");
    // The trigger checks only inserts, so a negative quantity fails when a cached or posted insert
    // is written; an edited row with a negative quantity would pass.
    db.ExecNative(
        "CREATE TRIGGER RECUSA BEFORE INSERT ON KELDO_MAT__SOLICITACAO_COMPRA WHEN NEW.QUANTIDADE < 0 "
        "BEGIN SELECT RAISE(ABORT, 'ORA-20001: quantidade negativa'); END");

    upd.SetName("UPD_MainTable");
    upd.InsertSQL() = {"insert into KELDO_MAT__SOLICITACAO_COMPRA",
                       "(ANO_SOLICITACAO, NUMERO_SOLICITACAO, QUANTIDADE, OBSERVACAO)",
                       "values (:ANO_SOLICITACAO, :NUMERO_SOLICITACAO, :QUANTIDADE, :OBSERVACAO)"};
    // The WHERE binds the OLD_ parameters, the values the row held when read. A row whose key
    // changed from 1 to 11 is still found as key 1; the new values would match nothing.
    upd.ModifySQL() = {"update KELDO_MAT__SOLICITACAO_COMPRA set",
                       "ANO_SOLICITACAO = :ANO_SOLICITACAO, NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO,",
                       "QUANTIDADE = :QUANTIDADE, OBSERVACAO = :OBSERVACAO",
                       "where ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO and NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO"};
    upd.DeleteSQL() = {"delete from KELDO_MAT__SOLICITACAO_COMPRA",
                       "where ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO and NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO"};
    q.SetName("MainTable");
    // Ordering by number gives Rows a fixed starting order of 1, 2, 3.
    SetSql(q, "SELECT * FROM KELDO_MAT__SOLICITACAO_COMPRA ORDER BY NUMERO_SOLICITACAO");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
  }

  // Reads the table directly, past the query and its cache, in the form
  // number:quantity:observation with '-' for a null observation, e.g. "1:10:primeira 2:20:segunda
  // 3:30:terceira". Comparing it with Rows shows what reached the database.
  std::string Table() {
    return db.ScalarNative(
        "SELECT group_concat(NUMERO_SOLICITACAO || ':' || QUANTIDADE || ':' || COALESCE(OBSERVACAO, '-'), ' ') "
        "FROM (SELECT * FROM KELDO_MAT__SOLICITACAO_COMPRA ORDER BY NUMERO_SOLICITACAO)");
  }

  // Walks the query's own records, cached changes included, in the same form as Table, and leaves
  // the cursor at Eof.
  std::string Rows() {
    std::string rows;
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
      if (!rows.empty()) rows += ' ';
      rows += q.FieldByName("NUMERO_SOLICITACAO").AsString() + ':' + q.FieldByName("QUANTIDADE").AsString() + ':' +
              (q.FieldByName("OBSERVACAO").IsNull() ? "-" : q.FieldByName("OBSERVACAO").AsString());
    }
    q.EnableControls();
    return rows;
  }

  // Changes the key of row 1, deletes row 2, inserts row 9.
  void ChangeSomeRows(double inserted_quantity) {
    q.First();
    q.Edit();
    q.FieldByName("NUMERO_SOLICITACAO").SetAsInteger(11);
    q.FieldByName("OBSERVACAO").SetAsString("alterada");
    q.Post();
    // Next lands on row 2, so row 2 is the one deleted. Append then adds row 9 at the end with no
    // OBSERVACAO, which prints as '-'.
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("ANO_SOLICITACAO").SetAsInteger(2024);
    q.FieldByName("NUMERO_SOLICITACAO").SetAsInteger(9);
    q.FieldByName("QUANTIDADE").SetAsFloat(inserted_quantity);
    q.Post();
  }

  MemoryDatabase db;
  TUpdateSQL upd;
  TQuery q;
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilApplied) {
  const std::string before = Table();
  ChangeSomeRows(5);
  EXPECT_TRUE(q.UpdatesPending());
  EXPECT_EQ(Table(), before);
  // The cache keeps the edited row in its old place and the appended row last. Once applied, the
  // table orders them by number instead.
  EXPECT_EQ(Rows(), "11:10:alterada 3:30:terceira 9:5:-");
  q.First();
  EXPECT_EQ(q.UpdateStatus(), usModified);
  EXPECT_EQ(q.FieldByName("NUMERO_SOLICITACAO").OldValue().AsInteger(), 1);
  q.Last();
  EXPECT_EQ(q.UpdateStatus(), usInserted);
  EXPECT_TRUE(q.FieldByName("NUMERO_SOLICITACAO").OldValue().IsNull());

  q.ApplyUpdates();
  EXPECT_EQ(Table(), "3:30:terceira 9:5:- 11:10:alterada");  // the old key found row 1
  EXPECT_TRUE(q.UpdatesPending());  // until CommitUpdates
  q.CommitUpdates();
  EXPECT_FALSE(q.UpdatesPending());
  q.First();
  EXPECT_EQ(q.UpdateStatus(), usUnmodified);
  // After CommitUpdates the old value is the applied 11, so a later edit of this row would look
  // for key 11.
  EXPECT_EQ(q.FieldByName("NUMERO_SOLICITACAO").OldValue().AsInteger(), 11);
}

TEST_F(CachedUpdatesTest, AFailedApplyLosesNothing) {
  const std::string table = Table();
  ChangeSomeRows(-1);  // the trigger refuses the insert, applied last
  const std::string rows = Rows();
  // The same failing apply runs inside a transaction the test opened and inside one of its own. In
  // both, the modify and delete that ran before the failing insert must be undone with it.
  for (bool callers_transaction : {true, false}) {
    SCOPED_TRACE(callers_transaction ? "inside the caller's transaction" : "in a transaction of its own");
    if (callers_transaction) db.Database().StartTransaction();
    try {
      q.ApplyUpdates();
      ADD_FAILURE() << "applied";
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("ORA-20001: quantidade negativa"), std::string::npos) << e.what();
    }
    if (callers_transaction) db.Database().Rollback();
    // After the test's own rollback, or after ApplyUpdates failed in its own transaction, no
    // transaction may remain open.
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(q.UpdatesPending());
    // Unchanged rows mean every cached status survived, so the next pass retries all three
    // changes.
    EXPECT_EQ(Rows(), rows);
  }
  // Fixed and applied again, everything goes in once.
  q.Last();
  // The edited row is still a cached insert, so the next apply inserts it with quantity 4, which
  // the trigger allows.
  q.Edit();
  q.FieldByName("QUANTIDADE").SetAsFloat(4);
  q.Post();
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(Table(), "3:30:terceira 9:4:- 11:10:alterada");
}

TEST_F(CachedUpdatesTest, CancelUpdatesAndRevertRecordBringTheRowsBack) {
  const std::string rows = Rows();
  ChangeSomeRows(5);
  q.CancelUpdates();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(Rows(), rows);

  ChangeSomeRows(5);
  q.First();
  // RevertRecord undoes one cached change, while CancelUpdates undoes them all. Reverting the
  // insert removes the row altogether.
  q.RevertRecord();  // the modified row
  q.Last();
  q.RevertRecord();  // the inserted row
  EXPECT_EQ(Rows(), "1:10:primeira 3:30:terceira");
  q.ApplyUpdates();  // only the delete is left
  q.CommitUpdates();
  EXPECT_EQ(Table(), "1:10:primeira 3:30:terceira");
}

TEST_F(CachedUpdatesTest, AChangeThatFindsNoRowFails) {
  q.First();
  q.Edit();
  q.FieldByName("QUANTIDADE").SetAsFloat(99);
  q.Post();
  // Deleting the row outside the query makes the modify match no row. ApplyUpdates reports this as
  // EUpdateFoundNoRow, named after the update object, and keeps the change cached.
  db.Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1");
  try {
    q.ApplyUpdates();
    ADD_FAILURE() << "applied";
  } catch (const EUpdateFoundNoRow& e) {
    EXPECT_STREQ(e.what(), "UPD_MainTable: Update failed");
  }
  EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, CommentOnlyStatementsAllowChangesThatNeverReachTheDatabase) {
  TUpdateSQL criteria_upd;
  // Statements made only of comments apply without error. The query reads no rows (1 = 0), so its
  // rows live only in the cache and stay after the commit.
  criteria_upd.ModifySQL() = {"/* inserido para permitir alterar */"};
  criteria_upd.InsertSQL() = {"/* inserido para permitir inserir */"};
  criteria_upd.DeleteSQL() = {"/* inserido para permitir excluir */"};
  TQuery criteria;
  SetSql(criteria, "SELECT ' ' CONECTOR, ' ' CAMPO FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE 1 = 0");
  criteria.SetCachedUpdates(true);
  criteria.SetUpdateObject(&criteria_upd);
  criteria.Open();
  criteria.Append();
  criteria.FieldByName("CONECTOR").SetAsString("E");
  criteria.FieldByName("CAMPO").SetAsString("NOME");
  criteria.Post();
  criteria.Append();
  criteria.FieldByName("CONECTOR").SetAsString("OU");
  criteria.Post();
  criteria.First();
  criteria.Delete();
  criteria.ApplyUpdates();
  criteria.CommitUpdates();
  // The first appended row ("E") was deleted, so only "OU" remains.
  EXPECT_EQ(criteria.RecordCount(), 1);
  EXPECT_EQ(criteria.FieldByName("CONECTOR").AsString(), "OU");

  // An update object that lacks the statement for a change does not pretend.
  upd.DeleteSQL().Clear();
  // With DeleteSQL cleared, applying the cached delete throws rather than counting as done, and
  // the table keeps its three rows.
  q.First();
  q.Delete();
  EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), "3");
}

TEST_F(CachedUpdatesTest, WithoutCachedUpdatesPostAndDeleteWriteAtOnce) {
  q.Close();
  q.SetCachedUpdates(false);
  q.Open();
  // With caching off, Post and Delete run the update object's statements at once, and nothing
  // stays pending.
  q.Edit();
  q.FieldByName("OBSERVACAO").SetAsString("direto");
  q.Post();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(Table(), "1:10:direto 2:20:segunda 3:30:terceira");
  q.Last();
  q.Delete();
  EXPECT_EQ(Table(), "1:10:direto 2:20:segunda");
  q.Append();
  q.FieldByName("ANO_SOLICITACAO").SetAsInteger(2024);
  q.FieldByName("NUMERO_SOLICITACAO").SetAsInteger(5);
  q.FieldByName("QUANTIDADE").SetAsFloat(-3);
  EXPECT_THROW(q.Post(), EDatabaseError);  // refused: the row stays being inserted
  EXPECT_EQ(q.State(), dsInsert);
  q.FieldByName("QUANTIDADE").SetAsFloat(3);
  q.Post();
  EXPECT_EQ(Table(), "1:10:direto 2:20:segunda 5:3:-");

  // read_only has no update object, so each of Edit, Insert and Delete throws and leaves the state
  // at dsBrowse.
  TQuery read_only;
  SetSql(read_only, "SELECT * FROM KELDO_MAT__SOLICITACAO_COMPRA");
  read_only.Open();
  for (auto action : {&TDataSet::Edit, &TDataSet::Insert, &TDataSet::Delete}) {
    EXPECT_THROW((read_only.*action)(), EDatabaseError);
    EXPECT_EQ(read_only.State(), dsBrowse);
  }
}

}  // namespace
}  // namespace keldo
