// Keys as the original delivers them: virtual key codes (Word) for key down
// and up, characters (Char, a Unicode code point) for key press, the shift
// state, and menu shortcuts encoded as key code plus modifier bits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace keldo {

using Word = uint16_t;
using Char = char32_t;

enum : Word {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,  // Page Up
  VK_NEXT = 0x22,   // Page Down
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  // '0'..'9' and 'A'..'Z' are their ASCII codes.
  VK_F1 = 0x70,
  VK_F2,
  VK_F3,
  VK_F4,
  VK_F5,
  VK_F6,
  VK_F7,
  VK_F8,
  VK_F9,
  VK_F10,
  VK_F11,
  VK_F12,
};

enum TShiftStateItem { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// A set of modifiers: `Shift.Contains(ssCtrl)`; `Shift == TShiftState{ssCtrl}`
// tests for Ctrl alone.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateItem> items) {
    for (auto item : items) bits_ |= item;
  }
  constexpr bool Contains(TShiftStateItem item) const { return (bits_ & item) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TShiftState operator|(TShiftStateItem item) const { return FromBits(bits_ | item); }
  constexpr bool operator==(const TShiftState&) const = default;
  constexpr unsigned Bits() const { return bits_; }
  static constexpr TShiftState FromBits(unsigned bits) {
    TShiftState state;
    state.bits_ = bits & 7u;
    return state;
  }

 private:
  unsigned bits_ = 0;
};

// Menu shortcuts: key code | scShift | scCtrl | scAlt, 0 for none.
using TShortCut = Word;
enum : Word { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0 };

TShortCut ShortCut(Word key, TShiftState shift = {});
void ShortCutToKey(TShortCut shortcut, Word& key, TShiftState& shift);
// "Ctrl+S", "Alt+Enter", "Ctrl+Del", "Esc", "Ins", "F3", "Alt+F4", "Enter".
std::string ShortCutToText(TShortCut shortcut);
// The reverse; 0 for a text that names no shortcut.
TShortCut TextToShortCut(const std::string& text);

// The character a key makes, as the keyboard of a Windows desktop does:
// Enter 13, Esc 27, Backspace 8, Tab 9, letters (upper case with Shift),
// digits, blank, Ctrl+letter the control characters 1..26; 0 when none
// (Alt combinations, function and movement keys).
Char KeyToChar(Word key, TShiftState shift);

// The accelerator letter of a caption ("&Sim" -> 'S'; "&&" is a plain
// ampersand), upper case for a-z; 0 when it has none.
Char AcceleratorOf(const std::string& caption);

}  // namespace keldo
