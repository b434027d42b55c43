// Every write of both windows beside another program that changed the same
// request meanwhile: keldo-host runs the real library on the offscreen
// platform, driven by a script that stops where the other program (this
// test, on the same file) writes; afterwards the stored request is read
// back. Nothing the other program did may be undone, and the save or the
// delete says why it did not happen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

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

class HostStoredRow : public testing::DemoDatabaseTest {
 protected:
  // Runs every change of kChanges beside the path, each on a database of its
  // own and at the same time; `prepare` leaves each database with the one
  // request the path works on.
  void RunPath(const WritePath& path, const std::string& library, void (*prepare)(const fs::path&)) {
    struct Cell {
      const OtherProgram* other;
      fs::path db, signal;
      std::unique_ptr<testing::ProgramRun> host;
      bool changed = false;
    };
    std::vector<Cell> cells;
    for (const OtherProgram& other : kChanges) {
      const std::string name = "cell" + std::to_string(runs_++);
      Cell cell{&other, dir / (name + ".db"), dir / (name + "-signal.png"), nullptr};
      testing::CopySmallDemoDatabase(cell.db);
      prepare(cell.db);
      const fs::path script = dir / (name + ".txt");
      WriteScript(script, std::string(path.before) + "screenshot " + cell.signal.string() + "\nsleep 3000\n" +
                              path.after + "close\n");
      cell.host = std::make_unique<testing::ProgramRun>(
          dir, std::vector<std::string>{"--database", cell.db.string(), "--offscreen", "--ui-script", script.string(),
                                        library},
          name);
      cells.push_back(std::move(cell));
    }
    // Each script waits three seconds after its signal: every change is made
    // as soon as its window gets there.
    for (int i = 0; i < 3000; ++i) {
      bool all = true;
      for (Cell& cell : cells) {
        if (!cell.changed && fs::exists(cell.signal)) {
          KeldoDatabase::Open(cell.db.string())->Exec(cell.other->change);
          cell.changed = true;
        }
        all = all && cell.changed;
      }
      if (all) break;
      usleep(20000);
    }
    for (Cell& cell : cells) {
      SCOPED_TRACE(std::string(path.what) + ", the request " + cell.other->what);
      const Outcome run = cell.host->Wait();
      EXPECT_TRUE(cell.changed) << "the script never reached the other program's turn";
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(CountRows(cell.db, "1 = 1"), DbValue(int64_t{1}));
      EXPECT_EQ(CountRows(cell.db, std::string(cell.other->kept) + " AND QUANTIDADE = " + path.quantity),
                DbValue(int64_t{1}));
    }
  }

  int runs_ = 0;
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
