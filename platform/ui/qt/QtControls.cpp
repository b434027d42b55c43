// The peers of the standard controls, and the choice of peer by class.
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScrolledView.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtWidgets.h"

namespace keldo {

namespace {

// Any alignment other than right-justified or centred, taLeftJustify included, maps to AlignLeft.
// Callers add their own vertical flag with `|`.
Qt::Alignment HorizontalOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Only the Window role of a copy of the widget's palette changes, so the other roles stay as
// inherited. autoFillBackground must be on, or Qt never paints that role behind the widget.
void FillBackground(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The picture is decoded with transparency on. A picture that does not decode gives a null QIcon,
// which callers test with isNull.
QIcon GlyphIcon(const TPicture& glyph, int num_glyphs) {
  QImage image = DecodePicture(glyph, true);
  if (image.isNull()) return {};
  // Several glyphs side by side: the first is the normal one.
  if (num_glyphs > 1) image = image.copy(0, 0, image.width() / num_glyphs, image.height());
  return QIcon(QPixmap::fromImage(image));
}

// The standard pictures of speed buttons without a glyph, drawn here
// rather than taken from anywhere: paging arrows, a magnifier, a lightning
// bolt for running a query, and check boxes for choosing rows, in the
// button's text colour, and in the gray text while disabled. Drawn on a
// 16-pixel grid and scaled to `size`.
QPixmap StockPixmap(TStockGlyph glyph, QColor color, int size) {
  // A new QPixmap's content is uninitialised, so it is cleared to transparent before anything is
  // drawn. Only the shapes then show, and sgNone yields a fully transparent pixmap.
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // This scale maps the 16-unit grid onto the requested size. With size 32 the factor is 2, so the
  // bar QRectF(3, 2.5, 2, 11) covers 6..10 by 5..27 pixels.
  painter.scale(size / 16.0, size / 16.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  // Draws a filled triangle 6 units wide and 11 tall, centred on y 8. With `left` it points left,
  // its tip at x and its base at x + 6. Otherwise its tip is at x + 6 and its base at x.
  auto triangle = [&painter](bool left, qreal x) {
    QPolygonF shape;
    if (left) {
      shape << QPointF(x, 8) << QPointF(x + 6, 2.5) << QPointF(x + 6, 13.5);
    } else {
      shape << QPointF(x + 6, 8) << QPointF(x, 2.5) << QPointF(x, 13.5);
    }
    painter.drawPolygon(shape);
  };
  switch (glyph) {
    case sgFirst:
      // The first-page picture is a bar over x 3..5 with a left-pointing triangle over 6..12.
      // sgLast below mirrors it with a triangle over 4..10 and a bar over 11..13.
      painter.drawRect(QRectF(3, 2.5, 2, 11));
      triangle(true, 6);
      break;
    case sgPrior:
      triangle(true, 4.5);
      break;
    case sgNext:
      triangle(false, 5.5);
      break;
    case sgLast:
      triangle(false, 4);
      painter.drawRect(QRectF(11, 2.5, 2, 11));
      break;
    case sgSearch: {
      // The brush is turned off so the lens is only an outline. The handle is a thick round-capped
      // line from the lens's lower right to about 13.5, 13.5.
      painter.setBrush(Qt::NoBrush);
      QPen lens(color, 1.8);
      painter.setPen(lens);
      painter.drawEllipse(QRectF(2, 2, 8.5, 8.5));
      QPen handle(color, 3, Qt::SolidLine, Qt::RoundCap);
      painter.setPen(handle);
      painter.drawLine(QPointF(10, 10), QPointF(13.5, 13.5));
      break;
    }
    case sgExecute: {
      QPolygonF bolt;
      // The bolt's seven points are filled with the brush colour, because the pen is still NoPen
      // from the set-up above.
      bolt << QPointF(10, 1) << QPointF(3.5, 9) << QPointF(7.5, 9) << QPointF(5.5, 15) << QPointF(12.5, 6.5)
           << QPointF(8.5, 6.5) << QPointF(11, 1);
      painter.drawPolygon(bolt);
      break;
    }
    case sgSelectAll:
    case sgSelectNone:
    case sgInvertSelection: {
      // Two rows' boxes: both ticked, both empty, or one of each.
      const QRectF boxes[2] = {QRectF(1.5, 1.5, 7, 7), QRectF(7.5, 7.5, 7, 7)};
      for (int i = 0; i < 2; ++i) {
        // sgSelectAll ticks both boxes and sgSelectNone ticks neither. sgInvertSelection ticks
        // only the first, top-left box.
        const bool ticked = glyph == sgSelectAll || (glyph == sgInvertSelection && i == 0);
        // The brush and the thin pen are set again on each pass, because the thicker tick pen of
        // the previous box would otherwise still be in force.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1));
        painter.drawRect(boxes[i]);
        if (!ticked) continue;
        const QPointF at = boxes[i].topLeft();
        painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick is a polyline placed relative to the box's top-left corner, so the same three
        // offsets serve both boxes.
        painter.drawPolyline(QPolygonF() << at + QPointF(1.5, 3.5) << at + QPointF(3, 5.2) << at + QPointF(5.8, 1.6));
      }
      break;
    }
    case sgNone:
      break;
  }
  return pixmap;
}

QIcon StockIcon(TStockGlyph glyph, QColor color, bool enabled, int size) {
  QIcon icon;
  // Whether the picture is greyed comes from the model's `enabled`, not from Qt's widget state.
  QPixmap shown = StockPixmap(glyph, enabled ? color : DisabledTextColor(), size);
  icon.addPixmap(shown, QIcon::Normal);
  // Disabled only through its parent, it looks as it is: enabled.
  icon.addPixmap(shown, QIcon::Disabled);
  return icon;
}

// The bounds the model's alignment gives the children of `container` when it
// has the size `area` (top, bottom, left, right, then client, in child order).
QRect AlignedBounds(const TWinControl& container, QSize area, const TControl& target) {
  // left, top, right and bottom bound the free rectangle that is still left. Each pass takes its
  // children's space from the matching edge, in child order. Example: in a 200x100 area, an alTop
  // child 20 high gets (0,0,200,20). An alLeft child 50 wide then gets (0,20,50,80), and an
  // alClient child gets (50,20,150,80).
  int left = 0, top = 0, right = area.width(), bottom = area.height();
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (int i = 0; i < container.ControlCount(); ++i) {
      TControl* c = container.Controls(i);
      // Invisible children, and children with another alignment, take no space in this pass.
      if (!c->Visible() || c->Align() != pass) continue;
      QRect r;
      switch (pass) {
        case alTop:
          r = QRect(left, top, right - left, c->Height());
          top += c->Height();
          break;
        case alBottom:
          r = QRect(left, bottom - c->Height(), right - left, c->Height());
          bottom -= c->Height();
          break;
        case alLeft:
          r = QRect(left, top, c->Width(), bottom - top);
          left += c->Width();
          break;
        case alRight:
          r = QRect(right - c->Width(), top, c->Width(), bottom - top);
          right -= c->Width();
          break;
        default:
          r = QRect(left, top, right - left, bottom - top);
          break;
      }
      // The search stops at the target itself. Children that overflow the area can drive a width
      // or height below zero, which is clamped to 0.
      if (c == &target) return QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
    }
  }
  // A target that is invisible, or aligned alNone, is not found in any pass and keeps its model
  // bounds.
  return QRect(target.Left(), target.Top(), target.Width(), target.Height());
}

// Controls without a class of their own: a painted area, drawn by the
// model's PaintControl over the control's colour.
class TQtPaintedPeer : public TQtPeer {
 public:
  using TQtPeer::TQtPeer;

 protected:
  QWidget* CreateWidget(QWidget* parent) override { return new TQtPaintedWidget(parent, this); }
  void Paint(QPainter& painter) override {
    // Only controls that are TWinControl get their colour filled before the model paints. Other
    // controls are left to PaintWithCanvas alone.
    if (dynamic_cast<TWinControl*>(&control_)) painter.fillRect(widget_->rect(), ToQColor(control_.Color()));
    PaintWithCanvas(control_, painter);
  }
  void Sync(TPeerProperty property) override {
    TQtPeer::Sync(property);
    // Any property may change what the model paints, so every sync schedules a repaint.
    widget_->update();
  }
};

// A control that scrolls what it shows itself: its bars over its right and
// bottom edges, where it keeps them free, and the wheel, are the model's.
class TQtScrolledViewPeer : public TQtPaintedPeer {
 public:
  TQtScrolledViewPeer(TControl& control, TScrolledView& view) : TQtPaintedPeer(control), view_(view) {}

  void Invalidate() override {
    // The bars are re-read here too, since an invalidated view may have a new scroll range or
    // position.
    TQtPaintedPeer::Invalidate();
    UpdateBars();
  }
  bool FilterEvent(QObject* watched, QEvent* event) override {
    // Every wheel event on the widget itself is consumed, even one with no vertical part, so Qt
    // never scrolls on its own. Only the vertical angle delta reaches the model's Wheel.
    if (event->type() == QEvent::Wheel && widget_ && watched == widget_.data()) {
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      TScrolledView* view = &view_;
      if (delta != 0) RunInput(&control_, [view, delta] { view->Wheel(delta); });
      return true;
    }
    return TQtPaintedPeer::FilterEvent(watched, event);
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    QWidget* widget = TQtPaintedPeer::CreateWidget(parent);
    // Both bars are children of the painted widget and start hidden; UpdateBars shows them when
    // the model says so. QPointer turns them null once Qt deletes them with the widget.
    vertical_ = new QScrollBar(Qt::Vertical, widget);
    horizontal_ = new QScrollBar(Qt::Horizontal, widget);
    for (QScrollBar* bar : {vertical_.data(), horizontal_.data()}) {
      bar->hide();
      // valueChanged also fires for the setRange and setValue calls in UpdateBars. syncing_ keeps
      // those from going back to the model as a scroll by the user.
      Connect(bar, &QScrollBar::valueChanged, [this](int) {
        if (syncing_) return;
        // Both bars are read so that ScrollTo always gets the full position, even when only one
        // bar moved.
        const int h = horizontal_->value(), v = vertical_->value();
        TScrolledView* view = &view_;
        RunInput(&control_, [view, h, v] { view->ScrollTo(h, v); });
      });
    }
    return widget;
  }
  void ApplyBounds() override {
    TQtPaintedPeer::ApplyBounds();
    // The bars are placed from the widget's rect, so they are placed again after every geometry
    // change.
    UpdateBars();
  }

 private:
  void UpdateBars() {
    // Nothing is done before the widget and its bars exist, or once the peer is dead.
    if (!widget_ || dead_ || !vertical_) return;
    const TScrolledView::Bar v = view_.VerticalBar(), h = view_.HorizontalBar();
    const int size = view_.BarSize();
    const QRect area = widget_->rect();
    // syncing_ stays set while the bars are updated, so their valueChanged signals are ignored.
    syncing_ = true;
    auto place = [](QScrollBar* bar, const TScrolledView::Bar& model, const QRect& where) {
      bar->setVisible(model.shown);
      if (!model.shown) return;
      bar->setRange(0, model.max);
      // A page of zero or less still gives a page step of 1. Arrow steps are a fixed 8.
      bar->setPageStep(std::max(1, model.page));
      bar->setSingleStep(8);
      bar->setValue(model.position);
      bar->setGeometry(where);
      // The bar is raised so it stays above any other children of the widget.
      bar->raise();
    };
    // Each bar is shortened by the bar size when the other bar is shown, so they leave the corner
    // free. Example: a 300x200 widget, bar size 16, both bars shown: the vertical bar gets
    // (284,0,16,184) and the horizontal bar (0,184,284,16).
    place(vertical_, v, QRect(area.width() - size, 0, size, area.height() - (h.shown ? size : 0)));
    place(horizontal_, h, QRect(0, area.height() - size, area.width() - (v.shown ? size : 0), size));
    syncing_ = false;
  }

  TScrolledView& view_;
  QPointer<QScrollBar> vertical_, horizontal_;
};

class TQtPanelPeer : public TQtPaintedPeer {
 public:
  TQtPanelPeer(TCustomPanel& panel) : TQtPaintedPeer(panel), panel_(panel) {}

 protected:
  void Paint(QPainter& painter) override {
    // Painting works inward: fill, then the single border, then the outer and inner bevels. The
    // caption goes in what is left, and the model's own painting goes on top last.
    QRect r = widget_->rect();
    painter.fillRect(r, ToQColor(panel_.Color()));
    const QPalette& palette = widget_->palette();
    if (panel_.BorderStyle() == bsSingle) {
      // A bsSingle border is a one-pixel black frame, and it shrinks the rectangle by one pixel on
      // each side.
      qDrawPlainRect(&painter, r, Qt::black);
      r.adjust(1, 1, -1, -1);
    }
    for (TBevelCut cut : {panel_.BevelOuter(), panel_.BevelInner()}) {
      if (cut == bvNone) continue;
      // bvSpace draws nothing but still takes BevelWidth of room. Only bvLowered draws sunken.
      if (cut != bvSpace) qDrawShadePanel(&painter, r, palette, cut == bvLowered, panel_.BevelWidth());
      r.adjust(panel_.BevelWidth(), panel_.BevelWidth(), -panel_.BevelWidth(), -panel_.BevelWidth());
    }
    if (!panel_.Caption().empty()) {
      painter.setFont(widget_->font());
      painter.setPen(TextColor(panel_, panel_.Font().Color()));
      // The caption is inset by 2 pixels horizontally and centred vertically, with the panel's
      // horizontal alignment.
      painter.drawText(r.adjusted(2, 0, -2, 0), HorizontalOf(panel_.Alignment()) | Qt::AlignVCenter,
                       PlainCaption(panel_.Caption()));
    }
    PaintWithCanvas(control_, painter);
  }

 private:
  TCustomPanel& panel_;
};

class TQtBevelPeer : public TQtPaintedPeer {
 public:
  TQtBevelPeer(TBevel& bevel) : TQtPaintedPeer(bevel), bevel_(bevel) {}

 protected:
  void Paint(QPainter& painter) override {
    QRect r = widget_->rect();
    const QPalette& palette = widget_->palette();
    // Only bsLowered draws sunken; every other style draws raised.
    bool sunken = bevel_.Style() == bsLowered;
    switch (bevel_.Shape()) {
      case bsBox:
        qDrawShadePanel(&painter, r, palette, sunken, 1);
        break;
      case bsFrame:
        qDrawShadeRect(&painter, r, palette, sunken, 1);
        break;
      case bsTopLine:
        // Each single line is drawn one pixel inside its edge, along the full length of that side.
        qDrawShadeLine(&painter, r.left(), r.top() + 1, r.right(), r.top() + 1, palette, sunken, 1);
        break;
      case bsBottomLine:
        qDrawShadeLine(&painter, r.left(), r.bottom() - 1, r.right(), r.bottom() - 1, palette, sunken, 1);
        break;
      case bsLeftLine:
        qDrawShadeLine(&painter, r.left() + 1, r.top(), r.left() + 1, r.bottom(), palette, sunken, 1);
        break;
      case bsRightLine:
        qDrawShadeLine(&painter, r.right() - 1, r.top(), r.right() - 1, r.bottom(), palette, sunken, 1);
        break;
      // A spacer takes its space but draws nothing.
      case bsSpacer:
        break;
    }
  }

 private:
  TBevel& bevel_;
};

class TQtLabelPeer : public TQtPeer {
 public:
  TQtLabelPeer(TCustomLabel& label) : TQtPeer(label), label_(label) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* label = new QLabel(parent);
    // PlainText stops Qt from detecting markup in the caption and showing it as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
  }
  QLabel* Label() const { return static_cast<QLabel*>(widget_.data()); }
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Text:
      case TPeerProperty::Other: {
        // Text and Other share one path. The caption, both alignments and the wrapping are set,
        // then the bounds and colour are applied again, since an auto-sized label's width follows
        // its caption.
        Label()->setText(PlainCaption(label_.Caption()));
        // tlCenter and tlBottom map to their Qt flags; anything else aligns to the top.
        Qt::Alignment vertical = label_.Layout() == tlCenter   ? Qt::AlignVCenter
                                 : label_.Layout() == tlBottom ? Qt::AlignBottom
                                                               : Qt::AlignTop;
        Label()->setAlignment(HorizontalOf(label_.Alignment()) | vertical);
        Label()->setWordWrap(label_.WordWrap());
        ApplyBounds();
        ApplyColor();
        break;
      }
      default:
        TQtPeer::Sync(property);
    }
  }
  void ApplyColor() override {
    // A transparent label, or one in clBtnFace, gets no fill, so its parent shows through. Any
    // other colour is painted as the label's background.
    if (label_.Transparent() || label_.Color() == clBtnFace) {
      Label()->setAutoFillBackground(false);
    } else {
      FillBackground(Label(), label_.Color());
    }
  }
  void ApplyBounds() override {
    QRect r(label_.Left(), label_.Top(), label_.Width(), label_.Height());
    // Auto-sizing applies only without word wrap. The text is measured in the model's font, not
    // the widget's.
    if (label_.AutoSize() && !label_.WordWrap()) {
      // The original sizes the label to its text.
      QFontMetrics metrics(ToQFont(label_.Font()));
      int width = metrics.horizontalAdvance(PlainCaption(label_.Caption()));
      int height = metrics.height();
      // Right-justified labels keep their right edge. Example: Left 100 and Width 80 give right
      // 179. A text 50 wide then gives left 130, so the label covers 130..179.
      if (label_.Alignment() == taRightJustify) r.setLeft(r.right() + 1 - width);
      r.setWidth(width);
      r.setHeight(height);
    }
    widget_->setGeometry(r);
  }

