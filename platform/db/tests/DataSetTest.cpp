// The dataset's state machine, navigation and events on a query.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

class DataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE ITEM (ID NUMBER(9), NOME VARCHAR2(20))");
    db.ExecNative("INSERT INTO ITEM VALUES (1, 'um'), (2, 'dois'), (3, 'tres')");
    q.SetName("Q_Item");
    SetSql(q, "SELECT ID, NOME FROM ITEM ORDER BY ID");
    q.SetCachedUpdates(true);
  }

  std::vector<int64_t> Ids() {
    std::vector<int64_t> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName("ID").AsInteger());
    return ids;
  }

  MemoryDatabase db;
  TQuery q;
};

TEST_F(DataSetTest, NavigationFollowsBofAndEof) {
  q.Open();
  EXPECT_EQ(q.State(), dsBrowse);
  EXPECT_TRUE(q.Bof());
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.RecNo(), 1);
  q.Next();
  q.Next();
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "tres");
  EXPECT_FALSE(q.Eof());  // Eof only when Next finds nothing more
  q.Next();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.RecNo(), 3);
  q.Prior();
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.MoveBy(-5), -1);
  EXPECT_TRUE(q.Bof());
  q.Last();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(q.RecordCount(), 3);
  q.SetRecNo(2);
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
  EXPECT_TRUE(q.Locate("nome", Variant("TRES"), loCaseInsensitive));
  EXPECT_EQ(q.RecNo(), 3);
  EXPECT_TRUE(q.Locate("ID;NOME", {Variant(1), Variant("um")}));
  EXPECT_EQ(q.RecNo(), 1);
  EXPECT_FALSE(q.Locate("ID", Variant(9)));
  EXPECT_EQ(q.RecNo(), 1);
}

// A grid that shows only the rows read so far relies on these not reading
// the rest, nor moving the cursor.
TEST_F(DataSetTest, RowsAreReadOnlyAsFarAsAsked) {
  EXPECT_EQ(q.FetchedCount(), 0);
  q.Open();
  const int opened = q.FetchedCount();
  EXPECT_GE(opened, 1);
  EXPECT_LE(opened, 2);
  EXPECT_FALSE(q.AllFetched());
  EXPECT_EQ(q.FetchTo(2), 2);
  EXPECT_EQ(q.FetchTo(1), 2);  // never gives back rows
  EXPECT_EQ(q.RecNo(), 1);
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");
  EXPECT_EQ(q.FetchTo(10), 3);
  EXPECT_TRUE(q.AllFetched());
  EXPECT_EQ(q.RecordCount(), 3);
  // A record being inserted is not a row read.
  q.Insert();
  EXPECT_EQ(q.FetchedCount(), 3);
  q.Cancel();
  q.Close();
  EXPECT_EQ(q.FetchedCount(), 0);
  EXPECT_EQ(q.FetchTo(5), 0);
}

TEST_F(DataSetTest, EmptyResultIsBofAndEofAndEditInserts) {
  SetSql(q, "SELECT ID, NOME FROM ITEM WHERE ID > 10");
  q.Open();
  EXPECT_TRUE(q.IsEmpty());
  EXPECT_TRUE(q.Bof() && q.Eof());
  EXPECT_EQ(q.RecordCount(), 0);
  EXPECT_TRUE(q.FieldByName("ID").IsNull());
  EXPECT_THROW(q.Delete(), EDatabaseError);
  q.Edit();
  EXPECT_EQ(q.State(), dsInsert);
  EXPECT_FALSE(q.IsEmpty());
}

