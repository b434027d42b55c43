// The list-window base through a small descendant over a fixture table:
// permissions, the enabling of the record actions, shortcuts and captions,
// sorting at the marker lines and the copying of criteria rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "framework/C_FiltroGlobal2.h"
#include "framework/LibraryQueries.h"
#include "framework/ListPlace.h"
#include "framework/SqlMarkers.h"
#include "framework/tests/support/BasesFixture.h"
#include "framework/tests/support/PdfText.h"
#include "framework/tests/support/PreviewCapture.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportTypes.h"

namespace keldo {
namespace bases_fixture {
namespace {

using EntryGrid5Test = BasesTest;

struct ActionState {
  bool novo, altera, exclui, print;
};

ActionState ActionsOf(TF_TesteLista& list) {
  return {list.B_Novo->Enabled(), list.B_Altera->Enabled(), list.B_Exclui->Enabled(), list.B_Print->Enabled()};
}

void ExpectMenuFollowsButtons(TF_TesteLista& list) {
  EXPECT_EQ(list.Novo1->Enabled(), list.B_Novo->Enabled());
  EXPECT_EQ(list.Altera1->Enabled(), list.B_Altera->Enabled());
  EXPECT_EQ(list.Exclui1->Enabled(), list.B_Exclui->Enabled());
  EXPECT_EQ(list.Imprime1->Enabled(), list.B_Print->Enabled());
}

TEST_F(EntryGrid5Test, PermissionsDecideNewAndDeleteWhateverTheButtonsWere) {
  struct Case {
    std::optional<int> no_insert;
    std::optional<int> no_delete;
    bool novo;
    bool exclui;
  };
  const Case cases[] = {
      {1, 1, false, false},
      {0, 0, true, true},
      {std::nullopt, std::nullopt, true, true},
      {1, 0, false, true},
      {std::nullopt, 1, true, false},
  };
  AddRow(1, "PARAFUSO");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "no_insert " << c.no_insert.value_or(-1) << " no_delete "
                                    << c.no_delete.value_or(-1));
    db->SetPermissions(c.no_insert, 0, c.no_delete);
    auto* list = Create<TF_TesteLista>(&Application());
    // A layout that leaves them enabled changes nothing.
    list->B_Exclui->SetEnabled(true);
    list->Exclui1->SetEnabled(true);
    list->Show();
    EXPECT_EQ(list->B_Novo->Enabled(), c.novo);
    EXPECT_EQ(list->B_Exclui->Enabled(), c.exclui);
    EXPECT_TRUE(list->B_Altera->Enabled());
    ExpectMenuFollowsButtons(*list);

    // Ctrl+Delete reaches the delete handler only when deleting is allowed.
    if (c.exclui) driver->AnswerDialog(mrNo, "Deseja excluir registro?");
    driver->PressKey(list, VK_DELETE, {ssCtrl});
    EXPECT_EQ(list->deletes_asked, c.exclui ? 1 : 0);
    EXPECT_EQ(RowCount(), 1);
    list->Free();
  }
}

TEST_F(EntryGrid5Test, EmptyListDisablesChangeDeleteAndPrintUntilTheFirstSavedRow) {
  TF_TesteLista* list = ShowList();
  ActionState empty = ActionsOf(*list);
  EXPECT_TRUE(empty.novo);
  EXPECT_FALSE(empty.altera);
  EXPECT_FALSE(empty.exclui);
  EXPECT_FALSE(empty.print);
  ExpectMenuFollowsButtons(*list);

  driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
    driver->Type(list->F_Editor->DBEdit_Nome, "ARRUELA");
    driver->Type(list->F_Editor->DBEdit_Codigo, "7");
    driver->Click(list->F_Editor->B_Grava);
  });
  driver->PressKey(list, VK_INSERT);  // Novo1 presses B_Novo
  EXPECT_EQ(NameOf(7), "ARRUELA");
  ActionState saved = ActionsOf(*list);
  EXPECT_TRUE(saved.altera);
  EXPECT_TRUE(saved.exclui);
  EXPECT_TRUE(saved.print);
  ExpectMenuFollowsButtons(*list);
}

