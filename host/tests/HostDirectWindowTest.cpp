// keldo-host with the real libplugcompra_2.so on the offscreen platform,
// driven by a user-action script: the material query run for a period, a
// request added from a material through the detail dialog and saved, the
// row in the database, the screenshots of the window and of the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Colours;
using testing::CountRows;
using testing::Outcome;
using testing::TypedDate;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostDirectWindow = testing::ScriptedHostTest;

TEST_F(HostDirectWindow, ARequestAddedFromTheMaterialQueryIsSavedAndShown) {
  const fs::path script = dir / "direct-request.txt";
  const fs::path window_png = dir / "window.png", dialog_png = dir / "dialog.png";
  // Material 13 is released, buyable and unblocked, and its group's
  // commitment is active, so the dialog opens without a warning; the
  // demo's stock movements of the last two years fall in the period.
  const std::string material = "CODIGO_MATERIAL = 13 AND QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 11";
  ASSERT_EQ(CountRows(db, material), DbValue(int64_t{0}));
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\n"
                      "type Edit1 13\\t\n"
                      "click CheckBox2\n"
                      "type DateEdit1 " + TypedDate(365) + "\\t\n"
                      "type DateEdit2 " + TypedDate(0) + "\\t\n"
                      "click b_executa\n"
                      "screenshot " + window_png.string() + "\n"
                      "click b_adiciona\n"
                      "wait TF_Detalhe_Solicitacao_Direta\n"
                      // Added without a stockroom filter, the request needs one.
                      "type DBEdit13 11\\t\n"
                      "type DBEdit3 3\\t\n"
                      "screenshot " + dialog_png.string() + "\n"
                      "click b_grava\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, Not(HasSubstr("ui script"))) << run.err;
  EXPECT_EQ(CountRows(db, material), DbValue(int64_t{1}));

  const QImage window(QString::fromStdString(window_png.string()));
  const QImage dialog(QString::fromStdString(dialog_png.string()));
  ASSERT_FALSE(window.isNull());
  ASSERT_FALSE(dialog.isNull());
  // The window at its designed size; the dialog at its width, its budget
  // box shown or not.
  EXPECT_EQ(window.size(), QSize(1010, 700));
  EXPECT_EQ(dialog.width(), 780);
  EXPECT_GE(dialog.height(), 500);
  // The material grid's rows in the window's middle third; the dialog's text.
  EXPECT_GT(Colours(window, QRect(0, window.height() / 4, window.width(), window.height() / 3)), 8);
  EXPECT_GT(Colours(dialog, dialog.rect()), 8);
}

// The window's Timer1 goes with the window; its Qt timer is deleted after
// the library is unloaded, which must not reach back into the library.
TEST_F(HostDirectWindow, TheRunEndsCleanlyWhenTheWindowCloses) {
  const fs::path script = dir / "close.txt";
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\nclose\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
}

#endif

}  // namespace
}  // namespace keldo
