// The preview window as a user pages, scrolls, zooms and prints in it, over
// a pipeline report of three pages; and the viewer control it shows.
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "framework/U_Relatorio_Default5.h"
#include "platform/report/PipelineReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportSettings.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_direct/U_Preview.h"

namespace keldo {
namespace {

class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() {
    for (int i = 1; i <= 120; ++i) rows.AddRow({"Observação " + std::to_string(i)});
    pipeline.DataSource = &rows;
    report.Name = "ppReport1";
    report.ReportTitle = "Observacao";
    report.DataPipeline = &pipeline;
    report.BeforePrint = [this](TppReport*) { ++drawn; };
    auto* memo = report.DetailBand()->Add<TppDBMemo>("OBSERVACAO");
    memo->DataPipeline = &pipeline;
    memo->DataField = "OBSERVACAO";
    memo->Width = 600;
    report.DetailBand()->Height = 20;
    report.HeaderBand()->Height = 40;
    report.FooterBand()->Height = 20;
    preview = Create<TF_Preview>(&Application());

    printer_dir = (std::filesystem::temp_directory_path() / ("keldo-preview-" + std::to_string(::getpid()))).string();
    GlobalReportSettings().PrinterDir = printer_dir;
    GlobalReportSettings().PrintCommand.clear();
    // A window opened by an earlier test of the process leaves its message.
    GlobalReportSettings().PrintedHandler = nullptr;
  }
  ~PreviewTest() override {
    std::error_code ec;
    std::filesystem::remove_all(printer_dir, ec);
  }

  // Runs Execute with `script` acting in the shown window, then closes it.
  void Run(const std::function<void(TF_Preview&)>& script) {
    driver.ExpectModal("TF_Preview", [&](TCustomForm& form) {
      script(static_cast<TF_Preview&>(form));
      driver.Click(preview->B_Sair);
    });
    preview->Execute(&report);
  }

  TppViewer& Viewer() { return preview->ppViewer1->Viewer(); }

  UiTestDriver driver;
  MemoryRows rows{"Q_Observacao_Material", {{"OBSERVACAO", FieldKind::Memo}}};
  TppDBPipeline pipeline;
  TppReport report;
  TF_Preview* preview = nullptr;
  int drawn = 0;
  std::string printer_dir;
};

TEST_F(PreviewTest, OpeningDrawsTheReportOnceAndShowsPageOne) {
  Run([&](TF_Preview& f) {
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Viewer().PageCount(), 3);
    EXPECT_EQ(f.NumEdit1->Value(), 1);
    EXPECT_EQ(f.L_Status->Caption(), "Página 1 de 3");
    EXPECT_EQ(f.AdrockComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Viewer().ZoomSetting(), zsPageWidth);

    driver.Focus(f.AdrockComboBox1);
    driver.Focus(f.NumEdit1);
    EXPECT_EQ(drawn, 1);  // re-entering the page field does not draw again
  });
  // A new showing draws afresh.
  Run([&](TF_Preview&) { EXPECT_EQ(drawn, 2); });
}

TEST_F(PreviewTest, PageKeysScrollWithinAPageAndCrossToTheNeighbours) {
  Run([&](TF_Preview& f) {
    TppScrollBar& vert = Viewer().VertScrollBar;
    ASSERT_GT(vert.Max(), 0);
    driver.PressKey(VK_NEXT);  // a view's height
    EXPECT_EQ(vert.Position(), std::min(vert.Visible(), vert.Max()));

    Viewer().GotoPage(2);
    driver.PressKey(VK_END);
    EXPECT_EQ(vert.Position(), vert.Max());
    driver.PressKey(VK_NEXT);  // at the bottom of page 2
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    EXPECT_EQ(vert.Position(), 0);
    EXPECT_EQ(f.NumEdit1->Value(), 3);

    driver.PressKey(VK_PRIOR);  // at the top of page 3
    EXPECT_EQ(Viewer().AbsolutePageNo(), 2);
    EXPECT_EQ(vert.Position(), vert.Max());

    driver.PressKey(VK_DOWN);
    EXPECT_EQ(vert.Position(), vert.Max());  // clamped at the bottom
    driver.PressKey(VK_UP);
    EXPECT_EQ(vert.Position(), vert.Max() - vert.Increment);
    // The page field keeps its text: the keys went to the scroll box.
    EXPECT_EQ(f.NumEdit1->Text(), "2");
  });
}

