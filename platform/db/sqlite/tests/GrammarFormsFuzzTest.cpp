// Statements built from the grammar's forms, seeded: every alias position,
// WITH wherever a query may stand, a sign right after every keyword that an
// operand may follow, quoted names and names with $ and #, row values beside
// queries, aggregates of distinct values over windows, a row-value SET whose
// query aggregates the updated table's column, built-ins in a join's ON,
// aggregates of correlated subqueries inside scalar ones, the conversions'
// NLS argument. Each is Oracle's
// and the grammar takes it, so it must prepare on SQLite: a refusal there
// is a translation that lost a blank, a clause or a name on the way.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"

#ifndef FORMS_SEED
#define FORMS_SEED 20261217
#define FORMS_ROUNDS 1500
#endif

namespace keldo::sqlite_dialect {
namespace {

enum class Type { Number, Text, Date };

struct Column {
  std::string reference;  // as a statement names it, qualified where needed
  Type type;
};

class FormGenerator {
 public:
  explicit FormGenerator(unsigned seed) : random_(seed) {}

  std::string Statement() {
    switch (Pick(11)) {
      case 10:  // a schema's table's columns, by its whole name
        return "SELECT KELDO_MAT.MATERIAL.*, " + Expression(Type::Number, 1, {}) +
               " C1 FROM KELDO_MAT.MATERIAL" + Where(1, TableColumns(true, ""));
      case 0:
        return Insert();
      case 1:
        return Update();
      case 2:
        return Delete();
      case 3:
        return "BEGIN " + Insert() + "; " + Update() + "; END;";
      case 4:
        return Grouped();
      case 5: {  // Oracle takes no bound value in DDL
        parameters_ = false;
        const std::string query = Query(2, Shape());
        parameters_ = true;
        return std::string(Chance(2) ? "CREATE VIEW V#1 AS " : "CREATE TABLE T$2 AS ") + query;
      }
      default:
        return Query(3, Shape());
    }
  }

 private:
  size_t Pick(size_t n) { return random_() % n; }
  bool Chance(size_t n) { return Pick(n) == 0; }
  template <size_t N>
  const char* OneOf(const char* const (&items)[N]) {
    return items[Pick(N)];
  }

  // A keyword and what follows it, with or without a blank where Oracle
  // needs none (before a sign, a quote, a parenthesis).
  std::string After(const std::string& keyword, const std::string& next) {
    const char c = next.empty() ? ' ' : next.front();
    const bool glued = (c == '-' || c == '+' || c == '\'' || c == '"' || c == '(' || c == ':') && Chance(2);
    return keyword + (glued ? "" : " ") + next;
  }

  std::vector<Type> Shape() {
    std::vector<Type> shape(1 + Pick(3));
    for (Type& type : shape) type = static_cast<Type>(Pick(3));
    return shape;
  }

  std::string Alias() {
    static const char* const kAliases[] = {"A", "B$1", "C#2", "\"d e\"", "\"Low\"", "X_Y", "KEY", "T#"};
    return OneOf(kAliases);
  }

  // The columns of a table under the name that qualifies them.
  std::vector<Column> TableColumns(bool material, const std::string& qualifier) {
    const std::string q = qualifier.empty() ? "" : qualifier + ".";
    if (material) {
      return {{q + "CODIGO_MATERIAL", Type::Number}, {q + "NOME", Type::Text}, {q + "DATA_CADASTRO", Type::Date},
              {q + "VALOR$", Type::Number},          {q + "COD#ANT", Type::Number}, {q + "\"Obs\"", Type::Text}};
    }
    return {{q + "CODIGO_MATERIAL", Type::Number}, {q + "SALDO", Type::Number}, {q + "DATA_MOVIMENTO", Type::Date}};
  }

