// The edit mask of EditMask.h.
#include "platform/ui/EditMask.h"

#include <algorithm>

#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Utf8.h"

namespace keldo {

namespace {

bool IsDigit(Char c) { return c >= U'0' && c <= U'9'; }

// ASCII and the accented letters of Latin-1 and Latin Extended-A/B.
bool IsLetter(Char c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// ASCII letters shift by offset. Latin-1 lower-case letters move down 0x20, except 0xF7, which is
// not a letter. Letters outside those ranges come back unchanged.
Char Upper(Char c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

// This mirrors Upper, with 0xD7 excluded from the shift.
Char Lower(Char c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

// The mask's fields, split at the semicolons that no backslash escapes.
std::vector<std::u32string> Fields(const std::u32string& mask) {
  // The list starts with one empty field, so a mask without semicolons lands wholly in field 0.
  std::vector<std::u32string> fields(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    // A backslash is copied together with its next character, so an escaped semicolon stays in
    // field 0 for the constructor to turn into a literal.
    if (mask[i] == U'\\' && i + 1 < mask.size()) {
      fields.back() += mask[i];
      fields.back() += mask[++i];
    } else if (mask[i] == U';' && fields.size() < 3) {
      // Only the first two unescaped semicolons split the mask. For example, "00;0;_" gives
      // {"00","0","_"}, and any later semicolon stays in the third field.
      fields.emplace_back();
    } else {
      fields.back() += mask[i];
    }
  }
  return fields;
}

}  // namespace

TEditMask::TEditMask(const std::string& mask) {
  std::vector<std::u32string> fields = Fields(ToCodePoints(mask));
  // Only an exact "0" turns saving literals off. An empty or any other second field keeps the
  // default.
  if (fields.size() > 1 && fields[1] == U"0") save_literals_ = false;
  // Only the first character of the third field becomes the blank; an empty field keeps '_'.
  if (fields.size() > 2 && !fields[2].empty()) blank_ = fields[2][0];
  const std::u32string& text = fields[0];
  struct Input {
    Char mask;
    Kind kind;
    bool required;
  };
  static constexpr Input kInputs[] = {
      {U'L', Kind::Letter, true}, {U'l', Kind::Letter, false},        {U'A', Kind::LetterOrDigit, true},
      {U'a', Kind::LetterOrDigit, false}, {U'C', Kind::Any, true},    {U'c', Kind::Any, false},
      {U'0', Kind::Digit, true},  {U'9', Kind::Digit, false},         {U'#', Kind::DigitOrSign, false},
  };
  // The lambda captures letter_case by reference, so each position records the case in force when
  // it is added. For example, ">LL<L" gives Upper, Upper, Lower.
  Case letter_case = Case::Keep;
  auto add = [&](Kind kind, bool required, Char literal = 0) {
    positions_.push_back({kind, required, letter_case, literal});
  };
  for (size_t i = 0; i < text.size(); ++i) {
    Char c = text[i];
    // A "<>" or "><" pair resets the case to Keep and consumes both characters.
    bool pair = i + 1 < text.size() && ((c == U'<' && text[i + 1] == U'>') || (c == U'>' && text[i + 1] == U'<'));
    switch (c) {
      case U'!':
        leading_blanks_ = true;
        break;
      case U'>':
      case U'<':
        letter_case = pair ? Case::Keep : c == U'>' ? Case::Upper : Case::Lower;
        if (pair) ++i;
        break;
      case U'\\':
        // A backslash at the very end adds no position.
        if (i + 1 < text.size()) add(Kind::Literal, false, text[++i]);
        break;
      case U'/':
        // The separators are read once, when the mask is built. A later change to FormatSettings
        // does not reach existing masks.
        add(Kind::Literal, false, static_cast<Char>(FormatSettings().DateSeparator));
        break;
      case U':':
        add(Kind::Literal, false, static_cast<Char>(FormatSettings().TimeSeparator));
        break;
      case U'_':
        add(Kind::Literal, false, U' ');
        break;
      default: {
        auto input =
            std::find_if(std::begin(kInputs), std::end(kInputs), [c](const Input& in) { return in.mask == c; });
        if (input == std::end(kInputs)) {
          // Any character not in the table, such as '1' or '-', becomes a literal of itself.
          add(Kind::Literal, false, c);
        } else {
          add(input->kind, input->required);
        }
        break;
      }
    }
  }
}

bool TEditMask::IsLiteral(int position) const {
  return position >= 0 && position < Length() && positions_[static_cast<size_t>(position)].kind == Kind::Literal;
}

Char TEditMask::Literal(int position) const {
  return IsLiteral(position) ? positions_[static_cast<size_t>(position)].literal : 0;
}

bool TEditMask::Accepts(int position, Char typed, Char& stored) const {
  // Out-of-range and literal positions are refused without writing `stored`.
  if (position < 0 || position >= Length() || IsLiteral(position)) return false;
  const Position& p = positions_[static_cast<size_t>(position)];
  // `stored` gets the blank even when the position is required and the answer is false.
  if (IsBlank(typed)) {
    stored = blank_;
    return !p.required;
  }
  bool ok = false;
  switch (p.kind) {
    case Kind::Letter:
      ok = IsLetter(typed);
      break;
    case Kind::LetterOrDigit:
      ok = IsLetter(typed) || IsDigit(typed);
      break;
    case Kind::Any:
      // Everything from space upward is accepted; control characters are refused.
      ok = typed >= 32;
      break;
    case Kind::Digit:
      ok = IsDigit(typed);
      break;
    case Kind::DigitOrSign:
      ok = IsDigit(typed) || typed == U'+' || typed == U'-';
      break;
    case Kind::Literal:
      break;
  }
  if (!ok) return false;
  stored = p.letter_case == Case::Upper ? Upper(typed) : p.letter_case == Case::Lower ? Lower(typed) : typed;
  return true;
}

int TEditMask::NextInput(int position) const {
  int p = std::max(0, position);
  while (p < Length() && IsLiteral(p)) ++p;
  return p;
}

int TEditMask::PreviousInput(int position) const {
  // PreviousInput(0) gives -1, and a position past the end is clamped to Length().
  int p = std::min(position, Length()) - 1;
  while (p >= 0 && IsLiteral(p)) --p;
  return p;
}

std::u32string TEditMask::EmptyText() const {
  std::u32string text;
  for (const Position& p : positions_) text += p.kind == Kind::Literal ? p.literal : blank_;
  return text;
}

std::u32string TEditMask::Format(const std::u32string& text) const {
  // Starting from EmptyText means positions the text never reaches stay blank, with the literals
  // already in place.
  std::u32string out = EmptyText();
  if (text.empty()) return out;
  if (!save_literals_) {
    std::vector<int> inputs;
    for (int p = 0; p < Length(); ++p) {
      if (!IsLiteral(p)) inputs.push_back(p);
    }
    size_t first = 0;
    // With '!', a short text fills the last inputs. For example, 2 characters into 4 inputs fill
    // slots 2 and 3.
    if (leading_blanks_ && text.size() < inputs.size()) first = inputs.size() - text.size();
    size_t i = 0;
    for (size_t slot = first; slot < inputs.size() && i < text.size(); ++i) {
      Char stored;
      // A rejected character is skipped without using a slot. A blank uses a slot but leaves it
      // blank.
      if (Accepts(inputs[slot], text[i], stored) || IsBlank(text[i])) {
        if (!IsBlank(text[i])) out[static_cast<size_t>(inputs[slot])] = stored;
        ++slot;
      }
    }
    return out;
  }
  size_t i = 0;
  for (int p = 0; p < Length() && i < text.size();) {
    if (IsLiteral(p)) {
      // The literal position is passed whether or not the text repeats it, so "12/34" and "1234"
      // both fill "99/99".
      if (text[i] == Literal(p)) ++i;
      ++p;
      continue;
    }
    Char stored;
    if (IsBlank(text[i])) {
      ++i;
      ++p;
    } else if (Accepts(p, text[i], stored)) {
      out[static_cast<size_t>(p)] = stored;
      ++i;
      ++p;
    } else {
      // A separator ahead of its place ("1/5/2024") leaves this position
      // blank; anything else the mask cannot take is dropped.
      bool literal_ahead = false;
      // With '/' as the date separator, "1/5/2024" against "!99/99/9999" works as follows. '1'
      // fills position 0, and '/' is refused at position 1. Because '/' is a literal ahead,
      // position 1 stays blank, and position 2 then matches the '/'.
      for (int q = p + 1; q < Length() && !literal_ahead; ++q) literal_ahead = Literal(q) == text[i];
      if (literal_ahead) {
        ++p;
      } else {
        ++i;
      }
    }
  }
  return out;
}

std::u32string TEditMask::ReadBack(const std::u32string& edit_text) const {
  bool typed = false;
  for (int p = 0; p < Length() && p < static_cast<int>(edit_text.size()); ++p) {
    if (!IsLiteral(p) && !IsBlank(edit_text[static_cast<size_t>(p)])) typed = true;
  }
  // The read-back text is empty unless some input position holds a non-blank character.
  if (!typed) return {};
  std::u32string out;
  for (int p = 0; p < Length(); ++p) {
    // Positions beyond a short edit text count as blank.
    Char c = p < static_cast<int>(edit_text.size()) ? edit_text[static_cast<size_t>(p)] : blank_;
    if (IsLiteral(p)) {
      if (save_literals_) out += Literal(p);
    } else {
      out += IsBlank(c) ? U' ' : c;
    }
  }
  if (!save_literals_) {
    if (leading_blanks_) {
      // The trimming never empties the text, because the typed character found above is neither
      // blank nor space.
      out.erase(0, out.find_first_not_of(U' '));
    } else {
      out.erase(out.find_last_not_of(U' ') + 1);
    }
  }
  return out;
}

}  // namespace keldo
