// Tool bars, status bars and page controls with their tab sheets.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace keldo {

class TToolBar : public TWinControl {
  KELDO_CLASS(TToolBar, TWinControl)
  explicit TToolBar(TComponent* owner);
  int ButtonHeight() const { return button_height_; }
  void SetButtonHeight(int value) { button_height_ = value; }
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value) { button_width_ = value; }
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { flat_ = value; }
  bool ShowCaptions() const { return show_captions_; }
  void SetShowCaptions(bool value) { show_captions_ = value; }

 private:
  int button_height_ = 22;
  int button_width_ = 23;
  bool flat_ = false;
  bool show_captions_ = false;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
  KELDO_CLASS(TToolButton, TGraphicControl)
  using TGraphicControl::TGraphicControl;
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle value) {
    if (value == style_) return;
    style_ = value;
    Changed(TPeerProperty::Other);
  }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { image_index_ = value; }
  bool Down() const { return down_; }
  void SetDown(bool value) {
    if (value == down_) return;
    down_ = value;
    Changed(TPeerProperty::Selection);
  }
  void UserClick() override;

 private:
  TToolButtonStyle style_ = tbsButton;
  int image_index_ = -1;
  bool down_ = false;
};

struct TStatusPanel {
  std::string Text;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
  KELDO_CLASS(TStatusBar, TWinControl)
  explicit TStatusBar(TComponent* owner);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  TStatusPanel& Panels(int index);
  TStatusPanel& AddPanel(const std::string& text = {}, int width = 50);
  void SetPanelText(int index, const std::string& text);
  bool SimplePanel() const { return simple_panel_; }
  void SetSimplePanel(bool value);
  const std::string& SimpleText() const { return simple_text_; }
  void SetSimpleText(const std::string& text);

 private:
  std::vector<TStatusPanel> panels_;
  bool simple_panel_ = false;
  std::string simple_text_;
};

class TPageControl;

class TTabSheet : public TWinControl {
  KELDO_CLASS(TTabSheet, TWinControl)
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  TPageControl* PageControl() const;
  // Puts the sheet into the page control (as its parent).
  void SetPageControl(TPageControl* control);
  void SetParent(TWinControl* parent) override;
  int PageIndex() const;
  void SetPageIndex(int index);
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool value);
  // The caption is the tab's text too.
  void SetText(const std::string& text) override;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 private:
  bool tab_visible_ = true;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
  KELDO_CLASS(TPageControl, TWinControl)
  explicit TPageControl(TComponent* owner);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return active_; }
  // From code: no OnChanging or OnChange, as the original. Only the active
  // sheet is visible, so controls on other sheets cannot take the focus.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The user clicks a tab: OnChanging may refuse, then OnChange.
  bool SelectPageByUser(int index);
  bool UserSelect(int index) override { return SelectPageByUser(index); }

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  // A sheet's caption or tab visibility changed: the tabs show it.
  void TabsChanged() { Changed(TPeerProperty::Items); }
  void DefaultKeyDown(Word key, TShiftState shift) override;
  // The sheets fill what the row of tabs leaves.
  static constexpr int kTabRowHeight = 24;
  TRect AlignRect() const override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 private:
  friend class TTabSheet;
  void PageAdded(TTabSheet* page);
  void PageRemoved(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

}  // namespace keldo
