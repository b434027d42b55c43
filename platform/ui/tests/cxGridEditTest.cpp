// Editing in the cells of a grid view, the view's options that forbid
// inserting and deleting, and scrolling across wide views: through the test
// driver's keys and clicks, as a user does them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

std::vector<TDrawOp> TextsDrawn(const std::vector<TDrawOp>& ops, const std::string& text) {
  std::vector<TDrawOp> found;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
               [&](const TDrawOp& op) { return op.kind == TDrawOp::TextOut && op.text == text; });
  return found;
}

// The attachment list of a request: a description typed in the grid, the
// file name shown only, a "send to the supplier" box of 1 and 0 that posts
// at once; Tab and Enter go from cell to cell.
class CxGridEditTest : public testing::CxGridWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE ANEXO (ID NUMBER(9), OBSERVACAO VARCHAR2(40), NOME_ARQUIVO VARCHAR2(60), ENVIAR NUMBER(1))");
    db.ExecNative("INSERT INTO ANEXO VALUES (1, 'ORCAMENTO', 'orc.pdf', 1), (2, NULL, 'foto.png', 0), "
            "(3, 'NOTA', 'nf.xml', 0)");
    query.AfterPost = [this](TDataSet&) { ++posts; };
    BuildWindow("SELECT ID, OBSERVACAO, NOME_ARQUIVO, ENVIAR FROM ANEXO ORDER BY ID", true, 600, 300);
    grid = MakeControl<TcxGrid>(form, form, "cxGrid5");
    grid->SetBounds(0, 0, 500, 200);
    other = MakeControl<TEdit>(form, form, "Edit1");
    other->SetBounds(0, 210, 100, 21);
    view = testing::AddGridView(grid, "cxGrid5DBTableView1", source);
    view->OptionsData.Deleting = false;
    view->OptionsData.Inserting = false;
    view->OptionsBehavior.FocusCellOnTab = true;
    view->OptionsBehavior.GoToNextCellOnEnter = true;
    id = AddColumn("cxGrid5DBTableView1ID", "Id", "ID");
    descricao = AddColumn("cxGrid5DBTableView1OBSERVACAO", "Descrição", "OBSERVACAO");
    arquivo = AddColumn("cxGrid5DBTableView1NOME_ARQUIVO", "Nome Arquivo", "NOME_ARQUIVO");
    arquivo->Options.Editing = false;
    enviar = AddColumn("cxGrid5DBTableView1ENVIAR", "Envia p/ Fornecedor", "ENVIAR");
    enviar->SetPropertiesClassName("TcxCheckBoxProperties");
    enviar->Properties.ValueChecked = "1";
    enviar->Properties.ValueUnchecked = "0";
    enviar->Properties.ImmediatePost = true;
    query.Open();
    form->Show();
  }

  TcxGridDBColumn* AddColumn(const std::string& component, const std::string& caption, const std::string& field) {
    return testing::AddGridColumn(view, component, caption, field, 110);
  }
  std::string Observacao() { return query.FieldByName("OBSERVACAO").AsString(); }
  TcxGridEditingController& Editing() { return view->Controller().EditingController(); }

  TEdit* other = nullptr;
  TcxGridDBColumn *id = nullptr, *descricao = nullptr, *arquivo = nullptr, *enviar = nullptr;
  int posts = 0;
};

TEST_F(CxGridEditTest, TypedTextReplacesTheCellAndIsPostedWhenTheRowIsLeft) {
  view->UserCellClick(0, descricao);
  ASSERT_TRUE(view->Controller().IsEditing());
  EXPECT_EQ(view->Controller().EditingItem(), descricao);
  EXPECT_EQ(Editing().Edit()->SelText(), "ORCAMENTO");  // typing replaces it
  driver.TypeText("Cotação 2");
  EXPECT_EQ(Editing().Edit()->Text(), "Cotação 2");
  EXPECT_EQ(query.State(), dsEdit);
  EXPECT_EQ(Observacao(), "ORCAMENTO");  // not written before the editor closes
  // The cell shows the editor's text with its caret.
  EXPECT_EQ(TextsDrawn(driver.Paint(grid), "Cotação 2").size(), 1u);
  EXPECT_TRUE(TextsDrawn(driver.Paint(grid), "ORCAMENTO").empty());

  // Tab writes the field and goes on; the row stays being edited.
  driver.PressKey(VK_TAB);
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(view->Controller().FocusedColumn(), arquivo);
  EXPECT_EQ(Observacao(), "Cotação 2");
  EXPECT_EQ(query.State(), dsEdit);
  EXPECT_EQ(posts, 0);
  EXPECT_EQ(view->ViewData().Rows(0)->DisplayTexts(descricao->Index()), "Cotação 2");
  // The file name cannot be typed over.
  driver.TypeText("x");
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(query.FieldByName("NOME_ARQUIVO").AsString(), "orc.pdf");
  // Enter goes on as Tab does; past the last cell the next row, which posts.
  driver.PressKey(VK_RETURN);
  EXPECT_EQ(view->Controller().FocusedColumn(), enviar);
  driver.PressKey(VK_TAB);
  EXPECT_EQ(query.RecNo(), 2);
  EXPECT_EQ(view->Controller().FocusedColumn(), id);
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(view->ViewData().Rows(0)->DisplayTexts(descricao->Index()), "Cotação 2");
  EXPECT_EQ(form->ActiveControl(), grid);
}

