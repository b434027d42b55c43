// The suite's date edits and radio groups.
#include "platform/ui/cxEdit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/EditSupport.h"

namespace keldo {

namespace cx_detail {

// Each info names its parent, giving the chain TcxCustomEdit, TcxCustomTextEdit,
// TcxCustomMaskEdit, TcxCustomDropDownEdit. TcxCustomButtonGroup also sits under TcxCustomEdit.
// The statics are built on first call.
const TClassInfo* CustomEditInfo() {
  static const TClassInfo info{"TcxCustomEdit", TcxControl::StaticClassInfo()};
  return &info;
}
const TClassInfo* CustomTextEditInfo() {
  static const TClassInfo info{"TcxCustomTextEdit", CustomEditInfo()};
  return &info;
}
const TClassInfo* CustomMaskEditInfo() {
  static const TClassInfo info{"TcxCustomMaskEdit", CustomTextEditInfo()};
  return &info;
}
const TClassInfo* CustomDropDownEditInfo() {
  static const TClassInfo info{"TcxCustomDropDownEdit", CustomMaskEditInfo()};
  return &info;
}
const TClassInfo* CustomButtonGroupInfo() {
  static const TClassInfo info{"TcxCustomButtonGroup", CustomEditInfo()};
  return &info;
}

}  // namespace cx_detail

namespace {

using edit_detail::IsEditingKey;
using edit_detail::ShownOrMarker;
using edit_detail::TFlagScope;

// Null becomes the empty string, so value comparisons by text never fail on a Null.
std::string ValueText(const Variant& value) { return value.IsNull() ? std::string() : value.AsString(); }

}  // namespace

// TcxCustomDateEdit

TcxCustomDateEdit::TcxCustomDateEdit(TComponent* owner) : TCustomMaskEdit(owner) {}

// An empty edit reports NullDate instead of raising.
TDateTime TcxCustomDateEdit::Date() const { return value_.IsNull() ? TDateTime(NullDate) : value_.AsDateTime(); }

void TcxCustomDateEdit::SetDate(TDateTime value) {
  // Setting NullDate clears the edit, the reverse of Date().
  SetEditValue(value.Days() == NullDate ? Variant() : Variant(value));
}

void TcxCustomDateEdit::SetEditValue(const Variant& value) {
  Variant next;
  // Text is parsed as typed text would be, and raises on a non-date. Any other non-Null value is
  // taken as a date.
  if (value.Type() == VarType::Text) {
    if (!ParseText(value.AsString(), next)) throw EcxEditValidationError(cxGetResourceString(scxDateEditInvalidDate));
  } else if (!value.IsNull()) {
    next = Variant(value.AsDateTime());
  }
  // Without ShowTime the time is dropped, e.g. 45000.75 becomes 45000.
  if (!next.IsNull() && !Properties.ShowTime) next = Variant(TDateTime(std::floor(next.AsDateTime().Days())));
  // Nullness is compared on its own as well as the value, so going between Null and a value always
  // counts as a change.
  bool changed = next != value_ || next.IsNull() != value_.IsNull();
  value_ = next;
  // The stored value replaces any typed text, so nothing is pending after this.
  pending_ = false;
  ShowValue();
  if (changed && OnEditValueChanged) OnEditValueChanged(this);
}

bool TcxCustomDateEdit::ParseText(const std::string& text, Variant& value) const {
  std::string trimmed = Trim(text);
  bool digits = std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
  // An empty text, or a masked text with no digits such as "  /  /    ", parses as Null and
  // succeeds.
  if (trimmed.empty() || (Properties.MaskedInput && !digits)) {
    value = Variant();
    return true;
  }
  TDateTime date;
  bool ok = Properties.ShowTime ? TryStrToDateTime(trimmed, date) : TryStrToDate(trimmed, date);
  if (!ok) return false;
  value = Variant(Properties.ShowTime ? date : TDateTime(std::floor(date.Days())));
  return true;
}

std::string TcxCustomDateEdit::FormatValue(const Variant& value) const {
  if (value.IsNull()) {
    // A masked empty edit shows the short date format with its letters blanked: "dd/mm/yyyy" gives
    // "  /  /    ".
    if (!Properties.MaskedInput) return {};
    std::string mask = FormatSettings().ShortDateFormat;
    for (char& c : mask) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = ' ';
    }
    return mask;
  }
  return Properties.ShowTime ? DateTimeToStr(value.AsDateTime()) : DateToStr(value.AsDateTime());
}

