// The detail-editor base through a small list window and its editor over a
// fixture table: the save and delete transaction and its failures, the close
// question, the exit check before saving and the read-only lock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/tests/support/BasesFixture.h"
#include "framework/StoredTable.h"
#include "platform/db/Database.h"

namespace keldo {
namespace bases_fixture {
namespace {

using DetailGrid2Test = BasesTest;

constexpr const char* kTrigger = "ORA-20001: Item bloqueado";

// Whatever makes a save fail (the before-post event, the database, a step
// inside the transaction), the row is back as the attempt found it: a new
// row new again, a changed one being changed, each field as typed and not
// as the attempt left it; the next attempt runs the before-post event on
// that row again and stores it once.
TEST_F(DetailGrid2Test, AFailedSavePutsTheRowBackAsTheAttemptFoundIt) {
  enum Failure { kRefusedBeforePost, kDatabaseTrigger, kFailedOnCommit };
  struct Case {
    const char* what;
    bool new_row;
    Failure failure;
  };
  const Case cases[] = {
      {"new row, refused before the post", true, kRefusedBeforePost},
      {"new row, trigger", true, kDatabaseTrigger},
      {"new row, inside the transaction", true, kFailedOnCommit},
      {"changed row, trigger", false, kDatabaseTrigger},
      {"changed row, inside the transaction", false, kFailedOnCommit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    if (!c.new_row) AddRow(5, "PARAFUSO");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    // What the save itself decides, and whether this attempt may go on.
    bool refuse = c.failure == kRefusedBeforePost;
    std::vector<TDataSetState> posted_in;
    list->MainTable.BeforePost = [&](TDataSet& row) {
      posted_in.push_back(row.State());
      row.FieldByName("NOME").SetAsString(row.FieldByName("NOME").AsString() + " (REVISTO)");
      if (refuse) Abort();
    };
    if (c.failure == kDatabaseTrigger) db->FailWrites(kTable, c.new_row ? "INSERT" : "UPDATE", kTrigger);
    if (c.failure == kFailedOnCommit) editor->OnCommit = [](uint8_t) { throw EDatabaseError("ORA-20002: falha"); };
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
      driver->Type(editor->DBEdit_Nome, "MOLA");
      if (c.new_row) driver->Type(editor->DBEdit_Codigo, "5");
      if (c.failure == kDatabaseTrigger) driver->AnswerDialog(mrOk, "Item bloqueado");
      if (c.failure == kFailedOnCommit) driver->AnswerDialog(mrOk, "ORA-20002");
      driver->PressKey('S', {ssCtrl});
      EXPECT_EQ(form.ModalResult(), mrNone);
      EXPECT_EQ(list->MainTable.State(), c.new_row ? dsInsert : dsEdit);
      EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "MOLA");
      EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 5);
      EXPECT_EQ(editor->DBEdit_Nome->Text(), "MOLA");
      EXPECT_FALSE(list->MainTable.UpdatesPending());
      EXPECT_FALSE(DataModule_Library->Database1.InTransaction());
      EXPECT_EQ(NameOf(5), c.new_row ? "<none>" : "PARAFUSO");

      // The user tries again once nothing refuses it.
      refuse = false;
      db->ClearWriteFailures();
      editor->OnCommit = [](uint8_t) {};
      driver->Click(editor->B_Grava);
    });
    driver->Click(c.new_row ? list->B_Novo : list->B_Altera);
    const TDataSetState expected = c.new_row ? dsInsert : dsEdit;
    EXPECT_EQ(posted_in, (std::vector<TDataSetState>{expected, expected}));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(NameOf(5), "MOLA (REVISTO)");
    EXPECT_FALSE(list->MainTable.UpdatesPending());
    list->Free();
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

TEST_F(DetailGrid2Test, FailureInsideOnCommitUndoesTheAppliedRowToo) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  editor->OnCommit = [&](uint8_t code) {
    EXPECT_EQ(code, 0);
    db->Insert(kTable, {{"CODIGO", int64_t{99}}, {"NOME", std::string("AUDITORIA")}});
    throw EDatabaseError("ORA-20002: falha no registro complementar");
  };
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
    driver->Type(editor->DBEdit_Nome, "PARAFUSO M8");
    driver->AnswerDialog(mrOk, "ORA-20002");
    driver->Click(editor->B_Grava);
    EXPECT_EQ(list->MainTable.State(), dsEdit);
    EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "PARAFUSO M8");
    editor->OnCommit = [](uint8_t) {};
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PARAFUSO M8");
  EXPECT_EQ(NameOf(99), "<none>");
}

