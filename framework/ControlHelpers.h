// The windows' helpers for their controls and edit fields: the enabling of
// a container's controls, a field's text as a number, the focus to a field
// (now, later, or before the silent abort of a refusal), and F3 on a code
// field.
#pragma once

#include "platform/ui/Keys.h"

namespace keldo {

class TControl;
class TWinControl;
class TCustomEdit;
class TSpeedButton;

// Walks the container's controls (children before the control itself):
// edit boxes (TEdit, TDBEdit) become read-only while the other listed kinds
// are greyed; panels, labels and anything else stay as they are.
void SetControlsEnabled(TWinControl* container, bool enabled);
// What SetControlsEnabled does to one control, by the table of class names.
// False when the control's class is not in the table.
bool ApplyControlEnabled(TControl* control, bool enabled);

// An edit field's text without its blanks, as a number (EConvertError when
// it is none), and whether it is empty.
double TextAsNumber(const TCustomEdit* edit);
bool EditEmpty(const TCustomEdit* edit);
// The focus to a field that can take it; nothing for one that cannot.
void FocusField(TWinControl* field);
// The same once the events being handled are over: a field's exit handler
// that moves the focus itself, or refuses the move, needs this one.
void FocusFieldLater(TWinControl* field);
// A refused field: the focus back to it, then the silent abort.
[[noreturn]] void FocusAndAbort(TWinControl* field);
// F3 in a code field clicks its look-up button when that is enabled; the
// key is used up either way.
void ClickOnF3(TSpeedButton* button, Word& key);

}  // namespace keldo
