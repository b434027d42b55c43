// The request editor's attachments: adding saves a request being entered
// first, viewing writes into a folder of its own and opens through the
// desktop backend, changes and deletions are written at once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/StoredRow.h"
#include "framework/U_Erro.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_user/tests/support/EditorFixture.h"

namespace keldo::editor_fixture {
namespace {

using Ed = TF_Detalhe_Solicitacao_Compra_Usuario;
namespace fs = std::filesystem;

class AttachmentsTest : public EditorTest {
 protected:
  // Fills what the save asks of a new stock request.
  void FillRequest(Ed& ed, const std::string& quantidade) {
    TypeAndLeave(ed.DBEdit13, std::to_string(kAlmoxarifado));
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
    TypeAndLeave(ed.DBEdit3, quantidade);
    ed.MainTable->FieldByName("PREVISAO_ENTREGA").SetAsDateTime(DateOf(Now()) + 5);
  }
  // A new request of 3 filled in and `file` added on its attachments page
  // (which saves the request first). Answers the request's number.
  int64_t AttachToNew(Ed& ed, const std::string& file) {
    FillRequest(ed, "3");
    const int64_t numero = ed.MainTable->FieldByName("NUMERO_SOLICITACAO").AsInteger();
    driver->SelectPage(ed.PageControl1, 1);
    driver->AnswerOpenDialog(file);
    driver->Click(ed.B_AdicionaAnexo);
    return numero;
  }
  void AddAttachment(int64_t id, int64_t numero, const std::string& name, const std::string& content) {
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    db->Insert("KELDO_MAT.SOLICITACAO_COMPRA_ANEXOS",
               {{"ID_SOLICITACAO_COMPRA_ANEXOS", id},
                {"ANO_SOLICITACAO", int64_t{year}},
                {"NUMERO_SOLICITACAO", numero},
                {"NOME_ARQUIVO", name},
                {"ANEXO", std::vector<unsigned char>(content.begin(), content.end())},
                {"ENVIAR_FORNECEDOR", int64_t{1}},
                {"USUARIO", std::string("DEMO")},
                {"DATA", DateOf(Now()).Days()}});
  }
  // A stored request waiting for approval, number 900, with these files
  // (name, content) numbered from 1.
  void WaitingRequestWithFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.25);
    int64_t id = 0;
    for (const auto& [name, content] : files) AddAttachment(++id, 900, name, content);
  }
  // "Altera" on the list's request, on the page of its attachments.
  void OnAttachments(const std::function<void(Ed&)>& script) {
    ChangeRequest([&](Ed& ed) {
      driver->SelectPage(ed.PageControl1, 1);
      script(ed);
    });
  }
  // A click on a cell of the attachment grid, as the desktop hands it over:
  // the grid takes the focus, then the cell the click.
  void ClickCell(Ed& ed, int row, const std::string& field) {
    driver->Focus(ed.cxGrid5);
    TcxGridDBTableView* view = ed.cxGrid5DBTableView1;
    Application().RunHandler(ed.cxGrid5, [&] { view->UserCellClick(row, view->GetColumnByFieldName(field)); });
  }
  // What the editor lets the user do now, control by control: enabled,
  // read-only, and whether the attachment grid edits; with the number of
  // controls a lock holds.
  static std::string EditorState(Ed& ed) {
    std::string state = "locked " + std::to_string(ed.LockedEntries()) + "\n";
    for (int i = 0; i < ed.ComponentCount(); ++i) {
      TComponent* component = ed.Components(i);
      std::string line;
      if (auto* control = dynamic_cast<TControl*>(component)) line += control->Enabled() ? " enabled" : " disabled";
      if (auto* item = dynamic_cast<TMenuItem*>(component)) line += item->Enabled() ? " enabled" : " disabled";
      if (auto* edit = dynamic_cast<TCustomEdit*>(component)) line += edit->ReadOnly() ? " read-only" : "";
      if (auto* box = dynamic_cast<TDBCheckBox*>(component)) line += box->ReadOnly() ? " read-only" : "";
      if (auto* group = dynamic_cast<TDBRadioGroup*>(component)) line += group->ReadOnly() ? " read-only" : "";
      if (!line.empty()) state += component->Name() + line + "\n";
    }
    return state + "attachments edit " + (ed.cxGrid5DBTableView1->OptionsData.Editing ? "yes" : "no") + "\n";
  }
  std::string Stored(int64_t id, const std::string& column) {
    return Text("SELECT " + column + " FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE ID_SOLICITACAO_COMPRA_ANEXOS = " +
                std::to_string(id));
  }
};

