// Menus: a tree of TMenuItem under a TMainMenu (a form's Menu) or a
// TPopupMenu (any control's PopupMenu, or the form's own). Menu items are
// components of the window that lays them out; the tree only links them.
// Shortcuts work while an item and its parents are enabled, also when the
// item is hidden, as in the original.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Classes.h"
#include "platform/ui/Keys.h"

namespace keldo {

class TMenu;

class TMenuItem : public TComponent {
  KELDO_CLASS(TMenuItem, TComponent)
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsLine() const { return caption_ == "-"; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut shortcut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // Sub-items in order.
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  TMenu* Menu() const;  // the menu at the root of the tree

  // Fires OnClick when the item is enabled.
  virtual void Click();
  // The enabled item (and enabled parents) with the shortcut, at any depth.
  TMenuItem* FindShortCut(TShortCut shortcut);

  bool SetTextProperty(const std::string& property, const std::string& value) override;
  std::optional<std::string> TextProperty(const std::string& property) const override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  void Changed();
  std::string caption_;
  std::string hint_;
  TShortCut shortcut_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on the root item only
  std::vector<TMenuItem*> items_;
};

// What a desktop backend shows of a menu; told whenever an item changes.
class TMenuPeer {
 public:
  virtual ~TMenuPeer() = default;
  virtual void Changed() = 0;
};

class TMenu : public TComponent {
  KELDO_CLASS(TMenu, TComponent)
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  // The root: its sub-items are the menu's items.
  TMenuItem* Items() const { return items_; }
  // Clicks the item with the shortcut; true when one was found.
  bool IsShortCut(Word key, TShiftState shift);

  TMenuPeer* Peer() const { return peer_.get(); }
  void SetPeer(std::unique_ptr<TMenuPeer> peer) { peer_ = std::move(peer); }
  // The backend's peer (CreateMenuPeer), when it gives one and there is none.
  void CreatePeer();
  void ItemChanged();

 private:
  TMenuItem* items_;
  std::unique_ptr<TMenuPeer> peer_;
};

class TMainMenu : public TMenu {
  KELDO_CLASS(TMainMenu, TMenu)
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
  KELDO_CLASS(TPopupMenu, TMenu)
  using TMenu::TMenu;
  bool AutoPopup() const { return auto_popup_; }
  void SetAutoPopup(bool value) { auto_popup_ = value; }
  // The component whose pop-up request showed the menu last.
  TComponent* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* component) { popup_component_ = component; }
  TNotifyEvent OnPopup;

 private:
  bool auto_popup_ = true;
  TComponent* popup_component_ = nullptr;
};

// Creates a menu item owned by `owner` under `parent` (a menu's Items() or
// another item), as a layout does.
TMenuItem* MakeMenuItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                        const std::string& caption, TShortCut shortcut = 0);

}  // namespace keldo