 private:
  TCustomLabel& label_;
};

// A line edit (an edit's, a combo box's) showing the model's caret and
// selection (in code points), the selection only when `shown`.
void ShowLineSelection(QLineEdit* line, const std::string& text, int sel_start, int sel_length, bool shown) {
  // Model positions count code points and are converted against the model's text. The third
  // argument is false here, unlike the memo's path.
  const int start = ModelToQtPosition(text, sel_start, false);
  const int end = ModelToQtPosition(text, sel_start + sel_length, false);
  // An empty or hidden selection leaves only the caret, placed at the selection's start. Example:
  // start 2 and length 3 while shown select three characters from 2; hidden, the caret sits at 2.
  if (end > start && shown) {
    line->setSelection(start, end - start);
  } else {
    line->setCursorPosition(start);
  }
}

// The widget's caret and selection written into a model with SelStart
// and SelLength (an edit, a combo box), when they differ.
template <class Model>
void TakeWidgetSelection(Model& model, int qt_start, int qt_end, bool crlf_as_one) {
  const std::string& text = model.Text();
  const int start = QtToModelPosition(text, qt_start, crlf_as_one);
  const int end = QtToModelPosition(text, qt_end, crlf_as_one);
  // An unchanged selection calls neither setter, so the model hears nothing. Otherwise SelStart is
  // set before SelLength.
  if (start == model.SelStart() && end - start == model.SelLength()) return;
  model.SetSelStart(start);
  model.SetSelLength(end - start);
}