TEST_F(CxGridEditTest, EscDropsTheTextThenTheRowsChanges) {
  driver.Focus(grid);
  view->Controller().SetFocusedColumn(descricao);
  driver.PressKey(VK_F2);
  ASSERT_TRUE(view->Controller().IsEditing());
  driver.PressKey(VK_END);
  driver.TypeText(" 1");
  EXPECT_EQ(Editing().Edit()->Text(), "ORCAMENTO 1");
  driver.PressKey(VK_ESCAPE);
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(Observacao(), "ORCAMENTO");
  EXPECT_EQ(query.State(), dsEdit);
  EXPECT_EQ(form->ActiveControl(), grid);
  driver.PressKey(VK_ESCAPE);
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(posts, 0);
}

TEST_F(CxGridEditTest, TheTextGoesIntoTheFieldWhenTheFocusLeavesOrTheRowIsPosted) {
  driver.Focus(grid);
  view->Controller().SetFocusedRowIndex(1);
  view->Controller().SetFocusedColumn(descricao);
  driver.TypeText("FOTO");
  driver.Focus(other);
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(Observacao(), "FOTO");
  EXPECT_EQ(query.State(), dsEdit);

  // A post by code (the editor window's closing) takes the pending text.
  driver.Focus(grid);
  view->UserCellClick(1, descricao);
  driver.TypeText("FOTO DA PECA");
  query.Post();
  EXPECT_EQ(posts, 1);
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(Observacao(), "FOTO DA PECA");
}

TEST_F(CxGridEditTest, ATextTheFieldRefusesKeepsTheEditorOpen) {
  driver.AutoConfirmMessages();
  view->UserCellClick(2, id);
  // Typed, the letters are refused at once; pasted, leaving refuses them.
  driver.TypeText("a1b");
  EXPECT_EQ(Editing().Edit()->Text(), "1");
  EXPECT_EQ(driver.Beeps(), 2);
  Clipboard().SetAsText("abc");
  driver.PressKey('A', {ssCtrl});
  driver.PressKey('V', {ssCtrl});
  driver.PressKey(VK_TAB);
  ASSERT_EQ(driver.Dialogs().size(), 1u);
  EXPECT_TRUE(view->Controller().IsEditing());
  EXPECT_EQ(view->Controller().FocusedColumn(), id);
  EXPECT_EQ(Editing().Edit()->SelText(), "abc");
  EXPECT_EQ(query.FieldByName("ID").AsInteger(), 3);
  driver.TypeText("30");
  driver.PressKey(VK_TAB);
  EXPECT_EQ(query.FieldByName("ID").AsInteger(), 30);
}

// Code sending the focus back to the grid (a refused value) selects the
// open editor's text again; the editor draws its selection and caret only
// while the grid has the focus.
TEST_F(CxGridEditTest, TheEditorsTextIsSelectedAgainAsTheFocusReturnsAndHighlightedOnlyWithIt) {
  auto highlighted = [this](const std::string& text) {
    for (const TDrawOp& op : TextsDrawn(driver.Paint(grid), text)) {
      if (op.brush.Style == bsSolid && op.brush.Color == clHighlight) return true;
    }
    return false;
  };
  view->UserCellClick(0, descricao);
  driver.TypeText("Cotação");
  ASSERT_EQ(Editing().Edit()->SelLength(), 0);
  grid->SetFocus();
  EXPECT_EQ(Editing().Edit()->SelText(), "Cotação");
  EXPECT_TRUE(highlighted("Cotação"));
  driver.Focus(other);
  ASSERT_TRUE(Editing().ShowEdit(descricao));
  EXPECT_EQ(Editing().Edit()->SelText(), "Cotação");
  EXPECT_FALSE(highlighted("Cotação"));
  EXPECT_EQ(TextsDrawn(driver.Paint(grid), "Cotação").size(), 1u);
}

