// The data grid's peer: a data set larger than the view scrolls, the current
// record stays in view, and clicks on titles and cells reach the model.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/qt/tests/QtTestSupport.h"

namespace keldo {
namespace {

using testing::WidgetOf;

class QtGridTest : public testing::QtTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30))");
    std::string rows;
    for (int i = 1; i <= 500; ++i) {
      db.Exec("INSERT INTO MAT VALUES (" + std::to_string(i) + ", 'ITEM " + std::to_string(i) + "')");
    }
    testing::SetSql(query, "SELECT CODIGO, NOME FROM MAT ORDER BY CODIGO");
    source.SetDataSet(&query);
    form = Create<TForm>(&Application());
    form->SetBounds(0, 0, 320, 240);
    grid = MakeControl<TDBGrid>(form, form, "DBGrid1");
    grid->SetAlign(alClient);
    grid->SetDataSource(&source);
    grid->OnTitleClick = [this](TColumn* column) { titles.push_back(column->FieldName()); };
    query.Open();
    form->Show();
    ProcessPendingEvents();
  }
  void TearDown() override {
    FreeAndNil(form);
    testing::QtTest::TearDown();
  }
  QAbstractScrollArea* View() { return WidgetOf<QAbstractScrollArea>(grid); }

  testing::MemoryDatabase db;
  TQuery query;
  TDataSource source;
  TForm* form = nullptr;
  TDBGrid* grid = nullptr;
  std::vector<std::string> titles;
};

TEST_F(QtGridTest, TheViewScrollsToKeepTheCurrentRecordShown) {
  QAbstractScrollArea* view = View();
  ASSERT_NE(view, nullptr);
  QScrollBar* bar = view->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 450);
  EXPECT_EQ(bar->value(), 0);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
  ASSERT_TRUE(grid->Focused());
  int clicked = query.RecNo();
  EXPECT_GT(clicked, 1);
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(query.RecNo(), clicked + 1);
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(query.RecNo(), 500);
  EXPECT_EQ(bar->value(), bar->maximum());
  // Scrolling the view leaves the record where it is.
  bar->setValue(0);
  EXPECT_EQ(query.RecNo(), 500);
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_grid.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
}

TEST_F(QtGridTest, TheNavigatorsButtonsMoveTheRecordAndFollowItsState) {
  auto* navigator = MakeControl<TDBNavigator>(form, form, "DBNavigator1");
  navigator->SetAlign(alTop);
  navigator->SetHeight(25);
  navigator->SetDataSource(&source);
  navigator->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
  ProcessPendingEvents();
  auto buttons = WidgetOf(navigator)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 10);
  EXPECT_FALSE(buttons[0]->isEnabled());  // on the first record already
  QTest::mouseClick(buttons[3], Qt::LeftButton);
  EXPECT_EQ(query.RecNo(), 500);
  EXPECT_TRUE(buttons[0]->isEnabled());
  EXPECT_FALSE(buttons[3]->isEnabled());
  EXPECT_FALSE(buttons[4]->isVisible());
}

TEST_F(QtGridTest, ATitleClickNamesItsColumn) {
  QAbstractScrollArea* view = View();
  int first = grid->Columns()[0]->Width();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(12 + first + 10, 5));
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "NOME");
  EXPECT_EQ(query.RecNo(), 1);
}

