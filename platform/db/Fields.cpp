// Field classes: conversions between a field's kind and the caller's, and
// the text a control shows and edits.
#include "platform/db/Fields.h"

#include <fstream>
#include <iterator>

#include "platform/db/DataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

using db_detail::Cell;
using db_detail::CellKind;

namespace {

// The first `characters` characters of UTF-8 text.
std::string CutToCharacters(std::string_view text, int characters) {
  // Only lead bytes (those not of the form 10xxxxxx) are counted, and the cut falls on the lead
  // byte of character characters+1, so the last kept character keeps its continuation bytes:
  // "héllo" cut to 2 gives "hé" (3 bytes). A text no longer in bytes than the limit cannot hold
  // more characters, so it is returned whole; 0 or less means no limit, as Size() uses it.
  if (characters <= 0 || text.size() <= static_cast<size_t>(characters)) return std::string(text);
  size_t end = 0;
  int count = 0;
  while (end < text.size()) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
      if (count == characters) break;
      ++count;
    }
    ++end;
  }
  return std::string(text.substr(0, end));
}

// A value given to a text field: bytes as they are, anything else as its text.
std::string TextOf(const Variant& value) {
  if (const Bytes* bytes = value.Get<Bytes>()) return std::string(bytes->begin(), bytes->end());
  return value.AsString();
}

// Maps a stored cell to a Variant of its storage kind, with no field conversion; the return after
// the switch covers a kind outside the listed ones.
Variant RawValue(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null:
      return Variant();
    case CellKind::Integer:
      return Variant(cell.integer);
    case CellKind::Real:
      return Variant(cell.real);
    case CellKind::Text:
      return Variant(std::string(cell.bytes));
    case CellKind::Blob:
      return Variant(Bytes(cell.bytes.begin(), cell.bytes.end()));
  }
  return Variant();
}

// The whole file becomes the field's content; a file that cannot be opened raises before anything
// is written to the field.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception(CannotOpenFileText(path));
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TField::TField(std::string field_name, TFieldType data_type, int size)
    : field_name_(std::move(field_name)), data_type_(data_type), size_(size) {}

TField::~TField() = default;

// The dataset's CheckInactive runs before the kind changes; a field not yet in a dataset changes
// freely.
void TField::SetFieldKind(TFieldKind kind) {
  if (dataset_) dataset_->CheckInactive();
  field_kind_ = kind;
}

void TField::SetSize(int size) {
  if (dataset_) dataset_->CheckInactive();
  size_ = size;
}