// The only row deleted, and the delete refused by the database: the row is
// back, and so are the actions on it, by the button as by the menu item.
TEST_F(EntryGrid5Test, ARefusedDeleteOfTheOnlyRowGivesItsActionsBack) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  db->FailWrites(kTable, "DELETE", "ORA-20001: Item bloqueado");
  for (const bool by_menu : {false, true}) {
    SCOPED_TRACE(by_menu ? "Ctrl+Delete" : "B_Exclui");
    driver->AnswerDialog(mrYes, "Deseja excluir registro?");
    driver->AnswerDialog(mrOk, "Item bloqueado");
    if (by_menu) {
      driver->PressKey(list, VK_DELETE, {ssCtrl});
    } else {
      driver->Click(list->B_Exclui);
    }
    EXPECT_EQ(list->MainTable.RecordCount(), 1);
    const ActionState back = ActionsOf(*list);
    EXPECT_TRUE(back.altera);
    EXPECT_TRUE(back.exclui);
    EXPECT_TRUE(back.print);
    ExpectMenuFollowsButtons(*list);
  }
  EXPECT_EQ(list->deletes_asked, 2);
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

TEST_F(EntryGrid5Test, HiddenButtonKeepsItsStateButNeverAForbiddenAction) {
  db->SetPermissions(0, 0, 1);
  auto* list = Create<TF_TesteLista>(&Application());
  list->B_Altera->SetVisible(false);
  list->B_Exclui->SetVisible(false);
  list->Show();  // empty list
  EXPECT_TRUE(list->B_Altera->Enabled());
  EXPECT_TRUE(list->Altera1->Enabled());
  EXPECT_FALSE(list->B_Exclui->Enabled());
  EXPECT_FALSE(list->Exclui1->Enabled());
}

TEST_F(EntryGrid5Test, SortsAppendMarkersOnceAndReplaceOnlyTheSortLine) {
  AddRow(1, "CORRENTE");
  AddRow(2, "ARRUELA");
  AddRow(3, "BUCHA");
  TF_TesteLista* list = ShowList();
  list->SortQueryByField(list->MainTable, "NOME");
  EXPECT_EQ(list->MainTable.SQL().Text(),
            TStringList({"SELECT CODIGO, NOME", "FROM KELDO.TESTE_ITEM", kWhereMarker, kOrderByMarker,
                         "ORDER BY \"NOME\""})
                .Text());
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "ARRUELA");

  list->SortQueryByField(list->MainTable, "CODIGO", "DESC");
  const TStringList& lines = list->MainTable.SQL().Lines();
  int order_lines = 0;
  int where_markers = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i].find("ORDER BY \"") != std::string::npos) ++order_lines;
    if (lines[i].find(kWhereMarker) != std::string::npos) ++where_markers;
  }
  EXPECT_EQ(order_lines, 1);
  EXPECT_EQ(where_markers, 1);
  EXPECT_EQ(lines[lines.Count() - 1], "ORDER BY \"CODIGO\" DESC");
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 3);
  EXPECT_EQ(driver->Cursors().back(), crDefault);
}

// A sort that cannot run leaves the list as it was: open on its statement,
// the rows it had read and nothing more, on its row, in the same opening
// (the list was not closed for it), whether the sort names no column or
// the table is gone.
TEST_F(EntryGrid5Test, ASortThatFailsLeavesTheListAsItWasAndRestoresTheCursor) {
  AddRow(1, "CORRENTE");
  AddRow(2, "ARRUELA");
  AddRow(3, "BUCHA");
  TF_TesteLista* list = ShowList();
  const std::string statement = list->MainTable.SQL().Text();
  list->MainTable.First();
  list->MainTable.Next();
  const int64_t current = list->MainTable.FieldByName("CODIGO").AsInteger();
  const TBookmark row = list->MainTable.Bookmark();
  const int held = list->MainTable.FetchedCount();
  struct Case {
    const char* what;
    const char* dropped;  // before the sort, or nothing
    const char* field;
  };
  const Case cases[] = {{"no such column", nullptr, "NAO_EXISTE"}, {"the table gone", "KELDO__TESTE_ITEM", "NOME"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.dropped) db->Exec(std::string("DROP TABLE ") + c.dropped);
    EXPECT_THROW(list->SortQueryByField(list->MainTable, c.field), Exception);
    ASSERT_TRUE(list->MainTable.Active());
    EXPECT_EQ(list->MainTable.SQL().Text(), statement);
    EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), current);
    EXPECT_EQ(list->MainTable.Bookmark(), row);
    EXPECT_EQ(list->MainTable.FetchedCount(), held);
    EXPECT_EQ(driver->Cursors().back(), crDefault);
  }
}

