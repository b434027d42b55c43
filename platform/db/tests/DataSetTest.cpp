// The dataset's state machine, navigation and events on a query.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/RecordStore.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

// The query reads the three rows of ITEM with cached updates and is left closed, so tests may
// change its SQL before opening it.
class DataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE ITEM (ID NUMBER(9), NOME VARCHAR2(20))");
    db.ExecNative("INSERT INTO ITEM VALUES (1, 'um'), (2, 'dois'), (3, 'tres')");
    q.SetName("Q_Item");
    SetSql(q, "SELECT ID, NOME FROM ITEM ORDER BY ID");
    q.SetCachedUpdates(true);
  }

  // Reads every row from the first, fetching any not read yet, and leaves the cursor at Eof.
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
  // At Eof the cursor stays on the last record, so RecNo is still 3.
  EXPECT_EQ(q.RecNo(), 3);
  q.Prior();
  EXPECT_FALSE(q.Eof());
  // After Prior the cursor is on row 2. MoveBy(-5) can go back only one row, returns the -1 it
  // actually moved, and sets Bof.
  EXPECT_EQ(q.MoveBy(-5), -1);
  EXPECT_TRUE(q.Bof());
  // Last sets Eof at once, unlike reaching the last row with Next.
  q.Last();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(q.RecordCount(), 3);
  q.SetRecNo(2);
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
  // The field name "nome" matches NOME, and loCaseInsensitive lets "TRES" match "tres".
  EXPECT_TRUE(q.Locate("nome", Variant("TRES"), loCaseInsensitive));
  EXPECT_EQ(q.RecNo(), 3);
  // Several fields are separated by ';', and their values are given in the same order.
  EXPECT_TRUE(q.Locate("ID;NOME", {Variant(1), Variant("um")}));
  EXPECT_EQ(q.RecNo(), 1);
  // A failed Locate leaves the cursor on the record it was on.
  EXPECT_FALSE(q.Locate("ID", Variant(9)));
  EXPECT_EQ(q.RecNo(), 1);
}

// A grid that shows only the rows read so far relies on these not reading
// the rest, nor moving the cursor.
TEST_F(DataSetTest, RowsAreReadOnlyAsFarAsAsked) {
  EXPECT_EQ(q.FetchedCount(), 0);
  q.Open();
  const int opened = q.FetchedCount();
  // Open may read one row or two, so the test accepts either.
  EXPECT_GE(opened, 1);
  EXPECT_LE(opened, 2);
  EXPECT_FALSE(q.AllFetched());
  // FetchTo(n) reads until n rows are held or the result ends, and returns the count held.
  EXPECT_EQ(q.FetchTo(2), 2);
  EXPECT_EQ(q.FetchTo(1), 2);  // never gives back rows
  EXPECT_EQ(q.RecNo(), 1);
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "um");
  // Asking for 10 of 3 rows returns 3 and marks the result as fully read.
  EXPECT_EQ(q.FetchTo(10), 3);
  EXPECT_TRUE(q.AllFetched());
  EXPECT_EQ(q.RecordCount(), 3);
  // A record being inserted is not a row read.
  q.Insert();
  EXPECT_EQ(q.FetchedCount(), 3);
  q.Cancel();
  // Close drops every row read, and on a closed query FetchTo reads nothing.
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
  // On an empty result, Edit starts an insert, since there is no row to edit.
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
    // The message starts with the dataset's name.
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
  // The posted row takes row 2's place, and row 2 moves down to RecNo 3.
  EXPECT_EQ(q.RecNo(), 2);
  EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 15, 2, 3}));

  q.Append();
  q.FieldByName("ID").SetAsInteger(99);
  q.Post();
  EXPECT_EQ(q.RecNo(), 5);

  q.First();
  // Deleting a row that is not the last moves the cursor to the next row, here 15.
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

// Moving off an edited record posts it, so row 1 keeps "UM" as a modified cached row, while row 2,
// where the cursor lands, is unmodified.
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

  // An insert with no field set is cancelled rather than posted when the cursor leaves it, so the
  // count stays 3.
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
  // Each case but BeforeOpen opens the query and moves to row 2, so recno_after 2 shows that the
  // aborted action left the cursor in place. For BeforePost and BeforeCancel the record stays in
  // dsEdit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TQuery query;
    SetSql(query, "SELECT ID, NOME FROM ITEM ORDER BY ID");
    query.SetCachedUpdates(true);
    if (std::string(c.name) != "BeforeOpen") {
      query.Open();
      query.Next();
    }
    // Abort throws EAbort from inside the handler, which stops the action before it changes
    // anything.
    c.event(query) = [](TDataSet&) { Abort(); };
    EXPECT_THROW(c.action(query), EAbort);
    EXPECT_EQ(query.State(), c.state_after);
    EXPECT_EQ(query.RecNo(), c.recno_after);
    EXPECT_FALSE(query.UpdatesPending());
    if (query.Active()) {
      // With the handler removed, Cancel discards any open edit. Three rows and "dois" show that
      // nothing was inserted, deleted or posted.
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
  // Edit and Cancel left the cursor on the posted row 7, so row 7 is the one deleted.
  q.Delete();
  q.Close();
  // Open fires AfterScroll with no BeforeScroll. Insert and Delete move the cursor, so their
  // BeforeScroll and AfterScroll surround OnNewRecord and AfterDelete. Edit, Cancel and Close fire
  // no scroll events.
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
  // A missing table or column fails in the database. A DELETE yields no cursor, and an empty text
  // is refused before anything runs.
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
    // After the failure the query is inactive, holds no fields, and the database counts no open
    // datasets.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.FieldCount(), 0);
    EXPECT_EQ(db.Database().DataSetCount(), 0);
  }
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM ITEM"), "3");  // Open never runs a change
}