  // A FROM list: its text, the columns it makes visible and the (+)
  // conditions its WHERE must hold.
  std::string From(int depth, std::vector<Column>& scope, std::vector<std::string>& joins) {
    std::string text;
    switch (depth > 0 ? Pick(5) : 1 + Pick(4)) {
      case 0: {  // a derived table or a named query
        const std::vector<Type> shape = Shape();
        const std::string alias = Alias();
        text = "(" + Query(depth - 1, shape) + ") " + alias;
        // The alias hides an outer source of its name.
        std::erase_if(scope, [&](const Column& column) { return column.reference.rfind(alias + ".", 0) == 0; });
        for (size_t k = 0; k < shape.size(); ++k) scope.push_back({alias + ".C" + std::to_string(k + 1), shape[k]});
        break;
      }
      case 1: {  // two tables joined, ANSI or (+)
        const std::string a = Alias(), b = Chance(2) ? "E" : "\"e\"";
        scope = TableColumns(true, a);
        const std::vector<Column> other = TableColumns(false, b);
        scope.insert(scope.end(), other.begin(), other.end());
        if (Chance(2)) {
          // Built-ins in the join's condition too.
          std::string on = Signed(b + ".CODIGO_MATERIAL") + " = " + a + ".CODIGO_MATERIAL";
          if (Chance(3)) {
            on = "NVL(" + b + ".CODIGO_MATERIAL, 0) = " + a + ".CODIGO_MATERIAL AND SUBSTR(UPPER(" + a +
                 ".NOME), 0, 1) <> 'x'";
          }
          text = "KELDO_MAT.MATERIAL " + a + After(Chance(2) ? " LEFT OUTER JOIN" : " JOIN", "KELDO_MAT.ESTOQUE " + b) +
                 After(" ON", on);
        } else {
          text = "KELDO_MAT.MATERIAL " + a + ", KELDO_MAT.ESTOQUE " + b;
          joins.push_back(b + ".CODIGO_MATERIAL(+) = " + a + ".CODIGO_MATERIAL");
        }
        break;
      }
      case 2:  // schema.table without alias: its columns by its name
        scope = TableColumns(false, Chance(2) ? "ESTOQUE" : "");
        text = "KELDO_MAT.ESTOQUE";
        break;
      default: {
        const std::string alias = Alias();
        scope = TableColumns(true, alias);
        text = "KELDO_MAT.MATERIAL " + alias;
      }
    }
    return text;
  }

  std::string Sign() { return Chance(3) ? (Chance(2) ? "-" : "+") : ""; }
  // A sign, if any, glued to `operand` (two minus signs would begin a comment).
  std::string Signed(const std::string& operand) {
    const std::string sign = Sign();
    return sign == "-" ? Minus(operand) : sign + operand;
  }
  static std::string Minus(const std::string& operand) { return (operand.front() == '-' ? "- " : "-") + operand; }

  std::string Of(Type type, const std::vector<Column>& scope) {
    std::vector<const Column*> fitting;
    for (const Column& column : scope) {
      if (column.type == type) fitting.push_back(&column);
    }
    return fitting.empty() ? Literal(type) : fitting[Pick(fitting.size())]->reference;
  }

  std::string Literal(Type type) {
    static const char* const kNumbers[] = {"1", "2.5", "0", "10"};
    static const char* const kTexts[] = {"'abc'", "'a''b'", "'1'", "'x'"};
    static const char* const kDates[] = {"SYSDATE", "DATE '2024-03-05'", "CURRENT_DATE",
                                         "TO_DATE('05/03/2024','DD/MM/YYYY')"};
    return type == Type::Number ? OneOf(kNumbers) : type == Type::Text ? OneOf(kTexts) : OneOf(kDates);
  }

