// Peers of the data-aware controls that have no standard control under
// them (built when the window model has its data-aware part). The others
// (TDBEdit, TDBMemo, TDBCheckBox, TDBComboBox, TDBRadioGroup, TDBText) are
// edits, check boxes, lists and labels to the backend.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimer>
#include <QToolButton>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>

#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditSupport.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtWidgets.h"

namespace keldo {

namespace {

// Creates Qt widgets for five data-aware controls and keeps them in step with their models.
// CreateQtDataPeer picks a peer class by the control's dynamic type; each peer builds its widget
// in CreateWidget, redraws or lays it out again in Invalidate and Sync, and turns Qt input into
// the model's User calls through RunInput. The plain data grid paints its rows itself from top_
// down, while the suite grid and the control grid let the model paint through PaintWithCanvas and
// only place scroll bars or child widgets. The three grids share TQtClickingPeer, which gives the
// control the focus before a left press counts as a click and stops if that destroys the control.
// Several peers raise syncing_ while they write to their own widget, so handlers that check it
// ignore the signals this fires; HorizontalOf maps right and centre alignment to Qt and anything
// else to left.
Qt::Alignment HorizontalOf(TAlignment alignment) {
  return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A look-up list: closed, it shows the chosen row's text; its rows are read
// from the list dataset only when the user opens it.
class TQtLookupComboPeer : public TQtPeer {
 public:
  TQtLookupComboPeer(TDBLookupComboBox& combo) : TQtPeer(combo), combo_(combo) {}

 protected:
  // The list is filled lazily: before_popup loads every row just before the list opens, and
  // on_popup reports the open or closed state to the model, except while the peer itself is
  // rewriting the box.
  QWidget* CreateWidget(QWidget* parent) override {
    auto* combo = new TQtComboBox(parent, this);
    combo->before_popup = [this] { FillList(); };
    combo->on_popup = [this](bool open) {
      if (!syncing_) TellDroppedDown(widget_.data(), &combo_, open);
    };
    // An index is a row of the list dataset only while listed_ is true; after the model takes the
    // choice, the box falls back to one entry holding the new text.
    Connect(combo, &QComboBox::activated, [this](int index) {
      if (syncing_ || !listed_) return;
      TDBLookupComboBox* model = &combo_;
      RunInput(model, [model, index] { model->UserSelect(index); });
      ShowChosen();
    });
    return combo;
  }
  // Selects the first row whose text equals the model's current text, so rows A, B, B with text B
  // select index 1; with no match the index stays -1 and no row is shown as chosen.
  void FillList() {
    syncing_ = true;
    TQtComboBox* combo = Combo();
    combo->clear();
    int count = combo_.ItemCount();
    int current = -1;
    for (int i = 0; i < count; ++i) {
      QString text = ToQt(combo_.ItemText(i));
      if (current < 0 && text == ToQt(combo_.Text())) current = i;
      combo->addItem(text);
    }
    combo->setCurrentIndex(current);
    listed_ = true;
    syncing_ = false;
  }
  // Leaves one entry holding the model's text, so the closed box shows the choice without reading
  // the list dataset. It is also called after the model has handled a choice, and it returns early
  // if by then the peer is dead or the widget is gone.
  void ShowChosen() {
    if (dead_ || !widget_) return;
    syncing_ = true;
    TQtComboBox* combo = Combo();
    combo->clear();
    combo->addItem(ToQt(combo_.Text()));
    combo->setCurrentIndex(0);
    listed_ = false;
    syncing_ = false;
  }
  TQtComboBox* Combo() const { return static_cast<TQtComboBox*>(widget_.data()); }
  // Text, item and selection changes only replace the closed box's entry; while the list is open
  // it is left as it is, so the rows the user is looking at stay in place.
  void Sync(TPeerProperty property) override {
    switch (property) {
      case TPeerProperty::Text:
      case TPeerProperty::Items:
      case TPeerProperty::Selection:
        if (!Combo()->view()->isVisible()) ShowChosen();
        break;
      default:
        TQtPeer::Sync(property);
    }
  }
  void ApplyColor() override { SetEntryColor(widget_, combo_.Color()); }

 private:
  TDBLookupComboBox& combo_;
  // True only while the box holds the full list that FillList loaded.
  bool listed_ = false;
};


// The data grid, painted row by row: only the rows in view are read from
// the dataset, so a data set of any size scrolls at the cost of one screen.
// The current record is the dataset's; the view scrolls to keep it shown.
class TQtGridWidget : public QAbstractScrollArea, public TQtPeerLink {
 public:
  TQtGridWidget(QWidget* parent, TQtPeer* peer) : QAbstractScrollArea(parent), TQtPeerLink(peer) {}
  // Set by the peer: paint draws the whole viewport, and resized lets the peer recompute scroll
  // ranges when the viewport changes size.
  std::function<void(QPainter&)> paint;
  std::function<void()> resized;

 protected:
  void paintEvent(QPaintEvent*) override {
    // Nothing is painted once the peer link is cleared or before paint is set.
    if (!peer || !paint) return;
    QPainter painter(viewport());
    paint(painter);
  }
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    if (peer && resized) resized();
  }
  // Pixels are not shifted: the peer repaints everything from its own top row and the horizontal
  // bar's value, so the viewport only needs an update.
  void scrollContentsBy(int, int) override { viewport()->update(); }
};

// A peer whose widget takes a left press as a click of its own, once the
// control has taken the focus as a click gives it (which may destroy it).
class TQtClickingPeer : public TQtPeer {
 public:
  using TQtPeer::TQtPeer;

