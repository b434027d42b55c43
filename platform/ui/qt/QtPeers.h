// The Qt widget peers of the window model's controls (internal to ui_qt).
//
// A peer owns one outer widget; the widget's Qt parent is the child area of
// the parent control's peer, so widgets die with their parents as Qt wants,
// and a peer that goes first deletes its own widget. The model stays the one
// source of state: a peer reads the control whenever the model says
// something changed, and hands user input back as the calls the test driver
// makes (DeliverKey, DeliverChar, SetFocus, UserClick, SelectByUser...),
// each run through RunInput so that what a handler raises goes to the
// application's exception handling and the modal loop checks its result
// afterwards.
//
// Focus: widgets never take the focus on their own (Qt::NoFocus); the
// model's focus moves, and the peer of the control that has it focuses its
// widget. A click on a control that takes the focus asks the model first; a
// refused move swallows the click and the focus stays where the model kept it.
//
// Keys: every widget of a peer filters its key events and delivers them to
// its form, which runs the model's order (menu shortcuts, dialog keys, key
// preview, the control's own handling). Qt's own shortcuts never fire: the
// shortcut-override events are accepted, so the key arrives as a key press.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"

class QPainter;
#include <QMenuBar>
#include <QMenu>

class QScrollArea;

namespace keldo {

// Text and colour conversions.
inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }
QColor ToQColor(TColor color);
// The shape of a cursor the model names (hour glass, SQL wait, hand, I-beam,
// no); none for the default and any other.
std::optional<Qt::CursorShape> ShapeOf(TCursor cursor);
// Paints the colour behind an entry's text (an edit's, a combo box's).
void SetEntryColor(QWidget* widget, TColor color);
// Text of a disabled control: the desktop's gray text, whatever the font says.
QColor DisabledTextColor();
// Gives the widget's text roles (window text, text, button text) the
// model's font colour, or the gray text when the control is disabled. As
// in the original, a control looks disabled when it is disabled itself, not
// when only its container is (a disabled group's figures stay readable),
// though Qt then still draws its frame as disabled.
void SetTextPalette(QWidget* widget, TColor color, bool enabled);
// The colour to draw a control's text in by hand: its font colour, or the
// gray text when the control itself is disabled.
QColor TextColor(const TControl& control, TColor color);
QFont ToQFont(const TFont& font);
// The caption without its accelerator marks ("&Sair" -> "Sair", "&&" -> "&").
QString PlainCaption(const std::string& caption);
// The short part of a hint ("short|long").
QString ShortHint(const std::string& hint);
// A picture's bytes as an image; a bitmap's bottom-left colour becomes
// transparent when `transparent_bitmap` (glyphs and transparent images).
QImage DecodePicture(const TPicture& picture, bool transparent_bitmap);

// A window's frame moved (and made smaller when it is larger) so that it
// lies inside `area`, a screen's free area.
QRect FitInside(QRect frame, const QRect& area);
// Whether windows are made to fit this screen: every real one; the
// offscreen platform's only with KELDO_FIT_OFFSCREEN set (its screen is
// nobody's, so there windows keep their size).
bool FitsOnThisScreen();
// A Qt key as the model's virtual key, and Qt's modifiers as its shift state.
Word VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

// The frame a desktop adds (a title bar and borders), allowed for before a
// window has shown its own.
inline const QMargins kAssumedWindowFrame{4, 30, 4, 4};

// Positions in the model's text (code points, CR LF two of them) and in a
// Qt text (UTF-16 units, a line break one unit when `crlf_as_one`).
int ModelToQtPosition(const std::string& text, int position, bool crlf_as_one);
int QtToModelPosition(const std::string& text, int position, bool crlf_as_one);

// Runs user input as the event loop runs a handler, then lets the backend
// check the modal loop and the message queue. Nothing unwinds into Qt.
void RunInput(TObject* sender, const std::function<void()>& action);

// A canvas device on a QPainter, for self-painting controls; a disabled
// one draws its text in the gray text colour.
class TQtCanvasDevice : public TCanvasDevice {
 public:
  explicit TQtCanvasDevice(QPainter& painter, bool disabled = false) : painter_(painter), disabled_(disabled) {}
  void Draw(const TDrawOp& op) override;
  int TextWidth(const std::string& text, const TFont& font) override;
  int TextHeight(const std::string& text, const TFont& font) override;

 private:
  QPainter& painter_;
  bool disabled_;
};

// Paints `control` with a canvas on `painter`, as the model's PaintControl.
// A paint that fails is reported (ReportPaintFailure).
void PaintWithCanvas(TControl& control, QPainter& painter);
// A control's paint failed: the message goes to the application's exception
// handling once per control and message, after the paint event (nothing
// unwinds through Qt), so that a control left half drawn never goes unsaid.
void ReportPaintFailure(TControl& control, const std::string& message);

class TQtPeer : public TControlPeer {
 public:
  explicit TQtPeer(TControl& control) : control_(control) {}
  ~TQtPeer() override;

  TControl& Control() const { return control_; }
  // The outer widget, placed in the parent's child area.
  QWidget* Widget() const { return widget_.data(); }
  // Where the children's widgets go.
  virtual QWidget* ChildArea() const { return widget_.data(); }
  // Where a child's widget goes inside ChildArea(): the model's bounds,
  // unless this container lays its children out itself.
  virtual QRect ChildGeometry(TControl& child) const;
  // The widget that shows the focus and takes the keys.
  virtual QWidget* FocusWidget() const { return widget_.data(); }

  void Created() override;
  void Destroying() override;
  void PropertyChanged(TPeerProperty property) override;
  void ShowingChanged(bool showing) override;
  void FocusChanged(bool focused) override;
  void Invalidate() override;