TEST_F(AttachmentsTest, AddingToANewRequestSavesItFirstAndEveryDescriptionTypedIsStored) {
  // A material whose identification asks for approval: the stored request
  // waits, and stays open to changes.
  db->Exec("UPDATE KELDO_MAT__IDENTIFICACAO SET CONFIRMA = 1 WHERE CODIGO_IDENTIFICACAO = 1");
  const std::string file = scratch.Write("orcamento.pdf", std::string("%PDF\0binary\xff", 12));
  const std::string photo = scratch.Write("foto.png", "png");
  int64_t numero = 0;
  NewRequest([&](Ed& ed) {
    numero = AttachToNew(ed, file);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = " +
                    std::to_string(numero)),
              1);
    ASSERT_EQ(ed.Q_Anexos.RecordCount(), 1);
    EXPECT_EQ(ed.Q_Anexos.State(), dsEdit);
    // The description typed into the grid's row, not posted yet; adding the
    // next file keeps it, and the new file's row is the one to describe.
    ClickCell(ed, 0, "OBSERVACAO");
    driver->TypeText("Orçamento do fornecedor");
    driver->AnswerOpenDialog(photo);
    driver->Click(ed.B_AdicionaAnexo);
    ASSERT_EQ(ed.Q_Anexos.RecordCount(), 2);
    EXPECT_EQ(ed.Q_Anexos.FieldByName("NOME_ARQUIVO").AsString(), "foto.png");
    EXPECT_EQ(ed.Q_Anexos.State(), dsEdit);
    driver->Focus(ed.cxGrid5);
    driver->TypeText("Foto da peça");
    // Saved again, as it stands; the closing posts the description.
    driver->Click(ed.B_Grava);
    EXPECT_TRUE(driver->Dialogs().empty()) << driver->LastMessage();
  });
  const std::string where = " FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE NUMERO_SOLICITACAO = " +
                            std::to_string(numero) + " AND NOME_ARQUIVO = 'orcamento.pdf'";
  EXPECT_EQ(Count("SELECT COUNT(*)" + where), 1);
  EXPECT_EQ(Text("SELECT ANEXO" + where), ReadFile(file));
  EXPECT_EQ(Count("SELECT ENVIAR_FORNECEDOR" + where), 1);
  EXPECT_EQ(Text("SELECT USUARIO" + where), "DEMO");
  EXPECT_EQ(Count("SELECT DATA" + where), static_cast<int64_t>(std::floor(db->ServerNow())));
  EXPECT_EQ(Text("SELECT OBSERVACAO" + where), "Orçamento do fornecedor");
  EXPECT_EQ(Text("SELECT OBSERVACAO FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE NOME_ARQUIVO = 'foto.png'"),
            "Foto da peça");
}

