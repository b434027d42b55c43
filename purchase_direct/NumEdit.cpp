#include "purchase_direct/NumEdit.h"

namespace keldo {

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner) {}
void TNumEdit::SetAlignment(TAlignment value) { FAlignment = value; }
void TNumEdit::SetDecimals(int value) { FDecimals = value; }
void TNumEdit::SetShowSeparator(bool value) { FShowSeparator = value; }
void TNumEdit::SetCtl3D(bool value) { FCtl3D = value; }
double TNumEdit::Value() const { return 0; }
void TNumEdit::SetValue(double) {}
std::string TNumEdit::DisplayText() const { return Text(); }
void TNumEdit::KeyPress(Char& key) { TCustomEdit::KeyPress(key); }
void TNumEdit::DoEnter() { TCustomEdit::DoEnter(); }
void TNumEdit::DoExit() { TCustomEdit::DoExit(); }
void TNumEdit::UserClick() { TCustomEdit::UserClick(); }
void TNumEdit::PaintControl(TCanvas&) {}
void TNumEdit::ShowFixed() {}
void TNumEdit::SelectAllIfFocused() {}
bool TNumEdit::KeyAllowed(char32_t) const { return true; }
double ParseNumEditText(const std::string&, char) { return 0; }

}  // namespace keldo
