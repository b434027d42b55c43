// The layout: how rows, groups and bands become pages. Order of bands on a
// page: page header (on the first page only with Options.FirstPageHeader),
// title (first page), column header, then the body (group headers, details,
// group footers, summary), and the page footer at the foot of the page (on
// the last page only with Options.LastPageFooter). A group header keeps
// with the band after it, a group footer and the summary with the band before
// them: a band of such a run that no longer fits takes the run along to the
// next page. Texts that need the page count are completed in a second pass over
// the finished pages.
#include "platform/report/BandReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/report/LayoutRun.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportSettings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// An item of the kind in its box, named after what drew it; the caller
// gives it its pen, filling or text.
DrawnItem BoxItem(DrawnKind kind, double left, double top, double width, double height, const std::string& name) {
  DrawnItem item;
  item.Kind = kind;
  item.Left = left;
  item.Top = top;
  item.Width = width;
  item.Height = height;
  item.Name = name;
  return item;
}

// The line from (x1, y1) to (x2, y2) that a side of a frame (a printable's
// or a band's) or a shape draws.
DrawnItem LineItem(double x1, double y1, double x2, double y2, double pen_width, uint32_t color,
                   const std::string& name) {
  // Width and Height are signed offsets from the start point rather than sizes. A horizontal line
  // therefore has Height 0, and a vertical one has Width 0. For example, (10, 5) to (10, 40) gives
  // Width 0 and Height 35.
  DrawnItem l = BoxItem(DrawnKind::Line, x1, y1, x2 - x1, y2 - y1, name);
  l.PenWidth = pen_width;
  l.Color = color;
  return l;
}

// The column of `rows` that the data printable `name` prints `field` from;
// -1 without rows, field or open rows (a closed dataset has no fields yet:
// it prints nothing). A field the rows lack is an error.
int BoundField(const std::string& name, ReportRows* rows, const std::string& field) {
  // A missing rows object, an empty field name or inactive rows quietly give -1, which every
  // PrintText and Draw treats as nothing to print. Only an open dataset that lacks the field
  // throws, and the message names the printable, the field and the rows.
  if (!rows || field.empty() || !rows->Active()) return -1;
  const int index = rows->FieldIndex(field);
  if (index < 0) throw Exception(name + ": field " + field + " not found in " + rows->Name());
  return index;
}

}  // namespace

// ---- page setup ----

double ReportPageSetup::SheetWidthPixels() const {
  // Landscape swaps the paper's sides, so the sheet's width comes from PaperLength. For example,
  // 210 x 297 mm paper gives a 297 mm wide sheet.
  return MillimetresToPixels(Orientation == poPortrait ? PaperWidth : PaperLength);
}
double ReportPageSetup::SheetHeightPixels() const {
  return MillimetresToPixels(Orientation == poPortrait ? PaperLength : PaperWidth);
}
int ReportPageSetup::ContentWidthPixels() const {
  const double mm = (Orientation == poPortrait ? PaperWidth : PaperLength) - LeftMargin - RightMargin;
  // The content width is rounded down to whole pixels. The added 1e-6 keeps a value that lands a
  // hair below an integer through floating-point error from losing a pixel. The content height
  // below stays fractional.
  return static_cast<int>(std::floor(MillimetresToPixels(mm) + 1e-6));
}
double ReportPageSetup::ContentHeightPixels() const {
  const double mm = (Orientation == poPortrait ? PaperLength : PaperWidth) - TopMargin - BottomMargin;
  return MillimetresToPixels(mm);
}

// ---- pages ----

std::vector<const DrawnItem*> ReportPage::ItemsNamed(const std::string& name) const {
  // The result holds pointers to the page's own items. Matching uses plain string equality, so it
  // is case-sensitive, unlike the SameText lookups of bands and printables.
  std::vector<const DrawnItem*> found;
  for (const auto& item : Items)
    if (item.Name == name) found.push_back(&item);
  return found;
}

std::vector<std::string> ReportPage::Texts() const {
  // Only Text items are collected, in the order ForEach visits them; lines, rectangles and images
  // are left out.
  std::vector<std::string> texts;
  Items.ForEach([&](const DrawnItem& item) {
    if (item.Kind == DrawnKind::Text) texts.push_back(item.Text);
  });
  return texts;
}

// Fonts are interned by a linear search and an append, so equal fonts share one stored font.
// FontFor keeps that pointer in FontState.interned, and each text item carries it.
const ReportFont* PreparedReport::Font(const ReportFont& font) {
  for (const auto& f : fonts_)
    if (f == font) return &f;
  fonts_.push_back(font);
  return &fonts_.back();
}

void PreparedReport::Clear() {
  // Pages and fonts are cleared together because text items on the pages point at the interned
  // fonts.
  Pages.clear();
  fonts_.clear();
}

// ---- printables ----

void ReportPrintable::Free() {
  // A printable owned by a band is destroyed through the band's Remove, which erases the
  // unique_ptr holding it. It must return at once, since this object no longer exists. A printable
  // with no parent deletes itself.
  if (parent_) {
    parent_->Remove(this);  // destroys this
    return;
  }
  delete this;
}

void ReportPrintable::DrawBackground(LayoutRun& run, BandOutput& out, double left, double top, double width,
                                     double height, bool stretch) const {
  // The fill is skipped for a transparent printable, and for one whose colour equals its band's,
  // since it would add nothing over the band.
  if (!Transparent && Color != out.band->Color) {
    DrawnItem r = BoxItem(DrawnKind::Rect, left, top, width, height, Name);
    r.Filled = true;
    r.FillColor = Color;
    out.Push(std::move(r), stretch);
  }
  // Each frame side is its own line item. The stretch flag lets the sides of a stretching text
  // move and split across pages together with its lines.
  if (!Frame.Any()) return;
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.Push(LineItem(x1, y1, x2, y2, Frame.Width, Frame.Color, Name), stretch);
  };
  if (Frame.DrawTop) line(left, top, left + width, top);
  if (Frame.DrawBottom) line(left, top + height, left + width, top + height);
  if (Frame.DrawLeft) line(left, top, left, top + height);
  if (Frame.DrawRight) line(left + width, top, left + width, top + height);
}

// For example, in a box at left 10 and 100 wide, text 30 wide is placed at 80 when right-aligned
// and at 45 when centred. Text wider than its box gives a result left of box_left.
double AlignIn(TextAlign align, double box_left, double box_width, double text_width) {
  switch (align) {
    case TextAlign::Right: return box_left + box_width - text_width;
    case TextAlign::Center: return box_left + (box_width - text_width) / 2;
    default: return box_left;
  }
}