// Adding a file saves the request being entered. From then on the editor is
// as opening the stored request leaves it: only shown when the request was
// approved at once, locked for a user who may enter requests but not change
// them, open to changes when it waits for approval. What the user goes on
// typing is then saved, or cannot be typed at all; it is never taken and
// dropped without a word.
TEST_F(AttachmentsTest, AfterAFileTheEditorIsAsOpeningTheStoredRequestLeavesIt) {
  struct Case {
    const char* what;
    int confirma;   // of the material's identification
    int no_update;  // the user's right to change requests
    const char* aprovado;
    bool changes;   // what is typed after the file is saved
  };
  const Case cases[] = {
      {"approved at once", 0, 0, "S", false},
      {"entered by a user who may not change requests", 1, 1, "P", false},
      {"waiting for approval", 1, 0, "P", true},
  };
  const std::string file = scratch.Write("orcamento.pdf", "%PDF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA;"
             "UPDATE KELDO_MAT__IDENTIFICACAO SET CONFIRMA = " + std::to_string(c.confirma) +
             " WHERE CODIGO_IDENTIFICACAO = 1");
    db->SetPermissions(0, c.no_update, 0);
    const size_t messages_before = driver->Messages().size();
    std::string after_file;
    int64_t numero = 0;
    NewRequest([&](Ed& ed) {
      numero = AttachToNew(ed, file);
      EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TabAnexos);
      after_file = EditorState(ed);
      // The user goes on: another quantity and a brand, then Ctrl+S.
      driver->SelectPage(ed.PageControl1, 0);
      TypeAndLeave(ed.DBEdit3, "7");
      TypeAndLeave(ed.DBEdit5, "ACME");
      driver->PressKey('S', {ssCtrl});
      if (!c.changes) {
        EXPECT_EQ(ed.DBEdit3->Text(), "3");
        EXPECT_EQ(ed.DBEdit5->Text(), "");
        driver->Click(ed.B_Sair);  // nothing typed: nothing to ask
      }
    });
    const std::string key = "NUMERO_SOLICITACAO = " + std::to_string(numero);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + key + " AND QUANTIDADE = " +
                    (c.changes ? "7 AND MARCA = 'ACME'" : "3 AND MARCA IS NULL") + " AND APROVADO = '" +
                    c.aprovado + "'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + key +
                    " AND DATA_APROVACAO IS NOT NULL"),
              std::string(c.aprovado) == "S" ? 1 : 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE " + key), 1);
    const std::vector<std::string> messages = driver->Messages();
    for (size_t i = messages_before; i < messages.size(); ++i) ADD_FAILURE() << "a message: " << messages[i];

    // Opened again from the list: the same state.
    ChangeRequest([&](Ed& ed) {
      EXPECT_EQ(EditorState(ed), after_file);
      Leave(ed);
    });
  }
}

