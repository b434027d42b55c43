#include "purchase_user/RequestEditorRules.h"

#include "framework/GlobalRoutines.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

namespace keldo {

TDBRadioGroup* MakeRequestTypeGroup(TForm* editor, TWinControl* parent, TDataSource* source) {
  auto* group = MakeControl<TDBRadioGroup>(editor, parent, "AdrockDBRadioGroup1");
  group->SetCaption("Tipo Solicitação");
  group->SetColumns(2);
  group->SetTabStop(false);
  group->Items().Add("Estoque");
  group->Items().Add("Aplicação Direta");
  group->Values().Add("1");
  group->Values().Add("2");
  group->SetDataSource(source);
  group->SetDataField("TIPO");
  return group;
}

TDateTime LeadTimeDelivery(TQuery& lead_time, const Variant& material, TDateTime date) {
  lead_time.Close();
  lead_time.ParamByName("material").SetValue(material);
  lead_time.Open();
  const double days = lead_time.IsEmpty() ? 0 : VariantOrZero(lead_time.FieldByName("LEAD_TIME").Value());
  return TDateTime(date.Days() + days);
}

}  // namespace keldo
