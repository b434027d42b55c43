// Editing, choosing and clicking in the standard controls.
#include "platform/ui/StdCtrls.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditSupport.h"
#include "platform/ui/Utf8.h"

namespace keldo {

namespace {

// The index of an item of the list, or -1 (none) for any other.
int ItemOrNone(const TStrings& items, int index) { return index < -1 || index >= items.Count() ? -1 : index; }

// Items to choose from tell their control of each change; a choice whose
// item went is none.
void FollowItems(TStrings& items, int& item_index, std::function<void()> changed) {
  // The handler replaces any earlier OnChange. It first clamps the stored choice: index 4 after
  // the list shrinks to 3 items becomes -1. It then runs the control's notice. Because items and
  // item_index are captured by reference, both must outlive the list.
  items.OnChange = [&items, &item_index, changed = std::move(changed)] {
    item_index = ItemOrNone(items, item_index);
    changed();
  };
}

}  // namespace

// TStrings

void TStrings::SetStrings(int index, const std::string& line) {
  list_[index] = line;
  // Each edit notifies after the list has been altered, so a listener sees the new contents.
  Changed();
}

int TStrings::Add(const std::string& line) {
  int at = list_.Add(line);
  Changed();
  return at;
}

void TStrings::Insert(int index, const std::string& line) {
  list_.Insert(index, line);
  Changed();
}

void TStrings::Delete(int index) {
  list_.Delete(index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list sends no notice, unlike the other edits, which notify even when nothing
  // differs.
  if (list_.Count() == 0) return;
  list_.Clear();
  Changed();
}

void TStrings::SetText(const std::string& text) {
  list_.SetText(text);
  Changed();
}

void TStrings::Assign(const TStringList& lines) {
  list_ = lines;
  Changed();
}

// TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  InitColor(clWindow);
}

// The length is in code points, not bytes: "ação" is 4 although UTF-8 takes 6 bytes. All selection
// positions in the edits count this way.
int TCustomEdit::TextLength() const { return static_cast<int>(ToCodePoints(Text()).size()); }

void TCustomEdit::SetText(const std::string& text) {
  // An unchanged text keeps its selection and modified flag and fires no OnChange.
  if (text == Text()) return;
  TWinControl::SetText(text);
  // As the desktop's edits take a new text: the caret at its start, nothing
  // selected (a part of the old selection would cover part of the new text).
  sel_start_ = 0;
  sel_length_ = 0;
  // Text set by code is no user change.
  modified_ = false;
  // OnChange fires for text set by code as well.
  Change();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::SetReadOnly(bool value) { SetPeerProperty(read_only_, value, TPeerProperty::ReadOnly); }

void TCustomEdit::SetAlignment(TAlignment value) { SetPeerProperty(alignment_, value, TPeerProperty::Other); }

void TCustomEdit::SetCharCase(TEditCharCase value) {
  char_case_ = value;
  // The current text is recased through SetText, which resets the selection when the text differs.
  // Switching back to ecNormal leaves the text as it is.
  if (value == ecUpperCase) SetText(UpperCase(Text()));
  if (value == ecLowerCase) SetText(LowerCase(Text()));
}

void TCustomEdit::SetSelStart(int value) {
  // Moving the start collapses the selection.
  sel_start_ = std::clamp(value, 0, TextLength());
  sel_length_ = 0;
  Changed(TPeerProperty::Selection);
}

void TCustomEdit::SetSelLength(int value) {
  // The length is limited to what follows the start: with a text of 10 and a start of 7,
  // SetSelLength(5) gives 3.
  sel_length_ = std::clamp(value, 0, TextLength() - sel_start_);
  Changed(TPeerProperty::Selection);
}

std::string TCustomEdit::SelText() const {
  std::u32string text = ToCodePoints(Text());
  return ToUtf8(text.substr(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_)));
}

void TCustomEdit::SetSelText(const std::string& inserted) {
  std::u32string text = ToCodePoints(Text());
  std::u32string piece = ToCodePoints(inserted);
  // Example: "abcdef" with start 2 and length 2, given "XYZ", becomes "abXYZef", with the caret at
  // 5, after the piece.
  text.replace(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_), piece);
  UserEdit(ToUtf8(text), sel_start_ + static_cast<int>(piece.size()));
}