// Beside a request that is only shown (approved, or locked for a user who
// may not change requests) no attachment is added or removed: the buttons,
// the grid's menu items and their keys are off, and asked by code the
// editor says why.
TEST_F(AttachmentsTest, BesideARequestThatIsOnlyShownNoAttachmentComesOrGoes) {
  struct Case {
    const char* what;
    const char* aprovado;
    int no_update;
    const char* why;
  };
  const Case cases[] = {
      {"approved", "S", 0, "Registro aberto somente para consulta!"},
      {"locked", "P", 1, "Usuário não tem Permissão para alterar registros! - Verifique!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    AddStoredRequest(900, 2, c.aprovado, DateOf(Now()).Days() + 0.25);
    AddAttachment(1, 900, "a.txt", "a");
    db->SetPermissions(0, c.no_update, 0);
    List().B_LocalizaClick(nullptr);
    ChangeRequest([&](Ed& ed) {
      driver->SelectPage(ed.PageControl1, 1);
      for (TMenuItem* item : {ed.Adiciona1, ed.Exclui1}) EXPECT_FALSE(item->Enabled()) << item->Name();
      for (TSpeedButton* button : {ed.B_AdicionaAnexo, ed.B_ExcluiAnexo}) {
        EXPECT_FALSE(button->Enabled()) << button->Name();
      }
      EXPECT_FALSE(ed.cxGrid5DBTableView1->OptionsData.Editing);
      driver->AnswerDialog(mrOk, c.why);
      EXPECT_THROW(ed.B_ExcluiAnexoClick(ed.Exclui1), EAbort);
      driver->AnswerDialog(mrOk, c.why);
      EXPECT_THROW(ed.B_AdicionaAnexoClick(ed.Adiciona1), EAbort);
      Leave(ed);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 1);
  }
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

// A change of an attachment that the database refuses is given up: a
// refused delete brings the row back into the list, and nothing of it is
// written later, when another row of the list is posted.
TEST_F(AttachmentsTest, ARefusedDeleteBringsTheAttachmentBack) {
  WaitingRequestWithFiles({{"a.txt", "a"}, {"b.txt", "b"}});
  std::string error;
  driver->OnModal("TF_Erro", [&](TCustomForm& form) {
    error = static_cast<TF_Erro&>(form).TechnicalMessage();
    form.SetModalResult(mrOk);
  });
  OnAttachments([&](Ed& ed) {
    db->FailWrites("KELDO_MAT.SOLICITACAO_COMPRA_ANEXOS", "DELETE", "ORA-20001: Anexo bloqueado");
    driver->AnswerDialog(mrYes, "Deseja excluir o arquivo?");
    driver->Click(ed.B_ExcluiAnexo);
    EXPECT_NE(error.find("ORA-20001"), std::string::npos) << error;
    EXPECT_EQ(ed.Q_Anexos.RecordCount(), 2);
    EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());
    db->ClearWriteFailures();
    ClickCell(ed, 1, "ENVIAR_FORNECEDOR");
    Leave(ed);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 2);
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

// A file another program deleted while the list showed it: its
// description typed and posted, or its delete, writes nothing and says so,
// and the list is read again as stored, without the file; the files that
// are still there keep what was written to them.
TEST_F(AttachmentsTest, AFileDeletedElsewhereIsNeitherDescribedNorDeletedAsIfItWere) {
  WaitingRequestWithFiles({{"orcamento.pdf", "a"}, {"foto.png", "b"}, {"nota.txt", "c"}});
  OnAttachments([&](Ed& ed) {
    auto names = [&] {
      std::vector<std::string> listed;
      for (ed.Q_Anexos.First(); !ed.Q_Anexos.Eof(); ed.Q_Anexos.Next()) {
        listed.push_back(ed.Q_Anexos.FieldByName("NOME_ARQUIVO").AsString());
      }
      return listed;
    };
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 1");
    driver->AnswerDialog(mrOk, "Registro excluído por outro usuário! As alterações do arquivo não foram gravadas.");
    ClickCell(ed, 0, "OBSERVACAO");
    driver->TypeText("Cotação");
    driver->PressKey(VK_DOWN);
    driver->ProcessMessages();
    EXPECT_EQ(names(), (std::vector<std::string>{"foto.png", "nota.txt"}));
    EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());

    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 2");
    ASSERT_TRUE(ed.Q_Anexos.Locate("ID_SOLICITACAO_COMPRA_ANEXOS", {Variant(int64_t{2})}));
    driver->AnswerDialog(mrYes, "Deseja excluir o arquivo?");
    driver->AnswerDialog(mrOk, kRowDeletedAlready);
    driver->Click(ed.B_ExcluiAnexo);
    driver->ProcessMessages();
    EXPECT_EQ(names(), (std::vector<std::string>{"nota.txt"}));
    Leave(ed);
  });
  EXPECT_EQ(driver->UnusedAnswers(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 1);
  EXPECT_EQ(Stored(3, "NOME_ARQUIVO"), "nota.txt");
}

// The grid as the user meets it: the description typed in its cell, the
// file name shown only, Tab and Enter from cell to cell and into the next
// row, a tick of "Envia p/ Fornecedor" written the moment it is clicked.
// Every post reaches the table at once and leaves nothing cached.
TEST_F(AttachmentsTest, TheGridWritesADescriptionAndATickAtOnce) {
  WaitingRequestWithFiles({{"orcamento.pdf", "a"}, {"foto.png", "b"}});
  ChangeRequest([&](Ed& ed) {
    TcxGridDBTableView* view = ed.cxGrid5DBTableView1;
    auto focused = [&] { return view->Controller().FocusedColumn()->DataBinding().FieldName; };
    driver->SelectPage(ed.PageControl1, 1);
    ASSERT_EQ(view->ViewData().RowCount(), 2);
    EXPECT_EQ(view->GetColumnByFieldName("ENVIAR_FORNECEDOR")->PropertiesClassName(), "TcxCheckBoxProperties");

    ClickCell(ed, 0, "OBSERVACAO");
    ASSERT_TRUE(view->Controller().IsEditing());
    driver->TypeText("Cotação");
    driver->PressKey(VK_TAB);
    EXPECT_EQ(focused(), "NOME_ARQUIVO");
    driver->TypeText("x");  // the file name cannot be typed over
    EXPECT_FALSE(view->Controller().IsEditing());
    // Enter goes on in the grid as Tab does; the window's Enter rule leaves
    // the focus there.
    std::vector<std::string> cells;
    for (int i = 0; i < 4; ++i) {
      driver->PressKey(VK_RETURN);
      cells.push_back(focused());
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"ENVIAR_FORNECEDOR", "USUARIO", "DATA", "OBSERVACAO"}));
    EXPECT_EQ(ed.ActiveControl(), ed.cxGrid5);
    // Into the next row: the first one was posted and written.
    EXPECT_EQ(view->Controller().FocusedRowIndex(), 1);
    EXPECT_EQ(Stored(1, "OBSERVACAO"), "Cotação");
    EXPECT_EQ(Stored(1, "NOME_ARQUIVO"), "orcamento.pdf");

    // A click on the box ticks it off and writes the row at once; Space
    // ticks it on again.
    ClickCell(ed, 1, "ENVIAR_FORNECEDOR");
    EXPECT_EQ(Stored(2, "ENVIAR_FORNECEDOR"), "0");
    EXPECT_EQ(ed.Q_Anexos.State(), dsBrowse);
    EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());
    driver->PressKey(VK_SPACE);
    EXPECT_EQ(Stored(2, "ENVIAR_FORNECEDOR"), "1");
    ClickCell(ed, 0, "ENVIAR_FORNECEDOR");
    EXPECT_EQ(Stored(1, "ENVIAR_FORNECEDOR"), "0");
    EXPECT_EQ(Stored(1, "OBSERVACAO"), "Cotação");
    Leave(ed);
  });
  // Not undone by leaving without saving the request.
  EXPECT_EQ(Stored(1, "ENVIAR_FORNECEDOR"), "0");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 2);
}

