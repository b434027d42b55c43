// The open requests of a material, with write-off in use and not.
#include <algorithm>
#include <set>
#include <tuple>

#include "platform/rtl/DateTime.h"
#include "purchase_user/U_SolicitacoesPendentes.h"
#include "purchase_user/tests/support/RequestListFixture.h"

namespace keldo::testing {
namespace {

class PendingRequestsTest : public RequestListTest {
 protected:
  PendingRequestsTest() {
    AddRequest(1, 1, "P", 3);                                   // open
    AddRequest(2, 2, "S", 2);                                   // open, other company
    AddRequest(3, 1, "N", 2);                                   // not approved
    AddRequest(4, 1, "S", -2);                                  // after the base date
    AddRequest(5, 1, "S", 4, int64_t{9}, 9);                    // its process is an order
    AddRequest(6, 1, "S", 5, nullptr, 0, Today() - 1);          // written off yesterday
    AddRequest(7, 1, "P", 1);                                   // the request being edited
    AddRequest(8, 1, "P", 1, nullptr, 0, nullptr, kNoStockMaterial);  // no stock row at all
    db->Insert("KELDO_MAT.ORDEM_COMPRA", {{"ANO_ORDEM_COMPRA", int64_t{2026}}, {"NUMERO_ORDEM_COMPRA", int64_t{9}},
                                          {"CODIGO_EMPRESA", int64_t{1}}, {"CODIGO_MATERIAL", int64_t{kFreeMaterial}},
                                          {"DATA", Today() - 4}, {"QUANTIDADE", 1.0}});
    Application().CreateForm(F_SolicitacoesPendentes);
  }
  ~PendingRequestsTest() override { delete F_SolicitacoesPendentes; }

  // (number, quantity) of the listed rows, in order.
  std::vector<std::pair<int, double>> List(int material, int company, int stockroom = 0) {
    F_SolicitacoesPendentes->atualiza_Grid(material, company, stockroom, TDateTime(Today() + 0.7), 2026, 7);
    std::vector<std::pair<int, double>> rows;
    TQuery& q = F_SolicitacoesPendentes->Q_SolicitacoesPendentes;
    for (q.First(); !q.Eof(); q.Next()) {
      rows.emplace_back(static_cast<int>(q.FieldByName("NUMERO_SOLICITACAO").AsInteger()),
                        q.FieldByName("QUANTIDADE").AsFloat());
    }
    q.First();
    return rows;
  }

  // The footer's text, checked to be what the grid draws under its rows.
  std::string Footer() {
    TcxGridDBTableView* view = F_SolicitacoesPendentes->cxGrid1DBTableView1;
    const std::string text = view->DataController().Summary().FooterSummaryTexts(0);
    const auto ops = driver.Paint(F_SolicitacoesPendentes->cxGrid1);
    int lowest_cell = 0;
    const TDrawOp* footer = nullptr;
    for (const TDrawOp& op : ops) {
      if (op.kind != TDrawOp::TextOut) continue;
      if (!text.empty() && op.text == text) {
        footer = &op;
      } else if (!op.text.empty()) {
        lowest_cell = std::max(lowest_cell, op.rect.Top);
      }
    }
    if (text.empty()) return text;
    EXPECT_NE(footer, nullptr) << text;
    if (footer) {
      EXPECT_GT(footer->rect.Top, lowest_cell);
    }
    return text;
  }
};

using Rows = std::vector<std::pair<int, double>>;

TEST_F(PendingRequestsTest, WithoutWriteOffListsOpenRequestsButTheEditedOne) {
  EXPECT_EQ(List(kFreeMaterial, 0), (Rows{{6, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(Footer(), " 3,00");
  EXPECT_EQ(List(kFreeMaterial, 2), (Rows{{2, 1}}));
  EXPECT_EQ(Footer(), " 1,00");
  EXPECT_EQ(List(kFreeMaterial, 0, 20), Rows{});
  EXPECT_EQ(Footer(), "");  // no rows, no sum
  EXPECT_EQ(List(kNoStockMaterial, 0), (Rows{{8, 1}}));
}

TEST_F(PendingRequestsTest, WithWriteOffAWrittenOffRequestShowsZero) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  // The order leaves request 5 in, and the edited request is not left out.
  EXPECT_EQ(List(kFreeMaterial, 0), (Rows{{6, 0}, {5, 1}, {1, 1}, {7, 1}, {2, 1}}));
  EXPECT_EQ(Footer(), " 4,00");  // the zero row counts
  EXPECT_EQ(F_SolicitacoesPendentes->Q_SolicitacoesPendentes.FieldByName("QUANTIDADE").DisplayText(), "0,00");  // request 6, first
  EXPECT_EQ(List(kNoStockMaterial, 0), Rows{});
}

// Every title, date (with its seconds) and the total whole in its column.
TEST_F(PendingRequestsTest, ColumnsHoldTheirTitlesDatesAndTotal) {
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 123456.5, DATA = DATA + 0.5 + 5 / 86400.0");
  List(kFreeMaterial, 0);
  TQuery& q = F_SolicitacoesPendentes->Q_SolicitacoesPendentes;
  ASSERT_FALSE(q.IsEmpty());
  TcxGridDBTableView* view = F_SolicitacoesPendentes->cxGrid1DBTableView1;
  const TFont& font = F_SolicitacoesPendentes->cxGrid1->Font();
  THeadlessDevice metrics;
  for (TcxGridColumn* column : view->VisibleColumns()) {
    EXPECT_LE(metrics.TextWidth(column->Caption(), font), column->Width()) << column->Caption();
  }
  const std::string date = q.FieldByName("DATA").DisplayText();
  ASSERT_EQ(date.size(), 19u) << date;
  EXPECT_LE(metrics.TextWidth(date, font), view->GetColumnByFieldName("DATA")->Width());
  EXPECT_EQ(Footer(), " 370.369,50");
  EXPECT_LE(metrics.TextWidth(Footer(), font), view->GetColumnByFieldName("QUANTIDADE")->Width());
}

TEST_F(PendingRequestsTest, AnotherConfigurationValueListsNothing) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 2");
  EXPECT_EQ(List(kFreeMaterial, 0), Rows{});
}

}  // namespace
}  // namespace keldo::testing
