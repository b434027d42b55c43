// The data grid's peer: a data set larger than the view scrolls, the current
// record stays in view, and clicks on titles and cells reach the model.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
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

TEST_F(QtGridTest, ATitleClickNamesItsColumn) {
  QAbstractScrollArea* view = View();
  int first = grid->Columns()[0]->Width();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(12 + first + 10, 5));
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "NOME");
  EXPECT_EQ(query.RecNo(), 1);
}

}  // namespace
}  // namespace keldo