  // Input arriving at one of the peer's widgets; true when consumed.
  virtual bool FilterEvent(QObject* watched, QEvent* event);
  // Re-applies the geometry of the children (after this one changed size).
  virtual void LayoutChildren();
  // Shows the model's caret and selection again (after a key the model
  // handled: its text changes before its caret moves).
  virtual void RefreshSelection() {}
  // Reads the whole state again: many of the model's settings (styles,
  // borders, flat looks) change without telling the peer.
  void Resync() {
    if (widget_ && !dead_) SyncAll();
  }
  // True for containers whose ChildGeometry is not the model's bounds.
  virtual bool LaysOutChildren() const { return false; }
  // Paints a widget of the peer that paints itself; the default draws the
  // control with the model's PaintControl.
  virtual void Paint(QPainter& painter);
  // A user's click, as the test driver's Click.
  void UserClick();
  // The peer of a control, when it is a Qt one.
  static TQtPeer* Of(const TControl* control);
  // True the first time a paint of the control fails with `message`.
  bool FirstPaintFailure(const std::string& message) {
    if (paint_failure_ == message) return false;
    paint_failure_ = message;
    return true;
  }

 protected:
  virtual QWidget* CreateWidget(QWidget* parent) = 0;
  // Reads the model's state for one property; the default handles the
  // common ones (bounds, enabled, hint, font, colour, cursor, parent).
  virtual void Sync(TPeerProperty property);
  // Reads everything, after creation.
  virtual void SyncAll();
  virtual void ApplyBounds();
  virtual void ApplyColor();
  // Filters the input of a widget made after creation (inner widgets).
  void Watch(QWidget* widget);
  // Moves the focus to the control for a click; false when refused.
  bool FocusForClick();
  // Whether the widget's own double-click handling runs too.
  virtual bool WidgetTakesDblClick() const { return true; }
  // Connects a widget's signal to the peer; undone when the peer goes.
  template <class Sender, class Signal, class Fn>
  void Connect(Sender* sender, Signal signal, Fn fn) {
    connections_.push_back(QObject::connect(sender, signal, std::move(fn)));
  }
  bool ShowPopupMenu(const QPoint& global);
  QWidget* ParentArea() const;

  TControl& control_;
  QPointer<QWidget> widget_;
  bool syncing_ = false;  // set while the peer writes model state into a widget
  bool dead_ = false;
  bool laying_out_ = false;
  std::string paint_failure_;  // the last paint failure reported
  std::vector<QMetaObject::Connection> connections_;
};

// Widgets of the backend that call back into their peer hold it here; the
// peer clears it when it goes.
struct TQtPeerLink {
  explicit TQtPeerLink(TQtPeer* p) : peer(p) {}
  virtual ~TQtPeerLink() = default;
  TQtPeer* peer;
};

// The form's peer: a top-level window with the main menu's bar above a
// client area that has the model's size.
class TQtFormPeer : public TQtPeer {
 public:
  explicit TQtFormPeer(TCustomForm& form) : TQtPeer(form), form_(form) {}
  ~TQtFormPeer() override;
  QWidget* ChildArea() const override { return client_.data(); }
  QRect ChildGeometry(TControl& child) const override;
  void Created() override;
  void ShowingChanged(bool showing) override;
  void FocusChanged(bool focused) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;
  TCustomForm& Form() const { return form_; }
  // Alt+letter with no shortcut: a menu title or a control's accelerator.
  bool Accelerator(Char letter);
  // The model's focus shown again (after a refused move).
  void ShowModelFocus();

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void Sync(TPeerProperty property) override;
  void SyncAll() override;
  void ApplyBounds() override;
  void ApplyColor() override;

 private:
  void ApplyWindowFlags();
  bool MenuAccelerator(Char letter);
  // Where the window first shows: the model's position rule, and always
  // inside the screen's free area (a window too large for a real screen is
  // made to fit; the model learns its size and place).
  void PlaceOnScreen();
  // The menu bar and the client area inside the window, at the model's size.
  void ApplyClientBounds();
  void AttachMenu();
  int MenuHeight() const;
  // The window's inside below the menu: the model's size, or less when
  // fitted to the screen or made smaller by the user.
  QSize WindowInside() const;
  TCustomForm& form_;
  QPointer<QScrollArea> scroll_;
  QPointer<QWidget> client_;
  QSize extent_;  // the designed size, the least the layout takes
  QSize fitted_;  // the window's inside, when the desktop or the user sized it
  QPointer<QMenuBar> menu_bar_;
  bool placed_ = false;
};

// Builds a QMenu's actions from a menu item's sub-items; triggering an
// action clicks the item through the model.
void FillQtMenu(QMenu& menu, TMenuItem& parent);
void FillQtMenuBar(QMenuBar& bar, TMenuItem& root);

// What a main menu shows: the bar of its form, rebuilt when an item changes.
class TQtMenuPeer : public TMenuPeer {
 public:
  explicit TQtMenuPeer(TMenu& menu) : menu_(menu) {}
  ~TQtMenuPeer() override;
  void SetBar(QMenuBar* bar);
  QMenuBar* Bar() const { return bar_.data(); }
  void Changed() override;
  void Rebuild();

 private:
  TMenu& menu_;
  QPointer<QMenuBar> bar_;
  std::unique_ptr<QObject> context_;  // cancels a pending rebuild when the peer goes
  bool rebuild_pending_ = false;
};

// The peer for a control of any class the backend knows.
std::unique_ptr<TControlPeer> CreateQtPeer(TControl& control);
// The peers of data-aware controls of their own kind (look-up lists, grids);
// nullptr for other controls.
std::unique_ptr<TControlPeer> CreateQtDataPeer(TControl& control);

}  // namespace keldo
