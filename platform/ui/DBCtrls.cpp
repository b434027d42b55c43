// Data-aware controls over field data links.
#include "platform/ui/DBCtrls.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditSupport.h"

namespace keldo {

namespace {

using edit_detail::IsEditingKey;
using edit_detail::ShownOrMarker;
using edit_detail::TFlagScope;

std::vector<std::string> SplitValues(const std::string& values) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t semicolon = values.find(';', start);
    parts.push_back(values.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
    if (semicolon == std::string::npos) break;
    start = semicolon + 1;
  }
  return parts;
}

}  // namespace

// Only the link changes here; ShowField runs at once so the control reflects the new source (or
// shows nothing) without waiting for a data event.
void TFieldBinding::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  ShowField();
}

// As with the source, the new field is shown immediately; an unknown name leaves Field() null, and
// each ShowField then shows its empty state.
void TFieldBinding::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  ShowField();
}

bool TFieldBinding::IsEditingKeyDown(Word key, TShiftState shift) { return edit_detail::IsEditingKeyDown(key, shift); }

// Refused before touching the link when there is no field or either side is read-only; otherwise
// the link's Edit decides, and it may put the dataset into edit state as a side effect.
bool TFieldBinding::BeginFieldEdit(bool control_read_only) {
  TField* field = Field();
  if (!field || control_read_only || field->ReadOnly()) return false;
  return link_.Edit();
}

// The write hook is only installed when given; a control without one (such as the lookup box) has
// to store into the field itself.
void TFieldBinding::FollowField(TWinControl& control, std::function<void(TField&)> write) {
  link_.OnDataChange = [this] { ShowField(); };
  if (write) {
    // The hook re-reads Field() on each update, so a field renamed or lost after binding is
    // skipped rather than written through a stale pointer.
    link_.OnUpdateData = [this, write = std::move(write)] {
      if (TField* field = Field()) write(*field);
    };
  }
  // The control is captured by reference; the binding is a base of that same control, so the two
  // live and die together.
  link_.OnFocusControl = [&control] {
    if (control.CanFocus()) control.SetFocus();
  };
}

// TDBEdit

TDBEdit::TDBEdit(TComponent* owner) : TFieldEdit(owner) {
  // MaskedText is written with SetText, so the field parses the text the user typed (mask applied)
  // and may refuse it when the record posts.
  FollowField(*this, [this](TField& field) { field.SetText(MaskedText()); });
}

void TDBEdit::ShowField() {
  // loading_ is set while the field's value is pushed into the edit, so the Change that SetText
  // causes does not mark the link modified.
  TFlagScope loading(loading_);
  TField* field = Field();
  // A string field of size 20 limits typing to 20 characters; other types and zero-sized strings
  // leave the limit alone.
  if (field && field->DataType() == ftString && field->Size() > 0) SetMaxLength(field->Size());
  // While the user edits, the field's edit text; otherwise its display text.
  std::string text = !field ? std::string() : ShownOrMarker([&] { return Focused() ? field->Text() : field->DisplayText(); });
  TCustomMaskEdit::SetText(text);
  // Remembers which form is shown, so FocusReturned can tell a display text (to be replaced) from
  // text the user typed (to be kept).
  shows_display_text_ = !Focused();
  AlignToField(Focused());
}

void TDBEdit::AlignToField(bool editing) {
  const TField* field = Field();
  const bool number = edit_detail::IsNumericField(field);
  SetAlignment(number && !editing ? taRightJustify : taLeftJustify);
}

void TDBEdit::Change() {
  // Only a user's change marks the link modified; changes made by ShowField or DoExit are
  // suppressed by loading_.
  if (!loading_) link_.Modified();
  TCustomMaskEdit::Change();
}

void TDBEdit::DefaultKeyPress(Char key) {
  // Esc (27) restores the field's value through the link and selects it, without passing the key
  // on.
  if (key == 27) {
    link_.Reset();
    SelectAll();
    return;
  }
  // Keys that edit are refused while the field cannot change: CanModify may also put the dataset
  // into edit state here.
  if (IsEditingKey(key) && !CanModify()) return;
  // A mask decides for itself what it takes.
  if (!IsMasked() && !edit_detail::FieldTakesChar(Field(), key)) return MessageBeep();
  // Reached only for keys the field accepts or the mask is left to judge.
  TCustomMaskEdit::DefaultKeyPress(key);
}

void TDBEdit::DoEnter() {
  // Reloaded on entry so the shown text switches from the display form to the field's edit form.
  ShowField();
  TCustomMaskEdit::DoEnter();
}

