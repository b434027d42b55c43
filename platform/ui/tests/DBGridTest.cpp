// The data grid: columns from fields or from the layout, the selected
// column and record under the keys, multi-select rows, title clicks and
// what it paints.
#include <gtest/gtest.h>

#include "platform/ui/DBGrids.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::SetSql;

// Every test starts from the same state: the three MAT rows, coded 1 to 3 with ATIVO 1, 0 and 1,
// are read through query and source into a grid of 300 by 200 on a shown form.
class DBGridTest : public testing::DataWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30), ATIVO NUMBER(1))");
    db.ExecNative("INSERT INTO MAT VALUES (1, 'PARAFUSO', 1), (2, 'PORCA', 0), (3, 'ARRUELA', 1)");
    SetSql(query, "SELECT CODIGO, NOME, ATIVO FROM MAT ORDER BY CODIGO");
    // The data source gets its dataset before the grid is bound to it. The query is opened only
    // after the grid is in place, so the grid's first columns are built from the three fields of
    // the open query.
    source.SetDataSet(&query);
    form = new TForm(&Application());
    grid = MakeControl<TDBGrid>(form, form, "DBGrid1");
    grid->SetBounds(0, 0, 300, 200);
    grid->SetDataSource(&source);
    MakeControl<TEdit>(form, form, "Word_Search");
    query.Open();
    // The form is shown so that the tests below can paint, focus and send keys to the grid.
    form->Show();
  }
  TDBGrid* grid = nullptr;
};

// With no columns of its own, the grid mirrors the fields, each titled by its field name.
TEST_F(DBGridTest, ColumnsFollowTheFieldsUntilTheLayoutGivesItsOwn) {
  ASSERT_EQ(grid->Columns().Count(), 3);
  EXPECT_EQ(grid->Columns()[1]->FieldName(), "NOME");
  EXPECT_EQ(grid->Columns()[1]->TitleCaption(), "NOME");
  EXPECT_EQ(grid->FieldCount(), 3);
  TColumn* code = grid->Columns().Add();
  code->SetFieldName("CODIGO");
  code->Title().Caption = "Código";
  TColumn* active = grid->Columns().Add();
  active->SetFieldName("ATIVO");
  active->SetVisible(false);
  query.Close();
  query.Open();
  // It is the reopen that switches the grid from the field columns to the two added ones.
  // FieldCount then counts only the visible CODIGO column.
  ASSERT_EQ(grid->Columns().Count(), 2);
  EXPECT_EQ(grid->Columns()[0]->TitleCaption(), "Código");
  EXPECT_EQ(grid->FieldCount(), 1);
  EXPECT_EQ(active->Width(), 0);  // hidden: no width
}

// A column aligns as its field does, numbers right, unless the layout says
// otherwise; the painted figures stand at the cell's right.
TEST_F(DBGridTest, NumbersStandRightUnlessTheColumnSaysOtherwise) {
  TColumn* code = grid->Columns()[0];
  TColumn* name = grid->Columns()[1];
  EXPECT_EQ(code->Alignment(), taRightJustify);
  EXPECT_EQ(name->Alignment(), taLeftJustify);
  auto ops = driver.Paint(grid);
  // x_of returns the left edge of the first TextOut whose text matches, or -1 if there is none, so
  // a value that was never drawn fails the comparison.
  auto x_of = [&ops](const std::string& text) {
    for (const auto& op : ops) {
      if (op.kind == TDrawOp::TextOut && op.text == text) return op.rect.Left;
    }
    return -1;
  };
  // Titles are drawn first, so the first "1" is the CODIGO cell of record 1. Right-justified, its
  // left edge lies past half the column's width plus 12.
  EXPECT_GT(x_of("1"), 12 + code->Width() / 2);
  code->SetAlignment(taLeftJustify);
  EXPECT_EQ(code->Alignment(), taLeftJustify);
  // A column named after a field the query lacks has no field to take its alignment from, so it
  // stays left.
  TColumn* missing = grid->Columns().Add();
  missing->SetFieldName("NADA");
  EXPECT_EQ(missing->Alignment(), taLeftJustify);  // no field: no number
}

TEST_F(DBGridTest, KeysMoveTheRecordAndTheSelectedColumn) {
  driver.Focus(grid);
  struct Step {
    Word key;
    TShiftState shift;
    int recno;
    int column;
  };
  // Trace from record 1, column 0: Down goes to 2; Right goes to column 1; End goes to the last
  // column, 2; Right at the last column stays there; Ctrl+End goes to the last record, 3; Down on
  // the last record stays at 3; Home goes to column 0; Ctrl+Home goes to record 1.
  const std::vector<Step> steps = {
      {VK_DOWN, {}, 2, 0},      {VK_RIGHT, {}, 2, 1}, {VK_END, {}, 2, 2},   {VK_RIGHT, {}, 2, 2},
      {VK_END, {ssCtrl}, 3, 2}, {VK_DOWN, {}, 3, 2},  {VK_HOME, {}, 3, 0},  {VK_HOME, {ssCtrl}, 1, 0},
  };
  for (const auto& step : steps) {
    driver.PressKey(step.key, step.shift);
    // The shortcut text names the step that failed.
    EXPECT_EQ(query.RecNo(), step.recno) << ShortCutToText(ShortCut(step.key, step.shift));
    EXPECT_EQ(grid->SelectedIndex(), step.column) << ShortCutToText(ShortCut(step.key, step.shift));
  }
  EXPECT_EQ(grid->SelectedField()->FieldName(), "CODIGO");
  // Tab leaves the grid unless the grid takes tabs.
  driver.PressKey(VK_TAB);
  EXPECT_NE(form->ActiveControl(), grid);
}