// A line edit's selection, or its caret, as Qt positions.
std::pair<int, int> LineSelection(const QLineEdit& line) {
  // Without a selection, both ends are the caret. Otherwise the pair runs from selectionStart to
  // selectionEnd in Qt positions.
  if (!line.hasSelectedText()) return {line.cursorPosition(), line.cursorPosition()};
  return {line.selectionStart(), line.selectionEnd()};
}

// Edits: QLineEdit for one line, QPlainTextEdit for memos. The text, caret
// and selection are the model's; typed keys go to the model and come back
// as its new text.
class TQtEditPeer : public TQtPeer {
 public:
  TQtEditPeer(TCustomEdit& edit) : TQtPeer(edit), edit_(edit) {}

  void RefreshSelection() override {
    // Selection positions only make sense against the model's own text. While the widget shows a
    // painted form of the value, it is left alone.
    if (ShowsModelText()) ApplySelection();
  }
  // What the edit shows may change with the focus (a numeric edit paints
  // its value while it does not have it).
  void FocusChanged(bool focused) override {
    TQtPeer::FocusChanged(focused);
    // Both the text shown and whether the selection is drawn depend on the focus, so a focus
    // change syncs the text again.
    if (widget_ && !dead_) Sync(TPeerProperty::Text);
  }
  void Invalidate() override {
    TQtPeer::Invalidate();
    // An invalidated edit syncs its text again, since what it shows may have changed.
    if (widget_ && !dead_) Sync(TPeerProperty::Text);
  }
  bool FilterEvent(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Only a left press on an edit that does not yet have the focus, and whose model asks for
    // select-all on entry, is intercepted. Every other event goes to the base filter.
    if (!press || edit_.Focused() || !edit_.SelectsAllWhenClickedInto()) return TQtPeer::FilterEvent(watched, event);
    // The click that enters keeps the selection of the whole text: what
    // the user types next replaces it. The widget places no caret.
    TWeak<TControl> alive(&control_);
    if (FocusForClick() && alive && edit_.Focused()) {
      TCustomEdit* edit = &edit_;
      RunInput(edit, [edit] { edit->SelectAll(); });
    }
    // The press is consumed whether or not the focus was taken.
    return true;
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* line = new QLineEdit(parent);
    // Both signals feed the same path, since a caret move without a selection change emits only
    // cursorPositionChanged.
    Connect(line, &QLineEdit::selectionChanged, [this] { SelectionFromWidget(); });
    Connect(line, &QLineEdit::cursorPositionChanged, [this](int, int) { SelectionFromWidget(); });
    // Text that reached the widget without a key (dropped, composed).
    Connect(line, &QLineEdit::textEdited, [this](const QString&) { TextFromWidget(); });
    return line;
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget_.data()); }
  // The model's text is in the widget, so that caret and selection map
  // onto it; otherwise the widget shows what the control paints.
  bool ShowsModelText() const { return edit_.ShownText() == edit_.Text(); }
  // The selection is drawn only while the control has the focus (unless
  // HideSelection is off); the model keeps it all the same.
  bool ShowsSelection() const { return edit_.Focused() || !edit_.HideSelection(); }
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Text: {
        const QString shown = ToQt(edit_.ShownText());
        // setText resets the caret and emits signals, so it is called only when the shown text
        // really differs, and under syncing_.
        if (Line()->text() != shown) {
          syncing_ = true;
          Line()->setText(shown);
          syncing_ = false;
        }
        if (ShowsModelText()) {
          ApplySelection();
        } else {
          // When the widget shows a painted form rather than the model's text, the caret is parked
          // at 0, inside syncing_.
          syncing_ = true;
          Line()->setCursorPosition(0);
          syncing_ = false;
        }
        break;
      }
      case TPeerProperty::Selection:
        if (ShowsModelText()) ApplySelection();
        break;
      case TPeerProperty::ReadOnly:
      case TPeerProperty::Other:
        // ReadOnly and Other both apply the whole set. Any non-zero PasswordChar switches to Qt's
        // password echo.
        Line()->setReadOnly(edit_.ReadOnly());
        Line()->setEchoMode(edit_.PasswordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
        // Only bsSingle gives a frame.
        Line()->setFrame(edit_.BorderStyle() == bsSingle);
        Line()->setAlignment(HorizontalOf(edit_.Alignment()) | Qt::AlignVCenter);
        break;
      default:
        TQtPeer::Sync(property);
    }
  }
  void ApplyColor() override { SetEntryColor(widget_, edit_.Color()); }
  // This is virtual because the memo maps positions with CRLF counted differently and uses a text
  // cursor.
  virtual void ApplySelection() {
    syncing_ = true;
    ShowLineSelection(Line(), edit_.Text(), edit_.SelStart(), edit_.SelLength(), ShowsSelection());
    syncing_ = false;
  }
  // What the widget does on its own to an edit without the focus (Qt
  // drops the selection as the focus leaves) is no change of the model's.
  bool TakesWidgetSelection() const { return !syncing_ && !dead_ && edit_.Focused(); }
  virtual void SelectionFromWidget() {
    // The widget must show the model's own text, or its positions would map onto the wrong string.
    if (!TakesWidgetSelection() || !ShowsModelText()) return;
    const auto [start, end] = LineSelection(*Line());
    SetModelSelection(start, end, false);
  }
  void SetModelSelection(int start, int end, bool crlf_as_one) {
    // syncing_ is held while the model is written. Anything the setters cause on this peer is then
    // not read back as a widget change.
    syncing_ = true;
    TakeWidgetSelection(edit_, start, end, crlf_as_one);
    syncing_ = false;
  }
  virtual void TextFromWidget() {
    // Signals raised while the peer writes the widget itself, or after it is dead, are ignored.
    if (syncing_ || dead_) return;
    TCustomEdit* edit = &edit_;
    std::string text = FromQt(Line()->text());
    // A read-only model refuses the edit: the widget is reset to the model's text instead.
    if (edit->ReadOnly()) {
      Sync(TPeerProperty::Text);
      return;
    }
    // The caret stays where the text went in.
    const int caret = QtToModelPosition(text, Line()->cursorPosition(), false);
    RunInput(edit, [edit, text, caret] {
      edit->SetText(text);
      edit->SetSelStart(caret);
    });
  }

  TCustomEdit& edit_;
};

