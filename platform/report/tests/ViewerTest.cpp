// The viewer model a preview window drives: drawing onto the viewer,
// paging, zoom, scrolling and the events the window listens to.
#include <gtest/gtest.h>

#include "platform/report/PipelineReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportViewer.h"
#include "platform/report/tests/ReportFixtures.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {
namespace {

// A report of one memo column with a viewer attached. The counters record BeforePrint calls and
// the viewer's page and status events, so tests can check how often each one fired.
struct ObservationReport {
  MemoryRows rows{"Q_Observacao_Material", {{"OBSERVACAO", FieldKind::Memo}}};
  TppDBPipeline pipeline;
  TppReport rep;
  TppViewer viewer;
  int page_changes = 0, status_changes = 0, before_print = 0;

  // Each observation is one row. The tests expect three pages from 120 rows and an empty report
  // from 0.
  explicit ObservationReport(int observations) {
    for (int i = 1; i <= observations; ++i) rows.AddRow({"Observação " + std::to_string(i)});
    pipeline.DataSource = &rows;
    rep.Name = "ppReport1";
    rep.DataPipeline = &pipeline;
    rep.BeforePrint = [this](TppReport*) { ++before_print; };
    auto* title = rep.HeaderBand()->Add<TppLabel>("Titulo");
    title->Caption = "Observação de Material";
    title->Font.Size = 20;
    title->Font.Bold = true;
    rep.HeaderBand()->Height = 40;
    auto* memo = rep.DetailBand()->Add<TppDBMemo>("OBSERVACAO");
    memo->DataPipeline = &pipeline;
    memo->DataField = "OBSERVACAO";
    memo->Width = 600;
    rep.DetailBand()->Height = 20;
    rep.FooterBand()->Height = 20;
    auto* pages = rep.FooterBand()->Add<TppSystemVariable>("Paginas");
    // Prints the page number and the page count, which the first test checks on every page as
    // "Página p de n".
    pages->VarType = vtPageSetDesc;
    pages->AlignToBand = true;
    pages->Alignment = TextAlign::Right;
    viewer.SetReport(&rep);
    // Besides counting, this handler checks that the event's sender is this viewer.
    viewer.OnPageChange = [this](TppViewer* sender) {
      EXPECT_EQ(sender, &viewer);
      ++page_changes;
    };
    viewer.OnStatusChange = [this](TppViewer*) { ++status_changes; };
    // The zoom and scroll expectations below are worked out from this 900 by 700 client area.
    viewer.SetClientSize(900, 700);
  }
};

TEST(Viewer, PrintToDevicesDrawsOntoTheViewerAtPageOne) {
  ObservationReport r(120);
  // Before printing, the viewer shows no page, so the page number is 0.
  EXPECT_EQ(r.viewer.AbsolutePageNo(), 0);
  r.rep.PrintToDevices();
  EXPECT_EQ(r.before_print, 1);
  ASSERT_EQ(r.viewer.PageCount(), 3);
  EXPECT_EQ(r.viewer.AbsolutePageNo(), 1);
  // Printing moves the viewer to page 1 and fires exactly one page change.
  EXPECT_EQ(r.page_changes, 1);
  EXPECT_EQ(r.viewer.Status(), "Página 1 de 3");
  EXPECT_GE(r.status_changes, 1);
  // Every page carries its number and the count.
  for (int p = 1; p <= 3; ++p) {
    // Prepared pages are indexed from 0, while viewer page numbers start at 1.
    const auto items = r.rep.Prepared().Pages[p - 1].ItemsNamed("Paginas");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Text, "Página " + std::to_string(p) + " de 3");
  }
}

