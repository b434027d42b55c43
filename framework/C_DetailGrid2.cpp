// The detail-editor base: entry operations, the save and delete
// transaction, the read-only lock and the close question.
#include "framework/C_DetailGrid2.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "framework/FormFrame.h"
#include "framework/LibraryQueries.h"
#include "framework/GuardedWrite.h"
#include "framework/LeaveEditor.h"
#include "framework/ListPlace.h"
#include "framework/RowBeforeSave.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/cxEdit.h"

namespace keldo {

namespace {

// Runs `body`, then `end`, as the body returns and as it throws.
template <class Body, class End>
void RunThenEnd(const Body& body, const End& end) {
  try {
    body();
  } catch (...) {
    end();
    throw;
  }
  end();
}

// The database a list query runs on; a query without one cannot be saved.
TDatabase& DatabaseOf(TQuery& query) {
  TDatabase* database = query.Database();
  if (!database) throw EDatabaseError(query.Name() + ": no database named \"" + query.DatabaseName() + "\"");
  return *database;
}

bool IsEditing(const TQuery* query) {
  return query && query->Active() && (query->State() == dsEdit || query->State() == dsInsert);
}

// A current row to change, show or delete: editing an empty query would
// insert one instead.
bool HasRow(TQuery& query) { return query.Active() && !query.IsEmpty(); }

const char* const kNoInsertRight = "Usuário não tem Permissão para incluir registros! - Verifique!";
const char* const kNoUpdateRight = "Usuário não tem Permissão para alterar registros! - Verifique!";

// What the editor says for each outcome of a save and of a delete.
const TOutcomeWords kSaveWords = {{TWriteOutcome::ChangedElsewhere, {kRowChangedElsewhere}},
                                  {TWriteOutcome::DeletedElsewhere, {kRowDeletedElsewhere}}};
const TOutcomeWords kDeleteWords = {{TWriteOutcome::ChangedElsewhere, {kRowChangedNotDeleted}},
                                    {TWriteOutcome::DeletedElsewhere, {kRowDeletedAlready, mtInformation}}};

[[noreturn]] void Refuse(const std::string& why) {
  MessageDlg(why, mtWarning, {mbOK});
  Abort();
}

// A control through which the user types into a field of `table`'s row (a
// label that shows a field takes no typing).
bool IsRowFieldControl(TComponent* component, const TQuery* table) {
  auto* binding = dynamic_cast<TFieldBinding*>(component);
  return table && binding && !dynamic_cast<TDBText*>(component) && binding->DataSource() &&
         binding->DataSource()->DataSet() == table;
}

// The read-only state of a field control, set to `value` when one is
// given; the state before is returned.
bool SwapFieldReadOnly(TComponent* component, std::optional<bool> value) {
  auto swap = [&](auto* control) {
    const bool was = control->ReadOnly();
    if (value) control->SetReadOnly(*value);
    return was;
  };
  if (auto* edit = dynamic_cast<TCustomEdit*>(component)) return swap(edit);
  if (auto* box = dynamic_cast<TDBCheckBox*>(component)) return swap(box);
  if (auto* combo = dynamic_cast<TDBComboBox*>(component)) return swap(combo);
  if (auto* group = dynamic_cast<TDBRadioGroup*>(component)) return swap(group);
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(component)) return swap(lookup);
  if (auto* group = dynamic_cast<TcxCustomRadioGroup*>(component)) {
    const bool was = group->Properties().ReadOnly;
    if (value) group->Properties().ReadOnly = *value;
    return was;
  }
  return false;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu, biMinimize});
  SetKeyPreview(true);
  SetPosition(poScreenCenter);

  const ToolBarFrame frame = BuildToolBarFrame(this);
  Panel_ToolBar = frame.Panel_ToolBar;
  Bevel_Panel = frame.Bevel_Panel;
  Panel_TopToolBar = frame.Panel_TopToolBar;
  ToolBar1 = frame.ToolBar1;
  B_Novo = MakeToolBarButton(this, ToolBar1, "B_Novo", "&Novo", "Grava e insere um novo registro", 65, blGlyphTop);
  B_Grava = MakeToolBarButton(this, ToolBar1, "B_Grava", "&Grava", "Grava e fecha a tela", 65, blGlyphTop);
  B_Sair = MakeToolBarButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela", 65, blGlyphTop);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = MakeMenuItem(this, PopupMenu1->Items(), "Novo1", "&Novo", ShortCut(VK_INSERT));
  Grava1 = MakeMenuItem(this, PopupMenu1->Items(), "Grava1", "&Grava", ShortCut('S', {ssCtrl}));
  N1 = MakeMenuItem(this, PopupMenu1->Items(), "N1", "-");
  Sair1 = MakeMenuItem(this, PopupMenu1->Items(), "Sair1", "&Sair", ShortCut(VK_ESCAPE));
  SetPopupMenu(PopupMenu1);

  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->SetName("PopupMenu2");
  Adiciona1 = MakeMenuItem(this, PopupMenu2->Items(), "Adiciona1", "&Adiciona", ShortCut(VK_INSERT));
  Modifica1 = MakeMenuItem(this, PopupMenu2->Items(), "Modifica1", "&Modifica", ShortCut(VK_RETURN, {ssAlt}));
  Exclui1 = MakeMenuItem(this, PopupMenu2->Items(), "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));

  siLang_F_DetailGrid2 = new TsiLangLinked(this);
  siLang_F_DetailGrid2->SetName("siLang_F_DetailGrid2");
  for (const char* name : {"B_Novo", "Novo1"}) {
    siLang_F_DetailGrid2->AddTranslation(name, "Caption", {"&Novo", "&Nuevo", "&New"});
  }
  for (const char* name : {"B_Sair", "Sair1"}) {
    siLang_F_DetailGrid2->AddTranslation(name, "Caption", {"&Sair", "&Salir", "E&xit"});
  }
  siLang_F_DetailGrid2->AddTranslation("Adiciona1", "Caption", {"&Adiciona", "&Añade", "&Adds"});
  siLang_F_DetailGrid2->AddTranslation("Exclui1", "Caption", {"&Exclui", "&Borra", "&Delete"});
  if (DataModule_Library) siLang_F_DetailGrid2->SetDispatcher(DataModule_Library->siLangDispatcher_Main);

  B_Novo->OnClick = Bind(this, &TF_DetailGrid2::B_NovoClick);
  B_Grava->OnClick = Bind(this, &TF_DetailGrid2::B_GravaClick);
  B_Sair->OnClick = Bind(this, &TF_DetailGrid2::B_SairClick);
  Novo1->OnClick = Bind(this, &TF_DetailGrid2::Novo1Click);
  Grava1->OnClick = Bind(this, &TF_DetailGrid2::Grava1Click);
  Sair1->OnClick = Bind(this, &TF_DetailGrid2::Sair1Click);
  OnCreate = Bind(this, &TF_DetailGrid2::FormCreate);
  OnShow = Bind(this, &TF_DetailGrid2::FormShow);
  OnActivate = Bind(this, &TF_DetailGrid2::FormActivate);
  OnClose = Bind(this, &TF_DetailGrid2::FormClose);
  OnKeyPress = Bind(this, &TF_DetailGrid2::FormKeyPress);
}

