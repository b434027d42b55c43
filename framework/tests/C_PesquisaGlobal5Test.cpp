// The search dialog of the second family: one matching row confirms at
// once, several make the first current and abort silently, ROWID stays out
// of sight, and the optional first sort.
#include "framework/C_PesquisaGlobal5.h"

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

using PesquisaGlobal5Test = SearchDialogTest<TF_PesquisaGlobal5>;

// The default mode is "Contendo", and a single match closes the dialog with mrOk from inside the
// key handler, before the callback returns. Open then gives 2, the CODIGO of that row. The empty
// Dialogs() list shows that the apostrophe in the word raised no message box.
TEST_F(PesquisaGlobal5Test, OneMatchingRowConfirmsAtOnce) {
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm& form) {
    EXPECT_EQ(dialog_->ComboBox2->Text(), "Contendo");
    TypeWord("d'avila");
    Driver().PressKey(VK_RETURN);  // the word field's own Enter: search
    EXPECT_EQ(form.ModalResult(), mrOk);
  });
  EXPECT_EQ(dialog_->Open(kPeople, 1, 2, 3, pgWordSearch, "").AsInteger(), 2);
  EXPECT_TRUE(Driver().Dialogs().empty());
}

TEST_F(PesquisaGlobal5Test, SeveralMatchingRowsAbortSilentlyOnTheFirst) {
  // This is an int so that it can hold the bool result of the focus comparison.
  int focus_left_in_word = 0;
  Codes listed;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm& form) {
    SelectSearch("CIDADE", "Iniciado");
    TypeWord("cu");
    // Moving to the last row before the search shows that the search, not the earlier position,
    // makes the first match current.
    dialog_->Query->Last();
    Driver().PressKey(VK_RETURN);
    // Codes 1 and 3 match, so mrNone stays set and the dialog remains open without any message.
    EXPECT_EQ(form.ModalResult(), mrNone);
    focus_left_in_word = form.ActiveControl() == dialog_->Word_Search;
    listed = ColumnTexts(*dialog_->Query, "CODIGO");
    // None found: the empty list stays.
    TypeWord("xyz");
    Driver().PressKey(VK_F3);
    EXPECT_TRUE(dialog_->Query->IsEmpty());
    EXPECT_EQ(form.ModalResult(), mrNone);
    TypeWord("cu");
    Driver().PressKey(VK_F3);
    // B_OK confirms the row that the F3 search left current, the first match, so Open returns 1
    // and not 3.
    Driver().Click(dialog_->B_OK);
  });
  EXPECT_EQ(dialog_->Open(kPeople, 1, 2, 3, pgWordSearch, "").AsInteger(), 1);
  EXPECT_EQ(listed, (Codes{"1", "3"}));
  EXPECT_TRUE(focus_left_in_word);
  EXPECT_TRUE(Driver().Dialogs().empty());
}

// In the default case mode a number column compares as numbers: "2" is
// not above "10" as it would be as text.
TEST_F(PesquisaGlobal5Test, ANumberColumnComparesAsNumbers) {
  // Under ">" nothing is above 10, and under "<" all five codes are below it. Compared as text,
  // "2" would be above "10".
  Codes above, below;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    SelectSearch("CODIGO", ">");
    above = SearchWord("10", VK_F3);
    Driver().Select(dialog_->ComboBox2, "<");
    below = SearchWord("10", VK_F3);
    // Open's result is not checked, since the test only looks at the lists gathered inside the
    // dialog.
    Driver().Click(dialog_->B_Cancela);
  });
  dialog_->Open(kPeople, 1, 2, 3, pgWordSearch, "");
  EXPECT_EQ(above, Codes{});
  EXPECT_EQ(below, (Codes{"1", "2", "3", "4", "5"}));
}

TEST_F(PesquisaGlobal5Test, SearchButtonFollowsTheWordButTheKeysSearchAlways) {
  // Each flag starts opposite to its expected value, so the checks fail if the modal callback
  // never runs.
  bool enabled_empty = true, enabled_typed = false;
  Codes by_key;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    dialog_->Word_Search->SetText("");
    enabled_empty = dialog_->B_Localiza->Enabled();
    Driver().Select(dialog_->ComboBox2, "Contendo");
    // F3 searches even while B_Localiza is disabled, and an empty word under LIKE lists all 5
    // rows.
    Driver().PressKey(VK_F3);  // an empty word with LIKE: every row
    by_key = ColumnTexts(*dialog_->Query, "CODIGO");
    TypeWord("x");
    enabled_typed = dialog_->B_Localiza->Enabled();
    // Escape cancels, so Open returns a null Variant.
    Driver().PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(dialog_->Open(kPeople, 1, 2, 3, pgWordSearch, "").IsNull());
  EXPECT_FALSE(enabled_empty);
  EXPECT_TRUE(enabled_typed);
  EXPECT_EQ(by_key.size(), 5u);
  EXPECT_EQ(dialog_->Tag(), 1);
}

// The statement begins with ROWID, so the field numbers count it: default field 3 is NOME (ROWID
// 1, CODIGO 2, NOME 3). ComboBox1 lists only CODIGO and NOME.
TEST_F(PesquisaGlobal5Test, RowidIsHiddenAndStillCountedByDefaultField) {
  std::vector<std::string> columns;
  std::string selected;
  // This starts true so that a callback that never runs cannot pass.
  bool rowid_visible = true;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    for (int i = 0; i < dialog_->ComboBox1->Items().Count(); ++i) columns.push_back(dialog_->ComboBox1->Items()[i]);
    selected = dialog_->ComboBox1->Text();
    // Field 0 is ROWID, the single entry of HiddenColumns().
    rowid_visible = dialog_->Query->Fields()[0].Visible();
    Driver().PressKey(VK_ESCAPE);
  });
  dialog_->Open("SELECT ROWID, CODIGO, NOME FROM KELDO.PESSOA_TESTE", 2, 3, 3, pgWordSearch, "");
  EXPECT_EQ(columns, (std::vector<std::string>{"CODIGO", "NOME"}));
  EXPECT_EQ(selected, "NOME");
  EXPECT_FALSE(rowid_visible);
  ASSERT_EQ(dialog_->HiddenColumns().size(), 1u);
}

// With pgSingle, Panel1 is hidden and there is no word field, so Enter confirms the current row.
TEST_F(PesquisaGlobal5Test, OrderFieldSortsAtOpeningAndSingleStyleHidesThePanel) {
  Codes listed;
  bool panel = true;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    listed = ColumnTexts(*dialog_->Query, "CODIGO");
    panel = dialog_->Panel1->Visible();
    dialog_->Query->Last();
    Driver().PressKey(VK_RETURN);  // no word field: Enter confirms
  });
  // The order field is passed with blanks around it and still sorts by CIDADE, giving 5, 1, 3, 2,
  // 4. The last row listed is code 4, and result field 2 yields its name.
  EXPECT_EQ(dialog_->Open(kPeople, 2, 2, 3, pgSingle, "  CIDADE ").AsString(), "DANIEL ROCHA");
  EXPECT_EQ(listed, (Codes{"5", "1", "3", "2", "4"}));
  EXPECT_FALSE(panel);
  EXPECT_EQ(dialog_->Tag(), 0);
}

}  // namespace
}  // namespace keldo::testing
