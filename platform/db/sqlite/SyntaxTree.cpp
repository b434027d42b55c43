// The translator's tree and the operand extents its passes share.
#include "platform/db/sqlite/SyntaxTree.h"

#include <algorithm>

#include <cctype>
#include <set>

#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

// Upper-cases a copy of the declared type and tests it against prefixes in a fixed order: numeric
// first, then DATE and TIMESTAMP, then text, then BLOB and RAW. Because only prefixes are
// compared, "NUMBER(15,4)" gives Number, "VARCHAR2(60)" matches VARCHAR and gives Text, and
// "DECIMAL" matches DEC. An empty declaration matches nothing and gives Unknown.
ValueType DeclaredValueType(std::string_view declared) {
  std::string type(declared);
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // rfind from position 0 can only match at the start, so this is a starts-with test.
  auto starts = [&](std::string_view prefix) { return type.rfind(prefix, 0) == 0; };
  for (std::string_view prefix : {"NUMBER", "INT", "FLOAT", "REAL", "DEC", "NUMERIC", "DOUBLE", "SMALLINT", "BIGINT"}) {
    if (starts(prefix)) return ValueType::Number;
  }
  if (starts("DATE") || starts("TIMESTAMP")) return ValueType::Date;
  for (std::string_view prefix : {"VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "CLOB", "NCLOB", "LONG", "TEXT"}) {
    if (starts(prefix)) return ValueType::Text;
  }
  if (starts("BLOB") || starts("RAW")) return ValueType::Blob;
  return ValueType::Unknown;
}

Token MakeToken(TokenKind kind, std::string text) { return Token{kind, std::move(text), {}, {}}; }

Node Leaf(Token token) {
  Node node;
  node.token = std::move(token);
  return node;
}

// Consumes tokens from the shared index `i`, so a nested call stops just past its ")" and the
// caller resumes there. Each "(" becomes a group node holding the recursive result, and the ")" is
// consumed but not stored, because Serialize writes it back. Example: a ( b ) c gives [a,
// group[b], c]. A stray ")" at the top level and a missing ")" inside a group both throw. The
// tokens are moved out, so `tokens` holds moved-from values afterwards.
Nodes BuildTree(std::vector<Token>& tokens, size_t& i, bool nested, int depth) {
  // depth counts the open groups, so the 201st nested "(" throws before the recursion goes any
  // deeper.
  if (depth > kMaxNesting) throw EDatabaseError("ORA-00900: invalid SQL statement: parentheses nested too deep");
  Nodes nodes;
  // The statement's own level takes most tokens; room no token takes is
  // never touched.
  if (!nested) nodes.reserve(tokens.size() - i);
  while (i < tokens.size()) {
    // The index advances before the branch, so the recursive call starts after "(" and the ")"
    // that ends it has already been consumed.
    Token& token = tokens[i++];
    if (token.IsPunct("(")) {
      Node group;
      group.group = true;
      group.token = std::move(token);
      group.kids = BuildTree(tokens, i, true, depth + 1);
      nodes.push_back(std::move(group));
    } else if (token.IsPunct(")")) {
      if (!nested) throw EDatabaseError("ORA-00933: SQL command not properly ended");
      return nodes;
    } else {
      nodes.push_back(Leaf(std::move(token)));
    }
  }
  if (nested) throw EDatabaseError("ORA-00907: missing right parenthesis");
  return nodes;
}

namespace {

// Bytes from 0x80 upward count as name characters, so a multibyte UTF-8 identifier is never split
// by a space.
bool IsNameChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$' ||
         u == '#' || u >= 0x80;
}

// A word the passes wrote where a sign stood (`THEN-X` is `THEN ORA_NEG(X)`)
// must not run into the word before it.
void AppendSeparated(const std::string& text, std::string& out) {
  // Example: if out ends in "THEN" and text is "ORA_NEG", a space is added. If text is "(" or out
  // ends in ",", nothing is added.
  if (!text.empty() && !out.empty() && IsNameChar(out.back()) && IsNameChar(text.front())) out += ' ';
  out += text;
}

}  // namespace

// Appends to `out` and never clears it. A group writes literal parentheses around its kids and
// ignores its own "(" token. A call group first writes its token text, the function name. Leaves,
// including trivia, are written as they are.
void Serialize(const Nodes& nodes, std::string& out) {
  for (const Node& node : nodes) {
    if (node.group) {
      if (node.call) AppendSeparated(node.token.text, out);
      out += '(';
      Serialize(node.kids, out);
      out += ')';
    } else {
      AppendSeparated(node.token.text, out);
    }
  }
}

