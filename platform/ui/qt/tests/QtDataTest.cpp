// The data grid's peer: a data set larger than the view scrolls, the current
// record stays in view, and clicks on titles and cells reach the model.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/tests/QtTestSupport.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::Place;
using testing::WidgetOf;

// A window of data controls on a query of a memory database, freed before
// the test's application goes.
class QtDataWindowTest : public testing::QtTest {
 protected:
  // The form, `width` by `height`, with `source` on `query`.
  void MakeForm(int width, int height) {
    source.SetDataSet(&query);
    form = Create<TForm>(&Application());
    form->SetBounds(0, 0, width, height);
  }
  void Show() {
    query.Open();
    form->Show();
    ProcessPendingEvents();
  }
  void TearDown() override {
    FreeAndNil(form);
    testing::QtTest::TearDown();
  }

  testing::MemoryDatabase db;
  TQuery query;
  TDataSource source;
  TForm* form = nullptr;
};

class QtGridTest : public QtDataWindowTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30))");
    std::string rows;
    for (int i = 1; i <= 500; ++i) {
      db.Exec("INSERT INTO MAT VALUES (" + std::to_string(i) + ", 'ITEM " + std::to_string(i) + "')");
    }
    testing::SetSql(query, "SELECT CODIGO, NOME FROM MAT ORDER BY CODIGO");
    MakeForm(320, 240);
    grid = MakeControl<TDBGrid>(form, form, "DBGrid1");
    grid->SetAlign(alClient);
    grid->SetDataSource(&source);
    grid->OnTitleClick = [this](TColumn* column) { titles.push_back(column->FieldName()); };
    Show();
  }
  QAbstractScrollArea* View() { return WidgetOf<QAbstractScrollArea>(grid); }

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

// As every control, the grid looks disabled when it is disabled itself: its
// titles and cells in the gray text; on a disabled panel it keeps its
// colours.
TEST_F(QtGridTest, ADisabledGridDrawsItsTextsGray) {
  grid->Font().SetColor(clRed);
  grid->TitleFont().SetColor(clRed);
  auto reds = [this] {
    const QImage image = View()->viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c(image.pixel(x, y));
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
      }
    }
    return count;
  };
  EXPECT_GT(reds(), 50);
  grid->SetEnabled(false);
  EXPECT_EQ(reds(), 0);
  grid->SetEnabled(true);
  auto* panel = MakeControl<TPanel>(form, form, "Panel1");
  panel->SetAlign(alClient);
  grid->SetParent(panel);
  panel->SetEnabled(false);
  ProcessPendingEvents();
  EXPECT_GT(reds(), 50);
}

// A row is one line high: a text of several lines shows on its row as one
// line, not each line cut in half at the row's edges.
TEST_F(QtGridTest, ATextOfSeveralLinesShowsWholeOnItsRow) {
  query.Close();
  db.Exec("CREATE TABLE OBS (N NUMBER(9), TEXTO VARCHAR2(60))");
  db.Exec("INSERT INTO OBS VALUES (1, 'X')");
  db.Exec("INSERT INTO OBS VALUES (2, 'Linha um\nLinha dois')");
  db.Exec("INSERT INTO OBS VALUES (3, 'Linha um Linha dois')");
  testing::SetSql(query, "SELECT TEXTO FROM OBS ORDER BY N");
  query.Open();
  ProcessPendingEvents();
  const QImage image = View()->viewport()->grab().toImage();
  const int title = QFontMetrics(ToQFont(grid->TitleFont())).height() + 4;
  const int step = QFontMetrics(ToQFont(grid->Font())).height() + 3 + 1;
  // The second and third rows, past the indicator, look the same.
  const QRect second(12, title + step, 200, step - 1);
  ASSERT_LE(second.bottom() + step, image.height());
  EXPECT_EQ(image.copy(second), image.copy(second.translated(0, step)));
  int dark = 0;
  for (int y = second.top(); y <= second.bottom(); ++y)
    for (int x = second.left(); x <= second.right(); ++x) dark += QColor(image.pixel(x, y)).lightness() < 100;
  EXPECT_GT(dark, 30);
}

