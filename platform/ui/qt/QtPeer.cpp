// The common part of the widget peers: state read from the model, input fed
// back to it, the form's top-level window and the menus.
#include "platform/ui/qt/QtPeers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <algorithm>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtWidgets.h"

namespace keldo {

namespace {

// User input being handled: widgets that go meanwhile are deleted later,
// never inside the dispatch of one of their own events.
int g_input_depth = 0;

}  // namespace

// Conversions

bool FitsOnThisScreen() {
  // True on every platform but Qt's offscreen one, where it is true only while the
  // KELDO_FIT_OFFSCREEN environment variable is set; PlaceOnScreen shrinks a window to the screen
  // only when this holds.
  return QGuiApplication::platformName() != "offscreen" || std::getenv("KELDO_FIT_OFFSCREEN") != nullptr;
}

// Shrinks the frame to the area's size, then clamps its corner so the whole frame lies inside.
// Example: area 0,0 1024×768 and a 300×200 frame at x 900: the width fits, and left is clamped to
// at most 1024 - 300 = 724. QRect's right() is left + width - 1, hence the + 1. A frame wider than
// the area gets the area's width and its left edge.
QRect FitInside(QRect frame, const QRect& area) {
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

// The colour goes through ColorToRGB before its channels are taken, and only red, green and blue
// reach QColor, so the result is always opaque.
QColor ToQColor(TColor color) {
  TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// QPalette::setColor without a group sets every colour group, so the entry background stays the
// same when the widget is disabled or inactive.
void SetEntryColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  widget->setPalette(palette);
}

// One grey for disabled text, shared by the widget palettes and the canvas, so painted and native
// text look alike.
QColor DisabledTextColor() { return ToQColor(clGrayText); }

// WindowText, Text and ButtonText together cover the text of labels, entry fields and buttons.
void SetTextPalette(QWidget* widget, TColor color, bool enabled) {
  QPalette palette = widget->palette();
  // Every group, the disabled one included: Qt uses that whenever the widget
  // is disabled, also only through its parent, which keeps the colour.
  const QColor shown = enabled ? ToQColor(color) : DisabledTextColor();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, shown);
  }
  widget->setPalette(palette);
}

// The colour for text a control paints itself, following the same enabled rule as SetTextPalette.
QColor TextColor(const TControl& control, TColor color) {
  return control.Enabled() ? ToQColor(color) : DisabledTextColor();
}

// Font names are matched case-insensitively onto the Liberation families: mono for the fixed-pitch
// names, serif for the Times-like ones, sans for everything else, including unknown names.
QFont ToQFont(const TFont& font) {
  std::string name = font.Name();
  QString family = "Liberation Sans";
  auto is = [&](const char* n) { return QString::fromStdString(name).compare(n, Qt::CaseInsensitive) == 0; };
  if (is("Courier New") || is("Courier") || is("Fixedsys") || is("Lucida Console")) family = "Liberation Mono";
  if (is("Times New Roman") || is("Times") || is("Georgia")) family = "Liberation Serif";
  QFont q(family);
  // The model's sizes are points at 96 dots per inch, whatever the screen.
  q.setPixelSize(std::max(1, -font.Height()));
  q.setBold(font.Style().Contains(fsBold));
  q.setItalic(font.Style().Contains(fsItalic));
  q.setUnderline(font.Style().Contains(fsUnderline));
  q.setStrikeOut(font.Style().Contains(fsStrikeOut));
  return q;
}

// Takes the accelerator marks out of a caption: "&File" becomes "File", and "Save && Exit" becomes
// "Save & Exit". A single & is dropped, including a trailing one.
QString PlainCaption(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return ToQt(out);
}

// Keeps the hint's text before the first '|': "Open|Opens a file" shows "Open". A hint without a
// bar is shown whole.
QString ShortHint(const std::string& hint) {
  size_t bar = hint.find('|');
  return ToQt(bar == std::string::npos ? hint : hint.substr(0, bar));
}

// Empty or undecodable data gives a null image. Only when transparent_bitmap is asked for, and the
// data starts with "BM", are pixels made transparent; other formats come back as decoded.
QImage DecodePicture(const TPicture& picture, bool transparent_bitmap) {
  const Bytes& data = picture.Data();
  if (data.empty()) return {};
  QImage image = QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()));
  if (image.isNull() || !transparent_bitmap) return image;
  // The size check comes before the first two bytes are read.
  bool bitmap = data.size() > 2 && data[0] == 'B' && data[1] == 'M';
  if (!bitmap) return image;
  // A bitmap glyph's bottom-left pixel names its transparent colour.
  QRgb key = image.pixel(0, image.height() - 1);
  // ARGB32 gives one QRgb per pixel on each scan line and has an alpha channel to clear.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Only the RGB bits are compared, so the alpha byte cannot stop a match; a matching pixel
      // becomes 0, which is fully transparent.
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
  }
  return out;
}

// Model positions count code points, and Qt counts UTF-16 units: a code point at or above 0x10000
// takes two. With crlf_as_one, the \r of a \r\n pair counts nothing. Example: in "a\r\nb", model
// position 3 (before b) gives 1 + 0 + 1 = 2. A position past the end gives the length of the whole
// text.
int ModelToQtPosition(const std::string& text, int position, bool crlf_as_one) {
  std::u32string points = ToCodePoints(text);
  int qt = 0;
  for (int i = 0; i < position && i < static_cast<int>(points.size()); ++i) {
    char32_t c = points[static_cast<size_t>(i)];
    if (crlf_as_one && c == U'\r' && i + 1 < static_cast<int>(points.size()) && points[static_cast<size_t>(i) + 1] == U'\n') {
      continue;  // the pair is one break in Qt
    }
    qt += c >= 0x10000 ? 2 : 1;
  }
  return qt;
}