void ReportText::Draw(LayoutRun& run, BandOutput& out) {
  // There are two modes. AutoStretch lets the text grow the band and records line bottoms in
  // out.breaks, where a page may be cut. Otherwise the text is clipped to its fixed box and never
  // splits.
  std::string text = PrintText(run);
  const FontState& fs = run.FontFor(Font);
  const FontMetrics& m = fs.metrics;
  const double lh = m.LineHeight();
  double box_left = AlignToBand ? 0 : Left;
  double box_width = AlignToBand ? out.width : Width;

  // Each line item is one line height tall, with the baseline one ascent below its top. A line
  // drawn in a smaller substitute font keeps the base font's height and ascent, so its baseline
  // stays in place.
  auto text_item = [&](std::string line, double x, double top, double width, const FontState* font = nullptr) {
    DrawnItem t = BoxItem(DrawnKind::Text, x, top, width, lh, Name);
    t.Baseline = top + m.ascent;
    t.Text = std::move(line);
    t.Font = (font ? font : &fs)->interned;
    t.Color = Font.Color;
    return t;
  };

  if (AutoStretch) {
    const bool whole_numbers = WordWrap && WholeNumbers;
    // Without word wrap, the text is wrapped at an effectively unlimited width, so no line is
    // broken for lack of room.
    std::vector<std::string> lines = WordWrap ? WrapText(m, text, box_width, whole_numbers) : WrapText(m, text, 1e12);
    // An empty text still takes one line, so a background is drawn and the box keeps its own
    // Height.
    if (lines.empty()) lines.emplace_back();
    const double content = lines.size() * lh;
    const double height = std::max(Height, content);
    DrawBackground(run, out, box_left, Top, box_width, height, true);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string& line = lines[i];
      // Without word wrap, each line is cut to the longest prefix that fits the box.
      if (!WordWrap) line.resize(FitPrefix(m, line, box_width));
      const double w = TextWidth(m, line);
      const double top = Top + i * lh;
      if (whole_numbers && w > box_width + 1e-6) {
        // A number wrapping left one line of its own: into the room beside
        // the box, then smaller. Its baseline stays the line's.
        const auto [room_left, room_right] = FreeRoom(run, out, box_left, box_width, top, top + lh, TextWidth(m, " "));
        // The span starts as the part of the box that lies inside the free room. It then widens by
        // the overflow `more` away from the alignment: right-aligned text grows leftwards,
        // left-aligned text grows rightwards, and centred text grows by half on each side. For
        // example, with box 0–100, room 0–150, w 130 and left alignment, right becomes min(150,
        // 130) = 130.
        double left = std::max(box_left, room_left), right = std::min(box_left + box_width, room_right);
        const double more = w - (right - left);
        switch (Alignment) {
          case TextAlign::Right: left = std::max(room_left, right - w); break;
          case TextAlign::Left: right = std::min(room_right, left + w); break;
          case TextAlign::Center:
            left = std::max(room_left, left - more / 2);
            right = std::min(room_right, right + more / 2);
            break;
        }
        const FontState* font = &fs;
        double drawn = w;
        // If the line is still too wide, the font size is scaled by span over width, rounded down
        // to a tenth and kept at least 1. For example, size 10, span 120 and w 130 give
        // floor(92.3) / 10 = 9.2.
        if (w > right - left + 1e-6) {
          ReportFont smaller = Font;
          smaller.Size = std::max(1.0, std::floor(Font.Size * (right - left) / w * 10) / 10);
          font = &run.FontFor(smaller);
          drawn = TextWidth(font->metrics, line);
        }
        out.Push(text_item(std::move(line), AlignIn(Alignment, left, right - left, drawn), top, drawn, font), true);
        // Each line's bottom is a place where Place may cut the band between pages.
        out.breaks.push_back(top + lh);
        continue;
      }
      out.Push(text_item(std::move(line), AlignIn(Alignment, box_left, box_width, w), top, w), true);
      out.breaks.push_back(Top + (i + 1) * lh);
    }
    // Only the part beyond the printable's own Height counts as growth. For example, Height 30
    // with three 14 px lines gives 42 and grown 12. Render then passes that growth to
    // MoveBelowStretched to push lower printables down.
    out.grown = std::max(0.0, content - Height);
    out.height = std::max(out.height, out.band->Height + out.grown);
    return;
  }

  // Fixed height: the lines that fit (at least one); a text without
  // automatic size is cut at its box.
  std::vector<std::string> lines;
  // Fixed-height text is wrapped only when at least two lines fit the box, and it keeps as many
  // lines as fit (Height / lh, at least one). Otherwise only the text before its first line break
  // is drawn.
  if (WordWrap && !AutoSize && Height >= 2 * lh) {
    lines = WrapText(m, text, box_width);
    const size_t fit = std::max<size_t>(1, static_cast<size_t>(Height / lh));
    if (lines.size() > fit) lines.resize(fit);
  } else {
    const size_t brk = text.find_first_of("\r\n");
    if (brk != std::string::npos) text.resize(brk);
    lines.push_back(std::move(text));
  }
  if (lines.empty()) lines.emplace_back();

  // A single auto-sized line shrinks its box to the text, placed where the alignment puts the text
  // inside the design box. The background then hugs the text.
  if (AutoSize && !AlignToBand && lines.size() == 1) {
    const double w = TextWidth(m, lines[0]);
    box_left = AlignIn(Alignment, Left, Width, w);
    box_width = w;
  }
  DrawBackground(run, out, box_left, Top, box_width, Height);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    double w = TextWidth(m, line);
    if (w > box_width + 1e-6) {
      line.resize(FitPrefix(m, line, box_width));
      w = TextWidth(m, line);
    }
    // A page-count text records the index its item will have (taken before Push) and its box. Emit
    // turns that index into a page position, and CompleteDeferred rewrites the text there once the
    // page count is known.
    if (NeedsPageCount()) out.deferred.push_back({out.items.size(), this, box_left, box_width});
    out.Push(text_item(std::move(line), AlignIn(Alignment, box_left, box_width, w), Top + i * lh, w), false);
  }
}