// A window filled by a grid whose view shows a query, on the desktop.
// The filter dialog's shape: criteria in a query's cache, eight panels of a
// connector and a value. Real mouse clicks and keys on the widgets.
class QtCtrlGridTest : public QtDataWindowTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE CRIT (CONECTOR VARCHAR2(3), VALOR VARCHAR2(20))");
    db.ExecNative("INSERT INTO CRIT VALUES ('', 'A'), ('E', 'B'), ('E', 'C')");
    testing::SetSql(query, "SELECT CONECTOR, VALOR FROM CRIT");
    query.SetCachedUpdates(true);
    MakeForm(400, 260);
    other = Place<TEdit>(form, form, "Other", 0, 0, 100, 21);
    ctrl_grid = Place<TDBCtrlGrid>(form, form, "DBCtrlGrid1", 0, 30, 380, 8 * kPanel);
    ctrl_grid->SetRowCount(8);
    ctrl_grid->SetDataSource(&source);
    conector = Place<TDBComboBox>(form, ctrl_grid, "DBComboBox3", 4, 2, 50, 21);
    conector->Items().Add("E");
    conector->Items().Add("OU");
    conector->SetDataSource(&source);
    conector->SetDataField("CONECTOR");
    valor = Place<TDBEdit>(form, ctrl_grid, "DBEdit1", 150, 2, 120, 21);
    valor->SetDataSource(&source);
    valor->SetDataField("VALOR");
    query.Open();
    form->Show();
    form->SetActiveControl(other);
    ProcessPendingEvents();
  }
  QWidget* Panels() { return WidgetOf(ctrl_grid); }
  // A point of the grid's widget: `x` across panel `panel`, halfway down it.
  static QPoint At(int panel, int x) { return QPoint(x, panel * kPanel + kPanel / 2); }
  // The top of the panel a control's widget lies on.
  int PanelOf(TControl* control) { return WidgetOf(control)->geometry().top() / kPanel; }
  std::string Stored(int recno, const char* field) {
    return query.RecordValue(recno, query.FieldByName(field)).AsString();
  }

  static constexpr int kPanel = 25;
  TEdit* other = nullptr;
  TDBCtrlGrid* ctrl_grid = nullptr;
  TDBComboBox* conector = nullptr;
  TDBEdit* valor = nullptr;
};

// Whatever part of another panel is clicked, the dataset moves to its
// record, the controls move onto it, and the control clicked takes the
// focus; on a margin or the blank area the grid keeps it.
TEST_F(QtCtrlGridTest, AClickOnAnyPartOfAPanelMakesItsRecordCurrent) {
  struct Part {
    const char* part;
    int x;
    TWinControl* focused;
  };
  const Part parts[] = {
      {"the connector", 20, conector}, {"the margin", 1, ctrl_grid}, {"the value", 200, valor},
      {"the blank area", 340, ctrl_grid}};
  for (const Part& part : parts) {
    SCOPED_TRACE(part.part);
    for (int panel : {2, 1, 0}) {
      QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(panel, part.x));
      ProcessPendingEvents();
      EXPECT_EQ(query.RecNo(), panel + 1);
      EXPECT_EQ(ctrl_grid->PanelIndex(), panel);
      EXPECT_EQ(PanelOf(valor), panel);
      EXPECT_EQ(PanelOf(conector), panel);
      EXPECT_EQ(form->ActiveControl(), part.focused);
    }
  }
  // An empty panel chooses nothing.
  QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(5, 200));
  EXPECT_EQ(query.RecNo(), 1);
}