class TQtMemoPeer : public TQtEditPeer {
 public:
  TQtMemoPeer(TCustomMemo& memo) : TQtEditPeer(memo), memo_(memo) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* text = new QPlainTextEdit(parent);
    // Unlike QLineEdit, textChanged here also fires for setPlainText. The syncing_ guard and the
    // equality test in TextFromWidget absorb those signals.
    Connect(text, &QPlainTextEdit::cursorPositionChanged, [this] { SelectionFromWidget(); });
    Connect(text, &QPlainTextEdit::selectionChanged, [this] { SelectionFromWidget(); });
    Connect(text, &QPlainTextEdit::textChanged, [this] { TextFromWidget(); });
    return text;
  }
  QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(widget_.data()); }
  // CRLF is replaced first, then any lone CR. Example: "a\r\nb\rc" becomes "a\nb\nc". Swapping the
  // order would turn each CRLF into two line breaks.
  static QString ShownText(const std::string& text) {
    QString q = ToQt(text);
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    return q;
  }
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Text:
      case TPeerProperty::Items:
        // A change reported as Items is treated like Text. The normalised text is compared first,
        // and the widget is rewritten only when it differs.
        if (Text()->toPlainText() != ShownText(memo_.Text())) {
          syncing_ = true;
          Text()->setPlainText(ShownText(memo_.Text()));
          syncing_ = false;
        }
        // The selection is applied after every text sync, with no check that the shown text is the
        // model's.
        ApplySelection();
        break;
      case TPeerProperty::ReadOnly:
      case TPeerProperty::Other:
        Text()->setReadOnly(memo_.ReadOnly());
        Text()->setFrameShape(memo_.BorderStyle() == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
        Text()->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // ssVertical or ssBoth keep the vertical bar always on. Any other value, ssNone included,
        // still shows it when needed; the horizontal bar follows the same rule.
        Text()->setVerticalScrollBarPolicy(memo_.ScrollBars() == ssVertical || memo_.ScrollBars() == ssBoth
                                               ? Qt::ScrollBarAlwaysOn
                                               : Qt::ScrollBarAsNeeded);
        Text()->setHorizontalScrollBarPolicy(memo_.ScrollBars() == ssHorizontal || memo_.ScrollBars() == ssBoth
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAsNeeded);
        break;
      default:
        TQtEditPeer::Sync(property);
    }
  }
  void ApplySelection() override {
    const std::string& text = memo_.Text();
    // Positions are converted with the flag set to true, the value the memo's own conversions back
    // also use.
    int start = ModelToQtPosition(text, memo_.SelStart(), true);
    int end = ModelToQtPosition(text, memo_.SelStart() + memo_.SelLength(), true);
    syncing_ = true;
    // The cursor is first placed at the start, which becomes the anchor. Moving it to the end with
    // KeepAnchor forms the selection.
    QTextCursor cursor = Text()->textCursor();
    cursor.setPosition(start);
    // A text edit draws its selection also without the focus.
    if (ShowsSelection()) cursor.setPosition(end, QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
    syncing_ = false;
  }
  void SelectionFromWidget() override {
    // Unlike the line edit, there is no check here that the model's text is shown. The widget's
    // ordered selection bounds are read back with the flag set to true.
    if (!TakesWidgetSelection()) return;
    QTextCursor cursor = Text()->textCursor();
    SetModelSelection(cursor.selectionStart(), cursor.selectionEnd(), true);
  }
  void TextFromWidget() override {
    if (syncing_ || dead_) return;
    QString shown = Text()->toPlainText();
    // Comparing against the normalised model text filters out the textChanged signals that come
    // from setPlainText.
    if (shown == ShownText(memo_.Text())) return;
    if (memo_.ReadOnly()) {
      Sync(TPeerProperty::Text);
      return;
    }
    // Line breaks go back to the model as CRLF. A lone CR that was shown as a break therefore
    // returns as CRLF after any edit.
    shown.replace("\n", "\r\n");
    TCustomMemo* memo = &memo_;
    std::string text = FromQt(shown);
    // The caret comes from the cursor's position in the new text and is set after the text, as in
    // the line edit.
    const int caret = QtToModelPosition(text, Text()->textCursor().position(), true);
    RunInput(memo, [memo, text, caret] {
      memo->SetText(text);
      memo->SetSelStart(caret);
    });
  }

 private:
  TCustomMemo& memo_;
};

class TQtButtonPeer : public TQtPeer {
 public:
  TQtButtonPeer(TButton& button) : TQtPeer(button), button_(button) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* button = new QPushButton(parent);
    // autoDefault is off, so the focus never makes a button the default. Only the model's Default
    // property does, set in Sync.
    button->setAutoDefault(false);
    Connect(button, &QPushButton::clicked, [this] { UserClick(); });
    return button;
  }
  void Sync(TPeerProperty property) override {
    auto* button = static_cast<QPushButton*>(widget_.data());
    switch (property) {
      case TPeerProperty::Text:
        button->setText(ToQt(button_.Caption()));
        break;
      case TPeerProperty::Picture:
      case TPeerProperty::Other:
        button->setDefault(button_.Default());
        // A TBitBtn's glyph becomes the icon. A picture that does not decode gives a null icon and
        // clears it.
        if (auto* bit = dynamic_cast<TBitBtn*>(&button_)) button->setIcon(GlyphIcon(bit->Glyph(), bit->NumGlyphs()));
        break;
      default:
        TQtPeer::Sync(property);
    }
  }
  bool WidgetTakesDblClick() const override { return true; }

 private:
  TButton& button_;
};

// Peers whose widget is a button that changes only through the model: its
// click is the user's click on the control.
template <class Button>
class TQtClickPeer : public TQtPeer {
 public:
  using TQtPeer::TQtPeer;

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    // The widget is a TQtModelButton of the given Qt button type, and its clicked signal is routed
    // to UserClick.
    auto* button = new TQtModelButton<Button>(parent, this);
    Connect(button, &Button::clicked, [this] { UserClick(); });
    return button;
  }
  // The static cast holds because CreateWidget always builds the widget as a Button.
  Button* ButtonWidget() const { return static_cast<Button*>(widget_.data()); }
};

class TQtCheckBoxPeer : public TQtClickPeer<QCheckBox> {
 public:
  TQtCheckBoxPeer(TCustomCheckBox& box) : TQtClickPeer(box), box_(box) {}

 protected:
  void Sync(TPeerProperty property) override {
    QCheckBox* box = ButtonWidget();
    switch (property) {
      case TPeerProperty::Text:
        box->setText(ToQt(box_.Caption()));
        break;
      case TPeerProperty::Selection:
      case TPeerProperty::Other:
        // Tristate is turned on when the model allows grayed, or is grayed now, so a grayed state
        // can always be shown.
        box->setTristate(box_.AllowGrayed() || box_.State() == cbGrayed);
        box->setCheckState(box_.State() == cbChecked   ? Qt::Checked
                           : box_.State() == cbGrayed ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
        // taLeftJustify puts the caption left of the box by flipping the layout direction; any
        // other alignment keeps left-to-right.
        box->setLayoutDirection(box_.Alignment() == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
        break;
      default:
        TQtPeer::Sync(property);
    }
  }

 private:
  TCustomCheckBox& box_;
};

class TQtRadioButtonPeer : public TQtClickPeer<QRadioButton> {
 public:
  TQtRadioButtonPeer(TRadioButton& radio) : TQtClickPeer(radio), radio_(radio) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    QWidget* radio = TQtClickPeer::CreateWidget(parent);
    // Qt's auto-exclusivity would uncheck sibling radios by itself. With it off, only the model's
    // Checked, applied in Sync, decides.
    static_cast<QRadioButton*>(radio)->setAutoExclusive(false);
    return radio;
  }
  void Sync(TPeerProperty property) override {
    QRadioButton* radio = ButtonWidget();
    switch (property) {
      case TPeerProperty::Text:
        radio->setText(ToQt(radio_.Caption()));
        break;
      case TPeerProperty::Selection:
        radio->setChecked(radio_.Checked());
        break;
      default:
        TQtPeer::Sync(property);
    }
  }

 private:
  TRadioButton& radio_;
};

class TQtComboBoxPeer : public TQtPeer {
 public:
  TQtComboBoxPeer(TCustomComboBox& combo) : TQtPeer(combo), combo_(combo) {}

