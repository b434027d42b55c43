// The consult window: a single window of the second family with locate,
// detail, print and chart buttons for descendants, and CliqueTitulo, which
// re-sorts a DB grid's query by a clicked column.
#pragma once

#include <string>

#include "framework/C_Form5.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

class TColumn;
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

  // For a DB grid's title-click event: re-sorts the query behind the
  // column's grid ascending by the column's field. A grid over anything but
  // a query is left as it is.
  virtual void CliqueTitulo(TColumn* Column);
  // The sort itself, with the SQL-wait cursor shown meanwhile.
  void SortQueryByField(TQuery& query, const std::string& field_name);
};

}  // namespace keldo
