// The request editor's attachments: adding saves a request being entered
// first, viewing writes into a folder of its own and opens through the
// desktop backend, changes and deletions are written at once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "framework/GlobalRoutines.h"
#include "platform/rtl/DateTime.h"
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
};

TEST_F(AttachmentsTest, AddingToANewRequestSavesItFirstAndADescriptionIsStoredOnLeaving) {
  const std::string file = scratch.Write("orcamento.pdf", std::string("%PDF\0binary\xff", 12));
  int64_t numero = 0;
  NewRequest([&](Ed& ed) {
    FillRequest(ed, "3");
    numero = ed.MainTable->FieldByName("NUMERO_SOLICITACAO").AsInteger();
    driver->SelectPage(ed.PageControl1, 1);
    driver->AnswerOpenDialog(file);
    driver->Click(ed.B_AdicionaAnexo);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = " +
                    std::to_string(numero)),
              1);
    ASSERT_EQ(ed.Q_Anexos.RecordCount(), 1);
    EXPECT_EQ(ed.Q_Anexos.State(), dsEdit);
    // The description typed into the grid's row.
    ed.Q_Anexos.FieldByName("OBSERVACAO").SetAsString("Orçamento do fornecedor");
    Leave(ed);
  });
  const std::string where = " FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE NUMERO_SOLICITACAO = " +
                            std::to_string(numero);
  EXPECT_EQ(Count("SELECT COUNT(*)" + where), 1);
  EXPECT_EQ(Text("SELECT NOME_ARQUIVO" + where), "orcamento.pdf");
  EXPECT_EQ(Text("SELECT ANEXO" + where), ReadFile(file));
  EXPECT_EQ(Count("SELECT ENVIAR_FORNECEDOR" + where), 1);
  EXPECT_EQ(Text("SELECT USUARIO" + where), "DEMO");
  EXPECT_EQ(Count("SELECT DATA" + where), static_cast<int64_t>(std::floor(db->ServerNow())));
  EXPECT_EQ(Text("SELECT OBSERVACAO" + where), "Orçamento do fornecedor");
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
  AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.25);
  // Stored names with folder parts, both ending in the same file name.
  AddAttachment(1, 900, "C:\\docs\\..\\relatorio.pdf", "first");
  AddAttachment(2, 900, "../../relatorio.pdf", "second");
  AddAttachment(3, 900, "..", "third");
  const std::string temp = scratch.Path() + "/tmp";
  ChangeRequest([&](Ed& ed) {
    driver->SelectPage(ed.PageControl1, 1);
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
  AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.25);
  AddAttachment(1, 900, "desenho.dwg", "linhas");
  driver->Backend().SetDocumentsOpen(false);
  ChangeRequest([&](Ed& ed) {
    driver->SelectPage(ed.PageControl1, 1);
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
  AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.25);
  AddAttachment(1, 900, "a.txt", "a");
  AddAttachment(2, 900, "b.txt", "b");
  ChangeRequest([&](Ed& ed) {
    driver->SelectPage(ed.PageControl1, 1);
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

}  // namespace
}  // namespace keldo::editor_fixture
