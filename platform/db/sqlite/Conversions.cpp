// Oracle converts implicitly where an operation needs another type: a text
// compared with a number becomes a number (by the session's NLS numeric
// characters; ORA-01722 when it is none), a text compared with a date a date
// (NLS_DATE_FORMAT), a text in arithmetic or stored into a NUMBER column a
// number, a number or date in a concatenation a text. SQLite compares a
// number with a text by kind instead (every number is less than every text)
// and reads '2,5' + 0 as 2, so these places get a conversion function of the
// built-ins (ORA_NUM, ORA_DATE, ORA_CHAR, ORA_DATE_CHAR, ORA_COERCE), and
// every division the exact ORA_DIVISOR.
//
// The pass types expressions from the schema: declared column types, through
// views, derived tables (their select lists, `*` included) and correlated
// subqueries; literals, parameters, arithmetic and the built-ins' results. A
// conversion then wraps only the side that needs it, usually a bound value,
// which the deterministic functions convert once per run and which keeps an
// index on the column usable. Where one side's type is known only at run time
// ORA_COERCE decides per row.
//
// Every value a write stores goes through one conversion for its column
// (Store): a VALUES item, a SET item, and each column of a query that an
// INSERT or a row-value SET stores, taken by position through a wrapping
// WITH whatever the query's shape (compound, `*`, its own WITH). So each
// write rounds, converts and refuses as Oracle's column would.
//
// It also checks where Oracle allows a sequence value (ORA-02287), and turns
// `||` into SQLite's concatenation of Oracle's texts (NULL operands skipped).
#include "platform/db/sqlite/Conversions.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <set>

#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {

