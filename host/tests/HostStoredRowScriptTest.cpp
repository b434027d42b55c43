// Every write of both windows beside another program that changed the same
// request meanwhile: keldo-host runs the real library on the offscreen
// platform, driven by a script that stops where the other program (this
// test, on the same file) writes, at once or in a transaction it holds open
// across the window's write, which then waits for it; afterwards the stored
// request is read back. Nothing the other program did may be undone, and
// the save or the delete says why it did not happen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/StoredRow.h"
#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA) && defined(KELDO_REAL_PLUGCOMPRA_2)

// What the other program does to the request, and how the stored request
// shows it afterwards; and, for a request the buyers now work on, what a
// delete says instead of "changed by another user".
struct OtherProgram {
  const char* what;
  const char* change;
  const char* kept;
  const char* not_deleted = nullptr;
};
const OtherProgram kChanges[] = {
    {"put in a purchase process", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 77",
     "ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77", "já está no processo de compra 77! O registro não foi excluído."},
    {"ordered", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ID_ITEM_COMPRA = 9001, ORDEM_COMPRA = 55",
     "ID_ITEM_COMPRA = 9001 AND ORDEM_COMPRA = 55", "já está na ordem de compra 55! O registro não foi excluído."},
    {"written off", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET DATA_BAIXA = DATA", "DATA_BAIXA IS NOT NULL",
     "foi baixada em"},
    {"refused", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'N', AUTORIZANTE = 'ADMIN', DATA_APROVACAO = DATA",
     "APROVADO = 'N' AND AUTORIZANTE = 'ADMIN' AND DATA_APROVACAO IS NOT NULL"},
    {"edited", "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET OBSERVACAO = 'outro programa'",
     "OBSERVACAO = 'outro programa'"},
};

// The same before a delete, which also refuses a request approved meanwhile.
const OtherProgram kChangesBeforeDelete[] = {
    kChanges[0], kChanges[1], kChanges[2], kChanges[3], kChanges[4],
    {"approved and put in a purchase process",
     "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE', ANO_PROCESSO = 2026, "
     "NUMERO_PROCESSO = 77",
     "APROVADO = 'S' AND AUTORIZANTE = 'CHEFE' AND NUMERO_PROCESSO = 77",
     "já está no processo de compra 77! O registro não foi excluído."},
};

// A write path of a window: the script up to where the other program acts,
// what the user types then, the write and the rest of it, and the quantity
// stored before, which stays. The other program's change is made at once
// before the typing, or held open from after the typing across the write,
// which then waits for it.
struct WritePath {
  const char* what;
  const char* before;
  const char* typed;
  const char* after;
  const char* quantity;
};

// The other program holds its transaction within the 5 s a writer waits:
// it commits when the window's write waits for it.
constexpr int kHeldMs = 3000;

const char* const kChangedNotSaved =
    "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n";
const char* const kChangedNotDeleted = "answer OK Registro alterado por outro usuário! O registro não foi excluído.\n";

class HostStoredRow : public TwoProgramsTest {
 protected:
  using CellSpec = TwoProgramCell;
  static CellSpec Cell(std::string what, const std::string& before, const std::string& change,
                       const std::string& after, std::function<void(const fs::path&)> check) {
    return OneTurn(std::move(what), before, {change, 0}, after, std::move(check));
  }

  // Runs every change beside the path, made at once and held open.
  void RunPath(const WritePath& path, const std::string& library, void (*prepare)(const fs::path&),
               std::span<const OtherProgram> changes = kChanges) {
    std::vector<CellSpec> specs;
    for (const OtherProgram& other : changes) {
      const std::string kept = std::string(other.kept) + " AND QUANTIDADE = " + path.quantity;
      auto check = [kept](const fs::path& db) {
        EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
        EXPECT_EQ(CountRows(db, kept), DbValue(int64_t{1}));
      };
      const std::string what = std::string(path.what) + ", the request " + other.what;
      const std::vector<OtherProgramStep> steps = AtOnceAndHeld(other.change, kHeldMs);
      // A delete of a request the buyers work on says why it stays.
      std::string after = path.after;
      if (const size_t at = after.find(kChangedNotDeleted); at != std::string::npos && other.not_deleted) {
        after.replace(at, std::string(kChangedNotDeleted).size(), std::string("answer OK ") + other.not_deleted + "\n");
      }
      specs.push_back(OneTurn(what, path.before, steps[0], std::string(path.typed) + after, check));
      specs.push_back(OneTurn(what + " in a transaction held across the write",
                              std::string(path.before) + path.typed, steps[1], after, check));
    }
    RunCellsInTurn(specs, library, prepare);
  }
};