void TCustomEdit::UserEdit(const std::string& text, int caret) {
  // This bypasses TCustomEdit::SetText, which would reset the selection and clear modified_, and
  // it fires Change even when the text is unchanged.
  TControl::SetText(text);
  sel_start_ = std::clamp(caret, 0, TextLength());
  sel_length_ = 0;
  modified_ = true;
  Change();
}

void TCustomEdit::SelectAll() {
  sel_start_ = 0;
  sel_length_ = TextLength();
  Changed(TPeerProperty::Selection);
}

void TCustomEdit::CopyToClipboard() {
  // Nothing is copied without a selection, or while a password character hides the text.
  if (sel_length_ > 0 && password_char_ == 0) Clipboard().SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  // A read-only edit returns before copying, so Cut copies nothing there.
  if (read_only_) return;
  CopyToClipboard();
  if (sel_length_ > 0) ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (read_only_) return;
  // Pasted text is cased the same way as typed text.
  std::u32string pasted = Cased(ToCodePoints(Clipboard().AsText()));
  if (max_length_ > 0) {
    // The room is the maximum minus the text kept outside the selection. With a maximum of 10, a
    // text of 8 and a selection of 3, the room is 5, so "abcdefg" is cut to "abcde".
    int room = max_length_ - (TextLength() - sel_length_);
    if (room <= 0) return;
    if (static_cast<int>(pasted.size()) > room) pasted.resize(static_cast<size_t>(room));
  }
  SetSelText(ToUtf8(pasted));
}

std::u32string TCustomEdit::Cased(std::u32string text) const {
  if (char_case_ == ecNormal) return text;
  std::string utf8 = ToUtf8(text);
  return ToCodePoints(char_case_ == ecUpperCase ? UpperCase(utf8) : LowerCase(utf8));
}

