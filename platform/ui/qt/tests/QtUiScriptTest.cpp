// Scripts of user actions on the offscreen desktop: each action does what
// the user's own would, with the backend's dialogs in the way (a file dialog
// whose name box has the focus, a message answered by its letter, a close
// question asked from a modal window).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/tests/QtTestSupport.h"

namespace keldo {
namespace {

// A window with a button whose click the test chooses.
class TF_Script : public TForm {
 public:
  explicit TF_Script(TComponent* owner) : TForm(owner) {
    SetName("F_Script");
    SetBounds(0, 0, 300, 120);
    SetPosition(poScreenCenter);
    B_Acao = MakeControl<TButton>(this, this, "B_Acao");
    B_Acao->SetBounds(10, 10, 100, 25);
    B_Acao->SetCaption("&Ação");
    B_Acao->OnClick = [this](TObject*) { action(); };
  }
  TButton* B_Acao;
  std::function<void()> action;
};

class QtUiScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QtApplicationPresent());
  }
  void TearDown() override {
    DestroyApplication();
    ProcessPendingEvents();
    SetUiScript("");
  }
  std::string Path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
  // Runs `script` on a fresh window model whose window `setup` fills, until
  // the script is done or failed.
  TUiScriptState Run(const std::string& script, const std::function<void(TF_Script&)>& setup) {
    std::string path = Path("script.txt");
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.data(), static_cast<qint64>(script.size()));
    file.close();
    SetUiScript(path);
    RecreateApplication();
    EXPECT_TRUE(UseQtIfPresent(Application()));
    auto* form = Create<TF_Script>(&Application());
    setup(*form);
    form->Show();
    // A script stuck in a dialog fails the test instead of hanging it: past
    // the script's own timeout, whatever waits is sent away.
    QElapsedTimer clock;
    clock.start();
    QTimer watchdog;
    watchdog.setInterval(500);
    QObject::connect(&watchdog, &QTimer::timeout, [&clock] {
      if (UiScriptState().status == TUiScriptState::Status::Running && clock.elapsed() < 15000) return;
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
      for (TCustomForm* modal : Application().ModalForms()) {
        modal->OnCloseQuery = nullptr;
        modal->SetModalResult(mrCancel);
      }
    });
    watchdog.start();
    TUiScriptState state = UiScriptState();
    while (clock.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      state = UiScriptState();
      if (state.status == TUiScriptState::Status::Done || state.status == TUiScriptState::Status::Failed) break;
    }
    return state;
  }
  QTemporaryDir dir_;
};

TEST_F(QtUiScriptTest, AFileDialogIsFilledAsAUserTypesTheName) {
  std::string attachment = Path("anexo 1.txt");
  QFile file(QString::fromStdString(attachment));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  std::string chosen;
  TUiScriptState state = Run("wait TF_Script\nclick B_Acao\nfile " + attachment + "\nwait TF_Script\n",
                             [&chosen](TF_Script& form) {
                               form.action = [&chosen, &form] {
                                 TOpenDialog dialog(&form);
                                 dialog.SetFileName("outro.txt");  // the name box starts with a name
                                 if (dialog.Execute()) chosen = dialog.FileName();
                               };
                             });
  EXPECT_EQ(state.status, TUiScriptState::Status::Done) << state.message;
  EXPECT_EQ(chosen, attachment);
}

TEST_F(QtUiScriptTest, AKeyAnswersTheDialogInFrontByItsLetter) {
  std::vector<TModalResult> answers;
  TUiScriptState state =
      Run("wait TF_Script\nclick B_Acao\nkey N\nwait TF_Script\nclick B_Acao\nkey Alt+C\nwait TF_Script\n",
          [&answers](TF_Script& form) {
            form.action = [&answers] { answers.push_back(MessageDlg("Gravar?", mtConfirmation, mbYesNoCancel)); };
          });
  EXPECT_EQ(state.status, TUiScriptState::Status::Done) << state.message;
  EXPECT_EQ(answers, (std::vector<TModalResult>{mrNo, mrCancel}));
}