TEST_F(DetailGrid2Test, NewRowButtonSavesFirstAndInsertsNothingWhenTheSaveFails) {
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(editor->DBEdit_Nome, "PORCA");
    driver->Type(editor->DBEdit_Codigo, "1");
    driver->Click(editor->B_Novo);  // saved; a fresh row, the form prepared again
    EXPECT_EQ(NameOf(1), "PORCA");
    EXPECT_EQ(list->MainTable.State(), dsInsert);
    EXPECT_EQ(editor->shows, 2);

    db->FailWrites(kTable, "INSERT", kTrigger);
    driver->Type(editor->DBEdit_Nome, "PINO");
    driver->Type(editor->DBEdit_Codigo, "2");
    driver->AnswerDialog(mrOk, "Item bloqueado");
    driver->Click(editor->B_Novo);
    EXPECT_EQ(editor->shows, 2);
    EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "PINO");
    driver->AnswerDialog(mrNo, "Dados alterados");
    driver->Click(editor->B_Sair);
  });
  driver->Click(list->B_Novo);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(list->MainTable.RecordCount(), 1);
  EXPECT_FALSE(list->MainTable.UpdatesPending());
}

// Each row one editing wrote is handed to the list by its key, once, in the
// order of its last write: "Novo" saves one and opens the next, a row saved
// twice counts once, the next editing starts with none. The row read back
// is what the editor's next save compares with.
TEST_F(DetailGrid2Test, AnEditingHandsEveryKeyItWroteInTheOrderOfItsLastWrite) {
  static constexpr TStoredTable kItems{kTable, "CODIGO"};
  AddRow(5, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  editor->KeyFields = kItems.key;
  editor->StoredTable = &kItems;
  auto key = [](int64_t codigo) { return TColumnValues{{"CODIGO", Variant(codigo)}}; };
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(editor->DBEdit_Nome, "PORCA");
    driver->Type(editor->DBEdit_Codigo, "1");
    driver->Click(editor->B_Novo);
    driver->Type(editor->DBEdit_Nome, "PINO");
    driver->Type(editor->DBEdit_Codigo, "2");
    driver->Click(editor->B_Novo);
    driver->AnswerDialog(mrNo, "Dados alterados");
    driver->Click(editor->B_Sair);
  });
  driver->Click(list->B_Novo);
  EXPECT_EQ(editor->KeysWritten(), (std::vector<TColumnValues>{key(1), key(2)}));
  ASSERT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{5})}));
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(editor->DBEdit_Nome, "MOLA");
    Application().RunHandler(editor, [&] { editor->Grava(); });
    editor->ContinueOnSavedRow(editor);
    // Compared with the row as its own save left it: no false refusal.
    driver->Type(editor->DBEdit_Nome, "MOLA GRANDE");
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(5), "MOLA GRANDE");
  EXPECT_EQ(editor->KeysWritten(), (std::vector<TColumnValues>{key(5)}));
  list->Free();
}

TEST_F(DetailGrid2Test, FailingExitCheckStopsTheSaveBeforeAnyTransaction) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
    driver->Type(editor->DBEdit_Nome, "");
    driver->PressKey(VK_BACK);
    const int checks = editor->name_checks;
    driver->AnswerDialog(mrOk, "Informe o nome!");
    driver->PressKey('S', {ssCtrl});
    EXPECT_EQ(editor->name_checks, checks + 1);
    EXPECT_EQ(NameOf(1), "PARAFUSO");
    EXPECT_TRUE(editor->DBEdit_Nome->Focused());
    EXPECT_TRUE(static_cast<bool>(editor->DBEdit_Nome->OnExit));
    EXPECT_EQ(form.ModalResult(), mrNone);
    driver->Type(editor->DBEdit_Nome, "PARAFUSO M6");
    driver->PressKey('S', {ssCtrl});
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PARAFUSO M6");
}

