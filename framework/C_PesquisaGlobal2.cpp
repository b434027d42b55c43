/*
 * Builds the F_PesquisaGlobal2 search dialog on TWordSearchDialog with the
 * OperatorsPesquisaGlobal2 operator list and adds a Pesquisar button to the search panel, which
 * reaches the base through the SearchButton override. Open forwards its arguments to OpenWrapped
 * with an empty order field. The button runs RunWordSearch, and showing the form puts the focus in
 * the word field when that field can take it.
 */
#include "framework/C_PesquisaGlobal2.h"

namespace keldo {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner)
    : TWordSearchDialog(owner, "F_PesquisaGlobal2", OperatorsPesquisaGlobal2()) {
  SetPosition(poScreenCenter);
  ComboBox2->Font().SetStyle({fsBold});
  B_Pesquisa = MakeControl<TSpeedButton>(this, Panel1, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(456, 6, 80, 25);
  // On the search panel, Enter searches and then moves to the grid.
  Panel1->SetPopupMenu(PopupMenu2);
  B_Pesquisa->OnClick = Bind(this, &TF_PesquisaGlobal2::B_PesquisaClick);
  OnShow = Bind(this, &TF_PesquisaGlobal2::FormShow);
  DBGrid1->OnKeyDown = Bind(this, &TF_PesquisaGlobal2::DBGrid1KeyDown);
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
  return OpenWrapped(SQL, ResultField, DefaultField, DefaultOperator, Style, {});
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) { RunWordSearch(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(TObject*, Word&, TShiftState) {}

void TF_PesquisaGlobal2::FormShow(TObject*) {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

}  // namespace keldo