bool TCustomEdit::WantsKey(Word key, TShiftState shift) const {
  // Only the four arrow keys count here, whatever the shift state.
  return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

void TCustomEdit::DefaultKeyDown(Word key, TShiftState shift) {
  int length = TextLength();
  // The caret is the selection's end, and an extended selection is always anchored at sel_start_.
  int caret = sel_start_ + sel_length_;
  bool extend = shift.Contains(ssShift);
  auto move_to = [&](int position) {
    position = std::clamp(position, 0, length);
    if (extend) {
      int anchor = sel_start_;
      sel_start_ = std::min(anchor, position);
      sel_length_ = std::abs(position - anchor);
    } else {
      sel_start_ = position;
      sel_length_ = 0;
    }
    Changed(TPeerProperty::Selection);
  };
  switch (key) {
    case VK_LEFT:
      // Left without Shift while text is selected collapses to the selection's start instead of
      // moving one further.
      move_to((sel_length_ > 0 && !extend) ? sel_start_ : caret - 1);
      break;
    case VK_RIGHT:
      // Right has no such case: with a start of 2 and a length of 3 it goes to 6, one past the
      // caret at 5.
      move_to(caret + 1);
      break;
    case VK_HOME:
      move_to(0);
      break;
    case VK_END:
      move_to(length);
      break;
    case VK_DELETE:
      if (read_only_) break;
      // With nothing selected, Delete takes the character after the caret, and does nothing at the
      // end of the text.
      if (sel_length_ == 0 && sel_start_ < length) sel_length_ = 1;
      if (sel_length_ > 0) ClearSelection();
      break;
    default:
      break;
  }
}

void TCustomEdit::DefaultKeyPress(Char key) {
  switch (key) {
    // These control codes run the clipboard and select-all actions before any read-only test. Cut
    // and paste test read-only themselves.
    case 3:
      CopyToClipboard();
      return;
    case 22:
      PasteFromClipboard();
      return;
    case 24:
      CutToClipboard();
      return;
    case 1:
      SelectAll();
      return;
    case 8:
      if (read_only_) return;
      // With nothing selected, Backspace takes the character before the caret, and does nothing at
      // the start of the text.
      if (sel_length_ == 0 && sel_start_ > 0) {
        --sel_start_;
        sel_length_ = 1;
      }
      if (sel_length_ > 0) ClearSelection();
      return;
    default:
      break;
  }
  // Other control characters are dropped.
  if (key < 32 || read_only_) return;
  // Only the text outside the selection counts. With a maximum of 5, a text of 5 and 1 selected,
  // the typed character replaces the selection. With nothing selected it is refused.
  if (max_length_ > 0 && TextLength() - sel_length_ >= max_length_) return;
  SetSelText(ToUtf8(Cased(std::u32string(1, key))));
}

void TCustomEdit::DoEnter() {
  if (auto_select_) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::FocusReturned() {
  if (auto_select_) SelectAll();
}

// The held text lets PutCaretSpot tell whether the text changed while the focus was away.
TCaretSpot TCustomEdit::CaretSpot() const { return {true, Text(), sel_start_, sel_length_}; }

void TCustomEdit::PutCaretSpot(const TCaretSpot& spot) {
  if (!spot.held) return;
  // An edit that selects its text on entering does so again: typing
  // replaces it, as after any return of the focus.
  if (auto_select_ || spot.text != Text()) return SelectAll();
  // The text is unchanged, so the stored selection is restored, clamped to the text.
  sel_start_ = std::clamp(spot.start, 0, TextLength());
  sel_length_ = std::clamp(spot.length, 0, TextLength() - sel_start_);
  Changed(TPeerProperty::Selection);
}

void TCustomEdit::SetHideSelection(bool value) { SetPeerProperty(hide_selection_, value, TPeerProperty::Selection); }

// TCustomMaskEdit

void TCustomMaskEdit::SetEditMask(const std::string& mask) {
  if (mask == edit_mask_) return;
  // The value is read back through the old mask and then formatted with the new one, so the
  // entered characters carry over without the old literals.
  std::string shown = MaskedText();
  edit_mask_ = mask;
  mask_ = TEditMask(mask);
  TCustomEdit::SetText(IsMasked() ? ToUtf8(Mask().Format(ToCodePoints(shown))) : shown);
}

void TCustomMaskEdit::Reformat() {
  if (IsMasked()) TCustomEdit::SetText(ToUtf8(Mask().Format(ToCodePoints(Text()))));
}

std::string TCustomMaskEdit::MaskedText() const {
  // Unmasked, the shown text is the value.
  if (!IsMasked()) return Text();
  return ToUtf8(Mask().ReadBack(ToCodePoints(Text())));
}

void TCustomMaskEdit::SetText(const std::string& text) {
  // A value the control cannot show keeps its marker, which no mask takes.
  const bool marker = text == edit_detail::kUnshowableText;
  // The marker is stored as it is, so it stays recognisable to DropMarker.
  TCustomEdit::SetText(IsMasked() && !marker ? ToUtf8(Mask().Format(ToCodePoints(text))) : text);
}

void TCustomMaskEdit::DropMarker() {
  // Only a masked edit showing the marker is reformatted; any other text is left alone.
  if (IsMasked() && Text() == edit_detail::kUnshowableText) Reformat();
}

bool TCustomMaskEdit::BlankSelection(std::u32string& text) const {
  if (SelLength() == 0) return false;
  // Literal positions inside the selection keep their characters. True means there was a
  // selection, even when every position in it was a literal.
  for (int p = SelStart(); p < SelStart() + SelLength() && p < static_cast<int>(text.size()); ++p) {
    if (!Mask().IsLiteral(p)) text[static_cast<size_t>(p)] = Mask().Blank();
  }
  return true;
}

void TCustomMaskEdit::TypeMasked(Char typed) {
  const TEditMask& mask = Mask();
  std::u32string text = ToCodePoints(Text());
  // A text of the wrong length is formatted first, so that positions line up with mask positions.
  if (static_cast<int>(text.size()) != mask.Length()) text = mask.Format(text);
  // The copy lets the literal case below tell whether blanking changed anything.
  std::u32string before = text;
  BlankSelection(text);
  int length = mask.Length();
  int at = SelStart();
  // An empty box fills from its start, wherever a click left the caret.
  if (mask.ReadBack(text).empty()) at = 0;
  // A literal typed where the caret stands on it, or just behind it.
  for (int p = at; p < length && mask.IsLiteral(p); ++p) {
    // Example: with the mask "99/99" and the caret at 2 on "/", typing "/" moves the caret to the
    // next input position, 3.
    if (mask.Literal(p) == typed) return UserEdit(ToUtf8(text), mask.NextInput(p + 1));
  }
  if (at > 0 && mask.IsLiteral(at - 1) && mask.Literal(at - 1) == typed) {
    // Only the blanked selection is applied; with nothing blanked there is no edit and no
    // OnChange.
    if (text != before) UserEdit(ToUtf8(text), at);
    return;
  }
  int p = mask.NextInput(at);
  Char stored;
  // Accepts gives the character to store, which need not be the one typed.
  if (p < length && mask.Accepts(p, typed, stored)) {
    text[static_cast<size_t>(p)] = stored;
    return UserEdit(ToUtf8(text), mask.NextInput(p + 1));
  }
  // A separator typed early ("1/" for "01/"): past the next such literal.
  for (int q = p; q < length; ++q) {
    // Example: in "99/99" with the caret at 1, "/" is refused at 1, then found at 2, so the caret
    // moves to 3.
    if (mask.IsLiteral(q) && mask.Literal(q) == typed) return UserEdit(ToUtf8(text), mask.NextInput(q + 1));
  }
  // Nothing matched: the text stays as it was, even when the selection would have been blanked.
  MessageBeep();
}

void TCustomMaskEdit::DefaultKeyDown(Word key, TShiftState shift) {
  // In a masked edit only Delete is handled here.
  if (!IsMasked() || key != VK_DELETE) return TCustomEdit::DefaultKeyDown(key, shift);
  if (ReadOnly()) return;
  DropMarker();
  std::u32string text = ToCodePoints(Text());
  int at = SelStart();
  // Without a selection, the character at the caret is blanked unless it is a literal. Either way
  // the caret stays at the selection's start.
  if (!BlankSelection(text)) {
    if (at >= static_cast<int>(text.size())) return;
    if (!Mask().IsLiteral(at)) text[static_cast<size_t>(at)] = Mask().Blank();
  }
  UserEdit(ToUtf8(text), at);
}

void TCustomMaskEdit::DefaultKeyPress(Char key) {
  // Unmasked input, the copy and select-all codes, and other control codes apart from Backspace,
  // paste and cut go to the base behaviour.
  if (!IsMasked() || key == 3 || key == 1 || (key < 32 && key != 8 && key != 22 && key != 24)) {
    return TCustomEdit::DefaultKeyPress(key);
  }
  if (ReadOnly()) return;
  // Typing over a value that could not be shown starts from the empty mask.
  DropMarker();
  if (key == 22) {
    // Each pasted character goes through TypeMasked, so it gets the mask's checks and literal
    // skipping. A refused one beeps, and the rest still follow.
    for (Char c : Cased(ToCodePoints(Clipboard().AsText()))) {
      if (c >= 32) TypeMasked(c);
    }
    return;
  }
  if (key == 24 || key == 8) {
    if (key == 24) CopyToClipboard();
    std::u32string text = ToCodePoints(Text());
    int at = SelStart();
    if (!BlankSelection(text)) {
      // Cut with no selection does nothing; with one it copies and then blanks.
      if (key == 24) return;
      // Backspace with no selection blanks the nearest input position before the caret, skipping
      // literals, and the caret moves there.
      int p = Mask().PreviousInput(at);
      if (p < 0) return;
      text[static_cast<size_t>(p)] = Mask().Blank();
      at = p;
    }
    return UserEdit(ToUtf8(text), at);
  }
  // Casing comes before TypeMasked, so the mask checks the final character.
  TypeMasked(Cased(std::u32string(1, key))[0]);
}

// TCustomMemo

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) {
  // A memo does not select all of its text on entry.
  SetAutoSelect(false);
  // The lines become the text, for example {"a","b"} becomes "a\r\nb". The guard stops the
  // resulting Change from rebuilding the lines from that text.
  lines_.OnChange = [this] {
    if (syncing_) return;
    // The lines are the source: the text is them joined, without the line
    // break after the last one.
    std::string text;
    for (int i = 0; i < lines_.Count(); ++i) {
      if (i > 0) text += "\r\n";
      text += lines_[i];
    }
    syncing_ = true;
    // SetText fires Change, whose SyncLines returns at once while syncing_ is set.
    TCustomEdit::SetText(text);
    syncing_ = false;
  };
}

void TCustomMemo::Change() {
  // The lines are rebuilt before OnChange runs, so handlers see lines that match the text.
  SyncLines();
  TCustomEdit::Change();
}

void TCustomMemo::SyncLines() {
  if (syncing_) return;
  // One line per line break, plus the line the caret may stand on after a
  // final break, as the memo window counts them.
  TStringList lines;
  const std::string& text = Text();
  // An empty text gives no lines at all, not one empty line.
  if (!text.empty()) {
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
        lines.Add(text.substr(start, i - start));
        // "\r\n", a lone "\r" and a lone "\n" each end one line. "a\r\nb\n" gives "a", "b" and "".
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
      }
    }
  }
  // The list is written directly, so the lines' OnChange does not fire and write the text back.
  lines_.list_ = lines;
}

