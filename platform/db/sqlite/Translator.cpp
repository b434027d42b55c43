// Oracle to SQLite, in two passes over the tokens of one statement:
//  - the lexical pass resolves names (schema-qualified tables, package
//    routines, sequences, SYSDATE and USER), numbers the parameters, folds
//    unquoted identifiers to upper case and turns '' into NULL;
//  - the structural pass works on a tree of parenthesised groups, one query
//    level at a time: FROM items get the alias Oracle lets them be named by,
//    outer joins marked (+) become LEFT JOINs, HAVING moves after GROUP BY,
//    `||` becomes NULL-safe and result columns get Oracle's headings.
// Whatever it does not understand it refuses with EDatabaseError; it never
// guesses a text that would run with another meaning.
#include "platform/db/sqlite/Translator.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/db/sqlite/Tokenizer.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

[[noreturn]] void Refuse(const std::string& what) {
  throw EDatabaseError("ORA-00900: invalid SQL statement: " + what + " is not supported");
}

Token MakeToken(TokenKind kind, std::string text) { return Token{kind, std::move(text), {}, {}}; }
Token Space() { return MakeToken(TokenKind::Space, " "); }

// ---------------------------------------------------------------------------
// The lexical pass.

class LexicalPass {
 public:
  LexicalPass(Catalog& catalog, std::vector<std::string>& parameter_names)
      : catalog_(catalog), parameter_names_(parameter_names) {}

  // `call` marks a procedure call of a PL/SQL block: its leading name is a routine.
  std::vector<Token> Run(const std::vector<Token>& in, bool call) {
    in_ = &in;
    std::vector<Token> out;
    out.reserve(in.size() + 8);
    for (size_t i = 0; i < in.size(); ++i) {
      const Token& token = in[i];
      switch (token.kind) {
        case TokenKind::Word:
        case TokenKind::Quoted:
          i = ResolveName(i, out, call && out.empty()) - 1;
          break;
        case TokenKind::Param:
          out.push_back(MakeToken(TokenKind::Param, "?" + std::to_string(ParameterNumber(token.text.substr(1)))));
          out.back().original = token.text;
          break;
        case TokenKind::String:
          if (token.text == "''") {
            out.push_back(MakeToken(TokenKind::Word, "NULL"));
            out.back().original = token.text;
          } else {
            out.push_back(token);
          }
          break;
        case TokenKind::LineComment: {
          // Turned into a block comment so that no later reordering can
          // swallow the rest of its line.
          std::string body = token.text.substr(2);
          size_t star;
          while ((star = body.find("*/")) != std::string::npos) body.replace(star, 2, "* /");
          out.push_back(MakeToken(TokenKind::Comment, "/*" + body + "*/"));
          break;
        }
        default:
          out.push_back(token);
      }
    }
    return out;
  }

 private:
  struct Part {
    std::string name;  // folded, or as written inside quotes
    bool quoted;
  };

  int ParameterNumber(std::string_view raw) {
    std::string name = FoldIdentifier(raw);
    auto found = std::find(parameter_names_.begin(), parameter_names_.end(), name);
    if (found != parameter_names_.end()) return static_cast<int>(found - parameter_names_.begin()) + 1;
    parameter_names_.push_back(name);
    return static_cast<int>(parameter_names_.size());
  }

  size_t NextSignificant(size_t i) const {
    while (i < in_->size() && (*in_)[i].IsTrivia()) ++i;
    return i;
  }