// A user who may not change requests may not change their attachments in
// the grid either.
TEST_F(AttachmentsTest, WithoutTheRightToChangeTheGridChangesNothing) {
  WaitingRequestWithFiles({{"orcamento.pdf", "a"}});
  db->SetPermissions(0, 1, 0);
  OnAttachments([&](Ed& ed) {
    ClickCell(ed, 0, "ENVIAR_FORNECEDOR");
    ClickCell(ed, 0, "OBSERVACAO");
    driver->TypeText("Cotação");
    EXPECT_FALSE(ed.cxGrid5DBTableView1->Controller().IsEditing());
    Leave(ed);
  });
  EXPECT_EQ(Stored(1, "ENVIAR_FORNECEDOR"), "1");
  EXPECT_EQ(Stored(1, "OBSERVACAO"), "");
}

TEST_F(AttachmentsTest, ARequestThatFailsItsSaveGetsNoAttachment) {
  NewRequest([&](Ed& ed) {
    FillRequest(ed, "0");
    driver->SelectPage(ed.PageControl1, 1);
    driver->Click(ed.B_AdicionaAnexo);  // no file dialog: the save stops first
    EXPECT_EQ(driver->LastMessage(), "A quantidade deve ser maior ZERO !");
    EXPECT_EQ(ed.MainTable->State(), dsInsert);
    Leave(ed);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 0);
}

TEST_F(AttachmentsTest, ViewingWritesTheFileNamePartIntoAFolderOfItsOwnAndOpensIt) {
  // Stored names with folder parts, both ending in the same file name.
  WaitingRequestWithFiles(
      {{"C:\\docs\\..\\relatorio.pdf", "first"}, {"../../relatorio.pdf", "second"}, {"..", "third"}});
  const std::string temp = scratch.Path() + "/tmp";
  OnAttachments([&](Ed& ed) {
    ASSERT_EQ(ed.Q_Anexos.RecordCount(), 3);
    std::map<std::string, std::string> paths;  // content -> viewed path
    for (ed.Q_Anexos.First(); !ed.Q_Anexos.Eof(); ed.Q_Anexos.Next()) {
      const std::string content = ed.Q_Anexos.FieldByName("ANEXO").AsString();
      SCOPED_TRACE(content);
      driver->Click(ed.B_VisualizaAnexo);
      const fs::path path = ed.LastViewedPath();
      EXPECT_EQ(ReadFile(path.string()), content);
      EXPECT_EQ(fs::weakly_canonical(path).string().rfind(fs::weakly_canonical(temp).string(), 0), 0u);
      ASSERT_FALSE(driver->OpenedDocuments().empty());
      EXPECT_EQ(driver->OpenedDocuments().back(), path.string());
      paths[content] = path.string();
    }
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(fs::path(paths["first"]).filename(), "relatorio.pdf");
    EXPECT_EQ(fs::path(paths["second"]).filename(), "relatorio.pdf");
    EXPECT_NE(paths["first"], paths["second"]);
    EXPECT_NE(fs::path(paths["third"]).filename(), "..");
    Leave(ed);
  });
}

// Without a program for the file's type the user learns where the file is.
TEST_F(AttachmentsTest, ViewingWithoutAProgramTellsWhereTheFileWasWritten) {
  WaitingRequestWithFiles({{"desenho.dwg", "linhas"}});
  driver->Backend().SetDocumentsOpen(false);
  OnAttachments([&](Ed& ed) {
    driver->AnswerDialog(mrOk, "O anexo foi gravado em:");
    driver->Click(ed.B_VisualizaAnexo);
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    const std::string path = ed.LastViewedPath();
    EXPECT_NE(driver->LastMessage().find(path), std::string::npos) << driver->LastMessage();
    EXPECT_EQ(ReadFile(path), "linhas");
    Leave(ed);
  });
}

TEST_F(AttachmentsTest, DeletingAsksFirstAndNoKeepsTheFile) {
  WaitingRequestWithFiles({{"a.txt", "a"}, {"b.txt", "b"}});
  OnAttachments([&](Ed& ed) {
    driver->AnswerDialog(mrNo, "Deseja excluir o arquivo?");
    driver->Click(ed.B_ExcluiAnexo);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 2);
    driver->AnswerDialog(mrYes, "Deseja excluir o arquivo?");
    driver->Click(ed.B_ExcluiAnexo);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 1);
    Leave(ed);
  });
  // Leaving without saving the request does not bring it back.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 1);
}

