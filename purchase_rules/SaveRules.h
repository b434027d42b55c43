// The save rules both request windows run, given the request as a value:
// each answers no refusal, or the message and the field the window puts the
// focus into. The windows differ in their controls, not in what they refuse;
// each maps a TRequestField to its own control and shows the message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Dialogs.h"
#include "purchase_rules/AccountRefusal.h"
#include "purchase_rules/RequestFieldRules.h"

namespace keldo {

class TDataSet;
class TQuery;

// The request's fields a refusal can name.
enum class TRequestField {
  None, Company, Stockroom, Material, Date, Delivery, Quantity, Commitment, Requester, CostObject
};

struct TRuleRefusal {
  std::string message;
  TRequestField field = TRequestField::None;
  TMsgDlgType kind = mtError;
  explicit operator bool() const { return !message.empty(); }
};

// What the save rules read of a request.
struct TRequestValues {
  Variant empresa, almoxarifado, material, data, previsao_entrega, quantidade, empenho, funcionario, objeto_custo;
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
// CODIGO_FUNCIONARIO, TIPO, and CODIGO_OBJETO_CUSTO_ORCAMENTO where the row
// has one).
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

// The rules below read the material and the budget of the user editor's
// save. What a rule sets on the request comes back beside its refusal, for
// the window to apply (also when the rule refuses: what it set stays).

// A material whose last block-history entry (or, with none, its own state)
// is a block.
bool MaterialBlocked(const Variant& material);
TRuleRefusal BlockedMaterialRefusal(const TRequestValues& request);

// The family and group of a material, as the group message names them.
struct TMaterialGroup {
  Variant familia_codigo, familia, grupo_codigo, grupo;
};
std::string GroupMessage(const TMaterialGroup& group);
// A material of a group the session's user may request, active. `group`
// takes its family and group, which the active-group rule names.
TRuleRefusal PermittedMaterialRefusal(const TRequestValues& request, TMaterialGroup& group);
// The material's group is active (read again: the group message names the
// family and group `group` kept).
TRuleRefusal ActiveGroupRefusal(const TRequestValues& request, const TMaterialGroup& group);

// The material's default purchase unit, which the request takes.
struct TPurchaseUnit {
  TRuleRefusal refusal;
  std::string unidade_medida;
};
TPurchaseUnit PurchaseUnitOf(const TRequestValues& request);

// The material's identification: released for purchase, and whether a
// request for it waits for approval.
struct TIdentification {
  TRuleRefusal refusal;
  int64_t confirma_compra = 0;
  TDateTime data_aprovacao;  // the database's now
};
TIdentification IdentificationOf(const TRequestValues& request);

// The approval a request without a state takes; nullopt: it keeps its own.
struct TApproval {
  std::string aprovado;
  std::optional<TDateTime> data_aprovacao;
};
std::optional<TApproval> ApprovalOf(const std::string& aprovado, const TIdentification& identification);

// A cost object or a commitment a rule sets: engaged when set (a null value
// clears it).
struct TBudgetCodes {
  TRuleRefusal refusal;
  std::optional<Variant> empenho, objeto_custo;
};
// Under the unified chart with the budget shown: a ledger account that asks
// for a cost object takes the user's, read by `funcionario` (the employee
// of the user, by the parameter "username"), when the request has none.
TBudgetCodes UserCostObjectOf(const TRequestValues& request, TQuery& funcionario);
// A cost object the user may use, once the rules set it; the stockroom's of
// a stock request (`stockroom_cost_object`) is the rules' choice.
TRuleRefusal PermittedCostObjectRefusal(const TRequestValues& request,
                                        const std::optional<Variant>& stockroom_cost_object);
// Under the unified chart with the budget shown, on the account `conta`
// read by the editor's account check: a cost object it allows (cleared
// where it takes none), and an account the financial module sees, else
// `not_leaf` (each window words it its own way).
TBudgetCodes LedgerAccountOf(const TRequestValues& request, TQuery& conta, const std::string& not_leaf);
inline constexpr const char* kUserLedgerAccountNotLeaf =
    "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
    "Contas! ";
inline constexpr const char* kDirectLedgerAccountNotLeaf =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";
// A stock request takes its group's account and its stockroom's cost
// object (`stockroom_cost_object`).
TBudgetCodes StockRequestCodesOf(const TRequestValues& request, const std::optional<Variant>& stockroom_cost_object);

// The commitment field's own check, as its exit and the save run it on the
// user editor. What it reads of the editor comes as values; what it reads
// of the database it asks of `reads` only where it needs it, in the order
// of the methods: a typed text no number holds fails where it always did.
struct TCommitmentEntry {
  bool typed = false;           // the commitment field holds a text
  bool material_typed = false;  // so does the material's
  int type_index = -1;          // the type box's item: 0 stock, 1 direct application, -1 none
  // The chart setting: 0 commitments, 1 ledger accounts whose cost object
  // follows the account; any other value is worded as ledger accounts.
  int accounts_plan = 0;
  bool budget_shown = false;
  std::string material, group;  // the names an account refusal gives
};
class TCommitmentReads {
 public:
  virtual ~TCommitmentReads() = default;
  // What the typed code names.
  virtual TNamedCode Commitment() = 0;
  // The typed material exists; its family and group are those the two
  // reads below use.
  virtual bool MaterialFound() = 0;
  // The cost object the material's group binds to the commitment; Null:
  // none.
  virtual Variant GroupCostObject() = 0;
  // The typed code among the material's allowed accounts.
  virtual TAccountFit AllowedAccount() = 0;
};
// What the editor does with the outcome, in this order: the description
// and the account's own check (its cost object fixed, chosen or none) come
// before a refusal is said; what the refusal empties comes after it; the
// cost object only where nothing refuses, checked then as its own field's
// exit checks it.
struct TCommitmentCheck {
  std::optional<Variant> descricao;
  bool account_check = false;
  TRuleRefusal refusal;
  enum class TEmptied { Nothing, Description, Commitment };  // Commitment: the code and the field's text
  TEmptied emptied = TEmptied::Nothing;
  std::optional<Variant> objeto_custo;
};
TCommitmentCheck CommitmentFieldCheck(const TCommitmentEntry& entry, TCommitmentReads& reads);

// A question the window asks before it saves; empty: none.
struct TRuleQuestion {
  std::string message;
  TMsgDlgType kind = mtConfirmation;
  explicit operator bool() const { return !message.empty(); }
};
// Pending requests or orders of the material, by the figures the window
// shows.
TRuleQuestion PendingQuestion(const std::string& pending_requests, const std::string& pending_orders);

}  // namespace keldo
