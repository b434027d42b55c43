// What a laid-out report is made of: pages holding drawn items (text, line,
// rectangle, image) with positions in report pixels, and the small value
// types the printables share (font, colour, alignment).
//
// A report pixel is a screen pixel at zoom 100: 1/96 inch. Item positions are
// measured from the top-left corner of the page's printable area (inside the
// margins), so a printable at Left 1 in a band draws at x = 1.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace keldo {

class ReportPicture;

// Colours are 0xRRGGBB.
namespace report_color {
inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Silver = 0xC0C0C0;
inline constexpr uint32_t Gray = 0x808080;
inline constexpr uint32_t Navy = 0x000080;
inline constexpr uint32_t Red = 0xFF0000;
}  // namespace report_color

inline constexpr double kReportPixelsPerInch = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline double MillimetresToPixels(double mm) { return mm * kReportPixelsPerInch / kMillimetresPerInch; }
inline double PointsToPixels(double pt) { return pt * kReportPixelsPerInch / 72.0; }

struct ReportFont {
  std::string Name = "Arial";  // Arial and other sans faces draw with Liberation Sans
  double Size = 10;            // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  uint32_t Color = report_color::Black;

  bool operator==(const ReportFont&) const = default;
};

enum class TextAlign { Left, Right, Center };

enum class DrawnKind { Text, Line, Rect, Image };

struct DrawnItem {
  DrawnKind Kind = DrawnKind::Text;
  // Text: the run of glyphs (Left where it starts, Width its advance, Height
  // one line). Line: from (Left, Top) to (Left + Width, Top + Height).
  // Rect and Image: the box.
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text;
  const ReportFont* Font = nullptr;  // points into the owning PreparedReport's font pool
  double Baseline = 0;               // text: y of the baseline
  uint32_t Color = report_color::Black;  // text, line and frame colour
  double PenWidth = 0;                   // line and rectangle outline; 0 draws no outline
  bool Filled = false;
  uint32_t FillColor = report_color::White;
  bool Ellipse = false;  // rectangle: draw the ellipse inside the box
  std::shared_ptr<const ReportPicture> Picture;
  bool Stretch = false;  // image: scaled to the box, else one picture pixel per report pixel
  std::string Name;  // the printable (or band) that drew it
};

// A page's drawn items. The layout builds a page as plain DrawnItems; once
// the page is finished it is packed (Pack) into a run of bytes, a few dozen
// per item: texts inline, names, fonts and pictures as indexes into small
// tables of the page, and each position as nothing when it is zero or
// repeats the item before (a row's tops and baselines), a byte when it
// repeats one a few items back (a column's left and width, a row above),
// four bytes when a float holds it exactly, else eight. Packing loses
// nothing: an item reads back bit for bit as it was drawn.
//
// ForEach reads a packed page item by item without unpacking it (drawing,
// writing a PDF). The vector-like reads (size, [], begin/end) of a const
// page unpack a copy that the page keeps; a change through a non-const
// access unpacks the page itself.
class PageItems {
 public:
  using value_type = DrawnItem;
  using iterator = std::vector<DrawnItem>::iterator;
  using const_iterator = std::vector<DrawnItem>::const_iterator;

  void Pack();
  bool Packed() const { return packed_; }
  // Heap bytes the items take (packed or not).
  size_t HeldBytes() const;

  // Each item in drawing order; the item handed over is reused between
  // calls.
  template <typename F>
  void ForEach(F&& each) const {
    if (!packed_) {
      for (const DrawnItem& item : items_) each(item);
      return;
    }
    Reader reader(*this);
    DrawnItem item;
    while (reader.Next(item)) each(static_cast<const DrawnItem&>(item));
  }

  size_t size() const { return packed_ ? count_ : items_.size(); }
  bool empty() const { return size() == 0; }
  const DrawnItem& operator[](size_t i) const { return Read()[i]; }
  const_iterator begin() const { return Read().begin(); }
  const_iterator end() const { return Read().end(); }

  // Changes unpack the page.
  std::vector<DrawnItem>& Edit();
  DrawnItem& operator[](size_t i) { return Edit()[i]; }
  iterator begin() { return Edit().begin(); }
  iterator end() { return Edit().end(); }
  void push_back(DrawnItem item) { Edit().push_back(std::move(item)); }
  void clear() { *this = PageItems(); }
  // Item i, read without unpacking the page.
  DrawnItem At(size_t i) const;
  // Puts item i in place of the one drawn; a packed page stays packed.
  void Replace(size_t i, DrawnItem item);

 private:
  class Reader {
   public:
    explicit Reader(const PageItems& page) : page_(page) {}
    bool Next(DrawnItem& item);
    // How far back a position may repeat an item's.
    static constexpr size_t kRecent = 64;

   private:
    const PageItems& page_;
    size_t at_ = 0, index_ = 0, override_ = 0;
    double last_[6] = {};
    // Left, Top, Width and Height of the last kRecent items, by index.
    std::array<std::array<double, 4>, kRecent> recent_{};
  };
  const std::vector<DrawnItem>& Read() const;

  bool packed_ = false;
  std::vector<DrawnItem> items_;  // unpacked
  uint32_t count_ = 0;            // packed: the items, their bytes and tables
  std::vector<uint8_t> bytes_;
  std::vector<std::string> names_;
  std::vector<const ReportFont*> fonts_;
  std::vector<std::shared_ptr<const ReportPicture>> pictures_;
  std::vector<std::pair<uint32_t, DrawnItem>> overrides_;  // by index
  mutable std::vector<DrawnItem> read_;  // a const page's unpacked copy
  mutable bool read_valid_ = false;
};

struct ReportPage {
  int Number = 0;  // 1-based
  bool Landscape = false;
  double WidthPixels = 0, HeightPixels = 0;  // the whole sheet
  double MarginLeftPixels = 0, MarginTopPixels = 0;
  double ContentWidthPixels = 0, ContentHeightPixels = 0;
  PageItems Items;

  // Items that a printable of this name drew, in drawing order.
  std::vector<const DrawnItem*> ItemsNamed(const std::string& name) const;
  // Text items, top to bottom then left to right as drawn.
  std::vector<std::string> Texts() const;
};

// The result of laying a report out: its pages and the fonts they use.
class PreparedReport {
 public:
  PreparedReport() = default;
  PreparedReport(const PreparedReport&) = delete;
  PreparedReport& operator=(const PreparedReport&) = delete;
  PreparedReport(PreparedReport&&) = default;
  PreparedReport& operator=(PreparedReport&&) = default;

  std::vector<ReportPage> Pages;
  std::string Title;

  int PageCount() const { return static_cast<int>(Pages.size()); }
  // Interns a font; the pointer stays valid as long as this object.
  const ReportFont* Font(const ReportFont& font);
  void Clear();

 private:
  std::deque<ReportFont> fonts_;
};

}  // namespace keldo
