// Message dialogs from the queue, the failure on an unexpected one, the
// application's exception handling, and the other backend services.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

TEST(Dialogs, AnswersComeFromTheQueueInOrder) {
  UiTestDriver driver;
  // An answer can carry a piece of the text of the dialog it is meant for. The answers are taken
  // one per dialog, in the order they were queued.
  driver.AnswerDialog(mrYes, "excluir");
  driver.AnswerDialog(mrCancel);
  EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo, 0), mrYes);
  EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel, 0), mrCancel);
  ASSERT_EQ(driver.Dialogs().size(), 2u);
  EXPECT_EQ(driver.Dialogs()[0].dialog.kind, mtConfirmation);
  // The caption comes from the dialog's kind, not from its message.
  EXPECT_EQ(driver.Dialogs()[0].dialog.caption, "Confirmação");
  EXPECT_EQ(driver.Dialogs()[1].answer, mrCancel);
  EXPECT_EQ(driver.LastMessage(), "Dados alterados. Deseja gravar o registro?");
  // Zero unused answers shows that both queued answers were taken.
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

// A user answers with a button's accelerator letter, with or without Alt.
TEST(Dialogs, AcceleratorLettersAnswerAMessageDialog) {
  UiTestDriver driver;
  struct Case {
    Word key;
    TShiftState shift;
    TMsgDlgButtons buttons;
    TModalResult answer;  // mrNone: the key answers nothing
  };
  // Alt and Shift still let a letter answer, Ctrl does not. A letter answers nothing when no
  // button of the dialog has it, as with X, or with C when there is no Cancel button.
  const Case cases[] = {
      {'S', {}, mbYesNoCancel, mrYes},        {'N', {ssAlt}, mbYesNoCancel, mrNo},
      {'C', {}, mbYesNoCancel, mrCancel},     {'C', {ssShift}, mbOKCancel, mrCancel},
      {'D', {}, mbYesAllNoAllCancel, mrYesToAll},   {'O', {ssAlt}, mbYesAllNoAllCancel, mrNoToAll},
      {'S', {ssCtrl}, mbYesNo, mrNone},       {'X', {}, mbYesNo, mrNone},
      {'C', {}, mbYesNo, mrNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    EXPECT_EQ(AnswerOfKey(c.buttons, c.key, c.shift), c.answer);
    // A key that answers nothing leaves the dialog unanswered, so MessageDlg throws. The queued
    // key answer is still taken, since the unused count below is zero.
    if (c.answer == mrNone) {
      driver.AnswerDialogWithKey(c.key, c.shift, "gravar");
      EXPECT_THROW(MessageDlg("Deseja gravar?", mtConfirmation, c.buttons), EUnexpectedDialog);
      continue;
    }
    driver.AnswerDialogWithKey(c.key, c.shift, "gravar");
    EXPECT_EQ(MessageDlg("Deseja gravar?", mtConfirmation, c.buttons), c.answer);
    EXPECT_EQ(driver.Dialogs().back().answer, c.answer);
  }
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  // Every button of a dialog has a letter of its own, but OK and help.
  std::set<Char> letters;
  for (TMsgDlgBtn b : {mbYes, mbNo, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll}) {
    // insert().second is false for a duplicate, so two buttons sharing a letter fail here.
    EXPECT_TRUE(letters.insert(AcceleratorOf(ButtonCaptionOf(b))).second) << ButtonCaptionOf(b);
  }
  EXPECT_EQ(ButtonCaptionOf(mbNo), "&Não");
  // OK has no accelerator, so AcceleratorOf returns 0 for it.
  EXPECT_EQ(AcceleratorOf(ButtonCaptionOf(mbOK)), 0u);
}

// Titles and buttons speak the session's language, whatever language the
// message itself is in; each language's letters answer its buttons.
TEST(Dialogs, TitlesAndButtonsFollowTheSessionsLanguage) {
  UiTestDriver driver;
  // Auto-confirmation covers the OK-only error dialogs below, so only the Yes/No/Cancel dialog
  // needs a queued answer.
  driver.AutoConfirmMessages();
  struct Case {
    int language;
    const char* confirmation;
    const char* error;
    const char* yes;
    const char* no;
    const char* ok;
    const char* cancel;
    Word yes_key;
  };
  const Case cases[] = {
      {1, "Confirmação", "Erro", "&Sim", "&Não", "OK", "&Cancelar", 'S'},
      {2, "Confirmación", "Error", "&Sí", "&No", "Aceptar", "&Cancelar", 'S'},
      {3, "Confirm", "Error", "&Yes", "&No", "OK", "&Cancel", 'Y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Application().SetLanguage(c.language);
    driver.AnswerDialog(mrNo, "gravar");
    MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel);
    EXPECT_EQ(driver.Dialogs().back().dialog.caption, c.confirmation);
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    EXPECT_EQ(driver.Dialogs().back().dialog.caption, c.error);
    // What the exception handling shows without a handler of its own.
    Application().ShowException(EConvertError("'x' is not a valid date"));
    EXPECT_EQ(driver.Dialogs().back().dialog.caption, c.error);
    EXPECT_EQ(ButtonCaptionOf(mbYes), c.yes);
    EXPECT_EQ(ButtonCaptionOf(mbNo), c.no);
    EXPECT_EQ(ButtonCaptionOf(mbOK), c.ok);
    EXPECT_EQ(ButtonCaptionOf(mbCancel), c.cancel);
    EXPECT_EQ(AnswerOfKey(mbYesNoCancel, c.yes_key, {}), mrYes);
    EXPECT_EQ(AnswerOfKey(mbYesNoCancel, 'N', {ssAlt}), mrNo);
    EXPECT_EQ(AnswerOfKey(mbYesNoCancel, 'C', {}), mrCancel);
    std::set<Char> letters;
    for (TMsgDlgBtn b : {mbYes, mbNo, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll}) {
      const Char letter = AcceleratorOf(ButtonCaptionOf(b));
      // In each language every letter is an uppercase A to Z, and no two buttons share one.
      EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << ButtonCaptionOf(b);
      EXPECT_TRUE(letters.insert(letter).second) << ButtonCaptionOf(b);
    }
  }
  // Application() is shared, so the language is set back to 1, the one whose captions the other
  // tests expect.
  Application().SetLanguage(1);
}

TEST(Dialogs, UnexpectedDialogsFailWithTheirText) {
  UiTestDriver driver;
  struct Case {
    std::function<void()> queue;
    const char* failure;
  };
  // The three failures are: nothing queued; an answer queued for another text; and an answer that
  // is not a button of the dialog, where mrYes is written as its number.
  const std::vector<Case> cases = {
      {[] {}, "unexpected dialog \"Funcionário Inexistente !\""},
      {[&] { driver.AnswerDialog(mrOk, "Empenho"); },
       "dialog \"Funcionário Inexistente !\" where \"Empenho\" was expected"},
      {[&] { driver.AnswerDialog(mrYes); }, "answer 6 is no button of the dialog \"Funcionário Inexistente !\""},
  };
  for (const auto& c : cases) {
    c.queue();
    try {
      MessageDlg("Funcionário Inexistente !", mtError, {mbOK}, 0);
      // Reaching this line means MessageDlg returned instead of throwing.
      ADD_FAILURE() << "no failure for " << c.failure;
    } catch (const EUnexpectedDialog& e) {
      EXPECT_STREQ(e.what(), c.failure);
    }
  }
  // The driver also keeps each failure, so there is one here for each case.
  EXPECT_EQ(driver.Failures().size(), 3u);
  // The failure passes through the business code's handlers of Exception.
  EXPECT_THROW(
      {
        try {
          // Since the catch of Exception never sees it, EUnexpectedDialog does not derive from
          // Exception, and a handler in business code cannot swallow a test failure.
          ShowMessage("x");
        } catch (const Exception&) {
          ADD_FAILURE() << "caught as an Exception";
        }
      },
      EUnexpectedDialog);
}

TEST(Dialogs, MessagesWithOnlyOkCanBeConfirmedWithoutAnswers) {
  UiTestDriver driver;
  driver.AutoConfirmMessages();
  ShowMessage("Gravado.");
  // Auto-confirmation answers only OK-only dialogs with mrOk. A Yes/No confirmation still needs a
  // queued answer, so it throws.
  EXPECT_EQ(MessageDlg("Aviso", mtWarning, {mbOK}), mrOk);
  EXPECT_THROW(MessageDlg("Excluir?", mtConfirmation, mbYesNo), EUnexpectedDialog);
}

TEST(Dialogs, ExceptionHandlingOfTheApplication) {
  UiTestDriver driver;
  // HandleException is called inside the catch block, so the exception is still being handled when
  // the application inspects it.
  auto raise = [](auto exception) {
    try {
      throw exception;
    } catch (...) {
      Application().HandleException(nullptr);
    }
  };
  // EAbort is dropped with no dialog, with or without a handler.
  raise(EAbort());  // silent
  EXPECT_TRUE(driver.Dialogs().empty());
  // Without a handler: the standard message dialog with the message.
  driver.AnswerDialog(mrOk);
  raise(EDatabaseError("ORA-00942: table or view does not exist"));
  ASSERT_EQ(driver.Dialogs().size(), 1u);
  EXPECT_EQ(driver.Dialogs()[0].dialog.text, "ORA-00942: table or view does not exist");
  EXPECT_EQ(driver.Dialogs()[0].dialog.kind, mtError);
  // With one: every exception but the silent one, std exceptions wrapped.
  std::vector<std::string> handled;
  // With a handler set, no dialog is shown. A std exception reaches the handler wrapped, with its
  // what() as the Message.
  Application().OnException = [&](TObject*, Exception& e) { handled.push_back(e.Message()); };
  raise(EAbort());
  raise(Exception("CTB_ONLINE: falha"));
  raise(std::runtime_error("plain"));
  EXPECT_EQ(handled, (std::vector<std::string>{"CTB_ONLINE: falha", "plain"}));
  // What the handler raises goes on to the caller.
  Application().OnException = [](TObject*, Exception&) { throw Exception("second"); };
  EXPECT_THROW(raise(Exception("first")), Exception);
}

TEST(Dialogs, AClickWhoseHandlerFailsShowsTheError) {
  UiTestDriver driver;
  auto* form = new TForm(&Application());
  auto* button = MakeControl<TButton>(form, form, "B_Grava");
  // The exception escapes the click, is handled by the application and is shown as an error. The
  // queued answer, matched by a piece of its text, is taken.
  button->OnClick = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
  form->Show();
  driver.AnswerDialog(mrOk, "not a valid integer");
  driver.Click(button);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  // Abort raises the silent exception, so the dialog count stays at 1.
  button->OnClick = [](TObject*) { Abort(); };
  driver.Click(button);
  EXPECT_EQ(driver.Dialogs().size(), 1u);
}

// The error dialog itself failing (its wording query, say) must not leave a
// failed save without a message: what the exception handling raises is
// shown as the standard message, as the event loop's last resort.
TEST(Dialogs, AnExceptionOutOfTheExceptionHandlerStillReachesTheUser) {
  UiTestDriver driver;
  auto* form = new TForm(&Application());
  auto* button = MakeControl<TButton>(form, form, "B_Grava");
  button->OnClick = [](TObject*) { throw EDatabaseError("ORA-02291: integrity constraint violated"); };
  form->Show();
  struct Case {
    const char* name;
    std::function<void()> raise;
    const char* shown;  // nullptr: nothing
  };
  const Case cases[] = {
      {"a database error", [] { throw EDatabaseError("ORA-00942: table or view does not exist"); },
       "ORA-00942: table or view does not exist"},
      {"a standard exception", [] { throw std::runtime_error("bad_alloc"); }, "bad_alloc"},
      {"a silent abort", [] { Abort(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = driver.Dialogs().size();
    // The handler itself throws c.raise. What it throws is shown as a standard mtError dialog,
    // except Abort, which shows nothing.
    Application().OnException = [&c](TObject*, Exception&) { c.raise(); };
    if (c.shown) driver.AnswerDialog(mrOk, c.shown);
    driver.Click(button);
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    // Only the cases with text add a dialog; the abort adds none.
    ASSERT_EQ(driver.Dialogs().size(), before + (c.shown ? 1 : 0));
    if (c.shown) {
      EXPECT_EQ(driver.Dialogs().back().dialog.kind, mtError);
    }
  }
  // A test's failure still reaches the test.
  Application().OnException = [](TObject*, Exception&) { throw EUiTestError("driver"); };
  // A test error raised by the handler is not shown but reaches the test.
  EXPECT_THROW(driver.Click(button), EUiTestError);
  // The handler is cleared so that the shared Application() does not carry it into later tests.
  Application().OnException = nullptr;
}

TEST(Dialogs, UnattendedRunsAnswerAsEscWould) {
  // With no driver attached, nothing is queued. Each dialog takes its Esc answer: Cancel when
  // present, else No, else OK. A modal form returns mrCancel.
  RecreateApplication();  // the application's own backend: not strict
  struct Case {
    TMsgDlgButtons buttons;
    TModalResult answer;
  };
  for (const Case& c : std::vector<Case>{{mbYesNoCancel, mrCancel}, {mbYesNo, mrNo}, {{mbOK}, mrOk}}) {
    EXPECT_EQ(MessageDlg("?", mtConfirmation, c.buttons), c.answer);
  }
  auto* form = new TForm(&Application());
  EXPECT_EQ(form->ShowModal(), mrCancel);
  DestroyApplication();
}

TEST(Dialogs, FileAndPrintDialogsClipboardBeepAndOpening) {
  UiTestDriver driver;
  auto* form = new TForm(&Application());
  auto* open = new TOpenDialog(form);
  // The open-dialog answers are taken in order: first a file, then a cancel. A third Execute finds
  // nothing queued and throws.
  driver.AnswerOpenDialog("/tmp/anexo.pdf");
  driver.CancelOpenDialog();
  EXPECT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), "/tmp/anexo.pdf");
  EXPECT_FALSE(open->Execute());
  EXPECT_THROW(open->Execute(), EUnexpectedDialog);
  auto* print = new TPrintDialog(form);
  driver.AnswerPrintDialog(true);
  EXPECT_TRUE(print->Execute());

  // The clipboard returns the text exactly, including the CR LF ending.
  Clipboard().SetAsText("****** Mensagem Exibida ******\r\n");
  EXPECT_EQ(Clipboard().AsText(), "****** Mensagem Exibida ******\r\n");
  MessageBeep(0);
  EXPECT_EQ(driver.Beeps(), 1);
  ShellOpenDocument(form, "/tmp/anexo.pdf");
  EXPECT_EQ(driver.OpenedDocuments(), (std::vector<std::string>{"/tmp/anexo.pdf"}));
  // GetTempDir adds a trailing slash to the directory the backend reports.
  driver.Backend().SetTempDir("/var/tmp");
  EXPECT_EQ(GetTempDir(), "/var/tmp/");

  Screen().SetCursor(crHourGlass);
  Screen().SetCursor(crDefault);
  // The driver records each cursor change, in order.
  EXPECT_EQ(driver.Cursors(), (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST(Dialogs, TheDesktopOpenRunsNoShell) {
  // A path full of shell syntax is one argument; with no xdg-open on the
  // machine the start simply fails.
  EXPECT_FALSE(SpawnDefaultProgram(""));
  std::string marker = ::testing::TempDir() + "opened_by_shell";
  // Any marker left from an earlier run is removed first, so the check cannot pass or fail on a
  // stale file.
  std::remove(marker.c_str());
  SpawnDefaultProgram("x; touch " + marker);
  // access returns nonzero when the marker is absent. No marker means the text after the semicolon
  // was never run as a command.
  EXPECT_NE(access(marker.c_str(), F_OK), 0);
}

}  // namespace
}  // namespace keldo
