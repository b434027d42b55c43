// The grid suite's table views: rows and the dataset's cursor, header
// clicks and sorting, custom drawing as painted, footers, bands, the rows a
// height shows, selection and check-box cells.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

// The text drawn for a cell, with the colours it was drawn in; nullptr when
// it was not drawn.
const TDrawOp* DrawnOp(const std::vector<TDrawOp>& ops, const std::string& text) {
  auto it = std::find_if(ops.begin(), ops.end(),
                         [&](const TDrawOp& op) { return op.kind == TDrawOp::TextOut && op.text == text; });
  return it == ops.end() ? nullptr : &*it;
}

class CxGridTest : public testing::CxGridWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30), ATIVO NUMBER(1), QTD NUMBER(12,2))");
    db.ExecNative(
        "INSERT INTO MAT VALUES (1, 'PARAFUSO', 1, 10.5), (2, 'PORCA', 0, 1234), (3, 'ARRUELA', 1, NULL), "
        "(4, 'BUCHA', 1, -2)");
    BuildWindow("SELECT CODIGO, NOME, ATIVO, QTD FROM MAT ORDER BY CODIGO", false, 500, 400);
    grid = MakeControl<TcxGrid>(form, form, "cxGrid1");
    grid->SetBounds(0, 0, 400, 300);
    view = testing::AddGridView(grid, "cxGrid1DBTableView1", source);
    code = AddColumn("cxGrid1DBTableView1CODIGO", "Código", "CODIGO");
    name = AddColumn("cxGrid1DBTableView1NOME", "Nome", "NOME");
    active = AddColumn("grdAtivo", "Ativo", "ATIVO");
    active->SetVisible(false);
    qty = AddColumn("cxGrid1DBTableView1QTD", "Quantidade", "QTD");
    query.Open();
    form->Show();
  }

  TcxGridDBColumn* AddColumn(const std::string& component, const std::string& caption, const std::string& field) {
    return testing::AddGridColumn(view, component, caption, field);
  }

  TcxGridDBColumn *code = nullptr, *name = nullptr, *active = nullptr, *qty = nullptr;
};

TEST_F(CxGridTest, TheFocusedRecordIsTheDatasetsCurrentRecordBothWays) {
  EXPECT_EQ(view->DataController().RecordCount(), 4);
  EXPECT_EQ(view->Controller().FocusedRecordIndex(), 0);
  query.Last();
  EXPECT_EQ(view->Controller().FocusedRecordIndex(), 3);
  EXPECT_EQ(view->Controller().FocusedRow()->Values(name->Index()).AsString(), "BUCHA");
  driver.Select(grid, 1);
  EXPECT_EQ(query.RecNo(), 2);
  driver.Focus(grid);
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(query.FieldByName("NOME").AsString(), "ARRUELA");
  driver.PressKey(VK_HOME, {ssCtrl});
  EXPECT_EQ(query.RecNo(), 1);
  view->Controller().SetFocusedRecordIndex(2);
  EXPECT_EQ(query.RecNo(), 3);
  // Reading another record never moves the cursor.
  EXPECT_EQ(view->DataController().Values(0, qty->Index()).AsFloat(), 10.5);
  EXPECT_EQ(view->DataController().DisplayTexts(1, name->Index()), "PORCA");
  EXPECT_EQ(query.RecNo(), 3);
  // A reopened query starts again from its first record.
  query.Close();
  EXPECT_EQ(view->DataController().RecordCount(), 0);
  EXPECT_EQ(view->Controller().FocusedRow(), nullptr);
  query.Open();
  EXPECT_EQ(view->Controller().FocusedRecordIndex(), 0);
}

TEST_F(CxGridTest, HeaderClicksReportTheOrderBeforeSortingTheView) {
  std::vector<TcxDataSortOrder> seen;
  view->OnColumnHeaderClick = [&](TcxGridTableView* sender, TcxGridColumn* column) {
    EXPECT_EQ(sender, view);
    seen.push_back(column->SortOrder());
  };
  view->UserColumnHeaderClick(name);
  EXPECT_EQ(name->SortOrder(), soAscending);
  auto names = [&] {
    std::string text;
    for (int row = 0; row < view->ViewData().RecordCount(); ++row) {
      text += view->ViewData().Records(row)->DisplayTexts(name->Index()) + " ";
    }
    return text;
  };
  EXPECT_EQ(names(), "ARRUELA BUCHA PARAFUSO PORCA ");
  // The focus stays on its record, now shown in another row.
  EXPECT_EQ(view->Controller().FocusedRecordIndex(), 0);
  EXPECT_EQ(view->Controller().FocusedRowIndex(), 2);
  view->UserColumnHeaderClick(name);
  EXPECT_EQ(names(), "PORCA PARAFUSO BUCHA ARRUELA ");
  // Another column takes the sort over; nulls come first.
  view->UserColumnHeaderClick(qty);
  EXPECT_EQ(name->SortOrder(), soNone);
  EXPECT_EQ(names(), "ARRUELA BUCHA PARAFUSO PORCA ");
  EXPECT_EQ(seen, (std::vector<TcxDataSortOrder>{soNone, soAscending, soNone}));
  // A view that may not sort still reports the click.
  view->OptionsCustomize.ColumnSorting = false;
  view->UserColumnHeaderClick(code);
  EXPECT_EQ(code->SortOrder(), soNone);
  EXPECT_EQ(seen.size(), 4u);
  // Moving down follows the view's order, not the dataset's.
  view->Controller().GoToFirst();
  EXPECT_EQ(query.FieldByName("NOME").AsString(), "ARRUELA");
  view->Controller().GoToNext();
  EXPECT_EQ(query.FieldByName("NOME").AsString(), "BUCHA");
}