std::pair<double, double> ReportText::FreeRoom(LayoutRun& run, const BandOutput& out, double left, double width,
                                               double top, double bottom, double blank) {
  // The room starts as the whole band width. It is narrowed by each enabled, visible neighbour
  // whose vertical extent overlaps the interval from top to bottom; touching edges do not count.
  double room_left = 0, room_right = out.width;
  const double right = left + width;
  for (int i = 0; i < out.band->ControlCount(); ++i) {
    ReportPrintable* other = out.band->Controls(i);
    if (other == this || !other->Enabled || !other->Visible) continue;
    if (other->Top >= bottom || other->Top + other->Height <= top) continue;
    auto* text = dynamic_cast<ReportText*>(other);
    if (text && text->AlignToBand) continue;
    double other_left = other->Left, other_right = other->Left + other->Width;
    if (text && text->AutoSize) {
      // Its text may reach past its box: whichever is wider counts.
      const double w = TextWidth(run.FontFor(text->Font).metrics, text->PrintText(run));
      const double at = AlignIn(text->Alignment, other->Left, other->Width, w);
      other_left = std::min(other_left, at);
      other_right = std::max(other_right, at + w);
    }
    // One around the whole box (a frame, a line) is no neighbour; one
    // reaching into the box bounds it on the side of its middle.
    if (other_left <= left + 0.5 && other_right >= right - 0.5) continue;
    // The neighbour's middle decides its side, compared doubled to avoid halving. For example, a
    // box at 100–200 (sum 300) and a neighbour at 20–80 (sum 100) puts the neighbour on the left,
    // so room_left becomes 80 + blank.
    if (other_left + other_right < left + right) {
      room_left = std::max(room_left, other_right + blank);
    } else {
      room_right = std::min(room_right, other_left - blank);
    }
  }
  // Neighbours that leave less than half the box are not drawn clear of.
  if (room_right - room_left < width / 2) return {left, right};
  return {room_left, room_right};
}

std::string ReportMemo::PrintText(LayoutRun&) {
  // The lines are joined with '\n', with no newline after the last one, so an empty memo gives an
  // empty text.
  std::string text;
  for (int i = 0; i < Lines.Count(); ++i) {
    if (i) text += '\n';
    text += Lines[i];
  }
  return text;
}

// The rows and the column index are looked up once per run, and PrintText then reads the current
// row through them.
void ReportDataText::Bind(LayoutRun&) {
  bound_ = Rows();
  field_ = BoundField(Name, bound_, DataField);
}

std::string ReportDataText::PrintText(LayoutRun&) {
  if (!bound_ || field_ < 0 || !bound_->Active() || bound_->IsEmpty()) return {};
  // Without a mask, the field's own display text is used. With a mask, numbers and dates are
  // formatted by it, and other kinds still use the display text.
  if (Mask.empty()) return bound_->DisplayText(field_);
  const Variant v = bound_->Value(field_);
  if (v.IsNull()) return {};
  switch (bound_->Kind(field_)) {
    case FieldKind::Integer:
    case FieldKind::Float:
    case FieldKind::Currency:
      return FormatFloat(Mask, v.AsFloat());
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::DateTime:
      return FormatDateTime(Mask, v.AsDateTime());
    default:
      return bound_->DisplayText(field_);
  }
}

