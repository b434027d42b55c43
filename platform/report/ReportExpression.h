// Expressions of expression printables and group breaks:
//   field references, bare or qualified by the rows' name (Q_Solicitacao.VALOR_UNITARIO),
//   numbers, 'text' or "text", TRUE, FALSE,
//   + - * / (+ joins texts), = <> < > <= >=, AND, OR, NOT, parentheses,
//   aggregates SUM, COUNT, MIN, MAX, AVERAGE over the rows the report prints,
//   and IF(c, a, b), UPPER, LOWER, TRIM, STR, INT, COPY(text, start, length),
//   FORMATNUMERIC(mask, number).
// Names of functions and fields ignore a-z case.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/Variant.h"

namespace keldo {

class ReportRows;

class ReportExpression {
 public:
  // Raises Exception naming the expression on a syntax error.
  explicit ReportExpression(const std::string& text);
  ~ReportExpression();
  ReportExpression(ReportExpression&&) noexcept;
  ReportExpression& operator=(ReportExpression&&) noexcept;

  const std::string& Text() const { return text_; }

  // Resolves field references: the resolver gets the qualifier ("" for a
  // bare name) and returns the rows to read or nullptr. Raises Exception for
  // an unknown data set or field.
  using Resolver = std::function<ReportRows*(std::string_view qualifier)>;
  void Bind(const Resolver& resolve);

  // Aggregates give what they have accumulated so far.
  Variant Evaluate() const;
  bool HasAggregates() const;
  // Every aggregate takes in the current row.
  void Accumulate();
  void Reset();

  struct Node;

 private:
  std::string text_;
  std::unique_ptr<Node> root_;
};

}  // namespace keldo