TEST(Viewer, PagingStaysWithinTheReport) {
  ObservationReport r(120);
  r.rep.PrintToDevices();
  // Each step names a move, performs it and gives the page expected afterwards. Moves past either
  // end, or to 99 or 0, clamp to 3 or 1.
  struct Step { const char* what; std::function<void(TppViewer&)> act; int page; };
  const Step steps[] = {
      {"next", [](TppViewer& v) { v.NextPage(); }, 2},
      {"last", [](TppViewer& v) { v.LastPage(); }, 3},
      {"next past the end", [](TppViewer& v) { v.NextPage(); }, 3},
      {"prior", [](TppViewer& v) { v.PriorPage(); }, 2},
      {"first", [](TppViewer& v) { v.FirstPage(); }, 1},
      {"prior before the start", [](TppViewer& v) { v.PriorPage(); }, 1},
      {"goto 99", [](TppViewer& v) { v.GotoPage(99); }, 3},
      {"goto 0", [](TppViewer& v) { v.GotoPage(0); }, 1},
  };
  int changes = r.page_changes;
  int at = 1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(r.viewer);
    EXPECT_EQ(r.viewer.AbsolutePageNo(), s.page);
    // Only a move to another page counts. For example, "next past the end" stays on 3, so changes
    // does not grow.
    if (s.page != at) ++changes;
    EXPECT_EQ(r.page_changes, changes);  // only a real move is a page change
    EXPECT_EQ(r.viewer.Status(), "Página " + std::to_string(s.page) + " de 3");
    at = s.page;
  }
}

TEST(Viewer, ZoomSettingsScaleThePageImage) {
  ObservationReport r(5);
  r.rep.PrintToDevices();
  const ReportPage& page = r.rep.Prepared().Pages[0];
  r.viewer.SetZoomSetting(zsPageWidth);
  // The page is taller than the view: its width leaves room for the bar.
  EXPECT_NEAR(r.viewer.Scale(), (900 - 17 - 60) / page.WidthPixels, 1e-9);
  // 823 is 900 - 17 - 60, the width the page-width scale gives.
  EXPECT_EQ(r.viewer.CurrentPageImage().Width, 823);
  EXPECT_TRUE(r.viewer.VertScrollBar.Shown());
  EXPECT_FALSE(r.viewer.HorzScrollBar.Shown());
  r.viewer.SetZoomSetting(zsWholePage);
  EXPECT_NEAR(r.viewer.Scale(), (700 - 60) / page.HeightPixels, 1e-9);
  const PageImage whole = r.viewer.CurrentPageImage();
  // The whole page is scaled to 700 - 60, so its image is 640 pixels high.
  EXPECT_EQ(whole.Height, 640);
  EXPECT_GT(whole.CountDarkPixels(), 100);  // the title and the rows show
  r.viewer.SetZoomPercentage(100);
  EXPECT_EQ(r.viewer.ZoomSetting(), zsPercentage);
  EXPECT_DOUBLE_EQ(r.viewer.Scale(), 1.0);
  // At 100% the image is the page's own 794 pixels wide. At 50% it is half of that, 397.
  EXPECT_EQ(r.viewer.CurrentPageImage().Width, 794);
  r.viewer.SetZoomPercentage(50);
  EXPECT_EQ(r.viewer.CurrentPageImage().Width, 397);
}

TEST(Viewer, ScrollBarsFollowThePageAndZoom) {
  ObservationReport r(120);
  r.rep.PrintToDevices();
  r.viewer.SetZoomPercentage(100);
  TppScrollBar& v = r.viewer.VertScrollBar;
  // At 100% the range is the page's 1123 pixels plus 60. Max is that range less the 700 visible
  // pixels, which is 483.
  EXPECT_EQ(v.Range(), 1123 + 60);
  EXPECT_EQ(v.Max(), 1123 + 60 - 700);
  // SetPosition clamps to 0..Max, so 100000 gives Max and -5 gives 0.
  v.SetPosition(100000);
  EXPECT_EQ(v.Position(), v.Max());
  v.SetPosition(-5);
  EXPECT_EQ(v.Position(), 0);
  v.SetPosition(300);
  r.viewer.NextPage();
  EXPECT_EQ(v.Position(), 0);  // a new page shows from its top
  r.viewer.SetZoomSetting(zsWholePage);
  EXPECT_EQ(v.Max(), 0);  // the whole page fits
}

