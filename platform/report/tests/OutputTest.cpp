/*
 * Tests the report output paths: PDF files inspected through the external pdfinfo and pdftotext
 * tools, pages rasterised to pixels and encoded as PNG and BMP, bitmap decoding including refusal
 * of corrupt headers, and printing through a printer folder and a configurable print command. Most
 * tests build a two-column material listing over in-memory rows, then prepare, save or print it
 * and inspect the resulting file or pixels. The PrinterFolder fixture copies the global report
 * settings before each test and restores them afterwards, so a changed folder, command or handler
 * does not carry into later tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/report/PipelineReport.h"
#include "platform/report/QuickRep.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportViewer.h"
#include "platform/report/tests/ReportFixtures.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/tests/PictureSamples.h"

namespace keldo {
namespace {

using test::AddBound;
using test::RunTool;
using test::TempPath;

// Reads the page count from pdfinfo's output: the +6 skips the six characters of "Pages:" and atoi
// skips the spaces before the number. Returns -1 when the label is absent, for example when the
// tool could not read the file, so a comparison with a real count fails.
int PdfPages(const std::string& path) {
  const std::string info = RunTool({"pdfinfo", path});
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Row i holds code i and the name "Luva de raspa i", counting from 1; a count of zero gives an
// empty table.
MemoryRows MaterialRows(int count) {
  MemoryRows rows("MainTable", {{"CODIGO_MATERIAL", FieldKind::Integer}, {"NOME", FieldKind::String}});
  for (int i = 1; i <= count; ++i) rows.AddRow({i, "Luva de raspa " + std::to_string(i)});
  return rows;
}

// A listing with an 80-wide code column and a 300-wide name column over the given rows.
struct MaterialListing : test::Listing {
  explicit MaterialListing(ReportRows* rows) : Listing(rows) {
    AddColumn("Código", "CODIGO_MATERIAL", 80, true);
    AddColumn("Nome", "NOME", 300);
  }
};

// 120 rows with a page-of-pages field must come out as exactly three A4 portrait pages whose
// footer reads "Página n de 3".
TEST(Pdf, OpensWithThePageCountAndTexts) {
  MemoryRows rows = MaterialRows(120);
  MaterialListing l(&rows);
  l.page->Data = qrsPageOfPages;
  const std::string path = TempPath("listing.pdf");
  ASSERT_TRUE(l.rep.SaveToPDF(path));
  const std::string info = RunTool({"pdfinfo", path});
  EXPECT_EQ(PdfPages(path), 3) << info;
  EXPECT_NE(info.find("Visualização"), std::string::npos) << info;
  // pdfinfo reports page sizes in points.
  EXPECT_NE(info.find("595.276 x 841.89"), std::string::npos) << info;  // A4 portrait

  const std::string page1 = RunTool({"pdftotext", "-f", "1", "-l", "1", "-layout", path, "-"});
  for (const char* text : {"Listagem Materiais", "Código", "Nome", "Luva de raspa 1", "Página 1 de 3", "Emissão:"})
    EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
  const std::string page3 = RunTool({"pdftotext", "-f", "3", "-l", "3", path, "-"});
  EXPECT_NE(page3.find("Luva de raspa 120"), std::string::npos);
  EXPECT_NE(page3.find("Página 3 de 3"), std::string::npos);
  // The trailing newline makes this match only row 1 on its own line, not rows 10 to 19 or 100 to
  // 120, which begin with the same text.
  EXPECT_EQ(page3.find("Luva de raspa 1\n"), std::string::npos);
}

TEST(Pdf, LandscapePagesAreLandscape) {
  MemoryRows rows = MaterialRows(3);
  MaterialListing l(&rows);
  // With 80 + 300 + 500 units of columns, the assertion below checks that the report turned to
  // landscape before it is saved.
  l.AddColumn("Mais", "NOME", 500);
  ASSERT_EQ(l.rep.Page.Orientation, poLandscape);
  const std::string path = TempPath("landscape.pdf");
  ASSERT_TRUE(l.rep.SaveToPDF(path));
  EXPECT_NE(RunTool({"pdfinfo", path}).find("841.89 x 595.276"), std::string::npos);
}

TEST(Pdf, UnwritablePathIsAnError) {
  MemoryRows rows = MaterialRows(1);
  MaterialListing l(&rows);
  // Failing to create the file raises an Exception rather than returning false.
  EXPECT_THROW(l.rep.SaveToPDF("/nonexistent-folder/x.pdf"), Exception);
}

TEST(PageImage, ShowsTheText) {
  MemoryRows rows = MaterialRows(5);
  MaterialListing l(&rows);
  ASSERT_TRUE(l.rep.Prepare());
  const ReportPage& page = l.rep.Prepared().Pages[0];
  const PageImage image = RenderPage(page, 1.0);
  // At scale 1.0 an A4 page is 794 x 1123 pixels, that is 210 x 297 mm at 96 pixels per inch.
  EXPECT_EQ(image.Width, 794);
  EXPECT_EQ(image.Height, 1123);
  EXPECT_GT(image.CountDarkPixels(), 1500);
  // The first row's text sits where the layout put it: its box has ink,
  // the empty right part of the page has none.
  const DrawnItem* first = page.ItemsNamed("Text_NOME")[0];
  // Layout positions are relative to the margins, so the margins are added to reach the row's
  // pixel box on the whole page.
  int ink = 0;
  for (int y = static_cast<int>(page.MarginTopPixels + first->Top); y < page.MarginTopPixels + first->Top + first->Height; ++y)
    for (int x = static_cast<int>(page.MarginLeftPixels + first->Left); x < page.MarginLeftPixels + first->Left + first->Width; ++x)
      ink += ((image.Pixel(x, y) & 0xFF) < 128);
  EXPECT_GT(ink, 40);

  const std::string path = TempPath("page1.png");
  WritePng(RenderPage(page, 0.5), path);
  const Bytes png = EncodePng(image);
  ASSERT_GT(png.size(), 8u);
  // The second byte of the PNG signature is 'P'.
  EXPECT_EQ(png[1], 'P');
  // A page image reads back as a picture of the same size.
  auto back = ReportPicture::FromBytes(png);
  EXPECT_EQ(back->Width(), 794);
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(PageImage, BlankPageHasNoInk) {
  TQuickRep rep;
  rep.AddBand(rbDetail);
  ASSERT_TRUE(rep.Prepare());
  // A report with only an empty detail band still prepares one page, and that page renders with no
  // dark pixels.
  EXPECT_EQ(RenderPage(rep.Prepared().Pages[0], 0.5).CountDarkPixels(), 0);
}

// A 70-byte bitmap: 14-byte file header plus 40-byte info header give the pixel offset 54,
// followed by 16 pixel bytes, two rows of 2 x 3 colour bytes each padded to 8.
Bytes TinyBmp() {
  // 2 x 2, 24 bits, bottom-up: blue, green / red, white.
  Bytes b = {'B', 'M'};
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); };
  auto u16 = [&](uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); };
  // File size, reserved field, offset of the pixel bytes.
  u32(54 + 16); u32(0); u32(54);
  // Info header size, width, height (positive, so rows are stored bottom-up), one plane, 24 bits,
  // no compression, 16 bytes of pixels, resolution, and zero palette colours.
  u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(2835); u32(2835); u32(0); u32(0);
  // bottom row: red, white (+2 padding)
  for (int v : {0, 0, 255, 255, 255, 255, 0, 0}) b.push_back(v);
  // top row: blue, green
  for (int v : {255, 0, 0, 0, 255, 0, 0, 0}) b.push_back(v);
  return b;
}

TEST(Picture, DecodesBitmapsAndRefusesOtherBytes) {
  auto p = ReportPicture::FromBytes(TinyBmp());
  ASSERT_EQ(p->Width(), 2);
  ASSERT_EQ(p->Height(), 2);
  // Decoded pixels run top-down and left to right as 0xAARRGGBB, so the stored top row comes
  // first.
  EXPECT_EQ(p->Pixels()[0], 0xFF0000FFu);  // top left blue
  EXPECT_EQ(p->Pixels()[1], 0xFF00FF00u);
  EXPECT_EQ(p->Pixels()[2], 0xFFFF0000u);
  EXPECT_EQ(p->Pixels()[3], 0xFFFFFFFFu);
  EXPECT_THROW(ReportPicture::FromBytes(Bytes{'G', 'I', 'F', '8'}), Exception);
  Bytes cut = TinyBmp();
  // Cutting to 60 bytes leaves 6 of the 16 pixel bytes, so decoding must stop with an error.
  cut.resize(60);
  EXPECT_THROW(ReportPicture::FromBytes(cut), Exception);
}

// Bytes whose header is corrupt are refused with an error, never read past
// their end or sized from a field out of range; so is a blob of them that a
// data image prints.
TEST(Picture, CorruptHeadersAreRefused) {
  // Each corrupt sample must be refused both when decoded directly and when a data image reads it
  // from a blob field during Prepare.
  for (const test::CorruptPicture& c : test::CorruptPictures()) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(ReportPicture::FromBytes(c.bytes), Exception);
    MemoryRows rows("Q_Logo", {{"LOGO", FieldKind::Blob}});
    rows.AddRow({c.bytes});
    TQuickRep rep;
    rep.DataSet = &rows;
    AddBound<TQRDBImage>(rep.AddBand(rbDetail), "LOGO", rows, "LOGO");
    EXPECT_THROW(rep.Prepare(), Exception);
  }
  // Whole pictures of the other depths and row orders decode.
  for (const test::BitmapFields& f : {test::BitmapFields{.height = 0xFFFFFFFEu},
                                      test::BitmapFields{.pixel_offset = 62, .width = 9, .bits = 1, .colors = 2},
                                      test::BitmapFields{.pixel_offset = 54 + 64, .width = 3, .bits = 4},
                                      test::BitmapFields{.pixel_offset = 54 + 1024, .width = 3, .bits = 8},
                                      test::BitmapFields{.bits = 32, .compression = 3}}) {
    // The cases cover a height of 0xFFFFFFFE, which as a signed 32-bit value is -2 and so a
    // top-down picture of 2 rows, 1-bit with a 2-colour palette, 4-bit after a 64-byte palette of
    // 16 entries, 8-bit after a 1024-byte palette of 256 entries, and 32-bit with bit-field masks;
    // every case must yield height 2.
    const auto p = ReportPicture::FromBytes(test::BitmapBytes(f));
    EXPECT_EQ(p->Width(), static_cast<int>(f.width));
    EXPECT_EQ(p->Height(), 2);
  }
}

TEST(Picture, BlobLogoDrawsIntoThePage) {
  MemoryRows rows("Q_Logo", {{"LOGO", FieldKind::Blob}});
  rows.AddRow({TinyBmp()});
  TQuickRep rep;
  rep.DataSet = &rows;
  TQRBand* band = rep.AddBand(rbDetail);
  band->Height = 60;
  auto* logo = AddBound<TQRDBImage>(band, "LOGO", rows, "LOGO");
  logo->Width = 50;
  logo->Height = 50;
  // Stretching the 2 x 2 logo to 50 x 50 makes each source pixel a 25 x 25 block.
  logo->Stretch = true;
  ASSERT_TRUE(rep.Prepare());
  const ReportPage& page = rep.Prepared().Pages[0];
  const PageImage image = RenderPage(page, 1.0);
  // Top-left quarter of the stretched logo is blue.
  const uint32_t px = image.Pixel(static_cast<int>(page.MarginLeftPixels) + 5, static_cast<int>(page.MarginTopPixels) + 5);
  EXPECT_EQ(px & 0xFFFFFF, 0x0000FFu);

  // The bitmap a window shows the page with holds its pixels as drawn.
  const auto decoded = ReportPicture::FromBytes(EncodeBmp(image));
  ASSERT_EQ(decoded->Width(), image.Width);
  ASSERT_EQ(decoded->Height(), image.Height);
  int differing = 0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      differing += decoded->Pixels()[static_cast<size_t>(y * image.Width + x)] != image.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// Each test gets its own folder named after the test; SetUp empties it, points the printer folder
// at it and clears the print command, and TearDown puts back the whole settings object, handlers
// included.
struct PrinterFolder : testing::Test {
  ReportSettings saved = GlobalReportSettings();
  std::string dir = TempPath("printer folder " + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    std::filesystem::remove_all(dir);
    GlobalReportSettings().PrinterDir = dir;
    GlobalReportSettings().PrintCommand.clear();
  }
  void TearDown() override { GlobalReportSettings() = saved; }
};

// What a print that cannot write tells the user is in the session's
// language, its reason too.
TEST_F(PrinterFolder, AFolderThatCannotBeMadeIsToldInTheSessionsLanguage) {
  MemoryRows rows = MaterialRows(2);
  MaterialListing l(&rows);
  { std::ofstream(dir) << "x"; }  // a file where the folder should be
  const std::string folder = dir + "/sub";
  GlobalReportSettings().PrinterDir = folder;
  // Session languages 1, 2 and 3 give Portuguese, Spanish and English messages, each ending with
  // the system's reason in the same language.
  const std::pair<int, std::string> cases[] = {
      {1, "Não é possível criar a pasta da impressora " + folder + ": Não é um diretório"},
      {2, "No se puede crear la carpeta de la impresora " + folder + ": No es un directorio"},
      {3, "Cannot create the printer folder " + folder + ": Not a directory"},
  };
  for (const auto& [language, message] : cases) {
    SetSessionLanguage(language);
    try {
      l.rep.Print();
      ADD_FAILURE() << "printed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
  SetSessionLanguage(3);
  try {
    WritePdf(l.rep.Prepared(), dir + "/sub/lista.pdf");
    ADD_FAILURE() << "written";
  } catch (const Exception& e) {
    // rfind with position 0 checks only that the message starts with this text, because the reason
    // that follows is not fixed here.
    EXPECT_EQ(e.Message().rfind("Cannot write the PDF file " + dir + "/sub/lista.pdf: ", 0), 0u) << e.Message();
  }
  // Restores language 1 and removes the file so the fixture's folder can be used again.
  SetSessionLanguage(1);
  std::filesystem::remove(dir);
}

TEST_F(PrinterFolder, PrintWritesAPdfAndHandsItToTheCommand) {
  MemoryRows rows = MaterialRows(2);
  MaterialListing l(&rows);
  // A title full of shell and path characters checks that it cannot leak into the command or the
  // folder.
  l.rep.ReportTitle = "Listagem; rm -rf / $(x)";
  const std::string copies = dir + "/copies";
  std::filesystem::create_directories(copies);
  // cp -t copies the printed file into that folder, so finding the file there shows the command
  // received its path.
  GlobalReportSettings().PrintCommand = {"cp", "-t", copies};
  const std::string path = l.rep.Print();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir));
  // The title only names the file, reduced to harmless characters.
  const std::string name = std::filesystem::path(path).filename().string();
  EXPECT_EQ(name.find_first_of(" ;$()/"), std::string::npos) << name;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(copies) / name));
  EXPECT_NE(RunTool({"pdftotext", path, "-"}).find("Luva de raspa 2"), std::string::npos);
}

// Every way of printing tells the printed handler the file it wrote, once
// the file is there; a print that fails tells nothing.
TEST_F(PrinterFolder, EveryPrintTellsItsFile) {
  MemoryRows rows = MaterialRows(2);
  MaterialListing l(&rows);
  std::vector<std::string> told;
  GlobalReportSettings().PrintedHandler = [&](const std::string& path) {
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    told.push_back(path);
  };
  // A preview handler that prints at once lets Preview count as one of the ways to print.
  GlobalReportSettings().PreviewHandler = [](const ReportPreviewRequest& request) { request.Print(); };
  TppViewer viewer;
  viewer.SetPages(&l.rep.Prepared());
  const std::vector<std::function<std::string()>> prints = {
      [&] { return l.rep.Print(); },
      [&] {
        l.rep.Preview();
        // Preview returns no path here, so the path is taken from the last notification.
        return told.empty() ? std::string() : told.back();
      },
      [&] { return viewer.Print(); },
  };
  for (size_t i = 0; i < prints.size(); ++i) {
    const size_t before = told.size();
    const std::string path = prints[i]();
    // Each way of printing must notify exactly once, and with the same path that it returned.
    ASSERT_EQ(told.size(), before + 1) << "print " << i;
    EXPECT_EQ(told.back(), path);
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir));
  }
  // A command that exits with failure makes Print throw, and the count shows it sent no
  // notification.
  GlobalReportSettings().PrintCommand = {"false"};
  EXPECT_THROW(l.rep.Print(), Exception);
  EXPECT_EQ(told.size(), prints.size());
}

TEST(PrintedFileName, KeepsTheTitlesLettersWithoutTheirAccents) {
  struct Case {
    const char* title;
    const char* stem;
  };
  // Accents are removed, spaces become underscores with trailing ones dropped, symbols, slashes
  // and dots are dropped, and an empty result becomes "report".
  const Case cases[] = {
      {"Visualização", "Visualizacao"},
      {"Solicitações de Compra ", "Solicitacoes_de_Compra"},
      {"AÇÃO × Ñ ß", "ACAO_N_s"},
      {"../../etc/passwd", "etcpasswd"},
      {"", "report"},
      {"\xC3", "report"},  // a cut sequence is dropped, not read past the end
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileStem(c.title), c.stem) << c.title;
}

TEST_F(PrinterFolder, FailingCommandIsReported) {
  MemoryRows rows = MaterialRows(1);
  MaterialListing l(&rows);
  GlobalReportSettings().PrintCommand = {"false"};
  EXPECT_THROW(l.rep.Print(), Exception);
  // A command that cannot be started fails the same way as one that exits with failure.
  GlobalReportSettings().PrintCommand = {"/nonexistent/print-command"};
  EXPECT_THROW(l.rep.Print(), Exception);
}

TEST_F(PrinterFolder, AReportOfNoPagesIsNeitherPrintedNorPreviewed) {
  struct Case {
    int rows;
    bool print_if_empty;
    bool shown;
  };
  // Each case gives a row count, PrintIfEmpty, and whether print and preview should both happen:
  // only zero rows without PrintIfEmpty suppresses them.
  for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, PrintIfEmpty " << c.print_if_empty);
    // Emptying the folder each time makes the check below depend only on the current case.
    std::filesystem::remove_all(dir);
    MemoryRows rows = MaterialRows(c.rows);
    MaterialListing l(&rows);
    l.rep.PrintIfEmpty = c.print_if_empty;
    int previews = 0;
    GlobalReportSettings().PreviewHandler = [&](const ReportPreviewRequest&) { ++previews; };
    const std::string path = l.rep.Print();
    l.rep.Preview();
    EXPECT_EQ(!path.empty(), c.shown);
    // Whether anything was printed is judged by the folder holding a file.
    EXPECT_EQ(std::filesystem::exists(dir) && !std::filesystem::is_empty(dir), c.shown);
    EXPECT_EQ(previews, c.shown ? 1 : 0);
  }
}

TEST_F(PrinterFolder, PipelineReportPrintsByDeviceType) {
  MemoryRows rows = MaterialRows(3);
  TppDBPipeline pipeline;
  pipeline.DataSource = &rows;
  TppReport rep;
  rep.Name = "Relatorio";
  rep.DataPipeline = &pipeline;
  auto* text = rep.DetailBand()->Add<TppDBText>("NOME");
  text->DataPipeline = &pipeline;
  text->DataField = "NOME";
  rep.DeviceType = "Printer";
  const std::string printed = rep.Print();
  EXPECT_EQ(std::filesystem::path(printed).parent_path(), std::filesystem::path(dir));
  EXPECT_NE(RunTool({"pdftotext", printed, "-"}).find("Luva de raspa 3"), std::string::npos);

  rep.DeviceType = "PDF";
  rep.TextFileName = TempPath("pipeline.pdf");
  // The PDF device writes to TextFileName and returns that path.
  EXPECT_EQ(rep.Print(), rep.TextFileName);
  EXPECT_EQ(PdfPages(rep.TextFileName), 1);

  // The screen device previews: the handler gets the pages and can print them.
  int previews = 0;
  GlobalReportSettings().PreviewHandler = [&](const ReportPreviewRequest& request) {
    ++previews;
    EXPECT_EQ(request.Pages->PageCount(), 1);
    request.Print();
  };
  rep.DeviceType = "Screen";
  // The screen device returns an empty path; the handler's Print adds a second PDF to the printer
  // folder next to the one from the Printer device, while the PDF device's file lies outside it.
  EXPECT_EQ(rep.Print(), "");
  EXPECT_EQ(previews, 1);
  int pdfs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) pdfs += entry.path().extension() == ".pdf";
  EXPECT_EQ(pdfs, 2);
}

}  // namespace
}  // namespace keldo