TEST_F(EntryGrid5Test, CaptionsFollowTheLanguage) {
  TF_TesteLista* list = ShowList();
  struct Case {
    int language;
    const char* novo;
    const char* localiza;
    const char* sair;
    const char* listagem;
  };
  const Case cases[] = {
      {3, "&New", "&Find", "E&xit", "Report "},
      {2, "&Nuevo", "En&contra", "&Salir", "Listado "},
      {1, "&Novo", "&Localiza", "&Sair", "Listagem "},
  };
  for (const Case& c : cases) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.language);
    EXPECT_EQ(list->B_Novo->Caption(), c.novo);
    EXPECT_EQ(list->Novo1->Caption(), c.novo);
    EXPECT_EQ(list->B_Localiza->Caption(), c.localiza);
    EXPECT_EQ(list->Sair1->Caption(), c.sair);
    EXPECT_EQ(list->siLang_F_EntryGrid5->GetText("IDS_0"), c.listagem);
  }
}

TEST_F(EntryGrid5Test, ShortcutsPressTheirButtons) {
  AddRow(1, "PARAFUSO");
  TF_TesteLista* list = ShowList();
  int changes = 0;
  list->B_Altera->OnClick = [&](TObject*) { ++changes; };
  driver->PressKey(list, VK_RETURN, {ssAlt});
  EXPECT_EQ(changes, 1);
  driver->PressKey(list, VK_F4, {ssAlt});
  EXPECT_FALSE(list->Visible());
  EXPECT_FALSE(list->Q_Criterio_Filtro2.Active());
}

TEST_F(EntryGrid5Test, CopyQueryRowsReplacesTheDestinationRows) {
  TF_TesteLista* list = ShowList();
  TQuery source;
  source.SetDatabaseName(kDatabaseName);
  source.SQL() = FilterCriteriaStatement();
  source.SetCachedUpdates(true);
  source.Open();
  for (const char* campo : {"NOME", "CODIGO"}) {
    source.Append();
    source.FieldByName("CONECTOR").SetAsString("E");
    source.FieldByName("CAMPO").SetAsString(campo);
    source.FieldByName("OPERADOR").SetAsString("IGUAL");
    source.FieldByName("VALOR1").SetAsString("1");
    source.Post();
  }
  TQuery& stored = list->Q_Criterio_Filtro2;
  stored.Append();
  stored.FieldByName("CAMPO").SetAsString("VELHO");
  stored.Post();

  CopyQueryRows(stored, source);
  ASSERT_EQ(stored.RecordCount(), 2);
  stored.First();
  EXPECT_EQ(stored.FieldByName("CAMPO").AsString(), "NOME");
  stored.Next();
  EXPECT_EQ(stored.FieldByName("CAMPO").AsString(), "CODIGO");
  EXPECT_EQ(stored.FieldByName("OPERADOR").AsString(), "IGUAL");
}

// The user's filter in the dialog: one criterion, then OK (or Cancel).
TModalScript FilterBy(UiTestDriver& driver, const std::string& campo, const std::string& operador,
                      const std::string& valor, bool confirm = true) {
  return [&driver, campo, operador, valor, confirm](TCustomForm& form) {
    auto& dialog = static_cast<TF_FiltroGlobal2&>(form);
    TQuery& criteria = *dialog.Q_Criterio;
    criteria.Append();
    criteria.FieldByName("CAMPO").SetAsString(campo);
    criteria.FieldByName("OPERADOR").SetAsString(operador);
    criteria.FieldByName("VALOR1").SetAsString(valor);
    criteria.Post();
    driver.Click(confirm ? dialog.B_OK : dialog.B_Cancela);
  };
}

