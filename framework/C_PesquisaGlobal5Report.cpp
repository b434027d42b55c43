/*
 * Builds by hand a search dialog for report filters: a word-search panel with column, operator and
 * case choices, Ativos/Inativos boxes, a multi-select tick bar, and a grid view made of a tick
 * column, nine data columns and a hidden active-state column. The caller fills parametrosPesquisa
 * and calls Open. Open wraps the statement, maps the query's fields onto the view columns, fills
 * the column list and shows the form modally. FormShow runs the first Search, and each Search
 * rebuilds the statement, adds the word and state conditions and reopens. On OK, Open returns the
 * result-field text of the ticked rows or of the current row. query_columns_, active_column_ and
 * selection_column_ are shared by Open, Search and the tick handlers.
 */
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/ListWalk.h"
#include "framework/FormFrame.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/GridViews.h"
#include "framework/SqlMarkers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"

namespace keldo {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The grid view's columns: the check box, nine data columns, the active one.
constexpr int kViewColumns = 11;

// A returned value as text; a null one cannot be.
std::string TextOf(const Variant& value) {
  // A Null throws instead of yielding text, so a Null result field ends Open through its catch,
  // which still returns the rows collected before it.
  if (value.IsNull()) throw EConvertError("Could not convert variant of type (Null) into type (String)");
  return value.AsString();
}

int AsPosition(const Variant& value, int fallback) {
  // A Null position takes the fallback; for example, a Null DefaultField gives 2, so Open selects
  // list index 1.
  if (value.IsNull()) return fallback;
  // Past the lists' end either way: no position wraps into them.
  return static_cast<int>(std::clamp<int64_t>(value.AsInteger(), INT_MIN, INT_MAX));
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* owner) : TForm(owner) {
  SetName("F_PesquisaGlobal5Report");
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 640, 440);

