// keldo-host with the real libplugcompra.so on the offscreen platform while
// this test, as another program on the same database file, changes the
// request the window shows: a request approved meanwhile is not saved over
// and is then only shown, a request deleted meanwhile is not deleted as if
// it were there; the stored rows read back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::Outcome;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostOtherProgram = testing::DemoDatabaseTest;

// The list's only request waits for approval, a quantity of 4. The script
// gets to where the other program acts, takes a screenshot there and waits
// while it acts, then goes on as the user.
TEST_F(HostOtherProgram, ARequestChangedByAnotherProgramIsNeverSavedOrDeletedAsIfItWereNot) {
  struct Case {
    const char* what;
    const char* before;  // the script up to where the other program acts
    const char* change;  // what the other program does
    const char* after;   // the rest of the script
    const char* stored;  // the stored requests afterwards, all of them
  };
  const Case cases[] = {
      {"approved while the editor is open",
       "click B_Altera\n"
       "wait TF_Detalhe_Solicitacao_Compra_Usuario\n",
       "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET APROVADO = 'S', AUTORIZANTE = 'CHEFE'",
       "type DBEdit3 99\\t\n"
       "click B_Grava\n"
       "answer OK Solicitação aprovada por outro usuário! As alterações não foram gravadas.\n"
       // As opening the stored request shows it: its quantity, only shown.
       "expect DBEdit3 4\n"
       "key Ctrl+S\n"
       "sleep 200\n"
       "click B_Sair\n"
       "wait TF_Solicitacao_Compra_Usuario\n",
       "QUANTIDADE = 4 AND APROVADO = 'S' AND AUTORIZANTE = 'CHEFE'"},
      {"deleted while the list shows it", "",
       "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA",
       "click B_Exclui\n"
       "answer Sim Deseja excluir registro?\n"
       "answer OK Registro já excluído por outro usuário!\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* leftover : {"-wal", "-shm"}) fs::remove(db.string() + leftover);
    testing::CopySmallDemoDatabase(db);
    testing::KeepOnlyListedRequest(db, "APROVADO = 'P'");
    KeldoDatabase::Open(db.string())->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET QUANTIDADE = 4");
    const fs::path script = dir / "other-program.txt", signal = dir / "signal.png";
    fs::remove(signal);
    WriteScript(script, std::string("wait TF_Solicitacao_Compra_Usuario\n") + c.before +
                            "screenshot " + signal.string() + "\n"
                            "sleep 3000\n" +
                            c.after + "close\n");
    testing::ProgramRun host(dir, {"--database", db.string(), "--offscreen", "--ui-script", script.string(),
                                   KELDO_REAL_PLUGCOMPRA});
    testing::WhenScriptSignals(signal, c.change, db);
    const Outcome run = host.Wait();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{*c.stored ? 1 : 0}));
    if (*c.stored) {
      EXPECT_EQ(CountRows(db, c.stored), DbValue(int64_t{1}));
    }
  }
}

#endif

}  // namespace
}  // namespace keldo