  bool FilterEvent(QObject* watched, QEvent* event) override {
    // The event type is noted before the base handles it, because the base may run model code that
    // destroys the control.
    bool key = event->type() == QEvent::KeyPress;
    TWeak<TControl> alive(&control_);
    bool consumed = TQtPeer::FilterEvent(watched, event);
    // After a key has been handled, the popup is brought in line with the model's DroppedDown.
    if (key && alive && !dead_) ShowDropDown();
    return consumed;
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* combo = new TQtComboBox(parent, this);
    // NoInsert keeps Enter in the edit part from adding an item; the list comes only from the
    // model's Items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->on_popup = [this](bool open) { PopupChanged(open); };
    // activated fires only for a choice by the user, never for setCurrentIndex. syncing_ guards
    // the refill as well.
    Connect(combo, &QComboBox::activated, [this](int index) {
      if (syncing_) return;
      TCustomComboBox* model = &combo_;
      RunInput(model, [model, index] { model->UserSelect(index); });
    });
    return combo;
  }
  TQtComboBox* Combo() const { return static_cast<TQtComboBox*>(widget_.data()); }
  void PopupChanged(bool open) {
    // popup_open_ always tracks Qt's popup. The model is told only of changes this peer did not
    // cause itself.
    popup_open_ = open;
    if (syncing_) return;
    TellDroppedDown(widget_.data(), &combo_, open);
  }
  void ShowDropDown() {
    // When the popup already matches the model's DroppedDown, nothing is done. Otherwise it is
    // shown or hidden under syncing_, so PopupChanged does not report it back.
    if (combo_.DroppedDown() == popup_open_) return;
    syncing_ = true;
    if (combo_.DroppedDown()) {
      Combo()->showPopup();
    } else {
      Combo()->hidePopup();
    }
    syncing_ = false;
  }
  void Sync(TPeerProperty property) override {
    TQtComboBox* combo = Combo();
    switch (property) {
      case TPeerProperty::Items: {
        syncing_ = true;
        // clear resets the current index, so after the refill the selection is synced again to
        // restore ItemIndex.
        combo->clear();
        for (int i = 0; i < combo_.Items().Count(); ++i) combo->addItem(ToQt(combo_.Items()[i]));
        syncing_ = false;
        Sync(TPeerProperty::Selection);
        break;
      }
      case TPeerProperty::Text:
      case TPeerProperty::Selection:
      case TPeerProperty::Other: {
        syncing_ = true;
        bool editable = combo_.HasEdit();
        // Switching to editable makes Qt create a new line edit. It is watched, set read-only as
        // the model says, and wired for selection, as CreateWidget does for plain edits.
        if (combo->isEditable() != editable) {
          combo->setEditable(editable);
          if (QLineEdit* line = combo->lineEdit()) {
            Watch(line);
            line->setReadOnly(combo_.ReadOnly());
            Connect(line, &QLineEdit::selectionChanged, [this] { SelectionFromWidget(); });
            Connect(line, &QLineEdit::cursorPositionChanged, [this](int, int) { SelectionFromWidget(); });
          }
        }
        combo->setMaxVisibleItems(std::max(1, combo_.DropDownCount()));
        // An ItemIndex of -1 leaves no current item.
        combo->setCurrentIndex(combo_.ItemIndex());
        // setEditText resets the caret, so the edit text is rewritten only when it differs from
        // the model's Text.
        if (editable && combo->currentText() != ToQt(combo_.Text())) combo->setEditText(ToQt(combo_.Text()));
        syncing_ = false;
        // syncing_ is already cleared here because ApplySelection sets and clears it itself.
        ApplySelection();
        break;
      }
      case TPeerProperty::ReadOnly:
        // A combo box that is not editable has no line edit, and the read-only state then has
        // nothing to apply to.
        if (QLineEdit* line = Combo()->lineEdit()) line->setReadOnly(combo_.ReadOnly());
        break;
      default:
        TQtPeer::Sync(property);
    }
  }
  void ApplyColor() override { SetEntryColor(widget_, combo_.Color()); }
  void FocusChanged(bool focused) override {
    TQtPeer::FocusChanged(focused);
    if (widget_ && !dead_) ApplySelection();
  }
  void RefreshSelection() override { ApplySelection(); }
  // The edit part shows the model's caret, and its selection only while
  // the control has the focus.
  void ApplySelection() {
    // Nothing is done for a combo box without an edit part.
    QLineEdit* line = Combo()->lineEdit();
    if (!line) return;
    syncing_ = true;
    ShowLineSelection(line, combo_.Text(), combo_.SelStart(), combo_.SelLength(), combo_.Focused());
    syncing_ = false;
  }
  void SelectionFromWidget() {
    QLineEdit* line = Combo()->lineEdit();
    // The widget's selection is taken only when the line's text equals the model's Text, so the
    // positions map onto the same string.
    if (syncing_ || dead_ || !line || !combo_.Focused() || line->text() != ToQt(combo_.Text())) return;
    const auto [start, end] = LineSelection(*line);
    syncing_ = true;
    TakeWidgetSelection(combo_, start, end, false);
    syncing_ = false;
  }

 private:
  TCustomComboBox& combo_;
  bool popup_open_ = false;
};

class TQtGroupBoxPeer : public TQtPeer {
 public:
  using TQtPeer::TQtPeer;

 protected:
  QWidget* CreateWidget(QWidget* parent) override { return new QGroupBox(parent); }
  void Sync(TPeerProperty property) override {
    // A Text change sets the group box title. Every other property goes to the base sync.
    if (property == TPeerProperty::Text) {
      static_cast<QGroupBox*>(widget_.data())->setTitle(ToQt(control_.Caption()));
      return;
    }
    TQtPeer::Sync(property);
  }
};

// The group's choices as radio buttons in columns, spread over the space
// below the caption as the original spreads them.
class TQtRadioGroupPeer : public TQtGroupBoxPeer {
 public:
  TQtRadioGroupPeer(TCustomRadioGroup& group) : TQtGroupBoxPeer(group), group_(group) {}
  // The group has the focus in the model; its chosen button (else the
  // first) shows it, as the original's groups do.
  QWidget* FocusWidget() const override {
    // An ItemIndex of -1 still focuses the first button. With no buttons, or once the chosen
    // button is gone, the base focus widget is used.
    const int chosen = std::max(0, group_.ItemIndex());
    if (chosen < static_cast<int>(buttons_.size()) && buttons_[static_cast<size_t>(chosen)]) {
      return buttons_[static_cast<size_t>(chosen)].data();
    }
    return TQtGroupBoxPeer::FocusWidget();
  }

 protected:
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Items:
        RebuildButtons();
        break;
      case TPeerProperty::Selection:
        for (size_t i = 0; i < buttons_.size(); ++i) {
          // Each button is checked exactly when its index equals ItemIndex.
          if (buttons_[i]) buttons_[i]->setChecked(static_cast<int>(i) == group_.ItemIndex());
        }
        // The focus widget follows the choice, so a focused group moves its focus onto the newly
        // chosen button.
        if (group_.Focused()) FocusChanged(true);  // the focus goes with the choice
        break;
      default:
        TQtGroupBoxPeer::Sync(property);
    }
  }
  void ApplyBounds() override {
    TQtGroupBoxPeer::ApplyBounds();
    PlaceButtons();
  }
  void RebuildButtons() {
    // Deleting through the QPointer is harmless for buttons that Qt already deleted, since their
    // pointers are null.
    for (auto& button : buttons_) delete button.data();
    buttons_.clear();
    for (int i = 0; i < group_.Items().Count(); ++i) {
      auto* button = new TQtModelButton<QRadioButton>(widget_, this);
      // Exclusivity is left to the model, as for single radio buttons.
      button->setAutoExclusive(false);
      button->setText(ToQt(group_.Items()[i]));
      button->setChecked(i == group_.ItemIndex());
      Watch(button);
      // The index is captured by value. The group is checked again after FocusForClick, since
      // taking the focus may destroy it.
      Connect(button, &QRadioButton::clicked, [this, i] {
        TWeak<TCustomRadioGroup> alive(&group_);
        if (!FocusForClick() || !alive) return;
        TCustomRadioGroup* group = &group_;
        RunInput(group, [group, i] { group->UserSelect(i); });
      });
      button->show();
      buttons_.emplace_back(button);
    }
    PlaceButtons();
    // The rebuilt buttons replace the one that had the focus, so a focused group focuses again.
    if (group_.Focused()) FocusChanged(true);
  }
  void PlaceButtons() {
    int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    int columns = std::max(1, group_.Columns());
    // Buttons fill columns top to bottom. Example: 5 items in 2 columns give 3 rows; items 0 to 2
    // go in column 0 and items 3 and 4 in column 1.
    int rows = (count + columns - 1) / columns;
    QFontMetrics metrics(widget_->font());
    int top = metrics.height();
    int height = std::max(1, group_.Height() - top - 4);
    int width = std::max(1, (group_.Width() - 10) / columns);
    for (int i = 0; i < count; ++i) {
      int row = i % rows, column = i / rows;
      // The caption takes one font height. Example: group height 100 and font height 14 leave 82
      // below it, so rows start at y 14, 41 and 68. Each button is max(18, 27) = 27 high.
      int y = top + height * row / rows;
      // Example: group width 210 gives columns 100 wide at x 8 and 108, each button 98 wide.
      buttons_[static_cast<size_t>(i)]->setGeometry(8 + column * width, y, width - 2, std::max(metrics.height() + 4, height / rows));
    }
  }

 private:
  TCustomRadioGroup& group_;
  std::vector<QPointer<QRadioButton>> buttons_;
};

