// Output of laid-out pages through cairo: PDF files and page images.
// Text draws with the faces that measured it (TextMetrics.h), so glyphs land
// where the layout put them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/ReportTypes.h"
#include "platform/rtl/Variant.h"

namespace keldo {

// Raises Exception when the file cannot be written.
void WritePdf(const PreparedReport& report, const std::string& path);

// A page drawn into pixels: scale 1 is one image pixel per report pixel
// (zoom 100); the whole sheet, white, margins included.
struct PageImage {
  int Width = 0, Height = 0;
  int Stride = 0;                // bytes per row
  std::vector<unsigned char> Data;  // cairo ARGB32, native byte order

  uint32_t Pixel(int x, int y) const;  // 0xAARRGGBB
  // Pixels whose red, green and blue are all below the threshold.
  int CountDarkPixels(int threshold = 128) const;
};

PageImage RenderPage(const ReportPage& page, double scale, uint32_t paper_color = report_color::White);
Bytes EncodePng(const PageImage& image);
// An uncompressed 32-bit bitmap, rows top-down: a copy of the pixels behind
// a header, for handing a page to a window at once (PNG's compression takes
// ten times the drawing of a page).
Bytes EncodeBmp(const PageImage& image);
void WritePng(const PageImage& image, const std::string& path);

// An address inside cairo. A plug-in library that draws keeps cairo loaded
// for the life of the process (KeepLoadedForGood, framework/LibraryMain.h):
// cairo and pixman keep process-wide caches (fonts, glyphs, pixman's
// implementations) that they free only at the process's end and that another
// user of them in the process may share, so the library cannot free them,
// and unloaded with it they would be lost.
const void* DrawingLibrarySymbol();
// Frees what the output and the text measurement keep for reuse (the cairo
// faces, the FreeType faces and engine): at a plug-in library's shut-down,
// once its last report is gone. Drawing afterwards starts them again.
void ReleaseReportCaches();

}  // namespace keldo
