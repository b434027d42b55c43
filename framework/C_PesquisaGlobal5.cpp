/*
 * Builds the F_PesquisaGlobal5 search dialog on TWordSearchDialog with the
 * OperatorsPesquisaGlobal5 operators and a Localizar tool-bar button that is enabled only while
 * the word field holds text. Open forwards to OpenWrapped along with the caller's order field. The
 * overrides adjust the base's steps: the column list loses any ROWID entry, the style is kept in
 * Tag for FormShow, and exactly one found row confirms at once.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner)
    : TWordSearchDialog(owner, "F_PesquisaGlobal5", OperatorsPesquisaGlobal5()) {
  B_Localiza = MakeControl<TSpeedButton>(this, Panel_ToolBar, "B_Localiza");
  B_Localiza->SetCaption("&Localizar");
  B_Localiza->SetHint("Localiza um registro");
  B_Localiza->SetBounds(160, 2, 75, 25);
  B_Localiza->SetEnabled(false);
  Localizar1->SetCaption("Localizar");
  // Enter searches only from the word field; in the lists and the case
  // buttons it confirms through the form's menu.
  Word_Search->SetPopupMenu(PopupMenu2);
  B_Localiza->OnClick = Bind(this, &TF_PesquisaGlobal5::B_LocalizaClick);
  Word_Search->OnChange = Bind(this, &TF_PesquisaGlobal5::Word_SearchChange);
  Query->AfterOpen = Bind(this, &TF_PesquisaGlobal5::QueryAfterOpen);
  OnShow = Bind(this, &TF_PesquisaGlobal5::FormShow);
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField) {
  return OpenWrapped(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::ColumnListFilled() {
  TStrings& items = ComboBox1->Items();
  int rowid = -1;
  // The match ignores case, and with several ROWID entries only the last one is removed.
  for (int i = 0; i < items.Count(); ++i) {
    if (UpperCase(items[i]) == "ROWID") rowid = i;
  }
  if (rowid < 0) return;
  // DefaultField counted the ROWID entry: keep the selection on the column
  // it chose.
  const int selected = ComboBox1->ItemIndex();
  items.Delete(rowid);
  if (selected == rowid) {
    ComboBox1->SetItemIndex(-1);
  } else {
    // Example: items CODIGO, ROWID, NOME, with NOME selected (2) and ROWID at 1; after the delete
    // NOME sits at 1, so the selection becomes 1.
    ComboBox1->SetItemIndex(selected > rowid ? selected - 1 : selected);
  }
}

// FormShow reads this Tag to choose between the word field and the grid.
void TF_PesquisaGlobal5::StyleApplied(pgStyle style) { SetTag(style == pgWordSearch ? 1 : 0); }

void TF_PesquisaGlobal5::B_LocalizaClick(TObject*) { RunWordSearch(); }

void TF_PesquisaGlobal5::SearchDone() {
  const int rows = Query->RecordCount();
  if (rows == 0) return;
  if (rows == 1) {
    B_OK->Click();
    return;
  }
  Query->First();
  Abort();
}

void TF_PesquisaGlobal5::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

// The list is rebuilt on each opening, so it holds only this statement's ROWID fields.
void TF_PesquisaGlobal5::QueryAfterOpen(TDataSet& DataSet) {
  hidden_columns_.clear();
  for (int i = 0; i < DataSet.FieldCount(); ++i) {
    TField& field = DataSet.Fields()[i];
    if (UpperCase(field.FieldName()) == "ROWID") {
      field.SetVisible(false);
      hidden_columns_.push_back(field.FieldName());
    }
  }
}

void TF_PesquisaGlobal5::FormShow(TObject*) {
  if (Tag() == 1 && Word_Search->CanFocus()) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  } else if (DBGrid1->CanFocus()) {
    DBGrid1->SetFocus();
  }
}

}  // namespace keldo
