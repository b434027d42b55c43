// keldo-host with the real libplugcompra.so on the offscreen platform: a
// new request gets a file through the file dialog, its description typed
// and its "send to the supplier" box ticked off in the attachment grid,
// and the saved attachment row is found in the database.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostAttachmentScript = ScriptedHostTest;

// The script's lines that fill a new request with `observation` and turn to
// its attachments. Adding one saves the request first, then asks for the file.
std::string NewRequestOnAttachments(const std::string& observation) {
  return std::string(kUserEditorOnANewRequest) +
         // A stockroom without a cost object of its own, so the user's stays
         // and the request saves a second time; a material that waits for
         // approval, so the stored request stays open to changes.
         "type DBEdit13 12\\t\n"
         "type DBEdit2 23\\t\n"
         "type DBEdit3 3\\t\n"
         "type DBEdit14 5011\\t\n"
         "type DBMemo1 " + observation + "\n"
         "page PageControl1 1\n";
}

TEST_F(HostAttachmentScript, AFileAddedThroughTheDialogIsDescribedAndTickedInTheGrid) {
  const fs::path file = dir / "orcamento.pdf";
  const fs::path grid_png = dir / "anexos.png";
  const std::string content("%PDF-1.4\0orcamento\xff", 19);
  WriteScript(file, content);
  ASSERT_TRUE(Runs("attachment.txt", NewRequestOnAttachments("anexo pelo roteiro") +
                                         "click B_AdicionaAnexo\n"
                                         "file " + file.string() + "\n"
                                         // The new file's row: its description, Tab over the file
                                         // name to the box, Space ticks it off.
                                         "type cxGrid5 Orçamento pelo roteiro\\t\\t\n"
                                         "key Space\n"
                                         "screenshot " + grid_png.string() + "\n"
                                         "click B_Grava\n" +
                                         kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));

  auto database = KeldoDatabase::Open(db.string());
  const std::string attachment =
      " FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS a JOIN KELDO_MAT__SOLICITACAO_COMPRA s"
      " ON s.ANO_SOLICITACAO = a.ANO_SOLICITACAO AND s.NUMERO_SOLICITACAO = a.NUMERO_SOLICITACAO"
      " WHERE s.OBSERVACAO = 'anexo pelo roteiro'";
  EXPECT_EQ(database->QueryValue("SELECT COUNT(*)" + attachment), DbValue(int64_t{1}));
  EXPECT_EQ(database->QueryValue("SELECT a.NOME_ARQUIVO" + attachment), DbValue(std::string("orcamento.pdf")));
  EXPECT_EQ(database->QueryValue("SELECT a.OBSERVACAO" + attachment), DbValue(std::string("Orçamento pelo roteiro")));
  EXPECT_EQ(database->QueryValue("SELECT CAST(a.ENVIAR_FORNECEDOR AS INTEGER)" + attachment), DbValue(int64_t{0}));
  EXPECT_EQ(database->QueryValue("SELECT a.ANEXO" + attachment),
            DbValue(std::vector<unsigned char>(content.begin(), content.end())));

  const QImage grid(QString::fromStdString(grid_png.string()));
  ASSERT_FALSE(grid.isNull());
  EXPECT_GT(Colours(grid, grid.rect()), 8);
}

// The files of a folder that a program opened only to read and closed
// again, as the kernel reports them: the moment a dialog has read what it
// lists.
class ReadsInFolder {
 public:
  explicit ReadsInFolder(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE) < 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~ReadsInFolder() {
    if (fd_ >= 0) close(fd_);
  }
  ReadsInFolder(const ReadsInFolder&) = delete;
  ReadsInFolder& operator=(const ReadsInFolder&) = delete;