TEST_F(EntryGrid5Test, SortFilterSortLeavesOneSortLineAfterTheCondition) {
  AddRow(1, "CORRENTE");
  AddRow(2, "BUCHA");
  AddRow(3, "ARRUELA");
  AddRow(4, "BARRA");
  TF_TesteLista* list = ShowList();
  list->DBGrid1->UserTitleClick(1);  // NOME
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "ARRUELA");

  driver->ExpectModal("TF_FiltroGlobal2", FilterBy(*driver, "NOME", "INICIADO", "B"));
  driver->Click(list->B_Filtro);
  ASSERT_EQ(list->MainTable.RecordCount(), 2);
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "BARRA");

  list->DBGrid1->UserTitleClick(0);  // CODIGO
  const TStringList& lines = list->MainTable.SQL().Lines();
  int where_line = -1, condition_line = -1, order_marker = -1, order_lines = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i].find(kWhereMarker) != std::string::npos) where_line = i;
    if (lines[i].find("\"NOME\" LIKE") != std::string::npos) condition_line = i;
    if (lines[i].find(kOrderByMarker) != std::string::npos) order_marker = i;
    if (lines[i].rfind("ORDER BY ", 0) == 0) ++order_lines;
  }
  EXPECT_EQ(order_lines, 1) << lines.Text();
  EXPECT_LT(where_line, condition_line) << lines.Text();
  EXPECT_LT(condition_line, order_marker) << lines.Text();
  EXPECT_EQ(lines[lines.Count() - 1], "ORDER BY \"CODIGO\"");
  ASSERT_EQ(list->MainTable.RecordCount(), 2);
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 2);
}

TEST_F(EntryGrid5Test, CancelledFilterKeepsTheStoredCriteriaAndAnAppliedOneReplacesThem) {
  AddRow(1, "CORRENTE");
  AddRow(2, "BUCHA");
  TF_TesteLista* list = ShowList();
  driver->ExpectModal("TF_FiltroGlobal2", FilterBy(*driver, "NOME", "IGUAL", "BUCHA"));
  driver->Click(list->B_Filtro);
  ASSERT_EQ(list->Q_Criterio_Filtro2.RecordCount(), 1);

  // The dialog starts from the stored criterion; a cancelled change is not kept.
  driver->ExpectModal("TF_FiltroGlobal2", [&](TCustomForm& form) {
    auto& dialog = static_cast<TF_FiltroGlobal2&>(form);
    EXPECT_EQ(dialog.Q_Criterio->RecordCount(), 1);
    FilterBy(*driver, "CODIGO", "IGUAL", "1", false)(form);
  });
  driver->PressKey(list, 'F', {ssCtrl});
  EXPECT_EQ(list->Q_Criterio_Filtro2.RecordCount(), 1);
  EXPECT_EQ(list->MainTable.RecordCount(), 1);

  driver->ExpectModal("TF_FiltroGlobal2", FilterBy(*driver, "CODIGO", "MAIOR", "0"));
  driver->Click(list->B_Filtro);
  EXPECT_EQ(list->Q_Criterio_Filtro2.RecordCount(), 2);
  EXPECT_EQ(list->MainTable.RecordCount(), 1);  // both criteria hold
}