 protected:
  // Answers whether the press is taken: another button goes on to the widget.
  template <class Click>
  bool TakeLeftPress(QEvent* event, Click click) {
    // Other buttons return false so the widget handles them. A left press is consumed even if
    // focusing fails or destroys the control, so the widget never sees it.
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // FocusForClick can run model code that frees the control; the weak reference tells whether
    // the control still exists before the click runs.
    TWeak<TControl> alive(&control_);
    if (!FocusForClick() || !alive) return true;
    click(*mouse);
    return true;
  }
};

// Peer of the plain data grid: the model supplies the columns, options and dataset, and the peer
// keeps the vertical position in top_.
class TQtDBGridPeer : public TQtClickingPeer {
 public:
  TQtDBGridPeer(TCustomDBGrid& grid) : TQtClickingPeer(grid), grid_(grid) {}

  // The ranges are set first so that KeepCurrentInView scrolls within the new maximum, and the
  // repaint comes last.
  void Invalidate() override {
    if (!widget_ || dead_) return;
    UpdateScrollBars();
    KeepCurrentInView();
    Grid()->viewport()->update();
  }

  // Presses on the viewport become title or cell clicks. Wheel events return false, so the scroll
  // area moves its bar and the bar's valueChanged updates top_.
  bool FilterEvent(QObject* watched, QEvent* event) override {
    if (widget_ && watched == Grid()->viewport()) {
      if (event->type() == QEvent::MouseButtonPress) {
        return TakeLeftPress(event, [this](QMouseEvent& mouse) { ClickAt(mouse.position().toPoint()); });
      }
      if (event->type() == QEvent::Wheel) return false;
    }
    return TQtPeer::FilterEvent(watched, event);
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* grid = new TQtGridWidget(parent, this);
    grid->setFrameShape(QFrame::StyledPanel);
    // An exception thrown while reading the dataset is reported against this grid instead of
    // leaving the Qt paint event.
    grid->paint = [this](QPainter& painter) {
      try {
        PaintGrid(painter);
      } catch (const std::exception& e) {
        ReportPaintFailure(grid_, e.what());
      }
    };
    // A new viewport size changes how many rows fit, so the ranges and the current-record check
    // are redone.
    grid->resized = [this] { Invalidate(); };
    // The bar's value is the index of the first record row; every change, from the user or from
    // this peer, moves top_ and repaints.
    Connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      top_ = value;
      Grid()->viewport()->update();
    });
    return grid;
  }
  void Sync(TPeerProperty property) override {
    TQtPeer::Sync(property);
    // A font change alters row and title heights and so the number of rows that fit; Font and
    // Other are the properties that lead to a full Invalidate here.
    if (property == TPeerProperty::Font || property == TPeerProperty::Other) Invalidate();
  }