// A file's description or tick written while another program changed the
// file's row or the request since the editor read them: nothing is written
// over that work, the user learns why, and the list is read again as
// stored.
TEST_F(AttachmentsTest, NothingIsWrittenOverAFileOrARequestAnotherProgramChanged) {
  struct Case {
    const char* what;
    const char* change;  // what the other program does
    const char* stored;  // the first file afterwards
  };
  const Case cases[] = {
      {"the file described", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro' "
                             "WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 1", "outro"},
      {"the request put in a process", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, "
                                       "NUMERO_PROCESSO = 77", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    WaitingRequestWithFiles({{"orcamento.pdf", "a"}, {"foto.png", "b"}});
    OnAttachments([&](Ed& ed) {
      db->Exec(c.change);
      driver->AnswerDialog(mrOk, "Registro alterado por outro usuário! As alterações do arquivo não foram gravadas.");
      ClickCell(ed, 0, "OBSERVACAO");
      driver->TypeText("Cotação");
      driver->PressKey(VK_DOWN);
      driver->ProcessMessages();
      EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());
      ASSERT_TRUE(ed.Q_Anexos.Locate("ID_SOLICITACAO_COMPRA_ANEXOS", {Variant(int64_t{1})}));
      EXPECT_EQ(ed.Q_Anexos.FieldByName("OBSERVACAO").AsString(), c.stored);
      Leave(ed);
    });
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    EXPECT_EQ(Stored(1, "OBSERVACAO"), c.stored);
  }
}

