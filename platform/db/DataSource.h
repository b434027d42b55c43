// The link between a dataset and the controls that show it. A TDataSource
// names a dataset; a control keeps a TDataLink (or a TFieldDataLink for one
// field) registered on a data source and is told, through the link's virtual
// methods, what happens to the dataset: opened or closed, scrolled, a field
// or the record changed, editing began or ended, a post is coming and pending
// text must be written. See docs/db.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"

namespace keldo {

class TDataLink;

class TDataSource {
 public:
  TDataSource() = default;
  explicit TDataSource(TDataSet* dataset) { SetDataSet(dataset); }
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;
  ~TDataSource();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  TDataSet* DataSet() const { return dataset_; }
  void SetDataSet(TDataSet* dataset);
  // A disabled source tells its links the dataset is closed.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Controls may put the dataset into edit state when the user types.
  bool AutoEdit() const { return auto_edit_; }
  void SetAutoEdit(bool auto_edit) { auto_edit_ = auto_edit; }
  // The dataset's state; dsInactive without an open dataset or when disabled.
  TDataSetState State() const;
  // Puts a browsing dataset into edit state when AutoEdit allows it.
  void Edit();

  std::function<void(TDataSource&, TField*)> OnDataChange;
  std::function<void(TDataSource&)> OnStateChange;
  std::function<void(TDataSource&)> OnUpdateData;

 private:
  friend class TDataSet;
  friend class TDataLink;
  void DataEvent(TDataEvent event, TField* field, int info);
  void NotifyActive();
  void AddLink(TDataLink* link);
  void RemoveLink(TDataLink* link);

  std::string name_;
  TDataSet* dataset_ = nullptr;
  bool enabled_ = true;
  bool auto_edit_ = true;
  TDataSetState last_state_ = dsInactive;
  std::vector<TDataLink*> links_;
};

// Base of every control's link. Override the notifications you need.
class TDataLink {
 public:
  TDataLink() = default;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  virtual ~TDataLink();

  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;
  // The source is enabled and its dataset open.
  bool Active() const { return active_; }
  // The dataset is in edit or insert state.
  bool Editing() const { return editing_; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);

  // Puts the dataset into edit state (through the source's AutoEdit) and
  // tells whether it is editing now.
  bool Edit();
  // Asks this link to write its pending value now (UpdateData).
  void UpdateRecord();

 protected:
  virtual void ActiveChanged() {}
  virtual void RecordChanged(TField* field) {}
  virtual void DataSetChanged() {}
  virtual void DataSetScrolled(int distance) { DataSetChanged(); }
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void EditingChanged() {}
  virtual void UpdateData() {}
  virtual void CheckBrowseMode() {}
  virtual void FocusControl(TField& field) {}

 private:
  friend class TDataSource;
  void DataEvent(TDataEvent event, TField* field, int info);
  void Refresh();  // re-reads active and editing, telling what changed

  TDataSource* source_ = nullptr;
  bool active_ = false;
  bool editing_ = false;
  bool read_only_ = false;
  bool updating_ = false;
};

// A link to one field of the dataset, for edit boxes and the like. The field
// is found by name each time the dataset opens or its fields change.
class TFieldDataLink : public TDataLink {
 public:
  const std::string& FieldName() const { return field_name_; }
  void SetFieldName(std::string name);
  TField* Field() const { return field_; }
  // The control's text differs from the field: UpdateData will be called
  // before the next post.
  void Modified() { modified_ = true; }
  // The control's pending text was dropped (on Reset or after writing it).
  void Reset();

  std::function<void()> OnActiveChange;
  std::function<void()> OnDataChange;  // show the field's value again
  std::function<void()> OnEditingChange;
  std::function<void()> OnUpdateData;  // write the pending text into the field
  std::function<void()> OnFocusControl;

 protected:
  void ActiveChanged() override;
  void RecordChanged(TField* field) override;
  void DataSetChanged() override { RecordChanged(nullptr); }
  void LayoutChanged() override;
  void EditingChanged() override;
  void UpdateData() override;
  void FocusControl(TField& field) override;

 private:
  void FindField();
  std::string field_name_;
  TField* field_ = nullptr;
  bool modified_ = false;
};

}  // namespace keldo
