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

std::vector<Statement> MaterialStatements() {
  return {
      {"materials by consumption and period", MaterialQueryLines(false),
       {{"estoque", "0"}, {"codigo_material", "0"}, {"codigo_empresa", "1"}, {"codigo_identificacao", "0"},
        {"codigo_familia", "0"}, {"codigo_grupo", "0"}, {"codigo_almoxarifado", "0"}, {"primeira_data", "$THREE_MONTHS_AGO"},
        {"TERCEIRA_DATA", "$MONTH_START"}, {"PARAMETRO_DATA", "$TODAY"}, {"ANO_SOLICITACAO", "0"},
        {"NUMERO_SOLICITACAO", "0"}, {"X", "text:X"}, {"Y", "text:Y"}, {"Z", "text:"},
        {"PARAMETRO_ENT_DATA", "$MONTH_START"}, {"data_inicial", "$TODAY"}, {"data_final", "$TODAY"}},
       true},
      {"materials by consumption, period and minimum stock", MaterialQueryLines(true),
       {{"estoque", "1"}, {"codigo_material", "0"}, {"codigo_empresa", "1"}, {"codigo_identificacao", "0"},
        {"codigo_familia", "0"}, {"codigo_grupo", "0"}, {"codigo_almoxarifado", "0"}, {"primeira_data", "$THREE_MONTHS_AGO"},
        {"TERCEIRA_DATA", "$MONTH_START"}, {"PARAMETRO_DATA", "$TODAY"}, {"ANO_SOLICITACAO", "0"},
        {"NUMERO_SOLICITACAO", "0"}, {"X", "text:X"}, {"Y", "text:Y"}, {"Z", "text:Z"},
        {"PARAMETRO_ENT_DATA", "$MONTH_START"}, {"data_inicial", "$THREE_MONTHS_AGO"}, {"data_final", "$TODAY"}},
       false},
  };
}

TEST(DirectStatementWalk, TheMaterialQueryRunsOnTheDemoDataWithAndWithoutItsPeriod) {
  for (const Statement& s : MaterialStatements()) walk::RunsOnTheDemoData(s);
}

TEST(DirectStatementWalk, TheMaterialQueryAnswersAlikeInTheBrazilianSession) {
  walk::AnswerAlikeInTheBrazilianSession(MaterialStatements());
}

// The dialog's allowed-accounts query, as the dialog reopens it: with the
// typed account and without.
class DialogStatementWalk : public DirectWindowTest {
 protected:
  std::vector<std::string> AsReopened(bool filtered) {
    TQuery& allowed = Dialog().Q_Verifica_conta_contabil;
    OpenAllowedAccounts(allowed, Variant(1), Variant(1), Variant(1), Variant(5001), filtered);
    allowed.Close();
    return allowed.SQL().Lines().Lines();
  }
};

TEST_F(DialogStatementWalk, TheAllowedAccountsRunOnTheDemoDataAndAnswerAlikeInTheBrazilianSession) {
  OpenWindow();
  const std::vector<Statement> statements = walk::AllowedAccountsCases(AsReopened(true), AsReopened(false));
  for (const Statement& s : statements) walk::RunsOnTheDemoData(s);
  walk::AnswerAlikeInTheBrazilianSession(statements);
}

}  // namespace
}  // namespace keldo::testing
