// The multi-select look-up of report filters: ticks in the cache, the state
// filter bound as a parameter, one row confirming at once, the parameters
// reset after every use, and failures that only return nothing.
#include "framework/C_PesquisaGlobal5Report.h"

#include <algorithm>

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

using Texts = std::vector<std::string>;

// The fixture works on the application's global form, created through CreateForm. Within one test
// the same form serves every Open, so parametrosPesquisa has to be filled in again before each
// Open, because every use resets it.
class PesquisaGlobal5ReportTest : public DialogTestFixture {
 protected:
  void SetUp() override {
    DialogTestFixture::SetUp();
    Application().CreateForm(F_PesquisaGlobal5Report);
    dialog_ = F_PesquisaGlobal5Report;
  }
  void TearDown() override {
    F_PesquisaGlobal5Report = nullptr;
    DialogTestFixture::TearDown();
  }
  // Copies the list's strings in order so that EXPECT_EQ can compare them. An empty list gives an
  // empty vector.
  static Texts Of(const std::unique_ptr<TStringList>& list) {
    Texts out;
    for (int i = 0; i < list->Count(); ++i) out.push_back((*list)[i]);
    return out;
  }
  TcxGridDBTableView& View() { return *dialog_->cxGrid1DBTableView1; }
  // The captions of the columns the view shows, in order.
  Texts ShownColumns() {
    Texts out;
    // This is the visible columns in view order. The tick column of a multi-select statement shows
    // up here with an empty caption.
    for (TcxGridColumn* column : View().VisibleColumns()) out.push_back(column->Caption());
    return out;
  }
  // How each row's first shown data column is drawn: text, font, brush.
  struct DrawnCell {
    std::string text;
    TColor font;
    TColor brush;
    bool operator==(const DrawnCell&) const = default;
  };
  // The data cells drawn with one of the texts, top row first.
  std::vector<DrawnCell> Drawn(const Texts& texts) {
    std::vector<DrawnCell> out;
    for (const TDrawOp& op : Driver().Paint(dialog_->cxGrid1)) {
      // Header cells are told apart by their clBtnFace brush. Any text not in the given list is
      // dropped too, so passing only the codes keeps just the CODIGO cells, one per row.
      if (op.kind != TDrawOp::TextOut || op.brush.Color == clBtnFace) continue;  // headers
      if (std::find(texts.begin(), texts.end(), op.text) == texts.end()) continue;
      out.push_back({op.text, op.font.Color(), op.brush.Color});
    }
    return out;
  }
  TF_PesquisaGlobal5Report* dialog_ = nullptr;
  // The constant SEL column is the one the tick box binds to. In multi mode a statement without it
  // makes Open return nothing (see the failure cases).
  static constexpr const char* kMulti = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM KELDO.PESSOA_TESTE ORDER BY CODIGO";
};

TEST_F(PesquisaGlobal5ReportTest, TicksChooseTheRowsAndNeverReachTheDatabase) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  // ResultField 1 makes the chosen list hold codes. Where it is 2, the list holds names, as the
  // one-row case shows.
  dialog_->parametrosPesquisa.ResultField = Variant(int64_t{1});
  Texts listed;
  int focused_after_invert = -1;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    // Only the active rows at first.
    listed = ColumnTexts(*dialog_->Query, "CODIGO");
    Driver().Click(dialog_->chkInativos);  // both states: every row
    Driver().Click(dialog_->b_SelecionarTodos);
    Driver().Select(dialog_->cxGrid1, 1);  // CODIGO 2
    // After select-all, inverting clears every tick. The focused row index stays at 1, where it
    // was selected.
    Driver().Click(dialog_->b_InverterSelecao);  // all clear
    focused_after_invert = View().Controller().FocusedRowIndex();
    Driver().Select(dialog_->cxGrid1, 2);  // CODIGO 3: the tick box takes Space
    Driver().PressKey(VK_SPACE);
    Driver().Select(dialog_->cxGrid1, 4);  // CODIGO 5
    // The double-click ticks row 5 and confirms, so the result holds 3 (ticked with Space) and 5.
    Driver().DblClick(dialog_->cxGrid1);   // ticks and confirms
  });
  auto chosen = dialog_->Open();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"3", "5"}));
  EXPECT_EQ(listed, (Texts{"1", "2", "4"}));
  EXPECT_EQ(focused_after_invert, 1);
  // The parameters are back at their defaults.
  EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.empty());
  EXPECT_FALSE(dialog_->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(dialog_->parametrosPesquisa.DefaultOperator.AsInteger(), 3);
  EXPECT_FALSE(dialog_->Query->Active());
}

