// The routines of plugcompra_2: the print right of a window, and the marker
// replacement in a query's statement lines.
#include "purchase_direct/GlobalRoutines.h"

#include "platform/db/Query.h"
#include "purchase_direct/tests/support/DirectFixture.h"

namespace keldo::testing {
namespace {

class GlobalRoutinesDirectTest : public DirectLibraryTest {};

// The marker as written, and only so: a statement's other text that reads
// like it in another case stays.
TEST_F(GlobalRoutinesDirectTest, ReplaceInQuerySqlReplacesTheMarkerAsWrittenLeftToRight) {
  struct Case {
    const char *text, *sought, *replacement, *expected;
  };
  const Case cases[] = {
      {"a /*F*/ b /*F*/ c", "/*F*/", "X", "a X b X c"},  // both, the text between kept
      {"aa", "a", "aa", "aaaa"},                           // ends although the replacement holds it
      {"abc", "", "X", "abc"},                             // an empty sought part is never found
      {"", "a", "X", ""},
      {"ABC", "b", "X", "ABC"},                            // case-sensitive
      {"AND /*filtro*/ /*FILTRO*/", "/*FILTRO*/", "1 = 1", "AND /*filtro*/ 1 = 1"},
      {"aaa", "aa", "b", "ba"},                            // non-overlapping
      {"xy", "xy", "", ""},
  };
  for (const Case& c : cases) {
    TQuery q;
    q.SQL() = {c.text};
    ReplaceInQuerySql(q, c.sought, c.replacement);
    ASSERT_EQ(q.SQL().Count(), 1) << c.text;
    EXPECT_EQ(q.SQL()[0], c.expected) << c.text << " / " << c.sought;
  }
}

TEST_F(GlobalRoutinesDirectTest, ReplaceInQuerySqlChangesEveryLineAndTheParameters) {
  TQuery q;
  q.SQL() = {"SELECT 1 X FROM DUAL", "WHERE 1 = 1 /*M*/", "/*M*/", "AND /*", "M*/ 1 = 1"};
  ReplaceInQuerySql(q, "/*M*/", " AND 2 = :dois");
  ASSERT_EQ(q.SQL().Count(), 5);
  EXPECT_EQ(q.SQL()[0], "SELECT 1 X FROM DUAL");
  EXPECT_EQ(q.SQL()[1], "WHERE 1 = 1  AND 2 = :dois");
  EXPECT_EQ(q.SQL()[2], " AND 2 = :dois");
  EXPECT_EQ(q.SQL()[3], "AND /*");  // split over two lines: not a marker
  EXPECT_EQ(q.ParamCount(), 1);
  EXPECT_EQ(q.Params()[0].Name(), "dois");

  TQuery plain;
  plain.SQL() = {"SELECT :a FROM DUAL"};
  ReplaceInQuerySql(plain, "/*M*/", "x");
  EXPECT_EQ(plain.SQL().Text(), TStringList({"SELECT :a FROM DUAL"}).Text());
  EXPECT_EQ(plain.ParamCount(), 1);
}

TEST_F(GlobalRoutinesDirectTest, CheckAccessReadsTheUsersRowForTheWindowThenForEveryProgram) {
  auto right = [&](const char* user, const char* program, DbValue no_print) {
    db->Insert("KELDO.PERMISSAO_PROGRAMA", {{"USUARIO", std::string(user)},
                                            {"PROGRAMA", program ? DbValue(std::string(program)) : DbValue(nullptr)},
                                            {"NO_PRINT", no_print}, {"NO_INSERT", int64_t{1}}});
  };
  // Without a recorded right the user is refused.
  EXPECT_FALSE(CheckAccess("print", "F_Rel_Solicitacao_Material_Compra"));
  right("DEMO", nullptr, int64_t{0});
  right("DEMO", "F_Rel_Solicitacao_Material_Compra", int64_t{1});
  right("DEMO", "F_Outra", nullptr);
  right("OUTRO", "F_Terceira", int64_t{0});
  struct Case {
    const char *operation, *window;
    bool allowed;
  };
  const Case cases[] = {
      {"print", "F_Rel_Solicitacao_Material_Compra", false},  // the window's own row forbids
      {"print", "f_rel_solicitacao_material_compra", false},
      {"print", "F_Outra", true},                             // a null right is no prohibition
      {"print", "F_Terceira", true},                          // the row for every program
      {"insert", "F_Outra", false},
      {"export", "F_Outra", false},                           // an operation nobody records
  };
  for (const Case& c : cases) EXPECT_EQ(CheckAccess(c.operation, c.window), c.allowed) << c.operation << " " << c.window;
  db->SetUser("outro");
  EXPECT_TRUE(CheckAccess("print", "F_Terceira"));
  EXPECT_FALSE(CheckAccess("print", "F_Outra"));
}

}  // namespace
}  // namespace keldo::testing
