// The adapter that lets a report walk a dataset of the dataset layer: rows,
// fields, display texts and the cursor are the dataset's own, so a data text
// bound to another dataset prints that dataset's current row.
#pragma once

#include "platform/report/ReportRows.h"

namespace keldo {

class TDataSet;
class TDataSource;
class TField;

class DataSetRows : public ReportRows {
 public:
  explicit DataSetRows(TDataSet* dataset) : dataset_(dataset) {}
  // Follows the data source to whatever dataset it has when read.
  explicit DataSetRows(TDataSource* source) : source_(source) {}

  TDataSet* DataSet() const;

  std::string Name() const override;
  bool Active() const override;
  void First() override;
  void Next() override;
  void Prior() override;
  bool Eof() const override;
  bool IsEmpty() const override;
  int FieldIndex(std::string_view name) const override;
  FieldKind Kind(int field) const override;
  Variant Value(int field) const override;
  std::string DisplayText(int field) const override;
  const void* Identity() const override;

 private:
  TField& FieldAt(int field) const;

  TDataSet* dataset_ = nullptr;
  TDataSource* source_ = nullptr;
};

}  // namespace keldo