 private:
  TQtGridWidget* Grid() const { return static_cast<TQtGridWidget*>(widget_.data()); }
  // The font's line height plus 3 pixels: a 16-pixel font gives 19-pixel rows, and RowStep makes
  // that 20 with dgRowLines.
  int RowHeight() const { return QFontMetrics(ToQFont(grid_.Font())).height() + 3; }
  // A row and the line under it.
  int RowStep() const { return RowHeight() + ((grid_.Options() & dgRowLines) ? 1 : 0); }
  // The title row is 4 pixels taller than its font's line, and 0 without dgTitles, so record rows
  // then start at the top edge.
  int TitleHeight() const {
    return (grid_.Options() & dgTitles) ? QFontMetrics(ToQFont(grid_.TitleFont())).height() + 4 : 0;
  }
  // The indicator column, where the current record's arrow is drawn, is a fixed 12 pixels wide
  // with dgIndicator.
  int IndicatorWidth() const { return (grid_.Options() & dgIndicator) ? 12 : 0; }
  // Counts the whole rows that fit below the titles, at least 1. A 200-pixel viewport with
  // 20-pixel titles and 20-pixel steps gives 9, and a viewport shorter than the titles still
  // counts 1, so the page step stays positive.
  int VisibleRows() const { return std::max(1, (Grid()->viewport()->height() - TitleHeight()) / RowStep()); }
  // A missing or inactive dataset counts as empty, which sets the vertical range to 0 and makes
  // clicks below the titles do nothing.
  int RecordCount() const {
    TDataSet* dataset = grid_.DataSet();
    return dataset && dataset->Active() ? dataset->RecordCount() : 0;
  }
  // Hidden columns are skipped, so a position in this vector can differ from the model's column
  // index; ClickAt reports the model's index through TColumn::Index.
  std::vector<TColumn*> Columns() const {
    std::vector<TColumn*> visible;
    for (int i = 0; i < grid_.Columns().Count(); ++i) {
      if (grid_.Columns()[i]->Visible()) visible.push_back(grid_.Columns()[i]);
    }
    return visible;
  }
  // The vertical range is in records: 100 records with 9 rows in view give 0 to 91, so the last
  // page shows records 92 to 100. The horizontal range is in pixels: the indicator plus each
  // column's width and its 1-pixel line, less the viewport width.
  void UpdateScrollBars() {
    int count = RecordCount();
    int rows = VisibleRows();
    QScrollBar* vertical = Grid()->verticalScrollBar();
    syncing_ = true;
    vertical->setRange(0, std::max(0, count - rows));
    vertical->setPageStep(rows);
    int width = IndicatorWidth();
    for (TColumn* column : Columns()) width += column->Width() + 1;
    QScrollBar* horizontal = Grid()->horizontalScrollBar();
    horizontal->setRange(0, std::max(0, width - Grid()->viewport()->width()));
    horizontal->setPageStep(Grid()->viewport()->width());
    // Keeps top_ within the new maximum, for example after records are removed, so painting never
    // starts past the last page.
    top_ = std::min(top_, vertical->maximum());
    syncing_ = false;
  }
  // Scrolls by the least amount: a current record above the view becomes the top row, and one
  // below it becomes the bottom row. With top_ 10, 9 rows and RecNo 25 (row 24), top becomes 24 -
  // 9 + 1 = 16.
  void KeepCurrentInView() {
    TDataSet* dataset = grid_.DataSet();
    if (!dataset || !dataset->Active()) return;
    int current = dataset->RecNo() - 1;
    // A RecNo of 0 or less gives no row to show, so the view is not moved.
    if (current < 0) return;
    int rows = VisibleRows();
    int top = top_;
    if (current < top) top = current;
    if (current >= top + rows) top = current - rows + 1;
    // Setting the bar's value is what moves top_, through its valueChanged handler.
    if (top != top_) Grid()->verticalScrollBar()->setValue(top);
  }
  // Draws the title row, then record rows from top_ + 1 until the records or the viewport run out,
  // so only the display texts of the records in view are read. Columns are shifted left by the
  // horizontal bar's value.
  void PaintGrid(QPainter& painter) {
    QWidget* view = Grid()->viewport();
    painter.fillRect(view->rect(), ToQColor(grid_.Color()));
    const QPalette& palette = view->palette();
    int dx = -Grid()->horizontalScrollBar()->value();
    int row_height = RowHeight();
    int title_height = TitleHeight();
    int indicator = IndicatorWidth();
    auto columns = Columns();
    QColor lines(192, 192, 192);
    if (title_height > 0) {
      painter.setFont(ToQFont(grid_.TitleFont()));
      if (indicator > 0) qDrawShadePanel(&painter, QRect(0, 0, indicator, title_height), palette, false, 1,
                                         &palette.brush(QPalette::Button));
      // Title cells include the 1-pixel column line in their width, so the titles line up with the
      // cells and lines drawn below them.
      int left = indicator + dx;
      for (TColumn* column : columns) {
        QRect cell(left, 0, column->Width() + 1, title_height);
        qDrawShadePanel(&painter, cell, palette, false, 1, &palette.brush(QPalette::Button));
        painter.setPen(TextColor(grid_, grid_.TitleFont().Color()));
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | HorizontalOf(column->Title().Alignment),
                         ToQt(column->TitleCaption()));
        left += column->Width() + 1;
      }
    }
    TDataSet* dataset = grid_.DataSet();
    if (!dataset || !dataset->Active()) return;
    int count = dataset->RecordCount();
    // RecNo is one-based like recno in the loop, so the current row is the one where the two are
    // equal.
    int current = dataset->RecNo();
    bool row_select = grid_.Options() & dgRowSelect;
    // Without focus the current cell is highlighted only with dgAlwaysShowSelection; rows in the
    // multi-selection are highlighted either way.
    bool focused = grid_.Focused() || (grid_.Options() & dgAlwaysShowSelection);
    // The binary_search below needs these record numbers in ascending order.
    auto selected_rows = grid_.SelectedRows().Rows();
    QFont font = ToQFont(grid_.Font());
    painter.setFont(font);
    int y = title_height;
    for (int recno = top_ + 1; recno <= count && y < view->height(); ++recno) {
      bool is_current = recno == current;
      bool marked = std::binary_search(selected_rows.begin(), selected_rows.end(), recno);
      if (indicator > 0) {
        QRect box(0, y, indicator, row_height);
        qDrawShadePanel(&painter, box, palette, false, 1, &palette.brush(QPalette::Button));
        if (is_current) {
          painter.setBrush(Qt::black);
          painter.setPen(Qt::NoPen);
          // The arrow is a triangle 5 pixels wide and 8 high, centred on the row.
          int cy = y + row_height / 2;
          QPoint arrow[3] = {QPoint(3, cy - 4), QPoint(8, cy), QPoint(3, cy + 4)};
          painter.drawPolygon(arrow, 3);
          painter.setBrush(Qt::NoBrush);
        }
      }
      int left = indicator + dx;
      for (size_t i = 0; i < columns.size(); ++i) {
        TColumn* column = columns[i];
        QRect cell(left, y, column->Width(), row_height);
        left += column->Width() + 1;
        // left has already moved past this cell, so skipping a cell that lies wholly outside the
        // area right of the indicator still keeps the later columns in place.
        if (cell.right() < indicator || cell.left() > view->width()) continue;
        // With dgRowSelect the whole current row is highlighted; otherwise only the cell whose
        // position among the shown columns equals SelectedIndex.
        bool highlight = marked || (is_current && focused &&
                                    (row_select || static_cast<int>(i) == grid_.SelectedIndex()));
        painter.fillRect(cell, highlight ? ToQColor(clHighlight) : ToQColor(grid_.Color()));
        painter.setPen(highlight ? ToQColor(clHighlightText) : TextColor(grid_, grid_.Font().Color()));
        TField* field = column->Field();
        std::string text =
            field ? edit_detail::ShownOrMarker([&] { return dataset->RecordDisplayText(recno, *field); }) : std::string();
        painter.save();
        // The clip keeps the text inside its cell and out of the indicator column when columns are
        // scrolled under it.
        painter.setClipRect(cell.intersected(QRect(indicator, 0, view->width(), view->height())));
        // A row is one line high: a text of several lines shows them on
        // that line, rather than each cut in half at the row's edges.
        painter.drawText(cell.adjusted(2, 0, -2, 0),
                         Qt::AlignVCenter | Qt::TextSingleLine | HorizontalOf(column->Alignment()), ToQt(text));
        painter.restore();
        if (grid_.Options() & dgColLines) {
          painter.setPen(lines);
          painter.drawLine(cell.right() + 1, y, cell.right() + 1, y + row_height);
        }
      }
      y += row_height;
      // The row line sits in the extra pixel that RowStep counts, so y advances by the same step
      // that ClickAt divides by.
      if (grid_.Options() & dgRowLines) {
        painter.setPen(lines);
        painter.drawLine(indicator, y, view->width(), y);
        ++y;
      }
    }
  }
  // A click on a title or a cell, by the model's index of the column.
  void ClickAt(QPoint at) {
    // x is measured from the first column's left edge in unscrolled content, so it can be compared
    // with summed column widths; a point inside the indicator gives a negative x and no column.
    int x = at.x() + Grid()->horizontalScrollBar()->value() - IndicatorWidth();
    int column_index = -1;
    int left = 0;
    for (TColumn* column : Columns()) {
      // Each column owns its width plus the line to its right; column_index is the model's index,
      // which counts hidden columns.
      if (x >= left && x < left + column->Width() + 1) column_index = column->Index();
      left += column->Width() + 1;
    }
    TCustomDBGrid* grid = &grid_;
    if (at.y() < TitleHeight()) {
      if (column_index >= 0) RunInput(grid, [grid, column_index] { grid->UserTitleClick(column_index); });
      return;
    }
    // A zero-based record row: with top_ 16, a 20-pixel title and 20-pixel steps, a click at y 75
    // gives 16 + 55 / 20 = 18, the nineteenth record.
    int row = top_ + (at.y() - TitleHeight()) / RowStep();
    // Clicks below the last record are dropped.
    if (row >= RecordCount()) return;
    RunInput(grid, [grid, row, column_index] { grid->UserCellClick(row, column_index); });
  }

  TCustomDBGrid& grid_;
  // Zero-based index of the first record row shown; follows the vertical scroll bar's value.
  int top_ = 0;
};