// Text that does not start with the rich text header is returned unchanged. Otherwise only visible
// characters, paragraph and line breaks and tabs are kept, and trailing newlines and spaces are
// trimmed, so a final \par adds no empty line.
std::string RichTextToPlain(const std::string& rtf) {
  if (rtf.rfind("{\\rtf", 0) != 0) return rtf;
  std::string out;
  // Depth at which a hidden destination (font table, colours, ...) began.
  std::vector<bool> hidden{false};
  for (size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      hidden.push_back(hidden.back());
      continue;
    }
    if (c == '}') {
      if (hidden.size() > 1) hidden.pop_back();
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (!hidden.back()) out += c;
      continue;
    }
    if (i + 1 >= rtf.size()) break;
    const char n = rtf[i + 1];
    if (n == '\\' || n == '{' || n == '}') {
      if (!hidden.back()) out += n;
      ++i;
      continue;
    }
    // \* marks the current group as an ignorable destination, hidden until its closing brace.
    if (n == '*') {
      hidden.back() = true;
      ++i;
      continue;
    }
    if (n == '\'') {  // \'hh: a byte of the Windows code page, here Latin-1
      if (i + 3 < rtf.size() && !hidden.back()) {
        // The two hex digits are taken as a Latin-1 code and written as UTF-8: one byte below
        // 0x80, otherwise two. For example, \'e9 (233) becomes 0xC3 0xA9.
        const unsigned code = static_cast<unsigned>(std::strtoul(rtf.substr(i + 2, 2).c_str(), nullptr, 16));
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else {
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
      }
      // Together with the loop's ++i, this steps over the backslash, the quote and both digits,
      // even when the group is hidden.
      i += 3;
      continue;
    }
    // A control word runs from the backslash to the end of its letters. An optional signed number
    // and one delimiting space are then consumed, and i is left just before the next character.
    // For example, in "\fs24 Hi" the word is "fs" and the output resumes at 'H'.
    size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const std::string word = rtf.substr(i + 1, j - i - 1);
    while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    i = j - 1;
    if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict")
      hidden.back() = true;
    else if ((word == "par" || word == "line") && !hidden.back())
      out += '\n';
    else if (word == "tab" && !hidden.back())
      out += '\t';
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

std::string ReportDataRichText::PrintText(LayoutRun& run) {
  if (!bound_ || field_ < 0 || !bound_->Active() || bound_->IsEmpty()) return {};
  // The field's raw value is read rather than its display text, so the rich text markup reaches
  // RichTextToPlain whole.
  return RichTextToPlain(bound_->Value(field_).AsString());
}

std::string ReportRichText::PrintText(LayoutRun& run) { return RichTextToPlain(ReportMemo::PrintText(run)); }

ReportExpressionText::ReportExpressionText() = default;
ReportExpressionText::~ReportExpressionText() = default;

// The expression is parsed again only when its text has changed, and the cached aggregates_ flag
// changes with it. Binding and Reset happen on every run, so names resolve against this run's rows
// and aggregates start from zero.
void ReportExpressionText::Bind(LayoutRun& run) {
  if (!parsed_ || parsed_->Text() != Expression) {
    parsed_ = std::make_unique<ReportExpression>(Expression);
    aggregates_ = parsed_->HasAggregates();
  }
  parsed_->Bind([&run](std::string_view q) { return run.Resolve(q); });
  parsed_->Reset();
}

Variant ReportExpressionText::Value() const { return parsed_ ? parsed_->Evaluate() : Variant(); }

// A null value prints nothing. Numbers use the mask when one is set, otherwise integers print
// without a fraction. Dates use the mask or the default format, and anything else prints as a
// string.
std::string ReportExpressionText::PrintText(LayoutRun&) {
  const Variant v = Value();
  switch (v.Type()) {
    case VarType::Null:
      return {};
    case VarType::Integer:
    case VarType::Real:
      if (!Mask.empty()) return FormatFloat(Mask, v.AsFloat());
      return v.Type() == VarType::Integer ? IntToStr(*v.Get<int64_t>()) : FloatToStr(v.AsFloat());
    case VarType::DateTime:
      return Mask.empty() ? DateTimeToStr(v.AsDateTime()) : FormatDateTime(Mask, v.AsDateTime());
    default:
      return v.AsString();
  }
}

// Run calls this once for each printed detail row, on every printable; only expressions with
// aggregates take the row in.
void ReportExpressionText::Accumulate() {
  if (parsed_ && aggregates_) parsed_->Accumulate();
}

// Called after each print of the printable's band. With ResetAfterPrint set, aggregates such as a
// group footer's sum restart for the next group.
void ReportExpressionText::AfterPrint() {
  if (parsed_ && ResetAfterPrint) parsed_->Reset();
}

namespace {

// "%n" becomes the page and "%m" the count. For example, "Page %n of %m" with 3 and 10 gives "Page
// 3 of 10".
std::string FillPage(std::string format, int page, int count) {
  format = ReplaceAll(format, "%n", IntToStr(page));
  return ReplaceAll(format, "%m", IntToStr(count));
}

}  // namespace

// Only these two kinds need the total page count, which exists only after layout, so
// ReportText::Draw queues them for CompleteDeferred.
bool ReportSystemText::NeedsPageCount() const {
  return Which() == SystemField::PageCount || Which() == SystemField::PageOfPages;
}

// Called by CompleteDeferred with the 1-based page number and the final page count.
std::string ReportSystemText::FinalText(int page, int page_count) const {
  if (Which() == SystemField::PageCount) return Text + IntToStr(page_count);
  return Text + FillPage(PageOfPagesFormat, page, page_count);
}

std::string ReportSystemText::PrintText(LayoutRun& run) {
  const TDateTime at = run.PrintedAt();
  switch (Which()) {
    case SystemField::Time: return Text + TimeToStr(at);
    case SystemField::Date: return Text + DateToStr(at);
    case SystemField::DateTime: return Text + DateToStr(at) + " " + TimeToStr(at);
    case SystemField::PageNumber: return Text + IntToStr(run.PageNumber());
    // This kind passes a count of 0, so a "%m" in its format prints as 0.
    case SystemField::PageNumberDesc: return Text + FillPage(PageNumberFormat, run.PageNumber(), 0);
    case SystemField::ReportTitle: return Text + run.Title();
    case SystemField::DetailNo: return Text + IntToStr(run.DetailNo());
    // Completed in the second pass; the widest likely text holds the place.
    case SystemField::PageCount: return Text + "999";
    case SystemField::PageOfPages: return Text + FillPage(PageOfPagesFormat, run.PageNumber(), 999);
  }
  return Text;
}

void ReportImage::Draw(LayoutRun& run, BandOutput& out) {
  DrawBackground(run, out, Left, Top, Width, Height);
  if (Picture.Empty()) return;
  DrawnItem item;
  item.Kind = DrawnKind::Image;
  item.Picture = Picture.Get();
  item.Name = Name;
  item.Stretch = Stretch;
  if (Stretch) {
    item.Left = Left;
    item.Top = Top;
    item.Width = Width;
    item.Height = Height;
  } else {
    // Natural size, one picture pixel per report pixel, cut at the box.
    item.Width = std::min<double>(Picture.Width(), Width);
    item.Height = std::min<double>(Picture.Height(), Height);
    // A centred picture is offset by half the size difference. A picture larger than its box is
    // then pinned to the box's left or top edge, and its size is cut to the box.
    item.Left = Center ? Left + (Width - Picture.Width()) / 2 : Left;
    item.Top = Center ? Top + (Height - Picture.Height()) / 2 : Top;
    if (Center) {
      item.Left = std::max(item.Left, Left);
      item.Top = std::max(item.Top, Top);
    }
  }
  out.Push(std::move(item), false);
}

void ReportDataImage::Bind(LayoutRun&) {
  bound_ = Rows();
  field_ = BoundField(Name, bound_, DataField);
}

void ReportDataImage::Draw(LayoutRun& run, BandOutput& out) {
  // The picture is cleared on every row, so a null or empty value does not show the previous row's
  // picture.
  Picture.Clear();
  if (bound_ && field_ >= 0 && bound_->Active() && !bound_->IsEmpty()) {
    const Variant v = bound_->Value(field_);
    if (!v.IsNull()) {
      const Bytes data = v.AsBytes();
      if (!data.empty()) Picture.Assign(data);
    }
  }
  ReportImage::Draw(run, out);
}

// Lines are drawn with the pen alone. A rectangle and a circle share one Rect item, which is
// filled unless the brush is clear, and Ellipse marks the circle.
void ReportShape::Draw(LayoutRun& run, BandOutput& out) {
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.Push(LineItem(x1, y1, x2, y2, Pen.Width, Pen.Color, Name), false);
  };
  switch (Shape) {
    case qrsHorLine: line(Left, Top + Height / 2, Left + Width, Top + Height / 2); return;
    case qrsVertLine: line(Left + Width / 2, Top, Left + Width / 2, Top + Height); return;
    case qrsTopAndBottom:
      line(Left, Top, Left + Width, Top);
      line(Left, Top + Height, Left + Width, Top + Height);
      return;
    case qrsRightAndLeft:
      line(Left, Top, Left, Top + Height);
      line(Left + Width, Top, Left + Width, Top + Height);
      return;
    case qrsRectangle:
    case qrsCircle: {
      DrawnItem r = BoxItem(DrawnKind::Rect, Left, Top, Width, Height, Name);
      r.PenWidth = Pen.Width;
      r.Color = Pen.Color;
      r.Filled = !Brush.Clear;
      r.FillColor = Brush.Color;
      r.Ellipse = Shape == qrsCircle;
      out.Push(std::move(r), false);
      return;
    }
  }
}

// ---- bands ----

ReportBand::~ReportBand() = default;

// Every band is as wide as the report's content area; a band that belongs to no report has width
// 0.
double ReportBand::Width() const { return report_ ? report_->Page.ContentWidthPixels() : 0; }

// Setting parent_ routes a later Free through this band's Remove, which owns and destroys the
// printable.
void ReportBand::Adopt(std::unique_ptr<ReportPrintable> printable) {
  printable->parent_ = this;
  printables_.push_back(std::move(printable));
}

// For example, printables ending at 50 and 120 give 130, and an empty band gives 1.
double ReportBand::NextFreeLeft() const {
  if (printables_.empty()) return 1;
  double right = 0;
  for (const auto& p : printables_) right = std::max(right, p->Left + p->Width);
  return right + 10;
}

// Erasing the unique_ptr destroys the printable. A pointer that is not found leaves the band
// unchanged and returns false.
bool ReportBand::Remove(ReportPrintable* printable) {
  for (auto it = printables_.begin(); it != printables_.end(); ++it) {
    if (it->get() == printable) {
      printables_.erase(it);
      return true;
    }
  }
  return false;
}

// As with printables, a band owned by a report is destroyed through RemoveBand, which also clears
// footer links to it.
void ReportBand::Free() {
  if (report_) {
    report_->RemoveBand(this);
    return;
  }
  delete this;
}

ReportPrintable* ReportBand::FindPrintable(const std::string& name) const {
  for (const auto& p : printables_)
    if (SameText(p->Name, name)) return p.get();
  return nullptr;
}

// ---- report ----

BandReport::BandReport() = default;

BandReport::~BandReport() {
  // Group headers point at their footers: clear before the bands go.
  for (auto& b : bands_)
    if (auto* g = dynamic_cast<ReportGroupBand*>(b.get())) g->FooterBand = nullptr;
}

void BandReport::Adopt(std::unique_ptr<ReportBand> band) {
  band->report_ = this;
  bands_.push_back(std::move(band));
}

ReportGroupBand* BandReport::AddGroup(std::string name) {
  return AdoptNamed(std::make_unique<ReportGroupBand>(), std::move(name));
}

// Group headers that name this band as their footer are unlinked before the erase destroys it.
bool BandReport::RemoveBand(ReportBand* band) {
  for (auto it = bands_.begin(); it != bands_.end(); ++it) {
    if (it->get() != band) continue;
    for (auto& b : bands_)
      if (auto* g = dynamic_cast<ReportGroupBand*>(b.get()); g && g->FooterBand == band) g->FooterBand = nullptr;
    bands_.erase(it);
    return true;
  }
  return false;
}

ReportBand* BandReport::FindBand(const std::string& name) const {
  for (const auto& b : bands_)
    if (SameText(b->Name, name)) return b.get();
  return nullptr;
}

ReportPrintable* BandReport::FindPrintable(const std::string& name) const {
  for (const auto& b : bands_)
    if (auto* p = b->FindPrintable(name)) return p;
  return nullptr;
}

// Pages are cleared first, and a RunBeforePrint veto leaves them empty. A cancelled layout also
// ends with no pages and returns false. Other exceptions, such as a missing field, propagate to
// the caller.
bool BandReport::Prepare() {
  prepared_.Clear();
  prepared_.Title = ReportTitle;
  if (!RunBeforePrint()) return false;
  try {
    LayoutRun(*this, prepared_).Run();
  } catch (const LayoutCancelled&) {
    prepared_.Clear();
    return false;
  }
  return true;
}

bool BandReport::SaveToPDF(const std::string& path) {
  if (!Prepare()) return false;
  WritePdf(prepared_, path);
  return true;
}

// ---- layout ----

void BandOutput::Push(DrawnItem item, bool stretch) {
  // fixed_bottom tracks the lowest bottom of the items that do not stretch. A line drawn upwards
  // has a negative height, which counts as 0.
  if (!stretch) fixed_bottom = std::max(fixed_bottom, item.Top + std::max(item.Height, 0.0));
  items.push_back(std::move(item));
  stretches.push_back(stretch);
}

// The printing time is taken once, from the settings' clock when one is set, so every date or time
// text in a run shows the same moment.
LayoutRun::LayoutRun(BandReport& report, PreparedReport& out) : report_(report), out_(out) {
  const auto& clock = GlobalReportSettings().Clock;
  printed_at_ = clock ? clock() : Now();
}

// Fonts are measured once per run. Each new font is also interned in the prepared report, so its
// items can point at it.
const FontState& LayoutRun::FontFor(const ReportFont& font) {
  for (const auto& f : fonts_)
    if (f.font == font) return f;
  fonts_.push_back(FontState{font, out_.Font(font), MetricsFor(font)});
  return fonts_.back();
}

// An empty qualifier means the detail rows. Other names are matched without regard to case against
// the rows collected at the start of Run, and an unknown name gives nullptr.
ReportRows* LayoutRun::Resolve(std::string_view qualifier) const {
  if (qualifier.empty()) return report_.DetailRows();
  for (ReportRows* rows : known_rows_)
    if (rows && SameText(rows->Name(), std::string(qualifier))) return rows;
  return nullptr;
}

// This returns the first enabled, visible band of the type in band order; later bands of the same
// type are not used by the layout.
ReportBand* LayoutRun::BandOfType(TQRBandType type) const {
  for (const auto& b : report_.bands_)
    if (b->BandType == type && b->Enabled && b->Visible) return b.get();
  return nullptr;
}

void LayoutRun::StartPage() {
  // A page the layout has left is finished but for its page counts
  // (CompleteDeferred): it is packed now, so that a long report never holds
  // more than one page of plain items.
  if (!out_.Pages.empty()) out_.Pages.back().Items.Pack();
  ReportPage page;
  // Pages are numbered from 1 in order of creation.
  page.Number = static_cast<int>(out_.Pages.size()) + 1;
  const ReportPageSetup& setup = report_.Page;
  page.Landscape = setup.Orientation == poLandscape;
  page.WidthPixels = setup.SheetWidthPixels();
  page.HeightPixels = setup.SheetHeightPixels();
  page.MarginLeftPixels = MillimetresToPixels(setup.LeftMargin);
  page.MarginTopPixels = MillimetresToPixels(setup.TopMargin);
  page.ContentWidthPixels = setup.ContentWidthPixels();
  page.ContentHeightPixels = setup.ContentHeightPixels();
  out_.Pages.push_back(std::move(page));
  page_open_ = true;
  page_has_body_ = false;
  y_ = 0;
  ReportBand* footer = BandOfType(rbPageFooter);
  // The footer's place is reserved from the start. For example, a content height of 1000 with a 60
  // px footer leaves the body up to 940.
  footer_top_ = out_.Pages.back().ContentHeightPixels - (footer ? footer->Height : 0);
  if (ReportBand* header = BandOfType(rbPageHeader); header && (out_.Pages.size() > 1 || report_.Options.FirstPageHeader))
    PrintBand(header);
  if (out_.Pages.size() == 1)
    if (ReportBand* title = BandOfType(rbTitle)) PrintBand(title);
  if (ReportBand* columns = BandOfType(rbColumnHeader)) PrintBand(columns);
  // The bands above are page furniture, so the page still counts as empty for Place and
  // CarryToNextPage. body_top_ marks where its body begins.
  page_has_body_ = false;
  body_top_ = y_;
}

void LayoutRun::EndPage(bool last) {
  // page_open_ makes a second call harmless, so a page footer is printed at most once per page.
  if (!page_open_) return;
  ReportBand* footer = BandOfType(rbPageFooter);
  if (footer && (!last || report_.Options.LastPageFooter)) PrintBand(footer);
  page_open_ = false;
}

// Every enabled, visible printable draws into one BandOutput, and the item and break ranges of
// each are recorded. Stretched printables can then push later ones down, and breaks are sorted for
// Place's cut search.
BandOutput LayoutRun::Render(ReportBand* band) {
  BandOutput out;
  out.band = band;
  out.width = band->Width();
  out.height = band->Height;
  // Kept between bands: a layout renders one per row.
  std::vector<DrawnPrintable>& drawn = drawn_;
  drawn.clear();
  bool stretched = false;
  for (const auto& p : band->printables_) {
    if (!p->Enabled || !p->Visible) continue;
    const size_t first_item = out.items.size(), first_break = out.breaks.size();
    // grown is reset for each printable because only stretching texts set it.
    out.grown = 0;
    p->Draw(*this, out);
    drawn.push_back({p.get(), first_item, out.items.size(), first_break, out.breaks.size(), out.grown});
    stretched = stretched || out.grown > 0;
  }
  if (stretched) MoveBelowStretched(out, drawn);
  std::sort(out.breaks.begin(), out.breaks.end());
  return out;
}

void LayoutRun::MoveBelowStretched(BandOutput& out, const std::vector<DrawnPrintable>& drawn) {
  // A printable moves down by the most that a stretched printable wholly
  // above it grew, that one's own move included.
  std::vector<size_t> order(drawn.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return drawn[a].printable->Top < drawn[b].printable->Top; });
  // For example, suppose A (top 0, height 20) grows 30, B (top 25) grows 10, and C sits at top 50.
  // Then B shifts 30, and C shifts max(30, 30 + 10) = 40. deepest becomes 40, so the band grows by
  // 40.
  std::vector<double> shift(drawn.size(), 0.0);
  double deepest = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const DrawnPrintable& below = drawn[order[k]];
    for (size_t j = 0; j < k; ++j) {
      const DrawnPrintable& above = drawn[order[j]];
      if (above.grown > 0 && above.printable->Top + above.printable->Height <= below.printable->Top + 1e-6)
        shift[order[k]] = std::max(shift[order[k]], shift[order[j]] + above.grown);
    }
    deepest = std::max(deepest, shift[order[k]] + below.grown);
  }
  // What moved flows with the stretched text: it goes on the page where its
  // top falls, and the band is not cut through it.
  std::vector<std::pair<double, double>> kept_whole;
  // Moved items become stretch items, so Emit places them by their own Top on the page where they
  // fall. Their extents are remembered so that no break cuts through them.
  for (size_t d = 0; d < drawn.size(); ++d) {
    if (shift[d] <= 0) continue;
    for (size_t i = drawn[d].first_item; i < drawn[d].end_item; ++i) {
      DrawnItem& item = out.items[i];
      item.Top += shift[d];
      if (item.Kind == DrawnKind::Text) item.Baseline += shift[d];
      if (!out.stretches[i]) {
        out.stretches[i] = true;
        kept_whole.emplace_back(item.Top, item.Top + std::max(item.Height, 0.0));
      }
    }
    for (size_t b = drawn[d].first_break; b < drawn[d].end_break; ++b) out.breaks[b] += shift[d];
  }
  if (!kept_whole.empty()) {
    // A break strictly inside a moved item is dropped, so a cut never splits that item.
    std::erase_if(out.breaks, [&](double cut) {
      for (const auto& [top, bottom] : kept_whole)
        if (cut > top + 1e-6 && cut < bottom - 1e-6) return true;
      return false;
    });
  }
  // fixed_bottom is recomputed because moved items no longer count as fixed.
  out.fixed_bottom = 0;
  for (size_t i = 0; i < out.items.size(); ++i)
    if (!out.stretches[i])
      out.fixed_bottom = std::max(out.fixed_bottom, out.items[i].Top + std::max(out.items[i].Height, 0.0));
  out.height = std::max(out.height, out.band->Height + deepest);
  // The band holds the stretched text whole, also when the printable was
  // taller than the band.
  for (size_t i = 0; i < out.items.size(); ++i)
    if (out.stretches[i]) out.height = std::max(out.height, out.items[i].Top + std::max(out.items[i].Height, 0.0));
}