// The inverse walk: code points are consumed until their Qt units reach the position. Example: in
// "a\r\nb", Qt position 2 consumes a, the skipped \r and \n, and returns 3. Qt position 1 returns
// 1, before the pair. A position inside a surrogate pair rounds up to after that code point.
int QtToModelPosition(const std::string& text, int position, bool crlf_as_one) {
  std::u32string points = ToCodePoints(text);
  int qt = 0;
  int i = 0;
  for (; i < static_cast<int>(points.size()) && qt < position; ++i) {
    char32_t c = points[static_cast<size_t>(i)];
    if (crlf_as_one && c == U'\r' && i + 1 < static_cast<int>(points.size()) && points[static_cast<size_t>(i) + 1] == U'\n') {
      continue;
    }
    qt += c >= 0x10000 ? 2 : 1;
  }
  return i;
}

// The depth counter stays raised while the model runs, so Destroying defers deleting widgets.
// Because catch(...) takes every exception, the decrement and the backend's AfterInput always
// follow.
void RunInput(TObject* sender, const std::function<void()>& action) {
  ++g_input_depth;
  try {
    Application().RunInput(sender, action);
  } catch (...) {
    // Only a test driver's failure gets here; unwinding through Qt's
    // dispatch is undefined.
  }
  --g_input_depth;
  if (auto* backend = dynamic_cast<TQtBackend*>(&Application().Backend())) backend->AfterInput();
}

// Canvas

void TQtCanvasDevice::Draw(const TDrawOp& op) {
  // Each operation saves and restores the painter, so its clip, pen, brush and font never carry
  // over to the next operation.
  painter_.save();
  if (op.clip) painter_.setClipRect(QRect(op.clip->Left, op.clip->Top, op.clip->Width(), op.clip->Height()));
  QRect rect(op.rect.Left, op.rect.Top, op.rect.Width(), op.rect.Height());
  // psClear draws no outline. Widths below 1 become 1, and every style other than dash and dot is
  // drawn solid.
  auto set_pen = [&](const TPen& pen) {
    if (pen.Style == psClear) {
      painter_.setPen(Qt::NoPen);
      return;
    }
    QPen q(ToQColor(pen.Color));
    q.setWidth(std::max(1, pen.Width));
    q.setStyle(pen.Style == psDash ? Qt::DashLine : pen.Style == psDot ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(q);
  };
  switch (op.kind) {
    case TDrawOp::TextOut: {
      // The background is filled unless the brush is clear. The text goes at top + ascent, so
      // rect.Top is the top of the text, not its baseline.
      if (op.brush.Style != bsClear) painter_.fillRect(rect, ToQColor(op.brush.Color));
      painter_.setFont(ToQFont(op.font));
      painter_.setPen(disabled_ ? DisabledTextColor() : ToQColor(op.font.Color()));
      QFontMetrics metrics(painter_.font());
      painter_.drawText(rect.left(), rect.top() + metrics.ascent(), ToQt(op.text));
      break;
    }
    case TDrawOp::Rectangle: {
      set_pen(op.pen);
      if (op.brush.Style == bsClear) {
        painter_.setBrush(Qt::NoBrush);
      } else {
        painter_.setBrush(ToQColor(op.brush.Color));
      }
      // The original's rectangle covers right - 1 and bottom - 1.
      painter_.drawRect(rect.adjusted(0, 0, -1, -1));
      break;
    }
    case TDrawOp::FillRect:
      if (op.brush.Style != bsClear) painter_.fillRect(rect, ToQColor(op.brush.Color));
      break;
    case TDrawOp::FrameRect:
      // FrameRect outlines in the brush colour with a default one-pixel pen and no fill, shrunk
      // like Rectangle.
      painter_.setPen(ToQColor(op.brush.Color));
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(rect.adjusted(0, 0, -1, -1));
      break;
    case TDrawOp::Line:
      set_pen(op.pen);
      // A line runs from the rect's Left/Top corner to its Right/Bottom corner.
      painter_.drawLine(op.rect.Left, op.rect.Top, op.rect.Right, op.rect.Bottom);
      break;
    // Draw operations paint nothing on this device.
    case TDrawOp::Draw:
      break;
  }
  painter_.restore();
}

int TQtCanvasDevice::TextWidth(const std::string& text, const TFont& font) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQt(text));
}

// The height is the font's line height; the text itself does not change it.
int TQtCanvasDevice::TextHeight(const std::string& text, const TFont& font) {
  return QFontMetrics(ToQFont(font)).height();
}

// The canvas starts with the control's font and colour, and is clipped to its client rectangle. A
// disabled control gives a device that draws text grey. Exceptions from PaintControl stop here
// instead of unwinding through Qt's paint dispatch.
void PaintWithCanvas(TControl& control, QPainter& painter) {
  TQtCanvasDevice device(painter, !control.Enabled());
  TCanvas canvas(&device);
  canvas.Font() = control.Font();
  canvas.Brush().Color = control.Color();
  canvas.SetClipRect(control.ClientRect());
  try {
    control.PaintControl(canvas);
  } catch (const std::exception& e) {
    ReportPaintFailure(control, e.what());
  } catch (...) {
    ReportPaintFailure(control, "The control could not be drawn");
  }
}

// Nothing is reported unless the control has a Qt peer with a widget and FirstPaintFailure accepts
// the message. The report is raised later, on a zero-time timer owned by the widget, so it runs
// after painting, as a model exception through RunInput. It is dropped if the widget or the
// control is gone by then.
void ReportPaintFailure(TControl& control, const std::string& message) {
  TQtPeer* peer = TQtPeer::Of(&control);
  if (!peer || !peer->Widget() || !peer->FirstPaintFailure(message)) return;
  TWeak<TControl> alive(&control);
  QTimer::singleShot(0, peer->Widget(), [alive, message] {
    if (TControl* c = alive.Get()) RunInput(c, [message] { throw Exception(message); });
  });
}

// TQtPeer

namespace {

// Hands every event of a watched object to its peer's FilterEvent. Once Destroying clears peer_,
// events pass on to Qt untouched.
class TQtInputFilter : public QObject {
 public:
  TQtInputFilter(TQtPeer* peer, QObject* parent) : QObject(parent), peer_(peer) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return peer_ && peer_->FilterEvent(watched, event); }
  TQtPeer* peer_;
};

}  // namespace