// The grid suite's grid: the model paints the active view (band and column
// headers with their sorting marks, the rows from its top row and left
// position, custom-drawn cells, the cell editor, the footer) and lays out
// the room of its scroll bars; the peer shows the bars there, and turns
// clicks into header and cell clicks by the model's hit test.
class TQtCxGridPeer : public TQtClickingPeer {
 public:
  TQtCxGridPeer(TcxGrid& grid) : TQtClickingPeer(grid), grid_(grid) {}

  // The bars are placed again before the repaint, since the model decides where they go and
  // whether they show.
  void Invalidate() override {
    if (!widget_ || dead_) return;
    UpdateScrollBars();
    widget_->update();
  }

  bool FilterEvent(QObject* watched, QEvent* event) override {
    if (watched != widget_.data()) return TQtPeer::FilterEvent(watched, event);
    switch (event->type()) {
      // A double click goes through the same focus-then-click path, flagged so that ClickAt can
      // tell it apart.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return TakeLeftPress(event, [this, event](QMouseEvent& mouse) {
          ClickAt(mouse.position().toPoint(), mouse.modifiers(), event->type() == QEvent::MouseButtonDblClick);
        });
      case QEvent::Wheel: {
        auto* view = View();
        if (!view) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        TcxGridTableController& controller = view->Controller();
        // Horizontal wheel movement, or vertical movement with Shift, scrolls sideways 20 pixels
        // per 40 units of delta, so a 120-unit notch moves 60 pixels. Otherwise a notch moves the
        // top row by 3, never above row 0.
        if (delta.x() != 0 || wheel->modifiers().testFlag(Qt::ShiftModifier)) {
          const int steps = (delta.x() != 0 ? delta.x() : delta.y()) / 40;
          controller.SetLeftPos(controller.LeftPos() - steps * 20);
        } else {
          controller.SetTopRowIndex(std::max(0, controller.TopRowIndex() - delta.y() / 40));
        }
        // Invalidate reads the new positions back into the scroll bars, and returning true keeps
        // Qt from also handling the wheel.
        Invalidate();
        return true;
      }
      default:
        return TQtPeer::FilterEvent(watched, event);
    }
  }

 protected:
  // The bars are children of the painted widget and stay hidden until UpdateScrollBars puts them
  // in the room the model laid out. They take no focus, so keys stay with the grid.
  QWidget* CreateWidget(QWidget* parent) override {
    auto* widget = new TQtPaintedWidget(parent, this);
    vertical_ = new QScrollBar(Qt::Vertical, widget);
    horizontal_ = new QScrollBar(Qt::Horizontal, widget);
    for (QScrollBar* bar : {vertical_.data(), horizontal_.data()}) {
      bar->hide();
      bar->setFocusPolicy(Qt::NoFocus);
    }
    // A user drag moves the model's top row; values that UpdateScrollBars sets itself are ignored
    // through syncing_, so they are not written back.
    Connect(vertical_.data(), &QScrollBar::valueChanged, [this](int value) {
      if (syncing_) return;
      if (auto* view = View()) view->Controller().SetTopRowIndex(value);
      Invalidate();
    });
    Connect(horizontal_.data(), &QScrollBar::valueChanged, [this](int value) {
      if (syncing_) return;
      if (auto* view = View()) view->Controller().SetLeftPos(value);
      Invalidate();
    });
    return widget;
  }
  // Any property can change the layout the model computes, so each one leads to Invalidate.
  void Sync(TPeerProperty property) override {
    TQtPeer::Sync(property);
    Invalidate();
  }
  // A new size changes the room for the scroll bars and their page sizes.
  void ApplyBounds() override {
    TQtPeer::ApplyBounds();
    Invalidate();
  }
  void Paint(QPainter& painter) override {
    // A grid colour of clBtnFace is painted as clWindow; the model then paints its view over this
    // background through PaintWithCanvas.
    painter.fillRect(widget_->rect(), ToQColor(grid_.Color() == clBtnFace ? clWindow : grid_.Color()));
    PaintWithCanvas(control_, painter);
  }

 private:
  // Only table views are handled; any other active view gives null, and clicks and wheels are then
  // ignored.
  TcxCustomGridTableView* View() const { return dynamic_cast<TcxCustomGridTableView*>(grid_.ActiveView()); }
  // Copies one bar's range, page, position, bounds and visibility from the model. The range is set
  // before the value, so the value fits the new range; the horizontal bar steps 20 pixels, as the
  // wheel does, and the vertical bar steps one row.
  static void Show(QScrollBar* bar, const TcxGridScrollBarInfo& info) {
    bar->setRange(0, info.Max);
    bar->setPageStep(info.PageSize);
    bar->setSingleStep(bar->orientation() == Qt::Horizontal ? 20 : 1);
    bar->setValue(info.Position);
    bar->setGeometry(info.Bounds.Left, info.Bounds.Top, info.Bounds.Width(), info.Bounds.Height());
    bar->setVisible(info.Visible);
  }
  void UpdateScrollBars() {
    auto* view = View();
    if (!vertical_ || !horizontal_) return;
    syncing_ = true;
    // With no table view each bar gets a default-constructed info.
    Show(vertical_, view ? view->VertScrollBar() : TcxGridScrollBarInfo{});
    Show(horizontal_, view ? view->HorzScrollBar() : TcxGridScrollBarInfo{});
    syncing_ = false;
  }
  // Follows the model's hit test at the widget point. A single click on a column header goes to
  // the view, and a double click there goes nowhere; a double click on the blank area runs the
  // grid's DblClick; every code other than a cell stops here.
  void ClickAt(QPoint at, Qt::KeyboardModifiers modifiers, bool dbl) {
    auto* view = View();
    if (!view) return;
    const TcxCustomGridHitTest hit = view->GetHitTest(at.x(), at.y());
    TcxGrid* grid = &grid_;
    TcxGridColumn* column = hit.Column;
    switch (hit.HitTestCode) {
      case htColumnHeader:
        if (!dbl) RunInput(view, [view, column] { view->UserColumnHeaderClick(column); });
        return;
      case htCell:
        break;
      case htNone:
        if (dbl) RunInput(grid, [grid] { grid->DblClick(); });
        return;
      default:
        return;
    }
    const int row = hit.RowIndex;
    // Only Shift and Ctrl reach the model as shift state.
    unsigned bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) bits |= ssShift;
    if (modifiers.testFlag(Qt::ControlModifier)) bits |= ssCtrl;
    TShiftState shift = TShiftState::FromBits(bits);
    if (!dbl) {
      RunInput(view, [view, row, column, shift] { view->UserCellClick(row, column, shift); });
      return;
    }
    // The view's double-click handling runs its OnDblClick when no cell
    // handler took it.
    RunInput(view, [view, row, column] { view->UserCellDblClick(row, column); });
  }

  TcxGrid& grid_;
  // QPointer, so a bar destroyed with the widget reads as null and UpdateScrollBars stops.
  QPointer<QScrollBar> vertical_;
  QPointer<QScrollBar> horizontal_;
};