// The user window's list holds one request waiting for approval, a quantity
// of 4, of a material its stockroom keeps: a save that meets no change of
// another program's gets through its rules to the write.
void OneWaitingRequest(const fs::path& db) {
  KeepOnlyListedRequest(db, "APROVADO = 'P'");
  Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4, CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11");
}

// The user editor open on the request, the quantity typed over.
constexpr const char* kEditorOpen = "wait TF_Solicitacao_Compra_Usuario\n"
                                    "click B_Altera\n"
                                    "wait TF_Detalhe_Solicitacao_Compra_Usuario\n";
// After the refusal what was typed stays in sight, and the editor takes no
// more: a second save does nothing, and leaving asks nothing.
constexpr const char* kEditorRefused = "expect DBEdit3 99\n"
                                       "key Ctrl+S\n"
                                       "click B_Sair\n"
                                       "wait TF_Solicitacao_Compra_Usuario\n";

TEST_F(HostStoredRow, TheUserWindowNeverWritesOverNorDeletesAnotherProgramsWork) {
  const std::string refused = std::string(kChangedNotSaved) + kEditorRefused;
  const char* const typed = "type DBEdit3 99\\t\n";
  const std::string grava = "click B_Grava\n" + refused;
  const std::string ctrl_s = "key Ctrl+S\n" + refused;
  const std::string sair = "click B_Sair\nanswer Sim Dados alterados. Deseja gravar o registro?\n" + refused;
  const std::string novo = "click B_Novo\n" + refused;
  const std::string exclui = std::string("click B_Exclui\nanswer Sim Deseja excluir registro?\n") + kChangedNotDeleted;
  const WritePath paths[] = {
      {"Grava", kEditorOpen, typed, grava.c_str(), "4"},
      {"Ctrl+S", kEditorOpen, typed, ctrl_s.c_str(), "4"},
      {"Sair, saving", kEditorOpen, typed, sair.c_str(), "4"},
      {"Novo", kEditorOpen, typed, novo.c_str(), "4"},
  };
  for (const WritePath& path : paths) RunPath(path, KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
  RunPath({"Exclui", "wait TF_Solicitacao_Compra_Usuario\n", "", exclui.c_str(), "4"}, KELDO_REAL_PLUGCOMPRA,
          OneWaitingRequest, kChangesBeforeDelete);
}

// Another program holds its change open past a writer's wait (5 s): the
// save is refused as the database refuses it, the row as typed; the next
// save, once the change is committed, compares with it and is refused too.
TEST_F(HostStoredRow, ASaveThatGetsNoLockInTimeIsRefusedAndTheNextComparesAgain) {
  const std::string after = std::string("click B_Grava\n"
                                        "wait TF_Erro\n"
                                        "click SpeedButton1\n"
                                        "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                                        "expect DBEdit3 99\n"
                                        "@turn\n"
                                        "click B_Grava\n") +
                            kChangedNotSaved + kEditorRefused;
  const std::string before = std::string(kEditorOpen) + "type DBEdit3 99\\t\n@turn\n";
  const CellSpec cell{"the lock held past the wait", before + after,
                            {{kChanges[0].change, 8000}, {"SELECT 1", 0}}, [](const fs::path& db) {
                              EXPECT_EQ(CountRows(db, std::string(kChanges[0].kept) + " AND QUANTIDADE = 4"),
                                        DbValue(int64_t{1}));
                            }};
  RunCells({cell}, KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
}

// A write path whose step fails part way: the script up to the write, the
// write, what follows once the error is closed (the next try), and the
// request stored afterwards (none when it is gone).
struct FailingPath {
  const char* what;
  std::string before, write, after;
  const char* stored;
  int files = -1;  // the request's files afterwards, when they count
};

DbValue CountFiles(const fs::path& db, const std::string& where);

// The cells of a save whose COMMIT failed: the next try compares with the
// row as stored, which the failed COMMIT left as the user saw it, and is
// not refused as if another program had changed the request.
bool RefusedAfterAFailedCommit(const std::string& cell) {
  return cell.ends_with(", its commit 1") && !cell.starts_with("Exclui") && !cell.starts_with("Re&move");
}

// Each path with its first write failing, and with its COMMIT failing: the
// error is shown, nothing of the write is stored, what was typed stays,
// and the next try stores it. `refused` picks the cells of the fault above.
std::vector<TwoProgramCell> FailingCells(std::span<const FailingPath> paths, bool refused) {
  const OtherProgramStep failures[] = {FailingWrite(1), FailingCommit()};
  std::vector<TwoProgramCell> cells;
  for (const FailingPath& path : paths) {
    for (const OtherProgramStep& failure : failures) {
      const std::string what = std::string(path.what) + ", its " + failure.fault;
      if (RefusedAfterAFailedCommit(what) != refused) continue;
      const std::string stored = path.stored;
      const int files = path.files;
      cells.push_back(OneTurn(what, path.before, failure,
                              path.write + "wait TF_Erro\nclick SpeedButton1\n" + path.after,
                              [stored, files](const fs::path& db) {
                                EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{stored.empty() ? 0 : 1}));
                                if (!stored.empty()) {
                                  EXPECT_EQ(CountRows(db, stored), DbValue(int64_t{1}));
                                }
                                if (files >= 0) {
                                  EXPECT_EQ(CountFiles(db, "1 = 1"), DbValue(int64_t{files}));
                                }
                              }));
    }
  }
  return cells;
}