// Returns 0 for keys without a code; DeliverKeyEvent then treats the key as typed text only.
// Keypad digits are checked before the main digits: keypad 5 gives 0x60 + 5 = 0x65, while the main
// row's 5 gives '5'. Letters give their capital code whatever the shift state.
Word VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>(0x60 + key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Word>('A' + key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>('0' + key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<Word>(VK_F1 + key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; DeliverKeyEvent adds the Shift.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    // The punctuation keys of a US layout, as the original's OEM codes.
    case Qt::Key_Semicolon:
      return 0xBA;
    case Qt::Key_Equal:
      return 0xBB;
    case Qt::Key_Comma:
      return keypad ? 0x6E : 0xBC;
    case Qt::Key_Minus:
      return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period:
      return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash:
      return keypad ? 0x6F : 0xBF;
    case Qt::Key_Asterisk:
      // Off the keypad, * and + give 0, so they reach the model as characters only.
      return keypad ? 0x6A : 0;
    case Qt::Key_Plus:
      return keypad ? 0x6B : 0;
    default:
      return 0;
  }
}

// Only Shift, Ctrl and Alt are carried over; other modifiers are dropped.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  unsigned bits = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) bits |= ssShift;
  if (modifiers.testFlag(Qt::ControlModifier)) bits |= ssCtrl;
  if (modifiers.testFlag(Qt::AltModifier)) bits |= ssAlt;
  return TShiftState::FromBits(bits);
}

namespace {

// The desktop shows where the focus is (a focus frame on a check box or
// button) once the user works the window with keys, as the original's
// windows do; Qt's style draws it only on windows marked so.
void ShowFocusCues(QWidget* window) {
  // Returning when the attribute is already set keeps keys from repainting the focused widget each
  // time.
  if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  // Repainting the focused widget makes its focus frame appear at once.
  if (QWidget* focused = window->focusWidget()) focused->update();
}

// Control characters (below 32) and DEL are left out of the typed text. A key without a code is
// delivered as characters, one DeliverChar each; any other key goes through DeliverKey. An
// Alt+letter or Alt+digit that the model did not consume becomes a window accelerator.
void DeliverKeyEvent(TCustomForm& form, const QKeyEvent& event) {
  if (TQtPeer* window = TQtPeer::Of(&form); window && window->Widget()) ShowFocusCues(window->Widget()->window());
  Word key = VirtualKeyOf(event);
  TShiftState shift = ShiftOf(event.modifiers());
  // OR-ing in Shift makes the model see Shift+Tab for Backtab whether or not Qt's modifiers carry
  // Shift.
  if (event.key() == Qt::Key_Backtab) shift = shift | ssShift;
  std::u32string typed;
  for (char32_t c : ToCodePoints(FromQt(event.text()))) {
    if (c >= 32 && c != 127) typed.push_back(c);
  }
  TWeak<TCustomForm> alive(&form);
  if (key == 0) {
    for (char32_t c : typed) {
      // Each character runs model code that may free the form, so the check comes before every
      // delivery.
      if (!alive) return;
      RunInput(&form, [&form, c] { form.DeliverChar(c); });
    }
    if (!alive) return;
    // The focused control's selection is read back, because the model may have changed its text or
    // caret.
    if (TQtPeer* focused = TQtPeer::Of(form.ActiveControl())) focused->RefreshSelection();
    return;
  }
  // The keyboard may make another character than the model's key table
  // (Shift+1, accented letters, caps lock): that character is the one typed.
  Char made = KeyToChar(key, shift);
  bool plain = !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  // The typed character is passed only when Ctrl and Alt are up, Qt typed exactly one character
  // and it differs from KeyToChar's. In every other case the model gets 0 and uses its own key
  // table.
  Char typed_char = plain && typed.size() == 1 && typed[0] != made ? typed[0] : 0;
  bool consumed = false;
  RunInput(&form, [&form, key, shift, typed_char, &consumed] { consumed = form.DeliverKey(key, shift, typed_char); });
  if (alive) {
    if (TQtPeer* focused = TQtPeer::Of(form.ActiveControl())) focused->RefreshSelection();
  }
  // Only Alt alone, with no Shift or Ctrl, and only a key the model left unconsumed, goes on to
  // the accelerators.
  if (!alive || consumed || shift != TShiftState{ssAlt}) return;
  bool alnum = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!alnum) return;
  if (auto* peer = dynamic_cast<TQtFormPeer*>(form.Peer())) peer->Accelerator(static_cast<Char>(key));
}

}  // namespace

TQtPeer::~TQtPeer() = default;

// Null for a null control or for one whose peer is not a Qt peer.
TQtPeer* TQtPeer::Of(const TControl* control) { return control ? dynamic_cast<TQtPeer*>(control->Peer()) : nullptr; }

// Null when the control has no parent or its parent has no Qt peer; the widget is then kept
// hidden.
QWidget* TQtPeer::ParentArea() const {
  TQtPeer* parent = Of(control_.Parent());
  return parent ? parent->ChildArea() : nullptr;
}

// By default a child's model bounds are used unchanged, in the parent's child area.
QRect TQtPeer::ChildGeometry(TControl& child) const {
  return QRect(child.Left(), child.Top(), child.Width(), child.Height());
}

// The widget is made inside the parent's child area. It and every widget inside it are watched, so
// their input reaches FilterEvent, and then all model state is pushed. A later Resync picks up
// what the model sets after this call.
void TQtPeer::Created() {
  QWidget* widget = CreateWidget(ParentArea());
  widget_ = widget;
  Watch(widget);
  for (QWidget* inner : widget->findChildren<QWidget*>()) Watch(inner);
  SyncAll();
  // Visible only with a parent area: a shown widget without a parent would become a window of its
  // own. Forms decide their showing in ShowingChanged.
  if (!dynamic_cast<TCustomForm*>(&control_)) widget->setVisible(control_.Visible() && ParentArea());
  // A control made on a window that has its peers gets its peer as soon as
  // it has a parent, before the layout code sets its caption and style.
  TWeak<TControl> alive(&control_);
  QTimer::singleShot(0, widget, [alive] {
    if (TQtPeer* peer = Of(alive.Get())) peer->Resync();
  });
}