void LayoutRun::PrintBand(ReportBand* band) {
  // BeforePrint may veto the band. A vetoed band is not rendered and its printables get no
  // AfterPrint. AfterPrint goes to every enabled printable, whether visible or not.
  if (!band || !band->Enabled || !band->Visible) return;
  bool print = true;
  if (band->BeforePrint) band->BeforePrint(band, print);
  if (!print) return;
  BandOutput out = Render(band);
  Place(out);
  for (const auto& p : band->printables_)
    if (p->Enabled) p->AfterPrint();
}

// This copies the band's slice from `from` to `to` to the current page at at_y. Fixed items come
// only with the first slice, and stretch items come with the slice where their Top falls. For
// example, with from 500 and at_y 40 the shift is -460, so an item at 620 lands at 160.
void LayoutRun::Emit(BandOutput& out, double from, double to, bool first, double at_y) {
  ReportPage& page = out_.Pages.back();
  const double height = to - from;
  ReportBand* band = out.band;
  if (band->Color != report_color::White) {
    DrawnItem r = BoxItem(DrawnKind::Rect, 0, at_y, out.width, height, band->Name);
    r.Filled = true;
    r.FillColor = band->Color;
    page.Items.push_back(std::move(r));
  }
  const double shift = at_y - from;
  size_t next_deferred = 0;
  for (size_t i = 0; i < out.items.size(); ++i) {
    const DrawnItem& src = out.items[i];
    const bool take = out.stretches[i] ? (src.Top >= from - 1e-6 && src.Top < to - 1e-6) : first;
    if (!take) continue;
    while (next_deferred < out.deferred.size() && out.deferred[next_deferred].item < i) ++next_deferred;
    if (next_deferred < out.deferred.size() && out.deferred[next_deferred].item == i) {
      const auto& d = out.deferred[next_deferred];
      deferred_.push_back({out_.Pages.size() - 1, page.Items.size(), d.printable, d.box_left, d.box_width});
    }
    DrawnItem item = std::move(out.items[i]);
    item.Top += shift;
    if (item.Kind == DrawnKind::Text) item.Baseline += shift;
    page.Items.push_back(std::move(item));
  }
  const ReportFrame& f = band->Frame;
  if (f.Any()) {
    auto line = [&](double x1, double y1, double x2, double y2) {
      page.Items.push_back(LineItem(x1, y1, x2, y2, f.Width, f.Color, band->Name));
    };
    // The top side is drawn only on the first slice, and the bottom only when the slice reaches
    // the band's end. The left and right sides are drawn on every slice.
    if (f.DrawTop && first) line(0, at_y, out.width, at_y);
    if (f.DrawBottom && to >= out.height - 1e-6) line(0, at_y + height, out.width, at_y + height);
    if (f.DrawLeft) line(0, at_y, 0, at_y + height);
    if (f.DrawRight) line(out.width, at_y, out.width, at_y + height);
  }
}