std::vector<FailingPath> UserWindowPaths() {
  const std::string typed = std::string(kEditorOpen) + "type DBEdit3 99\\t\n";
  const std::string in_editor = "wait TF_Detalhe_Solicitacao_Compra_Usuario\nexpect DBEdit3 99\n";
  const std::string saved = "click B_Grava\nwait TF_Solicitacao_Compra_Usuario\n";
  const std::string sure = "answer Sim Deseja excluir registro?\n";
  return {
      {"Grava", typed, "click B_Grava\n", in_editor + saved, "QUANTIDADE = 99"},
      {"Ctrl+S", typed, "key Ctrl+S\n", in_editor + saved, "QUANTIDADE = 99"},
      {"Sair, saving", typed, "click B_Sair\nanswer Sim Dados alterados. Deseja gravar o registro?\n",
       in_editor + saved, "QUANTIDADE = 99"},
      {"Novo", typed, "click B_Novo\n", in_editor + saved, "QUANTIDADE = 99"},
      {"Exclui", "wait TF_Solicitacao_Compra_Usuario\n", "click B_Exclui\n" + sure,
       "wait TF_Solicitacao_Compra_Usuario\nclick B_Exclui\n" + sure, ""},
  };
}

std::vector<FailingPath> DirectWindowPaths();
void OneWaitingRequestWithTwoFiles(const fs::path& db);

