// The navigator's insert and delete, with and without the confirmation, and
// the control grid editing the record of its current panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::SetSql;

// The filter dialog's shape: criteria kept only in a query's cache, a
// navigator with insert and delete, eight panels of two fields.
class CriteriaTest : public testing::DataWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE CRIT (CAMPO VARCHAR2(30), VALOR1 VARCHAR2(40))");
    db.ExecNative("INSERT INTO CRIT VALUES ('CODIGO', '1'), ('NOME', 'A')");
    BuildWindow("SELECT CAMPO, VALOR1 FROM CRIT", true, 400, 300);
    navigator = MakeControl<TDBNavigator>(form, form, "DBNavigator1");
    navigator->SetDataSource(&source);
    navigator->SetVisibleButtons({nbInsert, nbDelete});
    navigator->SetConfirmDelete(false);
    ctrl_grid = MakeControl<TDBCtrlGrid>(form, form, "DBCtrlGrid1");
    ctrl_grid->SetBounds(0, 30, 300, 8 * 20);
    ctrl_grid->SetRowCount(8);
    ctrl_grid->SetDataSource(&source);
    campo = MakeControl<TDBEdit>(form, ctrl_grid, "DBEdit3");
    campo->SetBounds(2, 2, 100, 16);
    campo->SetDataSource(&source);
    campo->SetDataField("CAMPO");
    valor = MakeControl<TDBEdit>(form, ctrl_grid, "DBEdit1");
    valor->SetBounds(110, 2, 100, 16);
    valor->SetDataSource(&source);
    valor->SetDataField("VALOR1");
    other = MakeControl<TEdit>(form, form, "Other");
    query.Open();
    form->Show();
  }

  TDBNavigator* navigator = nullptr;
  TDBCtrlGrid* ctrl_grid = nullptr;
  TDBEdit* campo = nullptr;
  TDBEdit* valor = nullptr;
  TEdit* other = nullptr;
};

TEST_F(CriteriaTest, TheNavigatorInsertsAndDeletesWithoutAsking) {
  std::vector<TNavigateBtn> clicked;
  navigator->OnClick = [&](TObject*, TNavigateBtn button) { clicked.push_back(button); };
  EXPECT_TRUE(navigator->ButtonEnabled(nbInsert));
  EXPECT_TRUE(navigator->ButtonEnabled(nbDelete));
  EXPECT_FALSE(navigator->ButtonEnabled(nbPost));
  navigator->UserClickButton(nbInsert);
  EXPECT_EQ(query.State(), dsInsert);
  EXPECT_TRUE(navigator->ButtonEnabled(nbPost));
  query.FieldByName("CAMPO").SetAsString("DATA");
  query.Post();
  EXPECT_EQ(query.RecordCount(), 3);
  // No dialog is scripted: a confirmation would fail the strict driver.
  navigator->UserClickButton(nbDelete);
  navigator->UserClickButton(nbDelete);
  EXPECT_EQ(query.RecordCount(), 1);
  // A hidden button does nothing for the user; code still reaches it.
  navigator->UserClickButton(nbLast);
  navigator->BtnClick(nbFirst);
  EXPECT_EQ(clicked, (std::vector<TNavigateBtn>{nbInsert, nbDelete, nbDelete, nbFirst}));
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM CRIT"), "2");  // the cache only
}

TEST_F(CriteriaTest, DeletingAsksWhenConfirmationIsOn) {
  navigator->SetConfirmDelete(true);
  driver.AnswerDialog(mrCancel, "Excluir o registro?");
  navigator->UserClickButton(nbDelete);
  EXPECT_EQ(query.RecordCount(), 2);
  driver.AnswerDialog(mrOk, "Excluir o registro?");
  navigator->UserClickButton(nbDelete);
  EXPECT_EQ(query.RecordCount(), 1);
  driver.AnswerDialog(mrOk, "Excluir o registro?");
  navigator->UserClickButton(nbDelete);
  // Nothing to delete: the button does nothing and asks nothing.
  navigator->UserClickButton(nbDelete);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  EXPECT_FALSE(navigator->ButtonEnabled(nbDelete));
  EXPECT_TRUE(navigator->ButtonEnabled(nbInsert));
  query.Close();
  EXPECT_FALSE(navigator->ButtonEnabled(nbInsert));
}