// With the focus on the grid, Down and Up move the dataset and the controls
// with it; a value typed on the second criterion and "OU" put on it stay
// there when the user goes back to the first.
TEST_F(QtCtrlGridTest, TheKeysAndClicksLetTheUserEditAnyCriterion) {
  QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(0, 340));
  ASSERT_EQ(form->ActiveControl(), ctrl_grid);
  QTest::keyClick(Panels(), Qt::Key_Down);
  QTest::keyClick(Panels(), Qt::Key_Down);
  ProcessPendingEvents();
  EXPECT_EQ(query.RecNo(), 3);
  EXPECT_EQ(PanelOf(valor), 2);
  QTest::keyClick(Panels(), Qt::Key_Up);
  ProcessPendingEvents();
  EXPECT_EQ(query.RecNo(), 2);
  EXPECT_EQ(PanelOf(valor), 1);

  // The value of the second criterion, clicked on its widget, typed over.
  QTest::mouseClick(WidgetOf(valor), Qt::LeftButton);
  ASSERT_EQ(form->ActiveControl(), valor);
  QTest::keyClick(WidgetOf(valor), Qt::Key_End);
  QTest::keyClicks(WidgetOf(valor), "X");
  // Its connector, from the first panel's picture of it: the panel moves.
  QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(0, 20));
  QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(1, 20));
  ASSERT_EQ(form->ActiveControl(), conector);
  QTest::keyClick(WidgetOf(conector), Qt::Key_Down);
  EXPECT_EQ(conector->Text(), "OU");
  QTest::mouseClick(Panels(), Qt::LeftButton, {}, At(0, 200));
  ProcessPendingEvents();
  EXPECT_EQ(query.RecNo(), 1);
  EXPECT_EQ(form->ActiveControl(), valor);
  EXPECT_EQ(Stored(2, "VALOR"), "BX");
  EXPECT_EQ(Stored(2, "CONECTOR"), "OU");
  EXPECT_EQ(Stored(1, "VALOR"), "A");
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_ctrl_grid.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
}

class QtCxGridWindowTest : public QtDataWindowTest {
 protected:
  void MakeWindow(int width, int height, const std::string& grid_name) {
    MakeForm(width, height);
    grid = MakeControl<TcxGrid>(form, form, grid_name);
    grid->SetAlign(alClient);
    view = testing::AddGridView(grid, grid_name + "DBTableView1", source);
  }
  // The middle of a data row on screen.
  QPoint RowPoint(int screen_row, int x = 40) const {
    return QPoint(x, view->RowHeight() * (1 + screen_row) + view->RowHeight() / 2);
  }

  TcxGrid* grid = nullptr;
  TcxGridDBTableView* view = nullptr;
};

// The grid suite's table view: the model paints, the peer maps clicks to the
// model's geometry and scrolls its top row.
class QtCxGridTest : public QtCxGridWindowTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE MAT (CODIGO NUMBER(9), NOME VARCHAR2(30))");
    for (int i = 1; i <= 60; ++i) {
      db.Exec("INSERT INTO MAT VALUES (" + std::to_string(i) + ", 'ITEM " + std::to_string(100 - i) + "')");
    }
    testing::SetSql(query, "SELECT CODIGO, NOME FROM MAT ORDER BY CODIGO");
    MakeWindow(300, 220, "cxGrid1");
    code = testing::AddGridColumn(view, "cxGrid1DBTableView1CODIGO", "Código", "CODIGO", 80);
    name = testing::AddGridColumn(view, "cxGrid1DBTableView1NOME", "Nome", "NOME", 150);
    // Rows of an even code are drawn yellow, as business code marks rows.
    view->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                                    bool&) {
      if (info->GridRecord()->Values(code->Index()).AsInteger() % 2 == 0) canvas->Brush().Color = clYellow;
    };
    Show();
  }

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

// While the loop waits for the user the view's query holds no read of the
// database, whichever loop it is; scrolling on reads on where it was.
TEST_F(QtCxGridTest, AWaitingLoopEndsTheReadOfTheViewsQuery) {
  view->DataController().DataModeController.GridMode = true;
  view->DataController().DataModeController.GridModeBufferCount = 20;
  query.Close();
  testing::SetSql(query, "SELECT CODIGO, NOME FROM MAT");
  query.Open();
  sqlite3* handle = db.Connection().Handle();
  ASSERT_FALSE(query.AllFetched());
  ASSERT_EQ(sqlite3_txn_state(handle, "main"), SQLITE_TXN_READ);
  QEventLoop waiting;
  QTimer::singleShot(50, &waiting, &QEventLoop::quit);
  waiting.exec();
  EXPECT_EQ(sqlite3_txn_state(handle, "main"), SQLITE_TXN_NONE);
  auto* bar = WidgetOf(grid)->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  for (int drag = 0; drag < 10 && !query.AllFetched(); ++drag) {
    bar->setValue(bar->maximum());
    waiting.processEvents();
  }
  ASSERT_EQ(query.RecordCount(), 60);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(view->ViewData().Rows(i)->DisplayTexts(code->Index()), std::to_string(i + 1));
}

