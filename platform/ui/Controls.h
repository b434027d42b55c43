// Controls: TControl (position, text, colour, font, visibility, enabled
// state, clicks), TWinControl (children, tab order, focus, keys) and the
// peer seam through which a desktop backend gives them real windows.
//
// The model is the one source of state and behaviour. A peer only shows it:
// the model tells the peer what changed, and the peer feeds user input back
// through the same calls a test makes (UserClick, SetFocus, DeliverKey,
// SetText). Without a peer every behaviour runs the same.
//
// Focus: each form knows its focused control. Moving the focus runs the exit
// handling of the controls being left (innermost first) and then the enter
// handling of the controls being entered (outermost first). An exception
// from an exit handler refuses the move: the focus stays where it was and
// the exception goes on to the caller.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Classes.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

namespace keldo {

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;  // controls use bsNone and bsSingle

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crNo = -12;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crHandPoint = -21;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;

// What a peer is told has changed; it reads the new state from the model.
enum class TPeerProperty {
  Bounds,
  Text,  // Caption and Text are one property, as the original's
  Enabled,
  ReadOnly,
  Color,
  Font,
  Hint,
  Parent,
  TabOrder,
  Items,      // lists: combo box items, radio group items, memo lines, status panels
  Selection,  // ItemIndex, Checked, ActivePage, caret and selection of an edit
  Picture,
  Cursor,
  Window,  // form attributes: border, icons, position, window state
  Other,
};

// A control's window on a desktop. Created by the application's backend
// when the control's form gets its window (shown, or HandleNeeded), freed
// with the control or when the backend is replaced.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;
  // The model finished attaching the peer; the peer reads the whole state.
  virtual void Created() {}
  // The control is about to go; the peer releases its window.
  virtual void Destroying() {}
  virtual void PropertyChanged(TPeerProperty property) = 0;
  // Showing changed: the control and all its parents are visible, or not.
  virtual void ShowingChanged(bool showing) = 0;
  virtual void FocusChanged(bool focused) = 0;
  // A self-painting control needs painting: the peer calls
  // control.PaintControl with a canvas on its device.
  virtual void Invalidate() {}
};

class TControl : public TComponent {
  KELDO_CLASS(TControl, TComponent)
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control sits on (the top of its parent chain), or nullptr.
  TCustomForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
  TRect ClientRect() const { return Rect(0, 0, width_, height_); }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  void SetClientWidth(int value) { SetWidth(value); }
  void SetClientHeight(int value) { SetHeight(value); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Caption and Text are the same text, as in the original.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);
  // What the user sees of the text: the text itself, unless the control
  // paints something else while it does not have the focus (a numeric
  // edit paints its value). Desktops show it; scripts and tests read it.
  virtual std::string ShownText() const { return text_; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to a visible form.
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_.Assign(font); }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Fires OnClick. Buttons add their own effects (a button's modal result).
  virtual void Click();
  virtual void DblClick();
  // What a user's click does: a check box toggles, a radio button checks
  // itself, anything else clicks. Peers and the test driver call this.
  virtual void UserClick() { Click(); }

  // Self-painting controls draw here; the default draws nothing.
  virtual void PaintControl(TCanvas& canvas) {}
  void Invalidate();
  void Repaint() { Invalidate(); }
  void Refresh() { Invalidate(); }

  bool SetTextProperty(const std::string& property, const std::string& value) override;
  std::optional<std::string> TextProperty(const std::string& property) const override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // The peer seam.
  TControlPeer* Peer() const { return peer_.get(); }
  bool HasPeer() const { return peer_ != nullptr; }
  // Creates the peer through the backend when the backend has one to give.
  void CreatePeer();
  void DestroyPeer();

 protected:
  friend class TWinControl;
  void Changed(TPeerProperty property);
  // Stores a property and tells the peer when it changed.
  template <class T, class V>
  void SetPeerProperty(T& field, V&& value, TPeerProperty property) {
    if (StoreChanged(field, std::forward<V>(value))) Changed(property);
  }
  void ShowingChangedNotify();
  void Notification(TComponent* component, TOperation operation) override;
  // For TWinControl: attach without the checks of SetParent.
  void SetParentField(TWinControl* parent) { parent_ = parent; }
  // Initial state of classes whose default differs (forms start hidden).
  void InitVisible(bool visible) { visible_ = visible; }
  void InitColor(TColor color) { color_ = color; }
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}

 private:
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  std::string text_;
  std::string hint_;
  bool show_hint_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = crDefault;
  TPopupMenu* popup_menu_ = nullptr;
  std::unique_ptr<TControlPeer> peer_;
};

// A control without a window of its own: labels, speed buttons, bevels. It
// never takes the focus.
class TGraphicControl : public TControl {
  KELDO_CLASS(TGraphicControl, TControl)
  using TControl::TControl;
};

// Where a control's caret and selection stand, in characters, with the
// text they stand in; `held` is false for a control without a caret.
struct TCaretSpot {
  bool held = false;
  std::string text;
  int start = 0;
  int length = 0;
};

