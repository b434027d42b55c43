// The search dialog over a caller's statement: the word search in every
// operator and case mode with the word always bound, sorting by a clicked
// column, and what Open returns.
#include "framework/C_PesquisaGlobal2.h"

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

// Adds one scripted search to the base fixture's dialog_. Open shows the dialog modally, so the
// script has to be registered with ExpectModal before Open is called, and it runs inside that
// showing.
class PesquisaGlobal2Test : public SearchDialogTest<TF_PesquisaGlobal2> {
 protected:
  // Runs one search as a user would and keeps the codes it listed.
  std::vector<std::string> SearchCodes(const std::string& column, const std::string& op, TRadioButton* TF_PesquisaGlobal2::*mode,
                                       const std::string& word, std::string* statement = nullptr) {
    // The codes and statement are read inside the script, while the dialog still shows its rows.
    // Once Open returns, the query is no longer active (as the OK case below checks), so there
    // would be nothing left to read.
    std::vector<std::string> codes;
    Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
      SelectSearch(column, op);
      // A pointer to member picks which case-mode radio button to click, so one helper serves the
      // upper, lower and identical modes.
      Driver().Click(dialog_->*mode);
      TypeWord(word);
      Driver().Click(dialog_->B_Pesquisa);
      codes = ColumnTexts(*dialog_->Query, "CODIGO");
      if (statement) *statement = dialog_->Query->SQL().Text();
      // Cancel ends the showing. The helper returns the codes seen during the search, not what
      // Open returns.
      Driver().Click(dialog_->B_Cancela);
    });
    dialog_->Open(kPeople, 1, 2, 1, pgWordSearch);
    return codes;
  }
};