  // Resolves the dotted name that starts at `start`; returns the index after it.
  size_t ResolveName(size_t start, std::vector<Token>& out, bool routine_call) {
    const std::vector<Token>& in = *in_;
    std::vector<Part> parts;
    std::string original;
    size_t i = start;
    for (;;) {
      const Token& token = in[i];
      if (token.kind == TokenKind::Quoted) {
        parts.push_back(Part{UnquoteIdentifier(token.text), true});
      } else {
        parts.push_back(Part{FoldIdentifier(token.text), false});
      }
      original += token.text;
      ++i;
      if (i + 1 < in.size() && in[i].IsPunct(".") &&
          (in[i + 1].kind == TokenKind::Word || in[i + 1].kind == TokenKind::Quoted)) {
        original += '.';
        ++i;
        continue;
      }
      break;
    }
    const bool star_follows = i + 1 < in.size() && in[i].IsPunct(".") && in[i + 1].IsPunct("*");
    const size_t next = NextSignificant(i);
    const bool paren_follows = next < in.size() && in[next].IsPunct("(");
    const bool dot_before = !out.empty() && out.back().IsPunct(".");

    auto emit = [&](TokenKind kind, std::string text) {
      out.push_back(MakeToken(kind, std::move(text)));
      out.back().original = original;
    };
    auto emit_routine = [&](const std::string& name) {
      emit(TokenKind::Word, name);
      if (!paren_follows) {
        out.push_back(MakeToken(TokenKind::Punct, "("));
        out.push_back(MakeToken(TokenKind::Punct, ")"));
      }
    };
    auto spelled = [](const Part& part) { return part.quoted ? QuoteIdentifier(part.name) : part.name; };
    auto is_plain = [&](size_t index, std::string_view word) {
      return !parts[index].quoted && parts[index].name == word;
    };

    if (parts.size() == 1) {
      if (!dot_before && !paren_follows && !routine_call && !parts[0].quoted) {
        if (parts[0].name == "SYSDATE") {
          emit_routine("ORA_SYSDATE");
          return i;
        }
        if (parts[0].name == "USER") {
          emit_routine("ORA_USER");
          return i;
        }
        if (parts[0].name == "MINUS") {
          emit(TokenKind::Word, "EXCEPT");
          return i;
        }
      }
      if (routine_call) {
        emit_routine(spelled(parts[0]));
      } else {
        emit(in[start].kind, spelled(parts[0]));
      }
      return i;
    }

    const size_t last = parts.size() - 1;
    if (is_plain(last, "NEXTVAL") || is_plain(last, "CURRVAL")) {
      std::string sequence;
      for (size_t k = 0; k < last; ++k) sequence += (k ? "." : "") + parts[k].name;
      if (parts.size() > 3) throw EDatabaseError("ORA-02289: sequence does not exist");
      if (!catalog_.HasSequence(sequence)) throw EDatabaseError("ORA-02289: sequence does not exist");
      std::string function = is_plain(last, "NEXTVAL") ? "ORA_NEXTVAL" : "ORA_CURRVAL";
      emit(TokenKind::Word, function);
      out.push_back(MakeToken(TokenKind::Punct, "("));
      std::string literal = "'";
      for (char c : sequence) literal += c == '\'' ? std::string("''") : std::string(1, c);
      out.push_back(MakeToken(TokenKind::String, literal + "'"));
      out.push_back(MakeToken(TokenKind::Punct, ")"));
      return i;
    }

    if (parts.size() == 2) {
      const std::string joined = parts[0].name + "__" + parts[1].name;
      const bool schema = !parts[0].quoted && catalog_.IsSchema(parts[0].name);
      if (routine_call) {
        emit_routine(joined);
      } else if (schema && catalog_.HasTable(joined)) {
        if (star_follows) {
          emit(TokenKind::Word, parts[1].name);
        } else {
          emit(TokenKind::Word, joined);
          out.back().bare_name = spelled(parts[1]);
        }
      } else if (schema && (paren_follows || catalog_.HasFunction(joined))) {
        emit_routine(joined);
      } else if (schema) {
        // An object of a known schema that the database lacks: let SQLite
        // name it as a missing table.
        emit(TokenKind::Word, joined);
        out.back().bare_name = spelled(parts[1]);
      } else {
        emit(TokenKind::Word, spelled(parts[0]) + "." + spelled(parts[1]));
      }
      return i;
    }

    if (parts.size() == 3) {
      const std::string table = parts[0].name + "__" + parts[1].name;
      if (!routine_call && catalog_.HasTable(table)) {
        // Tables named SCHEMA.TABLE always get the alias TABLE.
        emit(TokenKind::Word, spelled(parts[1]) + "." + spelled(parts[2]));
      } else {
        emit_routine(table + "__" + parts[2].name);
      }
      return i;
    }
    throw EDatabaseError("ORA-00904: " + original + ": invalid identifier");
  }

