// The single-window bases as a user meets them: Enter moves on (a memo of
// the second family keeps it), Esc leaves, the consult window's locate and
// title-click sort; and the marker-line rewriting behind every sort.
#include <gmock/gmock.h>

#include "framework/C_Consult_Form5.h"
#include "framework/C_Form.h"
#include "framework/LibraryQueries.h"
#include "framework/SqlMarkers.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

namespace keldo {
namespace {

using testing::FrameworkTest;

// A descendant as business windows are laid out: controls in a panel.
template <class Base>
class TF_Entrada : public Base {
 public:
  // The Enter and Esc tests below expect the focus to pass Edit1, Memo1 and Edit2 in this order.
  explicit TF_Entrada(TComponent* owner) : Base(owner) {
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    Memo1 = MakeControl<TMemo>(this, this, "Memo1");
    Edit2 = MakeControl<TEdit>(this, this, "Edit2");
  }
  TEdit* Edit1;
  TMemo* Memo1;
  TEdit* Edit2;
};

class SingleFormTest : public FrameworkTest {};

// Shows the form and checks two Enter presses. From Edit1 the first must reach Memo1. In the memo
// the second either starts a new line or moves on to Edit2, as memo_keeps_enter says.
template <class Form>
void EnterRuleOf(UiTestDriver& driver, bool memo_keeps_enter) {
  auto* form = Create<Form>(&Application());
  form->Show();
  driver.Focus(form->Edit1);
  driver.PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->Memo1);
  driver.Type(form->Memo1, "a");
  driver.PressKey(VK_RETURN);
  if (memo_keeps_enter) {
    EXPECT_EQ(form->ActiveControl(), form->Memo1);
    // Two lines: the typed "a" and the one the Enter began.
    EXPECT_EQ(form->Memo1->Lines().Count(), 2);  // a new line started
  } else {
    EXPECT_EQ(form->ActiveControl(), form->Edit2);
    // The memo's text is still just "a", so the Enter added no line break before moving on.
    EXPECT_EQ(form->Memo1->Text(), "a");
  }
  form->Free();
}

// The first family moves on out of a memo as well; only TF_Single_Form5 lets the memo keep the
// Enter.
TEST_F(SingleFormTest, EnterMovesToTheNextControlAndOnlyTheSecondFamilysMemosKeepIt) {
  EnterRuleOf<TF_Entrada<TF_Single_Form>>(driver, false);
  EnterRuleOf<TF_Entrada<TF_Single_Form5>>(driver, true);
}

TEST_F(SingleFormTest, EscInAnyControlLeavesTheWindow) {
  auto check = [&](auto* form) {
    // The handler is registered before ShowModal and runs while the window is modal. Esc pressed
    // in an edit, not on a button, must end ShowModal with mrCancel.
    driver.ExpectModal(form->ClassName(), [&](TCustomForm&) {
      driver.Focus(form->Edit2);
      driver.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    form->Free();
  };
  check(Create<TF_Entrada<TF_Single_Form>>(&Application()));
  check(Create<TF_Entrada<TF_Single_Form5>>(&Application()));
}

// Each family has its own exit texts and hints. Only the consult window of the second family can
// be maximized, and its graph button starts hidden.
TEST_F(SingleFormTest, TheBasesCarryTheirOwnWording) {
  auto* first = Create<TF_Single_Form>(&Application());
  auto* second = Create<TF_Consult_Form5>(&Application());
  EXPECT_EQ(first->Caption(), "<Inserir um Título>");
  EXPECT_EQ(first->B_Sair->Hint(), "Cerra la pantalla");
  EXPECT_EQ(first->Sair1->Caption(), "&Salir");
  EXPECT_EQ(second->B_Sair->Caption(), "&Sair");
  EXPECT_EQ(second->B_Sair->Hint(), "Fechar a janela");
  EXPECT_EQ(second->Sair1->Caption(), "&Sair");
  EXPECT_FALSE(second->b_grafico->Visible());
  EXPECT_TRUE(second->BorderIcons().Contains(biMaximize));
  EXPECT_FALSE(first->BorderIcons().Contains(biMaximize));
  first->Free();
  second->Free();
}

// Consult window whose Edit1 counts how often it loses the focus, so the test can see the exit
// handling run.
class TF_Consulta : public TF_Consult_Form5 {
  KELDO_CLASS(TF_Consulta, TF_Consult_Form5)
  explicit TF_Consulta(TComponent* owner) : TF_Consult_Form5(owner) {
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    Edit1->OnExit = [this](TObject*) { ++exits; };
  }
  TEdit* Edit1;
  int exits = 0;
};

// Clicking B_Localiza while Edit1 has the focus leaves no active control, and Edit1's OnExit runs
// exactly once.
TEST_F(SingleFormTest, LocateTakesTheFocusAwayRunningTheExitHandling) {
  auto* form = Create<TF_Consulta>(&Application());
  form->Show();
  driver.Focus(form->Edit1);
  driver.Click(form->B_Localiza);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->exits, 1);
  form->Free();
}

// Two sorts in a row must leave one ORDER BY line, that of the last field, after the WHERE and
// ORDER BY markers. Each sort shows crSQLWait and then crDefault, four cursor changes in all. Code
// 1 is Gama, so Gama comes first when sorted by code.
TEST_F(SingleFormTest, ATitleClickSortsTheQueryOnceAndShowsTheWaitCursor) {
  AddCompany(2, "Beta");
  AddCompany(1, "Gama");
  AddCompany(3, "Alfa");
  auto* form = Create<TF_Consulta>(&Application());
  auto q = NewLibraryQuery();
  q->SQL() = {"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL", "  FROM KELDO_FIS.EMPRESA"};
  q->Open();
  form->SortQueryByField(*q, "RAZAO_SOCIAL");
  form->SortQueryByField(*q, "CODIGO_EMPRESA");
  EXPECT_EQ(q->SQL().Lines(), (TStringList{"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL", "  FROM KELDO_FIS.EMPRESA",
                                           kWhereMarker, kOrderByMarker, "ORDER BY \"CODIGO_EMPRESA\""}));
  ASSERT_TRUE(q->Active());
  EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL").AsString(), "Gama");
  EXPECT_EQ(driver.Cursors(), (std::vector<TCursor>{crSQLWait, crDefault, crSQLWait, crDefault}));
  // A failing sort still gives the cursor back.
  db->Exec("ALTER TABLE KELDO_FIS__EMPRESA RENAME TO EMPRESA_GONE");
  EXPECT_THROW(form->SortQueryByField(*q, "RAZAO_SOCIAL"), EDatabaseError);
  EXPECT_EQ(Screen().Cursor(), crDefault);
  form->Free();
}

// A consult window over a query shown in a DB grid whose title clicks sort.
class TF_ConsultaGrade : public TF_Consult_Form5 {
  // Consult window whose DBGrid over the companies sorts through CliqueTitulo when a title is
  // clicked.
  KELDO_CLASS(TF_ConsultaGrade, TF_Consult_Form5)
  explicit TF_ConsultaGrade(TComponent* owner) : TF_Consult_Form5(owner) {
    Q_Empresas = NewLibraryQuery();
    Q_Empresas->SQL() = {"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE", "  FROM KELDO_FIS.EMPRESA"};
    DS_Empresas = std::make_unique<TDataSource>(Q_Empresas.get());
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    DBGrid1 = MakeControl<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetBounds(0, 40, 400, 200);
    DBGrid1->SetDataSource(DS_Empresas.get());
    DBGrid1->OnTitleClick = [this](TColumn* Column) { CliqueTitulo(Column); };
  }
  // DS_Empresas and Q_Empresas are destroyed right after this body, while the grid, created with
  // the form as owner, may still be live. Detaching it first keeps it from pointing at a freed
  // data source.
  ~TF_ConsultaGrade() override { DBGrid1->SetDataSource(nullptr); }
  std::unique_ptr<TQuery> Q_Empresas;
  std::unique_ptr<TDataSource> DS_Empresas;
  TEdit* Edit1;
  TDBGrid* DBGrid1;
};

// With one row and three fields, Enter steps the selected column from 0 to 1, 2, then wraps to 0
// and 1. The focus stays in the grid.
TEST_F(SingleFormTest, EnterInADBGridMovesToTheNextColumnWrapping) {
  AddCompany(1, "Uma");
  auto* form = Create<TF_ConsultaGrade>(&Application());
  form->Q_Empresas->Open();
  form->Show();
  driver.Focus(form->DBGrid1);
  ASSERT_EQ(form->DBGrid1->FieldCount(), 3);
  std::vector<int> columns;
  for (int i = 0; i < 4; ++i) {
    driver.PressKey(VK_RETURN);
    columns.push_back(form->DBGrid1->SelectedIndex());
  }
  EXPECT_EQ(columns, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(form->ActiveControl(), form->DBGrid1);  // the focus stays in the grid
  form->Free();
}

// A window of either family with a grid-suite grid over the companies and
// an edit after it.
template <class Base>
class TF_GradeCx : public Base {
 public:
  explicit TF_GradeCx(TComponent* owner) : Base(owner) {
    Q_Empresas = NewLibraryQuery();
    Q_Empresas->SQL() = {"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE", "  FROM KELDO_FIS.EMPRESA",
                         " ORDER BY CODIGO_EMPRESA"};
    DS_Empresas = std::make_unique<TDataSource>(Q_Empresas.get());
    cxGrid1 = MakeControl<TcxGrid>(this, this, "cxGrid1");
    cxGrid1->SetBounds(0, 40, 400, 200);
    // The columns are named after the view plus their field, one per company field.
    View = cxGrid1->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");
    View->DataController().SetDataSource(DS_Empresas.get());
    for (const char* field : {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CIDADE"}) {
      View->CreateColumn(std::string("cxGrid1DBTableView1") + field)->SetFieldName(field);
    }
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
  }
  // Detached for the same reason as in TF_ConsultaGrade: the view must not outlive the data source
  // it points at.
  ~TF_GradeCx() override { View->DataController().SetDataSource(nullptr); }
  std::unique_ptr<TQuery> Q_Empresas;
  std::unique_ptr<TDataSource> DS_Empresas;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* View;
  TEdit* Edit1;
};

// Enter in a grid-suite grid that goes from cell to cell: the grid moves,
// the window leaves the focus there; a grid that does not keeps the rule
// for other controls.
template <class Form>
void GridEnterRuleOf(UiTestDriver& driver) {
  // Both view settings are checked. The loop stops pressing Enter once the focus has left the
  // grid, so the second setting makes a single press.
  for (const bool cell_to_cell : {true, false}) {
    SCOPED_TRACE(cell_to_cell);
    auto* form = Create<Form>(&Application());
    form->View->OptionsBehavior.GoToNextCellOnEnter = cell_to_cell;
    form->Q_Empresas->Open();
    form->Show();
    driver.Focus(form->cxGrid1);
    std::vector<std::pair<int, int>> cells;  // (row, column)
    for (int i = 0; i < 3 && form->ActiveControl() == form->cxGrid1; ++i) {
      driver.PressKey(VK_RETURN);
      cells.emplace_back(form->View->Controller().FocusedRowIndex(),
                         form->View->Controller().FocusedColumn()->Index());
    }
    if (cell_to_cell) {
      // Starting on cell (0,0) of two rows: (0,1), then (0,2), then the wrap to the first column
      // of row 1.
      EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}}));
      EXPECT_EQ(form->ActiveControl(), form->cxGrid1);
    } else {
      // Without cell-to-cell movement the grid follows the window's rule, and Enter moves the
      // focus on to Edit1.
      EXPECT_EQ(form->ActiveControl(), form->Edit1);
    }
    form->Free();
  }
}

