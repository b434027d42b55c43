// The filter dialog, driven through its navigator and the rows of its control
// grid: criteria of every operator become a bound WHERE part between the
// marker lines, the sort part stays last, dates are read in the dd/mm/yyyy
// form, and refusals keep the list as it was.
#include "framework/C_FiltroGlobal2.h"

#include <functional>
#include <map>

#include "framework/tests/support/DialogTestFixture.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo::testing {
namespace {

struct Criterion {
  std::string conector, campo, operador, valor1, valor2;
};

class FiltroGlobal2Test : public DialogTestFixture {
 protected:
  void SetUp() override {
    DialogTestFixture::SetUp();
    list_ = std::make_unique<TQuery>();
    list_->SetDatabaseName(kDatabaseName);
    list_->SQL() = {"SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE",
                    "/* Clausula ORDER BY */", "ORDER BY CODIGO DESC"};
    list_->Open();
  }
  void TearDown() override {
    list_.reset();
    DialogTestFixture::TearDown();
  }
  // The navigator's button, as the user clicks it.
  void ClickNavigator(TF_FiltroGlobal2& dialog, TNavigateBtn button) {
    TDBNavigator* navigator = dialog.DBNavigator1;
    if (!navigator->Showing()) throw EUiTestError("the navigator is not showing");
    Application().RunHandler(navigator, [&] { navigator->UserClickButton(button); });
  }
  // Picks the item from the list when it is one, else types the text. The
  // pick goes through the control's own UserSelect (as the desktop's does),
  // which puts the row into edit state before the choice lands.
  void Choose(TDBComboBox* combo, const std::string& text) {
    const int index = combo->Items().IndexOf(text);
    if (index >= 0) {
      Driver().Select(static_cast<TWinControl*>(combo), index);
    } else {
      Driver().Type(combo, text);
    }
  }
  // A new criterion from the navigator, filled in its row of the control
  // grid.
  void EnterCriterion(TF_FiltroGlobal2& dialog, const Criterion& c) {
    ClickNavigator(dialog, nbInsert);
    if (c.conector != "E") Choose(dialog.DBComboBox3, c.conector);
    Choose(dialog.DBComboBox1, c.campo);
    Choose(dialog.DBComboBox2, c.operador);
    if (!c.valor1.empty()) Driver().Type(dialog.DBEdit1, c.valor1);
    if (!c.valor2.empty()) Driver().Type(dialog.DBEdit2, c.valor2);
  }
  // One use of the dialog: the user enters the criteria and confirms (or
  // cancels); the dialog is released afterwards, as the list window does.
  bool Filter(const std::vector<Criterion>& criteria, TModalResult answer = mrOk) {
    return UseDialog([&](TF_FiltroGlobal2& dialog) {
      // The navigator inserts above the current row: last one first, so
      // that the rows stand in the listed order.
      for (auto c = criteria.rbegin(); c != criteria.rend(); ++c) EnterCriterion(dialog, *c);
      Driver().Click(answer == mrOk ? dialog.B_OK : dialog.B_Cancela);
    });
  }
  // The same with the user's own actions.
  bool UseDialog(const std::function<void(TF_FiltroGlobal2&)>& user) {
    auto* dialog = Create<TF_FiltroGlobal2>(&Application());
    Driver().ExpectModal("TF_FiltroGlobal2", [&](TCustomForm&) { user(*dialog); });
    bool ok = false;
    try {
      dialog->Filtro(*list_);
      ok = dialog->OK;
      criteria_kept_ = dialog->Q_Criterio->RecordCount();
    } catch (const EAbort&) {
    }
    dialog->Free();
    return ok;
  }
  Codes Listed() { return ColumnTexts(*list_, "CODIGO"); }
  std::unique_ptr<TQuery> list_;
  int criteria_kept_ = -1;
};

TEST_F(FiltroGlobal2Test, EveryOperatorFiltersWithBoundValues) {
  struct Case {
    Criterion criterion;
    Codes codes;
  };
  const Case cases[] = {
      {{"E", "CIDADE", "IGUAL", "Curitiba", ""}, {"3", "1"}},
      {{"E", "CODIGO", "IGUAL", " 4 ", ""}, {"4"}},
      {{"E", "CODIGO", "DIFERENTE", "4", ""}, {"5", "3", "2", "1"}},
      {{"E", "CODIGO", "MAIOR", "3", ""}, {"5", "4"}},
      {{"E", "CODIGO", "MAIOR IGUAL", "3", ""}, {"5", "4", "3"}},
      {{"E", "CODIGO", "MENOR", "3", ""}, {"2", "1"}},
      {{"E", "CODIGO", "MENOR IGUAL", "3", ""}, {"3", "2", "1"}},
      {{"E", "NOME", "INICIADO", "Bruno", ""}, {"2"}},
      {{"E", "NOME", "FINALIZADO", "prado", ""}, {"5"}},
      {{"E", "NOME", "CONTENDO", "50%", ""}, {"3"}},
      {{"E", "NOME", "IGUAL", "Bruno D'Avila", ""}, {"2"}},
      {{"E", "CODIGO", "ENTRE", "2", "4"}, {"4", "3", "2"}},
      {{"E", "CODIGO", "DENTRO", "1, 3,5", ""}, {"5", "3", "1"}},
      {{"E", "CIDADE", "DENTRO", "'Londrina', 'Cascavel'", ""}, {"5", "2"}},
      {{"E", "CIDADE", "NULO", "Curitiba", "x"}, {}},
      {{"E", "NASCIMENTO", "IGUAL", "01/01/1991", ""}, {"2"}},
      {{"E", "NASCIMENTO", "MAIOR", "31/12/1991", ""}, {"5", "4", "3"}},
      {{"E", "NASCIMENTO", "ENTRE", "01/06/1990", "01/06/1992"}, {"3", "2"}},
      {{"E", "NASCIMENTO", "DENTRO", "01/01/1990,01/01/1992", ""}, {"3", "1"}},
      // SQL typed into a value is only a value.
      {{"E", "NOME", "IGUAL", "x' OR '1' = '1", ""}, {}},
      {{"E", "NOME", "DENTRO", "1) OR (1 = 1", ""}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Filter({c.criterion})) << c.criterion.campo << " " << c.criterion.operador;
    EXPECT_EQ(Listed(), c.codes) << c.criterion.campo << " " << c.criterion.operador << " " << c.criterion.valor1;
    const std::string text = list_->SQL().Text();
    if (c.criterion.valor1.size() > 3) {
      EXPECT_EQ(text.find(c.criterion.valor1), std::string::npos) << text;
    }
    // The sort part stays last, the condition sits before it, once.
    EXPECT_EQ(text.find("/* Clausula WHERE */"), text.rfind("/* Clausula WHERE */"));
    EXPECT_LT(text.find("/* Clausula WHERE */"), text.find("/* Clausula ORDER BY */"));
    EXPECT_EQ(text.substr(text.size() - 22), "ORDER BY CODIGO DESC\r\n");
  }
  EXPECT_TRUE(Driver().Dialogs().empty());
}

// A stored date carries its time of day: a date typed into a criterion
// names the whole day. People 2 and 4 were born at 18:00.
TEST_F(FiltroGlobal2Test, ADateCriterionMeansWholeDays) {
  Db().Exec("UPDATE KELDO__PESSOA_TESTE SET NASCIMENTO = NASCIMENTO + 0.75 WHERE CODIGO IN (2, 4)");
  struct Case {
    Criterion criterion;
    Codes codes;
  };
  const Case cases[] = {
      {{"E", "NASCIMENTO", "IGUAL", "01/01/1991", ""}, {"2"}},
      {{"E", "NASCIMENTO", "DIFERENTE", "01/01/1991", ""}, {"5", "4", "3", "1"}},
      {{"E", "NASCIMENTO", "ENTRE", "01/01/1990", "01/01/1991"}, {"2", "1"}},
      {{"E", "NASCIMENTO", "MAIOR", "01/01/1991", ""}, {"5", "4", "3"}},
      {{"E", "NASCIMENTO", "MAIOR IGUAL", "01/01/1993", ""}, {"5", "4"}},
      {{"E", "NASCIMENTO", "MENOR", "01/01/1993", ""}, {"3", "2", "1"}},
      {{"E", "NASCIMENTO", "MENOR IGUAL", "01/01/1993", ""}, {"4", "3", "2", "1"}},
      {{"E", "NASCIMENTO", "DENTRO", "01/01/1991,01/01/1993", ""}, {"4", "2"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Filter({c.criterion})) << c.criterion.operador;
    EXPECT_EQ(Listed(), c.codes) << c.criterion.operador << " " << c.criterion.valor1;
  }
  EXPECT_TRUE(Driver().Dialogs().empty());
}

TEST_F(FiltroGlobal2Test, CriterionLinesJoinWithTheirConnectors) {
  ASSERT_TRUE(Filter({{"OU", "CIDADE", "IGUAL", "Curitiba", ""},
                      {"OU", "CIDADE", "IGUAL", "Londrina", ""},
                      {"E", "CODIGO", "MENOR", "3", ""}}));
  // AND binds tighter: Curitiba, or Londrina with a code under 3.
  EXPECT_EQ(Listed(), (Codes{"3", "2", "1"}));
  EXPECT_EQ(list_->SQL().Text(),
            "SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE\r\n"
            "/* Clausula WHERE */\r\nWHERE \r\n"
            "  \"CIDADE\" = :FILTRO_1\r\n"
            "OR  \"CIDADE\" = :FILTRO_2\r\n"
            "AND  \"CODIGO\" < :FILTRO_3\r\n"
            "/* Clausula ORDER BY */\r\nORDER BY CODIGO DESC\r\n");
}

TEST_F(FiltroGlobal2Test, ASecondFilterReplacesTheFirstAndNoneRemovesIt) {
  ASSERT_TRUE(Filter({{"E", "CIDADE", "IGUAL", "Curitiba", ""}}));
  ASSERT_TRUE(Filter({{"E", "CODIGO", "MAIOR", "3", ""}}));
  EXPECT_EQ(Listed(), (Codes{"5", "4"}));
  ASSERT_TRUE(Filter({}));
  EXPECT_EQ(Listed(), (Codes{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(list_->SQL().Text(),
            "SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE\r\n"
            "/* Clausula ORDER BY */\r\nORDER BY CODIGO DESC\r\n");
}

TEST_F(FiltroGlobal2Test, DatesOutOfTheShortFormAreRefused) {
  ASSERT_TRUE(Filter({{"E", "CIDADE", "IGUAL", "Curitiba", ""}}));
  const std::string before = list_->SQL().Text();
  for (const char* date : {"1991-01-01", "1/1/1991", "32/01/1991", "01/01/91", "amanhã"}) {
    Driver().AnswerDialog(mrOk, "Data Inválida!");
    EXPECT_FALSE(Filter({{"E", "NASCIMENTO", "IGUAL", date, ""}})) << date;
    EXPECT_EQ(list_->SQL().Text(), before);
    EXPECT_EQ(Listed(), (Codes{"3", "1"}));
  }
  // The LIKE forms add their percent signs first: never a date.
  Driver().AnswerDialog(mrOk, "Data Inválida!");
  EXPECT_FALSE(Filter({{"E", "NASCIMENTO", "INICIADO", "01/01/1991", ""}}));
  // ENTRE needs both values to be dates.
  Driver().AnswerDialog(mrOk, "Data Inválida!");
  EXPECT_FALSE(Filter({{"E", "NASCIMENTO", "ENTRE", "01/01/1991", ""}}));
  EXPECT_EQ(Driver().Dialogs().size(), 7u);
  EXPECT_EQ(Driver().Dialogs()[0].dialog.text, "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
  EXPECT_EQ(Driver().Dialogs()[0].dialog.kind, mtError);
}

TEST_F(FiltroGlobal2Test, ARefusedStatementOrCriterionKeepsTheList) {
  list_->Close();
  list_->SQL() = {"SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE WHERE ATIVO = 1"};
  list_->Open();
  const std::string before = list_->SQL().Text();
  Driver().AnswerDialog(mrOk, "Erro no Critério de Seleção!");
  EXPECT_FALSE(Filter({{"E", "CODIGO", "MAIOR", "1", ""}}));
  EXPECT_EQ(list_->SQL().Text(), before);
  EXPECT_EQ(Listed(), (Codes{"1", "2", "4"}));
  // A column or operator that is not the dialog's is refused the same way.
  Driver().AnswerDialog(mrOk, "Erro no Critério de Seleção!");
  EXPECT_FALSE(Filter({{"E", "1=1 OR CODIGO", "IGUAL", "1", ""}}));
  Driver().AnswerDialog(mrOk, "Erro no Critério de Seleção!");
  EXPECT_FALSE(Filter({{"E", "CODIGO", "= 1 OR 1 =", "1", ""}}));
  EXPECT_EQ(list_->SQL().Text(), before);
  ASSERT_EQ(Driver().Dialogs().size(), 3u);
  EXPECT_EQ(Driver().Dialogs()[2].dialog.kind, mtError);
}

TEST_F(FiltroGlobal2Test, CancelChangesNothing) {
  ASSERT_TRUE(Filter({{"E", "CIDADE", "IGUAL", "Curitiba", ""}}));
  const std::string before = list_->SQL().Text();
  EXPECT_FALSE(Filter({{"E", "CODIGO", "IGUAL", "2", ""}}, mrCancel));
  EXPECT_EQ(list_->SQL().Text(), before);
  EXPECT_EQ(Listed(), (Codes{"3", "1"}));
}

TEST_F(FiltroGlobal2Test, ListParametersKeepTheirValues) {
  list_->Close();
  list_->SQL() = {"SELECT * FROM (SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE",
                  "WHERE ATIVO = :ATIVO) X", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY CODIGO"};
  list_->ParamByName("ATIVO").SetAsInteger(0);
  list_->Open();
  ASSERT_TRUE(Filter({{"E", "CODIGO", "MAIOR", "3", ""}}));
  EXPECT_EQ(Listed(), (Codes{"5"}));
  ASSERT_TRUE(Filter({{"E", "NOME", "CONTENDO", "a", ""}}));
  EXPECT_EQ(Listed(), (Codes{"3", "5"}));
  EXPECT_EQ(list_->ParamByName("ATIVO").AsInteger(), 0);
}

TEST_F(FiltroGlobal2Test, NewCriterionStartsWithItsDefaults) {
  std::string conector, operador, campo;
  EXPECT_FALSE(UseDialog([&](TF_FiltroGlobal2& dialog) {
    ClickNavigator(dialog, nbInsert);
    conector = dialog.DBComboBox3->Text();
    operador = dialog.DBComboBox2->Text();
    campo = dialog.DBComboBox1->Text();
    Driver().Click(dialog.B_Cancela);
  }));
  EXPECT_EQ(conector, "E");
  EXPECT_EQ(operador, "IGUAL");
  EXPECT_EQ(campo, "CODIGO");
}

TEST_F(FiltroGlobal2Test, CriteriaAreAddedEditedAndDeletedInTheControlGridRows) {
  std::vector<int> panels;
  std::map<std::string, int> drawn_at;  // text -> panel
  ASSERT_TRUE(UseDialog([&](TF_FiltroGlobal2& dialog) {
    ASSERT_EQ(dialog.DBCtrlGrid1->PanelCount(), 8);
    EXPECT_EQ(dialog.DBNavigator1->VisibleButtons(), (TButtonSet{nbInsert, nbDelete}));
    const Criterion rows[] = {{"E", "CIDADE", "IGUAL", "Curitiba", ""},
                              {"OU", "CIDADE", "IGUAL", "Maringá", ""},
                              {"E", "CODIGO", "MENOR", "3", ""}};
    // Each new criterion takes the row above the current one.
    for (const Criterion& c : rows) {
      EnterCriterion(dialog, c);
      panels.push_back(dialog.DBCtrlGrid1->PanelIndex());
    }
    // Choosing the Maringá row keeps the one being entered.
    Driver().Select(dialog.DBCtrlGrid1, 1);
    const int panel_height = dialog.DBCtrlGrid1->PanelHeight();
    for (const TDrawOp& op : Driver().Paint(dialog.DBCtrlGrid1)) {
      if (op.kind == TDrawOp::TextOut && !op.text.empty()) drawn_at[op.text] = op.rect.Top / panel_height;
    }
    // It goes without a confirmation (the strict driver would fail on one).
    ClickNavigator(dialog, nbDelete);
    // The Curitiba row, now the second, is changed in place.
    Driver().Select(dialog.DBCtrlGrid1, 1);
    Driver().Click(dialog.DBEdit1);
    Driver().PressKey(VK_HOME);
    Driver().PressKey(VK_END, {ssShift});
    Driver().TypeText("Londrina");
    Driver().Click(dialog.B_OK);
  }));
  EXPECT_EQ(panels, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(drawn_at["MENOR"], 0);
  EXPECT_EQ(drawn_at["OU"], 1);
  EXPECT_EQ(drawn_at["Maringá"], 1);
  EXPECT_EQ(drawn_at["Curitiba"], 2);
  EXPECT_EQ(criteria_kept_, 2);
  EXPECT_EQ(Listed(), (Codes{"2"}));
  EXPECT_EQ(list_->SQL().Text(),
            "SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE\r\n"
            "/* Clausula WHERE */\r\nWHERE \r\n"
            "  \"CODIGO\" < :FILTRO_1\r\n"
            "AND  \"CIDADE\" = :FILTRO_2\r\n"
            "/* Clausula ORDER BY */\r\nORDER BY CODIGO DESC\r\n");
  EXPECT_TRUE(Driver().Dialogs().empty());
}

TEST_F(FiltroGlobal2Test, ValueFieldsFollowTheOperator) {
  std::string valor1_after_igual, valor2_after_igual, valor2_typed_under_igual, valor1_after_nulo;
  bool valor1_locked_under_nulo = false, valor1_open_under_igual = true;
  EXPECT_FALSE(UseDialog([&](TF_FiltroGlobal2& dialog) {
    TQuery& criterion = *dialog.Q_Criterio;
    EnterCriterion(dialog, {"E", "CODIGO", "ENTRE", "1", "3"});
    // Leaving ENTRE empties the second value; it takes no typing then.
    Choose(dialog.DBComboBox2, "IGUAL");
    valor1_after_igual = criterion.FieldByName("VALOR1").AsString();
    valor2_after_igual = criterion.FieldByName("VALOR2").AsString();
    Driver().Type(dialog.DBEdit2, "9");
    Driver().Focus(dialog.DBEdit1);
    valor2_typed_under_igual = criterion.FieldByName("VALOR2").AsString();
    // NULO empties both and locks the first.
    Choose(dialog.DBComboBox2, "NULO");
    valor1_after_nulo = criterion.FieldByName("VALOR1").AsString();
    Driver().Click(dialog.DBEdit1);
    valor1_locked_under_nulo = dialog.DBEdit1->ReadOnly() && dialog.DBEdit1->Cursor() == crNo;
    Choose(dialog.DBComboBox2, "IGUAL");
    Driver().Click(dialog.DBEdit1);
    valor1_open_under_igual = !dialog.DBEdit1->ReadOnly() && dialog.DBEdit1->Cursor() == crIBeam;
    Driver().Click(dialog.B_Cancela);
  }));
  EXPECT_EQ(valor1_after_igual, "1");
  EXPECT_EQ(valor2_after_igual, "");
  EXPECT_EQ(valor2_typed_under_igual, "");
  EXPECT_EQ(valor1_after_nulo, "");
  EXPECT_TRUE(valor1_locked_under_nulo);
  EXPECT_TRUE(valor1_open_under_igual);
}

}  // namespace
}  // namespace keldo::testing