TEST_F(QtCxGridTest, CustomDrawnColoursShow) {
  QImage shot = WidgetOf(grid)->grab().toImage();
  // Row 0 is code 1 (white), row 1 code 2 (yellow); near the right edge of
  // the name cell, past its text.
  QPoint odd = RowPoint(0, 220), even = RowPoint(1, 220);
  EXPECT_EQ(QColor(shot.pixel(even)), QColor(Qt::yellow));
  EXPECT_NE(QColor(shot.pixel(odd)), QColor(Qt::yellow));
}

// Dark pixels (text) in a rectangle of a grabbed image.
int InkIn(const QImage& image, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100) ++ink;
    }
  }
  return ink;
}

QScrollBar* BarOf(QWidget* widget, Qt::Orientation orientation) {
  for (QScrollBar* bar : widget->findChildren<QScrollBar*>()) {
    if (bar->orientation() == orientation) return bar;
  }
  return nullptr;
}

// Columns wider than the grid: the horizontal bar reaches the last one, a
// header click there sorts by it, and a window made taller shows rows at
// once in grid mode, as the list window needs.
TEST_F(QtCxGridTest, AWideViewScrollsToItsLastColumnAndATallerOneFillsAtOnce) {
  view->DataController().DataModeController.GridMode = true;
  for (const char* field : {"CODIGO", "NOME", "CODIGO"}) {
    TcxGridDBColumn* column = view->CreateColumn();
    column->SetCaption(std::string("Mais ") + field);
    column->SetFieldName(field);
    column->SetWidth(120);
  }
  TcxGridColumn* last = view->Columns(view->ColumnCount() - 1);
  last->SetCaption("Última");
  query.Close();
  query.Open();
  ProcessPendingEvents();
  QWidget* widget = WidgetOf(grid);
  QScrollBar* across = BarOf(widget, Qt::Horizontal);
  ASSERT_NE(across, nullptr);
  EXPECT_TRUE(across->isVisible());
  EXPECT_EQ(across->maximum(), view->DataWidth() - view->DataAreaWidth());
  EXPECT_EQ(across->geometry().bottom(), grid->Height() - 1);
  across->setValue(across->maximum());
  EXPECT_EQ(view->Controller().LeftPos(), across->maximum());
  // The last column's header now ends at the edge of the rows' room.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(view->DataAreaWidth() - 30, view->RowHeight() / 2));
  EXPECT_EQ(last->SortOrder(), soAscending);
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_cxgrid_across.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));

  // Taller: the rows for the new lines are read and drawn without a scroll.
  const int before = view->VisibleRowCount();
  form->SetBounds(0, 0, 300, 600);
  ProcessPendingEvents();
  const int rows = view->VisibleRowCount();
  ASSERT_GT(rows, before + 10);
  EXPECT_GT(query.FetchedCount(), rows);
  QImage shot = widget->grab().toImage();
  const int row_height = view->RowHeight();
  const int last_row_top = row_height * rows;  // below the header
  EXPECT_GT(InkIn(shot, QRect(0, last_row_top, view->DataAreaWidth(), row_height)), 0);
}