void LayoutRun::Place(BandOutput& out) {
  const TQRBandType type = out.band->BandType;
  // The page footer always goes at its reserved place, never at y_, and it is never split.
  if (type == rbPageFooter) {
    Emit(out, 0, out.height, true, footer_top_);
    return;
  }
  // Page header, column header and a title printed before any body are stacked at y_ without a fit
  // check or keep-together handling.
  if (type == rbPageHeader || type == rbColumnHeader || (type == rbTitle && !page_has_body_)) {
    Emit(out, 0, out.height, true, y_);
    y_ += out.height;
    return;
  }
  // A group footer and the summary keep with the band before them, any band
  // with a group header just before it: they stand on one page.
  const bool follows = follow_next_ || type == rbGroupFooter || type == rbSummary;
  // A band that follows nothing starts a new run to keep together.
  if (!follows) keep_.valid = false;
  // A band that does not fit starts a new page, unless the page holds no
  // body yet; one that is taller than a page breaks between its lines, its
  // first piece on this page when that fits. A footer and the summary are
  // not broken away from what they follow: they need their whole height.
  // The first piece holds what does not stretch and ends between lines.
  double first_piece = out.height;
  // The first piece ends at the first break at or below every fixed item. For example, with fixed
  // items ending at 30 and breaks at 14, 28 and 42, first_piece is 42.
  for (double b : out.breaks) {
    if (b >= out.fixed_bottom - 1e-6) {
      first_piece = b;
      break;
    }
  }
  // A band that does not fit moves to a new page only if the part it must keep whole does not fit
  // either; otherwise it is split below.
  if (out.height > footer_top_ - y_ + 1e-6 && page_has_body_) {
    const bool whole = type == rbGroupFooter || type == rbSummary;
    const double needed = whole ? out.height : first_piece;
    if (needed > footer_top_ - y_ + 1e-6) BreakPageKeepingTogether(needed);
  }
  double from = 0;
  bool first = true;
  // While the rest of the band exceeds the room above the footer, the deepest break that fits is
  // cut. The first piece must reach first_piece if the room allows.
  while (out.height - from > footer_top_ - y_ + 1e-6) {
    const double room = footer_top_ - y_;
    double cut = from;
    for (double b : out.breaks)
      if (b > from + 1e-6 && b - from <= room + 1e-6) cut = b;
    if (first) cut = std::max(cut, std::min(first_piece, from + room));
    // No break fits in the remaining room.
    if (cut <= from + 1e-6) {
      if (page_has_body_) {
        // The page is ended, possibly carrying the current run along, and the same rest is tried
        // again on the new page.
        BreakPageKeepingTogether(out.breaks.empty() ? out.height : out.breaks.front() - from);
        continue;
      }
      // Not even one line fits an empty page: take the next piece whole.
      cut = out.height;
      for (double b : out.breaks) {
        if (b > from + 1e-6) {
          cut = b;
          break;
        }
      }
      if (cut >= out.height - 1e-6) break;
    }
    // What lies below the cut is only the band's empty foot: the band ends
    // here rather than going on to the next page with nothing.
    bool rest_empty = true;
    // The rest counts as empty when every stretch item starts above the cut; fixed items were
    // emitted with the first piece.
    for (size_t i = 0; i < out.items.size() && rest_empty; ++i)
      rest_empty = !out.stretches[i] || out.items[i].Top < cut - 1e-6;
    if (rest_empty) {
      out.height = cut;
      break;
    }
    // The slice goes onto this page, and the band continues at the top of a fresh page's body.
    Emit(out, from, cut, first, y_);
    from = cut;
    first = false;
    EndPage(false);
    StartPage();
  }
  // The page position is recorded before the last slice is emitted, so a keep-together run can
  // later be carried from exactly here.
  const size_t item = out_.Pages.back().Items.size(), deferred = deferred_.size();
  const double top = y_;
  Emit(out, from, out.height, first, y_);
  y_ += out.height - from;
  page_has_body_ = true;
  // The run that keeps together goes on from here: it starts with this band
  // unless the band follows the run and stands whole on the run's page.
  const Mark here{true, out_.Pages.size() - 1, item, deferred, top};
  // A new run starts unless this band follows a valid run, was not split and stands on the run's
  // page. For example, a detail after a group header joins the header's run.
  if (!keep_.valid || !first || keep_.page != here.page) keep_ = here;
  // Only a group header makes the next band follow it.
  follow_next_ = type == rbGroupHeader;
}

