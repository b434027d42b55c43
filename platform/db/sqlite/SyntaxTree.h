// The tree the translator's passes work on: the tokens of one statement with
// every parenthesised group as one node holding its content, and the few
// questions the passes ask of it (the next significant node, where an operand
// begins and ends). Internal to the translator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/sqlite/Tokenizer.h"

namespace keldo::sqlite_dialect {

// What an expression holds, as far as the translation can tell; Oracle's
// implicit conversions depend on it.
enum class ValueType : uint8_t { Unset, Unknown, Number, Date, Text, Param, Null, Blob };

// The type of a column as its declared type tells it (NUMBER(15,4), DATE,
// VARCHAR2(60) ...); Unknown for what declares none.
ValueType DeclaredValueType(std::string_view declared);

// Oracle's arithmetic with dates, for `op` one of + - * /, as both the
// grammar and the conversions type it: date ± number is a date, date - date
// a number, anything else a number; date + date (ORA-00975) and a date
// multiplied, divided or subtracted from what is not a date (ORA-00932) are
// refused. An operand of another type counts as no date.
ValueType DateArithmetic(char op, ValueType left, ValueType right);
// ORA-00932 for a date where Oracle wants a number.
[[noreturn]] void DateWhereNumber();

struct Node {
  Token token;             // a leaf; for a group its opening parenthesis
  std::vector<Node> kids;  // a group's content, without its parentheses
  bool group = false;
  // Set on what the translator wrote or typed: a conversion's function name,
  // a subquery's group (the type of its first column).
  ValueType value_type = ValueType::Unset;
  // A call the translator wrote in place of an operand: token.text is the
  // function, kids its arguments. One node, so that writing it moves nothing.
  bool call = false;

  bool IsWord(std::string_view word) const { return !group && token.IsWord(word); }
  bool IsPunct(std::string_view punct) const { return !group && token.IsPunct(punct); }
  bool IsTrivia() const { return !group && token.IsTrivia(); }
};

using Nodes = std::vector<Node>;

Token MakeToken(TokenKind kind, std::string text);
Node Leaf(Token token);
Node Word(std::string text);  // synthetic
Node Synthetic(TokenKind kind, std::string text);
Node Group(Nodes kids);       // synthetic
// name(kids), both synthetic, typed.
void AppendCall(Nodes& out, const std::string& name, Nodes arguments, ValueType type);
Node CallNode(const std::string& name, Nodes arguments, ValueType type);

// Every pass recurses along the nesting, so its depth is bounded.
constexpr int kMaxNesting = 200;

// Moves the tokens into the tree.
Nodes BuildTree(std::vector<Token>& tokens, size_t& i, bool nested, int depth = 0);
void Serialize(const Nodes& nodes, std::string& out);

// Index of the previous/next significant node, or kNone.
constexpr size_t kNone = static_cast<size_t>(-1);
size_t NextSignificant(const Nodes& nodes, size_t i);  // nodes.size() when none
size_t PrevSignificant(const Nodes& nodes, size_t i);
size_t NextOf(const Nodes& nodes, size_t i);

bool StartsWithSelect(const Nodes& nodes);
bool IsWordNode(const Node& node);  // an unquoted or quoted word
// Words that end or begin a clause or an operand, never a function name or an alias.
bool IsReserved(const Node& node);

// "Q.C" -> {"Q", "C"}; "C" -> {"", "C"}. Quoted parts keep their quotes.
std::pair<std::string, std::string> SplitQualifier(const std::string& text);
// The name a spelling stands for: quoted ones without their quotes.
std::string NameOf(const std::string& spelled);

// One clause of a query level, its keyword included.
struct Clause {
  std::string name;  // "" before SELECT; SELECT, FROM, WHERE, GROUP, HAVING, ORDER;
                     // CONNECT (CONNECT BY, START WITH), LIMIT, OTHER (WINDOW, FOR)
  Nodes nodes;
};
std::vector<Clause> SplitClauses(Nodes& nodes);  // moves the nodes into the clauses

// A query level's branches and the operators between them (UNION [ALL],
// INTERSECT, EXCEPT); a simple query is one branch. Split moves the nodes
// out, Join moves them back in order.
struct Compound {
  std::vector<Nodes> branches;
  std::vector<Nodes> operators;
};
Compound SplitCompound(Nodes& nodes);
void JoinCompound(Compound& compound, Nodes& nodes);

// Operands: a primary (a name, literal, parameter, call, group or CASE ...
// END) possibly with a window; their extents in a node list.
size_t OperandStart(const Nodes& nodes, size_t last);   // of the operand ending at `last`
size_t OperandEnd(const Nodes& nodes, size_t first);    // of the operand starting at `first`
bool IsOperand(const Node& node);                       // may begin or end an operand
bool IsArithmetic(const Node& node, bool additive);     // * and /, with + and - when additive
// With the sign in front of it, if any.
size_t SignedOperandEnd(const Nodes& nodes, size_t first);
// Oracle gives || the precedence of + and -: the left operand of a `||`
// takes in the sums and products before it, the right one only the products
// after it.
size_t LeftOperandStart(const Nodes& nodes, size_t last);
size_t RightOperandEnd(const Nodes& nodes, size_t first);

}  // namespace keldo::sqlite_dialect