// The navigator: one button per visible action, each enabled as the model
// says; a click is the model's UserClickButton.
class TQtNavigatorPeer : public TQtPeer {
 public:
  TQtNavigatorPeer(TDBNavigator& navigator) : TQtPeer(navigator), navigator_(navigator) {}

  // The buttons follow the model's state only through this and Sync.
  void Invalidate() override { UpdateButtons(); }

 protected:
  QWidget* CreateWidget(QWidget* parent) override {
    auto* box = new TQtPaintedWidget(parent, this);
    // Symbols and hints are read by button number, in the order nbFirst to nbRefresh.
    static const char* const symbols[] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✗", "↻"};
    static const char* const hints[] = {"Primeiro", "Anterior", "Próximo", "Último", "Inserir",
                                        "Excluir",  "Editar",   "Gravar",  "Cancelar", "Atualizar"};
    for (int b = nbFirst; b <= nbRefresh; ++b) {
      auto* button = new QToolButton(box);
      button->setText(QString::fromUtf8(symbols[b]));
      button->setToolTip(QString::fromUtf8(hints[b]));
      auto which = static_cast<TNavigateBtn>(b);
      // Each click captures its button kind and hands it to the model inside RunInput.
      Connect(button, &QToolButton::clicked, [this, which] {
        TDBNavigator* navigator = &navigator_;
        RunInput(navigator, [navigator, which] { navigator->UserClickButton(which); });
      });
      // UpdateButtons reads buttons_ back by button number, so it is filled in that order.
      buttons_.emplace_back(button);
    }
    return box;
  }
  void Sync(TPeerProperty property) override {
    TQtPeer::Sync(property);
    if (property == TPeerProperty::Items || property == TPeerProperty::Enabled ||
        property == TPeerProperty::Bounds) {
      UpdateButtons();
    }
  }
  void Paint(QPainter& painter) override { painter.fillRect(widget_->rect(), ToQColor(navigator_.Color())); }

