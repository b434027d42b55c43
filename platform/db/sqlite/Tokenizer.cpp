// Oracle's lexical rules, as far as the system's statements use them.
#include "platform/db/sqlite/Tokenizer.h"

#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

// Bytes from 0x80 up count as letters, so every byte of a UTF-8 multi-byte character starts or
// continues a word without being decoded.
bool IsWordStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsWordChar(unsigned char c) {
  // `$` and `#` may only follow the first character. A leading one is not a word start and falls
  // through to the one-character Punct case.
  return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#';
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool IsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// `text` between two `quote`s, each one inside doubled.
std::string Quoted(std::string_view text, char quote) {
  std::string quoted(1, quote);
  for (char c : text) {
    if (c == quote) quoted += quote;
    quoted += c;
  }
  quoted += quote;
  return quoted;
}

// Where the literal or quoted name opening at `start` ends, its quote
// doubled inside it; one never closed is `unterminated`.
size_t PastQuoted(std::string_view text, size_t start, const char* unterminated) {
  // Expects `text[start]` to be the quote itself. For `'it''s'` the scan skips the doubled quote
  // as a pair and returns the index just past the final quote.
  const char quote = text[start];
  for (size_t i = start + 1;; ++i) {
    if (i >= text.size()) throw EDatabaseError(unterminated);
    if (text[i] != quote) continue;
    // A quote followed by the same quote is an escaped one inside the literal, not its end.
    if (i + 1 < text.size() && text[i + 1] == quote) {
      ++i;
      continue;
    }
    return i + 1;
  }
}

}  // namespace

bool Token::IsWord(std::string_view keyword) const {
  // Only ASCII letters are folded here, so non-ASCII bytes must match the keyword exactly.
  if (kind != TokenKind::Word || text.size() != keyword.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != AsciiUpper(keyword[i])) return false;
  }
  return true;
}

std::string FoldIdentifier(std::string_view word) {
  std::string folded(word);
  for (size_t i = 0; i < folded.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(folded[i]);
    // The folding works byte by byte on UTF-8 and never decodes a character.
    if (c >= 'a' && c <= 'z') {
      folded[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < folded.size()) {
      // U+00E0..U+00FE are the lower-case forms of U+00C0..U+00DE, except U+00F7 (division sign).
      unsigned char next = static_cast<unsigned char>(folded[i + 1]);
      // Lead byte 0xC3 covers U+00C0..U+00FF. For example, `ó` (C3 B3) becomes C3 93, which is
      // `Ó`. `ÿ` (C3 BF) is outside the range and stays as it is.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) folded[i + 1] = static_cast<char>(next - 0x20);
      // Skips the continuation byte so it is never taken for a lead byte or an ASCII letter.
      ++i;
    }
  }
  return folded;
}

std::string UnquoteIdentifier(std::string_view quoted) {
  std::string name;
  // Anything shorter than the two quotes yields an empty name.
  if (quoted.size() < 2) return name;
  // The loop runs over the characters between the quotes. `"a""b"` yields `a"b`: one quote is kept
  // and its double is skipped.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    name += quoted[i];
    if (quoted[i] == '"' && quoted[i + 1] == '"') ++i;
  }
  return name;
}

std::string QuoteIdentifier(std::string_view name) { return Quoted(name, '"'); }