class TQtSpeedButtonPeer : public TQtClickPeer<QToolButton> {
 public:
  TQtSpeedButtonPeer(TSpeedButton& button) : TQtClickPeer(button), button_(button) {}

 protected:
  void Sync(TPeerProperty property) override {
    QToolButton* button = ButtonWidget();
    switch (property) {
      case TPeerProperty::Bounds:
      case TPeerProperty::Enabled:
      case TPeerProperty::Font:
      case TPeerProperty::Text:
      case TPeerProperty::Hint:
      case TPeerProperty::Picture:
      case TPeerProperty::Selection:
      case TPeerProperty::Other: {
        // Only Bounds, Enabled and Font go to the base sync first. Hint goes there later for the
        // tool tip, and the other listed properties are handled here alone.
        if (property == TPeerProperty::Bounds || property == TPeerProperty::Enabled ||
            property == TPeerProperty::Font)
          TQtPeer::Sync(property);
        // A loaded picture does not depend on the button's size.
        if (property == TPeerProperty::Bounds && glyph_icon_) break;
        QIcon icon = GlyphIcon(button_.Glyph(), button_.NumGlyphs());
        glyph_icon_ = !icon.isNull();
        QSize icon_size;
        if (glyph_icon_) {
          // The icon size is the first size registered in the icon, that is, the decoded picture's
          // own size.
          icon_size = icon.availableSizes().value(0);
        } else if (TStockGlyph stock = button_.StockGlyph(); stock != sgNone) {
          // A picture button whose picture was not loaded: a standard one,
          // larger on a large button.
          const int side = std::min(button_.Width(), button_.Height()) >= 40 ? 32 : 16;
          icon = StockIcon(stock, ToQColor(button_.Font().Color()), button_.Enabled(), side);
          icon_size = QSize(side, side);
        }
        // Neither picture nor caption: it says what it does instead.
        const bool bare = icon.isNull() && button_.Caption().empty();
        // A button with neither picture nor caption shows its Hint as its text.
        button->setText(ToQt(bare ? button_.Hint() : button_.Caption()));
        if (property == TPeerProperty::Hint) TQtPeer::Sync(property);  // the tool tip
        button->setIcon(icon);
        if (!icon.isNull()) button->setIconSize(icon_size);
        bool text = !button_.Caption().empty();
        // No icon gives text only, an icon with an empty caption gives icon only, and glyph-top or
        // glyph-bottom layouts put the text under the icon. Every other layout puts it beside the
        // icon.
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                   : !text       ? Qt::ToolButtonIconOnly
                                   : button_.Layout() == blGlyphTop || button_.Layout() == blGlyphBottom
                                       ? Qt::ToolButtonTextUnderIcon
                                       : Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(button_.Flat());
        // The button is checkable only when GroupIndex is non-zero. Checked always mirrors the
        // model's Down.
        button->setCheckable(button_.GroupIndex() != 0);
        button->setChecked(button_.Down());
        break;
      }
      default:
        TQtPeer::Sync(property);
    }
  }

 private:
  TSpeedButton& button_;
  bool glyph_icon_ = false;  // the icon is the button's own picture
};

class TQtToolButtonPeer : public TQtClickPeer<QToolButton> {
 public:
  TQtToolButtonPeer(TToolButton& button) : TQtClickPeer(button), button_(button) {}

 protected:
  void Sync(TPeerProperty property) override {
    QToolButton* button = ButtonWidget();
    // The parent may not be a TToolBar. The button then gets no bar, and it is auto-raised.
    auto* bar = dynamic_cast<TToolBar*>(button_.Parent());
    switch (property) {
      case TPeerProperty::Text:
      case TPeerProperty::Selection:
      case TPeerProperty::Other: {
        // Separators and dividers show no text, are auto-raised and are always disabled.
        bool separator = button_.Style() == tbsSeparator || button_.Style() == tbsDivider;
        button->setText(separator ? QString() : ToQt(button_.Caption()));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(!bar || bar->Flat() || separator);
        button->setCheckable(button_.Style() == tbsCheck);
        button->setChecked(button_.Down());
        button->setEnabled(button_.Enabled() && !separator);
        break;
      }
      default:
        TQtPeer::Sync(property);
    }
  }

 private:
  TToolButton& button_;
};

// Tool bars place their controls one after the other in child order, the
// tool buttons at the bar's button size.
class TQtToolBarPeer : public TQtPaintedPeer {
 public:
  TQtToolBarPeer(TToolBar& bar) : TQtPaintedPeer(bar), bar_(bar) {}
  bool LaysOutChildren() const override { return true; }
  QRect ChildGeometry(TControl& child) const override {
    // Visible children sit one after another from x 0, at y 2. Example: with ButtonWidth 23, two
    // buttons and a zero-width separator, the children start at 0, 23 and 46, and the next child
    // at 54.
    int x = 0;
    for (int i = 0; i < bar_.ControlCount(); ++i) {
      TControl* c = bar_.Controls(i);
      if (!c->Visible()) continue;
      QSize size = SizeOf(*c);
      if (c == &child) return QRect(x, 2, size.width(), size.height());
      x += size.width();
    }
    // A control that is not a visible child of the bar gets the base geometry.
    return TQtPaintedPeer::ChildGeometry(child);
  }

 private:
  QSize SizeOf(TControl& c) const {
    auto* button = dynamic_cast<TToolButton*>(&c);
    if (!button) return QSize(c.Width(), c.Height());
    if (button->Style() == tbsSeparator || button->Style() == tbsDivider) {
      // A separator keeps its own width only between 1 and ButtonWidth minus 1; otherwise it is 8
      // wide. It is always ButtonHeight high.
      return QSize(c.Width() > 0 && c.Width() < bar_.ButtonWidth() ? c.Width() : 8, bar_.ButtonHeight());
    }
    int width = bar_.ButtonWidth();
    if (bar_.ShowCaptions()) {
      QFontMetrics metrics(ToQFont(c.Font()));
      // With captions shown, a button widens to its caption plus 14 pixels when that exceeds
      // ButtonWidth.
      width = std::max(width, metrics.horizontalAdvance(PlainCaption(c.Caption())) + 14);
    }
    return QSize(width, bar_.ButtonHeight());
  }
  TToolBar& bar_;
};

class TQtStatusBarPeer : public TQtPaintedPeer {
 public:
  TQtStatusBarPeer(TStatusBar& bar) : TQtPaintedPeer(bar), bar_(bar) {}

