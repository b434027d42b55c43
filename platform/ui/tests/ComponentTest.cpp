// Ownership, freeing, free notification, class names and two-phase creation.
#include <gtest/gtest.h>

#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

// Counts destructions and the order they happen in.
class TProbe : public TComponent {
 public:
  // The name is set in the constructor body, after the TComponent base has joined the owner's
  // list.
  TProbe(TComponent* owner, std::string name, std::vector<std::string>* log) : TComponent(owner), log_(log) {
    SetName(name);
  }
  // The probe logs its name as its destructor starts, so the log shows the order of destruction.
  ~TProbe() override { log_->push_back(Name()); }
  // Only removals are logged, as "<self> saw <other> go".
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove) log_->push_back(Name() + " saw " + component->Name() + " go");
  }

 private:
  std::vector<std::string>* log_;
};

TEST(Component, OwnerFreesWhatItOwnsLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  auto* a = new TProbe(owner, "A", &log);
  auto* b = new TProbe(owner, "B", &log);
  // A1's owner is A, not owner, so owner's count stays at 2.
  new TProbe(a, "A1", &log);  // owned by A, freed once A's own destructor ran
  ASSERT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(owner->Components(1), b);
  EXPECT_EQ(owner->FindComponent("b"), b);  // names ignore case
  owner->Free();
  // The owner frees its list from the end, so B goes before A. A1 follows A because A's ~TProbe
  // logs before the base destructor frees what A owns.
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "A1"}));
}

TEST(Component, FreedBeforeItsOwnerLeavesTheList) {
  std::vector<std::string> log;
  TOwnedPtr<TComponent> owner(new TComponent(nullptr));
  auto* a = new TProbe(owner.get(), "A", &log);
  auto* b = new TProbe(owner.get(), "B", &log);
  // Freeing A before its owner takes it out of the list and moves B down to index 0.
  a->Free();
  ASSERT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Components(0), b);
  EXPECT_EQ(owner->FindComponent("A"), nullptr);
  EXPECT_EQ(b->ComponentIndex(), 0);
}

TEST(Component, DuplicateNameUnderOneOwnerIsRefused) {
  TOwnedPtr<TComponent> owner(new TComponent(nullptr));
  auto* a = new TComponent(owner.get());
  a->SetName("Q_Empresa");
  auto* b = new TComponent(owner.get());
  // Names compare without regard to case, so "q_empresa" clashes with "Q_Empresa" and throws.
  EXPECT_THROW(b->SetName("q_empresa"), EComponentError);
  EXPECT_NO_THROW(a->SetName("Q_Empresa"));  // its own name again
}

TEST(Component, FreeNotificationAndWeakHandlesSeeTheFree) {
  std::vector<std::string> log;
  TOwnedPtr<TComponent> owner(new TComponent(nullptr));
  auto* watcher = new TProbe(owner.get(), "Watcher", &log);
  auto* watched = new TProbe(nullptr, "Watched", &log);
  // watched has no owner. The watcher asks to hear when watched is freed.
  watched->FreeNotification(watcher);
  TWeak<TComponent> weak(watched);
  EXPECT_EQ(weak.Get(), watched);
  watched->Free();
  EXPECT_EQ(weak.Get(), nullptr);
  // The watcher hears of the free before Watched's own destructor logs its name.
  EXPECT_EQ(log, (std::vector<std::string>{"Watcher saw Watched go", "Watched"}));
  // The observer going first is forgotten by what it observed.
  auto* second = new TProbe(nullptr, "Second", &log);
  second->FreeNotification(watcher);
  watcher->Free();
  log.clear();
  second->Free();
  // The watcher was freed first, so freeing second notifies no one and logs only its own name.
  EXPECT_EQ(log, (std::vector<std::string>{"Second"}));
}

TEST(Component, ReleaseFreesAfterThePendingMessages) {
  UiTestDriver driver;
  std::vector<std::string> log;
  auto* probe = new TProbe(&Application(), "Probe", &log);
  Application().PostMessage([&] { log.push_back("earlier message"); });
  // Release queues the free behind messages already posted, so nothing is freed yet. A second
  // Release on the same probe is harmless.
  probe->Release();
  probe->Release();  // a second release finds it gone
  EXPECT_TRUE(log.empty());
  Application().ProcessMessages();
  // The earlier posted message runs first, then the queued free.
  EXPECT_EQ(log, (std::vector<std::string>{"earlier message", "Probe"}));
  EXPECT_EQ(Application().FindComponent("Probe"), nullptr);
}

TEST(Component, ReleasedComponentFreedByItsOwnerMeanwhileIsNotFreedTwice) {
  UiTestDriver driver;
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  auto* probe = new TProbe(owner, "Probe", &log);
  probe->Release();
  // The owner frees the probe before the queued release runs. That release then frees nothing, so
  // "Probe" appears once.
  owner->Free();
  Application().ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"Probe"}));
}

