// What the user's and the direct request editors lay out and decide alike:
// the request type group, the delivery date a material's lead time gives,
// and what another program made of a stored request since the window read
// it, and what a request must ask for. The account rules they share are in
// AccountRefusal.h.
#pragma once

#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSource;
class TDBRadioGroup;
class TForm;
class TQuery;
class TWinControl;

// "Tipo Solicitação", the editor's AdrockDBRadioGroup1: "Estoque" (1) or
// "Aplicação Direta" (2) in two columns, bound to TIPO of `source`; the
// editor places it.
TDBRadioGroup* MakeRequestTypeGroup(TForm* editor, TWinControl* parent, TDataSource* source);

// The request's date plus the material's lead time in days, read with
// `lead_time` (the editor's Q_Lead_Time); no lead time adds nothing.
TDateTime LeadTimeDelivery(TQuery& lead_time, const Variant& material, TDateTime date);

// The store keeps a request's quantity to four decimals: anything less is a
// request for nothing, and so is a quantity that is no number.
inline constexpr double kSmallestQuantity = 0.0001;
inline bool AsksForSomething(double quantity) { return quantity >= kSmallestQuantity; }

// A save over a stored request that another program approved since the
// window read it: an approved request may only be viewed.
inline constexpr const char* kApprovedElsewhere =
    "Solicitação aprovada por outro usuário! As alterações não foram gravadas.";

// The approval of the request (year, number) as stored now; `found` false
// when it is stored no more.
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
TStoredApproval ReadStoredApproval(const Variant& ano, const Variant& numero);

}  // namespace keldo
