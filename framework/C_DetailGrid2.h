// The base of the modal record editors. An editor owns no data: a list
// window hands it its main query (cached updates, an update object), and the
// editor inserts, changes, shows or deletes the current row of that query.
// A save or a delete applies the cached change inside a transaction of the
// query's database: after any failure the database holds nothing of it and
// the row (with what the user typed) is back in the query.
//
// A user who may not change rows still sees them: the editor then locks its
// speed buttons, menu items, data grids and the controls of the row's
// fields at activation, and the next showing that may change rows unlocks
// them. A row that cannot be saved is never open to typing, and a save
// that is refused says why. See docs/framework-bases.md for how a
// descendant builds on this base.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/GuardedWrite.h"
#include "framework/StoredTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SiLang.h"

namespace keldo {

class TQuery;

// Raised by a save after a rule on the stored row refused it (a request
// approved meanwhile, StoredRowRefusal), once its words were said: the
// editor goes on as opening the stored row leaves it. Silent, as every
// abort.
class EStoredRowChanged : public EAbort {};

// One control locked by a read-only showing, with what unlocking gives back.
// Entry 0 keeps the window's own show handler instead.
struct TSavedObject {
  TWeak<TComponent> SavedObject;
  std::string SavedClass;
  bool Enabled = false;
  bool ReadOnly = false;
  TNotifyEvent OnShow;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
};
using TSavedObjects = std::vector<TSavedObject>;

class TF_DetailGrid2 : public TForm {
  KELDO_CLASS(TF_DetailGrid2, TForm)
  explicit TF_DetailGrid2(TComponent* owner);

  TPanel* Panel_ToolBar;
  TBevel* Bevel_Panel;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_Novo;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Grava1;
  TMenuItem* N1;
  TMenuItem* Sair1;
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TsiLangLinked* siLang_F_DetailGrid2;

  // The caller's query, set by each entry operation; never freed here.
  TQuery* MainTable = nullptr;
  // Takes the focus when the editor shows; the descendant's show handler
  // sets it.
  TWinControl* FirstTabField = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // Runs inside the transaction after the change was applied and before
  // the commit: 0 after a save, 1 after a delete. A descendant writes its
  // further rows here, so that they stand or fall with the change.
  std::function<void(uint8_t)> OnCommit;
  // Never called by the base.
  std::function<void()> OnCancel;
  // The fields (separated by ';') that name a row of the list: a save that
  // a rule on the stored row refused reads that row again and goes on on
  // it. Without them the editor closes instead.
  std::string KeyFields;
  // The table the rows are stored in, keyed by KeyFields. When set, a save
  // or a delete first compares the stored row with the row as the list read
  // it (or as this editor's last save left it): a row another program
  // changed is neither written over nor deleted.
  const TStoredTable* StoredTable = nullptr;
  // A save rule on the stored row as the save reads it under the write lock,
  // before the comparison: why this row may not be saved over it, in the
  // user's words (the request editor: an approval made meanwhile), empty
  // when it may. The save's early look (a save rule, SaveGuard and
  // LookEarly) asks it too.
  std::function<std::string(const TStoredRow& now)> StoredRowRefusal;
  // The same for a delete (ExcluiRegistro): why the stored row may not be
  // deleted, empty when it may.
  std::function<std::string(const TStoredRow& now)> StoredRowDeleteRefusal;

  // The entry operations of the list window. Without a current row (a
  // closed or empty query) changing, consulting and deleting do nothing;
  // a new row needs the insert right.
  void NovoRegistro(TQuery& MTable);
  void AlteraRegistro(TQuery& MTable);
  void ExcluiRegistro(TQuery& MTable);
  void ConsultaRegistro(TQuery& MTable);