// The actions follow the rows however the rows went: a new row dropped
// after its save failed leaves an empty list empty. On no row, changing, consulting and
// deleting show nothing, ask nothing and insert nothing.
// A filter that the database refuses once the list opens again (the check
// with no rows passed) leaves the list as it was: open on its statement and
// its rows, the actions as they were, the stored criteria unchanged.
TEST_F(EntryGrid5Test, AFilterRefusedWhenTheListOpensAgainLeavesTheListAsItWas) {
  AddRow(1, "PARAFUSO");
  AddRow(2, "PORCA");
  TF_TesteLista* list = ShowList();
  const std::string statement = list->MainTable.SQL().Text();
  const ActionState before = ActionsOf(*list);
  driver->ExpectModal("TF_FiltroGlobal2", FilterBy(*driver, "CODIGO", "IGUAL", "abc"));
  driver->AnswerDialog(mrOk, "ORA-01722");
  driver->Click(list->B_Filtro);
  ASSERT_TRUE(list->MainTable.Active());
  EXPECT_EQ(list->MainTable.SQL().Text(), statement);
  EXPECT_EQ(list->MainTable.RecordCount(), 2);
  EXPECT_EQ(list->Q_Criterio_Filtro2.RecordCount(), 0);
  const ActionState after = ActionsOf(*list);
  EXPECT_EQ(after.novo, before.novo);
  EXPECT_TRUE(after.altera);
  EXPECT_TRUE(after.exclui);
  EXPECT_TRUE(after.print);
  ExpectMenuFollowsButtons(*list);
}

// A filter that the database refuses as it runs reads the list again and
// puts it back on the row it was on, found by its key (or, naming none, by
// all its values), whatever another program deleted meanwhile: rows above
// it, the row itself (then on the row that followed it), the row and every
// row after it (then on the one before it). A sort that cannot run is
// refused before the list is closed: the list stays on the row it shows,
// as it read it.
TEST_F(EntryGrid5Test, ARefusedSortOrFilterComesBackOnTheRowNotOnItsPlace) {
  struct Case {
    const char* what;
    const char* deleted;  // by another program, before the refusal
    int64_t shown;        // the current row afterwards, the list read again
  };
  const Case cases[] = {
      {"three rows above deleted", "CODIGO IN (2, 3, 4)", 10},
      {"the row deleted", "CODIGO = 10", 11},
      {"the row and all after it deleted", "CODIGO >= 10", 9},
  };
  using Refusal = std::function<void(TF_TesteLista&)>;
  struct Refused {
    const char* what;
    bool read_again;
    Refusal refuse;
  };
  const Refused refusals[] = {
      {"sort", false,
       [](TF_TesteLista& list) { EXPECT_THROW(list.SortQueryByField(list.MainTable, "NAO_EXISTE"), Exception); }},
      {"filter", true,
       [this](TF_TesteLista& list) {
         driver->ExpectModal("TF_FiltroGlobal2", FilterBy(*driver, "CODIGO", "IGUAL", "abc"));
         driver->AnswerDialog(mrOk, "ORA-01722");
         driver->Click(list.B_Filtro);
       }},
  };
  for (const char* key : {"CODIGO", ""}) {
    for (const auto& [refused, read_again, refuse] : refusals) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(refused) + ", " + c.what + ", key '" + key + "'");
        db->Exec("DELETE FROM KELDO__TESTE_ITEM");
        for (int64_t codigo = 1; codigo <= 14; ++codigo) AddRow(codigo, "ITEM " + std::to_string(codigo));
        TF_TesteLista* list = ShowList();
        list->KeyFields = key;
        list->MainTable.SetRecNo(10);
        ASSERT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 10);
        db->Exec(std::string("DELETE FROM KELDO__TESTE_ITEM WHERE ") + c.deleted);
        refuse(*list);
        ASSERT_TRUE(list->MainTable.Active());
        EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), read_again ? c.shown : 10);
        list->Free();
      }
    }
  }
}

