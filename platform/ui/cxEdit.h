// The grid suite's editors: date edits and radio groups, plain and
// data-aware.
//
// A date edit holds a date or nothing (EditValue Null, Date() NullDate) and
// shows it as the short date ("dd/mm/yyyy"), with the time when ShowTime is
// on and the time is not midnight. Typed text is read when the focus
// leaves: an empty text clears the date, a text that is no date is refused
// with "Invalid date" (the grid suite's text, in the session's
// language) and the focus stays. The data-aware one shows its
// field and writes the date into it at the same moment (or when the dataset
// posts).
//
// A radio group's items have a caption and a value; EditValue is the value
// of the chosen item (a Null value stands for the caption). The data-aware
// one chooses the item whose value the field holds and writes the value of
// the user's choice into the field at once.
//
// Their class names follow the suite's own tree (TcxDateEdit inherits from
// TcxCustomEdit, not from TCustomEdit), while the model gives them the
// editing of the standard controls underneath.
#pragma once

#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

// A class whose name chain differs from its C++ base's.
#define KELDO_CX_CLASS(Class, ParentInfo)                                      \
 public:                                                                       \
  static const ::keldo::TClassInfo* StaticClassInfo() {                        \
    static const ::keldo::TClassInfo info{#Class, ParentInfo};                 \
    return &info;                                                              \
  }                                                                            \
  const ::keldo::TClassInfo* ClassInfo() const override { return StaticClassInfo(); }

namespace cx_detail {
const TClassInfo* CustomEditInfo();
const TClassInfo* CustomTextEditInfo();
const TClassInfo* CustomMaskEditInfo();
const TClassInfo* CustomDropDownEditInfo();
const TClassInfo* CustomButtonGroupInfo();
}  // namespace cx_detail

// The date value of an empty date edit.
constexpr double NullDate = -700000.0;

class EcxEditValidationError : public Exception {
 public:
  using Exception::Exception;
};

struct TcxDateEditProperties {
  bool ShowTime = false;  // show and keep the time of day
  // Masked input (without the time): the short date's mask is enforced
  // ("!99/99/9999;1; "), so an empty edit shows its blanks and separators
  // ("  /  /    ") and only digits go in; a text without digits is empty.
  bool MaskedInput = false;
  bool ReadOnly = false;
  bool ImmediatePost = false;
};

class TcxCustomDateEdit : public TCustomMaskEdit {
  KELDO_CX_CLASS(TcxCustomDateEdit, cx_detail::CustomDropDownEditInfo())
  explicit TcxCustomDateEdit(TComponent* owner);

  TcxDateEditProperties Properties;
  // NullDate when empty.
  TDateTime Date() const;
  void SetDate(TDateTime value);
  const Variant& EditValue() const { return value_; }
  virtual void SetEditValue(const Variant& value);
  void Clear() { SetEditValue(Variant()); }
  // The value a text stands for; false when it is no date.
  bool ParseText(const std::string& text, Variant& value) const;
  std::string FormatValue(const Variant& value) const;
  // Reads the typed text now (what leaving the control does); raises
  // EcxEditValidationError for a text that is no date.
  void ValidateEdit();

  void FlushPendingEdit() override;
  void DoExit() override;
  // The layout sets the properties after creating the edit: the value is
  // shown again by them (an empty masked edit shows its mask).
  void Loaded() override;

  TNotifyEvent OnEditValueChanged;

 protected:
  void Change() override;
  const TEditMask& Mask() const override;
  void ShowValue();
  bool loading_text_ = false;
  bool pending_ = false;
  Variant value_;

 private:
  mutable TEditMask date_mask_;        // the mask of masked input
  mutable std::string date_mask_for_;  // the short date format it was made from
};

class TcxDateEdit : public TcxCustomDateEdit {
  KELDO_CLASS(TcxDateEdit, TcxCustomDateEdit)
  using TcxCustomDateEdit::TcxCustomDateEdit;
};

class TcxDBDateEdit;

// DataBinding of the data-aware editors: the data source and the field, as
// the editor's own binding holds them.
class TcxDBEditDataBinding {
 public:
  explicit TcxDBEditDataBinding(TFieldBinding& binding) : binding_(binding) {}
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* source) { binding_.SetDataSource(source); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& name) { binding_.SetDataField(name); }
  TField* Field() const { return binding_.Field(); }

 private:
  TFieldBinding& binding_;
};

