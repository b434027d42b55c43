/*
 * MemoryRows keeps its rows as vectors of Variants, checked against the column count on entry, and
 * walks them with a current index and an Eof flag. Value reads the current row, and DisplayText
 * formats it through DefaultDisplayText by the column's kind. DataBinding wraps caller-owned rows
 * in a shared_ptr whose deleter does nothing, and it compares bindings by the rows' Identity
 * rather than by pointer.
 */
#include "platform/report/ReportRows.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

MemoryRows::MemoryRows(std::string name, std::vector<Column> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {}

void MemoryRows::AddRow(std::vector<Variant> values) {
  if (values.size() != columns_.size())
    throw Exception(name_ + ": a row needs " + std::to_string(columns_.size()) + " values, got " +
                    std::to_string(values.size()));
  rows_.push_back(std::move(values));
}

void MemoryRows::First() {
  current_ = 0;
  // An empty table stays at Eof, with current_ at 0.
  eof_ = rows_.empty();
}

void MemoryRows::Next() {
  // On the last row, Eof is set and the row stays current, so Value still reads it. With no rows,
  // current_ stays 0.
  if (current_ + 1 < static_cast<int>(rows_.size()))
    ++current_;
  else
    eof_ = true;
}

void MemoryRows::Prior() {
  // Eof clears even when the cursor is already on the first row, where current_ stays 0.
  eof_ = rows_.empty();
  if (current_ > 0) --current_;
}

int MemoryRows::FieldIndex(std::string_view name) const {
  // Linear search comparing through SameText. When two columns share a name, the first one wins.
  for (size_t i = 0; i < columns_.size(); ++i)
    if (SameText(columns_[i].Name, std::string(name))) return static_cast<int>(i);
  return -1;
}

FieldKind MemoryRows::Kind(int field) const { return columns_.at(field).Kind; }

Variant MemoryRows::Value(int field) const {
  // With no rows the result is a null Variant, which DisplayText turns into empty text. A bad
  // field index throws from at().
  if (rows_.empty()) return Variant();
  return rows_[current_].at(field);
}

std::string MemoryRows::DisplayText(int field) const { return DefaultDisplayText(Value(field), Kind(field)); }

std::string DefaultDisplayText(const Variant& value, FieldKind kind) {
  if (value.IsNull()) return {};
  switch (kind) {
    case FieldKind::Date:
      return DateToStr(value.AsDateTime());
    case FieldKind::Time:
      return TimeToStr(value.AsDateTime());
    case FieldKind::DateTime:
      return DateTimeToStr(value.AsDateTime());
    case FieldKind::Integer:
      return IntToStr(value.AsInteger());
    case FieldKind::Float:
    case FieldKind::Currency:
      return FloatToStr(value.AsFloat());
    case FieldKind::Blob:
      return "(BLOB)";
    default:
      return value.AsString();
  }
}

DataBinding::DataBinding(ReportRows* rows) {
  // Rows handed in by pointer belong to the caller.
  if (rows) rows_ = std::shared_ptr<ReportRows>(rows, [](ReportRows*) {});
}

bool DataBinding::operator==(const DataBinding& other) const {
  // Two empty bindings are equal, and an empty one never equals a bound one. Otherwise two
  // separate adapters over the same dataset compare equal through Identity.
  if (!rows_ || !other.rows_) return rows_ == other.rows_;
  return rows_->Identity() == other.rows_->Identity();
}

}  // namespace keldo