size_t NextSignificant(const Nodes& nodes, size_t i) {
  // Starting past the end returns nodes.size(), so callers can pass i + 1 after the last index.
  if (i > nodes.size()) return nodes.size();
  while (i < nodes.size() && nodes[i].IsTrivia()) ++i;
  return i;
}

bool StartsWithSelect(const Nodes& nodes) {
  size_t first = NextSignificant(nodes, 0);
  // WITH counts as well because a query may begin with common table expressions.
  return first < nodes.size() && (nodes[first].IsWord("SELECT") || nodes[first].IsWord("WITH"));
}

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

void DateWhereNumber() { throw EDatabaseError("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"); }

// Worked cases: '-' with (Date, Number) gives Date, (Date, Date) gives Number, and (Number, Date)
// throws. '+' with one date gives Date. Any date with '*' or '/' throws, since those fall into the
// default case. Unknown, Text and the other types count as not dates.
ValueType DateArithmetic(char op, ValueType left, ValueType right) {
  const bool left_date = left == ValueType::Date, right_date = right == ValueType::Date;
  switch (op) {
    case '+':
      if (left_date && right_date) throw EDatabaseError("ORA-00975: date + date not allowed");
      return left_date || right_date ? ValueType::Date : ValueType::Number;
    case '-':
      if (left_date) return right_date ? ValueType::Number : ValueType::Date;
      if (right_date) DateWhereNumber();
      return ValueType::Number;
    default:
      if (left_date || right_date) DateWhereNumber();
      return ValueType::Number;
  }
}

Node Group(Nodes kids) {
  Node node;
  node.group = true;
  // A plain group, not a call, so Serialize writes only the parentheses around the kids.
  node.token = MakeToken(TokenKind::Punct, "(");
  node.token.synthetic = true;
  node.kids = std::move(kids);
  return node;
}

bool IsReserved(const Node& node) {
  // Built once; lookup is by the FoldIdentifier spelling of the word.
  static const std::set<std::string> kReserved = {
      "ALL",     "AND",    "ANY",       "AS",      "ASC",      "BETWEEN", "BY",     "CASE",   "CONNECT",
      "CROSS",   "DESC",   "DISTINCT",  "ELSE",    "END",      "ESCAPE",  "EXCEPT", "EXISTS", "FOR",
      "FROM",    "FULL",   "GROUP",     "HAVING",  "IN",       "INNER",   "INTERSECT", "INTO", "IS",
      "JOIN",    "LEFT",   "LIKE",      "LIMIT",   "NATURAL",  "NOT",     "NULL",   "ON",     "OR",
      "ORDER",   "OUTER",  "OVER",      "PRIOR",   "RIGHT",    "SELECT",  "SET",    "SOME",   "START",
      "THEN",    "UNION",  "UNIQUE",    "UPDATE",  "USING",    "VALUES",  "WHEN",   "WHERE",  "WINDOW",
      "WITH",    "DELETE", "INSERT",    "NULLS",   "FIRST",    "LAST",    "PARTITION"};
  // Quoted words and groups are never reserved, because only unquoted Word tokens are looked up.
  if (node.group || node.token.kind != TokenKind::Word) return false;
  return kReserved.count(FoldIdentifier(node.token.text)) != 0;
}

// Does not look at `i` itself, and returns kNone rather than 0 when nothing significant lies
// before it.
size_t PrevSignificant(const Nodes& nodes, size_t i) {
  while (i > 0) {
    --i;
    if (!nodes[i].IsTrivia()) return i;
  }
  return kNone;
}

size_t NextOf(const Nodes& nodes, size_t i) {
  // Turns NextSignificant's nodes.size() into kNone, so both directions share one sentinel.
  size_t next = NextSignificant(nodes, i + 1);
  return next < nodes.size() ? next : kNone;
}

// Takes the last dot outside double quotes. "A.B.C" gives {"A.B", "C"}, and "\"a.b\".C" gives
// {"\"a.b\"", "C"}. A doubled quote inside a name toggles twice and leaves the state unchanged.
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

