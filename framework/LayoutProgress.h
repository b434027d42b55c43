// A layout that runs long on the UI thread (a listing of thousands of
// pages; the system starts no threads) shows its progress once about a
// second has passed: a small window over the window in front, the rows laid
// out so far and "Cancelar". Cancelar, Esc and the close box stop the
// layout: the report then holds no pages and shows nothing. While it shows,
// the layout lets the desktop handle what waits every so many rows (the
// report engine's progress handler, ReportSettings::LayoutProgress), and
// the other windows take no input.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class TF_Progresso : public TForm {
  KELDO_CLASS(TF_Progresso, TForm)
  explicit TF_Progresso(TComponent* owner);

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
  void Close();

  bool installed_ = false;
  bool cancelled_ = false;
  double started_ = 0, pumped_ = 0;
  TF_Progresso* window_ = nullptr;
  std::vector<TCustomForm*> disabled_;
};

}  // namespace keldo
