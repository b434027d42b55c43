// Data-aware controls: each shows a field of the current record of a data
// source's dataset and writes what the user changed back into it.
//
// A control keeps a TFieldDataLink. Typing (or ticking, choosing) first asks
// the link to put the dataset into edit state; when it cannot (no field, a
// read-only control or link, a dataset that cannot be changed) the key is
// refused. The changed text stays in the control, marked on the link, until
// the focus leaves the control or the dataset posts: then it is written into
// the field (FlushPendingEdit), and a value the field refuses keeps the focus
// in the control and raises. Esc in an edit brings the field's value back.
#pragma once

#include <functional>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

// The link and the bookkeeping every field control shares.
class TFieldBinding {
 public:
  virtual ~TFieldBinding() = default;

  TDataSource* DataSource() const { return link_.DataSource(); }
  // A new source or field is shown at once.
  void SetDataSource(TDataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  TField* Field() const { return link_.Field(); }
  TFieldDataLink& DataLink() { return link_; }

 protected:
  // Shows the field of the current record, or nothing without one.
  virtual void ShowField() {}

  // The user may change the field now: there is one, neither it nor the
  // control is read-only, and its dataset is (or could be put) in edit
  // state.
  bool BeginFieldEdit(bool control_read_only);

  // Ties the link to its control: the field shown whenever the record or
  // the field changes, `write` (when given) putting the control's value
  // into the field as the record posts, and the control focused when the
  // dataset asks for the field's control.
  void FollowField(TWinControl& control, std::function<void(TField&)> write = {});

  // Delete and Shift+Ins, which change an edit's text.
  static bool IsEditingKeyDown(Word key, TShiftState shift);

  TFieldDataLink link_;
  bool loading_ = false;  // showing the field's value: no user change
};

// What a data-aware edit adds to its edit class: the link read-only with the
// control, and Delete and Shift+Ins refused while the field cannot change.
template <class Edit>
class TFieldEdit : public Edit, public TFieldBinding {
 public:
  using Edit::Edit;
  void SetReadOnly(bool value) override {
    link_.SetReadOnly(value);
    Edit::SetReadOnly(value);
  }
  // The user may change the text now: the field exists and the dataset is
  // (or could be put) in edit state.
  virtual bool CanModify() { return BeginFieldEdit(this->ReadOnly()); }
  void DefaultKeyDown(Word key, TShiftState shift) override {
    if (IsEditingKeyDown(key, shift) && !CanModify()) return;
    Edit::DefaultKeyDown(key, shift);
  }
};

// A field control whose class keeps no read-only state of its own (a check
// box, a list, a radio group): the control's and the link's set together.
template <class Base>
class TFieldControl : public Base, public TFieldBinding {
 public:
  using Base::Base;
  // Takes the place of a combo box's virtual ReadOnly, which refuses typing.
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) {
    read_only_ = value;
    link_.SetReadOnly(value);
  }

 protected:
  // The user may change the field now (BeginFieldEdit).
  bool CanModify() { return BeginFieldEdit(read_only_); }
  bool read_only_ = false;
};

class TDBEdit : public TFieldEdit<TCustomMaskEdit> {
  KELDO_CLASS(TDBEdit, TCustomMaskEdit)
  explicit TDBEdit(TComponent* owner);

  void DefaultKeyPress(Char key) override;
  void DoEnter() override;
  void DoExit() override;
  // Taken back by its exit handling, the field is edited again: its edit
  // text, selected.
  void FocusReturned() override;
  void FlushPendingEdit() override;

 protected:
  void Change() override;

 private:
  void ShowField() override;
  // A number stands right while it is not being edited and left while it
  // is; other fields stand left.
  void AlignToField(bool editing);
  bool shows_display_text_ = false;  // left: the field's display text
};

// A label showing the field's display text.
class TDBText : public TCustomLabel, public TFieldBinding {
  KELDO_CLASS(TDBText, TCustomLabel)
  explicit TDBText(TComponent* owner);

 private:
  void ShowField() override;
};

class TDBMemo : public TFieldEdit<TCustomMemo> {
  KELDO_CLASS(TDBMemo, TCustomMemo)
  explicit TDBMemo(TComponent* owner);