// Looks only at this level's nodes. Keywords inside a group, such as a subquery or OVER (ORDER BY
// ...), stay inside their group node and do not split. Clause 0 has an empty name and holds
// whatever comes before the first keyword, often nothing. Example: SELECT a FROM t ORDER BY a
// gives "", SELECT, FROM and ORDER. A query with both START WITH and CONNECT BY gets two clauses
// named CONNECT. ORDER without a following BY starts no clause.
std::vector<Clause> SplitClauses(Nodes& nodes) {
  // Where each clause begins first, so that each takes its nodes at once.
  std::vector<Clause> clauses(1);
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& node = nodes[i];
    // Only the words of two-word clauses look ahead, past any run of blanks
    // and comments: every node doing so would cost the square of such a run.
    const bool two_words = node.IsWord("GROUP") || node.IsWord("ORDER") || node.IsWord("CONNECT") || node.IsWord("START");
    const size_t next = two_words ? NextSignificant(nodes, i + 1) : nodes.size();
    const Node* follower = next < nodes.size() ? &nodes[next] : nullptr;
    std::string name;
    if (node.IsWord("SELECT") || node.IsWord("FROM") || node.IsWord("WHERE") || node.IsWord("HAVING")) {
      name = FoldIdentifier(node.token.text);
    } else if (node.IsWord("GROUP") || node.IsWord("ORDER")) {
      if (follower && follower->IsWord("BY")) name = FoldIdentifier(node.token.text);
    } else if (node.IsWord("CONNECT") || node.IsWord("START")) {
      if (follower && (follower->IsWord("BY") || follower->IsWord("WITH"))) name = "CONNECT";
    } else if (node.IsWord("LIMIT")) {
      name = "LIMIT";
    } else if (node.IsWord("WINDOW") || node.IsWord("FOR")) {
      name = "OTHER";
    }
    if (!name.empty()) {
      clauses.push_back(Clause{std::move(name), {}});
      starts.push_back(i);
    }
  }
  // A closing start lets the last clause run to the end; `starts` holds one more entry than
  // `clauses`.
  starts.push_back(nodes.size());
  for (size_t k = 0; k < clauses.size(); ++k) {
    // Clause k takes [starts[k], starts[k+1]), so each clause's keyword is its first node. `nodes`
    // keeps only moved-from values.
    clauses[k].nodes.assign(std::make_move_iterator(nodes.begin() + static_cast<long>(starts[k])),
                            std::make_move_iterator(nodes.begin() + static_cast<long>(starts[k + 1])));
  }
  return clauses;
}

namespace {

bool IsSetOperator(const Node& node) {
  return node.IsWord("UNION") || node.IsWord("INTERSECT") || node.IsWord("EXCEPT");
}

}  // namespace

// Splits only at this level; set operators inside a group stay there. There is always one more
// branch than there are operators, so an operator at the very end leaves an empty last branch. The
// trivia between UNION and ALL moves with the operator, so JoinCompound rebuilds the original
// sequence node for node.
Compound SplitCompound(Nodes& nodes) {
  Compound compound;
  if (std::none_of(nodes.begin(), nodes.end(), IsSetOperator)) {
    // The common case moves no node.
    compound.branches.push_back(std::move(nodes));
    nodes.clear();
    return compound;
  }
  compound.branches.emplace_back();
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (IsSetOperator(nodes[i])) {
      Nodes& op = compound.operators.emplace_back();
      op.push_back(std::move(nodes[i]));
      // ALL belongs to the operator.
      const size_t next = NextSignificant(nodes, i + 1);
      if (next < nodes.size() && nodes[next].IsWord("ALL")) {
        for (size_t k = i + 1; k <= next; ++k) op.push_back(std::move(nodes[k]));
        // The loop's ++i then resumes just past ALL.
        i = next;
      }
      compound.branches.emplace_back();
      continue;
    }
    compound.branches.back().push_back(std::move(nodes[i]));
  }
  nodes.clear();
  return compound;
}

// Relies on there being exactly one fewer operator than branches, as SplitCompound produces. The
// branches and operators are left holding moved-from nodes.
void JoinCompound(Compound& compound, Nodes& nodes) {
  if (compound.branches.size() == 1) {
    nodes = std::move(compound.branches[0]);
    return;
  }
  nodes.clear();
  for (size_t b = 0; b < compound.branches.size(); ++b) {
    if (b > 0) {
      Nodes& op = compound.operators[b - 1];
      nodes.insert(nodes.end(), std::make_move_iterator(op.begin()), std::make_move_iterator(op.end()));
    }
    Nodes& branch = compound.branches[b];
    nodes.insert(nodes.end(), std::make_move_iterator(branch.begin()), std::make_move_iterator(branch.end()));
  }
}

// Writes two nodes: the typed function name and then a separate synthetic group. CallNode builds
// the same text as a single node, which OperandStart and OperandEnd treat as one operand.
void AppendCall(Nodes& out, const std::string& name, Nodes arguments, ValueType type) {
  out.push_back(Word(name));
  out.back().value_type = type;
  out.push_back(Group(std::move(arguments)));
}

