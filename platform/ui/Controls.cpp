// TControl and TWinControl: parent links, state with peer notification, tab
// order, focus requests (the focus move itself is the form's) and alignment.
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace keldo {

TCustomForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  const TControl* top = control;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Font changes reach the peer as a Font property change.
  font_.OnChange = [this] { Changed(TPeerProperty::Font); };
}

TControl::~TControl() {
  // The peer goes first, then the popup menu's notification link and the parent's list, so neither
  // keeps a pointer to this control.
  DestroyPeer();
  if (popup_menu_) popup_menu_->RemoveFreeNotification(this);
  if (parent_) parent_->RemoveControl(this);
}

TCustomForm* TControl::ParentForm() const { return GetParentForm(this); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // Refuses a parent that lies inside this control, which would turn the parent chain into a loop.
  if (auto* self = dynamic_cast<TWinControl*>(this); self && parent && self->ContainsControl(parent)) {
    throw EInvalidOperation("A control cannot be placed inside one of its own children");
  }
  if (parent_) {
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
      // A windowed control's form is told before it leaves the tree, while ParentForm can still
      // reach the form through the chain.
      if (TCustomForm* form = ParentForm(); form && form != this) form->ControlGone(self);
    }
    TWinControl* old = parent_;
    old->RemoveControl(this);
    // The old parent realigns only when this control took part in alignment.
    if (align_ != alNone) old->AlignControls();
  }
  if (parent) parent->InsertControl(this);
  Changed(TPeerProperty::Parent);
  // When the new parent already has its peers, this control gets its own at once: a windowed
  // control together with all its children, any other only its own.
  if (parent && parent->HandleAllocated()) {
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
      self->HandleNeeded();
    } else {
      CreatePeer();
    }
  }
  if (parent && align_ != alNone) parent->AlignControls();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Unchanged bounds return early, so AlignControls setting a control to where it already is
  // causes no peer update.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TPeerProperty::Bounds);
  // Realigns the parent; while that parent is aligning, its aligning_ flag makes this nested call
  // return at once.
  if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::SetText(const std::string& text) { SetPeerProperty(text_, text, TPeerProperty::Text); }

void TControl::SetHint(const std::string& hint) { SetPeerProperty(hint_, hint, TPeerProperty::Hint); }

// Visible counts only when every parent up the chain shows; with no parent the result is false.
bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
  // Peers of this control and of all its descendants learn the new showing state.
  ShowingChangedNotify();
  if (parent_ && align_ != alNone) parent_->AlignControls();
  if (!visible) {
    // A hidden control gives up the focus through its form.
    if (TCustomForm* form = ParentForm(); form && form != this) form->DefocusControl(this);
  }
}

void TControl::ShowingChangedNotify() {
  if (peer_) peer_->ShowingChanged(Showing());
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    // Recurses through windowed children, so a whole subtree updates when a container is shown or
    // hidden.
    for (int i = 0; i < self->ControlCount(); ++i) self->Controls(i)->ShowingChangedNotify();
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
  Changed(TPeerProperty::Enabled);
  if (!enabled) {
    // A disabled control gives up the focus through its form, as a hidden one does.
    if (TCustomForm* form = ParentForm(); form && form != this) form->DefocusControl(this);
  }
}

void TControl::SetColor(TColor color) { SetPeerProperty(color_, color, TPeerProperty::Color); }

void TControl::SetCursor(TCursor cursor) { SetPeerProperty(cursor_, cursor, TPeerProperty::Cursor); }

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popup_menu_) return;
  // Refer moves the free notification from the old menu to the new one, so Notification clears
  // popup_menu_ when that menu is freed.
  Refer(popup_menu_, menu);
  Changed(TPeerProperty::Other);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popup_menu_) popup_menu_ = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Invalidate() {
  if (peer_) peer_->Invalidate();
}

bool TControl::SetTextProperty(const std::string& property, const std::string& value) {
  // Caption and Text set the same field; any other name falls back to the base, which returns
  // false.
  if (property == "Caption" || property == "Text") {
    SetText(value);
    return true;
  }
  if (property == "Hint") {
    SetHint(value);
    return true;
  }
  return TComponent::SetTextProperty(property, value);
}

