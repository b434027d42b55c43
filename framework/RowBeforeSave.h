// The row and the focus as a save attempt found them, and their putting
// back after an attempt that did not save: what the save rules or the
// database put on the row goes, what the user typed stays, and typing goes
// on where the user left it.
#pragma once

#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/ui/Controls.h"

namespace keldo {

class TDataSet;
class TField;
class TCustomForm;

// A row as a save attempt found it: whether it was being inserted or
// edited, and the value of each data field that takes a value; and where
// the user was in the window (`form`): the focused control, its caret and
// selection.
struct TRowBeforeSave {
  bool editing = false;
  bool inserting = false;
  std::vector<std::pair<TField*, Variant>> values;
  TWeak<TWinControl> focused;
  TCaretSpot caret;
};
TRowBeforeSave TakeRowBeforeSave(TDataSet& dataset, const TCustomForm* form = nullptr);
// After an attempt that did not save: a row the attempt posted into the
// cache leaves it again (a new row is new once more, without the insert
// events, which are for another new row), and every field takes back its
// value, so that what the save rules decided goes and what the user typed
// stays. Nothing for a row that was not being changed. The control the
// user left, while it still has the focus, gets its caret and selection
// back (writing the fields anew put its caret at the start).
void PutRowBack(TDataSet& dataset, const TRowBeforeSave& row);
// After a write that failed once the save had moved the focus itself: the
// focus back in the control the user left, with its caret and selection.
void PutFocusBack(const TRowBeforeSave& row);

}  // namespace keldo