  std::string Expression(Type type, int depth, const std::vector<Column>& scope) {
    if (depth <= 0) return Chance(2) ? Of(type, scope) : Literal(type);
    const int inner = depth - 1;
    switch (Pick(9)) {
      case 0:
        return Literal(type);
      case 1:
        return Of(type, scope);
      case 2:  // a case whose branches follow THEN and ELSE at once
        return After("CASE WHEN", Condition(inner, scope)) + After(" THEN", Expression(type, inner, scope)) +
               After(" ELSE", Expression(type, inner, scope)) + " END";
      case 3:
        return After("CASE", Expression(Type::Number, inner, scope)) +
               After(" WHEN", Expression(Type::Number, inner, scope)) +
               After(" THEN", Expression(type, inner, scope)) + " END";
      case 4:
        return "(" + Expression(type, inner, scope) + ")";
      case 5: {  // a scalar subquery, possibly with its own WITH
        std::vector<Column> inner_scope = scope;
        std::vector<std::string> joins;
        const std::string from = From(inner, inner_scope, joins);
        std::string query =
            "SELECT " + Expression(type, inner, inner_scope) + " FROM " + from + Where(inner, inner_scope, joins);
        if (Chance(3)) query = "WITH W AS (SELECT 1 C1 FROM DUAL) " + query;
        return "(" + query + ")";
      }
      case 6:  // an aggregate of a correlated subquery, inside a scalar subquery
        if (type == Type::Date) break;
        return std::string("(SELECT ") + (Chance(2) ? "MAX" : "MIN") + "((SELECT " +
               (type == Type::Number ? "Z9.VALOR$" : "Z9.NOME") +
               " FROM KELDO_MAT.MATERIAL Z9 WHERE Z9.CODIGO_MATERIAL = " + Of(Type::Number, scope) + ")) FROM DUAL)";
      default:
        break;
    }
    switch (type) {
      case Type::Number: {
        static const char* const kOperators[] = {" + ", " - ", " * ", " / ", "-", "+"};
        switch (Pick(6)) {
          case 0:
            return Signed(Minus(Expression(type, inner, scope)));
          case 1:
            return Expression(type, inner, scope) + OneOf(kOperators) + " " + Signed(Expression(type, inner, scope));
          case 2:
            return "NVL(" + Expression(type, inner, scope) + "," + Signed(Expression(type, inner, scope)) + ")";
          case 3:
            return "LENGTH(" + Expression(Type::Text, inner, scope) + ")";
          case 4:
            return "CAST(" + Signed(Expression(type, inner, scope)) + " AS NUMBER(12,2))";
          default:
            return Chance(2) && parameters_ ? ":P" + std::to_string(Pick(3))
                                            : "ROUND(" + Expression(type, inner, scope) + ", 1)";
        }
      }
      case Type::Text:
        switch (Pick(5)) {
          case 0:
            // || binds as + and -: the operand in parentheses keeps it a text.
            return Expression(type, inner, scope) + " || (" + Expression(Pick(2) ? Type::Number : Type::Text, inner, scope) + ")";
          case 1:
            return "TRIM(" + std::string(Chance(2) ? "LEADING " : "") + "'a' FROM " + Expression(type, inner, scope) + ")";
          case 2:
            return "UPPER(" + Expression(type, inner, scope) + ")";
          case 3:
            if (Chance(3)) {  // with the NLS argument
              return "TO_CHAR(" + Expression(Type::Number, inner, scope) +
                     ", 'FM990D00', 'NLS_NUMERIC_CHARACTERS = '',.''')";
            }
            return "TO_CHAR(" + Signed(Expression(Type::Number, inner, scope)) + ")";
          default:
            return "SUBSTR(" + Expression(type, inner, scope) + ",-1)";
        }
      case Type::Date:
        switch (Pick(3)) {
          case 0:
            return Expression(type, inner, scope) + " + " + Expression(Type::Number, inner, scope);
          case 1:
            return "TRUNC(" + Expression(type, inner, scope) + ")";
          default:
            return "ADD_MONTHS(" + Expression(type, inner, scope) + ",-1)";
        }
    }
    return Literal(type);
  }

  std::string Condition(int depth, const std::vector<Column>& scope) {
    const int inner = depth - 1;
    auto number = [&] { return Expression(Type::Number, inner, scope); };
    switch (depth <= 0 ? 0 : Pick(11)) {
      case 0:
        return number() + " < " + Signed(number());
      case 1:
        return number() + After(" IN (", number() + "," + Signed(number()) + ")");
      case 2:
        return After(number() + " BETWEEN", number()) + After(" AND", number());
      case 3:
        return Expression(Type::Text, inner, scope) +
               After(" LIKE", Chance(2) ? "'a!%' ESCAPE '!'" : "'a\\_%' ESCAPE '\\'");
      case 4:
        return Expression(Type::Date, inner, scope) + " IS NOT NULL";
      case 5: {
        std::vector<Column> inner_scope = scope;
        std::vector<std::string> joins;
        const std::string from = From(inner, inner_scope, joins);
        return "EXISTS (SELECT 1 FROM " + from + Where(inner, inner_scope, joins) + ")";
      }
      case 6:
        return After(Condition(inner, scope) + " AND", Condition(inner, scope));
      case 7:
        return After(Condition(inner, scope) + " OR", Condition(inner, scope));
      case 8:
        return After("NOT", "(" + Condition(inner, scope) + ")");
      case 9: {  // a row value beside a query's row, its columns typed
        const std::string row = "(" + number() + ", " + Expression(Type::Text, inner, scope) + ")";
        return row + (Chance(2) ? After(" IN", "(") : After(" =", "(")) + Query(inner, {Type::Number, Type::Text}) + ")";
      }
      default:
        return number() + After(" IN", "(" + Query(inner, {Type::Number}) + ")");
    }
  }