void TF_DetailGrid2::FormCreate(TObject* Sender) {
  OnCommit = [](uint8_t) {};
  OnCancel = [] {};
  SavedObjects.assign(1, TSavedObject{});
  SavedObjectsCount = 0;
  SaveObjectsNow = false;
}

void TF_DetailGrid2::ReadPermissions() {
  const TUserPermissions permissions = ReadUserPermissions();
  NO_Insert = permissions.NO_Insert;
  NO_Update = permissions.NO_Update;
  NO_Delete = permissions.NO_Delete;
}

void TF_DetailGrid2::Unlock() {
  for (int i = 0; i < SavedObjectsCount; ++i) {
    TSavedObject& entry = SavedObjects[static_cast<size_t>(i)];
    if (i == 0) {
      OnShow = entry.OnShow;
      continue;
    }
    TComponent* component = entry.SavedObject.Get();
    if (!component) continue;  // freed while locked
    if (entry.SavedClass == "TSpeedButton") {
      static_cast<TSpeedButton*>(component)->SetEnabled(entry.Enabled);
    } else if (entry.SavedClass == "TMenuItem") {
      static_cast<TMenuItem*>(component)->SetEnabled(entry.Enabled);
    } else if (entry.SavedClass == "TDBGrid") {
      static_cast<TDBGrid*>(component)->SetReadOnly(entry.ReadOnly);
    } else {
      SwapFieldReadOnly(component, entry.ReadOnly);
    }
  }
  SavedObjects.assign(1, TSavedObject{});
  SavedObjectsCount = 0;
}