// What another program does to the first file, and what it leaves stored.
struct FileChange {
  const char* what;
  const char* change;
  const char* column;
  const char* stored;
};
const FileChange kFileChanges[] = {
    {"described", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro'", "OBSERVACAO", "outro"},
    {"unticked", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET ENVIAR_FORNECEDOR = 0", "ENVIAR_FORNECEDOR", "0"},
};

// A file removed while another program changed its row since the editor
// read it: the file stays as the other program left it, the user learns
// that it was not removed, and the list is read again as stored.
TEST_F(AttachmentsTest, AFileAnotherProgramChangedIsNotRemoved) {
  for (const FileChange& c : kFileChanges) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    WaitingRequestWithFiles({{"orcamento.pdf", "a"}, {"foto.png", "b"}});
    OnAttachments([&](Ed& ed) {
      db->Exec(std::string(c.change) + " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 1");
      ASSERT_TRUE(ed.Q_Anexos.Locate("ID_SOLICITACAO_COMPRA_ANEXOS", {Variant(int64_t{1})}));
      driver->AnswerDialog(mrYes, "Deseja excluir o arquivo?");
      // What was not done: the file was not removed.
      driver->AnswerDialog(mrOk, kRowChangedNotDeleted);
      driver->Click(ed.B_ExcluiAnexo);
      driver->ProcessMessages();
      EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());
      EXPECT_EQ(ed.Q_Anexos.RecordCount(), 2);
      ASSERT_TRUE(ed.Q_Anexos.Locate("ID_SOLICITACAO_COMPRA_ANEXOS", {Variant(int64_t{1})}));
      EXPECT_EQ(ed.Q_Anexos.FieldByName(c.column).AsString(), c.stored);
      Leave(ed);
    });
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 2);
    EXPECT_EQ(Stored(1, c.column), c.stored);
  }
}

