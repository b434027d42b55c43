// The material's figures in the request editor, against values worked out
// here from the fixture's own stock movements, orders and requests.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/DateTime.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_user/U_SolicitacoesPendentes.h"
#include "purchase_user/tests/support/EditorFixture.h"

namespace keldo::editor_fixture {
namespace {

using Ed = TF_Detalhe_Solicitacao_Compra_Usuario;

// One stock movement of the fixture material. The day number's fraction is the time of day. Sum
// reads this same list, so the expected figures follow whatever is inserted here.
struct Movement {
  int almoxarifado;
  int empresa;
  double data;
  char tipo;  // 'E' entry, 'S' exit
  double quantidade;
};

// A purchase order of the fixture material. Only situation "A" adds its open remainder, ordered
// minus received, to pending_orders.
struct Order {
  int numero;
  double data;
  double quantidade, recebida, preco;
  const char* situacao;
};

class StockFiguresTest : public EditorTest {
 protected:
  // Dates are day numbers: today is midnight of the current day, month is the first day of its
  // month, and months_back(n) is the first day n months earlier. A second, active stock row for
  // material 100 at stockroom 11 sits beside the seeded one.
  StockFiguresTest() {
    today = DateOf(Now()).Days();
    int y = 0, m = 0, d = 0;
    DecodeDate(TDateTime(today), y, m, d);
    month = EncodeDate(y, m, 1).Days();
    auto months_back = [&](int n) { return IncMonth(TDateTime(month), -n).Days(); };
    db->Exec("INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (100, 11, 1)");
    // Company 1's exits fall as follows: this month 7; last month 4 + 2 = 6, since month - 0.1 is
    // still last month; the quarter 4 + 2 + 3 + 6 = 15. months_back(4) + 26 stays in the fourth
    // month back because every month has at least 28 days. Stockroom 10 balance: 100 - 31 = 69.
    movements = {
        {10, 1, months_back(6) + 2, 'E', 100},  {10, 1, month + 0.5, 'S', 7},
        {10, 1, months_back(1) + 3.25, 'S', 4}, {10, 1, month - 0.1, 'S', 2},  // last day of last month
        {10, 1, months_back(2) + 9, 'S', 3},    {10, 1, months_back(3) + 4, 'S', 6},
        {10, 1, months_back(4) + 26, 'S', 9},   // before the quarter
        {11, 2, months_back(6) + 1, 'E', 30},   {11, 2, month + 0.6, 'S', 5},  // another company
    };
    // Ids run from 1 in list order, and VALOR is the quantity times ten.
    int id = 1;
    for (const Movement& mv : movements) {
      db->Insert("KELDO_MAT.CONTA_CORRENTE_ESTOQUE", {{"ID_CONTA_CORRENTE_ESTOQUE", int64_t{id++}},
                                                      {"CODIGO_EMPRESA", int64_t{mv.empresa}},
                                                      {"CODIGO_ALMOXARIFADO", int64_t{mv.almoxarifado}},
                                                      {"CODIGO_MATERIAL", int64_t{kMaterial}},
                                                      {"DATA_SALDO", mv.data},
                                                      {"TIPO_MOVIMENTO", std::string(1, mv.tipo)},
                                                      {"QUANTIDADE", mv.quantidade},
                                                      {"VALOR", mv.quantidade * 10}});
    }
    // Only order 1 is "A", so pending_orders becomes 20 - 5 = 15. Order 2 is newer but priced 99,
    // so a shown 12.5 proves the editor passes over it.
    orders = {{1, today - 5, 20, 5, 12.5, "A"}, {2, today - 1, 50, 0, 99, "C"}, {3, today - 20, 10, 10, 11, "E"}};
    for (const Order& o : orders) {
      db->Insert("KELDO_MAT.ORDEM_COMPRA", {{"ANO_ORDEM_COMPRA", int64_t{y}},
                                            {"NUMERO_ORDEM_COMPRA", int64_t{o.numero}},
                                            {"CODIGO_EMPRESA", int64_t{kEmpresa}},
                                            {"CODIGO_MATERIAL", int64_t{kMaterial}},
                                            {"DATA", o.data},
                                            {"QUANTIDADE", o.quantidade},
                                            {"QUANTIDADE_RECEBIDA", o.recebida},
                                            {"VALOR_UNITARIO", o.preco},
                                            {"SITUACAO", std::string(o.situacao)}});
      if (std::string(o.situacao) == "A") pending_orders += o.quantidade - o.recebida;
    }
    last_price = 12.5;  // the latest order that is not cancelled
    // Only request 900 counts toward pending_requests; 901's 100 units would show if refused
    // requests were included.
    AddStoredRequest(900, 8, "S", month + 0.2);
    AddStoredRequest(901, 100, "N", month + 0.2);  // not approved: not pending
    pending_requests = 8;
  }