// Coming back on a row near the top of a long list reads the list only as
// far as the row, also when the row is gone and its neighbour is taken.
TEST_F(EntryGrid5Test, ComingBackNearTheTopOfALongListReadsLittleOfIt) {
  struct Case {
    const char* what;
    const char* deleted;
    bool on_row;
    int64_t shown;
  };
  const Case cases[] = {{"the row kept", "CODIGO = 1", true, 5}, {"the row deleted", "CODIGO = 5", false, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    db->Exec("WITH RECURSIVE N(C) AS (SELECT 1 UNION ALL SELECT C + 1 FROM N WHERE C < 20000) "
             "INSERT INTO KELDO__TESTE_ITEM (CODIGO, NOME) SELECT C, 'ITEM ' || C FROM N");
    // A list that no view reads whole (a grid view out of grid mode would).
    std::unique_ptr<TQuery> list = NewLibraryQuery({"SELECT CODIGO, NOME", "FROM KELDO.TESTE_ITEM"});
    list->Open();
    list->SetRecNo(5);
    db->Exec(std::string("DELETE FROM KELDO__TESTE_ITEM WHERE ") + c.deleted);
    EXPECT_EQ(ReopenOnRow(*list, "CODIGO"), c.on_row);
    EXPECT_EQ(list->FieldByName("CODIGO").AsInteger(), c.shown);
    EXPECT_LT(list->FetchedCount(), 1000);
  }
}

TEST_F(EntryGrid5Test, TheActionsFollowTheRowsAfterEveryPath) {
  struct Case {
    const char* what;
    bool with_row;
    std::function<void(TF_TesteLista&)> path;
    bool novo;
  };
  const Case cases[] = {
      {"a new row dropped after its save failed", false,
       [&](TF_TesteLista& list) {
         db->FailWrites(kTable, "INSERT", "ORA-20001: Item bloqueado");
         driver->ExpectModal("TF_TesteEditor", [&](TCustomForm&) {
           driver->Type(list.F_Editor->DBEdit_Nome, "MOLA");
           driver->Type(list.F_Editor->DBEdit_Codigo, "5");
           driver->AnswerDialog(mrOk, "Item bloqueado");
           driver->Click(list.F_Editor->B_Grava);
           driver->AnswerDialog(mrNo, "Dados alterados");
           driver->PressKey(VK_ESCAPE);
         });
         driver->Click(list.B_Novo);
         db->ClearWriteFailures();
         EXPECT_TRUE(list.MainTable.IsEmpty());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO__TESTE_ITEM");
    if (c.with_row) AddRow(1, "PARAFUSO");
    TF_TesteLista* list = ShowList();
    c.path(*list);
    const ActionState actions = ActionsOf(*list);
    EXPECT_EQ(actions.novo, c.novo);
    EXPECT_FALSE(actions.altera);
    EXPECT_FALSE(actions.exclui);
    EXPECT_FALSE(actions.print);
    ExpectMenuFollowsButtons(*list);

    const int shows = list->F_Editor->shows;
    int inserts = 0;
    list->MainTable.AfterInsert = [&](TDataSet&) { ++inserts; };
    list->F_Editor->AlteraRegistro(list->MainTable);
    list->F_Editor->ConsultaRegistro(list->MainTable);
    list->F_Editor->ExcluiRegistro(list->MainTable);
    EXPECT_EQ(list->F_Editor->shows, shows);
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(list->deletes_asked, 0);
    EXPECT_EQ(RowCount(), c.with_row ? 1 : 0);
    list->Free();
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

// A list whose showing could not read it offers nothing to act on.
TEST_F(EntryGrid5Test, AListThatCouldNotBeReadOffersNothingToActOn) {
  db->Exec("DROP TABLE KELDO__TESTE_ITEM");
  auto* list = Create<TF_TesteLista>(&Application());
  driver->AnswerDialog(mrOk, "ORA-00942");
  list->Show();
  EXPECT_EQ(driver->UnusedAnswers(), 0);
  EXPECT_FALSE(list->MainTable.Active());
  const ActionState actions = ActionsOf(*list);
  EXPECT_FALSE(actions.novo);
  EXPECT_FALSE(actions.altera);
  EXPECT_FALSE(actions.exclui);
  EXPECT_FALSE(actions.print);
  ExpectMenuFollowsButtons(*list);
  list->Free();
}

TEST_F(EntryGrid5Test, PrintListsTheGridUnderTheTranslatedTitleAndNothingWithoutAGrid) {
  AddRow(1, "CORRENTE");
  TF_TesteLista* list = ShowList();
  PreviewCapture capture;
  driver->Click(list->B_Print);
  EXPECT_EQ(capture.previews, 0);

  list->Grid = list->DBGrid1;
  driver->PressKey(list, 'P', {ssCtrl});
  ASSERT_EQ(capture.previews, 1);
  EXPECT_TRUE(capture.Shows("Listagem Itens"));
  EXPECT_TRUE(capture.Shows("NOME"));
  EXPECT_TRUE(capture.Shows("CORRENTE"));

  // One blank between the title and the caption in every language, on the
  // page and in the printed file as a reader finds it.
  struct Case {
    int language;
    const char* title;
  };
  for (const Case& c : {Case{1, "Listagem Itens"}, Case{2, "Listado Itens"}, Case{3, "Report Itens"}}) {
    SCOPED_TRACE(c.title);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.language);
    driver->Click(list->B_Print);
    EXPECT_TRUE(capture.Shows(c.title));
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("listagem-" + std::to_string(getpid()) + "-" + std::to_string(c.language) + ".pdf"))
                                .string();
    WritePdf(*capture.pages.back(), pdf);
    const std::string text = testing::PdfText(pdf);
    std::filesystem::remove(pdf);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
  }
}

// The listing walks the list's own cursor to its end; the list comes back on
// the row the user was on, so that Altera and Exclui act on that row: the
// row the list holds, also when another program deleted it meanwhile (the
// listing printed it, the list shows it).
TEST_F(EntryGrid5Test, AfterPrintingTheListIsOnTheRowItWasOn) {
  for (const char* key : {"CODIGO", ""}) {
    for (bool view : {false, true}) {
      SCOPED_TRACE(std::string(view ? "table view" : "data grid") + ", key '" + key + "'");
      db->Exec("DELETE FROM KELDO__TESTE_ITEM");
      for (int64_t codigo = 1; codigo <= 14; ++codigo) AddRow(codigo, "ITEM " + std::to_string(codigo));
      TF_TesteLista* list = ShowList();
      list->KeyFields = key;
      if (view) {
        list->cxGridTV = list->cxGridDBTableView1;
      } else {
        list->Grid = list->DBGrid1;
      }
      list->MainTable.SetRecNo(10);
      db->Exec("DELETE FROM KELDO__TESTE_ITEM WHERE CODIGO = 10");
      PreviewCapture capture;
      driver->Click(list->B_Print);
      ASSERT_EQ(capture.previews, 1);
      EXPECT_TRUE(capture.Shows("ITEM 14"));
      EXPECT_EQ(list->MainTable.RecNo(), 10);
      EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 10);
      list->Free();
    }
  }
}

TEST_F(EntryGrid5Test, GridViewHeaderClicksSortTheQueryAscendingThenDescending) {
  AddRow(1, "CORRENTE");
  AddRow(2, "ARRUELA");
  AddRow(3, "BUCHA");
  TF_TesteLista* list = ShowList();
  TcxGridDBTableView* view = list->cxGridDBTableView1;
  TcxGridColumn* nome = view->Columns(1);
  view->UserColumnHeaderClick(nome);
  const TSQLStrings& sql = list->MainTable.SQL();
  EXPECT_EQ(sql[sql.Count() - 1], "ORDER BY \"NOME\" ASC");
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "ARRUELA");

  view->UserColumnHeaderClick(nome);  // sorted ascending in the view now
  EXPECT_EQ(sql[sql.Count() - 1], "ORDER BY \"NOME\" DESC");
  EXPECT_EQ(sql[sql.Count() - 2], kOrderByMarker);
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "CORRENTE");
}