// A file left open for its description, as adding it leaves it, that the
// user does not change while another program describes or unticks it:
// leaving writes nothing and says nothing, and the other program's work
// stays.
TEST_F(AttachmentsTest, AFileLeftAsItCameWritesNothingWhenTheEditorCloses) {
  for (const FileChange& c : kFileChanges) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    WaitingRequestWithFiles({{"orcamento.pdf", "a"}});
    bool closed = false;
    size_t shown = 0;
    OnAttachments([&](Ed& ed) {
      ed.Q_Anexos.Edit();
      db->Exec(std::string(c.change) + " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 1");
      shown = driver->Messages().size();
      driver->Click(ed.B_Sair);
      closed = ed.ModalEnded();
      if (!closed) Leave(ed);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(driver->Messages().size(), shown) << driver->LastMessage();
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    EXPECT_EQ(Stored(1, c.column), c.stored);
  }
}

// A file's description still being typed (left in its cell) when another
// program approves the request: the save is refused once, in the
// approval's words, whichever way it came; nothing is written beside the
// approved request, then or when the editor closes; and the editor is on
// the request as stored, never on no request.
TEST_F(AttachmentsTest, ADescriptionBeingTypedGoesWithASaveAnotherProgramRefused) {
  struct Way {
    const char* what;
    bool typed_over;  // the quantity typed over after the description
    std::function<void(Ed&)> save;
  };
  const Way ways[] = {
      {"Grava", false, [this](Ed& ed) { driver->Click(ed.B_Grava); }},
      {"Ctrl+S", false, [this](Ed&) { driver->PressKey('S', {ssCtrl}); }},
      {"the quantity typed over, Grava", true, [this](Ed& ed) { driver->Click(ed.B_Grava); }},
      {"the quantity typed over, Sair, Sim", true, [this](Ed& ed) { driver->Click(ed.B_Sair); }},
  };
  for (const auto& [what, typed_over, save] : ways) {
    SCOPED_TRACE(what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    WaitingRequestWithFiles({{"orcamento.pdf", "a"}});
    // The list shows the request waiting again.
    List().MainTable.Close();
    List().MainTable.Open();
    size_t told = 0;
    bool closed = false;
    OnAttachments([&, what = what, save = save, typed_over = typed_over](Ed& ed) {
      ClickCell(ed, 0, "OBSERVACAO");
      driver->TypeText("so a descricao");
      if (typed_over) {
        driver->SelectPage(ed.PageControl1, 0);
        TypeAndLeave(ed.DBEdit3, "7");
      }
      db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'");
      const size_t before = driver->Messages().size();
      if (std::string(what).ends_with("Sim")) driver->AnswerDialog(mrYes, "Dados alterados. Deseja gravar o registro?");
      driver->AnswerDialog(mrOk, kApprovedElsewhere);
      save(ed);
      driver->ProcessMessages();
      told = driver->Messages().size() - before - (std::string(what).ends_with("Sim") ? 1 : 0);
      closed = ed.ModalEnded();
      if (closed) return;
      EXPECT_EQ(ed.MainTable->FieldByName("NUMERO_SOLICITACAO").AsInteger(), 900);
      EXPECT_EQ(ed.MainTable->FieldByName("APROVADO").AsString(), "S");
      EXPECT_FALSE(ed.Q_Anexos.UpdatesPending());
      driver->Click(ed.B_Sair);
      if (!ed.ModalEnded()) Leave(ed);
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(told, 1u) << driver->LastMessage();
    EXPECT_EQ(driver->UnusedAnswers(), 0);
    EXPECT_EQ(Stored(1, "OBSERVACAO"), "");
    EXPECT_EQ(Text("SELECT QUANTIDADE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 900"), "2");
  }
}

// A request saved while its file's description was still being typed, and
// another program described the file meanwhile: the description's own
// refusal says that the request was saved and the description was not,
// once, and the editor closes on the saved request.
TEST_F(AttachmentsTest, ADescriptionRefusedAfterTheRequestsSaveSaysOnlyWhatItDidNotDo) {
  WaitingRequestWithFiles({{"orcamento.pdf", "a"}});
  bool closed = false;
  size_t told = 0;
  OnAttachments([&](Ed& ed) {
    ClickCell(ed, 0, "OBSERVACAO");
    driver->TypeText("meu");
    driver->SelectPage(ed.PageControl1, 0);
    TypeAndLeave(ed.DBEdit3, "7");
    db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro'");
    const size_t before = driver->Messages().size();
    driver->AnswerDialog(mrOk,
                         "A solicitação foi gravada. Registro alterado por outro usuário! A descrição do arquivo não "
                         "foi gravada.");
    driver->Click(ed.B_Grava);
    driver->ProcessMessages();
    told = driver->Messages().size() - before;
    closed = ed.ModalEnded();
    if (!closed) Leave(ed);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(told, 1u) << driver->LastMessage();
  EXPECT_EQ(driver->UnusedAnswers(), 0);
  EXPECT_EQ(Text("SELECT QUANTIDADE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 900"), "7");
  EXPECT_EQ(Stored(1, "OBSERVACAO"), "outro");
}

}  // namespace
}  // namespace keldo::editor_fixture
