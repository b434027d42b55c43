/*
 * Parses an expression's text once into a tree of Node, then evaluates that tree against bound
 * rows. Parser is a recursive-descent parser with one token of lookahead, and each Node's op
 * selects how Eval computes it. Bind fills every Field node's rows and column through the
 * resolver, and Evaluate walks the tree. Aggregates do not read their argument at Evaluate time;
 * they return the running state that Accumulate adds to for each row and Reset clears.
 */
#include "platform/report/ReportExpression.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "platform/report/ReportRows.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

// Const and Field are leaves, Neg and Not take one argument, the binary operators take two, and
// Call and Aggregate take a list.
enum class Op { Const, Field, Neg, Not, Add, Sub, Mul, Div, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Call, Aggregate };
enum class Agg { Sum, Count, Min, Max, Average };

struct ReportExpression::Node {
  Op op = Op::Const;
  Variant value;                 // Const
  std::string qualifier, field;  // Field
  ReportRows* rows = nullptr;
  // Column of the field in rows. It stays -1 when Bind found the rows closed, and the field then
  // evaluates to Null.
  int index = -1;
  std::string function;  // Call, upper case
  Agg agg = Agg::Sum;
  std::vector<std::unique_ptr<Node>> args;
  // aggregate state
  double sum = 0;
  int64_t count = 0;
  // sum and count grow in Accumulate and are zeroed by Reset; extreme is the running MIN or MAX,
  // Null until the first non-Null value.
  Variant extreme;
};

namespace {

using Node = ReportExpression::Node;

// String tokens hold the text with its quotes removed and doubled quotes collapsed; Number tokens
// keep both their text and their parsed value.
struct Token {
  enum Kind { End, Number, String, Name, Symbol } kind = End;
  std::string text;
  double number = 0;
};

// Precedence from lowest: OR, AND, NOT, one comparison, + -, * /, unary sign, primary. The looping
// levels group chains to the left, so a - b - c is (a - b) - c.
class Parser {
 public:
  // Reads the first token at once, so tok_ always holds the next unconsumed token.
  explicit Parser(const std::string& text) : s_(text) { Advance(); }

  std::unique_ptr<Node> ParseAll() {
    auto n = ParseOr();
    // Anything left after a whole expression, such as the ')' in "1)", is an error rather than
    // ignored.
    if (tok_.kind != Token::End) Fail("unexpected '" + tok_.text + "'");
    return n;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) { throw Exception("Expression error in \"" + s_ + "\": " + why); }

