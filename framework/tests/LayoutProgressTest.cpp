// A print of the list that runs long shows its progress on the list after
// about a second and can be cancelled by Cancelar or Esc: then no preview
// comes and the list is on the row the user was on; meanwhile the rest of
// the list takes no input. One that ends
// sooner never shows the window. The clock is the test's: each reading of
// it a quarter of a second later.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/LayoutProgress.h"
#include "framework/tests/support/BasesFixture.h"
#include "framework/tests/support/PreviewCapture.h"
#include "platform/ui/Keys.h"

namespace keldo {
namespace bases_fixture {
namespace {

class LayoutProgressTest : public BasesTest {
 protected:
  void SetUp() override {
    BasesTest::SetUp();
    saved_clock_ = TLayoutProgress::Clock();
  }
  void TearDown() override {
    TLayoutProgress::Clock() = saved_clock_;
    BasesTest::TearDown();
  }
  static TLayoutProgressPanel* ProgressShown(TCustomForm& form) {
    for (int i = 0; i < form.ControlCount(); ++i)
      if (auto* progress = dynamic_cast<TLayoutProgressPanel*>(form.Controls(i)); progress && progress->Showing()) return progress;
    return nullptr;
  }

  std::function<double()> saved_clock_;
};

TEST_F(LayoutProgressTest, ALongPrintShowsProgressAndStopsWhereTheUserSaysSo) {
  // 400 rows: six steps of the layout's progress.
  for (int64_t codigo = 1; codigo <= 400; ++codigo) AddRow(codigo, "ITEM " + std::to_string(codigo));
  struct Case {
    const char* name;
    double step;  // seconds between readings of the clock
    std::function<void(UiTestDriver&, TLayoutProgressPanel&)> user;  // once it shows; none lets it run
    bool previewed;
  };
  const Case cases[] = {
      {"Cancelar", 0.25, [](UiTestDriver& d, TLayoutProgressPanel& w) { d.Click(w.B_Cancelar); }, false},
      {"Esc", 0.25, [](UiTestDriver& d, TLayoutProgressPanel&) { d.PressKey(VK_ESCAPE); }, false},
      {"let run", 0.25, nullptr, true},
      {"quick", 0.001, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TF_TesteLista* list = ShowList();
    list->Grid = list->DBGrid1;
    list->KeyFields = "CODIGO";
    ASSERT_TRUE(list->MainTable.Locate("CODIGO", {Variant(int64_t{250})}));
    double now = 0;
    int shown = 0;
    bool list_enabled_meanwhile = true, acted = false;
    TLayoutProgress::Clock() = [&] {
      now += c.step;
      TLayoutProgressPanel* progress = ProgressShown(*list);
      if (!progress) return now;
      ++shown;
      list_enabled_meanwhile =
          list_enabled_meanwhile && !UiTestDriver::UnusableReason(list->B_Print) && list->Imprime1->Enabled();
      // The user acts as the layout lets the desktop handle what waits.
      if (c.user && !acted) {
        acted = true;
        Application().PostMessage([&, progress] { c.user(*driver, *progress); });
      }
      return now;
    };
    PreviewCapture capture;
    driver->Click(list->B_Print);
    EXPECT_EQ(capture.previews, c.previewed ? 1 : 0);
    EXPECT_EQ(shown > 0, c.step > 0.1);
    EXPECT_FALSE(list_enabled_meanwhile && shown > 0);
    EXPECT_EQ(ProgressShown(*list), nullptr);
    EXPECT_EQ(UiTestDriver::UnusableReason(list->B_Print), nullptr);
    EXPECT_TRUE(list->Imprime1->Enabled());
    EXPECT_EQ(list->MainTable.FieldByName("CODIGO").AsInteger(), 250);
    list->Free();
  }
}

}  // namespace
}  // namespace bases_fixture
}  // namespace keldo