std::optional<std::string> TControl::TextProperty(const std::string& property) const {
  if (property == "Caption" || property == "Text") return text_;
  if (property == "Hint") return hint_;
  return TComponent::TextProperty(property);
}

void TControl::Changed(TPeerProperty property) {
  if (peer_) peer_->PropertyChanged(property);
}

void TControl::CreatePeer() {
  // The backend is asked once; it may return no peer, and then Created is not called.
  if (peer_) return;
  peer_ = Application().Backend().CreatePeer(*this);
  if (peer_) peer_->Created();
}

void TControl::DestroyPeer() {
  if (!peer_) return;
  // peer_ is emptied before Destroying runs, so a Changed call reached from inside it finds no
  // peer.
  auto peer = std::move(peer_);
  peer->Destroying();
}

// TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // The form forgets this control before its children are freed.
  if (TCustomForm* form = ParentForm(); form && form != this) form->ControlGone(this);
  // Children are freed while their Parent still links to this control.
  DestroyChildControls();
  if (TWinControl* parent = Parent()) {
    // Leaves the parent's tab list while this is still a whole TWinControl; TControl's destructor
    // later takes it off the parent's control list.
    auto& tabs = parent->tab_list_;
    tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
  }
}

void TWinControl::DestroyChildControls() {
  // The original frees a container's controls with it, whoever owns them;
  // each one leaves its owner's list as it goes.
  while (!controls_.empty()) {
    TControl* last = controls_.back();
    // A child already being freed is only unlinked: Free on it would return at once, leave it on
    // the list, and the loop would never end.
    if (last->Destroying()) {
      controls_.pop_back();
      last->SetParentField(nullptr);
      continue;
    }
    // The child's destructor calls RemoveControl, which takes it off controls_, so the loop moves
    // on.
    last->Free();
  }
}

TControl* TWinControl::Controls(int index) const {
  CheckListIndex(index, ControlCount(), "Control");
  return controls_[static_cast<size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // Walks up from the given control, so a control counts as containing itself.
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c == this) return true;
  }
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  // Only windowed controls join the tab order, appended last.
  if (auto* win = dynamic_cast<TWinControl*>(control)) tab_list_.push_back(win);
  control->SetParentField(this);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // The control may be a TWinControl past its own destructor: compare
  // addresses through the stored TWinControl pointers' base.
  tab_list_.erase(std::remove_if(tab_list_.begin(), tab_list_.end(),
                                 [control](TWinControl* w) { return static_cast<TControl*>(w) == control; }),
                  tab_list_.end());
  control->SetParentField(nullptr);
}

void TWinControl::SetTabStop(bool value) { SetPeerProperty(tab_stop_, value, TPeerProperty::TabOrder); }