  void Advance() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    tok_ = Token{};
    if (pos_ >= s_.size()) return;
    const char c = s_[pos_];
    // A number starts with a digit, or with a dot followed by a digit, so ".5" is a number while a
    // lone "." falls to the symbol check and fails.
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      size_t end = pos_;
      while (end < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.')) ++end;
      tok_.kind = Token::Number;
      tok_.text = s_.substr(pos_, end - pos_);
      tok_.number = std::strtod(tok_.text.c_str(), nullptr);
      pos_ = end;
      return;
    }
    // Either quote opens text, which only the same quote closes; the other kind is plain text
    // inside. A doubled closing quote stands for one, so 'it''s' reads as it's.
    if (c == '\'' || c == '"') {
      std::string out;
      size_t i = pos_ + 1;
      while (true) {
        if (i >= s_.size()) Fail("text not closed");
        if (s_[i] == c) {
          if (i + 1 < s_.size() && s_[i + 1] == c) {
            out += c;
            i += 2;
            continue;
          }
          break;
        }
        out += s_[i++];
      }
      tok_.kind = Token::String;
      tok_.text = out;
      pos_ = i + 1;
      return;
    }
    // Bytes from 0x80 up count as letters, so UTF-8 names pass through. Dots belong to the name,
    // so Q.FIELD arrives as one token that ParsePrimary splits.
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
      size_t end = pos_;
      while (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_' || s_[end] == '.' ||
                                 static_cast<unsigned char>(s_[end]) >= 0x80))
        ++end;
      tok_.kind = Token::Name;
      tok_.text = s_.substr(pos_, end - pos_);
      pos_ = end;
      return;
    }
    // Two-character operators are tried first, so "<=" is not read as "<" then "=".
    static const char* kTwo[] = {"<>", "<=", ">="};
    for (const char* two : kTwo) {
      if (s_.compare(pos_, 2, two) == 0) {
        tok_.kind = Token::Symbol;
        tok_.text = two;
        pos_ += 2;
        return;
      }
    }
    if (std::string("+-*/=<>(),").find(c) == std::string::npos) Fail(std::string("unexpected '") + c + "'");
    tok_.kind = Token::Symbol;
    tok_.text = std::string(1, c);
    ++pos_;
  }

  bool IsSymbol(const char* s) const { return tok_.kind == Token::Symbol && tok_.text == s; }
  bool IsWord(const char* w) const { return tok_.kind == Token::Name && SameText(tok_.text, w); }

  // A null b makes a unary node with a single argument.
  static std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b = nullptr) {
    auto n = std::make_unique<Node>();
    n->op = op;
    n->args.push_back(std::move(a));
    if (b) n->args.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<Node> ParseOr() {
    auto left = ParseAnd();
    while (IsWord("OR")) {
      Advance();
      left = Make(Op::Or, std::move(left), ParseAnd());
    }
    return left;
  }
  std::unique_ptr<Node> ParseAnd() {
    auto left = ParseNot();
    while (IsWord("AND")) {
      Advance();
      left = Make(Op::And, std::move(left), ParseNot());
    }
    return left;
  }
  std::unique_ptr<Node> ParseNot() {
    if (IsWord("NOT")) {
      Advance();
      // NOT recurses into itself and binds looser than comparisons: NOT a = b is NOT (a = b).
      return Make(Op::Not, ParseNot());
    }
    return ParseCompare();
  }
  std::unique_ptr<Node> ParseCompare() {
    auto left = ParseSum();
    static const std::pair<const char*, Op> kOps[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"<", Op::Lt},
                                                       {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
    // The lexer already joined "<=" into one token, so the exact match here never confuses it with
    // "<". Only one comparison is taken, so a = b = c fails at the second '=' in ParseAll.
    for (auto& [sym, op] : kOps) {
      if (IsSymbol(sym)) {
        Advance();
        return Make(op, std::move(left), ParseSum());
      }
    }
    return left;
  }
  std::unique_ptr<Node> ParseSum() {
    auto left = ParseProduct();
    while (IsSymbol("+") || IsSymbol("-")) {
      const Op op = IsSymbol("+") ? Op::Add : Op::Sub;
      Advance();
      left = Make(op, std::move(left), ParseProduct());
    }
    return left;
  }
  std::unique_ptr<Node> ParseProduct() {
    auto left = ParseUnary();
    while (IsSymbol("*") || IsSymbol("/")) {
      const Op op = IsSymbol("*") ? Op::Mul : Op::Div;
      Advance();
      left = Make(op, std::move(left), ParseUnary());
    }
    return left;
  }
  std::unique_ptr<Node> ParseUnary() {
    // Unary minus recurses, so --x negates twice; unary plus adds no node.
    if (IsSymbol("-")) {
      Advance();
      return Make(Op::Neg, ParseUnary());
    }
    if (IsSymbol("+")) {
      Advance();
      return ParseUnary();
    }
    return ParsePrimary();
  }
  std::unique_ptr<Node> ParsePrimary() {
    auto n = std::make_unique<Node>();
    switch (tok_.kind) {
      case Token::Number:
        n->value = tok_.number;
        Advance();
        return n;
      case Token::String:
        n->value = tok_.text;
        Advance();
        return n;
      case Token::Symbol:
        if (IsSymbol("(")) {
          Advance();
          auto inner = ParseOr();
          Expect(")");
          return inner;
        }
        // Fail never returns, so this case cannot fall through into End.
        Fail("unexpected '" + tok_.text + "'");
      case Token::End:
        Fail("expression ends too early");
      case Token::Name:
        break;
    }
    const std::string name = tok_.text;
    Advance();
    // Tested before the '(' check, so TRUE and FALSE become Boolean constants whatever follows
    // them.
    if (SameText(name, "TRUE") || SameText(name, "FALSE")) {
      n->value = SameText(name, "TRUE");
      return n;
    }
    if (IsSymbol("(")) {
      Advance();
      const std::string fn = UpperCase(name);
      static const std::pair<const char*, Agg> kAggs[] = {
          {"SUM", Agg::Sum}, {"COUNT", Agg::Count}, {"MIN", Agg::Min}, {"MAX", Agg::Max}, {"AVERAGE", Agg::Average}, {"AVG", Agg::Average}};
      n->op = Op::Call;
      // Each word appears once in kAggs, so at most one entry matches; AVG and AVERAGE both give
      // Average.
      for (auto& [word, agg] : kAggs) {
        if (fn == word) {
          n->op = Op::Aggregate;
          n->agg = agg;
        }
      }
      n->function = fn;
      // An empty "()" is accepted here; CheckCall then decides whether zero arguments fit, and
      // only COUNT allows it.
      if (!IsSymbol(")")) {
        n->args.push_back(ParseOr());
        while (IsSymbol(",")) {
          Advance();
          n->args.push_back(ParseOr());
        }
      }
      Expect(")");
      CheckCall(*n);
      return n;
    }
    n->op = Op::Field;
    // Splits at the last dot: A.B.C gives qualifier A.B and field C, and a trailing dot leaves the
    // field empty and fails.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
      n->field = name;
    } else {
      n->qualifier = name.substr(0, dot);
      n->field = name.substr(dot + 1);
    }
    if (n->field.empty()) Fail("field name missing after '" + name + "'");
    return n;
  }

  // Checking arity while parsing lets Call and Eval index args directly, without bounds checks.
  void CheckCall(const Node& n) {
    struct Arity { const char* name; size_t min, max; };
    static const Arity kArity[] = {{"SUM", 1, 1}, {"COUNT", 0, 1}, {"MIN", 1, 1}, {"MAX", 1, 1}, {"AVERAGE", 1, 1},
                                   {"AVG", 1, 1}, {"IF", 3, 3}, {"UPPER", 1, 1}, {"LOWER", 1, 1}, {"TRIM", 1, 1},
                                   {"STR", 1, 1}, {"INT", 1, 1}, {"COPY", 3, 3}, {"FORMATNUMERIC", 2, 2}};
    for (const auto& a : kArity) {
      if (n.function == a.name) {
        if (n.args.size() < a.min || n.args.size() > a.max) Fail("wrong number of arguments to " + n.function);
        return;
      }
    }
    Fail("unknown function " + n.function);
  }

  void Expect(const char* sym) {
    if (!IsSymbol(sym)) Fail(std::string("'") + sym + "' expected");
    Advance();
  }

  const std::string& s_;
  size_t pos_ = 0;
  Token tok_;
};