// Each case gives the column, the operator, the case mode and the word, and the codes the search
// must list in the query's own order.
TEST_F(PesquisaGlobal2Test, WordSearchInEveryOperatorAndCaseMode) {
  struct Case {
    const char* column;
    const char* op;
    TRadioButton* TF_PesquisaGlobal2::*mode;
    const char* word;
    Codes codes;
  };
  // These pointers to the dialog's radio buttons are what SearchCodes dereferences through
  // dialog_->*mode.
  const auto upper = &TF_PesquisaGlobal2::RadioMaiuscula;
  const auto lower = &TF_PesquisaGlobal2::RadioMinuscula;
  const auto same = &TF_PesquisaGlobal2::RadioIdentico;
  const Case cases[] = {
      {"NOME", "Contendo", upper, "souza", {"1"}},
      {"NOME", "Iniciado", upper, "dan", {"4"}},
      {"NOME", "Finalizado", lower, "PRADO", {"5"}},
      {"NOME", "Contendo", same, "ROCHA", {"4"}},
      {"NOME", "Contendo", same, "rocha", {}},
      {"NOME", "=", same, "Ana Souza", {"1"}},
      {"NOME", "=", same, "  Ana Souza  ", {"1"}},
      {"NOME", "=", same, "ana souza", {}},
      {"NOME", "<", same, "C", {"1", "2"}},
      {"NOME", "<=", same, "Ana Souza", {"1"}},
      {"NOME", ">", same, "d", {"5"}},
      {"NOME", ">=", upper, "DANIEL ROCHA", {"4", "5"}},
      {"NOME", "<>", same, "Ana Souza", {"2", "3", "4", "5"}},
      {"CIDADE", "Iniciado", upper, "cur", {"1", "3"}},
      // An empty word: every non-null row under LIKE, none under "=".
      {"NOME", "Contendo", upper, "", {"1", "2", "3", "4", "5"}},
      {"NOME", "=", upper, "", {}},
      // Quotes and percent signs are data; a typed percent keeps its LIKE meaning.
      {"NOME", "Contendo", upper, "d'avila", {"2"}},
      {"NOME", "Contendo", same, "50%", {"3"}},
      {"NOME", "Contendo", same, "' OR 1=1 --", {}},
      {"NOME", "Iniciado", same, "%Lima", {"3"}},
      // A number column compares as numbers in every case mode: no case
      // function makes text of it ("2" > "10" as text).
      {"CODIGO", ">", upper, "10", {}},
      {"CODIGO", "<", upper, "10", {"1", "2", "3", "4", "5"}},
      {"CODIGO", ">", lower, "3", {"4", "5"}},
      {"CODIGO", "<", same, "10", {"1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    std::string statement;
    EXPECT_EQ(SearchCodes(c.column, c.op, c.mode, c.word, &statement), c.codes)
        << c.column << " " << c.op << " '" << c.word << "'";
    // The check that the word is absent from the statement runs only for words of four or more
    // characters. A short word such as "C" or "d" could turn up in the statement's own keywords or
    // column names. A word like "souza" or "' OR 1=1 --" must never appear, which shows that it
    // went in as a bound value.
    if (std::string(c.word).size() >= 4) {
      EXPECT_EQ(statement.find(c.word), std::string::npos) << "word in the statement: " << statement;
    }
  }
  // No case raises a message dialog, not even the empty word or the quoted ones.
  EXPECT_TRUE(Driver().Dialogs().empty());
}

TEST_F(PesquisaGlobal2Test, ConditionLineNamesTheColumnAndBindsTheWord) {
  std::string statement;
  SearchCodes("NOME", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "ana", &statement);
  // In upper mode the quoted column is wrapped in UPPER, and the word is the :PALAVRA_PESQUISA
  // parameter. The condition line sits between the two marker lines.
  EXPECT_NE(statement.find("/* Clausula WHERE */\r\nWHERE UPPER(\"NOME\") LIKE :PALAVRA_PESQUISA\r\n"
                           "/* Clausula ORDER BY */"),
            std::string::npos)
      << statement;
}

TEST_F(PesquisaGlobal2Test, SortingKeepsTheConditionAndSearchingKeepsTheSort) {
  Codes after_sort, after_second_search;
  std::string statement;
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    SelectSearch("CIDADE", "Contendo");
    TypeWord("a");
    Driver().Click(dialog_->B_Pesquisa);
    // The handler is called directly with a column name, as a grid title click would call it.
    dialog_->DBGrid1TitleClick("NOME");
    after_sort = ColumnTexts(*dialog_->Query, "CODIGO");
    // A second search replaces the condition and keeps the sort.
    TypeWord("cur");
    Driver().Click(dialog_->B_Pesquisa);
    // Sorting by CODIGO and then by NOME has to leave only the last sort in the statement.
    dialog_->DBGrid1TitleClick("CODIGO");
    dialog_->DBGrid1TitleClick("NOME");
    after_second_search = ColumnTexts(*dialog_->Query, "CODIGO");
    statement = dialog_->Query->SQL().Text();
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open("SELECT CODIGO, NOME, CIDADE FROM KELDO.PESSOA_TESTE ORDER BY CODIGO DESC", 1, 2, 1, pgWordSearch);
  // Every city holds an "A": all five, by name.
  EXPECT_EQ(after_sort, (Codes{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(after_second_search, (Codes{"1", "3"}));
  // Neither search word ever appears in the statement text, and the second condition replaces the
  // first instead of adding a second WHERE UPPER.
  EXPECT_EQ(statement.find("cur"), std::string::npos);
  EXPECT_EQ(statement.find("WHERE UPPER"), statement.rfind("WHERE UPPER"));
  EXPECT_NE(statement.find("/* Clausula ORDER BY */\r\nORDER BY \"NOME\""), std::string::npos) << statement;
}

// The name is not a column, so the title click throws EDatabaseError, and the statement read
// before and after it is the same.
TEST_F(PesquisaGlobal2Test, TitleClickRefusesANameThatIsNoColumn) {
  std::string before, after;
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    before = dialog_->Query->SQL().Text();
    EXPECT_THROW(dialog_->DBGrid1TitleClick("NOME\" DESC, (SELECT 1 FROM DUAL) --"), EDatabaseError);
    after = dialog_->Query->SQL().Text();
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open(kPeople, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(before, after);
}

TEST_F(PesquisaGlobal2Test, OpenReturnsTheCurrentRowsColumnOrNull) {
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    dialog_->Query->Locate("CODIGO", Variant(int64_t{4}));
    Driver().Click(dialog_->B_OK);
  });
  // With 2 as the second argument, Open returned the NOME of the located row 4. After the showing
  // its query is closed.
  EXPECT_EQ(dialog_->Open(kPeople, 2, 2, 1, pgWordSearch).AsString(), "DANIEL ROCHA");
  EXPECT_FALSE(dialog_->Query->Active());

  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    TypeWord("zz");
    Driver().PressKey(VK_ESCAPE);
  });
  // Escape gives a null Variant even after a word was typed.
  EXPECT_TRUE(dialog_->Open(kPeople, 2, 2, 1, pgWordSearch).IsNull());

  // The word stays for the next use; the second Open starts from its own statement.
  std::string word, statement;
  bool panel = true;
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    word = dialog_->Word_Search->Text();
    statement = dialog_->Query->SQL().Text();
    panel = dialog_->Panel1->Visible();
    Driver().PressKey(VK_ESCAPE);
  });
  // In pgSingle mode the search panel is hidden and the search menu item is disabled.
  dialog_->Open(kPeople, 1, 1, 1, pgSingle);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(dialog_->Pesquisar1->Enabled());
  // This showing starts from kPeople wrapped in SELECT * FROM ( ... ) with both marker lines
  // empty. So the earlier "zz" is kept in the word field but not applied to the statement.
  EXPECT_EQ(statement, std::string("SELECT * FROM (\r\n") + kPeople +
                           "\r\n)\r\n/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\n");
  EXPECT_EQ(word, "zz");
}