std::string QuoteText(std::string_view text) { return Quoted(text, '\''); }

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  const size_t n = text.size();
  size_t i = 0;
  auto push = [&](TokenKind kind, size_t start, size_t end) {
    // `original` and `bare_name` start empty; only the translator fills them.
    tokens.push_back(Token{kind, std::string(text.substr(start, end - start)), {}, {}});
  };
  while (i < n) {
    const size_t start = i;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsSpace(c)) {
      while (i < n && IsSpace(static_cast<unsigned char>(text[i]))) ++i;
      push(TokenKind::Space, start, i);
    } else if (c == '-' && i + 1 < n && text[i + 1] == '-') {
      while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
      // The line break is left out of the comment, so it becomes the following Space token.
      push(TokenKind::LineComment, start, i);
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      size_t close = text.find("*/", i + 2);
      if (close == std::string_view::npos) throw EDatabaseError("ORA-01742: comment not terminated properly");
      i = close + 2;
      push(TokenKind::Comment, start, i);
    } else if (c == '\'') {
      i = PastQuoted(text, i, "ORA-01756: quoted string not properly terminated");
      push(TokenKind::String, start, i);
    } else if (c == '"') {
      i = PastQuoted(text, i, "ORA-01740: missing double quote in identifier");
      // A length of two means the quotes enclose nothing, as in `""`.
      if (i - start == 2) throw EDatabaseError("ORA-01741: illegal zero-length identifier");
      push(TokenKind::Quoted, start, i);
    } else if (IsWordStart(c)) {
      while (i < n && IsWordChar(static_cast<unsigned char>(text[i]))) ++i;
      push(TokenKind::Word, start, i);
    } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(text[i + 1])))) {
      while (i < n && IsDigit(static_cast<unsigned char>(text[i]))) ++i;
      if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(static_cast<unsigned char>(text[i]))) ++i;
      }
      if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        // The exponent is taken only when digits follow it, possibly after a sign. `1e+5` is one
        // number, while `1e` is the number `1` followed by the word `e`.
        if (j < n && IsDigit(static_cast<unsigned char>(text[j]))) {
          i = j;
          while (i < n && IsDigit(static_cast<unsigned char>(text[i]))) ++i;
        }
      }
      push(TokenKind::Number, start, i);
    } else if (c == ':' && i + 1 < n && IsWordChar(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
      while (i < n && IsWordChar(static_cast<unsigned char>(text[i]))) ++i;
      push(TokenKind::Param, start, i);
    } else if (c == '(') {
      // The outer-join mark, which Oracle also accepts with blanks inside.
      size_t j = i + 1;
      while (j < n && IsSpace(static_cast<unsigned char>(text[j]))) ++j;
      if (j < n && text[j] == '+') {
        size_t k = j + 1;
        while (k < n && IsSpace(static_cast<unsigned char>(text[k]))) ++k;
        if (k < n && text[k] == ')') {
          i = k + 1;
          push(TokenKind::OuterJoin, start, i);
          continue;
        }
      }
      // Without a `+` and `)`, only the `(` itself becomes a token; the blanks after it are
      // scanned again as Space.
      ++i;
      push(TokenKind::Punct, start, i);
    } else if (c == '|' && i + 1 < n && text[i + 1] == '|') {
      i += 2;
      push(TokenKind::Concat, start, i);
    } else {
      // At most two characters are taken, and only these pairs. Any other character, `$` and `#`
      // included, is a one-character Punct token.
      static constexpr std::string_view kTwoChar[] = {"<=", ">=", "<>", "!=", "^=", ":=", "=>", "**", ".."};
      size_t length = 1;
      if (i + 1 < n) {
        std::string_view pair = text.substr(i, 2);
        for (std::string_view op : kTwoChar) {
          if (pair == op) length = 2;
        }
      }
      i += length;
      push(TokenKind::Punct, start, i);
    }
  }
  return tokens;
}

TopOrderBy FindTopOrderBy(std::string_view text) {
  TopOrderBy order;
  order.tokens = Tokenize(text);
  int depth = 0;
  bool after_order = false, in_order_by = false;
  for (size_t i = 0; i < order.tokens.size(); ++i) {
    const Token& token = order.tokens[i];
    if (token.IsTrivia()) continue;
    // The depth changes before it is tested. An opening parenthesis is therefore recorded at depth
    // 1, and its closing one at depth 0.
    if (token.IsPunct("(")) ++depth;
    if (token.IsPunct(")")) --depth;
    if (depth == 0) {
      if (token.IsWord("UNION") || token.IsWord("EXCEPT") || token.IsWord("INTERSECT")) {
        order.compound = true;
        in_order_by = false;
      } else if (token.IsWord("LIMIT")) {
        // LIMIT counts only while an ORDER BY is open. A LIMIT inside parentheses is never seen
        // here.
        order.limited = order.limited || in_order_by;
        in_order_by = false;
      } else if (in_order_by && !token.IsPunct(";")) {
        order.clause.push_back({i, 0});
      }
      if (after_order && token.IsWord("BY")) {
        in_order_by = true;
        order.found = true;
        // A later top-level ORDER BY replaces the earlier clause. For `... ORDER BY a, f(b) LIMIT
        // 1`, the clause holds `a`, `,` and `f` at depth 0, `(` and `b` at depth 1, and `)` at
        // depth 0, and `limited` becomes true.
        order.clause.clear();
      }
      after_order = token.IsWord("ORDER");
    } else if (in_order_by) {
      order.clause.push_back({i, depth});
    }
  }
  return order;
}

}  // namespace keldo::sqlite_dialect