// A view in grid mode shows the query's rows as they come: the showing makes
// a header click re-run the query in the other order, and the rows shown
// are the rows sorted. A view with its own handler keeps it.
TEST_F(EntryGrid5Test, AGridModeViewSortsByReRunningTheQuery) {
  const char* names[] = {"CORRENTE", "ARRUELA", "BUCHA", "PARAFUSO"};
  for (int i = 0; i < 4; ++i) AddRow(i + 1, names[i]);
  auto* list = Create<TF_TesteLista>(&Application());
  list->SetBounds(0, 0, 400, 300);  // room for every row
  list->DBGrid1->SetVisible(false);
  auto* grid = MakeControl<TcxGrid>(list, list, "cxGridModo");
  grid->SetAlign(alClient);
  TcxGridDBTableView* view = grid->CreateView<TcxGridDBTableView>("cxGridModoTV");
  view->DataController().SetDataSource(&list->DS_MainTable);
  view->DataController().DataModeController.GridMode = true;
  TcxGridDBColumn* nome = view->CreateColumn("cxGridModoTVNOME");
  nome->SetFieldName("NOME");
  bool own_handler_ran = false;
  list->cxGridDBTableView1->DataController().DataModeController.GridMode = true;
  list->cxGridDBTableView1->OnColumnHeaderClick = [&](TcxGridTableView*, TcxGridColumn*) { own_handler_ran = true; };
  list->Show();
  auto shown = [&] {
    std::string text;
    for (int row = 0; row < view->ViewData().RowCount(); ++row) {
      text += view->ViewData().Rows(row)->DisplayTexts(nome->Index()) + " ";
    }
    return text;
  };
  EXPECT_EQ(shown(), "CORRENTE ARRUELA BUCHA PARAFUSO ");
  struct Click {
    const char* sort_line;
    TcxDataSortOrder mark;
    const char* rows;
  };
  const Click clicks[] = {
      {"ORDER BY \"NOME\" ASC", soAscending, "ARRUELA BUCHA CORRENTE PARAFUSO "},
      {"ORDER BY \"NOME\" DESC", soDescending, "PARAFUSO CORRENTE BUCHA ARRUELA "},
      {"ORDER BY \"NOME\" ASC", soAscending, "ARRUELA BUCHA CORRENTE PARAFUSO "},
  };
  for (const Click& click : clicks) {
    view->UserColumnHeaderClick(nome);
    const TSQLStrings& sql = list->MainTable.SQL();
    EXPECT_EQ(sql[sql.Count() - 1], click.sort_line);
    EXPECT_EQ(nome->SortOrder(), click.mark);
    EXPECT_EQ(shown(), click.rows);
    EXPECT_EQ(list->MainTable.RecNo(), 1);
  }
  list->cxGridDBTableView1->UserColumnHeaderClick(list->cxGridDBTableView1->Columns(0));
  EXPECT_TRUE(own_handler_ran);
  EXPECT_EQ(list->MainTable.SQL()[list->MainTable.SQL().Count() - 1], "ORDER BY \"NOME\" ASC");
}