void TF_DetailGrid2::Lock() {
  SaveObjectsNow = false;
  if (OnShow) {
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
  }
  if (SavedObjectsCount > 0) {
    // Locked already (a second read-only showing without a new row between):
    // the states recorded first are the ones to give back, so nothing is
    // recorded again; whatever was re-enabled meanwhile is locked again.
    for (int i = 1; i < SavedObjectsCount; ++i) {
      TComponent* component = SavedObjects[static_cast<size_t>(i)].SavedObject.Get();
      if (auto* button = dynamic_cast<TSpeedButton*>(component)) button->SetEnabled(false);
      if (auto* item = dynamic_cast<TMenuItem*>(component)) item->SetEnabled(false);
      if (auto* grid = dynamic_cast<TDBGrid*>(component)) grid->SetReadOnly(true);
      if (IsRowFieldControl(component, MainTable)) SwapFieldReadOnly(component, true);
    }
    return;
  }
  SavedObjectsCount = 1;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    TSavedObject entry;
    if (component->ClassNameIs("TSpeedButton") && component != B_Sair) {
      auto* button = static_cast<TSpeedButton*>(component);
      entry.Enabled = button->Enabled();
      button->SetEnabled(false);
    } else if (component->ClassNameIs("TMenuItem") && component != Sair1) {
      auto* item = static_cast<TMenuItem*>(component);
      entry.Enabled = item->Enabled();
      item->SetEnabled(false);
    } else if (component->ClassNameIs("TDBGrid")) {
      auto* grid = static_cast<TDBGrid*>(component);
      entry.ReadOnly = grid->ReadOnly();
      grid->SetReadOnly(true);
    } else if (IsRowFieldControl(component, MainTable)) {
      // Nothing typed here could be saved.
      entry.ReadOnly = SwapFieldReadOnly(component, true);
    } else {
      continue;
    }
    entry.SavedObject.Reset(component);
    entry.SavedClass = component->ClassName();
    SavedObjects.push_back(std::move(entry));
    ++SavedObjectsCount;
  }
}

void TF_DetailGrid2::FormActivate(TObject* Sender) {
  if (SaveObjectsNow) Lock();
}

