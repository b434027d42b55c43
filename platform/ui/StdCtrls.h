// The standard controls: edits (TCustomEdit and its TEdit, TMemo and
// TMaskEdit), labels, buttons, check boxes, radio buttons, combo boxes,
// group boxes and radio groups. The class tree keeps the original's where
// business code tests classes by name (TEdit, TMemo and TMaskEdit are
// TCustomEdit; TRadioGroup is TCustomRadioGroup; TMemo is TCustomMemo).
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/StringList.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Forms.h"

namespace keldo {

// A list of lines that tells its owner when it changes: a memo's Lines, a
// combo box's or radio group's Items.
class TStrings {
 public:
  int Count() const { return list_.Count(); }
  const std::string& operator[](int index) const { return list_[index]; }
  const std::string& Strings(int index) const { return list_[index]; }
  void SetStrings(int index, const std::string& line);
  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Clear();
  int IndexOf(const std::string& line) const { return list_.IndexOf(line); }
  // Lines each ended by CR LF, as the original's Text.
  std::string Text() const { return list_.Text(); }
  void SetText(const std::string& text);
  void Assign(const TStringList& lines);
  const TStringList& List() const { return list_; }
  std::function<void()> OnChange;

 private:
  friend class TCustomMemo;
  void Changed() {
    if (OnChange) OnChange();
  }
  TStringList list_;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
  KELDO_CLASS(TCustomEdit, TWinControl)
  explicit TCustomEdit(TComponent* owner);

  void SetText(const std::string& text) override;
  bool ReadOnly() const { return read_only_; }
  virtual void SetReadOnly(bool value);
  int MaxLength() const { return max_length_; }  // characters; 0: no limit
  void SetMaxLength(int value) { max_length_ = value; }
  TEditCharCase CharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase value);
  Char PasswordChar() const { return password_char_; }
  void SetPasswordChar(Char value) { password_char_ = value; }
  // The whole text is selected whenever the focus arrives (Tab, code, a
  // check sending it back), so that typing replaces it; a click that
  // brings the focus places the caret on a desktop. Memos: off.
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool value) { auto_select_ = value; }
  // The selection shows only while the control has the focus.
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value);
  // A click that brings the focus leaves the whole text selected (a numeric
  // edit's); otherwise the desktop puts the caret where the click lands.
  virtual bool SelectsAllWhenClickedInto() const { return false; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value) { border_style_ = value; }
  // Where the text stands in the box: a numeric edit right-aligns.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Set by the user's editing (typing, pasting, SetSelText), cleared when
  // code sets the text.
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }

  // Caret and selection, in characters.
  int SelStart() const { return sel_start_; }
  void SetSelStart(int value);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int value);
  std::string SelText() const;
  // Replaces the selection with the text, caret after it; fires OnChange.
  void SetSelText(const std::string& text);
  void SelectAll();
  void ClearSelection() { SetSelText({}); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  int TextLength() const;  // characters

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;
  void DoEnter() override;
  void FocusReturned() override;
  TCaretSpot CaretSpot() const override;
  void PutCaretSpot(const TCaretSpot& spot) override;

  TNotifyEvent OnChange;

 protected:
  // Fires OnChange.
  virtual void Change();
  // What a typed character becomes (the char case applied).
  std::u32string Cased(std::u32string text) const;
  // The user's edit: the whole new text and where the caret goes.
  void UserEdit(const std::string& text, int caret);

 private:
  bool read_only_ = false;
  int max_length_ = 0;
  TEditCharCase char_case_ = ecNormal;
  Char password_char_ = 0;
  bool auto_select_ = true;
  bool hide_selection_ = true;
  TBorderStyle border_style_ = bsSingle;
  TAlignment alignment_ = taLeftJustify;
  bool modified_ = false;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

class TEdit : public TCustomEdit {
  KELDO_CLASS(TEdit, TCustomEdit)
  using TCustomEdit::TCustomEdit;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
  KELDO_CLASS(TCustomMemo, TCustomEdit)
  explicit TCustomMemo(TComponent* owner);

  // The lines; the memo's Text is them joined by CR LF.
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value) { word_wrap_ = value; }
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle value) { scroll_bars_ = value; }

  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyPress(Char key) override;
  void DoEnter() override;

 protected:
  void Change() override;

 private:
  void SyncLines();
  TStrings lines_;
  bool syncing_ = false;
  bool want_returns_ = true;
  bool want_tabs_ = false;
  bool word_wrap_ = true;
  TScrollStyle scroll_bars_ = ssNone;
};