// NoFocus keeps Qt's own Tab chain and click focus out, so the model chooses the focused control.
// The filter is a child of the widget and goes with it.
void TQtPeer::Watch(QWidget* widget) {
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setContextMenuPolicy(Qt::DefaultContextMenu);
  widget->installEventFilter(new TQtInputFilter(this, widget));
}

// dead_ makes PropertyChanged, ShowingChanged and FocusChanged ignore the peer from here on.
// Connections are cut, and filters and links pointing here are cleared, so queued events cannot
// reach a freed peer.
void TQtPeer::Destroying() {
  dead_ = true;
  QWidget* widget = widget_.data();
  widget_.clear();
  if (!widget) return;
  // Nothing of the widget may reach this peer again.
  for (auto& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
  std::vector<QObject*> objects{widget};
  for (QObject* o : widget->findChildren<QObject*>()) objects.push_back(o);
  for (QObject* o : objects) {
    if (auto* filter = dynamic_cast<TQtInputFilter*>(o); filter && filter->peer_ == this) filter->peer_ = nullptr;
    if (auto* link = dynamic_cast<TQtPeerLink*>(o); link && link->peer == this) link->peer = nullptr;
  }
  // Widgets of children that live on (reparented controls) leave first.
  if (auto* win = dynamic_cast<TWinControl*>(&control_)) {
    for (int i = 0; i < win->ControlCount(); ++i) {
      // Without this, deleting this widget would also delete the widgets of children that keep
      // existing elsewhere.
      if (TQtPeer* child = Of(win->Controls(i)); child && child->Widget()) child->Widget()->setParent(nullptr);
    }
  }
  // Inside input dispatch the widget may be the one whose event is running, so it is hidden now
  // and deleted by the event loop.
  if (g_input_depth > 0) {
    widget->hide();
    widget->deleteLater();
  } else {
    delete widget;
  }
}

// Pushes each property once. Parent is not in the list, since CreateWidget already placed the
// widget; properties the base Sync ignores are handled by subclasses.
void TQtPeer::SyncAll() {
  for (TPeerProperty p : {TPeerProperty::Bounds, TPeerProperty::Text, TPeerProperty::Enabled, TPeerProperty::ReadOnly,
                          TPeerProperty::Color, TPeerProperty::Font, TPeerProperty::Hint, TPeerProperty::Items,
                          TPeerProperty::Selection, TPeerProperty::Picture, TPeerProperty::Cursor,
                          TPeerProperty::Window, TPeerProperty::Other}) {
    Sync(p);
  }
}

// Ignored before the widget exists and after Destroying, because Sync uses the widget without
// checking.
void TQtPeer::PropertyChanged(TPeerProperty property) {
  if (!widget_ || dead_) return;
  Sync(property);
}

void TQtPeer::Sync(TPeerProperty property) {
  QWidget* w = widget_.data();
  switch (property) {
    case TPeerProperty::Bounds:
      ApplyBounds();
      break;
    case TPeerProperty::Enabled:
      // Enabling also rewrites the text palette, switching the text between the model colour and
      // grey.
      w->setEnabled(control_.Enabled());
      SetTextPalette(w, control_.Font().Color(), control_.Enabled());
      break;
    case TPeerProperty::Hint:
      w->setToolTip(ShortHint(control_.Hint()));
      break;
    case TPeerProperty::Font: {
      w->setFont(ToQFont(control_.Font()));
      // The font's colour lives in the palette, so a font change rewrites it, and ApplyColor runs
      // again for subclasses that derive colours from the font.
      SetTextPalette(w, control_.Font().Color(), control_.Enabled());
      ApplyColor();
      break;
    }
    case TPeerProperty::Color:
      ApplyColor();
      break;
    case TPeerProperty::Cursor:
      // Without a Qt shape for the model cursor, the widget takes its parent's cursor.
      if (auto shape = ShapeOf(control_.Cursor())) {
        w->setCursor(*shape);
      } else {
        w->unsetCursor();
      }
      break;
    case TPeerProperty::Parent: {
      QWidget* area = ParentArea();
      // setParent hides the widget, so the bounds and the visibility are applied again afterwards.
      if (w->parentWidget() != area) w->setParent(area);
      ApplyBounds();
      w->setVisible(control_.Visible() && area);
      break;
    }
    default:
      break;
  }
}

// Nothing in the base; subclasses apply their background here.
void TQtPeer::ApplyColor() {}

// The parent's ChildGeometry lets a container place its children its own way. The parent then lays
// out its children again, and this control does the same for its own.
void TQtPeer::ApplyBounds() {
  TQtPeer* parent = Of(control_.Parent());
  QRect r = parent ? parent->ChildGeometry(control_)
                   : QRect(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  widget_->setGeometry(r);
  if (parent && parent->LaysOutChildren()) parent->LayoutChildren();
  if (LaysOutChildren()) LayoutChildren();
}

void TQtPeer::LayoutChildren() {
  auto* win = dynamic_cast<TWinControl*>(&control_);
  // laying_out_ stops a layout from re-entering itself while it is setting child geometries.
  if (!win || laying_out_) return;
  laying_out_ = true;
  for (int i = 0; i < win->ControlCount(); ++i) {
    TControl* child = win->Controls(i);
    TQtPeer* peer = Of(child);
    if (peer && peer->Widget()) peer->Widget()->setGeometry(ChildGeometry(*child));
  }
  laying_out_ = false;
}

void TQtPeer::ShowingChanged(bool showing) {
  if (!widget_ || dead_) return;
  // Showing pushes every property again before the widget becomes visible.
  if (showing) SyncAll();
  widget_->setVisible(control_.Visible() && ParentArea());
  if (TQtPeer* parent = Of(control_.Parent()); parent && parent->LaysOutChildren()) parent->LayoutChildren();
}

namespace {

// Scrolls each scroll area the widget lies in, the innermost first (a
// scroll box, then a fitted window's client area), so that the whole widget
// shows (Qt's ensureWidgetVisible would only show an edit's caret); one
// larger than the view shows from its start.
void ScrollIntoView(QWidget* widget) {
  // Each scroll bar moves as little as it can: with value 0, a view of 200 and a widget from 250
  // taking 40 pixels, the value becomes 250 + 40 - 200 = 90. A widget that starts before the view,
  // or is longer than it, is shown from its start. The 4-pixel margin goes on each side, and the
  // walk stops at the window.
  constexpr int kMargin = 4;
  auto bring = [](QScrollBar* bar, int start, int length, int view) {
    int value = bar->value();
    if (start < value || length > view) {
      value = start;
    } else if (start + length > value + view) {
      value = start + length - view;
    }
    bar->setValue(value);
  };
  for (QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(w);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
    const QRect r(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
    const QWidget* view = area->viewport();
    bring(area->horizontalScrollBar(), r.x() - kMargin, r.width() + 2 * kMargin, view->width());
    bring(area->verticalScrollBar(), r.y() - kMargin, r.height() + 2 * kMargin, view->height());
  }
}

}  // namespace

void TQtPeer::FocusChanged(bool focused) {
  if (!widget_ || dead_) return;
  QWidget* target = FocusWidget();
  if (focused) {
    // Focusing by code takes the window's focus cues away; they stay.
    QWidget* window = target->window();
    const bool cues = window->testAttribute(Qt::WA_KeyboardFocusChange);
    // setFocus by code clears the window's keyboard-cue attribute, hence the value is read before
    // and restored after.
    target->setFocus(Qt::OtherFocusReason);
    if (cues) window->setAttribute(Qt::WA_KeyboardFocusChange);
    // However the focus came (Tab, code, a letter, a check that sends it
    // back), the control it lands on shows; once more when the window has
    // laid itself out, for a focus given while it shows.
    ScrollIntoView(widget_);
    TWeak<TControl> alive(&control_);
    // The second scroll runs only if the control is still alive and still focused once the event
    // loop has laid the window out.
    QTimer::singleShot(0, widget_.data(), [alive] {
      auto* win = dynamic_cast<TWinControl*>(alive.Get());
      TQtPeer* peer = Of(win);
      if (win && win->Focused() && peer && peer->Widget()) ScrollIntoView(peer->Widget());
    });
  } else if (target->hasFocus()) {
    // Keys keep arriving at the window while no control has the focus.
    if (auto* form = dynamic_cast<TQtFormPeer*>(Of(control_.ParentForm()))) form->ShowModelFocus();
  }
  // The control repaints in both cases, for controls that draw their own focus.
  target->update();
}

void TQtPeer::Invalidate() {
  if (widget_ && !dead_) widget_->update();
}

void TQtPeer::Paint(QPainter& painter) { PaintWithCanvas(control_, painter); }

// Returns true when the click may go on: for a control that is not a window control, one that does
// not focus on click, one already focused and one that cannot focus. Otherwise the model is asked
// to focus it. The click is refused if that frees the control or the focus does not move; in the
// second case Qt's focus goes back to the model's choice.
bool TQtPeer::FocusForClick() {
  auto* win = dynamic_cast<TWinControl*>(&control_);
  if (!win || !win->FocusOnClick() || win->Focused() || !win->CanFocus()) return true;
  TWeak<TControl> alive(&control_);
  RunInput(win, [win] { win->SetFocus(); });
  if (!alive) return false;
  if (win->Focused()) return true;
  if (auto* form = dynamic_cast<TQtFormPeer*>(Of(control_.ParentForm()))) form->ShowModelFocus();
  return false;
}

void TQtPeer::UserClick() {
  TWeak<TControl> alive(&control_);
  if (!FocusForClick() || !alive) return;
  TControl* control = &control_;
  // The click is checked for alive once more inside, since focusing ran model code first.
  RunInput(control, [control, alive] {
    if (alive) control->UserClick();
  });
}

bool TQtPeer::ShowPopupMenu(const QPoint& global) {
  TControl* owner = &control_;
  while (owner && !(owner->PopupMenu() && owner->PopupMenu()->AutoPopup())) owner = owner->Parent();
  if (!owner) return false;
  TWeak<TPopupMenu> popup(owner->PopupMenu());
  popup->SetPopupComponent(&control_);
  if (popup->OnPopup) {
    TPopupMenu* menu = popup.Get();
    RunInput(menu, [menu] { menu->OnPopup(menu); });
  }
  // OnPopup may free the menu. Returning true still marks the event as handled.
  if (!popup) return true;
  QMenu menu;
  FillQtMenu(menu, *popup->Items());
  // The Qt menu is built afresh on each popup and shown modally at the pointer.
  if (!menu.isEmpty()) menu.exec(global);
  return true;
}

// Returning true keeps the event from Qt. Every key press goes to the model and every release is
// eaten. Only left-button presses and double clicks are handled; other buttons pass on.
bool TQtPeer::FilterEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // The model decides about shortcuts: the key comes as a key press.
      event->accept();
      return true;
    case QEvent::KeyPress: {
      if (TCustomForm* form = control_.ParentForm()) DeliverKeyEvent(*form, *static_cast<QKeyEvent*>(event));
      return true;
    }
    case QEvent::KeyRelease:
      return true;
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      TCustomForm* form = control_.ParentForm();
      // Characters committed by an input method reach the model one DeliverChar each, stopping if
      // the form is freed.
      if (!form || input->commitString().isEmpty()) return true;
      TWeak<TCustomForm> alive(form);
      for (char32_t c : ToCodePoints(FromQt(input->commitString()))) {
        if (!alive) break;
        RunInput(form, [form, c] { form->DeliverChar(c); });
      }
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // A press passes on to the widget only when focusing allowed the click.
      return !FocusForClick();
    }
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      TWeak<TControl> alive(&control_);
      if (!FocusForClick()) return true;
      if (!alive) return true;
      TControl* control = &control_;
      bool swallow = !WidgetTakesDblClick();
      RunInput(control, [control, alive] {
        if (alive) control->DblClick();
      });
      // The double click stays away from the widget when the widget does not take double clicks,
      // or when the model freed the control.
      return swallow || !alive;
    }
    case QEvent::ContextMenu:
      ShowPopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

// TQtFormPeer

TQtFormPeer::~TQtFormPeer() = default;

// The parent is ignored: a form is always a top-level window. The client lives in a scroll area
// without resizing, so a client larger than the window scrolls.
QWidget* TQtFormPeer::CreateWidget(QWidget*) {
  auto* window = new TQtPaintedWidget(nullptr, nullptr);
  // Closing never deletes the window; the model decides, through the Close handling in
  // FilterEvent.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  // The client area scrolls in a window smaller than its layout, as the
  // desktop's AutoScroll forms do; otherwise the two have one size.
  scroll_ = new QScrollArea(window);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(false);
  client_ = new TQtPaintedWidget(nullptr, nullptr);
  client_->setAutoFillBackground(true);
  scroll_->setWidget(client_);
  return window;
}

QRect TQtFormPeer::ChildGeometry(TControl& child) const { return TQtPeer::ChildGeometry(child); }

// 0 while the form has no menu bar.
int TQtFormPeer::MenuHeight() const { return menu_bar_ ? menu_bar_->sizeHint().height() : 0; }

void TQtFormPeer::SyncAll() {
  // The flags and the menu bar come before the base sync, so its Bounds step already allows for
  // the menu's height.
  ApplyWindowFlags();
  AttachMenu();
  TQtPeer::SyncAll();
  if (auto* backend = dynamic_cast<TQtBackend*>(&Application().Backend())) backend->AdoptTimers(form_);
}

void TQtFormPeer::Sync(TPeerProperty property) {
  switch (property) {
    case TPeerProperty::Text:
      widget_->setWindowTitle(ToQt(form_.Caption()));
      return;
    case TPeerProperty::Window:
      ApplyWindowFlags();
      // Window states apply only to a visible form; a hidden one takes its state in
      // ShowingChanged.
      if (form_.Visible()) {
        if (form_.WindowState() == wsMaximized) widget_->showMaximized();
        if (form_.WindowState() == wsMinimized) widget_->showMinimized();
        if (form_.WindowState() == wsNormal && widget_->isMaximized()) widget_->showNormal();
      }
      return;
    case TPeerProperty::Other:
      AttachMenu();
      return;
    case TPeerProperty::Parent:
      return;  // a form is always a window of its own
    default:
      TQtPeer::Sync(property);
  }
}

// The background goes on the client area, which fills itself with the Window role.
void TQtFormPeer::ApplyColor() {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ToQColor(form_.Color()));
  client_->setPalette(palette);
}

