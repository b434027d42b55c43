// Shortcut encoding and the key-to-character table.
#include "platform/ui/Keys.h"

#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Utf8.h"

namespace keldo {

namespace {

// A key code with the name shortcut text uses for it.
struct KeyName {
  Word key;
  const char* name;
};

// The names the original's menu designer writes.
const std::vector<KeyName>& KeyNames() {
  // Built once; KeyText and TextKey scan it in order.
  static const std::vector<KeyName> names = {
      {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
      {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},    {VK_END, "End"},
      {VK_HOME, "Home"},   {VK_LEFT, "Left"},   {VK_UP, "Up"},        {VK_RIGHT, "Right"},
      {VK_DOWN, "Down"},   {VK_INSERT, "Ins"},  {VK_DELETE, "Del"},
  };
  return names;
}

// The modifiers as a shortcut encodes and names them, in the order its
// text gives them.
struct Modifier {
  TShiftStateItem shift;
  TShortCut bit;
  const char* name;
};
// This order fixes the text's prefix order: Shift and Ctrl with S read "Shift+Ctrl+S".
constexpr Modifier kModifiers[] = {{ssShift, scShift, "Shift"}, {ssCtrl, scCtrl, "Ctrl"}, {ssAlt, scAlt, "Alt"}};

// Digits and letters are their own key codes.
bool IsDigitOrLetter(Word key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

std::string KeyText(Word key) {
  // Letter key codes are upper-case ASCII, so the text is "S", never "s".
  if (IsDigitOrLetter(key)) return std::string(1, static_cast<char>(key));
  // F keys are consecutive codes, so VK_F1 + 2 gives 3 and the text "F3".
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  for (const auto& entry : KeyNames()) {
    if (entry.key == key) return entry.name;
  }
  // An empty name makes ShortCutToText give no text at all, even with modifiers.
  return {};
}

Word TextKey(const std::string& text) {
  if (text.size() == 1) {
    // One character is upper-cased first, so "s" reads as 'S'.
    auto key = static_cast<Word>(static_cast<unsigned char>(UpperCase(text)[0]));
    if (IsDigitOrLetter(key)) return key;
  }
  if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
    int64_t number = 0;
    // "F3" gives 3 and VK_F1 + 2. "F0" and "F13" fall through to the names and end as 0.
    if (TryStrToInt(text.substr(1), number) && number >= 1 && number <= 12) {
      return static_cast<Word>(VK_F1 + number - 1);
    }
  }
  for (const auto& entry : KeyNames()) {
    if (SameText(entry.name, text)) return entry.key;
  }
  // These long spellings are accepted on reading but never written.
  if (SameText(text, "Escape")) return VK_ESCAPE;
  if (SameText(text, "Return")) return VK_RETURN;
  if (SameText(text, "Insert")) return VK_INSERT;
  if (SameText(text, "Delete")) return VK_DELETE;
  return 0;
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // A key with any of the top four bits set would collide with the modifier bits, so it gives 0,
  // no shortcut.
  if (key & 0xF000) return 0;
  TShortCut result = key;
  for (const auto& modifier : kModifiers) {
    if (shift.Contains(modifier.shift)) result |= modifier.bit;
  }
  return result;
}

void ShortCutToKey(TShortCut shortcut, Word& key, TShiftState& shift) {
  // The low 12 bits are the key; the modifier bits become the shift set.
  key = shortcut & 0x0FFF;
  shift = {};
  for (const auto& modifier : kModifiers) {
    if (shortcut & modifier.bit) shift = shift | modifier.shift;
  }
}

std::string ShortCutToText(TShortCut shortcut) {
  Word key;
  TShiftState shift;
  ShortCutToKey(shortcut, key, shift);
  std::string name = KeyText(key);
  if (name.empty()) return {};
  std::string prefix;
  for (const auto& modifier : kModifiers) {
    if (shift.Contains(modifier.shift)) prefix = prefix + modifier.name + "+";
  }
  return prefix + name;
}

TShortCut TextToShortCut(const std::string& text) {
  std::string rest = text;
  TShiftState shift;
  for (;;) {
    size_t plus = rest.find('+');
    // A '+' as the last character is left to the key name, not taken as a separator. "Ctrl++" ends
    // with the key text "+", which TextKey refuses, so the result is 0.
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string name = rest.substr(0, plus);
    const Modifier* named = nullptr;
    for (const auto& modifier : kModifiers) {
      if (SameText(name, modifier.name)) named = &modifier;
    }
    // An unknown prefix such as "Win+S" names no shortcut. "Ctrl+S" gives Ctrl and then
    // ShortCut('S', {ssCtrl}) = 0x53 | 0x4000 = 0x4053.
    if (!named) return 0;
    shift = shift | named->shift;
    rest = rest.substr(plus + 1);
  }
  Word key = TextKey(rest);
  if (key == 0) return 0;
  return ShortCut(key, shift);
}

Char KeyToChar(Word key, TShiftState shift) {
  // Alt is checked before Ctrl, so Ctrl+Alt combinations also make no character.
  if (shift.Contains(ssAlt)) return 0;
  if (shift.Contains(ssCtrl)) {
    // Ctrl+A gives 1 and Ctrl+Z gives 26; Ctrl with any other key gives 0.
    if (key >= 'A' && key <= 'Z') return static_cast<Char>(key - 'A' + 1);
    return 0;
  }
  switch (key) {
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_SPACE:
      return U' ';
    default:
      break;
  }
  if (key >= '0' && key <= '9') return static_cast<Char>(key);
  if (key >= 'A' && key <= 'Z') {
    // Shift keeps the upper-case code; without it, 'A'..'Z' map to 'a'..'z'. Shift does not change
    // digits.
    return static_cast<Char>(shift.Contains(ssShift) ? key : key - 'A' + 'a');
  }
  return 0;
}

Char AcceleratorOf(const std::string& caption) {
  std::u32string text = ToCodePoints(caption);
  // The loop stops before the last character, so a trailing "&" has no letter and gives 0.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != U'&') continue;
    if (text[i + 1] == U'&') {
      // "&&" is a literal ampersand and is skipped whole: "&&&Save" skips the pair and returns
      // 'S'.
      ++i;
      continue;
    }
    Char c = text[i + 1];
    // Only a-z are upper-cased; any other code point after '&' is returned as it is.
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return c;
  }
  return 0;
}

}  // namespace keldo
