/*
 * Adapts a dataset to the ReportRows interface, holding either the dataset itself or a data source
 * whose current dataset is looked up again on every call through DataSet. While there is no
 * dataset or it is inactive, cursor moves do nothing and Eof and IsEmpty report true, so a report
 * loop over it ends at once. Field access goes by index through FieldAt, which throws for an index
 * outside the fields.
 */
#include "platform/report/DataSetRows.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Fields.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

// A null dataset leaves rows_ empty rather than wrapping nothing.
DataBinding::DataBinding(TDataSet* dataset) {
  if (dataset) rows_ = std::make_shared<DataSetRows>(dataset);
}

DataBinding::DataBinding(TDataSource* source) {
  if (source) rows_ = std::make_shared<DataSetRows>(source);
}

TDataSet* DataSetRows::DataSet() const { return source_ ? source_->DataSet() : dataset_; }

std::string DataSetRows::Name() const {
  TDataSet* ds = DataSet();
  return ds ? ds->Name() : std::string();
}

bool DataSetRows::Active() const {
  TDataSet* ds = DataSet();
  return ds && ds->Active();
}

void DataSetRows::First() {
  if (Active()) DataSet()->First();
}

void DataSetRows::Next() {
  if (Active()) DataSet()->Next();
}

void DataSetRows::Prior() {
  if (Active()) DataSet()->Prior();
}

bool DataSetRows::Eof() const { return !Active() || DataSet()->Eof(); }

bool DataSetRows::IsEmpty() const { return !Active() || DataSet()->IsEmpty(); }

// Linear search; the first field whose name matches under SameText wins, and -1 means no dataset
// or no match.
int DataSetRows::FieldIndex(std::string_view name) const {
  TDataSet* ds = DataSet();
  if (!ds) return -1;
  const TFields& fields = ds->Fields();
  for (int i = 0; i < fields.Count(); ++i)
    if (SameText(fields[i].FieldName(), std::string(name))) return i;
  return -1;
}

TField& DataSetRows::FieldAt(int field) const {
  TDataSet* ds = DataSet();
  if (!ds || field < 0 || field >= ds->Fields().Count())
    throw Exception("Report: field " + std::to_string(field) + " is not in " + Name());
  return ds->Fields()[field];
}

FieldKind DataSetRows::Kind(int field) const {
  switch (FieldAt(field).DataType()) {
    case ftString: return FieldKind::String;
    case ftInteger: return FieldKind::Integer;
    case ftFloat: return FieldKind::Float;
    case ftDate: return FieldKind::Date;
    case ftDateTime: return FieldKind::DateTime;
    case ftBoolean: return FieldKind::Boolean;
    case ftBlob: return FieldKind::Blob;
    case ftMemo: return FieldKind::Memo;
    default: return FieldKind::Unknown;
  }
}

Variant DataSetRows::Value(int field) const { return FieldAt(field).Value(); }

std::string DataSetRows::DisplayText(int field) const { return FieldAt(field).DisplayText(); }

// Keyed on the dataset itself when there is one, so two adapters over the same dataset share an
// identity; otherwise the source, then the adapter.
const void* DataSetRows::Identity() const {
  if (TDataSet* ds = DataSet()) return ds;
  return source_ ? static_cast<const void*>(source_) : this;
}

}  // namespace keldo
