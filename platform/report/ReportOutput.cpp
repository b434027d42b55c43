// Drawing pages with cairo. The context's user space is report pixels with
// the origin at the sheet's top-left corner; items are shifted by the
// margins. Text goes out as positioned glyphs taken from the same advance
// table the layout measured with.
#include "platform/report/ReportOutput.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "platform/report/ReportPicture.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

// The cairo faces the pages draw with, one per face file, until
// ReleaseReportCaches. cairo opens the file itself: its font caches are the
// drawing library's, which stays loaded, and never point into FreeType faces
// that TextMetrics frees at unload.
std::map<std::string, cairo_font_face_t*>*& CairoFaces() {
  // Held by pointer and created on first use. ReleaseReportCaches can then destroy the faces and
  // the map, leaving null for a fresh start.
  static std::map<std::string, cairo_font_face_t*>* faces = nullptr;
  return faces;
}

// Faces are cached by file path, so a path seen before returns the same cairo face. The pattern
// names the file and face index 0, the first face in it.
cairo_font_face_t* CairoFace(const FontFace& face) {
  auto*& faces = CairoFaces();
  if (!faces) faces = new std::map<std::string, cairo_font_face_t*>;
  auto it = faces->find(face.Path());
  if (it != faces->end()) return it->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.Path().c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, 0);
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  (*faces)[face.Path()] = cf;
  return cf;
}