// The model size at least 1×1, no larger than the fitted size once there is one: a form of 800×600
// fitted to 640×480 gives 640×480, and one fitted to 1000×480 gives 800×480.
QSize TQtFormPeer::WindowInside() const {
  QSize model(std::max(1, form_.Width()), std::max(1, form_.Height()));
  return fitted_.isEmpty() ? model : fitted_.boundedTo(model);
}

// The client keeps the full model size and the scroll area takes the window's inside below the
// menu, so the difference scrolls.
void TQtFormPeer::ApplyClientBounds() {
  int menu = MenuHeight();
  const QSize inside = WindowInside();
  client_->resize(std::max(1, form_.Width()), std::max(1, form_.Height()));
  scroll_->setGeometry(0, menu, inside.width(), inside.height());
  if (menu_bar_) menu_bar_->setGeometry(0, 0, inside.width(), menu);
}

void TQtFormPeer::ApplyBounds() {
  ApplyClientBounds();
  if (syncing_) return;  // the window already has this size and place
  // A size the window's code sets is its design from now on.
  if (placed_) extent_ = QSize(form_.Width(), form_.Height());
  // A maximised or minimised window is the desktop's to size and place.
  if (widget_->isMaximized() || widget_->isMinimized() || widget_->isFullScreen()) return;
  int menu = MenuHeight();
  const QSize inside = WindowInside();
  int width = inside.width();
  int height = inside.height();
  syncing_ = true;
  // Only sizeable border styles let the user resize; every other style fixes the window's size,
  // menu included.
  bool fixed = form_.BorderStyle() != bsSizeable && form_.BorderStyle() != bsSizeToolWin;
  if (fixed) {
    widget_->setFixedSize(width, height + menu);
  } else {
    widget_->setMinimumSize(1, 1);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->resize(width, height + menu);
  }
  // Before PlaceOnScreen the place is left to it unless the form is poDesigned.
  if (placed_ || form_.Position() == poDesigned) widget_->move(form_.Left(), form_.Top());
  syncing_ = false;
}

