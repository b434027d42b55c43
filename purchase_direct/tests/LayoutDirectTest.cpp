// The direct request window and its detail dialog can be read: every control
// has its place, and the request grid keeps its columns in sight once the
// list holds a request.
#include <gtest/gtest.h>

#include "framework/tests/support/LayoutCheck.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/tests/PictureButtonCheck.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Preview.h"
#include "purchase_direct/U_Rel_Solicitacao_Material_Compra.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta_Observacao.h"
#include "purchase_direct/tests/support/DirectFixture.h"

namespace keldo::testing {
namespace {

class LayoutDirectTest : public DirectWindowTest {};

TEST_F(LayoutDirectTest, EveryControlOfTheWindowHasItsPlace) {
  OpenWindow();
  RunQuery();
  ExpectLaidOut(*window->Panel_Filtro);
  ExpectLaidOut(*window->GroupBox_Detalhes);
  ExpectLaidOut(*window->Panel_Botoes);
}

// A column sized by its field (a name holds 250 characters) pushes the
// columns after it out of the request grid once a request is listed; the
// material grid's columns all show their fields.
TEST_F(LayoutDirectTest, GridsKeepTheirColumnsInSightAfterTheQuery) {
  OpenWindow();
  RunQuery();
  ASSERT_FALSE(window->Q_Material.IsEmpty());
  for (TcxGridColumn* column : window->cxGrid1DBBandedTableView1->VisibleColumns()) {
    EXPECT_NE(column->Field(), nullptr) << column->DataBinding().FieldName;
  }
  GoToMaterial(kUnblocked);
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) { driver.Click(Dialog().b_grava); });
  driver.Click(window->b_adiciona);
  ASSERT_FALSE(window->Q_Solicitacao_Compra.IsEmpty());
  TDBGrid* grid = window->DBGrid2;
  ASSERT_EQ(grid->Columns().Count(), 9);
  int right = 11;  // the row indicator
  for (int i = 0; i < grid->Columns().Count(); ++i) {
    TColumn* column = grid->Columns()[i];
    EXPECT_NE(column->Field(), nullptr) << column->FieldName();
    right += column->Width() + 1;
  }
  EXPECT_LE(right, grid->ClientWidth());
}

// A picture button whose picture this build does not load shows a
// standard one, or says what it does with its caption: none shows blank or
// with its hint squeezed in, in the window, its dialogs, the report dialog
// and its search, the preview and the library's own dialogs.
TEST_F(LayoutDirectTest, EveryPictureButtonShowsACaptionOrAPicture) {
  OpenWindow();
  Create<TF_Rel_Solicitacao_Material_Compra>(&Application());
  Create<TF_Preview>(&Application());
  Create<TF_Solicitacao_Compra_Direta_Observacao>(&Application());
  EXPECT_GT(ExpectPictureButtonsShown(Application()), 40);
}

TEST_F(LayoutDirectTest, EveryControlOfTheDialogHasItsPlace) {
  struct Case {
    const char* what;
    int unified, warehouse;
    bool budget_group;
  };
  const Case cases[] = {
      {"budget group shown, warehouse used", 0, 1, true},
      {"unified chart, stock request: budget group hidden", 1, 1, false},
      {"warehouse not used: the panel moves up", 0, 0, true},
  };
  OpenWindow();
  RunQuery();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.unified) +
             ", UTILIZA_BAIXA_SOLICIT_COMPRA = " + std::to_string(c.warehouse));
    GoToMaterial(kUnblocked);
    driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
      TF_Detalhe_Solicitacao_Direta& d = Dialog();
      ASSERT_EQ(d.GroupBox1->Visible(), c.budget_group);
      ASSERT_EQ(d.DBEdit13->Visible(), c.warehouse == 1);
      d.B_SolicitacoesPendentes->SetVisible(true);  // shown while pending requests exist
      ExpectLaidOut(*d.Panel1);
      ExpectLaidOut(*d.Panel_ToolBar);
      EXPECT_EQ(d.PageControl1->PageCount(), 1);
      for (int i = 0; i < d.PageControl1->PageCount(); ++i) ExpectLaidOut(*d.PageControl1->Pages(i));
      driver.AnswerDialog(mrNo, "Dados alterados");
      driver.Click(d.B_Sair);
    });
    driver.Click(window->b_adiciona);
  }
}

}  // namespace
}  // namespace keldo::testing
