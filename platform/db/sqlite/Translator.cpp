// Oracle to SQLite. The grammar (Grammar.cpp) first holds the statement to
// Oracle's, then three passes rewrite its tokens:
//  - the lexical pass resolves names (schema-qualified tables, package
//    routines, sequences, SYSDATE and USER), numbers the parameters, folds
//    unquoted identifiers to upper case and turns '' into NULL;
//  - the structural pass works on a tree of parenthesised groups, one query
//    level at a time: FROM items get the alias Oracle lets them be named by,
//    outer joins marked (+) become LEFT JOINs, HAVING moves after GROUP BY,
//    and result columns get Oracle's headings;
//  - the conversions pass (Conversions.cpp) writes Oracle's implicit type
//    conversions and exact division, and makes `||` NULL-safe.
// Whatever it does not understand it refuses with EDatabaseError; it never
// guesses a text that would run with another meaning.
#include "platform/db/sqlite/Translator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/db/sqlite/Conversions.h"
#include "platform/db/sqlite/Grammar.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/db/sqlite/SyntaxTree.h"
#include "platform/db/sqlite/Tokenizer.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

[[noreturn]] void Refuse(const std::string& what) {
  throw EDatabaseError("ORA-00900: invalid SQL statement: " + what + " is not supported");
}

// ---------------------------------------------------------------------------
// The lexical pass.

