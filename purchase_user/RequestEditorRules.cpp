/*
 * Builds the request-type radio group, turns a material's lead time into a delivery date and reads
 * a stored request's approval state. The helpers share no state: the lead-time helper reuses the
 * caller's query, and the approval reader opens its own library query on each call.
 */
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
  // The query is closed before binding so that it reopens for this material. With no row, or a
  // null lead time made zero by VariantOrZero, the date itself comes back: day 45000 plus 7 lead
  // days gives day 45007.
  lead_time.Close();
  lead_time.ParamByName("material").SetValue(material);
  lead_time.Open();
  const double days = lead_time.IsEmpty() ? 0 : VariantOrZero(lead_time.FieldByName("LEAD_TIME").Value());
  return TDateTime(date.Days() + days);
}

TStoredApproval ReadStoredApproval(const Variant& ano, const Variant& numero) {
  auto q = NewLibraryQuery({"select s.aprovado, s.autorizante", "from keldo_mat.solicitacao_compra s",
                            "where s.ano_solicitacao = :ano_solicitacao",
                            "and s.numero_solicitacao = :numero_solicitacao"});
  q->ParamByName("ano_solicitacao").SetValue(ano);
  q->ParamByName("numero_solicitacao").SetValue(numero);
  q->Open();
  TStoredApproval stored;
  // A request no longer stored returns with found false and empty fields, and ApprovedSince treats
  // that as not approved.
  if (q->IsEmpty()) return stored;
  stored.found = true;
  stored.aprovado = q->FieldByName("aprovado").AsString();
  stored.autorizante = q->FieldByName("autorizante").Value();
  return stored;
}

}  // namespace keldo