 protected:
  void Paint(QPainter& painter) override {
    QRect r = widget_->rect();
    painter.fillRect(r, ToQColor(bar_.Color()));
    painter.setFont(widget_->font());
    painter.setPen(TextColor(bar_, bar_.Font().Color()));
    const QPalette& palette = widget_->palette();
    auto panel = [&](QRect box, const std::string& text, TAlignment alignment) {
      // Each panel is a sunken one-pixel frame, with its text inset and elided at the right to
      // fit.
      qDrawShadePanel(&painter, box, palette, true, 1);
      QRect inner = box.adjusted(3, 1, -3, -1);
      QString shown = painter.fontMetrics().elidedText(ToQt(text), Qt::ElideRight, inner.width());
      painter.drawText(inner, HorizontalOf(alignment) | Qt::AlignVCenter, shown);
    };
    // In simple mode, or with no panels, one panel spans the whole bar below a 2-pixel gap,
    // showing SimpleText or the caption respectively.
    if (bar_.SimplePanel() || bar_.PanelCount() == 0) {
      panel(r.adjusted(0, 2, 0, 0), bar_.SimplePanel() ? bar_.SimpleText() : bar_.Caption(), taLeftJustify);
      return;
    }
    int x = 0;
    for (int i = 0; i < bar_.PanelCount(); ++i) {
      const TStatusPanel& p = bar_.Panels(i);
      bool last = i + 1 == bar_.PanelCount();
      // The last panel takes whatever width remains, and every panel is drawn 2 pixels narrower
      // than its slot. Example: width 300 and panels 100, 80 and the last give boxes 0..98,
      // 100..178 and 180..298.
      int width = last ? std::max(0, r.width() - x) : p.Width;
      panel(QRect(x, 2, width - 2, r.height() - 2), p.Text, p.Alignment);
      x += width;
    }
  }

 private:
  TStatusBar& bar_;
};

class TQtPageControlPeer : public TQtPeer {
 public:
  TQtPageControlPeer(TPageControl& pages) : TQtPeer(pages), pages_(pages) {}
  // Children are parented to the page area below the tab bar, not to the outer widget.
  QWidget* ChildArea() const override { return area_.data(); }
  bool LaysOutChildren() const override { return true; }
  QRect ChildGeometry(TControl& child) const override {
    // Sheets fill the page area. Any other child is placed by the base rule.
    if (dynamic_cast<TTabSheet*>(&child) && area_) return QRect(QPoint(0, 0), area_->size());
    return TQtPeer::ChildGeometry(child);
  }
  // A sheet's caption or tab visibility changed.
  void TabsChanged() {
    // A change to any sheet rebuilds the whole tab row.
    if (widget_ && !dead_) Sync(TPeerProperty::Items);
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    // The outer box holds the tab bar and the page area. Both painted widgets belong to this peer,
    // and Paint tells them apart by device.
    auto* box = new TQtPaintedWidget(parent, this);
    tabs_ = new QTabBar(box);
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    area_ = new TQtPaintedWidget(box, this);
    Connect(tabs_.data(), &QTabBar::currentChanged, [this](int tab) {
      // The bar reports -1 when it empties, and changes it emits during a rebuild come under
      // syncing_. Both are ignored.
      if (syncing_ || tab < 0 || tab >= static_cast<int>(tab_pages_.size())) return;
      TPageControl* pages = &pages_;
      // Tabs exist only for sheets with a visible tab, so the tab index is mapped to a page index.
      // Example: with page 1 hidden, tab_pages_ is {0, 2}, and tab 1 selects page 2.
      int index = tab_pages_[static_cast<size_t>(tab)];
      TWeak<TPageControl> alive(pages);
      RunInput(pages, [pages, index] { pages->SelectPageByUser(index); });
      // A refused change shows the page the model kept.
      if (alive && !dead_) Sync(TPeerProperty::Selection);
    });
    return box;
  }
  void Paint(QPainter& painter) override {
    // Only the page area gets the raised frame; the outer box is not painted.
    if (painter.device() != area_.data()) return;
    qDrawShadePanel(&painter, area_->rect(), area_->palette(), false, 1);
  }
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    int width = pages_.Width(), height = pages_.Height();
    // The model lays the sheets out below a row of its own height.
    int tab_height = std::min(TPageControl::kTabRowHeight, height);
    tabs_->setGeometry(0, 0, width, tab_height);
    area_->setGeometry(0, tab_height, width, std::max(0, height - tab_height));
    // The sheets are laid out again after the area is resized, so they fill its new size.
    LayoutChildren();
  }
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Items: {
        syncing_ = true;
        while (tabs_->count() > 0) tabs_->removeTab(0);
        tab_pages_.clear();
        for (int i = 0; i < pages_.PageCount(); ++i) {
          TTabSheet* sheet = pages_.Pages(i);
          if (!sheet->TabVisible()) continue;
          tabs_->addTab(ToQt(sheet->Caption()));
          tab_pages_.push_back(i);
        }
        syncing_ = false;
        Sync(TPeerProperty::Selection);
        break;
      }
      case TPeerProperty::Selection: {
        syncing_ = true;
        int active = pages_.ActivePageIndex();
        auto found = std::find(tab_pages_.begin(), tab_pages_.end(), active);
        // An active page whose tab is hidden, or no active page at all, leaves no tab current.
        tabs_->setCurrentIndex(found == tab_pages_.end() ? -1 : static_cast<int>(found - tab_pages_.begin()));
        syncing_ = false;
        break;
      }
      default:
        TQtPeer::Sync(property);
    }
  }

 private:
  TPageControl& pages_;
  QPointer<QTabBar> tabs_;
  QPointer<QWidget> area_;
  std::vector<int> tab_pages_;
};

// A sheet is as large as its page control's page area, which is smaller
// than the model's bounds by the tabs: its aligned controls are placed by
// the model's rule within the area the sheet really has.
class TQtTabSheetPeer : public TQtPaintedPeer {
 public:
  TQtTabSheetPeer(TTabSheet& sheet) : TQtPaintedPeer(sheet), sheet_(sheet) {}
  bool LaysOutChildren() const override { return true; }
  QRect ChildGeometry(TControl& child) const override {
    // Unaligned children, or any child before the widget exists, keep the base geometry. Aligned
    // children are laid out in the sheet's real widget size.
    if (child.Align() == alNone || !widget_) return TQtPaintedPeer::ChildGeometry(child);
    return AlignedBounds(sheet_, widget_->size(), child);
  }

 protected:
  void ApplyBounds() override {
    TQtPaintedPeer::ApplyBounds();
    // A resized sheet lays its aligned children out again.
    LayoutChildren();
  }
  void Sync(TPeerProperty property) override {
    if (property == TPeerProperty::Text || property == TPeerProperty::Other) {
      // A caption or tab-visibility change is passed up to the page control's peer to rebuild the
      // tabs. Nothing is passed when the parent's peer is not one.
      if (auto* pages = dynamic_cast<TQtPageControlPeer*>(Of(sheet_.Parent()))) pages->TabsChanged();
    }
    TQtPaintedPeer::Sync(property);
  }
  void Paint(QPainter& painter) override { painter.fillRect(widget_->rect(), ToQColor(sheet_.Color())); }

 private:
  TTabSheet& sheet_;
};

class TQtImagePeer : public TQtPaintedPeer {
 public:
  TQtImagePeer(TImage& image) : TQtPaintedPeer(image), image_(image) {}

 protected:
  void Sync(TPeerProperty property) override {
    if (property == TPeerProperty::Picture || property == TPeerProperty::Other) {
      // The picture is decoded only when it, or another property, changes and is kept in picture_,
      // so painting does not decode.
      picture_ = DecodePicture(image_.Picture(), image_.Transparent());
    }
    TQtPaintedPeer::Sync(property);
  }
  void Paint(QPainter& painter) override {
    if (picture_.isNull()) return;
    QRect box = widget_->rect();
    QSize size = picture_.size();
    // With Stretch, a proportional picture is scaled to fit keeping its aspect, and any other
    // fills the box. Without Stretch, only a proportional picture larger than the box shrinks;
    // smaller ones keep their size.
    if (image_.Stretch()) {
      size = image_.Proportional() ? size.scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    } else if (image_.Proportional() && (size.width() > box.width() || size.height() > box.height())) {
      size = size.scaled(box.size(), Qt::KeepAspectRatio);
    }
    QPoint at(0, 0);
    // Example: a 200x100 picture, proportional, in a 100x100 box becomes 100x50. Centred, it is
    // drawn at (0, 25); otherwise at the top left.
    if (image_.Center()) at = QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(at, size), picture_);
  }

 private:
  TImage& image_;
  QImage picture_;
};