// Takes 0xRRGGBB: 0xFF8000 gives red 1.0, green 128/255 (about 0.5) and blue 0.
void SetColor(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

class PageDrawer {
 public:
  // Hinting of metrics and outlines is off, so glyphs land at the unrounded positions computed
  // from the advance table.
  explicit PageDrawer(cairo_t* cr) : cr_(cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
  }
  ~PageDrawer() {
    for (auto& [picture, surface] : surfaces_) cairo_surface_destroy(surface);
  }

  // The font and colour caches are cleared per page, because cairo_restore at the end undoes
  // whatever the previous page set.
  void Draw(const ReportPage& page) {
    cairo_save(cr_);
    cairo_translate(cr_, page.MarginLeftPixels, page.MarginTopPixels);
    font_ = nullptr;
    color_valid_ = false;
    page.Items.ForEach([&](const DrawnItem& item) {
      switch (item.Kind) {
        case DrawnKind::Text: DrawText(item); break;
        case DrawnKind::Line: DrawLine(item); break;
        case DrawnKind::Rect: DrawRect(item); break;
        case DrawnKind::Image: DrawImage(item); break;
      }
    });
    cairo_restore(cr_);
  }

 private:
  // Skips cairo_set_source_rgb when that colour is already set; color_valid_ false forces the next
  // call to set it.
  void Color(uint32_t rgb) {
    if (color_valid_ && color_ == rgb) return;
    SetColor(cr_, rgb);
    color_ = rgb;
    color_valid_ = true;
  }

  void DrawText(const DrawnItem& item) {
    if (item.Text.empty() || !item.Font) return;
    // A font change is detected by ReportFont address, so equal fonts at different addresses still
    // reselect the face.
    if (item.Font != font_) {
      const FontMetrics m = MetricsFor(*item.Font);
      face_ = m.face;
      size_ = m.size;
      cairo_set_font_face(cr_, CairoFace(*face_));
      cairo_set_font_size(cr_, size_);
      font_ = item.Font;
    }
    Color(item.Color);
    glyphs_.clear();
    double x = item.Left;
    // Each glyph moves x by its advance times the font size, the same numbers the layout used, so
    // the text ends where it was measured. An advance of 0.5 at size 20 moves x by 10.
    for (char32_t c : DecodeUtf8(item.Text)) {
      const FontFace::Glyph& g = face_->GlyphFor(c);
      glyphs_.push_back(cairo_glyph_t{g.index, x, item.Baseline});
      x += g.advance * size_;
    }
    cairo_show_glyphs(cr_, glyphs_.data(), static_cast<int>(glyphs_.size()));
    // The underline spans the item's whole Width, at the face's underline offset from the
    // baseline, with a thickness scaled by size.
    if (item.Font->Underline) {
      const double y = item.Baseline + face_->UnderlinePosition() * size_;
      cairo_set_line_width(cr_, face_->UnderlineThickness() * size_);
      cairo_move_to(cr_, item.Left, y);
      cairo_line_to(cr_, item.Left + item.Width, y);
      cairo_stroke(cr_);
    }
  }

  // Width and Height are deltas to the end point, so a line may slope; a pen width of 0 or less
  // draws nothing.
  void DrawLine(const DrawnItem& item) {
    if (item.PenWidth <= 0) return;
    Color(item.Color);
    cairo_set_line_width(cr_, item.PenWidth);
    cairo_move_to(cr_, item.Left, item.Top);
    cairo_line_to(cr_, item.Left + item.Width, item.Top + item.Height);
    cairo_stroke(cr_);
  }

  // Fill goes first and the outline over it, each in its own colour. The path is rebuilt each time
  // because cairo_fill and cairo_stroke consume it.
  void DrawRect(const DrawnItem& item) {
    const bool ellipse = item.Ellipse;
    auto path = [&] {
      if (!ellipse) {
        cairo_rectangle(cr_, item.Left, item.Top, item.Width, item.Height);
        return;
      }
      // The ellipse is a unit circle under a scale. Restoring before the stroke keeps the pen
      // width even instead of stretched, and the 0.01 floor keeps the scale from reaching zero.
      cairo_save(cr_);
      cairo_translate(cr_, item.Left + item.Width / 2, item.Top + item.Height / 2);
      cairo_scale(cr_, std::max(item.Width / 2, 0.01), std::max(item.Height / 2, 0.01));
      cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr_);
    };
    if (item.Filled) {
      Color(item.FillColor);
      path();
      cairo_fill(cr_);
    }
    if (item.PenWidth > 0) {
      Color(item.Color);
      cairo_set_line_width(cr_, item.PenWidth);
      path();
      cairo_stroke(cr_);
    }
  }

  // Each picture is converted once per drawer, keyed by its address. Rows are copied one by one
  // because cairo's stride can exceed Width * 4; pixels go over unchanged as ARGB32.
  cairo_surface_t* SurfaceFor(const ReportPicture& picture) {
    auto it = surfaces_.find(&picture);
    if (it != surfaces_.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < picture.Height(); ++y)
      std::memcpy(data + static_cast<size_t>(y) * stride, &picture.Pixels()[static_cast<size_t>(y) * picture.Width()],
                  static_cast<size_t>(picture.Width()) * 4);
    cairo_surface_mark_dirty(s);
    surfaces_[&picture] = s;
    return s;
  }

  void DrawImage(const DrawnItem& item) {
    if (!item.Picture || item.Width <= 0 || item.Height <= 0) return;
    const ReportPicture& p = *item.Picture;
    cairo_surface_t* s = SurfaceFor(p);
    cairo_save(cr_);
    cairo_rectangle(cr_, item.Left, item.Top, item.Width, item.Height);
    cairo_clip(cr_);
    cairo_translate(cr_, item.Left, item.Top);
    // Without Stretch the picture sits at its own size from the top-left corner, and the clip cuts
    // what overflows. With Stretch, a 100x50 picture in a 200x200 item scales by 2 across and 4
    // down.
    if (item.Stretch) cairo_scale(cr_, item.Width / p.Width(), item.Height / p.Height());
    cairo_set_source_surface(cr_, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    // Without padding a scaled picture fades out towards its edges.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    color_valid_ = false;
  }

  cairo_t* cr_;
  const ReportFont* font_ = nullptr;
  const FontFace* face_ = nullptr;
  double size_ = 0;
  uint32_t color_ = 0;
  bool color_valid_ = false;
  std::vector<cairo_glyph_t> glyphs_;
  std::map<const ReportPicture*, cairo_surface_t*> surfaces_;
};

// A write error gets a message in the session's language; any other status uses cairo's own text.
std::string CannotWritePdfText(const std::string& path, cairo_status_t status) {
  const std::string why = status == CAIRO_STATUS_WRITE_ERROR
                              ? SessionText("erro ao gravar o arquivo", "error al escribir el archivo",
                                            cairo_status_to_string(status))
                              : cairo_status_to_string(status);
  return SessionText("Não é possível gravar o arquivo PDF %s: %s", "No se puede escribir el archivo PDF %s: %s",
                     "Cannot write the PDF file %s: %s", {path, why});
}

void Check(cairo_status_t status, const std::string& what) {
  if (status != CAIRO_STATUS_SUCCESS) throw Exception(what + ": " + cairo_status_to_string(status));
}

}  // namespace

// The surface starts at the first page's size, or A4 in points when there are no pages, and each
// page resets the size before drawing. kPointsPerPixel turns report pixels into PDF points.
void WritePdf(const PreparedReport& report, const std::string& path) {
  constexpr double kPointsPerPixel = 72.0 / kReportPixelsPerInch;
  double w = 595.28, h = 841.89;
  if (!report.Pages.empty()) {
    w = report.Pages[0].WidthPixels * kPointsPerPixel;
    h = report.Pages[0].HeightPixels * kPointsPerPixel;
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), w, h);
  if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw Exception(CannotWritePdfText(path, status));
  }
  if (!report.Title.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, report.Title.c_str());
  cairo_t* cr = cairo_create(surface);
  {
    PageDrawer drawer(cr);
    // The scale is set outside Draw's save and restore, so it holds for every page.
    cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
    for (const ReportPage& page : report.Pages) {
      cairo_pdf_surface_set_size(surface, page.WidthPixels * kPointsPerPixel, page.HeightPixels * kPointsPerPixel);
      drawer.Draw(page);
      cairo_show_page(cr);
    }
  }
  // Status is read before destroy. Finishing is when cairo completes the file, so write failures
  // may only show in finish, and both objects are released before any throw.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t finish = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  Check(status, "Cannot draw the PDF file " + path);
  if (finish != CAIRO_STATUS_SUCCESS) throw Exception(CannotWritePdfText(path, finish));
}

