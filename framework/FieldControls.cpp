/*
 * Creates each control on the editor window with MakeControl, the editor as owner and the given
 * parent and name. Bound gives data edits and texts the shared data source and a field name. The
 * look-up button and the label only get a caption.
 */
#include "framework/FieldControls.h"

namespace keldo {

TDBEdit* FieldControls::Edit(TWinControl* parent, const std::string& name, const std::string& field) const {
  return Bound<TDBEdit>(parent, name, field);
}

TDBText* FieldControls::Text(TWinControl* parent, const std::string& name, const std::string& field) const {
  return Bound<TDBText>(parent, name, field);
}

TSpeedButton* FieldControls::LookupButton(TWinControl* parent, const std::string& name) const {
  auto* control = MakeControl<TSpeedButton>(editor_, parent, name);
  control->SetCaption("...");
  return control;
}

TLabel* FieldControls::Label(TWinControl* parent, const std::string& name, const std::string& caption) const {
  auto* control = MakeControl<TLabel>(editor_, parent, name);
  control->SetCaption(caption);
  return control;
}

}  // namespace keldo