class TMemo : public TCustomMemo {
  KELDO_CLASS(TMemo, TCustomMemo)
  using TCustomMemo::TCustomMemo;
};

// A masked edit (EditMask.h). Its Text is what the box shows (the
// original's EditText): one character per position of the mask, literals
// in place, blanks where nothing is typed. Typing overwrites position by
// position and skips the literals; a character its position does not take
// is refused with a beep, except the literal a user types where it already
// stands (the "/" of a date), and one typed early, which moves past it.
// An empty box fills from its start, wherever the caret stands.
// Backspace and Delete blank, never shift. MaskedText is the text read
// back, which a data-aware edit writes into its field. Without a mask it
// is a plain edit.
class TCustomMaskEdit : public TCustomEdit {
  KELDO_CLASS(TCustomMaskEdit, TCustomEdit)
  using TCustomEdit::TCustomEdit;
  const std::string& EditMask() const { return edit_mask_; }
  void SetEditMask(const std::string& mask);
  bool IsMasked() const { return !Mask().Empty(); }
  // The text as the mask reads it back (the original's Text); the text
  // itself when there is no mask.
  std::string MaskedText() const;

  // Laid into the mask; the marker of a value that cannot be shown
  // ("#####") stands as it is until the user types.
  void SetText(const std::string& text) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;

 protected:
  // The mask in force: the edit mask's, or one a descendant derives.
  virtual const TEditMask& Mask() const { return mask_; }
  // Lays the text into the mask in force again (after it changed).
  void Reformat();
  // The empty mask in place of the marker of a value that cannot be shown.
  void DropMarker();

 private:
  void TypeMasked(Char typed);
  // Blanks the input positions of the selection; true when there was one.
  bool BlankSelection(std::u32string& text) const;
  std::string edit_mask_;
  TEditMask mask_;
};

class TMaskEdit : public TCustomMaskEdit {
  KELDO_CLASS(TMaskEdit, TCustomMaskEdit)
  using TCustomMaskEdit::TCustomMaskEdit;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
  KELDO_CLASS(TCustomLabel, TGraphicControl)
  using TGraphicControl::TGraphicControl;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) { auto_size_ = value; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value) { word_wrap_ = value; }
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value) { layout_ = value; }
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* control);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool auto_size_ = true;
  bool transparent_ = false;
  bool word_wrap_ = false;
  TTextLayout layout_ = tlTop;
  TWinControl* focus_control_ = nullptr;
};

class TLabel : public TCustomLabel {
  KELDO_CLASS(TLabel, TCustomLabel)
  using TCustomLabel::TCustomLabel;
};

class TButtonControl : public TWinControl {
  KELDO_CLASS(TButtonControl, TWinControl)
  explicit TButtonControl(TComponent* owner);
  bool FocusOnClick() const override { return true; }
};