TEST_F(DetailGrid2Test, DeleteAnsweredNoChangesNothingAndARefusedDeleteBringsTheRowBack) {
  AddRow(1, "PARAFUSO");
  AddRow(2, "PORCA");
  TF_TesteLista* list = ShowList();
  driver->AnswerDialog(mrNo, "Deseja excluir registro?");
  driver->Click(list->B_Exclui);
  EXPECT_EQ(list->MainTable.RecordCount(), 2);

  db->FailWrites(kTable, "DELETE", kTrigger);
  driver->AnswerDialog(mrYes, "Deseja excluir registro?");
  driver->AnswerDialog(mrOk, "Item bloqueado");
  driver->Click(list->B_Exclui);
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(list->MainTable.RecordCount(), 2);
  EXPECT_FALSE(list->MainTable.UpdatesPending());
  EXPECT_FALSE(DataModule_Library->Database1.InTransaction());

  db->ClearWriteFailures();
  int commits = 0;
  list->F_Editor->OnCommit = [&](uint8_t code) { commits += code; };
  driver->AnswerDialog(mrYes, "Deseja excluir registro?");
  driver->Click(list->B_Exclui);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(list->MainTable.RecordCount(), 1);
  EXPECT_EQ(commits, 1);
}

// What a save rule's early look says when it refuses the stored row.
constexpr const char* kRuleWords = "Item aprovado por outro usuário!";

// A row another program changed, as a save rule's early look finds it (it
// raises the refusal, the save says its words once): nothing is written, and the editor
// goes on with the row as reading the list again shows it, in edit; an
// editor that names no key fields has no row to go on with and closes. The
// list reads its rows again either way.
TEST_F(DetailGrid2Test, ARowChangedElsewhereIsNotSavedOverAndTheEditorGoesOnAsStored) {
  struct Case {
    const char* what;
    const char* key_fields;
    bool stays_open;
  };
  const Case cases[] = {{"with key fields", "CODIGO", true}, {"without key fields", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(4, "ARRUELA");
    AddRow(5, "PARAFUSO");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    editor->KeyFields = c.key_fields;
    list->MainTable.BeforePost = [](TDataSet&) { throw EWriteRefused({TWriteOutcome::RefusedByRule, kRuleWords}); };
    ASSERT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{5})}));
    bool open = false;
    std::string shown;
    TDataSetState state = dsInactive;
    driver->AnswerDialog(mrOk, kRuleWords);
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
      db->Exec("UPDATE KELDO__TESTE_ITEM SET NOME = 'MOLA GRANDE' WHERE CODIGO = 5");
      driver->Type(editor->DBEdit_Nome, "MOLA");
      driver->Click(editor->B_Grava);
      open = !form.ModalEnded();
      shown = editor->DBEdit_Nome->Text();
      state = list->MainTable.State();
      if (open) driver->Click(editor->B_Sair);
    });
    driver->Click(list->B_Altera);
    EXPECT_EQ(NameOf(5), "MOLA GRANDE");
    EXPECT_EQ(open, c.stays_open);
    if (c.stays_open) {
      EXPECT_EQ(shown, "MOLA GRANDE");
      EXPECT_EQ(state, dsEdit);
      EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 5);
    }
    EXPECT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{5})}));
    EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "MOLA GRANDE");
    EXPECT_FALSE(list->MainTable.UpdatesPending());
  }
}

// The same refusal when the list, read again, no longer holds the row (a
// request approved while the list shows waiting ones): the editor closes
// however the user saved or left, never staying open on another row, and
// the list is on the row that followed the refused one.
TEST_F(DetailGrid2Test, ARefusedRowTheListNoLongerHoldsClosesTheEditorOnItsNeighbour) {
  using Leave = std::function<void(TF_TesteEditor&)>;
  const std::pair<const char*, Leave> ways[] = {
      {"Grava",
       [this](TF_TesteEditor& editor) {
         driver->AnswerDialog(mrOk, kRuleWords);
         driver->Click(editor.B_Grava);
       }},
      {"Sair, Sim",
       [this](TF_TesteEditor& editor) {
         driver->AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
         driver->AnswerDialog(mrOk, kRuleWords);
         driver->Click(editor.B_Sair);
       }},
      {"Esc, Sim",
       [this](TF_TesteEditor&) {
         driver->AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
         driver->AnswerDialog(mrOk, kRuleWords);
         driver->PressKey(VK_ESCAPE);
       }},
  };
  for (const auto& [what, leave] : ways) {
    SCOPED_TRACE(what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(4, "ARRUELA");
    AddRow(5, "PARAFUSO");
    AddRow(6, "PORCA");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    editor->KeyFields = "CODIGO";
    list->MainTable.BeforePost = [](TDataSet&) { throw EWriteRefused({TWriteOutcome::RefusedByRule, kRuleWords}); };
    ASSERT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{5})}));
    bool stayed = false;
    driver->ExpectModal("TF_TesteEditor", [&, leave = leave](TCustomForm& form) {
      db->Exec("DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 5");
      driver->Type(editor->DBEdit_Nome, "MOLA");
      leave(*editor);
      stayed = !form.ModalEnded();
      if (stayed) driver->Click(editor->B_Sair);
    });
    driver->Click(list->B_Altera);
    EXPECT_FALSE(stayed);
    EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 6);
    EXPECT_EQ(NameOf(4), "ARRUELA");
    EXPECT_EQ(NameOf(6), "PORCA");
    EXPECT_FALSE(list->MainTable.UpdatesPending());
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    list->Free();
  }
}

