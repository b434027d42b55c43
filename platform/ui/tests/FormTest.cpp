// Showing, closing, modal results and the application's main window.
#include <gtest/gtest.h>

#include "platform/ui/tests/Fixtures.h"

namespace keldo {
namespace {

using testing::TF_Entry;

// Logs its form events; its FormCreate may create a second window through
// the application, as the user request list window creates its editor.
class TF_Logged : public TForm {
 public:
  explicit TF_Logged(TComponent* owner, std::vector<std::string>* log, bool create_editor = false)
      : TForm(owner), log_(log), create_editor_(create_editor) {
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    OnCreate = [this](TObject*) {
      log_->push_back("create");
      if (create_editor_) Application().CreateForm(editor, log_);
    };
    OnShow = [this](TObject*) { log_->push_back("show"); };
    OnActivate = [this](TObject*) { log_->push_back("activate"); };
    OnHide = [this](TObject*) { log_->push_back("hide"); };
    Edit1->OnEnter = [this](TObject*) { log_->push_back("enter"); };
    OnCloseQuery = [this](TObject*, bool& can_close) {
      log_->push_back("close query");
      can_close = allow_close;
    };
    OnClose = [this](TObject*, TCloseAction& action) {
      log_->push_back("close");
      action = close_action;
    };
    OnDestroy = [this](TObject*) { log_->push_back("destroy"); };
  }
  TEdit* Edit1;
  TF_Logged* editor = nullptr;
  bool allow_close = true;
  TCloseAction close_action = caHide;

 private:
  std::vector<std::string>* log_;
  bool create_editor_;
};

class FormTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the windows that write to it
  UiTestDriver driver;
};

TEST_F(FormTest, ShowingRunsShowThenActivateThenTheFirstControlsEnter) {
  TF_Logged* form = nullptr;
  Application().CreateForm(form, &log);
  form->Show();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "enter"}));
  EXPECT_EQ(Screen().ActiveForm(), form);
}

TEST_F(FormTest, ModalResultsEndTheLoop) {
  auto* form = Create<TF_Entry>(&Application());
  struct Case {
    std::function<void()> user;
    TModalResult expected;
  };
  const std::vector<Case> cases = {
      {[&] { driver.Click(form->B_OK); }, mrOk},             // a button's modal result
      {[&] { driver.Click(form->B_Sair); }, mrCancel},       // Close on a modal form
      {[&] { form->SetModalResult(mrYes); }, mrYes},         // set by code
      {[&] { driver.ClickMenuItem(form->Sair1); }, mrCancel},
  };
  for (const auto& c : cases) {
    driver.ExpectModal("TF_Entry", [&](TCustomForm& shown) {
      EXPECT_EQ(&shown, form);
      EXPECT_TRUE(form->Visible());
      c.user();
    });
    EXPECT_EQ(form->ShowModal(), c.expected);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
  }
  EXPECT_THROW((form->Show(), form->ShowModal()), EInvalidOperation);
}

TEST_F(FormTest, CloseQueryRefusalKeepsTheModalWindowOpen) {
  TF_Logged* form = nullptr;
  Application().CreateForm(form, &log);
  form->allow_close = false;
  driver.ExpectModal("TF_Logged", [&](TCustomForm&) {
    form->Close();
    driver.ProcessMessages();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->ModalResult(), mrNone);  // the refusal cleared it
    form->allow_close = true;
    form->close_action = caNone;  // OnClose refuses too
    form->SetModalResult(mrOk);
    driver.ProcessMessages();
    EXPECT_TRUE(form->Visible());
    form->close_action = caHide;
    form->SetModalResult(mrOk);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(std::count(log.begin(), log.end(), "close query"), 3);
}

// The close request is checked by the modal loop, outside any handler of
// the program: what its handlers raise is handled there as any handler's,
// and the window stays open for the user to go on.
TEST_F(FormTest, AFailingCloseQueryKeepsTheModalWindowOpenAndIsHandled) {
  std::vector<std::string> handled;
  Application().OnException = [&](TObject*, Exception& e) { handled.push_back(e.Message()); };
  auto* form = Create<TF_Entry>(&Application());
  int asked = 0;
  form->OnCloseQuery = [&](TObject*, bool& can_close) {
    ++asked;
    if (asked == 1) Abort();                          // a refused save: silent
    if (asked == 2) throw Exception("gravação falhou");  // a failed one: shown
    can_close = true;
  };
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      form->SetModalResult(mrCancel);
      driver.ProcessMessages();
      EXPECT_TRUE(form->Visible());
      EXPECT_EQ(form->ModalResult(), mrNone);
    }
    form->SetModalResult(mrOk);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(handled, (std::vector<std::string>{"gravação falhou"}));
  Application().OnException = nullptr;
}