TEST_F(CxGridTest, CustomDrawSeesTheRecordAndItsColoursArePainted) {
  // The search dialog's colours: the selected row white on dark blue,
  // inactive rows red, the rest black; read through the hidden column.
  const TColor dark_blue = RGB(10, 36, 106);
  int calls = 0;
  view->OnCustomDrawCell = [&](TcxCustomGridTableView* sender, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                               bool& done) {
    ++calls;
    EXPECT_EQ(sender, view);
    if (info->Selected()) {
      canvas->Brush().Color = dark_blue;
      canvas->Font().SetColor(clWhite);
    } else if (info->GridRecord()->Values(active->Index()).AsString() != "1") {
      canvas->Font().SetColor(clRed);
    } else {
      canvas->Font().SetColor(clBlack);
    }
    canvas->FillRect(info->Bounds());
    if (info->Item() == code && info->GridRecord()->Values(code->Index()).AsInteger() == 4) {
      canvas->TextOut(info->Bounds().Left, info->Bounds().Top, "own");
      done = true;
    }
  };
  query.SetRecNo(3);
  auto ops = driver.Paint(grid);
  EXPECT_EQ(calls, 12);  // four rows of three visible columns
  ASSERT_NE(DrawnOp(ops, "Nome"), nullptr);
  ASSERT_NE(DrawnOp(ops, "PARAFUSO"), nullptr);
  EXPECT_EQ(DrawnOp(ops, "PARAFUSO")->font.Color(), clBlack);
  EXPECT_EQ(DrawnOp(ops, "PORCA")->font.Color(), clRed);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->font.Color(), clWhite);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->brush.Color, dark_blue);
  // A cell the handler drew itself gets nothing more from the view.
  EXPECT_NE(DrawnOp(ops, "own"), nullptr);
  EXPECT_EQ(DrawnOp(ops, "4"), nullptr);
  // Without a handler the selection colours are the view's.
  view->OnCustomDrawCell = nullptr;
  ASSERT_TRUE(grid->Focused());
  ops = driver.Paint(grid);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->brush.Color, clHighlight);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->font.Color(), clHighlightText);
  EXPECT_EQ(DrawnOp(ops, "PORCA")->brush.Color, clWindow);
  // Without the focus the selected row takes the inactive style, so that
  // the highlight shows where the focus is.
  auto* other = MakeControl<TEdit>(form, form, "Edit1");
  driver.Focus(other);
  ops = driver.Paint(grid);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->brush.Color, clBtnFace);
  EXPECT_EQ(DrawnOp(ops, "ARRUELA")->font.Color(), clBtnText);
  EXPECT_EQ(DrawnOp(ops, "PORCA")->brush.Color, clWindow);
}

TEST_F(CxGridTest, FooterSummariesCountAndSumWithTheirFormats) {
  view->OptionsView.Footer = true;
  auto& items = view->DataController().Summary().FooterSummaryItems();
  items.Add(code, skCount, "Total:,0");
  TcxGridTableSummaryItem* sum = items.Add(qty, skSum, " ,0.00;- ,0.00");
  TcxGridTableSummaryItem* plain = items.Add(name, skMax);
  plain->FieldName = "CODIGO";
  auto& summary = view->DataController().Summary();
  EXPECT_EQ(summary.FooterSummaryTexts(0), "Total:4");
  EXPECT_EQ(summary.FooterSummaryTexts(1), " 1.242,50");  // the null quantity does not count
  EXPECT_EQ(summary.FooterSummaryTexts(2), "4");
  auto ops = driver.Paint(grid);
  EXPECT_NE(DrawnOp(ops, "Total:4"), nullptr);
  EXPECT_NE(DrawnOp(ops, " 1.242,50"), nullptr);
  // Summaries follow the data: a deleted row, a negative total.
  query.SetCachedUpdates(true);
  query.SetRecNo(2);
  query.Delete();
  EXPECT_EQ(summary.FooterSummaryTexts(0), "Total:3");
  EXPECT_EQ(summary.FooterSummaryTexts(1), " 8,50");
  query.First();
  query.Delete();
  EXPECT_EQ(summary.FooterSummaryTexts(1), "- 2,00");
  // No rows: a count of 0, no sum.
  query.Close();
  EXPECT_EQ(summary.FooterSummaryTexts(0), "Total:0");
  EXPECT_EQ(summary.FooterSummaryTexts(1), "");
  EXPECT_TRUE(summary.FooterSummaryValues(1).IsNull());
  // A column that goes leaves its summary without a column.
  qty->Free();
  EXPECT_EQ(sum->Column(), nullptr);
  EXPECT_EQ(view->ItemCount(), 3);
}

