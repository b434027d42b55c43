/*
 * Runs a modal lookup over a query shown in a grid and returns the chosen row. The constructor
 * lays out a search panel that may be hidden, and binds keys, menu items and buttons to handlers
 * that all lead to B_PesquisaClick, B_OKClick or B_CancelaClick. B_PesquisaClick binds the typed
 * word as a LIKE pattern into the query's WordSearch parameter and reopens the query. Open shows
 * the dialog, returns the column numbered by ResultField and keeps every value of the row for
 * GetResults, closing the query on every way out. A title click sorts through SortGridByColumn,
 * which rewrites the statement's order part and reopens the query with its parameters restored.
 */
#include "framework/C_PesquisaGlobal.h"
#include "framework/FormFrame.h"

#include <utility>

#include "framework/LookUp.h"
#include "framework/SqlMarkers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"

namespace keldo {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* owner) : TForm(owner) {
  SetName("F_PesquisaGlobal");
  SetPosition(poScreenCenter);

  // Copies the search-panel parts built over this form into the form's own members; the controls
  // below are added into Panel1.
  SearchDialogTop::operator=(BuildSearchDialogTop(this));
  Label1 = MakeControl<TLabel>(this, Panel1, "Label1");
  Label1->SetCaption("Modo de Pesquisa:");
  Label1->SetBounds(4, 34, 90, 13);
  Word_Search = MakeControl<TEdit>(this, Panel1, "Word_Search");
  Word_Search->SetBounds(4, 6, 300, 21);
  B_Pesquisa = MakeControl<TSpeedButton>(this, Panel1, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(310, 4, 80, 25);
  RadioButton1 = MakeControl<TRadioButton>(this, Panel1, "RadioButton1");
  RadioButton1->SetCaption("Conteúdo");
  RadioButton1->SetHint("Considera o conteúdo do campo para executar a pesquisa");
  RadioButton1->SetBounds(100, 34, 80, 17);
  RadioButton1->SetChecked(true);
  RadioButton2 = MakeControl<TRadioButton>(this, Panel1, "RadioButton2");
  RadioButton2->SetCaption("Iniciado por");
  RadioButton2->SetHint("Considera o início do campo para executar a pesquisa");
  RadioButton2->SetBounds(184, 34, 90, 17);
  RadioButton3 = MakeControl<TRadioButton>(this, Panel1, "RadioButton3");
  RadioButton3->SetCaption("Finalizado por");
  RadioButton3->SetHint("Considera o final do campo para executar a pesquisa");
  RadioButton3->SetBounds(278, 34, 100, 17);

  // The grid's keys: F3 searches, Enter confirms, Esc cancels.
  SearchResults::operator=(BuildSearchResults(this, "&Pesquisar"));
  // A second pop-up menu for the search panel, where Enter runs the search and then moves focus to
  // the grid.
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  Pesquisar2 = MakeMenuItem(this, PopupMenu2->Items(), "Pesquisar2", "&Localizar", ShortCut(VK_RETURN));
  Panel1->SetPopupMenu(PopupMenu2);
  DBGrid1->SetPopupMenu(PopupMenu1);

  B_OK->OnClick = Bind(this, &TF_PesquisaGlobal::B_OKClick);
  B_Cancela->OnClick = Bind(this, &TF_PesquisaGlobal::B_CancelaClick);
  B_Pesquisa->OnClick = Bind(this, &TF_PesquisaGlobal::B_PesquisaClick);
  Pesquisar1->OnClick = Bind(this, &TF_PesquisaGlobal::Pesquisar1Click);
  Pesquisar2->OnClick = Bind(this, &TF_PesquisaGlobal::Pesquisar2Click);
  OK1->OnClick = Bind(this, &TF_PesquisaGlobal::OK1Click);
  Cancela1->OnClick = Bind(this, &TF_PesquisaGlobal::Cancela1Click);
  OnShow = Bind(this, &TF_PesquisaGlobal::FormShow);
  DBGrid1->OnDblClick = Bind(this, &TF_PesquisaGlobal::DBGrid1DblClick);
  DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
}

void TF_PesquisaGlobal::B_OKClick(TObject*) { SetModalResult(mrOk); }
void TF_PesquisaGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }
// Double-click and the menu items reuse the button handlers, so each action has a single
// implementation.
void TF_PesquisaGlobal::DBGrid1DblClick(TObject*) { B_OKClick(this); }
void TF_PesquisaGlobal::OK1Click(TObject*) { B_OKClick(this); }
void TF_PesquisaGlobal::Cancela1Click(TObject*) { B_CancelaClick(this); }
void TF_PesquisaGlobal::Pesquisar1Click(TObject*) { B_PesquisaClick(this); }
void TF_PesquisaGlobal::Pesquisar2Click(TObject*) {
  B_PesquisaClick(this);
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::BindWord() {
  // The word is trimmed and upper-cased: for ab, Conteúdo gives %AB%, Iniciado por gives AB% and
  // Finalizado por gives %AB.
  const std::string t = UpperCase(Trim(Word_Search->Text()));
  std::string pattern = "%" + t + "%";
  if (RadioButton2->Checked()) pattern = t + "%";
  if (RadioButton3->Checked()) pattern = "%" + t;
  Query->ParamByName("WordSearch").SetAsString(pattern);
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
  THourGlass hourglass;
  Query->Close();
  BindWord();
  Query->Open();
}

// With word search, the panel is shown and the cleared word binds a pattern of percent signs only
// before the query opens. Without it, the panel is hidden, the menu search is disabled and the
// query opens with its parameters as they are.
void TF_PesquisaGlobal::FormShow(TObject*) {
  Pesquisar1->SetEnabled(WordSearch);
  Word_Search->SetText("");
  if (WordSearch) {
    Panel1->Show();
    Word_Search->SetFocus();
    Query->Close();
    BindWord();
  } else {
    Panel1->Hide();
  }
  Query->Close();
  Query->Open();
}

Variant TF_PesquisaGlobal::Open() {
  Variant result;
  try {
    if (ShowLookUp(*this, *DBGrid1) == mrOk && Query->Active()) {
      // ResultField counts columns from 1; a value out of range leaves the result empty, while
      // Results still receives every column of the current row.
      const int column = ResultField - 1;
      if (column >= 0 && column < Query->FieldCount()) result = Query->Fields()[column].Value();
      Results.assign(static_cast<size_t>(Query->FieldCount()), Variant());
      for (int i = 0; i < Query->FieldCount(); ++i) Results[static_cast<size_t>(i)] = Query->Fields()[i].Value();
    }
  } catch (...) {
    // The query is closed whether the lookup returns or throws.
    Query->Close();
    throw;
  }
  Query->Close();
  return result;
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
  // Counts from 1, like ResultField; an index outside the last Open's row gives an empty Variant.
  if (index < 1 || index > static_cast<int>(Results.size())) return Variant();
  return Results[static_cast<size_t>(index - 1)];
}

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn* Column) {
  // The column goes with the grid's columns when the sort closes the query.
  if (Column) DBGrid1TitleClick(std::string(Column->FieldName()));
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const std::string& FieldName) {
  SortGridByColumn(DataSource1.get(), FieldName);
}