TEST_F(PesquisaGlobal2Test, EnterOnTheSearchPanelSearchesAndF3SearchesAnywhere) {
  Codes after_enter, after_f3;
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    SelectSearch("NOME", "Iniciado");
    // "b" with Enter on the search panel lists only code 2, and "c" with F3 lists only code 3.
    after_enter = SearchWord("b", VK_RETURN);
    after_f3 = SearchWord("c", VK_F3);
    Driver().PressKey(VK_ESCAPE);
  });
  dialog_->Open(kPeople, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(after_enter, (Codes{"2"}));
  EXPECT_EQ(after_f3, (Codes{"3"}));
}

TEST_F(PesquisaGlobal2Test, EnterSearchesMovesToTheGridAndThereConfirms) {
  bool grid_focused = false;
  Codes sorted;
  Driver().ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm& form) {
    Driver().Select(dialog_->ComboBox1, "CIDADE");
    TypeWord("curitiba");
    Driver().PressKey(VK_RETURN);
    // Enter in the word field searches and then moves the focus to the grid. A second Enter, once
    // the focus is in the grid, confirms.
    grid_focused = form.ActiveControl() == dialog_->DBGrid1;
    // Title index 1 is the NOME title. It sorts the two Curitiba rows by name: Ana Souza (1)
    // before Carla 50% Lima (3). Last() then focuses code 3.
    dialog_->DBGrid1->UserTitleClick(1);  // the NOME title
    sorted = ColumnTexts(*dialog_->Query, "CODIGO");
    dialog_->Query->Last();
    Driver().PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog_->Open("SELECT CODIGO, NOME, CIDADE FROM KELDO.PESSOA_TESTE ORDER BY CODIGO DESC", 2, 2, 1,
                          pgWordSearch)
                .AsString(),
            "Carla 50% Lima");
  EXPECT_TRUE(grid_focused);
  EXPECT_EQ(sorted, (Codes{"1", "3"}));
}

TEST_F(PesquisaGlobal2Test, AnErrorOfTheFirstOpeningReachesTheCaller) {
  // A failure while opening the statement the first time is not caught inside Open but reaches the
  // caller as EDatabaseError.
  EXPECT_THROW(dialog_->Open("SELECT NADA FROM KELDO.NAO_EXISTE", 1, 1, 1, pgWordSearch), EDatabaseError);
}

}  // namespace
}  // namespace keldo::testing