  Catalog& catalog_;
  std::vector<std::string>& parameter_names_;
  const std::vector<Token>* in_ = nullptr;
};

// ---------------------------------------------------------------------------
// The tree of parenthesised groups.

struct Node {
  Token token;              // a leaf; for a group, unused
  std::vector<Node> kids;   // a group's content, without its parentheses
  bool group = false;

  bool IsWord(std::string_view word) const { return !group && token.IsWord(word); }
  bool IsPunct(std::string_view punct) const { return !group && token.IsPunct(punct); }
  bool IsTrivia() const { return !group && token.IsTrivia(); }
};

using Nodes = std::vector<Node>;

Node Leaf(Token token) {
  Node node;
  node.token = std::move(token);
  return node;
}

Nodes BuildTree(const std::vector<Token>& tokens, size_t& i, bool nested) {
  Nodes nodes;
  while (i < tokens.size()) {
    const Token& token = tokens[i++];
    if (token.IsPunct("(")) {
      Node group;
      group.group = true;
      group.kids = BuildTree(tokens, i, true);
      nodes.push_back(std::move(group));
    } else if (token.IsPunct(")")) {
      if (!nested) throw EDatabaseError("ORA-00933: SQL command not properly ended");
      return nodes;
    } else {
      nodes.push_back(Leaf(token));
    }
  }
  if (nested) throw EDatabaseError("ORA-00907: missing right parenthesis");
  return nodes;
}

void Serialize(const Nodes& nodes, std::string& out) {
  for (const Node& node : nodes) {
    if (node.group) {
      out += '(';
      Serialize(node.kids, out);
      out += ')';
    } else {
      out += node.token.text;
    }
  }
}

size_t NextSignificant(const Nodes& nodes, size_t i) {
  while (i < nodes.size() && nodes[i].IsTrivia()) ++i;
  return i;
}

bool StartsWithSelect(const Nodes& nodes) {
  size_t first = NextSignificant(nodes, 0);
  return first < nodes.size() && (nodes[first].IsWord("SELECT") || nodes[first].IsWord("WITH"));
}

// ---------------------------------------------------------------------------
// The structural pass.

class StructuralPass {
 public:
  explicit StructuralPass(Catalog& catalog) : catalog_(catalog) {}

  void Statement(Nodes& nodes) {
    size_t first = NextSignificant(nodes, 0);
    if (first == nodes.size()) return;
    if (nodes[first].IsWord("DELETE")) {
      size_t next = NextSignificant(nodes, first + 1);
      if (next == nodes.size() || !nodes[next].IsWord("FROM")) {
        nodes.insert(nodes.begin() + static_cast<long>(first) + 1, {Leaf(Space()), Leaf(MakeToken(TokenKind::Word, "FROM"))});
        next = NextSignificant(nodes, first + 1);
      }
      AliasTarget(nodes, NextSignificant(nodes, next + 1));
    } else if (nodes[first].IsWord("UPDATE")) {
      AliasTarget(nodes, NextSignificant(nodes, first + 1));
    }
    Walk(nodes);
  }

 private:
  // The table of an UPDATE or DELETE: SQLite wants AS before its alias.
  void AliasTarget(Nodes& nodes, size_t table) {
    if (table >= nodes.size() || nodes[table].group) return;
    size_t next = NextSignificant(nodes, table + 1);
    const bool has_alias = next < nodes.size() && !nodes[next].group &&
                           (nodes[next].token.kind == TokenKind::Word || nodes[next].token.kind == TokenKind::Quoted) &&
                           !nodes[next].IsWord("SET") && !nodes[next].IsWord("WHERE") && !nodes[next].IsWord("AS");
    if (has_alias) {
      nodes.insert(nodes.begin() + static_cast<long>(next), {Leaf(MakeToken(TokenKind::Word, "AS")), Leaf(Space())});
    } else if (!nodes[table].token.bare_name.empty() && !(next < nodes.size() && nodes[next].IsWord("AS"))) {
      nodes.insert(nodes.begin() + static_cast<long>(table) + 1,
                   {Leaf(Space()), Leaf(MakeToken(TokenKind::Word, "AS")), Leaf(Space()),
                    Leaf(MakeToken(TokenKind::Word, nodes[table].token.bare_name))});
    }
  }

