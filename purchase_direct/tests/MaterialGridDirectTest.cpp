// The direct window's material grid as the user works it: a banded view with
// the suggestion's figures in the band "Sugestão", read-only, whose focused
// row drives the details, the latest observation and the request added.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Keys.h"
#include "platform/ui/cxGrid.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/tests/support/DirectFixture.h"

namespace keldo::testing {
namespace {

class MaterialGridDirectTest : public DirectWindowTest {
 protected:
  TcxGridDBBandedTableView& View() { return *window->cxGrid1DBBandedTableView1; }
  int CurrentMaterial() { return static_cast<int>(window->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger()); }
  TcxGridColumn* Column(const char* field) { return View().GetColumnByFieldName(field); }
  // Every text the grid paints that reads `text`, in paint order.
  std::vector<TDrawOp> Painted(const std::string& text) {
    std::vector<TDrawOp> found;
    for (const TDrawOp& op : driver.Paint(window->cxGrid1)) {
      if (op.kind == TDrawOp::TextOut && op.text == text) found.push_back(op);
    }
    return found;
  }
};

TEST_F(MaterialGridDirectTest, TheMaterialsShowInTwoBandsTheSecondCaptionedSugestao) {
  OpenWindow();
  RunQuery();
  ASSERT_EQ(View().Bands().Count(), 2);
  EXPECT_EQ(View().Bands()[0]->Caption(), "");
  EXPECT_EQ(View().Bands()[1]->Caption(), "Sugestão");
  struct Expected {
    const char *field, *caption;
    int band;
  };
  const Expected expected[] = {
      {"CODIGO_MATERIAL", "Código", 0},      {"NOME", "Material", 0},
      {"CODIGO_UNIDADE_MEDIDA", "Unid", 0},  {"CONSUMO_MES_ATUAL", "Mês Atual", 0},
      {"POSICAO", "Posição", 0},             {"XYZ", "XYZ", 0},
      {"ESTOQUE_MINIMO", "Mínimo", 0},       {"ESTOQUE_MAXIMO", "Máximo", 0},
      {"LEAD_TIME", "Lead Time", 0},         {"MEDIA_CONSUMO", "Média Trimestre", 0},
      {"ESTOQUE_ATUAL", "Saldo", 0},         {"OC_PENDENTE", "Ordem Compra Pendente", 1},
      {"CONSUMO_RESSUPRIMENTOS", "Consumo Ressuprimentos", 1}, {"DISPONIVEL", "Disponível", 1},
      {"SUGESTAO_COMPRA", "Sugestão", 1},
  };
  const std::vector<TcxGridColumn*> shown = View().VisibleColumns();
  ASSERT_EQ(shown.size(), std::size(expected));
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(expected[i].field);
    auto* column = static_cast<TcxGridDBBandedColumn*>(shown[i]);
    EXPECT_EQ(column->DataBinding().FieldName, expected[i].field);
    EXPECT_EQ(column->Caption(), expected[i].caption);
    EXPECT_EQ(column->Position().BandIndex, expected[i].band);
    EXPECT_NE(column->Field(), nullptr);
  }

  // The band headers are the row above the titles: the first band's is
  // empty. Scrolled to its last column, the grid shows the caption
  // "Sugestão" there, over the band's columns.
  const int row = View().RowHeight();
  const TcxCustomGridHitTest first = View().GetHitTest(4, 4);
  EXPECT_EQ(first.HitTestCode, htBandHeader);
  EXPECT_EQ(first.BandIndex, 0);
  driver.Focus(window->cxGrid1);
  driver.PressKey(VK_END);
  EXPECT_GT(View().Controller().LeftPos(), 0);
  int band_captions = 0, titles = 0;
  for (const TDrawOp& op : Painted("Sugestão")) {
    const TcxCustomGridHitTest hit = View().GetHitTest(op.rect.Left + 2, op.rect.Top + 2);
    if (op.rect.Top == 2) {
      ++band_captions;
      EXPECT_EQ(hit.HitTestCode, htBandHeader);
      EXPECT_EQ(hit.BandIndex, 1);
      EXPECT_GE(op.rect.Left, 0);
      EXPECT_LE(op.rect.Right, View().DataAreaWidth());
    } else if (op.rect.Top == row + 2) {
      ++titles;
      EXPECT_EQ(hit.HitTestCode, htColumnHeader);
      EXPECT_EQ(hit.Column, Column("SUGESTAO_COMPRA"));
    }
  }
  EXPECT_EQ(band_captions, 1);
  EXPECT_EQ(titles, 1);
}

// What the window does with the grid's focused row: the details and the
// latest observation follow it, by click, key or after a re-sort, and
// "&Adiciona" takes its material; the grid has the focus after the query
// and after the add.
TEST_F(MaterialGridDirectTest, TheFocusedRowDrivesTheDetailsTheObservationAndTheAdd) {
  OpenWindow();
  RunQuery();
  EXPECT_EQ(window->ActiveControl(), window->cxGrid1);
  ASSERT_EQ(View().ViewData().RowCount(), 6);
  driver.Select(window->cxGrid1, 0);
  EXPECT_EQ(CurrentMaterial(), kSuggested);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "ULTIMA");
  EXPECT_EQ(window->DBText_Familia->Caption(), "FAMILIA 1");
  EXPECT_EQ(window->DBText_QuantidadePendente->Caption(), "20,00");
  driver.PressKey(VK_DOWN);
  EXPECT_EQ(CurrentMaterial(), kBlocked);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "");
  EXPECT_EQ(window->DBText_QuantidadePendente->Caption(), "0,00");

  // "Código" clicked twice: descending, the direct material on top.
  for (int click = 0; click < 2; ++click) View().UserColumnHeaderClick(Column("CODIGO_MATERIAL"));
  EXPECT_EQ(Column("CODIGO_MATERIAL")->SortOrder(), soDescending);
  driver.Select(window->cxGrid1, 5);
  EXPECT_EQ(CurrentMaterial(), kSuggested);
  EXPECT_EQ(window->DBMemo_Observacao->Text(), "ULTIMA");
  driver.Select(window->cxGrid1, 0);
  ASSERT_EQ(CurrentMaterial(), kDirect);
  int added = 0;
  driver.ExpectModal("TF_Detalhe_Solicitacao_Direta", [&](TCustomForm&) {
    added = static_cast<int>(window->Q_Solicitacao_Compra.FieldByName("CODIGO_MATERIAL").AsInteger());
    driver.AnswerDialog(mrNo, "Dados alterados");
    driver.Click(Dialog().B_Sair);
  });
  driver.Click(window->b_adiciona);
  EXPECT_EQ(added, kDirect);
  EXPECT_EQ(window->ActiveControl(), window->cxGrid1);
}

// The list is read-only: typing, F2, Insert and Ctrl+Delete in the grid
// change nothing and ask nothing.
TEST_F(MaterialGridDirectTest, TheGridChangesNoMaterial) {
  OpenWindow();
  RunQuery();
  driver.Select(window->cxGrid1, 0);
  driver.TypeText("9");
  driver.PressKey(VK_F2);
  driver.PressKey(VK_INSERT);
  driver.PressKey(VK_DELETE, {ssCtrl});
  EXPECT_FALSE(View().Controller().IsEditing());
  EXPECT_EQ(window->Q_Material.State(), dsBrowse);
  EXPECT_EQ(View().ViewData().RowCount(), 6);
  EXPECT_EQ(CurrentMaterial(), kSuggested);
  EXPECT_TRUE(driver.Dialogs().empty());
}

}  // namespace
}  // namespace keldo::testing
