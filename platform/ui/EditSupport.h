// What the controls of both families (StdCtrls and DBCtrls, DBGrids and
// cxGrid, cxEdit) share inside this layer: the guard that marks a field's
// value being shown, which typed characters change an edit's text, the keys
// a grid moves by, and a drop-down list's opening and closing. Not for
// business code.
#pragma once

#include <optional>
#include <string>

#include "platform/db/Fields.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Classes.h"
#include "platform/ui/Keys.h"

namespace keldo::edit_detail {

// What a control shows of a value it cannot write (a date past the year
// 9999, letters in a number column): a marker in its place, so that one
// stored value never keeps a list, a grid or a window from showing the rest.
inline constexpr const char* kUnshowableText = "#####";
template <class Read>
std::string ShownOrMarker(Read&& read) {
  try {
    return read();
  } catch (const Exception&) {
    return kUnshowableText;
  }
}

// Sets a flag for the length of a scope, also when it is left by an
// exception.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// A field whose values stand right in edits and grids.
inline bool IsNumericField(const TField* field) {
  return field && (field->DataType() == ftInteger || field->DataType() == ftFloat);
}

// A printable character the field's type can hold, as typing into a data
// edit or cell filters it: a number's field takes digits and a sign, a
// float's also the session's decimal character and the exponent's letter
// ("1e3" is a float's text, whole); other fields take all.
inline bool FieldTakesChar(const TField* field, Char key) {
  if (!IsNumericField(field) || key < 32) return true;
  if ((key >= '0' && key <= '9') || key == '-' || key == '+') return true;
  if (field->DataType() != ftFloat) return false;
  return key == 'e' || key == 'E' || key == static_cast<unsigned char>(FormatSettings().DecimalSeparator);
}

// A printable character, Backspace, Ctrl+V or Ctrl+X.
inline bool IsEditingKey(Char key) { return key >= 32 || key == 8 || key == 22 || key == 24; }

// Delete and Shift+Ins (a paste): the key downs that change an edit's text.
inline bool IsEditingKeyDown(Word key, TShiftState shift) {
  return key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift));
}

// The arrows, Home, End, Page Up and Page Down: a grid of either family
// keeps them to move through its cells.
inline bool IsGridMoveKey(Word key) {
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      return true;
    default:
      return false;
  }
}

// The drop-down state a key asks a list for: Alt+Down turns it over, Enter
// and Esc close an open list; nullopt for every other key.
inline std::optional<bool> DroppedDownByKey(Word key, TShiftState shift, bool dropped_down) {
  if (key == VK_DOWN && shift.Contains(ssAlt)) return !dropped_down;
  if (dropped_down && (key == VK_RETURN || key == VK_ESCAPE)) return false;
  return std::nullopt;
}

// Opens or closes a drop-down list whose state `dropped_down` holds; a
// change fires the list's drop-down or close-up event.
inline void SetDroppedDown(TObject* sender, bool& dropped_down, bool value, const TNotifyEvent& on_drop_down,
                           const TNotifyEvent& on_close_up) {
  if (value == dropped_down) return;
  dropped_down = value;
  if (value) {
    if (on_drop_down) on_drop_down(sender);
  } else if (on_close_up) {
    on_close_up(sender);
  }
}

}  // namespace keldo::edit_detail
