// The save rules both request windows run, given the request as a value:
// each answers no refusal, or the message and the field the window puts the
// focus into. The windows differ in their controls, not in what they refuse;
// each maps a TRequestField to its own control and shows the message.
#pragma once

#include <string>

#include "platform/rtl/Variant.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

class TDataSet;

// The request's fields a refusal can name.
enum class TRequestField { None, Company, Stockroom, Material, Date, Delivery, Quantity, Commitment, Requester };

struct TRuleRefusal {
  std::string message;
  TRequestField field = TRequestField::None;
  TMsgDlgType kind = mtError;
  explicit operator bool() const { return !message.empty(); }
};

// What the save rules read of a request.
struct TRequestValues {
  Variant empresa, almoxarifado, material, data, previsao_entrega, quantidade, empenho, funcionario;
  int tipo = 0;  // 1 stock, 2 direct application
  // The dates as their boxes show them, for the messages; empty: written
  // from the values.
  std::string data_text, previsao_text;
  // No delivery is refused as one before the date; the direct dialog adds
  // its requests without one where no lead time gives it, and stores none.
  bool delivery_required = true;
  // The budget group (commitment, cost object) shows, and the chart of
  // accounts is the unified one: the commitment is then a ledger account.
  bool budget_shown = false;
  bool unified_chart = false;
};
// The values of a request's row (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
// CODIGO_MATERIAL, DATA, PREVISAO_ENTREGA, QUANTIDADE, CODIGO_EMPENHO,
// CODIGO_FUNCIONARIO, TIPO).
TRequestValues RequestValuesOf(TDataSet& row);

// With write-off in use: the stockroom holds stock of the material, of an
// active group the session's user may request, and no direct-application
// material for a stock request.
TRuleRefusal StockOfRequestableMaterialRefusal(const TRequestValues& request);
// A commitment (a ledger account under the unified chart) while the budget
// group shows.
TRuleRefusal CommitmentRequiredRefusal(const TRequestValues& request);
// A requester.
TRuleRefusal RequesterRefusal(const TRequestValues& request);
// A company the session's user may see.
TRuleRefusal CompanyRefusal(const TRequestValues& request);
// A stockroom given belongs to the company given.
TRuleRefusal StockroomOfCompanyRefusal(const TRequestValues& request);
// A direct-application material fits no stock request.
TRuleRefusal MaterialTypeRefusal(const TRequestValues& request);
// More than what the store keeps as nothing.
TRuleRefusal QuantityRefusal(const TRequestValues& request);
// A request date.
TRuleRefusal RequestDateRefusal(const TRequestValues& request);
// A delivery (where required), not before the request's day.
TRuleRefusal DeliveryRefusal(const TRequestValues& request);
// The stockroom keeps the material: it has an active stock row of it. The
// user editor's save words it for the material's register; the stockroom
// field's check (both windows) with kMaterialNotInStockroom.
TRuleRefusal StockRowRefusal(const TRequestValues& request);
TRuleRefusal StockroomKeepsRefusal(const TRequestValues& request);

}  // namespace keldo
