// The Oracle grammar, as a recursive-descent recogniser over the significant
// tokens of one statement. It is a whitelist: each level (statement, clause,
// condition, operator, operand) accepts only what Oracle's grammar has there,
// and the first token that fits nothing is refused with Oracle's code for
// that place (ORA-00900 for an unknown statement, 00933 for a stray token
// after a complete one, 00936 for a missing expression, 00907 for a missing
// parenthesis, 00920 for a missing relational operator, ...). Oracle forms
// that this stand-in has no translation for are refused as not supported.
//
// It builds a small tree of the expressions it met and, once the statement
// is read, types them bottom-up against the catalog's declared column types:
// Oracle refuses date + date, a date in a product, a negated date and the sum
// of dates, and so does the recogniser (ORA-00975, ORA-00932).
//
// Nesting (parentheses, CASE, subqueries) is bounded, and so is the depth of
// the tree SQLite would build of one expression: beyond that the statement is
// refused before anything else walks it. Everything here is one pass over
// the tokens and one over the tree.
#include "platform/db/sqlite/Grammar.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/db/sqlite/SyntaxTree.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw EDatabaseError(message); }
[[noreturn]] void Unsupported(const std::string& what) {
  throw EDatabaseError("ORA-00900: invalid SQL statement: " + what + " is not supported");
}
[[noreturn]] void TooDeep() { throw EDatabaseError("ORA-00900: invalid SQL statement: expression nested too deep"); }

// The depth of the tree SQLite builds of one expression is bounded (1000);
// the translation adds a few levels of its own (conversions).
constexpr int kMaxExpressionDepth = 900;

// Oracle's reserved words: never a name unless quoted.
bool IsOracleReserved(const std::string& folded) {
  static const std::set<std::string, std::less<>> kReserved = {
      "ACCESS",  "ADD",      "ALL",       "ALTER",    "AND",      "ANY",       "AS",       "ASC",      "AUDIT",
      "BETWEEN", "BY",       "CHAR",      "CHECK",    "CLUSTER",  "COLUMN",    "COMMENT",  "COMPRESS", "CONNECT",
      "CREATE",  "CURRENT",  "DATE",      "DECIMAL",  "DEFAULT",  "DELETE",    "DESC",     "DISTINCT", "DROP",
      "ELSE",    "EXCLUSIVE", "EXISTS",   "FILE",     "FLOAT",    "FOR",       "FROM",     "GRANT",    "GROUP",
      "HAVING",  "IDENTIFIED", "IMMEDIATE", "IN",     "INCREMENT", "INDEX",    "INITIAL",  "INSERT",   "INTEGER",
      "INTERSECT", "INTO",   "IS",        "LEVEL",    "LIKE",     "LOCK",      "LONG",     "MAXEXTENTS", "MINUS",
      "MLSLABEL", "MODE",    "MODIFY",    "NOAUDIT",  "NOCOMPRESS", "NOT",     "NOWAIT",   "NULL",     "NUMBER",
      "OF",      "OFFLINE",  "ON",        "ONLINE",   "OPTION",   "OR",        "ORDER",    "PCTFREE",  "PRIOR",
      "PRIVILEGES", "PUBLIC", "RAW",      "RENAME",   "RESOURCE", "REVOKE",    "ROW",      "ROWID",    "ROWNUM",
      "ROWS",    "SELECT",   "SESSION",   "SET",      "SHARE",    "SIZE",      "SMALLINT", "START",    "SUCCESSFUL",
      "SYNONYM", "SYSDATE",  "TABLE",     "THEN",     "TO",       "TRIGGER",   "UID",      "UNION",    "UNIQUE",
      "UPDATE",  "USER",     "VALIDATE",  "VALUES",   "VARCHAR",  "VARCHAR2",  "VIEW",     "WHENEVER", "WHERE",
      "WITH"};
  return kReserved.count(folded) != 0;
}

// Words that continue a FROM list or a query after a table, never its alias.
bool IsJoinWord(const std::string& folded) {
  return folded == "JOIN" || folded == "INNER" || folded == "LEFT" || folded == "RIGHT" || folded == "FULL" ||
         folded == "CROSS" || folded == "NATURAL" || folded == "OUTER";
}

// The built-in functions the stand-in has (OracleBuiltins) and those SQLite
// gives Oracle's results for, with Oracle's argument counts.
struct Function {
  int min;
  int max;
  bool aggregate;   // may take DISTINCT and an OVER window
  bool analytic;    // needs an OVER window
  ValueType result;  // Unset: from the arguments
};

const Function* FindFunction(const std::string& folded) {
  constexpr ValueType N = ValueType::Number, D = ValueType::Date, T = ValueType::Text, A = ValueType::Unset;
  static const std::unordered_map<std::string, Function> kFunctions = {
      {"NVL", {2, 2, false, false, A}},          {"DECODE", {3, 255, false, false, A}},
      {"TRUNC", {1, 2, false, false, A}},        {"ROUND", {1, 2, false, false, A}},
      {"ADD_MONTHS", {2, 2, false, false, D}},   {"LAST_DAY", {1, 1, false, false, D}},
      {"TO_CHAR", {1, 3, false, false, T}},      {"TO_DATE", {1, 3, false, false, D}},
      {"TO_NUMBER", {1, 3, false, false, N}},    {"SUBSTR", {2, 3, false, false, T}},
      {"INSTR", {2, 4, false, false, N}},        {"LPAD", {2, 3, false, false, T}},
      {"RPAD", {2, 3, false, false, T}},         {"UPPER", {1, 1, false, false, T}},
      {"LOWER", {1, 1, false, false, T}},        {"TRIM", {1, 1, false, false, T}},
      {"LTRIM", {1, 2, false, false, T}},        {"RTRIM", {1, 2, false, false, T}},
      {"LENGTH", {1, 1, false, false, N}},       {"REPLACE", {2, 3, false, false, T}},
      {"CONCAT", {2, 2, false, false, T}},       {"GREATEST", {1, 255, false, false, A}},
      {"LEAST", {1, 255, false, false, A}},      {"MOD", {2, 2, false, false, N}},
      {"ABS", {1, 1, false, false, N}},          {"CEIL", {1, 1, false, false, N}},
      {"FLOOR", {1, 1, false, false, N}},        {"SIGN", {1, 1, false, false, N}},
      {"SUM", {1, 1, true, false, N}},           {"COUNT", {1, 1, true, false, N}},
      {"AVG", {1, 1, true, false, N}},           {"MIN", {1, 1, true, false, A}},
      {"MAX", {1, 1, true, false, A}},           {"COALESCE", {2, 255, false, false, A}},
      {"NULLIF", {2, 2, false, false, A}},       {"CAST", {1, 1, false, false, A}},
      {"POWER", {2, 2, false, false, N}},        {"SQRT", {1, 1, false, false, N}},
      {"EXP", {1, 1, false, false, N}},          {"LN", {1, 1, false, false, N}},
      {"ROW_NUMBER", {0, 0, false, true, N}},    {"RANK", {0, 0, false, true, N}},
      {"DENSE_RANK", {0, 0, false, true, N}},    {"CUME_DIST", {0, 0, false, true, N}},
      {"PERCENT_RANK", {0, 0, false, true, N}},  {"NTILE", {1, 1, false, true, N}},
      {"LAG", {1, 3, false, true, A}},           {"LEAD", {1, 3, false, true, A}},
      {"FIRST_VALUE", {1, 1, false, true, A}},   {"LAST_VALUE", {1, 1, false, true, A}},
  };
  auto found = kFunctions.find(folded);
  return found == kFunctions.end() ? nullptr : &found->second;
}

// What a built-in wants of each argument, by position: 'N' a number (a date
// there is refused), 'D' a date (a number there is refused), '.' whatever
// Oracle converts or the function itself tells apart (a text, TRUNC's
// first). A text is converted to either; a bound value goes anywhere.
const char* ArgumentTypes(const std::string& folded) {
  static const std::unordered_map<std::string, const char*> kArguments = {
      {"ADD_MONTHS", "DN"}, {"LAST_DAY", "D"}, {"SUBSTR", ".NN"}, {"INSTR", "..NN"}, {"LPAD", ".N"},
      {"RPAD", ".N"},       {"MOD", "NN"},     {"ABS", "N"},      {"CEIL", "N"},     {"FLOOR", "N"},
      {"SIGN", "N"},        {"SUM", "N"},      {"AVG", "N"},      {"POWER", "NN"},   {"SQRT", "N"},
      {"EXP", "N"},         {"LN", "N"},       {"NTILE", "N"},    {"LAG", ".N"},     {"LEAD", ".N"},
  };
  auto found = kArguments.find(folded);
  return found == kArguments.end() ? "" : found->second;
}

bool IsOraclePunctuation(std::string_view text) {
  static constexpr std::string_view kAllowed[] = {"(", ")", ",", ".", "+", "-", "*", "/", "=", "<", ">", "<=",
                                                  ">=", "<>", "!=", "^=", ";", ":=", "=>", "**", ".."};
  return std::find(std::begin(kAllowed), std::end(kAllowed), text) != std::end(kAllowed);
}

bool IsName(const Token& token) { return token.kind == TokenKind::Word || token.kind == TokenKind::Quoted; }

// ---------------------------------------------------------------------------
// The tree of expressions, for typing once the scopes are known.

enum class Kind : uint8_t { Value, Column, Call, Negative, Binary, Case, Subquery };

struct Expr {
  Kind kind = Kind::Value;
  char op = 0;                           // of a Binary: + - * / |
  ValueType type = ValueType::Unknown;   // of a Value; of anything once typed
  bool typed = false;
  int first = -1;                        // children, linked by next
  int next = -1;
  int block = -1;                        // of a Column: its query block; of a Subquery: the subquery's
  std::string name;                      // a column's or function's name, folded
  std::string qualifier;
};

struct Source {
  std::vector<std::string> names;  // that qualify its columns
  std::string table;               // SQLite's name of a table or view
  int derived = -1;                // a derived table's query block
};