// Every outcome of the one guarded write, for the editor's save and the
// list's delete: the one thing the user is told, what is stored, and what
// the editor and the list are on afterwards. Another program's change is
// made after the list read the row.
TEST_F(DetailGrid2Test, EachOutcomeOfAWriteIsToldOnceAndLeavesTheWindowOnTheRow) {
  static constexpr TStoredTable kItems{kTable, "CODIGO"};
  constexpr const char* kApproved = "Item aprovado por outro usuário!";
  enum Path { kSave, kDelete };
  enum Meanwhile { kNothing, kChanged, kDeleted, kApproval, kLocked };
  enum Editor { kClosed, kLockedOnTyped, kOnStored, kOnTyped };
  struct Case {
    const char* what;
    Path path;
    Meanwhile meanwhile;
    const char* told;  // the one message, nullptr: none
    const char* stored;
    Editor editor;
    int64_t list_on;
  };
  const Case cases[] = {
      {"save, written", kSave, kNothing, nullptr, "MOLA", kClosed, 5},
      {"save, changed", kSave, kChanged, kRowChangedElsewhere, "OUTRO", kLockedOnTyped, 5},
      {"save, deleted", kSave, kDeleted, kRowDeletedElsewhere, "<none>", kLockedOnTyped, 7},
      {"save, approved", kSave, kApproval, kApproved, "APROVADO", kOnStored, 5},
      {"save, locked", kSave, kLocked, "ORA-00054", "PARAFUSO", kOnTyped, 5},
      {"delete, written", kDelete, kNothing, nullptr, "<none>", kClosed, 7},
      {"delete, changed", kDelete, kChanged, kRowChangedNotDeleted, "OUTRO", kClosed, 5},
      {"delete, deleted", kDelete, kDeleted, kRowDeletedAlready, "<none>", kClosed, 7},
      {"delete, locked", kDelete, kLocked, "ORA-00054", "PARAFUSO", kClosed, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(3, "ARRUELA");
    AddRow(5, "PARAFUSO");
    AddRow(7, "PORCA");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    editor->KeyFields = kItems.key;
    editor->StoredTable = &kItems;
    editor->StoredRowRefusal = [&](const TStoredRow& now) {
      return now.Column("NOME").AsString() == "APROVADO" ? std::string(kApproved) : std::string();
    };
    ASSERT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{5})}));
    auto meanwhile = [&] {
      switch (c.meanwhile) {
        case kNothing: break;
        case kChanged: db->Exec("UPDATE KELDO__TESTE_ITEM SET NOME = 'OUTRO' WHERE CODIGO = 5"); break;
        case kDeleted: db->Exec("DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 5"); break;
        case kApproval: db->Exec("UPDATE KELDO__TESTE_ITEM SET NOME = 'APROVADO' WHERE CODIGO = 5"); break;
        case kLocked:
          db->FailWrites(kTable, c.path == kSave ? "UPDATE" : "DELETE", "ORA-00054: resource busy");
          break;
      }
    };
    Editor on = kClosed;
    std::string shown;
    if (c.path == kSave) {
      if (c.told) driver->AnswerDialog(mrOk, c.told);
      driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
        meanwhile();
        driver->Type(editor->DBEdit_Nome, "MOLA");
        driver->Click(editor->B_Grava);
        db->ClearWriteFailures();
        shown = editor->DBEdit_Nome->Text();
        if (form.ModalEnded()) return;
        on = !editor->SaveRefusal().empty() ? kLockedOnTyped : shown == "MOLA" ? kOnTyped : kOnStored;
        EXPECT_EQ(list->MainTable.State(), dsEdit);
        if (on == kOnTyped) driver->AnswerDialog(mrNo, "Dados alterados");
        driver->Click(editor->B_Sair);
      });
      driver->Click(list->B_Altera);
    } else {
      driver->AnswerDialog(mrYes, "Deseja excluir registro?");
      if (c.told) driver->AnswerDialog(mrOk, c.told);
      meanwhile();
      driver->Click(list->B_Exclui);
      db->ClearWriteFailures();
    }
    EXPECT_EQ(on, c.editor);
    if (c.editor == kLockedOnTyped || c.editor == kOnTyped) {
      EXPECT_EQ(shown, "MOLA");
    }
    if (c.editor == kOnStored) {
      EXPECT_EQ(shown, "APROVADO");
    }
    EXPECT_EQ(NameOf(5), c.stored);
    EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), c.list_on);
    if (c.list_on == 5) {
      EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), c.stored);
    }
    EXPECT_FALSE(list->MainTable.UpdatesPending());
    EXPECT_FALSE(DataModule_Library->Database1.InTransaction());
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    list->Free();
  }
}

