#include "framework/LayoutProgress.h"

#include <chrono>

#include "platform/db/Database.h"
#include "platform/report/ReportSettings.h"
#include "platform/rtl/IdleTasks.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"

namespace keldo {

TLayoutProgressPanel::TLayoutProgressPanel(TComponent* owner) : TPanel(owner) {
  SetName("P_Progresso");
  SetBounds(0, 0, 320, 80);
  L_Progresso = MakeControl<TLabel>(this, this, "L_Progresso");
  L_Progresso->SetBounds(12, 14, 296, 17);
  B_Cancelar = MakeControl<TButton>(this, this, "B_Cancelar");
  B_Cancelar->SetCaption(SessionText("Cancelar", "Cancelar", "Cancel"));
  B_Cancelar->SetBounds(122, 44, 75, 25);
  // Esc presses it.
  B_Cancelar->SetCancel(true);
  B_Cancelar->OnClick = [this](TObject*) { Cancelled = true; };
}

std::function<double()>& TLayoutProgress::Clock() {
  static std::function<double()> clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  return clock;
}

TLayoutProgress::TLayoutProgress() {
  auto& handler = GlobalReportSettings().LayoutProgress;
  if (handler) return;
  started_ = Clock()();
  handler = [this](int rows, bool ended) {
    if (!ended) return Step(rows);
    Close();
    return true;
  };
  installed_ = true;
}

TLayoutProgress::~TLayoutProgress() {
  if (installed_) GlobalReportSettings().LayoutProgress = nullptr;
  Close();
}

bool TLayoutProgress::Step(int rows) {
  if (cancelled_) return false;
  const double now = Clock()();
  if (!opened_) {
    if (now - started_ < kShowAfter) return true;
    Open();
    opened_ = true;
  } else if (now - pumped_ < 0.05) {
    return true;
  }
  // No window to show it on: the layout runs through.
  if (!panel_) return true;
  panel_->L_Progresso->SetCaption(
      SessionText("Preparando o relatório: ", "Preparando el informe: ", "Preparing the report: ") +
      FormatFloat("#,##0", rows) + SessionText(" linhas", " líneas", " rows"));
  {
    // The desktop's turn is no wait for the user: the list the layout walks
    // keeps its read, or every idle turn would end it and the walk would
    // read it again from the database.
    RemoveIdleTask(&TDatabase::EndAllReads);
    struct Restore {
      ~Restore() { AddIdleTask(&TDatabase::EndAllReads); }
    } restore;
    Application().ProcessMessages();
  }
  pumped_ = now;
  cancelled_ = panel_->Cancelled;
  if (cancelled_) Close();
  return !cancelled_;
}

void TLayoutProgress::Open() {
  // The window in front: the innermost modal one, else the active one.
  const auto& modal = Application().ModalForms();
  TCustomForm* form = !modal.empty() ? modal.back() : Screen().ActiveForm();
  // The other windows, the rest of this one and its menu wait for the
  // layout: no click or short cut of theirs may run inside it.
  for (TCustomForm* other : Screen().Forms()) {
    if (other != form && other->Visible() && other->Enabled()) {
      other->SetEnabled(false);
      disabled_.push_back(other);
    }
  }
  if (!form) return;
  for (int i = 0; i < form->ControlCount(); ++i) {
    TControl* control = form->Controls(i);
    if (control->Enabled()) {
      control->SetEnabled(false);
      disabled_.push_back(control);
    }
  }
  std::function<void(TMenuItem*)> disable = [&](TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
      TMenuItem* sub = item->Items(i);
      if (sub->Enabled()) {
        sub->SetEnabled(false);
        disabled_items_.push_back(sub);
      }
      disable(sub);
    }
  };
  if (TMainMenu* menu = form->Menu()) disable(menu->Items());
  if (TPopupMenu* menu = form->PopupMenu()) disable(menu->Items());
  panel_ = new TLayoutProgressPanel(form);
  panel_->SetParent(form);
  panel_->SetBounds((form->ClientWidth() - panel_->Width()) / 2, (form->ClientHeight() - panel_->Height()) / 2,
                    panel_->Width(), panel_->Height());
}

void TLayoutProgress::Close() {
  if (panel_) {
    delete panel_;
    panel_ = nullptr;
  }
  for (TControl* control : disabled_) control->SetEnabled(true);
  for (TMenuItem* item : disabled_items_) item->SetEnabled(true);
  disabled_.clear();
  disabled_items_.clear();
}

}  // namespace keldo
