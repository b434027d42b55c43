// The parameters of a statement: ":name" or ":1" in the text, one parameter
// per distinct name (names compare ignoring case), so that a name used
// several times takes one value everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Fields.h"
#include "platform/rtl/Variant.h"

namespace keldo {

class SqliteStatement;

class TParam {
 public:
  explicit TParam(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  TFieldType DataType() const { return data_type_; }
  void SetDataType(TFieldType type) { data_type_ = type; }
  // A value was given (Clear and a Null value count: they bind NULL).
  bool Bound() const { return bound_; }
  bool IsNull() const { return value_.IsNull(); }

  const Variant& Value() const { return value_; }
  void SetValue(const Variant& value);
  void Clear();

  void SetAsString(const std::string& value) { Set(ftString, Variant(value)); }
  void SetAsInteger(int64_t value) { Set(ftInteger, Variant(value)); }
  void SetAsFloat(double value) { Set(ftFloat, Variant(value)); }
  void SetAsBoolean(bool value) { Set(ftBoolean, Variant(value)); }
  void SetAsDate(TDateTime value);  // the time of day is dropped
  void SetAsDateTime(TDateTime value) { Set(ftDateTime, Variant(value)); }
  void SetAsBlob(Bytes value) { Set(ftBlob, Variant(std::move(value))); }
  void SetAsMemo(const std::string& value) { Set(ftMemo, Variant(value)); }
  // The file's bytes, as a blob (or memo) value; raises when it cannot be read.
  void LoadFromFile(const std::string& path, TFieldType type = ftBlob);

  std::string AsString() const { return value_.AsString(); }
  int64_t AsInteger() const { return value_.IsNull() ? 0 : value_.AsInteger(); }
  double AsFloat() const { return value_.IsNull() ? 0 : value_.AsFloat(); }
  TDateTime AsDateTime() const { return value_.IsNull() ? TDateTime() : value_.AsDateTime(); }

  // Binds the value at a statement's parameter index, as its data type asks.
  void BindTo(SqliteStatement& statement, int index) const;

 private:
  void Set(TFieldType type, Variant value);

  std::string name_;
  TFieldType data_type_ = ftUnknown;
  Variant value_;
  bool bound_ = false;
};

// Binds a value at a statement's parameter index as the data type asks; a
// null value binds NULL, a type without a binding of its own binds text.
void BindTypedValue(SqliteStatement& statement, int index, TFieldType type, const Variant& value);

class TParams {
 public:
  int Count() const { return static_cast<int>(list_.size()); }
  TParam& operator[](int index) const;  // EDatabaseError out of range
  TParam* FindParam(const std::string& name) const;
  // Raises EDatabaseError "Parameter '<name>' not found".
  TParam& ParamByName(const std::string& name) const;

  // Re-reads the parameters from a statement text; parameters whose names
  // are still there keep their values.
  void ParseStatement(const std::string& text);
  void Clear() { list_.clear(); }

 private:
  std::vector<std::unique_ptr<TParam>> list_;
};

// The parameter names of an Oracle statement in order of first appearance,
// as written; strings, quoted names, comments and ":=" are skipped.
std::vector<std::string> ScanParameterNames(const std::string& text);

// True when the text holds nothing but blanks and comments.
bool IsOnlyComments(const std::string& text);

}  // namespace keldo