TEST_F(DetailGrid2Test, CloseQuestionYesSavesNoDropsCancelKeepsTheTypedText) {
  struct Case {
    TModalResult answer;
    const char* stored;
    const char* listed;
  };
  const Case cases[] = {
      {mrYes, "ROLAMENTO", "ROLAMENTO"},
      {mrNo, "PARAFUSO", "PARAFUSO"},
      {mrCancel, "PARAFUSO", "PARAFUSO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    AddRow(1, "PARAFUSO");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
      driver->Type(editor->DBEdit_Nome, "ROLAMENTO");
      driver->AnswerDialog(c.answer, "Dados alterados. Deseja gravar o registro?");
      driver->PressKey(VK_ESCAPE);
      if (c.answer != mrCancel) return;
      EXPECT_TRUE(form.Visible());
      EXPECT_EQ(form.ModalResult(), mrNone);
      EXPECT_EQ(editor->DBEdit_Nome->Text(), "ROLAMENTO");
      driver->AnswerDialog(mrNo, "Dados alterados");
      driver->PressKey(VK_ESCAPE);
    });
    driver->Click(list->B_Altera);
    EXPECT_EQ(NameOf(1), c.stored);
    list->MainTable.First();
    EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), c.listed);
    EXPECT_EQ(list->MainTable.State(), dsBrowse);
    EXPECT_FALSE(list->MainTable.UpdatesPending());
    list->Free();
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

TEST_F(DetailGrid2Test, ReadOnlyShowingLocksAndTheNextNewRowUnlocks) {
  AddRow(1, "PARAFUSO");
  db->SetPermissions(0, 1, 0);
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  auto locked_showing = [&](TCustomForm&) {
    EXPECT_FALSE(editor->B_Novo->Enabled());
    EXPECT_FALSE(editor->B_Grava->Enabled());
    EXPECT_TRUE(editor->B_Sair->Enabled());
    EXPECT_FALSE(editor->Novo1->Enabled());
    EXPECT_FALSE(editor->Grava1->Enabled());
    EXPECT_FALSE(editor->Adiciona1->Enabled());
    EXPECT_TRUE(editor->Sair1->Enabled());
    EXPECT_TRUE(editor->DBGrid_Itens->ReadOnly());
    // Nothing typed reaches the row, nothing can be saved and leaving asks
    // nothing.
    driver->Type(editor->DBEdit_Nome, "ALTERADO");
    EXPECT_EQ(editor->DBEdit_Nome->Text(), "PARAFUSO");
    driver->PressKey(VK_ESCAPE);
  };
  driver->ExpectModal("TF_TesteEditor", locked_showing);
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PARAFUSO");
  EXPECT_EQ(list->MainTable.State(), dsBrowse);
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "PARAFUSO");
  EXPECT_EQ(editor->shows, 1);

  // A second locked showing gives back what the first recorded.
  driver->ExpectModal("TF_TesteEditor", locked_showing);
  driver->Click(list->B_Altera);
  EXPECT_EQ(editor->shows, 2);

  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_EQ(editor->shows, 3);  // the show handler is back
    for (TComponent* control : std::initializer_list<TComponent*>{editor->B_Novo, editor->B_Grava}) {
      EXPECT_TRUE(static_cast<TSpeedButton*>(control)->Enabled()) << control->Name();
    }
    for (TMenuItem* item : {editor->Novo1, editor->Grava1, editor->Adiciona1, editor->Modifica1, editor->Exclui1}) {
      EXPECT_TRUE(item->Enabled()) << item->Name();
    }
    EXPECT_FALSE(editor->DBGrid_Itens->ReadOnly());
    EXPECT_FALSE(editor->DBEdit_Nome->ReadOnly());
    driver->Type(editor->DBEdit_Nome, "PORCA");
    driver->Type(editor->DBEdit_Codigo, "2");
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Novo);
  EXPECT_EQ(NameOf(2), "PORCA");
  EXPECT_EQ(editor->LockedEntries(), 0);
}