int TWinControl::TabOrder() const {
  TWinControl* parent = Parent();
  if (!parent) return -1;
  const auto& tabs = parent->tab_list_;
  auto found = std::find(tabs.begin(), tabs.end(), this);
  return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

void TWinControl::SetTabOrder(int order) {
  TWinControl* parent = Parent();
  if (!parent) return;
  auto& tabs = parent->tab_list_;
  tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
  // Example: with tabs A, B and C, moving A to order 5 clamps to 2 after erasing, giving B, C, A.
  int at = std::clamp(order, 0, static_cast<int>(tabs.size()));
  tabs.insert(tabs.begin() + at, this);
  Changed(TPeerProperty::TabOrder);
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = ParentForm();
  if (!form) return false;
  // Every control from this one up to, but not including, the form must be visible and enabled;
  // the form's own state is checked last.
  for (const TControl* c = this; c && c != form; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return form->Visible() && form->Enabled();
}

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  if (!form) throw EInvalidOperation(CannotFocusText());
  // Focusing the form itself clears the focused control instead of naming one.
  if (form == this) {
    form->FocusControl(nullptr);
    return;
  }
  if (!CanFocus()) throw EInvalidOperation(CannotFocusText());
  form->FocusControl(this);
}

bool TWinControl::Focused() const {
  TCustomForm* form = ParentForm();
  // The form is never reported as focused, and nothing is focused while the form is hidden.
  return form && form != this && form->Visible() && form->focused_ == this;
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> list;
  // Depth first: each windowed child is followed by its own children's order, so a panel's
  // controls come right after the panel.
  for (TWinControl* control : tab_list_) {
    list.push_back(control);
    auto inner = control->TabOrderList();
    list.insert(list.end(), inner.begin(), inner.end());
  }
  return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool check_tab_stop,
                                          bool check_parent) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  int count = static_cast<int>(list.size());
  auto found = std::find(list.begin(), list.end(), current);
  // A current control not in the list starts just before the first entry going forward, or just
  // after the last going back, so the first step lands on the first or last entry.
  int index = found == list.end() ? (forward ? count - 1 : 0) : static_cast<int>(found - list.begin());
  // At most count steps, so current itself is the last candidate tried.
  for (int step = 0; step < count; ++step) {
    // Wraps both ways. Example: five entries, going back from 0 gives (0 + 5 - 1) % 5 = 4.
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    TWinControl* candidate = list[static_cast<size_t>(index)];
    if (candidate->CanFocus() && (!check_tab_stop || candidate->TabStop()) &&
        (!check_parent || candidate->Parent() == this)) {
      return candidate;
    }
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool check_tab_stop) {
  // Without the tab stop check, only direct children of this control are candidates.
  if (TWinControl* next = FindNextControl(current, forward, check_tab_stop, !check_tab_stop)) next->SetFocus();
}

void TWinControl::HandleNeeded() {
  handle_allocated_ = true;
  CreatePeersRecursively();
}

void TWinControl::CreatePeersRecursively() {
  handle_allocated_ = true;
  // The container's peer is created before its children's, and HandleCreated runs only after all
  // of them.
  CreatePeer();
  for (TControl* child : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(child)) {
      win->CreatePeersRecursively();
    } else {
      child->CreatePeer();
    }
  }
  HandleCreated();
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(Char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // Children are realigned only when width or height changed, not on a move.
  bool resized = width != Width() || height != Height();
  TControl::SetBounds(left, top, width, height);
  if (resized) AlignControls();
}

void TWinControl::AlignControls() {
  // The flag stops re-entry, since placing a child calls SetBounds, which calls AlignControls on
  // this parent again; Reset clears it on every exit, including an exception.
  if (aligning_) return;
  aligning_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{aligning_};
  TRect area = AlignRect();
  // Sizes are clamped to 0 when aligned controls take more than the area.
  auto place = [](TControl* c, int l, int t, int w, int h) { c->SetBounds(l, t, std::max(w, 0), std::max(h, 0)); };
  // Top and bottom take the full width first, then left and right take the height that remains,
  // then client controls fill the rest. Example: a 100 by 80 area with a 20-high top bar and a
  // 30-wide left panel gives the panel 30 by 60 at (0,20) and the client 70 by 60 at (30,20).
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      // Hidden controls take no room, and within a pass controls go in list order.
      if (!c->Visible() || c->Align() != pass) continue;
      switch (pass) {
        case alTop:
          place(c, area.Left, area.Top, area.Width(), c->Height());
          area.Top += c->Height();
          break;
        case alBottom:
          place(c, area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
          area.Bottom -= c->Height();
          break;
        case alLeft:
          place(c, area.Left, area.Top, c->Width(), area.Height());
          area.Left += c->Width();
          break;
        case alRight:
          place(c, area.Right - c->Width(), area.Top, c->Width(), area.Height());
          area.Right -= c->Width();
          break;
        case alClient:
          // The area is not reduced, so several client controls all get the same remaining
          // rectangle.
          place(c, area.Left, area.Top, area.Width(), area.Height());
          break;
        case alNone:
          break;
      }
    }
  }
}

}  // namespace keldo