TEST_F(SingleFormTest, EnterInAGridSuiteGridGoesFromCellToCellWhenItsViewDoes) {
  AddCompany(1, "Uma");
  AddCompany(2, "Duas");
  GridEnterRuleOf<TF_GradeCx<TF_Single_Form>>(driver);
  GridEnterRuleOf<TF_GradeCx<TF_Single_Form5>>(driver);
}

// Column 1 sorts by RAZAO_SOCIAL, putting Alfa first. Column 0 then sorts by code, and its ORDER
// BY replaces the first one instead of adding to it.
TEST_F(SingleFormTest, TitleClicksOnTwoColumnsLeaveOneSortPart) {
  AddCompany(2, "Beta");
  AddCompany(1, "Gama");
  AddCompany(3, "Alfa");
  auto* form = Create<TF_ConsultaGrade>(&Application());
  form->Q_Empresas->Open();
  form->Show();
  Application().RunHandler(form, [&] { form->DBGrid1->UserTitleClick(1); });
  EXPECT_EQ(form->Q_Empresas->FieldByName("RAZAO_SOCIAL").AsString(), "Alfa");
  Application().RunHandler(form, [&] { form->DBGrid1->UserTitleClick(0); });
  EXPECT_EQ(form->Q_Empresas->SQL().Lines(),
            (TStringList{"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE", "  FROM KELDO_FIS.EMPRESA", kWhereMarker,
                         kOrderByMarker, "ORDER BY \"CODIGO_EMPRESA\""}));
  EXPECT_TRUE(form->Q_Empresas->Active());
  EXPECT_EQ(form->Q_Empresas->FieldByName("RAZAO_SOCIAL").AsString(), "Gama");
  form->Free();
}

