// Data sources and data links: what a data-aware control is told.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

// A control's link that writes down what it is told.
class RecordingLink : public TDataLink {
 public:
  std::vector<std::string> log;
  std::string pending_text;
  TField* field_to_write = nullptr;

 protected:
  void ActiveChanged() override { log.push_back(Active() ? "active" : "inactive"); }
  void RecordChanged(TField* field) override { log.push_back(field ? "record:" + field->FieldName() : "record"); }
  void DataSetChanged() override { log.push_back("dataset"); }
  void DataSetScrolled(int distance) override { log.push_back("scrolled:" + std::to_string(distance)); }
  void EditingChanged() override { log.push_back(Editing() ? "editing" : "browsing"); }
  void UpdateData() override {
    log.push_back("update");
    if (field_to_write && !pending_text.empty()) field_to_write->SetAsString(pending_text);
  }
};

class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE ITEM (ID NUMBER(9), NOME VARCHAR2(20))");
    db.ExecNative("INSERT INTO ITEM VALUES (1, 'um'), (2, 'dois')");
    SetSql(q, "SELECT ID, NOME FROM ITEM ORDER BY ID");
    q.SetCachedUpdates(true);
    ds.SetDataSet(&q);
    link.SetDataSource(&ds);
  }
  MemoryDatabase db;
  TQuery q;
  TDataSource ds;
  RecordingLink link;
};

TEST_F(DataSourceTest, ALinkHearsWhatHappensToTheDataSet) {
  std::vector<TDataSetState> states;
  std::vector<std::string> data_changes;
  ds.OnStateChange = [&](TDataSource& source) { states.push_back(source.State()); };
  ds.OnDataChange = [&](TDataSource&, TField* field) { data_changes.push_back(field ? field->FieldName() : "-"); };

  q.Open();
  q.Next();
  q.Edit();
  q.FieldByName("NOME").SetAsString("DOIS");
  link.field_to_write = &q.FieldByName("ID");
  link.pending_text = "20";
  q.Post();  // the link writes its pending text first, and is not told of it again
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 20);
  q.Close();
  const std::vector<std::string> expected = {"active",      "scrolled:1", "editing", "record",  "record:NOME",
                                             "update",      "browsing",   "dataset", "inactive"};
  EXPECT_EQ(link.log, expected);
  EXPECT_EQ(states, (std::vector<TDataSetState>{dsBrowse, dsEdit, dsBrowse, dsInactive}));
  EXPECT_EQ(data_changes, (std::vector<std::string>{"-", "-", "NOME", "ID", "-"}));
}

TEST_F(DataSourceTest, AFieldLinkFollowsItsFieldAndWritesOnlyWhenModified) {
  TFieldDataLink edit;
  std::string shown;
  std::string typed;
  int focus_requests = 0;
  edit.SetFieldName("nome");
  edit.OnDataChange = [&] { shown = edit.Field() ? edit.Field()->DisplayText() : "?"; };
  edit.OnUpdateData = [&] { edit.Field()->SetText(typed); };
  edit.OnFocusControl = [&] { ++focus_requests; };
  edit.SetDataSource(&ds);
  EXPECT_EQ(edit.Field(), nullptr);
  q.Open();
  ASSERT_EQ(edit.Field(), &q.FieldByName("NOME"));
  EXPECT_EQ(shown, "um");
  q.Next();
  EXPECT_EQ(shown, "dois");

  // The user types: the control starts editing and marks the link.
  EXPECT_TRUE(edit.Edit());
  typed = "DOIS";
  edit.Modified();
  q.Post();
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "DOIS");
  EXPECT_EQ(shown, "DOIS");
  q.Edit();
  typed = "ignored";  // not marked modified: nothing is written
  q.Post();
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "DOIS");

  q.FieldByName("NOME").SetRequired(true);
  q.Edit();
  q.FieldByName("NOME").Clear();
  EXPECT_THROW(q.Post(), EDatabaseError);
  EXPECT_EQ(focus_requests, 1);
  q.Cancel();

  q.Close();  // the fields are gone: the link lets go of its field
  EXPECT_EQ(edit.Field(), nullptr);
}

TEST_F(DataSourceTest, DisabledControlsHearOneChangeAtTheEnd) {
  q.Open();
  link.log.clear();
  q.DisableControls();
  q.Next();
  q.Edit();
  q.FieldByName("NOME").SetAsString("x");
  q.Post();  // pending text is still asked for: typed text is never lost
  q.First();
  EXPECT_EQ(link.log, (std::vector<std::string>{"update"}));
  q.EnableControls();
  EXPECT_EQ(link.log, (std::vector<std::string>{"update", "dataset"}));

  // Closing still reaches the links while disabled: no control keeps a field
  // that closing destroys.
  q.DisableControls();
  q.Close();
  EXPECT_EQ(link.log.back(), "inactive");
  q.EnableControls();
}

// A walk disables the controls inside one that a caller disabled, and may
// end by an exception: only the outermost end redraws, once.
TEST_F(DataSourceTest, DisablingsNestAndAScopeEndsItsOwnOnAnException) {
  q.Open();
  link.log.clear();
  {
    TControlsDisabled outer(q);
    try {
      TControlsDisabled inner(q);
      q.Next();
      throw std::runtime_error("walk failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(q.ControlsDisabled());
    EXPECT_TRUE(link.log.empty());
    q.First();
  }
  EXPECT_FALSE(q.ControlsDisabled());
  EXPECT_EQ(link.log, (std::vector<std::string>{"dataset"}));
  q.Next();
  EXPECT_EQ(link.log.back(), "scrolled:1");
}

TEST_F(DataSourceTest, DisablingTheSourceOrSwitchingDataSetsReachesTheLinks) {
  q.Open();
  ds.SetEnabled(false);
  EXPECT_FALSE(link.Active());
  EXPECT_EQ(ds.State(), dsInactive);
  ds.SetEnabled(true);
  EXPECT_TRUE(link.Active());

  TQuery other;
  SetSql(other, "SELECT NOME FROM ITEM");
  other.Open();
  link.log.clear();
  ds.SetDataSet(&other);
  EXPECT_TRUE(link.Active());
  ds.SetAutoEdit(false);
  link.Edit();
  EXPECT_EQ(other.State(), dsBrowse);
}

TEST(DataSourceLifetimeTest, WhicheverGoesFirstTheOthersLetGo) {
  MemoryDatabase db;
  db.Exec("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  db.Exec("INSERT INTO DUAL VALUES ('X')");
  auto query = std::make_unique<TQuery>();
  SetSql(*query, "SELECT 1 UM FROM DUAL");
  auto source = std::make_unique<TDataSource>(query.get());
  RecordingLink link;
  link.SetDataSource(source.get());
  query->Open();
  EXPECT_TRUE(link.Active());
  query.reset();
  EXPECT_FALSE(link.Active());
  EXPECT_EQ(source->DataSet(), nullptr);
  source.reset();
  EXPECT_EQ(link.DataSource(), nullptr);
}

}  // namespace
}  // namespace keldo