class TcxDBDateEdit : public TFieldEdit<TcxCustomDateEdit> {
  KELDO_CLASS(TcxDBDateEdit, TcxCustomDateEdit)
  explicit TcxDBDateEdit(TComponent* owner);
  TcxDBEditDataBinding* DataBinding() { return &binding_; }
  // Also refused while the editor's Properties are read-only.
  bool CanModify() override;
  // From code: writes the field (putting the dataset into edit state).
  void SetEditValue(const Variant& value) override;

  void DefaultKeyPress(Char key) override;
  void FlushPendingEdit() override;

 private:
  void ShowField() override;
  TcxDBEditDataBinding binding_;
};

class TcxRadioGroupItem {
 public:
  std::string Caption;
  Variant Value;
};

class TcxCustomRadioGroup;

class TcxRadioGroupItems {
 public:
  explicit TcxRadioGroupItems(TcxCustomRadioGroup& group) : group_(group) {}
  int Count() const { return static_cast<int>(items_.size()); }
  const TcxRadioGroupItem& Items(int index) const;
  const TcxRadioGroupItem& operator[](int index) const { return Items(index); }
  void Add(const std::string& caption, const Variant& value = Variant());
  void SetItem(int index, const std::string& caption, const Variant& value);
  void Clear();

 private:
  void Changed();
  TcxCustomRadioGroup& group_;
  std::vector<TcxRadioGroupItem> items_;
};

struct TcxRadioGroupProperties {
  explicit TcxRadioGroupProperties(TcxCustomRadioGroup& group) : Items(group) {}
  TcxRadioGroupItems Items;
  int Columns = 1;
  bool ReadOnly = false;
};

class TcxCustomRadioGroup : public TCustomRadioGroup {
  KELDO_CX_CLASS(TcxCustomRadioGroup, cx_detail::CustomButtonGroupInfo())
  explicit TcxCustomRadioGroup(TComponent* owner);
  TcxRadioGroupProperties& Properties() { return properties_; }
  // The value of the chosen item (its caption when its value is Null); Null
  // when none is chosen.
  Variant EditValue() const;
  // Chooses the item of that value (compared as text); none matches: none.
  virtual void SetEditValue(const Variant& value);
  int IndexOfValue(const Variant& value) const;
  Variant ValueOf(int index) const;

  // OnClick, then OnEditValueChanged, unless the control shows a value.
  void Click() override;

  TNotifyEvent OnEditValueChanged;

 protected:
  friend class TcxRadioGroupItems;
  virtual void ItemsChanged();
  bool quiet_ = false;  // showing a value: no click

 private:
  TcxRadioGroupProperties properties_{*this};
};

class TcxRadioGroup : public TcxCustomRadioGroup {
  KELDO_CLASS(TcxRadioGroup, TcxCustomRadioGroup)
  using TcxCustomRadioGroup::TcxCustomRadioGroup;
};

class TcxDBRadioGroup : public TcxCustomRadioGroup, public TFieldBinding {
  KELDO_CLASS(TcxDBRadioGroup, TcxCustomRadioGroup)
  explicit TcxDBRadioGroup(TComponent* owner);
  TcxDBEditDataBinding* DataBinding() { return &binding_; }
  void SetEditValue(const Variant& value) override;
  // A choice (the user's, or code's) writes the field first; refused when
  // the dataset cannot change.
  void SetItemIndex(int index) override;

  bool UserSelect(int index) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;

 protected:
  void ItemsChanged() override;

 private:
  bool CanModify();
  void ShowField() override;
  TcxDBEditDataBinding binding_;
};

}  // namespace keldo