// A row that the descendant shows for viewing only (its save button
// disabled): neither the menu item nor its shortcut saves it, "Novo" goes to
// a new row without saving it first, and leaving asks nothing.
TEST_F(DetailGrid2Test, ARowShownForViewingIsSavedByNoPath) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"menu item and shortcut, then leaving",
       [&] {
         driver->ClickMenuItem(editor->Grava1);
         driver->PressKey('S', {ssCtrl});
         driver->PressKey(VK_ESCAPE);
       }},
      {"new row", [&] {
         driver->Click(editor->B_Novo);
         EXPECT_EQ(list->MainTable.State(), dsInsert);
         EXPECT_EQ(editor->shows, 2);
         driver->PressKey(VK_ESCAPE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor->shows = 0;
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
      editor->B_Grava->SetEnabled(false);
      driver->Type(editor->DBEdit_Nome, "ALTERADO");
      c.act();
      EXPECT_TRUE(form.ModalEnded());
    });
    driver->Click(list->B_Altera);
    editor->B_Grava->SetEnabled(true);
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(NameOf(1), "PARAFUSO");
    EXPECT_EQ(list->MainTable.State(), dsBrowse);
    EXPECT_FALSE(list->MainTable.UpdatesPending());
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

// A user who may insert but not change: leaving a typed new row asks the
// question, and Yes stores it; a changed row is still only shown.
TEST_F(DetailGrid2Test, ANewRowUnderTheInsertRightAsksBeforeItIsLeft) {
  AddRow(1, "PARAFUSO");
  db->SetPermissions(0, 1, 0);
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(editor->DBEdit_Nome, "PORCA");
    driver->Type(editor->DBEdit_Codigo, "2");
    driver->AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
    driver->PressKey(VK_ESCAPE);
  });
  driver->Click(list->B_Novo);
  EXPECT_EQ(NameOf(2), "PORCA");
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(editor->DBEdit_Nome, "ALTERADO");
    driver->PressKey(VK_ESCAPE);
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PARAFUSO");
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

TEST_F(DetailGrid2Test, ConsultShowsTheRowWithoutSaving) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_FALSE(editor->B_Grava->Enabled());
    EXPECT_FALSE(editor->Novo1->Enabled());
    EXPECT_EQ(list->MainTable.State(), dsBrowse);
    EXPECT_TRUE(editor->DBEdit_Nome->Focused());
    // Nothing typed reaches the row.
    driver->Type(editor->DBEdit_Nome, "ALTERADO");
    EXPECT_EQ(editor->DBEdit_Nome->Text(), "PARAFUSO");
    EXPECT_EQ(list->MainTable.State(), dsBrowse);
    driver->PressKey(VK_ESCAPE);
  });
  editor->ConsultaRegistro(list->MainTable);
  EXPECT_TRUE(editor->B_Grava->Enabled());
  EXPECT_TRUE(editor->Novo1->Enabled());
  EXPECT_FALSE(editor->DBEdit_Nome->ReadOnly());
  EXPECT_EQ(NameOf(1), "PARAFUSO");
}

// The rights are read for every showing, and the showing follows them: a
// user who may change rows again gets the controls a locked showing took
// from him, without a new row first.
TEST_F(DetailGrid2Test, AShowingFollowsTheRightsReadForIt) {
  AddRow(1, "PARAFUSO");
  db->SetPermissions(0, 1, 0);
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_FALSE(editor->B_Grava->Enabled());
    driver->PressKey(VK_ESCAPE);
  });
  driver->Click(list->B_Altera);
  db->SetPermissions(0, 0, 0);
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_TRUE(editor->B_Grava->Enabled());
    EXPECT_TRUE(editor->B_Novo->Enabled());
    EXPECT_FALSE(editor->DBGrid_Itens->ReadOnly());
    driver->Type(editor->DBEdit_Nome, "PORCA");
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PORCA");
  EXPECT_EQ(editor->LockedEntries(), 0);
}