  // Delete only: Enter and Tab are typed characters in a memo.
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;
  void FlushPendingEdit() override;

 protected:
  void Change() override;

 private:
  void ShowField() override;
};

// Ticked when the field's text is one of ValueChecked (';'-separated, a-z
// case ignored); ticking writes the first of ValueChecked or ValueUnchecked.
class TDBCheckBox : public TFieldControl<TCustomCheckBox> {
  KELDO_CLASS(TDBCheckBox, TCustomCheckBox)
  explicit TDBCheckBox(TComponent* owner);
  const std::string& ValueChecked() const { return value_checked_; }
  void SetValueChecked(const std::string& value);
  const std::string& ValueUnchecked() const { return value_unchecked_; }
  void SetValueUnchecked(const std::string& value);

  // Refused unless the dataset can be put into edit state.
  void Toggle() override;
  void FlushPendingEdit() override;

 private:
  void ShowField() override;
  std::string value_checked_ = "True";
  std::string value_unchecked_ = "False";
};

class TDBComboBox : public TFieldControl<TCustomComboBox> {
  KELDO_CLASS(TDBComboBox, TCustomComboBox)
  explicit TDBComboBox(TComponent* owner);
  // Also shown: the box takes no typing.
  void SetReadOnly(bool value);

  bool UserSelect(int index) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;
  void FlushPendingEdit() override;

 protected:
  void Change() override;

 private:
  void ShowField() override;
};

// Items are the captions; Values, when given, the field values of the items
// in the same order (else the captions are the values). Showing the field
// sets the choice without OnClick; the user's choice puts the dataset into
// edit state first, then fires OnClick.
class TDBRadioGroup : public TFieldControl<TCustomRadioGroup> {
  KELDO_CLASS(TDBRadioGroup, TCustomRadioGroup)
  explicit TDBRadioGroup(TComponent* owner);
  TStrings& Values() { return values_; }
  // The value of the chosen item ("" when none).
  std::string Value() const;

  void SetItemIndex(int index) override;
  void Click() override;
  bool UserSelect(int index) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void FlushPendingEdit() override;

 private:
  std::string ValueOf(int index) const;
  void ShowField() override;
  TStrings values_;
  bool showing_field_ = false;
};

// A list of the rows of ListSource's dataset, shown by ListField and
// identified by KeyField. KeyValue is the chosen key; setting it (or the
// user's choice) moves the list dataset to that row. With a DataSource and
// DataField the key is the field's value, and the user's choice writes it
// into the field at once.
class TDBLookupComboBox : public TFieldControl<TCustomControl> {
  KELDO_CLASS(TDBLookupComboBox, TCustomControl)
  explicit TDBLookupComboBox(TComponent* owner);
  ~TDBLookupComboBox() override;
  void SetDataSource(TDataSource* source);
  void SetDataField(const std::string& name);
  TDataSource* ListSource() const { return list_link_.DataSource(); }
  void SetListSource(TDataSource* source);
  const std::string& KeyField() const { return key_field_; }
  void SetKeyField(const std::string& name);
  const std::string& ListField() const { return list_field_; }
  void SetListField(const std::string& name);
  const Variant& KeyValue() const { return key_value_; }
  void SetKeyValue(const Variant& value);
  bool DroppedDown() const { return dropped_down_; }
  void SetDroppedDown(bool value);

  // The list as the user sees it: one ListField text per row of the list.
  int ItemCount();
  std::string ItemText(int index);

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  // The user picks row `index` of the list.
  bool UserSelect(int index) override;

  // OnClick fires on the user's choice.
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;

 private:
  class TListLink : public TDataLink {
   public:
    explicit TListLink(TDBLookupComboBox& owner) : owner_(owner) {}

   protected:
    void ActiveChanged() override { owner_.ListChanged(); }
    void DataSetChanged() override { owner_.ListChanged(); }

   private:
    TDBLookupComboBox& owner_;
  };
  void ListChanged();
  // The key the field holds (none without a field), shown from the list.
  void ShowField() override;
  void ShowKey();
  int CurrentIndex();
  TListLink list_link_{*this};
  std::string key_field_;
  std::string list_field_;
  Variant key_value_;
  bool dropped_down_ = false;
  bool moving_list_ = false;
};

}  // namespace keldo
