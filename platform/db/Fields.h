// The field classes of a dataset: one object per column of the current row
// (data fields) or per value computed by the dataset's OnCalcFields
// (calculated fields). A field holds no value of its own: it reads and writes
// the dataset's active record, converting between its kind and the caller's.
//
// Reading a field of a closed dataset, or of an empty one, gives Null. Null
// reads as "" / 0 / false through the typed getters; a value that cannot be
// read as the asked kind raises EConvertError with the value in the message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSet;

enum TFieldType {
  ftUnknown,
  ftString,
  ftInteger,
  ftFloat,
  ftDate,
  ftDateTime,
  ftBoolean,
  ftBlob,
  ftMemo,
};

enum TFieldKind { fkData, fkCalculated };

namespace db_detail {
struct Cell;
}

class TField {
 public:
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;
  virtual ~TField();

  TDataSet* DataSet() const { return dataset_; }
  const std::string& FieldName() const { return field_name_; }
  TFieldType DataType() const { return data_type_; }
  TFieldKind FieldKind() const { return field_kind_; }
  void SetFieldKind(TFieldKind kind);
  // Text fields: the most characters the field holds (0: no limit).
  int Size() const { return size_; }
  void SetSize(int size);

  // Position in the dataset's field list; moving a field moves the others.
  int Index() const;
  void SetIndex(int index);

  std::string DisplayLabel() const { return display_label_.empty() ? field_name_ : display_label_; }
  void SetDisplayLabel(std::string label) { display_label_ = std::move(label); }
  int DisplayWidth() const { return display_width_ > 0 ? display_width_ : DefaultWidth(); }
  void SetDisplayWidth(int width) { display_width_ = width; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  bool Required() const { return required_; }
  void SetRequired(bool required) { required_ = required; }
  const std::string& EditMask() const { return edit_mask_; }
  void SetEditMask(std::string mask) { edit_mask_ = std::move(mask); }

  bool IsNull() const;
  // The value in the field's own kind (Text, Integer, Real, DateTime, Bytes).
  Variant Value() const;
  void SetValue(const Variant& value);
  void Clear() { SetValue(Variant()); }

  virtual std::string AsString() const;
  virtual int64_t AsInteger() const;
  virtual double AsFloat() const;
  virtual TDateTime AsDateTime() const;
  virtual bool AsBoolean() const;
  Bytes AsBytes() const;
  void SetAsString(const std::string& value);
  void SetAsInteger(int64_t value) { SetValue(Variant(value)); }
  void SetAsFloat(double value) { SetValue(Variant(value)); }
  void SetAsDateTime(TDateTime value) { SetValue(Variant(value)); }
  void SetAsBoolean(bool value) { SetValue(Variant(value)); }
  void SetAsBytes(Bytes value) { SetValue(Variant(std::move(value))); }

  // The value before the pending change: with cached updates the value as it
  // was read from the database; Null for a row being inserted.
  Variant OldValue() const;
  // The value of the active record (the one being edited in edit states).
  Variant NewValue() const { return Value(); }

  // The text a control shows (DisplayText) and edits (Text). OnGetText, when
  // set, decides both; SetText goes through OnSetText when that is set.
  std::string DisplayText() const { return GetText(true); }
  std::string Text() const { return GetText(false); }
  void SetText(const std::string& text);

  // Asks the data-aware control bound to this field to take the focus.
  void FocusControl();

  std::function<void(TField&)> OnChange;
  // Runs after the new value is in the record and before OnChange; an
  // exception brings the previous value back and cancels the change.
  std::function<void(TField&)> OnValidate;
  std::function<void(TField&, const std::string&)> OnSetText;
  std::function<void(TField&, std::string& text, bool display_text)> OnGetText;

 protected:
  TField(std::string field_name, TFieldType data_type, int size = 0);

  // The value as the field holds it, from a stored cell.
  virtual Variant FromCell(const db_detail::Cell& cell) const;
  // Any value turned into the field's kind, or raises EConvertError.
  virtual Variant Normalize(const Variant& value) const = 0;
  virtual std::string FormatText(bool display_text) const;
  virtual int DefaultWidth() const { return 10; }
  db_detail::Cell CurrentCell() const;
  // A property that changes how the field shows: the controls of an open
  // dataset show it again.
  void PropertyChanged();

 private:
  friend class TDataSet;
  std::string GetText(bool display_text) const;

  TDataSet* dataset_ = nullptr;
  std::string field_name_;
  TFieldType data_type_;
  TFieldKind field_kind_ = fkData;
  int size_ = 0;
  std::string display_label_;
  int display_width_ = 0;
  bool visible_ = true;
  bool read_only_ = false;
  bool required_ = false;
  std::string edit_mask_;
  // Column of the row a data field reads, or the slot of a calculated one;
  // -1 while unbound.
  int column_ = -1;
  bool persistent_ = false;
};

class TStringField : public TField {
 public:
  explicit TStringField(std::string field_name, int size = 0) : TField(std::move(field_name), ftString, size) {}
  std::string AsString() const override;