// A user who may change rows but not insert them: neither the editor's
// "Novo", its menu item and the Insert key, nor the list's entry, lead to a
// new row; asked for one by code, the editor says why.
TEST_F(DetailGrid2Test, WithoutTheInsertRightNoWayLeadsToANewRow) {
  AddRow(1, "PARAFUSO");
  db->SetPermissions(1, 0, 0);
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  const char* const refusal = "Usuário não tem Permissão para incluir registros! - Verifique!";
  int inserts = 0;
  list->MainTable.AfterInsert = [&](TDataSet&) { ++inserts; };
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
    EXPECT_FALSE(editor->B_Novo->Enabled());
    EXPECT_FALSE(editor->Novo1->Enabled());
    EXPECT_TRUE(editor->B_Grava->Enabled());
    driver->PressKey(VK_INSERT);
    EXPECT_EQ(list->MainTable.State(), dsEdit);
    EXPECT_EQ(editor->shows, 1);
    driver->AnswerDialog(mrOk, refusal);
    EXPECT_THROW(editor->B_NovoClick(editor->B_Novo), EAbort);
    EXPECT_EQ(driver->LastMessage(), refusal);
    EXPECT_FALSE(form.ModalEnded());
    driver->PressKey(VK_ESCAPE);
  });
  driver->Click(list->B_Altera);
  EXPECT_FALSE(list->B_Novo->Enabled());
  driver->AnswerDialog(mrOk, refusal);
  EXPECT_THROW(editor->NovoRegistro(list->MainTable), EAbort);
  EXPECT_EQ(driver->LastMessage(), refusal);
  EXPECT_EQ(editor->shows, 1);
  EXPECT_EQ(inserts, 0);
  EXPECT_EQ(list->MainTable.State(), dsBrowse);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

// Whatever asks the editor to save a row it may not save (a descendant's own
// path to the save), the user is told why.
TEST_F(DetailGrid2Test, ARefusedSaveSaysWhy) {
  AddRow(1, "PARAFUSO");
  struct Case {
    const char* what;
    int no_update;
    bool consult;
    const char* why;
  };
  const Case cases[] = {
      {"shown for viewing", 0, true, "Registro aberto somente para consulta!"},
      {"changing forbidden", 1, false, "Usuário não tem Permissão para alterar registros! - Verifique!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->SetPermissions(0, c.no_update, 0);
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm& form) {
      driver->AnswerDialog(mrOk, c.why);
      EXPECT_THROW(editor->Grava(), EAbort);
      EXPECT_EQ(driver->UnusedAnswers(), 0);
      EXPECT_FALSE(form.ModalEnded());
      driver->PressKey(VK_ESCAPE);
    });
    if (c.consult) {
      editor->ConsultaRegistro(list->MainTable);
    } else {
      driver->Click(list->B_Altera);
    }
    EXPECT_EQ(NameOf(1), "PARAFUSO");
    list->Free();
  }
}

// A descendant that saves the row itself and stays open on it: the editor
// is then as opening the stored row leaves it, open to changes under the
// update right and locked without it, so that what is typed next is saved
// or cannot be typed at all.
TEST_F(DetailGrid2Test, AfterASaveOfItsOwnTheEditorIsAsOpeningTheStoredRowLeavesIt) {
  for (const int no_update : {0, 1}) {
    SCOPED_TRACE(no_update ? "insert right only" : "every right");
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    db->SetPermissions(0, no_update, 0);
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
      driver->Type(editor->DBEdit_Nome, "PORCA");
      driver->Type(editor->DBEdit_Codigo, "2");
      Application().RunHandler(editor, [&] {
        editor->Grava();
        editor->ContinueOnSavedRow(editor);
      });
      EXPECT_EQ(NameOf(2), "PORCA");
      EXPECT_EQ(list->MainTable.State(), dsEdit);
      EXPECT_EQ(editor->shows, 2);
      EXPECT_EQ(editor->B_Grava->Enabled(), !no_update);
      EXPECT_EQ(editor->DBEdit_Nome->ReadOnly(), no_update == 1);
      EXPECT_EQ(editor->DBGrid_Itens->ReadOnly(), no_update == 1);
      driver->Type(editor->DBEdit_Nome, "MOLA");
      if (!no_update) driver->AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
      driver->PressKey(VK_ESCAPE);
    });
    driver->Click(list->B_Novo);
    EXPECT_EQ(NameOf(2), no_update ? "PORCA" : "MOLA");
    list->Free();
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