// CustomizeWindowHint makes the desktop show only the buttons added here, and dialogs get no
// minimize or maximize buttons. setWindowFlags hides a visible window, so the flags are compared
// first and the window is shown again afterwards.
void TQtFormPeer::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (form_.BorderStyle()) {
    case bsDialog:
      flags = Qt::Dialog;
      break;
    case bsToolWindow:
    case bsSizeToolWin:
      flags = Qt::Tool;
      break;
    case bsNone:
      flags |= Qt::FramelessWindowHint;
      break;
    default:
      break;
  }
  if (form_.BorderStyle() != bsNone) {
    flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    TBorderIcons icons = form_.BorderIcons();
    if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.BorderStyle() != bsDialog) {
      if (icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
      if (icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (widget_->windowFlags() == flags) return;
  bool visible = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (visible) widget_->show();
}

void TQtFormPeer::AttachMenu() {
  TMainMenu* menu = form_.Menu();
  // Deleting through the QPointer clears menu_bar_, so MenuHeight becomes 0 for the relayout.
  if (!menu) {
    delete menu_bar_.data();
    ApplyBounds();
    return;
  }
  if (!menu_bar_) {
    menu_bar_ = new QMenuBar(widget_);
    Watch(menu_bar_);
  }
  auto* peer = dynamic_cast<TQtMenuPeer*>(menu->Peer());
  if (!peer) {
    // The form's menu gets a Qt menu peer the first time it is attached; later attaches reuse it.
    auto made = std::make_unique<TQtMenuPeer>(*menu);
    peer = made.get();
    menu->SetPeer(std::move(made));
  }
  peer->SetBar(menu_bar_);
  peer->Rebuild();
  menu_bar_->show();
  ApplyBounds();
}

void TQtFormPeer::PlaceOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, a 1024×768 area at the origin is used.
  QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The frame the desktop adds, known once the window was shown; a title
  // bar and borders are allowed for before.
  QRect outer = widget_->frameGeometry(), inner = widget_->geometry();
  QMargins frame = outer == inner ? kAssumedWindowFrame
                                  : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
  int menu = MenuHeight();
  // The window's whole outer size. Example: an 800×600 form with a 20-pixel menu and 8/31/8/8
  // frame margins needs 816×659.
  QSize size(form_.Width() + frame.left() + frame.right(), form_.Height() + menu + frame.top() + frame.bottom());
  QRect over;
  switch (form_.Position()) {
    case poScreenCenter:
    case poDesktopCenter:
      over = area;
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      // The other form is used only when it is not this form and its window is visible; otherwise
      // the window centres on the screen.
      TCustomForm* other = form_.Position() == poMainFormCenter ? Application().MainForm()
                                                                : dynamic_cast<TCustomForm*>(form_.Owner());
      TQtPeer* peer = Of(other);
      over = (peer && other != &form_ && peer->Widget() && peer->Widget()->isVisible())
                 ? peer->Widget()->frameGeometry()
                 : area;
      break;
    }
    default:
      break;
  }
  placed_ = true;
  // Positions other than the centred ones keep the model's Left and Top. A centred window of
  // 816×659 on a 1920×1080 area goes to (552, 210).
  QPoint at = over.isNull() ? QPoint(form_.Left(), form_.Top())
                            : QPoint(over.left() + (over.width() - size.width()) / 2,
                                     over.top() + (over.height() - size.height()) / 2);
  QRect fitted = FitInside(QRect(at, size), area);
  extent_ = QSize(form_.Width(), form_.Height());
  syncing_ = true;
  // The offscreen platform's screen is nobody's: there a window keeps the
  // size it was made with, and only its place is kept inside.
  if (fitted.size() != size && FitsOnThisScreen()) {
    // The layout stays as designed, and scrolls in the smaller window; one
    // that does not scroll takes the window's size.
    fitted_ = QSize(fitted.width() - frame.left() - frame.right(), fitted.height() - menu - frame.top() - frame.bottom());
    if (!form_.AutoScroll()) form_.SetBounds(form_.Left(), form_.Top(), fitted_.width(), fitted_.height());
    // syncing_ is cleared for the call, so ApplyBounds resizes the window to the fitted size.
    syncing_ = false;
    ApplyBounds();
    syncing_ = true;
  }
  widget_->move(fitted.topLeft());
  // The model learns where the window went.
  form_.SetBounds(fitted.left(), fitted.top(), form_.Width(), form_.Height());
  syncing_ = false;
}