int TField::Index() const {
  if (!dataset_) return -1;
  const auto& list = dataset_->fields_.list_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// The target is clamped into the list: with three fields, 7 becomes 2 and -1 becomes 0. The field
// is taken out first and inserted into the shortened list, so it ends exactly at `index`: moving A
// of [A,B,C] to 2 gives [B,C,A]. Controls then lay the fields out again.
void TField::SetIndex(int index) {
  if (!dataset_) return;
  auto& list = dataset_->fields_.list_;
  const int from = Index();
  if (index < 0) index = 0;
  if (index >= static_cast<int>(list.size())) index = static_cast<int>(list.size()) - 1;
  if (from < 0 || from == index) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
  dataset_->DataEvent(TDataEvent::LayoutChange);
}

// A field without a dataset reads a default-constructed Cell.
Cell TField::CurrentCell() const { return dataset_ ? dataset_->CellOf(*this) : Cell{}; }

// A closed dataset has no controls showing values, so nothing is announced then.
void TField::PropertyChanged() {
  if (dataset_ && dataset_->Active()) dataset_->DataEvent(TDataEvent::DataSetChange);
}

bool TField::IsNull() const { return CurrentCell().kind == CellKind::Null; }

Variant TField::FromCell(const Cell& cell) const { return RawValue(cell); }

// A stored Null returns before FromCell and Normalize, so neither sees it; any other cell goes
// through both, which cuts a string field's text to its Size.
Variant TField::Value() const {
  const Cell cell = CurrentCell();
  if (cell.kind == CellKind::Null) return Variant();
  return Normalize(FromCell(cell));
}

// Normalize runs before WriteField, so the record only ever receives the field's own kind, and a
// value that cannot be converted raises before anything is written.
void TField::SetValue(const Variant& value) {
  if (!dataset_) throw EDatabaseError("Field '" + field_name_ + "' has no dataset");
  dataset_->WriteField(*this, Normalize(value));
}

std::string TField::AsString() const { return Value().AsString(); }

int64_t TField::AsInteger() const {
  const Variant value = Value();
  return value.IsNull() ? 0 : value.AsInteger();
}

double TField::AsFloat() const {
  const Variant value = Value();
  return value.IsNull() ? 0 : value.AsFloat();
}

TDateTime TField::AsDateTime() const {
  const Variant value = Value();
  return value.IsNull() ? TDateTime() : value.AsDateTime();
}

bool TField::AsBoolean() const {
  const Variant value = Value();
  return value.IsNull() ? false : value.AsBoolean();
}

// Text and blob cells are copied byte for byte without Normalize, so a string field's bytes here
// are not cut to Size, unlike AsString.
Bytes TField::AsBytes() const {
  const Cell cell = CurrentCell();
  if (cell.kind == CellKind::Null) return {};
  if (cell.kind == CellKind::Text || cell.kind == CellKind::Blob) return Bytes(cell.bytes.begin(), cell.bytes.end());
  return Value().AsBytes();
}

void TField::SetAsString(const std::string& value) {
  // An empty text clears a number or a date instead of failing to convert.
  if (value.empty()) return Clear();
  SetValue(Variant(value));
}

Variant TField::OldValue() const { return dataset_ ? dataset_->StoredOldValue(*this) : Variant(); }

// A set OnSetText replaces the conversion entirely; SetAsString is then not called.
void TField::SetText(const std::string& text) {
  if (OnSetText) return OnSetText(*this, text);
  SetAsString(text);
}

// The handler starts from an empty text and may leave it empty; the const_cast exists because the
// handler takes a non-const field.
std::string TField::GetText(bool display_text) const {
  if (OnGetText) {
    std::string text;
    OnGetText(const_cast<TField&>(*this), text, display_text);
    return text;
  }
  return FormatText(display_text);
}

std::string TField::FormatText(bool) const { return AsString(); }

void TField::FocusControl() {
  if (dataset_) dataset_->DataEvent(TDataEvent::FocusControl, this);
}

// Text.

std::string TStringField::AsString() const {
  // Non-text cells are read as text before the cut: with Size 3, an integer 12345 reads as "123".
  const Cell cell = CurrentCell();
  if (cell.kind == CellKind::Text) return CutToCharacters(cell.bytes, Size());
  if (cell.kind == CellKind::Null) return {};
  return CutToCharacters(RawValue(cell).AsString(), Size());
}

Variant TStringField::Normalize(const Variant& value) const {
  if (value.IsNull()) return value;
  const std::string text = TextOf(value);
  // Oracle keeps no empty texts.
  if (text.empty()) return Variant();
  return Variant(CutToCharacters(text, Size()));
}

// Numbers.

void TNumericField::SetDisplayFormat(std::string format) {
  if (format == display_format_) return;
  display_format_ = std::move(format);
  PropertyChanged();
}

std::string TNumericField::FormatText(bool display_text) const {
  if (IsNull()) return {};
  // Display text, or edit text when no edit format is set, uses the display format; an empty
  // chosen format falls back to PlainText.
  const std::string& format = display_text || edit_format_.empty() ? display_format_ : edit_format_;
  const double value = AsFloat();
  return format.empty() ? PlainText(value) : FormatFloat(format, value);
}

// Integer cells are returned directly; a real cell converts through Variant, and Null reads as 0
// without going through Value.
int64_t TIntegerField::AsInteger() const {
  const Cell cell = CurrentCell();
  switch (cell.kind) {
    case CellKind::Integer:
      return cell.integer;
    case CellKind::Null:
      return 0;
    case CellKind::Real:
      return Variant(cell.real).AsInteger();
    default:
      return RawValue(cell).AsInteger();
  }
}

// An empty text clears the field instead of failing to convert; anything else goes through
// Variant::AsInteger.
Variant TIntegerField::Normalize(const Variant& value) const {
  if (value.IsNull()) return value;
  if (value.Type() == VarType::Text && value.Get<std::string>()->empty()) return Variant();
  return Variant(value.AsInteger());
}

// The double is ignored and the integer is read again, so integers show no decimal part.
std::string TIntegerField::PlainText(double) const { return IntToStr(AsInteger()); }

double TFloatField::AsFloat() const {
  const Cell cell = CurrentCell();
  switch (cell.kind) {
    case CellKind::Real:
      return cell.real;
    case CellKind::Integer:
      return static_cast<double>(cell.integer);
    case CellKind::Null:
      return 0;
    default:
      return RawValue(cell).AsFloat();
  }
}

// As with integers, an empty text becomes Null; other values become a real through AsFloat.
Variant TFloatField::Normalize(const Variant& value) const {
  if (value.IsNull()) return value;
  if (value.Type() == VarType::Text && value.Get<std::string>()->empty()) return Variant();
  return Variant(value.AsFloat());
}

std::string TFloatField::PlainText(double value) const { return FloatToStr(value); }

// Dates.

TDateTime TDateTimeField::AsDateTime() const {
  const Cell cell = CurrentCell();
  switch (cell.kind) {
    case CellKind::Real:
      return TDateTime(cell.real);
    case CellKind::Integer:
      return TDateTime(static_cast<double>(cell.integer));
    case CellKind::Null:
      return TDateTime();
    default:
      return RawValue(cell).AsDateTime();
  }
}

// Numeric cells come back as DateTime variants, so Value() reports the field's own kind instead of
// a bare number.
Variant TDateTimeField::FromCell(const Cell& cell) const {
  if (cell.kind == CellKind::Real) return Variant(TDateTime(cell.real));
  if (cell.kind == CellKind::Integer) return Variant(TDateTime(static_cast<double>(cell.integer)));
  return RawValue(cell);
}

// Numbers are taken as day counts, so 1.5 becomes TDateTime(1.5); other kinds, text among them, go
// through Variant::AsDateTime.
Variant TDateTimeField::Normalize(const Variant& value) const {
  if (value.IsNull() || value.Type() == VarType::DateTime) return value;
  if (value.Type() == VarType::Text && value.Get<std::string>()->empty()) return Variant();
  if (value.Type() == VarType::Integer || value.Type() == VarType::Real) return Variant(TDateTime(value.AsFloat()));
  return Variant(value.AsDateTime());
}

void TDateTimeField::SetDisplayFormat(std::string format) {
  if (format == display_format_) return;
  display_format_ = std::move(format);
  PropertyChanged();
}

// The display format applies only to display text; edit text always uses DateTimeToStr, so editing
// does not depend on the display format.
std::string TDateTimeField::FormatText(bool display_text) const {
  if (IsNull()) return {};
  if (display_text && !display_format_.empty()) return FormatDateTime(display_format_, AsDateTime());
  return DateTimeToStr(AsDateTime());
}

// Blobs and memos.

int64_t TBlobField::BlobSize() const {
  // Text and blob cells give their byte count; a numeric cell gives the length of its text, and
  // Null gives 0.
  const Cell cell = CurrentCell();
  if (cell.kind == CellKind::Text || cell.kind == CellKind::Blob) return static_cast<int64_t>(cell.bytes.size());
  return cell.kind == CellKind::Null ? 0 : static_cast<int64_t>(AsString().size());
}

void TBlobField::LoadFromFile(const std::string& path) { SetAsBytes(ReadFile(path)); }

// The file is truncated first, so a Null or empty field leaves an empty file; failing to open or
// to write raises with the path.
void TBlobField::SaveToFile(const std::string& path) const {
  const Bytes bytes = AsBytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Exception(CannotCreateFileText(path));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Exception(CannotWriteFileText(path));
}

std::string TBlobField::AsString() const {
  const Cell cell = CurrentCell();
  if (cell.kind == CellKind::Text || cell.kind == CellKind::Blob) return std::string(cell.bytes);
  return cell.kind == CellKind::Null ? std::string() : RawValue(cell).AsString();
}

// Bytes are kept as given and any other value is stored as the bytes of its text; empty content
// becomes Null, as with strings.
Variant TBlobField::Normalize(const Variant& value) const {
  if (value.IsNull()) return value;
  Bytes bytes;
  if (const Bytes* given = value.Get<Bytes>()) {
    bytes = *given;
  } else {
    const std::string text = value.AsString();
    bytes.assign(text.begin(), text.end());
  }
  if (bytes.empty()) return Variant();
  return Variant(std::move(bytes));
}

// Both texts show a marker rather than the content: lower case for Null, upper case when content
// is present.
std::string TBlobField::FormatText(bool) const { return IsNull() ? "(blob)" : "(BLOB)"; }

Variant TMemoField::Normalize(const Variant& value) const {
  if (value.IsNull()) return value;
  std::string text = TextOf(value);
  if (text.empty()) return Variant();
  return Variant(std::move(text));
}

// Only the edit text carries the content; display text shows the marker, lower case for Null.
std::string TMemoField::FormatText(bool display_text) const {
  if (!display_text) return AsString();
  return IsNull() ? "(memo)" : "(MEMO)";
}

}  // namespace keldo