TEST_F(DataSetTest, RowsReadLaterAreThoseOfTheOpeningMomentDespiteWritesAndRollbacks) {
  // With 200 rows, Open reads only the first few, and the rest are read after the insert and
  // rollback below.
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
  // All 200 original rows arrive, without row 1000 and with none lost to the rollback.
  EXPECT_EQ(count, 200);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM ITEM"), "200");
}

// Close discards the pending edit, so reopening reads "um" from the database.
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

// Rows inserted and deleted while the list of rows shown is moving to a
// larger buffer keep their places, and cancelling brings the order back.
TEST_F(DataSetTest, RowsInsertedAndDeletedWhileTheListGrowsKeepTheirPlaces) {
  // Fills ITEM up to ID 300, so ITEM holds IDs 1 to 300.
  db.ExecNative("WITH RECURSIVE K(N) AS (SELECT 4 UNION ALL SELECT N + 1 FROM K WHERE N < 300)"
                " INSERT INTO ITEM SELECT N, 'n' || N FROM K");
  std::vector<int64_t> all;
  for (int64_t id = 1; id <= 300; ++id) all.push_back(id);
  // Just past a doubling of the list (16, 32, 64...), and well past one.
  for (const int shown : {18, 35, 70, 140}) {
    SCOPED_TRACE(shown);
    q.Open();
    // Reading exactly `shown` rows puts the insert and delete right around the point where the
    // list grows.
    ASSERT_EQ(q.FetchTo(shown), shown);
    q.SetRecNo(10);
    q.Insert();
    q.FieldByName("ID").SetAsInteger(1000);
    q.Post();
    q.SetRecNo(3);
    q.Delete();
    std::vector<int64_t> expected = all;
    expected.insert(expected.begin() + 9, 1000);
    // With shown 18, the list becomes 1, 2, 4, 5, 6, 7, 8, 9, 1000, 10, ..., so RecNo 18 holds ID
    // 18. Inserting before erasing matches the order of the calls to the dataset.
    expected.erase(expected.begin() + 2);
    q.SetRecNo(shown);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), expected[static_cast<size_t>(shown) - 1]);
    EXPECT_EQ(Ids(), expected);
    // CancelUpdates drops both changes and brings back 1 to 300 in order.
    q.CancelUpdates();
    EXPECT_EQ(Ids(), all);
    q.Close();
  }
}

}  // namespace

namespace db_detail {
namespace {

// The array against a vector, through every kind of change, many of them
// while its values are still moving to a larger buffer.
TEST(GrowingArrayTest, HoldsWhatAVectorHoldsThroughGrowthInsertsAndErases) {
  GrowingArray<uint32_t> array;
  std::vector<uint32_t> model;
  // Compares size, emptiness and each element with the model vector, and checks that the array
  // holds at least the bytes its elements need.
  auto same = [&](const GrowingArray<uint32_t>& a) {
    if (a.size() != model.size() || a.empty() != model.empty()) return false;
    for (size_t k = 0; k < model.size(); ++k) {
      if (a[k] != model[k]) return false;
    }
    return a.BytesHeld() >= a.size() * sizeof(uint32_t);
  };
  uint32_t next = 1;
  uint64_t random = 12345;
  // A fixed seed gives the same sequence of operations on every run. Each draw takes the high bits
  // of the new state modulo bound.
  auto draw = [&](uint64_t bound) {
    random = random * 6364136223846793005ull + 1442695040888963407ull;
    return (random >> 33) % bound;
  };
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    const uint64_t what = draw(20);
    // About 14 in 20 steps push; inserts, erases, copies and moves share the rest. An empty model
    // always pushes, so the later draws over model.size() never get a bound of 0.
    if (what < 14 || model.empty()) {
      array.push_back(next);
      model.push_back(next++);
    } else if (what < 16) {
      const size_t at = draw(model.size() + 1);
      array.insert(at, next);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), next++);
    } else if (what < 18) {
      const size_t at = draw(model.size());
      array.erase(at);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (what < 19) {
      // A copy, taken and then grown on its own; the original goes on.
      GrowingArray<uint32_t> copy = array;
      ASSERT_TRUE(same(copy));
      copy.push_back(0);
      ASSERT_EQ(copy.size(), model.size() + 1);
      ASSERT_TRUE(same(array));
    } else {
      // Moves the array out and back, checking that the moved-to object holds everything.
      GrowingArray<uint32_t> moved = std::move(array);
      ASSERT_TRUE(same(moved));
      array = std::move(moved);
    }
    ASSERT_TRUE(same(array));
    const uint32_t sought = model[draw(model.size())];
    // IndexOf must return the first position, as std::find does.
    ASSERT_EQ(array.IndexOf(sought), static_cast<size_t>(std::find(model.begin(), model.end(), sought) - model.begin()));
  }
  // next was never stored, so an absent value yields size().
  EXPECT_EQ(array.IndexOf(next), array.size());
  array.clear();
  model.clear();
  EXPECT_TRUE(same(array));
  for (uint32_t k = 0; k < 40; ++k) {
    array.push_back(k);
    model.push_back(k);
  }
  EXPECT_TRUE(same(array));
}