uint32_t PageImage::Pixel(int x, int y) const {
  uint32_t v;
  std::memcpy(&v, &Data[static_cast<size_t>(y) * Stride + static_cast<size_t>(x) * 4], 4);
  return v;
}

int PageImage::CountDarkPixels(int threshold) const {
  int dark = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const uint32_t p = Pixel(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r < threshold && g < threshold && b < threshold) ++dark;
    }
  return dark;
}

PageImage RenderPage(const ReportPage& page, double scale, uint32_t paper_color) {
  PageImage image;
  // Sizes round to whole pixels and never go below 1: a 794-pixel-wide page at scale 0.5 gives
  // 397.
  image.Width = std::max(1, static_cast<int>(std::lround(page.WidthPixels * scale)));
  image.Height = std::max(1, static_cast<int>(std::lround(page.HeightPixels * scale)));
  // cairo draws straight into the image's own pixels: a page at screen size
  // is megabytes, and a copy of it costs as much as the drawing.
  image.Stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.Width);
  Check(image.Stride > 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_INVALID_SIZE, "Cannot make a page image");
  image.Data.resize(static_cast<size_t>(image.Stride) * image.Height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(image.Data.data(), CAIRO_FORMAT_ARGB32, image.Width,
                                                                 image.Height, image.Stride);
  Check(cairo_surface_status(surface), "Cannot make a page image");
  cairo_t* cr = cairo_create(surface);
  // The paper colour fills the whole image, margins included, before any scaling.
  SetColor(cr, paper_color);
  cairo_paint(cr);
  {
    PageDrawer drawer(cr);
    cairo_scale(cr, scale, scale);
    drawer.Draw(page);
  }
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Flushed so every drawn pixel is in image.Data before the surface is dropped.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  Check(status, "Cannot draw a page image");
  return image;
}

namespace {

// Wraps the image's own pixels without copying them.
cairo_surface_t* SurfaceOf(const PageImage& image) {
  return cairo_image_surface_create_for_data(const_cast<unsigned char*>(image.Data.data()), CAIRO_FORMAT_ARGB32,
                                             image.Width, image.Height, image.Stride);
}

// PNG stream callback: appends each chunk cairo hands over to the Bytes given as closure.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<Bytes*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes EncodePng(const PageImage& image) {
  Bytes out;
  cairo_surface_t* s = SurfaceOf(image);
  const cairo_status_t status = cairo_surface_write_to_png_stream(s, AppendPng, &out);
  cairo_surface_destroy(s);
  Check(status, "Cannot encode a page image");
  return out;
}

Bytes EncodeBmp(const PageImage& image) {
  // A 14-byte file header and a 40-byte info header, then 4 bytes per pixel, so rows need no
  // padding. A 2x3 image gives 54 + 24 = 78 bytes.
  constexpr size_t kHeader = 14 + 40;
  const size_t row = static_cast<size_t>(image.Width) * 4;
  const size_t size = kHeader + row * static_cast<size_t>(image.Height);
  Bytes out(kHeader, 0);
  out.reserve(size);
  auto put = [&](size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put(2, static_cast<uint32_t>(size), 4);
  put(10, kHeader, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(image.Width), 4);
  put(22, static_cast<uint32_t>(-image.Height), 4);  // negative: top-down
  put(26, 1, 2);
  put(28, 32, 2);
  put(34, static_cast<uint32_t>(row * image.Height), 4);
  // cairo's native ARGB32 is B, G, R, A in memory here, as a bitmap keeps
  // its pixels; the page is opaque, so premultiplied is plain.
  static_assert(std::endian::native == std::endian::little, "pixels are copied as a bitmap stores them");
  for (int y = 0; y < image.Height; ++y) {
    const auto* line = &image.Data[static_cast<size_t>(image.Stride) * y];
    // Copies Width * 4 bytes per row, leaving out any padding in cairo's stride.
    out.insert(out.end(), line, line + row);
  }
  return out;
}

void WritePng(const PageImage& image, const std::string& path) {
  cairo_surface_t* s = SurfaceOf(image);
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  Check(status, "Cannot write the page image " + path);
}

const void* DrawingLibrarySymbol() { return reinterpret_cast<const void*>(&cairo_create); }

void ReleaseReportCaches() {
  // The pointer is swapped to null first, so a later CairoFace builds a fresh map. The cairo faces
  // are destroyed before the FreeType faces are released.
  if (auto* faces = std::exchange(CairoFaces(), nullptr)) {
    for (auto& [path, face] : *faces) cairo_font_face_destroy(face);
    delete faces;
  }
  ReleaseFontFaces();
}

}  // namespace keldo