TEST_F(CxGridTest, TheRowsTheHeightHoldsArePaintedTheNextInPartAndTheFocusStaysInTheWholeOnes) {
  // Header plus two rows of 19 pixels, and 5 pixels of the third.
  grid->SetHeight(3 * view->RowHeight() + 5);
  EXPECT_EQ(view->VisibleRowCount(), 2);
  auto ops = driver.Paint(grid);
  EXPECT_NE(DrawnOp(ops, "PORCA"), nullptr);
  // The third row fills the room under the second, cut at the grid's bottom.
  const TDrawOp* part = DrawnOp(ops, "ARRUELA");
  ASSERT_NE(part, nullptr);
  ASSERT_TRUE(part->clip.has_value());
  EXPECT_EQ(part->clip->Bottom, grid->Height());
  EXPECT_EQ(DrawnOp(ops, "BUCHA"), nullptr);
  // A click on it focuses its row, which then scrolls into view.
  const int part_y = 3 * view->RowHeight() + 2;
  EXPECT_EQ(view->GetHitTest(40, part_y).HitTestCode, htCell);
  EXPECT_EQ(view->GetHitTest(40, part_y).RowIndex, 2);
  query.Last();
  EXPECT_EQ(view->Controller().TopRowIndex(), 2);
  ops = driver.Paint(grid);
  EXPECT_EQ(DrawnOp(ops, "PORCA"), nullptr);
  EXPECT_NE(DrawnOp(ops, "BUCHA"), nullptr);
  query.First();
  EXPECT_EQ(view->Controller().TopRowIndex(), 0);
  view->Controller().SetTopRowIndex(10);  // clamped to the last page
  EXPECT_EQ(view->Controller().TopRowIndex(), 2);
}

TEST_F(CxGridTest, MultiSelectChoosesRecordsAndTicksWriteTheField) {
  view->OptionsSelection.MultiSelect = true;
  driver.Focus(grid);
  driver.PressKey(VK_DOWN, {ssShift});
  driver.PressKey(VK_DOWN, {ssShift});
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 3);
  driver.PressKey(VK_SPACE, {ssCtrl});  // the third leaves the selection
  ASSERT_EQ(view->Controller().SelectedRecordCount(), 2);
  EXPECT_EQ(view->Controller().SelectedRecords(1)->RecordIndex(), 1);
  view->Controller().SelectAll();
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 4);
  view->Controller().ClearSelection();
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 0);

  // A check-box column over ATIVO, in a cache that never reaches the table.
  query.SetCachedUpdates(true);
  active->SetVisible(true);
  active->Properties.Kind = epCheckBox;
  active->Properties.ImmediatePost = true;
  view->UserCellClick(1, active);
  EXPECT_EQ(query.RecNo(), 2);
  EXPECT_EQ(query.FieldByName("ATIVO").AsString(), "1");
  EXPECT_EQ(query.State(), dsBrowse);
  view->UserCellClick(1, active);
  EXPECT_EQ(query.FieldByName("ATIVO").AsString(), "0");
  // A column the user may not edit keeps its value.
  active->Options.Editing = false;
  view->UserCellClick(1, active);
  EXPECT_EQ(query.FieldByName("ATIVO").AsString(), "0");
  EXPECT_EQ(db.Scalar("SELECT ATIVO FROM MAT WHERE CODIGO = 2"), "0");
}

// The chosen records are rows: inserts, deletes and edits around them keep
// them chosen, a row that goes leaves the selection; so do the row being
// inserted, shown where it will go, and a sort by a column.
TEST_F(CxGridTest, TheSelectedRecordsStayTheRowsChosenWhateverHappensAroundThem) {
  view->OptionsSelection.MultiSelect = true;
  query.SetCachedUpdates(true);
  auto selected = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < view->Controller().SelectedRecordCount(); ++i) {
      names.push_back(view->Controller().SelectedRecords(i)->Values(name->Index()).AsString());
    }
    return names;
  };
  auto choose = [&] {
    query.Close();
    query.Open();
    view->ViewData().Records(1)->SetSelected(true);
    view->ViewData().Records(2)->SetSelected(true);
  };
  for (const testing::SelectionRowChange& c : testing::SelectionRowChanges()) {
    SCOPED_TRACE(c.what);
    choose();
    c.change(query);
    EXPECT_EQ(selected(), c.selected);
  }
  choose();
  query.First();
  query.Insert();
  EXPECT_EQ(selected(), (std::vector<std::string>{"PORCA", "ARRUELA"}));
  EXPECT_FALSE(view->ViewData().Records(1)->Selected());  // PARAFUSO, under the new row
  EXPECT_TRUE(view->ViewData().Records(2)->Selected());
  query.Cancel();
  // Shift's range starts at the row clicked, wherever that row goes.
  view->UserCellClick(1, name);  // PORCA alone
  query.First();
  query.Insert();
  query.FieldByName("NOME").SetAsString("NOVA");
  query.Post();
  driver.Focus(grid);
  view->Controller().SetFocusedRecordIndex(2);  // PORCA
  driver.PressKey(VK_DOWN, {ssShift});
  EXPECT_EQ(selected(), (std::vector<std::string>{"PORCA", "ARRUELA"}));
  // Sorted by name, the view shows them in its order.
  view->UserColumnHeaderClick(name);
  EXPECT_EQ(selected(), (std::vector<std::string>{"ARRUELA", "PORCA"}));
}