bool TCustomMemo::WantsKey(Word key, TShiftState shift) const {
  if (key == VK_RETURN) return want_returns_;
  // Tab counts only when tabs are wanted and Ctrl is not held.
  if (key == VK_TAB) return want_tabs_ && !shift.Contains(ssCtrl);
  return TCustomEdit::WantsKey(key, shift);
}

void TCustomMemo::DefaultKeyPress(Char key) {
  // This key inserts a line break only when returns are wanted and the memo is editable. It is
  // never passed on to the base.
  if (key == 13) {
    if (want_returns_ && !ReadOnly()) SetSelText("\r\n");
    return;
  }
  if (key == 9) {
    if (want_tabs_ && !ReadOnly()) SetSelText("\t");
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

void TCustomMemo::DoEnter() {
  // A memo keeps its caret where it was instead of selecting everything.
  TWinControl::DoEnter();
}

// TCustomLabel

void TCustomLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Changed(TPeerProperty::Other);
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
  Refer(focus_control_, control);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // The pointer is dropped when that control is destroyed.
  if (operation == opRemove && component == focus_control_) focus_control_ = nullptr;
}

// Buttons

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TButton::Click() {
  if (!Enabled()) return;
  // The form's modal result is set before the base Click runs.
  if (modal_result_ != mrNone) {
    if (TCustomForm* form = ParentForm()) form->SetModalResult(modal_result_);
  }
  TButtonControl::Click();
}

bool TButton::DialogKey(Word key, TShiftState shift) {
  // Only unshifted keys count, and only for a button that can take the focus.
  if (!shift.Empty() || !CanFocus()) return false;
  if (key == VK_RETURN) {
    TCustomForm* form = ParentForm();
    TWinControl* focused = form ? form->ActiveControl() : nullptr;
    bool focused_is_button = dynamic_cast<TButton*>(focused) != nullptr;
    // Return clicks the focused button, or the default button when the focus is not on any
    // TButton, TBitBtn included. Another focused button keeps Return for itself.
    if (focused == this || (default_ && !focused_is_button)) {
      Click();
      return true;
    }
    return false;
  }
  // Escape clicks a cancel button wherever the focus is.
  if (key == VK_ESCAPE && cancel_) {
    Click();
    return true;
  }
  return false;
}

void TButton::DefaultKeyPress(Char key) {
  if (key == U' ') Click();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  // Kinds without a case here, bkClose among them, keep whatever modal result they had.
  switch (kind) {
    case bkOK:
      SetModalResult(mrOk);
      break;
    case bkCancel:
      SetModalResult(mrCancel);
      break;
    case bkYes:
      SetModalResult(mrYes);
      break;
    case bkNo:
      SetModalResult(mrNo);
      break;
    case bkAbort:
      SetModalResult(mrAbort);
      break;
    case bkRetry:
      SetModalResult(mrRetry);
      break;
    case bkIgnore:
      SetModalResult(mrIgnore);
      break;
    case bkAll:
      SetModalResult(mrAll);
      break;
    default:
      break;
  }
}

void TBitBtn::Click() {
  if (!Enabled()) return;
  if (kind_ == bkClose) {
    // A close button asks its form to close, then runs the usual click.
    if (TCustomForm* form = ParentForm()) form->Close();
  }
  TButton::Click();
}

void TCustomCheckBox::SetState(TCheckBoxState state) {
  // The same state fires no Click; a state set by code does fire one.
  if (state == state_) return;
  state_ = state;
  Changed(TPeerProperty::Selection);
  Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(cbChecked);
      break;
    case cbChecked:
      // The cycle is unchecked, checked, grayed (only when allowed), then unchecked.
      SetState(allow_grayed_ ? cbGrayed : cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbUnchecked);
      break;
  }
}