// Identifies the statement a sequence value belongs to: every mention of a
// sequence in one row of it shares one value (see ORA_NEXTVAL).
// `text_hash` is TextHash of the whole text, hashed once for all its statements.
uint64_t TextHash(std::string_view text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

uint64_t StatementToken(uint64_t text_hash, size_t index) {
  return ((text_hash ^ index) * 1099511628211ull) & 0x7fffffffffffffffull;
}

class LexicalPass {
 public:
  LexicalPass(Catalog& catalog, std::vector<std::string>& parameter_names,
              std::unordered_map<std::string, int>& parameter_numbers, uint64_t statement_token = 0)
      : catalog_(catalog),
        parameter_names_(parameter_names),
        parameter_numbers_(parameter_numbers),
        statement_token_(statement_token) {}

  // `call` marks a procedure call of a PL/SQL block: its leading name is a routine.
  std::vector<Token> Run(const std::vector<Token>& in, bool call) {
    in_ = &in;
    FindNextvals();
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
        case TokenKind::Number:
          if (!std::isfinite(std::strtod(token.text.c_str(), nullptr))) {
            throw EDatabaseError("ORA-01426: numeric overflow");
          }
          out.push_back(token);
          // Oracle ends a number where a letter begins: 0x10 is 0 named X10.
          if (i + 1 < in.size() && in[i + 1].kind == TokenKind::Word) out.push_back(MakeToken(TokenKind::Space, " "));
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
          for (size_t star = body.find("*/"); star != std::string::npos; star = body.find("*/", star + 3)) {
            body.replace(star, 2, "* /");
          }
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

  // The sequences this statement draws NEXTVAL from: their CURRVAL in the
  // same row is the same value, as Oracle has it.
  void FindNextvals() {
    const std::vector<Token>& in = *in_;
    for (size_t i = 2; i < in.size(); ++i) {
      if (!in[i].IsWord("NEXTVAL") || !in[i - 1].IsPunct(".")) continue;
      std::string name;
      for (size_t dot = i - 1; dot >= 1 && in[dot].IsPunct("."); dot -= 2) {
        const Token& part = in[dot - 1];
        if (part.kind != TokenKind::Word && part.kind != TokenKind::Quoted) break;
        const std::string spelled = part.kind == TokenKind::Quoted ? UnquoteIdentifier(part.text) : FoldIdentifier(part.text);
        name = name.empty() ? spelled : spelled + "." + name;
        if (dot < 3) break;
      }
      nextval_sequences_.insert(name);
    }
  }

  int ParameterNumber(std::string_view raw) {
    std::string name = FoldIdentifier(raw);
    auto [found, added] = parameter_numbers_.emplace(name, static_cast<int>(parameter_names_.size()) + 1);
    if (added) parameter_names_.push_back(std::move(name));
    return found->second;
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
      // A form the grammar rewrote keeps Oracle's spelling for the heading.
      original += token.original.empty() ? token.text : token.original;
      ++i;
      if (i + 1 < in.size() && in[i].IsPunct(".") &&
          (in[i + 1].kind == TokenKind::Word || in[i + 1].kind == TokenKind::Quoted)) {
        original += '.';
        ++i;
        continue;
      }
      break;
    }
    // SQLite's own tables and table-valued functions are nothing Oracle knows.
    for (const Part& part : parts) {
      if (part.name.rfind("SQLITE_", 0) == 0 || part.name.rfind("PRAGMA_", 0) == 0 ||
          part.name.rfind("sqlite_", 0) == 0 || part.name.rfind("pragma_", 0) == 0) {
        throw EDatabaseError("ORA-00942: table or view does not exist");
      }
    }
    const bool star_follows = i + 1 < in.size() && in[i].IsPunct(".") && in[i + 1].IsPunct("*");
    const size_t next = NextSignificant(i);
    const bool paren_follows = next < in.size() && in[next].IsPunct("(");
    const bool dot_before = !out.empty() && out.back().IsPunct(".");

    auto emit = [&](TokenKind kind, std::string text) {
      // SQLite reads a # as no part of a name (the grammar quoted the parts).
      if (kind == TokenKind::Word && text.find('#') != std::string::npos && text.find('"') == std::string::npos) {
        kind = TokenKind::Quoted;
        text = QuoteIdentifier(text);
      }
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
      // NEXTVAL, and CURRVAL beside a NEXTVAL of its sequence, name the
      // statement and the mention: one value per row for all mentions.
      const bool drawn = is_plain(last, "NEXTVAL") || nextval_sequences_.count(sequence);
      emit(TokenKind::Word, drawn ? "ORA_NEXTVAL" : "ORA_CURRVAL");
      out.back().original = parts[last].name;  // Oracle's heading: NEXTVAL
      out.push_back(MakeToken(TokenKind::Punct, "("));
      out.back().synthetic = true;
      out.push_back(MakeToken(TokenKind::String, QuoteText(sequence)));
      if (drawn) {
        out.push_back(MakeToken(TokenKind::Punct, ","));
        out.push_back(MakeToken(TokenKind::Number, std::to_string(statement_token_)));
        out.push_back(MakeToken(TokenKind::Punct, ","));
        out.push_back(MakeToken(TokenKind::Number, std::to_string(++mentions_)));
      }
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
        // A column called as a function: no routine of a package of that name.
        if (paren_follows) {
          std::string quoted;
          for (const Part& part : parts) quoted += (quoted.empty() ? "\"" : ".\"") + part.name + "\"";
          throw EDatabaseError("ORA-00904: " + quoted + ": invalid identifier");
        }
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
  std::unordered_map<std::string, int>& parameter_numbers_;  // name -> its ?N
  const std::vector<Token>* in_ = nullptr;
  uint64_t statement_token_;
  int mentions_ = 0;
  std::set<std::string> nextval_sequences_;
};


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
    } else if (nodes[first].IsWord("INSERT") || nodes[first].IsWord("CREATE")) {
      if (nodes[first].IsWord("CREATE")) QueryOutOfParentheses(nodes, first);
      const size_t into = NextSignificant(nodes, first + 1);
      if (into < nodes.size() && nodes[first].IsWord("INSERT")) AliasInsertTarget(nodes, NextSignificant(nodes, into + 1));
      // INSERT ... query, CREATE TABLE|VIEW ... AS query: the query is the tail of the statement.
      for (size_t i = first + 1; i < nodes.size(); ++i) {
        if (nodes[i].IsWord("SELECT") || nodes[i].IsWord("WITH")) {
          Nodes query(std::make_move_iterator(nodes.begin() + static_cast<long>(i)),
                      std::make_move_iterator(nodes.end()));
          nodes.erase(nodes.begin() + static_cast<long>(i), nodes.end());
          Walk(query);
          nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
          return;
        }
      }
    } else if (nodes[first].IsWord("ALTER")) {
      RenameInItsSchema(nodes, first);
    }
    Walk(nodes);
  }

 private:
  // ALTER TABLE S.T RENAME TO U: on Oracle the table stays in its schema,
  // S.U; SQLite's name of it carries the schema.
  static void RenameInItsSchema(Nodes& nodes, size_t first) {
    size_t at[5];
    at[0] = first;
    for (size_t k = 1; k < 5; ++k) {
      at[k] = NextSignificant(nodes, at[k - 1] + 1);
      if (at[k] >= nodes.size() || nodes[at[k]].group) return;
    }
    if (!nodes[at[1]].IsWord("TABLE") || !nodes[at[3]].IsWord("RENAME") || !nodes[at[4]].IsWord("TO")) return;
    const size_t new_name = NextSignificant(nodes, at[4] + 1);
    if (new_name >= nodes.size() || !IsWordNode(nodes[new_name])) return;
    const Token& table = nodes[at[2]].token;
    const std::string table_name = table.kind == TokenKind::Quoted ? UnquoteIdentifier(table.text) : table.text;
    const size_t schema_end = table_name.find("__");
    if (schema_end == std::string::npos || schema_end == 0) return;
    Token& renamed = nodes[new_name].token;
    const std::string schema = table_name.substr(0, schema_end + 2);
    if (renamed.kind == TokenKind::Quoted) {
      renamed.text = QuoteIdentifier(schema + UnquoteIdentifier(renamed.text));
    } else {
      renamed.text = schema + FoldIdentifier(renamed.text);
    }
  }

  // CREATE VIEW|TABLE ... AS (query): SQLite takes the query only without
  // its parentheses.
  static void QueryOutOfParentheses(Nodes& nodes, size_t first) {
    for (size_t as = NextSignificant(nodes, first + 1); as < nodes.size(); as = NextSignificant(nodes, as + 1)) {
      if (nodes[as].group || !nodes[as].IsWord("AS")) continue;
      for (;;) {
        const size_t body = NextSignificant(nodes, as + 1);
        if (body >= nodes.size() || !nodes[body].group || !StartsWithSelect(nodes[body].kids) ||
            NextSignificant(nodes, body + 1) != nodes.size()) {
          return;
        }
        Nodes query = std::move(nodes[body].kids);
        nodes.erase(nodes.begin() + static_cast<long>(body), nodes.end());
        nodes.push_back(Synthetic(TokenKind::Space, " "));
        nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
      }
    }
  }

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

  // The alias of INSERT's table, which SQLite takes after AS only.
  static void AliasInsertTarget(Nodes& nodes, size_t table) {
    if (table >= nodes.size() || nodes[table].group) return;
    const size_t next = NextSignificant(nodes, table + 1);
    if (next < nodes.size() && IsWordNode(nodes[next]) && !IsReserved(nodes[next])) {
      nodes.insert(nodes.begin() + static_cast<long>(next), {Word("AS"), Synthetic(TokenKind::Space, " ")});
    }
  }

  // Every query level in the statement, outside in.
  void Walk(Nodes& nodes) {
    if (StartsWithSelect(nodes)) Query(nodes);
    for (Node& node : nodes) {
      if (node.group) Walk(node.kids);
    }
    RewriteTrim(nodes);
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
      Nodes set(std::make_move_iterator(kids.begin()), std::make_move_iterator(from));
      Nodes text(std::make_move_iterator(from + 1), std::make_move_iterator(kids.end()));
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
        rewritten.insert(rewritten.end(), std::make_move_iterator(set.begin()), std::make_move_iterator(set.end()));
      }
      kids = std::move(rewritten);
    }
  }

  // A query, possibly a compound one: each branch on its own.
  void Query(Nodes& nodes) {
    size_t first = NextSignificant(nodes, 0);
    if (nodes[first].IsWord("WITH")) return WithQuery(nodes, first);
    if (!nodes[first].IsWord("SELECT")) return;
    Compound compound = SplitCompound(nodes);
    for (Nodes& branch : compound.branches) {
      if (StartsWithSelect(branch)) SimpleSelect(branch);
    }
    JoinCompound(compound, nodes);
  }

  // WITH q [(cols)] AS (query), ... SELECT ...: the named queries are groups
  // the walk reaches; the query after them is a query level like any other.
  void WithQuery(Nodes& nodes, size_t with) {
    size_t select = with + 1;
    while (select < nodes.size() && !nodes[select].IsWord("SELECT")) ++select;
    if (select == nodes.size()) return;
    Nodes query(std::make_move_iterator(nodes.begin() + static_cast<long>(select)), std::make_move_iterator(nodes.end()));
    nodes.erase(nodes.begin() + static_cast<long>(select), nodes.end());
    Query(query);
    nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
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
    if (Clause* group = Find(clauses, "GROUP")) NumbersAsConstants(group->nodes, false);
    if (Clause* order = Find(clauses, "ORDER")) NumbersAsConstants(order->nodes, true);
    // What the clauses left behind, before the clauses come back.
    Nodes().swap(nodes);
    size_t size = 0;
    for (const Clause& clause : clauses) size += clause.nodes.size() + 1;
    nodes.reserve(size);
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

  // Oracle reads ORDER BY 2 as the second column, but ORDER BY -1 or +2 and
  // every number of GROUP BY (also in parentheses) as a constant; SQLite
  // takes them all for positions. 0-1, 0+2 and 0+(2) are constants to both.
  static void NumbersAsConstants(Nodes& clause, bool order) {
    bool item_start = false;
    for (size_t i = 0; i < clause.size(); ++i) {
      if (clause[i].IsTrivia()) continue;
      if (clause[i].IsWord("BY") || clause[i].IsPunct(",")) {
        item_start = true;
        continue;
      }
      if (!item_start) continue;
      item_start = false;
      size_t number = i;
      while (number != kNone && (clause[number].IsPunct("-") || clause[number].IsPunct("+"))) number = NextOf(clause, number);
      if (number == kNone || (order && number == i)) continue;
      const Node* value = &clause[number];
      while (value->group && !value->call && NextSignificant(value->kids, 0) + 1 == value->kids.size()) {
        value = &value->kids[NextSignificant(value->kids, 0)];
      }
      if (value->group || value->token.kind != TokenKind::Number) continue;
      const size_t after = NextOf(clause, number);
      if (after != kNone && !clause[after].IsPunct(",") && !clause[after].IsWord("ASC") &&
          !clause[after].IsWord("DESC") && !clause[after].IsWord("NULLS")) {
        continue;
      }
      const bool signed_number = number != i;
      clause.insert(clause.begin() + static_cast<long>(i), Synthetic(TokenKind::Number, signed_number ? "0" : "0+"));
      ++i;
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
    Nodes result;
    // Room for the headings too, two nodes for each item at most.
    const auto items = std::count_if(nodes.begin(), nodes.end(), [](const Node& node) { return node.IsPunct(","); }) + 1;
    result.reserve(nodes.size() + 2 * static_cast<size_t>(items));
    result.insert(result.end(), std::make_move_iterator(nodes.begin()),
                  std::make_move_iterator(nodes.begin() + static_cast<long>(start)));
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
        rebuilt.insert(rebuilt.end(), std::make_move_iterator(items[k].nodes.begin()),
                       std::make_move_iterator(items[k].nodes.end()));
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

  // The items of a FROM list by the names that qualify their columns, and,
  // when first asked, by the columns of their tables: a statement of many
  // tables finds each reference at once.
  struct ItemIndex {
    std::vector<Item>& items;
    std::unordered_map<std::string, size_t> by_name;    // the first item of a name
    std::unordered_map<std::string, size_t> by_column;  // kNone: in several tables
    bool columns_known = false;
  };

  ItemIndex IndexItems(std::vector<Item>& items) {
    ItemIndex index{items, {}, {}, false};
    for (size_t k = 0; k < items.size(); ++k) {
      for (const std::string& name : items[k].names) index.by_name.emplace(name, k);
    }
    return index;
  }

  // The item a column reference names, or kNone.
  size_t ItemOf(ItemIndex& index, const std::string& reference) {
    auto [qualifier, column] = SplitQualifier(reference);
    if (!qualifier.empty()) {
      auto found = index.by_name.find(NameOf(qualifier));
      return found == index.by_name.end() ? kNone : found->second;
    }
    if (index.items.size() == 1) return 0;
    if (!index.columns_known) {
      index.columns_known = true;
      for (size_t k = 0; k < index.items.size(); ++k) {
        if (index.items[k].table.empty()) continue;
        for (const std::string& name : ColumnsOf(index.items[k].table)) {
          auto [at, added] = index.by_column.emplace(name, k);
          if (!added && at->second != k) at->second = kNone;  // ambiguous: let SQLite say so
        }
      }
    }
    auto found = index.by_column.find(NameOf(column));
    return found == index.by_column.end() ? kNone : found->second;
  }

  const std::vector<std::string>& ColumnsOf(const std::string& table) {
    auto found = columns_.find(table);
    if (found == columns_.end()) found = columns_.emplace(table, catalog_.Columns(table)).first;
    return found->second;
  }

  // Removes the (+) marks of a condition and collects what it names.
  void Mark(Nodes& nodes, ItemIndex& items, std::set<size_t>& marked, std::set<size_t>& named) {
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
    ItemIndex index = IndexItems(items);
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
      Mark(conjunct, index, marked, named);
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
        // Words of their own, so that the passes after this one see the join.
        for (const char* word : {"LEFT", "JOIN"}) {
          out.push_back(Synthetic(TokenKind::Space, " "));
          out.push_back(Word(word));
        }
        out.insert(out.end(), item.nodes.begin(), item.nodes.end());
        out.push_back(Synthetic(TokenKind::Space, " "));
        out.push_back(Word("ON"));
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
    size_t first_open = 0;  // every item before it is placed
    while (placed_count < items.size()) {
      bool progress = false;
      while (placed[first_open]) ++first_open;
      // Keep the written order as far as the dependencies allow.
      for (size_t k = first_open; k < items.size(); ++k) {
        if (placed[k] || !ready(k)) continue;
        place(k);
        progress = true;
        break;
      }
      if (!progress) throw EDatabaseError("ORA-01416: two tables cannot be outer-joined to each other");
    }
  }

  Catalog& catalog_;
  std::map<std::string, std::vector<std::string>> columns_;
};

// ---------------------------------------------------------------------------
// The built-ins' names. Every call of an Oracle built-in, and the LIKE
// operator, is written with the name the built-ins are registered under
// (ORA_UPPER, ORA_SUM, ORA_LIKE): a handle they are lent to keeps SQLite's
// functions and its owner's of Oracle's names as they were, also once they
// are taken back. Runs last, on what the other passes wrote.

// Whether the word before a name and its parentheses makes the name a
// table's. ON does only in CREATE INDEX i ON t (cols); after a join's ON
// stands a condition, whose calls are the built-ins'.
bool NamesATable(const Nodes& nodes, size_t before) {
  const Node& node = nodes[before];
  if (node.IsWord("ON")) {
    size_t word = NextSignificant(nodes, 0);
    if (word >= nodes.size() || !nodes[word].IsWord("CREATE")) return false;
    word = NextSignificant(nodes, word + 1);
    if (word < nodes.size() && nodes[word].IsWord("UNIQUE")) word = NextSignificant(nodes, word + 1);
    return word < nodes.size() && nodes[word].IsWord("INDEX");
  }
  for (const char* word : {"TABLE", "INTO", "VIEW", "INDEX", "REFERENCES", "UPDATE", "FROM", "JOIN", "KEY"}) {
    if (node.IsWord(word)) return true;
  }
  return false;
}

Nodes TakenNodes(Nodes& nodes, size_t first, size_t last) {
  return Nodes(std::make_move_iterator(nodes.begin() + static_cast<long>(first)),
               std::make_move_iterator(nodes.begin() + static_cast<long>(last) + 1));
}

// x [NOT] LIKE pattern [ESCAPE e] -> [NOT] ORA_LIKE(pattern, x[, e]), the
// arguments in the order of SQLite's like().
void WriteLikes(Nodes& nodes) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i].IsWord("LIKE")) continue;
    size_t x_last = PrevSignificant(nodes, i);
    const bool negated = x_last != kNone && nodes[x_last].IsWord("NOT");
    if (negated) x_last = PrevSignificant(nodes, x_last);
    const size_t pattern_first = NextOf(nodes, i);
    if (x_last == kNone || pattern_first == kNone) continue;  // the grammar lets none such through
    const size_t x_first = LeftOperandStart(nodes, x_last);
    size_t last = SignedOperandEnd(nodes, pattern_first);
    Nodes arguments = TakenNodes(nodes, pattern_first, last);
    arguments.push_back(Synthetic(TokenKind::Punct, ","));
    Nodes x = TakenNodes(nodes, x_first, x_last);
    arguments.insert(arguments.end(), std::make_move_iterator(x.begin()), std::make_move_iterator(x.end()));
    const size_t escape = NextOf(nodes, last);
    if (escape != kNone && nodes[escape].IsWord("ESCAPE")) {
      const size_t escape_first = NextOf(nodes, escape);
      if (escape_first == kNone) continue;
      const size_t escape_last = SignedOperandEnd(nodes, escape_first);
      arguments.push_back(Synthetic(TokenKind::Punct, ","));
      Nodes e = TakenNodes(nodes, escape_first, escape_last);
      arguments.insert(arguments.end(), std::make_move_iterator(e.begin()), std::make_move_iterator(e.end()));
      last = escape_last;
    }
    Nodes replacement;
    if (negated) replacement.push_back(Word("NOT"));
    replacement.push_back(CallNode(OracleBuiltinSqliteName("LIKE"), std::move(arguments), ValueType::Number));
    nodes.erase(nodes.begin() + static_cast<long>(x_first), nodes.begin() + static_cast<long>(last) + 1);
    nodes.insert(nodes.begin() + static_cast<long>(x_first), std::make_move_iterator(replacement.begin()),
                 std::make_move_iterator(replacement.end()));
    i = x_first + replacement.size() - 1;
  }
}

