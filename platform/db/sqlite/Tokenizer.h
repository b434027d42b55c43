// The lexical layer of the translator: splits an Oracle statement into tokens
// and keeps everything (blanks, line breaks, comments) so that the rewritten
// text still reads like the one the application holds. It knows Oracle's
// strings, quoted identifiers, both comment forms, bind parameters, `||` and
// the outer-join mark `(+)`; nothing else about the grammar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldo::sqlite_dialect {

enum class TokenKind {
  Space,        // blanks and line breaks
  Comment,      // /* ... */, hints and program tags included
  LineComment,  // -- up to the end of its line (the line break is not part of it)
  Word,         // unquoted identifier or keyword
  Quoted,       // "quoted identifier", text holds the quotes
  String,       // 'literal', text holds the quotes
  Number,
  Param,        // :name or :1, text holds the colon
  OuterJoin,    // (+), possibly with blanks inside
  Concat,       // ||
  Punct,        // any other operator or punctuation
};

struct Token {
  TokenKind kind;
  std::string text;
  // Set by the translator on what it rewrote: the Oracle text it came from
  // (for the column headings Oracle reports) and, for a schema-qualified
  // table, its bare name (the alias it gets when it has none).
  std::string original;
  std::string bare_name;
  bool synthetic = false;  // added by the translator, absent from the Oracle text

  bool IsTrivia() const {
    return kind == TokenKind::Space || kind == TokenKind::Comment || kind == TokenKind::LineComment;
  }
  // An unquoted word equal to `keyword` ignoring ASCII case.
  bool IsWord(std::string_view keyword) const;
  bool IsPunct(std::string_view punct) const { return kind == TokenKind::Punct && text == punct; }
};

// Raises EDatabaseError for an unterminated string, quoted identifier or comment.
std::vector<Token> Tokenize(std::string_view text);

// A statement's own ORDER BY: the one at its top level, outside parentheses,
// up to a LIMIT, a compound's next part or the end. Its tokens (trivia left
// out) come with their depth of parentheses within it; `compound` tells that
// the statement is a compound at its top level, `limited` that a LIMIT
// follows the ORDER BY.
struct TopOrderBy {
  std::vector<Token> tokens;
  struct Item {
    size_t token;  // into tokens
    int depth;     // 0: a term's own word
  };
  std::vector<Item> clause;
  bool found = false;
  bool compound = false;
  bool limited = false;
};
// Raises EDatabaseError where Tokenize does.
TopOrderBy FindTopOrderBy(std::string_view text);

// Upper case as Oracle folds an unquoted identifier: ASCII letters and the
// Latin-1 letters of UTF-8 (so that `código` folds to `CÓDIGO`).
std::string FoldIdentifier(std::string_view word);

// The name inside a quoted identifier's quotes, with "" turned into ".
std::string UnquoteIdentifier(std::string_view quoted);
std::string QuoteIdentifier(std::string_view name);
// A string literal of `text`, with ' doubled.
std::string QuoteText(std::string_view text);

}  // namespace keldo::sqlite_dialect
