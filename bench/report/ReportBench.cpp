// A 10,000-row listing of six columns written as PDF: the band report
// engine (layout into drawn items, then output) against a plain cairo loop
// that draws the same texts at the same positions. Target: the engine
// within 2 times the plain loop. And a preview's page picture.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/QuickRep.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportRows.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

// Both listings draw this many rows, and each rows_per_s counter divides it by the time an
// iteration takes.
constexpr int kRows = 10000;

// One listing column, shared by the engine's layout and the plain loop so that both draw the same
// texts. Widths are in 96-dpi pixels. The mask is empty for integer and string columns, which the
// plain loop prints through DisplayText.
struct Column {
  const char* caption;
  const char* field;
  FieldKind kind;
  double width;
  bool right;
  const char* mask;
};

// The plain loop puts each column 10 pixels after the previous one ends, starting at 1. That gives
// lefts 1, 71, 331, 381, 481 and 591.
const Column kColumns[] = {
    {"Código", "CODIGO_MATERIAL", FieldKind::Integer, 60, true, ""},
    {"Material", "NOME", FieldKind::String, 250, false, ""},
    {"Unid", "UNIDADE", FieldKind::String, 40, false, ""},
    {"Quantidade", "QUANTIDADE", FieldKind::Float, 90, true, "###,##0.00"},
    {"Valor", "VALOR", FieldKind::Float, 100, true, "#,###,##0.00"},
    {"Data", "DATA", FieldKind::Date, 80, false, "dd/mm/yyyy"},
};

// The rows are built on the first call and kept until the process ends, so every benchmark reads
// the same data. Each value comes from the row index. For example, i = 2 gives "Parafuso sextavado
// inox 2 mm", PC (since 2 % 3 is not zero), quantity 2.5, value 16.74 and the date two days after
// the base.
MemoryRows& Rows() {
  static MemoryRows* rows = [] {
    std::vector<MemoryRows::Column> columns;
    for (const Column& c : kColumns) columns.push_back({c.field, c.kind});
    auto* r = new MemoryRows("Q_Material", columns);
    const TDateTime base = EncodeDate(2024, 1, 1);
    for (int i = 0; i < kRows; ++i)
      r->AddRow({i + 1, "Parafuso sextavado inox " + std::to_string(i % 97) + " mm", i % 3 ? "PC" : "KG",
                 (i % 50) * 1.25, 10.0 + i * 3.37, TDateTime(base + (i % 365))});
    return r;
  }();
  return *rows;
}

// Each iteration overwrites the same file in the system's temporary directory.
std::string OutPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The listing as the framework builds it from a grid.
struct Listing {
  // The report's bands run in this order: page header (66 high), column header (20), detail (17)
  // repeated for each row, and page footer (20). The plain loop copies these heights and offsets
  // by hand.
  TQuickRep rep;
  Listing() {
    rep.DataSet = &Rows();
    rep.ReportTitle = "Listagem Materiais";
    TQRBand* header = rep.AddBand(rbPageHeader, "QRBand2");
    header->Height = 66;
    auto* title = header->Add<TQRLabel>("QRLabel1");
    title->Caption = "Listagem Materiais";
    title->Top = 40;
    title->Font.Size = 14;
    title->Alignment = TextAlign::Right;
    title->AlignToBand = true;
    TQRBand* columns = rep.AddBand(rbColumnHeader, "ColumnHeaderBand1");
    columns->Height = 20;
    TQRBand* detail = rep.AddBand(rbDetail, "DetailBand1");
    detail->Height = 17;
    for (const Column& c : kColumns) {
      auto* label = columns->AddPrintable<TQRLabel>();
      label->AutoSize = false;
      label->Caption = c.caption;
      label->Width = c.width;
      label->Font.Bold = true;
      label->Alignment = c.right ? TextAlign::Right : TextAlign::Left;
      label->Transparent = true;
      auto* text = detail->AddPrintable<TQRDBText>();
      text->DataSet = rep.DataSet;
      text->DataField = c.field;
      text->Mask = c.mask;
      text->AutoSize = false;
      // Each value text takes its caption's left edge and alignment, so values line up under their
      // headers.
      text->Left = label->Left;
      text->Width = c.width;
      text->Alignment = label->Alignment;
    }
    TQRBand* footer = rep.AddBand(rbPageFooter, "QRBand4");
    footer->Height = 20;
    auto* system = footer->Add<TQRLabel>("QRLabel4");
    system->Caption = " KELDO - Sistemas Corporativos";
    system->Top = 3;
    auto* page_label = footer->Add<TQRLabel>("QRLabel6");
    page_label->Caption = "Página:";
    page_label->Left = 600;
    page_label->Top = 3;
    auto* page = footer->Add<TQRSysData>("QRSysData2");
    page->Data = qrsPageNumber;
    page->Top = 3;
    page->Alignment = TextAlign::Right;
    page->AlignToBand = true;
  }
};