  std::string Where(int depth, const std::vector<Column>& scope, std::vector<std::string> conditions = {}) {
    if (Chance(2)) conditions.push_back(Condition(depth, scope));
    std::string text;
    for (const std::string& condition : conditions) text += text.empty() ? After(" WHERE", condition) : After(" AND", condition);
    return text;
  }

  // A query of result columns C1, C2 ... of the shape's types.
  std::string Query(int depth, const std::vector<Type>& shape) {
    std::string with;
    if (Chance(4)) {
      const std::string name = "Q#" + std::to_string(++queries_);
      with = "WITH " + name + " AS (" + Select(depth - 1, shape) + ") ";
      if (Chance(2)) return with + "SELECT * FROM " + name;
    }
    std::string text = with + Select(depth, shape);
    if (Chance(5)) text += After(Chance(2) ? " UNION ALL" : " MINUS", Select(depth - 1, shape));
    if (Chance(3)) {
      text += After(" ORDER BY", (Chance(2) ? "C1" : "1") + std::string(Chance(2) ? " DESC NULLS LAST" : ""));
    }
    return text;
  }

  std::string Select(int depth, const std::vector<Type>& shape) {
    std::vector<Column> scope;
    std::vector<std::string> joins;
    const std::string from = From(depth, scope, joins);
    std::string items;
    for (size_t k = 0; k < shape.size(); ++k) {
      std::string item = Expression(shape[k], std::max(depth, 1), scope);
      if (shape[k] == Type::Number && Chance(6)) {  // an aggregate of distinct values over a window
        item = After(Chance(2) ? "COUNT(DISTINCT" : "SUM(DISTINCT", Signed(Of(Type::Number, scope))) +
               ") OVER (" + After("PARTITION BY", Signed(Of(Type::Number, scope))) + ")";
      }
      items += (k ? "," : "") + item + (Chance(2) ? " " : " AS ") + "C" + std::to_string(k + 1);
    }
    return After(Chance(4) ? "SELECT DISTINCT" : "SELECT", items) + " FROM " + from + Where(depth, scope, joins);
  }

  // Groups, aggregates and windows, with a sign after BY, HAVING and the window's words.
  std::string Grouped() {
    std::vector<Column> scope;
    std::vector<std::string> joins;
    const std::string from = From(2, scope, joins);
    const std::string key = Expression(Type::Number, 1, scope);
    const std::string value = Of(Type::Number, scope);
    std::string text = After("SELECT", Signed(key)) + " C1, COUNT(*) C2, " + After("SUM(DISTINCT", Signed(value)) +
                       ") C3, " + After("MAX(ALL", Signed(value)) + ") C4";
    if (Chance(2)) {
      text += ", ROW_NUMBER() OVER (" + After("PARTITION BY", Signed(key)) + After(" ORDER BY", Signed(key)) +
              " DESC) C5, SUM(" + Signed(key) + ") OVER (ORDER BY " + Signed(key) +
              " ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) C6";
    }
    text += " FROM " + from + Where(1, scope, joins) + After(" GROUP BY", Signed(key));
    if (Chance(2)) text += After(" HAVING", Signed("COUNT(*)")) + " < 0";
    if (Chance(2)) text += After(" ORDER BY", Chance(2) ? "C1" : Signed("2"));
    return text;
  }

  std::string Insert() {
    std::string text = "INSERT INTO KELDO_MAT.ESTOQUE";
    if (Chance(2)) text += " " + Alias();
    const bool listed = Chance(2);
    if (listed) text += " (CODIGO_MATERIAL, SALDO)";
    const std::vector<Type> shape =
        listed ? std::vector<Type>{Type::Number, Type::Number} : std::vector<Type>{Type::Number, Type::Number, Type::Date};
    switch (Pick(3)) {
      case 0: {
        std::string values;
        for (size_t k = 0; k < shape.size(); ++k) values += (k ? "," : "") + Expression(shape[k], 2, {});
        return text + After(" VALUES", "(" + values + ")");
      }
      case 1:
        return text + " (" + Query(2, shape) + ")";
      default:
        return text + " " + Query(2, shape);
    }
  }