const TEditMask& TcxCustomDateEdit::Mask() const {
  // Masked input without the time is the only case that builds a date mask.
  if (!Properties.MaskedInput || Properties.ShowTime) return TCustomMaskEdit::Mask();
  const std::string& format = FormatSettings().ShortDateFormat;
  // The mask is rebuilt only when the short date format changes. Otherwise the cached one is
  // returned.
  if (format != date_mask_for_) {
    // Two digits for a day or a month, four for a year, whatever the format
    // writes; its separators stay.
    std::string mask = "!";
    for (size_t i = 0; i < format.size();) {
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
      size_t run = 1;
      while (i + run < format.size() && std::tolower(static_cast<unsigned char>(format[i + run])) == c) ++run;
      if (c == 'd' || c == 'm') {
        mask += "99";
      } else if (c == 'y') {
        // A run of 3 or more y's makes a four-digit year, so "d.m.yy" gives "!99.99.99" and
        // "dd/mm/yyyy" gives "!99/99/9999".
        mask += run > 2 ? "9999" : "99";
      } else {
        mask += std::string(run, format[i] == '/' ? '/' : format[i]);
      }
      i += run;
    }
    date_mask_ = TEditMask(mask + ";1; ");
    date_mask_for_ = format;
  }
  return date_mask_;
}

void TcxCustomDateEdit::Loaded() {
  TCustomMaskEdit::Loaded();
  // While typed text is pending, the value is not redrawn over it.
  if (!pending_) ShowValue();
}

void TcxCustomDateEdit::ShowValue() {
  // The flag keeps the Change caused by this SetText from marking the edit as pending.
  TFlagScope loading(loading_text_);
  TCustomMaskEdit::SetText(ShownOrMarker([this] { return FormatValue(value_); }));
}

void TcxCustomDateEdit::Change() {
  // Only real edits, not redraws, mark the text as pending.
  if (!loading_text_) pending_ = true;
  TCustomMaskEdit::Change();
}

void TcxCustomDateEdit::ValidateEdit() {
  // With no typed text pending, there is nothing to read.
  if (!pending_) return;
  Variant value;
  if (!ParseText(Text(), value)) {
    // The whole text is selected before raising, so the user can retype it.
    SelectAll();
    throw EcxEditValidationError(cxGetResourceString(scxDateEditInvalidDate));
  }
  SetEditValue(value);
}

void TcxCustomDateEdit::FlushPendingEdit() { ValidateEdit(); }

void TcxCustomDateEdit::DoExit() {
  TCustomMaskEdit::DoExit();
  if (!pending_) ShowValue();  // the typed form gives way to the standard one
}

// TcxDBDateEdit

TcxDBDateEdit::TcxDBDateEdit(TComponent* owner) : TFieldEdit(owner), binding_(*this) {
  // The field writer parses the typed text and refuses a non-date the same way ValidateEdit does.
  FollowField(*this, [this](TField& field) {
    Variant value;
    if (!ParseText(Text(), value)) {
      SelectAll();
      throw EcxEditValidationError(cxGetResourceString(scxDateEditInvalidDate));
    }
    field.SetValue(value);
    // The link does not echo its own write: the box shows the typed date
    // from now on, also once it is left.
    value_ = field.IsNull() ? Variant() : Variant(field.AsDateTime());
  });
}

bool TcxDBDateEdit::CanModify() { return BeginFieldEdit(ReadOnly() || Properties.ReadOnly); }

// value_ and pending_ are reset first. value_ is filled from the field only inside the callback
// that produces the shown text.
void TcxDBDateEdit::ShowField() {
  TField* field = Field();
  TFlagScope loading(loading_text_);
  value_ = Variant();
  pending_ = false;
  TCustomMaskEdit::SetText(ShownOrMarker([&] {
    if (field && !field->IsNull()) value_ = Variant(field->AsDateTime());
    return FormatValue(value_);
  }));
}

void TcxDBDateEdit::SetEditValue(const Variant& value) {
  TField* field = Field();
  // With no field, the edit acts as the plain date edit.
  if (!field) {
    TcxCustomDateEdit::SetEditValue(value);
    return;
  }
  if (!CanModify()) throw EcxEditValidationError(ReadOnlyDataSetText());
  Variant next = value.IsNull() ? Variant() : Variant(value.AsDateTime());
  // The time is dropped as in the plain edit, before the field is written.
  if (!next.IsNull() && !Properties.ShowTime) next = Variant(TDateTime(std::floor(next.AsDateTime().Days())));
  field->SetValue(next);  // shows itself through the link
  if (OnEditValueChanged) OnEditValueChanged(this);
}

void TcxDBDateEdit::DefaultKeyPress(Char key) {
  // Escape (27) drops the typed text: the link is reset and the field's value is shown again,
  // selected.
  if (key == 27) {
    link_.Reset();
    ShowField();
    SelectAll();
    return;
  }
  // Editing keys on a read-only binding are swallowed.
  if (IsEditingKey(key) && !CanModify()) return;
  TcxCustomDateEdit::DefaultKeyPress(key);
  // Text typed by the base handling marks the link as modified.
  if (pending_) link_.Modified();
}

void TcxDBDateEdit::FlushPendingEdit() {
  if (!pending_) return;
  link_.Modified();
  // The pending text goes through the link into the record, and then nothing is pending.
  link_.UpdateRecord();
  pending_ = false;
}

// TcxRadioGroupItems

const TcxRadioGroupItem& TcxRadioGroupItems::Items(int index) const {
  CheckListIndex(index, Count(), "Item");
  return items_[static_cast<size_t>(index)];
}

