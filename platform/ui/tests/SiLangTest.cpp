// A language switch retranslates open windows; new windows start in the
// active language.
#include <gtest/gtest.h>

#include "platform/ui/SiLang.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

// The test window keeps its texts in a TsiLangLinked tied to the given dispatcher. Each
// translation lists the texts for languages 1, 2 and 3 in that order, which the cases at 275 read
// as Portuguese, Spanish and English.
class TF_Translated : public TForm {
 public:
  TF_Translated(TComponent* owner, TsiLangDispatcher* dispatcher) : TForm(owner) {
    SetName("F_Translated");
    SetCaption("Detalhe");
    B_Novo = MakeControl<TSpeedButton>(this, this, "B_Novo");
    B_Novo->SetCaption("&Novo");
    B_Novo->SetHint("Grava e insere um novo registro");
    PopupMenu1 = new TPopupMenu(this);
    Sair1 = MakeMenuItem(this, PopupMenu1->Items(), "Sair1", "&Sair", ShortCut(VK_ESCAPE));
    siLang = new TsiLangLinked(this);
    siLang->SetName("siLang_F_Translated");
    siLang->AddTranslation("B_Novo", "Caption", {"&Novo", "&Nuevo", "&New"});
    // The Spanish hint is empty, and the case at 277 shows this keeps the current hint rather than
    // blanking it.
    siLang->AddTranslation("B_Novo", "Hint", {"Grava e insere um novo registro", "", "Saves and inserts"});
    siLang->AddTranslation("Sair1", "Caption", {"&Sair", "&Salir", "E&xit"});
    siLang->AddTranslation("F_Translated", "Caption", {"Detalhe", "Detalle", "Detail"});
    // The form's own caption entry keys on "F_Translated". At 337 it still applies after the
    // second copy is renamed "F_Translated_1".
    siLang->AddTranslation("Gone", "Caption", {"a", "b", "c"});  // no such component: ignored
    siLang->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
    siLang->SetDispatcher(dispatcher);
  }
  TSpeedButton* B_Novo;
  TPopupMenu* PopupMenu1;
  TMenuItem* Sair1;
  TsiLangLinked* siLang;
};

TEST(SiLang, SwitchingTheLanguageRetranslatesAnOpenWindow) {
  UiTestDriver driver;
  auto* dispatcher = new TsiLangDispatcher(&Application());
  auto* form = Create<TF_Translated>(&Application(), dispatcher);
  form->Show();
  struct Case {
    int language;
    const char* button;
    const char* hint;
    const char* menu;
    const char* caption;
    const char* ids0;
  };
  // The cases run 3, 2, 1 and then 7. Language 7 leaves every control's text as it was, yet
  // GetText returns "" for IDS_0.
  const std::vector<Case> cases = {
      {3, "&New", "Saves and inserts", "E&xit", "Detail", "Report"},
      // an empty Spanish hint keeps the Portuguese one
      {2, "&Nuevo", "Grava e insere um novo registro", "&Salir", "Detalle", "Listado"},
      {1, "&Novo", "Grava e insere um novo registro", "&Sair", "Detalhe", "Listagem "},
      // a language outside the table leaves the texts as they are
      {7, "&Novo", "Grava e insere um novo registro", "&Sair", "Detalhe", ""},
  };
  for (const auto& c : cases) {
    dispatcher->SetActiveLanguage(c.language);
    EXPECT_EQ(form->siLang->ActiveLanguage(), c.language);
    EXPECT_EQ(form->B_Novo->Caption(), c.button) << c.language;
    EXPECT_EQ(form->B_Novo->Hint(), c.hint) << c.language;
    EXPECT_EQ(form->Sair1->Caption(), c.menu) << c.language;
    EXPECT_EQ(form->Caption(), c.caption) << c.language;
    EXPECT_EQ(form->siLang->GetText("IDS_0"), c.ids0) << c.language;
  }
  // After language 7, GetTextOrDefault gives the first language's text, trailing space included.
  // An unknown key comes back as the key itself.
  EXPECT_EQ(form->siLang->GetTextOrDefault("IDS_0"), "Listagem ");
  EXPECT_EQ(form->siLang->GetTextOrDefault("IDS_9"), "IDS_9");
}

TEST(SiLang, AWindowCreatedLaterStartsInTheActiveLanguage) {
  UiTestDriver driver;
  auto* dispatcher = new TsiLangDispatcher(&Application());
  EXPECT_EQ(dispatcher->NumOfLanguages(), 3);
  // LanguageNames counts from zero while language numbers count from one, so index 1 names
  // language 2.
  EXPECT_EQ(dispatcher->LanguageNames()[1], "Spanish");
  dispatcher->SetActiveLanguage(2);
  auto* form = Create<TF_Translated>(&Application(), dispatcher);
  EXPECT_EQ(form->B_Novo->Caption(), "&Nuevo");
}

// The desktop's own dialogs (file, print) follow the session's language:
// the backend hears of it, also one installed after the language was set.
TEST(SiLang, TheBackendHearsTheSessionsLanguage) {
  UiTestDriver driver;
  class TLanguageBackend : public THeadlessBackend {
   public:
    explicit TLanguageBackend(std::vector<int>& heard) : heard_(heard) {}
    void LanguageChanged(int language) override { heard_.push_back(language); }

   private:
    std::vector<int>& heard_;
  };
  // This dispatcher has no owner and lives on the stack. It sets Application().Language() even
  // before any backend is installed.
  TsiLangDispatcher dispatcher(nullptr);
  dispatcher.SetActiveLanguage(2);
  EXPECT_EQ(Application().Language(), 2);
  std::vector<int> heard;
  Application().SetBackend(std::make_unique<TLanguageBackend>(heard));
  dispatcher.SetActiveLanguage(3);
  dispatcher.SetActiveLanguage(3);
  // Installing the backend reports the current language 2 at once. Setting 3 twice reports it only
  // once.
  EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

TEST(SiLang, DispatcherAndWindowsMayGoInAnyOrder) {
  UiTestDriver driver;
  auto* dispatcher = new TsiLangDispatcher(&Application());
  auto* first = Create<TF_Translated>(&Application(), dispatcher);
  auto* second = Create<TF_Translated>(&Application(), dispatcher);
  EXPECT_EQ(second->Name(), "F_Translated_1");
  // The first window is freed before the switch, so the dispatcher must not reach it afterwards.
  first->Free();
  dispatcher->SetActiveLanguage(3);
  EXPECT_EQ(second->B_Novo->Caption(), "&New");
  EXPECT_EQ(second->Caption(), "Detail");
  dispatcher->Free();
  // Freeing the dispatcher unhooks the window's siLang, which can then still switch itself back to
  // language 1.
  EXPECT_EQ(second->siLang->Dispatcher(), nullptr);
  second->siLang->SetActiveLanguage(1);
  EXPECT_EQ(second->B_Novo->Caption(), "&Novo");
}

}  // namespace
}  // namespace keldo
