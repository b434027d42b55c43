// keldo-host with the real libplugcompra.so on the offscreen platform,
// driven by a user-action script: a request entered and saved from the
// list window, the row in the database, the screenshots of the list and of
// the editor; and a script that cannot go on ends the run with its line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

using ::testing::HasSubstr;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA)

using HostUiScript = ScriptedHostTest;

TEST_F(HostUiScript, ARequestEnteredThroughTheRealWindowIsSavedAndShown) {
  const fs::path list_png = dir / "list.png", editor_png = dir / "editor.png";
  ASSERT_EQ(CountRows(db, "OBSERVACAO = 'pedido pelo roteiro'"), DbValue(int64_t{0}));
  const std::vector<fs::path> pdfs = RunPrinting(
      "new-request.txt",
      "wait TF_Solicitacao_Compra_Usuario\n"
      "screenshot " + list_png.string() + "\n" + kNewRequest +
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
      "wait TF_Solicitacao_Compra_Usuario\n" +
      // The print names the file it wrote.
      kPrintUserList + "close\n",
      KELDO_REAL_PLUGCOMPRA);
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
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(ReadFile(pdfs[0]).substr(0, 5), "%PDF-");
}

// The list window of a user who may insert and of one who may not: the
// pictures differ where "Novo" is, and nowhere else.
TEST_F(HostUiScript, ADisabledButtonLooksDisabled) {
  auto shoot = [&](int no_insert, const fs::path& png) {
    Exec(db, "UPDATE KELDO__PERMISSAO_PROGRAMA SET NO_INSERT = " + std::to_string(no_insert) +
             " WHERE USUARIO = 'DEMO'");
    const Outcome run = RunHost(dir, {"--database", db.string(), "--offscreen", "--screenshot", png.string(),
                                      KELDO_REAL_PLUGCOMPRA});
    EXPECT_EQ(run.status, 0) << run.err;
    return QImage(QString::fromStdString(png.string()));
  };
  const QImage allowed = shoot(0, dir / "allowed.png");
  const QImage refused = shoot(1, dir / "refused.png");
  ASSERT_FALSE(allowed.isNull());
  ASSERT_EQ(allowed.size(), refused.size());
  QRect changed;
  for (int y = 0; y < allowed.height(); ++y) {
    for (int x = 0; x < allowed.width(); ++x) {
      if (allowed.pixel(x, y) != refused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(changed.isEmpty()) << "the disabled button looks like the enabled one";
  // "Novo" leads the tool bar.
  EXPECT_LT(changed.right(), 90);
  EXPECT_LT(changed.bottom(), 45);
}

// In the editor: a date typed into the masked date box, a letter in it
// refused, stays in its box once left and is saved; a file chosen in the file
// dialog becomes an attachment; the delete question is answered No with its
// letter, so the attachment stays.
TEST_F(HostUiScript, TheEditorTakesTypedDatesAndAttachmentsThroughItsDialogs) {
  const fs::path attachment = dir / "orçamento 7.txt";
  std::ofstream(attachment) << "orçamento";
  // A material that waits for approval: the request that adding the file
  // saves stays open to its attachments.
  ASSERT_TRUE(Runs("attach.txt", std::string(kNewRequest) +
                                     "type DBEdit2 37\\t\n"
                                     "type AdrockDBDateTimeEdit1 1x5062026\\t\n"
                                     "expect AdrockDBDateTimeEdit1 15/06/2026\n"
                                     "page PageControl1 1\n"
                                     "click B_AdicionaAnexo\n"
                                     "file " + attachment.string() + "\n"
                                     "click B_ExcluiAnexo\n"
                                     "key N\n"
                                     "click B_Sair\n" +
                                     kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  // 15/06/2026 is day 46188 of the date type.
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 37 AND QUANTIDADE = 3 AND DATA >= 46188 AND DATA < 46189"),
            DbValue(int64_t{1}));
  const char* const attached =
      "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS A, KELDO_MAT__SOLICITACAO_COMPRA S"
      " WHERE A.NOME_ARQUIVO = 'orçamento 7.txt' AND S.ANO_SOLICITACAO = A.ANO_SOLICITACAO"
      " AND S.NUMERO_SOLICITACAO = A.NUMERO_SOLICITACAO AND S.CODIGO_MATERIAL = 37";
  EXPECT_EQ(Value(db, attached), DbValue(int64_t{1}));
}

// A failure whose error dialog cannot read its wording (the table is gone)
// still shows a message; leaving the editor then asks its question once,
// answered No with the letter.
TEST_F(HostUiScript, AnErrorTheErrorDialogCannotWordStillShowsAMessage) {
  Exec(db, "DROP TABLE KELDO_MAT__HISTORICO_BLOQUEIO_MATERIAL; DROP TABLE KELDO__MENSAGEM_ERRO");
  const DbValue requests = CountRows(db, "1 = 1");
  EXPECT_TRUE(Runs("error.txt", std::string(kUserEditorOnANewRequest) +
                                    "type DBEdit13 11\\t\n"
                                    // The material check reads the blocking history.
                                    "type DBEdit2 18\\t\n"
                                    "answer OK table or view does not exist\n"
                                    "click B_Sair\n"
                                    "key N\n"
                                    "timeout 3\n" +
                                    kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "1 = 1"), requests);  // left without saving
}

// An unattended screenshot whose first window is the error dialog (the
// list's view is missing) ends: the picture is taken, every window closed,
// and the run says what the message was.
TEST_F(HostUiScript, AScreenshotRunEndsOnAnErrorDialog) {
  const fs::path png = dir / "error.png";
  Exec(db, "DROP VIEW KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO");
  const Outcome run =
      RunHost(dir, {"--database", db.string(), "--offscreen", "--screenshot", png.string(), KELDO_REAL_PLUGCOMPRA});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("the first window to show was an error message: \"Tabela ou visão inexistente"));
  const QImage picture(QString::fromStdString(png.string()));
  ASSERT_FALSE(picture.isNull());
  EXPECT_LT(picture.width(), 600);  // the error dialog, not the list window
}

TEST_F(HostUiScript, AnActionThatCannotRunEndsTheRunWithItsLine) {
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
    const Outcome run = Run("bad.txt", c.script, KELDO_REAL_PLUGCOMPRA);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
}

// On an 800 by 600 screen the editor is fitted and scrolls: six Tabs from
// Qtde land on Objeto Custo, which scrolls into view before 77 is typed.
// On a screen with room, the list made 600 by 400 keeps its layout and
// scrolls: its last state box is not cut off, and focused it shows.
TEST_F(HostUiScript, FocusedControlsShowInWindowsSmallerThanTheirLayout) {
  const fs::path editor_png = dir / "editor-800.png", list_png = dir / "list-600.png";
  EXPECT_TRUE(Runs("small.txt", std::string(kUserEditorOnANewRequest) +
                                    "focus DBEdit3\n"
                                    "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
                                    "inview DBEdit12\n"
                                    "type DBEdit12 77\n"
                                    "screenshot " + editor_png.string() + "\n"
                                    "key Escape\n"
                                    "answer Não\n" +
                                    kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA, ScreenOf(dir / "screen800.json", 800, 600)));
  const QImage editor(QString::fromStdString(editor_png.string()));
  EXPECT_LE(editor.height(), 600);

  EXPECT_TRUE(Runs("small.txt", "wait TF_Solicitacao_Compra_Usuario\n"
                                "resize 600 400\n"
                                "focus ckbBaixadas\n"
                                "inview ckbBaixadas\n"
                                "screenshot " + list_png.string() + "\n"
                                "close\n",
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(QImage(QString::fromStdString(list_png.string())).size(), QSize(600, 400));
}

#endif

}  // namespace
}  // namespace keldo::testing