void WriteBuiltinNames(Nodes& nodes, int depth = 0) {
  if (depth > kMaxNesting) throw EDatabaseError("ORA-00900: invalid SQL statement: expression nested too deep");
  WriteLikes(nodes);
  for (size_t i = 0; i < nodes.size(); ++i) {
    Node& node = nodes[i];
    if (node.call) {
      if (const char* own = OracleBuiltinSqliteName(node.token.text)) node.token.text = own;
    } else if (!node.group && node.token.kind == TokenKind::Word) {
      const size_t next = NextOf(nodes, i);
      const size_t before = PrevSignificant(nodes, i);
      // Its arguments: a group, or one a pass wrote as a call without a name.
      if (next == kNone || !nodes[next].group || (nodes[next].call && !nodes[next].token.text.empty())) continue;
      if (before != kNone && (nodes[before].IsPunct(".") || NamesATable(nodes, before))) continue;
      if (const char* own = OracleBuiltinSqliteName(node.token.text)) node.token.text = own;
    }
    if (node.group) WriteBuiltinNames(node.kids, depth + 1);
  }
}

// ---------------------------------------------------------------------------
// Statements and PL/SQL blocks.

// Moves the tokens into the pieces.
std::vector<std::vector<Token>> SplitAt(std::vector<Token>& tokens, size_t begin, size_t end) {
  std::vector<std::vector<Token>> pieces(1);
  const bool whole = begin == 0 && end == tokens.size();
  if (whole && std::none_of(tokens.begin(), tokens.end(), [](const Token& token) { return token.IsPunct(";"); })) {
    pieces[0] = std::move(tokens);  // a statement without ';', as most are: nothing to move apart
    tokens.clear();
    return pieces;
  }
  int depth = 0;
  for (size_t i = begin; i < end; ++i) {
    Token& token = tokens[i];
    if (token.IsPunct("(")) ++depth;
    if (token.IsPunct(")")) --depth;
    if (depth == 0 && token.IsPunct(";")) {
      pieces.emplace_back();
      continue;
    }
    pieces.back().push_back(std::move(token));
  }
  return pieces;
}

