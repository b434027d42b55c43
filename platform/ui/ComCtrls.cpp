// Tool buttons, status panels and the pages of a page control.
#include "platform/ui/ComCtrls.h"

#include <algorithm>

namespace keldo {

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  // alTop makes the parent's AlignControls stretch the bar to the full width while keeping this
  // height.
  SetAlign(alTop);
  SetHeight(29);
}

void TToolButton::UserClick() {
  // Separators and dividers take no click. A check button flips Down and tells the peer through
  // Selection before Click, so OnClick sees the new state.
  if (style_ == tbsSeparator || style_ == tbsDivider) return;
  if (style_ == tbsCheck) {
    down_ = !down_;
    Changed(TPeerProperty::Selection);
  }
  Click();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetAlign(alBottom);
  // alBottom makes the parent stretch the bar along its bottom edge at this height.
  SetHeight(19);
}

TStatusPanel& TStatusBar::Panels(int index) {
  CheckListIndex(index, PanelCount(), "Status panel");
  return panels_[static_cast<size_t>(index)];
}

TStatusPanel& TStatusBar::AddPanel(const std::string& text, int width) {
  // New panels are left-justified; the returned reference stays valid only until a later AddPanel
  // grows the vector.
  panels_.push_back({text, width, taLeftJustify});
  Changed(TPeerProperty::Items);
  return panels_.back();
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
  // Panels checks the index, so an out-of-range one throws EComponentError before anything
  // changes.
  Panels(index).Text = text;
  Changed(TPeerProperty::Items);
}

void TStatusBar::SetSimplePanel(bool value) {
  simple_panel_ = value;
  Changed(TPeerProperty::Items);
}

void TStatusBar::SetSimpleText(const std::string& text) {
  simple_text_ = text;
  Changed(TPeerProperty::Items);
}

// TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) { SetAlign(alClient); }

TTabSheet::~TTabSheet() {
  // Parent still points at the page control here, so the sheet leaves its list, and if it was
  // active the first remaining sheet takes over.
  if (TPageControl* pages = PageControl()) pages->PageRemoved(this);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

void TTabSheet::SetParent(TWinControl* parent) {
  // The old page control is read before the parent changes. A same-parent call does nothing;
  // otherwise the old control is told first, and the new one gets PageAdded only once SetParent
  // has linked the sheet.
  TPageControl* old = PageControl();
  if (parent == Parent()) return;
  if (old) old->PageRemoved(this);
  TWinControl::SetParent(parent);
  if (TPageControl* pages = PageControl()) pages->PageAdded(this);
}

int TTabSheet::PageIndex() const {
  TPageControl* pages = PageControl();
  if (!pages) return -1;
  // A linear scan of the page list; -1 when the sheet is not listed.
  for (int i = 0; i < pages->PageCount(); ++i) {
    if (pages->Pages(i) == this) return i;
  }
  return -1;
}

void TTabSheet::SetText(const std::string& text) {
  // An unchanged caption returns early, so the tabs are redrawn only on a real change.
  if (text == Text()) return;
  TWinControl::SetText(text);
  if (TPageControl* pages = PageControl()) pages->TabsChanged();
}

void TTabSheet::SetPageIndex(int index) {
  // Without a page control the index is ignored.
  if (TPageControl* pages = PageControl()) pages->MovePage(this, index);
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == tab_visible_) return;
  tab_visible_ = value;
  TPageControl* pages = PageControl();
  if (!pages) return;
  // Hiding the active tab passes activation to the first other sheet with a visible tab, searched
  // from the start; when there is none, no sheet is active.
  if (!value && pages->ActivePage() == this) {
    // The next visible tab takes over, as the original.
    TTabSheet* next = nullptr;
    for (int i = 0; i < pages->PageCount() && !next; ++i) {
      if (pages->Pages(i) != this && pages->Pages(i)->TabVisible()) next = pages->Pages(i);
    }
    pages->SetActivePage(next);
  }
  Changed(TPeerProperty::Other);
  pages->TabsChanged();
}

// TPageControl

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

TRect TPageControl::AlignRect() const {
  TRect area = ClientRect();
  // Top is capped at Bottom. Example: a client 100 high leaves sheets the rows from 24 down; a
  // client 10 high gives Top 10, an empty area.
  area.Top = std::min(kTabRowHeight, area.Bottom);
  return area;
}

TTabSheet* TPageControl::Pages(int index) const {
  CheckListIndex(index, PageCount(), "Page");
  return pages_[static_cast<size_t>(index)];
}

void TPageControl::PageAdded(TTabSheet* page) {
  pages_.push_back(page);
  // The first sheet added becomes active; later ones are hidden, so only the active sheet shows.
  if (!active_) {
    SetActivePage(page);
  } else {
    page->SetVisible(false);
  }
  Changed(TPeerProperty::Items);
}

void TPageControl::PageRemoved(TTabSheet* page) {
  auto found = std::find(pages_.begin(), pages_.end(), page);
  if (found == pages_.end()) return;
  pages_.erase(found);
  if (active_ == page) {
    // active_ is cleared first, so SetActivePage does not try to hide the removed sheet.
    active_ = nullptr;
    if (!pages_.empty()) SetActivePage(pages_.front());
  }
  Changed(TPeerProperty::Items);
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  auto found = std::find(pages_.begin(), pages_.end(), page);
  if (found == pages_.end()) return;
  pages_.erase(found);
  // The clamp uses the count after erasing. Example: with three pages, moving the first to 7
  // clamps to 2, the end of the remaining two-page list.
  index = std::clamp(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, page);
  Changed(TPeerProperty::Items);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another page control is ignored.
  if (page && page->PageControl() != this) return;
  if (page == active_) return;
  TTabSheet* old = active_;
  active_ = page;
  // The new sheet is shown and its OnShow runs before the old sheet is hidden and its OnHide runs.
  if (page) {
    page->SetVisible(true);
    if (page->OnShow) page->OnShow(page);
  }
  if (old) {
    old->SetVisible(false);
    if (old->OnHide) old->OnHide(old);
  }
  Changed(TPeerProperty::Selection);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range deactivates every sheet instead of throwing.
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

bool TPageControl::SelectPageByUser(int index) {
  // Out of range or already active returns false without any event.
  if (index < 0 || index >= PageCount() || pages_[static_cast<size_t>(index)] == active_) return false;
  bool allow = true;
  // OnChanging gets allow by reference and can set it to false to keep the current page.
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  SetActivePageIndex(index);
  if (OnChange) OnChange(this);
  return true;
}

bool TPageControl::WantsKey(Word key, TShiftState shift) const {
  // Left, Right and Ctrl+Tab are claimed by the control itself.
  return key == VK_LEFT || key == VK_RIGHT || (key == VK_TAB && shift.Contains(ssCtrl));
}

void TPageControl::DefaultKeyDown(Word key, TShiftState shift) {
  int index = ActivePageIndex();
  // Right or Ctrl+Tab go forward, wrapping to the first page; Left or Ctrl+Shift+Tab go back,
  // wrapping to the last. Example: four pages with none active (index -1): Right selects 0 and
  // Left selects 3.
  if (key == VK_RIGHT || (key == VK_TAB && shift.Contains(ssCtrl) && !shift.Contains(ssShift))) {
    SelectPageByUser(index + 1 < PageCount() ? index + 1 : 0);
  } else if (key == VK_LEFT || (key == VK_TAB && shift.Contains(ssCtrl))) {
    SelectPageByUser(index > 0 ? index - 1 : PageCount() - 1);
  }
}

}  // namespace keldo