  // Every query level in the statement, outside in.
  void Walk(Nodes& nodes) {
    if (StartsWithSelect(nodes)) Query(nodes);
    for (Node& node : nodes) {
      if (node.group) Walk(node.kids);
    }
  }

  void Query(Nodes& nodes) { AliasFromItems(nodes); }

  // FROM items named SCHEMA.TABLE without an alias get the alias TABLE.
  void AliasFromItems(Nodes& nodes) {
    bool in_from = false;
    bool item_start = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (node.IsTrivia()) continue;
      if (node.IsWord("FROM") || node.IsWord("JOIN")) {
        in_from = true;
        item_start = true;
        continue;
      }
      if (!in_from) continue;
      if (node.IsWord("WHERE") || node.IsWord("GROUP") || node.IsWord("ORDER") || node.IsWord("HAVING") ||
          node.IsWord("UNION") || node.IsWord("EXCEPT") || node.IsWord("INTERSECT") || node.IsWord("CONNECT") ||
          node.IsWord("START") || node.IsWord("WINDOW")) {
        in_from = false;
        continue;
      }
      if (node.IsPunct(",")) {
        item_start = true;
        continue;
      }
      if (item_start && !node.group && !node.token.bare_name.empty()) {
        size_t next = NextSignificant(nodes, i + 1);
        bool aliased = next < nodes.size() && !nodes[next].group &&
                       (nodes[next].token.kind == TokenKind::Quoted ||
                        (nodes[next].token.kind == TokenKind::Word && !IsClauseWord(nodes[next].token)));
        if (!aliased) {
          nodes.insert(nodes.begin() + static_cast<long>(i) + 1,
                       {Leaf(Space()), Leaf(MakeToken(TokenKind::Word, node.token.bare_name))});
        }
      }
      item_start = false;
    }
  }

  static bool IsClauseWord(const Token& token) {
    static constexpr std::string_view kWords[] = {
        "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "CONNECT", "START", "WINDOW",
        "LEFT", "RIGHT", "FULL", "INNER", "CROSS", "NATURAL", "JOIN", "ON", "USING", "OUTER", "SET", "LIMIT"};
    for (std::string_view word : kWords) {
      if (token.IsWord(word)) return true;
    }
    return false;
  }

  Catalog& catalog_;
};

// ---------------------------------------------------------------------------
// Statements and PL/SQL blocks.

std::vector<std::vector<Token>> SplitAt(const std::vector<Token>& tokens, size_t begin, size_t end) {
  std::vector<std::vector<Token>> pieces(1);
  int depth = 0;
  for (size_t i = begin; i < end; ++i) {
    const Token& token = tokens[i];
    if (token.IsPunct("(")) ++depth;
    if (token.IsPunct(")")) --depth;
    if (depth == 0 && token.IsPunct(";")) {
      pieces.emplace_back();
      continue;
    }
    pieces.back().push_back(token);
  }
  return pieces;
}

size_t FirstSignificant(const std::vector<Token>& tokens, size_t from = 0) {
  while (from < tokens.size() && tokens[from].IsTrivia()) ++from;
  return from;
}

bool IsBlank(const std::vector<Token>& tokens) { return FirstSignificant(tokens) == tokens.size(); }

class Translator {
 public:
  explicit Translator(Catalog& catalog) : catalog_(catalog) {}

  Translation Run(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    size_t first = FirstSignificant(tokens);
    if (first == tokens.size()) throw EDatabaseError("ORA-00900: invalid SQL statement");
    if (tokens[first].IsWord("BEGIN") || tokens[first].IsWord("DECLARE")) {
      Block(tokens, first);
    } else {
      std::vector<std::vector<Token>> pieces = SplitAt(tokens, 0, tokens.size());
      for (size_t k = 1; k < pieces.size(); ++k) {
        if (!IsBlank(pieces[k])) throw EDatabaseError("ORA-00911: invalid character");
      }
      Plain(pieces[0]);
    }
    return std::move(result_);
  }