size_t FirstSignificant(const std::vector<Token>& tokens, size_t from = 0) {
  if (from > tokens.size()) return tokens.size();
  while (from < tokens.size() && tokens[from].IsTrivia()) ++from;
  return from;
}

bool IsBlank(const std::vector<Token>& tokens) { return FirstSignificant(tokens) == tokens.size(); }

// Oracle's bounds of a text literal, in bytes: SQL's 4000, PL/SQL's 32767.
// Checked before any pass copies the statement's tokens.
void CheckLiteralLengths(const std::vector<Token>& tokens, bool block) {
  const size_t limit = block ? 32767 : 4000;
  for (const Token& token : tokens) {
    if (token.kind != TokenKind::String || token.text.size() <= limit + 2) continue;
    const size_t doubled = static_cast<size_t>(std::count(token.text.begin() + 1, token.text.end() - 1, '\'')) / 2;
    if (token.text.size() - 2 - doubled <= limit) continue;
    throw EDatabaseError(block ? "ORA-06550: PLS-00172: string literal too long"
                               : "ORA-01704: string literal too long");
  }
}

class Translator {
 public:
  explicit Translator(Catalog& catalog) : catalog_(catalog) {}

  Translation Run(std::string_view text) {
    text_ = text;
    // SQLite would end the statement at a NUL and run only what comes before it.
    if (text.find('\0') != std::string_view::npos) throw EDatabaseError("ORA-00911: invalid character");
    std::vector<Token> tokens = Tokenize(text);
    size_t first = FirstSignificant(tokens);
    if (first == tokens.size()) throw EDatabaseError("ORA-00900: invalid SQL statement");
    const bool block = tokens[first].IsWord("BEGIN") || tokens[first].IsWord("DECLARE");
    CheckLiteralLengths(tokens, block);
    if (block) {
      Block(tokens, first);
      result_.column_types.clear();
      result_.block = true;
    } else {
      std::vector<std::vector<Token>> pieces = SplitAt(tokens, 0, tokens.size());
      std::vector<Token>().swap(tokens);
      for (size_t k = 1; k < pieces.size(); ++k) {
        if (!IsBlank(pieces[k])) throw EDatabaseError("ORA-00911: invalid character");
      }
      if (CheckStatement(pieces[0], catalog_) == StatementKind::Statement) Plain(std::move(pieces[0]));
    }
    return std::move(result_);
  }

