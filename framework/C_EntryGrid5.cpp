// The list-window base: layout, permissions, the enabling of the record
// actions, sorting, filtering, printing and the copying of criteria rows.
#include "framework/C_EntryGrid5.h"
#include "framework/ListWalk.h"

#include <algorithm>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/FormFrame.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/ListPlace.h"
#include "framework/ListagemColumns.h"
#include "framework/SqlMarkers.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

namespace {

// The hourglass for the span of a scope, the previous cursor back after.
class HourGlassCursor {
 public:
  // The cursor in use is saved before the hourglass replaces it, and the destructor puts it back
  // even when the scope ends by an exception (a sort the database refuses). Copying is deleted so
  // that only one object restores the saved cursor.
  HourGlassCursor() : previous_(Screen().Cursor()) { Screen().SetCursor(crHourGlass); }
  ~HourGlassCursor() { Screen().SetCursor(previous_); }
  HourGlassCursor(const HourGlassCursor&) = delete;
  HourGlassCursor& operator=(const HourGlassCursor&) = delete;

 private:
  TCursor previous_;
};

}  // namespace

// The window model is built in code. MainTable keeps its changes in a cache with UPD_MainTable as
// its update object, and its three events forward to virtual handlers, so a descendant's override
// runs in their place.
TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TForm(owner) {
  SetPosition(poScreenCenter);

  MainTable.SetName("MainTable");
  MainTable.SetDatabaseName(kDatabaseName);
  MainTable.SetCachedUpdates(true);
  MainTable.SetUpdateObject(&UPD_MainTable);
  UPD_MainTable.SetName("UPD_MainTable");
  DS_MainTable.SetName("DS_MainTable");
  DS_MainTable.SetDataSet(&MainTable);
  MainTable.AfterOpen = [this](TDataSet& ds) { MainTableAfterOpen(ds); };
  MainTable.AfterPost = [this](TDataSet& ds) { MainTableAfterPost(ds); };
  MainTable.AfterDelete = [this](TDataSet& ds) { MainTableAfterDelete(ds); };

  Q_Criterio_Filtro2.SetName("Q_Criterio_Filtro2");
  Q_Criterio_Filtro2.SetDatabaseName(kDatabaseName);
  Q_Criterio_Filtro2.SQL() = FilterCriteriaStatement();
  // The criteria query is filled row by row through its cache (CopyQueryRows appends into it).
  // Upd_Criterio gives it an update object whose three statements are SQL comments and hold no
  // command.
  Q_Criterio_Filtro2.SetCachedUpdates(true);
  Upd_Criterio.SetName("Upd_Criterio");
  Upd_Criterio.ModifySQL() = TStringList({"/* inserido para permitir alterar */"});
  Upd_Criterio.InsertSQL() = TStringList({"/* inserido para permitir inserir */"});
  Upd_Criterio.DeleteSQL() = TStringList({"/* inserido para permitir excluir */"});
  Q_Criterio_Filtro2.SetUpdateObject(&Upd_Criterio);

  // The layout is a 37-pixel top panel filled by the white tool-bar panel. It holds a 30-pixel
  // tool bar whose buttons are 26 high and 65 wide, the same width the button helper gives each
  // button.
  Template_Panel1 = MakeControl<TPanel>(this, this, "Template_Panel1");
  Template_Panel1->SetAlign(alTop);
  Template_Panel1->SetHeight(37);
  Template_Panel1->SetBevelOuter(bvNone);
  Template_Panel1->SetCaption("");
  Panel_ToolBar = MakeControl<TPanel>(this, Template_Panel1, "Panel_ToolBar");
  Panel_ToolBar->SetAlign(alClient);
  Panel_ToolBar->SetColor(clWhite);
  Panel_ToolBar->SetBevelOuter(bvNone);
  Panel_ToolBar->SetCaption("");
  ToolBar1 = MakeControl<TToolBar>(this, Panel_ToolBar, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(30);
  ToolBar1->SetButtonHeight(26);
  ToolBar1->SetButtonWidth(65);
  ToolBar1->SetColor(clWhite);
  ToolBar1->SetFlat(true);
  ToolBar1->SetShowCaptions(true);

  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolBarButton(this, ToolBar1, name, caption, hint, 65, blGlyphTop);
  };
  auto separator = [this](const char* name) {
    auto* divider = MakeControl<TToolButton>(this, ToolBar1, name);
    divider->SetStyle(tbsSeparator);
    return divider;
  };
  B_Novo = button("B_Novo", "&Novo", "Cria um novo registro");
  B_Altera = button("B_Altera", "&Altera", "Altera o registro corrente");
  B_Exclui = button("B_Exclui", "&Exclui", "Exclui o registro corrente");
  ToolButton1 = separator("ToolButton1");
  B_Localiza = button("B_Localiza", "&Localiza", "Localiza um registro");
  B_Pesquisa_Principal = button("B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro");
  // Hidden from the start; nothing in this file shows it or sets its enabling.
  B_Pesquisa_Principal->SetVisible(false);
  B_Filtro = button("B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = button("B_Print", "&Imprime", "Imprime relatório de conferência");
  ToolButton2 = separator("ToolButton2");
  B_Sair = button("B_Sair", "&Sair", "Fechar a janela");

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  TMenuItem* items = PopupMenu1->Items();
  // Each menu item's click only clicks its button, so the shortcuts (Insert, Alt+Enter,
  // Ctrl+Delete, Ctrl+F, Ctrl+P, Alt+F4) lead to the button's handler, and Ativa_Desativa_Botoes
  // copies each button's enabling to its item.
  Novo1 = MakeMenuItem(this, items, "Novo1", "&Novo", ShortCut(VK_INSERT));
  Altera1 = MakeMenuItem(this, items, "Altera1", "&Altera", ShortCut(VK_RETURN, {ssAlt}));
  Exclui1 = MakeMenuItem(this, items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
  Filtro1 = MakeMenuItem(this, items, "Filtro1", "&Filtro", ShortCut('F', {ssCtrl}));
  Imprime1 = MakeMenuItem(this, items, "Imprime1", "&Imprime", ShortCut('P', {ssCtrl}));
  Sair1 = MakeMenuItem(this, items, "Sair1", "&Sair", ShortCut(VK_F4, {ssAlt}));
  SetPopupMenu(PopupMenu1);

  siLang_F_EntryGrid5 = new TsiLangLinked(this);
  siLang_F_EntryGrid5->SetName("siLang_F_EntryGrid5");
  struct Translation {
    const char* button;
    const char* item;
    std::vector<std::string> texts;
  };
  // Each entry holds one caption per language, in the same language order for every entry; a
  // button and its menu item share them, and B_Localiza has no item.
  const Translation translations[] = {
      {"B_Novo", "Novo1", {"&Novo", "&Nuevo", "&New"}},
      {"B_Altera", "Altera1", {"&Altera", "&Edita", "&Edit"}},
      {"B_Exclui", "Exclui1", {"&Exclui", "&Borra", "&Delete"}},
      {"B_Localiza", nullptr, {"&Localiza", "En&contra", "&Find"}},
      {"B_Filtro", "Filtro1", {"&Filtro", "&Filtro", "&Filter"}},
      {"B_Print", "Imprime1", {"&Imprime", "&Imprime", "&Print"}},
      {"B_Sair", "Sair1", {"&Sair", "&Salir", "E&xit"}},
  };
  for (const Translation& t : translations) {
    siLang_F_EntryGrid5->AddTranslation(t.button, "Caption", t.texts);
    if (t.item) siLang_F_EntryGrid5->AddTranslation(t.item, "Caption", t.texts);
  }
  // IDS_0 is the title prefix of the printed listing: with a caption of "Clientes", the title is
  // "Listagem Clientes".
  siLang_F_EntryGrid5->AddString("IDS_0", {"Listagem ", "Listado ", "Report "});
  // Without the library data module, the translations are not linked to the main dispatcher.
  if (DataModule_Library) siLang_F_EntryGrid5->SetDispatcher(DataModule_Library->siLangDispatcher_Main);

  // B_Novo gets no handler here: until a descendant binds it, neither it nor Novo1 runs anything.
  B_Altera->OnClick = Bind(this, &TF_EntryGrid5::B_AlteraClick);
  B_Exclui->OnClick = Bind(this, &TF_EntryGrid5::B_ExcluiClick);
  B_Localiza->OnClick = Bind(this, &TF_EntryGrid5::B_LocalizaClick);
  B_Filtro->OnClick = Bind(this, &TF_EntryGrid5::B_FiltroClick);
  B_Print->OnClick = Bind(this, &TF_EntryGrid5::B_PrintClick);
  B_Sair->OnClick = Bind(this, &TF_EntryGrid5::B_SairClick);
  Novo1->OnClick = Bind(this, &TF_EntryGrid5::Novo1Click);
  Altera1->OnClick = Bind(this, &TF_EntryGrid5::Altera1Click);
  Exclui1->OnClick = Bind(this, &TF_EntryGrid5::Exclui1Click);
  Filtro1->OnClick = Bind(this, &TF_EntryGrid5::Filtro1Click);
  Imprime1->OnClick = Bind(this, &TF_EntryGrid5::Imprime1Click);
  Sair1->OnClick = Bind(this, &TF_EntryGrid5::Sair1Click);
  OnCreate = Bind(this, &TF_EntryGrid5::FormCreate);
  OnShow = Bind(this, &TF_EntryGrid5::FormShow);
  OnClose = Bind(this, &TF_EntryGrid5::FormClose);
  OnDestroy = Bind(this, &TF_EntryGrid5::FormDestroy);
  OnKeyPress = Bind(this, &TF_EntryGrid5::FormKeyPress);
  // The link makes any opening, closing or change of MainTable's rows (through DS_MainTable) rerun
  // the enabling; moving between rows does not.
  actions_link_.SetDataSource(&DS_MainTable);
}

TF_EntryGrid5::~TF_EntryGrid5() {
  // The events reach into this window; the queries may outlive its parts
  // by a few members.
  MainTable.AfterOpen = nullptr;
  MainTable.AfterPost = nullptr;
  MainTable.AfterDelete = nullptr;
}

void TF_EntryGrid5::FormCreate(TObject* Sender) {}

void TF_EntryGrid5::FormShow(TObject* Sender) {
  Q_Criterio_Filtro2.Open();
  // Pending messages are handled after the criteria open and before the permissions are read and
  // the main query runs.
  Application().ProcessMessages();
  try {
    if (!permissions_read_) {
      const TUserPermissions permissions = ReadUserPermissions();
      NO_Insert = permissions.NO_Insert;
      NO_Update = permissions.NO_Update;
      NO_Delete = permissions.NO_Delete;
      permissions_read_ = true;
    }
    // This order matters. The parameters are bound before MainTable opens, so the main query runs
    // only once, and the header clicks are hooked before the grid views get their rows.
    BindMainTableParameters();
    SortGridModeViewsByQuery();
    MainTable.Open();
  } catch (...) {
    // A list that could not be read offers nothing to act on.
    Ativa_Desativa_Botoes();
    throw;
  }
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // Any component added or removed marks the list of views stale. A removed view would otherwise
  // be left in grid_views_ as a dangling pointer at the next showing.
  grid_views_known_ = false;
}

void TF_EntryGrid5::SortGridModeViewsByQuery() {
  // The window's views, looked for among its components again only after
  // one came or went: every showing runs this.
  if (!grid_views_known_) {
    grid_views_.clear();
    for (int i = 0; i < ComponentCount(); ++i) {
      if (auto* view = dynamic_cast<TcxGridTableView*>(Components(i))) grid_views_.push_back(view);
    }
    grid_views_known_ = true;
  }
  for (TcxGridTableView* view : grid_views_) {
    // A view is skipped when it already has a header click (the descendant's own handler, or the
    // one set at an earlier showing). It is also skipped when it has no name, since
    // CliqueTituloCxGrid finds the view by name, or when it is not in grid mode over a query.
    if (view->OnColumnHeaderClick || view->Name().empty() || !view->DataController().IsGridMode() ||
        !dynamic_cast<TQuery*>(view->DataController().DataSet())) {
      continue;
    }
    view->OnColumnHeaderClick = Bind(this, &TF_EntryGrid5::CliqueTituloCxGrid);
  }
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  // A hidden button keeps its state, except that a forbidden action is
  // never left enabled: its menu twin's shortcut would still press it.
  auto set = [](TSpeedButton* button, bool enabled, bool forbidden) {
    // For a hidden button, enabled is false whenever forbidden is true. For example, a hidden
    // B_Exclui with NO_Delete is disabled, while without NO_Delete it keeps what the descendant
    // set.
    if (button->Visible() || forbidden) button->SetEnabled(enabled);
  };
  // A closed list (its statement refused, its showing failed) takes no new
  // row either.
  const bool open = MainTable.Active();
  // B_Altera and B_Print need only a row. NO_Update never disables B_Altera here.
  const bool has_rows = open && !MainTable.IsEmpty();
  set(B_Novo, open && !NO_Insert, NO_Insert);
  set(B_Altera, has_rows, false);
  set(B_Exclui, has_rows && !NO_Delete, NO_Delete);
  set(B_Print, has_rows, false);
  // The menu items follow the buttons after the buttons are set, so a hidden button's item keeps
  // the state that button kept.
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::SortQueryByField(TQuery& query, const std::string& field_name, const std::string& direction) {
  HourGlassCursor cursor;
  // Only MainTable's key fields are passed on; any other query is found again by the value of
  // every field. For example, field NOME with direction DESC puts ORDER BY "NOME" DESC after the
  // sort marker.
  ReopenOnStatement(query,
                    WithSortPart(query.SQL().Lines(), OrderByLine(field_name, direction),
                                 WhereMarkerRule::WhenNoWhereMarker),
                    &query == &MainTable ? KeyFields : std::string());
}

void TF_EntryGrid5::B_LocalizaClick(TObject* Sender) { SetActiveControl(nullptr); }

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
  // The direction is left empty, so the statement gets no direction word.
  auto* query = dynamic_cast<TQuery*>(Column->Grid().DataSet());
  if (!query) throw EInvalidOperation(Name() + ": the grid of column " + Column->FieldName() + " shows no query");
  // A grid's own columns are rebuilt when the query closes: the name is copied.
  SortQueryByField(*query, std::string(Column->FieldName()));
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxCustomGridColumn* Column) {
  // The view is looked up by pGrid's name among this window's components, and the query of that
  // view is the one that is sorted.
  auto* view = Find<TcxGridTableView>(pGrid->Name());
  auto* query = view ? dynamic_cast<TQuery*>(view->DataController().DataSet()) : nullptr;
  if (!query) throw EInvalidOperation(Name() + ": the view " + pGrid->Name() + " shows no query");
  // The direction reverses what the view shows. A column sorted ascending gives DESC; a descending
  // or unsorted column gives ASC.
  const Variant direction =
      IifVariant(Variant(Column->SortOrder() == soAscending), Variant(std::string("DESC")), Variant(std::string("ASC")));
  SortQueryByField(*query, std::string(Column->DataBinding().FieldName), direction.AsString());
}

void TF_EntryGrid5::B_FiltroClick(TObject* Sender) {
  // Q_Criterio_Filtro2 holds the last criteria between dialogs. They are copied into the dialog
  // before it runs and copied back only when the user confirms, so a cancelled dialog leaves the
  // previous criteria in place.
  F_FiltroGlobal2 = Create<TF_FiltroGlobal2>(this);
  auto release = [this] {
    // The dialog's criteria query outlives its update object while the
    // dialog is destroyed; unhooked here, the query has nothing to reach.
    F_FiltroGlobal2->Q_Criterio->SetUpdateObject(nullptr);
    F_FiltroGlobal2->Release();
    F_FiltroGlobal2 = nullptr;
  };
  // The dialog is released on both paths, after an exception before it is thrown again, and the
  // member is reset to null.
  try {
    CopyQueryRows(*F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
    F_FiltroGlobal2->KeyFields = KeyFields;
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK) CopyQueryRows(Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
  } catch (...) {
    release();
    throw;
  }
  release();
}

void TF_EntryGrid5::B_PrintClick(TObject* Sender) {
  // The listing walks the list's own cursor to its end: afterwards the list
  // is on the row the user was on, found by its key as after a refusal, so
  // that Altera and Exclui act on the request the user picked.
  TDataSet* shown = Grid           ? ListagemSourceOf(Grid).DataSet
                    : cxGridTV     ? ListagemSourceOf(cxGridTV).DataSet
                    : cxGridBandTV ? ListagemSourceOf(cxGridBandTV).DataSet
                                   : nullptr;
  auto preview = [&] {
    PreviewGridListing(Grid, cxGridTV, cxGridBandTV, siLang_F_EntryGrid5->GetText("IDS_0") + Caption());
  };
  if (!shown) return preview();
  // Only MainTable is found again by KeyFields; another dataset is found by the value of every
  // field.
  KeepingListPlace(*shown, shown == &MainTable ? KeyFields : std::string(), preview);
}

void TF_EntryGrid5::B_SairClick(TObject* Sender) { Close(); }

void TF_EntryGrid5::Novo1Click(TObject* Sender) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(TObject* Sender) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(TObject* Sender) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(TObject* Sender) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(TObject* Sender) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(TObject* Sender) { B_Sair->Click(); }

void TF_EntryGrid5::FormKeyPress(TObject* Sender, Char& Key) { SingleFormEnterKey(*this, Key, false); }

// The criteria query that FormShow opened is closed at each closing. MainTable stays open until
// FormDestroy.
void TF_EntryGrid5::FormClose(TObject* Sender, TCloseAction& Action) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormDestroy(TObject* Sender) { MainTable.Close(); }

// These handlers and the actions link both rerun the enabling; the second run sets the same
// states.
void TF_EntryGrid5::MainTableAfterOpen(TDataSet& DataSet) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(TDataSet& DataSet) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(TDataSet& DataSet) { Ativa_Desativa_Botoes(); }

void CopyQueryRows(TQuery& Dest, TQuery& Source) {
  // Closing and reopening empties Dest. When Source is closed, Dest stays open with no copied row.
  Dest.Close();
  Dest.Open();
  if (!Source.Active()) return;
  // Fields are matched by position up to the smaller count. For example, with 3 fields in Dest and
  // 5 in Source, the first three are copied; when Dest has more fields, its extra ones keep what
  // Append gave them.
  const int fields = std::min(Dest.FieldCount(), Source.FieldCount());
  WalkList(Source, {}, [&] {
    Dest.Append();
    for (int i = 0; i < fields; ++i) Dest.Fields()[i].SetValue(Source.Fields()[i].Value());
    Dest.Post();
    // The callback returns true for each row, so the walk is never stopped early.
    return true;
  });
}

}  // namespace keldo