TEST_F(QtUiScriptTest, ExpectChecksWhatAControlShows) {
  auto masked = [](TF_Script& form) {
    auto* date = MakeControl<TMaskEdit>(&form, &form, "MaskEdit1");
    date->SetBounds(120, 10, 100, 21);
    date->SetEditMask("!99/99/9999;1;_");
  };
  TUiScriptState state = Run("wait TF_Script\ntype MaskEdit1 1a5062026\nexpect MaskEdit1 15/06/2026\n", masked);
  EXPECT_EQ(state.status, TUiScriptState::Status::Done) << state.message;
  DestroyApplication();
  state = Run("wait TF_Script\ntimeout 1\nexpect MaskEdit1 16/06/2026\n", masked);
  EXPECT_EQ(state.status, TUiScriptState::Status::Failed);
  const std::string why = "line 3 (expect MaskEdit1): nothing to act on after 1 s; MaskEdit1 shows \"__/__/____\"";
  EXPECT_NE(state.message.find(why), std::string::npos) << state.message;
}

TEST_F(QtUiScriptTest, ClosingAModalWindowAsksItsQuestionOnce) {
  int asked = 0;
  TModalResult result = mrNone;
  TUiScriptState state = Run(
      "wait TF_Script\nclick B_Acao\nwait TF_Editor\nclick B_Sair\nanswer Não Deseja\ntimeout 2\nwait TF_Script\n",
      [&](TF_Script& form) {
        form.action = [&asked, &result, &form] {
          class TF_Editor : public TForm {
           public:
            explicit TF_Editor(TComponent* owner) : TForm(owner) {
              SetBounds(0, 0, 200, 100);
              B_Sair = MakeControl<TButton>(this, this, "B_Sair");
              B_Sair->SetBounds(10, 10, 80, 25);
              B_Sair->OnClick = [this](TObject*) { Close(); };
            }
            TButton* B_Sair;
          };
          auto* editor = Create<TF_Editor>(&form);
          editor->OnCloseQuery = [&asked](TObject*, bool& can_close) {
            ++asked;
            can_close = MessageDlg("Deseja gravar as alterações?", mtConfirmation, mbYesNoCancel) != mrCancel;
          };
          result = editor->ShowModal();
          editor->Free();
        };
      });
  EXPECT_EQ(state.status, TUiScriptState::Status::Done) << state.message;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(result, mrCancel);
}

// Each action waits until the program is idle: a message shown while a
// window shows is answered, and the next action runs once the showing is
// over; what an action left queued is handled before the next runs.
TEST_F(QtUiScriptTest, EachActionWaitsUntilTheProgramIsIdle) {
  class TF_Shown : public TForm {
   public:
    explicit TF_Shown(TComponent* owner) : TForm(owner) {
      SetBounds(0, 0, 200, 100);
      B_Ok = MakeControl<TButton>(this, this, "B_Ok");
      B_Ok->SetBounds(10, 10, 80, 25);
      B_Ok->SetModalResult(mrOk);
      OnShow = [this](TObject*) {
        MessageDlg("Informe a data de entrega", mtInformation, {mbOK});
        shown = true;
      };
    }
    TButton* B_Ok;
    bool shown = false;
  };
  bool shown_at_click = false, posted_at_click = false, posted = false;
  QObject alive;  // what the click left queued goes with the test
  TUiScriptState state = Run(
      "wait TF_Script\nclick B_Acao\nanswer OK entrega\nclick B_Ok\nwait TF_Script\nclick B_Posta\nclick B_Le\n",
      [&](TF_Script& form) {
        form.action = [&form, &shown_at_click] {
          auto* shown = Create<TF_Shown>(&form);
          shown->B_Ok->OnClick = [shown, &shown_at_click](TObject*) { shown_at_click = shown->shown; };
          shown->ShowModal();
          shown->Free();
        };
        auto* post = MakeControl<TButton>(&form, &form, "B_Posta");
        post->SetBounds(10, 40, 80, 25);
        // A desktop event the click left queued.
        post->OnClick = [&alive, &posted](TObject*) { QTimer::singleShot(0, &alive, [&posted] { posted = true; }); };
        auto* read = MakeControl<TButton>(&form, &form, "B_Le");
        read->SetBounds(10, 70, 80, 25);
        read->OnClick = [&posted, &posted_at_click](TObject*) { posted_at_click = posted; };
      });
  EXPECT_EQ(state.status, TUiScriptState::Status::Done) << state.message;
  EXPECT_TRUE(shown_at_click);
  EXPECT_TRUE(posted_at_click);
}

}  // namespace
}  // namespace keldo
