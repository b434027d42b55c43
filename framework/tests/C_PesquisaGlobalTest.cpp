// The older search dialog: the caller's statement with the bound
// :WordSearch, its three search modes, all columns of the confirmed row, and
// the toggling sort of SortGridByColumn.
#include "framework/C_PesquisaGlobal.h"

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

// The query filters on the :WordSearch parameter inside UPPER(NOME) LIKE. ResultField 1 makes Open
// return CODIGO, and WordSearch enables the word panel.
class PesquisaGlobalTest : public SearchDialogTest<TF_PesquisaGlobal> {
 protected:
  void SetUp() override {
    // The base SetUp runs first so that dialog_ exists before its query and fields are set.
    SearchDialogTest::SetUp();
    dialog_->Query->SQL() = {"SELECT CODIGO, NOME, CIDADE FROM KELDO.PESSOA_TESTE",
                             "WHERE UPPER(NOME) LIKE :WordSearch"};
    dialog_->ResultField = 1;
    dialog_->WordSearch = true;
  }
};

TEST_F(PesquisaGlobalTest, SearchModesBindThePatternInUpperCase) {
  struct Case {
    // A pointer to member lets each case click a different radio button on the same dialog object.
    TRadioButton* TF_PesquisaGlobal::*mode;
    const char* word;
    Codes codes;
  };
  // The same word "lima" finds code 3 under RadioButton3 and nothing under RadioButton2, so each
  // mode binds a different pattern. The blanks around "  rocha " do not stop it from finding code
  // 4.
  const Case cases[] = {
      {&TF_PesquisaGlobal::RadioButton1, "  rocha ", {"4"}},
      {&TF_PesquisaGlobal::RadioButton2, "ana", {"1"}},
      {&TF_PesquisaGlobal::RadioButton3, "lima", {"3"}},
      {&TF_PesquisaGlobal::RadioButton2, "lima", {}},
      {&TF_PesquisaGlobal::RadioButton1, "d'av", {"2"}},
      {&TF_PesquisaGlobal::RadioButton1, "0%", {"3"}},
  };
  for (const Case& c : cases) {
    Codes first, found;
    Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm& form) {
      EXPECT_EQ(form.ActiveControl(), dialog_->Word_Search);
      first = ColumnTexts(*dialog_->Query, "CODIGO");
      Driver().Click(dialog_->*c.mode);
      Driver().Type(dialog_->Word_Search, c.word);
      // Focus is put back on the word field so that the following Enter reaches its search
      // handler.
      Driver().Focus(dialog_->Word_Search);
      Driver().PressKey(VK_RETURN);
      found = ColumnTexts(*dialog_->Query, "CODIGO");
      Driver().Click(dialog_->B_Cancela);
    });
    // Cancel makes every Open null, so the test checks only the lists found inside the dialog.
    EXPECT_TRUE(dialog_->Open().IsNull());
    EXPECT_EQ(found, c.codes) << c.word;
    // The word is emptied at every showing: the first list holds every row
    // (under "Conteúdo") or the rows the mode's empty pattern matches.
    EXPECT_EQ(first.size(), 5u);
  }
}

// After a confirm, GetResults(n) gives column n of that row. Number 4 is past the three columns,
// so it is null.
TEST_F(PesquisaGlobalTest, GetResultsKeepsTheLastConfirmedRow) {
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    dialog_->Query->Locate("CODIGO", Variant(int64_t{2}));
    Driver().Click(dialog_->B_OK);
  });
  EXPECT_EQ(dialog_->Open().AsInteger(), 2);
  EXPECT_EQ(dialog_->GetResults(2).AsString(), "Bruno D'Avila");
  EXPECT_EQ(dialog_->GetResults(3).AsString(), "Londrina");
  EXPECT_TRUE(dialog_->GetResults(4).IsNull());
  // A cancelled showing leaves the earlier confirmed values in GetResults, and Open leaves the
  // query closed.
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) { Driver().Click(dialog_->B_Cancela); });
  EXPECT_TRUE(dialog_->Open().IsNull());
  EXPECT_EQ(dialog_->GetResults(2).AsString(), "Bruno D'Avila");
  EXPECT_FALSE(dialog_->Query->Active());
}

