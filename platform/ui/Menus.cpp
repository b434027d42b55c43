// Menu trees and shortcut lookup.
#include "platform/ui/Menus.h"

#include "platform/ui/Forms.h"

#include <algorithm>

namespace keldo {

// An item starts with no parent and no sub-items; placing it in a tree is left to Add or Insert,
// which are separate from its owner.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// Sub-items are taken from the back, and each one's parent_ is cleared before it is freed, so that
// its own destructor does not erase it from this vector while the loop empties it. A sub-item that
// is already being destroyed is only unlinked.
TMenuItem::~TMenuItem() {
  // Sub-items go with their item, as in the original, whoever owns them.
  while (!items_.empty()) {
    TMenuItem* last = items_.back();
    items_.pop_back();
    last->parent_ = nullptr;
    if (!last->Destroying()) last->Free();
  }
  if (parent_) {
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The parent is still linked to its root, so Changed still reaches the menu and its peer hears
    // of the removal.
    parent_->Changed();
  }
}

void TMenuItem::SetCaption(const std::string& caption) { if (StoreChanged(caption_, caption)) Changed(); }

void TMenuItem::SetHint(const std::string& hint) { hint_ = hint; }

void TMenuItem::SetShortCut(TShortCut shortcut) { if (StoreChanged(shortcut_, shortcut)) Changed(); }

void TMenuItem::SetEnabled(bool enabled) { if (StoreChanged(enabled_, enabled)) Changed(); }

void TMenuItem::SetVisible(bool visible) { if (StoreChanged(visible_, visible)) Changed(); }

void TMenuItem::SetChecked(bool checked) { if (StoreChanged(checked_, checked)) Changed(); }

TMenuItem* TMenuItem::Items(int index) const {
  CheckListIndex(index, Count(), "Menu");
  return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  // An item is never in two lists: it leaves any parent first, this one included. Example:
  // Insert(5, x) on a parent whose 3 items include x removes x, leaving 2, and then appends x at
  // index 2.
  if (item->parent_) item->parent_->Remove(item);
  // The clamp comes after the removal because Count may have dropped.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto found = std::find(items_.begin(), items_.end(), item);
  // An item that is not a sub-item is ignored and sends no notice.
  if (found == items_.end()) return;
  items_.erase(found);
  item->parent_ = nullptr;
  Changed();
}

TMenu* TMenuItem::Menu() const {
  // Only the root item carries menu_, so an item in a tree not under a menu gives null, and its
  // changes reach no peer.
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortcut) {
  for (TMenuItem* item : items_) {
    // Skipping a disabled item also skips all of its sub-items, so a disabled parent blocks its
    // children's shortcuts. Visibility is not checked, so hidden items still match.
    if (!item->enabled_) continue;
    // Items are tried in pre-order, so the first match found wins. A separator (caption "-") never
    // matches itself, but its sub-items are still searched.
    if (item->shortcut_ == shortcut && !item->IsLine()) return item;
    if (TMenuItem* inner = item->FindShortCut(shortcut)) return inner;
  }
  return nullptr;
}

bool TMenuItem::SetTextProperty(const std::string& property, const std::string& value) {
  if (property == "Caption") {
    SetCaption(value);
    return true;
  }
  if (property == "Hint") {
    SetHint(value);
    return true;
  }
  // Property names other than these two go to the base, which decides the result.
  return TComponent::SetTextProperty(property, value);
}

std::optional<std::string> TMenuItem::TextProperty(const std::string& property) const {
  if (property == "Caption") return caption_;
  if (property == "Hint") return hint_;
  return TComponent::TextProperty(property);
}

void TMenuItem::Changed() {
  if (TMenu* menu = Menu()) menu->ItemChanged();
}

// The root item is owned by the menu, and menu_ on it is what lets Menu() find this menu from any
// item below it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) { items_->menu_ = this; }

TMenu::~TMenu() {
  // The root item is owned by this menu and goes with DestroyComponents;
  // detach it first so that its sub-items do not report to a menu being
  // destroyed.
  items_->menu_ = nullptr;
  peer_.reset();
}

bool TMenu::IsShortCut(Word key, TShiftState shift) {
  TShortCut shortcut = keldo::ShortCut(key, shift);
  // A shortcut of 0 would match every item left without a shortcut, whose shortcut_ defaults to 0.
  if (shortcut == 0) return false;
  TMenuItem* item = items_->FindShortCut(shortcut);
  if (!item) return false;
  item->Click();
  // True means an item was found, even when it has no OnClick.
  return true;
}

void TMenu::CreatePeer() {
  // A backend that gives no peer is asked again on a later call.
  if (!peer_) peer_ = Application().Backend().CreateMenuPeer(*this);
}

void TMenu::ItemChanged() {
  if (peer_) peer_->Changed();
}

TMenuItem* MakeMenuItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                        TShortCut shortcut) {
  auto* item = new TMenuItem(owner);
  if (!name.empty()) item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortcut);
  if (parent) parent->Add(item);
  return item;
}

}  // namespace keldo