TEST_F(CxGridEditTest, ACheckBoxCellPostsTheMomentItIsClicked) {
  EXPECT_EQ(enviar->PropertiesClassName(), "TcxCheckBoxProperties");
  EXPECT_THROW(enviar->SetPropertiesClassName("TcxSpinEditProperties"), EComponentError);
  auto ticked = [&](int row) {
    // A tick is drawn as lines inside the box of the cell.
    const auto ops = driver.Paint(grid);
    const int top = view->RowHeight() * (1 + row);
    return std::any_of(ops.begin(), ops.end(), [&](const TDrawOp& op) {
      return op.kind == TDrawOp::Line && op.pen.Width == 2 && op.rect.Top > top && op.rect.Top < top + view->RowHeight();
    });
  };
  EXPECT_TRUE(ticked(0));
  EXPECT_FALSE(ticked(1));
  view->UserCellClick(1, enviar);
  EXPECT_EQ(query.RecNo(), 2);
  EXPECT_EQ(query.FieldByName("ENVIAR").AsString(), "1");
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(ticked(1));
  driver.Focus(grid);
  driver.PressKey(VK_SPACE);
  EXPECT_EQ(query.FieldByName("ENVIAR").AsString(), "0");
  EXPECT_EQ(posts, 2);
  EXPECT_FALSE(view->Controller().IsEditing());
  // A view that may not edit keeps the value.
  view->OptionsData.Editing = false;
  view->UserCellClick(1, enviar);
  view->UserCellClick(1, descricao);
  EXPECT_EQ(query.FieldByName("ENVIAR").AsString(), "0");
  EXPECT_FALSE(view->Controller().IsEditing());
  EXPECT_EQ(posts, 2);
}

TEST_F(CxGridEditTest, ADisabledGridDrawsItsTextsGrey) {
  auto colour_of = [&](const std::string& text) {
    const auto drawn = TextsDrawn(driver.Paint(grid), text);
    return drawn.empty() ? clNone : drawn.front().font.Color();
  };
  EXPECT_EQ(colour_of("NOTA"), clWindowText);
  EXPECT_EQ(colour_of("Descrição"), clBtnText);
  form->SetEnabled(false);  // a container of it
  EXPECT_EQ(colour_of("NOTA"), clGrayText);
  EXPECT_EQ(colour_of("Descrição"), clGrayText);
}

// Insert and Ctrl+Delete in the grid, as the view's options allow them;
// a row being inserted shows in the grid and posts when it is left.
TEST_F(CxGridEditTest, InsertingAndDeletingFollowTheViewsOptions) {
  driver.Focus(grid);
  view->Controller().SetFocusedRowIndex(1);
  driver.PressKey(VK_INSERT);
  driver.PressKey(VK_DELETE, {ssCtrl});
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(view->ViewData().RowCount(), 3);
  EXPECT_TRUE(driver.Dialogs().empty());

  view->OptionsData.Inserting = true;
  driver.PressKey(VK_INSERT);
  ASSERT_EQ(query.State(), dsInsert);
  EXPECT_EQ(view->ViewData().RowCount(), 4);
  EXPECT_EQ(view->Controller().FocusedRowIndex(), 1);
  EXPECT_EQ(view->ViewData().Rows(2)->DisplayTexts(arquivo->Index()), "foto.png");
  driver.TypeText("4\tNOVO");
  EXPECT_EQ(view->ViewData().Rows(1)->DisplayTexts(id->Index()), "4");
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(query.FieldByName("NOME_ARQUIVO").AsString(), "foto.png");
  EXPECT_EQ(view->ViewData().Rows(1)->DisplayTexts(descricao->Index()), "NOVO");
  // A new row left empty goes again.
  driver.PressKey(VK_INSERT);
  driver.PressKey(VK_UP);
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(view->ViewData().RowCount(), 4);
  EXPECT_EQ(query.FieldByName("OBSERVACAO").AsString(), "NOVO");

  view->OptionsData.Deleting = true;
  driver.AnswerDialog(mrCancel, "Delete record?");
  driver.PressKey(VK_DELETE, {ssCtrl});
  EXPECT_EQ(view->ViewData().RowCount(), 4);
  driver.AnswerDialog(mrOk, "Delete record?");
  driver.PressKey(VK_DELETE, {ssCtrl});
  EXPECT_EQ(view->ViewData().RowCount(), 3);
  EXPECT_EQ(query.FieldByName("NOME_ARQUIVO").AsString(), "foto.png");
}