// Boolean and DateTime count as numbers, so aggregates sum their AsFloat values.
bool IsNumber(const Variant& v) {
  const VarType t = v.Type();
  return t == VarType::Integer || t == VarType::Real || t == VarType::Boolean || t == VarType::DateTime;
}

Variant Eval(const Node& n);

// Null on either side gives Null. A + with a Text side joins both AsString values. Two Integers
// stay integer, so 7 - 2 gives Integer 5, while any other pair goes through doubles. Division
// always yields a double: 7 / 2 gives 3.5.
Variant Arith(Op op, const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return Variant();
  if (op == Op::Add && (a.Type() == VarType::Text || b.Type() == VarType::Text)) return a.AsString() + b.AsString();
  const double x = a.AsFloat(), y = b.AsFloat();
  const bool ints = a.Type() == VarType::Integer && b.Type() == VarType::Integer;
  switch (op) {
    case Op::Add: return ints ? Variant(*a.Get<int64_t>() + *b.Get<int64_t>()) : Variant(x + y);
    case Op::Sub: return ints ? Variant(*a.Get<int64_t>() - *b.Get<int64_t>()) : Variant(x - y);
    case Op::Mul: return ints ? Variant(*a.Get<int64_t>() * *b.Get<int64_t>()) : Variant(x * y);
    default:
      // Dividing by zero raises instead of producing infinity; a Null divisor already returned
      // Null above.
      if (y == 0) throw Exception("Division by zero in a report expression");
      return Variant(x / y);
  }
}