  // Quantity of the movements of a kind, in a stockroom or a company, in
  // the days [from, to).
  double Sum(char tipo, int almoxarifado, int empresa, double from, double to) const {
    // A zero stockroom or company matches any. The window is half-open, so a movement dated
    // exactly at to belongs to the next period. Example: Sum('S', 0, 1, last_month, month) adds 4
    // and 2 to give 6.
    double total = 0;
    for (const Movement& mv : movements) {
      if (mv.tipo != tipo || mv.data < from || mv.data >= to) continue;
      if (almoxarifado && mv.almoxarifado != almoxarifado) continue;
      if (empresa && mv.empresa != empresa) continue;
      total += mv.quantidade;
    }
    return total;
  }

  double today = 0, month = 0;
  std::vector<Movement> movements;
  std::vector<Order> orders;
  double pending_orders = 0, pending_requests = 0, last_price = 0;
};

// What the editor shows for the catalogue's material.
struct Shown {
  // Captions in the order FiguresOf reads them, which is also the order of expected in the test.
  std::string texts[9];
  bool button = false;
};

Shown FiguresOf(Ed& ed) {
  Shown shown;
  TLabel* labels[] = {ed.stEstoqueInicial,        ed.stEstoqueMinimo,   ed.stEstoqueMaximo,
                      ed.stConsumoAtual,          ed.stConsumoAnterior, ed.stConsumoTrimestral,
                      ed.stSolicitacoesPendentes, ed.stOrdensPendentes, ed.stPrecoUltimaCompra};
  for (int i = 0; i < 9; ++i) shown.texts[i] = labels[i]->Caption();
  shown.button = ed.B_SolicitacoesPendentes->Visible();
  return shown;
}

TEST_F(StockFiguresTest, TheFiguresMatchTheMovementsOrdersAndRequests) {
  const double quarter_start = IncMonth(TDateTime(month), -3).Days();
  const double last_month = IncMonth(TDateTime(month), -1).Days();
  // Figures 1 and 2 are the stock row's 5 and 50, not the material row's 1 and 9. The quarterly
  // figure is the three months before this one divided by three.
  const double expected[9] = {
      Sum('E', kAlmoxarifado, 0, 0, today + 1) - Sum('S', kAlmoxarifado, 0, 0, today + 1),
      5,
      50,
      Sum('S', 0, kEmpresa, month, today + 1),
      Sum('S', 0, kEmpresa, last_month, month),
      Sum('S', 0, kEmpresa, quarter_start, month) / 3,
      pending_requests,
      pending_orders,
      last_price,
  };
  ASSERT_EQ(expected[0], 69);  // the fixture is what it means to be
  // A typed stockroom, and none: the material's default stockroom is the same.
  for (bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "stockroom typed" : "no stockroom");
    // With no stockroom typed, the editor falls back to the material's own stockroom, which Seed
    // sets to kAlmoxarifado, so one expected array serves both runs.
    NewRequest([&](Ed& ed) {
      if (typed) TypeAndLeave(ed.DBEdit13, std::to_string(kAlmoxarifado));
      TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      const Shown shown = FiguresOf(ed);
      for (int i = 0; i < 9; ++i) EXPECT_EQ(shown.texts[i], FigureText(expected[i])) << "figure " << i;
      EXPECT_TRUE(shown.button);
      Leave(ed);
    });
  }
}

// With the default stockroom's stock row inactive, every caption reads "0,00" and the pending
// button hides, even though movements, orders and requests remain.
TEST_F(StockFiguresTest, AMaterialWithoutAnActiveStockRowShowsZeros) {
  db->Exec("UPDATE KELDO_MAT__ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 100 AND CODIGO_ALMOXARIFADO = 10");
  NewRequest([&](Ed& ed) {
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
    const Shown shown = FiguresOf(ed);
    for (const std::string& text : shown.texts) EXPECT_EQ(text, "0,00");
    EXPECT_FALSE(shown.button);
    Leave(ed);
  });
}

TEST_F(StockFiguresTest, ThePendingButtonListsTheOpenRequestsOfTheMaterial) {
  NewRequest([&](Ed& ed) {
    TypeAndLeave(ed.DBEdit13, std::to_string(kAlmoxarifado));
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
    int listed = -1;
    // The handler is registered before the click. It counts the listed rows and then cancels the
    // modal.
    driver->ExpectModal("TF_SolicitacoesPendentes", [&](TCustomForm& form) {
      auto& pending = static_cast<TF_SolicitacoesPendentes&>(form);
      listed = pending.Q_SolicitacoesPendentes.RecordCount();
      form.SetModalResult(mrCancel);
    });
    driver->Click(ed.B_SolicitacoesPendentes);
    EXPECT_EQ(listed, 1);  // the approved one; not the refused one
    // Once cancelled, the pending window's global is back to null, so the form does not outlive
    // its modal run.
    EXPECT_EQ(F_SolicitacoesPendentes, nullptr);
    Leave(ed);
  });
}

}  // namespace
}  // namespace keldo::editor_fixture