// A view wider than its grid scrolls across: the horizontal bar takes its
// room under the rows, and the last column can be reached by the bar and by
// the keys.
TEST_F(CxGridEditTest, AWideViewScrollsToItsLastColumn) {
  grid->SetWidth(300);
  const int row = view->RowHeight();
  ASSERT_EQ(view->DataWidth(), 440);
  TcxGridScrollBarInfo bar = view->HorzScrollBar();
  ASSERT_TRUE(bar.Visible);
  EXPECT_FALSE(view->VertScrollBar().Visible);
  EXPECT_EQ(bar.Max, 440 - 300);
  EXPECT_EQ(bar.PageSize, 300);
  EXPECT_EQ(bar.Bounds.Top, 200 - TcxCustomGridTableView::ScrollBarSize);
  EXPECT_EQ(view->VisibleRowCount(), (200 - row - TcxCustomGridTableView::ScrollBarSize) / row);
  auto shown_in_full = [&](const std::string& caption) {
    for (const TDrawOp& op : TextsDrawn(driver.Paint(grid), caption)) {
      if (op.clip && op.rect.Left >= op.clip->Left && op.rect.Right <= op.clip->Right) return true;
    }
    return false;
  };
  EXPECT_FALSE(shown_in_full("Envia p/ Fornecedor"));
  view->Controller().SetLeftPos(10000);
  EXPECT_EQ(view->Controller().LeftPos(), bar.Max);
  EXPECT_TRUE(shown_in_full("Envia p/ Fornecedor"));
  EXPECT_FALSE(shown_in_full("Id"));
  EXPECT_EQ(view->GetHitTest(299, row / 2).Column, enviar);
  TcxCustomGridHitTest cell = view->GetHitTest(5, row + row / 2);
  EXPECT_EQ(cell.HitTestCode, htCell);
  EXPECT_EQ(cell.Column, descricao);  // 140 pixels scrolled: 145 is in the second column
  EXPECT_EQ(view->GetHitTest(5, 200 - 2).HitTestCode, htScrollBar);
  // Home goes back to the first column and shows it; End to the last.
  driver.Focus(grid);
  driver.PressKey(VK_HOME);
  EXPECT_EQ(view->Controller().LeftPos(), 0);
  driver.PressKey(VK_END);
  EXPECT_EQ(view->Controller().LeftPos(), bar.Max);
  EXPECT_EQ(view->Controller().FocusedColumn(), enviar);
  // Wide enough again, the bar goes and the columns start at the left.
  grid->SetWidth(460);
  EXPECT_FALSE(view->HorzScrollBar().Visible);
  EXPECT_EQ(view->Controller().LeftPos(), 0);
}

// Grid mode reads what the screen shows: a grid made taller reads the rows
// for its new last lines at once.
TEST(CxGridResizeTest, AGridModeViewMadeTallerReadsTheRowsItNowShows) {
  MemoryDatabase db;
  db.ExecNative("CREATE TABLE BIG (CODIGO INTEGER)");
  db.ExecNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500) "
                "INSERT INTO BIG SELECT I FROM N");
  TQuery query;
  SetSql(query, "SELECT CODIGO FROM BIG ORDER BY CODIGO");
  TDataSource source(&query);
  UiTestDriver driver;
  TOwnedPtr<TForm> form(new TForm(nullptr));
  form->SetBounds(0, 0, 400, 700);
  auto* grid = MakeControl<TcxGrid>(form.get(), form.get(), "cxGrid1");
  grid->SetAlign(alTop);
  auto* view = grid->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");
  grid->SetHeight(6 * view->RowHeight());
  view->DataController().SetDataSource(&source);
  view->DataController().DataModeController.GridMode = true;
  view->OptionsView.GroupByBox = false;
  TcxGridDBColumn* code = view->CreateColumn("cxGrid1DBTableView1CODIGO");
  code->SetFieldName("CODIGO");
  query.Open();
  form->Show();
  EXPECT_EQ(view->VisibleRowCount(), 5);
  EXPECT_EQ(query.FetchedCount(), 6);
  grid->SetHeight(21 * view->RowHeight());
  EXPECT_EQ(view->VisibleRowCount(), 20);
  EXPECT_EQ(query.FetchedCount(), 21);
  EXPECT_EQ(TextsDrawn(driver.Paint(grid), "20").size(), 1u);
  EXPECT_EQ(view->VertScrollBar().Max, 21 - 20);
}

}  // namespace
}  // namespace keldo
