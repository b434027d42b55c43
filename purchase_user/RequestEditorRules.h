// What the user's and the direct request editors lay out and decide alike:
// the request type group and the delivery date a material's lead time
// gives. The account rules they share are in AccountRefusal.h.
#pragma once

#include "platform/rtl/DateTime.h"

namespace keldo {

class TDataSource;
class TDBRadioGroup;
class TForm;
class TQuery;
class TWinControl;
class Variant;

// "Tipo Solicitação", the editor's AdrockDBRadioGroup1: "Estoque" (1) or
// "Aplicação Direta" (2) in two columns, bound to TIPO of `source`; the
// editor places it.
TDBRadioGroup* MakeRequestTypeGroup(TForm* editor, TWinControl* parent, TDataSource* source);

// The request's date plus the material's lead time in days, read with
// `lead_time` (the editor's Q_Lead_Time); no lead time adds nothing.
TDateTime LeadTimeDelivery(TQuery& lead_time, const Variant& material, TDateTime date);

}  // namespace keldo