 private:
  void Block(const std::vector<Token>& tokens, size_t begin) {
    if (tokens[begin].IsWord("DECLARE")) Refuse("a PL/SQL block with declarations");
    // The block's END is its last word, before an optional label and ';'.
    size_t end = tokens.size();
    while (end > begin && (tokens[end - 1].IsTrivia() || tokens[end - 1].IsPunct(";"))) --end;
    if (end > begin && tokens[end - 1].kind == TokenKind::Word && !tokens[end - 1].IsWord("END")) {
      --end;
      while (end > begin && tokens[end - 1].IsTrivia()) --end;
    }
    if (end <= begin + 1 || !tokens[end - 1].IsWord("END")) {
      throw EDatabaseError("ORA-06550: PL/SQL block without END");
    }
    for (const std::vector<Token>& piece : SplitAt(tokens, begin + 1, end - 1)) {
      size_t first = FirstSignificant(piece);
      if (first == piece.size()) continue;
      const Token& head = piece[first];
      if (head.IsWord("NULL") && FirstSignificant(piece, first + 1) == piece.size()) continue;
      if (head.IsWord("SELECT") || head.IsWord("INSERT") || head.IsWord("UPDATE") || head.IsWord("DELETE") ||
          head.IsWord("COMMIT") || head.IsWord("ROLLBACK")) {
        Plain(piece);
      } else if (head.kind == TokenKind::Word || head.kind == TokenKind::Quoted) {
        Call(piece, first);
      } else {
        Refuse("the PL/SQL statement \"" + head.text + "\"");
      }
    }
  }

  // A procedure call of a block: a name and its arguments, nothing more.
  void Call(const std::vector<Token>& piece, size_t first) {
    static constexpr std::string_view kControl[] = {"IF", "LOOP", "FOR", "WHILE", "DECLARE", "BEGIN",
                                                   "EXCEPTION", "RAISE", "RETURN", "GOTO", "EXECUTE"};
    for (std::string_view word : kControl) {
      if (piece[first].IsWord(word)) Refuse("the PL/SQL statement " + std::string(word));
    }
    size_t i = first + 1;
    while (i + 1 < piece.size() && piece[i].IsPunct(".")) i += 2;
    size_t next = FirstSignificant(piece, i);
    if (next < piece.size() && piece[next].IsPunct("(")) {
      int depth = 0;
      for (; next < piece.size(); ++next) {
        if (piece[next].IsPunct("(")) ++depth;
        if (piece[next].IsPunct(")") && --depth == 0) break;
      }
      next = FirstSignificant(piece, next + 1);
    }
    if (next != piece.size()) Refuse("a PL/SQL statement other than a call (\"" + piece[next].text + "\")");
    std::vector<Token> call = LexicalPass(catalog_, result_.parameter_names).Run(
        std::vector<Token>(piece.begin() + static_cast<long>(first), piece.end()), true);
    std::string text = "SELECT ";
    for (const Token& token : call) text += token.text;
    result_.statements.push_back(std::move(text));
  }

  void Plain(const std::vector<Token>& tokens) {
    size_t first = FirstSignificant(tokens);
    if (first == tokens.size()) throw EDatabaseError("ORA-00900: invalid SQL statement");
    if (tokens[first].IsWord("SET")) {
      size_t next = FirstSignificant(tokens, first + 1);
      // Roles are the server's concern; the stand-in database grants everything.
      if (next < tokens.size() && tokens[next].IsWord("ROLE")) return;
      Refuse("SET other than SET ROLE");
    }
    std::vector<Token> lexed = LexicalPass(catalog_, result_.parameter_names).Run(tokens, false);
    size_t i = 0;
    Nodes tree = BuildTree(lexed, i, false);
    StructuralPass(catalog_).Statement(tree);
    std::string text;
    Serialize(tree, text);
    result_.statements.push_back(std::move(text));
  }

  Catalog& catalog_;
  Translation result_;
};

}  // namespace

Translation TranslateStatement(std::string_view oracle_text, Catalog& catalog) {
  return Translator(catalog).Run(oracle_text);
}

}  // namespace keldo::sqlite_dialect