TEST_F(PesquisaGlobal5ReportTest, InvertingAViewSortedByTheTicksFlipsEveryRowOnce) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    Driver().Click(dialog_->chkInativos);  // every row
    for (int row : {1, 3}) {                // CODIGO 2 and 4
      Driver().Select(dialog_->cxGrid1, row);
      Driver().PressKey(VK_SPACE);
    }
    // Sorting by the tick column puts the unticked rows 1, 3 and 5 first. Flipping a tick can move
    // a row, yet each row must be flipped exactly once, which leaves 1, 3 and 5 ticked.
    View().UserColumnHeaderClick(dialog_->grdColunSelecionado);  // the unticked rows first
    Driver().Click(dialog_->b_InverterSelecao);
    Driver().Click(dialog_->B_OK);
  });
  auto chosen = dialog_->Open();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"1", "3", "5"}));
}

// A search lists rows and never adds or removes one: Insert and Ctrl+Delete
// in the list start no row and delete none, and inverting then flips each
// listed row once, the focus kept on its row.
TEST_F(PesquisaGlobal5ReportTest, TheListTakesNoInsertAndNoDelete) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  std::string focused;
  int rows = 0;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    Driver().Click(dialog_->chkInativos);  // every row
    for (int row : {1, 3}) {                // CODIGO 2 and 4
      Driver().Select(dialog_->cxGrid1, row);
      Driver().PressKey(VK_SPACE);
    }
    Driver().Select(dialog_->cxGrid1, 2);  // CODIGO 3
    // Insert does not take the query out of browse state, and Ctrl+Delete leaves all five rows in
    // place.
    Driver().PressKey(VK_INSERT);
    EXPECT_EQ(dialog_->Query->State(), dsBrowse);
    Driver().PressKey(VK_DELETE, {ssCtrl});
    rows = dialog_->Query->RecordCount();
    Driver().Click(dialog_->b_InverterSelecao);
    focused = dialog_->Query->FieldByName("CODIGO").AsString();
    Driver().Click(dialog_->B_OK);
  });
  auto chosen = dialog_->Open();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(Of(chosen), (Texts{"1", "3", "5"}));
  // After inverting, the focus is still on CODIGO 3, the row selected before Insert and
  // Ctrl+Delete.
  EXPECT_EQ(focused, "3");
  EXPECT_FALSE(View().OptionsData.Inserting);
  EXPECT_FALSE(View().OptionsData.Deleting);
}

TEST_F(PesquisaGlobal5ReportTest, NoTickAndOkGivesAnEmptyListCancelGivesNothing) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) { Driver().Click(dialog_->B_OK); });
  auto empty = dialog_->Open();
  // OK with nothing ticked gives a list that exists but is empty. Escape, below, gives nullptr.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Count(), 0);

  // The first Open reset the parameters, so they are set again.
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) { Driver().PressKey(VK_ESCAPE); });
  EXPECT_EQ(dialog_->Open(), nullptr);
  EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.empty());
}