// A scroll box: its controls sit on a content area as large as their extent.
class TQtScrollBoxPeer : public TQtPeer {
 public:
  TQtScrollBoxPeer(TScrollBox& box) : TQtPeer(box), box_(box) {}
  QWidget* ChildArea() const override { return content_.data(); }
  bool LaysOutChildren() const override { return true; }
  void LayoutChildren() override {
    // After the base layout, the content grows to the farthest right and bottom edges of the
    // visible children. Example: children ending at x 350 and y 500 give a 350x500 content, and
    // the scroll area shows bars when it is smaller.
    TQtPeer::LayoutChildren();
    if (!content_) return;
    // Starting at 0 keeps the size non-negative; children at negative positions add nothing.
    int right = 0, bottom = 0;
    for (int i = 0; i < box_.ControlCount(); ++i) {
      TControl* c = box_.Controls(i);
      if (!c->Visible()) continue;
      right = std::max(right, c->Left() + c->Width());
      bottom = std::max(bottom, c->Top() + c->Height());
    }
    content_->resize(right, bottom);
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* area = new QScrollArea(parent);
    // The content starts without a parent, and setWidget reparents it into the scroll area.
    content_ = new TQtPaintedWidget(nullptr, this);
    area->setWidget(content_);
    // The scroll area must not resize the content, so it keeps the extent LayoutChildren computes.
    area->setWidgetResizable(false);
    return area;
  }
  void Sync(TPeerProperty property) override {
    if (property == TPeerProperty::Other) {
      // The frame is set only on Other: a styled panel for bsSingle, none otherwise.
      static_cast<QScrollArea*>(widget_.data())
          ->setFrameShape(box_.BorderStyle() == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    TQtPeer::Sync(property);
  }
  // Only the content is filled with the box's colour.
  void Paint(QPainter& painter) override { painter.fillRect(content_->rect(), ToQColor(box_.Color())); }

 private:
  TScrollBox& box_;
  QPointer<QWidget> content_;
};

// Dragging a splitter resizes the control it follows, in the model.
class TQtSplitterPeer : public TQtPaintedPeer {
 public:
  TQtSplitterPeer(TSplitter& splitter) : TQtPaintedPeer(splitter), splitter_(splitter) {}

  bool FilterEvent(QObject* watched, QEvent* event) override {
    // Only events on the splitter's own widget drive the drag; all others go to the base filter.
    if (watched != widget_.data()) return TQtPaintedPeer::FilterEvent(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
      // Global positions are used because the splitter's widget itself may move while the target
      // resizes.
      drag_from_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      dragging_ = true;
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      dragging_ = false;
      return true;
    }
    if (event->type() == QEvent::MouseMove && dragging_) {
      QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      QPoint delta = at - drag_from_;
      // The start point moves on only when a target was resized. With no target, the delta keeps
      // growing from the press point.
      if (Drag(delta)) drag_from_ = at;
      return true;
    }
    return TQtPaintedPeer::FilterEvent(watched, event);
  }

 protected:
  void Sync(TPeerProperty property) override {
    TQtPaintedPeer::Sync(property);
    // A top or bottom splitter shows the vertical split cursor, and any other alignment the
    // horizontal one.
    bool horizontal = splitter_.Align() == alTop || splitter_.Align() == alBottom;
    widget_->setCursor(horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
  }
  void Paint(QPainter& painter) override {
    painter.fillRect(widget_->rect(), ToQColor(splitter_.Color()));
    if (splitter_.Beveled()) qDrawShadePanel(&painter, widget_->rect(), widget_->palette(), false, 1);
  }

 private:
  // Finds the first visible sibling with the splitter's alignment whose edge meets the splitter
  // exactly. Example: an alLeft splitter at Left 150 follows a left-aligned panel at Left 0 and
  // Width 150.
  TControl* Target() const {
    TWinControl* parent = splitter_.Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* c = parent->Controls(i);
      if (c == &splitter_ || !c->Visible() || c->Align() != splitter_.Align()) continue;
      bool touches = false;
      switch (splitter_.Align()) {
        case alLeft:
          touches = c->Left() + c->Width() == splitter_.Left();
          break;
        case alRight:
          touches = c->Left() == splitter_.Left() + splitter_.Width();
          break;
        case alTop:
          touches = c->Top() + c->Height() == splitter_.Top();
          break;
        case alBottom:
          touches = c->Top() == splitter_.Top() + splitter_.Height();
          break;
        // A splitter with any other alignment has no target.
        default:
          break;
      }
      if (touches) return c;
    }
    return nullptr;
  }
  // Left and top targets grow with a positive delta, and right and bottom targets shrink, never
  // below MinSize. Example: an alRight target 200 wide dragged by +30 in x becomes 170.
  bool Drag(QPoint delta) {
    TControl* target = Target();
    if (!target) return false;
    int min = splitter_.MinSize();
    switch (splitter_.Align()) {
      case alLeft:
        target->SetWidth(std::max(min, target->Width() + delta.x()));
        break;
      case alRight:
        target->SetWidth(std::max(min, target->Width() - delta.x()));
        break;
      case alTop:
        target->SetHeight(std::max(min, target->Height() + delta.y()));
        break;
      case alBottom:
        target->SetHeight(std::max(min, target->Height() - delta.y()));
        break;
      default:
        // Other alignments change nothing, and the drag start point stays where it was.
        return false;
    }
    return true;
  }
  TSplitter& splitter_;
  QPoint drag_from_;
  bool dragging_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateQtPeer(TControl& control) {
  TControl* c = &control;
#if KELDO_UI_QT_DATA
  // When built with data controls, their peers get the first choice. A null result falls through
  // to the standard classes.
  if (auto peer = CreateQtDataPeer(control)) return peer;
#endif
  // dynamic_cast matches base classes too, so the order decides. A memo is a TCustomEdit, for
  // instance, and is tested first.
  if (auto* form = dynamic_cast<TCustomForm*>(c)) return std::make_unique<TQtFormPeer>(*form);
  if (auto* memo = dynamic_cast<TCustomMemo*>(c)) return std::make_unique<TQtMemoPeer>(*memo);
  if (auto* edit = dynamic_cast<TCustomEdit*>(c)) return std::make_unique<TQtEditPeer>(*edit);
  // A TBitBtn matches here as a TButton, and its glyph is handled in the button peer's Sync.
  if (auto* button = dynamic_cast<TButton*>(c)) return std::make_unique<TQtButtonPeer>(*button);
  if (auto* box = dynamic_cast<TCustomCheckBox*>(c)) return std::make_unique<TQtCheckBoxPeer>(*box);
  if (auto* radio = dynamic_cast<TRadioButton*>(c)) return std::make_unique<TQtRadioButtonPeer>(*radio);
  if (auto* combo = dynamic_cast<TCustomComboBox*>(c)) return std::make_unique<TQtComboBoxPeer>(*combo);
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(c)) return std::make_unique<TQtRadioGroupPeer>(*group);
  if (dynamic_cast<TCustomGroupBox*>(c)) return std::make_unique<TQtGroupBoxPeer>(control);
  if (auto* label = dynamic_cast<TCustomLabel*>(c)) return std::make_unique<TQtLabelPeer>(*label);
  if (auto* panel = dynamic_cast<TCustomPanel*>(c)) return std::make_unique<TQtPanelPeer>(*panel);
  if (auto* bevel = dynamic_cast<TBevel*>(c)) return std::make_unique<TQtBevelPeer>(*bevel);
  if (auto* speed = dynamic_cast<TSpeedButton*>(c)) return std::make_unique<TQtSpeedButtonPeer>(*speed);
  if (auto* tool = dynamic_cast<TToolButton*>(c)) return std::make_unique<TQtToolButtonPeer>(*tool);
  if (auto* bar = dynamic_cast<TToolBar*>(c)) return std::make_unique<TQtToolBarPeer>(*bar);
  if (auto* status = dynamic_cast<TStatusBar*>(c)) return std::make_unique<TQtStatusBarPeer>(*status);
  if (auto* pages = dynamic_cast<TPageControl*>(c)) return std::make_unique<TQtPageControlPeer>(*pages);
  if (auto* sheet = dynamic_cast<TTabSheet*>(c)) return std::make_unique<TQtTabSheetPeer>(*sheet);
  if (auto* image = dynamic_cast<TImage*>(c)) return std::make_unique<TQtImagePeer>(*image);
  if (auto* scroll = dynamic_cast<TScrollBox*>(c)) return std::make_unique<TQtScrollBoxPeer>(*scroll);
  if (auto* splitter = dynamic_cast<TSplitter*>(c)) return std::make_unique<TQtSplitterPeer>(*splitter);
  // A scrolled view is matched last, before the fallback. Its peer gets both the control and its
  // TScrolledView.
  if (auto* view = dynamic_cast<TScrolledView*>(c)) return std::make_unique<TQtScrolledViewPeer>(control, *view);
  // Every control not matched above is drawn by the model through a painted peer.
  return std::make_unique<TQtPaintedPeer>(control);
}

}  // namespace keldo