 protected:
  Variant Normalize(const Variant& value) const override;
  int DefaultWidth() const override { return Size() > 0 ? Size() : 20; }
};

class TNumericField : public TField {
 public:
  const std::string& DisplayFormat() const { return display_format_; }
  void SetDisplayFormat(std::string format);
  const std::string& EditFormat() const { return edit_format_; }
  void SetEditFormat(std::string format) { edit_format_ = std::move(format); }

 protected:
  using TField::TField;
  std::string FormatText(bool display_text) const override;
  virtual std::string PlainText(double value) const = 0;

 private:
  std::string display_format_;
  std::string edit_format_;
};

class TIntegerField : public TNumericField {
 public:
  explicit TIntegerField(std::string field_name) : TNumericField(std::move(field_name), ftInteger) {}
  int64_t AsInteger() const override;
  double AsFloat() const override { return static_cast<double>(AsInteger()); }

 protected:
  Variant Normalize(const Variant& value) const override;
  std::string PlainText(double value) const override;
};

class TFloatField : public TNumericField {
 public:
  explicit TFloatField(std::string field_name) : TNumericField(std::move(field_name), ftFloat) {}
  double AsFloat() const override;

 protected:
  Variant Normalize(const Variant& value) const override;
  std::string PlainText(double value) const override;
};

class TDateTimeField : public TField {
 public:
  explicit TDateTimeField(std::string field_name) : TField(std::move(field_name), ftDateTime) {}
  TDateTime AsDateTime() const override;
  const std::string& DisplayFormat() const { return display_format_; }
  void SetDisplayFormat(std::string format);

 protected:
  Variant FromCell(const db_detail::Cell& cell) const override;
  Variant Normalize(const Variant& value) const override;
  std::string FormatText(bool display_text) const override;
  int DefaultWidth() const override { return 18; }

 private:
  std::string display_format_;
};

// Raw bytes (BLOB). Modified tells whether the content was written since the
// current edit or insert began.
class TBlobField : public TField {
 public:
  explicit TBlobField(std::string field_name) : TBlobField(std::move(field_name), ftBlob) {}
  bool Modified() const { return modified_; }
  int64_t BlobSize() const;
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  void LoadFromBytes(const Bytes& bytes) { SetAsBytes(bytes); }
  Bytes SaveToBytes() const { return AsBytes(); }
  std::string AsString() const override;

 protected:
  TBlobField(std::string field_name, TFieldType type) : TField(std::move(field_name), type) {}
  Variant Normalize(const Variant& value) const override;
  std::string FormatText(bool display_text) const override;

 private:
  friend class TDataSet;
  bool modified_ = false;
};

// Text of any length (CLOB, LONG).
class TMemoField : public TBlobField {
 public:
  explicit TMemoField(std::string field_name) : TBlobField(std::move(field_name), ftMemo) {}

 protected:
  Variant Normalize(const Variant& value) const override;
  std::string FormatText(bool display_text) const override;
};

}  // namespace keldo