// Rebuilds the text as its head, the trimmed where part and a new order part on field_name. The
// search finds the first where and the first order by in any case, and the offsets 6 and 9 skip
// the keyword plus the one character after it.
std::string SortedStatementText(const std::string& text, const std::string& field_name) {
  const std::string lower = LowerCase(text);
  const size_t w = lower.find("where");
  const size_t b = lower.find("order by");
  // The part up to the end, less the final line break.
  auto to_end = [&](size_t from) {
    // The caller ends each line with \r\n, so the last part ends in one line break, which is
    // removed here.
    if (from >= text.size()) return std::string();
    std::string part = text.substr(from);
    if (part.size() >= 2 && part.compare(part.size() - 2, 2, "\r\n") == 0) {
      part.resize(part.size() - 2);
    } else if (!part.empty() && part.back() == '\n') {
      part.pop_back();
    }
    return part;
  };
  std::string head = text;
  std::string where_part;
  std::string order_part;
  // With only a where, everything after it is the condition; with only an order by, the old order
  // is dropped; with both, the condition is the text between them, if there is any.
  if (w != std::string::npos && b == std::string::npos) {
    where_part = to_end(w + 6);
    head = text.substr(0, w);
  } else if (w == std::string::npos && b != std::string::npos) {
    order_part = to_end(b + 9);
    head = text.substr(0, b);
  } else if (w != std::string::npos && b != std::string::npos) {
    if (b > w + 6) where_part = text.substr(w + 6, b - w - 6);
    order_part = to_end(b + 9);
    head = text.substr(0, w);
  }
  std::string result = head;
  if (!where_part.empty()) result += " where " + Trim(where_part);
  const std::string quoted = QuotedFieldName(field_name);
  // The direction flips only when the text holds exactly the ascending clause this function
  // writes: a first click on a column gives ASC, a second click DESC, and a third ASC again.
  const bool ascending_now = text.find(" order by " + quoted + " ASC /* ORDER ASC */") != std::string::npos;
  const std::string direction = ascending_now ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */";
  // An old order part equal to the bare column name leaves the result with no order by.
  if (order_part != quoted) result += " order by " + quoted + direction;
  return result;
}

// Sorts the grid's query by one column; if the sorted statement fails, it restores the old
// statement and parameters and reopens the query.
void SortGridByColumn(TDataSource* GridSource, std::string FieldName) {
  THourGlass hourglass;
  auto* query = GridSource ? dynamic_cast<TQuery*>(GridSource->DataSet()) : nullptr;
  // A source without a TQuery as its data set is left as it is.
  if (!query) return;
  // The column name goes into the statement: only a field of the query.
  if (!query->FindField(FieldName) || query->FindField(FieldName)->FieldName() != FieldName) {
    throw EDatabaseError("Field '" + FieldName + "' not found");
  }
  const TStringList before = query->SQL().Lines();
  // Parameter values and types are saved before the text changes and put back by name afterwards;
  // a name missing from the new text is skipped.
  std::vector<std::pair<std::string, Variant>> values;
  for (int i = 0; i < query->ParamCount(); ++i) {
    values.emplace_back(query->Params()[i].Name(), query->Params()[i].Value());
  }
  std::vector<TFieldType> types;
  for (int i = 0; i < query->ParamCount(); ++i) types.push_back(query->Params()[i].DataType());
  auto restore_params = [&] {
    for (size_t i = 0; i < values.size(); ++i) {
      TParam* p = query->Params().FindParam(values[i].first);
      if (!p) continue;
      p->SetDataType(types[i]);
      p->SetValue(values[i].second);
    }
  };
  std::string text;
  for (int i = 0; i < before.Count(); ++i) text += before[i] + "\r\n";
  query->Close();
  query->SQL().SetText(SortedStatementText(text, FieldName));
  restore_params();
  // EAbort passes through unchanged. Any other failure shows the message, reopens the old
  // statement with its parameters and then aborts silently, so the caller's action stops with the
  // grid as it was.
  try {
    query->Open();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    query->Close();
    query->SQL().Assign(before);
    restore_params();
    query->Open();
    Abort();
  }
}

}  // namespace keldo
