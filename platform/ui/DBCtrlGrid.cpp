// The data navigator's buttons and the control grid's panels.
#include "platform/ui/DBCtrlGrid.h"

#include <algorithm>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/EditSupport.h"
#include "platform/ui/Dialogs.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

// TDBNavigator

TDBNavigator::TDBNavigator(TComponent* owner) : TCustomPanel(owner) {}

TDBNavigator::~TDBNavigator() = default;

// Rebinding the data source changes which buttons can act, so the enabled state is re-announced at
// once.
void TDBNavigator::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  StateChanged();
}

// The visible set decides which buttons UserClickButton lets through; the peer is told through
// Items so it re-reads the button set.
void TDBNavigator::SetVisibleButtons(const TButtonSet& buttons) {
  visible_ = buttons;
  Changed(TPeerProperty::Items);
}

// The peer re-reads ButtonEnabled for each button on an Enabled notice; Invalidate repaints the
// buttons with their new state.
void TDBNavigator::StateChanged() {
  Changed(TPeerProperty::Enabled);
  Invalidate();
}

// Every button is off while the navigator is disabled, has no dataset or has an inactive link. A
// dataset in browse mode at RecNo 0 counts as empty: Insert stays on when it can be modified,
// while Delete and Edit go off.
bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
  TDataSet* dataset = link_.DataSet();
  if (!Enabled() || !dataset || !link_.Active()) return false;
  bool can_modify = dataset->CanModify() && !link_.ReadOnly();
  bool editing = dataset->State() == dsEdit || dataset->State() == dsInsert;
  bool empty = dataset->RecNo() == 0 && !editing;
  switch (button) {
    case nbFirst:
    case nbPrior:
      return !dataset->Bof();
    case nbNext:
    case nbLast:
      return !dataset->Eof();
    case nbInsert:
      return can_modify;
    case nbDelete:
      return can_modify && !empty;
    case nbEdit:
      return can_modify && !editing && !empty;
    case nbPost:
    case nbCancel:
      return can_modify && editing;
    case nbRefresh:
      return !editing;
  }
  return false;
}

// Runs the action without checking visibility or enabled state. BeforeAction fires before the
// dataset call and OnClick after it; cancelling the delete confirmation returns before either the
// delete or OnClick.
void TDBNavigator::BtnClick(TNavigateBtn button) {
  TDataSet* dataset = link_.DataSet();
  if (!dataset || !link_.Active()) return;
  if (BeforeAction) BeforeAction(this, button);
  switch (button) {
    case nbFirst:
      dataset->First();
      break;
    case nbPrior:
      dataset->Prior();
      break;
    case nbNext:
      dataset->Next();
      break;
    case nbLast:
      dataset->Last();
      break;
    case nbInsert:
      dataset->Insert();
      break;
    case nbDelete:
      if (confirm_delete_ && MessageDlg(SessionText("Excluir o registro?", "¿Eliminar el registro?", "Delete record?"), mtConfirmation,
                                         mbOKCancel, 0) == mrCancel) return;
      dataset->Delete();
      break;
    case nbEdit:
      dataset->Edit();
      break;
    case nbPost:
      dataset->Post();
      break;
    case nbCancel:
      dataset->Cancel();
      break;
    // Refresh reloads by closing and reopening the dataset.
    case nbRefresh:
      dataset->Close();
      dataset->Open();
      break;
  }
  if (OnClick) OnClick(this, button);
}

// The user's path: a hidden or disabled button does nothing.
void TDBNavigator::UserClickButton(TNavigateBtn button) {
  if (!visible_.Contains(button) || !ButtonEnabled(button)) return;
  BtnClick(button);
}

// TDBCtrlGrid

TDBCtrlGrid::TDBCtrlGrid(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  InitColor(clBtnFace);
}

TDBCtrlGrid::~TDBCtrlGrid() = default;

void TDBCtrlGrid::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  Scrolled();
}

// Clamped so the grid always has at least one row of panels, e.g. 0 becomes 1.
void TDBCtrlGrid::SetRowCount(int value) {
  row_count_ = std::max(value, 1);
  Scrolled();
}

void TDBCtrlGrid::SetColCount(int value) {
  col_count_ = std::max(value, 1);
  Scrolled();
}

// Keeps the current record inside the panels shown, from top_recno_ to top_recno_ + panels - 1.
// With 3 panels and top 1, moving to record 5 sets top to 5 - 3 + 1 = 3; then moving to record 2
// sets top to 2; no record resets top to 1.
void TDBCtrlGrid::Scrolled() {
  TDataSet* dataset = link_.DataSet();
  int recno = dataset && link_.Active() ? dataset->RecNo() : 0;
  int panels = PanelCount();
  if (recno <= 0) {
    top_recno_ = 1;
  } else if (recno < top_recno_) {
    top_recno_ = recno;
  } else if (recno >= top_recno_ + panels) {
    top_recno_ = recno - panels + 1;
  }
  Changed(TPeerProperty::Selection);
  Invalidate();
}