Variant Call(const Node& n) {
  // Arguments are evaluated only when asked for by index, so IF computes just the branch it picks.
  auto arg = [&](size_t i) { return Eval(*n.args[i]); };
  const std::string& f = n.function;
  if (f == "IF") return arg(0).AsBoolean() ? arg(1) : arg(2);
  if (f == "UPPER") return UpperCase(arg(0).AsString());
  if (f == "LOWER") return LowerCase(arg(0).AsString());
  if (f == "TRIM") return Trim(arg(0).AsString());
  if (f == "STR") {
    const Variant v = arg(0);
    // Integers print without a decimal part, Null gives empty text, and other values go through
    // FloatToStr.
    return v.Type() == VarType::Integer ? IntToStr(*v.Get<int64_t>()) : v.IsNull() ? std::string() : FloatToStr(v.AsFloat());
  }
  // A value past the 64-bit integers is the conversion error, as elsewhere.
  if (f == "INT") return Variant(Variant(std::trunc(arg(0).AsFloat())).AsInteger());
  if (f == "COPY") {
    const std::string s = arg(0).AsString();
    // Positions count from 1; a start below 1 becomes 1 and a negative length becomes 0.
    // COPY('abcdef', 2, 3) gives bcd; start 7 gives empty text, and substr clips an over-long
    // length.
    const int64_t start = std::max<int64_t>(arg(1).AsInteger(), 1);
    const int64_t length = std::max<int64_t>(arg(2).AsInteger(), 0);
    if (start > static_cast<int64_t>(s.size())) return std::string();
    return s.substr(start - 1, length);
  }
  if (f == "FORMATNUMERIC") return FormatFloat(arg(0).AsString(), arg(1).AsFloat());
  throw Exception("Unknown function " + f);
}

Variant Eval(const Node& n) {
  switch (n.op) {
    case Op::Const:
      return n.value;
    case Op::Field:
      // Reads Null unless Bind found the rows and the column, and the rows are still active now.
      return n.rows && n.index >= 0 && n.rows->Active() ? n.rows->Value(n.index) : Variant();
    case Op::Neg: {
      const Variant v = Eval(*n.args[0]);
      if (v.IsNull()) return v;
      if (v.Type() == VarType::Integer) return Variant(-*v.Get<int64_t>());
      return Variant(-v.AsFloat());
    }
    case Op::Not:
      // And and Or use C++ && and ||, so the right side is skipped when the left already decides.
      return !Eval(*n.args[0]).AsBoolean();
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
      return Arith(n.op, Eval(*n.args[0]), Eval(*n.args[1]));
    case Op::And:
      return Eval(*n.args[0]).AsBoolean() && Eval(*n.args[1]).AsBoolean();
    case Op::Or:
      return Eval(*n.args[0]).AsBoolean() || Eval(*n.args[1]).AsBoolean();
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge: {
      // Both sides go to Variant::Compare, whose sign drives all six comparisons.
      const int c = Eval(*n.args[0]).Compare(Eval(*n.args[1]));
      switch (n.op) {
        case Op::Eq: return c == 0;
        case Op::Ne: return c != 0;
        case Op::Lt: return c < 0;
        case Op::Gt: return c > 0;
        case Op::Le: return c <= 0;
        default: return c >= 0;
      }
    }
    case Op::Call:
      return Call(n);
    case Op::Aggregate:
      switch (n.agg) {
        // AVERAGE over 10, 20 and 30 has sum 60 and count 3, giving 20. With no rows counted it
        // gives 0.0 instead of dividing by zero.
        case Agg::Sum: return Variant(n.sum);
        case Agg::Count: return Variant(n.count);
        case Agg::Average: return n.count ? Variant(n.sum / n.count) : Variant(0.0);
        default: return n.extreme;
      }
  }
  return Variant();
}