// A desktop runs the modal loop's check again from the loop of the dialog
// that a close query shows: that check must not ask again.
TEST_F(FormTest, TheCloseQuestionIsAskedOnceWhileItsDialogRunsTheLoop) {
  auto* form = Create<TF_Entry>(&Application());
  int asked = 0;
  form->OnCloseQuery = [&](TObject*, bool& can_close) {
    ++asked;
    EXPECT_FALSE(form->ModalCheckpoint());  // what the dialog's loop does
    can_close = MessageDlg("Deseja gravar?", mtConfirmation, mbYesNoCancel) != mrCancel;
  };
  driver.AnswerDialog(mrCancel, "gravar");
  driver.AnswerDialog(mrNo, "gravar");
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) {
    driver.Click(form->B_Sair);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form->Visible());  // Cancel kept it open
    driver.Click(form->B_Sair);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

TEST_F(FormTest, ModelessCloseActions) {
  TF_Logged* main = nullptr;
  Application().CreateForm(main, &log);
  auto* form = new TF_Logged(&Application(), &log);
  TWeak<TF_Logged> weak(form);
  struct Case {
    TCloseAction action;
    bool visible;
    TWindowState state;
  };
  for (const Case& c : std::vector<Case>{{caHide, false, wsNormal}, {caMinimize, true, wsMinimized},
                                         {caNone, true, wsNormal}}) {
    form->SetWindowState(wsNormal);
    form->Show();
    form->close_action = c.action;
    form->Close();
    EXPECT_EQ(form->Visible(), c.visible);
    EXPECT_EQ(form->WindowState(), c.state);
  }
  form->close_action = caFree;
  form->Close();
  EXPECT_TRUE(weak);  // freed only once the waiting messages are handled
  driver.ProcessMessages();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(Application().Terminated());
}

TEST_F(FormTest, FirstFormCreatedThroughTheApplicationIsTheMainWindow) {
  // Plain construction never makes a main window.
  new TF_Logged(&Application(), &log);
  EXPECT_EQ(Application().MainForm(), nullptr);
  // A window created while another is being created is complete first, so
  // it becomes the main window.
  TF_Logged* list = nullptr;
  Application().CreateForm(list, &log, true);
  ASSERT_NE(list->editor, nullptr);
  EXPECT_EQ(Application().MainForm(), list->editor);
  EXPECT_TRUE(list->editor->HandleAllocated());
  TF_Logged* later = nullptr;
  Application().CreateForm(later, &log);
  EXPECT_EQ(Application().MainForm(), list->editor);
}

TEST_F(FormTest, ClosingTheMainWindowAsksTheApplicationToTerminate) {
  TF_Logged* main = nullptr;
  Application().CreateForm(main, &log);
  TF_Logged* other = nullptr;
  Application().CreateForm(other, &log);
  other->Show();
  other->Close();
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(Application().QuitRequested());
  main->Show();
  main->Close();
  EXPECT_TRUE(Application().Terminated());
  EXPECT_TRUE(Application().QuitRequested());
  EXPECT_EQ(driver.Backend().QuitRequests(), 1);
  // A destroyed main window leaves the application without one.
  main->Free();
  EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST_F(FormTest, ReturningFromAModalWindowIsNoNewActivation) {
  TF_Logged* owner_form = nullptr;
  Application().CreateForm(owner_form, &log);
  owner_form->Show();
  auto* dialog = Create<TF_Entry>(&Application());
  log.clear();
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) {
    EXPECT_EQ(Screen().ActiveForm(), dialog);
    driver.Click(dialog->B_OK);
  });
  dialog->ShowModal();
  EXPECT_EQ(Screen().ActiveForm(), owner_form);
  EXPECT_EQ(log, (std::vector<std::string>{}));
  // Switching to it from another window is one.
  dialog->Show();
  driver.Activate(owner_form);
  EXPECT_EQ(log, (std::vector<std::string>{"activate"}));
}

