/*
 * Creates one grid-suite column per layout entry, in list order, named after the view plus the
 * field, and copies each entry's caption, width, visibility and editing flag.
 */
#include "purchase_user/GridColumns.h"

#include <string>

#include "platform/ui/cxGrid.h"

namespace keldo {

void AddGridColumns(TcxGridDBTableView& view, std::initializer_list<TGridColumnLayout> columns) {
  for (const TGridColumnLayout& c : columns) {
    TcxGridDBColumn* column = view.CreateColumn(view.Name() + c.field);
    column->SetFieldName(c.field);
    column->SetCaption(c.caption);
    column->SetWidth(c.width);
    column->SetVisible(c.visible);
    column->Options.Editing = c.editing;
  }
}

}  // namespace keldo
