#include "framework/LookUp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Fields.h"
#include "platform/report/TextMetrics.h"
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

// A text's width in pixels as the screen draws it: the grid's faces are the
// ones the report measures with (Liberation, at the model's 96 dpi). A
// machine without them gets the grid's own per-character guess, one more
// for bold, as the headless canvas measures.
class TextMeasure {
 public:
  explicit TextMeasure(const TFont& font) : per_char_(PerChar(font)) {
    try {
      ReportFont face;
      face.Name = font.Name();
      face.Size = font.Size();
      face.Bold = font.Style().Contains(fsBold);
      face.Italic = font.Style().Contains(fsItalic);
      metrics_ = MetricsFor(face);
      measured_ = true;
    } catch (const std::exception&) {
      if (font.Style().Contains(fsBold)) ++per_char_;
    }
  }
  int Width(const std::string& text) const {
    if (!measured_) return Characters(text) * per_char_;
    return static_cast<int>(std::ceil(TextWidth(metrics_, text) - 1e-6));
  }
  static int PerChar(const TFont& font) {
    return std::max(1, static_cast<int>(std::lround(font.Size() * 2.0 / 3.0)));
  }

 private:
  int per_char_;
  bool measured_ = false;
  FontMetrics metrics_{};
};

// A cell draws its title 3 pixels in from each side and a value 2; one
// pixel more for the face's hinting on screen.
constexpr int kTitleMargins = 7;
constexpr int kValueMargins = 5;
// What a column is wider than its display characters (TColumn::Width).
constexpr int kColumnExtra = 4;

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
  // A column's width comes from its display characters in the grid's font;
  // its title is drawn in the title font, bold capitals and accents wider.
  const int per_char = TextMeasure::PerChar(grid.Font());
  const TextMeasure title(grid.TitleFont());
  const TextMeasure value(grid.Font());
  auto characters_for = [per_char](int pixels) {
    return std::max(1, (std::max(0, pixels - kColumnExtra) + per_char - 1) / per_char);
  };
  int taken = 0;
  for (TField* field : shown) {
    if (field == description) continue;
    int pixels = title.Width(field->DisplayLabel()) + kTitleMargins;
    for (int recno = 1; recno <= rows; ++recno) {
      pixels = std::max(pixels, value.Width(data->RecordValue(recno, *field).AsString()) + kValueMargins);
    }
    const int width = characters_for(pixels);
    field->SetDisplayWidth(width);
    taken += width * per_char + kColumnExtra + 1;
  }
  // A width given a column elsewhere would stand over the sizing.
  for (int i = 0; i < grid.Columns().Count(); ++i) {
    TColumn* column = grid.Columns()[i];
    if (std::find(shown.begin(), shown.end(), column->Field()) != shown.end()) column->SetWidth(-1);
  }
  if (!description) return;
  const int room = (grid.ClientWidth() - kGridChrome - taken - kColumnExtra) / per_char;
  description->SetDisplayWidth(
      std::max(room, characters_for(title.Width(description->DisplayLabel()) + kTitleMargins)));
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