// The grid suite's table view: the model paints, the peer maps clicks to the
// model's geometry and scrolls its top row.
class QtCxGridTest : public testing::QtTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30))");
    for (int i = 1; i <= 60; ++i) {
      db.Exec("INSERT INTO MAT VALUES (" + std::to_string(i) + ", 'ITEM " + std::to_string(100 - i) + "')");
    }
    testing::SetSql(query, "SELECT CODIGO, NOME FROM MAT ORDER BY CODIGO");
    source.SetDataSet(&query);
    form = Create<TForm>(&Application());
    form->SetBounds(0, 0, 300, 220);
    grid = MakeControl<TcxGrid>(form, form, "cxGrid1");
    grid->SetAlign(alClient);
    view = grid->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");
    view->DataController().SetDataSource(&source);
    view->OptionsView.GroupByBox = false;
    code = view->CreateColumn("cxGrid1DBTableView1CODIGO");
    code->SetCaption("Código");
    code->DataBinding().FieldName = "CODIGO";
    code->SetWidth(80);
    name = view->CreateColumn("cxGrid1DBTableView1NOME");
    name->SetCaption("Nome");
    name->DataBinding().FieldName = "NOME";
    name->SetWidth(150);
    // Rows of an even code are drawn yellow, as business code marks rows.
    view->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                                    bool&) {
      if (info->GridRecord()->Values(code->Index()).AsInteger() % 2 == 0) canvas->Brush().Color = clYellow;
    };
    query.Open();
    form->Show();
    ProcessPendingEvents();
  }
  void TearDown() override {
    FreeAndNil(form);
    testing::QtTest::TearDown();
  }
  // The middle of a data row on screen.
  QPoint RowPoint(int screen_row, int x = 40) const {
    return QPoint(x, view->RowHeight() * (1 + screen_row) + view->RowHeight() / 2);
  }

  testing::MemoryDatabase db;
  TQuery query;
  TDataSource source;
  TForm* form = nullptr;
  TcxGrid* grid = nullptr;
  TcxGridDBTableView* view = nullptr;
  TcxGridDBColumn* code = nullptr;
  TcxGridDBColumn* name = nullptr;
};

TEST_F(QtCxGridTest, ClicksAndScrollingReachTheView) {
  QWidget* widget = WidgetOf(grid);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, RowPoint(2));
  EXPECT_TRUE(grid->Focused());
  EXPECT_EQ(query.RecNo(), 3);
  auto* bar = widget->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 60 - view->VisibleRowCount());
  bar->setValue(10);
  EXPECT_EQ(view->Controller().TopRowIndex(), 10);
  QTest::mouseClick(widget, Qt::LeftButton, {}, RowPoint(0));
  EXPECT_EQ(query.RecNo(), 11);
  // A header click sorts by the column, descending names first here.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(90, view->RowHeight() / 2));
  EXPECT_EQ(name->SortOrder(), soAscending);
  EXPECT_EQ(view->ViewData().Rows(0)->DisplayTexts(name->Index()), "ITEM 40");
}

// In grid mode the bar spans the rows read so far; dragging it to its end
// reads more, until every row can be scrolled to and clicked.
TEST_F(QtCxGridTest, GridModeScrollsThroughEveryRowAsTheyAreRead) {
  view->DataController().DataModeController.GridMode = true;
  view->DataController().DataModeController.GridModeBufferCount = 20;
  query.Close();
  query.Open();
  ProcessPendingEvents();
  QWidget* widget = WidgetOf(grid);
  auto* bar = widget->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  const int visible = view->VisibleRowCount();
  ASSERT_GT(visible, 0);
  ASSERT_LT(visible, 20);
  EXPECT_EQ(query.FetchedCount(), 20);
  EXPECT_EQ(bar->maximum(), 20 - visible);
  for (int drag = 0; drag < 10 && bar->value() < 60 - visible; ++drag) {
    bar->setValue(bar->maximum());
    ProcessPendingEvents();
  }
  EXPECT_EQ(query.RecordCount(), 60);
  EXPECT_EQ(bar->maximum(), 60 - visible);
  EXPECT_EQ(view->Controller().TopRowIndex(), 60 - visible);
  QTest::mouseClick(widget, Qt::LeftButton, {}, RowPoint(visible - 1));
  EXPECT_EQ(query.RecNo(), 60);
  EXPECT_EQ(view->ViewData().Rows(59)->DisplayTexts(name->Index()), "ITEM 40");
}

TEST_F(QtCxGridTest, CustomDrawnColoursShow) {
  QImage shot = WidgetOf(grid)->grab().toImage();
  // Row 0 is code 1 (white), row 1 code 2 (yellow); near the right edge of
  // the name cell, past its text.
  QPoint odd = RowPoint(0, 220), even = RowPoint(1, 220);
  EXPECT_EQ(QColor(shot.pixel(even)), QColor(Qt::yellow));
  EXPECT_NE(QColor(shot.pixel(odd)), QColor(Qt::yellow));
}

}  // namespace
}  // namespace keldo