// A grid-mode view made after the window was first shown sorts by the query
// from the next showing on, as one made with the window does.
TEST_F(EntryGrid5Test, AGridModeViewMadeAfterTheShowingSortsByQueryFromTheNextShowing) {
  AddRow(1, "CORRENTE");
  AddRow(2, "ARRUELA");
  TF_TesteLista* list = ShowList();
  auto* grid = MakeControl<TcxGrid>(list, list, "cxGridDepois");
  TcxGridDBTableView* view = grid->CreateView<TcxGridDBTableView>("cxGridDepoisTV");
  view->DataController().SetDataSource(&list->DS_MainTable);
  view->DataController().DataModeController.GridMode = true;
  TcxGridDBColumn* nome = view->CreateColumn("cxGridDepoisTVNOME");
  nome->SetFieldName("NOME");
  list->FormShow(list);
  view->UserColumnHeaderClick(nome);
  const TSQLStrings& sql = list->MainTable.SQL();
  EXPECT_EQ(sql[sql.Count() - 1], "ORDER BY \"NOME\" ASC");
  list->MainTable.First();
  EXPECT_EQ(list->MainTable.FieldByName("NOME").AsString(), "ARRUELA");
}

TEST_F(EntryGrid5Test, PrintOfATableViewListsItsHiddenColumnsToo) {
  AddRow(1, "CORRENTE");
  TF_TesteLista* list = ShowList();
  list->cxGridDBTableView1->Columns(1)->SetVisible(false);
  list->cxGridTV = list->cxGridDBTableView1;
  PreviewCapture capture;
  driver->Click(list->B_Print);
  ASSERT_EQ(capture.previews, 1);
  EXPECT_TRUE(capture.Shows("Código"));
  EXPECT_TRUE(capture.Shows("Nome"));
  EXPECT_TRUE(capture.Shows("CORRENTE"));
}

}  // namespace
}  // namespace bases_fixture
}  // namespace keldo
