// What the data-aware control tests share: a window over a query of a
// memory database; for the grid suite's tests a table view on a grid, over
// the data source, and its columns.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/cxGrid.h"

namespace keldo::testing {

// A view named `view_name` on the grid, over the source, without the
// group-by box.
inline TcxGridDBTableView* AddGridView(TcxGrid* grid, const std::string& view_name, TDataSource& source) {
  TcxGridDBTableView* view = grid->CreateView<TcxGridDBTableView>(view_name);
  view->DataController().SetDataSource(&source);
  view->OptionsView.GroupByBox = false;
  return view;
}

// A column of the field; `width` -1 leaves the field's width.
inline TcxGridDBColumn* AddGridColumn(TcxGridDBTableView* view, const std::string& component, const std::string& caption,
                                      const std::string& field, int width = -1) {
  TcxGridDBColumn* column = view->CreateColumn(component);
  column->SetCaption(caption);
  column->SetFieldName(field);
  if (width >= 0) column->SetWidth(width);
  return column;
}

// A model test's window over a query of a memory database and its data
// source; the test's SetUp builds them.
class DataWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAndNil(form); }

  // The query of `select` on the source, keeping its changes in its cache
  // when `cached`, and an empty window of the size.
  void BuildWindow(const std::string& select, bool cached, int width, int height) {
    SetSql(query, select);
    query.SetCachedUpdates(cached);
    source.SetDataSet(&query);
    form = new TForm(&Application());
    form->SetBounds(0, 0, width, height);
  }

  MemoryDatabase db;
  TQuery query;
  TDataSource source;
  UiTestDriver driver;
  TForm* form = nullptr;
};

// The same window with a grid and its table view.
class CxGridWindowTest : public DataWindowTest {
 protected:
  TcxGrid* grid = nullptr;
  TcxGridDBTableView* view = nullptr;
};

// What happens to the rows of a grid's cached query after PORCA and ARRUELA
// (its second and third rows, of the rows PARAFUSO, PORCA, ARRUELA, ...)
// were selected, and which rows the selection then names. The query is on
// its first row when the change starts.
struct SelectionRowChange {
  const char* what;
  std::function<void(TQuery&)> change;
  std::vector<std::string> selected;
};

inline std::vector<SelectionRowChange> SelectionRowChanges() {
  auto insert_first = [](TQuery& q) {
    q.First();
    q.Insert();
    q.FieldByName("NOME").SetAsString("NOVA");
  };
  return {
      {"a row inserted before them", [=](TQuery& q) { insert_first(q); q.Post(); }, {"PORCA", "ARRUELA"}},
      {"a row appended", [](TQuery& q) { q.Append(); q.FieldByName("NOME").SetAsString("NOVA"); q.Post(); },
       {"PORCA", "ARRUELA"}},
      {"the row before them deleted", [](TQuery& q) { q.First(); q.Delete(); }, {"PORCA", "ARRUELA"}},
      {"a selected row deleted", [](TQuery& q) { q.SetRecNo(2); q.Delete(); }, {"ARRUELA"}},
      {"an insert before them dropped", [=](TQuery& q) { insert_first(q); q.Cancel(); }, {"PORCA", "ARRUELA"}},
      {"a selected row edited", [](TQuery& q) { q.SetRecNo(2); q.Edit(); q.FieldByName("NOME").SetAsString("PORCA2");
         q.Post(); }, {"PORCA2", "ARRUELA"}},
      {"an insert posted, then the cache cancelled",
       [=](TQuery& q) { insert_first(q); q.Post(); q.CancelUpdates(); }, {"PORCA", "ARRUELA"}},
      {"every row deleted, then as many added",
       [](TQuery& q) {
         const int rows = q.RecordCount();
         q.First();
         for (int i = 0; i < rows; ++i) q.Delete();
         for (int i = 0; i < rows; ++i) { q.Insert(); q.FieldByName("NOME").SetAsString("NOVA"); q.Post(); }
       },
       {}},
      {"the query closed and opened again (a run, a re-sort, a refresh)", [](TQuery& q) { q.Close(); q.Open(); }, {}},
  };
}

}  // namespace keldo::testing