TEST_F(DataSetTest, StateMachine) {
  q.Open();
  EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), EDatabaseError);
  try {
    q.FieldByName("NOME").SetAsString("x");
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Q_Item: O conjunto de dados não está em modo de edição ou inserção");
  }
  EXPECT_THROW(q.Post(), EDatabaseError);

  q.Edit();
  EXPECT_EQ(q.State(), dsEdit);
  EXPECT_FALSE(q.Modified());
  q.FieldByName("NOME").SetAsString("UM");
  EXPECT_TRUE(q.Modified());
  q.Cancel();
  EXPECT_EQ(q.State(), dsBrowse);
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");

  q.Next();
  q.Insert();  // before the current row
  EXPECT_EQ(q.State(), dsInsert);
  EXPECT_TRUE(q.FieldByName("ID").IsNull());
  q.FieldByName("ID").SetAsInteger(15);
  q.Post();
  EXPECT_EQ(q.RecNo(), 2);
  EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 15, 2, 3}));

  q.Append();
  q.FieldByName("ID").SetAsInteger(99);
  q.Post();
  EXPECT_EQ(q.RecNo(), 5);

  q.First();
  q.Delete();
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 15);
  q.Last();
  q.Delete();  // the last row: the cursor goes to the one before
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(Ids(), (std::vector<int64_t>{15, 2, 3}));

  // The idiom that empties a dataset.
  q.First();
  while (!q.Eof()) q.Delete();
  EXPECT_TRUE(q.IsEmpty());
  q.Close();
  EXPECT_EQ(q.State(), dsInactive);
}

TEST_F(DataSetTest, LeavingARecordPostsItWhenModifiedAndCancelsItOtherwise) {
  q.Open();
  q.Edit();
  q.FieldByName("NOME").SetAsString("UM");
  q.Next();
  EXPECT_EQ(q.State(), dsBrowse);
  EXPECT_EQ(q.UpdateStatus(), usUnmodified);
  q.First();
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "UM");
  EXPECT_EQ(q.UpdateStatus(), usModified);

  q.Insert();  // nothing typed
  q.Next();
  EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(DataSetTest, AnExceptionInABeforeEventCancelsTheAction) {
  struct Case {
    const char* name;
    std::function<TDataSetNotifyEvent&(TQuery&)> event;
    std::function<void(TQuery&)> action;
    TDataSetState state_after;
    int recno_after;
  };
  const std::vector<Case> cases = {
      {"BeforeOpen", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeOpen; }, [](TQuery& q) { q.Open(); },
       dsInactive, 0},
      {"BeforeInsert", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeInsert; },
       [](TQuery& q) { q.Insert(); }, dsBrowse, 2},
      {"BeforeEdit", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeEdit; }, [](TQuery& q) { q.Edit(); },
       dsBrowse, 2},
      {"BeforePost", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforePost; },
       [](TQuery& q) {
         q.Edit();
         q.FieldByName("NOME").SetAsString("x");
         q.Post();
       },
       dsEdit, 2},
      {"BeforeDelete", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeDelete; },
       [](TQuery& q) { q.Delete(); }, dsBrowse, 2},
      {"BeforeScroll", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeScroll; },
       [](TQuery& q) { q.Next(); }, dsBrowse, 2},
      {"BeforeCancel", [](TQuery& q) -> TDataSetNotifyEvent& { return q.BeforeCancel; },
       [](TQuery& q) {
         q.Edit();
         q.Cancel();
       },
       dsEdit, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TQuery query;
    SetSql(query, "SELECT ID, NOME FROM ITEM ORDER BY ID");
    query.SetCachedUpdates(true);
    if (std::string(c.name) != "BeforeOpen") {
      query.Open();
      query.Next();
    }
    c.event(query) = [](TDataSet&) { Abort(); };
    EXPECT_THROW(c.action(query), EAbort);
    EXPECT_EQ(query.State(), c.state_after);
    EXPECT_EQ(query.RecNo(), c.recno_after);
    EXPECT_FALSE(query.UpdatesPending());
    if (query.Active()) {
      c.event(query) = nullptr;
      query.Cancel();
      EXPECT_EQ(query.RecordCount(), 3);
      EXPECT_EQ(query.FieldByName("NOME").AsString(), "dois");
    }
  }
}

