// The rows a report walks and its data printables read. A report does not
// know datasets: it reads through this small interface, which the dataset
// adapter (DataSetRows.h) and the in-memory MemoryRows implement.
//
// Cursor rules follow the dataset layer: Next on the last row sets Eof and
// leaves the last row current; Prior on the first row stays there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSet;
class TDataSource;

enum class FieldKind { Unknown, String, Integer, Float, Currency, Boolean, Date, Time, DateTime, Memo, Blob };

class ReportRows {
 public:
  virtual ~ReportRows() = default;

  // The name expressions qualify fields with ("Q_Solicitacao.VALOR_UNITARIO").
  virtual std::string Name() const = 0;
  // Something to walk: a closed dataset or an unset data source has no rows.
  virtual bool Active() const { return true; }
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual void Prior() = 0;
  virtual bool Eof() const = 0;
  virtual bool IsEmpty() const = 0;

  // -1 when the field does not exist; names compare ignoring a-z case.
  virtual int FieldIndex(std::string_view name) const = 0;
  virtual FieldKind Kind(int field) const = 0;
  virtual Variant Value(int field) const = 0;
  // The field's own text for printing (display format included).
  virtual std::string DisplayText(int field) const = 0;

  // Identifies what is read, so that two bindings of one dataset compare equal.
  virtual const void* Identity() const { return this; }
};

// Rows kept in memory: for tests and for reports over computed data.
class MemoryRows : public ReportRows {
 public:
  struct Column {
    std::string Name;
    FieldKind Kind = FieldKind::String;
  };

  MemoryRows(std::string name, std::vector<Column> columns);

  void AddRow(std::vector<Variant> values);  // one value per column
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int RecNo() const { return current_ + 1; }

  std::string Name() const override { return name_; }
  void First() override;
  void Next() override;
  void Prior() override;
  bool Eof() const override { return eof_; }
  bool IsEmpty() const override { return rows_.empty(); }
  int FieldIndex(std::string_view name) const override;
  FieldKind Kind(int field) const override;
  Variant Value(int field) const override;
  std::string DisplayText(int field) const override;

 private:
  std::string name_;
  std::vector<Column> columns_;
  std::vector<std::vector<Variant>> rows_;
  int current_ = 0;
  bool eof_ = true;
};

// What a data printable or a report is bound to: rows it reads without owning
// them, or a dataset (or data source) wrapped in an adapter it owns. Copies
// share the adapter.
class DataBinding {
 public:
  DataBinding() = default;
  DataBinding(std::nullptr_t) {}
  DataBinding(ReportRows* rows);
  DataBinding(TDataSet* dataset);       // needs the dataset layer (DataSetRows.cpp)
  DataBinding(TDataSource* datasource);  // reads the data source's current dataset

  ReportRows* get() const { return rows_.get(); }
  ReportRows* operator->() const { return rows_.get(); }
  explicit operator bool() const { return rows_ != nullptr; }
  bool operator==(const DataBinding& other) const;
  bool operator==(std::nullptr_t) const { return rows_ == nullptr; }

 private:
  std::shared_ptr<ReportRows> rows_;
};

// Display text of a value as the dataset layer shows it by default.
std::string DefaultDisplayText(const Variant& value, FieldKind kind);

}  // namespace keldo
