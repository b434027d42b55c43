// keldo-host with the real libplugcompra.so on the offscreen platform,
// driven by a user-action script: a request entered and saved from the
// list window, the row in the database, the screenshots of the list and of
// the editor; and a script that cannot go on ends the run with its line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <stdlib.h>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::Outcome;
using testing::RunHost;
using testing::ScratchDir;
using testing::WriteScript;
using testing::Colours;
using testing::CountRows;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostUiScript = testing::ChildWithoutLeakCheck;

TEST_F(HostUiScript, ARequestEnteredThroughTheRealWindowIsSavedAndShown) {
  ScratchDir dir;
  const fs::path db = dir / "keldo.db", script = dir / "new-request.txt";
  const fs::path list_png = dir / "list.png", editor_png = dir / "editor.png";
  testing::CopySmallDemoDatabase(db);
  ASSERT_EQ(CountRows(db, "OBSERVACAO = 'pedido pelo roteiro'"), DbValue(int64_t{0}));
  WriteScript(script, "wait TF_Solicitacao_Compra_Usuario\n"
                      "screenshot " + list_png.string() + "\n"
                      "click B_Novo\n"
                      "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                      // Stockroom, a material stocked there, quantity and the
                      // commitment of its group, each left with Tab so that its
                      // check runs, as a user leaves it.
                      "type DBEdit13 11\\t\n"
                      "type DBEdit2 18\\t\n"
                      "type DBEdit3 3\\t\n"
                      "type DBEdit14 5011\\t\n"
                      "type DBMemo1 pedido pelo roteiro\n"
                      "screenshot " + editor_png.string() + "\n"
                      "click B_Grava\n"
                      "wait TF_Solicitacao_Compra_Usuario\n"
                      // Found again through the filter, and printed as a listing.
                      "click B_Filtro\n"
                      "wait TF_FiltroGlobal2\n"
                      "select DBComboBox1 Material\n"
                      "select DBComboBox2 CONTENDO\n"
                      "type DBEdit1 RELÉ\n"
                      "click B_OK\n"
                      "wait TF_Solicitacao_Compra_Usuario\n"
                      "click B_Print\n"
                      "answer Imprimir\n"
                      // The print names the file it wrote.
                      "answer OK Relatório gravado no arquivo:\n"
                      "answer Fechar\n"
                      "wait TF_Solicitacao_Compra_Usuario\n"
                      "close\n");
  const fs::path printer = dir / "printer";
  setenv("KELDO_PRINTER_DIR", printer.c_str(), 1);
  const Outcome run = RunHost(dir, testing::HostArgs(db, script, KELDO_REAL_PLUGCOMPRA));
  unsetenv("KELDO_PRINTER_DIR");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, "OBSERVACAO = 'pedido pelo roteiro' AND CODIGO_MATERIAL = 18 AND QUANTIDADE = 3 AND "
                         "CODIGO_ALMOXARIFADO = 11"),
            DbValue(int64_t{1}));

  // The pictures are the windows at their size, showing what they hold:
  // the grid's rows below the list's filter panel, the editor's window.
  const QImage list(QString::fromStdString(list_png.string()));
  const QImage editor(QString::fromStdString(editor_png.string()));
  ASSERT_FALSE(list.isNull());
  ASSERT_FALSE(editor.isNull());
  EXPECT_GE(list.width(), 600);
  EXPECT_GE(list.height(), 400);
  EXPECT_GE(editor.width(), 400);
  EXPECT_GE(editor.height(), 300);
  EXPECT_GT(Colours(list, QRect(0, list.height() / 6, list.width(), list.height() / 3)), 8);
  EXPECT_GT(Colours(editor, editor.rect()), 8);

  // The preview's print button wrote the listing into the printer folder.
  ASSERT_TRUE(fs::is_directory(printer));
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(printer)) pdfs.push_back(entry.path());
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(testing::ReadFile(pdfs[0]).substr(0, 5), "%PDF-");
}

TEST_F(HostUiScript, AnActionThatCannotRunEndsTheRunWithItsLine) {
  ScratchDir dir;
  const fs::path db = dir / "keldo.db", script = dir / "bad.txt";
  testing::CopySmallDemoDatabase(db);
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait TF_Solicitacao_Compra_Usuario\ntimeout 1\nclick B_NoSuchButton\n",
       "line 3 (click B_NoSuchButton): nothing to act on after 1 s; the window in front is "
       "TF_Solicitacao_Compra_Usuario"},
      {"wait TF_Solicitacao_Compra_Usuario\njump B_Novo\n", "line 2: unknown action \"jump\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    WriteScript(script, c.script);
    const Outcome run = RunHost(dir, testing::HostArgs(db, script, KELDO_REAL_PLUGCOMPRA));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
}

#endif

}  // namespace
}  // namespace keldo
