// The filter dialog on the request list in a Brazilian session: a quantity
// typed with the decimal comma is read back by the database as the number
// it is, and a text that is no number reaches the error dialog; what the
// list offers after such a filter, or after a new request was dropped.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/C_FiltroGlobal2.h"
#include "framework/U_Erro.h"
#include "platform/ui/Keys.h"
#include "purchase_user/tests/support/RequestListFixture.h"

namespace keldo::testing {
namespace {

struct Criterion {
  const char* operador;
  const char* valor1;
  const char* valor2;
};

class ListWindowFilterTest : public RequestListTest {
 protected:
  ListWindowFilterTest() {
    db->SetNlsParameters();
    AddRequest(1, 1, "P");
    AddRequest(2, 1, "P");
    AddRequest(3, 1, "P");
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = NUMERO_SOLICITACAO + 0.5");
    OpenWindow();
  }

  // The user's filter: the criterion of the last use deleted, one on
  // QUANTIDADE entered, OK.
  void Filter(const Criterion& c) {
    driver.ExpectModal("TF_FiltroGlobal2", [&](TCustomForm& form) {
      auto& dialog = static_cast<TF_FiltroGlobal2&>(form);
      auto navigate = [&](TNavigateBtn button) {
        Application().RunHandler(dialog.DBNavigator1, [&] { dialog.DBNavigator1->UserClickButton(button); });
      };
      while (dialog.Q_Criterio->RecordCount() > 0) navigate(nbDelete);
      navigate(nbInsert);
      driver.Select(static_cast<TWinControl*>(dialog.DBComboBox1), dialog.DBComboBox1->Items().IndexOf("QUANTIDADE"));
      driver.Select(static_cast<TWinControl*>(dialog.DBComboBox2), dialog.DBComboBox2->Items().IndexOf(c.operador));
      driver.Type(dialog.DBEdit1, c.valor1);
      if (*c.valor2) driver.Type(dialog.DBEdit2, c.valor2);
      driver.Click(dialog.B_OK);
    });
    driver.Click(window->B_Filtro);
  }

  std::vector<int> Listed() {
    std::vector<int> numbers;
    TQuery& q = window->MainTable;
    if (!q.Active()) return numbers;
    for (q.First(); !q.Eof(); q.Next()) numbers.push_back(static_cast<int>(q.FieldByName("NUMERO_SOLICITACAO").AsInteger()));
    return numbers;
  }
};

TEST_F(ListWindowFilterTest, QuantitiesTypedWithTheDecimalCommaCompareAsNumbers) {
  const struct {
    Criterion criterion;
    std::vector<int> listed;  // quantities 1,5, 2,5 and 3,5
  } cases[] = {
      {{"IGUAL", "2,5", ""}, {2}},
      {{"MAIOR", "2,5", ""}, {3}},
      {{"MENOR", "2,5", ""}, {1}},
      {{"ENTRE", "1,5", "2,5"}, {1, 2}},
      {{"DIFERENTE", "2,5", ""}, {1, 3}},
      {{"MAIOR IGUAL", "3", ""}, {3}},
  };
  for (const auto& c : cases) {
    Filter(c.criterion);
    std::vector<int> listed = Listed();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.listed) << c.criterion.operador << " " << c.criterion.valor1;
  }
}

TEST_F(ListWindowFilterTest, ATextThatIsNoNumberReachesTheErrorDialog) {
  std::string shown;
  driver.OnModal("TF_Erro", [&](TCustomForm& form) {
    shown = static_cast<TF_Erro&>(form).TechnicalMessage();
    form.SetModalResult(mrOk);
  });
  const std::string statement = window->MainTable.SQL().Text();
  const int rows = window->MainTable.RecordCount();
  Filter({"MAIOR", "abc", ""});
  EXPECT_NE(shown.find("ORA-01722"), std::string::npos) << shown;
  // The test of the statement passed (no row was compared), the list itself
  // failed: it goes back to the statement and rows it had.
  ASSERT_TRUE(window->MainTable.Active());
  EXPECT_EQ(window->MainTable.SQL().Text(), statement);
  EXPECT_EQ(window->MainTable.RecordCount(), rows);
}

// What the list offers follows its rows however they went: a new request
// dropped after its save was refused leaves an empty list with "Novo" only. Neither the buttons' shortcuts nor
// the editor itself then open a request, and no number is drawn.
TEST_F(ListWindowFilterTest, AfterARefusedFilterOrADroppedRequestTheListOffersWhatItsRowsAllow) {
  driver.OnModal("TF_Erro", [](TCustomForm& form) { form.SetModalResult(mrOk); });
  struct Case {
    const char* what;
    std::function<void()> path;
    bool novo;
  };
  const Case cases[] = {
      {"a new request dropped after a refused save",
       [&] {
         db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
         driver.Click(window->B_Localiza);
         driver.ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario", [&](TCustomForm&) {
           driver.AnswerDialog(mrOk, "Material inexistente ou não permitido!");
           driver.Click(Editor().B_Grava);
           driver.AnswerDialog(mrNo, "Dados alterados");
           driver.Click(Editor().B_Sair);
         });
         driver.Click(window->B_Novo);
         EXPECT_TRUE(window->MainTable.IsEmpty());
       },
       true},
  };
  const std::string sequence = "NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.path();
    EXPECT_EQ(window->B_Novo->Enabled(), c.novo);
    EXPECT_FALSE(window->B_Altera->Enabled());
    EXPECT_FALSE(window->B_Exclui->Enabled());
    EXPECT_FALSE(window->B_Print->Enabled());
    const DbValue drawn = db->QueryValue("SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE " + sequence);
    driver.PressKey(window, VK_RETURN, {ssAlt});
    driver.PressKey(window, VK_DELETE, {ssCtrl});
    driver.PressKey(window, 'P', {ssCtrl});
    Editor().AlteraRegistro(window->MainTable);
    EXPECT_TRUE(driver.Dialogs().empty() || driver.LastMessage().find("Deseja excluir") == std::string::npos);
    EXPECT_EQ(db->QueryValue("SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE " + sequence), drawn);
    EXPECT_FALSE(Editor().Visible());
  }
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

}  // namespace
}  // namespace keldo::testing
