/*
 * Builds the consult window's toolbar (a divider, then locate, detail, print and a hidden chart
 * button) and a print dialog. A title click on a DB grid column finds the query behind the grid,
 * rewrites its SQL's sort part for the column's field and reopens it under the SQL-wait cursor.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/SqlMarkers.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace keldo {

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner) {
  SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
  B_Sair->SetHint("Fechar a janela");
  ToolButton1 = MakeControl<TToolButton>(this, ToolBar1, "ToolButton1");
  ToolButton1->SetStyle(tbsDivider);
  B_Localiza = MakeToolBarButton(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro", 65, blGlyphTop);
  b_detalhe = MakeToolBarButton(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado", 65,
                                blGlyphTop);
  b_imprime =
      MakeToolBarButton(this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta", 65, blGlyphTop);
  b_grafico =
      MakeToolBarButton(this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta", 65, blGlyphTop);
  b_grafico->SetVisible(false);
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");

  // Only the locate button gets a handler here; detail, print and chart have none from this
  // constructor.
  B_Localiza->OnClick = Bind(this, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick(TObject* Sender) { SetActiveControl(nullptr); }

namespace {

// The SQL-wait cursor for the span of a scope, the default one back after.
class SqlWaitCursor {
 public:
  SqlWaitCursor() { Screen().SetCursor(crSQLWait); }
  // The cursor goes back to crDefault, not to whichever cursor showed before the scope began.
  ~SqlWaitCursor() { Screen().SetCursor(crDefault); }
  SqlWaitCursor(const SqlWaitCursor&) = delete;
  SqlWaitCursor& operator=(const SqlWaitCursor&) = delete;
};

}  // namespace

void TF_Consult_Form5::CliqueTitulo(TColumn* Column) {
  if (!Column) return;
  // A grid with no data set, or over one that is not a query, casts to null and stays unsorted.
  auto* query = dynamic_cast<TQuery*>(Column->Grid().DataSet());
  if (!query) return;
  SortQueryByField(*query, Column->FieldName());
}

void TF_Consult_Form5::SortQueryByField(TQuery& query, const std::string& field_name) {
  // Declared first, so the cursor shows through the reopen and is reset even when the rewrite or
  // the open throws.
  SqlWaitCursor cursor;
  ReplaceOrderBy(query.SQL(), OrderByLine(field_name), WhereMarkerRule::WhenNoSortPart);
  query.Open();
}

}  // namespace keldo