class TButton : public TButtonControl {
  KELDO_CLASS(TButton, TButtonControl)
  using TButtonControl::TButtonControl;
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }

  // Sets the form's modal result to the button's (when it has one), then
  // fires OnClick; a disabled button does nothing, also when a menu item or
  // a shortcut presses it.
  void Click() override;
  bool DialogKey(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modal_result_ = mrNone;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
  KELDO_CLASS(TBitBtn, TButton)
  using TButton::TButton;
  TBitBtnKind Kind() const { return kind_; }
  // Sets the modal result of the kind (bkOK mrOk, bkCancel mrCancel, ...).
  void SetKind(TBitBtnKind kind);
  TPicture& Glyph() { return glyph_; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value) { layout_ = value; }
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int value) { num_glyphs_ = value; }
  // bkClose closes the form.
  void Click() override;

 private:
  TBitBtnKind kind_ = bkCustom;
  TPicture glyph_;
  TButtonLayout layout_ = blGlyphLeft;
  int num_glyphs_ = 1;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
  KELDO_CLASS(TCustomCheckBox, TButtonControl)
  using TButtonControl::TButtonControl;
  bool Checked() const { return state_ == cbChecked; }
  // Fires OnClick when the state changes, also from code, as the original.
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  virtual void SetState(TCheckBoxState state);
  bool AllowGrayed() const { return allow_grayed_; }
  void SetAllowGrayed(bool value) { allow_grayed_ = value; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { alignment_ = value; }
  virtual void Toggle();
  void UserClick() override { Toggle(); }
  void DefaultKeyPress(Char key) override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allow_grayed_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
  KELDO_CLASS(TCheckBox, TCustomCheckBox)
  using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
  KELDO_CLASS(TRadioButton, TButtonControl)
  using TButtonControl::TButtonControl;
  bool Checked() const { return checked_; }
  // Checking one unchecks the radio buttons beside it; fires OnClick when
  // it becomes checked.
  void SetChecked(bool value);
  void UserClick() override { SetChecked(true); }
  bool WantsKey(Word key, TShiftState shift) const override { return false; }

 private:
  bool checked_ = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TCustomComboBox : public TWinControl {
  KELDO_CLASS(TCustomComboBox, TWinControl)
  explicit TCustomComboBox(TComponent* owner);

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return item_index_; }
  // From code: no events, as the original.
  virtual void SetItemIndex(int index);
  void SetText(const std::string& text) override;
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style) { style_ = style; }
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int value) { drop_down_count_ = value; }
  bool DroppedDown() const { return dropped_down_; }
  // The list opening and closing, as the user does it.
  void SetDroppedDown(bool value);
  // The user picks an item: ItemIndex, then OnChange and OnSelect.
  void SelectByUser(int index);
  bool UserSelect(int index) override;

  // The edit part's caret and selection, in characters (csDropDownList has
  // none). The whole text is selected when the focus arrives and when a
  // new text or item is set; typing replaces the selection.
  bool HasEdit() const { return style_ != csDropDownList; }
  // Takes no typing (a data-aware box's ReadOnly).
  virtual bool ReadOnly() const { return false; }
  int SelStart() const { return sel_start_; }
  void SetSelStart(int value);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int value);
  std::string SelText() const;
  void SelectAll();

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;
  void DoEnter() override;
  void FocusReturned() override;
  TCaretSpot CaretSpot() const override;
  void PutCaretSpot(const TCaretSpot& spot) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  virtual void Change();

 private:
  TStrings items_;
  int item_index_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int drop_down_count_ = 8;
  bool dropped_down_ = false;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

class TComboBox : public TCustomComboBox {
  KELDO_CLASS(TComboBox, TCustomComboBox)
  using TCustomComboBox::TCustomComboBox;
};

class TCustomGroupBox : public TCustomControl {
  KELDO_CLASS(TCustomGroupBox, TCustomControl)
  using TCustomControl::TCustomControl;
};

class TGroupBox : public TCustomGroupBox {
  KELDO_CLASS(TGroupBox, TCustomGroupBox)
  using TCustomGroupBox::TCustomGroupBox;
};

// A group of choices shown as radio buttons; the group itself takes the
// focus, and the arrow keys move the choice.
class TCustomRadioGroup : public TCustomGroupBox {
  KELDO_CLASS(TCustomRadioGroup, TCustomGroupBox)
  explicit TCustomRadioGroup(TComponent* owner);

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return item_index_; }
  // Fires OnClick when the choice changes, also from code, as the original.
  virtual void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int value) { columns_ = value; }
  bool UserSelect(int index) override;

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;

 private:
  TStrings items_;
  int item_index_ = -1;
  int columns_ = 1;
};

class TRadioGroup : public TCustomRadioGroup {
  KELDO_CLASS(TRadioGroup, TCustomRadioGroup)
  using TCustomRadioGroup::TCustomRadioGroup;
};

}  // namespace keldo
