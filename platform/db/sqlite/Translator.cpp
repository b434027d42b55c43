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
        case TokenKind::Punct:
          // Oracle's other spelling of <>.
          out.push_back(token.text == "^=" ? MakeToken(TokenKind::Punct, "<>") : token);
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
        out.back().synthetic = true;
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
      out.back().original = parts[last].name;  // Oracle's heading: NEXTVAL
      out.push_back(MakeToken(TokenKind::Punct, "("));
      out.back().synthetic = true;
      std::string literal = "'";
      for (char c : sequence) literal += c == '\'' ? std::string("''") : std::string(1, c);
      out.push_back(MakeToken(TokenKind::String, literal + "'"));
      out.push_back(MakeToken(TokenKind::Punct, ")"));
      return i;
    }

    if (parts.size() == 2) {
      const std::string joined = parts[0].name + "__" + parts[1].name;
      const bool schema = catalog_.IsSchema(parts[0].name);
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
  Token token;              // a leaf; for a group its opening parenthesis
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

// Every pass recurses along the nesting, so its depth is bounded.
constexpr int kMaxNesting = 200;

Nodes BuildTree(const std::vector<Token>& tokens, size_t& i, bool nested, int depth = 0) {
  if (depth > kMaxNesting) throw EDatabaseError("ORA-00900: invalid SQL statement: parentheses nested too deep");
  Nodes nodes;
  while (i < tokens.size()) {
    const Token& token = tokens[i++];
    if (token.IsPunct("(")) {
      Node group;
      group.group = true;
      group.token = token;
      group.kids = BuildTree(tokens, i, true, depth + 1);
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
  if (i > nodes.size()) return nodes.size();
  while (i < nodes.size() && nodes[i].IsTrivia()) ++i;
  return i;
}

bool StartsWithSelect(const Nodes& nodes) {
  size_t first = NextSignificant(nodes, 0);
  return first < nodes.size() && (nodes[first].IsWord("SELECT") || nodes[first].IsWord("WITH"));
}

// ---------------------------------------------------------------------------
// The structural pass.

bool IsWordNode(const Node& node) {
  return !node.group && (node.token.kind == TokenKind::Word || node.token.kind == TokenKind::Quoted);
}

Node Word(std::string text) {
  Node node = Leaf(MakeToken(TokenKind::Word, std::move(text)));
  node.token.synthetic = true;
  return node;
}

Node Synthetic(TokenKind kind, std::string text) {
  Node node = Leaf(MakeToken(kind, std::move(text)));
  node.token.synthetic = true;
  return node;
}

Node Group(Nodes kids) {
  Node node;
  node.group = true;
  node.token = MakeToken(TokenKind::Punct, "(");
  node.token.synthetic = true;
  node.kids = std::move(kids);
  return node;
}

// Words that end or begin a clause or an operand, never a function name or an alias.
bool IsReserved(const Node& node) {
  static const std::set<std::string> kReserved = {
      "ALL",     "AND",    "ANY",       "AS",      "ASC",      "BETWEEN", "BY",     "CASE",   "CONNECT",
      "CROSS",   "DESC",   "DISTINCT",  "ELSE",    "END",      "ESCAPE",  "EXCEPT", "EXISTS", "FOR",
      "FROM",    "FULL",   "GROUP",     "HAVING",  "IN",       "INNER",   "INTERSECT", "INTO", "IS",
      "JOIN",    "LEFT",   "LIKE",      "LIMIT",   "NATURAL",  "NOT",     "NULL",   "ON",     "OR",
      "ORDER",   "OUTER",  "OVER",      "PRIOR",   "RIGHT",    "SELECT",  "SET",    "SOME",   "START",
      "THEN",    "UNION",  "UNIQUE",    "UPDATE",  "USING",    "VALUES",  "WHEN",   "WHERE",  "WINDOW",
      "WITH",    "DELETE", "INSERT",    "NULLS",   "FIRST",    "LAST",    "PARTITION"};
  if (node.group || node.token.kind != TokenKind::Word) return false;
  return kReserved.count(FoldIdentifier(node.token.text)) != 0;
}

// Index of the previous/next significant node, or npos.
constexpr size_t kNone = static_cast<size_t>(-1);

size_t PrevSignificant(const Nodes& nodes, size_t i) {
  while (i > 0) {
    --i;
    if (!nodes[i].IsTrivia()) return i;
  }
  return kNone;
}

size_t NextOf(const Nodes& nodes, size_t i) {
  size_t next = NextSignificant(nodes, i + 1);
  return next < nodes.size() ? next : kNone;
}

// "Q.C" -> {"Q", "C"}; "C" -> {"", "C"}. Quoted parts keep their quotes.
std::pair<std::string, std::string> SplitQualifier(const std::string& text) {
  bool quoted = false;
  size_t dot = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == '.' && !quoted) dot = i;
  }
  if (dot == std::string::npos) return {"", text};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

std::string NameOf(const std::string& spelled) {
  return !spelled.empty() && spelled.front() == '"' ? UnquoteIdentifier(spelled) : spelled;
}

// Oracle's heading of an unnamed result column: the expression as written,
// upper case outside quoted identifiers, without blanks and comments.
void Heading(const Nodes& nodes, std::string& out) {
  for (const Node& node : nodes) {
    if (node.group) {
      if (node.token.synthetic) continue;  // arguments the translator added
      out += '(';
      Heading(node.kids, out);
      out += ')';
      continue;
    }
    if (node.IsTrivia() || node.token.synthetic) continue;
    const std::string& text = node.token.original.empty() ? node.token.text : node.token.original;
    bool quoted = false;
    for (char c : text) {
      if (c == '"') {
        quoted = !quoted;
        continue;
      }
      out += quoted ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
}

class StructuralPass {
 public:
  explicit StructuralPass(Catalog& catalog) : catalog_(catalog) {}

  void Statement(Nodes& nodes) {
    size_t first = NextSignificant(nodes, 0);
    if (first == nodes.size()) return;
    if (nodes[first].IsWord("DELETE")) {
      size_t next = NextSignificant(nodes, first + 1);
      if (next == nodes.size() || !nodes[next].IsWord("FROM")) {
        nodes.insert(nodes.begin() + static_cast<long>(first) + 1, {Synthetic(TokenKind::Space, " "), Word("FROM")});
        next = NextSignificant(nodes, first + 1);
      }
      AliasTarget(nodes, NextSignificant(nodes, next + 1));
    } else if (nodes[first].IsWord("UPDATE")) {
      AliasTarget(nodes, NextSignificant(nodes, first + 1));
    } else if (nodes[first].IsWord("INSERT")) {
      // INSERT ... SELECT: the query is the tail of the statement.
      for (size_t i = first + 1; i < nodes.size(); ++i) {
        if (nodes[i].IsWord("SELECT")) {
          Nodes query(nodes.begin() + static_cast<long>(i), nodes.end());
          nodes.erase(nodes.begin() + static_cast<long>(i), nodes.end());
          Walk(query);
          nodes.insert(nodes.end(), query.begin(), query.end());
          RewriteConcat(nodes);
          return;
        }
      }
    }
    Walk(nodes);
  }

 private:
  // The table of an UPDATE or DELETE: SQLite wants AS before its alias.
  void AliasTarget(Nodes& nodes, size_t table) {
    if (table >= nodes.size() || nodes[table].group) return;
    size_t next = NextSignificant(nodes, table + 1);
    const bool has_alias = next < nodes.size() && IsWordNode(nodes[next]) && !IsReserved(nodes[next]);
    if (has_alias) {
      nodes.insert(nodes.begin() + static_cast<long>(next), {Word("AS"), Synthetic(TokenKind::Space, " ")});
    } else if (!nodes[table].token.bare_name.empty() && !(next < nodes.size() && nodes[next].IsWord("AS"))) {
      nodes.insert(nodes.begin() + static_cast<long>(table) + 1,
                   {Synthetic(TokenKind::Space, " "), Word("AS"), Synthetic(TokenKind::Space, " "),
                    Word(nodes[table].token.bare_name)});
    }
  }

  // Every query level in the statement, outside in.
  void Walk(Nodes& nodes) {
    if (StartsWithSelect(nodes)) Query(nodes);
    for (Node& node : nodes) {
      if (node.group) Walk(node.kids);
    }
    RewriteTrim(nodes);
    RewriteConcat(nodes);
  }

  // TRIM([LEADING|TRAILING|BOTH] [set] FROM text) -> LTRIM/RTRIM/TRIM(text, set).
  static void RewriteTrim(Nodes& nodes) {
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
      if (!nodes[i].IsWord("TRIM")) continue;
      size_t args = NextOf(nodes, i);
      if (args == kNone || !nodes[args].group) continue;
      Nodes& kids = nodes[args].kids;
      auto from = std::find_if(kids.begin(), kids.end(), [](const Node& node) { return node.IsWord("FROM"); });
      if (from == kids.end()) continue;
      Nodes set(kids.begin(), from);
      Nodes text(from + 1, kids.end());
      std::string function = "TRIM";
      size_t first = NextSignificant(set, 0);
      if (first < set.size() && (set[first].IsWord("LEADING") || set[first].IsWord("TRAILING") || set[first].IsWord("BOTH"))) {
        if (set[first].IsWord("LEADING")) function = "LTRIM";
        if (set[first].IsWord("TRAILING")) function = "RTRIM";
        set.erase(set.begin(), set.begin() + static_cast<long>(first) + 1);
      }
      if (NextSignificant(text, 0) == text.size()) throw EDatabaseError("ORA-00936: missing expression in TRIM");
      nodes[i].token.text = function;
      Nodes rewritten = std::move(text);
      if (NextSignificant(set, 0) < set.size()) {
        rewritten.push_back(Synthetic(TokenKind::Punct, ","));
        rewritten.insert(rewritten.end(), set.begin(), set.end());
      }
      kids = std::move(rewritten);
    }
  }

  // A query, possibly a compound one: each branch on its own.
  void Query(Nodes& nodes) {
    size_t first = NextSignificant(nodes, 0);
    if (!nodes[first].IsWord("SELECT")) return;  // WITH: left as written
    Nodes result;
    Nodes branch;
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (node.IsWord("UNION") || node.IsWord("INTERSECT") || node.IsWord("EXCEPT")) {
        SimpleSelect(branch);
        result.insert(result.end(), branch.begin(), branch.end());
        branch.clear();
        result.push_back(node);
        // ALL belongs to the operator.
        size_t next = NextSignificant(nodes, i + 1);
        if (next < nodes.size() && nodes[next].IsWord("ALL")) {
          for (size_t k = i + 1; k <= next; ++k) result.push_back(nodes[k]);
          i = next;
        }
        continue;
      }
      branch.push_back(std::move(node));
    }
    if (!branch.empty() && StartsWithSelect(branch)) {
      SimpleSelect(branch);
    }
    result.insert(result.end(), branch.begin(), branch.end());
    nodes = std::move(result);
  }

  struct Clause {
    std::string name;  // SELECT, FROM, WHERE, GROUP, HAVING, ORDER, OTHER
    Nodes nodes;       // keyword included
  };

  std::vector<Clause> SplitClauses(Nodes& nodes) {
    std::vector<Clause> clauses;
    clauses.push_back(Clause{"", {}});
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      std::string name;
      if (node.IsWord("SELECT") || node.IsWord("FROM") || node.IsWord("WHERE") || node.IsWord("HAVING")) {
        name = FoldIdentifier(node.token.text);
      } else if (node.IsWord("GROUP") || node.IsWord("ORDER")) {
        size_t next = NextSignificant(nodes, i + 1);
        if (next < nodes.size() && nodes[next].IsWord("BY")) name = FoldIdentifier(node.token.text);
      } else if (node.IsWord("CONNECT") || node.IsWord("START")) {
        size_t next = NextSignificant(nodes, i + 1);
        if (next < nodes.size() && (nodes[next].IsWord("BY") || nodes[next].IsWord("WITH"))) {
          Refuse("CONNECT BY");
        }
      } else if (node.IsWord("WINDOW") || node.IsWord("LIMIT") || node.IsWord("FOR")) {
        name = "OTHER";
      }
      if (!name.empty()) clauses.push_back(Clause{name, {}});
      clauses.back().nodes.push_back(std::move(node));
    }
    return clauses;
  }

  Clause* Find(std::vector<Clause>& clauses, std::string_view name) {
    for (Clause& clause : clauses) {
      if (clause.name == name) return &clause;
    }
    return nullptr;
  }

  void SimpleSelect(Nodes& nodes) {
    std::vector<Clause> clauses = SplitClauses(nodes);
    // Oracle takes HAVING before GROUP BY; SQLite only after it.
    auto having = std::find_if(clauses.begin(), clauses.end(), [](const Clause& c) { return c.name == "HAVING"; });
    auto group = std::find_if(clauses.begin(), clauses.end(), [](const Clause& c) { return c.name == "GROUP"; });
    if (having != clauses.end() && group != clauses.end() && having < group) {
      Clause moved = std::move(*having);
      clauses.erase(having);
      group = std::find_if(clauses.begin(), clauses.end(), [](const Clause& c) { return c.name == "GROUP"; });
      group->nodes.push_back(Synthetic(TokenKind::Space, " "));
      moved.nodes.push_back(Synthetic(TokenKind::Space, " "));
      clauses.insert(group + 1, std::move(moved));
    }
    if (Clause* from = Find(clauses, "FROM")) {
      FromClause(*from, Find(clauses, "WHERE"));
    }
    if (Clause* select = Find(clauses, "SELECT")) SelectList(select->nodes);
    nodes.clear();
    for (Clause& clause : clauses) {
      if (clause.name == "WHERE" && NextSignificant(clause.nodes, 1) == clause.nodes.size()) {
        // Every condition went into the joins.
        for (Node& node : clause.nodes) {
          if (node.IsTrivia()) nodes.push_back(std::move(node));
        }
        continue;
      }
      // Moved conditions may have taken the blank that ended a clause.
      if (!clause.name.empty() && !nodes.empty() && !nodes.back().IsTrivia()) {
        nodes.push_back(Synthetic(TokenKind::Space, " "));
      }
      nodes.insert(nodes.end(), std::make_move_iterator(clause.nodes.begin()),
                   std::make_move_iterator(clause.nodes.end()));
    }
  }

  // ---- the select list: Oracle's headings for unnamed expressions.

  void SelectList(Nodes& nodes) {
    size_t start = NextSignificant(nodes, 1);
    while (start < nodes.size() &&
           (nodes[start].IsWord("DISTINCT") || nodes[start].IsWord("ALL") || nodes[start].IsWord("UNIQUE"))) {
      if (nodes[start].IsWord("UNIQUE")) nodes[start].token.text = "DISTINCT";
      start = NextSignificant(nodes, start + 1);
    }
    Nodes result(std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.begin() + static_cast<long>(start)));
    Nodes item;
    for (size_t i = start; i <= nodes.size(); ++i) {
      if (i == nodes.size() || nodes[i].IsPunct(",")) {
        NameItem(item);
        result.insert(result.end(), std::make_move_iterator(item.begin()), std::make_move_iterator(item.end()));
        item.clear();
        if (i < nodes.size()) result.push_back(std::move(nodes[i]));
        continue;
      }
      item.push_back(std::move(nodes[i]));
    }
    nodes = std::move(result);
  }

  void NameItem(Nodes& item) {
    std::vector<size_t> significant;
    for (size_t i = 0; i < item.size(); ++i) {
      if (!item[i].IsTrivia()) significant.push_back(i);
    }
    if (significant.empty()) return;
    const Node& last = item[significant.back()];
    // Only a complete expression gets a heading; a broken one is left for SQLite to refuse.
    if (!last.group && (last.token.kind == TokenKind::Punct || last.token.kind == TokenKind::Concat ||
                        last.token.kind == TokenKind::OuterJoin)) {
      return;
    }
    const bool name = IsWordNode(last) && !IsReserved(last);
    // A column, possibly qualified: SQLite names it as Oracle does.
    if (significant.size() == 1 && name) return;
    // An expression with its alias.
    if (significant.size() >= 2 && name && !item[significant[significant.size() - 2]].IsPunct(".")) return;
    std::string heading;
    Heading(item, heading);
    if (heading.empty()) return;
    item.insert(item.begin() + static_cast<long>(significant.back()) + 1,
                {Synthetic(TokenKind::Space, " "), Synthetic(TokenKind::Quoted, QuoteIdentifier(heading))});
  }

  // ---- FROM items, their aliases, and outer joins marked (+).

  struct Item {
    Nodes nodes;
    std::set<std::string> names;   // what qualifies its columns
    std::string table;             // SQLite table name, when it is one
    std::vector<Nodes> on;         // conditions of its outer join
    std::set<size_t> depends_on;   // items its join conditions name
    bool ansi = false;             // holds JOIN syntax of its own
  };

  void FromClause(Clause& from, Clause* where) {
    std::vector<Item> items;
    items.emplace_back();
    for (size_t i = 1; i < from.nodes.size(); ++i) {
      if (from.nodes[i].IsPunct(",")) {
        items.emplace_back();
        continue;
      }
      items.back().nodes.push_back(std::move(from.nodes[i]));
    }
    for (Item& item : items) DescribeItem(item);

    const bool outer = where && HasOuterMark(where->nodes);
    if (outer) OuterJoins(items, *where);

    Nodes rebuilt;
    rebuilt.push_back(std::move(from.nodes[0]));
    if (!outer) {
      for (size_t k = 0; k < items.size(); ++k) {
        if (k) rebuilt.push_back(Synthetic(TokenKind::Punct, ","));
        rebuilt.insert(rebuilt.end(), items[k].nodes.begin(), items[k].nodes.end());
      }
    } else {
      PlaceJoins(items, rebuilt);
    }
    from.nodes = std::move(rebuilt);
  }

  void DescribeItem(Item& item) {
    std::vector<size_t> significant;
    for (size_t i = 0; i < item.nodes.size(); ++i) {
      if (item.nodes[i].IsTrivia()) continue;
      if (item.nodes[i].IsWord("JOIN")) item.ansi = true;
      significant.push_back(i);
    }
    if (significant.empty()) throw EDatabaseError("ORA-00903: invalid table name");
    if (item.ansi) {
      AliasAnsiTables(item.nodes);
      return;
    }
    Node& head = item.nodes[significant[0]];
    if (significant.size() >= 2) {
      Node& alias = item.nodes[significant.back()];
      if (IsWordNode(alias)) item.names.insert(NameOf(alias.token.text));
      if (!head.group) item.table = head.token.text;
      return;
    }
    if (head.group) return;  // a derived table without alias
    item.table = head.token.text;
    item.names.insert(head.token.text);
    if (!head.token.bare_name.empty()) {
      item.names.insert(NameOf(head.token.bare_name));
      size_t after = significant[0] + 1;
      item.nodes.insert(item.nodes.begin() + static_cast<long>(after),
                        {Synthetic(TokenKind::Space, " "), Word(head.token.bare_name)});
    }
  }

  // Tables of an ANSI join list named SCHEMA.TABLE get the alias TABLE too.
  void AliasAnsiTables(Nodes& nodes) {
    bool table_expected = true;
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (node.IsTrivia()) continue;
      if (node.IsWord("JOIN")) {
        table_expected = true;
        continue;
      }
      if (table_expected && !node.group && !node.token.bare_name.empty()) {
        size_t next = NextSignificant(nodes, i + 1);
        bool aliased = next < nodes.size() && IsWordNode(nodes[next]) && !IsReserved(nodes[next]);
        if (!aliased) {
          nodes.insert(nodes.begin() + static_cast<long>(i) + 1,
                       {Synthetic(TokenKind::Space, " "), Word(node.token.bare_name)});
        }
      }
      table_expected = false;
    }
  }

  static bool HasOuterMark(const Nodes& nodes) {
    for (const Node& node : nodes) {
      if (!node.group && node.token.kind == TokenKind::OuterJoin) return true;
      if (node.group && !StartsWithSelect(node.kids) && HasOuterMark(node.kids)) return true;
    }
    return false;
  }

  // The conditions joined by AND at the top of a WHERE clause (BETWEEN's AND
  // excepted); a condition that is one parenthesised AND list is opened.
  static void Conjuncts(Nodes& nodes, std::vector<Nodes>& out) {
    Nodes current;
    bool between = false;
    auto flush = [&]() {
      size_t first = NextSignificant(current, 0);
      size_t count = 0;
      for (const Node& node : current) count += node.IsTrivia() ? 0 : 1;
      if (count == 1 && current[first].group && !StartsWithSelect(current[first].kids) &&
          HasTopLevelAnd(current[first].kids)) {
        Conjuncts(current[first].kids, out);
      } else if (count > 0) {
        out.push_back(std::move(current));
      }
      current.clear();
    };
    for (Node& node : nodes) {
      if (node.IsWord("BETWEEN")) between = true;
      if (node.IsWord("AND")) {
        if (between) {
          between = false;
        } else {
          flush();
          continue;
        }
      }
      current.push_back(std::move(node));
    }
    flush();
  }

  static bool HasTopLevelAnd(const Nodes& nodes) {
    bool between = false;
    for (const Node& node : nodes) {
      if (node.IsWord("OR")) return false;
      if (node.IsWord("BETWEEN")) between = true;
      if (node.IsWord("AND")) {
        if (!between) return true;
        between = false;
      }
    }
    return false;
  }

  static bool HasTopLevelOr(const Nodes& nodes) {
    for (const Node& node : nodes) {
      if (node.IsWord("OR")) return true;
      if (node.group && !StartsWithSelect(node.kids) && HasOuterMark(node.kids) && HasTopLevelOr(node.kids)) return true;
    }
    return false;
  }

  // The item a column reference names, or kNone.
  size_t ItemOf(std::vector<Item>& items, const std::string& reference) {
    auto [qualifier, column] = SplitQualifier(reference);
    if (!qualifier.empty()) {
      std::string name = NameOf(qualifier);
      for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].names.count(name)) return k;
      }
      return kNone;
    }
    std::string name = NameOf(column);
    if (items.size() == 1) return 0;
    size_t found = kNone;
    for (size_t k = 0; k < items.size(); ++k) {
      if (items[k].table.empty()) continue;
      std::vector<std::string> columns = ColumnsOf(items[k].table);
      if (std::find(columns.begin(), columns.end(), name) != columns.end()) {
        if (found != kNone) return kNone;  // ambiguous: let SQLite say so
        found = k;
      }
    }
    return found;
  }

  const std::vector<std::string>& ColumnsOf(const std::string& table) {
    auto found = columns_.find(table);
    if (found == columns_.end()) found = columns_.emplace(table, catalog_.Columns(table)).first;
    return found->second;
  }

  // Removes the (+) marks of a condition and collects what it names.
  void Mark(Nodes& nodes, std::vector<Item>& items, std::set<size_t>& marked, std::set<size_t>& named) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (node.group) {
        if (!StartsWithSelect(node.kids)) Mark(node.kids, items, marked, named);
        continue;
      }
      if (node.token.kind == TokenKind::OuterJoin) {
        size_t column = PrevSignificant(nodes, i);
        if (column == kNone || !IsWordNode(nodes[column]) || IsReserved(nodes[column])) {
          throw EDatabaseError("ORA-00936: missing expression before (+)");
        }
        size_t item = ItemOf(items, nodes[column].token.text);
        if (item == kNone) throw EDatabaseError("ORA-00904: " + nodes[column].token.text + ": invalid identifier");
        marked.insert(item);
        node = Synthetic(TokenKind::Space, "");
        continue;
      }
      if (node.token.kind == TokenKind::Word && !IsReserved(node)) {
        size_t next = NextOf(nodes, i);
        if (next != kNone && nodes[next].group) continue;  // a function
        size_t item = ItemOf(items, node.token.text);
        if (item != kNone) named.insert(item);
      }
    }
  }

  void OuterJoins(std::vector<Item>& items, Clause& where) {
    for (const Item& item : items) {
      if (item.ansi) Refuse("an outer join marked (+) beside JOIN syntax");
    }
    Nodes body(std::make_move_iterator(where.nodes.begin() + 1), std::make_move_iterator(where.nodes.end()));
    std::vector<Nodes> conjuncts;
    Conjuncts(body, conjuncts);
    Nodes remaining;
    for (Nodes& conjunct : conjuncts) {
      if (!HasOuterMark(conjunct)) {
        if (!remaining.empty()) {
          remaining.push_back(Synthetic(TokenKind::Space, " "));
          remaining.push_back(Word("AND"));
        }
        remaining.insert(remaining.end(), conjunct.begin(), conjunct.end());
        continue;
      }
      if (HasTopLevelOr(conjunct)) throw EDatabaseError("ORA-01719: outer join operator (+) not allowed in operand of OR or IN");
      std::set<size_t> marked, named;
      Mark(conjunct, items, marked, named);
      if (marked.size() != 1) throw EDatabaseError("ORA-01468: a predicate may reference only one outer-joined table");
      size_t optional = *marked.begin();
      named.erase(optional);
      items[optional].on.push_back(std::move(conjunct));
      items[optional].depends_on.insert(named.begin(), named.end());
    }
    // With every table outer-joined there is nothing to join to: the first
    // one's conditions are plain filters, as Oracle takes them.
    if (std::all_of(items.begin(), items.end(), [](const Item& item) { return !item.on.empty(); })) {
      if (items.size() > 1) throw EDatabaseError("ORA-01416: two tables cannot be outer-joined to each other");
      for (Nodes& condition : items[0].on) {
        if (!remaining.empty()) remaining.push_back(Word(" AND"));
        remaining.push_back(Synthetic(TokenKind::Space, " "));
        remaining.push_back(Group(std::move(condition)));
      }
      items[0].on.clear();
    }
    Nodes rebuilt;
    rebuilt.push_back(std::move(where.nodes[0]));
    if (!remaining.empty()) {
      rebuilt.push_back(Synthetic(TokenKind::Space, " "));
      rebuilt.insert(rebuilt.end(), remaining.begin(), remaining.end());
    }
    where.nodes = std::move(rebuilt);
  }

  // Required items keep their place, joined by commas; an outer-joined item
  // comes as soon as everything its conditions name is already placed.
  void PlaceJoins(std::vector<Item>& items, Nodes& out) {
    std::vector<bool> placed(items.size(), false);
    size_t placed_count = 0;
    auto place = [&](size_t k) {
      Item& item = items[k];
      if (item.on.empty()) {
        if (placed_count) out.push_back(Synthetic(TokenKind::Punct, ","));
        out.insert(out.end(), item.nodes.begin(), item.nodes.end());
      } else {
        out.push_back(Word(" LEFT JOIN"));
        out.insert(out.end(), item.nodes.begin(), item.nodes.end());
        out.push_back(Word(" ON"));
        for (size_t c = 0; c < item.on.size(); ++c) {
          if (c) out.push_back(Word(" AND"));
          out.push_back(Synthetic(TokenKind::Space, " "));
          out.push_back(Group(std::move(item.on[c])));
        }
        out.push_back(Synthetic(TokenKind::Space, " "));
      }
      placed[k] = true;
      ++placed_count;
    };
    auto ready = [&](size_t k) {
      if (items[k].on.empty()) return true;
      if (placed_count == 0) return false;
      for (size_t d : items[k].depends_on) {
        if (!placed[d]) return false;
      }
      return true;
    };
    while (placed_count < items.size()) {
      bool progress = false;
      // Keep the written order as far as the dependencies allow.
      for (size_t k = 0; k < items.size(); ++k) {
        if (placed[k] || !ready(k)) continue;
        place(k);
        progress = true;
        break;
      }
      if (!progress) throw EDatabaseError("ORA-01416: two tables cannot be outer-joined to each other");
    }
  }

  // ---- `||`: Oracle skips NULL operands, SQLite's concatenation yields NULL.

  // The operand that ends at `last` (inclusive): its first index.
  static size_t OperandStart(const Nodes& nodes, size_t last) {
    const Node& node = nodes[last];
    if (node.group) {
      size_t before = PrevSignificant(nodes, last);
      if (before != kNone && IsWordNode(nodes[before]) && !IsReserved(nodes[before])) return before;
      if (before != kNone && nodes[before].IsWord("OVER")) {
        size_t call = PrevSignificant(nodes, before);
        if (call != kNone && nodes[call].group) return OperandStart(nodes, call);
      }
      return last;
    }
    if (node.IsWord("END")) {
      int depth = 0;
      for (size_t i = last + 1; i-- > 0;) {
        if (nodes[i].IsWord("END")) ++depth;
        if (nodes[i].IsWord("CASE") && --depth == 0) return i;
      }
      throw EDatabaseError("ORA-00905: missing keyword CASE");
    }
    return last;
  }

  // The operand that starts at `first`: its last index.
  static size_t OperandEnd(const Nodes& nodes, size_t first) {
    const Node& node = nodes[first];
    if (node.IsWord("CASE")) {
      int depth = 0;
      for (size_t i = first; i < nodes.size(); ++i) {
        if (nodes[i].IsWord("CASE")) ++depth;
        if (nodes[i].IsWord("END") && --depth == 0) return i;
      }
      throw EDatabaseError("ORA-00905: missing keyword END");
    }
    size_t end = first;
    if (IsWordNode(node) && !IsReserved(node)) {
      size_t next = NextOf(nodes, first);
      if (next != kNone && nodes[next].group) end = next;
    }
    if (end != first || node.group) {
      size_t over = NextOf(nodes, end);
      if (over != kNone && nodes[over].IsWord("OVER")) {
        size_t window = NextOf(nodes, over);
        if (window != kNone && nodes[window].group) end = window;
      }
    }
    return end;
  }

  static bool IsOperand(const Node& node) {
    if (node.group) return true;
    switch (node.token.kind) {
      case TokenKind::Word:
        return !IsReserved(node) || node.IsWord("NULL") || node.IsWord("END") || node.IsWord("CASE");
      case TokenKind::Quoted:
      case TokenKind::String:
      case TokenKind::Number:
      case TokenKind::Param:
        return true;
      default:
        return false;
    }
  }

  static bool IsArithmetic(const Node& node, bool additive) {
    if (node.group || node.token.kind != TokenKind::Punct) return false;
    const std::string& op = node.token.text;
    return op == "*" || op == "/" || (additive && (op == "+" || op == "-"));
  }

  // Oracle gives || the precedence of + and -, SQLite a higher one: the left
  // operand takes in the sums and products before it, the right one only the
  // products after it (what follows applies to the whole concatenation).
  static size_t LeftOperandStart(const Nodes& nodes, size_t last) {
    size_t start = OperandStart(nodes, last);
    for (;;) {
      size_t op = PrevSignificant(nodes, start);
      if (op == kNone || !IsArithmetic(nodes[op], true)) return start;
      size_t before = PrevSignificant(nodes, op);
      if (before != kNone && IsOperand(nodes[before]) && !nodes[before].IsWord("CASE")) {
        start = OperandStart(nodes, before);
        continue;
      }
      // A sign in front of the operand.
      return nodes[op].token.text == "+" || nodes[op].token.text == "-" ? op : start;
    }
  }

  static size_t SignedOperandEnd(const Nodes& nodes, size_t first) {
    if (!nodes[first].group && (nodes[first].IsPunct("-") || nodes[first].IsPunct("+"))) {
      size_t operand = NextOf(nodes, first);
      if (operand == kNone || !IsOperand(nodes[operand])) throw EDatabaseError("ORA-00936: missing expression after ||");
      first = operand;
    }
    return OperandEnd(nodes, first);
  }

  static size_t RightOperandEnd(const Nodes& nodes, size_t first) {
    size_t end = SignedOperandEnd(nodes, first);
    for (;;) {
      size_t op = NextOf(nodes, end);
      if (op == kNone || !IsArithmetic(nodes[op], false)) return end;
      size_t next = NextOf(nodes, op);
      if (next == kNone) return end;
      end = SignedOperandEnd(nodes, next);
    }
  }

  void RewriteConcat(Nodes& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].group || nodes[i].token.kind != TokenKind::Concat) continue;
      size_t left_end = PrevSignificant(nodes, i);
      if (left_end == kNone || !IsOperand(nodes[left_end])) throw EDatabaseError("ORA-00936: missing expression before ||");
      size_t start = LeftOperandStart(nodes, left_end);
      std::vector<Nodes> operands;
      operands.emplace_back(nodes.begin() + static_cast<long>(start), nodes.begin() + static_cast<long>(left_end) + 1);
      size_t end = left_end;
      size_t op = i;
      while (op != kNone && op < nodes.size() && !nodes[op].group && nodes[op].token.kind == TokenKind::Concat) {
        size_t first = NextOf(nodes, op);
        if (first == kNone || !(IsOperand(nodes[first]) || nodes[first].IsPunct("-") || nodes[first].IsPunct("+"))) {
          throw EDatabaseError("ORA-00936: missing expression after ||");
        }
        end = RightOperandEnd(nodes, first);
        operands.emplace_back(nodes.begin() + static_cast<long>(first), nodes.begin() + static_cast<long>(end) + 1);
        op = NextOf(nodes, end);
      }
      // NULLIF(IFNULL(a,'') || IFNULL(b,'') ..., ''): Oracle's empty text is NULL.
      Nodes inner;
      for (size_t k = 0; k < operands.size(); ++k) {
        if (k) inner.push_back(Synthetic(TokenKind::Concat, "||"));
        Nodes args = std::move(operands[k]);
        args.push_back(Synthetic(TokenKind::Punct, ","));
        args.push_back(Synthetic(TokenKind::String, "''"));
        inner.push_back(Word("IFNULL"));
        inner.push_back(Group(std::move(args)));
      }
      inner.push_back(Synthetic(TokenKind::Punct, ","));
      inner.push_back(Synthetic(TokenKind::String, "''"));
      Nodes replacement;
      replacement.push_back(Word("NULLIF"));
      replacement.push_back(Group(std::move(inner)));
      nodes.erase(nodes.begin() + static_cast<long>(start), nodes.begin() + static_cast<long>(end) + 1);
      nodes.insert(nodes.begin() + static_cast<long>(start), replacement.begin(), replacement.end());
      i = start + 1;
    }
  }

  Catalog& catalog_;
  std::map<std::string, std::vector<std::string>> columns_;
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
  if (from > tokens.size()) return tokens.size();
  while (from < tokens.size() && tokens[from].IsTrivia()) ++from;
  return from;
}

bool IsBlank(const std::vector<Token>& tokens) { return FirstSignificant(tokens) == tokens.size(); }

class Translator {
 public:
  explicit Translator(Catalog& catalog) : catalog_(catalog) {}

  Translation Run(std::string_view text) {
    // SQLite would end the statement at a NUL and run only what comes before it.
    if (text.find('\0') != std::string_view::npos) throw EDatabaseError("ORA-00911: invalid character");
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
      if (next == piece.size()) throw EDatabaseError("ORA-00907: missing right parenthesis");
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