// WithSortPart replaces the last sort part whole. The two rules differ only in when a new WHERE
// marker is added before the ORDER BY marker.
TEST(SqlMarkersTest, TheSortPartIsReplacedWholeByEitherRule) {
  using R = WhereMarkerRule;
  struct Case {
    TStringList before;
    R rule;
    TStringList after;
  };
  // Built once; every case expects this line as the statement's last.
  const std::string order = OrderByLine("NOME");
  const Case cases[] = {
      // No markers: the WHERE marker first, so that a filter lands before the sort.
      {{"SELECT *", "FROM T"}, R::WhenNoSortPart, {"SELECT *", "FROM T", kWhereMarker, kOrderByMarker, order}},
      {{"SELECT *", "FROM T"}, R::WhenNoWhereMarker, {"SELECT *", "FROM T", kWhereMarker, kOrderByMarker, order}},
      // A sort part and its filter: the filter stays, the sort is replaced.
      {{"SELECT *", kWhereMarker, "WHERE A = :A", kOrderByMarker, "ORDER BY \"X\""},
       R::WhenNoSortPart,
       {"SELECT *", kWhereMarker, "WHERE A = :A", kOrderByMarker, order}},
      // Where the rules differ: a WHERE marker without a sort part...
      {{"SELECT *", kWhereMarker}, R::WhenNoSortPart, {"SELECT *", kWhereMarker, kWhereMarker, kOrderByMarker, order}},
      {{"SELECT *", kWhereMarker}, R::WhenNoWhereMarker, {"SELECT *", kWhereMarker, kOrderByMarker, order}},
      // ...and a sort part without a WHERE marker.
      {{"SELECT *", kOrderByMarker, "ORDER BY 1"}, R::WhenNoSortPart, {"SELECT *", kOrderByMarker, order}},
      {{"SELECT *", kOrderByMarker, "ORDER BY 1"},
       R::WhenNoWhereMarker,
       {"SELECT *", kWhereMarker, kOrderByMarker, order}},
      // A marker on the first line is the statement's own, never a sort part.
      {{std::string("SELECT * FROM T ") + kOrderByMarker},
       R::WhenNoSortPart,
       {std::string("SELECT * FROM T ") + kOrderByMarker, kWhereMarker, kOrderByMarker, order}},
      // The last marker counts: an inner one stays.
      {{"SELECT * FROM (", kOrderByMarker, ")", kOrderByMarker, "ORDER BY 2"},
       R::WhenNoSortPart,
       {"SELECT * FROM (", kOrderByMarker, ")", kOrderByMarker, order}},
  };
  for (const Case& c : cases) {
    // The input statement is printed on failure to tell the cases apart.
    EXPECT_EQ(WithSortPart(c.before, order, c.rule), c.after) << c.before.Text();
  }
  // The field name goes in double quotes, with an inner quote doubled. A second argument follows
  // the quoted name as the direction.
  EXPECT_EQ(OrderByLine("A\"B"), "ORDER BY \"A\"\"B\"");
  EXPECT_EQ(OrderByLine("DATA", "DESC"), "ORDER BY \"DATA\" DESC");
}

}  // namespace
}  // namespace keldo
