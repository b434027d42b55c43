// Edit masks as the original's masked edits read them:
// "mask;save-literals;blank", e.g. "!99/99/9999;1;_".
//
// Mask characters: L letter, l optional letter, A letter or digit, a
// optional letter or digit, C any character, c optional any character,
// 0 digit, 9 optional digit, # optional digit or sign; > upper case from
// here, < lower case, <> neither; \ makes the next character a literal; /
// and : are the date and time separators; _ a blank literal; ! keeps the
// blanks of the read-back text at its start instead of its end; anything
// else is a literal. Save-literals 0 leaves the literals out of the text
// read back (default 1); the blank (default _) stands in the edit for a
// position not yet typed.
//
// The edit text always has one character per position: literals in place,
// blanks where nothing was typed. The text read back is what the mask
// says: with or without its literals, blanks as spaces, and empty when
// nothing at all was typed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Keys.h"

namespace keldo {

class TEditMask {
 public:
  TEditMask() = default;
  explicit TEditMask(const std::string& mask);

  bool Empty() const { return positions_.empty(); }
  int Length() const { return static_cast<int>(positions_.size()); }
  Char Blank() const { return blank_; }
  bool SavesLiterals() const { return save_literals_; }
  bool IsLiteral(int position) const;
  Char Literal(int position) const;
  // Whether a typed character may stand at an input position, and as what
  // (case converted); a blank or space is taken at an optional one.
  bool Accepts(int position, Char typed, Char& stored) const;
  // The first input position at or after `position` (Length() when none),
  // the last one before it (-1 when none).
  int NextInput(int position) const;
  int PreviousInput(int position) const;

  // What the edit shows when nothing is typed: blanks and literals.
  std::u32string EmptyText() const;
  // A text set by code (a field's text, a value read back) laid into the
  // mask: with saved literals, character by character against the
  // positions; without, the characters fill the input positions in order.
  std::u32string Format(const std::u32string& text) const;
  // The text read back from an edit text.
  std::u32string ReadBack(const std::u32string& edit_text) const;

 private:
  enum class Kind { Literal, Letter, LetterOrDigit, Any, Digit, DigitOrSign };
  enum class Case { Keep, Upper, Lower };
  struct Position {
    Kind kind;
    bool required;
    Case letter_case;
    Char literal;
  };
  bool IsBlank(Char c) const { return c == blank_ || c == U' '; }
  std::vector<Position> positions_;
  bool save_literals_ = true;
  bool leading_blanks_ = false;
  Char blank_ = U'_';
};

}  // namespace keldo