  std::string Update() {
    std::string alias = Chance(2) ? Alias() : "";
    std::vector<Column> scope = TableColumns(false, alias);
    std::string text = "UPDATE KELDO_MAT.ESTOQUE" + (alias.empty() ? "" : " " + alias) + " SET ";
    const std::string qualifier = alias.empty() || Chance(2) ? "" : alias + ".";
    if (Chance(2)) {
      text += After(qualifier + "SALDO =", Expression(Type::Number, 2, scope));
    } else if (!alias.empty() && Chance(2)) {
      // Columns of the table, one qualified, from a query whose aggregate takes the table's own column.
      text += "(" + qualifier + "SALDO, CODIGO_MATERIAL) = (SELECT " + After("MIN(", alias + ".SALDO") + "), " +
              Expression(Type::Number, 1, {}) + " FROM DUAL)";
    } else {
      text += "(" + qualifier + "SALDO) = (" + Query(1, {Type::Number}) + ")";
    }
    return text + Where(2, scope);
  }

  std::string Delete() {
    std::string alias = Chance(2) ? Alias() : "";
    std::vector<Column> scope = TableColumns(false, alias);
    return std::string("DELETE") + (Chance(2) ? " FROM" : "") + " KELDO_MAT.ESTOQUE" + (alias.empty() ? "" : " " + alias) +
           Where(2, scope);
  }