TEST_F(CxGridTest, TabAndEnterMoveFromCellToCellWhenAsked) {
  driver.Focus(grid);
  view->OptionsBehavior.FocusCellOnTab = true;
  view->OptionsBehavior.GoToNextCellOnEnter = true;
  struct Step {
    Word key;
    TShiftState shift;
    int recno;
    TcxGridColumn* column;
  };
  const Step steps[] = {
      {VK_TAB, {}, 1, name}, {VK_RETURN, {}, 1, qty}, {VK_TAB, {}, 2, code}, {VK_TAB, {ssShift}, 1, qty},
  };
  for (const auto& step : steps) {
    driver.PressKey(step.key, step.shift);
    EXPECT_EQ(query.RecNo(), step.recno);
    EXPECT_EQ(view->Controller().FocusedColumn(), step.column);
    EXPECT_EQ(form->ActiveControl(), grid);
  }
  // Without the options Tab leaves the grid.
  MakeControl<TEdit>(form, form, "Edit1");
  view->OptionsBehavior.FocusCellOnTab = false;
  driver.PressKey(VK_TAB);
  EXPECT_NE(form->ActiveControl(), grid);
}

TEST_F(CxGridTest, DeletingTheFocusedOrSelectedRecords) {
  query.SetCachedUpdates(true);
  view->OptionsData.Deleting = false;  // the user's deleting only
  query.SetRecNo(2);
  view->DataController().DeleteFocused();
  EXPECT_EQ(view->DataController().RecordCount(), 3);
  view->OptionsSelection.MultiSelect = true;
  view->ViewData().Records(0)->SetSelected(true);
  view->ViewData().Records(2)->SetSelected(true);
  view->Controller().DeleteSelection();
  ASSERT_EQ(view->DataController().RecordCount(), 1);
  EXPECT_EQ(view->DataController().DisplayTexts(0, name->Index()), "ARRUELA");
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 0);
}

TEST_F(CxGridTest, DoubleClicksReachTheViewWithTheCell) {
  std::vector<std::string> log;
  view->OnDblClick = [&](TObject* sender) { log.push_back("view " + query.FieldByName("NOME").AsString()); };
  driver.DblClick(grid);
  view->OnCellDblClick = [&](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo* info, bool& handled) {
    log.push_back("cell " + info->Text());
    handled = info->Text() == "PORCA";
  };
  view->UserCellDblClick(2, name);
  view->UserCellDblClick(1, name);
  EXPECT_EQ(log, (std::vector<std::string>{"view PARAFUSO", "cell ARRUELA", "view ARRUELA", "cell PORCA"}));
}

TEST_F(CxGridTest, AViewFreedFirstTakesItsColumnsAndLeavesTheGridEmpty) {
  view->DataController().Summary().FooterSummaryItems().Add(code, skCount);
  view->Free();
  EXPECT_EQ(form->FindComponent("grdAtivo"), nullptr);
  EXPECT_EQ(grid->ActiveView(), nullptr);
  EXPECT_TRUE(driver.Paint(grid).empty());
  driver.Focus(grid);
  driver.PressKey(VK_DOWN);  // nothing to move
  EXPECT_EQ(query.RecNo(), 1);
}

