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

TF_Progresso::TF_Progresso(TComponent* owner) : TForm(owner) {
  SetName("F_Progresso");
  SetCaption(SessionText("Relatório", "Informe", "Report"));
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 320, 96);
  SetPosition(poScreenCenter);
  L_Progresso = MakeControl<TLabel>(this, this, "L_Progresso");
  L_Progresso->SetBounds(12, 14, 296, 17);
  B_Cancelar = MakeControl<TButton>(this, this, "B_Cancelar");
  B_Cancelar->SetCaption(SessionText("Cancelar", "Cancelar", "Cancel"));
  B_Cancelar->SetBounds(122, 48, 75, 25);
  B_Cancelar->SetCancel(true);
  B_Cancelar->OnClick = [this](TObject*) { Cancelled = true; };
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_ESCAPE) Cancelled = true;
  };
  // The close box cancels; the window goes when the layout has stopped.
  OnCloseQuery = [this](TObject*, bool& can_close) {
    Cancelled = true;
    can_close = false;
  };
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
  if (!window_) {
    if (now - started_ < kShowAfter) return true;
    // The other windows wait for the layout: no click of theirs may run
    // inside it.
    for (TCustomForm* form : Screen().Forms()) {
      if (form->Visible() && form->Enabled()) {
        form->SetEnabled(false);
        disabled_.push_back(form);
      }
    }
    window_ = new TF_Progresso(&Application());
    window_->Show();
  } else if (now - pumped_ < 0.05) {
    return true;
  }
  window_->L_Progresso->SetCaption(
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
  cancelled_ = window_->Cancelled;
  if (cancelled_) Close();
  return !cancelled_;
}

void TLayoutProgress::Close() {
  if (window_) {
    window_->Hide();
    delete window_;
    window_ = nullptr;
  }
  for (TCustomForm* form : disabled_) form->SetEnabled(true);
  disabled_.clear();
}

}  // namespace keldo
