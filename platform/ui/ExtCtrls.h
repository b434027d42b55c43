// Panels, bevels, speed buttons, images, shapes, splitters, scroll boxes
// and timers.
#pragma once

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace keldo {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
  KELDO_CLASS(TCustomPanel, TCustomControl)
  using TCustomControl::TCustomControl;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { alignment_ = value; }
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value) { bevel_inner_ = value; }
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value) { bevel_outer_ = value; }
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value) { bevel_width_ = value; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value) { border_style_ = value; }

 private:
  TAlignment alignment_ = taCenter;
  TBevelCut bevel_inner_ = bvNone;
  TBevelCut bevel_outer_ = bvRaised;
  int bevel_width_ = 1;
  TBorderStyle border_style_ = bsNone;
};

class TPanel : public TCustomPanel {
  KELDO_CLASS(TPanel, TCustomPanel)
  using TCustomPanel::TCustomPanel;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  KELDO_CLASS(TBevel, TGraphicControl)
  using TGraphicControl::TGraphicControl;
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value) { shape_ = value; }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value) { style_ = value; }

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

// The standard pictures a desktop draws on a speed button that has no
// glyph loaded: paging (first, previous, next, last), search, running a
// query, and choosing all rows of a list, none, or the others.
enum TStockGlyph {
  sgNone,
  sgFirst,
  sgPrior,
  sgNext,
  sgLast,
  sgSearch,
  sgExecute,
  sgSelectAll,
  sgSelectNone,
  sgInvertSelection
};

// A button without a window: clicking it leaves the focus where it is.
class TSpeedButton : public TGraphicControl {
  KELDO_CLASS(TSpeedButton, TGraphicControl)
  using TGraphicControl::TGraphicControl;
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { flat_ = value; }
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value) { group_index_ = value; }
  bool Down() const { return down_; }
  // In a group, going down lifts the others of the group.
  void SetDown(bool value);
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool value) { allow_all_up_ = value; }
  TPicture& Glyph() { return glyph_; }
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int value) { num_glyphs_ = value; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value) { layout_ = value; }
  int Margin() const { return margin_; }
  void SetMargin(int value) { margin_ = value; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int value) { spacing_ = value; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  // The standard picture for a button without a caption (used while its
  // glyph is not loaded): the one set, else the one its hint names ("Primeira
  // página", "Página anterior", "Próxima página", "Última página", "Pesquisa",
  // "Executa a consulta", "Selecionar Todos", "Desmarcar Todos", "Inverter
  // Seleção" ..., in the three languages), else search for a bare button
  // just right of an edit, as the search button of a code field; sgNone
  // otherwise.
  TStockGlyph StockGlyph() const;
  void SetStockGlyph(TStockGlyph value);

  // A disabled button does nothing, also when a menu item or a shortcut
  // presses it.
  void Click() override;
  void UserClick() override;

 private:
  TStockGlyph stock_glyph_ = sgNone;
  bool flat_ = false;
  int group_index_ = 0;
  bool down_ = false;
  bool allow_all_up_ = false;
  TPicture glyph_;
  int num_glyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  bool transparent_ = true;
};

class TImage : public TGraphicControl {
  KELDO_CLASS(TImage, TGraphicControl)
  explicit TImage(TComponent* owner);
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value) { stretch_ = value; }
  bool Center() const { return center_; }
  void SetCenter(bool value) { center_ = value; }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value) { proportional_ = value; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) { auto_size_ = value; }

 private:
  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = false;
  bool auto_size_ = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
  KELDO_CLASS(TShape, TGraphicControl)
  using TGraphicControl::TGraphicControl;
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType value);
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }
  // Fills and frames the shape's box with its brush and pen.
  void PaintControl(TCanvas& canvas) override;

 private:
  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
};

class TSplitter : public TGraphicControl {
  KELDO_CLASS(TSplitter, TGraphicControl)
  explicit TSplitter(TComponent* owner);
  int MinSize() const { return min_size_; }
  void SetMinSize(int value) { min_size_ = value; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool value) { beveled_ = value; }

 private:
  int min_size_ = 30;
  bool beveled_ = false;
};

struct TControlScrollBar {
  int Position = 0;
  int Range = 0;
  int Increment = 8;
  bool Visible = true;
};

class TScrollBox : public TWinControl {
  KELDO_CLASS(TScrollBox, TWinControl)
  using TWinControl::TWinControl;
  TControlScrollBar& HorzScrollBar() { return horz_; }
  TControlScrollBar& VertScrollBar() { return vert_; }
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value) { auto_scroll_ = value; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value) { border_style_ = value; }

 private:
  TControlScrollBar horz_;
  TControlScrollBar vert_;
  bool auto_scroll_ = true;
  TBorderStyle border_style_ = bsSingle;
};

// Fires OnTimer every Interval milliseconds while enabled: the desktop
// backend schedules it (TimerChanged); without one, tests and the event loop
// call Fire.
class TTimer : public TComponent {
  KELDO_CLASS(TTimer, TComponent)
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }
  void SetInterval(int value);
  // Runs OnTimer when the timer is enabled and has a handler.
  void Fire();
  TNotifyEvent OnTimer;

 private:
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace keldo