// A new layout is built in every iteration. The page count kept is the last iteration's.
void BM_BandReportListingToPdf(benchmark::State& state) {
  const std::string path = OutPath("keldo-bench-report.pdf");
  int pages = 0;
  for (auto _ : state) {
    Listing listing;  // building the layout is part of the work
    listing.rep.SaveToPDF(path);
    pages = listing.rep.PageCount();
  }
  state.counters["pages"] = pages;
  state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// What a program would write by hand: cairo's own text calls, positions
// computed inline, the same formatting of the values.
void BM_PlainCairoListingToPdf(benchmark::State& state) {
  const std::string path = OutPath("keldo-bench-plain.pdf");
  // Pixels at 96 dpi become PDF points through a 0.75 scale. The 10 mm margin is about 37.8
  // pixels. The 277 mm content height is the 297 mm A4 height less both margins, about 1046.9
  // pixels.
  const double px = 72.0 / 96.0;
  const double margin = 10 * 96 / 25.4;
  const double content_height = 277 * 96 / 25.4;
  const double band_width = 718;
  const double size10 = 10 * 96.0 / 72.0, size14 = 14 * 96.0 / 72.0;
  // Texts are placed by their top edge, so each baseline goes this far below it. At 10 pt (13.33
  // pixels) that is about 12.07 pixels.
  const double ascent10 = 0.905 * size10;
  MemoryRows& rows = Rows();
  int pages = 0;
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 210 * 72 / 25.4, 297 * 72 / 25.4);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, px, px);
    cairo_translate(cr, margin, margin);
    cairo_font_options_t* options = cairo_font_options_create();
    // With metric hinting off, cairo keeps glyph advances unrounded, so right-aligned widths do
    // not snap to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    auto font = [&](bool bold, double size) {
      cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, size);
    };
    // A right-aligned text ends at the column's right edge. For example, an advance of 40 in the
    // Valor column (left 481, width 100) starts the text at x = 541.
    auto show = [&](const std::string& text, double left, double width, bool right, double top, double ascent) {
      double x = left;
      if (right) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        x = left + width - e.x_advance;
      }
      cairo_move_to(cr, x, top + ascent);
      cairo_show_text(cr, text.c_str());
    };
    std::vector<double> lefts;
    double left = 1;
    for (const Column& c : kColumns) {
      lefts.push_back(left);
      left += c.width + 10;
    }
    std::vector<int> fields;
    for (const Column& c : kColumns) fields.push_back(rows.FieldIndex(c.field));
    // The footer band takes the last 20 pixels, leaving a body bottom of about 1026.9. Rows start
    // at 86 and must end by that bottom, which fits 55 rows a page. The 10,000 rows therefore fill
    // 182 pages.
    const double body_bottom = content_height - 20;
    int page = 0;
    double y = 0;
    auto start_page = [&] {
      ++page;
      font(false, size14);
      // This mirrors the title label: top 40, right-aligned across the 718-pixel band.
      show("Listagem Materiais", 0, band_width, true, 40, 0.905 * size14);
      font(true, size10);
      for (size_t i = 0; i < std::size(kColumns); ++i)
        show(kColumns[i].caption, lefts[i], kColumns[i].width, kColumns[i].right, 66, ascent10);
      font(false, size10);
      y = 86;
    };
    auto end_page = [&] {
      show(" KELDO - Sistemas Corporativos", 0, 0, false, body_bottom + 3, ascent10);
      show("Página:", 600, 0, false, body_bottom + 3, ascent10);
      // The page number is right-aligned across the whole band, like the engine's page-number
      // field aligned to its band.
      show(std::to_string(page), 0, band_width, true, body_bottom + 3, ascent10);
      cairo_show_page(cr);
    };
    start_page();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      // A row that would cross the footer closes the page first, drawing that page's footer before
      // opening the next page.
      if (y + 17 > body_bottom) {
        end_page();
        start_page();
      }
      for (size_t i = 0; i < std::size(kColumns); ++i) {
        const Column& c = kColumns[i];
        const Variant v = rows.Value(fields[i]);
        std::string text;
        // Floats and dates use the same masks as the engine's data texts. Integers and strings use
        // the rows' own display text.
        if (c.kind == FieldKind::Float)
          text = FormatFloat(c.mask, v.AsFloat());
        else if (c.kind == FieldKind::Date)
          text = FormatDateTime(c.mask, v.AsDateTime());
        else
          text = rows.DisplayText(fields[i]);
        show(text, lefts[i], c.width, c.right, y, ascent10);
      }
      y += 17;
    }
    // The last page gets its footer here, since the loop only closes pages when it breaks.
    // Destroying the surface finishes writing the PDF file.
    end_page();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    pages = page;
  }
  state.counters["pages"] = pages;
  state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Layout alone, without output: what the engine adds before drawing.
void BM_BandReportListingLayoutOnly(benchmark::State& state) {
  // The report is built once, outside the loop, and each iteration prepares it again. The time
  // covers layout only, not building the bands or any output.
  Listing listing;
  for (auto _ : state) {
    listing.rep.Prepare();
    benchmark::DoNotOptimize(listing.rep.PageCount());
  }
}

// What a preview window does when the user turns a page or zooms: the page
// rendered at page width on a 1366-pixel screen and handed over as a
// bitmap.
// Target: well under 100 ms a page, so that paging feels immediate.
void BM_PreviewPagePicture(benchmark::State& state) {
  Listing listing;
  listing.rep.Prepare();
  const ReportPage& page = listing.rep.Prepared().Pages.at(0);
  // The first page is scaled so its width fills 1306 pixels, leaving 60 of the 1366-pixel screen
  // for the window around it.
  const double scale = (1366 - 60) / page.WidthPixels;
  for (auto _ : state) {
    const PageImage image = RenderPage(page, scale);
    benchmark::DoNotOptimize(EncodeBmp(image).size());
  }
}

// The two PDF benchmarks run for at least 2 seconds each, because an iteration writes a whole
// document of many pages.
BENCHMARK(BM_PlainCairoListingToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BandReportListingToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BandReportListingLayoutOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PreviewPagePicture)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace keldo

// This supplies main, which runs the benchmarks in the order they were registered.
BENCHMARK_MAIN();
