// Rows that hold values no control can write (a date past the year 9999 or
// before the year 1, letters in a date or number column), as another program
// or an old file may have stored them: each control shows a marker in the
// value's place and goes on with the rest; nothing is cut short or written.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::SetSql;

constexpr const char* kMarker = "#####";

class UndrawableValueTest : public testing::DataWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE SOL (NUMERO NUMBER(9), APROVACAO DATE, QTDE NUMBER(12,2))");
    // Written past the Oracle side, as SQLite takes anything.
    db.ExecNative("INSERT INTO SOL VALUES (1, 46000.5, 10), (2, 10046000.5, 20), (3, 'abc', 'xyz'), "
                  "(4, -1000000000, 40), (5, 46001, 50)");
    BuildWindow("SELECT NUMERO, APROVACAO, QTDE FROM SOL ORDER BY NUMERO", true, 600, 400);
  }

  // The texts a paint wrote, in order.
  static std::vector<std::string> Texts(const std::vector<TDrawOp>& ops) {
    std::vector<std::string> texts;
    for (const TDrawOp& op : ops) {
      if (op.kind == TDrawOp::TextOut && !op.text.empty()) texts.push_back(op.text);
    }
    return texts;
  }
  static int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
};

// Edits, labels and date boxes on each row: the marker where the value
// cannot be written, the value where it can; entering and leaving one
// writes nothing, typing over the marker writes what was typed.
TEST_F(UndrawableValueTest, FieldControlsShowAMarkerAndWriteNothingOfTheirOwn) {
  auto* date = MakeControl<TDBEdit>(form, form, "DBEdit1");
  date->SetDataSource(&source);
  date->SetDataField("APROVACAO");
  auto* quantity = MakeControl<TDBEdit>(form, form, "DBEdit2");
  quantity->SetDataSource(&source);
  quantity->SetDataField("QTDE");
  quantity->SetTop(30);
  auto* label = MakeControl<TDBText>(form, form, "DBText1");
  label->SetDataSource(&source);
  label->SetDataField("APROVACAO");
  auto* box = MakeControl<TcxDBDateEdit>(form, form, "AdrockDBDateTimeEdit1");
  box->Properties.MaskedInput = true;
  box->DataBinding()->SetDataSource(&source);
  box->DataBinding()->SetDataField("APROVACAO");
  box->SetTop(60);
  query.Open();
  form->Show();
  struct Case {
    int recno;
    bool date_shows;
    const char* quantity;
  } cases[] = {{1, true, "10"}, {2, false, "20"}, {3, false, kMarker}, {4, false, "40"}, {5, true, "50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recno);
    ASSERT_NO_THROW(query.SetRecNo(c.recno));
    EXPECT_EQ(date->Text() == kMarker, !c.date_shows) << date->Text();
    EXPECT_EQ(label->Caption() == kMarker, !c.date_shows) << label->Caption();
    EXPECT_EQ(box->Text() == kMarker, !c.date_shows) << box->Text();
    EXPECT_EQ(quantity->Text(), c.quantity);
  }
  // Entered and left without a key: the stored value stays as it is.
  query.SetRecNo(2);
  driver.Focus(date);
  EXPECT_EQ(date->Text(), kMarker);
  driver.Focus(box);
  driver.Focus(quantity);
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(db.ScalarNative("SELECT APROVACAO FROM SOL WHERE NUMERO = 2"), "10046000.5");
  // Typed over, the date box takes a date again.
  driver.Type(box, "01012030");
  driver.Focus(quantity);
  EXPECT_EQ(box->Text(), "01/01/2030");
  EXPECT_EQ(query.FieldByName("APROVACAO").AsDateTime().Days(), EncodeDate(2030, 1, 1).Days());
}

// Both grids draw every row, the marker in the cells that cannot be
// written; the grid suite's texts and footer say the same.
TEST_F(UndrawableValueTest, GridsDrawEveryRowWithTheMarkerInItsCells) {
  auto* grid = MakeControl<TDBGrid>(form, form, "DBGrid1");
  grid->SetBounds(0, 0, 300, 200);
  grid->SetDataSource(&source);
  auto* cx = MakeControl<TcxGrid>(form, form, "cxGrid1");
  cx->SetBounds(0, 200, 400, 200);
  TcxGridDBTableView* view = testing::AddGridView(cx, "cxGrid1DBTableView1", source);
  testing::AddGridColumn(view, "cxGrid1DBTableView1NUMERO", "Número", "NUMERO", 60);
  TcxGridDBColumn* approval = testing::AddGridColumn(view, "cxGrid1DBTableView1APROVACAO", "Aprovação", "APROVACAO", 120);
  TcxGridDBColumn* quantity = testing::AddGridColumn(view, "cxGrid1DBTableView1QTDE", "Qtde", "QTDE", 60);
  view->OptionsView.Footer = true;
  view->DataController().Summary().FooterSummaryItems().Add(quantity, skSum, ",0.00");
  query.Open();
  form->Show();
  // Two dates past the years, two cells of letters; in the grid suite's
  // footer, the sum over the letters too.
  const std::pair<TControl*, int> grids[] = {{grid, 4}, {cx, 5}};
  for (const auto& [control, markers] : grids) {
    SCOPED_TRACE(control->Name());
    std::vector<std::string> texts;
    ASSERT_NO_THROW(texts = Texts(driver.Paint(control)));
    EXPECT_EQ(Count(texts, kMarker), markers);
    for (const char* number : {"1", "2", "3", "4", "5"}) EXPECT_EQ(Count(texts, number), 1) << number;
    EXPECT_EQ(Count(texts, "50"), 1);  // the row after them
  }
  EXPECT_EQ(view->DataController().DisplayTexts(1, approval->Index()), kMarker);
  EXPECT_EQ(view->DataController().DisplayTexts(4, quantity->Index()), "50");
  EXPECT_EQ(view->DataController().Summary().FooterSummaryTexts(0), kMarker);
}

// A custom draw handler that fails on one row leaves the other rows drawn,
// and its failure is raised once, after the whole view is.
TEST_F(UndrawableValueTest, AFailingCustomDrawStillDrawsTheRestAndRaisesOnce) {
  auto* cx = MakeControl<TcxGrid>(form, form, "cxGrid1");
  cx->SetBounds(0, 0, 400, 300);
  TcxGridDBTableView* view = testing::AddGridView(cx, "cxGrid1DBTableView1", source);
  TcxGridDBColumn* number = testing::AddGridColumn(view, "cxGrid1DBTableView1NUMERO", "Número", "NUMERO", 60);
  TcxGridDBColumn* quantity = testing::AddGridColumn(view, "cxGrid1DBTableView1QTDE", "Qtde", "QTDE", 60);
  int calls = 0;
  view->OnCustomDrawCell = [&](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                               bool&) {
    ++calls;
    // Business code colouring by a figure: the letters do not read.
    if (info->GridRecord()->Values(quantity->Index()).AsFloat() > 30) canvas->Font().SetColor(clRed);
  };
  query.Open();
  form->Show();
  THeadlessDevice device;
  TCanvas canvas(&device);
  canvas.SetClipRect(cx->ClientRect());
  EXPECT_THROW(cx->PaintControl(canvas), EConvertError);
  EXPECT_EQ(calls, 10);  // every cell of the five rows
  const std::vector<std::string> texts = Texts(device.Ops());
  for (const char* shown : {"1", "2", "3", "4", "5", "10", "20", "40", "50", kMarker}) {
    EXPECT_EQ(Count(texts, shown), 1) << shown;
  }
  (void)number;
}

}  // namespace
}  // namespace keldo