TEST_F(DBGridTest, MultiSelectKeepsTheChosenRows) {
  // The flags are added to the grid's existing options, not put in their place.
  grid->SetOptions(grid->Options() | dgMultiSelect | dgRowSelect);
  driver.Focus(grid);
  // Shift+Down extends the selection from record 1 to record 2. Plain Down then moves to record 3
  // and keeps that selection. Ctrl+Space toggles record 3 in, and the second Ctrl+Space toggles it
  // out again.
  driver.PressKey(VK_DOWN, {ssShift});
  driver.PressKey(VK_DOWN);
  driver.PressKey(VK_SPACE, {ssCtrl});
  EXPECT_EQ(grid->SelectedRows().Rows(), (std::vector<int>{1, 2, 3}));
  driver.PressKey(VK_SPACE, {ssCtrl});
  EXPECT_EQ(grid->SelectedRows().Rows(), (std::vector<int>{1, 2}));
  query.Close();
  query.Open();
  // Reopening the query empties the selection.
  EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

// The selection names rows: whatever is inserted, deleted or edited around
// them, the rows chosen stay chosen, and a row that goes leaves it.
TEST_F(DBGridTest, TheSelectedRowsStayTheRowsChosenWhateverHappensAroundThem) {
  grid->SetOptions(grid->Options() | dgMultiSelect | dgRowSelect);
  query.SetCachedUpdates(true);
  for (const testing::SelectionRowChange& c : testing::SelectionRowChanges()) {
    SCOPED_TRACE(c.what);
    // Each case reopens the query so that it starts with no selection and the original three rows.
    query.Close();
    query.Open();
    // Records 2 and 3, PORCA and ARRUELA, are marked by moving the current record onto each one
    // and selecting it.
    for (int recno : {2, 3}) {
      query.SetRecNo(recno);
      grid->SelectedRows().SetCurrentRowSelected(true);
    }
    c.change(query);
    std::vector<std::string> selected;
    // Rows() gives record numbers after the change. Mapping them to NOME compares the rows by
    // name, so a row whose position shifted still counts as the same row.
    for (int recno : grid->SelectedRows().Rows()) selected.push_back(query.RecordDisplayText(recno, query.FieldByName("NOME")));
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(grid->SelectedRows().Count(), static_cast<int>(c.selected.size()));
    // The walk of the rows a window makes finds the same ones.
    std::vector<std::string> walked;
    // This second check asks CurrentRowSelected of each record in turn, moving the current record
    // as it goes.
    for (query.First(); !query.Eof(); query.Next()) {
      if (grid->SelectedRows().CurrentRowSelected()) walked.push_back(query.FieldByName("NOME").AsString());
    }
    EXPECT_EQ(walked, c.selected);
  }
}

TEST_F(DBGridTest, TitleClickAndDoubleClickReachTheirHandlers) {
  std::string clicked;
  grid->OnTitleClick = [&](TColumn* column) { clicked = column->FieldName(); };
  int doubles = 0;
  grid->OnDblClick = [&](TObject*) { ++doubles; };
  // Title index 1 is the NOME column, so the handler receives that column.
  grid->UserTitleClick(1);
  // Selecting row 2 lands on ARRUELA, the third record, so rows count from zero here.
  driver.Select(grid, 2);
  driver.DblClick(grid);
  EXPECT_EQ(clicked, "NOME");
  EXPECT_EQ(query.FieldByName("NOME").AsString(), "ARRUELA");
  EXPECT_EQ(doubles, 1);
}

TEST_F(DBGridTest, PaintsTitlesAndRowsWithTheCurrentCellHighlighted) {
  // These options replace the defaults rather than adding to them.
  grid->SetOptions(dgTitles | dgColLines | dgRowLines);
  auto ops = driver.Paint(grid);
  std::vector<std::string> texts;
  for (const auto& op : ops) {
    if (op.kind == TDrawOp::TextOut) texts.push_back(op.text);
  }
  // Titles come first, then each record's cells from left to right.
  EXPECT_EQ(texts, (std::vector<std::string>{"CODIGO", "NOME", "ATIVO", "1", "PARAFUSO", "1", "2", "PORCA", "0", "3",
                                             "ARRUELA", "1"}));
  // The current record's selected cell is the highlighted one.
  int highlighted = 0;
  for (const auto& op : ops) {
    // With no dgRowSelect in the options, only the current cell is filled with the highlight
    // colour, not the whole row.
    if (op.kind == TDrawOp::FillRect && op.brush.Color == clHighlight) ++highlighted;
  }
  EXPECT_EQ(highlighted, 1);
}

}  // namespace
}  // namespace keldo