// -1 when there is no current record; otherwise the offset of the current record from the top
// panel.
int TDBCtrlGrid::PanelIndex() const {
  TDataSet* dataset = link_.DataSet();
  if (!dataset || !link_.Active() || dataset->RecNo() == 0) return -1;
  return dataset->RecNo() - top_recno_;
}

void TDBCtrlGrid::SetPanelIndex(int index) { UserSelect(index); }

// 0 marks a panel with no row: out of range, or past the last row. For example, 4 records while
// inserting give 5 rows.
int TDBCtrlGrid::PanelRecNo(int panel) const {
  TDataSet* dataset = link_.DataSet();
  if (!dataset || !link_.Active() || panel < 0 || panel >= PanelCount()) return 0;
  int recno = top_recno_ + panel;
  // A row being inserted has a panel of its own, before the rows it precedes.
  const int rows = dataset->RecordCount() + (dataset->State() == dsInsert ? 1 : 0);
  return recno <= rows ? recno : 0;
}

// While inserting, panels after the new row show stored rows one further on. With the new row at
// 3, panel record 5 is stored row 4. Callers reach this only with a dataset.
int TDBCtrlGrid::StoredRecNo(int recno) const {
  TDataSet* dataset = link_.DataSet();
  return dataset->State() == dsInsert && recno > dataset->RecNo() ? recno - 1 : recno;
}

// Picks the record shown in a panel; a panel without a row is refused.
bool TDBCtrlGrid::UserSelect(int panel) {
  int recno = PanelRecNo(panel);
  if (recno == 0) return false;
  TDataSet* dataset = DataSet();
  if (dataset->State() == dsInsert) {
    if (panel == PanelIndex()) return true;
    // Leaving the new row posts it, or drops it when nothing was entered:
    // the chosen row is found by its number as stored either way.
    const int inserted = dataset->RecNo();
    const int before = dataset->RecordCount();
    recno = StoredRecNo(recno);
    dataset->CheckBrowseMode();
    // When posting added a row at or before the target, the target moved down one. Example:
    // inserted at 3, target stored row 4, count 4 to 5, so row 5 is chosen.
    if (dataset->RecordCount() > before && recno >= inserted) ++recno;
  }
  dataset->SetRecNo(recno);
  return true;
}

// The grid keeps these navigation keys from the dialog handling.
bool TDBCtrlGrid::WantsKey(Word key, TShiftState shift) const {
  return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END;
}

// Page keys move by a whole screen of panels; Home and End act only with Ctrl.
void TDBCtrlGrid::DefaultKeyDown(Word key, TShiftState shift) {
  TDataSet* dataset = DataSet();
  if (!dataset || !link_.Active()) return;
  bool ctrl = shift.Contains(ssCtrl);
  switch (key) {
    case VK_UP:
      dataset->Prior();
      break;
    case VK_DOWN:
      dataset->Next();
      break;
    case VK_PRIOR:
      dataset->MoveBy(-PanelCount());
      break;
    case VK_NEXT:
      dataset->MoveBy(PanelCount());
      break;
    case VK_HOME:
      if (ctrl) dataset->First();
      break;
    case VK_END:
      if (ctrl) dataset->Last();
      break;
    case VK_INSERT:
      if (ctrl && allow_insert_) dataset->Insert();
      break;
    case VK_DELETE:
      if (ctrl && allow_delete_ && dataset->RecNo() > 0) dataset->Delete();
      break;
    default:
      break;
  }
}

// Panels are laid out row by row: panel p sits in column p % col_count_ and row p / col_count_, so
// with 2 columns panel 3 is column 1, row 1. Each field-bound child is drawn once per panel,
// offset by the panel's corner.
void TDBCtrlGrid::PaintControl(TCanvas& canvas) {
  TDataSet* dataset = DataSet();
  int current = PanelIndex();
  for (int panel = 0; panel < PanelCount(); ++panel) {
    int left = (panel % col_count_) * PanelWidth();
    int top = (panel / col_count_) * PanelHeight();
    canvas.Brush().Color = panel == current ? selected_color_ : Color();
    canvas.FillRect(Rect(left, top, left + PanelWidth(), top + PanelHeight()));
    int recno = PanelRecNo(panel);
    // A panel past the last row is filled but gets no text.
    if (recno == 0) continue;
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* control = Controls(i);
      auto* binding = dynamic_cast<TFieldBinding*>(control);
      if (!binding || !control->Visible()) continue;
      TField* field = binding->Field();
      // The live panel shows what the controls hold, edits included.
      std::string text;
      if (panel == current) {
        text = control->Text();
      } else if (field) {
        // Other panels read their stored record, shifted past a row being inserted.
        text = edit_detail::ShownOrMarker([&] { return dataset->RecordDisplayText(StoredRecNo(recno), *field); });
      }
      canvas.Brush().Color = clWindow;
      canvas.Font() = control->Font();
      TRect box = Rect(left + control->Left(), top + control->Top(), left + control->Left() + control->Width(),
                       top + control->Top() + control->Height());
      canvas.TextRect(box, box.Left + 2, box.Top + 1, text);
    }
  }
}

}  // namespace keldo