// The texts the grid shows of its own come from the resource table: the
// built-in ones until texts are loaded, the loaded ones id by id.
TEST_F(CxGridTest, TheGridsOwnTextsComeFromTheResourceTable) {
  const std::string no_data = "<No data to display>";
  const std::string group_box = "Drag a column header here to group by that column";
  view->OptionsView.GroupByBox = true;
  auto texts = [&] {
    std::vector<std::string> painted;
    for (const TDrawOp& op : driver.Paint(grid)) {
      if (op.kind == TDrawOp::TextOut) painted.push_back(op.text);
    }
    return painted;
  };
  using ::testing::Contains;
  using ::testing::Not;
  EXPECT_THAT(texts(), Contains(group_box));
  EXPECT_THAT(texts(), Not(Contains(no_data)));  // there are rows
  query.Close();
  SetSql(query, "SELECT CODIGO, NOME, ATIVO, QTD FROM MAT WHERE CODIGO < 0");
  query.Open();
  EXPECT_THAT(texts(), Contains(no_data));

  cxSetResourceStrings({{scxGridNoDataInfo, "<Nenhum registro>"}, {"OtherId", "x"}});
  EXPECT_THAT(texts(), Contains("<Nenhum registro>"));
  EXPECT_THAT(texts(), Contains(group_box));  // not loaded: built in
  EXPECT_EQ(cxGetResourceString("OtherId"), "x");
  EXPECT_EQ(cxGetResourceString("NoSuchId"), "NoSuchId");
  cxSetResourceStrings({{scxGridGroupByBoxCaption, "Arraste um cabeçalho"}});  // replaces, not merges
  EXPECT_THAT(texts(), Contains("Arraste um cabeçalho"));
  EXPECT_THAT(texts(), Contains(no_data));
  cxClearResourceStrings();
  EXPECT_THAT(texts(), Contains(group_box));
  EXPECT_EQ(cxGetResourceString(scxGridFooterSum), "Sum");
  EXPECT_EQ(cxBuiltInText("NoSuchId"), "");
}

// Grid mode over a result too large to read on opening: the view works over
// the rows read so far and reads a buffer more as the focus or the scrolling
// goes down. Names run backwards, so that sorting by them would show.
class CxGridModeTest : public testing::CxGridWindowTest {
 protected:
  static constexpr int kRows = 10000;
  static constexpr int kBuffer = 50;
  static constexpr int kScreen = 10;

  void SetUp() override {
    db.ExecNative("CREATE TABLE BIG (CODIGO INTEGER, NOME TEXT)");
    db.ExecNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                  std::to_string(kRows) + ") INSERT INTO BIG SELECT I, 'ITEM ' || (" + std::to_string(kRows + 1) +
                  " - I) FROM N");
    BuildWindow("SELECT CODIGO, NOME FROM BIG ORDER BY CODIGO", false, 500, 400);
    grid = MakeControl<TcxGrid>(form, form, "cxGrid1");
    view = grid->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");
    grid->SetBounds(0, 0, 400, (kScreen + 1) * view->RowHeight() + 5);
    view->DataController().SetDataSource(&source);
    view->DataController().DataModeController.GridMode = true;
    view->DataController().DataModeController.GridModeBufferCount = kBuffer;
    view->OptionsView.GroupByBox = false;
    for (const char* field : {"CODIGO", "NOME"}) {
      TcxGridDBColumn* column = view->CreateColumn(std::string("cxGrid1DBTableView1") + field);
      column->SetCaption(field);
      column->DataBinding().FieldName = field;
    }
    name = view->GetColumnByFieldName("NOME");
    query.Open();
    form->Show();
  }
  std::string Name(int row) { return view->ViewData().Rows(row)->DisplayTexts(name->Index()); }

  TcxGridColumn* name = nullptr;
};