Node CallNode(const std::string& name, Nodes arguments, ValueType type) {
  // The group's token text becomes the function name, so Serialize writes name( ... ).
  Node node = Group(std::move(arguments));
  node.call = true;
  node.token.text = name;
  node.value_type = type;
  return node;
}

// The operand that ends at `last` (inclusive): its first index.
size_t OperandStart(const Nodes& nodes, size_t last) {
  // A call node is a whole operand. A group preceded by a non-reserved word is a function call, so
  // its start is that word. A group after OVER is a window, so recursing on the group before OVER
  // finds the function name: for SUM(x) OVER (...) the result is the index of SUM. PrevSignificant
  // skips trivia, so f (x) works as well.
  const Node& node = nodes[last];
  if (node.call) return last;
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
    // i starts at last + 1, so the post-decrement visits last down to 0 without unsigned
    // wraparound. Nested CASE ... END pairs raise and lower the depth, and the CASE that brings it
    // back to 0 is the match.
    for (size_t i = last + 1; i-- > 0;) {
      if (nodes[i].IsWord("END")) ++depth;
      if (nodes[i].IsWord("CASE") && --depth == 0) return i;
    }
    throw EDatabaseError("ORA-00905: missing keyword CASE");
  }
  return last;
}

// The operand that starts at `first`: its last index.
size_t OperandEnd(const Nodes& nodes, size_t first) {
  // The mirror of OperandStart. A CASE runs to its matching END. A non-reserved word followed by a
  // group is a call that ends at the group. A call or a group may then extend over OVER and its
  // window group. A bare word followed by OVER is not extended, because end == first and the word
  // is not a group.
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

bool IsOperand(const Node& node) {
  if (node.group) return true;
  switch (node.token.kind) {
    case TokenKind::Word:
      // NULL, CASE and END are reserved words that can still begin or end an operand. Other
      // reserved words, such as AND or THEN, are boundaries.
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

bool IsArithmetic(const Node& node, bool additive) {
  // A group's token is a "(" Punct, so groups are excluded first.
  if (node.group || node.token.kind != TokenKind::Punct) return false;
  const std::string& op = node.token.text;
  return op == "*" || op == "/" || (additive && (op == "+" || op == "-"));
}

// Walks left over a chain of operands joined by + - * /. For a + b * c || d, called at c, it
// returns the index of a. When an operator has no operand before it, because the list starts there
// or a keyword such as THEN stands before it, a + or - is a sign and is included. A * or / in that
// position is not.
size_t LeftOperandStart(const Nodes& nodes, size_t last) {
  size_t start = OperandStart(nodes, last);
  for (;;) {
    size_t op = PrevSignificant(nodes, start);
    if (op == kNone || !IsArithmetic(nodes[op], true)) return start;
    size_t before = PrevSignificant(nodes, op);
    // CASE can begin an operand but never end one, so the operator after it is a sign.
    if (before != kNone && IsOperand(nodes[before]) && !nodes[before].IsWord("CASE")) {
      start = OperandStart(nodes, before);
      continue;
    }
    // A sign in front of the operand.
    return nodes[op].token.text == "+" || nodes[op].token.text == "-" ? op : start;
  }
}

size_t SignedOperandEnd(const Nodes& nodes, size_t first) {
  // A run of signs, as the grammar takes it (`- -1`, `+-X`).
  auto is_sign = [&](size_t i) { return !nodes[i].group && (nodes[i].IsPunct("-") || nodes[i].IsPunct("+")); };
  // Each sign must be followed by an operand or by another sign. A sign at the end of the list, or
  // before anything else, throws.
  while (is_sign(first)) {
    size_t operand = NextOf(nodes, first);
    if (operand == kNone || !(IsOperand(nodes[operand]) || is_sign(operand))) {
      throw EDatabaseError("ORA-00936: missing expression after ||");
    }
    first = operand;
  }
  return OperandEnd(nodes, first);
}

// Extends only over * and /, and each factor may carry signs: starting at a in a * -b + c, it ends
// at b. An operator with nothing after it is left out, and the end stays before it.
size_t RightOperandEnd(const Nodes& nodes, size_t first) {
  size_t end = SignedOperandEnd(nodes, first);
  for (;;) {
    size_t op = NextOf(nodes, end);
    if (op == kNone || !IsArithmetic(nodes[op], false)) return end;
    size_t next = NextOf(nodes, op);
    if (next == kNone) return end;
    end = SignedOperandEnd(nodes, next);
  }
}
}  // namespace keldo::sqlite_dialect
