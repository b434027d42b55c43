// The controls a record editor lays its fields out with, owned by the editor
// and bound to one data source: data edits and texts of its fields, the
// look-up buttons ("...") beside code fields, and labels. The request editors
// of both purchase libraries build their fields with it.
#pragma once

#include <string>

#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class FieldControls {
 public:
  FieldControls(TForm* editor, TDataSource* source) : editor_(editor), source_(source) {}

  TDBEdit* Edit(TWinControl* parent, const std::string& name, const std::string& field) const;
  TDBText* Text(TWinControl* parent, const std::string& name, const std::string& field) const;
  TSpeedButton* LookupButton(TWinControl* parent, const std::string& name) const;
  TLabel* Label(TWinControl* parent, const std::string& name, const std::string& caption) const;

 private:
  template <typename Control>
  Control* Bound(TWinControl* parent, const std::string& name, const std::string& field) const {
    auto* control = MakeControl<Control>(editor_, parent, name);
    control->SetDataSource(source_);
    control->SetDataField(field);
    return control;
  }

  TForm* editor_;
  TDataSource* source_;
};

}  // namespace keldo
