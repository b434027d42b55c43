// The statements the direct window and its dialog build, walked on the demo
// data as every other statement of the plug-ins is: each translates, runs to
// its end, gives rows where the demo data has them, and answers alike in the
// Brazilian session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keldo_db/tests/StatementWalk.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "purchase_direct/GlobalRoutines.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/tests/support/DirectFixture.h"
#include "purchase_rules/AccountRefusal.h"

namespace keldo::testing {
namespace {

using walk::Statement;

// The material query as the window runs it: with the period condition put
// at its marker when a period is ticked.
std::vector<std::string> MaterialQueryLines(bool period) {
  TQuery query;
  query.SQL() = MaterialQueryStatement();
  if (period) ReplaceInQuerySql(query, "/*FILTRO*/", MaterialPeriodCondition());
  return query.SQL().Lines().Lines();
}

// The window's filters as it opens, but for the stock check, class Z and
// the period's first day.
walk::Params MaterialParameters(const char* estoque, const char* z, const char* data_inicial) {
  return {{"estoque", estoque}, {"codigo_material", "0"}, {"codigo_empresa", "1"}, {"codigo_identificacao", "0"},
          {"codigo_familia", "0"}, {"codigo_grupo", "0"}, {"codigo_almoxarifado", "0"},
          {"primeira_data", "$THREE_MONTHS_AGO"}, {"TERCEIRA_DATA", "$MONTH_START"}, {"PARAMETRO_DATA", "$TODAY"},
          {"ANO_SOLICITACAO", "0"}, {"NUMERO_SOLICITACAO", "0"}, {"X", "text:X"}, {"Y", "text:Y"}, {"Z", z},
          {"PARAMETRO_ENT_DATA", "$MONTH_START"}, {"data_inicial", data_inicial}, {"data_final", "$TODAY"}};
}

std::vector<Statement> MaterialStatements() {
  return {
      {"materials by consumption and period", MaterialQueryLines(false), MaterialParameters("0", "text:", "$TODAY"), true},
      {"materials by consumption, period and minimum stock", MaterialQueryLines(true),
       MaterialParameters("1", "text:Z", "$THREE_MONTHS_AGO"), false},
  };
}

TEST(DirectStatementWalk, TheMaterialQueryRunsOnTheDemoDataWithAndWithoutItsPeriod) {
  for (const Statement& s : MaterialStatements()) walk::RunsOnTheDemoData(s);
}

TEST(DirectStatementWalk, TheMaterialQueryAnswersAlikeInTheBrazilianSession) {
  walk::AnswerAlikeInTheBrazilianSession(MaterialStatements());
}

using DialogStatementWalk = DirectWindowTest;

TEST_F(DialogStatementWalk, TheAllowedAccountsRunOnTheDemoDataAndAnswerAlikeInTheBrazilianSession) {
  OpenWindow();
  walk::AllowedAccountsRunOnTheDemoData(Dialog().Q_Verifica_conta_contabil, [](TQuery& allowed, bool filtered) {
    OpenAllowedAccounts(allowed, Variant(1), Variant(1), Variant(1), Variant(5001), filtered);
  });
}

}  // namespace
}  // namespace keldo::testing
