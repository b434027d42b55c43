// What the user's and the direct request editors lay out and decide alike:
// the request type group, the delivery date a material's lead time gives,
// and what another program made of a stored request since the window read
// it, and what a request must ask for. The account rules they share are in
// AccountRefusal.h, the field checks and the figures in RequestFieldRules.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace keldo {

struct TStoredRow;

class TCustomEdit;
class TDataSource;
class TDBCheckBox;
class TDBRadioGroup;
class TSpeedButton;
class TStringList;
class TField;
class TForm;
class TQuery;
class TWinControl;

// The request's figures (stock, consumption, pending requests and orders,
// last price) are read for its material, stockroom, company, date, year and
// number. Linked to the editor's row, this calls `show` whenever one of them
// changes while `shown()` holds, by whatever path (typed and left, a look-up,
// a rule, a failed save putting the row back), so that the figures in sight
// and the save's pending question are those of the request being saved.
// `each_field`, when given, runs first for every field that changes while
// `shown()` holds (a code's description shown beside it, whatever path
// changed the code).
class TRequestFiguresLink : public TDataLink {
 public:
  TRequestFiguresLink(std::function<bool()> shown, std::function<void()> show,
                      std::function<void(const TField&)> each_field = nullptr)
      : shown_(std::move(shown)), show_(std::move(show)), each_field_(std::move(each_field)) {}

 protected:
  void RecordChanged(TField* field) override;

 private:
  std::function<bool()> shown_;
  std::function<void()> show_;
  std::function<void(const TField&)> each_field_;
};

// "Tipo Solicitação", the editor's AdrockDBRadioGroup1: "Estoque" (1) or
// "Aplicação Direta" (2) in two columns, bound to TIPO of `source`; the
// editor places it.
TDBRadioGroup* MakeRequestTypeGroup(TForm* editor, TWinControl* parent, TDataSource* source);
// The purchase priority's box, bound to PRIORIDADE of `source` (1 ticked,
// 0 not); the editor places it.
TDBCheckBox* MakePriorityBox(TForm* editor, TWinControl* parent, TDataSource* source, const char* name,
                             const char* caption);
// F3 in a code field clicks its look-up button while that is enabled.
void LookUpOnF3(TCustomEdit& field, TSpeedButton* lookup);

// The material's lead time in days (column LEAD_TIME, 0 for none) for the
// parameter :material; `tag` is the program's mark in the statement.
TStringList LeadTimeStatement(const std::string& tag);

// The request's date plus the material's lead time in days, read with
// `lead_time` (the editor's Q_Lead_Time); no lead time adds nothing, and a
// request without a date has no delivery date (Null).
Variant LeadTimeDelivery(TQuery& lead_time, const Variant& material, const Variant& date);

// The store keeps a request's quantity to four decimals: anything less is a
// request for nothing, and so is a quantity that is no number.
// The number written as the figures are: "###,##0.00" with the locale's
// separators.
std::string FigureText(double value);
// Whether a figure shows zero, written with either decimal separator.
bool IsZeroFigure(const std::string& text);

inline constexpr double kSmallestQuantity = 0.0001;
inline bool AsksForSomething(double quantity) { return quantity >= kSmallestQuantity; }

// A save over a stored request that another program approved since the
// window read it: an approved request may only be viewed.
inline constexpr const char* kApprovedElsewhere =
    "Solicitação aprovada por outro usuário! As alterações não foram gravadas.";

// The approval of a request as stored; `found` false when it is stored no
// more.
struct TStoredApproval {
  bool found = false;
  std::string aprovado;
  Variant autorizante;
  // Approved by someone: the state is "S" and an approver is named, or it
  // became "S" since the window read `read_aprovado`.
  bool ApprovedSince(const std::string& read_aprovado) const {
    return found && aprovado == "S" && (read_aprovado != "S" || !autorizante.IsNull());
  }
};
// That of a request's row read whole.
TStoredApproval StoredApprovalOf(const TStoredRow& row);

// Deletes the files attached to the request (year, number), in the caller's
// transaction: a request goes with its files, from either window.
void DeleteRequestAttachments(const Variant& ano, const Variant& numero);

// A company the session's user may see (KELDO.PERMISSAO_EMPRESA). A code
// with a fraction is none: the store would round it to another company.
bool CompanyPermitted(const Variant& empresa);
inline constexpr const char* kCompanyNotPermitted = "Usuário não tem Permissão para esta Empresa! - Verifique!";


// A cost object the session's user may use: one linked to the user's
// employee, or the employee's own. A code with a fraction is none.
bool CostObjectPermitted(const Variant& objeto);
// The cost object a stockroom gives its stock requests (Null for none);
// nullopt for a stockroom not found.
std::optional<Variant> StockroomCostObject(const Variant& almoxarifado);
// The save's refusal of a cost object the user may not use. The one a stock
// request takes from its stockroom (`stockroom_cost_object`) is the rules'
// choice, not the user's: stored by an earlier save, it is no reason to
// refuse this one. No cost object is nothing to refuse.
void RequirePermittedCostObject(const Variant& objeto, const std::optional<Variant>& stockroom_cost_object,
                                TWinControl* cost_object_field);

}  // namespace keldo