  // Inserts a row into MainTable (its after-insert event fills defaults).
  virtual void Novo();
  // Puts the current row into edit mode (nothing when it is already).
  void Altera();
  // Writes the focused data edit's text, posts, applies and commits; on a
  // failure rolls back, puts the row back as it was before the attempt (a
  // new row new again, every field with its value) and raises on. A row
  // that may not be saved is not: RequireSavableRow says why first. The
  // row written is read back (SaveRow).
  virtual void Grava();
  // Whether the row in the editor may be saved: it is not shown for viewing
  // only (a consulting or locked showing, or one the descendant made so,
  // disables B_Grava) and the user holds the right for a new or for a
  // changed row.
  bool RowMayBeSaved() const { return SaveRefusal().empty(); }
  // Why the row may not be saved, in the user's words; empty when it may.
  std::string SaveRefusal() const;
  // Shows SaveRefusal and aborts when the row may not be saved; what writes
  // the row (or writes beside it at once) asks this first.
  void RequireSavableRow() const;
  // After a save the editor made by itself while it stays open on the row
  // (a descendant that saves before writing beside the row): the editor
  // takes the state that opening the stored row gives it, the permissions
  // read again, the row in edit mode, the show handler run again (with
  // Sender) and the lock when changing is forbidden.
  void ContinueOnSavedRow(TObject* Sender);
  // Drops every pending cached change of MainTable.
  void Cancela();
  // Runs the exit check of the focused data edit once, with its text
  // written into the field first.
  void ExecutaOnExit();
  // Whether the row in the editor went from the database (another program
  // deleted it) since the list read it; the list is read again when the
  // editor closes.
  bool RowDeletedElsewhere() const { return row_gone_; }

  // The stored row the editor's writes rely on and what the user saw of it
  // (as the list read it, or as this editor's last save left it); nothing
  // without StoredTable or for a new row. A descendant that writes beside
  // the row guards its write with it (GuardedWrite).
  std::optional<TGuardedRow> StoredRowGuard() const;
  // The same with the save's rule on the stored row (StoredRowRefusal): what
  // a save compares, under the lock and in its early look.
  std::optional<TGuardedRow> SaveGuard() const;
  // The keys of the rows this editing wrote (since the entry operation
  // began it), each once, in the order of their last write: the list reads
  // each back, as stored, once the editor closes.
  const std::vector<TColumnValues>& KeysWritten() const { return keys_written_; }
  // Whether the last save of this showing was written (not refused, not
  // failed).
  bool LastSaveWritten() const { return last_save_written_; }

  virtual void B_NovoClick(TObject* Sender);
  virtual void B_GravaClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void Novo1Click(TObject* Sender);
  virtual void Grava1Click(TObject* Sender);
  virtual void Sair1Click(TObject* Sender);
  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormActivate(TObject* Sender);
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void FormKeyPress(TObject* Sender, Char& Key);

  // After a save another program's change refused (changed, deleted,
  // approved meanwhile), before the editor goes on: a descendant gives up
  // what the user had pending beside the row, which is not written then.
  virtual void WriteRefused() {}

  // The lock state, for descendants and tests.
  int LockedEntries() const { return SavedObjectsCount; }

 protected:
  // Grava, the row written read back into the rows this editor wrote, for
  // its next save to compare with, or not (`read_back` false: the editor
  // closes at once, and the list reads the row again by its key).
  void SaveRow(bool read_back);

 private:
  void ReadPermissions();
  // B_Novo and its menu item follow the insert right.
  void ApplyInsertRight();
  void Unlock();
  void Lock();
  void CancelOpenRow();
  void ShowEditor();
  // After a save that found the row gone or changed by another program
  // (`refusal` says which): the editor shows what was typed, takes no more
  // typing and saves nothing.
  void KeepGoneRow(const char* refusal);
  // After a save that found the stored row changed: the list holds the row
  // as stored, and the editor on the row as opening it leaves it.
  void GoOnWithStoredRow();
  // The row of KeyFields read again, the rest of the list left as read
  // (RefreshOnRow: on its neighbour when the list no longer holds it);
  // false then.
  bool ReadRowAgain();

  TSavedObjects SavedObjects;
  int SavedObjectsCount = 0;
  bool SaveObjectsNow = false;
  // A consulting showing: the row is only shown, whatever the rights.
  bool consulting_ = false;
  // The row went from the database; the list is read again at the end.
  bool row_gone_ = false;
  const char* gone_refusal_ = "";
  // The rows this editor saved, as stored right after each save.
  TRowsWritten rows_written_;
  std::vector<TColumnValues> keys_written_;
  bool list_stale_ = false;
  // A refused save left nothing to go on with: the editor closes.
  bool close_after_refusal_ = false;
  bool last_save_written_ = false;
};

}  // namespace keldo