TEST_F(FormTest, NestedModalWindowsEachRunTheirScript) {
  auto* outer = Create<TF_Entry>(&Application());
  auto* inner = Create<TF_Logged>(&Application(), &log);
  outer->B_OK->SetModalResult(mrNone);
  outer->B_OK->OnClick = [&](TObject*) {
    if (inner->ShowModal() == mrYes) outer->SetModalResult(mrOk);
  };
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) { driver.Click(outer->B_OK); });
  driver.ExpectModal("TF_Logged", [&](TCustomForm&) {
    EXPECT_EQ(Application().ModalForms().size(), 2u);
    inner->SetModalResult(mrYes);
  });
  EXPECT_EQ(outer->ShowModal(), mrOk);
  EXPECT_TRUE(Application().ModalForms().empty());
}

TEST_F(FormTest, AModalWindowWithoutAScriptFailsTheTest) {
  auto* form = Create<TF_Entry>(&Application());
  try {
    form->ShowModal();
    FAIL() << "no failure";
  } catch (const EUnexpectedDialog& e) {
    EXPECT_STREQ(e.what(), "unexpected modal window TF_Entry \"Entrada\"");
  }
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Modal());
}

TEST_F(FormTest, AScriptThatLeavesTheWindowOpenFailsTheTest) {
  auto* form = Create<TF_Entry>(&Application());
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) { driver.Type(form->Edit1, "x"); });
  EXPECT_THROW(form->ShowModal(), EUnexpectedDialog);
}

TEST_F(FormTest, AResultSetWhileShowingClosesAtOnceWithoutAScript) {
  auto* form = Create<TF_Entry>(&Application());
  form->OnShow = [form](TObject*) { form->SetModalResult(mrOk); };
  EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST_F(FormTest, ExceptionsOfCreateAndShowHandlersReachTheApplicationsHandler) {
  std::vector<std::string> handled;
  Application().OnException = [&](TObject*, Exception& e) { handled.push_back(e.Message()); };
  auto* form = new TF_Logged(&Application(), &log);
  form->OnCreate = [](TObject*) { throw Exception("create failed"); };
  form->OnShow = [](TObject*) { throw Exception("show failed"); };
  form->AfterConstruction();
  form->Show();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(handled, (std::vector<std::string>{"create failed", "show failed"}));
}

}  // namespace
}  // namespace keldo

namespace keldo {
namespace {

TEST_F(FormTest, AModalWindowReleasedDuringItsLoopEndsIt) {
  auto* form = Create<TF_Entry>(&Application());
  TWeak<TF_Entry> weak(form);
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) {
    form->Release();
    driver.ProcessMessages();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(weak);
  EXPECT_TRUE(Application().ModalForms().empty());
}

}  // namespace
}  // namespace keldo

namespace keldo {
namespace {

// A backend that gives menus peers and counts what they are told.
class TMenuPeerBackend : public THeadlessBackend {
 public:
  struct Peer : TMenuPeer {
    explicit Peer(int* changes) : changes(changes) {}
    void Changed() override { ++*changes; }
    int* changes;
  };
  std::unique_ptr<TMenuPeer> CreateMenuPeer(TMenu& menu) override {
    ++made;
    return std::make_unique<Peer>(&changes);
  }
  int made = 0;
  int changes = 0;
};

TEST(MenuPeer, AFormsMenuGetsItsPeerWithTheWindowAndHearsItsItems) {
  RecreateApplication();
  auto owned = std::make_unique<TMenuPeerBackend>();
  TMenuPeerBackend* backend = owned.get();
  Application().SetBackend(std::move(owned));
  auto* form = Create<TForm>(&Application());
  auto* menu = new TMainMenu(form);
  TMenuItem* item = MakeMenuItem(form, menu->Items(), "Arquivo1", "&Arquivo");
  form->SetMenu(menu);
  EXPECT_EQ(backend->made, 0);  // no window yet
  form->Show();
  EXPECT_EQ(backend->made, 1);
  ASSERT_NE(menu->Peer(), nullptr);
  item->SetCaption("&Relatórios");
  EXPECT_GT(backend->changes, 0);
  // A menu given to a window that shows already gets its peer at once.
  auto* other = new TMainMenu(form);
  form->SetMenu(other);
  EXPECT_EQ(backend->made, 2);
  EXPECT_NE(other->Peer(), nullptr);
  DestroyApplication();
}

}  // namespace
}  // namespace keldo