  std::mt19937 random_;
  bool parameters_ = true;
  int queries_ = 0;  // named queries, each named apart
};

void StubSysdate(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_double(context, 45357.5); }

TEST(GrammarFormsFuzzTest, EveryStatementTheGrammarTakesPreparesOnSqlite) {
  auto db = SqliteConnection::Open(":memory:");
  sqlite3_create_function(db->Handle(), "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, StubSysdate, nullptr, nullptr);
  db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  db->Execute("CREATE TABLE KELDO_MAT__MATERIAL (CODIGO_MATERIAL NUMBER(8), NOME VARCHAR2(60), DATA_CADASTRO DATE, "
              "VALOR$ NUMBER(15,4), COD#ANT NUMBER(8), \"Obs\" VARCHAR2(10))");
  db->Execute("CREATE TABLE KELDO_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER(8), SALDO NUMBER(15,4), DATA_MOVIMENTO DATE)");
  FormGenerator generator(FORMS_SEED);
  int prepared = 0, failures = 0;
  for (int round = 0; round < FORMS_ROUNDS; ++round) {
    const std::string text = generator.Statement();
    try {
      db->Prepare(text);
      ++prepared;
    } catch (const EDatabaseError& error) {
      if (++failures <= 20) ADD_FAILURE() << text << "\n" << error.what();
    }
  }
  EXPECT_EQ(failures, 0) << "of " << FORMS_ROUNDS;
  EXPECT_EQ(prepared, FORMS_ROUNDS);
}

// Forms whose translation lost a blank, a clause or a name, each run with its answer.
TEST(GrammarFormsFuzzTest, FormsTheTranslationBrokeRunWithOraclesAnswer) {
  auto db = SqliteConnection::Open(":memory:");
  db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  db->Execute("INSERT INTO DUAL (DUMMY) VALUES ('X')");
  db->Execute("CREATE TABLE KELDO_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER(8), SALDO NUMBER(15,4), \"COD#ANT\" NUMBER(8))");
  struct Case {
    const char* statement;
    const char* answer;  // the first column of the first row, as text
  } cases[] = {
      {"INSERT INTO KELDO_MAT.ESTOQUE S (S.CODIGO_MATERIAL, SALDO, COD#ANT) VALUES (7, 2.5, 70)", nullptr},
      {"SELECT COUNT(*) FROM KELDO_MAT.ESTOQUE", "1"},
      {"INSERT INTO KELDO_MAT.ESTOQUE E (CODIGO_MATERIAL, SALDO) WITH Q AS (SELECT TRIM('a' FROM 'aab') A FROM DUAL) "
       "SELECT 8, LENGTH(A) FROM Q",
       nullptr},
      {"INSERT INTO KELDO_MAT.ESTOQUE (CODIGO_MATERIAL, SALDO) (WITH Q AS (SELECT 9 A FROM DUAL) SELECT A, -A FROM Q)",
       nullptr},
      {"SELECT SALDO FROM KELDO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 8", "1"},
      {"SELECT-'1' X FROM DUAL", "-1"},
      {"SELECT CASE WHEN 1 = 1 THEN-SALDO ELSE-'2' END FROM KELDO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 7", "-2.5"},
      {"SELECT CASE WHEN 1 = 0 THEN-SALDO ELSE-'2' END FROM KELDO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 7", "-2"},
      {"SELECT CODIGO_MATERIAL FROM KELDO_MAT.ESTOQUE WHERE 1 = 1 AND-SALDO < 0 AND SALDO BETWEEN-1 AND+3 "
       "ORDER BY-CODIGO_MATERIAL",
       "8"},
      {"SELECT CODIGO_MATERIAL FROM KELDO_MAT.ESTOQUE WHERE 2 < +-SALDO OR - -SALDO = 1 ORDER BY 1", "8"},
      {"SELECT COD#ANT FROM KELDO_MAT.ESTOQUE E#1 WHERE E#1.COD#ANT = 70", "70"},
      {"SELECT C#1 FROM (SELECT COD#ANT + 1 C#1 FROM KELDO_MAT.ESTOQUE WHERE COD#ANT IS NOT NULL)", "71"},
      {"UPDATE KELDO_MAT.ESTOQUE E SET E.COD#ANT = -E.COD#ANT WHERE E.CODIGO_MATERIAL = 7", nullptr},
      {"SELECT COD#ANT FROM KELDO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 7", "-70"},
      // The query after WITH is a query level like any other: a schema's
      // table gets its alias, (+) becomes a join, expressions their headings.
      {"WITH Q AS (SELECT 7 A FROM DUAL UNION ALL SELECT 5 FROM DUAL) SELECT COUNT(ESTOQUE.SALDO) "
       "FROM Q, KELDO_MAT.ESTOQUE WHERE ESTOQUE.CODIGO_MATERIAL(+) = Q.A",
       "1"},
      {"SELECT * FROM (WITH Q AS (SELECT 1 A FROM DUAL) SELECT A + 1 FROM Q)", "2"},
      // So is the query of CREATE ... AS.
      {"CREATE VIEW KELDO_MAT.V_ESTOQUE AS SELECT ESTOQUE.SALDO, Q.A FROM (SELECT 7 A FROM DUAL) Q, KELDO_MAT.ESTOQUE "
       "WHERE ESTOQUE.CODIGO_MATERIAL(+) = Q.A",
       nullptr},
      {"SELECT SALDO FROM KELDO_MAT.V_ESTOQUE", "2.5"},
      // A number of GROUP BY, a signed one of ORDER BY: constants, no positions.
      {"SELECT COUNT(*) FROM KELDO_MAT.ESTOQUE GROUP BY 1", "3"},
      {"SELECT COUNT(*) FROM KELDO_MAT.ESTOQUE GROUP BY (2), -1", "3"},
      {"SELECT CODIGO_MATERIAL FROM KELDO_MAT.ESTOQUE ORDER BY -1, +2 DESC, CODIGO_MATERIAL", "7"},
      {"SELECT CODIGO_MATERIAL, SALDO FROM KELDO_MAT.ESTOQUE ORDER BY 2", "9"},
  };
  for (const Case& c : cases) {
    try {
      auto statement = db->Prepare(c.statement);
      const bool row = statement->Step();
      if (!c.answer) continue;
      if (row) {
        EXPECT_EQ(statement->ColumnText(0), c.answer) << c.statement;
      } else {
        ADD_FAILURE() << "no row: " << c.statement;
      }
    } catch (const EDatabaseError& error) {
      ADD_FAILURE() << c.statement << "\n" << error.what();
    }
  }
  auto heading = db->Prepare("WITH Q AS (SELECT 1 A FROM DUAL) SELECT A + 1 FROM Q");
  EXPECT_EQ(heading->ColumnName(0), "A+1");
}

}  // namespace
}  // namespace keldo::sqlite_dialect