// A banded view with a footer sum, as the direct window's materials and the
// pending-requests list show them: the band captions and the sum are drawn
// where the model lays them out.
TEST_F(QtCxGridTest, BandCaptionsAndAFooterSumAreDrawn) {
  auto* banded_grid = MakeControl<TcxGrid>(form, form, "cxGrid2");
  banded_grid->SetAlign(alClient);
  grid->SetVisible(false);
  auto* banded = banded_grid->CreateView<TcxGridDBBandedTableView>("cxGrid2DBBandedTableView1");
  banded->DataController().SetDataSource(&source);
  banded->OptionsView.GroupByBox = false;
  banded->OptionsView.Footer = true;
  banded->Bands().Add();
  TcxGridBand* suggestion = banded->Bands().Add();
  suggestion->SetCaption("Sugestão");
  TcxGridDBBandedColumn* name_column = banded->CreateColumn("cxGrid2NOME");
  name_column->SetFieldName("NOME");
  name_column->SetWidth(140);
  TcxGridDBBandedColumn* code_column = banded->CreateColumn("cxGrid2CODIGO");
  code_column->SetFieldName("CODIGO");
  code_column->SetWidth(120);
  code_column->Position().BandIndex = 1;
  banded->DataController().Summary().FooterSummaryItems().Add(code_column, skSum, " ,0.00;- ,0.00");
  ProcessPendingEvents();
  EXPECT_EQ(banded->DataController().Summary().FooterSummaryTexts(0), " 1.830,00");
  QWidget* widget = WidgetOf(banded_grid);
  ASSERT_NE(widget, nullptr);
  const int row = banded->RowHeight();
  const QRect band_cell(140 + 4, 2, 120 - 8, row - 4);
  const int footer_top = banded_grid->Height() - row;
  const QRect sum_cell(140 + 4, footer_top + 2, 120 - 8, row - 4);
  QImage with = widget->grab().toImage();
  EXPECT_GT(InkIn(with, band_cell), 0);
  EXPECT_GT(InkIn(with, sum_cell), 0);
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_cxgrid_bands.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
  // Without caption and sum the same places are empty.
  suggestion->SetCaption("");
  banded->DataController().Summary().FooterSummaryItems().Clear();
  ProcessPendingEvents();
  QImage without = widget->grab().toImage();
  EXPECT_EQ(InkIn(without, band_cell), 0);
  EXPECT_EQ(InkIn(without, sum_cell), 0);
}

// Editing in the cells on the desktop: a click opens the text cell's
// editor, typed keys reach it and Tab writes it; a click on a check-box cell
// ticks it and posts the row.
class QtCxGridEditTest : public QtCxGridWindowTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE ANEXO (OBSERVACAO VARCHAR2(40), ENVIAR NUMBER(1))");
    db.ExecNative("INSERT INTO ANEXO VALUES ('ORCAMENTO', 0), ('FOTO', 1)");
    testing::SetSql(query, "SELECT OBSERVACAO, ENVIAR FROM ANEXO");
    query.SetCachedUpdates(true);
    query.AfterPost = [this](TDataSet&) { ++posts; };
    MakeWindow(320, 200, "cxGrid5");
    view->OptionsBehavior.FocusCellOnTab = true;
    text = testing::AddGridColumn(view, "cxGrid5DBTableView1OBSERVACAO", "", "OBSERVACAO", 180);
    check = testing::AddGridColumn(view, "cxGrid5DBTableView1ENVIAR", "", "ENVIAR", 100);
    check->SetPropertiesClassName("TcxCheckBoxProperties");
    check->Properties.ImmediatePost = true;
    Show();
  }

  TcxGridDBColumn* text = nullptr;
  TcxGridDBColumn* check = nullptr;
  int posts = 0;
};

TEST_F(QtCxGridEditTest, ATextCellAndACheckBoxCellAreEditedAndPosted) {
  QWidget* widget = WidgetOf(grid);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, RowPoint(1, 20));
  ASSERT_TRUE(grid->Focused());
  ASSERT_TRUE(view->Controller().IsEditing());
  QTest::keyClicks(widget, "Pe");
  QKeyEvent cedilla(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ç"));
  QApplication::sendEvent(widget, &cedilla);
  QTest::keyClicks(widget, "a");
  EXPECT_EQ(view->Controller().EditingController().Edit()->Text(), "Peça");
  const QImage editing = widget->grab().toImage();
  std::string path = (std::filesystem::temp_directory_path() / "ui_qt_cxgrid_editing.png").string();
  ASSERT_TRUE(SaveScreenshot(*form, path));
  QTest::keyClick(widget, Qt::Key_Tab);
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(query.FieldByName("OBSERVACAO").AsString(), "Peça");
  EXPECT_EQ(view->Controller().FocusedColumn(), check);
  EXPECT_EQ(posts, 0);

  QTest::mouseClick(widget, Qt::LeftButton, {}, RowPoint(0, 180 + 50));
  EXPECT_EQ(query.RecNo(), 1);
  EXPECT_EQ(posts, 2);  // the edited row as it was left, then the tick
  EXPECT_EQ(query.FieldByName("ENVIAR").AsString(), "1");
  EXPECT_EQ(query.State(), dsBrowse);
  query.SetRecNo(2);
  EXPECT_EQ(query.FieldByName("OBSERVACAO").AsString(), "Peça");
  EXPECT_NE(widget->grab().toImage(), editing);
}

