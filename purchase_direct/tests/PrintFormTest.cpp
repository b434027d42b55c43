// The print dialog base as a user meets it: report buttons only with the
// print right, one report at a time, a refused field stopping the report,
// and Enter moving between fields.
#include <gmock/gmock.h>

#include "platform/rtl/Exceptions.h"
#include "purchase_direct/C_Print_Form.h"
#include "purchase_direct/tests/support/ReportsFixture.h"

namespace keldo {
namespace {

using namespace reports_fixture;

// A report filter window as descendants lay one out: fields, and one
// handler bound to both report buttons.
class TF_Filtro : public TF_Print_Form {
 public:
  // The form name must equal the PROGRAMA value that GrantPrint writes, because the permission row
  // is matched against this name.
  explicit TF_Filtro(TComponent* owner) : TF_Print_Form(owner) {
    SetName("F_Filtro");
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    Edit2 = MakeControl<TEdit>(this, this, "Edit2");
    // B_Imprime's click is rebound to the preview handler, so both buttons reach one method and
    // can only be told apart by Sender.
    B_Imprime->OnClick = Bind(this, &TF_Filtro::B_VisualizaClick);
  }
  // Records the Sender first, then runs during_report. The tests use that hook to click again or
  // to throw while the base form marks a report as running.
  void B_VisualizaClick(TObject* Sender) override {
    senders.push_back(Sender);
    if (during_report) during_report();
  }
  TEdit* Edit1;
  TEdit* Edit2;
  std::vector<TObject*> senders;
  std::function<void()> during_report;
};

class PrintFormTest : public ReportsTest {
 protected:
  // Writes one permission row for JOANA and F_Filtro. An empty optional stores NULL in NO_PRINT,
  // not 0.
  void GrantPrint(std::optional<int> no_print) {
    db->Insert("KELDO.PERMISSAO_PROGRAMA",
               {{"USUARIO", std::string("JOANA")}, {"PROGRAMA", std::string("F_Filtro")},
                {"NO_PRINT", no_print ? DbValue(int64_t{*no_print}) : DbValue(nullptr)}});
  }
  TF_Filtro* ShowFilter() {
    auto* form = Create<TF_Filtro>(&Application());
    form->Show();
    return form;
  }
};

// Cases in order: no permission row disables both buttons, NO_PRINT 1 disables them, and NO_PRINT
// 0 or NULL enables them.
TEST_F(PrintFormTest, TheReportButtonsNeedThePrintRight) {
  struct Case {
    bool has_row;
    std::optional<int> no_print;
    bool enabled;
  } cases[] = {{false, std::nullopt, false}, {true, 1, false}, {true, 0, true}, {true, std::nullopt, true}};
  for (const Case& c : cases) {
    // Clears the previous case's row, so each case sees at most one permission row.
    db->Exec("DELETE FROM KELDO__PERMISSAO_PROGRAMA");
    if (c.has_row) GrantPrint(c.no_print);
    TF_Filtro* form = ShowFilter();
    EXPECT_EQ(form->B_Visualiza->Enabled(), c.enabled) << c.has_row << c.no_print.value_or(-1);
    EXPECT_EQ(form->B_Imprime->Enabled(), c.enabled);
    if (!c.enabled) {
      // A click on a disabled button raises EUiTestError in the driver and never reaches the
      // handler.
      EXPECT_THROW(driver->Click(form->B_Imprime), EUiTestError);
    }
    // Leaving works either way.
    driver->Click(form->B_Sair);
    EXPECT_FALSE(form->Visible());
    // Each case frees its form, so the next ShowFilter reads the permissions afresh.
    form->Free();
  }
}

TEST_F(PrintFormTest, BothButtonsRunTheHandlerWithThemselvesAsSenderOneAtATime) {
  GrantPrint(0);
  TF_Filtro* form = ShowFilter();
  // The hook runs inside the first report. Its nested click must leave senders with a single
  // entry.
  form->during_report = [&] {
    EXPECT_TRUE(form->ReportRunning());
    // A second click while the report is being produced does nothing.
    driver->Click(form->B_Imprime);
  };
  driver->Click(form->B_Visualiza);
  EXPECT_THAT(form->senders, ::testing::ElementsAre(form->B_Visualiza));
  EXPECT_FALSE(form->ReportRunning());

  form->during_report = nullptr;
  driver->Click(form->B_Imprime);
  EXPECT_THAT(form->senders, ::testing::ElementsAre(form->B_Visualiza, form->B_Imprime));
}

TEST_F(PrintFormTest, AFailingReportLetsTheNextOneStart) {
  GrantPrint(0);
  TF_Filtro* form = ShowFilter();
  // The thrown Exception raises the TF_Erro dialog. Its expectation is set before the click and
  // closes it with mrOk.
  form->during_report = [] { throw Exception("falhou"); };
  driver->ExpectModal("TF_Erro", [](TCustomForm& error) { error.SetModalResult(mrOk); });
  driver->Click(form->B_Visualiza);
  // The running flag is cleared even though the handler threw. The second click therefore runs,
  // and senders reaches 2.
  EXPECT_FALSE(form->ReportRunning());
  form->during_report = nullptr;
  driver->Click(form->B_Visualiza);
  EXPECT_EQ(form->senders.size(), 2u);
}

TEST_F(PrintFormTest, AFieldThatRefusesItsValueKeepsTheFocusAndNoReportStarts) {
  GrantPrint(0);
  TF_Filtro* form = ShowFilter();
  int checks = 0;
  // Clicking a report button runs this exit check first. Abort on "x" keeps the focus in Edit1 and
  // stops the handler.
  form->Edit1->OnExit = [&](TObject*) {
    ++checks;
    if (form->Edit1->Text() == "x") Abort();
  };
  driver->Type(form->Edit1, "x");
  driver->Click(form->B_Visualiza);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
  EXPECT_TRUE(form->senders.empty());

  driver->Type(form->Edit1, "ok");
  driver->Click(form->B_Visualiza);
  EXPECT_EQ(form->senders.size(), 1u);
}

TEST_F(PrintFormTest, EnterMovesToTheNextField) {
  GrantPrint(0);
  TF_Filtro* form = ShowFilter();
  // After typing, Enter advances the focus to Edit2 and keeps Edit1's text unchanged.
  driver->Type(form->Edit1, "a");
  driver->PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_EQ(form->Edit1->Text(), "a");
}

}  // namespace
}  // namespace keldo
