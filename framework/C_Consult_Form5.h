// The consult window: a single window of the second family with locate,
// detail, print and chart buttons for descendants, and CliqueTitulo, which
// re-sorts a DB grid's query by a clicked column.
#pragma once

#include <string>

#include "framework/C_Form5.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

class TQuery;

class TF_Consult_Form5 : public TF_Single_Form5 {
  KELDO_CLASS(TF_Consult_Form5, TF_Single_Form5)
  explicit TF_Consult_Form5(TComponent* owner);

  TToolButton* ToolButton1;
  TSpeedButton* B_Localiza;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TSpeedButton* b_grafico;
  TPrintDialog* PrintDialog1;

  // Takes the focus away from every control (the focused one runs its exit
  // handling); overrides run this first.
  virtual void B_LocalizaClick(TObject* Sender);

  // The sort of a title click: the query re-sorted ascending by the field,
  // the SQL-wait cursor shown meanwhile. The DB grid's title-click event
  // calls it with the grid's query and the column's field name.
  void SortQueryByField(TQuery& query, const std::string& field_name);
};

}  // namespace keldo