void TQtFormPeer::Created() {
  TQtPeer::Created();
  // A window that was showing before the backend came shows now.
  if (form_.Visible()) ShowingChanged(true);
}

void TQtFormPeer::ShowingChanged(bool showing) {
  if (!widget_ || dead_) return;
  if (!form_.Visible()) {
    widget_->hide();
    // Modality is dropped on hiding, so the next showing sets it afresh.
    widget_->setWindowModality(Qt::NonModal);
    return;
  }
  if (widget_->isVisible()) return;
  ApplyWindowFlags();
  // Qt applies a modality change only when the window is shown, so it is set before show.
  widget_->setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
  // The window is marked when it is shown while the application is showing an exception.
  widget_->setProperty(kErrorWindowProperty, Application().ShowingException());
  // Only the first showing places the window; later ones keep where the user or the model put it.
  if (!placed_) PlaceOnScreen();
  if (form_.WindowState() == wsMaximized) {
    widget_->showMaximized();
  } else if (form_.WindowState() == wsMinimized) {
    widget_->showMinimized();
  } else {
    widget_->show();
  }
  if (QGuiApplication::platformName() != "offscreen") widget_->raise();
  widget_->activateWindow();
}

// The form's own focus changes leave Qt's focus alone; its controls handle theirs.
void TQtFormPeer::FocusChanged(bool focused) {}

// Gives Qt's focus to the model's active control, or to the client area when there is none, so
// keys still reach the window.
void TQtFormPeer::ShowModelFocus() {
  if (!widget_) return;
  TQtPeer* peer = Of(form_.ActiveControl());
  if (peer && peer->Widget()) {
    peer->FocusWidget()->setFocus(Qt::OtherFocusReason);
  } else if (client_) {
    client_->setFocus(Qt::OtherFocusReason);
  }
}

bool TQtFormPeer::FilterEvent(QObject* watched, QEvent* event) {
  // Events of the window widget itself come first; the base handles the rest and the window's
  // keys.
  if (watched == widget_.data()) {
    switch (event->type()) {
      case QEvent::Close: {
        // The title bar's close button asks the model, which hides, frees
        // or keeps the window.
        event->ignore();
        TCustomForm* form = &form_;
        RunInput(form, [form] { form->Close(); });
        return true;
      }
      case QEvent::Resize: {
        // Resizes made by this peer, and those of a hidden window, are not reported to the model.
        if (syncing_ || !widget_->isVisible()) return false;
        QSize size = widget_->size();
        int height = size.height() - MenuHeight();
        // A window's layout never gets smaller than designed, fitted to the
        // screen or made smaller by the user: what does not fit scrolls;
        // a form that does not scroll is laid out at the window's size.
        fitted_ = QSize(size.width(), height);
        // Example: an AutoScroll form designed at 800×600, resized by the user to 640×500 with a
        // 20-pixel menu, is fitted to 640×480 and keeps its 800×600 layout, which scrolls. A form
        // without AutoScroll becomes 640×480.
        int width = form_.AutoScroll() ? std::max(size.width(), extent_.width()) : size.width();
        if (form_.AutoScroll()) height = std::max(height, extent_.height());
        if (width == form_.Width() && height == form_.Height()) {
          ApplyClientBounds();
          return false;
        }
        syncing_ = true;
        form_.SetBounds(form_.Left(), form_.Top(), width, height);
        syncing_ = false;
        // Only the inside: the window is where the desktop put it (moving
        // it to the model's place would push a maximised one off the screen).
        ApplyClientBounds();
        return false;
      }
      case QEvent::Move: {
        // The model learns where the user or the desktop moved the window.
        if (syncing_ || !widget_->isVisible()) return false;
        QPoint at = widget_->pos();
        if (at.x() == form_.Left() && at.y() == form_.Top()) return false;
        syncing_ = true;
        form_.SetBounds(at.x(), at.y(), form_.Width(), form_.Height());
        syncing_ = false;
        return false;
      }
      case QEvent::WindowActivate: {
        // Activation by the desktop reaches the model only for a visible form it does not already
        // think active.
        if (!form_.Visible() || form_.Active()) return false;
        TCustomForm* form = &form_;
        RunInput(form, [form] { form->Activate(); });
        return false;
      }
      default:
        break;
    }
  }
  return TQtPeer::FilterEvent(watched, event);
}

