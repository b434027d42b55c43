// Keeping a row and the focus before a save attempt, and putting them back.
#include "framework/RowBeforeSave.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"

namespace keldo {

namespace {

bool RowBeingChanged(const TDataSet& dataset) {
  return dataset.Active() && (dataset.State() == dsEdit || dataset.State() == dsInsert);
}

}  // namespace

TRowBeforeSave TakeRowBeforeSave(TDataSet& dataset, const TCustomForm* form) {
  TRowBeforeSave row;
  // Without a form nothing focused is kept, and PutFocusBack then does nothing.
  if (TWinControl* focused = form ? form->ActiveControl() : nullptr) {
    row.focused.Reset(focused);
    row.caret = focused->CaretSpot();
  }
  row.editing = RowBeingChanged(dataset);
  row.inserting = dataset.State() == dsInsert;
  if (!row.editing) return row;
  for (int i = 0; i < dataset.FieldCount(); ++i) {
    TField& field = dataset.Fields()[i];
    // Only writable data fields are kept, since these are the fields PutRowBack writes back.
    if (field.FieldKind() == fkData && !field.ReadOnly()) row.values.emplace_back(&field, field.Value());
  }
  return row;
}

void PutRowBack(TDataSet& dataset, const TRowBeforeSave& row) {
  if (!row.editing) return;
  // A row no longer in edit or insert was posted by the attempt: RevertRecord drops it, and Insert
  // or Edit opens the row again.
  if (!RowBeingChanged(dataset)) {
    dataset.RevertRecord();
    if (row.inserting) {
      // Each SetAside clears one event handler and gives it back in its destructor, even when
      // Insert throws.
      struct SetAside {
        TDataSetNotifyEvent& slot;
        TDataSetNotifyEvent kept;
        explicit SetAside(TDataSetNotifyEvent& event) : slot(event), kept(std::move(event)) { slot = nullptr; }
        ~SetAside() { slot = std::move(kept); }
      } before(dataset.BeforeInsert), on_new(dataset.OnNewRecord), after(dataset.AfterInsert);
      dataset.Insert();
    } else {
      dataset.Edit();
    }
  }
  for (const auto& [field, value] : row.values) {
    // Only values that differ are written, so a field that already holds its value is left
    // untouched.
    if (field->Value() != value) field->SetValue(value);
  }
  if (row.focused && row.focused->Focused()) row.focused->PutCaretSpot(row.caret);
}

void PutFocusBack(const TRowBeforeSave& row) {
  TWinControl* control = row.focused.Get();
  if (!control) return;
  if (!control->Focused()) {
    if (!control->CanFocus()) return;
    try {
      control->SetFocus();
    } catch (const Exception&) {
      // The control holding the focus refused to let it go: the failure
      // of the write is what the user is told, not this.
      return;
    }
    // SetFocus can return with the focus elsewhere, so the caret is put only in a control that
    // really holds it.
    if (!control->Focused()) return;
  }
  control->PutCaretSpot(row.caret);
}

}  // namespace keldo