void TDBEdit::DoExit() {
  // The base exit handling runs first; if it raises, the display text is not restored and
  // shows_display_text_ stays false, keeping the user's text.
  TCustomMaskEdit::DoExit();
  // Left: the display text again.
  TFlagScope loading(loading_);
  if (TField* field = Field()) TCustomMaskEdit::SetText(ShownOrMarker([&] { return field->DisplayText(); }));
  shows_display_text_ = true;
  AlignToField(false);  // still the focused control while it exits
}

void TDBEdit::FocusReturned() {
  // Typing that code focused again keeps what was typed.
  if (shows_display_text_) ShowField();
  TCustomMaskEdit::FocusReturned();
}

void TDBEdit::FlushPendingEdit() {
  try {
    // If the field refuses the text, the whole text is selected for retyping and the exception
    // still propagates to the caller.
    link_.UpdateRecord();
  } catch (...) {
    SelectAll();
    throw;
  }
}

// TDBText

TDBText::TDBText(TComponent* owner) : TCustomLabel(owner) {
  // A label only shows data: it gets a change hook but no write or focus hook.
  SetAutoSize(false);
  link_.OnDataChange = [this] { ShowField(); };
}

void TDBText::ShowField() {
  TField* field = Field();
  SetCaption(field ? ShownOrMarker([&] { return field->DisplayText(); }) : std::string());
}

// TDBMemo

TDBMemo::TDBMemo(TComponent* owner) : TFieldEdit(owner) {
  // A memo stores its whole text with SetAsString, unlike the edit's SetText.
  FollowField(*this, [this](TField& field) { field.SetAsString(Text()); });
}

void TDBMemo::ShowField() {
  TFlagScope loading(loading_);
  TField* field = Field();
  // AsString rather than DisplayText: the memo shows and edits the raw string.
  TCustomMemo::SetText(field ? ShownOrMarker([&] { return field->AsString(); }) : std::string());
}

void TDBMemo::Change() {
  if (!loading_) link_.Modified();
  TCustomMemo::Change();
}

void TDBMemo::DefaultKeyDown(Word key, TShiftState shift) {
  if (key == VK_DELETE && !CanModify()) return;
  TCustomMemo::DefaultKeyDown(key, shift);
}

void TDBMemo::DefaultKeyPress(Char key) {
  // Esc resets the field's value; unlike the edit, nothing is selected afterwards.
  if (key == 27) {
    link_.Reset();
    return;
  }
  // Enter and Tab count as edits only when the memo takes them as text; otherwise they are passed
  // on and may move focus.
  bool edits = IsEditingKey(key) || (key == 13 && WantReturns()) || (key == 9 && WantTabs());
  if (edits && !CanModify()) return;
  TCustomMemo::DefaultKeyPress(key);
}

void TDBMemo::FlushPendingEdit() { link_.UpdateRecord(); }

// TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* owner) : TFieldControl(owner) {
  FollowField(*this, [this](TField& field) {
    // A grayed box clears the field; otherwise the first entry of the list is written, e.g.
    // ValueChecked "Yes;Y" writes "Yes". SplitValues always returns at least one part, so front()
    // exists.
    if (State() == cbGrayed) {
      field.Clear();
    } else {
      field.SetText(SplitValues(Checked() ? value_checked_ : value_unchecked_).front());
    }
  });
}

void TDBCheckBox::SetValueChecked(const std::string& value) {
  value_checked_ = value;
  ShowField();
}

void TDBCheckBox::SetValueUnchecked(const std::string& value) {
  value_unchecked_ = value;
  ShowField();
}

void TDBCheckBox::ShowField() {
  TField* field = Field();
  TCheckBoxState state = cbUnchecked;
  // A null field is grayed only when graying is allowed; otherwise it shows unchecked.
  if (field && field->IsNull()) {
    state = AllowGrayed() ? cbGrayed : cbUnchecked;
  } else if (field) {
    std::string text = ShownOrMarker([&] { return field->Text(); });
    // With ValueChecked "Yes;Y" and field text "y", the case-ignoring comparison ticks the box.
    for (const auto& value : SplitValues(value_checked_)) {
      if (SameText(value, text)) state = cbChecked;
    }
    // Without AllowGrayed any unmatched text shows unchecked; with it, only text matching
    // ValueUnchecked does, and anything else is grayed.
    if (state != cbChecked && AllowGrayed()) {
      state = cbGrayed;
      for (const auto& value : SplitValues(value_unchecked_)) {
        if (SameText(value, text)) state = cbUnchecked;
      }
    }
  }
  SetState(state);
}

void TDBCheckBox::Toggle() {
  if (!CanModify()) return;
  // The user's choice is the field's pending edit before the click's
  // handler runs: one that refuses something else leaves it shown, and so
  // the field takes it.
  link_.Modified();
  TCustomCheckBox::Toggle();
}

void TDBCheckBox::FlushPendingEdit() { link_.UpdateRecord(); }

// TDBComboBox