TEST_F(PreviewTest, PagingStopsAtTheEndsOfTheReport) {
  Run([&](TF_Preview&) {
    TppScrollBar& vert = Viewer().VertScrollBar;
    driver.PressKey(VK_PRIOR);  // top of page 1
    EXPECT_EQ(Viewer().AbsolutePageNo(), 1);
    EXPECT_EQ(vert.Position(), 0);
    Viewer().LastPage();
    driver.PressKey(VK_END);
    driver.PressKey(VK_NEXT);  // bottom of the last page
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    EXPECT_EQ(vert.Position(), vert.Max());
  });
}

TEST_F(PreviewTest, HomeAndEndGoToTheEndsOfTheReportOnlyWithCtrlAlone) {
  Run([&](TF_Preview&) {
    TppScrollBar& vert = Viewer().VertScrollBar;
    struct Case {
      Word key;
      TShiftState shift;
      int page;
      bool at_top;
    } cases[] = {
        {VK_END, {ssCtrl}, 3, true},           {VK_END, {}, 3, false},
        {VK_HOME, {ssCtrl, ssShift}, 3, true}, {VK_END, {ssCtrl, ssShift}, 3, false},
        {VK_HOME, {}, 3, true},                {VK_HOME, {ssCtrl}, 1, true},
    };
    for (const Case& c : cases) {
      driver.PressKey(c.key, c.shift);
      EXPECT_EQ(Viewer().AbsolutePageNo(), c.page) << c.key << " " << c.shift.Bits();
      EXPECT_EQ(vert.Position(), c.at_top ? 0 : vert.Max()) << c.key << " " << c.shift.Bits();
    }
  });
}

TEST_F(PreviewTest, TheButtonsAndTheTypedPageNumberGoToPages) {
  Run([&](TF_Preview& f) {
    driver.Click(f.SpeedButton6);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    driver.Click(f.SpeedButton4);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 2);
    driver.Click(f.SpeedButton3);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 1);
    driver.Click(f.SpeedButton5);
    EXPECT_EQ(f.L_Status->Caption(), "Página 2 de 3");

    driver.Type(f.NumEdit1, "3");
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    driver.Type(f.NumEdit1, "1");
    driver.Focus(f.AdrockComboBox1);  // leaving the field goes there too
    EXPECT_EQ(Viewer().AbsolutePageNo(), 1);
    driver.Type(f.NumEdit1, "9");
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);  // the viewer stops at its last page
    EXPECT_EQ(f.NumEdit1->Value(), 3);
    // Already on the last page: the field still shows the page shown.
    driver.Type(f.NumEdit1, "99");
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    EXPECT_EQ(f.NumEdit1->Text(), "3");
    // However many digits: the last page too, the number never converted
    // unchecked.
    driver.Type(f.NumEdit1, "1");
    driver.PressKey(VK_RETURN);
    driver.Type(f.NumEdit1, "18446744073709551617");
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    driver.Type(f.NumEdit1, "-18446744073709551617");
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 1);
  });
}