namespace {

struct Column {
  Column(std::string column_name, ValueType column_type) : name(std::move(column_name)), type(column_type) {}
  std::string name;
  ValueType type;
  // What the declared type holds: NUMBER(precision, scale), VARCHAR2(size);
  // -1 when it declares none (a NUMBER without a scale keeps its fraction).
  // With the column's Oracle name for the errors.
  int precision = -1;
  int scale = -1;
  int size = -1;
  bool fixed = false;  // CHAR(n): compared blank-padded beside another CHAR
  std::string oracle_name;
};
using Columns = std::vector<Column>;
using Targets = std::vector<const Column*>;  // the columns an INSERT or UPDATE stores into; null when unknown

// A FROM item: the names that qualify its columns, and the columns.
struct Source {
  std::vector<std::string> names;
  const Columns* columns = nullptr;
  bool table = false;  // a table or view of the catalog (not a query)
};

struct Scope {
  std::vector<Source> sources;
  const Scope* outer = nullptr;  // of a correlated subquery
};

// A range of a node list, both ends included.
struct Range {
  size_t first;
  size_t last;
};

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// NUMBER(15,4) -> 15, 4; NUMBER(1) -> 1, 0; VARCHAR2(60 CHAR) -> size 60.
// Oracle's INTEGER, INT and SMALLINT are NUMBER(38); NUMBER(*, s) has 38 digits.
void DeclaredSize(std::string_view declared, Column& column) {
  constexpr int kMaxPrecision = 38;
  const std::string type = Upper(declared);
  if (type == "INTEGER" || type == "INT" || type == "SMALLINT") {
    column.precision = kMaxPrecision;
    column.scale = 0;
    return;
  }
  const size_t open = type.find('(');
  if (open == std::string::npos) return;
  const std::string name = type.substr(0, type.find_last_not_of(' ', open - 1) + 1);
  auto number_at = [&](size_t& at) {
    while (at < type.size() && type[at] == ' ') ++at;
    int value = -1;
    while (at < type.size() && type[at] >= '0' && type[at] <= '9' && value < 100000) {
      value = (value < 0 ? 0 : value * 10) + (type[at++] - '0');
    }
    while (at < type.size() && type[at] == ' ') ++at;
    return value;
  };
  size_t at = open + 1;
  while (at < type.size() && type[at] == ' ') ++at;
  const bool any_precision = at < type.size() && type[at] == '*';
  if (any_precision) ++at;
  const int first = any_precision ? kMaxPrecision : number_at(at);
  if (first < 0) return;
  if (name == "NUMBER" || name == "NUMERIC" || name == "DECIMAL") {
    int scale = 0;
    if (at < type.size() && type[at] == ',') {
      ++at;
      const bool negative = at < type.size() && type[at] == '-';
      if (negative) ++at;
      scale = number_at(at);
      if (scale < 0) return;
      if (negative) scale = -scale;
    }
    column.precision = first;
    column.scale = scale;
  } else if (name == "VARCHAR2" || name == "VARCHAR" || name == "CHAR" || name == "NVARCHAR2" || name == "NCHAR") {
    column.size = first;
  }
}

// CHAR, CHAR(n), NCHAR(n): Oracle's fixed-length texts.
void DeclaredFixed(std::string_view declared, Column& column) {
  const std::string type = Upper(declared);
  const std::string name = type.substr(0, type.find_first_of(" ("));
  if (name != "CHAR" && name != "NCHAR") return;
  column.fixed = true;
  if (column.size < 0) column.size = 1;
}

bool TextLike(ValueType type) { return type == ValueType::Text || type == ValueType::Param; }
// What a conversion to a number or date may need to convert.
bool MayBeText(ValueType type) { return TextLike(type) || type == ValueType::Unknown; }

bool IsSequenceValue(const Node& node) { return node.IsWord("ORA_NEXTVAL") || node.IsWord("ORA_CURRVAL"); }
bool IsNextval(const Node& node) { return node.IsWord("ORA_NEXTVAL"); }

// A node, at any depth, that `is` tells.
bool ContainsNode(const Nodes& nodes, bool (*is)(const Node&)) {
  for (const Node& node : nodes) {
    if (node.group ? ContainsNode(node.kids, is) : is(node)) return true;
  }
  return false;
}

bool ContainsSequenceValue(const Nodes& nodes) { return ContainsNode(nodes, IsSequenceValue); }

[[noreturn]] void SequenceNotAllowed() { throw EDatabaseError("ORA-02287: sequence number not allowed here"); }

bool IsComparison(const Node& node) {
  if (node.group || node.token.kind != TokenKind::Punct) return false;
  const std::string& op = node.token.text;
  return op == "=" || op == "<>" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// The end of an operand, where a binary operator may follow.
bool EndsOperand(const Node& node) { return IsOperand(node) && !node.IsWord("CASE"); }

// The expression that ends at `last`: the primaries joined by arithmetic
// before it, and a sign in front.
size_t ExpressionStart(const Nodes& nodes, size_t last) { return LeftOperandStart(nodes, last); }

size_t ExpressionEnd(const Nodes& nodes, size_t first) {
  size_t end = SignedOperandEnd(nodes, first);
  for (;;) {
    const size_t op = NextOf(nodes, end);
    if (op == kNone || !IsArithmetic(nodes[op], true)) return end;
    const size_t next = NextOf(nodes, op);
    if (next == kNone || !(IsOperand(nodes[next]) || nodes[next].IsPunct("-") || nodes[next].IsPunct("+"))) return end;
    end = SignedOperandEnd(nodes, next);
  }
}

// The ranges of a comma-separated list (a group's content, a select list).
std::vector<Range> ListItems(const Nodes& nodes, size_t from = 0) {
  std::vector<Range> items;
  size_t first = kNone;
  size_t last = kNone;
  for (size_t i = from; i <= nodes.size(); ++i) {
    if (i == nodes.size() || nodes[i].IsPunct(",")) {
      if (first != kNone) items.push_back({first, last});
      first = last = kNone;
      continue;
    }
    if (nodes[i].IsTrivia()) continue;
    if (first == kNone) first = i;
    last = i;
  }
  return items;
}

// Replaces nodes[first..last] by one node, in place: the others are left as
// empty blanks, so that no index moves and a long expression costs no shifting.
void Replace(Nodes& nodes, Range range, Node replacement) {
  nodes[range.first] = std::move(replacement);
  for (size_t i = range.first + 1; i <= range.last; ++i) nodes[i] = Synthetic(TokenKind::Space, "");
}

Nodes Taken(Nodes& nodes, Range range) {
  return Nodes(std::make_move_iterator(nodes.begin() + static_cast<long>(range.first)),
               std::make_move_iterator(nodes.begin() + static_cast<long>(range.last) + 1));
}

// Replaces nodes[first..last] by fn(nodes[first..last], extra...).
void Wrap(Nodes& nodes, Range range, const std::string& function, ValueType type, Nodes extra = {}) {
  Nodes inner = Taken(nodes, range);
  inner.insert(inner.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
  Replace(nodes, range, CallNode(function, std::move(inner), type));
}

// ORA_COERCE(other, nodes[range]): the other side's nodes are copied.
void WrapCoerce(Nodes& nodes, Range range, const Nodes& other_nodes, Range other) {
  Nodes inner(other_nodes.begin() + static_cast<long>(other.first), other_nodes.begin() + static_cast<long>(other.last) + 1);
  inner.push_back(Synthetic(TokenKind::Punct, ","));
  Nodes operand = Taken(nodes, range);
  inner.insert(inner.end(), std::make_move_iterator(operand.begin()), std::make_move_iterator(operand.end()));
  Replace(nodes, range, CallNode("ORA_COERCE", std::move(inner), ValueType::Unknown));
}

// (a, b): a row value, compared whole with a subquery's row, which no
// conversion function takes.
bool IsRowValue(const Nodes& nodes, Range range) {
  if (range.first != range.last || !nodes[range.first].group || nodes[range.first].call) return false;
  const Nodes& kids = nodes[range.first].kids;
  return !StartsWithSelect(kids) && std::any_of(kids.begin(), kids.end(), [](const Node& kid) { return kid.IsPunct(","); });
}

// What a comparison does to one side, seen from the other's type.
enum class Conversion { None, Number, Date, Coerce };

Conversion ConversionOf(ValueType side, ValueType other) {
  if (other == ValueType::Number && MayBeText(side)) return Conversion::Number;
  if (other == ValueType::Date && MayBeText(side)) return Conversion::Date;
  if (other == ValueType::Unknown && TextLike(side)) return Conversion::Coerce;
  return Conversion::None;
}

// Converts nodes[range] for a comparison with `other`.
// ORA_COERCE repeats the other side, so it takes only a plain column there:
// a routine or an expression would run twice a row.
void Convert(Nodes& nodes, Range range, Conversion conversion, const Nodes& other_nodes, Range other) {
  if (conversion == Conversion::Coerce && !(other.first == other.last && IsWordNode(other_nodes[other.first]))) {
    return;
  }
  switch (conversion) {
    case Conversion::Number:
      return Wrap(nodes, range, "ORA_NUM", ValueType::Number);
    case Conversion::Date:
      return Wrap(nodes, range, "ORA_DATE", ValueType::Date);
    case Conversion::Coerce:
      return WrapCoerce(nodes, range, other_nodes, other);
    case Conversion::None:
      break;
  }
}

// Oracle converts what is stored into a NUMBER or DATE column.
void ConvertForStore(Nodes& nodes, Range range, ValueType target, ValueType value) {
  if (!MayBeText(value)) return;
  if (target == ValueType::Number) return Wrap(nodes, range, "ORA_NUM", ValueType::Number);
  if (target == ValueType::Date) return Wrap(nodes, range, "ORA_DATE", ValueType::Date);
}

// A literal that the column holds as written needs no check when it runs.
bool FitsAsWritten(const Nodes& nodes, Range range, const Column& column) {
  if (range.first != range.last || nodes[range.first].group) return false;
  const Token& token = nodes[range.first].token;
  if (token.IsWord("NULL")) return true;
  if (column.type == ValueType::Text && token.kind == TokenKind::String) {
    if (column.size < 0) return true;
    size_t characters = 0;
    for (char c : token.text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters - 2 <= static_cast<size_t>(column.size);  // quotes; '' counts twice, so only ever over
  }
  if (column.type == ValueType::Number && token.kind == TokenKind::Number) {
    const std::string& text = token.text;
    if (text.find_first_of("eE") != std::string::npos) return false;
    const size_t point = text.find('.');
    const size_t whole = point == std::string::npos ? text.size() : point;
    const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    if (column.precision < 0) return whole <= 125;  // Oracle's NUMBER ends below 1e126
    return column.scale >= 0 && decimals <= static_cast<size_t>(column.scale) &&
           (column.precision == 0 || whole <= static_cast<size_t>(column.precision - column.scale));
  }
  return false;
}

// What is stored into a column: converted as Oracle converts (a text read as
// a number or a date, a number or a date written as text by the session's
// NLS), rounded to a NUMBER's scale, and refused when the column's type
// cannot hold it (ORA-01438, ORA-12899, ORA-01426, ORA-01841, ORA-01722,
// ORA-00932).
void Store(Nodes& nodes, Range range, const Column* target, ValueType value) {
  if (!target) return;
  // No number is a date, and no date a number.
  if (target->type == ValueType::Date && value == ValueType::Number) {
    throw EDatabaseError("ORA-00932: inconsistent datatypes: expected DATE got NUMBER");
  }
  if (target->type == ValueType::Number && value == ValueType::Date) {
    throw EDatabaseError("ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
  }
  if (FitsAsWritten(nodes, range, *target)) return;
  auto literal = [](const std::string& text) { return Synthetic(TokenKind::String, QuoteText(text)); };
  auto number = [](int n) { return n < 0 ? Word("NULL") : Synthetic(TokenKind::Number, std::to_string(n)); };
  auto comma = [] { return Synthetic(TokenKind::Punct, ","); };
  switch (target->type) {
    case ValueType::Number: {
      const bool floating = target->precision < 0;
      Nodes extra{comma(), number(floating ? 0 : target->precision), comma(), number(floating ? -1 : target->scale),
                  comma(), literal(target->oracle_name)};
      return Wrap(nodes, range, "ORA_FIT_NUMBER", ValueType::Number, std::move(extra));
    }
    case ValueType::Date:
      return Wrap(nodes, range, "ORA_FIT_DATE", ValueType::Date);
    case ValueType::Text: {
      if (value == ValueType::Date) Wrap(nodes, range, "ORA_DATE_CHAR", ValueType::Text);
      Nodes extra{comma(), number(target->size), comma(), literal(target->oracle_name)};
      return Wrap(nodes, range, "ORA_FIT_TEXT", ValueType::Text, std::move(extra));
    }
    default:
      return;
  }
}

// A query's rows as the targets store them: each result column, by
// position, through Store for its target. The query stays whole inside
// WITH ORA_STORED(C1, ...) AS (query) SELECT ... FROM ORA_STORED, so that
// its shape does not matter. When the known columns do not line up with the
// targets (a `*` of something unknown) each is of unknown type, which the
// run time decides.
void StoreRows(Nodes& query, const Targets& targets, const std::vector<ValueType>& types) {
  if (targets.empty()) return;
  Nodes names;
  Nodes list;
  bool converts = false;
  for (size_t k = 0; k < targets.size(); ++k) {
    const std::string name = "C" + std::to_string(k + 1);
    if (k) {
      names.push_back(Synthetic(TokenKind::Punct, ","));
      list.push_back(Synthetic(TokenKind::Punct, ","));
    }
    names.push_back(Word(name));
    Nodes item{Word(name)};
    Store(item, {0, 0}, targets[k], types.size() == targets.size() ? types[k] : ValueType::Unknown);
    converts = converts || item.front().call;
    list.insert(list.end(), std::make_move_iterator(item.begin()), std::make_move_iterator(item.end()));
  }
  if (!converts) return;
  Nodes wrapped{Word("WITH"), Synthetic(TokenKind::Space, " "), Word("ORA_STORED"), Group(std::move(names)),
                Synthetic(TokenKind::Space, " "), Word("AS"), Synthetic(TokenKind::Space, " "), Group(std::move(query)),
                Synthetic(TokenKind::Space, " "), Word("SELECT"), Synthetic(TokenKind::Space, " ")};
  wrapped.insert(wrapped.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  for (const char* word : {"FROM", "ORA_STORED"}) {
    wrapped.push_back(Synthetic(TokenKind::Space, " "));
    wrapped.push_back(Word(word));
  }
  query = std::move(wrapped);
}

// Nodes of SQLite text the translation writes whole.
Nodes Written(const std::string& text) {
  std::vector<Token> tokens = Tokenize(text);
  for (Token& token : tokens) token.synthetic = true;
  size_t i = 0;
  return BuildTree(tokens, i, false);
}

// nodes[i] calls an aggregate, not over a window. The names are SQLite's
// and the built-ins' (SUM and AVG may be written either way).
bool IsAggregateCall(const Nodes& nodes, size_t i) {
  if (!IsWordNode(nodes[i])) return false;
  std::string name = FoldIdentifier(nodes[i].token.text);
  if (name.rfind("ORA_", 0) == 0) name.erase(0, 4);
  if (name != "COUNT" && name != "MIN" && name != "MAX" && name != "SUM" && name != "AVG") return false;
  const size_t args = NextOf(nodes, i);
  if (args == kNone || !nodes[args].group) return false;
  const size_t after = NextOf(nodes, args);
  return after == kNone || !nodes[after].IsWord("OVER");
}

// A query that gives one row whatever its tables hold: an aggregate without
// GROUP BY, not compound.
bool GivesOneRow(const Nodes& query) {
  const size_t first = NextSignificant(query, 0);
  if (first == query.size() || !query[first].IsWord("SELECT")) return false;
  bool aggregate = false;
  bool in_list = true;
  for (size_t i = first + 1; i < query.size(); ++i) {
    const Node& node = query[i];
    if (node.IsWord("UNION") || node.IsWord("INTERSECT") || node.IsWord("EXCEPT") || node.IsWord("MINUS") ||
        node.IsWord("GROUP")) {
      return false;
    }
    if (node.IsWord("FROM")) in_list = false;
    if (in_list && IsAggregateCall(query, i)) aggregate = true;
  }
  return aggregate;
}

// Oracle refuses a second row of a subquery that must give one (a scalar
// subquery, a single-row comparison, a row-value SET) with ORA-01427, where
// SQLite takes the first. The query stays whole inside a WITH, read by
// position, so that its shape does not matter; ORA_ONE_ROW, an aggregate of
// its first two rows, gives the first and refuses the second. SQLite reads
// them as a co-routine, one seek per row of a correlated lookup (a window
// count over them made each run build and sort a table: eight times the
// lookup's own cost).
void SingleRow(Nodes& query, size_t width) {
  if (width == 0 || GivesOneRow(query)) return;
  std::string names;
  std::string firsts;
  for (size_t k = 0; k < width; ++k) {
    const std::string name = "ORA_V" + std::to_string(k + 1);
    names += (k ? ", " : "") + name;
    firsts += (k ? ", ORA_ONE_ROW(" : "ORA_ONE_ROW(") + name + ")";
  }
  Nodes wrapped = Written("WITH ORA_ONE(" + names + ") AS ");
  wrapped.push_back(Group(std::move(query)));
  Nodes rest = Written(" SELECT " + firsts + " FROM (SELECT " + names + " FROM ORA_ONE LIMIT 2)");
  wrapped.insert(wrapped.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  query = std::move(wrapped);
}

// A row beside a query, (a, b) = (query) or (a, b) [NOT] IN (query): the
// query gives as many columns as the row has, or Oracle refuses it.
void CheckRowWidth(const Nodes& nodes, size_t group, size_t columns) {
  const size_t op = PrevSignificant(nodes, group);
  if (op == kNone || !(IsComparison(nodes[op]) || nodes[op].IsWord("IN"))) return;
  size_t row = PrevSignificant(nodes, op);
  if (row != kNone && nodes[op].IsWord("IN") && nodes[row].IsWord("NOT")) row = PrevSignificant(nodes, row);
  if (row == kNone || !nodes[row].group || nodes[row].call || StartsWithSelect(nodes[row].kids)) return;
  const size_t before = PrevSignificant(nodes, row);
  if (before != kNone && IsWordNode(nodes[before]) && !IsReserved(nodes[before])) return;  // a function's arguments
  const size_t width = ListItems(nodes[row].kids).size();
  if (width < 2 || width == columns || columns == 0) return;
  throw EDatabaseError(columns < width ? "ORA-00947: not enough values" : "ORA-00913: too many values");
}

// Where a subquery stands for one row: anywhere but after IN, EXISTS and
// ANY/SOME/ALL, and as a joined table.
bool SingleRowPlace(const Nodes& nodes, size_t group) {
  const size_t before = PrevSignificant(nodes, group);
  if (before == kNone) return true;
  const Node& node = nodes[before];
  return !(node.IsWord("IN") || node.IsWord("EXISTS") || node.IsWord("ANY") || node.IsWord("SOME") ||
           node.IsWord("ALL") || node.IsWord("JOIN"));
}

std::vector<ValueType> TypesOf(const std::vector<Column>& columns) {
  std::vector<ValueType> types;
  for (const Column& column : columns) types.push_back(column.type);
  return types;
}

class Conversions {
 public:
  explicit Conversions(Catalog& catalog) : catalog_(catalog) {}

  std::vector<std::string> Statement(Nodes& nodes) {
    const size_t first = NextSignificant(nodes, 0);
    if (first == nodes.size()) return {};
    const Node& head = nodes[first];
    std::vector<std::string> types;
    // Read before the passes below, which may move the statement's nodes.
    const bool create = head.IsWord("CREATE");
    const bool ddl = create || head.IsWord("ALTER");
    if (head.IsWord("SELECT") || head.IsWord("WITH")) {
      for (const Column& column : Query(nodes, nullptr, false)) {
        types.push_back(column.type == ValueType::Number ? "NUMBER" : column.type == ValueType::Date ? "DATE" : "");
      }
    } else if (head.IsWord("INSERT")) {
      Insert(nodes, first);
    } else if (head.IsWord("UPDATE")) {
      Update(nodes, first);
    } else if (head.IsWord("DELETE")) {
      Delete(nodes, first);
    }
    // What no pass typed (a WITH query, a view's DDL) still gets Oracle's
    // arithmetic and `||`; a table's DEFAULT and CHECK keep SQLite's
    // arithmetic, so that any SQLite program can write the table.
    bool table = false;
    if (ddl) {
      for (size_t i = NextOf(nodes, first), k = 0; i != kNone && k < 4 && !table; i = NextOf(nodes, i), ++k) {
        table = nodes[i].IsWord("TABLE");
      }
      const Columns created = CreatedFromQuery(nodes, first);
      // A table made from a query takes its columns' Oracle types (the
      // driver declares them so once SQLite made it).
      if (table && create) {
        for (const Column& column : created) types.push_back(DeclaredTypeOf(column));
      }
    }
    if (table) {
      for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].group && !nodes[i].call) {
          const size_t name = PrevSignificant(nodes, i);
          ParenthesizeDefaults(nodes[i].kids, name == kNone ? std::string() : nodes[name].token.text);
          break;
        }
      }
    }
    Remaining(nodes, !table);
    return types;
  }

  // SQLite takes a DEFAULT other than a literal only in parentheses; Oracle
  // takes an expression (SYSDATE, USER, TO_DATE(...)) as it stands, and
  // stores it as an inserted value: converted to the column's type.
  void ParenthesizeDefaults(Nodes& columns, const std::string& table) {
    const auto ends = [](const Node& node) {
      for (const char* word : {"CONSTRAINT", "NOT", "NULL", "PRIMARY", "UNIQUE", "CHECK", "REFERENCES", "COLLATE"}) {
        if (node.IsWord(word)) return true;
      }
      return node.IsPunct(",");
    };
    for (size_t i = 0; i < columns.size(); ++i) {
      if (!columns[i].IsWord("DEFAULT")) continue;
      const size_t first = NextOf(columns, i);
      if (first == kNone) break;
      size_t last = first;
      for (size_t k = NextOf(columns, first); k != kNone && !ends(columns[k]); k = NextOf(columns, k)) last = k;
      const size_t before = columns.size();
      StoreDefault(columns, i, {first, last}, table);
      last -= before - columns.size();
      const Node& only = columns[first];
      const bool literal = only.token.kind == TokenKind::String || only.token.kind == TokenKind::Number ||
                           only.IsWord("NULL") || (only.group && !only.call);
      if (first != last || !literal) Wrap(columns, {first, last}, "", ValueType::Unknown);
      i = last;
    }
  }

  // A default of another type than its column's, converted as Store
  // converts an inserted value (a date or number written as the session
  // writes it into a text column, a text read as a number or date); one of
  // the column's own type stays as written, for any SQLite program.
  void StoreDefault(Nodes& columns, size_t default_word, Range value, const std::string& table) {
    size_t start = default_word;
    while (start > 0 && !columns[start - 1].IsPunct(",")) --start;
    const size_t name = NextSignificant(columns, start);
    const size_t type = name < default_word ? NextOf(columns, name) : kNone;
    if (type == kNone || type >= default_word || columns[type].group) return;
    std::string declared = columns[type].token.text;
    const size_t size = NextOf(columns, type);
    if (size != kNone && size < default_word && columns[size].group) {
      declared += "(";
      for (const Node& kid : columns[size].kids) {
        if (!kid.IsTrivia() && !kid.group) declared += kid.token.text + " ";
      }
      declared += ")";
    }
    Column column{NameOf(columns[name].token.text), DeclaredValueType(declared)};
    DeclaredSize(declared, column);
    column.oracle_name = QuotedOracleName(NameOf(table) + "." + column.name);
    static const Scope kNoScope;
    const ValueType own = TypeOf(columns, value, kNoScope);
    if (column.type == ValueType::Text && (own == ValueType::Number || own == ValueType::Date)) {
      Store(columns, value, &column, own);
    } else if ((column.type == ValueType::Number || column.type == ValueType::Date) && TextLike(own)) {
      ConvertForStore(columns, value, column.type, own);
    }
  }

  void Remaining(Nodes& nodes, bool arithmetic) {
    static const Scope kNoScope;
    for (Node& node : nodes) {
      if (node.group) Remaining(node.kids, arithmetic);
    }
    Expressions(nodes, kNoScope, arithmetic);
  }

 private:
  // ---- statements

  void Insert(Nodes& nodes, size_t head) {
    size_t into = NextOf(nodes, head);
    if (into == kNone || !nodes[into].IsWord("INTO")) return;
    const size_t table = NextOf(nodes, into);
    if (table == kNone || nodes[table].group) return;
    const Columns& columns = TableColumns(nodes[table].token.text);
    Targets targets;
    size_t next = NextOf(nodes, table);
    if (next != kNone && nodes[next].IsWord("AS")) next = NextOf(nodes, next);
    if (next != kNone && IsWordNode(nodes[next]) && !IsReserved(nodes[next])) next = NextOf(nodes, next);  // alias
    if (next != kNone && nodes[next].group && !StartsWithSelect(nodes[next].kids)) {
      for (Range item : ListItems(nodes[next].kids)) {
        targets.push_back(ColumnIn(columns, NameOf(SplitQualifier(nodes[next].kids[item.first].token.text).second)));
      }
      next = NextOf(nodes, next);
    } else {
      for (const Column& column : columns) targets.push_back(&column);
    }
    if (next == kNone) return;
    const Scope none;
    if (nodes[next].IsWord("VALUES")) {
      const size_t values = NextOf(nodes, next);
      if (values == kNone || !nodes[values].group) return;
      Nodes& list = nodes[values].kids;
      Level(list, none);
      std::vector<Range> items = ListItems(list);
      for (size_t k = std::min(items.size(), targets.size()); k-- > 0;) {
        Store(list, items[k], targets[k], TypeOf(list, items[k], none));
      }
      return;
    }
    // INSERT ... query: the query is the tail of the statement, in
    // parentheses or not (SQLite takes it without).
    const bool parenthesized =
        nodes[next].group && StartsWithSelect(nodes[next].kids) && NextOf(nodes, next) == kNone;
    if (!parenthesized && !nodes[next].IsWord("SELECT") && !nodes[next].IsWord("WITH")) return;
    Nodes query(std::make_move_iterator(nodes.begin() + static_cast<long>(next)), std::make_move_iterator(nodes.end()));
    nodes.erase(nodes.begin() + static_cast<long>(next), nodes.end());
    if (parenthesized) query = Nodes(std::move(query.front().kids));
    const Columns stored = Query(query, nullptr, false);
    StoreRows(query, targets, TypesOf(stored));
    nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
  }

  // CREATE VIEW|TABLE ... AS query: the query is typed and converted as a
  // statement's own, so that a view answers as Oracle's would.
  // The query of CREATE TABLE|VIEW ... AS, converted; its columns.
  Columns CreatedFromQuery(Nodes& nodes, size_t head) {
    for (size_t as = NextOf(nodes, head); as != kNone; as = NextOf(nodes, as)) {
      if (!nodes[as].IsWord("AS")) continue;
      const size_t body = NextOf(nodes, as);
      if (body == kNone) return {};
      Columns columns;
      if (nodes[body].group && StartsWithSelect(nodes[body].kids)) {
        columns = Query(nodes[body].kids, nullptr, false);
      } else if (nodes[body].IsWord("SELECT") || nodes[body].IsWord("WITH")) {
        Nodes query(std::make_move_iterator(nodes.begin() + static_cast<long>(body)), std::make_move_iterator(nodes.end()));
        nodes.erase(nodes.begin() + static_cast<long>(body), nodes.end());
        columns = Query(query, nullptr, false);
        nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
      }
      return columns;
    }
    return {};
  }

  // A column's type in Oracle's words: DATE, NUMBER(p,s), VARCHAR2(n); ""
  // when not known.
  static std::string DeclaredTypeOf(const Column& column) {
    switch (column.type) {
      case ValueType::Date:
        return "DATE";
      case ValueType::Number:
        if (column.precision < 0) return "NUMBER";
        return "NUMBER(" + std::to_string(column.precision) +
               (column.scale > 0 ? "," + std::to_string(column.scale) : std::string()) + ")";
      case ValueType::Text:
        return "VARCHAR2(" + std::to_string(column.size > 0 ? column.size : 4000) + ")";
      default:
        return "";
    }
  }

  // UPDATE table [AS alias] SET column = value, ... [WHERE ...]
  void Update(Nodes& nodes, size_t head) {
    const size_t table = NextOf(nodes, head);
    if (table == kNone || nodes[table].group) return;
    Scope scope;
    size_t set = AddTable(nodes, table, scope);
    if (set == kNone || !nodes[set].IsWord("SET")) return;
    const Columns& columns = TableColumns(nodes[table].token.text);
    size_t where = set + 1;
    while (where < nodes.size() && !nodes[where].IsWord("WHERE")) ++where;
    Nodes assignments(std::make_move_iterator(nodes.begin() + static_cast<long>(set) + 1),
                      std::make_move_iterator(nodes.begin() + static_cast<long>(where)));
    nodes.erase(nodes.begin() + static_cast<long>(set) + 1, nodes.begin() + static_cast<long>(where));
    Nodes rebuilt;
    Nodes item;
    for (size_t i = 0; i <= assignments.size(); ++i) {
      if (i < assignments.size() && !assignments[i].IsPunct(",")) {
        item.push_back(std::move(assignments[i]));
        continue;
      }
      Assignment(item, columns, scope);
      rebuilt.insert(rebuilt.end(), std::make_move_iterator(item.begin()), std::make_move_iterator(item.end()));
      item.clear();
      if (i < assignments.size()) rebuilt.push_back(std::move(assignments[i]));
    }
    nodes.insert(nodes.begin() + static_cast<long>(set) + 1, std::make_move_iterator(rebuilt.begin()),
                 std::make_move_iterator(rebuilt.end()));
    Condition(nodes, scope);
  }

  void Assignment(Nodes& item, const Columns& columns, const Scope& scope) {
    size_t equals = 0;
    while (equals < item.size() && !item[equals].IsPunct("=")) ++equals;
    const size_t target = NextSignificant(item, 0);
    if (equals == item.size() || target >= equals) return Level(item, scope);
    if (item[target].group) return RowAssignment(item, target, equals, columns, scope);
    Nodes value(std::make_move_iterator(item.begin() + static_cast<long>(equals) + 1), std::make_move_iterator(item.end()));
    item.erase(item.begin() + static_cast<long>(equals) + 1, item.end());
    Level(value, scope);
    const size_t first = NextSignificant(value, 0);
    if (first < value.size()) {
      size_t last = value.size() - 1;
      while (value[last].IsTrivia()) --last;
      const Range range{first, last};
      const Column* target_column = ColumnIn(columns, NameOf(SplitQualifier(item[target].token.text).second));
      Store(value, range, target_column, TypeOf(value, range, scope));
    }
    item.insert(item.end(), std::make_move_iterator(value.begin()), std::make_move_iterator(value.end()));
  }

  // SET (a, b) = (query): the query's columns are stored into a and b.
  void RowAssignment(Nodes& item, size_t target, size_t equals, const Columns& columns, const Scope& scope) {
    const size_t value = NextOf(item, equals);
    if (value == kNone || !item[value].group || !StartsWithSelect(item[value].kids)) return Level(item, scope);
    Targets targets;
    const Nodes& names = item[target].kids;
    for (Range name : ListItems(names)) {
      targets.push_back(ColumnIn(columns, NameOf(SplitQualifier(names[name.first].token.text).second)));
    }
    Nodes& query = item[value].kids;
    const Columns stored = Query(query, &scope, true);
    SingleRow(query, targets.size());
    StoreRows(query, targets, TypesOf(stored));
  }

  void Delete(Nodes& nodes, size_t head) {
    const size_t from = NextOf(nodes, head);
    if (from == kNone || !nodes[from].IsWord("FROM")) return;
    const size_t table = NextOf(nodes, from);
    if (table == kNone || nodes[table].group) return;
    Scope scope;
    AddTable(nodes, table, scope);
    Condition(nodes, scope);
  }

  // The WHERE part of an UPDATE or DELETE, at the top of the statement.
  void Condition(Nodes& nodes, const Scope& scope) {
    size_t where = 0;
    while (where < nodes.size() && !nodes[where].IsWord("WHERE")) ++where;
    if (where == nodes.size()) return;
    Nodes condition(std::make_move_iterator(nodes.begin() + static_cast<long>(where) + 1),
                    std::make_move_iterator(nodes.end()));
    nodes.erase(nodes.begin() + static_cast<long>(where) + 1, nodes.end());
    if (ContainsNode(condition, IsNextval)) SequenceNotAllowed();
    Level(condition, scope);
    nodes.insert(nodes.end(), std::make_move_iterator(condition.begin()), std::make_move_iterator(condition.end()));
  }

  // A table and its alias into the scope; answers the node after them.
  size_t AddTable(const Nodes& nodes, size_t table, Scope& scope) {
    Source source;
    source.names.push_back(nodes[table].token.text);
    if (!nodes[table].token.bare_name.empty()) source.names.push_back(NameOf(nodes[table].token.bare_name));
    source.columns = &TableColumns(nodes[table].token.text);
    source.table = true;
    size_t next = NextOf(nodes, table);
    if (next != kNone && nodes[next].IsWord("AS")) next = NextOf(nodes, next);
    if (next != kNone && IsWordNode(nodes[next]) && !IsReserved(nodes[next])) {
      source.names.push_back(NameOf(nodes[next].token.text));
      next = NextOf(nodes, next);
    }
    scope.sources.push_back(std::move(source));
    return next;
  }

  // ---- queries

  // A query, possibly compound: its result columns are its first branch's.
  Columns Query(Nodes& nodes, const Scope* outer, bool nested) {
    const size_t first = NextSignificant(nodes, 0);
    if (first < nodes.size() && nodes[first].IsWord("WITH")) return WithQuery(nodes, first, outer, nested);
    if (first == nodes.size() || !nodes[first].IsWord("SELECT")) return {};
    Compound compound = SplitCompound(nodes);
    if (compound.branches.size() > 1) {
      for (const Nodes& branch : compound.branches) {
        if (ContainsSequenceValue(branch)) SequenceNotAllowed();
      }
    }
    Columns columns;
    for (size_t b = 0; b < compound.branches.size(); ++b) {
      Columns branch_columns = Select(compound.branches[b], outer, nested);
      if (b == 0) columns = std::move(branch_columns);
    }
    JoinCompound(compound, nodes);
    return columns;
  }

  // WITH name [(columns)] AS (query), ... query: each named query is typed
  // as a derived table, which the queries after it see by its name.
  Columns WithQuery(Nodes& nodes, size_t with, const Scope* outer, bool nested) {
    const size_t named_before = named_.size();
    size_t i = NextOf(nodes, with);
    while (i != kNone && IsWordNode(nodes[i]) && !IsReserved(nodes[i])) {
      const std::string name = NameOf(nodes[i].token.text);
      size_t as = NextOf(nodes, i);
      const Node* names = nullptr;
      if (as != kNone && nodes[as].group) {
        names = &nodes[as];
        as = NextOf(nodes, as);
      }
      const size_t body = as == kNone ? kNone : NextOf(nodes, as);
      if (body == kNone || !nodes[as].IsWord("AS") || !nodes[body].group) break;
      Columns columns = Query(nodes[body].kids, outer, true);
      if (names) {
        const std::vector<Range> items = ListItems(names->kids);
        for (size_t k = 0; k < items.size() && k < columns.size(); ++k) {
          columns[k].name = NameOf(names->kids[items[k].first].token.text);
        }
      }
      derived_.push_back(std::move(columns));
      named_.emplace_back(name, &derived_.back());
      i = NextOf(nodes, body);
      if (i == kNone || !nodes[i].IsPunct(",")) break;
      i = NextOf(nodes, i);
    }
    Columns columns;
    if (i != kNone && nodes[i].IsWord("SELECT")) {
      Nodes query(std::make_move_iterator(nodes.begin() + static_cast<long>(i)), std::make_move_iterator(nodes.end()));
      nodes.erase(nodes.begin() + static_cast<long>(i), nodes.end());
      columns = Query(query, outer, nested);
      nodes.insert(nodes.end(), std::make_move_iterator(query.begin()), std::make_move_iterator(query.end()));
    }
    named_.resize(named_before);
    return columns;
  }

  Columns Select(Nodes& nodes, const Scope* outer, bool nested) {
    std::vector<Clause> clauses = SplitClauses(nodes);
    Scope scope;
    scope.outer = outer;
    for (Clause& clause : clauses) {
      if (clause.name == "FROM") Sources(clause.nodes, scope);
    }
    Clause* select = nullptr;
    for (Clause& clause : clauses) {
      if (clause.name == "SELECT") select = &clause;
      if (clause.name == "FROM") {
        // The derived tables are done; what is left are join conditions.
        for (Node& node : clause.nodes) {
          if (node.group && !StartsWithSelect(node.kids)) Level(node.kids, scope);
        }
        Operations(clause.nodes, scope);
      } else {
        Level(clause.nodes, scope);
      }
    }
    if (outer) {
      for (Clause& clause : clauses) {
        if (clause.name == "SELECT" || clause.name == "HAVING" || clause.name == "ORDER") {
          AggregatesOfThisQuery(clause.nodes, scope);
        }
      }
    }
    Columns columns;
    if (select) columns = SelectList(select->nodes, scope);
    if (select && ContainsSequenceValue(select->nodes)) {
      bool distinct = false;
      const size_t after = NextSignificant(select->nodes, 1);
      if (after < select->nodes.size()) {
        distinct = select->nodes[after].IsWord("DISTINCT") || select->nodes[after].IsWord("UNIQUE");
      }
      bool elsewhere = false;
      for (const Clause& clause : clauses) {
        if (clause.name == "GROUP" || clause.name == "ORDER") elsewhere = true;
        if ((clause.name == "WHERE" || clause.name == "HAVING" || clause.name == "FROM") &&
            ContainsSequenceValue(clause.nodes)) {
          elsewhere = true;
        }
      }
      if (nested || distinct || elsewhere || SequenceInCase(select->nodes)) SequenceNotAllowed();
    } else {
      for (const Clause& clause : clauses) {
        if (clause.name != "SELECT" && ContainsSequenceValue(clause.nodes)) SequenceNotAllowed();
      }
    }
    nodes.clear();
    for (Clause& clause : clauses) {
      nodes.insert(nodes.end(), std::make_move_iterator(clause.nodes.begin()), std::make_move_iterator(clause.nodes.end()));
    }
    return columns;
  }

  // Oracle computes an aggregate of a subquery over the subquery's rows,
  // also when its argument names only the outer query's columns (MIN(S.X)
  // in a subquery of S); SQLite then makes it the outer query's aggregate,
  // which a write refuses and a query answers with one row. Such an argument
  // also names a column of the subquery's own first table, through
  // ORA_LOCAL(argument, column), which gives the argument.
  void AggregatesOfThisQuery(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      // Within the expressions, not their subqueries (their own level).
      if (nodes[i].group && !StartsWithSelect(nodes[i].kids)) AggregatesOfThisQuery(nodes[i].kids, scope);
      if (!IsAggregateCall(nodes, i)) continue;
      const size_t args = NextOf(nodes, i);
      bool local = false;
      bool outer = false;
      References(nodes[args].kids, scope, local, outer);
      if (local || !outer) continue;
      const std::string column = LocalColumn(scope);
      if (column.empty()) continue;
      Nodes& kids = nodes[args].kids;
      size_t first = NextSignificant(kids, 0);
      if (first < kids.size() && (kids[first].IsWord("DISTINCT") || kids[first].IsWord("ALL"))) {
        first = NextSignificant(kids, first + 1);
      }
      if (first >= kids.size()) continue;
      Nodes argument(std::make_move_iterator(kids.begin() + static_cast<long>(first)), std::make_move_iterator(kids.end()));
      kids.erase(kids.begin() + static_cast<long>(first), kids.end());
      argument.push_back(Synthetic(TokenKind::Punct, ","));
      argument.push_back(Word(column));
      kids.push_back(CallNode("ORA_LOCAL", std::move(argument), ValueType::Unknown));
    }
  }

  // Whether the columns an expression names are of the query's own FROM
  // items or of an outer query's. A subquery counts as naming an outer
  // query's: a correlated one would make SQLite take the aggregate around it
  // for the query its columns are of.
  void References(const Nodes& nodes, const Scope& scope, bool& local, bool& outer) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      const Node& node = nodes[i];
      if (node.group) {
        if (StartsWithSelect(node.kids)) {
          outer = true;
        } else {
          References(node.kids, scope, local, outer);
        }
        continue;
      }
      if (!IsWordNode(node) || IsReserved(node)) continue;
      const size_t next = NextOf(nodes, i);
      if (next != kNone && nodes[next].group) continue;  // a function's name
      const auto [qualifier, column] = SplitQualifier(node.token.text);
      const std::string name = NameOf(column);
      bool here = false;
      for (const Source& source : scope.sources) {
        if (!qualifier.empty()) {
          here = std::find(source.names.begin(), source.names.end(), NameOf(qualifier)) != source.names.end();
        } else {
          // A source of unknown columns may hold it.
          here = !source.columns || source.columns->empty() || ColumnIn(*source.columns, name);
        }
        if (here) break;
      }
      if (here) {
        local = true;
      } else {
        outer = true;
      }
    }
  }

  // A column of the query's first FROM item that has a name, qualified.
  static std::string LocalColumn(const Scope& scope) {
    for (const Source& source : scope.sources) {
      if (source.names.empty() || !source.columns || source.columns->empty()) continue;
      return QuoteIdentifier(source.names.back()) + "." + QuoteIdentifier(source.columns->front().name);
    }
    return "";
  }

  // One value per row for every mention of a sequence: a mention that CASE
  // may skip would break the count, so it is refused.
  static bool SequenceInCase(const Nodes& nodes) {
    int depth = 0;
    for (const Node& node : nodes) {
      if (node.IsWord("CASE")) ++depth;
      if (node.IsWord("END") && depth > 0) --depth;
      if (depth > 0 && (node.group ? ContainsSequenceValue(node.kids) : IsSequenceValue(node))) return true;
      if (node.group && SequenceInCase(node.kids)) return true;
    }
    return false;
  }

  // The FROM items into the scope; derived tables are typed on the way.
  void Sources(Nodes& nodes, Scope& scope) {
    bool expect_source = true;
    for (size_t i = 1; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (node.IsTrivia()) continue;
      if (node.IsPunct(",") || node.IsWord("JOIN")) {
        expect_source = true;
        continue;
      }
      if (!expect_source) continue;
      expect_source = false;
      Source source;
      if (node.group) {
        if (!StartsWithSelect(node.kids)) continue;
        derived_.push_back(Query(node.kids, scope.outer, true));
        source.columns = &derived_.back();
      } else if (IsWordNode(node)) {
        source.names.push_back(node.token.text);
        if (!node.token.bare_name.empty()) source.names.push_back(NameOf(node.token.bare_name));
        source.columns = Named(NameOf(node.token.text));
        if (!source.columns) {
          source.columns = &TableColumns(node.token.text);
          source.table = true;
        }
      } else {
        continue;
      }
      size_t next = NextOf(nodes, i);
      if (next != kNone && nodes[next].IsWord("AS")) next = NextOf(nodes, next);
      if (next != kNone && IsWordNode(nodes[next]) && !IsReserved(nodes[next])) {
        source.names.push_back(NameOf(nodes[next].token.text));
      }
      scope.sources.push_back(std::move(source));
    }
  }

  // The result columns, with `*` spelled out.
  Columns SelectList(Nodes& nodes, const Scope& scope) {
    size_t start = NextSignificant(nodes, 1);
    while (start < nodes.size() &&
           (nodes[start].IsWord("DISTINCT") || nodes[start].IsWord("ALL") || nodes[start].IsWord("UNIQUE"))) {
      start = NextSignificant(nodes, start + 1);
    }
    Columns columns;
    std::vector<Range> items = ListItems(nodes, start);
    for (Range item : items) {
      const Node& head = nodes[item.first];
      if (head.IsPunct("*")) {
        for (const Source& source : scope.sources) Append(columns, source);
        continue;
      }
      if (item.last >= item.first + 2 && nodes[item.last].IsPunct("*") && IsWordNode(head)) {
        const std::string qualifier = NameOf(head.token.text);
        for (const Source& source : scope.sources) {
          if (std::find(source.names.begin(), source.names.end(), qualifier) != source.names.end()) Append(columns, source);
        }
        continue;
      }
      Range expression = item;
      std::string name;
      const size_t before = PrevSignificant(nodes, item.last);
      const Node& last = nodes[item.last];
      if (item.last != item.first && IsWordNode(last) && !IsReserved(last) && before != kNone &&
          (nodes[before].IsWord("AS") || (EndsOperand(nodes[before]) && !nodes[before].IsPunct(".")))) {
        name = NameOf(last.token.text);
        expression.last = nodes[before].IsWord("AS") ? PrevSignificant(nodes, before) : before;
      } else if (item.last == item.first && IsWordNode(last)) {
        name = NameOf(SplitQualifier(last.token.text).second);
      }
      Column column{name, TypeOf(nodes, expression, scope)};
      // A plain column keeps its declared size (a table made from the query declares it).
      if (expression.first == expression.last && (IsWordNode(nodes[expression.first]) ||
                                                  nodes[expression.first].token.kind == TokenKind::Quoted)) {
        if (const Column* named = ColumnNamed(nodes[expression.first].token.text, scope)) {
          column.precision = named->precision;
          column.scale = named->scale;
          column.size = named->size;
        }
      }
      columns.push_back(std::move(column));
    }
    return columns;
  }

  static void Append(Columns& columns, const Source& source) {
    if (source.columns) columns.insert(columns.end(), source.columns->begin(), source.columns->end());
  }

  // ---- one level of an expression list: its groups first, then its operators.

  void Level(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      if (!node.group) continue;
      if (StartsWithSelect(node.kids)) {
        const Columns columns = Query(node.kids, &scope, true);
        node.value_type = columns.empty() ? ValueType::Unknown : columns.front().type;
        CheckRowWidth(nodes, i, columns.size());
        if (SingleRowPlace(nodes, i)) SingleRow(node.kids, columns.size());
      } else {
        Level(node.kids, scope);
      }
    }
    Operations(nodes, scope);
  }