TEST_F(CxGridModeTest, TheViewReadsABufferAtATimeAsTheFocusAndTheScrollingGoDown) {
  ASSERT_EQ(view->VisibleRowCount(), kScreen);
  EXPECT_EQ(query.FetchedCount(), kBuffer);
  EXPECT_EQ(view->DataController().RecordCount(), kBuffer);
  EXPECT_EQ(view->ViewData().RowCount(), kBuffer);
  // The first screen, custom-drawn, reads nothing more.
  std::set<int> drawn_records;
  view->OnCustomDrawCell = [&](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                               bool&) {
    drawn_records.insert(info->GridRecord()->RecordIndex());
    if (info->GridRecord()->Values(0).AsInteger() % 2 == 0) canvas->Font().SetColor(clRed);
  };
  auto ops = driver.Paint(grid);
  EXPECT_EQ(query.FetchedCount(), kBuffer);
  // The whole rows and the one in part under them, which opening read.
  EXPECT_EQ(drawn_records.size(), static_cast<size_t>(kScreen + 1));
  EXPECT_EQ(*drawn_records.rbegin(), kScreen);
  EXPECT_NE(DrawnOp(ops, "ITEM 10000"), nullptr);
  EXPECT_EQ(DrawnOp(ops, "ITEM " + std::to_string(kRows - kScreen - 1)), nullptr);
  const TDrawOp* red = DrawnOp(ops, "ITEM 9999");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->font.Color(), clRed);

  // Within the buffer nothing is read; the focus on its last row reads the
  // next buffer, so that the next row is there for the keys.
  view->Controller().SetFocusedRecordIndex(kBuffer - 3);
  driver.Focus(grid);
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(query.RecNo(), kBuffer - 1);
  EXPECT_EQ(query.FetchedCount(), kBuffer);
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(query.RecNo(), kBuffer);
  EXPECT_EQ(query.FetchedCount(), 2 * kBuffer);
  driver.PressKey(VK_NEXT);
  EXPECT_EQ(query.RecNo(), kBuffer + kScreen);
  EXPECT_EQ(view->Controller().FocusedRowIndex(), kBuffer + kScreen - 1);
  // The focus moved past the rows read at first, by a page.
  view->Controller().SetFocusedRecordIndex(2 * kBuffer + 5);
  EXPECT_EQ(query.RecNo(), 2 * kBuffer + 6);
  EXPECT_EQ(query.FetchedCount(), 3 * kBuffer);
  // Scrolling shows rows not read yet.
  view->Controller().SetTopRowIndex(3 * kBuffer);
  EXPECT_EQ(view->Controller().TopRowIndex(), 3 * kBuffer);
  EXPECT_EQ(query.FetchedCount(), 4 * kBuffer);
  ops = driver.Paint(grid);
  EXPECT_NE(DrawnOp(ops, "ITEM " + std::to_string(kRows - 3 * kBuffer)), nullptr);
  EXPECT_EQ(query.FetchedCount(), 4 * kBuffer);

  // The last row reads to the end, and the keys go there too.
  view->Controller().GoToLast();
  EXPECT_TRUE(query.AllFetched());
  EXPECT_EQ(view->ViewData().RowCount(), kRows);
  EXPECT_EQ(query.RecNo(), kRows);
  EXPECT_EQ(view->Controller().TopRowIndex(), kRows - kScreen);
  EXPECT_NE(DrawnOp(driver.Paint(grid), "ITEM 1"), nullptr);
  driver.PressKey(VK_HOME, {ssCtrl});
  EXPECT_EQ(query.RecNo(), 1);

  // Reopening starts over with one buffer.
  query.Close();
  query.Open();
  EXPECT_EQ(query.FetchedCount(), kBuffer);
  EXPECT_EQ(view->Controller().TopRowIndex(), 0);
  driver.PressKey(VK_END, {ssCtrl});
  EXPECT_EQ(query.RecNo(), kRows);

  // Without a buffer count the view reads the screen and one row more, and
  // then a row as the focus goes down.
  view->DataController().DataModeController.GridModeBufferCount = 0;
  query.Close();
  query.Open();
  EXPECT_EQ(query.FetchedCount(), kScreen + 1);
  view->Controller().SetFocusedRecordIndex(kScreen);
  EXPECT_EQ(query.FetchedCount(), kScreen + 2);
}

// A list walked in an index's order opens at any place: Ctrl+End shows its
// last screen without reading the list, PgUp and the scroll bar go back
// through it in order, reading only the rows shown, and Ctrl+Home comes
// back to its first row.
TEST_F(CxGridModeTest, CtrlEndShowsTheLastScreenWithoutReadingTheListAndPageUpGoesBackInOrder) {
  query.Close();
  db.ExecNative("CREATE TABLE BIGK (CODIGO NUMBER(9) PRIMARY KEY, NOME TEXT)");
  db.ExecNative("INSERT INTO BIGK SELECT CODIGO, NOME FROM BIG");
  SetSql(query, "SELECT CODIGO, NOME FROM BIGK WHERE CODIGO > 0");
  query.Open();
  auto codigo = [&] { return query.FieldByName("CODIGO").AsInteger(); };
  // The rows held follow each other in the list's order.
  auto held_in_order = [&] {
    const int64_t first = query.RecordValue(1, query.FieldByName("CODIGO")).AsInteger();
    for (int recno = 2; recno <= query.FetchedCount(); ++recno) {
      if (query.RecordValue(recno, query.FieldByName("CODIGO")).AsInteger() != first + recno - 1) return false;
    }
    return true;
  };
  driver.Focus(grid);
  driver.PressKey(VK_END, {ssCtrl});
  EXPECT_EQ(codigo(), kRows);
  EXPECT_FALSE(query.StartFetched());
  EXPECT_TRUE(query.AllFetched());
  EXPECT_LE(query.FetchedCount(), 4 * kScreen);
  EXPECT_NE(DrawnOp(driver.Paint(grid), "ITEM 1"), nullptr);
  for (int page = 1; page <= 100; ++page) {
    driver.PressKey(VK_PRIOR);
    ASSERT_EQ(codigo(), kRows - page * kScreen) << page;
  }
  EXPECT_TRUE(held_in_order());
  EXPECT_LE(query.FetchedCount(), 100 * kScreen + 4 * kScreen);
  EXPECT_NE(DrawnOp(driver.Paint(grid), "ITEM " + std::to_string(100 * kScreen + 1)), nullptr);
  driver.PressKey(VK_NEXT);
  EXPECT_EQ(codigo(), kRows - 99 * kScreen);
  driver.PressKey(VK_UP);
  EXPECT_EQ(codigo(), kRows - 99 * kScreen - 1);

  // The scroll bar at the top of the rows held reads a screen before them:
  // the rows shown stay, and the bar can go on up.
  view->Controller().GoToLast();
  EXPECT_EQ(codigo(), kRows);
  const int64_t first_held = query.RecordValue(1, query.FieldByName("CODIGO")).AsInteger();
  view->Controller().SetTopRowIndex(0);
  EXPECT_GT(view->Controller().TopRowIndex(), 0);
  EXPECT_EQ(query.RecordValue(view->Controller().TopRowIndex() + 1, query.FieldByName("CODIGO")).AsInteger(),
            first_held);
  EXPECT_TRUE(held_in_order());

  driver.PressKey(VK_HOME, {ssCtrl});
  EXPECT_TRUE(query.StartFetched());
  EXPECT_EQ(query.RecNo(), 1);
  EXPECT_EQ(codigo(), 1);
  EXPECT_TRUE(held_in_order());
  EXPECT_NE(DrawnOp(driver.Paint(grid), "ITEM 10000"), nullptr);
}

