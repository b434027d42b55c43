// The columns of the request windows' grid-suite views: one per field,
// named after the view and the field, so that the translation components
// and the listing find them.
#pragma once

#include <initializer_list>

namespace keldo {

class TcxGridDBTableView;

struct TGridColumnLayout {
  const char* field;
  const char* caption;
  int width;
  bool visible = true;
  bool editing = false;  // typed or ticked in its cell
};

void AddGridColumns(TcxGridDBTableView& view, std::initializer_list<TGridColumnLayout> columns);

}  // namespace keldo
