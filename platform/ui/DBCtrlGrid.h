// The data navigator and the control grid.
//
// TDBNavigator is a row of buttons that move, insert, delete, edit, post,
// cancel and refresh the dataset of its data source; each button is enabled
// as the dataset's state allows. Deleting asks "Delete record?" first unless
// ConfirmDelete is off.
//
// TDBCtrlGrid repeats one panel per record: the controls placed on it are
// the template and, being bound to the same data source, show and edit the
// current record; the other panels are pictures of their records (the
// headless paint draws each bound control's text for its record). Choosing a
// panel moves the dataset to that record, which writes what was typed first.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/ui/ExtCtrls.h"

namespace keldo {

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TButtonSet {
 public:
  TButtonSet() = default;
  TButtonSet(std::initializer_list<TNavigateBtn> buttons) {
    for (auto button : buttons) bits_ |= 1u << button;
  }
  bool Contains(TNavigateBtn button) const { return (bits_ & (1u << button)) != 0; }
  bool operator==(const TButtonSet&) const = default;

 private:
  unsigned bits_ = 0;
};

using TNavClick = std::function<void(TObject* Sender, TNavigateBtn Button)>;

class TDBNavigator : public TCustomPanel {
  KELDO_CLASS(TDBNavigator, TCustomPanel)
  explicit TDBNavigator(TComponent* owner);
  ~TDBNavigator() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  const TButtonSet& VisibleButtons() const { return visible_; }
  void SetVisibleButtons(const TButtonSet& buttons);
  bool ConfirmDelete() const { return confirm_delete_; }
  void SetConfirmDelete(bool value) { confirm_delete_ = value; }
  // Enabled as the dataset allows (and the navigator is enabled).
  bool ButtonEnabled(TNavigateBtn button) const;

  // Runs the button's action: BeforeAction (which may Abort), the action,
  // then OnClick. Works on hidden buttons too, as the original's.
  void BtnClick(TNavigateBtn button);
  // The user's click: only a visible, enabled button acts.
  void UserClickButton(TNavigateBtn button);

  TNavClick BeforeAction;
  TNavClick OnClick;

 private:
  class TNavLink : public TDataLink {
   public:
    explicit TNavLink(TDBNavigator& owner) : owner_(owner) {}

   protected:
    void ActiveChanged() override { owner_.StateChanged(); }
    void DataSetChanged() override { owner_.StateChanged(); }
    void EditingChanged() override { owner_.StateChanged(); }

   private:
    TDBNavigator& owner_;
  };
  void StateChanged();
  TNavLink link_{*this};
  TButtonSet visible_{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};
  bool confirm_delete_ = true;
};

class TDBCtrlGrid : public TWinControl {
  KELDO_CLASS(TDBCtrlGrid, TWinControl)
  explicit TDBCtrlGrid(TComponent* owner);
  ~TDBCtrlGrid() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const { return link_.DataSet(); }
  // Panels shown at once (rows times columns of panels).
  int RowCount() const { return row_count_; }
  void SetRowCount(int value);
  int ColCount() const { return col_count_; }
  void SetColCount(int value);
  int PanelCount() const { return row_count_ * col_count_; }
  int PanelHeight() const { return row_count_ > 0 ? Height() / row_count_ : 0; }
  int PanelWidth() const { return col_count_ > 0 ? Width() / col_count_ : 0; }
  bool AllowInsert() const { return allow_insert_; }
  void SetAllowInsert(bool value) { allow_insert_ = value; }
  bool AllowDelete() const { return allow_delete_; }
  void SetAllowDelete(bool value) { allow_delete_ = value; }
  TColor SelectedColor() const { return selected_color_; }
  void SetSelectedColor(TColor value) { selected_color_ = value; }

  // The record (1-based) of the first panel, and the panel of the current
  // record (-1 without records).
  int TopRecNo() const { return top_recno_; }
  int PanelIndex() const;
  void SetPanelIndex(int index);
  // The record a panel shows (0 for an empty panel). While a row is being
  // inserted it counts as a record: the rows after it are one panel lower.
  int PanelRecNo(int panel) const;

  bool UserSelect(int panel) override;
  // A click on a panel focuses the grid before choosing the panel, as the
  // original's does: the control left checks what was typed first.
  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  // Each panel with its bound controls' texts for its record.
  void PaintControl(TCanvas& canvas) override;

  TNotifyEvent OnPaintPanel;

 private:
  class TCtrlGridLink : public TDataLink {
   public:
    explicit TCtrlGridLink(TDBCtrlGrid& owner) : owner_(owner) {}

   protected:
    void ActiveChanged() override { owner_.Scrolled(); }
    void DataSetChanged() override { owner_.Scrolled(); }
    void DataSetScrolled(int) override { owner_.Scrolled(); }

   private:
    TDBCtrlGrid& owner_;
  };
  void Scrolled();
  // A panel's record number as the dataset holds it (the row being inserted
  // is not among its rows until posted).
  int StoredRecNo(int recno) const;
  TCtrlGridLink link_{*this};
  int row_count_ = 3;
  int col_count_ = 1;
  int top_recno_ = 1;
  bool allow_insert_ = true;
  bool allow_delete_ = true;
  TColor selected_color_ = clWindow;
};

}  // namespace keldo