  void Operations(Nodes& nodes, const Scope& scope) {
    Calls(nodes, scope);
    Expressions(nodes, scope, true);
    Likes(nodes, scope);
    Comparisons(nodes, scope);
    Betweens(nodes, scope);
    Lists(nodes, scope);
    SimpleCases(nodes, scope);
  }

  // NVL gives its second argument the first one's type; TO_CHAR of a date
  // without a mask writes it by NLS_DATE_FORMAT.
  void Calls(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
      if (!IsWordNode(nodes[i]) || nodes[i].value_type != ValueType::Unset) continue;
      const size_t args = NextOf(nodes, i);
      if (args == kNone || !nodes[args].group) continue;
      const std::string name = FoldIdentifier(nodes[i].token.text);
      Nodes& kids = nodes[args].kids;
      if (name == "UPPER" && ReadUpperCopy(nodes, i, args, scope)) continue;
      if (name == "CAST") {
        Cast(nodes[i], kids, scope);
        continue;
      }
      const std::vector<Range> arguments = ListItems(kids);
      CheckArguments(name, arguments.size());
      if (TakesNumbers(name)) {
        for (const Range& argument : arguments) {
          if (TypeOf(kids, argument, scope) == ValueType::Date) InconsistentTypes("NUMBER", ValueType::Date);
        }
      }
      if (name == "COALESCE" || name == "NULLIF") {
        SameTypeArguments(name, kids, arguments, scope);
        if (name == "NULLIF") NullifPadded(nodes, i, args, scope);
      } else if ((name == "LAG" || name == "LEAD" || name == "NTILE") && !arguments.empty()) {
        WindowArguments(name, kids, arguments, scope);
      } else if (name == "NVL" && arguments.size() == 2) {
        const ValueType first = TypeOf(kids, arguments[0], scope);
        const ValueType second = TypeOf(kids, arguments[1], scope);
        if ((first == ValueType::Number || first == ValueType::Date) && MayBeText(second)) {
          ConvertForStore(kids, arguments[1], first, second);
        } else if (first == ValueType::Text && second == ValueType::Number) {
          Wrap(kids, arguments[1], "ORA_CHAR", ValueType::Text);
        } else if (first == ValueType::Text && second == ValueType::Date) {
          DateAsText(kids, arguments[1]);
        }
      } else if ((name == "GREATEST" || name == "LEAST") && !arguments.empty() &&
                 TypeOf(kids, arguments[0], scope) == ValueType::Date) {
        // The others are read as the first one's type: a text as a date by
        // the session's format.
        for (size_t k = 1; k < arguments.size(); ++k) {
          ConvertForStore(kids, arguments[k], ValueType::Date, TypeOf(kids, arguments[k], scope));
        }
      } else if (name == "TO_CHAR" && arguments.size() == 1 && TypeOf(kids, arguments[0], scope) == ValueType::Date) {
        nodes[i].token.text = "ORA_DATE_CHAR";
        nodes[i].value_type = ValueType::Text;
      } else if (name == "TO_CHAR" && arguments.size() >= 2) {
        ToCharMask(kids, arguments, scope);
      } else if (name == "DECODE" && arguments.size() >= 3) {
        DecodeArguments(kids, arguments, scope);
      } else if ((name == "TRUNC" || name == "ROUND") && arguments.size() == 2 &&
                 TypeOf(kids, arguments[0], scope) == ValueType::Number &&
                 MayBeText(TypeOf(kids, arguments[1], scope))) {
        // The places of a number: a text is read as a number ('MM' is ORA-01722).
        Wrap(kids, arguments[1], "ORA_NUM", ValueType::Number);
      } else if (name == "TO_DATE" && !arguments.empty() && TypeOf(kids, arguments[0], scope) == ValueType::Number) {
        // Read as the text it writes, never as a day number.
        Wrap(kids, arguments[0], "ORA_CHAR", ValueType::Text);
      } else if (const int texts = TextArguments(name); texts != 0) {
        for (size_t k = 0; k < arguments.size() && k < 31; ++k) {
          if ((texts >> k & 1) && TypeOf(kids, arguments[k], scope) == ValueType::Date) DateAsText(kids, arguments[k]);
        }
      }
    }
  }

  // UPPER of a column its table keeps upper-cased, as Oracle's UPPER writes
  // it, in a column of its own (COLUMN$UPPER, which the table's triggers
  // write) reads that column: a plain index of it serves the look-up, and
  // the file needs none of the built-ins to be checked or rebuilt.
  bool ReadUpperCopy(Nodes& nodes, size_t call, size_t args, const Scope& scope) {
    const Nodes& kids = nodes[args].kids;
    const size_t first = NextSignificant(kids, 0);
    if (first == kids.size() || NextSignificant(kids, first + 1) != kids.size()) return false;
    const Node& argument = kids[first];
    if (argument.group || !((IsWordNode(argument) && !IsReserved(argument)) || argument.token.kind == TokenKind::Quoted)) {
      return false;
    }
    const auto [qualifier_spelled, column_spelled] = SplitQualifier(argument.token.text);
    const std::string qualifier = NameOf(qualifier_spelled);
    const std::string column = NameOf(column_spelled);
    const std::string copy = column + "$UPPER";
    for (const Scope* level = &scope; level; level = level->outer) {
      for (const Source& source : level->sources) {
        if (!qualifier.empty() &&
            std::find(source.names.begin(), source.names.end(), qualifier) == source.names.end()) {
          continue;
        }
        if (!source.columns || !ColumnIn(*source.columns, column)) continue;
        if (!source.table || !ColumnIn(*source.columns, copy)) return false;
        Node replacement = argument;
        replacement.token.text = (qualifier_spelled.empty() ? "" : qualifier_spelled + ".") + "\"" + copy + "\"";
        replacement.value_type = ValueType::Text;
        Replace(nodes, {call, args}, std::move(replacement));
        return true;
      }
    }
    return false;
  }

  // TO_CHAR writes a number by a number's mask and a date by a date's: a
  // mask written in the statement that is of the other kind is refused as
  // Oracle refuses it.
  void ToCharMask(const Nodes& kids, const std::vector<Range>& arguments, const Scope& scope) {
    const Node& mask = kids[arguments[1].first];
    if (arguments[1].first != arguments[1].last || mask.group || mask.token.kind != TokenKind::String) return;
    const bool number_mask = IsOracleNumberMask(mask.token.text);
    const ValueType value = TypeOf(kids, arguments[0], scope);
    if (value == ValueType::Number && !number_mask) throw EDatabaseError("ORA-01481: invalid number format model");
    if (value == ValueType::Date && number_mask) throw EDatabaseError("ORA-01821: date format not recognized");
  }

  // DECODE compares its expression and searches in the first search's type
  // and gives its results the first result's: beside a date a text is read
  // as a date, beside a text a date is written by NLS_DATE_FORMAT (the run
  // time tells numbers and texts apart, not dates).
  // A first result that is NULL makes the results texts, as on Oracle.
  void DecodeArguments(Nodes& kids, const std::vector<Range>& arguments, const Scope& scope) {
    const ValueType search = TypeOf(kids, arguments[1], scope);
    const ValueType first_result = TypeOf(kids, arguments[2], scope);
    const ValueType result = first_result == ValueType::Null ? ValueType::Text : first_result;
    for (size_t k = 0; k < arguments.size(); ++k) {
      const bool searched = k == 0 || (k % 2 == 1 && k + 1 < arguments.size());
      const ValueType wanted = searched ? search : result;
      const ValueType own = TypeOf(kids, arguments[k], scope);
      if (wanted == ValueType::Date && MayBeText(own)) {
        Wrap(kids, arguments[k], "ORA_DATE", ValueType::Date);
      } else if (wanted == ValueType::Text && own == ValueType::Date) {
        DateAsText(kids, arguments[k]);
      } else if (!searched && first_result == ValueType::Null && own == ValueType::Number) {
        Wrap(kids, arguments[k], "ORA_CHAR", ValueType::Text);
      }
    }
    const std::vector<Range> now = ListItems(kids);
    std::vector<Compared> compared;
    for (size_t k = 0; k < now.size(); ++k) {
      if (k == 0 || (k % 2 == 1 && k + 1 < now.size())) compared.push_back({&kids, now[k]});
    }
    BlankPadded(compared, scope);
  }

  // NULLIF compares its two values blank-padded and gives the first as it
  // is: one padded for the comparison is cut back to its own length.
  void NullifPadded(Nodes& nodes, size_t call, size_t args, const Scope& scope) {
    Nodes& kids = nodes[args].kids;
    const std::vector<Range> arguments = ListItems(kids);
    if (arguments.size() != 2) return;
    bool literal = false;
    const long own = CharLength(kids, arguments[0], scope, literal);
    if (BlankPadded({{&kids, arguments[0]}, {&kids, arguments[1]}}, scope) <= own) return;
    Wrap(nodes, {call, args}, "SUBSTR", ValueType::Text,
         {Synthetic(TokenKind::Punct, ","), Synthetic(TokenKind::Number, "1"), Synthetic(TokenKind::Punct, ","),
          Synthetic(TokenKind::Number, std::to_string(own))});
  }

  // CASE x WHEN a THEN ... WHEN b THEN ...: x is compared with a, b, ...
  void SimpleCases(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i].IsWord("CASE")) continue;
      const size_t x_first = NextOf(nodes, i);
      if (x_first == kNone || nodes[x_first].IsWord("WHEN")) continue;
      // Each value runs from the word before it to the next word of this CASE.
      std::vector<Compared> values;
      size_t first = x_first;
      size_t last = kNone;
      int depth = 0;
      for (size_t k = x_first; k < nodes.size(); ++k) {
        const bool bounds = depth == 0 && (nodes[k].IsWord("WHEN") || nodes[k].IsWord("THEN") ||
                                           nodes[k].IsWord("ELSE") || nodes[k].IsWord("END"));
        if (nodes[k].IsWord("CASE")) ++depth;
        if (nodes[k].IsWord("END") && depth > 0 && !bounds) --depth;
        if (!bounds) {
          if (!nodes[k].IsTrivia()) last = k;
          continue;
        }
        if (first != kNone && last != kNone && last >= first) values.push_back({&nodes, {first, last}});
        first = nodes[k].IsWord("WHEN") ? NextOf(nodes, k) : kNone;
        last = kNone;
        if (nodes[k].IsWord("END")) break;
      }
      BlankPadded(values, scope);
    }
  }

  // Oracle's counts of arguments for the functions SQLite runs as its own
  // (SQLite's MIN and MAX of several arguments would answer where Oracle refuses).
  static void CheckArguments(const std::string& name, size_t count) {
    static const std::map<std::string, std::pair<size_t, size_t>> kCounts = {
        {"COUNT", {1, 1}},        {"AVG", {1, 1}},        {"SUM", {1, 1}},      {"MIN", {1, 1}},
        {"MAX", {1, 1}},          {"SQRT", {1, 1}},       {"EXP", {1, 1}},      {"LN", {1, 1}},
        {"POWER", {2, 2}},        {"NULLIF", {2, 2}},     {"NTILE", {1, 1}},    {"LAG", {1, 3}},
        {"LEAD", {1, 3}},         {"FIRST_VALUE", {1, 1}}, {"LAST_VALUE", {1, 1}}, {"ROW_NUMBER", {0, 0}},
        {"RANK", {0, 0}},         {"DENSE_RANK", {0, 0}}, {"CUME_DIST", {0, 0}}, {"PERCENT_RANK", {0, 0}}};
    if (name == "COALESCE") {
      if (count < 2) throw EDatabaseError("ORA-00938: not enough arguments for function");
      return;
    }
    const auto found = kCounts.find(name);
    if (found != kCounts.end() && (count < found->second.first || count > found->second.second)) {
      throw EDatabaseError("ORA-00909: invalid number of arguments");
    }
  }

  // Functions of numbers only: a date there is ORA-00932 (TRUNC and ROUND take either).
  static bool TakesNumbers(const std::string& name) {
    static const std::set<std::string> kNumeric = {"SUM", "AVG", "POWER", "SQRT", "EXP", "LN",
                                                   "ABS", "CEIL", "FLOOR", "SIGN", "MOD"};
    return kNumeric.count(name) != 0;
  }

  static const char* OracleTypeName(ValueType type) {
    return type == ValueType::Number ? "NUMBER" : type == ValueType::Date ? "DATE" : "CHAR";
  }

  [[noreturn]] static void InconsistentTypes(const std::string& expected, ValueType got) {
    throw EDatabaseError("ORA-00932: inconsistent datatypes: expected " + expected + " got " + OracleTypeName(got));
  }

  // COALESCE and NULLIF take arguments of one type: a number beside a text
  // or a date is ORA-00932 (NVL converts, they do not), and NULLIF's first
  // argument may not be the literal NULL. A bound value takes the type of
  // the others, as in a comparison.
  void SameTypeArguments(const std::string& name, Nodes& kids, const std::vector<Range>& arguments,
                         const Scope& scope) {
    std::vector<ValueType> types;
    for (const Range& argument : arguments) types.push_back(TypeOf(kids, argument, scope));
    if (name == "NULLIF" && types.front() == ValueType::Null) {
      throw EDatabaseError("ORA-00932: inconsistent datatypes: expected - got CHAR");
    }
    auto known = [](ValueType type) {
      return type == ValueType::Number || type == ValueType::Date || type == ValueType::Text;
    };
    ValueType expected = ValueType::Unknown;
    for (const ValueType type : types) {
      if (!known(type)) continue;
      if (expected == ValueType::Unknown) expected = type;
      if (type != expected) InconsistentTypes(OracleTypeName(expected), type);
    }
    if (expected != ValueType::Number && expected != ValueType::Date) return;
    for (size_t k = arguments.size(); k-- > 0;) {
      if (types[k] == ValueType::Param) ConvertForStore(kids, arguments[k], expected, types[k]);
    }
  }

  // LAG and LEAD (value, offset, default) and NTILE (buckets): a count given
  // as text is read as a number, and the default takes the value's type as
  // NVL's second argument does.
  void WindowArguments(const std::string& name, Nodes& kids, const std::vector<Range>& arguments, const Scope& scope) {
    const size_t count = name == "NTILE" ? 0 : 1;
    if (count < arguments.size() && MayBeText(TypeOf(kids, arguments[count], scope))) {
      Wrap(kids, arguments[count], "ORA_NUM", ValueType::Number);
    }
    if (name == "NTILE" || arguments.size() < 3) return;
    const ValueType value = TypeOf(kids, arguments[0], scope);
    const ValueType fallback = TypeOf(kids, arguments[2], scope);
    if ((value == ValueType::Number || value == ValueType::Date) && MayBeText(fallback)) {
      ConvertForStore(kids, arguments[2], value, fallback);
    }
  }

  // CAST(value AS type), for Oracle's types this stand-in holds: the NUMBER
  // family, FLOAT, the character types and DATE, each a built-in that
  // converts as Oracle does. Other Oracle types are refused as not
  // supported, names Oracle lacks (SQLite's TEXT) as Oracle refuses them.
  void Cast(Node& name, Nodes& kids, const Scope& scope) {
    size_t as = NextSignificant(kids, 0);
    while (as < kids.size() && !kids[as].IsWord("AS")) ++as;
    if (as == kids.size()) throw EDatabaseError("ORA-00905: missing keyword");
    const size_t first = NextSignificant(kids, 0);
    if (first >= as) throw EDatabaseError("ORA-00936: missing expression");
    const Range value{first, PrevSignificant(kids, as)};
    // The type: one or two words, then at most one parenthesised list.
    std::vector<std::string> words;
    const Node* sizes = nullptr;
    for (size_t k = NextOf(kids, as); k != kNone; k = NextOf(kids, k)) {
      if (kids[k].group && !sizes && !words.empty()) {
        sizes = &kids[k];
      } else if (IsWordNode(kids[k]) && !sizes && words.size() < 2) {
        words.push_back(FoldIdentifier(kids[k].token.text));
      } else {
        throw EDatabaseError("ORA-00907: missing right parenthesis");
      }
    }
    if (words.empty()) throw EDatabaseError("ORA-00902: invalid datatype");
    std::string type = words[0];
    if (words.size() == 2) {
      if (!(type == "DOUBLE" && words[1] == "PRECISION")) throw EDatabaseError("ORA-00907: missing right parenthesis");
      type = "DOUBLE PRECISION";
    }
    // The numbers in the parentheses, signed; kStar for NUMBER(*, s); a
    // BYTE or CHAR after a length.
    constexpr int kStar = std::numeric_limits<int>::min();
    std::vector<int> numbers;
    if (sizes) {
      bool expect_number = true, negative = false;
      for (const Node& node : sizes->kids) {
        if (node.IsTrivia()) continue;
        if (expect_number && !negative && node.IsPunct("-")) {
          negative = true;
        } else if (expect_number && !node.group &&
                   (node.token.kind == TokenKind::Number || (!negative && node.IsPunct("*")))) {
          const int number = node.IsPunct("*") ? kStar : std::min(std::atoi(node.token.text.c_str()), 100000);
          numbers.push_back(negative ? -number : number);
          negative = expect_number = false;
        } else if (!expect_number && node.IsPunct(",")) {
          expect_number = true;
        } else if (!expect_number && (node.IsWord("BYTE") || node.IsWord("CHAR"))) {
          continue;
        } else {
          throw EDatabaseError("ORA-00907: missing right parenthesis");
        }
      }
      if (expect_number) throw EDatabaseError("ORA-00907: missing right parenthesis");
    }
    const ValueType source = TypeOf(kids, value, scope);
    Nodes extra;
    auto add = [&](const std::string& text, TokenKind kind) {
      extra.push_back(Synthetic(TokenKind::Punct, ","));
      extra.push_back(Synthetic(kind, text));
    };
    ValueType result = ValueType::Number;
    std::string function;
    static const std::set<std::string> kUnsupported = {
        "TIMESTAMP", "INTERVAL", "CLOB", "NCLOB", "BLOB", "BFILE", "RAW", "LONG", "BINARY_FLOAT", "BINARY_DOUBLE",
        "ROWID", "UROWID", "XMLTYPE"};
    if (type == "NUMBER" || type == "DECIMAL" || type == "DEC" || type == "NUMERIC" || type == "INTEGER" ||
        type == "INT" || type == "SMALLINT") {
      const bool integer = type == "INTEGER" || type == "INT" || type == "SMALLINT";
      if ((integer && sizes) || numbers.size() > 2) throw EDatabaseError("ORA-00907: missing right parenthesis");
      int precision = type == "NUMBER" && numbers.empty() ? 0 : 38;
      std::string scale = type == "NUMBER" && numbers.empty() ? "NULL" : "0";
      if (!numbers.empty() && numbers[0] != kStar) {
        precision = numbers[0];
        if (precision < 1 || precision > 38) {
          throw EDatabaseError("ORA-01727: numeric precision specifier is out of range (1 to 38)");
        }
      }
      if (numbers.size() == 2) {
        if (numbers[1] == kStar || numbers[1] < -84 || numbers[1] > 127) {
          throw EDatabaseError("ORA-01728: numeric scale specifier is out of range (-84 to 127)");
        }
        scale = std::to_string(numbers[1]);
      }
      if (source == ValueType::Date) InconsistentTypes("NUMBER", source);
      function = "ORA_CAST_NUMBER";
      add(std::to_string(precision), TokenKind::Number);
      add(scale, scale == "NULL" ? TokenKind::Word : TokenKind::Number);
    } else if (type == "FLOAT" || type == "REAL" || type == "DOUBLE PRECISION") {
      if (numbers.size() > 1 || (type != "FLOAT" && sizes)) {
        throw EDatabaseError("ORA-00907: missing right parenthesis");
      }
      const int binary = !numbers.empty() ? numbers[0] : type == "REAL" ? 63 : 126;
      if (binary < 1 || binary > 126) {
        throw EDatabaseError("ORA-01724: floating point precision is out of range (1 to 126)");
      }
      if (source == ValueType::Date) InconsistentTypes("NUMBER", source);
      function = "ORA_CAST_FLOAT";
      // Binary digits to decimal ones, as Oracle counts them (FLOAT(126) holds 38).
      add(std::to_string((binary * 30103 + 99999) / 100000), TokenKind::Number);
    } else if (type == "VARCHAR2" || type == "VARCHAR" || type == "NVARCHAR2" || type == "CHAR" || type == "NCHAR" ||
               type == "CHARACTER") {
      const bool fixed = type == "CHAR" || type == "NCHAR" || type == "CHARACTER";
      if (numbers.size() > 1 || (!numbers.empty() && numbers[0] < 0)) {
        throw EDatabaseError("ORA-00907: missing right parenthesis");
      }
      if (numbers.empty() && !fixed) throw EDatabaseError("ORA-00906: missing left parenthesis");
      const int size = numbers.empty() ? 1 : numbers[0];
      if (size == 0) throw EDatabaseError("ORA-01723: zero-length columns are not allowed");
      if (size > (fixed ? 2000 : 4000)) throw EDatabaseError("ORA-00910: specified length too long for its datatype");
      function = "ORA_CAST_TEXT";
      result = ValueType::Text;
      if (source == ValueType::Date) DateAsText(kids, value);
      add(std::to_string(size), TokenKind::Number);
      add(fixed ? "1" : "0", TokenKind::Number);
      add(source == ValueType::Date ? "1" : "0", TokenKind::Number);
    } else if (type == "DATE") {
      if (sizes) throw EDatabaseError("ORA-00907: missing right parenthesis");
      if (source == ValueType::Number) InconsistentTypes("DATE", source);
      function = "ORA_CAST_DATE";
      result = ValueType::Date;
    } else if (kUnsupported.count(type)) {
      throw EDatabaseError("ORA-00900: invalid SQL statement: CAST to " + type + " is not supported");
    } else {
      throw EDatabaseError("ORA-00902: invalid datatype");
    }
    Nodes rewritten = Taken(kids, {value.first, value.last});
    rewritten.insert(rewritten.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    kids = std::move(rewritten);
    name.token.text = function;
    name.value_type = result;
  }

  // Which arguments of a text function Oracle wants as text (bit k for
  // argument k): a date there is written by NLS_DATE_FORMAT.
  static int TextArguments(const std::string& name) {
    static const std::map<std::string, int> kTexts = {
        {"UPPER", 1},   {"LOWER", 1}, {"LENGTH", 1}, {"SUBSTR", 1},  {"INSTR", 3},   {"LPAD", 5},
        {"RPAD", 5},    {"TRIM", 3},  {"LTRIM", 3},  {"RTRIM", 3},   {"REPLACE", 7}, {"CONCAT", 3},
        {"TO_NUMBER", 1}, {"TO_DATE", 1},
    };
    auto found = kTexts.find(name);
    return found == kTexts.end() ? 0 : found->second;
  }

  static void DateAsText(Nodes& nodes, Range range) { Wrap(nodes, range, "ORA_DATE_CHAR", ValueType::Text); }

  // x [NOT] LIKE pattern: both sides are texts.
  void Likes(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i].IsWord("LIKE")) continue;
      size_t x_last = PrevSignificant(nodes, i);
      if (x_last != kNone && nodes[x_last].IsWord("NOT")) x_last = PrevSignificant(nodes, x_last);
      if (x_last != kNone && EndsOperand(nodes[x_last])) {
        const Range x{ExpressionStart(nodes, x_last), x_last};
        if (TypeOf(nodes, x, scope) == ValueType::Date) DateAsText(nodes, x);
      }
      const size_t first = NextOf(nodes, i);
      if (first == kNone || !IsOperand(nodes[first])) continue;
      const Range pattern{first, ExpressionEnd(nodes, first)};
      if (TypeOf(nodes, pattern, scope) == ValueType::Date) DateAsText(nodes, pattern);
      i = pattern.last;
    }
  }

  // ---- arithmetic and ||: calls of the built-ins, which compute in
  // Oracle's decimal NUMBER, read a text operand as a number, divide exactly
  // (ORA-01476 for zero) and concatenate Oracle's texts (NULL skipped, no
  // empty text, numbers by the session's NLS, dates by NLS_DATE_FORMAT,
  // ORA-01489 past 4000 bytes). Oracle's precedence: a sign binds first,
  // then * and /, then + - and ||, each level from left to right:
  // `a + b * c || d` is ORA_CONCAT(ORA_ADD(a, ORA_MUL(b, c)), d).

  static bool IsConcat(const Node& node) { return !node.group && node.token.kind == TokenKind::Concat; }
  static bool IsSign(const Node& node) { return node.IsPunct("-") || node.IsPunct("+"); }
  static bool IsBinaryOperator(const Node& node) { return IsArithmetic(node, true) || IsConcat(node); }

  // One operand of a run: its nodes (the signs folded in) and its type.
  struct Term {
    Nodes nodes;
    ValueType type;
  };

  void Expressions(Nodes& nodes, const Scope& scope, bool arithmetic) {
    // Most levels have no operator at all (and none is left once converted).
    if (std::none_of(nodes.begin(), nodes.end(), IsBinaryOperator)) return;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].IsTrivia()) continue;
      if (IsConcat(nodes[i])) throw EDatabaseError("ORA-00936: missing expression");
      const size_t before = PrevSignificant(nodes, i);
      if (before != kNone && EndsOperand(nodes[before])) continue;  // inside a run another start took
      if (!IsSign(nodes[i]) && !(IsOperand(nodes[i]) && !nodes[i].IsWord("END"))) continue;
      const size_t last = Run(nodes, i, scope, arithmetic);
      // A CASE that no operator joins is scanned inside like the rest of the level.
      if (last != kNone) i = last;
    }
  }

  // The run of operands and operators that starts at `first`, replaced by
  // one call; answers where it ended, kNone when nothing was replaced and the
  // scan goes on inside a CASE.
  size_t Run(Nodes& nodes, size_t first, const Scope& scope, bool arithmetic) {
    std::vector<Range> operands;
    std::vector<int> minus;  // signs of each operand: -1 none, else the count of minus signs
    std::vector<std::string> operators;
    size_t at = first;
    for (;;) {
      int signs = -1;
      while (at != kNone && IsSign(nodes[at])) {
        signs = std::max(signs, 0) + (nodes[at].IsPunct("-") ? 1 : 0);
        at = NextOf(nodes, at);
      }
      if (at == kNone || !IsOperand(nodes[at]) || nodes[at].IsWord("END")) return kNone;  // SQLite refuses it
      const size_t end = OperandEnd(nodes, at);
      operands.push_back({at, end});
      minus.push_back(signs);
      const size_t op = NextOf(nodes, end);
      const size_t next = op == kNone ? kNone : NextOf(nodes, op);
      const bool joined = op != kNone && IsBinaryOperator(nodes[op]) && (arithmetic || IsConcat(nodes[op]));
      if (!joined || next == kNone || !(IsOperand(nodes[next]) || IsSign(nodes[next]))) {
        if (op != kNone && IsConcat(nodes[op])) throw EDatabaseError("ORA-00936: missing expression after ||");
        break;
      }
      operators.push_back(IsConcat(nodes[op]) ? "||" : nodes[op].token.text);
      at = next;
    }
    const Range whole{first, operands.back().last};
    if (operators.empty()) {
      // A lone operand, signed or not: only a sign that converts is written.
      const Range lone = operands.front();
      const bool plain = lone.first == lone.last && !nodes[lone.first].group;
      if (minus.front() < 0 || !arithmetic || (plain && TypeOf(nodes, lone, scope) == ValueType::Number)) {
        return nodes[lone.first].IsWord("CASE") ? kNone : whole.last;
      }
    }
    std::vector<Term> terms;
    for (size_t k = 0; k < operands.size(); ++k) terms.push_back(Signed(nodes, operands[k], minus[k], scope));
    Replace(nodes, whole, Combine(std::move(terms), operators));
    return whole.first;
  }

  // An operand taken out of the level, with what the other passes of the
  // level would have done inside a CASE, and its signs: an odd count of
  // minus signs is ORA_NEG; any sign reads a text as a number. A number
  // literal or a number column keeps SQLite's exact sign.
  Term Signed(Nodes& nodes, Range range, int minus, const Scope& scope) {
    Term term{Taken(nodes, range), ValueType::Unknown};
    if (term.nodes.front().IsWord("CASE")) Operations(term.nodes, scope);
    term.type = TypeOf(term.nodes, WholeOf(term.nodes), scope);
    if (minus < 0) return term;
    const bool plain = term.nodes.size() == 1 && !term.nodes.front().group && term.type == ValueType::Number;
    if (plain) {
      if (minus % 2) term.nodes.insert(term.nodes.begin(), Synthetic(TokenKind::Punct, "-"));
      return term;
    }
    if (minus > 0 && term.type == ValueType::Date) DateWhereNumber();
    if (minus % 2) return {Nodes{CallNode("ORA_NEG", std::move(term.nodes), ValueType::Number)}, ValueType::Number};
    if (!MayBeText(term.type)) return term;
    return {Nodes{CallNode("ORA_NUM", std::move(term.nodes), ValueType::Number)}, ValueType::Number};
  }

  // What Oracle allows of dates in arithmetic: date ± number, date - date.
  // Only what the translation knows to be a number is refused before a
  // minus and a date: a bound value or a routine's result may be a date.
  static ValueType ArithmeticType(ValueType left, const std::string& op, ValueType right) {
    if (op == "-" && right == ValueType::Date && left != ValueType::Number && left != ValueType::Date) {
      return ValueType::Number;
    }
    return DateArithmetic(op[0], left, right);
  }

  static Term Call(const char* name, Term left, Term right, ValueType type) {
    Nodes arguments = std::move(left.nodes);
    arguments.push_back(Synthetic(TokenKind::Punct, ","));
    arguments.insert(arguments.end(), std::make_move_iterator(right.nodes.begin()),
                     std::make_move_iterator(right.nodes.end()));
    return {Nodes{CallNode(name, std::move(arguments), type)}, type};
  }

  // A date in a concatenation is written by NLS_DATE_FORMAT.
  static Nodes ConcatOperand(Term term) {
    if (term.type != ValueType::Date) return std::move(term.nodes);
    return Nodes{CallNode("ORA_DATE_CHAR", std::move(term.nodes), ValueType::Text)};
  }

  static Node Combine(std::vector<Term> terms, const std::vector<std::string>& operators) {
    // * and / first.
    std::vector<Term> sums;
    std::vector<std::string> additive;
    Term product = std::move(terms[0]);
    for (size_t k = 0; k < operators.size(); ++k) {
      const std::string& op = operators[k];
      if (op == "*" || op == "/") {
        const ValueType type = ArithmeticType(product.type, op, terms[k + 1].type);
        product = Call(op == "*" ? "ORA_MUL" : "ORA_DIV", std::move(product), std::move(terms[k + 1]), type);
      } else {
        sums.push_back(std::move(product));
        additive.push_back(op);
        product = std::move(terms[k + 1]);
      }
    }
    sums.push_back(std::move(product));
    // Then + - and || from the left; a chain of || is one concatenation.
    Term result = std::move(sums[0]);
    for (size_t k = 0; k < additive.size(); ++k) {
      if (additive[k] != "||") {
        const ValueType type = ArithmeticType(result.type, additive[k], sums[k + 1].type);
        result = Call(additive[k] == "+" ? "ORA_ADD" : "ORA_SUB", std::move(result), std::move(sums[k + 1]), type);
        // A date moved by days is a date still, or ORA-01841 where the
        // statement reads it, as where it is stored.
        if (type == ValueType::Date) {
          result = {Nodes{CallNode("ORA_FIT_DATE", std::move(result.nodes), type)}, type};
        }
        continue;
      }
      Nodes arguments = ConcatOperand(std::move(result));
      for (; k < additive.size() && additive[k] == "||"; ++k) {
        arguments.push_back(Synthetic(TokenKind::Punct, ","));
        Nodes operand = ConcatOperand(std::move(sums[k + 1]));
        arguments.insert(arguments.end(), std::make_move_iterator(operand.begin()), std::make_move_iterator(operand.end()));
      }
      --k;
      result = {Nodes{CallNode("ORA_CONCAT", std::move(arguments), ValueType::Text)}, ValueType::Text};
    }
    if (result.nodes.size() == 1) return std::move(result.nodes.front());
    return CallNode("", std::move(result.nodes), result.type);  // a lone signed operand, in parentheses
  }

  void Comparisons(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!IsComparison(nodes[i])) continue;
      const size_t left_last = PrevSignificant(nodes, i);
      size_t right_first = NextOf(nodes, i);
      if (left_last == kNone || right_first == kNone || !EndsOperand(nodes[left_last])) continue;
      const Node& right_head = nodes[right_first];
      if (right_head.IsWord("ANY") || right_head.IsWord("ALL") || right_head.IsWord("SOME")) continue;
      if (!(IsOperand(right_head) || right_head.IsPunct("-") || right_head.IsPunct("+"))) continue;
      Range left{ExpressionStart(nodes, left_last), left_last};
      Range right{right_first, ExpressionEnd(nodes, right_first)};
      if (IsRowValue(nodes, left) || IsRowValue(nodes, right)) {
        i = right.last;
        continue;
      }
      const ValueType left_type = TypeOf(nodes, left, scope);
      const ValueType right_type = TypeOf(nodes, right, scope);
      BlankPadded({{&nodes, left}, {&nodes, right}}, scope);
      Convert(nodes, right, ConversionOf(right_type, left_type), nodes, left);
      Convert(nodes, left, ConversionOf(left_type, right_type), nodes, right);
      i = right.last;
    }
  }

  // The length of a CHAR value: a text literal, a CAST to CHAR(n)
  // (ORA_CAST_TEXT(x, n, 1, ...)) or a CHAR(n) column; -1 for anything else.
  long CharLength(const Nodes& nodes, Range range, const Scope& scope, bool& literal) {
    const Node& head = nodes[range.first];
    literal = range.first == range.last && head.token.kind == TokenKind::String;
    if (literal) {
      long length = 0;
      const std::string& text = head.token.text;
      for (size_t k = 1; k + 1 < text.size(); ++k) {
        if (text[k] == '\'' && k + 2 < text.size() && text[k + 1] == '\'') ++k;
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++length;
      }
      return length == 0 ? -1 : length;  // '' is NULL
    }
    if (range.first == range.last && !head.group &&
        ((head.token.kind == TokenKind::Word && !IsReserved(head)) || head.token.kind == TokenKind::Quoted)) {
      const Column* column = ColumnNamed(head.token.text, scope);
      return column && column->fixed ? column->size : -1;
    }
    if (range.last != NextOf(nodes, range.first) || !head.IsWord("ORA_CAST_TEXT") || !nodes[range.last].group) {
      return -1;
    }
    const Nodes& kids = nodes[range.last].kids;
    const std::vector<Range> arguments = ListItems(kids);
    if (arguments.size() != 4 || arguments[1].first != arguments[1].last || arguments[2].first != arguments[2].last ||
        kids[arguments[2].first].token.text != "1") {
      return -1;
    }
    return std::strtol(kids[arguments[1].first].token.text.c_str(), nullptr, 10);
  }

  // A value one comparison compares, in the node list that holds it.
  struct Compared {
    Nodes* nodes;
    Range range;
  };

  // Oracle compares two CHAR values blank-padded: the shorter one as if
  // blanks made it as long as the other ('a' = 'a ', CAST('a' AS CHAR(3)) =
  // 'a'). Every value of one comparison (=, IN, BETWEEN, DECODE, a simple
  // CASE, NULLIF), when each is CHAR, is made as long as the longest: a
  // literal is written padded, anything else padded by RPAD. The values come
  // in the statement's order and are padded from the last, so that a value
  // wrapped leaves those before it (and the lists holding them) in place.
  // The length the values are padded to; -1 when they are left as they are.
  long BlankPadded(const std::vector<Compared>& values, const Scope& scope) {
    std::vector<long> lengths;
    std::vector<bool> literals;
    long longest = -1;
    for (const Compared& value : values) {
      bool literal = false;
      const long length = CharLength(*value.nodes, value.range, scope, literal);
      if (length < 0) return -1;
      lengths.push_back(length);
      literals.push_back(literal);
      longest = std::max(longest, length);
    }
    for (size_t k = values.size(); k-- > 0;) {
      if (lengths[k] == longest) continue;
      Nodes& nodes = *values[k].nodes;
      if (literals[k]) {
        std::string& text = nodes[values[k].range.first].token.text;
        text.insert(text.size() - 1, static_cast<size_t>(longest - lengths[k]), ' ');
      } else {
        Wrap(nodes, values[k].range, "RPAD", ValueType::Text,
             {Synthetic(TokenKind::Punct, ","), Synthetic(TokenKind::Number, std::to_string(longest))});
      }
    }
    return longest;
  }

  // x [NOT] BETWEEN a AND b: each bound is compared with x.
  void Betweens(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i].IsWord("BETWEEN")) continue;
      size_t x_last = PrevSignificant(nodes, i);
      if (x_last != kNone && nodes[x_last].IsWord("NOT")) x_last = PrevSignificant(nodes, x_last);
      const size_t a_first = NextOf(nodes, i);
      if (x_last == kNone || a_first == kNone || !EndsOperand(nodes[x_last])) continue;
      const Range x{ExpressionStart(nodes, x_last), x_last};
      const Range a{a_first, ExpressionEnd(nodes, a_first)};
      const size_t and_word = NextOf(nodes, a.last);
      if (and_word == kNone || !nodes[and_word].IsWord("AND")) continue;
      const size_t b_first = NextOf(nodes, and_word);
      if (b_first == kNone) continue;
      const Range b{b_first, ExpressionEnd(nodes, b_first)};
      if (BlankPadded({{&nodes, x}, {&nodes, a}, {&nodes, b}}, scope) >= 0) {
        i = NextOf(nodes, and_word);
        continue;
      }
      const ValueType x_type = TypeOf(nodes, x, scope);
      const ValueType a_type = TypeOf(nodes, a, scope);
      const ValueType b_type = TypeOf(nodes, b, scope);
      Convert(nodes, b, ConversionOf(b_type, x_type), nodes, x);
      Convert(nodes, a, ConversionOf(a_type, x_type), nodes, x);
      Conversion own = ConversionOf(x_type, a_type);
      if (own == Conversion::None || own == Conversion::Coerce) own = ConversionOf(x_type, b_type);
      if (own == Conversion::Number || own == Conversion::Date) Convert(nodes, x, own, nodes, x);
      i = b.last;
    }
  }

  // x [NOT] IN (a, b, ...): each item is compared with x.
  void Lists(Nodes& nodes, const Scope& scope) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i].IsWord("IN")) continue;
      const size_t list = NextOf(nodes, i);
      size_t x_last = PrevSignificant(nodes, i);
      if (x_last != kNone && nodes[x_last].IsWord("NOT")) x_last = PrevSignificant(nodes, x_last);
      if (list == kNone || !nodes[list].group || x_last == kNone || !EndsOperand(nodes[x_last])) continue;
      const Range x{ExpressionStart(nodes, x_last), x_last};
      if (IsRowValue(nodes, x)) continue;
      const ValueType x_type = TypeOf(nodes, x, scope);
      Conversion own = Conversion::None;
      if (StartsWithSelect(nodes[list].kids)) {
        own = ConversionOf(x_type, nodes[list].value_type);
      } else {
        Nodes& kids = nodes[list].kids;
        std::vector<Compared> values{{&nodes, x}};
        for (const Range& item : ListItems(kids)) values.push_back({&kids, item});
        if (BlankPadded(values, scope) >= 0) continue;
        const std::vector<Range> items = ListItems(kids);
        for (size_t k = items.size(); k-- > 0;) {
          const ValueType item_type = TypeOf(kids, items[k], scope);
          const Conversion item_own = ConversionOf(x_type, item_type);
          if (item_own == Conversion::Number || item_own == Conversion::Date) own = item_own;
          Convert(kids, items[k], ConversionOf(item_type, x_type), nodes, x);
        }
      }
      if (own == Conversion::Number || own == Conversion::Date) Convert(nodes, x, own, nodes, x);
    }
  }

  // ---- types

  ValueType TypeOf(const Nodes& nodes, Range range, const Scope& scope) {
    if (range.first > range.last || range.last >= nodes.size()) return ValueType::Unknown;
    size_t i = range.first;
    bool signed_operand = false;
    while (i < range.last && (nodes[i].IsPunct("-") || nodes[i].IsPunct("+") || nodes[i].IsTrivia())) {
      signed_operand = signed_operand || !nodes[i].IsTrivia();
      ++i;
    }
    if (nodes[i].IsWord("DISTINCT") || nodes[i].IsWord("ALL")) i = NextSignificant(nodes, i + 1);
    if (i > range.last) return ValueType::Unknown;
    size_t end = std::min(OperandEnd(nodes, i), range.last);
    ValueType type = PrimaryType(nodes, {i, end}, scope);
    if (signed_operand) type = ValueType::Number;
    for (size_t op = NextOf(nodes, end); op != kNone && op <= range.last; op = NextOf(nodes, end)) {
      if (!IsArithmetic(nodes[op], true)) return ValueType::Unknown;  // a condition, or something unknown
      size_t next = NextOf(nodes, op);
      while (next != kNone && next <= range.last && (nodes[next].IsPunct("-") || nodes[next].IsPunct("+"))) {
        next = NextOf(nodes, next);
      }
      if (next == kNone || next > range.last) return ValueType::Unknown;
      end = std::min(OperandEnd(nodes, next), range.last);
      const ValueType operand = PrimaryType(nodes, {next, end}, scope);
      type = ArithmeticType(type, nodes[op].token.text, operand);
    }
    return type;
  }


  ValueType PrimaryType(const Nodes& nodes, Range range, const Scope& scope) {
    const Node& node = nodes[range.first];
    if (range.first != range.last) {
      if (node.IsWord("CASE")) return CaseType(nodes, range, scope);
      const size_t args = NextOf(nodes, range.first);
      if (IsWordNode(node) && args != kNone && nodes[args].group) return CallType(node, nodes[args].kids, scope);
      return ValueType::Unknown;
    }
    if (node.value_type != ValueType::Unset) return node.value_type;
    if (node.group) {
      if (StartsWithSelect(node.kids) || NextSignificant(node.kids, 0) == node.kids.size()) return ValueType::Unknown;
      return TypeOf(node.kids, WholeOf(node.kids), scope);
    }
    switch (node.token.kind) {
      case TokenKind::Number:
        return ValueType::Number;
      case TokenKind::String:
        return ValueType::Text;
      case TokenKind::Param:
        return ValueType::Param;
      case TokenKind::Word:
        if (node.IsWord("NULL")) return ValueType::Null;
        if (IsReserved(node)) return ValueType::Unknown;
        return ColumnType(node.token.text, scope);
      case TokenKind::Quoted:
        return ColumnType(node.token.text, scope);
      default:
        return ValueType::Unknown;
    }
  }

  static Range WholeOf(const Nodes& nodes) {
    size_t first = NextSignificant(nodes, 0);
    if (first == nodes.size()) return {0, 0};
    size_t last = nodes.size() - 1;
    while (last > first && nodes[last].IsTrivia()) --last;
    return {first, last};
  }

  // The type of the first result that is not NULL, as Oracle types a CASE.
  ValueType CaseType(const Nodes& nodes, Range range, const Scope& scope) {
    int depth = 0;
    for (size_t i = range.first; i <= range.last; ++i) {
      if (nodes[i].IsWord("CASE")) ++depth;
      if (nodes[i].IsWord("END")) --depth;
      if (depth != 1 || !(nodes[i].IsWord("THEN") || nodes[i].IsWord("ELSE"))) continue;
      const size_t first = NextOf(nodes, i);
      if (first == kNone || first > range.last) break;
      size_t last = first;
      int inner = 0;
      for (size_t k = first; k <= range.last; ++k) {
        if (nodes[k].IsWord("CASE")) ++inner;
        if (inner == 0 && (nodes[k].IsWord("WHEN") || nodes[k].IsWord("ELSE") || nodes[k].IsWord("END"))) break;
        if (nodes[k].IsWord("END")) --inner;
        if (!nodes[k].IsTrivia()) last = k;
      }
      const ValueType type = TypeOf(nodes, {first, last}, scope);
      if (type != ValueType::Null) return type;
    }
    return ValueType::Unknown;
  }

  ValueType CallType(const Node& name_node, const Nodes& args, const Scope& scope) {
    if (name_node.value_type != ValueType::Unset) return name_node.value_type;
    static const std::map<std::string, ValueType> kResults = {
        {"TO_NUMBER", ValueType::Number}, {"LENGTH", ValueType::Number},     {"INSTR", ValueType::Number},
        {"ABS", ValueType::Number},       {"CEIL", ValueType::Number},       {"FLOOR", ValueType::Number},
        {"SIGN", ValueType::Number},      {"MOD", ValueType::Number},        {"COUNT", ValueType::Number},
        {"AVG", ValueType::Number},       {"ORA_NEXTVAL", ValueType::Number}, {"ORA_CURRVAL", ValueType::Number},
        {"TO_DATE", ValueType::Date},     {"ADD_MONTHS", ValueType::Date},   {"LAST_DAY", ValueType::Date},
        {"ORA_SYSDATE", ValueType::Date}, {"TO_CHAR", ValueType::Text},      {"SUBSTR", ValueType::Text},
        {"UPPER", ValueType::Text},       {"LOWER", ValueType::Text},        {"TRIM", ValueType::Text},
        {"LTRIM", ValueType::Text},       {"RTRIM", ValueType::Text},        {"LPAD", ValueType::Text},
        {"RPAD", ValueType::Text},        {"REPLACE", ValueType::Text},      {"CONCAT", ValueType::Text},
        {"ORA_USER", ValueType::Text},
    };
    const std::string name = FoldIdentifier(name_node.token.text);
    if (auto found = kResults.find(name); found != kResults.end()) return found->second;
    const std::vector<Range> arguments = ListItems(args);
    auto argument = [&](size_t k) { return k < arguments.size() ? TypeOf(args, arguments[k], scope) : ValueType::Unknown; };
    if (name == "SUM") {
      const ValueType type = argument(0);
      return type == ValueType::Number || type == ValueType::Unset ? type : ValueType::Unknown;
    }
    if (name == "MAX" || name == "MIN" || name == "GREATEST" || name == "LEAST") return argument(0);
    if (name == "NVL" || name == "IFNULL" || name == "COALESCE") {
      const ValueType first = argument(0);
      return first == ValueType::Null ? argument(1) : first;
    }
    if (name == "DECODE") return argument(2) == ValueType::Null ? ValueType::Text : argument(2);
    if (name == "TRUNC" || name == "ROUND") {
      if (arguments.size() == 2 && argument(1) == ValueType::Text) return ValueType::Date;
      const ValueType first = argument(0);
      return first == ValueType::Number || first == ValueType::Date ? first : ValueType::Unknown;
    }
    return ValueType::Unknown;
  }

  // Unset for a name no source has (an alias of the select list, a table the
  // catalog does not know): nothing is converted on a guess.
  ValueType ColumnType(const std::string& reference, const Scope& scope) {
    const Column* column = ColumnNamed(reference, scope);
    return column ? column->type : ValueType::Unset;
  }

  const Column* ColumnNamed(const std::string& reference, const Scope& scope) {
    const auto [qualifier_spelled, column_spelled] = SplitQualifier(reference);
    const std::string qualifier = NameOf(qualifier_spelled);
    const std::string column = NameOf(column_spelled);
    for (const Scope* level = &scope; level; level = level->outer) {
      for (const Source& source : level->sources) {
        if (!qualifier.empty() &&
            std::find(source.names.begin(), source.names.end(), qualifier) == source.names.end()) {
          continue;
        }
        if (!source.columns) continue;
        if (const Column* candidate = ColumnIn(*source.columns, column)) return candidate;
      }
    }
    return nullptr;
  }

  // By an index of each column list, built at its first look-up: a statement
  // naming many columns of a wide table costs no scan per name.
  const Column* ColumnIn(const Columns& columns, const std::string& name) {
    auto [index, added] = column_indexes_.try_emplace(&columns);
    if (added) {
      for (const Column& column : columns) index->second.emplace(column.name, &column);
    }
    auto found = index->second.find(name);
    return found == index->second.end() ? nullptr : found->second;
  }

  const Columns& TableColumns(const std::string& table) {
    auto found = tables_.find(table);
    if (found != tables_.end()) return found->second;
    Columns columns;
    for (const auto& [name, declared] : catalog_.ColumnTypes(table)) {
      Column column{name, DeclaredValueType(declared)};
      DeclaredSize(declared, column);
      DeclaredFixed(declared, column);
      if (column.type == ValueType::Number || column.type == ValueType::Text) {
        column.oracle_name = QuotedOracleName(table + "." + name);
      }
      columns.push_back(std::move(column));
    }
    return tables_.emplace(table, std::move(columns)).first->second;
  }

  // The columns of a WITH query's name in scope, the latest first; null for none.
  const Columns* Named(const std::string& name) const {
    for (auto it = named_.rbegin(); it != named_.rend(); ++it) {
      if (it->first == name) return it->second;
    }
    return nullptr;
  }

  Catalog& catalog_;
  std::map<std::string, Columns> tables_;
  std::deque<Columns> derived_;  // the derived tables' columns; addresses stay put
  std::unordered_map<const Columns*, std::unordered_map<std::string, const Column*>> column_indexes_;
  std::vector<std::pair<std::string, const Columns*>> named_;  // WITH queries in scope
};

}  // namespace

std::vector<std::string> ConvertImplicitly(Nodes& statement, Catalog& catalog) {
  return Conversions(catalog).Statement(statement);
}

std::string StoredParameterSql(std::string_view parameter, std::string_view table, std::string_view column,
                               std::string_view declared_type) {
  Column target{std::string(column), DeclaredValueType(declared_type)};
  DeclaredSize(declared_type, target);
  target.oracle_name = QuotedOracleName(std::string(table) + "." + std::string(column));
  Nodes value{Synthetic(TokenKind::Param, std::string(parameter))};
  Store(value, {0, 0}, &target, ValueType::Param);
  std::string sql;
  Serialize(value, sql);
  return sql;
}

}  // namespace keldo::sqlite_dialect