TEST_F(PreviewTest, PagingKeysTurnPagesWhicheverControlHasTheFocus) {
  Run([&](TF_Preview& f) {
    driver.ClickMenuItem(f.Zoom1);
    ASSERT_EQ(f.ActiveControl(), f.AdrockComboBox1);
    const int zoom = f.AdrockComboBox1->ItemIndex();
    driver.PressKey(VK_END, {ssCtrl});
    EXPECT_EQ(Viewer().AbsolutePageNo(), 3);
    EXPECT_EQ(f.NumEdit1->Value(), 3);
    driver.PressKey(VK_PRIOR);
    driver.PressKey(VK_PRIOR);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 2);
    driver.PressKey(VK_HOME, {ssCtrl});
    EXPECT_EQ(Viewer().AbsolutePageNo(), 1);
    driver.PressKey(VK_END);
    driver.PressKey(VK_NEXT);
    EXPECT_EQ(Viewer().AbsolutePageNo(), 2);
    EXPECT_EQ(f.AdrockComboBox1->ItemIndex(), zoom);
    EXPECT_EQ(f.ActiveControl(), f.AdrockComboBox1);
  });
}

TEST_F(PreviewTest, ZoomEntriesSetTheViewersZoomAndReturnToThePageField) {
  Run([&](TF_Preview& f) {
    driver.Select(f.AdrockComboBox1, "Tamanho Normal");
    EXPECT_EQ(Viewer().ZoomSetting(), zsPercentage);
    EXPECT_EQ(Viewer().ZoomPercentage(), 100);
    const double normal = Viewer().Scale();
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);

    driver.Select(f.AdrockComboBox1, "Página Inteira");
    EXPECT_EQ(Viewer().ZoomSetting(), zsWholePage);
    driver.Select(f.AdrockComboBox1, "100%");
    EXPECT_EQ(Viewer().Scale(), normal);
    driver.Select(f.AdrockComboBox1, "25%");
    EXPECT_EQ(Viewer().ZoomPercentage(), 25);
    driver.Select(f.AdrockComboBox1, "Largura da Página");
    EXPECT_EQ(Viewer().ZoomSetting(), zsPageWidth);

    driver.ClickMenuItem(f.Zoom1);
    EXPECT_EQ(f.ActiveControl(), f.AdrockComboBox1);
    driver.ClickMenuItem(f.Irparapgina1);
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
  });
}

