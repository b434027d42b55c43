// What the data-aware control tests share: a window over a query of a
// memory database; for the grid suite's tests a table view on a grid, over
// the data source, and its columns.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

}  // namespace keldo::testing