// Room on a page after the first: the content height minus the page footer, page header and column
// header. The title is not subtracted because it prints on the first page only.
double LayoutRun::BodyRoomOfANewPage() const {
  double room = report_.Page.ContentHeightPixels();
  for (TQRBandType type : {rbPageFooter, rbPageHeader, rbColumnHeader})
    if (ReportBand* band = BandOfType(type)) room -= band->Height;
  return room;
}

// The run is carried only if its placed part plus `needed` fits a fresh page's body; otherwise
// just this band goes on to a new page.
void LayoutRun::BreakPageKeepingTogether(double needed) {
  // The run moves along when it and what it keeps with fit a new page.
  if (keep_.valid && (y_ - keep_.top) + needed <= BodyRoomOfANewPage() + 1e-6 && CarryToNextPage(keep_)) return;
  EndPage(false);
  StartPage();
}

// The run must lie on the current page and must not start at the top of its body, where moving
// would gain no room. A refusal returns false and leaves everything in place.
bool LayoutRun::CarryToNextPage(Mark& mark) {
  if (!mark.valid || mark.page + 1 != out_.Pages.size() || mark.top <= body_top_ + 1e-6) return false;
  const Mark from = mark;
  std::vector<DrawnItem>& items = out_.Pages.back().Items.Edit();
  std::vector<DrawnItem> moved(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(from.item)),
                               std::make_move_iterator(items.end()));
  // The page is cut back before EndPage, so the footer follows the remaining body. It is also cut
  // before StartPage packs the page.
  items.resize(from.item);
  std::vector<PlacedDeferred> moved_deferred(deferred_.begin() + static_cast<std::ptrdiff_t>(from.deferred),
                                             deferred_.end());
  deferred_.resize(from.deferred);
  const double height = y_ - from.top;
  y_ = from.top;
  EndPage(false);
  StartPage();
  std::vector<DrawnItem>& now = out_.Pages.back().Items.Edit();
  const size_t first_item = now.size();
  // For example, a run from 700 to 900 on a new page whose body starts at 80 shifts by -620, and
  // y_ ends at 280.
  const double shift = y_ - from.top;
  for (DrawnItem& item : moved) {
    item.Top += shift;
    if (item.Kind == DrawnKind::Text) item.Baseline += shift;
    now.push_back(std::move(item));
  }
  for (PlacedDeferred d : moved_deferred) {
    d.page = out_.Pages.size() - 1;
    // Deferred entries keep their offset within the run, now counted from where the run begins on
    // the new page.
    d.item = first_item + (d.item - from.item);
    deferred_.push_back(d);
  }
  // The mark follows the run onto the new page, so a later band of the same run is carried from
  // its new place.
  mark = Mark{true, out_.Pages.size() - 1, first_item, deferred_.size() - moved_deferred.size(), y_};
  y_ += height;
  page_has_body_ = true;
  return true;
}

