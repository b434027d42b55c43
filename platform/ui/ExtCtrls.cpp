// Speed buttons, shapes, splitters and timers.
#include "platform/ui/ExtCtrls.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

// A button with group index 0 can never be down. Before this button changes, the siblings of the
// same group that are down are collected, so they can be lifted once this one is down.
void TSpeedButton::SetDown(bool value) {
  if (group_index_ == 0) value = false;
  if (value == down_) return;
  std::vector<TSpeedButton*> others_down;  // of the same group
  for (auto* other : SiblingsOf<TSpeedButton>(this)) {
    if (other->group_index_ == group_index_ && other->down_) others_down.push_back(other);
  }
  // The last button of a group stays down unless all may be up.
  if (!value && !allow_all_up_ && others_down.empty()) return;
  down_ = value;
  Changed(TPeerProperty::Selection);
  // Going up ends here. Going down lifts each button collected above, and each one reports its own
  // Selection change.
  if (!value) return;
  for (auto* other : others_down) {
    other->down_ = false;
    other->Changed(TPeerProperty::Selection);
  }
}

void TSpeedButton::SetStockGlyph(TStockGlyph value) { SetPeerProperty(stock_glyph_, value, TPeerProperty::Picture); }

TStockGlyph TSpeedButton::StockGlyph() const {
  // A button with a caption never gets a stock picture, even one set explicitly. An explicitly set
  // picture wins over the hint.
  if (!Caption().empty()) return sgNone;
  if (stock_glyph_ != sgNone) return stock_glyph_;
  // Each list is matched by substring against the lowercased hint, in the order below, and the
  // first list with a hit decides. For example, "Primeira página" contains "primeira" and gives
  // sgFirst.
  std::string hint = LowerCase(Hint());
  auto says = [&hint](std::initializer_list<const char*> words) {
    for (const char* word : words) {
      if (hint.find(word) != std::string::npos) return true;
    }
    return false;
  };
  // Accented capitals stay as they are in LowerCase: "Última" is "ltima".
  if (says({"primeira", "primera", "first"})) return sgFirst;
  if (says({"anterior", "previous", "prior"})) return sgPrior;
  if (says({"próxima", "proxima", "siguiente", "next"})) return sgNext;
  if (says({"ltima", "last"})) return sgLast;
  if (says({"pesquis", "procur", "busca", "search", "find"})) return sgSearch;
  if (says({"executa", "ejecuta", "execute", "run "})) return sgExecute;
  // Before "all": "Desmarcar Todos" names all rows too.
  if (says({"inverte", "invierte", "invertir", "invert"})) return sgInvertSelection;
  if (says({"desmarca", "deselec", "unselect", "clear selection"})) return sgSelectNone;
  if (says({"selecionar todos", "seleccionar todos", "marcar todos", "select all"})) return sgSelectAll;
  // A hint that names none of the words gives no picture. Only a button with an empty hint goes on
  // to the position check.
  if (!hint.empty()) return sgNone;
  // A bare button right beside an edit searches for its code.
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* edit = dynamic_cast<TCustomEdit*>(parent->Controls(i));
      // Memos are skipped, so only single-line edits count.
      if (!edit || dynamic_cast<TCustomMemo*>(edit)) continue;
      // The gap runs from the edit's right edge to this button's left edge. An edit at Left 10
      // with Width 100 ends at 110, so a button at Left 112 has gap 2 and counts as beside. An
      // overlap of up to 2 pixels also counts.
      int gap = Left() - (edit->Left() + edit->Width());
      bool beside = gap >= -2 && gap <= 8;
      // The vertical extents of the edit and the button overlap.
      bool level = edit->Top() < Top() + Height() && Top() < edit->Top() + edit->Height();
      if (beside && level) return sgSearch;
    }
  }
  return sgNone;
}

void TSpeedButton::Click() {
  if (Enabled()) TGraphicControl::Click();
}

void TSpeedButton::UserClick() {
  // In a group, a click presses the button. It lifts the button only when it is already down and
  // AllowAllUp is set. Without AllowAllUp, clicking a down button keeps it down.
  if (group_index_ != 0) SetDown(!down_ || !allow_all_up_ ? true : false);
  Click();
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  picture_.OnChange = [this] {
    // On each picture change, AutoSize resizes the image to the picture at its current position.
    // An empty picture leaves the size as it is.
    if (auto_size_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Changed(TPeerProperty::Picture);
  };
}

void TShape::SetShape(TShapeType value) {
  shape_ = value;
  Invalidate();
}

void TShape::PaintControl(TCanvas& canvas) {
  canvas.Brush() = brush_;
  canvas.Pen() = pen_;
  canvas.Rectangle(ClientRect());
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  // A splitter starts docked to the left and 3 pixels wide.
  SetAlign(alLeft);
  SetWidth(3);
}

// Registering with the backend goes through Application(), which creates the application object if
// none exists yet.
TTimer::TTimer(TComponent* owner) : TComponent(owner) { Application().Backend().TimerChanged(*this); }

TTimer::~TTimer() {
  // ApplicationIfAny is used so that freeing a timer after the application is gone does not create
  // a new application.
  if (TApplication* app = ApplicationIfAny()) app->Backend().TimerFreed(*this);
}

void TTimer::SetEnabled(bool value) {
  // An unchanged value does not notify the backend.
  if (value == enabled_) return;
  enabled_ = value;
  Application().Backend().TimerChanged(*this);
}

void TTimer::SetInterval(int value) {
  if (value == interval_) return;
  interval_ = value;
  Application().Backend().TimerChanged(*this);
}

void TTimer::Fire() {
  // A zero or negative interval never runs OnTimer, even while the timer is enabled.
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer(this);
}

}  // namespace keldo