void TCustomCheckBox::DefaultKeyPress(Char key) {
  if (key == U' ') Toggle();
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Changed(TPeerProperty::Selection);
  if (!value) return;
  // Unchecking a sibling returns before its Click, so only this button fires Click.
  for (auto* other : SiblingsOf<TRadioButton>(this)) other->SetChecked(false);
  Click();
}

// TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  InitColor(clWindow);
  // A change to the items clamps the choice and refreshes the peer's items.
  FollowItems(items_, item_index_, [this] { Changed(TPeerProperty::Items); });
}

void TCustomComboBox::SetItemIndex(int index) {
  // An out-of-range index becomes -1 and clears the shown text. No OnChange fires.
  index = ItemOrNone(items_, index);
  item_index_ = index;
  TWinControl::SetText(index >= 0 ? items_[index] : std::string());
  SelectAll();
}

void TCustomComboBox::SetText(const std::string& text) {
  // A list-only combo can only show an item, so a text that is not found leaves no item chosen and
  // an empty text.
  int found = items_.IndexOf(text);
  if (style_ == csDropDownList) {
    // Only an item can be shown.
    SetItemIndex(found);
    return;
  }
  // Other styles show any text; the index is that of a matching item, or -1.
  item_index_ = found;
  TWinControl::SetText(text);
  SelectAll();
}