// Each page-count placeholder is rewritten with the real text. The width and position are measured
// again, and the text is cut to its box. Items are read and replaced one at a time because the
// pages are already packed.
void LayoutRun::CompleteDeferred() {
  const int count = static_cast<int>(out_.Pages.size());
  for (const auto& d : deferred_) {
    PageItems& items = out_.Pages[d.page].Items;
    DrawnItem item = items.At(d.item);
    const FontState& fs = FontFor(d.printable->Font);
    std::string text = d.printable->FinalText(static_cast<int>(d.page) + 1, count);
    double w = TextWidth(fs.metrics, text);
    double box_left = d.box_left, box_width = d.box_width;
    if (d.printable->AutoSize && !d.printable->AlignToBand) {
      // The placeholder sized the box; keep the printable's own anchor.
      box_left = AlignIn(d.printable->Alignment, d.printable->Left, d.printable->Width, w);
      box_width = w;
    }
    if (w > box_width + 1e-6) {
      text.resize(FitPrefix(fs.metrics, text, box_width));
      w = TextWidth(fs.metrics, text);
    }
    item.Text = std::move(text);
    item.Width = w;
    item.Left = AlignIn(d.printable->Alignment, box_left, box_width, w);
    items.Replace(d.item, std::move(item));
  }
}

void LayoutRun::Run() {
  // Every rows object a printable reads can be named in an expression.
  known_rows_.push_back(report_.DetailRows());
  for (const auto& b : report_.bands_)
    for (const auto& p : b->printables_)
      if (const DataBinding* binding = p->Binding(); binding && binding->get()) known_rows_.push_back(binding->get());
  // Every printable is bound, including those on disabled bands.
  for (const auto& b : report_.bands_)
    for (const auto& p : b->printables_) p->Bind(*this);

  // Groups follow band order, the first being the outermost. Only enabled, visible groups with an
  // expression take part.
  std::vector<ReportGroupBand*> groups;
  std::vector<ReportExpression> group_exprs;
  for (const auto& b : report_.bands_) {
    auto* g = dynamic_cast<ReportGroupBand*>(b.get());
    if (!g || !g->Enabled || !g->Visible || g->Expression.empty()) continue;
    groups.push_back(g);
    group_exprs.emplace_back(g->Expression);
    group_exprs.back().Bind([this](std::string_view q) { return Resolve(q); });
  }

  ReportRows* rows = report_.DetailRows();
  const bool empty = !rows || !rows->Active() || rows->IsEmpty();
  // An empty report without PrintIfEmpty produces no pages at all.
  if (empty && !report_.PrintIfEmpty) return;

  // Copied: a handler may be set or cleared meanwhile.
  const std::function<bool(int, bool)> progress = GlobalReportSettings().LayoutProgress;
  StartPage();
  ReportBand* detail = BandOfType(rbDetail);
  if (!empty) {
    std::vector<std::string> last(groups.size());
    bool first = true;
    auto print_footers = [&](size_t from_group) {
      // Footers are printed from the innermost group outwards, down to the group that broke.
      for (size_t i = groups.size(); i-- > from_group;) PrintBand(groups[i]->FooterBand);
    };
    for (rows->First(); !rows->Eof(); rows->Next()) {
      std::vector<std::string> now(groups.size());
      for (size_t i = 0; i < groups.size(); ++i) now[i] = group_exprs[i].Evaluate().AsString();
      // The first group whose value changed breaks, and with it every group inside it. For
      // example, with groups Country and City and only City changing, broken is 1.
      size_t broken = groups.size();
      for (size_t i = 0; i < groups.size(); ++i) {
        if (first || now[i] != last[i]) {
          broken = i;
          break;
        }
      }
      if (!first && broken < groups.size()) {
        // Footers show the group they close: step back to its last row.
        rows->Prior();
        print_footers(broken);
        rows->Next();
      }
      for (size_t i = broken; i < groups.size(); ++i) PrintBand(groups[i]);
      last = std::move(now);
      first = false;

      // A vetoed detail row is skipped entirely: it is not numbered or accumulated and reports no
      // progress.
      bool print = detail != nullptr;
      if (detail && detail->BeforePrint) detail->BeforePrint(detail, print);
      if (!print) continue;
      ++detail_no_;
      // Aggregates take in this row before the detail renders, so sums shown on the detail include
      // it.
      for (const auto& b : report_.bands_)
        for (const auto& p : b->printables_) p->Accumulate();
      BandOutput out = Render(detail);
      Place(out);
      for (const auto& p : detail->printables_)
        if (p->Enabled) p->AfterPrint();
      // Progress is reported every kLayoutProgressRows printed details. A false answer cancels the
      // layout, which Prepare turns into an empty result.
      if (detail_no_ % kLayoutProgressRows == 0 && progress && !progress(detail_no_, false)) throw LayoutCancelled{};
    }
    // All groups that are still open close after the last row.
    if (!first) print_footers(0);
  }
  PrintBand(BandOfType(rbSummary));
  EndPage(true);
  // The last page is packed before CompleteDeferred, which edits items through Replace. The final
  // progress call has its answer ignored.
  if (!out_.Pages.empty()) out_.Pages.back().Items.Pack();
  CompleteDeferred();
  if (progress) progress(detail_no_, true);
}

}  // namespace keldo