 private:
  // Shown buttons share the width equally, left to right, at full height: 300 pixels with 4 shown
  // gives 75 each, and any remainder of the division stays empty at the right.
  void UpdateButtons() {
    if (!widget_ || dead_) return;
    std::vector<QToolButton*> shown;
    for (int b = nbFirst; b <= nbRefresh; ++b) {
      QToolButton* button = buttons_[static_cast<size_t>(b)];
      // A button destroyed with the widget reads as null through QPointer and is skipped.
      if (!button) continue;
      bool visible = navigator_.VisibleButtons().Contains(static_cast<TNavigateBtn>(b));
      button->setVisible(visible);
      button->setEnabled(navigator_.ButtonEnabled(static_cast<TNavigateBtn>(b)));
      if (visible) shown.push_back(button);
    }
    if (shown.empty()) return;
    int width = navigator_.Width() / static_cast<int>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      shown[i]->setGeometry(static_cast<int>(i) * width, 0, width, navigator_.Height());
    }
  }
  TDBNavigator& navigator_;
  std::vector<QPointer<QToolButton>> buttons_;
};

// The control grid: the model paints every panel, the pictures of the
// other records included; the widgets of the template controls lie on the
// current record's panel, so that the user edits whichever criterion they
// chose. A click on any part of another panel (a control's picture, a
// margin, the blank area) brings the focus to the grid, as the original's
// does, and moves the dataset there (UserSelect, which writes what was
// typed first); the control under the click then takes the focus. With the
// focus on the grid its keys (Up, Down, PgUp, PgDn, Ctrl+Home, Ctrl+End)
// reach the model like every key, and the controls follow the record.
class TQtCtrlGridPeer : public TQtClickingPeer {
 public:
  TQtCtrlGridPeer(TDBCtrlGrid& grid) : TQtClickingPeer(grid), grid_(grid) {}