struct SelectItem {
  int expr = -1;
  std::string name;
  int star = -2;  // -1: `*`; 0: `name.*`, the source `name` qualifies; -2: an expression
};

// A table's or query's columns, and their types by name (the first of a name).
struct ColumnSet {
  std::vector<std::pair<std::string, ValueType>> list;
  std::unordered_map<std::string, ValueType> by_name;

  void Add(const std::string& name, ValueType type) {
    list.emplace_back(name, type);
    by_name.emplace(name, type);
  }
};

struct QueryBlock {
  int outer = -1;
  std::vector<Source> sources;
  std::vector<SelectItem> items;
  std::vector<int> roots;  // every expression of the block, to type
  ColumnSet columns;
  bool columns_known = false;
  bool outer_joined = false;  // a column of it marked (+), or an outer JOIN in its FROM
  // The sources each name qualifies, in order; made when first asked.
  std::unordered_map<std::string, std::vector<size_t>> qualified;
  bool qualified_known = false;
};

// An item of an ORDER BY: the expression, its query block, the token it
// (or its ASC or DESC) ends with.
struct OrderItem {
  int expr;
  int block;
  size_t last;
  bool descending;
};

// What a condition-or-expression parse met.
struct Operand {
  int expr = -1;
  int depth = 1;
  bool condition = false;  // a condition (in parentheses)
  bool tuple = false;      // a parenthesised list of expressions
};