TEST_F(PesquisaGlobal5ReportTest, StateFilterIsBoundAndRefusesNeitherState) {
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM KELDO.PESSOA_TESTE";
  dialog_->parametrosPesquisa.ResultField = Variant(int64_t{2});
  Texts active, inactive;
  std::string statement;
  bool panel = false;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    panel = dialog_->pnlAtivo->Visible();
    active = ColumnTexts(*dialog_->Query, "CODIGO");
    // Unticking the active state leaves neither state ticked. This is refused with the information
    // message answered below, and the listed rows stay as they were.
    Driver().Click(dialog_->chkAtivos);    // none ticked: refused, list kept
    EXPECT_EQ(ColumnTexts(*dialog_->Query, "CODIGO"), active);
    Driver().Click(dialog_->chkInativos);  // only the inactive ones
    inactive = ColumnTexts(*dialog_->Query, "CODIGO");
    statement = dialog_->Query->SQL().Text();
    Driver().PressKey(VK_ESCAPE);
  });
  // The answer is registered before Open because the message appears during the showing.
  Driver().AnswerDialog(mrOk, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
  EXPECT_EQ(dialog_->Open(), nullptr);
  EXPECT_TRUE(panel);
  EXPECT_EQ(active, (Texts{"1", "2", "4"}));
  EXPECT_EQ(inactive, (Texts{"3", "5"}));
  // This statement has no ORDER BY of its own, so the state condition, with its bound
  // :SITUACAO_ATIVO parameter, is appended after the ORDER BY marker line.
  EXPECT_NE(statement.find("/* Clausula ORDER BY */\r\n AND \"ATIVO\" = :SITUACAO_ATIVO \r\n"), std::string::npos)
      << statement;
  ASSERT_EQ(Driver().Dialogs().size(), 1u);
  EXPECT_EQ(Driver().Dialogs()[0].dialog.kind, mtInformation);
}

TEST_F(PesquisaGlobal5ReportTest, OneRowAfterTheFirstSearchConfirmsAtOnce) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  dialog_->parametrosPesquisa.ResultField = Variant(int64_t{2});
  dialog_->Word_Search->SetText("rocha");
  // No script is registered. A single row matching the preset word ends the showing by itself and
  // is returned, here its NOME because ResultField is 2.
  auto chosen = dialog_->Open();  // no script: the showing ends it
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"DANIEL ROCHA"}));

  // A word search in single mode: a quote is data, the word never statement text.
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE";
  // The previous Open reset multi-select, so this runs in single mode. The quote in "d'av" matches
  // only row 2 as data.
  dialog_->Word_Search->SetText("d'av");
  auto single = dialog_->Open();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(Of(single), (Texts{"2"}));
}

TEST_F(PesquisaGlobal5ReportTest, RowsAreColouredByStateAndTheFocusedRowIsHighlighted) {
  // This navy is the brush of the focused row, drawn with a white font. Inactive rows 3 and 5 get
  // a red font; the other rows are black on clWindow.
  const TColor navy = RGB(10, 36, 106);
  const Texts codes = {"1", "2", "3", "4", "5"};
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM KELDO.PESSOA_TESTE ORDER BY CODIGO";
  std::vector<DrawnCell> first, moved;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    Driver().Click(dialog_->chkInativos);  // every row; the first is focused
    first = Drawn(codes);
    // Moving the focus to row 3 turns its red font white on navy, and row 1 goes back to black.
    Driver().Select(dialog_->cxGrid1, 2);
    moved = Drawn(codes);
    Driver().PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog_->Open(), nullptr);
  // 3 and 5 are inactive.
  EXPECT_EQ(first, (std::vector<DrawnCell>{{"1", clWhite, navy},
                                           {"2", clBlack, clWindow},
                                           {"3", clRed, clWindow},
                                           {"4", clBlack, clWindow},
                                           {"5", clRed, clWindow}}));
  EXPECT_EQ(moved, (std::vector<DrawnCell>{{"1", clBlack, clWindow},
                                           {"2", clBlack, clWindow},
                                           {"3", clWhite, navy},
                                           {"4", clBlack, clWindow},
                                           {"5", clRed, clWindow}}));

  // Without the state filter no row is red.
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE ORDER BY CODIGO";
  std::vector<DrawnCell> plain;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    plain = Drawn(codes);
    Driver().PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog_->Open(), nullptr);
  ASSERT_EQ(plain.size(), 5u);
  EXPECT_EQ(plain[0], (DrawnCell{"1", clWhite, navy}));
  // Without ATIVO in the statement, only the focused row 1 differs, and every other font is black.
  for (size_t i = 1; i < plain.size(); ++i) EXPECT_EQ(plain[i].font, clBlack) << plain[i].text;
}