TEST_F(PesquisaGlobalTest, TitleClickTogglesTheSortAndKeepsTheBoundWord) {
  Codes ascending, descending;
  std::string text;
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    Driver().Type(dialog_->Word_Search, "a");
    Driver().Click(dialog_->B_Pesquisa);
    // The first click on a column sorts ascending, and a second click on the same column sorts
    // descending.
    dialog_->DBGrid1TitleClick("NOME");
    ascending = ColumnTexts(*dialog_->Query, "CODIGO");
    dialog_->DBGrid1TitleClick("NOME");
    descending = ColumnTexts(*dialog_->Query, "CODIGO");
    text = dialog_->Query->SQL().Text();
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open();
  EXPECT_EQ(ascending, (Codes{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(descending, (Codes{"5", "4", "3", "2", "1"}));
  // The WHERE part is kept and lowered to "where". The quoted field name and a marker comment are
  // appended; the marker records the direction for the next click.
  EXPECT_NE(text.find("where UPPER(NOME) LIKE :WordSearch order by \"NOME\" DESC /* ORDER DESC */"),
            std::string::npos)
      << text;
  // The typed "a" is bound as "%A%", and the value survives the query's reopening.
  EXPECT_EQ(dialog_->Query->ParamByName("WordSearch").AsString(), "%A%");
}

// The grid's own columns are rebuilt when the sort reopens the query: the
// click's column is gone by then, and the sort still orders by its field.
TEST_F(PesquisaGlobalTest, ATitleClickOnTheGridSortsByThatColumnEachTime) {
  struct Case {
    const char* field;
    Codes ascending;
  };
  const Case cases[] = {
      {"NOME", {"1", "2", "3", "4", "5"}},
      {"CODIGO", {"1", "2", "3", "4", "5"}},
  };
  // The column index is looked up by field name on every click, because each sort reopens the
  // query and rebuilds the grid's columns.
  auto click_title = [&](const std::string& field) {
    TDBGridColumns& columns = dialog_->DBGrid1->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
      if (columns[i]->FieldName() == field) return dialog_->DBGrid1->UserTitleClick(i);
    }
    FAIL() << "no column " << field;
  };
  std::vector<std::pair<Codes, Codes>> sorted;
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    for (const Case& c : cases) {
      click_title(c.field);
      Codes first = ColumnTexts(*dialog_->Query, "CODIGO");
      click_title(c.field);
      sorted.emplace_back(first, ColumnTexts(*dialog_->Query, "CODIGO"));
    }
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open();
  ASSERT_EQ(sorted.size(), std::size(cases));
  for (size_t i = 0; i < sorted.size(); ++i) {
    // The expected descending order is simply the ascending list reversed.
    Codes descending(cases[i].ascending.rbegin(), cases[i].ascending.rend());
    EXPECT_EQ(sorted[i].first, cases[i].ascending) << cases[i].field;
    EXPECT_EQ(sorted[i].second, descending) << cases[i].field;
  }
}

TEST_F(PesquisaGlobalTest, GridKeysSearchConfirmAndCancel) {
  Codes after_f3;
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm& form) {
    Driver().Type(dialog_->Word_Search, "lima");
    // Enter in the word field runs the search and moves focus to DBGrid1.
    Driver().PressKey(VK_RETURN);  // the search panel's Enter: search, then the grid
    EXPECT_EQ(form.ActiveControl(), dialog_->DBGrid1);
    dialog_->Word_Search->SetText("rocha");
    // F3 searches with the word's current text even while the focus is in the grid.
    Driver().PressKey(VK_F3);
    after_f3 = ColumnTexts(*dialog_->Query, "CODIGO");
    // Enter in the grid confirms the current row, code 4.
    Driver().PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog_->Open().AsInteger(), 4);
  EXPECT_EQ(after_f3, (Codes{"4"}));
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    Driver().Focus(dialog_->DBGrid1);
    // Escape in the grid cancels, so Open is null.
    Driver().PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(dialog_->Open().IsNull());
}

TEST_F(PesquisaGlobalTest, SortedStatementTextSplitsAtWhereAndOrderBy) {
  struct Case {
    const char* text;
    const char* field;
    const char* sorted;
  };
  // Line breaks after WHERE become spaces, and a trailing CRLF is kept only when there is no
  // WHERE. Clicking the field already sorted ASC switches it to DESC, while another field starts
  // at ASC. A quote inside a name is doubled: X"Y becomes "X""Y".
  const Case cases[] = {
      {"SELECT A FROM T\r\n", "A", "SELECT A FROM T\r\n order by \"A\" ASC /* ORDER ASC */"},
      {"SELECT A FROM T\r\nWHERE A > :X\r\n", "A",
       "SELECT A FROM T\r\n where A > :X order by \"A\" ASC /* ORDER ASC */"},
      {"SELECT A FROM T WHERE A > 1 order by \"A\" ASC /* ORDER ASC */\r\n", "A",
       "SELECT A FROM T  where A > 1 order by \"A\" DESC /* ORDER DESC */"},
      {"SELECT A FROM T order by \"B\" DESC /* ORDER DESC */\r\n", "A",
       "SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"},
      {"SELECT \"X\"\"Y\" FROM T\r\n", "X\"Y", "SELECT \"X\"\"Y\" FROM T\r\n order by \"X\"\"Y\" ASC /* ORDER ASC */"},
  };
  for (const Case& c : cases) EXPECT_EQ(SortedStatementText(c.text, c.field), c.sorted) << c.text;
}

TEST_F(PesquisaGlobalTest, AFailedSortPutsThePreviousStatementBack) {
  // An "order by" inside a text literal splits the statement where it should not.
  dialog_->Query->SQL() = {"SELECT CODIGO, 'order by' TXT FROM KELDO.PESSOA_TESTE"};
  // With no word search, the statement has no parameter, and the literal 'order by' is its only
  // split point.
  dialog_->WordSearch = false;
  std::string before, after;
  int rows = 0;
  // The error box is answered in advance with mrOk so that it cannot block the modal callback.
  Driver().AnswerDialog(mrOk, "Erro no filtro!");
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    before = dialog_->Query->SQL().Text();
    EXPECT_THROW(dialog_->DBGrid1TitleClick("CODIGO"), EAbort);
    after = dialog_->Query->SQL().Text();
    // -1 marks a closed query, so a query that was not reopened cannot pass as empty.
    rows = dialog_->Query->Active() ? dialog_->Query->RecordCount() : -1;
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open();
  // The failed sort puts the earlier text back and reopens it with all 5 rows; exactly one mtError
  // box was shown.
  EXPECT_EQ(before, after);
  EXPECT_EQ(rows, 5);
  ASSERT_EQ(Driver().Dialogs().size(), 1u);
  EXPECT_EQ(Driver().Dialogs()[0].dialog.kind, mtError);
}

TEST_F(PesquisaGlobalTest, SortRefusesANameThatIsNoColumn) {
  Driver().ExpectModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    // A name carrying a quote and "DESC --" matches no column, so the sort raises EDatabaseError
    // instead of building a statement.
    EXPECT_THROW(dialog_->DBGrid1TitleClick("NOME\" DESC --"), EDatabaseError);
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open();
}

}  // namespace
}  // namespace keldo::testing