void TcxRadioGroupItems::Add(const std::string& caption, const Variant& value) {
  items_.push_back({caption, value});
  Changed();
}

void TcxRadioGroupItems::SetItem(int index, const std::string& caption, const Variant& value) {
  // The lookup is made only for its range check, which runs before the write.
  Items(index);
  items_[static_cast<size_t>(index)] = {caption, value};
  Changed();
}

void TcxRadioGroupItems::Clear() {
  items_.clear();
  Changed();
}

// Every change of the items rebuilds the group's own item list.
void TcxRadioGroupItems::Changed() { group_.ItemsChanged(); }

// TcxCustomRadioGroup

TcxCustomRadioGroup::TcxCustomRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}

void TcxCustomRadioGroup::ItemsChanged() {
  // The quiet flag keeps the rebuild from firing clicks.
  TFlagScope quiet(quiet_);
  int index = ItemIndex();
  Items().Clear();
  for (int i = 0; i < properties_.Items.Count(); ++i) Items().Add(properties_.Items[i].Caption);
  SetColumns(properties_.Columns);
  // The chosen index is kept only if it still exists: index 3 with 2 items left becomes -1.
  SetItemIndex(index < Items().Count() ? index : -1);
}

Variant TcxCustomRadioGroup::ValueOf(int index) const {
  if (index < 0 || index >= properties_.Items.Count()) return Variant();
  const TcxRadioGroupItem& item = properties_.Items[index];
  // An out-of-range index gives Null, and an item with a Null value stands for its caption.
  return item.Value.IsNull() ? Variant(item.Caption) : item.Value;
}

Variant TcxCustomRadioGroup::EditValue() const { return ValueOf(ItemIndex()); }

int TcxCustomRadioGroup::IndexOfValue(const Variant& value) const {
  if (value.IsNull()) return -1;
  std::string text = value.AsString();
  for (int i = 0; i < properties_.Items.Count(); ++i) {
    // Values are compared as text, so an integer 2 matches an item whose value or caption reads
    // "2".
    if (ValueText(ValueOf(i)) == text) return i;
  }
  return -1;
}

void TcxCustomRadioGroup::SetEditValue(const Variant& value) { SetItemIndex(IndexOfValue(value)); }

void TcxCustomRadioGroup::Click() {
  // A value shown by code fires neither OnClick nor OnEditValueChanged.
  if (quiet_) return;
  TCustomRadioGroup::Click();
  if (OnEditValueChanged) OnEditValueChanged(this);
}

// TcxDBRadioGroup

TcxDBRadioGroup::TcxDBRadioGroup(TComponent* owner) : TcxCustomRadioGroup(owner), binding_(*this) {
  FollowField(*this);
}

void TcxDBRadioGroup::ItemsChanged() {
  TcxCustomRadioGroup::ItemsChanged();
  // After the rebuild the field picks the item again, since the items' values may have moved.
  ShowField();
}

bool TcxDBRadioGroup::CanModify() { return BeginFieldEdit(Properties().ReadOnly); }

void TcxDBRadioGroup::ShowField() {
  TField* field = Field();
  TFlagScope quiet(quiet_);
  // A missing or Null field leaves no item chosen.
  SetItemIndex(field && !field->IsNull() ? IndexOfValue(field->Value()) : -1);
}

void TcxDBRadioGroup::SetEditValue(const Variant& value) {
  TField* field = Field();
  if (!field) {
    TcxCustomRadioGroup::SetEditValue(value);
    return;
  }
  if (!CanModify()) throw EcxEditValidationError(ReadOnlyDataSetText());
  field->SetValue(value);
}

void TcxDBRadioGroup::SetItemIndex(int index) {
  // Quiet updates, and groups with no field, only move the choice.
  if (quiet_ || !Field()) {
    TcxCustomRadioGroup::SetItemIndex(index);
    return;
  }
  // Choosing the current item, or being refused by the dataset, does nothing.
  if (index == ItemIndex() || !CanModify()) return;
  {
    // The field's change shows the choice; the click comes after it.
    TFlagScope quiet(quiet_);
    // Writing the field may already move the choice through ShowField. The index is set directly
    // only if it has not.
    Field()->SetValue(ValueOf(index));
    if (ItemIndex() != index) TcxCustomRadioGroup::SetItemIndex(index);
  }
  // The click fires after the quiet scope ends, so it is not suppressed.
  Click();
}

bool TcxDBRadioGroup::UserSelect(int index) {
  // The result is false for an out-of-range index, a missing field, or a dataset that refuses
  // edits.
  if (index < 0 || index >= Items().Count() || !Field() || !CanModify()) return false;
  SetItemIndex(index);
  return true;
}

void TcxDBRadioGroup::DefaultKeyDown(Word key, TShiftState shift) {
  int index = ItemIndex();
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      // At the first item, Up does nothing. With nothing chosen (-1), Down chooses item 0.
      if (index > 0) UserSelect(index - 1);
      break;
    case VK_DOWN:
    case VK_RIGHT:
      if (index + 1 < Items().Count()) UserSelect(index + 1);
      break;
    default:
      break;
  }
}

}  // namespace keldo