  // Whether every one of `names` was read and closed, waiting for them up
  // to `seconds`.
  bool WaitFor(const std::vector<std::string>& names, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    auto all_read = [&] {
      return std::all_of(names.begin(), names.end(), [&](const std::string& name) { return read_.count(name) > 0; });
    };
    while (fd_ >= 0 && !all_read() && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      alignas(inotify_event) char events[4096];
      const ssize_t size = read(fd_, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0) read_.insert(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return all_read();
  }

 private:
  int fd_;
  std::set<std::string> read_;
};

// The file dialog opens in the database's folder and reads its files to
// show their types, closing them again, while another program commits a
// change and ends: neither that change nor the host's next save is lost.
TEST_F(HostAttachmentScript, BrowsingTheDatabasesFolderLosesNoOtherProgramsChange) {
  const fs::path script = dir / "browse.txt", file = dir / "orcamento.pdf", other_done = dir / "other-done";
  WriteScript(file, "%PDF-1.4 orcamento");
  WriteScript(script, NewRequestOnAttachments("pasta do banco") +
                      "click B_AdicionaAnexo\n"
                      // The other program runs while the dialog shows the folder.
                      "timeout 60\n"
                      "waitfile " + other_done.string() + "\n"
                      "file " + file.string() + "\n"
                      "click B_Grava\n" +
                      kUserWindowClosed);
  ReadsInFolder reads(dir.Path());
  const fs::path here = fs::current_path();
  fs::current_path(dir.Path());  // where the dialog opens
  ProgramRun host(dir, ScriptedRunArgs(db, script, KELDO_REAL_PLUGCOMPRA));
  fs::current_path(here);
  // Only the dialog opens the database's files just to read them, and the
  // request was saved before it opened.
  const std::string name = db.filename().string();
  ASSERT_TRUE(reads.WaitFor({name, name + "-wal", name + "-shm"}, 60)) << "the dialog never read the database's files";
  const std::string saved = "OBSERVACAO = 'pasta do banco'";
  ASSERT_EQ(CountRows(db, saved), DbValue(int64_t{1}));
  // The request before the host's: its row lies on the page the host wrote.
  const Outcome other =
      ProgramRun(dir,
                 {db.string(), "UPDATE KELDO_MAT.SOLICITACAO_COMPRA SET OBSERVACAO = 'outro programa'"
                               " WHERE NUMERO_SOLICITACAO = (SELECT MAX(NUMERO_SOLICITACAO) FROM"
                               " KELDO_MAT.SOLICITACAO_COMPRA WHERE NVL(OBSERVACAO, 'x') <> 'pasta do banco')"},
                 "sql", {}, KELDO_SQL_PROGRAM)
          .Wait();
  ASSERT_EQ(other.status, 0) << other.err;
  // The host still has the file open: the other program took it for used.
  EXPECT_TRUE(fs::exists(db.string() + "-wal"));
  WriteScript(other_done, "");
  const Outcome run = host.Wait();
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'outro programa'"), DbValue(int64_t{1}));
  auto database = KeldoDatabase::Open(db.string());
  EXPECT_EQ(database->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS a"
                                 " JOIN KELDO_MAT__SOLICITACAO_COMPRA s ON s.ANO_SOLICITACAO = a.ANO_SOLICITACAO"
                                 " AND s.NUMERO_SOLICITACAO = a.NUMERO_SOLICITACAO WHERE s." + saved),
            DbValue(int64_t{1}));
}

// A Spanish and an English program started together on one file: each
// window speaks its own program's language.
TEST_F(HostAttachmentScript, TwoProgramsStartedTogetherShowTheirOwnLanguages) {
  const struct {
    const char* language;
    const char* caption;
  } programs[] = {{"2", "&Nuevo"}, {"3", "&New"}};
  std::vector<std::unique_ptr<ProgramRun>> runs;
  for (const auto& program : programs) {
    const fs::path script = dir / (std::string("language") + program.language + ".txt");
    WriteScript(script, std::string("wait TF_Solicitacao_Compra_Usuario\nexpect B_Novo ") + program.caption +
                            "\nclose\n");
    runs.push_back(std::make_unique<ProgramRun>(
        dir,
        std::vector<std::string>{"--database", db.string(), "--offscreen", "--language", program.language,
                                 "--ui-script", script.string(), KELDO_REAL_PLUGCOMPRA},
        program.language));
  }
  for (auto& run : runs) {
    const Outcome outcome = run->Wait();
    EXPECT_EQ(outcome.status, 0) << outcome.err;
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
