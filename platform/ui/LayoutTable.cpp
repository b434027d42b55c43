#include "platform/ui/LayoutTable.h"

#include <map>
#include <stdexcept>

#include "platform/ui/ComCtrls.h"

namespace keldo {

void LayoutFault(const std::string& name, const char* why) {
  throw std::logic_error("layout row " + name + ": " + why);
}

namespace {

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
    row.into.Fill(control, row.name);
    if (auto* container = dynamic_cast<TWinControl*>(control)) made[row.name] = container;
  }
}

TControl* MakeTabSheet(const LayoutContext& context, const LayoutRow& row, TWinControl* parent) {
  auto* pages = dynamic_cast<TPageControl*>(parent);
  if (!pages) LayoutFault(row.name, "a tab sheet outside a page control");
  auto* sheet = MakeControl<TTabSheet>(context.owner, nullptr, row.name);
  sheet->SetPageControl(pages);
  return sheet;
}

}  // namespace keldo
