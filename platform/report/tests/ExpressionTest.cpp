/*
 * Tests ReportExpression over a three-row MemoryRows. An expression is parsed when it is
 * constructed, names are bound to rows through a resolver, values are evaluated against the
 * current row, and aggregates are fed row by row through Accumulate. The tests also check that
 * each failure, whether in parsing, binding, dividing or converting, raises an Exception.
 */
#include <gtest/gtest.h>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportRows.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

// BRUNO's VALOR_UNITARIO is null, so aggregates over that column see only two values.
MemoryRows Rows() {
  MemoryRows rows("Q_Solicitacao", {{"SOLICITANTE", FieldKind::String},
                                    {"QUANTIDADE", FieldKind::Integer},
                                    {"VALOR_UNITARIO", FieldKind::Float}});
  rows.AddRow({"ANA", 2, 10.5});
  rows.AddRow({"BRUNO", 3, Variant()});
  rows.AddRow({"CARLA", 5, 4.0});
  return rows;
}

// The resolver answers only for an unqualified name (empty qualifier) or Q_Solicitacao; any other
// dataset name gets nullptr.
ReportExpression::Resolver For(MemoryRows& rows) {
  return [&rows](std::string_view q) -> ReportRows* {
    return q.empty() || q == "Q_Solicitacao" ? &rows : nullptr;
  };
}

TEST(Expression, ValuesOfTheCurrentRow) {
  MemoryRows rows = Rows();
  // Every case below is evaluated against the first row: ANA, 2, 10.5.
  rows.First();
  struct Case { const char* text; Variant expected; };
  const Case cases[] = {
      {"Q_Solicitacao.SOLICITANTE", "ANA"},
      {"solicitante", "ANA"},
      {"QUANTIDADE * 2 + 1", 5},
      {"VALOR_UNITARIO / 2", 5.25},
      {"-QUANTIDADE", -2},
      {"'Sr. ' + SOLICITANTE", "Sr. ANA"},
      {"QUANTIDADE > 1 AND NOT (SOLICITANTE = 'BRUNO')", true},
      {"IF(QUANTIDADE >= 3, 'muitos', 'poucos')", "poucos"},
      {"UPPER('ação') + LOWER('ABC')", "AçãO" "abc"},
      {"COPY(SOLICITANTE, 2, 5)", "NA"},
      {"STR(QUANTIDADE)", "2"},
      {"FORMATNUMERIC('#,##0.00', 1234.5)", "1.234,50"},
      {"INT(7.9)", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ReportExpression e(c.text);
    e.Bind(For(rows));
    EXPECT_EQ(e.Evaluate(), c.expected);
  }
}

TEST(Expression, AggregatesSkipNullsAndReset) {
  MemoryRows rows = Rows();
  ReportExpression sum("SUM(Q_Solicitacao.VALOR_UNITARIO)"), count("COUNT()"), counted("COUNT(VALOR_UNITARIO)"),
      max("MAX(QUANTIDADE)"), avg("AVERAGE(VALOR_UNITARIO)"), mixed("SUM(QUANTIDADE) * 10");
  ReportExpression* all[] = {&sum, &count, &counted, &max, &avg, &mixed};
  for (auto* e : all) e->Bind(For(rows));
  // Before any Accumulate the sum is already 0.0, not null.
  EXPECT_EQ(sum.Evaluate(), Variant(0.0));
  for (rows.First(); !rows.Eof(); rows.Next())
    for (auto* e : all) e->Accumulate();
  // Over the three rows, SUM skips BRUNO's null: 10.5 + 4.0 = 14.5. COUNT() counts rows (3), while
  // COUNT(field) counts non-null values (2). AVERAGE divides by the non-null count: 14.5 / 2 =
  // 7.25. SUM(QUANTIDADE) * 10 = (2 + 3 + 5) * 10 = 100.0.
  EXPECT_EQ(sum.Evaluate(), Variant(14.5));
  EXPECT_EQ(count.Evaluate(), Variant(3));
  EXPECT_EQ(counted.Evaluate(), Variant(2));
  EXPECT_EQ(max.Evaluate(), Variant(5));
  EXPECT_EQ(avg.Evaluate(), Variant(7.25));
  EXPECT_EQ(mixed.Evaluate(), Variant(100.0));
  EXPECT_TRUE(sum.HasAggregates());
  sum.Reset();
  EXPECT_EQ(sum.Evaluate(), Variant(0.0));
}

TEST(Expression, ErrorsNameTheExpression) {
  MemoryRows rows = Rows();
  // Syntax errors, unknown functions and wrong argument counts throw in the constructor.
  for (const char* bad : {"SUM(", "1 +", "'open", "NOPE(1)", "SUM(1, 2)", "a $ b"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReportExpression{bad}, Exception);
  }
  // Unknown datasets or fields pass parsing but throw at Bind, and the message quotes the name.
  for (const char* unbound : {"Q_Outro.CAMPO", "NAO_EXISTE"}) {
    SCOPED_TRACE(unbound);
    ReportExpression e(unbound);
    try {
      e.Bind(For(rows));
      ADD_FAILURE() << "bound";
    } catch (const Exception& ex) {
      EXPECT_NE(std::string(ex.what()).find(unbound), std::string::npos) << ex.what();
    }
  }
  // Division by zero binds fine and throws only when evaluated.
  ReportExpression div("QUANTIDADE / 0");
  div.Bind(For(rows));
  rows.First();
  EXPECT_THROW(div.Evaluate(), Exception);
  // A whole part no integer holds is the conversion error, never converted.
  ReportExpression huge("INT(VALOR_UNITARIO * 10000000000 * 10000000000)");
  huge.Bind(For(rows));
  EXPECT_THROW(huge.Evaluate(), EConvertError);
}

}  // namespace
}  // namespace keldo