  Panel1 = MakeControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(80);
  Panel3 = MakeControl<TPanel>(this, Panel1, "Panel3");
  Panel3->SetAlign(alRight);
  Panel3->SetWidth(110);
  RadioMaiuscula = MakeControl<TRadioButton>(this, Panel3, "RadioMaiuscula");
  RadioMaiuscula->SetCaption("&Maiúsculas");
  RadioMaiuscula->SetBounds(6, 6, 90, 17);
  // Upper case is the default: CaseMode falls back to Upper when neither of the other buttons is
  // checked.
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = MakeControl<TRadioButton>(this, Panel3, "RadioMinuscula");
  RadioMinuscula->SetCaption("Mi&núsculas");
  RadioMinuscula->SetBounds(6, 28, 90, 17);
  RadioIdentico = MakeControl<TRadioButton>(this, Panel3, "RadioIdentico");
  RadioIdentico->SetCaption("&Idêntico");
  RadioIdentico->SetBounds(6, 50, 90, 17);
  Panel5 = MakeControl<TPanel>(this, Panel1, "Panel5");
  Panel5->SetAlign(alClient);
  ComboBox1 = MakeControl<TComboBox>(this, Panel5, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(6, 6, 150, 21);
  ComboBox2 = MakeControl<TComboBox>(this, Panel5, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(160, 6, 90, 21);
  // Search passes the text of the chosen item as the operator, so these strings must be the ones
  // ApplyWordSearch accepts.
  for (const auto& op : OperatorsPesquisaGlobal5()) ComboBox2->Items().Add(op);
  Word_Search = MakeControl<TEdit>(this, Panel5, "Word_Search");
  Word_Search->SetBounds(254, 6, 250, 21);
  pnlAtivo = MakeControl<TPanel>(this, Panel5, "pnlAtivo");
  pnlAtivo->SetBounds(6, 34, 200, 30);
  chkAtivos = MakeControl<TCheckBox>(this, pnlAtivo, "chkAtivos");
  chkAtivos->SetCaption("Ativos");
  chkAtivos->SetBounds(4, 6, 70, 17);
  chkAtivos->SetChecked(true);
  chkInativos = MakeControl<TCheckBox>(this, pnlAtivo, "chkInativos");
  chkInativos->SetCaption("Inativos");
  chkInativos->SetBounds(80, 6, 70, 17);

  const OkCancelBar bar = BuildOkCancelBar(this);
  Panel_ToolBar = bar.Panel_ToolBar;
  B_OK = bar.B_OK;
  B_Cancela = bar.B_Cancela;
  B_Localiza = MakeControl<TSpeedButton>(this, Panel_ToolBar, "B_Localiza");
  B_Localiza->SetCaption("&Localizar");
  B_Localiza->SetHint("Localiza um registro");
  B_Localiza->SetBounds(160, 2, 75, 25);
  B_Localiza->SetEnabled(false);

  pnlMultiplasSelecao = MakeControl<TPanel>(this, this, "pnlMultiplasSelecao");
  pnlMultiplasSelecao->SetAlign(alBottom);
  pnlMultiplasSelecao->SetHeight(30);
  b_SelecionarTodos = MakeControl<TSpeedButton>(this, pnlMultiplasSelecao, "b_SelecionarTodos");
  b_SelecionarTodos->SetHint("Selecionar Todos");
  b_SelecionarTodos->SetBounds(4, 2, 25, 25);
  b_DesmarcarTodos = MakeControl<TSpeedButton>(this, pnlMultiplasSelecao, "b_DesmarcarTodos");
  b_DesmarcarTodos->SetHint("Desmarcar Todos");
  b_DesmarcarTodos->SetBounds(30, 2, 25, 25);
  b_InverterSelecao = MakeControl<TSpeedButton>(this, pnlMultiplasSelecao, "b_InverterSelecao");
  b_InverterSelecao->SetHint("Inverter Seleção");
  b_InverterSelecao->SetBounds(56, 2, 25, 25);

  Query = std::make_unique<TQuery>();
  Query->SetName("Query");
  Query->SetDatabaseName(kDatabaseName);
  // Ticks live in the cache only: the update object writes nothing.
  UPD_Query = std::make_unique<TUpdateSQL>();
  UPD_Query->SetName("UPD_Query");
  // Cached updates keep the Edit/Post calls of SetTicks and the double-click handler in the
  // query's cache.
  Query->SetCachedUpdates(true);
  Query->SetUpdateObject(UPD_Query.get());
  DataSource1 = std::make_unique<TDataSource>(Query.get());
  DataSource1->SetName("DataSource1");

  cxGrid1 = MakeControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  // Only the tick is typed: a search lists rows, it never adds or removes one.
  cxGrid1DBTableView1 = MakeGridView(*cxGrid1, "cxGrid1DBTableView1", *DataSource1, true);
  // The tick column is view column 0; Open shows it only for multiple selection.
  grdColunSelecionado = cxGrid1DBTableView1->CreateColumn("grdColunSelecionado");
  grdColunSelecionado->Properties.Kind = epCheckBox;
  // These values match the comparisons with 1 on the SEL field in Open and SetTicks.
  grdColunSelecionado->Properties.ValueChecked = "1";
  grdColunSelecionado->Properties.ValueUnchecked = "0";
  // A tick is in the cache at once, whatever the user does next.
  grdColunSelecionado->Properties.ImmediatePost = true;
  grdColunSelecionado->SetWidth(41);
  TcxGridDBColumn** data_columns[] = {&cxGrid1DBTableView1Column2, &cxGrid1DBTableView1Column3,
                                      &cxGrid1DBTableView1Column4, &cxGrid1DBTableView1Column5,
                                      &cxGrid1DBTableView1Column6, &cxGrid1DBTableView1Column7,
                                      &cxGrid1DBTableView1Column8, &cxGrid1DBTableView1Column9,
                                      &cxGrid1DBTableView1Column10};
  for (size_t i = 0; i < std::size(data_columns); ++i) {
    // The names run Column2 to Column10, the same as the members they fill, so data column k is
    // view column k-1.
    TcxGridDBColumn* column = cxGrid1DBTableView1->CreateColumn("cxGrid1DBTableView1Column" + std::to_string(i + 2));
    column->Options.Editing = false;
    column->SetHeaderAlignmentHorz(taCenter);
    *data_columns[i] = column;
  }
  cxGrid1DBTableView1Column2->SetMinWidth(50);
  grdAtivo = cxGrid1DBTableView1->CreateColumn("grdAtivo");
  grdAtivo->Options.Editing = false;
  // It stays hidden: it only feeds CellColours the active value of each row.
  grdAtivo->SetVisible(false);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Pesquisar1 = MakeMenuItem(this, PopupMenu1->Items(), "Pesquisar1", "&Localizar", ShortCut(VK_F3));
  N1 = MakeMenuItem(this, PopupMenu1->Items(), "N1", "-");
  OK1 = MakeMenuItem(this, PopupMenu1->Items(), "OK1", "OK", ShortCut(VK_RETURN));
  Cancela1 = MakeMenuItem(this, PopupMenu1->Items(), "Cancela1", "Cancela", ShortCut(VK_ESCAPE));
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  Localizar1 = MakeMenuItem(this, PopupMenu2->Items(), "Localizar1", "Localizar", ShortCut(VK_RETURN));
  Word_Search->SetPopupMenu(PopupMenu2);

  B_OK->OnClick = Bind(this, &TF_PesquisaGlobal5Report::B_OKClick);
  B_Cancela->OnClick = Bind(this, &TF_PesquisaGlobal5Report::B_CancelaClick);
  B_Localiza->OnClick = Bind(this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
  Pesquisar1->OnClick = Bind(this, &TF_PesquisaGlobal5Report::Pesquisar1Click);
  OK1->OnClick = Bind(this, &TF_PesquisaGlobal5Report::OK1Click);
  Cancela1->OnClick = Bind(this, &TF_PesquisaGlobal5Report::Cancela1Click);
  Localizar1->OnClick = Bind(this, &TF_PesquisaGlobal5Report::Localizar1Click);
  Word_Search->OnChange = Bind(this, &TF_PesquisaGlobal5Report::Word_SearchChange);
  Word_Search->OnKeyDown = Bind(this, &TF_PesquisaGlobal5Report::Word_SearchKeyDown);
  chkAtivos->OnClick = Bind(this, &TF_PesquisaGlobal5Report::chkAtivosClick);
  chkInativos->OnClick = Bind(this, &TF_PesquisaGlobal5Report::chkInativosClick);
  b_SelecionarTodos->OnClick = Bind(this, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
  b_DesmarcarTodos->OnClick = Bind(this, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
  b_InverterSelecao->OnClick = Bind(this, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
  cxGrid1DBTableView1->OnDblClick = Bind(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick);
  cxGrid1DBTableView1->OnCustomDrawCell = Bind(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell);
  OnCreate = Bind(this, &TF_PesquisaGlobal5Report::FormCreate);
  OnShow = Bind(this, &TF_PesquisaGlobal5Report::FormShow);
  OnCloseQuery = Bind(this, &TF_PesquisaGlobal5Report::FormCloseQuery);
}

void TF_PesquisaGlobal5Report::FormCreate(TObject*) { ResetSearchParameters(); }

void TF_PesquisaGlobal5Report::ResetSearchParameters() { parametrosPesquisa = TParametrosPesquisa{}; }

// The value takes no part: the condition comes from the operator alone.
std::string TF_PesquisaGlobal5Report::Predicado(const std::string& operador, const std::string& valor) {
  (void)valor;
  return WordComparison(operador);
}

TSearchCase TF_PesquisaGlobal5Report::CaseMode() const {
  // The radio buttons share a panel, so at most one is checked; Upper is the fallback.
  if (RadioMinuscula->Checked()) return TSearchCase::Lower;
  if (RadioIdentico->Checked()) return TSearchCase::Identical;
  return TSearchCase::Upper;
}

void TF_PesquisaGlobal5Report::BuildSearchQuery() {
  // The query is closed before its SQL is replaced, and it is reopened at the end so that Open can
  // read the field names.
  Query->Close();
  TStringList lines;
  lines.Add("SELECT T.*  FROM (");
  // The caller's statement becomes a single line of the list, e.g. "SELECT A\r\nFROM B" becomes
  // "SELECT A FROM B", inside the derived table T, with the marker lines after it.
  lines.Add(ReplaceAll(ReplaceAll(parametrosPesquisa.Sql, "\r\n", " "), "\n", " "));
  lines.Add(") T ");
  lines.Add(kWhereMarker);
  lines.Add(kOrderByMarker);
  Query->SQL().Assign(lines);
  Query->Open();
}

std::string TF_PesquisaGlobal5Report::ActiveFieldName() const {
  // Empty when the statement has no active-state field, as when no field matched nomeCampoAtivo.
  if (active_column_ < 0 || active_column_ >= static_cast<int>(query_columns_.size())) return {};
  return query_columns_[static_cast<size_t>(active_column_)];
}

std::unique_ptr<TStringList> TF_PesquisaGlobal5Report::Open() {
  std::unique_ptr<TStringList> result;
  try {
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multi = p.utilizaMultiplasSelecao;
    TcxGridDBTableView* view = cxGrid1DBTableView1;
    pnlMultiplasSelecao->SetVisible(multi);
    grdColunSelecionado->SetVisible(multi);
    // Without a name from the caller, any occurrence of ATIVO in the statement text assumes a
    // field named ATIVO. The match at the loop below compares the upper-cased field name with
    // nomeCampoAtivo as given, so a caller's name matches only in upper case; if none matches,
    // Search fails with "not found".
    if (p.nomeCampoAtivo.empty() && UpperCase(p.Sql).find("ATIVO") != std::string::npos) p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    // Binding grdAtivo lets the cell painter read each row's state.
    if (pnlAtivo->Visible()) grdAtivo->SetFieldName(p.nomeCampoAtivo);

    // Reset on each call, since the positions of a previous caller's statement would be wrong for
    // this one.
    selection_column_ = -1;
    active_column_ = -1;
    BuildSearchQuery();
    B_Localiza->Show();
    Panel1->Show();
    Pesquisar1->SetEnabled(true);

    // Field i shows in view column i, after the tick box in single mode.
    query_columns_ = QueryFieldNames(*Query);
    const int count = static_cast<int>(query_columns_.size());
    const int first_view_column = multi ? 0 : 1;
    // Example: single mode with 10 fields gives 11, which is still accepted; 11 fields give 12 and
    // throw, which the catch below swallows.
    if (count + first_view_column > kViewColumns) {
      throw EDatabaseError("More columns than the search list shows");
    }
    ComboBox1->Items().Clear();
    for (int i = 0; i < count; ++i) {
      const std::string& name = query_columns_[static_cast<size_t>(i)];
      const std::string upper = UpperCase(name);
      ComboBox1->Items().Add(name);
      if (!p.nomeCampoAtivo.empty() && upper == p.nomeCampoAtivo) active_column_ = i;
      if (multi && upper == "SEL") selection_column_ = i;
      TcxGridDBColumn* column = view->Columns(i + first_view_column);
      column->SetFieldName(name);
      column->SetCaption(name);
    }
    // The active field is searched through the check boxes, not through the column list.
    if (active_column_ >= 0) ComboBox1->Items().Delete(ComboBox1->Items().IndexOf(ActiveFieldName()));
    // The data columns that a field fills show, the others hide. (Showing
    // them again matters: the one dialog serves every caller in turn.)
    const int filled = ComboBox1->Items().Count() + first_view_column;
    // Example, single mode with three listed fields: filled is 4, so view columns 1 to 3 show and
    // 4 to 9 hide. Column 10 (grdAtivo) is left alone.
    for (int k = 1; k < kViewColumns - 1; ++k) view->Columns(k)->SetVisible(k < filled);
    if (multi) grdColunSelecionado->SetCaption("");
    // The count at this point still includes SEL in multi mode.
    if (ComboBox1->Items().Count() > 3) {
      view->OptionsView.ColumnAutoWidth = false;
      view->ApplyBestFit();
    } else {
      view->OptionsView.ColumnAutoWidth = true;
    }
    if (multi) {
      if (selection_column_ < 0) throw EDatabaseError("Multi-select statement without SEL");
      // SEL leaves the searchable columns. IndexOf is used because earlier deletions can shift its
      // list position away from selection_column_.
      const int sel = ComboBox1->Items().IndexOf(query_columns_[static_cast<size_t>(selection_column_)]);
      if (sel >= 0) ComboBox1->Items().Delete(sel);
    }
    // Positions are 1-based into the lists as they stand after the deletions above; a Null
    // operator picks the third item.
    ComboBox1->SetItemIndex(AsPosition(p.DefaultField, 2) - 1);
    ComboBox2->SetItemIndex(AsPosition(p.DefaultOperator, 3) - 1);
    // Tag 1 makes FormShow put the focus in the word field.
    SetTag(1);

    // The first Search, run from FormShow, can already set mrOk when exactly one row matches,
    // closing the form without user input.
    if (ShowModal() == mrOk) {
      result = std::make_unique<TStringList>();
      // A Null ResultField means the first field.
      const int result_field = AsPosition(p.ResultField, 1);
      if (multi) {
        Query->First();
        TField& value = Query->Fields()[result_field];
        TField& sel = Query->Fields()[selection_column_];
        // A lone row is returned whether it is ticked or not; with more rows only those whose SEL
        // is 1 are collected, and the callback returns true on each row.
        if (Query->RecordCount() == 1) {
          result->Add(TextOf(value.Value()));
        } else {
          WalkList(*Query, {}, [&] {
            if (sel.AsInteger() == 1) result->Add(TextOf(value.Value()));
            return true;
          });
        }
      } else {
        // The row the user chose, not the first.
        result->Add(TextOf(Query->Fields()[result_field - 1].Value()));
      }
      // The reset comes after collecting, because p is this same parameter block and still
      // supplies ResultField and the mode above.
      ResetSearchParameters();
    }
  } catch (const Exception&) {
    // Failures of a look-up for a report filter are not the user's to read:
    // the caller gets what was collected (or nothing) and the defaults.
    ResetSearchParameters();
  }
  // Reached on every path, including after a swallowed exception.
  Query->Close();
  return result;
}

void TF_PesquisaGlobal5Report::FormShow(TObject*) {
  if (Tag() == 1 && Word_Search->CanFocus()) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  }
  // While the flag is set, the check-box handlers skip Search as the boxes go back to Ativos only;
  // the one Search follows.
  muted_state_clicks_ = true;
  chkAtivos->SetChecked(true);
  chkInativos->SetChecked(false);
  muted_state_clicks_ = false;
  Search();
}

void TF_PesquisaGlobal5Report::Search() {
  // With the state panel shown and both boxes cleared there is nothing to list: the user is told
  // and the query is left as it was.
  if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, {mbOK});
    return;
  }
  // Rebuilding first drops the conditions added by the previous Search, since the lines below are
  // appended.
  BuildSearchQuery();
  {
    THourGlass hourglass;
    const int column_index = ComboBox1->ItemIndex();
    // No chosen column means no word condition, so every row of the statement is listed.
    if (column_index >= 0 && column_index < ComboBox1->Items().Count()) {
      const int operator_index = ComboBox2->ItemIndex();
      // With no operator chosen, "=" is used.
      const std::string operador = operator_index >= 0 ? ComboBox2->Items()[operator_index] : std::string("=");
      ApplyWordSearch(*Query, query_columns_, ComboBox1->Items()[column_index], operador, Word_Search->Text(),
                      CaseMode());
    }
    if (pnlAtivo->Visible()) {
      const std::string active = ActiveFieldName();
      // An empty name here means the statement has no field called nomeCampoAtivo.
      if (active.empty()) throw EDatabaseError("Field '" + parametrosPesquisa.nomeCampoAtivo + "' not found");
      const bool only_active = chkAtivos->Checked() && !chkInativos->Checked();
      const bool only_inactive = chkInativos->Checked() && !chkAtivos->Checked();
      Query->Close();
      // Only one box checked adds a condition with parameter 1 for Ativos or 0 for Inativos; both
      // checked add an empty line and list every row.
      if (only_active || only_inactive) {
        Query->SQL().Add(" AND " + QuotedFieldName(active) + " = :" + kActiveStateParam + " ");
        Query->ParamByName(kActiveStateParam).SetAsInteger(only_active ? 1 : 0);
      } else {
        Query->SQL().Add("");
      }
    }
    Query->Close();
    Query->Open();
  }
  // After the hourglass scope ends, the row count decides: none keeps the dialog open, one
  // confirms, several go to the first row and end the caller with the silent Abort.
  const int rows = Query->RecordCount();
  if (rows == 0) return;
  if (rows == 1) {
    SetModalResult(mrOk);
    return;
  }
  Query->First();
  Abort();
}

void TF_PesquisaGlobal5Report::B_OKClick(TObject*) { SetModalResult(mrOk); }
void TF_PesquisaGlobal5Report::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }
void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) { Search(); }
void TF_PesquisaGlobal5Report::Pesquisar1Click(TObject*) { Search(); }
void TF_PesquisaGlobal5Report::OK1Click(TObject*) { B_OKClick(this); }
void TF_PesquisaGlobal5Report::Cancela1Click(TObject*) { B_CancelaClick(this); }
void TF_PesquisaGlobal5Report::Localizar1Click(TObject*) {
  // Several rows abort the search: the focus then stays in the word field.
  Search();
  FocusField(cxGrid1);
}
// Only the button follows the text; F3 and Enter in the word field still search with an empty
// word.
void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }
void TF_PesquisaGlobal5Report::Word_SearchKeyDown(TObject*, Word&, TShiftState) {}