// Rows holding values no control can write (a date past the year 9999,
// letters in a number column), stored past the Oracle side: both grids draw
// every row, and a paint that fails all the same is reported once, never a
// list silently cut short.
class QtUndrawableValueTest : public QtDataWindowTest {
 protected:
  void SetUp() override {
    testing::QtTest::SetUp();
    db.Exec("CREATE TABLE SOL (NUMERO NUMBER(9), APROVACAO DATE, QTDE NUMBER(12,2))");
    db.ExecNative("INSERT INTO SOL VALUES (1, 46000.5, 10), (2, 46000.5, 20), (3, 10046000.5, 30), "
                  "(4, 'abc', 'xyz'), (5, 46001, 50), (6, 46002, 60)");
    testing::SetSql(query, "SELECT NUMERO, APROVACAO, QTDE FROM SOL ORDER BY NUMERO");
    MakeForm(420, 260);
    Application().OnException = [this](TObject*, const Exception& e) { reported.push_back(e.Message()); };
  }
  // Ink in each of the six rows' date cell.
  std::vector<int> InkPerRow(QWidget* widget, int top, int row_height, int left, int width) {
    const QImage shot = widget->grab().toImage();
    std::vector<int> ink;
    for (int row = 0; row < 6; ++row) ink.push_back(InkIn(shot, QRect(left, top + row * row_height + 2, width, row_height - 4)));
    return ink;
  }

  std::vector<std::string> reported;
};

TEST_F(QtUndrawableValueTest, TheDataGridDrawsEveryRow) {
  auto* grid = MakeControl<TDBGrid>(form, form, "DBGrid1");
  grid->SetAlign(alClient);
  grid->SetDataSource(&source);
  query.Open();
  form->Show();
  ProcessPendingEvents();
  auto* view = WidgetOf<QAbstractScrollArea>(grid);
  ASSERT_NE(view, nullptr);
  const int title = QFontMetrics(ToQFont(grid->TitleFont())).height() + 4;
  const int row = QFontMetrics(ToQFont(grid->Font())).height() + 3 + 1;
  const std::vector<int> ink = InkPerRow(view->viewport(), title, row, 72, 50);
  for (size_t i = 0; i < ink.size(); ++i) EXPECT_GT(ink[i], 0) << "row " << i + 1 << " is not drawn";
  EXPECT_EQ(reported, std::vector<std::string>{});
}

TEST_F(QtUndrawableValueTest, AFailingCustomDrawIsReportedOnceAndTheRowsAfterItDrawn) {
  auto* grid = MakeControl<TcxGrid>(form, form, "cxGrid1");
  grid->SetAlign(alClient);
  TcxGridDBTableView* view = testing::AddGridView(grid, "cxGrid1DBTableView1", source);
  testing::AddGridColumn(view, "cxGrid1DBTableView1NUMERO", "Número", "NUMERO", 60);
  testing::AddGridColumn(view, "cxGrid1DBTableView1APROVACAO", "Aprovação", "APROVACAO", 140);
  TcxGridDBColumn* quantity = testing::AddGridColumn(view, "cxGrid1DBTableView1QTDE", "Qtde", "QTDE", 60);
  // Business code colouring by a figure that, on one row, does not read.
  view->OnCustomDrawCell = [quantity](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                                      bool&) {
    if (info->GridRecord()->Values(quantity->Index()).AsFloat() > 55) canvas->Font().SetColor(clRed);
  };
  query.Open();
  form->Show();
  ProcessPendingEvents();
  QWidget* widget = WidgetOf(grid);
  for (int paint = 0; paint < 3; ++paint) {
    widget->repaint();
    ProcessPendingEvents();
  }
  const std::vector<int> ink = InkPerRow(widget, view->RowHeight(), view->RowHeight(), 66, 50);
  for (size_t i = 0; i < ink.size(); ++i) EXPECT_GT(ink[i], 0) << "row " << i + 1 << " is not drawn";
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("xyz"), std::string::npos) << reported[0];
}

}  // namespace
}  // namespace keldo
