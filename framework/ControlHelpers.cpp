// The windows' helpers for their controls and edit fields.
#include "framework/ControlHelpers.h"

#include <array>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

namespace {

// What a matched rule does to the control: ReadOnly flips an edit box's read-only flag, while
// Enabled flips the control's Enabled flag.
enum class EnableEffect { ReadOnly, Enabled };

struct EnableRule {
  const char* class_name;
  EnableEffect effect;
};

// Tested in this order; the first class the control is (or descends from)
// decides. Names as the window model's ClassName()s.
constexpr std::array<EnableRule, 14> kEnableRules = {{
    {"TEdit", EnableEffect::ReadOnly},
    {"TDBEdit", EnableEffect::ReadOnly},
    {"TCustomEdit", EnableEffect::Enabled},
    {"TButton", EnableEffect::Enabled},
    {"TSpeedButton", EnableEffect::Enabled},
    {"TCustomRadioGroup", EnableEffect::Enabled},
    {"TCheckBox", EnableEffect::Enabled},
    {"TDBCheckBox", EnableEffect::Enabled},
    {"TcxRadioGroup", EnableEffect::Enabled},
    {"TcxDBRadioGroup", EnableEffect::Enabled},
    {"TcxDateEdit", EnableEffect::Enabled},
    {"TcxDBDateEdit", EnableEffect::Enabled},
    {"TDBLookupComboBox", EnableEffect::Enabled},
    {"TcxGrid", EnableEffect::Enabled},
}};

}  // namespace

// Walks the rules in table order and stops at the first class name the control inherits from.
// TEdit and TDBEdit sit before TCustomEdit, so those two become read-only while other custom edits
// are greyed. For example, a TEdit with enabled false gets SetReadOnly(true) and stays enabled.
bool ApplyControlEnabled(TControl* control, bool enabled) {
  for (const EnableRule& rule : kEnableRules) {
    if (!control->InheritsFrom(rule.class_name)) continue;
    if (rule.effect == EnableEffect::Enabled) {
      control->SetEnabled(enabled);
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
      edit->SetReadOnly(!enabled);
    }
    return true;
  }
  return false;
}

// A null container does nothing. Children are handled one by one, each after its own children.
void SetControlsEnabled(TWinControl* container, bool enabled) {
  if (!container) return;
  const int count = container->ControlCount();
  for (int i = 0; i < count; ++i) {
    TControl* child = container->Controls(i);
    // Only windowed controls that have children are entered. The child itself is then still passed
    // to ApplyControlEnabled, so a listed container such as TcxGrid is greyed as a whole too.
    if (auto* win = dynamic_cast<TWinControl*>(child); win && win->ControlCount() > 0) {
      SetControlsEnabled(win, enabled);
    }
    ApplyControlEnabled(child, enabled);
  }
}

double TextAsNumber(const TCustomEdit* edit) { return StrToFloat(Trim(edit->Text())); }

bool EditEmpty(const TCustomEdit* edit) { return Trim(edit->Text()).empty(); }

void FocusField(TWinControl* field) {
  if (field && field->CanFocus()) field->SetFocus();
}

// The field is held through a weak handle, which the posted call tests before it touches the
// field, instead of keeping the raw pointer until the message runs.
void FocusFieldLater(TWinControl* field) {
  TWeak<TWinControl> target(field);
  Application().PostMessage([target] {
    if (target && target->CanFocus()) target->SetFocus();
  });
}

void FocusAndAbort(TWinControl* field) {
  FocusField(field);
  Abort();
}

void ClickOnF3(TSpeedButton* button, Word& key) {
  if (key != VK_F3) return;
  // The key is cleared before the enabled check, so F3 never reaches the field even when the
  // button is greyed.
  key = 0;
  if (button->Enabled()) button->Click();
}

}  // namespace keldo
