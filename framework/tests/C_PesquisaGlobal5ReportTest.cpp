// The multi-select look-up of report filters: ticks in the cache, the state
// filter bound as a parameter, one row confirming at once, the parameters
// reset after every use, and failures that only return nothing.
#include "framework/C_PesquisaGlobal5Report.h"

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

using Texts = std::vector<std::string>;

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
  static Texts Of(const std::unique_ptr<TStringList>& list) {
    Texts out;
    for (int i = 0; i < list->Count(); ++i) out.push_back((*list)[i]);
    return out;
  }
  TF_PesquisaGlobal5Report* dialog_ = nullptr;
  static constexpr const char* kMulti = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM KELDO.PESSOA_TESTE ORDER BY CODIGO";
};

TEST_F(PesquisaGlobal5ReportTest, TicksChooseTheRowsAndNeverReachTheDatabase) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  dialog_->parametrosPesquisa.ResultField = Variant(int64_t{1});
  Texts listed;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) {
    // Only the active rows at first.
    listed = ColumnTexts(*dialog_->Query, "CODIGO");
    Driver().Click(dialog_->chkInativos);  // both states: every row
    Driver().Click(dialog_->b_SelecionarTodos);
    dialog_->Query->Locate("CODIGO", Variant(int64_t{2}));
    Driver().Click(dialog_->b_InverterSelecao);  // all clear
    dialog_->Query->Locate("CODIGO", Variant(int64_t{3}));
    dialog_->Query->Edit();
    dialog_->Query->FieldByName("SEL").SetAsInteger(1);
    dialog_->Query->Post();
    dialog_->Query->Locate("CODIGO", Variant(int64_t{5}));
    dialog_->cxGrid1DBTableView1DblClick(dialog_);  // ticks and confirms
  });
  auto chosen = dialog_->Open();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"3", "5"}));
  EXPECT_EQ(listed, (Texts{"1", "2", "4"}));
  // The parameters are back at their defaults.
  EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.empty());
  EXPECT_FALSE(dialog_->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(dialog_->parametrosPesquisa.DefaultOperator.AsInteger(), 3);
  EXPECT_FALSE(dialog_->Query->Active());
}

TEST_F(PesquisaGlobal5ReportTest, NoTickAndOkGivesAnEmptyListCancelGivesNothing) {
  dialog_->parametrosPesquisa.Sql = kMulti;
  dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
  Driver().ExpectModal("TF_PesquisaGlobal5Report", [&](TCustomForm&) { Driver().Click(dialog_->B_OK); });
  auto empty = dialog_->Open();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Count(), 0);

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
    Driver().Click(dialog_->chkAtivos);    // none ticked: refused, list kept
    EXPECT_EQ(ColumnTexts(*dialog_->Query, "CODIGO"), active);
    Driver().Click(dialog_->chkInativos);  // only the inactive ones
    inactive = ColumnTexts(*dialog_->Query, "CODIGO");
    statement = dialog_->Query->SQL().Text();
    EXPECT_EQ(dialog_->CellColours(false, Variant(int64_t{0})).Font, clRed);
    EXPECT_EQ(dialog_->CellColours(false, Variant(int64_t{1})).Font, clBlack);
    EXPECT_EQ(dialog_->CellColours(true, Variant(int64_t{0})).Brush, RGB(10, 36, 106));
    Driver().PressKey(VK_ESCAPE);
  });
  Driver().AnswerDialog(mrOk, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
  EXPECT_EQ(dialog_->Open(), nullptr);
  EXPECT_TRUE(panel);
  EXPECT_EQ(active, (Texts{"1", "2", "4"}));
  EXPECT_EQ(inactive, (Texts{"3", "5"}));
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
  auto chosen = dialog_->Open();  // no script: the showing ends it
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Of(chosen), (Texts{"DANIEL ROCHA"}));

  // A word search in single mode: a quote is data, the word never statement text.
  dialog_->parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM KELDO.PESSOA_TESTE";
  dialog_->Word_Search->SetText("d'av");
  auto single = dialog_->Open();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(Of(single), (Texts{"2"}));
}

TEST_F(PesquisaGlobal5ReportTest, FailuresReturnNothingAndResetTheParameters) {
  struct Case {
    const char* sql;
    bool multi;
  };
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