TEST(Component, ClassNamesAndTheClassTreeByName) {
  UiTestDriver driver;
  auto* form = new TForm(&Application());
  struct Case {
    TComponent* component;
    const char* class_name;
    std::vector<const char*> is;
    std::vector<const char*> is_not;
  };
  // Each case lists ancestor class names that InheritsFrom must accept and unrelated or sibling
  // names it must reject.
  const std::vector<Case> cases = {
      {new TEdit(form), "TEdit", {"TCustomEdit", "TWinControl", "TControl", "TComponent"}, {"TCustomMemo"}},
      {new TMemo(form), "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
      {new TMaskEdit(form), "TMaskEdit", {"TCustomMaskEdit", "TCustomEdit"}, {"TEdit"}},
      {new TRadioGroup(form), "TRadioGroup", {"TCustomRadioGroup", "TCustomGroupBox"}, {"TRadioButton"}},
      {new TSpeedButton(form), "TSpeedButton", {"TGraphicControl"}, {"TWinControl", "TButton"}},
      {new TBitBtn(form), "TBitBtn", {"TButton", "TButtonControl"}, {"TSpeedButton"}},
      {new TCheckBox(form), "TCheckBox", {"TCustomCheckBox"}, {"TDBCheckBox"}},
      {new TMenuItem(form), "TMenuItem", {"TComponent"}, {"TControl"}},
      {form, "TForm", {"TCustomForm", "TWinControl"}, {"TDataModule"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.component->ClassName(), c.class_name);
    for (const char* name : c.is) EXPECT_TRUE(c.component->InheritsFrom(name)) << c.class_name << " is " << name;
    for (const char* name : c.is_not) EXPECT_FALSE(c.component->InheritsFrom(name)) << c.class_name << " / " << name;
  }
}

// A base whose create handler a descendant overrides; the descendant's
// handler uses what only the descendant's constructor builds.
class TF_Base : public TForm {
 public:
  // OnCreate is bound to the virtual FormCreate, so a call through it reaches the most derived
  // override.
  explicit TF_Base(TComponent* owner) : TForm(owner) { OnCreate = Bind(this, &TF_Base::FormCreate); }
  virtual void FormCreate(TObject* Sender) { log.push_back("base create"); }
  std::vector<std::string> log;
};

class TF_Derived : public TF_Base {
 public:
  // Edit1 exists only once this body has run. A create handler run from inside TF_Base's
  // constructor would find it unset.
  explicit TF_Derived(TComponent* owner) : TF_Base(owner) {
    Edit1 = MakeControl<TEdit>(this, this, "Edit1");
  }
  void FormCreate(TObject* Sender) override {
    TF_Base::FormCreate(Sender);
    Edit1->SetText("built");
    log.push_back("derived create");
  }
  TEdit* Edit1;
};

TEST(Component, CreateRunsTheCreateHandlerOnTheWholeObject) {
  UiTestDriver driver;
  // Create finishes building TF_Derived before running OnCreate. The override therefore reaches a
  // built Edit1, and the log reads base then derived.
  auto* form = Create<TF_Derived>(&Application());
  EXPECT_EQ(form->ClassName(), "TF_Derived");
  EXPECT_TRUE(form->InheritsFrom("TForm"));
  EXPECT_EQ(form->log, (std::vector<std::string>{"base create", "derived create"}));
  EXPECT_EQ(form->Edit1->Text(), "built");
  // Plain construction runs no handler.
  auto* plain = new TF_Derived(&Application());
  EXPECT_TRUE(plain->log.empty());
}

TEST(Component, FreeingAFormFreesItsControlsAndRunsOnDestroyFirst) {
  UiTestDriver driver;
  std::vector<std::string> log;
  auto* form = new TForm(&Application());
  auto* panel = MakeControl<TPanel>(form, form, "Panel1");
  auto* edit = MakeControl<TEdit>(form, panel, "Edit1");
  // A control owned elsewhere still goes with its parent, and leaves its
  // owner's list.
  TOwnedPtr<TComponent> other_owner(new TComponent(nullptr));
  // Foreign is owned by other_owner but its parent is panel.
  auto* foreign = MakeControl<TEdit>(other_owner.get(), panel, "Foreign");
  TWeak<TControl> weak_edit(edit), weak_foreign(foreign);
  // OnDestroy runs before the form's controls are freed, so edit is still valid here.
  form->OnDestroy = [&](TObject*) { log.push_back(edit->Name() + " still there"); };
  form->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"Edit1 still there"}));
  EXPECT_FALSE(weak_edit);
  EXPECT_FALSE(weak_foreign);
  // Foreign went with its parent and also left other_owner's list.
  EXPECT_EQ(other_owner->ComponentCount(), 0);
}

TEST(Component, PopupMenuFreedFirstLeavesNoDanglingReference) {
  UiTestDriver driver;
  auto* form = new TForm(&Application());
  auto* edit = MakeControl<TEdit>(form, form, "Edit1");
  auto* menu = new TPopupMenu(form);
  MakeMenuItem(form, menu->Items(), "Item1", "Item", ShortCut(VK_F3));
  edit->SetPopupMenu(menu);
  // Freeing the menu clears the edit's reference to it. The items, though owned by the form, are
  // freed with the menu.
  menu->Free();
  EXPECT_EQ(edit->PopupMenu(), nullptr);
  EXPECT_EQ(form->FindComponent("Item1"), nullptr);  // items go with their menu
}

}  // namespace
}  // namespace keldo