// Ctrl+Home reads the list's first rows as they are now, even when the rows
// held begin there: a row added before them shows, one deleted goes.
TEST_F(CxGridModeTest, CtrlHomeReadsTheFirstRowsAsTheListIsNow) {
  auto codigo = [&] { return query.FieldByName("CODIGO").AsInteger(); };
  driver.Focus(grid);
  driver.PressKey(VK_NEXT);
  ASSERT_TRUE(query.StartFetched());
  db.ExecNative("INSERT INTO BIG VALUES (0, 'ITEM NOVO')");
  db.ExecNative("DELETE FROM BIG WHERE CODIGO = 2");
  driver.PressKey(VK_HOME, {ssCtrl});
  EXPECT_EQ(codigo(), 0);
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(codigo(), 1);
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(codigo(), 3);
  EXPECT_NE(DrawnOp(driver.Paint(grid), "ITEM NOVO"), nullptr);
}

// While the program waits for the user, the view's query holds no read of
// the database (another program's checkpoint could not copy the WAL back
// past it): the read ends before each action of the user and before a
// modal window waits for its own. The view reads on where it was.
TEST_F(CxGridModeTest, TheQueryHoldsNoReadWhileTheUserIsAwaited) {
  sqlite3* handle = db.Connection().Handle();
  auto state = [handle] { return sqlite3_txn_state(handle, "main"); };
  // In table order: the rows stream, as a sorted result's do not once resumed.
  query.Close();
  SetSql(query, "SELECT CODIGO, NOME FROM BIG");
  query.Open();
  ASSERT_FALSE(query.AllFetched());
  ASSERT_EQ(state(), SQLITE_TXN_READ);
  auto* button = MakeControl<TButton>(form, form, "B_Detalhe");
  auto* dialog = new TForm(form);
  std::vector<int> seen;
  button->OnClick = [&](TObject*) {
    seen.push_back(state());
    view->Controller().SetFocusedRecordIndex(kBuffer + 5);
    seen.push_back(state());
    dialog->ShowModal();
  };
  driver.ExpectModal("TForm", [&](TCustomForm& shown) {
    seen.push_back(state());
    shown.SetModalResult(mrOk);
  });
  driver.Click(button);
  EXPECT_EQ(seen, (std::vector<int>{SQLITE_TXN_NONE, SQLITE_TXN_READ, SQLITE_TXN_NONE}));
  EXPECT_EQ(query.FieldByName("CODIGO").AsInteger(), kBuffer + 6);
  view->Controller().GoToLast();
  std::vector<int64_t> codes;
  for (query.First(); !query.Eof(); query.Next()) codes.push_back(query.FieldByName("CODIGO").AsInteger());
  ASSERT_EQ(codes.size(), static_cast<size_t>(kRows));
  for (int i = 0; i < kRows; ++i) ASSERT_EQ(codes[static_cast<size_t>(i)], i + 1);
}

TEST_F(CxGridModeTest, SelectionSortingAndFootersWorkOverTheRowsRead) {
  view->OptionsSelection.MultiSelect = true;
  std::vector<TcxDataSortOrder> clicked;
  view->OnColumnHeaderClick = [&](TcxGridTableView*, TcxGridColumn* column) { clicked.push_back(column->SortOrder()); };
  driver.Focus(grid);
  driver.PressKey(VK_DOWN, {ssShift});
  driver.PressKey(VK_DOWN, {ssShift});
  ASSERT_EQ(view->Controller().SelectedRecordCount(), 3);
  EXPECT_EQ(view->Controller().SelectedRecords(2)->Values(name->Index()).AsString(), "ITEM 9998");
  EXPECT_TRUE(view->ViewData().Rows(1)->Selected());
  view->UserCellClick(kBuffer - 1, name, {ssCtrl});
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 4);
  EXPECT_EQ(query.FetchedCount(), 2 * kBuffer);
  view->Controller().SelectAll();
  EXPECT_EQ(view->Controller().SelectedRecordCount(), 2 * kBuffer);

  // A header click marks the column for the handler; the rows keep the
  // dataset's order and nothing more is read.
  view->UserColumnHeaderClick(static_cast<TcxGridColumn*>(name));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], soNone);
  EXPECT_EQ(name->SortOrder(), soAscending);
  EXPECT_EQ(Name(0), "ITEM 10000");
  EXPECT_EQ(view->RecordToRow(7), 7);
  EXPECT_EQ(query.FetchedCount(), 2 * kBuffer);

  view->OptionsView.Footer = true;
  auto& summary = view->DataController().Summary();
  summary.FooterSummaryItems().Add(static_cast<TcxGridColumn*>(name), skCount);
  summary.FooterSummaryItems().Add(view->Columns(0), skMax);
  EXPECT_EQ(summary.FooterSummaryTexts(0), std::to_string(2 * kBuffer));
  EXPECT_EQ(summary.FooterSummaryTexts(1), std::to_string(2 * kBuffer));
  EXPECT_EQ(query.FetchedCount(), 2 * kBuffer);
}

