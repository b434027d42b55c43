/*
 * Builds a window's controls from rows of data. BuildLayout takes the rows in order. Each row's
 * kind function makes its control on a parent found among containers already made, the context's
 * root, or the owner's existing components. BuildLayout then sets bounds or alignment and the
 * shared properties, and stores the control in the window's member. LayoutLine turns one form line
 * into rows, placing each control a fixed gap right of the one before, and LayoutTable joins
 * entries in written order. Any table fault throws std::logic_error naming the row.
 */
#include "platform/ui/LayoutTable.h"

#include <map>
#include <stdexcept>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

void LayoutFault(const std::string& name, const char* why) {
  throw std::logic_error("layout row " + name + ": " + why);
}

namespace {

// The lookup order is: no parent means the root, then earlier rows, then components the owner
// already has.
TWinControl* ParentOf(const LayoutContext& context, const LayoutRow& row,
                      const std::map<std::string, TWinControl*>& made) {
  if (!row.parent) return context.root;
  if (auto found = made.find(row.parent); found != made.end()) return found->second;
  if (auto* own = dynamic_cast<TWinControl*>(context.owner->FindComponent(row.parent))) return own;
  LayoutFault(row.name, "its parent is no control made before it");
}

void Size(TControl& control, const LayoutRow& row) {
  const LayoutBounds& b = row.bounds;
  switch (row.options.align) {
    case alNone:
      // All-zero bounds keep the kind's own size; any non-zero value sets all four, so the zero
      // ones become 0.
      if (b.left || b.top || b.width || b.height) control.SetBounds(b.left, b.top, b.width, b.height);
      break;
    case alTop:
    case alBottom:
      control.SetAlign(row.options.align);
      control.SetHeight(b.height);
      break;
    case alLeft:
    case alRight:
      control.SetAlign(row.options.align);
      control.SetWidth(b.width);
      break;
    default:
      // alClient and any other alignment ignore the bounds.
      control.SetAlign(row.options.align);
      break;
  }
}

}  // namespace

void BuildLayout(const LayoutContext& context, std::span<const LayoutRow> rows) {
  std::map<std::string, TWinControl*> made;
  for (const LayoutRow& row : rows) {
    TControl* control = row.kind(context, row, ParentOf(context, row, made));
    Size(*control, row);
    const LayoutOptions& o = row.options;
    if (*row.caption) control->SetCaption(row.caption);
    if (*o.hint) control->SetHint(o.hint);
    if (o.enabled) control->SetEnabled(*o.enabled);
    if (o.visible) control->SetVisible(*o.visible);
    // Fill faults when the member's class differs from the made control's.
    row.into.Fill(control, row.name);
    // Only containers are recorded, so a later row that names a label as its parent faults in
    // ParentOf.
    if (auto* container = dynamic_cast<TWinControl*>(control)) made[row.name] = container;
  }
}

namespace {
// An edit and its look-up button are 21 pixels tall and stand 3 above the
// texts beside them; a caption is 13 tall. Fields stand 4 apart, the button
// 2 from its field and 5 from the text after it.
constexpr int kBoxHeight = 21, kBoxRaise = 3, kCaptionHeight = 13;
constexpr int kFieldGap = 4, kButtonGap = 2, kAfterButtonGap = 5;
}  // namespace

LayoutLine::LayoutLine(const char* parent, const LayoutColumns& columns, int top, const char* caption_name,
                       const char* caption, LayoutSlot caption_into)
    : columns_(columns), top_(top) {
  // The caption label sits at the line's top in the caption column; every later row of the line
  // takes its parent from this row.
  rows_.push_back({Kind<TLabel>, caption_name, parent, "",
                   {columns.caption_left, top, columns.caption_width, kCaptionHeight}, caption, caption_into});
}

LayoutLine& LayoutLine::Add(const LayoutPart& part, int gap, int top, int height) {
  // The first control starts at field_left and each later one at right_ + gap. With field_left
  // 100: a 60-wide field spans 100..160, the look-up button starts at 162 and ends at 183, and a
  // text follows at 188.
  const int left = placed_ ? right_ + gap : columns_.field_left;
  rows_.push_back({part.kind, part.name, rows_.front().parent, part.field, {left, top, part.width, height},
                   part.caption, part.into, part.options});
  right_ = left + part.width;
  placed_ = true;
  return *this;
}

LayoutLine& LayoutLine::Field(const LayoutPart& part) {
  // An edit stands 3 above the line and is 21 tall unless its part sets a height.
  Add(part, after_button_ ? kAfterButtonGap : kFieldGap, top_ - kBoxRaise, part.height ? part.height : kBoxHeight);
  after_button_ = false;
  return *this;
}

LayoutLine& LayoutLine::LookUp(const char* name, LayoutSlot into, LayoutOptions options) {
  // A button needs a control before it to stand beside.
  if (!placed_) LayoutFault(name, "a look-up button without its field");
  Add({Kind<TSpeedButton>, name, "", kBoxHeight, "...", into, options}, kButtonGap, top_ - kBoxRaise, kBoxHeight);
  after_button_ = true;
  return *this;
}

LayoutLine& LayoutLine::Text(const LayoutPart& part) {
  // A text stands at the line's top, as tall as the columns' text height unless its part says
  // otherwise.
  Add(part, after_button_ ? kAfterButtonGap : kFieldGap, top_, part.height ? part.height : columns_.text_height);
  after_button_ = false;
  return *this;
}

std::vector<LayoutRow> LayoutTable(std::initializer_list<LayoutEntry> entries) {
  std::vector<LayoutRow> rows;
  for (const LayoutEntry& entry : entries) rows.insert(rows.end(), entry.Rows().begin(), entry.Rows().end());
  return rows;
}

TControl* MakeTabSheet(const LayoutContext& context, const LayoutRow& row, TWinControl* parent) {
  auto* pages = dynamic_cast<TPageControl*>(parent);
  if (!pages) LayoutFault(row.name, "a tab sheet outside a page control");
  // The sheet is made without a parent; SetPageControl attaches it to the page control as a page.
  auto* sheet = MakeControl<TTabSheet>(context.owner, nullptr, row.name);
  sheet->SetPageControl(pages);
  return sheet;
}

}  // namespace keldo