TEST_F(DetailGrid2Test, EnterMovesToTheNextFieldAndAlongTheGridColumns) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Focus(editor->DBEdit_Codigo);
    driver->PressKey(VK_RETURN);
    EXPECT_TRUE(editor->DBEdit_Nome->Focused());
    driver->Focus(editor->DBGrid_Itens);
    driver->PressKey(VK_RETURN);
    EXPECT_EQ(editor->DBGrid_Itens->SelectedIndex(), 1);
    driver->PressKey(VK_RETURN);
    EXPECT_EQ(editor->DBGrid_Itens->SelectedIndex(), 0);
    EXPECT_TRUE(editor->DBGrid_Itens->Focused());
    driver->PressKey(VK_ESCAPE);
  });
  driver->Click(list->B_Altera);
}

// A new row whose defaults fail (the list's after-insert meets a locked
// file) goes with the failure: the list holds the rows it held, the next
// new row opens and is saved, and changing opens a stored row. In the
// editor, a new row that fails after the current one was saved leaves that
// one open for changing.
TEST_F(DetailGrid2Test, ANewRowWhoseDefaultsFailGoesWithTheFailure) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  TF_TesteEditor* editor = list->F_Editor;
  bool fail = true;
  list->MainTable.AfterInsert = [&](TDataSet&) {
    if (fail) throw EDatabaseError("ORA-00054: Registro bloqueado por outro usuário!");
  };
  driver->AnswerDialog(mrOk, "Registro bloqueado");
  driver->Click(list->B_Novo);
  EXPECT_EQ(driver->UnusedAnswers(), 0);
  EXPECT_EQ(list->MainTable.State(), dsBrowse);
  EXPECT_EQ(list->MainTable.RecordCount(), 1);
  EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 1);

  fail = false;
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_EQ(list->MainTable.State(), dsInsert);
    driver->Type(editor->DBEdit_Nome, "MOLA");
    driver->Type(editor->DBEdit_Codigo, "5");
    // Saved, then the next new row fails: the saved one stays open.
    fail = true;
    driver->AnswerDialog(mrOk, "Registro bloqueado");
    driver->Click(editor->B_Novo);
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    EXPECT_EQ(list->MainTable.State(), dsEdit);
    EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 5);
    EXPECT_EQ(NameOf(5), "MOLA");
    fail = false;
    driver->Type(editor->DBEdit_Nome, "MOLA FORTE");
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Novo);
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(NameOf(5), "MOLA FORTE");

  ASSERT_TRUE(list->MainTable.Locate("CODIGO", Variant(int64_t{1})));
  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    EXPECT_EQ(list->MainTable.State(), dsEdit);
    driver->Type(editor->DBEdit_Nome, "PREGO");
    driver->Click(editor->B_Grava);
  });
  driver->Click(list->B_Altera);
  EXPECT_EQ(NameOf(1), "PREGO");
  EXPECT_EQ(RowCount(), 2);
}

// A save the database refuses while the focus is in the field the user
// typed into: the field shows what was typed, selected, so that what the
// user types next replaces it instead of joining it.
TEST_F(DetailGrid2Test, AfterARefusedSaveTypingReplacesTheFocusedFieldsText) {
  struct Case {
    const char* what;
    bool new_row;
  };
  const Case cases[] = {{"new row", true}, {"changed row", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    if (!c.new_row) AddRow(5, "PARAFUSO");
    TF_TesteLista* list = ShowList();
    TF_TesteEditor* editor = list->F_Editor;
    db->FailWrites(kTable, c.new_row ? "INSERT" : "UPDATE", kTrigger);
    driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
      if (c.new_row) {
        driver->Type(editor->DBEdit_Nome, "M");
        driver->Type(editor->DBEdit_Codigo, "5");
      }
      driver->Type(editor->DBEdit_Nome, "MOLA");
      driver->AnswerDialog(mrOk, "Item bloqueado");
      driver->PressKey('S', {ssCtrl});
      EXPECT_EQ(driver->UnusedAnswers(), 0);
      EXPECT_EQ(editor->ActiveControl(), editor->DBEdit_Nome);
      EXPECT_EQ(editor->DBEdit_Nome->Text(), "MOLA");
      EXPECT_EQ(editor->DBEdit_Nome->SelStart(), 0);
      EXPECT_EQ(editor->DBEdit_Nome->SelLength(), 4);
      db->ClearWriteFailures();
      driver->TypeText("PREGO");
      driver->Click(editor->B_Grava);
    });
    driver->Click(c.new_row ? list->B_Novo : list->B_Altera);
    EXPECT_EQ(NameOf(5), "PREGO");
  }
}

}  // namespace
}  // namespace bases_fixture
}  // namespace keldo
