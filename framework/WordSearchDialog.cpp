// The search-dialog layout and behaviour shared by TF_PesquisaGlobal2 and
// TF_PesquisaGlobal5.
#include "framework/WordSearchDialog.h"
#include "framework/FormFrame.h"

#include "framework/LookUp.h"
#include "framework/SqlMarkers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Keys.h"

namespace keldo {

// Saves the current cursor and shows the hourglass; the destructor puts the saved cursor back when
// the scope ends.
THourGlass::THourGlass() : previous_(Screen().Cursor()) { Screen().SetCursor(crHourGlass); }
THourGlass::~THourGlass() { Screen().SetCursor(previous_); }

TWordSearchDialog::TWordSearchDialog(TComponent* owner, const std::string& name,
                                     const std::vector<std::string>& operators)
    : TForm(owner) {
  SetName(name);

  // The tool bar and Panel1 come from SearchDialogTop, so they are assigned before any control is
  // placed on Panel1.
  SearchDialogTop::operator=(BuildSearchDialogTop(this));
  ComboBox1 = MakeControl<TComboBox>(this, Panel1, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(4, 6, 150, 21);
  ComboBox2 = MakeControl<TComboBox>(this, Panel1, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(158, 6, 90, 21);
  // The operators are listed in the given order; OpenWrapped selects one by a 1-based position, so
  // default_operator 1 selects the first operator.
  for (const auto& op : operators) ComboBox2->Items().Add(op);
  Word_Search = MakeControl<TEdit>(this, Panel1, "Word_Search");
  Word_Search->SetBounds(252, 6, 200, 21);
  RadioMaiuscula = MakeControl<TRadioButton>(this, Panel1, "RadioMaiuscula");
  RadioMaiuscula->SetCaption("&Maiúsculas");
  RadioMaiuscula->SetBounds(4, 34, 90, 17);
  // Maiúsculas is checked at start, so CaseMode returns Upper until the user changes it.
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = MakeControl<TRadioButton>(this, Panel1, "RadioMinuscula");
  RadioMinuscula->SetCaption("Mi&núsculas");
  RadioMinuscula->SetBounds(98, 34, 90, 17);
  RadioIdentico = MakeControl<TRadioButton>(this, Panel1, "RadioIdentico");
  RadioIdentico->SetCaption("&Idêntico");
  RadioIdentico->SetBounds(192, 34, 90, 17);

  // The results part supplies Query, DBGrid1, PopupMenu1 and its items, all of which the lines
  // below use.
  SearchResults::operator=(BuildSearchResults(this, "&Localizar"));
  // The form's own pop-up menu takes the keys anywhere in the dialog, after
  // the focused control's own menus.
  SetPopupMenu(PopupMenu1);
  DBGrid1->SetPopupMenu(PopupMenu1);
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  // The Enter shortcut runs Localizar1Click, which searches and then moves focus to the grid.
  Localizar1 = MakeMenuItem(this, PopupMenu2->Items(), "Localizar1", "&Localizar", ShortCut(VK_RETURN));

  B_OK->OnClick = Bind(this, &TWordSearchDialog::B_OKClick);
  B_Cancela->OnClick = Bind(this, &TWordSearchDialog::B_CancelaClick);
  Pesquisar1->OnClick = Bind(this, &TWordSearchDialog::Pesquisar1Click);
  OK1->OnClick = Bind(this, &TWordSearchDialog::OK1Click);
  Cancela1->OnClick = Bind(this, &TWordSearchDialog::Cancela1Click);
  Localizar1->OnClick = Bind(this, &TWordSearchDialog::Localizar1Click);
  Word_Search->OnKeyDown = Bind(this, &TWordSearchDialog::Word_SearchKeyDown);
  DBGrid1->OnDblClick = Bind(this, &TWordSearchDialog::DBGrid1DblClick);
  DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
}

// The returned comparison depends only on the operator; the value does not change it.
std::string TWordSearchDialog::Predicado(const std::string& operador, const std::string& valor) {
  (void)valor;
  return WordComparison(operador);
}

// Minúsculas is checked first, then Idêntico; any other state means Upper.
TSearchCase TWordSearchDialog::CaseMode() const {
  if (RadioMinuscula->Checked()) return TSearchCase::Lower;
  if (RadioIdentico->Checked()) return TSearchCase::Identical;
  return TSearchCase::Upper;
}

void TWordSearchDialog::B_OKClick(TObject*) { SetModalResult(mrOk); }
void TWordSearchDialog::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }
void TWordSearchDialog::DBGrid1DblClick(TObject*) { B_OK->Click(); }
void TWordSearchDialog::OK1Click(TObject*) { B_OK->Click(); }
void TWordSearchDialog::Cancela1Click(TObject*) { B_Cancela->Click(); }
// The keys search also while the search button is disabled.
void TWordSearchDialog::Pesquisar1Click(TObject*) { RunWordSearch(); }

void TWordSearchDialog::Localizar1Click(TObject*) {
  RunWordSearch();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TWordSearchDialog::Word_SearchKeyDown(TObject*, Word&, TShiftState) {}

Variant TWordSearchDialog::OpenWrapped(const std::string& sql, int result_field, int default_field,
                                       int default_operator, pgStyle style, const std::string& order_field) {
  // The query is closed before its statement is replaced, then reopened with the wrapped
  // statement.
  Query->Close();
  Query->SQL() = WrappedSearchStatement(sql, order_field);
  Query->Open();
  // Refreshed at each open; the word search and the column sort check their column names against
  // this list.
  query_columns_ = QueryFieldNames(*Query);
  if (style == pgWordSearch) {
    SearchButton()->Show();
    Panel1->Show();
    Pesquisar1->SetEnabled(true);
    ComboBox1->Items().Clear();
    for (const auto& name : query_columns_) ComboBox1->Items().Add(name);
    // Both defaults are 1-based, so default_field 1 selects the first column of the query.
    ComboBox1->SetItemIndex(default_field - 1);
    ComboBox2->SetItemIndex(default_operator - 1);
    ColumnListFilled();
  } else {
    SearchButton()->Hide();
    Panel1->Hide();
    Pesquisar1->SetEnabled(false);
  }
  // Runs in both modes, after the panel and the search button are shown or hidden.
  StyleApplied(style);

  Variant result;
  try {
    // A value is returned only on OK. result_field is 1-based, so 2 reads Fields()[1]; a closed
    // query or an out-of-range field gives an empty Variant.
    if (ShowLookUp(*this, *DBGrid1) == mrOk) {
      const int column = result_field - 1;
      if (Query->Active() && column >= 0 && column < Query->FieldCount()) {
        result = Query->Fields()[column].Value();
      }
    }
  } catch (...) {
    // The query is closed before the exception goes on, so the dialog is not left with an open
    // query.
    Query->Close();
    throw;
  }
  Query->Close();
  return result;
}

void TWordSearchDialog::RunWordSearch() {
  const int column_index = ComboBox1->ItemIndex();
  const int operator_index = ComboBox2->ItemIndex();
  // Nothing to compare with: no column chosen (a statement without columns).
  if (column_index < 0 || column_index >= ComboBox1->Items().Count()) return;
  // With no operator selected, the comparison defaults to "=".
  const std::string operador = operator_index >= 0 ? ComboBox2->Items()[operator_index] : std::string("=");
  {
    // The hourglass covers the statement change and the reopen; SearchDone runs after the cursor
    // is restored.
    THourGlass hourglass;
    ApplyWordSearch(*Query, query_columns_, ComboBox1->Items()[column_index], operador, Word_Search->Text(),
                    CaseMode());
    Query->Open();
  }
  SearchDone();
}

void TWordSearchDialog::DBGrid1TitleClick(TColumn* Column) {
  // The column goes with the grid's columns when the sort closes the query.
  if (Column) DBGrid1TitleClick(std::string(Column->FieldName()));
}

void TWordSearchDialog::DBGrid1TitleClick(const std::string& FieldName) {
  THourGlass hourglass;
  // The field name is checked against query_columns_ before it goes into the statement; the query
  // is then reopened under the hourglass.
  ApplyMarkerSort(*Query, query_columns_, FieldName);
  Query->Open();
}

}  // namespace keldo