class TWinControl : public TControl {
  KELDO_CLASS(TWinControl, TControl)
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Child controls in insertion order.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;  // a child at any depth, or itself

  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool value);
  // Position among the windowed siblings; setting it moves the control there.
  int TabOrder() const;
  void SetTabOrder(int order);

  // Visible and enabled up the parent chain, on a visible, enabled form.
  virtual bool CanFocus() const;
  // Moves the focus here. EInvalidOperation when it cannot take the focus;
  // an exception from an exit handler refuses the move and goes on.
  void SetFocus();
  bool Focused() const;

  // The next windowed control after `current` in the tab order of this
  // container's descendants (wrapping), or nullptr.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool check_tab_stop,
                               bool check_parent) const;
  // Focuses the next control as the dialog manager's next-control message.
  void SelectNext(TWinControl* current, bool forward, bool check_tab_stop);
  // The windowed descendants in tab order (each container before its own).
  std::vector<TWinControl*> TabOrderList() const;

  // The window of the control; peers are created on a desktop backend.
  bool HandleAllocated() const { return handle_allocated_; }
  void HandleNeeded();

  // The control wants the key for itself instead of the dialog handling
  // (Tab moving the focus, Enter clicking the default button, arrows).
  virtual bool WantsKey(Word key, TShiftState shift) const { return false; }

  // Key handling of the control itself, after the form's preview; see
  // DeliverKey in Forms.h for the whole order. KeyDown and KeyPress fire the
  // events; a key set to 0 stops. The defaults then let the control act
  // (an edit inserts the character).
  virtual void KeyDown(Word& key, TShiftState shift);
  virtual void KeyPress(Char& key);
  virtual void KeyUp(Word& key, TShiftState shift);
  virtual void DefaultKeyDown(Word key, TShiftState shift) {}
  virtual void DefaultKeyPress(Char key) {}

  // Focus entry and exit; fire OnEnter and OnExit. An exit that raises
  // refuses the focus change.
  virtual void DoEnter();
  virtual void DoExit();
  // The focus came to the control that already holds it: code focused it
  // again, or its own exit handling took it back (a refused value's
  // message, then the focus into the field). No enter event fires; an edit
  // selects its text as on entering, so that typing replaces it.
  virtual void FocusReturned() {}
  // Runs before the exit handling when the focus leaves: a data-aware
  // control writes its pending text into its field here.
  virtual void FlushPendingEdit() {}
  // The caret and selection as they stand, and put back as a returning
  // focus leaves them: a memo showing the same text gets them back, an
  // edit selecting its text on entering (or showing another text) gets
  // it whole selected. Nothing for a control without a caret.
  virtual TCaretSpot CaretSpot() const { return {}; }
  virtual void PutCaretSpot(const TCaretSpot& spot) {}

  // A user's click focuses the control first (buttons, edits, lists).
  virtual bool FocusOnClick() const { return false; }
  // The user picks item `index` of a list control (combo box, radio group,
  // look-up list, page); false when the control has no such item.
  virtual bool UserSelect(int index) { return false; }
  // Dialog keys (Enter, Esc) offered to every control of the form before
  // the key handling; true when the control acted on the key.
  virtual bool DialogKey(Word key, TShiftState shift) { return false; }

  // Lays out the aligned children (top, bottom, left, right, then client)
  // in AlignRect: the client area less what the control draws itself there.
  void AlignControls();
  virtual TRect AlignRect() const { return ClientRect(); }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void DestroyChildControls();
  friend class TControl;
  friend class TCustomForm;

 private:
  void CreatePeersRecursively();
  // The control and its children have their peers (when the backend gives
  // them): what else shows with the window gets its own now.
  virtual void HandleCreated() {}
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tab_list_;
  bool tab_stop_ = false;
  bool handle_allocated_ = false;
  bool aligning_ = false;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl {
  KELDO_CLASS(TCustomControl, TWinControl)
  using TWinControl::TWinControl;
};

// Creates a control owned by `owner` with its parent and name set, as a
// layout does: auto* B_Sair = MakeControl<TSpeedButton>(this, ToolBar1, "B_Sair").
template <class T>
T* MakeControl(TComponent* owner, TWinControl* parent, const std::string& name) {
  T* control = new T(owner);
  if (!name.empty()) control->SetName(name);
  if (parent) control->SetParent(parent);
  return control;
}

// The controls of a class that share a control's parent, the control left
// out: a group of radio or speed buttons.
template <class T>
std::vector<T*> SiblingsOf(const TControl* control) {
  std::vector<T*> siblings;
  if (TWinControl* parent = control->Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* other = dynamic_cast<T*>(parent->Controls(i));
      if (other && other != control) siblings.push_back(other);
    }
  }
  return siblings;
}

// The form a control sits on, or nullptr.
TCustomForm* GetParentForm(const TControl* control);

}  // namespace keldo
