#include "framework/LookUp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace keldo {

namespace {

// The rows a code column is measured over: a look-up shows its first rows,
// and a code of the later ones is no longer than theirs by much.
constexpr int kMeasuredRows = 500;
// The grid's own parts beside the columns: the indicator, the lines, a
// vertical scroll bar.
constexpr int kGridChrome = 40;

int Characters(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void CentreOverOpener(TCustomForm& dialog) {
  TCustomForm* opener = Screen().ActiveForm();
  if (!opener || opener == &dialog || !opener->Visible()) {
    dialog.SetPosition(poScreenCenter);
    return;
  }
  dialog.SetPosition(poDesigned);
  dialog.SetBounds(std::max(0, opener->Left() + (opener->Width() - dialog.Width()) / 2),
                   std::max(0, opener->Top() + (opener->Height() - dialog.Height()) / 2), dialog.Width(),
                   dialog.Height());
}

}  // namespace

void SizeLookUpColumns(TDBGrid& grid) {
  TDataSet* data = grid.DataSet();
  if (!data || !data->Active()) return;
  std::vector<TField*> shown;
  TField* description = nullptr;
  for (int i = 0; i < data->FieldCount(); ++i) {
    TField& field = data->Fields()[i];
    if (!field.Visible()) continue;
    shown.push_back(&field);
    if (field.DataType() == ftString && (!description || field.Size() > description->Size())) description = &field;
  }
  const int rows = std::min(data->FetchedCount(), kMeasuredRows);
  int taken = 0;
  for (TField* field : shown) {
    if (field == description) continue;
    int width = Characters(field->DisplayLabel());
    for (int recno = 1; recno <= rows; ++recno) {
      width = std::max(width, Characters(data->RecordValue(recno, *field).AsString()));
    }
    // One more for the bold title and the cell's margins.
    field->SetDisplayWidth(width + 1);
    taken += width + 1;
  }
  if (!description) return;
  const int per_char = std::max(1, static_cast<int>(std::lround(grid.Font().Size() * 2.0 / 3.0)));
  const int room = (grid.ClientWidth() - kGridChrome) / per_char - taken;
  description->SetDisplayWidth(std::max(room, Characters(description->DisplayLabel()) + 1));
}

int ShowLookUp(TCustomForm& dialog, TDBGrid& grid) {
  CentreOverOpener(dialog);
  TDataSet* data = grid.DataSet();
  if (!data) return dialog.ShowModal();
  // Each reading of the rows (a search typed, a sort) sizes the columns
  // again, after what the dialog itself does then.
  auto before = data->AfterOpen;
  data->AfterOpen = [before, &grid](TDataSet& opened) {
    if (before) before(opened);
    SizeLookUpColumns(grid);
  };
  auto restore = [&] { data->AfterOpen = before; };
  int result = 0;
  try {
    SizeLookUpColumns(grid);
    result = dialog.ShowModal();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return result;
}

}  // namespace keldo