// Every entry is found by its hash, in the buckets it was split into, and
// none by another's, however the hashes fall.
TEST(HashedEntriesTest, FindsEveryEntryByItsHashAcrossSplits) {
  struct Case {
    const char* name;
    std::function<uint64_t(uint64_t)> hash;
  };
  // The hashes go from all distinct to all equal, so the buckets must split even when every entry
  // has the same hash.
  const std::vector<Case> cases = {
      {"distinct", [](uint64_t k) { return k * 0x9E3779B97F4A7C15ull; }},
      {"in order", [](uint64_t k) { return k; }},
      {"apart only in the high half", [](uint64_t k) { return k << 32; }},
      {"five values", [](uint64_t k) { return k % 5; }},
      {"all one", [](uint64_t) { return uint64_t{77}; }},
  };
  constexpr size_t kEntries = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HashedEntries entries;
    // An empty set finds nothing, even with a callback that accepts anything.
    EXPECT_FALSE(entries.Find(c.hash(0), [](size_t) { return true; }));
    for (size_t k = 0; k < kEntries; ++k) {
      // Add numbers entries in insertion order, so entry k has hash c.hash(k).
      entries.Add(c.hash(k));
      ASSERT_EQ(entries.size(), k + 1);
    }
    std::map<uint64_t, std::vector<size_t>> alike;  // the entries of each hash
    for (size_t k = 0; k < kEntries; ++k) alike[c.hash(k)].push_back(k);
    for (const auto& [hash, expected] : alike) {
      // Every entry of that hash is met, once, and only those.
      std::vector<size_t> met;
      // A callback that returns false makes Find offer every entry with that hash. The sorted list
      // must equal exactly the entries given that hash.
      entries.Find(hash, [&](size_t entry) {
        met.push_back(entry);
        return false;
      });
      std::sort(met.begin(), met.end());
      ASSERT_EQ(met, expected) << hash;
    }
    for (size_t k = 0; k < kEntries; k += 7) {
      ASSERT_TRUE(entries.Find(c.hash(k), [&](size_t entry) { return entry == k; })) << k;
    }
    // hash(kEntries) may equal stored hashes (e.g. k % 5), so only the predicate entry >= kEntries
    // keeps this false.
    EXPECT_FALSE(entries.Find(c.hash(kEntries), [&](size_t entry) { return entry >= kEntries; }));
    entries.clear();
    EXPECT_EQ(entries.size(), 0u);
    EXPECT_FALSE(entries.Find(c.hash(1), [](size_t) { return true; }));
    entries.Add(c.hash(1));
    // After clear, numbering starts again at 0.
    EXPECT_TRUE(entries.Find(c.hash(1), [](size_t entry) { return entry == 0; }));
  }
}

// Values of four bytes and of eight, across several blocks.
TEST(BlockListTest, RandomAccessAndTheLastValueAcrossBlocks) {
  BlockList<uint32_t> narrow;
  BlockList<uint64_t> wide;
  constexpr size_t kValues = 40000;  // more than two blocks of either
  for (size_t k = 0; k < kValues; ++k) {
    narrow.push_back(static_cast<uint32_t>(k * 3));
    // Shifting left by 33 goes past 32 bits, so a wide value cut to four bytes would fail the
    // check.
    wide.push_back(uint64_t{k} << 33);
    ASSERT_EQ(narrow.back(), k * 3);
    ASSERT_EQ(wide.back(), uint64_t{k} << 33);
  }
  for (size_t k = 0; k < kValues; k += 7) {
    ASSERT_EQ(narrow[k], k * 3);
    ASSERT_EQ(wide[k], uint64_t{k} << 33);
  }
  // A write through operator[] to the last index shows in back().
  narrow[kValues - 1] = 5;
  EXPECT_EQ(narrow.back(), 5u);
  narrow.clear();
  EXPECT_TRUE(narrow.empty());
  // After clear, the list is reused from index 0.
  narrow.push_back(9);
  EXPECT_EQ(narrow[0], 9u);
  EXPECT_EQ(narrow.size(), 1u);
}

}  // namespace
}  // namespace db_detail
}  // namespace keldo
