// A layout that runs long on the UI thread (a listing of thousands of
// pages; the system starts no threads) shows its progress once about a
// second has passed: a small panel on the window in front (the rows laid
// out so far and "Cancelar"), so that it takes the user's input whether
// that window is modal or not. Cancelar and Esc stop the layout: the report
// then holds no pages and shows nothing. While it shows, the layout lets
// the desktop handle what waits every 50 ms (the report engine's progress
// handler, ReportSettings::LayoutProgress), and the rest of the window, its
// menu and the other windows take no input.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class TLayoutProgressPanel : public TPanel {
  KELDO_CLASS(TLayoutProgressPanel, TPanel)
  explicit TLayoutProgressPanel(TComponent* owner);

  TLabel* L_Progresso;
  TButton* B_Cancelar;
  bool Cancelled = false;
};

// For the length of a scope: the layouts run in it show their progress as
// above and can be cancelled. Scopes do not nest: an inner one keeps the
// outer's handler.
class TLayoutProgress {
 public:
  TLayoutProgress();
  ~TLayoutProgress();
  TLayoutProgress(const TLayoutProgress&) = delete;
  TLayoutProgress& operator=(const TLayoutProgress&) = delete;

  bool Cancelled() const { return cancelled_; }

  // Seconds on a steady clock; tests set their own.
  static std::function<double()>& Clock();
  // How long a layout runs before its progress shows.
  static constexpr double kShowAfter = 1.0;

 private:
  bool Step(int rows);
  void Open();
  void Close();

  bool installed_ = false;
  bool cancelled_ = false;
  bool opened_ = false;
  double started_ = 0, pumped_ = 0;
  TLayoutProgressPanel* panel_ = nullptr;
  std::vector<TControl*> disabled_;
  std::vector<TMenuItem*> disabled_items_;
};

}  // namespace keldo