// The window at the screens a clerk has: "Largura da Página" fits the page
// beside the vertical bar, which shows since the page is taller than the
// view; PgDn and PgUp move a view's height, the wheel a notch's; "Página
// Inteira" centres the page across the view.
TEST_F(PreviewTest, TheZoomsFitTheViewAndTheKeysScrollByIt) {
  struct Screen {
    int width, height;
  };
  for (const Screen screen : {Screen{1366, 768}, Screen{1024, 600}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Run([&](TF_Preview& f) {
      TppViewerControl& control = *f.ppViewer1;
      f.SetWindowState(wsNormal);
      f.SetBounds(0, 0, screen.width, screen.height - 30);  // a task bar below
      TppViewer& viewer = Viewer();
      TppScrollBar& vert = viewer.VertScrollBar;
      TppScrollBar& horz = viewer.HorzScrollBar;
      driver.Select(f.AdrockComboBox1, "Página Inteira");
      driver.Select(f.AdrockComboBox1, "Largura da Página");
      const int page = control.CurrentPageImage().Width;
      ASSERT_TRUE(vert.Shown());
      EXPECT_FALSE(horz.Shown());
      EXPECT_EQ(vert.Visible(), control.Height());
      EXPECT_EQ(page + 2 * viewer.DeadSpace + viewer.ScrollBarSize, control.Width());
      EXPECT_EQ(control.VerticalBar().max, vert.Max());
      EXPECT_EQ(control.VerticalBar().page, control.Height());
      EXPECT_EQ(control.Sheet()->Left(), viewer.DeadSpace);

      driver.PressKey(VK_NEXT);
      EXPECT_EQ(vert.Position(), control.Height());
      EXPECT_EQ(control.Sheet()->Top(), viewer.DeadSpace - control.Height());
      driver.PressKey(VK_PRIOR);
      EXPECT_EQ(vert.Position(), 0);
      control.Wheel(-2 * 120);  // two notches towards the user
      EXPECT_EQ(vert.Position(), 2 * TppViewerControl::kWheelNotch);
      control.Wheel(120);
      EXPECT_EQ(vert.Position(), TppViewerControl::kWheelNotch);
      driver.PressKey(VK_END);
      control.Wheel(-120);  // past the foot: the next page from its head
      EXPECT_EQ(viewer.AbsolutePageNo(), 2);
      EXPECT_EQ(vert.Position(), 0);
      EXPECT_EQ(f.NumEdit1->Value(), 2);

      driver.Select(f.AdrockComboBox1, "Página Inteira");
      EXPECT_FALSE(vert.Shown());
      EXPECT_FALSE(horz.Shown());
      const int whole = control.CurrentPageImage().Width;
      EXPECT_LE(control.CurrentPageImage().Height + 2 * viewer.DeadSpace, control.Height());
      EXPECT_NEAR(control.Sheet()->Left(), (control.Width() - whole) / 2, 1);
      EXPECT_GT(control.Sheet()->Left(), viewer.DeadSpace + 100);
    });
  }
}

TEST_F(PreviewTest, PrintingWritesTheReportToThePrinterFolder) {
  Run([&](TF_Preview& f) {
    driver.ClickMenuItem(f.Imprime1);
    ASSERT_FALSE(f.LastPrintPath().empty());
    EXPECT_TRUE(std::filesystem::exists(f.LastPrintPath()));
    EXPECT_EQ(std::filesystem::path(f.LastPrintPath()).parent_path(), std::filesystem::path(printer_dir));
  });
  EXPECT_EQ(drawn, 1);  // printing reuses the drawn pages
}

TEST_F(PreviewTest, TheViewerControlShowsThePageAsItPrints) {
  Run([&](TF_Preview& f) {
    TppViewerControl* control = f.ppViewer1;
    EXPECT_EQ(Viewer().ClientWidth(), control->Width());
    EXPECT_EQ(Viewer().ClientHeight(), control->Height());
    // The sheet is the page's rendering at the zoom, DeadSpace pixels in.
    TImage* sheet = control->Sheet();
    ASSERT_TRUE(sheet->Visible());
    const PageImage& image = control->CurrentPageImage();
    EXPECT_EQ(image.Width, static_cast<int>(std::lround(Viewer().CurrentPage()->WidthPixels * Viewer().Scale())));
    EXPECT_EQ(sheet->Picture().Data(), EncodeBmp(Viewer().CurrentPageImage()));
    EXPECT_EQ(sheet->Left(), 30);
    EXPECT_EQ(sheet->Top(), 30);
    EXPECT_EQ(sheet->Width(), image.Width);
    EXPECT_GT(image.CountDarkPixels(), 100);  // the rows' text

    driver.PressKey(VK_NEXT);  // scrolling moves the sheet up
    EXPECT_EQ(sheet->Top(), 30 - Viewer().VertScrollBar.Position());
    const Bytes page_one = sheet->Picture().Data();
    driver.Click(f.SpeedButton5);
    EXPECT_NE(sheet->Picture().Data(), page_one);
    EXPECT_EQ(sheet->Top(), 30);  // a new page shows from its top
    driver.Select(f.AdrockComboBox1, "50%");
    EXPECT_EQ(sheet->Width(), static_cast<int>(std::lround(Viewer().CurrentPage()->WidthPixels * 0.5)));
  });
}

TEST_F(PreviewTest, PrintingTellsWhereTheFileWent) {
  UsePrintedFileMessage();
  driver.AutoConfirmMessages();
  Run([&](TF_Preview& f) {
    driver.Click(f.B_Imprime);
    EXPECT_EQ(driver.LastMessage(), "Relatório gravado no arquivo:\r" + f.LastPrintPath());
  });
  GlobalReportSettings().PrintedHandler = nullptr;
}

}  // namespace
}  // namespace keldo