void TCustomComboBox::SetSelStart(int value) {
  sel_start_ = std::clamp(value, 0, static_cast<int>(ToCodePoints(Text()).size()));
  sel_length_ = 0;
  Changed(TPeerProperty::Selection);
}

void TCustomComboBox::SetSelLength(int value) {
  sel_length_ = std::clamp(value, 0, static_cast<int>(ToCodePoints(Text()).size()) - sel_start_);
  Changed(TPeerProperty::Selection);
}

std::string TCustomComboBox::SelText() const {
  return ToUtf8(ToCodePoints(Text()).substr(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_)));
}

void TCustomComboBox::SelectAll() {
  sel_start_ = 0;
  sel_length_ = static_cast<int>(ToCodePoints(Text()).size());
  Changed(TPeerProperty::Selection);
}

void TCustomComboBox::DoEnter() {
  if (HasEdit()) SelectAll();
  TWinControl::DoEnter();
}

void TCustomComboBox::FocusReturned() {
  if (HasEdit()) SelectAll();
}

TCaretSpot TCustomComboBox::CaretSpot() const {
  // Without an edit nothing is held, so PutCaretSpot does nothing.
  if (!HasEdit()) return {};
  return {true, Text(), sel_start_, sel_length_};
}

void TCustomComboBox::PutCaretSpot(const TCaretSpot& spot) {
  // Its edit selects its text whenever the focus arrives.
  if (spot.held && HasEdit()) SelectAll();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::SetDroppedDown(bool value) {
  edit_detail::SetDroppedDown(this, dropped_down_, value, OnDropDown, OnCloseUp);
}

void TCustomComboBox::SelectByUser(int index) {
  if (index < 0 || index >= items_.Count()) return;
  // OnChange fires only when the index moves, while OnSelect fires every time.
  bool changed = index != item_index_;
  SetItemIndex(index);
  if (changed) Change();
  if (OnSelect) OnSelect(this);
}

bool TCustomComboBox::UserSelect(int index) {
  if (index < 0 || index >= items_.Count()) return false;
  SelectByUser(index);
  return true;
}

bool TCustomComboBox::WantsKey(Word key, TShiftState shift) const {
  // Return and Escape are wanted only while the list is dropped down.
  return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT ||
         (dropped_down_ && (key == VK_RETURN || key == VK_ESCAPE));
}

void TCustomComboBox::DefaultKeyDown(Word key, TShiftState shift) {
  // A key that opens or closes the list does nothing else.
  if (const std::optional<bool> dropped = edit_detail::DroppedDownByKey(key, shift, dropped_down_)) {
    SetDroppedDown(*dropped);
    return;
  }
  if (key == VK_DOWN || key == VK_RIGHT) {
    // Down from no choice picks item 0, and there is no wrapping at either end.
    if (item_index_ + 1 < items_.Count()) SelectByUser(item_index_ + 1);
  } else if (key == VK_UP || key == VK_LEFT) {
    if (item_index_ > 0) SelectByUser(item_index_ - 1);
  } else if (key == VK_HOME && style_ == csDropDownList) {
    if (items_.Count() > 0) SelectByUser(0);
  } else if (key == VK_END && style_ == csDropDownList) {
    if (items_.Count() > 0) SelectByUser(items_.Count() - 1);
  }
}

void TCustomComboBox::DefaultKeyPress(Char key) {
  // The edit part: the character replaces the selection; Backspace takes
  // the selection, else the character before the caret.
  auto edit = [this](std::u32string piece) {
    std::u32string text = ToCodePoints(Text());
    // The selection is clamped to the text before editing.
    int start = std::min(sel_start_, static_cast<int>(text.size()));
    int length = std::min(sel_length_, static_cast<int>(text.size()) - start);
    // A Backspace with nothing selected takes the character before the caret, and does nothing at
    // the start.
    if (piece.empty() && length == 0) {
      if (start == 0) return;
      --start;
      length = 1;
    }
    text.replace(static_cast<size_t>(start), static_cast<size_t>(length), piece);
    const std::string shown = ToUtf8(text);
    // The choice follows the typed text: an exact item match picks it, anything else leaves no
    // item chosen.
    item_index_ = items_.IndexOf(shown);
    TWinControl::SetText(shown);
    sel_start_ = start + static_cast<int>(piece.size());
    sel_length_ = 0;
    Changed(TPeerProperty::Selection);
    Change();
  };
  if (key < 32) {
    // Backspace is ignored in the list-only style, and other control characters are always
    // ignored.
    if (key == 8 && style_ != csDropDownList) edit({});
    return;
  }
  if (style_ == csDropDownList) {
    // A typed character picks the next item that starts with it.
    std::string typed = UpperCase(ToUtf8(key));
    int count = items_.Count();
    for (int step = 1; step <= count; ++step) {
      // The search starts at the next item and wraps around. With 4 items and index 1 it checks 2,
      // 3, 0 and 1; from -1 it checks 0 to 3. With no items the loop does not run.
      int index = (item_index_ + step + count) % count;
      if (UpperCase(items_[index]).rfind(typed, 0) == 0) {
        SelectByUser(index);
        return;
      }
    }
    return;
  }
  edit(std::u32string(1, key));
}

// TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  SetTabStop(true);
  FollowItems(items_, item_index_, [this] { Changed(TPeerProperty::Items); });
}

void TCustomRadioGroup::SetItemIndex(int index) {
  index = ItemOrNone(items_, index);
  // The same index fires no Click.
  if (index == item_index_) return;
  item_index_ = index;
  Changed(TPeerProperty::Selection);
  Click();
}

bool TCustomRadioGroup::UserSelect(int index) {
  if (index < 0 || index >= items_.Count()) return false;
  SetItemIndex(index);
  return true;
}

bool TCustomRadioGroup::WantsKey(Word key, TShiftState shift) const {
  return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
}

void TCustomRadioGroup::DefaultKeyDown(Word key, TShiftState shift) {
  int count = items_.Count();
  if (count == 0) return;
  if (key == VK_DOWN || key == VK_RIGHT) {
    // Down and Right wrap from the last item to the first, and start at 0 when nothing is chosen.
    // Up and Left go from the first item, or from no choice, to the last.
    SetItemIndex(item_index_ < 0 ? 0 : (item_index_ + 1) % count);
  } else if (key == VK_UP || key == VK_LEFT) {
    SetItemIndex(item_index_ <= 0 ? count - 1 : item_index_ - 1);
  }
}

}  // namespace keldo