// Pre-order walk that stops at aggregates, so an aggregate inside another's argument is neither
// found, accumulated nor reset on its own.
void Visit(Node& n, const std::function<void(Node&)>& fn) {
  fn(n);
  if (n.op == Op::Aggregate) return;  // an aggregate's argument is read by the aggregate alone
  for (auto& a : n.args) Visit(*a, fn);
}

// Unlike Visit, binding descends into aggregate arguments, because Accumulate evaluates them
// against the rows.
void BindNode(Node& n, const ReportExpression::Resolver& resolve, const std::string& text) {
  if (n.op == Op::Field) {
    n.rows = resolve(n.qualifier);
    if (!n.rows) throw Exception("Expression \"" + text + "\": unknown data set " + (n.qualifier.empty() ? std::string("(none)") : n.qualifier));
    // Cleared first, so rebinding against closed rows drops a column index left from an earlier
    // bind.
    n.index = -1;
    if (!n.rows->Active()) return;  // a closed dataset reads as Null
    n.index = n.rows->FieldIndex(n.field);
    if (n.index < 0) throw Exception("Expression \"" + text + "\": field " + n.field + " not found in " + n.rows->Name());
  }
  for (auto& a : n.args) BindNode(*a, resolve, text);
}

}  // namespace

// Parsing in the constructor makes a bad expression raise at once. The parser refers to text_, the
// member, so the text it reads stays valid.
ReportExpression::ReportExpression(const std::string& text) : text_(text) {
  root_ = Parser(text_).ParseAll();
}
ReportExpression::~ReportExpression() = default;
ReportExpression::ReportExpression(ReportExpression&&) noexcept = default;
ReportExpression& ReportExpression::operator=(ReportExpression&&) noexcept = default;

void ReportExpression::Bind(const Resolver& resolve) { BindNode(*root_, resolve, text_); }

Variant ReportExpression::Evaluate() const { return Eval(*root_); }

bool ReportExpression::HasAggregates() const {
  bool found = false;
  Visit(*root_, [&](Node& n) { found = found || n.op == Op::Aggregate; });
  return found;
}

void ReportExpression::Accumulate() {
  // Called once per row. COUNT() counts every row; COUNT(x) and the other aggregates skip rows
  // whose argument is Null.
  Visit(*root_, [](Node& n) {
    if (n.op != Op::Aggregate) return;
    if (n.args.empty()) {  // COUNT()
      ++n.count;
      return;
    }
    const Variant v = Eval(*n.args[0]);
    if (v.IsNull()) return;
    ++n.count;
    if (n.agg == Agg::Min || n.agg == Agg::Max) {
      if (n.extreme.IsNull() || (n.agg == Agg::Min ? v.Compare(n.extreme) < 0 : v.Compare(n.extreme) > 0)) n.extreme = v;
    } else if (n.agg != Agg::Count) {
      // Text is summed through AsFloat. Other non-numeric types add 0 but still raise count, so
      // they weigh in AVERAGE as zeros.
      n.sum += IsNumber(v) || v.Type() == VarType::Text ? v.AsFloat() : 0.0;
    }
  });
}

void ReportExpression::Reset() {
  Visit(*root_, [](Node& n) {
    if (n.op != Op::Aggregate) return;
    n.sum = 0;
    n.count = 0;
    n.extreme = Variant();
  });
}

}  // namespace keldo