class Parser {
 public:
  Parser(std::vector<Token>& tokens, Catalog& catalog) : tokens_(tokens), catalog_(catalog) {
    sig_.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      if (token.IsTrivia()) continue;
      if (token.kind == TokenKind::Punct && !IsOraclePunctuation(token.text)) {
        Fail("ORA-00911: invalid character " + token.text);
      }
      sig_.push_back(i);
    }
  }

  StatementKind Statement() {
    if (AtEnd()) Fail("ORA-00900: invalid SQL statement");
    StatementKind kind = StatementKind::Statement;
    const std::string head = HeadWord();
    if (head == "SELECT" || head == "WITH" || Punct("(")) {
      Query(-1);
    } else if (head == "INSERT") {
      Insert();
    } else if (head == "UPDATE") {
      Update();
    } else if (head == "DELETE") {
      Delete();
    } else if (head == "SET") {
      SetRole();
      kind = StatementKind::None;
    } else if (head == "COMMIT" || head == "ROLLBACK" || head == "SAVEPOINT") {
      Transaction(head);
    } else if (head == "CREATE") {
      Create();
    } else if (head == "DROP") {
      Drop();
    } else if (head == "ALTER") {
      Alter();
    } else if (head == "MERGE" || head == "TRUNCATE" || head == "CALL" || head == "LOCK" || head == "GRANT" ||
               head == "REVOKE" || head == "COMMENT") {
      Unsupported(head);
    } else {
      Fail("ORA-00900: invalid SQL statement");
    }
    End();
    return kind;
  }

  StatementKind BlockStatement() {
    if (AtEnd()) return StatementKind::None;
    const std::string head = HeadWord();
    if (head == "NULL" && sig_.size() == 1) return StatementKind::None;
    if (head == "INSERT" || head == "UPDATE" || head == "DELETE" || head == "COMMIT" || head == "ROLLBACK" ||
        head == "SAVEPOINT") {
      return Statement();
    }
    if (head == "SELECT" || head == "WITH") {
      Fail("ORA-06550: PLS-00428: an INTO clause is expected in this SELECT statement");
    }
    static const std::set<std::string, std::less<>> kControl = {
        "IF",   "LOOP",   "FOR",   "WHILE", "DECLARE", "BEGIN", "EXCEPTION", "RAISE", "RETURN",
        "GOTO", "EXECUTE", "EXIT", "OPEN",  "FETCH",   "CLOSE", "CASE",      "CONTINUE"};
    if (kControl.count(head)) Unsupported("the PL/SQL statement " + head);
    if (!IsName(Peek())) Unsupported("the PL/SQL statement \"" + Peek().text + "\"");
    // A procedure: a name, possibly dotted, and its arguments.
    const int block = NewBlock(-1);
    DottedName(4);
    if (Punct("(")) {
      Take();
      Nesting nesting(*this);
      if (!Punct(")")) {
        List([&] {
          if (Peek(1).IsPunct("=>")) Unsupported("a call with named arguments");
          Root(block, Value(block));
        });
      }
      Expect(")", "ORA-00907: missing right parenthesis");
    }
    if (!AtEnd()) Unsupported("a PL/SQL statement other than a call (\"" + Peek().text + "\")");
    return StatementKind::Call;
  }

  // Types every expression met, then writes the marks the passes need.
  void Finish() {
    for (size_t b = 0; b < blocks_.size(); ++b) {
      for (size_t k = 0; k < blocks_[b].roots.size(); ++k) TypeOf(blocks_[b].roots[k]);
    }
    CheckTypes();
    NullsInOrder();
    if (insertions_.empty()) return;
    // Each place's insertion in token order, whichever was read first.
    std::stable_sort(insertions_.begin(), insertions_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Token> rewritten;
    rewritten.reserve(tokens_.size() + 6 * insertions_.size());
    size_t next = 0;
    for (size_t i = 0; i < tokens_.size(); ++i) {
      if (next < insertions_.size() && insertions_[next].first == i) {
        for (Token& token : insertions_[next].second) rewritten.push_back(std::move(token));
        ++next;
      } else {
        rewritten.push_back(std::move(tokens_[i]));
      }
    }
    tokens_ = std::move(rewritten);
  }

 private:
  // ---- tokens

  const Token& Peek(size_t ahead = 0) const {
    static const Token kEnd{TokenKind::Space, "", {}, {}};
    return pos_ + ahead < sig_.size() ? tokens_[sig_[pos_ + ahead]] : kEnd;
  }
  Token& Current() { return tokens_[sig_[pos_]]; }
  size_t Index() const { return sig_[pos_]; }
  bool AtEnd() const { return pos_ >= sig_.size(); }
  // A dot that joins the name before it to a name after it, without blanks
  // (as the lexical pass reads dotted names).
  bool DotJoins() const {
    return Punct(".") && IsName(Peek(1)) && pos_ > 0 && sig_[pos_] == sig_[pos_ - 1] + 1 &&
           sig_[pos_ + 1] == sig_[pos_] + 1;
  }
  bool Word(std::string_view word, size_t ahead = 0) const { return Peek(ahead).IsWord(word); }
  bool Punct(std::string_view punct, size_t ahead = 0) const { return Peek(ahead).IsPunct(punct); }
  void Take() { ++pos_; }
  bool Accept(std::string_view word) {
    if (!Word(word)) return false;
    Take();
    return true;
  }
  void Expect(std::string_view punct, const char* error) {
    if (!Punct(punct)) Fail(error);
    Take();
  }
  void ExpectWord(std::string_view word, const char* error) {
    if (!Word(word)) Fail(error);
    Take();
  }
  std::string HeadWord() const { return Peek().kind == TokenKind::Word ? FoldIdentifier(Peek().text) : ""; }
  void End() {
    if (!AtEnd()) Fail("ORA-00933: SQL command not properly ended");
  }

  struct Nesting {
    explicit Nesting(Parser& parser) : parser(parser) {
      if (++parser.nesting_ > kMaxNesting) TooDeep();
    }
    ~Nesting() { --parser.nesting_; }
    Parser& parser;
  };

  // A name of a table, column, alias: a word that is no reserved word of
  // Oracle's, or a quoted one. One SQLite would read as its own keyword
  // (CURRENT_TIME, KEY, TRUE) or not as one word (a # inside) goes to it
  // quoted, so that it stays a name.
  bool AtName() const {
    const Token& token = Peek();
    if (token.kind == TokenKind::Quoted) return true;
    return token.kind == TokenKind::Word && !IsOracleReserved(FoldIdentifier(token.text));
  }
  std::string Name() {
    Token& token = Current();
    std::string folded = token.kind == TokenKind::Quoted ? UnquoteIdentifier(token.text) : FoldIdentifier(token.text);
    if (token.kind == TokenKind::Word &&
        (sqlite3_keyword_check(folded.c_str(), static_cast<int>(folded.size())) || folded == "TRUE" ||
         folded == "FALSE" || folded.find('#') != std::string::npos)) {
      token.original = token.text;
      token.kind = TokenKind::Quoted;
      token.text = QuoteIdentifier(folded);
    }
    Take();
    return folded;
  }
  std::string ExpectName(const char* error) {
    if (!AtName()) Fail(error);
    return Name();
  }
  // name[.name...] of at most `parts` parts.
  std::vector<std::string> DottedName(size_t parts) {
    std::vector<std::string> names{ExpectName("ORA-00903: invalid table name")};
    while (DotJoins()) {
      Take();
      names.push_back(Name());
    }
    if (names.size() > parts) Fail("ORA-00904: invalid identifier");
    return names;
  }
  // An alias where one may stand (Oracle takes no AS before a table's).
  std::string Alias(bool as_allowed) {
    if (as_allowed && Accept("AS")) return ExpectName("ORA-00923: FROM keyword not found where expected");
    if (AtName() && !(Peek().kind == TokenKind::Word && IsJoinWord(FoldIdentifier(Peek().text)))) return Name();
    return "";
  }

  // ---- the tree

  int NewExpr(Kind kind, ValueType type = ValueType::Unknown) {
    exprs_.emplace_back();
    exprs_.back().kind = kind;
    exprs_.back().type = type;
    return static_cast<int>(exprs_.size()) - 1;
  }
  void Link(int parent, const std::vector<int>& kids) {
    for (size_t k = kids.size(); k-- > 0;) {
      exprs_[kids[k]].next = exprs_[parent].first;
      exprs_[parent].first = kids[k];
    }
  }
  int NewBlock(int outer) {
    blocks_.emplace_back();
    blocks_.back().outer = outer;
    return static_cast<int>(blocks_.size()) - 1;
  }
  void Root(int block, const Operand& operand) {
    if (operand.expr >= 0) blocks_[block].roots.push_back(operand.expr);
  }
  static int Deeper(int depth) {
    if (depth > kMaxExpressionDepth) TooDeep();
    return depth;
  }

  // ---- queries

  // A query, possibly compound, with its ORDER BY; answers its first block.
  int Query(int outer) {
    Nesting nesting(*this);
    if (Word("WITH")) With(outer);
    if (Punct("(")) {
      Take();
      const int block = Query(outer);
      Expect(")", "ORA-00907: missing right parenthesis");
      if (Word("UNION") || Word("INTERSECT") || Word("MINUS")) Unsupported("a query in parentheses before UNION");
      OrderBy(block);
      return block;
    }
    const int first = Select(outer);
    while (Word("UNION") || Word("INTERSECT") || Word("MINUS")) {
      const bool union_word = Word("UNION");
      Take();
      if (union_word) Accept("ALL");
      if (Punct("(")) Unsupported("a query in parentheses after UNION");
      if (!Word("SELECT")) Fail("ORA-00928: missing SELECT keyword");
      branches_.emplace_back(first, Select(outer));
    }
    OrderBy(first);
    if (Word("FOR") && Word("UPDATE", 1)) Unsupported("FOR UPDATE");
    if (Word("FETCH") || Word("OFFSET")) Unsupported("FETCH and OFFSET");
    return first;
  }

  void With(int outer) {
    Take();
    List([&] {
      const std::string name = ExpectName("ORA-00903: invalid table name");
      if (Punct("(")) NameList();
      ExpectWord("AS", "ORA-00905: missing keyword");
      Expect("(", "ORA-00906: missing left parenthesis");
      with_queries_[name] = Query(outer);
      Expect(")", "ORA-00907: missing right parenthesis");
    });
    if (!Word("SELECT")) Fail("ORA-00928: missing SELECT keyword");
  }

  int Select(int outer) {
    ExpectWord("SELECT", "ORA-00928: missing SELECT keyword");
    const int block = NewBlock(outer);
    if (Word("DISTINCT") || Word("UNIQUE") || Word("ALL")) Take();
    SelectList(block);
    if (!Word("FROM")) Fail("ORA-00923: FROM keyword not found where expected");
    Take();
    FromList(block);
    if (Accept("WHERE")) {
      const bool outer_join = outer_join_allowed_;
      outer_join_allowed_ = true;
      Root(block, Condition(block));
      outer_join_allowed_ = outer_join;
    }
    if (Word("CONNECT") || (Word("START") && Word("WITH", 1))) Unsupported("CONNECT BY");
    bool grouped = false, having = false;
    for (;;) {
      if (!grouped && Word("GROUP") && Word("BY", 1)) {
        Take();
        Take();
        ValueList(block);
        grouped = true;
      } else if (!having && Accept("HAVING")) {
        Root(block, Condition(block));
        having = true;
      } else {
        break;
      }
    }
    if (Word("CONNECT") || (Word("START") && Word("WITH", 1))) Unsupported("CONNECT BY");
    return block;
  }

  void SelectList(int block) {
    QueryBlock& query = blocks_[block];
    if (Punct("*")) {
      Take();
      query.items.push_back(SelectItem{-1, "", -1});
      if (Punct(",")) Fail("ORA-00923: FROM keyword not found where expected");
      return;
    }
    List([&] {
      // name.* and schema.table.*
      size_t ahead = 0;
      while (IsName(Peek(ahead)) && Punct(".", ahead + 1) && sig_[pos_ + ahead + 1] == sig_[pos_ + ahead] + 1) ahead += 2;
      if (ahead > 0 && Punct("*", ahead)) {
        std::vector<std::string> names;
        for (size_t k = 0; k < ahead; k += 2) names.push_back(Name()), Take();
        // Two names before the star are a schema's table; alias.column.* is no name Oracle has.
        if (names.size() > 2 || (names.size() == 2 && !catalog_.IsSchema(names[0]))) {
          std::string spelled;
          for (const std::string& name : names) spelled += (spelled.empty() ? "\"" : ".\"") + name + "\"";
          Fail("ORA-00904: " + spelled + ": invalid identifier");
        }
        Take();
        blocks_[block].items.push_back(SelectItem{-1, names.back(), 0});
      } else {
        if (Punct("*")) Fail("ORA-00936: missing expression");
        const Operand operand = Value(block);
        Root(block, operand);
        std::string alias = Alias(true);
        if (alias.empty() && exprs_[operand.expr].kind == Kind::Column) alias = exprs_[operand.expr].name;
        blocks_[block].items.push_back(SelectItem{operand.expr, alias, -2});
      }
    });
  }

  void FromList(int block) {
    List([&] {
      TableReference(block);
      for (;;) {
        if (Word("JOIN") || Word("INNER") || Word("LEFT") || Word("RIGHT") || Word("FULL")) {
          JoinedTable(block);
          if (Accept("ON")) {
            Root(block, Condition(block));
          } else if (Accept("USING")) {
            NameList();
          } else {
            Fail("ORA-00905: missing keyword");
          }
        } else if (Word("CROSS") || Word("NATURAL")) {
          Take();
          JoinedTable(block);
        } else {
          break;
        }
      }
    });
  }

  // [INNER | {LEFT | RIGHT | FULL} [OUTER]] JOIN table: an outer kind marks
  // the block as outer joined.
  void JoinedTable(int block) {
    if (Word("INNER") || Word("LEFT") || Word("RIGHT") || Word("FULL")) {
      const bool outer_ok = !Word("INNER");
      Take();
      if (outer_ok) Accept("OUTER");
      blocks_[block].outer_joined = blocks_[block].outer_joined || outer_ok;
    }
    ExpectWord("JOIN", "ORA-00905: missing keyword");
    TableReference(block);
  }

  void TableReference(int block) {
    Source source;
    if (Punct("(")) {
      Take();
      if (!Word("SELECT") && !Word("WITH") && !Punct("(")) Fail("ORA-00903: invalid table name");
      source.derived = Query(block);
      Expect(")", "ORA-00907: missing right parenthesis");
    } else {
      if (!AtName()) Fail("ORA-00903: invalid table name");
      const std::vector<std::string> names = DottedName(2);
      source.table = TableName(names);
      source.names.push_back(names.back());
      source.names.push_back(source.table);
      if (names.size() == 1) {
        auto with = with_queries_.find(names[0]);
        if (with != with_queries_.end()) source.derived = with->second;
      }
    }
    const std::string alias = Alias(false);
    if (!alias.empty()) source.names = {alias};
    blocks_[block].sources.push_back(std::move(source));
  }

  std::string TableName(const std::vector<std::string>& names) {
    if (names.size() == 2 && catalog_.IsSchema(names[0])) return names[0] + "__" + names[1];
    return names.back();
  }

  void OrderBy(int block) {
    if (!(Word("ORDER") && Word("BY", 1))) return;
    Take();
    Take();
    OrderItems(block);
  }

  // Oracle sorts NULLs after every value ascending and before them
  // descending, SQLite the other way: an item without NULLS FIRST or LAST
  // gets Oracle's, once the statement is typed (see NullsInOrder).
  void OrderItems(int block) {
    List([&] {
      const Operand item = Value(block);
      Root(block, item);
      OrderItem order{item.expr, block, sig_[pos_ - 1], false};
      if (Word("ASC") || Word("DESC")) {
        order.descending = Word("DESC");
        order.last = Index();
        Take();
      }
      if (Accept("NULLS")) {
        if (!Accept("FIRST") && !Accept("LAST")) Fail("ORA-00905: missing keyword");
        return;
      }
      order_items_.push_back(order);
    });
  }

  void ValueList(int block) {
    List([&] { Root(block, Value(block)); });
  }

  // ---- DML

  // The table an INSERT, UPDATE or DELETE writes, with its alias.
  void Target(int block) {
    if (Punct("(")) Unsupported("writing through a subquery");
    if (!AtName()) Fail("ORA-00903: invalid table name");
    const std::vector<std::string> names = DottedName(2);
    Source source;
    source.table = TableName(names);
    source.names = {names.back(), source.table};
    const std::string alias = Alias(false);
    if (!alias.empty()) source.names.push_back(alias);
    blocks_[block].sources.push_back(std::move(source));
  }

  void Insert() {
    Take();
    if (!Accept("INTO")) Fail("ORA-00925: missing INTO keyword");
    const int block = NewBlock(-1);
    Target(block);
    int columns = -1;
    if (Punct("(") && !Word("SELECT", 1) && !Word("WITH", 1)) {
      Take();
      columns = List([&] { SetColumn(); });
      Expect(")", "ORA-00907: missing right parenthesis");
    }
    int values = -1;
    if (Accept("VALUES")) {
      Expect("(", "ORA-00906: missing left parenthesis");
      values = List([&] { Root(block, Value(block)); });
      Expect(")", "ORA-00907: missing right parenthesis");
    } else if (Word("SELECT") || Word("WITH")) {
      values = ColumnCount(Query(-1));
    } else if (Punct("(")) {
      // INSERT ... (SELECT ...): SQLite takes the query without its parentheses.
      const size_t open = Index();
      Take();
      values = ColumnCount(Query(-1));
      if (!Punct(")")) Fail("ORA-00907: missing right parenthesis");
      Blank(open);
      Blank(Index());
      Take();
    } else {
      Fail("ORA-00926: missing VALUES keyword");
    }
    if (columns >= 0 && values >= 0 && values != columns) {
      Fail(values > columns ? "ORA-00913: too many values" : "ORA-00947: not enough values");
    }
  }

  // The result columns of a query, -1 when a `*` leaves them to the tables.
  int ColumnCount(int block) const {
    for (const SelectItem& item : blocks_[block].items) {
      if (item.star != -2) return -1;
    }
    return static_cast<int>(blocks_[block].items.size());
  }

  void Blank(size_t index) {
    tokens_[index].kind = TokenKind::Space;
    tokens_[index].text = " ";
  }

  void Update() {
    Take();
    const int block = NewBlock(-1);
    Target(block);
    if (!Accept("SET")) Fail("ORA-00971: missing SET keyword");
    List([&] {
      if (Punct("(")) {
        Take();
        const int columns = List([&] { SetColumn(); });
        Expect(")", "ORA-00907: missing right parenthesis");
        Expect("=", "ORA-00927: missing equal sign");
        if (!Punct("(") || !(Word("SELECT", 1) || Word("WITH", 1))) Fail("ORA-00936: missing expression");
        Take();
        const int values = ColumnCount(Query(block));
        Expect(")", "ORA-00907: missing right parenthesis");
        if (values >= 0 && values != columns) {
          Fail(values > columns ? "ORA-00913: too many values" : "ORA-00947: not enough values");
        }
      } else {
        SetColumn();
        Expect("=", "ORA-00927: missing equal sign");
        Root(block, Value(block));
      }
    });
    Where(block);
  }

  // A column of SET or of INSERT's list, which Oracle lets be qualified by
  // the table or its alias; SQLite takes the bare column only.
  void SetColumn() {
    if (!AtName()) Fail("ORA-00904: invalid identifier");
    std::vector<size_t> qualifiers;
    size_t last = Index();
    Name();
    while (DotJoins()) {
      qualifiers.push_back(last);
      qualifiers.push_back(Index());
      Take();
      last = Index();
      Name();
    }
    if (qualifiers.size() > 4) Fail("ORA-00904: invalid identifier");
    for (size_t index : qualifiers) {
      tokens_[index].kind = TokenKind::Space;
      tokens_[index].text = "";
    }
  }

  void Delete() {
    Take();
    const int block = NewBlock(-1);
    Accept("FROM");
    Target(block);
    Where(block);
  }

  void Where(int block) {
    if (Accept("WHERE")) Root(block, Condition(block));
  }

  void Transaction(const std::string& head) {
    Take();
    if (head == "SAVEPOINT") {
      ExpectName("ORA-00905: missing keyword");
      return;
    }
    if (Word("WORK")) {
      Blank(Index());
      Take();
    }
    if (head == "ROLLBACK" && Accept("TO")) {
      Accept("SAVEPOINT");
      ExpectName("ORA-00905: missing keyword");
    }
  }

  // SET ROLE { NONE | ALL [EXCEPT role [, role]...] | role [IDENTIFIED BY password] [, ...] }.
  // Roles are the server's concern; the stand-in grants every role, so a
  // well-formed SET ROLE is no statement (and its password goes nowhere).
  void SetRole() {
    Take();
    if (!Accept("ROLE")) Unsupported("SET other than SET ROLE");
    if (AtEnd()) Fail("ORA-01937: missing or invalid role name");
    if (Accept("NONE")) return;
    bool except = false;
    if (Accept("ALL")) {
      if (AtEnd()) return;
      if (!Accept("EXCEPT")) Fail("ORA-00933: SQL command not properly ended");
      except = true;
    }
    List([&] {
      if (!IsName(Peek())) Fail("ORA-01937: missing or invalid role name");
      Take();
      if (!except && Accept("IDENTIFIED")) {
        if (!Accept("BY")) Fail("ORA-00924: missing BY keyword");
        if (!IsName(Peek())) Fail("ORA-00988: missing or invalid password(s)");
        Take();
      }
    });
  }

  // ---- DDL: what the database side, keldo-sql and the tests create.

  // CREATE TABLE t (a, b) AS query: the parentheses hold names only and
  // AS follows them.
  bool ColumnNamesBeforeAs() {
    int depth = 0;
    for (size_t k = pos_; k < sig_.size(); ++k) {
      const Token& token = tokens_[sig_[k]];
      if (token.kind != TokenKind::Punct) continue;
      if (token.text == "(") ++depth;
      if (token.text == ")" && --depth == 0) {
        return k + 1 < sig_.size() && tokens_[sig_[k + 1]].kind == TokenKind::Word &&
               FoldIdentifier(tokens_[sig_[k + 1]].text) == "AS";
      }
    }
    return false;
  }

  void Create() {
    Take();
    if (Word("OR") && Word("REPLACE", 1)) Unsupported("CREATE OR REPLACE");
    if (Word("GLOBAL")) Unsupported("a temporary table");
    if (Accept("TABLE")) {
      const int block = NewBlock(-1);
      DottedName(2);
      if (Accept("AS")) {
        Query(-1);
        return;
      }
      if (!Punct("(")) Fail("ORA-00922: missing or invalid option");
      if (ColumnNamesBeforeAs()) Unsupported("CREATE TABLE with a list of column names AS a query");
      Take();
      List([&] {
        if (Word("CONSTRAINT") || Word("PRIMARY") || Word("UNIQUE") || Word("CHECK") || Word("FOREIGN")) {
          TableConstraint(block);
        } else {
          ColumnDefinition(block);
        }
      });
      Expect(")", "ORA-00907: missing right parenthesis");
      return;
    }
    if (Accept("VIEW")) {
      DottedName(2);
      if (Punct("(")) NameList();
      ExpectWord("AS", "ORA-00905: missing keyword");
      Query(-1);
      return;
    }
    Accept("UNIQUE");
    if (Accept("INDEX")) {
      DottedName(2);
      ExpectWord("ON", "ORA-00969: missing ON keyword");
      DottedName(2);
      Expect("(", "ORA-00906: missing left parenthesis");
      List([&] {
        ExpectName("ORA-00904: invalid identifier");
        if (Word("ASC") || Word("DESC")) Take();
      });
      Expect(")", "ORA-00907: missing right parenthesis");
      return;
    }
    Fail("ORA-00901: invalid CREATE command");
  }

  // Items read by `item`, separated by commas: how many.
  template <class Item>
  int List(Item item) {
    int count = 0;
    for (;;) {
      item();
      ++count;
      if (!Punct(",")) return count;
      Take();
    }
  }

  void NameList() {
    Expect("(", "ORA-00906: missing left parenthesis");
    List([&] { ExpectName("ORA-00904: invalid identifier"); });
    Expect(")", "ORA-00907: missing right parenthesis");
  }

  void ColumnDefinition(int block) {
    ExpectName("ORA-00904: invalid identifier");
    // A stored CHAR(n) is padded with blanks to n and compared padded beside
    // CHAR values, unpadded beside VARCHAR2 ones: the stand-in has neither.
    const bool fixed = Word("CHAR") || Word("NCHAR");
    const size_t type_at = pos_;
    DataType();
    for (size_t k = type_at + 1; fixed && k < pos_; ++k) {
      const Token& length = tokens_[sig_[k]];
      if (length.kind == TokenKind::Number && length.text != "1") Unsupported("a CHAR column longer than 1");
    }
    for (;;) {
      if (Accept("DEFAULT")) {
        const size_t from = pos_;
        Root(block, Value(block));
        for (size_t k = from; k < pos_; ++k) {
          const Token& word = tokens_[sig_[k]];
          if (word.kind == TokenKind::Word && FoldIdentifier(word.text) == "SELECT") {
            throw EDatabaseError("ORA-22818: subquery expressions not allowed here");
          }
        }
      } else if (Word("CONSTRAINT") || Word("NOT") || Word("NULL") || Word("PRIMARY") || Word("UNIQUE") ||
                 Word("CHECK") || Word("REFERENCES")) {
        if (Accept("CONSTRAINT")) ExpectName("ORA-00902: invalid datatype");
        if (Accept("NOT")) {
          ExpectWord("NULL", "ORA-00905: missing keyword");
        } else if (Accept("NULL") || Accept("UNIQUE")) {
        } else if (Accept("PRIMARY")) {
          ExpectWord("KEY", "ORA-00905: missing keyword");
        } else if (Accept("CHECK")) {
          CheckCondition(block);
        } else if (Accept("REFERENCES")) {
          References();
        } else {
          Fail("ORA-00902: invalid datatype");
        }
      } else {
        return;
      }
    }
  }

  void TableConstraint(int block) {
    if (Accept("CONSTRAINT")) ExpectName("ORA-00902: invalid datatype");
    if (Accept("PRIMARY")) {
      ExpectWord("KEY", "ORA-00905: missing keyword");
      NameList();
    } else if (Accept("UNIQUE")) {
      NameList();
    } else if (Accept("CHECK")) {
      CheckCondition(block);
    } else if (Accept("FOREIGN")) {
      ExpectWord("KEY", "ORA-00905: missing keyword");
      NameList();
      ExpectWord("REFERENCES", "ORA-00905: missing keyword");
      References();
    } else {
      Fail("ORA-00902: invalid datatype");
    }
  }

  void CheckCondition(int block) {
    Expect("(", "ORA-00906: missing left parenthesis");
    Root(block, Condition(block));
    Expect(")", "ORA-00907: missing right parenthesis");
  }

  void References() {
    DottedName(2);
    if (Punct("(")) NameList();
    if (Word("ON") && Word("DELETE", 1)) {
      Take();
      Take();
      if (Accept("SET")) {
        ExpectWord("NULL", "ORA-00905: missing keyword");
      } else {
        ExpectWord("CASCADE", "ORA-00905: missing keyword");
      }
    }
  }

  // Oracle's data types; what SQLite alone has (TEXT, ...) is ORA-00902.
  ValueType DataType() {
    if (Peek().kind != TokenKind::Word) Fail("ORA-00902: invalid datatype");
    const std::string type = FoldIdentifier(Peek().text);
    Take();
    auto size = [&](bool required, bool scale, bool semantics) {
      if (!Punct("(")) {
        if (required) Fail("ORA-00906: missing left parenthesis");
        return;
      }
      Take();
      if (Punct("*") && type == "NUMBER") {
        Take();
      } else if (Peek().kind == TokenKind::Number) {
        Take();
      } else {
        Fail("ORA-00910: specified length too long for its datatype");
      }
      if (scale && Punct(",")) {
        Take();
        if (Punct("-")) Take();
        if (Peek().kind != TokenKind::Number) Fail("ORA-01728: numeric scale specifier is out of range");
        Take();
      }
      // Lengths count characters here either way; SQLite takes no word there.
      if (semantics && (Word("BYTE") || Word("CHAR"))) {
        Blank(Index());
        Take();
      }
      Expect(")", "ORA-00907: missing right parenthesis");
    };
    if (type == "NUMBER" || type == "DECIMAL" || type == "NUMERIC" || type == "DEC") {
      size(false, true, false);
      return ValueType::Number;
    }
    if (type == "FLOAT") {
      size(false, false, false);
      return ValueType::Number;
    }
    if (type == "INTEGER" || type == "INT" || type == "SMALLINT" || type == "REAL" || type == "BINARY_FLOAT" ||
        type == "BINARY_DOUBLE") {
      return ValueType::Number;
    }
    if (type == "DOUBLE") {
      ExpectWord("PRECISION", "ORA-00905: missing keyword");
      return ValueType::Number;
    }
    if (type == "VARCHAR2" || type == "VARCHAR" || type == "NVARCHAR2") {
      size(true, false, true);
      return ValueType::Text;
    }
    if (type == "CHAR" || type == "NCHAR") {
      size(false, false, true);
      return ValueType::Text;
    }
    if (type == "RAW") {
      size(true, false, false);
      return ValueType::Blob;
    }
    if (type == "DATE") return ValueType::Date;
    if (type == "CLOB" || type == "NCLOB" || type == "LONG") return ValueType::Text;
    if (type == "BLOB") return ValueType::Blob;
    // Oracle's, without a translation here.
    if (type == "TIMESTAMP" || type == "INTERVAL" || type == "ROWID" || type == "UROWID" || type == "BFILE") {
      Unsupported(type);
    }
    Fail("ORA-00902: invalid datatype");
  }

  void Drop() {
    Take();
    if (Accept("TABLE")) {
      DottedName(2);
      if (Word("CASCADE") || Word("PURGE")) Unsupported("DROP TABLE " + FoldIdentifier(Peek().text));
      return;
    }
    if (Accept("VIEW") || Accept("INDEX")) {
      DottedName(2);
      return;
    }
    Fail("ORA-00950: invalid DROP option");
  }

  void Alter() {
    Take();
    if (!Accept("TABLE")) Fail("ORA-00940: invalid ALTER command");
    const int block = NewBlock(-1);
    DottedName(2);
    if (Accept("ADD")) {
      if (Punct("(")) Unsupported("ALTER TABLE ADD with parentheses");
      if (Word("COLUMN")) Fail("ORA-00904: \"COLUMN\": invalid identifier");
      if (Word("CONSTRAINT") || Word("PRIMARY") || Word("UNIQUE") || Word("CHECK") || Word("FOREIGN")) {
        Unsupported("ALTER TABLE ADD of a constraint");
      }
      ColumnDefinition(block);
    } else if (Accept("RENAME")) {
      if (Accept("COLUMN")) {
        ExpectName("ORA-00904: invalid identifier");
        ExpectWord("TO", "ORA-00905: missing keyword");
      } else {
        ExpectWord("TO", "ORA-14155: missing PARTITION or SUBPARTITION keyword");
      }
      ExpectName("ORA-00904: invalid identifier");
    } else if (Word("MODIFY")) {
      Unsupported("ALTER TABLE MODIFY");
    } else if (Accept("DROP")) {
      if (Punct("(")) Unsupported("ALTER TABLE DROP with parentheses");
      if (Word("CONSTRAINT") || Word("PRIMARY") || Word("UNIQUE")) Unsupported("ALTER TABLE DROP of a constraint");
      ExpectWord("COLUMN", "ORA-00905: missing keyword");
      ExpectName("ORA-00904: invalid identifier");
    } else {
      Fail("ORA-01735: invalid ALTER TABLE option");
    }
  }

  // ---- conditions: OR, AND, NOT, then the predicates.

  Operand Condition(int block) {
    Operand result = Or(block, false);
    return result;
  }

  // `value_allowed`: inside parentheses, where an expression may stand too.
  Operand Or(int block, bool value_allowed) { return Conditions(block, value_allowed, "OR", &Parser::And); }
  Operand And(int block, bool value_allowed) { return Conditions(block, value_allowed, "AND", &Parser::Not); }

  // Conditions joined by `word`, each read by `next`.
  Operand Conditions(int block, bool value_allowed, const char* word, Operand (Parser::*next)(int, bool)) {
    Operand left = (this->*next)(block, value_allowed);
    while (Word(word)) {
      RequireCondition(left);
      Take();
      Operand right = (this->*next)(block, false);
      left = Joined(left, right);
    }
    return left;
  }

  static void RequireCondition(const Operand& operand) {
    if (!operand.condition) Fail("ORA-00920: invalid relational operator");
  }

  Operand Joined(const Operand& left, const Operand& right) {
    Operand joined;
    joined.condition = true;
    joined.depth = Deeper(std::max(left.depth, right.depth) + 1);
    return joined;
  }

  Operand Not(int block, bool value_allowed) {
    int nots = 0;
    while (Word("NOT")) {
      Take();
      if (++nots > kMaxNesting) TooDeep();
    }
    Operand operand = Predicate(block, value_allowed && nots == 0);
    operand.depth = Deeper(operand.depth + nots);
    return operand;
  }

  Operand Predicate(int block, bool value_allowed) {
    if (Word("EXISTS")) {
      Take();
      Expect("(", "ORA-00906: missing left parenthesis");
      if (!Word("SELECT") && !Word("WITH")) Fail("ORA-00928: missing SELECT keyword");
      Query(block);
      Expect(")", "ORA-00907: missing right parenthesis");
      return Operand{-1, 2, true, false};
    }
    Operand left = Expression(block, true);
    if (left.condition) return left;
    Root(block, left);
    const bool negated = Word("NOT") && (Word("IN", 1) || Word("BETWEEN", 1) || Word("LIKE", 1));
    if (negated) Take();
    Operand result{-1, Deeper(left.depth + 1), true, false};
    if (left.tuple) {
      // (a, b) IN (SELECT ...) and (a, b) = (SELECT ...): SQLite's row values.
      const bool comparison = !negated && (Punct("=") || Punct("<>") || Punct("!=") || Punct("^="));
      if (Word("IN") && Punct("(", 1) && !(Word("SELECT", 2) || Word("WITH", 2))) {
        Unsupported("a row value compared with a list of values");
      }
      if (!(Word("IN") || comparison) || !Punct("(", 1) || !(Word("SELECT", 2) || Word("WITH", 2))) {
        Fail("ORA-00920: invalid relational operator");
      }
      Take();
      Take();
      Query(block);
      Expect(")", "ORA-00907: missing right parenthesis");
      return result;
    }
    if (!negated && (Punct("=") || Punct("<>") || Punct("!=") || Punct("^=") || Punct("<") || Punct(">") ||
                     Punct("<=") || Punct(">="))) {
      Take();
      if (Word("ANY") || Word("SOME") || Word("ALL")) Unsupported("a comparison with ANY, SOME or ALL");
      const Operand right = Value(block);
      Root(block, right);
      Compared(left, right);
      result.depth = Deeper(std::max(left.depth, right.depth) + 1);
      return result;
    }
    if (Accept("IN")) {
      Expect("(", "ORA-00906: missing left parenthesis");
      if (Word("SELECT") || Word("WITH")) {
        const int rows = Query(block);
        if (left.expr >= 0) compared_rows_.emplace_back(left.expr, rows);
      } else {
        Nesting nesting(*this);
        List([&] {
          const Operand item = Value(block);
          Root(block, item);
          Compared(left, item);
        });
      }
      Expect(")", "ORA-00907: missing right parenthesis");
      return result;
    }
    if (Accept("BETWEEN")) {
      const Operand low = Value(block);
      ExpectWord("AND", "ORA-00905: missing keyword");
      const Operand high = Value(block);
      Root(block, low);
      Root(block, high);
      Compared(left, low);
      Compared(left, high);
      result.depth = Deeper(std::max({left.depth, low.depth, high.depth}) + 2);
      return result;
    }
    if (Accept("LIKE")) {
      const Operand pattern = Value(block);
      Root(block, pattern);
      if (Accept("ESCAPE")) Root(block, Value(block));
      result.depth = Deeper(std::max(left.depth, pattern.depth) + 1);
      return result;
    }
    if (Accept("IS")) {
      Accept("NOT");
      ExpectWord("NULL", "ORA-00908: missing NULL keyword");
      return result;
    }
    if (value_allowed) return left;
    Fail("ORA-00920: invalid relational operator");
  }

  // ---- expressions: + - || below * /, below the signs, below the operands.

  // An expression where only a value may stand.
  Operand Value(int block) {
    Operand operand = Expression(block, false);
    return operand;
  }

  // `in_condition`: a parenthesised condition may stand here instead.
  Operand Expression(int block, bool in_condition) { return Operations(block, in_condition, true, &Parser::Term); }
  Operand Term(int block, bool in_condition) { return Operations(block, in_condition, false, &Parser::Factor); }

  // Operands joined by + - || (`additive`) or by * /, each read by `next`.
  Operand Operations(int block, bool in_condition, bool additive, Operand (Parser::*next)(int, bool)) {
    Operand left = (this->*next)(block, in_condition);
    if (left.condition || left.tuple) return left;
    for (char op = Operator(additive); op; op = Operator(additive)) {
      Take();
      const Operand right = (this->*next)(block, false);
      left = Binary(op, left, right);
    }
    return left;
  }

  // The operator at the place ('|' for ||), or 0.
  char Operator(bool additive) const {
    if (additive && Peek().kind == TokenKind::Concat) return '|';
    if (Peek().kind != TokenKind::Punct || Peek().text.size() != 1) return 0;
    const char c = Peek().text[0];
    return (additive ? c == '+' || c == '-' : c == '*' || c == '/') ? c : 0;
  }

  Operand Binary(char op, const Operand& left, const Operand& right) {
    const int expr = NewExpr(Kind::Binary);
    exprs_[expr].op = op;
    Link(expr, {left.expr, right.expr});
    return Operand{expr, Deeper(std::max(left.depth, right.depth) + 1), false, false};
  }

  Operand Factor(int block, bool in_condition) {
    int signs = 0;
    while (Punct("-") || Punct("+")) {
      Take();
      if (++signs > kMaxNesting) TooDeep();
    }
    Operand operand = Primary(block, in_condition && signs == 0);
    if (signs == 0 || operand.condition || operand.tuple) return operand;
    const int expr = NewExpr(Kind::Negative);
    Link(expr, {operand.expr});
    return Operand{expr, Deeper(operand.depth + signs), false, false};
  }

  Operand Leaf(ValueType type) {
    Take();
    return Operand{NewExpr(Kind::Value, type), 1, false, false};
  }

  Operand Primary(int block, bool in_condition) {
    const Token& token = Peek();
    switch (token.kind) {
      case TokenKind::Number:
        return Leaf(ValueType::Number);
      case TokenKind::String:
        return Leaf(ValueType::Text);
      case TokenKind::Param:
        return Leaf(ValueType::Unknown);
      case TokenKind::Word:
      case TokenKind::Quoted:
        return Named(block);
      default:
        break;
    }
    if (!Punct("(")) Fail("ORA-00936: missing expression");
    Nesting nesting(*this);
    Take();
    if (Word("SELECT") || Word("WITH")) {
      const int expr = NewExpr(Kind::Subquery);
      exprs_[expr].block = Query(block);
      Expect(")", "ORA-00907: missing right parenthesis");
      return Operand{expr, 2, false, false};
    }
    Operand inner = Or(block, true);
    if (!inner.condition && Punct(",")) {
      while (Punct(",")) {
        Take();
        Root(block, Value(block));
      }
      Root(block, inner);
      inner.tuple = true;
    }
    Expect(")", "ORA-00907: missing right parenthesis");
    if ((inner.condition || inner.tuple) && !in_condition) Fail("ORA-00907: missing right parenthesis");
    if (inner.condition || inner.tuple) return inner;
    inner.depth = Deeper(inner.depth + 1);
    return inner;
  }

  // An operand that begins with a word: a keyword operand, a literal, a
  // function, a routine, a sequence value or a column.
  Operand Named(int block) {
    Token& token = Current();
    const std::string word = token.kind == TokenKind::Word ? FoldIdentifier(token.text) : "";
    if (word == "CASE") return Case(block);
    if (word == "NULL") return Leaf(ValueType::Null);
    if (word == "SYSDATE") return Leaf(ValueType::Date);
    if (word == "USER") return Leaf(ValueType::Text);
    if (word == "CURRENT_DATE") {
      // Oracle's session date; the session's time zone is the server's.
      token.original = token.text;
      token.text = "SYSDATE";
      return Leaf(ValueType::Date);
    }
    if (word == "DATE" && Peek(1).kind == TokenKind::String) return DateLiteral();
    if ((word == "TIMESTAMP" || word == "INTERVAL") && Peek(1).kind == TokenKind::String) {
      Unsupported("a " + word + " literal");
    }
    if (word == "CURRENT_TIMESTAMP" || word == "SYSTIMESTAMP" || word == "LOCALTIMESTAMP") Unsupported(word);
    if (word == "ROWNUM" || word == "UID") Unsupported(word);
    // The row's address, which SQLite has too (a number there, not Oracle's text).
    if (word == "ROWID" && !Punct("(", 1)) return Leaf(ValueType::Unknown);
    if (word == "LEVEL" || word == "PRIOR") Unsupported("CONNECT BY");
    if (!word.empty() && IsOracleReserved(word)) Fail("ORA-00936: missing expression");
    if (!word.empty() && Punct("(", 1)) return Call(block, word);
    if (token.kind == TokenKind::Quoted && Punct("(", 1)) {
      Fail("ORA-00904: " + token.text + ": invalid identifier");
    }
    // A name, possibly dotted: a column, a routine of the schema, a sequence value.
    std::vector<std::string> names;
    names.push_back(Name());
    while (DotJoins()) {
      Take();
      names.push_back(Name());
    }
    if (names.size() > 3) Fail("ORA-00904: invalid identifier");
    const std::string& last = names.back();
    // SQLite's other names of the row's address, which no quoting keeps a column's.
    if (last == "OID" || last == "_ROWID_") Fail("ORA-00904: \"" + last + "\": invalid identifier");
    if (names.size() > 1 && Punct("(")) {
      // A routine of the schema with its arguments.
      if (names.size() == 2 && !catalog_.IsSchema(names[0])) {
        Fail("ORA-00904: \"" + names[0] + "\".\"" + names[1] + "\": invalid identifier");
      }
      Take();
      Nesting nesting(*this);
      const int expr = NewExpr(Kind::Value, ValueType::Unknown);
      int depth = 1;
      if (!Punct(")")) {
        List([&] {
          const Operand argument = Value(block);
          Root(block, argument);
          depth = std::max(depth, argument.depth + 1);
        });
      }
      Expect(")", "ORA-00907: missing right parenthesis");
      return Operand{expr, Deeper(depth), false, false};
    }
    if (names.size() > 1 && (last == "NEXTVAL" || last == "CURRVAL")) {
      return Operand{NewExpr(Kind::Value, ValueType::Number), 2, false, false};
    }
    const int expr = NewExpr(Kind::Column);
    exprs_[expr].block = block;
    exprs_[expr].name = last;
    if (names.size() > 1) exprs_[expr].qualifier = names[names.size() - 2];
    if (Peek().kind == TokenKind::OuterJoin) {
      if (!outer_join_allowed_) Fail("ORA-30563: outer join operator (+) is not allowed here");
      Take();
      blocks_[block].outer_joined = true;
    }
    return Operand{expr, 1, false, false};
  }

  // DATE 'YYYY-MM-DD', which SQLite writes as TO_DATE of the same text.
  Operand DateLiteral() {
    const size_t date_word = Index();
    Take();
    const size_t literal = Index();
    const std::string text = UnquotedText(tokens_[literal].text);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (char c : text) {
      if (c == '-' && part < 2 && digits[part] > 0) {
        ++part;
      } else if (c >= '0' && c <= '9' && digits[part] < 4) {
        parts[part] = parts[part] * 10 + (c - '0');
        ++digits[part];
      } else {
        Fail("ORA-01861: literal does not match format string");
      }
    }
    if (part != 2 || digits[0] != 4 || digits[1] > 2 || digits[2] == 0 || digits[2] > 2) {
      Fail("ORA-01861: literal does not match format string");
    }
    if (parts[0] == 0) Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    if (parts[1] < 1 || parts[1] > 12) Fail("ORA-01843: not a valid month");
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (parts[0] % 4 == 0 && parts[0] % 100 != 0) || parts[0] % 400 == 0;
    if (parts[2] < 1 || parts[2] > kDays[parts[1] - 1] || (parts[1] == 2 && parts[2] == 29 && !leap)) {
      Fail("ORA-01847: day of month must be between 1 and last day of month");
    }
    Take();
    Token function = tokens_[date_word];
    function.text = "TO_DATE";
    function.original = "DATE" + tokens_[literal].text;
    Token open = MakeToken(TokenKind::Punct, "(");
    open.synthetic = true;
    insertions_.push_back({date_word, {function, open}});
    Token close = MakeToken(TokenKind::Punct, ")");
    close.synthetic = true;
    insertions_.push_back({literal, {tokens_[literal], MakeToken(TokenKind::Punct, ","),
                                     MakeToken(TokenKind::String, "'YYYY-MM-DD'"), close}});
    return Operand{NewExpr(Kind::Value, ValueType::Date), 2, false, false};
  }

  static std::string UnquotedText(const std::string& literal) {
    std::string text;
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
      text += literal[i];
      if (literal[i] == '\'') ++i;
    }
    return text;
  }

  Operand Case(int block) {
    Nesting nesting(*this);
    Take();
    const int expr = NewExpr(Kind::Case);
    std::vector<int> results;
    int depth = 1;
    const bool simple = !Word("WHEN");
    Operand selector{};
    if (simple) {
      selector = Value(block);
      Root(block, selector);
      depth = std::max(depth, selector.depth);
    }
    if (!Word("WHEN")) Fail("ORA-00905: missing keyword");
    while (Accept("WHEN")) {
      const Operand test = simple ? Value(block) : Condition(block);
      Root(block, test);
      if (simple) Compared(selector, test);
      ExpectWord("THEN", "ORA-00905: missing keyword");
      const Operand result = Value(block);
      results.push_back(result.expr);
      depth = std::max({depth, test.depth, result.depth});
    }
    if (Accept("ELSE")) {
      const Operand result = Value(block);
      results.push_back(result.expr);
      depth = std::max(depth, result.depth);
    }
    ExpectWord("END", "ORA-00905: missing keyword");
    Link(expr, results);
    return Operand{expr, Deeper(depth + 1), false, false};
  }

  // A built-in function: the known ones, with their argument counts.
  Operand Call(int block, const std::string& name) {
    const Function* function = FindFunction(name);
    if (!function) Fail("ORA-00904: \"" + name + "\": invalid identifier");
    const size_t name_at = Index();
    size_t distinct_at = kNone;
    Take();
    Take();  // (
    Nesting nesting(*this);
    const int expr = NewExpr(Kind::Call, function->result);
    exprs_[expr].name = name;
    std::vector<int> arguments;
    int depth = 1;
    auto argument = [&](const Operand& operand) {
      Root(block, operand);
      arguments.push_back(operand.expr);
      depth = std::max(depth, operand.depth);
    };
    if (name == "CAST") {
      argument(Value(block));
      ExpectWord("AS", "ORA-00905: missing keyword");
      exprs_[expr].type = DataType();
    } else if (name == "TRIM") {
      const bool side = Word("LEADING") || Word("TRAILING") || Word("BOTH");
      if (side) Take();
      if (!(side && Word("FROM"))) argument(Value(block));
      if (Accept("FROM")) {
        argument(Value(block));
      } else if (side) {
        Fail("ORA-00905: missing keyword");
      }
    } else if (name == "COUNT" && Punct("*")) {
      Take();
      arguments.push_back(NewExpr(Kind::Value, ValueType::Number));
    } else {
      if (function->aggregate && (Word("DISTINCT") || Word("ALL"))) {
        if (Word("DISTINCT")) distinct_at = Index();
        Take();
      }
      if (!Punct(")")) {
        List([&] {
          if (name == "TO_DATE" && arguments.size() == 1 && Peek().kind == TokenKind::String &&
              (Punct(")", 1) || Punct(",", 1))) {
            CheckDateMask(UnquotedText(Peek().text));
          }
          argument(Value(block));
        });
      }
      const int count = static_cast<int>(arguments.size());
      if (count < function->min || count > function->max) {
        if (function->min == function->max) Fail("ORA-00909: invalid number of arguments");
        Fail(count < function->min ? "ORA-00938: not enough arguments for function"
                                   : "ORA-00939: too many arguments for function");
      }
    }
    Expect(")", "ORA-00907: missing right parenthesis");
    Link(expr, arguments);
    if (Word("OVER")) {
      if (!function->aggregate && !function->analytic) Fail("ORA-00923: FROM keyword not found where expected");
      Take();
      const bool ordered = Window(block);
      if (distinct_at != kNone) DistinctOverWindow(name, name_at, distinct_at, ordered);
    } else if (function->analytic) {
      Fail("ORA-30484: missing OVER clause for this window function");
    }
    return Operand{expr, Deeper(depth + 1), false, false};
  }

  // A TO_DATE mask written in the statement names each part of the date
  // once, as Oracle requires of it: the same code twice is ORA-01810, two
  // codes of the year, the month or the hour ORA-01812, ORA-01816, ORA-01813.
  // What else the mask holds the built-in reads.
  static void CheckDateMask(const std::string& mask) {
    static const std::pair<const char*, char> kCodes[] = {
        {"SYYYY", 'Y'}, {"YYYY", 'Y'}, {"RRRR", 'Y'}, {"YYY", 'Y'}, {"YY", 'Y'},  {"RR", 'Y'},   {"Y", 'Y'},
        {"MONTH", 'M'}, {"MON", 'M'},  {"MM", 'M'},   {"RM", 'M'},  {"DDD", 'J'}, {"DD", 'D'},   {"DAY", 'W'},
        {"DY", 'W'},    {"D", 'W'},    {"HH24", 'H'}, {"HH12", 'H'}, {"HH", 'H'}, {"MI", 'I'},   {"SSSSS", 'S'},
        {"SS", 's'},    {"J", 'j'},    {"AM", 'A'},   {"PM", 'A'},  {"A.M.", 'A'}, {"P.M.", 'A'},
    };
    std::string upper;
    for (char c : mask) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::set<std::string> codes;
    std::set<char> parts;
    for (size_t i = 0; i < upper.size();) {
      if (upper[i] == '"') {
        const size_t close = upper.find('"', i + 1);
        if (close == std::string::npos) return;
        i = close + 1;
        continue;
      }
      if (upper.compare(i, 2, "FM") == 0 || upper.compare(i, 2, "FX") == 0) {
        i += 2;
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(upper[i]))) {
        ++i;
        continue;
      }
      const std::pair<const char*, char>* code = nullptr;
      for (const auto& known : kCodes) {
        if (upper.compare(i, std::char_traits<char>::length(known.first), known.first) == 0) {
          code = &known;
          break;
        }
      }
      if (!code) return;
      if (!codes.insert(code->first).second) Fail("ORA-01810: format code appears twice");
      if (!parts.insert(code->second).second) {
        if (code->second == 'Y') Fail("ORA-01812: year may only be specified once");
        if (code->second == 'M') Fail("ORA-01816: month may only be specified once");
        if (code->second == 'H') Fail("ORA-01813: hour may only be specified once");
      }
      i += std::char_traits<char>::length(code->first);
    }
  }

  // An aggregate of DISTINCT values over a window, which Oracle takes with
  // PARTITION BY alone (ORDER BY is ORA-30487) and SQLite not at all: MIN and
  // MAX are the same without DISTINCT, COUNT, SUM and AVG become the
  // built-ins' window functions of distinct values.
  void DistinctOverWindow(const std::string& name, size_t name_at, size_t distinct_at, bool ordered) {
    if (ordered) Fail("ORA-30487: ORDER BY not allowed here");
    if (name == "COUNT" || name == "SUM" || name == "AVG") {
      Token function = tokens_[name_at];
      function.original = function.text;
      function.text = "ORA_" + name + "_DISTINCT";
      insertions_.push_back({name_at, {std::move(function)}});
    }
    insertions_.push_back({distinct_at, {}});
  }

  // OVER ([PARTITION BY ...] [ORDER BY ... [ROWS | RANGE frame]]); true with ORDER BY.
  bool Window(int block) {
    Expect("(", "ORA-00906: missing left parenthesis");
    Nesting nesting(*this);
    if (Word("PARTITION") && Word("BY", 1)) {
      Take();
      Take();
      ValueList(block);
    }
    const bool ordered = Word("ORDER") && Word("BY", 1);
    if (ordered) {
      Take();
      Take();
      OrderItems(block);
      if (Accept("ROWS") || Accept("RANGE")) {
        if (Accept("BETWEEN")) {
          FrameBound(block);
          ExpectWord("AND", "ORA-00905: missing keyword");
        }
        FrameBound(block);
      }
    }
    Expect(")", "ORA-00907: missing right parenthesis");
    return ordered;
  }

  void FrameBound(int block) {
    if (Accept("UNBOUNDED")) {
      if (!Accept("PRECEDING") && !Accept("FOLLOWING")) Fail("ORA-00905: missing keyword");
    } else if (Accept("CURRENT")) {
      ExpectWord("ROW", "ORA-00905: missing keyword");
    } else {
      Root(block, Value(block));
      if (!Accept("PRECEDING") && !Accept("FOLLOWING")) Fail("ORA-00905: missing keyword");
    }
  }

  // ---- types

  // A type the statement fixes: not a bound value's, a routine's or NULL's.
  static bool Typed(ValueType type) {
    return type == ValueType::Number || type == ValueType::Date || type == ValueType::Text;
  }
  static const char* OracleTypeName(ValueType type) {
    return type == ValueType::Number ? "NUMBER" : type == ValueType::Date ? "DATE" : "CHAR";
  }
  [[noreturn]] static void InconsistentTypes(ValueType expected, ValueType got) {
    throw EDatabaseError(std::string("ORA-00932: inconsistent datatypes: expected ") + OracleTypeName(expected) +
                         " got " + OracleTypeName(got));
  }
  // Oracle turns a text into a number or a date where one is compared or
  // wanted, but never a date into a number or a number into a date.
  static void DateBesideNumber(ValueType left, ValueType right) {
    if ((left == ValueType::Date && right == ValueType::Number) ||
        (left == ValueType::Number && right == ValueType::Date)) {
      InconsistentTypes(left, right);
    }
  }

  void Compared(const Operand& left, const Operand& right) {
    if (left.expr >= 0 && right.expr >= 0) compared_.emplace_back(left.expr, right.expr);
  }

  // Once every expression is typed: the operands compared, a value beside
  // the rows of its IN subquery, and the columns of a compound query's
  // branches, which Oracle wants of one type each.
  void CheckTypes() {
    for (const auto& [left, right] : compared_) DateBesideNumber(TypeOf(left), TypeOf(right));
    for (const auto& [left, block] : compared_rows_) {
      const auto& columns = Columns(block).list;
      if (!columns.empty()) DateBesideNumber(TypeOf(left), columns.front().second);
    }
    for (const auto& [first, other] : branches_) {
      const auto& left = Columns(first).list;
      const auto& right = Columns(other).list;
      for (size_t k = 0; k < std::min(left.size(), right.size()); ++k) {
        if (Typed(left[k].second) && Typed(right[k].second) && left[k].second != right[k].second) {
          throw EDatabaseError("ORA-01790: expression must have same datatype as corresponding expression");
        }
      }
    }
  }

  // Oracle's order of NULLs where SQLite's differs: NULLS LAST ascending,
  // NULLS FIRST descending, written after each item that names neither.
  void NullsInOrder() {
    if (order_items_.empty()) return;
    auto by_token = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(insertions_.begin(), insertions_.end(), by_token);
    for (const OrderItem& item : order_items_) {
      if (NeverNull(item)) continue;
      auto at = std::lower_bound(insertions_.begin(), insertions_.end(), std::make_pair(item.last, std::vector<Token>()),
                                 by_token);
      if (at == insertions_.end() || at->first != item.last) {
        at = insertions_.insert(at, {item.last, {tokens_[item.last]}});
      }
      for (const char* word : {"NULLS", item.descending ? "FIRST" : "LAST"}) {
        at->second.push_back(MakeToken(TokenKind::Space, " "));
        at->second.push_back(MakeToken(TokenKind::Word, word));
        at->second.back().synthetic = true;
      }
    }
  }

  // A column its table declares NOT NULL, read where no outer join or other
  // branch of a compound query can give it a NULL, needs no NULLS: SQLite
  // then still takes the order from an index (it walks none in the order of
  // NULLS LAST ascending).
  bool NeverNull(const OrderItem& item) {
    const Expr* column = &exprs_[item.expr];
    const QueryBlock& query = blocks_[item.block];
    if (column->kind != Kind::Column || column->block != item.block || query.outer_joined) return false;
    for (const auto& branch : branches_) {
      if (branch.first == item.block) return false;
    }
    // ORDER BY names a select item before a column of the tables: then the
    // item's own column, of its own table, decides.
    if (column->qualifier.empty()) {
      for (const SelectItem& selected : query.items) {
        if (selected.star != -2 || selected.name != column->name) continue;
        const Expr& named = exprs_[selected.expr];
        if (named.kind != Kind::Column || named.name != column->name || named.block != item.block) return false;
        column = &named;
        break;
      }
    }
    const Expr& expr = *column;
    std::vector<size_t> all;
    if (expr.qualifier.empty()) {
      for (size_t s = 0; s < query.sources.size(); ++s) all.push_back(s);
    }
    for (size_t s : expr.qualifier.empty() ? all : Qualified(item.block, expr.qualifier)) {
      if (!SourceColumns(item.block, s).by_name.count(expr.name)) continue;
      const Source& source = blocks_[item.block].sources[s];
      if (source.derived >= 0) return false;
      auto found = not_null_.find(source.table);
      if (found == not_null_.end()) {
        const std::vector<std::string> names = catalog_.NotNullColumns(source.table);
        found = not_null_.emplace(source.table, std::set<std::string>(names.begin(), names.end())).first;
      }
      return found->second.count(expr.name) != 0;
    }
    return false;
  }

  ValueType TypeOf(int id) {
    Expr& expr = exprs_[id];
    if (expr.typed) return expr.type;
    expr.typed = true;
    switch (expr.kind) {
      case Kind::Value:
        break;
      case Kind::Column:
        expr.type = ColumnType(expr.block, expr.qualifier, expr.name);
        break;
      case Kind::Negative:
        if (TypeOf(expr.first) == ValueType::Date) DateWhereNumber();
        expr.type = ValueType::Number;
        break;
      case Kind::Binary:
        expr.type = BinaryType(expr.op, TypeOf(expr.first), TypeOf(exprs_[expr.first].next));
        break;
      case Kind::Case: {
        // Oracle converts nothing between the results: one of them a number,
        // another a text or a date, is refused.
        ValueType type = ValueType::Unknown;
        for (int kid = expr.first; kid >= 0; kid = exprs_[kid].next) {
          const ValueType result = TypeOf(kid);
          if (!Typed(result)) continue;
          if (!Typed(type)) type = result;
          else if (result != type) InconsistentTypes(type, result);
        }
        exprs_[id].type = type;
        break;
      }
      case Kind::Subquery: {
        const auto& columns = Columns(expr.block).list;
        expr.type = columns.empty() ? ValueType::Unknown : columns.front().second;
        break;
      }
      case Kind::Call:
        expr.type = CallType(expr);
        break;
    }
    return exprs_[id].type;
  }

  static ValueType BinaryType(char op, ValueType left, ValueType right) {
    if (op == '|') return ValueType::Text;
    const ValueType type = DateArithmetic(op, left, right);
    // A sum or difference of numbers of which one may be a date after all (a bound value).
    const bool unknown = left == ValueType::Unknown || right == ValueType::Unknown;
    return type == ValueType::Number && (op == '+' || op == '-') && unknown ? ValueType::Unknown : type;
  }

  ValueType CallType(const Expr& expr) {
    std::vector<ValueType> arguments;
    for (int kid = expr.first; kid >= 0; kid = exprs_[kid].next) arguments.push_back(TypeOf(kid));
    auto argument = [&](size_t k) { return k < arguments.size() ? arguments[k] : ValueType::Unknown; };
    const char* wanted = ArgumentTypes(expr.name);
    for (size_t k = 0; k < arguments.size() && wanted[k]; ++k) {
      if (wanted[k] == 'N' && arguments[k] == ValueType::Date) DateWhereNumber();
      if (wanted[k] == 'D' && arguments[k] == ValueType::Number) InconsistentTypes(ValueType::Date, ValueType::Number);
    }
    const std::string& name = expr.name;
    if (name == "TRUNC" || name == "ROUND") {
      // A date's unit is a text (a number read as one names none); a
      // number's places are a number.
      if (argument(0) == ValueType::Date && (argument(1) == ValueType::Number || argument(1) == ValueType::Date)) {
        Fail("ORA-01899: bad precision specifier");
      }
      if (argument(0) != ValueType::Date && argument(1) == ValueType::Date) DateWhereNumber();
    }
    // DECODE compares in its first search's type and answers in its first
    // result's: no date beside a number in either.
    if (name == "DECODE") {
      for (size_t k = 0; k < arguments.size(); ++k) {
        const bool search = k == 0 || (k % 2 == 1 && k + 1 < arguments.size());
        if (Typed(argument(search ? 1 : 2)) && Typed(arguments[k])) DateBesideNumber(argument(search ? 1 : 2), arguments[k]);
      }
    }
    if (expr.type != ValueType::Unset && expr.type != ValueType::Unknown) return expr.type;
    if (name == "TRUNC" || name == "ROUND") {
      const ValueType first = argument(0);
      return first == ValueType::Date || first == ValueType::Unknown ? first : ValueType::Number;
    }
    // NVL converts its second argument to the first one's type, but no date
    // to a number or back.
    if (name == "NVL" && Typed(argument(0)) && Typed(argument(1))) DateBesideNumber(argument(0), argument(1));
    // So do GREATEST and LEAST, all to the first one's.
    if (name == "GREATEST" || name == "LEAST") {
      for (size_t k = 1; k < arguments.size(); ++k) DateBesideNumber(argument(0), argument(k));
    }
    if (name == "NVL" || name == "COALESCE") return argument(0) == ValueType::Null ? argument(1) : argument(0);
    if (name == "DECODE") return argument(2);
    if (name == "CAST") return expr.type;
    return argument(0);
  }

  ValueType ColumnType(int block, const std::string& qualifier, const std::string& name) {
    for (int level = block; level >= 0; level = blocks_[level].outer) {
      auto type_in = [&](size_t s, ValueType& type) {
        const ColumnSet& columns = SourceColumns(level, s);
        auto found = columns.by_name.find(name);
        if (found == columns.by_name.end()) return false;
        type = found->second;
        return true;
      };
      ValueType type = ValueType::Unknown;
      if (qualifier.empty()) {
        for (size_t s = 0; s < blocks_[level].sources.size(); ++s) {
          if (type_in(s, type)) return type;
        }
        continue;
      }
      // By an index of the qualifiers: a query of many tables types each
      // qualified column at once.
      for (size_t s : Qualified(level, qualifier)) {
        if (type_in(s, type)) return type;
      }
    }
    return ValueType::Unknown;
  }

  const std::vector<size_t>& Qualified(int block, const std::string& qualifier) {
    QueryBlock& query = blocks_[block];
    if (!query.qualified_known) {
      query.qualified_known = true;
      for (size_t s = 0; s < query.sources.size(); ++s) {
        for (const std::string& name : query.sources[s].names) {
          std::vector<size_t>& sources = query.qualified[name];
          if (sources.empty() || sources.back() != s) sources.push_back(s);
        }
      }
    }
    static const std::vector<size_t> kNone;
    auto found = query.qualified.find(qualifier);
    return found == query.qualified.end() ? kNone : found->second;
  }

  const ColumnSet& SourceColumns(int block, size_t s) {
    const Source& source = blocks_[block].sources[s];
    if (source.derived >= 0) return Columns(source.derived);
    auto found = tables_.find(source.table);
    if (found != tables_.end()) return found->second;
    ColumnSet columns;
    for (const auto& [name, declared] : catalog_.ColumnTypes(source.table)) columns.Add(name, DeclaredValueType(declared));
    return tables_.emplace(source.table, std::move(columns)).first->second;
  }

  // A query block's result columns, `*` spelled out.
  const ColumnSet& Columns(int block) {
    if (blocks_[block].columns_known) return blocks_[block].columns;
    blocks_[block].columns_known = true;
    ColumnSet columns;
    for (size_t k = 0; k < blocks_[block].items.size(); ++k) {
      const SelectItem item = blocks_[block].items[k];
      if (item.star == -2) {
        columns.Add(item.name, TypeOf(item.expr));
        continue;
      }
      for (size_t s = 0; s < blocks_[block].sources.size(); ++s) {
        const Source& source = blocks_[block].sources[s];
        if (item.star == 0 && std::find(source.names.begin(), source.names.end(), item.name) == source.names.end()) {
          continue;
        }
        for (const auto& [name, type] : SourceColumns(block, s).list) columns.Add(name, type);
      }
    }
    blocks_[block].columns = std::move(columns);
    return blocks_[block].columns;
  }

  std::vector<Token>& tokens_;
  Catalog& catalog_;
  std::vector<size_t> sig_;  // the significant tokens' indices
  size_t pos_ = 0;
  int nesting_ = 0;
  bool outer_join_allowed_ = false;
  std::vector<Expr> exprs_;
  std::vector<QueryBlock> blocks_;
  std::map<std::string, int> with_queries_;
  std::map<std::string, ColumnSet> tables_;
  std::map<std::string, std::set<std::string>> not_null_;  // a table's columns declared NOT NULL
  std::vector<std::pair<size_t, std::vector<Token>>> insertions_;  // in token order: what replaces a token
  std::vector<std::pair<int, int>> compared_;       // expressions
  std::vector<std::pair<int, int>> compared_rows_;  // an expression, the query block of its IN subquery
  std::vector<std::pair<int, int>> branches_;       // the first query block of a compound query, another
  std::vector<OrderItem> order_items_;              // of ORDER BY without NULLS FIRST or LAST
};

}  // namespace

StatementKind CheckStatement(std::vector<Token>& tokens, Catalog& catalog) {
  Parser parser(tokens, catalog);
  const StatementKind kind = parser.Statement();
  parser.Finish();
  return kind;
}

StatementKind CheckBlockStatement(std::vector<Token>& tokens, Catalog& catalog) {
  Parser parser(tokens, catalog);
  const StatementKind kind = parser.BlockStatement();
  parser.Finish();
  return kind;
}

}  // namespace keldo::sqlite_dialect