 private:
  void Block(std::vector<Token>& tokens, size_t begin) {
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
    for (std::vector<Token>& piece : SplitAt(tokens, begin + 1, end - 1)) {
      switch (CheckBlockStatement(piece, catalog_)) {
        case StatementKind::None:
          break;
        case StatementKind::Call:
          Call(piece);
          break;
        case StatementKind::Statement:
          Plain(std::move(piece));
          break;
      }
    }
  }

  // A procedure call of a block, as the grammar holds it: a name and its arguments.
  void Call(const std::vector<Token>& piece) {
    const std::vector<Token> written(piece.begin() + static_cast<long>(FirstSignificant(piece)), piece.end());
    std::vector<Token> call = LexicalPass(catalog_, result_.parameter_names, parameter_numbers_).Run(written, true);
    // The arguments' queries are queries like any other.
    size_t at = 0;
    Nodes tree = BuildTree(call, at, false);
    StructuralPass(catalog_).Statement(tree);
    WriteBuiltinNames(tree);
    std::string text = "SELECT ";
    Serialize(tree, text);
    result_.statements.push_back(std::move(text));
  }

  // A statement the grammar holds. Each stage frees what the one before
  // made: a long statement's copies cost more than the passes themselves.
  void Plain(std::vector<Token> tokens) {
    const size_t index = result_.statements.size();
    if (index == 0) text_hash_ = TextHash(text_);
    std::vector<Token> lexed =
        LexicalPass(catalog_, result_.parameter_names, parameter_numbers_, StatementToken(text_hash_, index))
            .Run(tokens, false);
    std::vector<Token>().swap(tokens);
    size_t i = 0;
    Nodes tree = BuildTree(lexed, i, false);
    std::vector<Token>().swap(lexed);
    StructuralPass(catalog_).Statement(tree);
    result_.column_types = ConvertImplicitly(tree, catalog_);
    WriteBuiltinNames(tree);
    std::string text;
    Serialize(tree, text);
    result_.statements.push_back(std::move(text));
  }

  Catalog& catalog_;
  std::string_view text_;
  uint64_t text_hash_ = 0;
  std::unordered_map<std::string, int> parameter_numbers_;
  Translation result_;
};

}  // namespace

Translation TranslateStatement(std::string_view oracle_text, Catalog& catalog) {
  return Translator(catalog).Run(oracle_text);
}

}  // namespace keldo::sqlite_dialect