TEST_F(CriteriaTest, TheControlGridEditsTheRecordOfTheCurrentPanel) {
  EXPECT_EQ(ctrl_grid->PanelCount(), 8);
  EXPECT_EQ(ctrl_grid->PanelHeight(), 20);
  EXPECT_EQ(ctrl_grid->PanelIndex(), 0);
  driver.Select(ctrl_grid, 1);
  EXPECT_EQ(query.RecNo(), 2);
  EXPECT_EQ(campo->Text(), "NOME");
  driver.Type(valor, "XYZ");
  // Choosing another panel writes what was typed into the record left.
  driver.Select(ctrl_grid, 0);
  EXPECT_EQ(query.RecNo(), 1);
  EXPECT_EQ(valor->Text(), "1");
  EXPECT_EQ(query.RecordValue(2, query.FieldByName("VALOR1")).AsString(), "XYZ");
  // An empty panel cannot be chosen.
  EXPECT_THROW(driver.Select(ctrl_grid, 5), EUiTestError);
  // Each panel shows its own record; the current one what its controls hold.
  driver.Type(campo, "ATIVO");
  auto ops = driver.Paint(ctrl_grid);
  auto drawn = [&](const std::string& text) {
    auto it = std::find_if(ops.begin(), ops.end(),
                           [&](const TDrawOp& op) { return op.kind == TDrawOp::TextOut && op.text == text; });
    return it == ops.end() ? -1 : it->rect.Top;
  };
  EXPECT_EQ(drawn("ATIVO"), 3);
  EXPECT_EQ(drawn("XYZ"), 23);
  EXPECT_EQ(drawn("CODIGO"), -1);
  // Ten records: the panels follow the current one down.
  driver.Focus(other);
  for (int i = 0; i < 8; ++i) {
    query.Append();
    query.FieldByName("CAMPO").SetAsString("C" + std::to_string(i));
    query.Post();
  }
  EXPECT_EQ(query.RecNo(), 10);
  EXPECT_EQ(ctrl_grid->TopRecNo(), 3);
  EXPECT_EQ(ctrl_grid->PanelIndex(), 7);
  query.First();
  EXPECT_EQ(ctrl_grid->TopRecNo(), 1);
}

TEST_F(CriteriaTest, ARowBeingInsertedHasItsOwnPanel) {
  auto drawn = [&](const std::string& text) {
    for (const TDrawOp& op : driver.Paint(ctrl_grid)) {
      if (op.kind == TDrawOp::TextOut && op.text == text) return op.rect.Top;
    }
    return -1;
  };
  driver.Select(ctrl_grid, 1);  // NOME
  query.Insert();
  EXPECT_EQ(ctrl_grid->PanelIndex(), 1);
  EXPECT_EQ(drawn("CODIGO"), 3);
  EXPECT_EQ(drawn("NOME"), 43);  // the row it precedes, one panel down
  EXPECT_EQ(ctrl_grid->PanelRecNo(2), 3);
  EXPECT_EQ(ctrl_grid->PanelRecNo(3), 0);
  // Left untouched for the row below, the new row goes and the row is chosen.
  driver.Select(ctrl_grid, 2);
  EXPECT_EQ(query.State(), dsBrowse);
  EXPECT_EQ(query.RecordCount(), 2);
  EXPECT_EQ(campo->Text(), "NOME");
  // Entered, it is posted in its place and the chosen row is still the one below.
  query.Insert();
  driver.Type(campo, "DATA");
  driver.Select(ctrl_grid, 2);
  EXPECT_EQ(query.RecordCount(), 3);
  EXPECT_EQ(query.RecNo(), 3);
  EXPECT_EQ(campo->Text(), "NOME");
  EXPECT_EQ(query.RecordValue(2, query.FieldByName("CAMPO")).AsString(), "DATA");
}

}  // namespace
}  // namespace keldo
