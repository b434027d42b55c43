// The statements the request list and its editor build, walked on the demo
// data as every other statement of the plug-ins is: each translates, runs to
// its end, gives rows where the demo data has them, and answers alike in the
// Brazilian session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keldo_db/tests/StatementWalk.h"
#include "platform/rtl/Variant.h"
#include "purchase_rules/AccountRefusal.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"
#include "purchase_user/tests/support/EditorFixture.h"

namespace keldo {
namespace {

using walk::kToday;
using walk::Statement;

std::vector<std::string> MainLines(std::vector<std::string> more = {}) {
  std::vector<std::string> lines = MainTableStatement().Lines();
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The list as it opens, and with the parts the filter dialog adds.
std::vector<Statement> ListStatements() {
  return {
      {"request list", MainLines(), {}, true},
      {"request list filtered and sorted",
       MainLines({"/* Clausula WHERE */", "WHERE ", "  \"DATA\" >= TO_DATE(:P1,'DD-MM-YYYY')", "AND  \"MATERIAL\" LIKE :P2",
                  "/* Clausula ORDER BY */", "ORDER BY \"NUMERO_SOLICITACAO\""}),
       {{"P1", "$FILTER_DATE"}, {"P2", "text:%"}},
       true},
      {"filter test of the request list",
       MainLines({"/* Clausula WHERE */", "WHERE ", "  \"QUANTIDADE\" BETWEEN :P1 AND :P2", "AND 1 = 0"}),
       {{"P1", "1"}, {"P2", "10"}},
       false},
  };
}

TEST(ListStatementWalk, TheListsStatementsRunOnTheDemoData) {
  for (const Statement& s : ListStatements()) walk::RunsOnTheDemoData(s);
}

TEST(ListStatementWalk, TheListsStatementsAnswerAlikeInTheBrazilianSession) {
  walk::AnswerAlikeInTheBrazilianSession(ListStatements());
}

// The request list, one state at a time, against the same condition written
// directly on the table: the view, its company filter and the translation
// agree on every state.
TEST(ListStatementWalk, EachStateListsWhatTheTableHolds) {
  walk::Walk& walk = walk::Walk::Instance();
  const std::string text = walk::TextOf(MainLines());
  struct Case {
    const char* box;
    const char* condition;
  } cases[] = {
      {"AGUARDANDO", "APROVADO = 'P' AND DATA_BAIXA IS NULL"},
      {"APROVADA", "APROVADO = 'S' AND IFNULL(NUMERO_PROCESSO, 0) = 0 AND DATA_BAIXA IS NULL"},
      {"NAO_APROVADA", "APROVADO = 'N' AND DATA_BAIXA IS NULL"},
      {"EM_COMPRA", "IFNULL(NUMERO_PROCESSO, 0) <> 0 AND ORDEM_COMPRA = 0 AND APROVADO <> 'N' AND DATA_BAIXA IS NULL"},
      {"COMPRADA", "ORDEM_COMPRA > 0 AND DATA_BAIXA IS NULL"},
      {"BAIXADA", "DATA_BAIXA IS NOT NULL"},
  };
  const double from = kToday - 365;
  for (const auto& c : cases) {
    auto stmt = walk.connection->Prepare(text);
    for (const char* box : {"AGUARDANDO", "APROVADA", "NAO_APROVADA", "EM_COMPRA", "COMPRADA", "BAIXADA"})
      stmt->BindText(stmt->ParameterIndex(box), std::string(box) == c.box ? "S" : "N");
    stmt->BindReal(stmt->ParameterIndex("CODIGO_EMPRESA"), 0);
    stmt->BindReal(stmt->ParameterIndex("UTILIZA_BAIXA"), 1);
    stmt->BindReal(stmt->ParameterIndex("DATA_INICIAL"), from);
    stmt->BindReal(stmt->ParameterIndex("DATA_FINAL"), kToday);
    int rows = 0;
    while (stmt->Step()) ++rows;
    const auto expected = testing::Number(
        *walk.db, std::string("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ") + c.condition +
                      " AND CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KELDO__USUARIO_EMPRESA WHERE USUARIO = 'DEMO')"
                      " AND DATA >= " + std::to_string(from) + " AND DATA < " + std::to_string(kToday + 1));
    EXPECT_EQ(rows, expected.value_or(-1)) << c.box;
    EXPECT_GT(rows, 0) << c.box;
  }
}

using EditorStatementWalk = editor_fixture::EditorTest;

TEST_F(EditorStatementWalk, TheAllowedAccountsRunOnTheDemoDataAndAnswerAlikeInTheBrazilianSession) {
  List();
  walk::AllowedAccountsRunOnTheDemoData(Editor().Q_Verifica_conta_contabil, [](TQuery& allowed, bool filtered) {
    OpenAllowedAccounts(allowed, Variant(1), Variant(1), Variant(1), Variant(5001), filtered);
  });
}

}  // namespace
}  // namespace keldo
