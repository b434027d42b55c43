// keldo-host with the real libplugcompra.so: a new request that the
// database cannot number (another program holds the file's write lock, or
// the file is read-only) leaves the list as it was, with no half-made row;
// once the lock is gone, changing opens the stored request and the next
// new request is made and saved.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/tests/OtherProgram.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostFailedNewRequest = ScriptedHostTest;

// The file read-only while it lives, for any user: without write permission,
// and immutable (which binds root too, where the file system has it).
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const fs::path& path) : path_(path) {
    chmod(path_.c_str(), 0444);
    SetImmutable(true);
  }
  ~ReadOnlyFile() {
    SetImmutable(false);
    chmod(path_.c_str(), 0644);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

 private:
  void SetImmutable(bool on) const {
    const int fd = open(path_.c_str(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
  }
  fs::path path_;
};

class HostFailedNewRequestBesideAnotherProgram : public TwoProgramsTest {};

// Another program holds the write lock longer than a writer waits for it
// (5 s): the new request is refused; once the lock is gone the listed
// request is changed and a new one saved.
TEST_F(HostFailedNewRequestBesideAnotherProgram, ANewRequestRefusedByAHeldLockLeavesNoRowAndTheNextOneIsSaved) {
  const std::string script = "wait TF_Solicitacao_Compra_Usuario\n"
                             "@turn\n"
                             "click B_Novo\n"
                             "wait TF_Erro\n"
                             "click SpeedButton1\n"
                             "wait TF_Solicitacao_Compra_Usuario\n"
                             // The lock is gone: the listed request changed, then a new one.
                             "@turn\n"
                             "click B_Altera\n"
                             "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                             "type DBEdit3 7\\t\n"
                             "click B_Grava\n"
                             "wait TF_Solicitacao_Compra_Usuario\n"
                             "click B_Novo\n"
                             "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                             "type DBEdit13 11\\t\n"
                             "type DBEdit2 18\\t\n"
                             "type DBEdit3 3\\t\n"
                             "type DBEdit14 5011\\t\n"
                             "type DBMemo1 depois do bloqueio\n"
                             "click B_Grava\n"
                             "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                             "wait TF_Solicitacao_Compra_Usuario\n";
  // The write lock held well past the window's wait, changing nothing; the
  // second turn comes once it is gone.
  const char* const nothing = "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE 1 = 0";
  const TwoProgramCell cell{"the lock held past the wait", script, {{nothing, 12000}, {nothing, 0}},
                            [](const fs::path& db) {
                              EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{2}));
                              EXPECT_EQ(CountRows(db, "APROVADO = 'P' AND QUANTIDADE = 7"), DbValue(int64_t{1}));
                              EXPECT_EQ(CountRows(db, "OBSERVACAO = 'depois do bloqueio' AND "
                                                      "CODIGO_MATERIAL = 18 AND QUANTIDADE = 3 AND "
                                                      "NUMERO_SOLICITACAO IS NOT NULL AND DATA IS NOT NULL"),
                                        DbValue(int64_t{1}));
                            }};
  RunCells({cell}, KELDO_REAL_PLUGCOMPRA, [](const fs::path& db) {
    KeepOnlyListedRequest(db, "APROVADO = 'P'");
    // Of a material its stockroom keeps, so that changing it saves.
    Exec(db, "UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET CODIGO_MATERIAL = 18, CODIGO_ALMOXARIFADO = 11");
  });
}

TEST_F(HostFailedNewRequest, ANewRequestOnAReadOnlyFileLeavesTheListAsItWas) {
  KeepOnlyListedRequest(db, "APROVADO = 'P'");
  const DbValue number = Value(db, "SELECT NUMERO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA");
  const std::string shown = std::to_string(std::get<int64_t>(number));
  const fs::path script = dir / "read-only.txt";
  WriteScript(script, "wait TF_Solicitacao_Compra_Usuario\n"
                      "click B_Novo\n"
                      "wait TF_Erro\n"
                      "click SpeedButton1\n"
                      "wait TF_Solicitacao_Compra_Usuario\n"
                      "click B_Novo\n"
                      "wait TF_Erro\n"
                      "click SpeedButton1\n"
                      "wait TF_Solicitacao_Compra_Usuario\n"
                      // The one stored request, not a blank one.
                      "click B_Altera\n"
                      "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                      "expect DBEdit7 " + shown + "\n"
                      "click B_Sair\n" +
                      kUserWindowClosed);
  Outcome run;
  {
    const ReadOnlyFile read_only(db);
    run = RunScript(script, KELDO_REAL_PLUGCOMPRA);
  }
  ASSERT_TRUE(RanToItsEnd(run));
  EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{1}));
}

#endif

}  // namespace
}  // namespace keldo::testing