TEST_F(CxGridModeTest, WithoutGridModeTheViewReadsAndSortsEveryRow) {
  view->DataController().DataModeController.GridMode = false;
  query.Close();
  query.Open();
  EXPECT_EQ(query.FetchedCount(), kRows);
  EXPECT_EQ(view->ViewData().RowCount(), kRows);
  name->SetSortOrder(soAscending);
  EXPECT_EQ(Name(0), "ITEM 1");
}

TEST(CxGridBandedTest, ColumnsShowBandByBandInTheirPlaces) {
  UiTestDriver driver;
  TOwnedPtr<TForm> form(new TForm(nullptr));
  auto* grid = MakeControl<TcxGrid>(form.get(), form.get(), "cxGrid2");
  auto* view = grid->CreateView<TcxGridDBBandedTableView>("cxGrid2DBBandedTableView1");
  TcxGridBand* first = view->Bands().Add();
  first->SetCaption("Material");
  TcxGridBand* second = view->Bands().Add();
  second->SetCaption("Consumo");
  struct Placement {
    const char* name;
    int band;
    int col;
  };
  const Placement placements[] = {{"A", 1, 1}, {"B", 0, 0}, {"C", 1, 0}, {"D", 0, 1}, {"E", 5, 0}};
  for (const auto& p : placements) {
    TcxGridDBBandedColumn* column = view->CreateColumn(std::string("col") + p.name);
    column->SetCaption(p.name);
    column->SetWidth(30);
    column->Position().BandIndex = p.band;
    column->Position().ColIndex = p.col;
  }
  auto captions = [&] {
    std::string text;
    for (TcxGridColumn* column : view->VisibleColumns()) text += column->Caption();
    return text;
  };
  EXPECT_EQ(captions(), "BDCA");  // E's band does not exist
  // The group-by box takes the top row, the bands the next, then the headers.
  const int row = view->RowHeight();
  auto top_of = [&](const std::string& text) {
    for (const TDrawOp& op : driver.Paint(grid)) {
      if (op.kind == TDrawOp::TextOut && op.text == text) return op.rect.Top;
    }
    return -1;
  };
  EXPECT_EQ(top_of(cxGetResourceString(scxGridGroupByBoxCaption)), 2);
  EXPECT_EQ(top_of("Material"), row + 2);
  EXPECT_EQ(top_of("B"), 2 * row + 2);
  EXPECT_EQ(top_of(cxGetResourceString(scxGridNoDataInfo)), 3 * row + 2);  // no data source
  // Four rows high: the box, the bands and the headers leave one for data
  // (the grid is wide enough for its columns: no horizontal bar).
  grid->SetBounds(0, 0, 300, 4 * row + 5);
  EXPECT_EQ(view->VisibleRowCount(), 1);
  view->OptionsView.BandHeaders = false;
  EXPECT_EQ(view->VisibleRowCount(), 2);
  view->OptionsView.BandHeaders = true;
  // Fitted to the grid, the shown columns share its width exactly.
  grid->SetWidth(301);
  view->OptionsView.ColumnAutoWidth = true;
  int total = 0;
  for (TcxGridColumn* column : view->VisibleColumns()) total += column->Width();
  EXPECT_EQ(total, 301);
  view->OptionsView.ColumnAutoWidth = false;
  EXPECT_EQ(view->ItemCount(), 5);
  EXPECT_EQ(second->Width(), 60);
  view->Columns(2)->SetVisible(false);  // C
  EXPECT_EQ(captions(), "BDA");
  first->SetVisible(false);
  EXPECT_EQ(captions(), "A");
  EXPECT_TRUE(view->InheritsFrom("TcxGridTableView"));
  EXPECT_TRUE(view->Columns(0)->InheritsFrom("TcxCustomGridColumn"));
  EXPECT_EQ(grid->ClassName(), "TcxGrid");
  EXPECT_EQ(form->FindComponent("colA"), view->Columns(0));
}

}  // namespace
}  // namespace keldo