TEST_F(DataSetTest, EventsRunInTheOriginalsOrder) {
  std::vector<std::string> log;
  auto record = [&](const char* name) { return [&log, name](TDataSet&) { log.push_back(name); }; };
  q.BeforeOpen = record("BeforeOpen");
  q.AfterOpen = record("AfterOpen");
  q.BeforeScroll = record("BeforeScroll");
  q.AfterScroll = record("AfterScroll");
  q.BeforeInsert = record("BeforeInsert");
  q.OnNewRecord = [&log](TDataSet& ds) {
    log.push_back("OnNewRecord");
    ds.FieldByName("ID").SetAsInteger(7);
  };
  q.AfterInsert = record("AfterInsert");
  q.BeforePost = record("BeforePost");
  q.AfterPost = record("AfterPost");
  q.BeforeEdit = record("BeforeEdit");
  q.AfterEdit = record("AfterEdit");
  q.BeforeCancel = record("BeforeCancel");
  q.AfterCancel = record("AfterCancel");
  q.BeforeDelete = record("BeforeDelete");
  q.AfterDelete = record("AfterDelete");
  q.BeforeClose = record("BeforeClose");
  q.AfterClose = record("AfterClose");

  q.Open();
  q.Insert();
  EXPECT_FALSE(q.Modified());  // values set by OnNewRecord are no change
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 7);
  q.FieldByName("NOME").SetAsString("sete");
  q.Post();
  q.Edit();
  q.Cancel();
  q.Delete();
  q.Close();
  const std::vector<std::string> expected = {
      "BeforeOpen",  "AfterOpen",    "AfterScroll",  "BeforeInsert", "BeforeScroll", "OnNewRecord",
      "AfterInsert", "AfterScroll",  "BeforePost",   "AfterPost",    "BeforeEdit",   "AfterEdit",
      "BeforeCancel", "AfterCancel", "BeforeDelete", "BeforeScroll", "AfterDelete",  "AfterScroll",
      "BeforeClose", "AfterClose"};
  EXPECT_EQ(log, expected);
}

TEST_F(DataSetTest, AStatementTheDatabaseRejectsLeavesTheQueryClosed) {
  struct Case {
    const char* sql;
    const char* message_part;
  };
  const std::vector<Case> cases = {
      {"SELECT ID FROM NO_SUCH_TABLE", ""},
      {"SELECT NO_SUCH_COLUMN FROM ITEM", ""},
      {"DELETE FROM ITEM", "Error creating cursor handle"},
      {"", "No SQL statement available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    SetSql(q, c.sql);
    try {
      q.Open();
      ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.FieldCount(), 0);
    EXPECT_EQ(db.Database().DataSetCount(), 0);
  }
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM ITEM"), "3");  // Open never runs a change
}

TEST_F(DataSetTest, RowsReadLaterAreThoseOfTheOpeningMomentDespiteWritesAndRollbacks) {
  for (int i = 4; i <= 200; ++i) db.Exec("INSERT INTO ITEM VALUES (" + std::to_string(i) + ", 'x')");
  db.Database().StartTransaction();
  q.Open();  // rows not read yet stay in the database's cursor
  TQuery writer;
  SetSql(writer, "INSERT INTO ITEM VALUES (1000, 'novo')");
  writer.ExecSQL();
  EXPECT_EQ(writer.RowsAffected(), 1);
  db.Database().Rollback();
  int count = 0;
  for (; !q.Eof(); q.Next()) ++count;
  EXPECT_EQ(count, 200);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM ITEM"), "200");
}

TEST_F(DataSetTest, ClosingDropsPendingCachedChanges) {
  q.Open();
  q.Edit();
  q.FieldByName("NOME").SetAsString("mudado");
  q.Post();
  EXPECT_TRUE(q.UpdatesPending());
  q.Close();
  q.Open();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");
}

}  // namespace
}  // namespace keldo