TDBComboBox::TDBComboBox(TComponent* owner) : TFieldControl(owner) {
  FollowField(*this, [this](TField& field) { field.SetText(Text()); });
}

void TDBComboBox::SetReadOnly(bool value) {
  TFieldControl::SetReadOnly(value);
  // Tells the peer that the read-only state changed, as the combo box's own ReadOnly is not used
  // here.
  Changed(TPeerProperty::ReadOnly);
}

void TDBComboBox::ShowField() {
  TFlagScope loading(loading_);
  TField* field = Field();
  TCustomComboBox::SetText(field ? ShownOrMarker([&] { return field->Text(); }) : std::string());
}

void TDBComboBox::Change() {
  if (!loading_) link_.Modified();
  TCustomComboBox::Change();
}

bool TDBComboBox::UserSelect(int index) {
  // Out-of-range indexes and a field that cannot change both refuse the choice, returning false
  // without selecting.
  if (index < 0 || index >= Items().Count() || !CanModify()) return false;
  SelectByUser(index);
  return true;
}

void TDBComboBox::DefaultKeyDown(Word key, TShiftState shift) {
  bool moves = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END;
  // Alt+arrow passes even while read-only, so the list can still be opened.
  if (moves && !shift.Contains(ssAlt) && !CanModify()) return;
  TCustomComboBox::DefaultKeyDown(key, shift);
}

void TDBComboBox::DefaultKeyPress(Char key) {
  if (key == 27) {
    link_.Reset();
    return;
  }
  if (IsEditingKey(key) && !CanModify()) return;
  TCustomComboBox::DefaultKeyPress(key);
}

void TDBComboBox::FlushPendingEdit() { link_.UpdateRecord(); }

// TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TFieldControl(owner) {
  FollowField(*this, [this](TField& field) { field.SetText(Value()); });
  // Changing Values re-shows the field, since the item matching the field's text may now differ.
  values_.OnChange = [this] { ShowField(); };
}

std::string TDBRadioGroup::ValueOf(int index) const {
  if (index < 0) return {};
  if (index < values_.Count()) return values_[index];
  // Items beyond the Values list use their caption: with Items A,B,C and Values 1,2, item 2's
  // value is "C".
  return index < Items().Count() ? Items()[index] : std::string();
}

std::string TDBRadioGroup::Value() const { return ValueOf(ItemIndex()); }

void TDBRadioGroup::ShowField() {
  TField* field = Field();
  int index = -1;
  // A null field or a text no item's value matches leaves no item chosen (-1).
  if (field && !field->IsNull()) {
    std::string text = ShownOrMarker([&] { return field->Text(); });
    for (int i = 0; i < Items().Count(); ++i) {
      if (ValueOf(i) == text) {
        index = i;
        break;
      }
    }
  }
  // showing_field_ makes Click ignore the index change this causes, so no OnClick and no
  // modification come from showing the field.
  TFlagScope showing(showing_field_);
  TCustomRadioGroup::SetItemIndex(index);
}

void TDBRadioGroup::SetItemIndex(int index) {
  TCustomRadioGroup::SetItemIndex(index);
}

void TDBRadioGroup::Click() {
  // Showing the field's value is no choice of the user's.
  if (showing_field_) return;
  // As the check box's toggle: the choice is pending before the handler.
  if (link_.Editing()) link_.Modified();
  TCustomRadioGroup::Click();
}

bool TDBRadioGroup::UserSelect(int index) {
  if (index < 0 || index >= Items().Count()) return false;
  if (!CanModify()) return false;
  SetItemIndex(index);
  return true;
}

void TDBRadioGroup::DefaultKeyDown(Word key, TShiftState shift) {
  bool moves = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
  if (moves && !CanModify()) return;
  TCustomRadioGroup::DefaultKeyDown(key, shift);
}

void TDBRadioGroup::FlushPendingEdit() { link_.UpdateRecord(); }

// TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TFieldControl(owner) {
  SetTabStop(true);
  InitColor(clWindow);
  // No write hook: UserSelect stores the chosen key into the field directly.
  FollowField(*this);
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

// Unlike TFieldBinding's setters, these change the link without calling ShowField.
void TDBLookupComboBox::SetDataSource(TDataSource* source) { link_.SetDataSource(source); }

void TDBLookupComboBox::SetDataField(const std::string& name) { link_.SetFieldName(name); }

void TDBLookupComboBox::ShowField() {
  if (TField* field = Field()) {
    // Bound to a field, the key is the field's value; with a field name that matches no field, the
    // key is cleared; without a field name, the key set by SetKeyValue is kept.
    key_value_ = field->Value();
  } else if (!DataField().empty()) {
    key_value_ = Variant();
  }
  ShowKey();
}

void TDBLookupComboBox::SetListSource(TDataSource* source) {
  list_link_.SetDataSource(source);
  ShowKey();
}