// Searches depth first in child order, over visible, enabled buttons, speed buttons, tool buttons
// and labels. A container is checked before its children, and the first match wins.
bool TQtFormPeer::Accelerator(Char letter) {
  // Controls with the letter in their caption, in child order.
  std::function<TControl*(TWinControl&)> find = [&](TWinControl& container) -> TControl* {
    for (int i = 0; i < container.ControlCount(); ++i) {
      TControl* c = container.Controls(i);
      if (!c->Visible() || !c->Enabled()) continue;
      bool takes = dynamic_cast<TButtonControl*>(c) || dynamic_cast<TSpeedButton*>(c) ||
                   dynamic_cast<TToolButton*>(c) || dynamic_cast<TCustomLabel*>(c);
      if (takes && AcceleratorOf(c->Caption()) == letter) return c;
      if (auto* inner = dynamic_cast<TWinControl*>(c)) {
        if (TControl* found = find(*inner)) return found;
      }
    }
    return nullptr;
  };
  // The controls come before the menu's titles, as the original's dialog
  // characters do.
  TControl* target = find(form_);
  if (!target) return MenuAccelerator(letter);
  // A label passes the focus to its FocusControl when that control can take it. Any matching label
  // counts as handled, even without a control to focus.
  if (auto* label = dynamic_cast<TCustomLabel*>(target)) {
    TWinControl* focus = label->FocusControl();
    if (focus && focus->CanFocus()) RunInput(focus, [focus] { focus->SetFocus(); });
    return true;
  }
  if (TQtPeer* peer = Of(target)) peer->UserClick();
  return true;
}

// Only the bar's top-level, enabled, visible titles are checked, and the first match wins. A title
// with a submenu opens it; a plain action fires.
bool TQtFormPeer::MenuAccelerator(Char letter) {
  if (menu_bar_) {
    for (QAction* action : menu_bar_->actions()) {
      if (AcceleratorOf(FromQt(action->text())) == letter && action->isEnabled() && action->isVisible()) {
        if (action->menu()) {
          menu_bar_->setActiveAction(action);
        } else {
          action->trigger();
        }
        return true;
      }
    }
  }
  return false;
}

// Menus

void FillQtMenu(QMenu& menu, TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu.addSeparator();
      continue;
    }
    QString text = ToQt(item->Caption());
    if (item->ShortCut() != 0) text += "\t" + ToQt(ShortCutToText(item->ShortCut()));
    if (item->Count() > 0) {
      QMenu* sub = menu.addMenu(text);
      sub->setEnabled(item->Enabled());
      FillQtMenu(*sub, *item);
      continue;
    }
    QAction* action = menu.addAction(text);
    action->setEnabled(item->Enabled());
    action->setStatusTip(ShortHint(item->Hint()));
    // Only checked items are made checkable, so an unchecked item shows no box.
    if (item->Checked()) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    TWeak<TMenuItem> weak(item);
    // The connection belongs to the action and holds the item weakly, so a click on a freed item
    // does nothing. The model click runs through RunInput.
    QObject::connect(action, &QAction::triggered, action, [weak] {
      if (TMenuItem* it = weak.Get()) RunInput(it, [it] { it->Click(); });
    });
  }
}

// The bar's top-level titles: separators are skipped, and plain titles show no shortcut text and
// no hint.
void FillQtMenuBar(QMenuBar& bar, TMenuItem& root) {
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (!item->Visible() || item->IsLine()) continue;
    QString text = ToQt(item->Caption());
    if (item->Count() > 0) {
      QMenu* sub = bar.addMenu(text);
      sub->setEnabled(item->Enabled());
      FillQtMenu(*sub, *item);
      continue;
    }
    QAction* action = bar.addAction(text);
    action->setEnabled(item->Enabled());
    TWeak<TMenuItem> weak(item);
    QObject::connect(action, &QAction::triggered, action, [weak] {
      if (TMenuItem* it = weak.Get()) RunInput(it, [it] { it->Click(); });
    });
  }
}

TQtMenuPeer::~TQtMenuPeer() {
  // Removes the actions this peer built from the bar it was given.
  if (bar_) bar_->clear();
}

void TQtMenuPeer::SetBar(QMenuBar* bar) { bar_ = bar; }

void TQtMenuPeer::Changed() {
  // Many changes before the event loop runs come to one rebuild.
  if (!bar_ || rebuild_pending_) return;
  rebuild_pending_ = true;
  // Later, never while one of the bar's actions is being triggered.
  if (!context_) context_ = std::make_unique<QObject>();
  QTimer::singleShot(0, context_.get(), [this] {
    rebuild_pending_ = false;
    Rebuild();
  });
}

void TQtMenuPeer::Rebuild() {
  if (!bar_) return;
  // The bar is cleared and refilled whole from the model's items.
  bar_->clear();
  FillQtMenuBar(*bar_, *menu_.Items());
}

}  // namespace keldo
