// Data sources and data links: the dataset's notifications fanned out to
// the controls that show it.
#include "platform/db/DataSource.h"

#include <algorithm>

namespace keldo {

namespace {

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsEditState(TDataSetState state) { return state == dsEdit || state == dsInsert; }

}  // namespace

// Data source.

TDataSource::~TDataSource() {
  // Its own events do not run while it goes; its links still hear of it.
  OnDataChange = nullptr;
  OnStateChange = nullptr;
  OnUpdateData = nullptr;
  SetDataSet(nullptr);
  // Iterates over a copy because a link's Refresh can run control callbacks that add or remove
  // links. Clearing source_ first makes each link see dsInactive and keeps the link's destructor
  // from calling back into this source.
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    link->source_ = nullptr;
    link->Refresh();
  }
}

void TDataSource::SetDataSet(TDataSet* dataset) {
  if (dataset == dataset_) return;
  if (dataset_) {
    auto& sources = dataset_->sources_;
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
  }
  dataset_ = dataset;
  if (dataset_) dataset_->sources_.push_back(this);
  // Runs even when the new dataset is null, so links learn that the source went inactive.
  NotifyActive();
}

void TDataSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  NotifyActive();
}

TDataSetState TDataSource::State() const {
  if (!dataset_ || !enabled_) return dsInactive;
  return dataset_->State();
}

void TDataSource::Edit() {
  // Only a browsing dataset is switched. One already in edit or insert state, or a disabled source
  // (reported as dsInactive), is left as it is.
  if (auto_edit_ && dataset_ && State() == dsBrowse) dataset_->Edit();
}

void TDataSource::NotifyActive() {
  const TDataSetState state = State();
  // last_state_ only limits OnStateChange to real changes. The links are refreshed every time,
  // because each one compares its own flags.
  if (state != last_state_) {
    last_state_ = state;
    if (OnStateChange) OnStateChange(*this);
  }
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    // Skips a link that an earlier link's callback removed during this loop.
    if (Contains(links_, link)) link->Refresh();
  }
}

void TDataSource::DataEvent(TDataEvent event, TField* field, int info) {
  // UpdateState is handled even while inactive, since it is how a closing or disabling reaches the
  // links.
  if (event == TDataEvent::UpdateState) return NotifyActive();
  if (State() == dsInactive) return;
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    if (Contains(links_, link)) link->DataEvent(event, field, info);
  }
  // The source's own handlers run after every link. For UpdateRecord, that means the controls have
  // written their pending values before OnUpdateData runs.
  switch (event) {
    case TDataEvent::FieldChange:
      if (OnDataChange) OnDataChange(*this, field);
      break;
    case TDataEvent::RecordChange:
    case TDataEvent::DataSetChange:
    case TDataEvent::DataSetScroll:
    case TDataEvent::LayoutChange:
      if (OnDataChange) OnDataChange(*this, nullptr);
      break;
    case TDataEvent::UpdateRecord:
      if (OnUpdateData) OnUpdateData(*this);
      break;
    default:
      break;
  }
}

void TDataSource::AddLink(TDataLink* link) {
  if (!Contains(links_, link)) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }

// Data link.

TDataLink::~TDataLink() {
  if (source_) source_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source) {
  if (source == source_) return;
  if (source_) source_->RemoveLink(this);
  // Another source is another dataset, even when both are open.
  if (active_) {
    active_ = false;
    editing_ = false;
    ActiveChanged();
  }
  source_ = source;
  if (source_) source_->AddLink(this);
  Refresh();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  Refresh();
}

bool TDataLink::Edit() {
  if (source_ && !read_only_) source_->Edit();
  // Returns editing_ as it stands after the source's Edit. The result is false if the link is
  // read-only or AutoEdit declined.
  return editing_;
}

void TDataLink::UpdateRecord() {
  // Guards against re-entry while UpdateData writes into the field. The flag is reset on an
  // exception so later updates are not blocked.
  if (updating_) return;
  updating_ = true;
  try {
    UpdateData();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
}

void TDataLink::Refresh() {
  const TDataSetState state = source_ ? source_->State() : dsInactive;
  const bool active = state != dsInactive;
  // Example: a dataset in dsInsert with read_only_ set gives active true but editing false.
  const bool editing = active && IsEditState(state) && !read_only_;
  if (active != active_) {
    active_ = active;
    // Clearing editing_ here means EditingChanged does not fire when the link goes inactive. Only
    // ActiveChanged reports it.
    if (!active) editing_ = false;
    ActiveChanged();
  }
  if (editing != editing_) {
    editing_ = editing;
    EditingChanged();
  }
}

void TDataLink::DataEvent(TDataEvent event, TField* field, int info) {
  if (!active_) return;
  switch (event) {
    case TDataEvent::FieldChange:
    case TDataEvent::RecordChange:
      // While this link writes its own value, the change notification it causes does not redisplay
      // the field or clear modified_.
      if (!updating_) RecordChanged(field);
      break;
    case TDataEvent::DataSetChange:
      DataSetChanged();
      break;
    case TDataEvent::DataSetScroll:
      DataSetScrolled(info);
      break;
    case TDataEvent::LayoutChange:
      LayoutChanged();
      break;
    case TDataEvent::UpdateRecord:
      UpdateRecord();
      break;
    case TDataEvent::CheckBrowseMode:
      CheckBrowseMode();
      break;
    case TDataEvent::FocusControl:
      if (field) FocusControl(*field);
      break;
    case TDataEvent::UpdateState:
      break;
  }
}

// Field data link.

void TFieldDataLink::SetFieldName(std::string name) {
  if (name == field_name_) return;
  field_name_ = std::move(name);
  FindField();
  RecordChanged(nullptr);
}

void TFieldDataLink::FindField() {
  TDataSet* dataset = DataSet();
  // field_ is null when the link is inactive, there is no dataset, the name is empty, or the
  // dataset finds no such field.
  field_ = Active() && dataset && !field_name_.empty() ? dataset->FindField(field_name_) : nullptr;
}

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::ActiveChanged() {
  FindField();
  modified_ = false;
  if (OnActiveChange) OnActiveChange();
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::RecordChanged(TField* field) {
  // A null field means the whole record changed. A change to any other field leaves this control's
  // pending text alone.
  if (field && field != field_) return;
  modified_ = false;
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::LayoutChanged() {
  FindField();
  RecordChanged(nullptr);
}

void TFieldDataLink::EditingChanged() {
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::UpdateData() {
  // modified_ is cleared even when no field or handler took the value, so the pending text is
  // dropped.
  if (!modified_) return;
  if (field_ && OnUpdateData) OnUpdateData();
  modified_ = false;
}

void TFieldDataLink::FocusControl(TField& field) {
  // The field is matched by address, not by name.
  if (&field == field_ && OnFocusControl) OnFocusControl();
}

}  // namespace keldo