void TDBLookupComboBox::SetKeyField(const std::string& name) {
  key_field_ = name;
  ShowKey();
}

void TDBLookupComboBox::SetListField(const std::string& name) {
  list_field_ = name;
  ShowKey();
}

void TDBLookupComboBox::SetKeyValue(const Variant& value) {
  key_value_ = value;
  ShowKey();
}

void TDBLookupComboBox::ListChanged() {
  if (!moving_list_) ShowKey();
}

void TDBLookupComboBox::ShowKey() {
  TDataSet* list = list_link_.DataSet();
  std::string text;
  // Any missing piece (inactive list, empty key or list field name, null key) leaves the text
  // empty.
  if (list && list->Active() && !key_field_.empty() && !list_field_.empty() && !key_value_.IsNull()) {
    TField* key = list->FindField(key_field_);
    TField* shown = list->FindField(list_field_);
    if (key && shown) {
      // The list follows the chosen key, as the original's.
      TFlagScope moving(moving_list_);
      // A key that no row holds shows an empty text.
      if (list->Locate(key_field_, key_value_)) text = ShownOrMarker([&] { return shown->DisplayText(); });
    }
  }
  TCustomControl::SetText(text);
}

int TDBLookupComboBox::ItemCount() {
  TDataSet* list = list_link_.DataSet();
  return list && list->Active() ? list->RecordCount() : 0;
}

std::string TDBLookupComboBox::ItemText(int index) {
  TDataSet* list = list_link_.DataSet();
  TField* shown = list ? list->FindField(list_field_) : nullptr;
  if (!shown || index < 0 || index >= ItemCount()) return {};
  // Record numbers are 1-based, so list index 0 reads record 1.
  return ShownOrMarker([&] { return list->RecordDisplayText(index + 1, *shown); });
}

int TDBLookupComboBox::CurrentIndex() {
  TDataSet* list = list_link_.DataSet();
  TField* key = list ? list->FindField(key_field_) : nullptr;
  // A scan over every row comparing the key field to KeyValue; a null key, missing key field or
  // unmatched key gives -1.
  if (!key || key_value_.IsNull()) return -1;
  int count = ItemCount();
  for (int i = 0; i < count; ++i) {
    if (list->RecordValue(i + 1, *key) == key_value_) return i;
  }
  return -1;
}

void TDBLookupComboBox::SetDroppedDown(bool value) {
  edit_detail::SetDroppedDown(this, dropped_down_, value, OnDropDown, OnCloseUp);
}

bool TDBLookupComboBox::UserSelect(int index) {
  // Read-only boxes refuse any choice; an index past the list's rows does as well.
  if (read_only_ || index < 0 || index >= ItemCount()) return false;
  TDataSet* list = list_link_.DataSet();
  TField* key = list->FindField(key_field_);
  if (!key) return false;
  bool was_down = dropped_down_;
  // The list is opened for the choice and, at the end, closed again only if it was closed before.
  SetDroppedDown(true);
  Variant value = list->RecordValue(index + 1, *key);
  bool chosen = true;
  // Bound to a field, the key goes into the field (and reaches the box through ShowField); when
  // the field cannot change, nothing is chosen and OnClick does not fire.
  if (!DataField().empty()) {
    // Bound to a field: the choice goes into the field at once.
    if (CanModify()) {
      Field()->SetValue(value);
    } else {
      chosen = false;
    }
  } else {
    SetKeyValue(value);
  }
  if (chosen) Click();
  if (!was_down) SetDroppedDown(false);
  return chosen;
}

bool TDBLookupComboBox::WantsKey(Word key, TShiftState shift) const {
  // Arrows are always the box's; Return and Escape only while the list is down, so otherwise they
  // reach the form.
  return key == VK_UP || key == VK_DOWN || (dropped_down_ && (key == VK_RETURN || key == VK_ESCAPE));
}

void TDBLookupComboBox::DefaultKeyDown(Word key, TShiftState shift) {
  // Keys that open or close the list are handled here and go no further.
  if (const std::optional<bool> dropped = edit_detail::DroppedDownByKey(key, shift, dropped_down_)) {
    SetDroppedDown(*dropped);
    return;
  }
  if (key != VK_UP && key != VK_DOWN) return;
  int index = CurrentIndex();
  // With no current item (-1), Down picks index 0 and Up gives -2, which is rejected.
  int next = key == VK_DOWN ? index + 1 : index - 1;
  if (next < 0 || next >= ItemCount()) return;
  // A step with the arrows chooses without closing a list.
  bool was_down = dropped_down_;
  // Set directly, not through SetDroppedDown, so UserSelect sees the list as open and neither
  // opens nor closes it, firing no drop-down events.
  dropped_down_ = true;
  UserSelect(next);
  dropped_down_ = was_down;
}

}  // namespace keldo