TEST_F(PesquisaGlobal5ReportTest, EachOpenShowsTheColumnsItsStatementFills) {
  struct Case {
    std::string sql;
    bool multi;
    Texts shown;
    bool fits_width;
  };
  const Case cases[] = {
      {"SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE", false, {"CODIGO", "NOME"}, true},
      // The tick box has no title; the active column stays hidden.
      {"SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM KELDO.PESSOA_TESTE", true, {"", "CODIGO", "NOME", "CIDADE"},
       false},
      {"SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE", false,
       {"CODIGO", "NOME", "CIDADE", "NASCIMENTO"}, false},
      {"SELECT CIDADE, NOME FROM KELDO.PESSOA_TESTE", false, {"CIDADE", "NOME"}, true},
  };
  for (const Case& c : cases) {
    dialog_->parametrosPesquisa.Sql = c.sql;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = c.multi;
    Texts shown;
    bool fits = false, active_bound = false;
    Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
      shown = ShownColumns();
      fits = View().OptionsView.ColumnAutoWidth;
      active_bound = dialog_->grdAtivo->Field() != nullptr;
      Driver().PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog_->Open(), nullptr);
    EXPECT_EQ(shown, c.shown) << c.sql;
    EXPECT_EQ(fits, c.fits_width) << c.sql;
    // The active column has a field only when the statement selects ATIVO.
    EXPECT_EQ(active_bound, c.sql.find("ATIVO") != std::string::npos) << c.sql;
  }
}

TEST_F(PesquisaGlobal5ReportTest, EnterInTheWordFieldSearchesThenFocusesTheGridUnlessSeveralRowsAbort) {
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE ORDER BY CODIGO";
  TWinControl *at_show = nullptr, *after_none = nullptr, *after_several = nullptr;
  int rows_after_none = -1;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm& form) {
    at_show = form.ActiveControl();
    Driver().Type(dialog_->Word_Search, "zzz");
    // "zzz" matches no row. Enter still runs the search and moves the focus to the grid with zero
    // rows.
    Driver().PressKey(VK_RETURN);
    after_none = form.ActiveControl();
    rows_after_none = dialog_->Query->RecordCount();
    Driver().Type(dialog_->Word_Search, "a");
    // Every row matches "a", so the search stops and the focus stays in the word field.
    Driver().PressKey(VK_RETURN);  // every row matches: the search aborts
    after_several = form.ActiveControl();
    Driver().Focus(dialog_->cxGrid1);
    Driver().Select(dialog_->cxGrid1, 2);
    // In the grid, Enter confirms the focused row 3 without a tick, and the single-mode result
    // holds its code.
    Driver().PressKey(VK_RETURN);  // in the grid Enter confirms
  });
  auto chosen = dialog_->Open();
  EXPECT_EQ(at_show, dialog_->Word_Search);
  EXPECT_EQ(rows_after_none, 0);
  EXPECT_EQ(after_none, dialog_->cxGrid1);
  EXPECT_EQ(after_several, dialog_->Word_Search);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"3"}));
}

TEST_F(PesquisaGlobal5ReportTest, FailuresReturnNothingAndResetTheParameters) {
  struct Case {
    const char* sql;
    bool multi;
  };
  // The three failures are a table that does not exist, multi mode without a SEL column, and a
  // statement of eleven columns. Each returns nullptr without showing any message and still resets
  // Sql.
  const Case cases[] = {
      {"SELECT NADA FROM KELDO.NAO_EXISTE", false},
      {"SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE", true},  // no SEL
      {"SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL", false},
  };
  for (const Case& c : cases) {
    dialog_->parametrosPesquisa.Sql = c.sql;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = c.multi;
    EXPECT_EQ(dialog_->Open(), nullptr) << c.sql;
    EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.empty());
  }
  EXPECT_TRUE(Driver().Dialogs().empty());
}

}  // namespace
}  // namespace keldo::testing