void TF_PesquisaGlobal5Report::chkAtivosClick(TObject*) {
  if (!muted_state_clicks_) Search();
}
void TF_PesquisaGlobal5Report::chkInativosClick(TObject*) {
  if (!muted_state_clicks_) Search();
}

void TF_PesquisaGlobal5Report::FormCloseQuery(TObject*, bool& CanClose) {
  // Any close other than OK, such as Escape or the title-bar button, drops the caller's
  // parameters; closing is never refused.
  if (ModalResult() != mrOk) ResetSearchParameters();
  CanClose = true;
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject*) {
  // Does nothing on a closed or empty query, so an empty list cannot be confirmed this way.
  if (!Query->Active() || Query->IsEmpty()) return;
  // The double-clicked row is ticked before confirming, so in multi mode it is among the results.
  if (parametrosPesquisa.utilizaMultiplasSelecao && selection_column_ >= 0) {
    Query->Edit();
    Query->Fields()[selection_column_].SetAsInteger(1);
    Query->Post();
  }
  B_OKClick(this);
}

void TF_PesquisaGlobal5Report::SetTicks(int how) {
  // Only with rows and a SEL field; in single mode selection_column_ stays -1 and the buttons do
  // nothing.
  if (!Query->Active() || Query->IsEmpty() || selection_column_ < 0) return;
  const TcxGridDataController& data = cxGrid1DBTableView1->DataController();
  // The rows by bookmark, in the view's order, taken before the first
  // change: a view sorted by the tick column would reorder itself under the
  // walk. The focus comes back to its row.
  const TBookmark remembered = Query->Bookmark();
  std::vector<TBookmark> rows;
  TcxGridViewData& view_rows = cxGrid1DBTableView1->ViewData();
  // Only the rows the view shows are collected, and rows without a bookmark are skipped.
  for (int row = 0; row < view_rows.RecordCount(); ++row) {
    const TBookmark bookmark = data.BookmarkOf(view_rows.Records(row)->RecordIndex());
    if (!bookmark.Empty()) rows.push_back(bookmark);
  }
  TField& sel = Query->Fields()[selection_column_];
  for (const TBookmark& row : rows) {
    Query->GotoBookmark(row);
    const int64_t now = sel.AsInteger();
    Query->Edit();
    // how 1 ticks every row and 0 clears every row. -1 inverts: 1 becomes 0, and any other value
    // becomes 1.
    sel.SetAsInteger(how < 0 ? (now == 1 ? 0 : 1) : how);
    Query->Post();
  }
  // The remembered row is restored only while its bookmark is still valid.
  if (Query->BookmarkValid(remembered)) Query->GotoBookmark(remembered);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) { SetTicks(1); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) { SetTicks(0); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) { SetTicks(-1); }

TCellColours TF_PesquisaGlobal5Report::CellColours(bool selected, const Variant& active_value) const {
  // A selected cell is white on dark blue, whatever the row's state.
  if (selected) return {clWhite, RGB(10, 36, 106)};
  // With the state panel shown, a row whose active value is Null or anything other than "1" is
  // drawn in red; e.g. ATIVO 0 is red.
  if (pnlAtivo->Visible() && (active_value.IsNull() || active_value.AsString() != "1")) return {clRed, clWindow};
  return {clBlack, clWindow};
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                  TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
  TcxCustomGridRecord* record = AViewInfo->GridRecord();
  // A cell without a record passes Null, which counts as inactive. The hidden grdAtivo column is
  // read by its index in the view.
  const Variant active = record ? record->Values(grdAtivo->Index()) : Variant();
  const TCellColours colours = CellColours(AViewInfo->Selected(), active);
  ACanvas->Font().SetColor(colours.Font);
  ACanvas->Brush().Color = colours.Brush;
  // The view draws the text on this background.
  ACanvas->FillRect(AViewInfo->Bounds());
}

}  // namespace keldo