TEST_F(HostStoredRow, AWriteThatFailsPartWayStoresNothingAndTheNextTryStores) {
  RunCellsInTurn(FailingCells(UserWindowPaths(), false), KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
}

// The attachments' removal and adding, on the request with two files.
TEST_F(HostStoredRow, AnAttachmentWriteThatFailsPartWayStoresNothingAndTheNextTryStores) {
  const std::string on_files = std::string(kEditorOpen) + "page PageControl1 1\n";
  const std::string remove = "click B_ExcluiAnexo\nanswer Sim Deseja excluir o arquivo?\n";
  const fs::path file = dir / "orcamento.pdf";
  WriteScript(file, "%PDF-1.4 orcamento");
  const std::string add = "click B_AdicionaAnexo\n";
  const std::string chosen = "file " + file.string() + "\n";
  const std::string leave = "click B_Sair\nwait TF_Solicitacao_Compra_Usuario\n";
  // The file dialog open at the turn: the write is the file's.
  const std::vector<FailingPath> paths = {
      {"a removal", on_files, remove, remove + leave, "QUANTIDADE = 4", 1},
      {"a file chosen", on_files + add, chosen, add + chosen + leave, "QUANTIDADE = 4", 3},
  };
  RunCells(FailingCells(paths, false), KELDO_REAL_PLUGCOMPRA, OneWaitingRequestWithTwoFiles);
}

TEST_F(HostStoredRow, AfterAFailedCommitTheNextTryComparesWithTheStoredRow) {
  RunCells(FailingCells(UserWindowPaths(), true), KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
  RunCells(FailingCells(DirectWindowPaths(), true), KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

// The seam tells the truth: the same writes beside a transaction held open
// by the clock, two real programs and nothing between them, store what
// they store through the seam.
TEST_F(HostStoredRow, BesideARealHeldTransactionTheWritesStoreWhatTheyStoreThroughTheSeam) {
  const std::string refused = std::string(kChangedNotSaved) + kEditorRefused;
  const std::string kept = std::string(kChanges[0].kept) + " AND QUANTIDADE = 4";
  auto check = [kept](const fs::path& db) { EXPECT_EQ(CountRows(db, kept), DbValue(int64_t{1})); };
  const std::vector<CellSpec> cells = {
      OneTurn("Grava", std::string(kEditorOpen) + "type DBEdit3 99\\t\n", {kChanges[0].change, 1500},
              "click B_Grava\n" + refused, check),
      // A request put in a purchase process stays, and the delete says why.
      OneTurn("Exclui", "wait TF_Solicitacao_Compra_Usuario\n", {kChanges[0].change, 1500},
              std::string("click B_Exclui\nanswer Sim Deseja excluir registro?\nanswer OK ") +
                  kChanges[0].not_deleted + "\n",
              check),
  };
  for (bool clock : {true, false}) {
    SCOPED_TRACE(clock ? "by the clock" : "through the seam");
    by_the_clock = clock;
    RunCells(cells, KELDO_REAL_PLUGCOMPRA, OneWaitingRequest);
    EXPECT_EQ(waits_answered, clock ? 0 : 2) << "each write waited for the held transaction";
  }
}

// The waiting request with two files of its own, the first id 900,
// described "lido" and ticked to go to the supplier.
void OneWaitingRequestWithTwoFiles(const fs::path& db) {
  OneWaitingRequest(db);
  Exec(db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; "
           "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, "
           "NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA) "
           "SELECT 900, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'orcamento.pdf', 'lido', X'25504446', 1, 'ADMIN', DATA "
           "FROM KELDO_MAT__SOLICITACAO_COMPRA UNION ALL "
           "SELECT 901, ANO_SOLICITACAO, NUMERO_SOLICITACAO, 'foto.png', NULL, X'89504E47', 1, 'ADMIN', DATA "
           "FROM KELDO_MAT__SOLICITACAO_COMPRA");
}

DbValue CountFiles(const fs::path& db, const std::string& where) {
  return Value(db, "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS WHERE " + where);
}

// The attachments' writes (a description, a tick, a removal, the adding of
// a file) beside another program that changed the request or the first
// file, at once or in a transaction held open across the write.
TEST_F(HostStoredRow, TheAttachmentsNeverWriteOverNorBesideAnotherProgramsWork) {
  const std::string on_files = std::string(kEditorOpen) + "page PageControl1 1\n";
  const std::string process = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 77";
  const std::string in_process = "ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77 AND QUANTIDADE = 4";
  const std::string approved = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'";
  const std::string first_file = " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = 900";
  const std::string described = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro'" + first_file;
  const std::string unticked = "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET ENVIAR_FORNECEDOR = 0" + first_file;
  const std::string removed = "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS" + first_file;
  const std::string new_file = " WHERE ID_SOLICITACAO_COMPRA_ANEXOS NOT IN (900, 901)";
  const std::string new_file_described =
      "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET OBSERVACAO = 'outro'" + new_file;
  const std::string new_file_unticked =
      "UPDATE KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS SET ENVIAR_FORNECEDOR = 0" + new_file;
  const std::string request_deleted =
      "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA";
  const std::string second_left = "ID_SOLICITACAO_COMPRA_ANEXOS = 901";
  const std::string first_as_read = "ID_SOLICITACAO_COMPRA_ANEXOS = 900 AND OBSERVACAO = 'lido'";
  // The request's own save refused says so; a file's write refused says
  // what was not done: the file's change was not written (a request saved
  // before it stays saved), or the file was not removed.
  const std::string changed = std::string("answer OK ") + kRowChangedElsewhere + "\n";
  const std::string file_changed =
      "answer OK Registro alterado por outro usuário! As alterações do arquivo não foram gravadas.\n";
  const std::string not_removed = std::string("answer OK ") + kRowChangedNotDeleted + "\n";
  const std::string file_gone =
      "answer OK Registro excluído por outro usuário! As alterações do arquivo não foram gravadas.\n";
  const std::string file_approved =
      "answer OK Solicitação aprovada por outro usuário! As alterações do arquivo não foram gravadas.\n";
  // Adiciona saved the request typed over before the file was chosen: the
  // file's refusal says that the request was saved.
  const std::string saved_file_changed =
      "answer OK A solicitação foi gravada. Registro alterado por outro usuário! O arquivo não foi gravado.\n";
  const std::string saved_file_approved =
      "answer OK A solicitação foi gravada. Solicitação aprovada por outro usuário! O arquivo não foi gravado.\n";
  const std::string saved_file_gone =
      "answer OK A solicitação foi gravada. Registro excluído por outro usuário! O arquivo não foi gravado.\n";
  const std::string typed_over = std::string(kEditorOpen) + "type DBEdit3 99\\t\npage PageControl1 1\n";
  const std::string leave = "click B_Sair\nwait TF_Solicitacao_Compra_Usuario\n";
  // The first file's description typed over; moving to the second posts it.
  const std::string describe = "type cxGrid5 meu\n";
  // The tick is written as it is ticked off.
  const std::string untick = "type cxGrid5 \\t\\t\n";
  const std::string tick = "key Space\n";
  const std::string post = "key Down\n";
  const std::string remove = "click B_ExcluiAnexo\n";
  const std::string sure = "answer Sim Deseja excluir o arquivo?\n";
  // A file chosen in the dialog, which stays open while the other program acts.
  const fs::path file = dir / "orcamento.pdf";
  WriteScript(file, "%PDF-1.4 orcamento");
  const std::string add = "click B_AdicionaAnexo\n";
  const std::string chosen = "file " + file.string() + "\n";
  // What the stored rows hold afterwards: the request as the other program
  // left it, and how many files there are, and with which description.
  auto stored = [](std::string request, int files, std::string file_kept) {
    return [=](const fs::path& db) {
      EXPECT_EQ(CountRows(db, request.empty() ? "1 = 1" : request), DbValue(int64_t{request.empty() ? 0 : 1}));
      EXPECT_EQ(CountFiles(db, "1 = 1"), DbValue(int64_t{files}));
      if (!file_kept.empty()) {
        EXPECT_EQ(CountFiles(db, file_kept), DbValue(int64_t{1}));
      }
    };
  };
  // Made at once before `typed`, or held open from after it across the write.
  struct Write {
    std::string what, before, typed, change, after;
    std::function<void(const fs::path&)> check;
  };
  const Write writes[] = {
      {"a description, the request put in a process", on_files, describe, process, post + file_changed + leave,
       stored(in_process, 2, first_as_read)},
      {"a description, the file described", on_files, describe, described, post + file_changed + leave,
       stored("QUANTIDADE = 4", 2, "OBSERVACAO = 'outro'")},
      {"a description, the file removed", on_files, describe, removed, post + file_gone + leave,
       stored("QUANTIDADE = 4", 1, second_left)},
      {"a tick, the request put in a process", on_files, untick, process, tick + file_changed + leave,
       stored(in_process, 2, "ID_SOLICITACAO_COMPRA_ANEXOS = 900 AND ENVIAR_FORNECEDOR = 1")},
      {"a tick, the file described", on_files, untick, described, tick + file_changed + leave,
       stored("QUANTIDADE = 4", 2, "OBSERVACAO = 'outro' AND ENVIAR_FORNECEDOR = 1")},
      {"a removal, the request put in a process", on_files, remove, process, sure + not_removed + leave,
       stored(in_process, 2, first_as_read)},
      {"a removal, the file described", on_files, remove, described, sure + not_removed + leave,
       stored("QUANTIDADE = 4", 2, "OBSERVACAO = 'outro'")},
      {"a removal, the file unticked", on_files, remove, unticked, sure + not_removed + leave,
       stored("QUANTIDADE = 4", 2, "ENVIAR_FORNECEDOR = 0")},
      {"a removal, the file removed", on_files, remove, removed,
       sure + "answer OK " + kRowDeletedAlready + "\n" + leave, stored("QUANTIDADE = 4", 1, second_left)},
      {"a file added to the request typed over, the request put in a process", kEditorOpen,
       "type DBEdit3 99\\t\npage PageControl1 1\n", process,
       add + changed + "page PageControl1 0\n" + kEditorRefused, stored(in_process, 2, first_as_read)},
      {"a file added, the request put in a process", on_files, "", process, add + changed + leave,
       stored(in_process, 2, first_as_read)},
      // The file dialog open while the other program acts: the request is
      // checked again at the insert.
      {"a file chosen, the request approved", on_files + add, "", approved, chosen + file_approved + leave,
       stored("APROVADO = 'S' AND AUTORIZANTE = 'CHEFE' AND QUANTIDADE = 4", 2, "")},
      {"the request typed over saved by Adiciona, a file chosen, the request put in a process", typed_over + add, "",
       process, chosen + saved_file_changed + leave,
       stored("ANO_PROCESSO = 2026 AND NUMERO_PROCESSO = 77 AND QUANTIDADE = 99", 2, first_as_read)},
      {"the request typed over saved by Adiciona, a file chosen, the request approved", typed_over + add, "", approved,
       chosen + saved_file_approved + leave, stored("APROVADO = 'S' AND AUTORIZANTE = 'CHEFE' AND QUANTIDADE = 99", 2, "")},
      {"the request typed over saved by Adiciona, a file chosen, the request deleted", typed_over + add, "",
       request_deleted, chosen + saved_file_gone + leave, stored("", 0, "")},
      {"a file chosen, the request put in a process", on_files + add, "", process, chosen + file_changed + leave,
       stored(in_process, 2, "")},
      {"a file chosen, the request deleted", on_files + add, "", request_deleted, chosen + file_gone + leave,
       stored("", 0, "")},
      // A file just added that the user leaves as it came writes nothing,
      // and no refusal says that something was not saved.
      {"a file added and left, the file described", on_files + add + chosen, "", new_file_described, leave,
       stored("QUANTIDADE = 4", 3, "OBSERVACAO = 'outro' AND NOME_ARQUIVO = 'orcamento.pdf'")},
      {"a file added and left, the file unticked", on_files + add + chosen, "", new_file_unticked, leave,
       stored("QUANTIDADE = 4", 3, "ENVIAR_FORNECEDOR = 0 AND NOME_ARQUIVO = 'orcamento.pdf'")},
      // A file added saves the request; the next save is refused once.
      {"a file added, then a save, the request put in a process", on_files + add + chosen,
       "page PageControl1 0\ntype DBEdit3 99\\t\n", process,
       "click B_Grava\n" + changed + kEditorRefused, stored(in_process, 3, "ID_SOLICITACAO_COMPRA_ANEXOS NOT IN (900, 901)")},
  };
  std::vector<CellSpec> cells;
  for (const Write& write : writes) {
    const std::vector<OtherProgramStep> steps = AtOnceAndHeld(write.change, kHeldMs);
    cells.push_back(OneTurn(write.what, write.before, steps[0], write.typed + write.after, write.check));
    cells.push_back(OneTurn(write.what + ", held across the write", write.before + write.typed, steps[1],
                            write.after, write.check));
  }
  RunCellsInTurn(cells, KELDO_REAL_PLUGCOMPRA, OneWaitingRequestWithTwoFiles);
}


TEST_F(HostStoredRow, TheDirectWindowNeverWritesOverNorRemovesAnotherProgramsWork) {
  const WritePath paths[] = {
      // What was typed stays in the dialog; leaving it stores nothing.
      {"Altera and Grava", kDirectRequestStored.c_str(),
       "click B_Altera\n"
       "wait TF_Detalhe_Solicitacao_Direta\n"
       "type DBEdit3 6\\t\n",
       "click b_grava\n"
       "answer OK Registro alterado por outro usuário! As alterações não foram gravadas.\n"
       "expect DBEdit3 6,00\n"
       "click B_Sair\n"
       "answer Não Dados alterados. Deseja gravar o registro?\n"
       "wait TF_Solicitacao_Compra_Direta\n",
       "3"},
      {"Re&move", kDirectRequestStored.c_str(), "",
       "click b_remove\n"
       "answer OK Registro alterado por outro usuário! O registro não foi excluído.\n",
       "3"},
  };
  for (const WritePath& path : paths) RunPath(path, KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

// The direct dialog's Grava and the window's Re&move.
std::vector<FailingPath> DirectWindowPaths() {
  return {
      {"Altera and Grava", std::string(kDirectRequestStored) + "click B_Altera\nwait TF_Detalhe_Solicitacao_Direta\n"
                                                               "type DBEdit3 6\\t\n",
       "click b_grava\n", "wait TF_Detalhe_Solicitacao_Direta\nexpect DBEdit3 6,00\nclick b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n", "QUANTIDADE = 6"},
      {"Re&move", kDirectRequestStored, "click b_remove\n", "wait TF_Solicitacao_Compra_Direta\nclick b_remove\n", ""},
  };
}

TEST_F(HostStoredRow, ADirectWriteThatFailsPartWayStoresNothingAndTheNextTryStores) {
  RunCells(FailingCells(DirectWindowPaths(), false), KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

#endif

}  // namespace
}  // namespace keldo::testing