  // Template controls keep coordinates relative to one panel; they are placed on the current
  // panel, or on panel 0 when the index is below 0.
  QRect ChildGeometry(TControl& child) const override {
    const QPoint origin = PanelOrigin(std::max(grid_.PanelIndex(), 0));
    return QRect(origin.x() + child.Left(), origin.y() + child.Top(), child.Width(), child.Height());
  }
  bool LaysOutChildren() const override { return true; }
  // Children are laid out again before the repaint, since the current panel may have moved.
  void Invalidate() override {
    if (!widget_ || dead_) return;
    LayoutChildren();
    widget_->update();
  }
  // Only presses on the grid's own widget are taken here; presses on the child widgets go to the
  // base handling.
  bool FilterEvent(QObject* watched, QEvent* event) override {
    if (watched != widget_.data() || event->type() != QEvent::MouseButtonPress) {
      return TQtPeer::FilterEvent(watched, event);
    }
    return TakeLeftPress(event, [this](QMouseEvent& mouse) { ClickAt(mouse.position().toPoint()); });
  }

 protected:
  QWidget* CreateWidget(QWidget* parent) override { return new TQtPaintedWidget(parent, this); }
  void Sync(TPeerProperty property) override {
    TQtPeer::Sync(property);
    // A Selection change means another current panel, so the children move with it.
    if (property == TPeerProperty::Selection) LayoutChildren();
    widget_->update();
  }
  void Paint(QPainter& painter) override {
    painter.fillRect(widget_->rect(), ToQColor(grid_.Color()));
    PaintWithCanvas(control_, painter);
    const int current = grid_.PanelIndex();
    if (current < 0 || !grid_.Focused()) return;
    // The grid's own focus: a dotted frame around the current panel.
    QPen pen(ToQColor(clWindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPoint origin = PanelOrigin(current);
    // The inset keeps the dotted frame inside the panel's edges.
    painter.drawRect(QRect(origin, QSize(grid_.PanelWidth(), grid_.PanelHeight())).adjusted(1, 1, -2, -2));
  }

 private:
  // Panels fill row by row: with 3 columns of 100 by 50 pixels, panel 4 is column 1, row 1, at
  // origin (100, 50). A column count below 1 counts as 1, so there is no division by zero.
  QPoint PanelOrigin(int panel) const {
    const int columns = std::max(grid_.ColCount(), 1);
    return QPoint((panel % columns) * grid_.PanelWidth(), (panel / columns) * grid_.PanelHeight());
  }
  void ClickAt(QPoint at) {
    // A zero-sized panel would make the divisions below divide by zero.
    if (grid_.PanelWidth() <= 0 || grid_.PanelHeight() <= 0) return;
    // Points past the last panel fall to the nearest edge panel: with 3 columns 100 wide, x 350
    // gives column 3, clamped to 2, so a click in the blank area selects a panel too.
    const int column = std::clamp(at.x() / grid_.PanelWidth(), 0, grid_.ColCount() - 1);
    const int row = std::clamp(at.y() / grid_.PanelHeight(), 0, grid_.RowCount() - 1);
    const int panel = row * grid_.ColCount() + column;
    TDBCtrlGrid* grid = &grid_;
    TWeak<TControl> alive(&control_);
    // Selecting another panel runs model code that may free the grid or refuse the move; the focus
    // goes to a child only if the grid is still alive and its current panel is the one clicked.
    if (panel != grid_.PanelIndex()) {
      RunInput(grid, [grid, panel] { grid->UserSelect(panel); });
      if (!alive || grid_.PanelIndex() != panel) return;
    }
    // The control whose picture was clicked is there now.
    const QPoint inside = at - PanelOrigin(panel);
    // Children are tried from the last to the first, and the first visible, focusable one
    // containing the point takes the focus; a click on a margin leaves the focus on the grid.
    for (int i = grid_.ControlCount() - 1; i >= 0; --i) {
      auto* child = dynamic_cast<TWinControl*>(grid_.Controls(i));
      if (!child || !child->Visible() || !child->CanFocus()) continue;
      if (!QRect(child->Left(), child->Top(), child->Width(), child->Height()).contains(inside)) continue;
      RunInput(child, [child] { child->SetFocus(); });
      return;
    }
  }

  TDBCtrlGrid& grid_;
};

}  // namespace

// Tests the types in this order, so a control deriving from two of them gets the first match; a
// control of none of these types gets null.
std::unique_ptr<TControlPeer> CreateQtDataPeer(TControl& control) {
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&control)) return std::make_unique<TQtLookupComboPeer>(*lookup);
  if (auto* grid = dynamic_cast<TCustomDBGrid*>(&control)) return std::make_unique<TQtDBGridPeer>(*grid);
  if (auto* grid = dynamic_cast<TcxGrid*>(&control)) return std::make_unique<TQtCxGridPeer>(*grid);
  if (auto* navigator = dynamic_cast<TDBNavigator*>(&control)) return std::make_unique<TQtNavigatorPeer>(*navigator);
  if (auto* grid = dynamic_cast<TDBCtrlGrid*>(&control)) return std::make_unique<TQtCtrlGridPeer>(*grid);
  return nullptr;
}

}  // namespace keldo