TEST(Viewer, EmptyReportAndDetachedViewer) {
  ObservationReport r(0);
  // With PrintIfEmpty false and no rows, no page is made. Paging then does nothing and the image
  // is empty.
  r.rep.PrintIfEmpty = false;
  r.rep.PrintToDevices();
  EXPECT_EQ(r.viewer.PageCount(), 0);
  EXPECT_EQ(r.viewer.AbsolutePageNo(), 0);
  EXPECT_EQ(r.viewer.Status(), "Nenhuma página");
  r.viewer.NextPage();
  EXPECT_EQ(r.viewer.CurrentPageImage().Width, 0);
  // A viewer outliving its report forgets it.
  auto viewer = std::make_unique<TppViewer>();
  {
    // gone is destroyed at the end of this block, and the viewer is expected to drop its pointer
    // to it.
    TppReport gone;
    viewer->SetReport(&gone);
    gone.PrintToDevices();
  }
  EXPECT_EQ(viewer->Report(), nullptr);
  EXPECT_EQ(viewer->PageCount(), 0);
}

TEST(Viewer, ShowsABandReportPreview) {
  MemoryRows rows("MainTable", {{"NOME", FieldKind::String}});
  for (int i = 0; i < 200; ++i) rows.AddRow({"Item " + std::to_string(i)});
  test::Listing listing(&rows);
  listing.AddColumn("Nome", "NOME", 200);
  auto& settings = GlobalReportSettings();
  // The global handler is saved and put back after Preview, so later tests see the original.
  const auto saved = settings.PreviewHandler;
  TppViewer viewer;
  int pages_seen = 0;
  // Receives the preview request, loads its pages into the local viewer and walks every page,
  // checking that each has drawn content.
  settings.PreviewHandler = [&](const ReportPreviewRequest& request) {
    EXPECT_EQ(request.Title, "Visualização");
    EXPECT_TRUE(request.Maximized);
    viewer.SetPages(request.Pages);
    // The loop stops once pages_seen reaches the count, which leaves the viewer on the last page,
    // as the status check expects.
    for (viewer.FirstPage(); pages_seen < viewer.PageCount(); viewer.NextPage()) {
      EXPECT_GT(viewer.CurrentPageImage().CountDarkPixels(), 100);
      ++pages_seen;
    }
  };
  listing.rep.Preview();
  settings.PreviewHandler = saved;
  // The 200 single-line rows fill four pages.
  EXPECT_EQ(pages_seen, 4);
  EXPECT_EQ(viewer.Status(), "Página 4 de 4");
}

// The viewer's status and the engine's page texts are the platform's own:
// they speak the session's language, as made or drawn in it.
TEST(Viewer, StatusAndPageTextsSpeakTheSessionsLanguage) {
  // Each case gives, for one session language, the viewer status, the printed page text and the
  // status of an empty report.
  struct Case {
    int language;
    const char* status;
    const char* printed;
    const char* empty;
  };
  const Case cases[] = {
      {1, "Página 1 de 3", "Página 1 de 3", "Nenhuma página"},
      {2, "Página 1 de 3", "Página 1 de 3", "Ninguna página"},
      {3, "Page 1 of 3", "Page 1 of 3", "No pages"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The reports are made after the language is set, so both the printed texts and the viewer
    // status use it.
    SetSessionLanguage(c.language);
    ObservationReport r(120);
    r.rep.PrintToDevices();
    EXPECT_EQ(r.viewer.Status(), c.status);
    ASSERT_NE(r.viewer.Pages(), nullptr);
    const std::vector<const DrawnItem*> pages = r.viewer.Pages()->Pages.at(0).ItemsNamed("Paginas");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->Text, c.printed);
    ObservationReport none(0);
    none.rep.PrintIfEmpty = false;
    none.rep.PrintToDevices();
    EXPECT_EQ(none.viewer.Status(), c.empty);
  }
  // Language 1 is restored, because the other tests expect its texts.
  SetSessionLanguage(1);
}

}  // namespace
}  // namespace keldo