void TF_DetailGrid2::CancelOpenRow() {
  if (IsEditing(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::ShowEditor() {
  auto end = [this] {
    CancelOpenRow();
    row_gone_ = false;
    if (!list_stale_) return;
    // A row another program deleted or changed: the list as reopening it
    // reads it, on that row.
    list_stale_ = false;
    RefreshOnRow(*MainTable, KeyFields);
  };
  close_after_refusal_ = false;
  RunThenEnd([this] { ShowModal(); }, end);
}

void TF_DetailGrid2::KeepGoneRow(const char* refusal) {
  // What was typed stays in sight; nothing more can be typed or saved.
  row_gone_ = true;
  gone_refusal_ = refusal;
  list_stale_ = true;
  Lock();
}

bool TF_DetailGrid2::ReadRowAgain() {
  std::vector<Variant> key;
  for (const auto& [name, value] : RowKey(*MainTable, KeyFields)) key.push_back(value);
  CancelOpenRow();
  return RefreshOnRow(*MainTable, KeyFields, key) == TRowAgain::OnRow && !key.empty();
}

std::optional<TGuardedRow> TF_DetailGrid2::StoredRowGuard() const {
  if (!StoredTable || !MainTable || MainTable->State() == dsInsert || MainTable->UpdateStatus() == usInserted) {
    return std::nullopt;
  }
  TGuardedRow row;
  row.table = StoredTable;
  row.key = RowKey(*MainTable, KeyFields);
  row.as_written = rows_written_.Find(StoredTable->name, row.key);
  if (!row.as_written) row.as_read = RowAsRead(*MainTable);
  return row;
}

std::optional<TGuardedRow> TF_DetailGrid2::SaveGuard() const {
  std::optional<TGuardedRow> row = StoredRowGuard();
  if (row && StoredRowRefusal) row->rule = StoredRowRefusal;
  return row;
}

void TF_DetailGrid2::GoOnWithStoredRow() {
  if (!ReadRowAgain()) {
    // The list no longer shows the row: there is nothing to go on with,
    // and the editor closes whichever way the user was leaving (the list
    // is on the row's neighbour now, no row to type into).
    close_after_refusal_ = true;
    SetModalResult(mrCancel);
    return;
  }
  ContinueOnSavedRow(B_Grava);
}

void TF_DetailGrid2::ApplyInsertRight() {
  B_Novo->SetEnabled(!NO_Insert);
  Novo1->SetEnabled(!NO_Insert);
}

void TF_DetailGrid2::NovoRegistro(TQuery& MTable) {
  row_gone_ = list_stale_ = false;
  rows_written_.Clear();
  keys_written_.clear();
  ReadPermissions();
  Unlock();
  MainTable = &MTable;
  SaveObjectsNow = false;
  ApplyInsertRight();
  if (NO_Insert) Refuse(kNoInsertRight);
  Novo();
  ShowEditor();
}

void TF_DetailGrid2::AlteraRegistro(TQuery& MTable) {
  if (!HasRow(MTable)) return;
  row_gone_ = list_stale_ = false;
  rows_written_.Clear();
  keys_written_.clear();
  MainTable = &MTable;
  ReadPermissions();
  // The lock follows the rights of this showing: a user who may change rows
  // now gets the controls back.
  if (!NO_Update) {
    Unlock();
  } else if (!OnShow && SavedObjectsCount > 0) {
    OnShow = SavedObjects[0].OnShow;
  }
  ApplyInsertRight();
  SaveObjectsNow = NO_Update;
  Altera();
  ShowEditor();
}

void TF_DetailGrid2::ConsultaRegistro(TQuery& MTable) {
  if (!HasRow(MTable)) return;
  row_gone_ = list_stale_ = false;
  MainTable = &MTable;
  // Shown as a user who may not change it sees it (nothing that writes the
  // row is open), and given back afterwards.
  if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
  SaveObjectsNow = true;
  consulting_ = true;
  auto end_consulting = [this] {
    consulting_ = false;
    SaveObjectsNow = false;
    Unlock();
  };
  // A descendant's showing may have put the row into edit mode (reading a
  // state onto it): nothing stays open afterwards.
  RunThenEnd([this] { ShowEditor(); }, end_consulting);
}

void TF_DetailGrid2::ContinueOnSavedRow(TObject* Sender) {
  ReadPermissions();
  ApplyInsertRight();
  Altera();
  if (OnShow) OnShow(Sender);
  if (NO_Update) Lock();
}

void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable) {
  if (!HasRow(MTable)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  MainTable = &MTable;
  rows_written_.Clear();
  TGuardedWrite remove;
  if (std::optional<TGuardedRow> row = StoredRowGuard()) {
    // A rule of the window's own first (a request the buyers work on).
    if (StoredRowDeleteRefusal) row->rule = StoredRowDeleteRefusal;
    remove.rows.push_back(std::move(*row));
  }
  // A row another program deleted leaves the list as reading it again would
  // leave it: the delete runs, finds no row, and the cache forgets it.
  remove.missing = TMissingRow::LeftToTheWrite;
  remove.end = TTransactionEnd::AnyActive;
  remove.write = [this](const std::vector<TStoredRow>&) {
    MainTable->Delete();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(1);
  };
  TWriteResult result;
  try {
    result = GuardedWrite(DatabaseOf(MTable), remove);
  } catch (...) {
    Cancela();
    throw;
  }
  switch (result.outcome) {
    case TWriteOutcome::Written:
      MainTable->CommitUpdates();
      return;
    case TWriteOutcome::DeletedElsewhere:
      MainTable->CommitUpdates();
      break;
    case TWriteOutcome::Locked:
      Cancela();
      RaiseLocked(result);
    default:
      // Nothing was deleted: the list shows the row as stored now.
      ReadRowAgain();
      break;
  }
  TellOutcome(kDeleteWords, result);
}

void TF_DetailGrid2::Novo() {
  row_gone_ = false;
  try {
    MainTable->Insert();
  } catch (...) {
    // A new row whose defaults failed (its number not drawn, the file
    // locked) could never be saved: it goes, and the list is as it was.
    if (MainTable->State() == dsInsert) MainTable->Cancel();
    throw;
  }
}

void TF_DetailGrid2::Altera() {
  if (MainTable->State() == dsBrowse && !MainTable->IsEmpty()) MainTable->Edit();
}

void TF_DetailGrid2::Cancela() {
  if (MainTable) MainTable->CancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() {
  TWinControl* edit = ActiveControl();
  if (!edit || !edit->InheritsFrom("TDBEdit") || !edit->Focused()) return;
  TWeak<TWinControl> alive(edit);
  TNotifyEvent handler = std::move(edit->OnExit);
  edit->OnExit = nullptr;
  auto put_back = [&] {
    if (!alive) return;
    edit->OnExit = handler;
    if (edit->CanFocus()) edit->SetFocus();
  };
  try {
    // Leaving the edit writes its text into the field; its own check runs
    // once below, not twice.
    SetActiveControl(nullptr);
    if (handler) handler(edit);
  } catch (...) {
    put_back();
    throw;
  }
  put_back();
}

std::string TF_DetailGrid2::SaveRefusal() const {
  if (!MainTable || !MainTable->Active()) return "Não há registro para gravar!";
  if (row_gone_) return gone_refusal_;
  const char* const viewing = "Registro aberto somente para consulta!";
  if (consulting_) return viewing;
  // The rights first: a locked showing has its save button disabled too.
  const bool inserting = MainTable->UpdateStatus() == usInserted;
  if (inserting ? NO_Insert : NO_Update) return inserting ? kNoInsertRight : kNoUpdateRight;
  return B_Grava->Enabled() ? "" : viewing;
}

void TF_DetailGrid2::RequireSavableRow() const {
  if (const std::string why = SaveRefusal(); !why.empty()) Refuse(why);
}

void TF_DetailGrid2::Grava() { SaveRow(true); }

void TF_DetailGrid2::SaveRow(bool read_back) {
  // Whatever asks for it (a button, a menu item, a shortcut, the close
  // question, a descendant), a row shown for viewing is never written, and
  // the user is told why.
  RequireSavableRow();
  ExecutaOnExit();
  // Text still pending in the focused control (a memo) is what the user
  // typed before the attempt, and is kept with the rest.
  if (TWinControl* focused = ActiveControl(); focused && IsEditing(MainTable)) focused->FlushPendingEdit();
  const TRowBeforeSave before = TakeRowBeforeSave(*MainTable, this);
  last_save_written_ = false;
  TGuardedWrite save;
  // The row the user saw, noted before the post; a new row has none. The
  // rule on the stored row (an approval committed while this save waited
  // for the lock) comes with it.
  if (std::optional<TGuardedRow> row = before.editing ? SaveGuard() : std::nullopt) save.rows.push_back(std::move(*row));
  // The post's rules may ask the user: they run before the lock is taken.
  save.before_lock = [this] {
    if (IsEditing(MainTable)) MainTable->Post();
  };
  save.write = [this](const std::vector<TStoredRow>&) {
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(0);
  };
  if (StoredTable) {
    save.kept_table = StoredTable;
    save.kept_key = [this] { return RowKey(*MainTable, KeyFields); };
    save.read_back = read_back;
  }
  save.end = TTransactionEnd::AnyActive;
  TWriteResult result;
  try {
    result = GuardedWrite(DatabaseOf(*MainTable), save);
  } catch (...) {
    // A failed save decides nothing: what the save rules or the database
    // put on the row goes, what the user typed stays, and the focused
    // control's caret and selection with it (an edit's text selected as on
    // entering it, a memo's caret where the user left it), so that typing
    // goes on as before the attempt.
    PutRowBack(*MainTable, before);
    throw;
  }
  if (result.outcome == TWriteOutcome::Written) {
    last_save_written_ = true;
    if (TColumnValues key = StoredTable ? result.written_key : RowKey(*MainTable, KeyFields); !key.empty()) {
      std::erase(keys_written_, key);
      keys_written_.push_back(std::move(key));
    }
    if (result.written.found) rows_written_.Keep(std::move(result.written));
    MainTable->CommitUpdates();
    return;
  }
  PutRowBack(*MainTable, before);
  // A lock not had refuses nothing: what is pending stays for the next try.
  if (result.outcome == TWriteOutcome::Locked) RaiseLocked(result);
  // Nothing the user had pending beside the row is written after a refusal.
  WriteRefused();
  TellOutcome(kSaveWords, result);
  switch (result.outcome) {
    case TWriteOutcome::RefusedByRule:
      // The editor goes on with the row as stored.
      GoOnWithStoredRow();
      throw EStoredRowChanged();
    default:
      // Gone or changed by another program: nothing of its work is written
      // over, what was typed stays in sight, and the list shows the row as
      // stored once the editor closes.
      KeepGoneRow(result.outcome == TWriteOutcome::DeletedElsewhere ? kRowDeletedElsewhere : kRowChangedElsewhere);
      Abort();
  }
}

void TF_DetailGrid2::B_NovoClick(TObject* Sender) {
  if (NO_Insert) Refuse(kNoInsertRight);
  // A row shown for viewing is left as it is stored.
  const bool saved = RowMayBeSaved();
  if (saved) {
    Grava();
  } else {
    CancelOpenRow();
  }
  try {
    Novo();
  } catch (...) {
    // The saved row stays open for changing, as it was before the click.
    if (saved) Altera();
    throw;
  }
  if (OnShow) OnShow(B_Novo);
}

void TF_DetailGrid2::B_GravaClick(TObject* Sender) {
  Grava();
  Close();
}

void TF_DetailGrid2::B_SairClick(TObject* Sender) { Close(); }

void TF_DetailGrid2::Novo1Click(TObject* Sender) { B_Novo->Click(); }

void TF_DetailGrid2::Grava1Click(TObject* Sender) { B_Grava->Click(); }

void TF_DetailGrid2::Sair1Click(TObject* Sender) { B_Sair->Click(); }

void TF_DetailGrid2::FormShow(TObject* Sender) {
  try {
    if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
  } catch (const Exception&) {
    // The editor then shows with its default focus; a refused first field
    // is no reason to keep it from showing.
  }
}

void TF_DetailGrid2::FormClose(TObject* Sender, TCloseAction& Action) {
  // Asked for a new row under the insert right as for a changed one under
  // the update right; a row shown for viewing closes without a word.
  if (!RowMayBeSaved() || !MainTable->CachedUpdates()) return;
  // Text typed into the focused control counts as a change, also one its
  // field cannot take.
  TWinControl* focused = IsEditing(MainTable) ? ActiveControl() : nullptr;
  switch (AskLeavingEditor(focused, [this] { return MainTable->UpdatesPending() || QueryHasChanges(MainTable); })) {
    case TLeaving::Save:
      try {
        Grava();
      } catch (...) {
        if (!close_after_refusal_) Action = caNone;
        Application().HandleException(this);
      }
      break;
    case TLeaving::Drop:
      Cancela();
      break;
    case TLeaving::Stay:
      Action = caNone;
      break;
    case TLeaving::Unchanged:
      break;
  }
}

void TF_DetailGrid2::FormKeyPress(TObject* Sender, Char& Key) { SingleFormEnterKey(*this, Key, true); }

}  // namespace keldo
