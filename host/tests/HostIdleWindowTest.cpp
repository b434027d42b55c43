// keldo-host with the real libplugcompra.so waiting for its user beside
// another program on the file: the test's own process commits changes and
// copies the WAL back while the list window, whose result is larger than
// its screen, and then the editor with its material search dialog wait;
// then the user makes a new request and saves it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

// Another program's connection to the file, waiting for a writer `busy_ms`.
sqlite3* OtherProgram(const fs::path& db, int busy_ms) {
  sqlite3* other = nullptr;
  EXPECT_EQ(sqlite3_open_v2(db.string().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_busy_timeout(other, busy_ms);
  return other;
}

// Another program's change: the observation of the first request without one.
std::string ObservationChange(const std::string& observation) {
  return "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET OBSERVACAO = '" + observation +
         "' WHERE rowid = (SELECT MIN(rowid) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE OBSERVACAO IS NULL)";
}

class HostIdleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // More requests than the list shows on its screen, so that the list
    // reads its rows as it scrolls, and materials enough for the search
    // dialog's list to be longer than its screen too.
    auto created = KeldoDatabase::Open(db.string());
    DemoOptions options;
    options.requests = 400;
    options.materials = 300;
    CreateDemoData(*created, options);
  }

  // Waits until the host wrote the screenshot that says a window waits.
  static bool Shown(const fs::path& png) {
    for (int i = 0; i < 600 && !fs::exists(png); ++i) usleep(50000);
    return fs::exists(png);
  }

  // The other program commits a change and copies the WAL back into the
  // file: true once a checkpoint copied every frame. A host that holds a
  // snapshot of the file never lets it; one that is only between two of
  // its events does within a few tries.
  bool OtherProgramCommitsAndCopiesBack(const std::string& observation) {
    sqlite3* other = OtherProgram(db, 5000);
    EXPECT_EQ(sqlite3_exec(other, ObservationChange(observation).c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    bool copied_back = false;
    for (int attempt = 0; attempt < 20 && !copied_back; ++attempt) {
      int frames = -1, copied = -1;
      sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
      copied_back = frames > 0 && copied == frames;
      if (!copied_back) usleep(100000);
    }
    sqlite3_close(other);
    return copied_back;
  }

  ScratchDir dir;
  const fs::path db = dir / "keldo.db";
};

TEST_F(HostIdleWindow, AWaitingWindowLetsAnotherProgramCheckpointAndThenSavesANewRequest) {
  const fs::path script = dir / "idle.txt", list_png = dir / "list.png", search_png = dir / "search.png";
  const fs::path list_done = dir / "list-done", search_done = dir / "search-done";
  WriteScript(script, "wait TF_Solicitacao_Compra_Usuario\n"
                      "screenshot " + list_png.string() + "\n"
                      // The user looks at the list while the other program works.
                      "waitfile " + list_done.string() + "\n"
                      "click B_Novo\n"
                      "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                      "type DBEdit13 11\\t\n"
                      "click SpeedButton6\n"
                      "wait TF_PesquisaGlobal5\n"
                      "screenshot " + search_png.string() + "\n"
                      "waitfile " + search_done.string() + "\n"
                      "close\n"
                      "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                      "type DBEdit2 18\\t\n"
                      "type DBEdit3 3\\t\n"
                      "type DBEdit14 5011\\t\n"
                      "type DBMemo1 pedido ao lado de outro programa\n"
                      "click B_Grava\n" +
                      kUserWindowClosed);
  ProgramRun host(dir, ScriptedRunArgs(db, script, KELDO_REAL_PLUGCOMPRA));
  ASSERT_TRUE(Shown(list_png));
  EXPECT_TRUE(OtherProgramCommitsAndCopiesBack("outro programa 1")) << "the list window holds a snapshot";
  std::ofstream(list_done) << "done";
  ASSERT_TRUE(Shown(search_png));
  EXPECT_TRUE(OtherProgramCommitsAndCopiesBack("outro programa 2")) << "the search dialog holds a snapshot";
  std::ofstream(search_done) << "done";
  const Outcome run = host.Wait();
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(CountRows(db, "OBSERVACAO LIKE 'pedido ao lado de outro programa%' AND CODIGO_MATERIAL = 18 AND "
                          "QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 11"),
            DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "OBSERVACAO LIKE 'outro programa _'"), DbValue(int64_t{2}));
}

// The editor's save asks the user whether to go on beside pending requests
// of the material; the save has begun its transaction, and written nothing
// yet. While the question waits, another program commits at once (it would
// fail, had the save the write lock); then the user answers Yes and the
// request is stored beside the other program's change.
class HostSaveQuestion : public TwoProgramsTest {};

TEST_F(HostSaveQuestion, AQuestionOfTheSaveKeepsNoOtherProgramWaiting) {
  const std::string script = std::string(kNewRequest) +
                             "type DBEdit2 37\\t\n"
                             "type DBMemo1 gravada depois da pergunta\n"
                             "click B_Grava\n"
                             // The user reads the question while the other program works.
                             "@turn\n"
                             "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                             "wait TF_Solicitacao_Compra_Usuario\n";
  const TwoProgramCell cell{
      "a new request", script, {{ObservationChange("outro programa"), 0}}, [](const fs::path& db) {
        EXPECT_EQ(CountRows(db, "OBSERVACAO = 'gravada depois da pergunta' AND CODIGO_MATERIAL = 37 AND "
                                "QUANTIDADE = 3 AND APROVADO = 'P'"),
                  DbValue(int64_t{1}));
        EXPECT_EQ(CountRows(db, "OBSERVACAO = 'outro programa'"), DbValue(int64_t{1}));
      }};
  RunCells({cell}, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_MATERIAL = 37, APROVADO = 'P', NUMERO_PROCESSO = NULL,"
             " DATA_BAIXA = NULL, ID_ITEM_COMPRA = NULL, CODIGO_EMPRESA = 1, CODIGO_ALMOXARIFADO = 11"
             " WHERE ROWID = (SELECT MIN(ROWID) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE DATA < "
             "(SELECT MAX(DATA) FROM KELDO_MAT__SOLICITACAO_COMPRA))");
  });
}

#endif

}  // namespace
}  // namespace keldo::testing
