// Every write of both windows beside another program that changed the same
// request meanwhile: keldo-host runs the real library on the offscreen
// platform, driven by a script that stops where the other program (this
// test, on the same file) writes; afterwards the stored request is read
// back. Nothing the other program did may be undone, and the save or the
// delete says why it did not happen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/GlobalRoutines.h"
#include "framework/StoredRow.h"
#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::Outcome;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA) && defined(KELDO_REAL_PLUGCOMPRA_2)

// What the other program does to the request, and how the stored request
// shows it afterwards.
struct OtherProgram {
  const char* what;
  const char* change;
  const char* kept;
};
const OtherProgram kChanges[] = {
    {"put in a purchase process", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 77",
     "ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77"},
    {"ordered", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ID_ITEM_COMPRA = 9001, ORDEM_COMPRA = 55",
     "ID_ITEM_COMPRA = 9001 AND ORDEM_COMPRA = 55"},
    {"written off", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET DATA_BAIXA = DATA", "DATA_BAIXA IS NOT NULL"},
    {"refused", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'N', AUTORIZANTE = 'ADMIN', DATA_APROVACAO = DATA",
     "APROVADO = 'N' AND AUTORIZANTE = 'ADMIN' AND DATA_APROVACAO IS NOT NULL"},
    {"edited", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET OBSERVACAO = 'outro programa'",
     "OBSERVACAO = 'outro programa'"},
};

// A write path of a window: the script up to where the other program acts,
// the rest of it, and the quantity stored before, which stays.
struct WritePath {
  const char* what;
  const char* before;
  const char* after;
  const char* quantity;
};

const char* const kChangedNotSaved =
    "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n";
const char* const kChangedNotDeleted = "answer OK Registro alterado por outro usuário! O registro não foi excluído.\n";

class HostStoredRow : public testing::TwoProgramsTest {
 protected:
  using CellSpec = testing::TwoProgramCell;
  static CellSpec Cell(std::string what, const std::string& before, const std::string& change,
                       const std::string& after, std::function<void(const fs::path&)> check) {
    return testing::OneTurn(std::move(what), before, {change, 0}, after, std::move(check));
  }

  // Runs every change of kChanges beside the path.
  void RunPath(const WritePath& path, const std::string& library, void (*prepare)(const fs::path&)) {
    std::vector<CellSpec> specs;
    for (const OtherProgram& other : kChanges) {
      const std::string kept = std::string(other.kept) + " AND QUANTIDADE = " + path.quantity;
      specs.push_back(Cell(std::string(path.what) + ", the request " + other.what, path.before, other.change,
                           path.after, [kept](const fs::path& db) {
                             EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
                             EXPECT_EQ(CountRows(db, kept), DbValue(int64_t{1}));
                           }));
    }
    RunCells(specs, library, prepare);
  }
};

// The user window's list holds one request waiting for approval, a quantity
// of 4.
void OneWaitingRequest(const fs::path& db) {
  testing::KeepOnlyListedRequest(db, "APROVADO = 'P'");
  KeldoDatabase::Open(db.string())->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4");
}

// The user editor open on the request, the quantity typed over.
constexpr const char* kEditorOpen = "wait TF_Solicitacao_Compra_Usuario\n"
                                    "click B_Altera\n"
                                    "wait TF_Detalhe_Solicitacao_Compra_Usuario\n";
// After the refusal what was typed stays in sight, and the editor takes no
// more: a second save does nothing, and leaving asks nothing.
constexpr const char* kEditorRefused = "expect DBEdit3 99\n"
                                       "key Ctrl+S\n"
                                       "sleep 200\n"
                                       "click B_Sair\n"
                                       "wait TF_Solicitacao_Compra_Usuario\n";

TEST_F(HostStoredRow, TheUserWindowNeverWritesOverNorDeletesAnotherProgramsWork) {
  const std::string refused = std::string(kChangedNotSaved) + kEditorRefused;
  const std::string grava = "type DBEdit3 99\\t\nclick B_Grava\n" + refused;
  const std::string ctrl_s = "type DBEdit3 99\\t\nkey Ctrl+S\n" + refused;
  const std::string sair =
      "type DBEdit3 99\\t\nclick B_Sair\nanswer Sim Dados alterados. Deseja gravar o registro?\n" + refused;
  const std::string novo = "type DBEdit3 99\\t\nclick B_Novo\n" + refused;
  const std::string exclui = std::string("click B_Exclui\nanswer Sim Deseja excluir registro?\n") + kChangedNotDeleted;
  const WritePath paths[] = {
      {"Grava", kEditorOpen, grava.c_str(), "4"},
      {"Ctrl+S", kEditorOpen, ctrl_s.c_str(), "4"},
      {"Sair, saving", kEditorOpen, sair.c_str(), "4"},
      {"Novo", kEditorOpen, novo.c_str(), "4"},
      {"Exclui", "wait TF_Solicitacao_Compra_Usuario\n", exclui.c_str(), "4"},
  };
  for (const WritePath& path : paths) RunPath(path, KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
}

// The waiting request with two files of its own, the first id 900,
// described "lido" and ticked to go to the supplier.
void OneWaitingRequestWithTwoFiles(const fs::path& db) {
  OneWaitingRequest(db);
  KeldoDatabase::Open(db.string())
      ->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; "
             "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, "
             "NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA) "
             "SELECT 900, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'orcamento.pdf', 'lido', X'25504446', 1, 'ADMIN', DATA "
             "FROM KELDO_MAT__SOLICITACAO_COMPRA UNION ALL "
             "SELECT 901, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'foto.png', NULL, X'89504E47', 1, 'ADMIN', DATA "
             "FROM KELDO_MAT__SOLICITACAO_COMPRA");
}

DbValue CountFiles(const fs::path& db, const std::string& where) {
  return KeldoDatabase::Open(db.string())
      ->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE " + where);
}

// The attachments' writes (a description, a removal, the adding of a file)
// beside another program that changed the request or the first file.
TEST_F(HostStoredRow, TheAttachmentsNeverWriteOverNorBesideAnotherProgramsWork) {
  const std::string on_files = std::string(kEditorOpen) + "page PageControl1 1\n";
  const std::string process = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 77";
  const std::string in_process = "ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77 AND QUANTIDADE = 4";
  const std::string first_file = " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 900";
  const std::string described = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro'" + first_file;
  const std::string unticked = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET ENVIAR_FORNECEDOR = 0" + first_file;
  const std::string removed = "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS" + first_file;
  const std::string second_left = "ID_SOLICITACAO_COMPRA_ANEXOS = 901";
  const std::string changed = std::string("answer OK ") + kRowChangedElsewhere + "\n";
  const std::string leave = "click B_Sair\nwait TF_Solicitacao_Compra_Usuario\n";
  // The first file's description typed over; moving to the second posts it.
  const std::string describe = "type cxGrid5 meu\nkey Down\n";
  const std::string remove = "click B_ExcluiAnexo\nanswer Sim Deseja excluir o arquivo?\n";
  // What the stored rows hold afterwards: the request as the other program
  // left it, and how many files there are, and with which description.
  auto stored = [](std::string request, int files, std::string file_kept) {
    return [=](const fs::path& db) {
      EXPECT_EQ(CountRows(db, request), DbValue(int64_t{1}));
      EXPECT_EQ(CountFiles(db, "1 = 1"), DbValue(int64_t{files}));
      if (!file_kept.empty()) {
        EXPECT_EQ(CountFiles(db, file_kept), DbValue(int64_t{1}));
      }
    };
  };
  const std::vector<CellSpec> cells = {
      Cell("a description, the request put in a process", on_files, process, describe + changed + leave,
       stored(in_process, 2, "ID_SOLICITACAO_COMPRA_ANEXOS = 900 AND OBSERVACAO = 'lido'")),
      Cell("a description, the file described", on_files, described, describe + changed + leave,
       stored("QUANTIDADE = 4", 2, "OBSERVACAO = 'outro'")),
      Cell("a description, the file removed", on_files, removed,
       describe + "answer OK " + kRowDeletedElsewhere + "\n" + leave, stored("QUANTIDADE = 4", 1, second_left)),
      Cell("a removal, the request put in a process", on_files, process, remove + changed + leave,
       stored(in_process, 2, "ID_SOLICITACAO_COMPRA_ANEXOS = 900 AND OBSERVACAO = 'lido'")),
      Cell("a removal, the file described", on_files, described, remove + changed + leave,
       stored("QUANTIDADE = 4", 2, "OBSERVACAO = 'outro'")),
      Cell("a removal, the file unticked", on_files, unticked, remove + changed + leave,
       stored("QUANTIDADE = 4", 2, "ENVIAR_FORNECEDOR = 0")),
      Cell("a removal, the file removed", on_files, removed,
       remove + "answer OK " + kRowDeletedAlready + "\n" + leave, stored("QUANTIDADE = 4", 1, second_left)),
      Cell("a file added to the request typed over, the request put in a process", kEditorOpen, process,
       "type DBEdit3 99\\t\npage PageControl1 1\nclick B_AdicionaAnexo\n" + changed + "page PageControl1 0\n" +
           kEditorRefused,
       stored(in_process, 2, "ID_SOLICITACAO_COMPRA_ANEXOS = 900")),
      Cell("a file added, the request put in a process", on_files, process, "click B_AdicionaAnexo\n" + changed + leave,
       stored(in_process, 2, "ID_SOLICITACAO_COMPRA_ANEXOS = 900")),
  };
  RunCells(cells, KELDO_REAL_PLUGCOMPRA, OneWaitingRequestWithTwoFiles);
}

// The direct window starts on a database without requests; the script
// stores one of material 32, a quantity of 3, as the first thing it does.
void NoRequests(const fs::path& db) {
  KeldoDatabase::Open(db.string())
      ->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
}

constexpr const char* kDirectRequestStored = "wait TF_Solicitacao_Compra_Direta\n"
                                             "type Edit1 32\\t\n"
                                             "type Edit4 11\\t\n"
                                             "click b_executa\n"
                                             "click b_adiciona\n"
                                             "wait TF_Detalhe_Solicitacao_Direta\n"
                                             "type DBEdit3 3\\t\n"
                                             "click b_grava\n"
                                             "wait TF_Solicitacao_Compra_Direta\n";

TEST_F(HostStoredRow, TheDirectWindowNeverWritesOverNorRemovesAnotherProgramsWork) {
  const WritePath paths[] = {
      // What was typed stays in the dialog; leaving it stores nothing.
      {"Altera and Grava", kDirectRequestStored,
       "click B_Altera\n"
       "wait TF_Detalhe_Solicitacao_Direta\n"
       "type DBEdit3 6\\t\n"
       "click b_grava\n"
       "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n"
       "expect DBEdit3 6,00\n"
       "click B_Sair\n"
       "answer Não Dados alterados. Deseja gravar o registro?\n"
       "wait TF_Solicitacao_Compra_Direta\n",
       "3"},
      {"Re&move", kDirectRequestStored,
       "click b_remove\n"
       "answer OK Registro alterado por outro usuário! O registro não foi excluído.\n",
       "3"},
  };
  for (const WritePath& path : paths) RunPath(path, KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

#endif

}  // namespace
}  // namespace keldo
