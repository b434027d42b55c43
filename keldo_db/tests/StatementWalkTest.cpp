// Every statement the plug-ins send, prepared through the driver and run on
// the demo data with sensible parameter values: each must translate, run to
// its end, and give rows where the demo data has them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "keldo_db/tests/StatementWalk.h"
#include "keldo_db/tests/Statements.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using walk::kToday;
using walk::Statement;
using walk::Walk;

class StatementWalk : public ::testing::TestWithParam<Statement> {};

TEST_P(StatementWalk, RunsOnTheDemoData) { walk::RunsOnTheDemoData(GetParam()); }

std::string CaseName(const ::testing::TestParamInfo<Statement>& info) {
  std::string name;
  for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementWalk, ::testing::ValuesIn(walk::Statements()), CaseName);

TEST(StatementWalkSessions, EveryStatementAnswersAlikeInTheBrazilianSession) {
  walk::AnswerAlikeInTheBrazilianSession(walk::Statements());
}

// The user editor's material look-up (without the stockroom) offers a
// material by its latest block-history row; with two rows of that one date
// Oracle refuses the look-up rather than decide by the order they are stored in.
TEST(MaterialLookUp, TwoBlockRowsOfTheLatestDateAreRefusedAsOracleRefusesThem) {
  Walk walk;
  const std::string text =
      "SELECT /*PRG #1598*/ M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" FROM KELDO_MAT.MATERIAL M, "
      "KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U WHERE M.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND M.CODIGO_GRUPO = "
      "G.CODIGO_GRUPO AND U.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO AND G.ATIVO = 1 AND "
      "U.USUARIO = TRIM(USER) AND U.SOLICITA_COMPRA = 1 AND 'B' <>  NVL(( select h1.tipo from "
      "keldo_mat.historico_bloqueio_material h1 where h1.codigo_material = m.codigo_material and h1.data = (select "
      "max(h2.data) from keldo_mat.historico_bloqueio_material h2 where h2.codigo_material = m.codigo_material)),'D') "
      "ORDER BY M.NOME ";
  auto offered = [&](const std::string& material) {
    auto stmt = walk.connection->Prepare(text);
    while (stmt->Step()) {
      if (std::to_string(stmt->ColumnInteger(0)) == material) return true;
    }
    return false;
  };
  const std::string material = walk.facts.at("$MATERIAL");
  ASSERT_TRUE(offered(material));
  auto history = [&](int id, double day, const char* type) {
    walk.db->Exec("INSERT INTO KELDO_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                  "CODIGO_MATERIAL, DATA, TIPO) VALUES (" + std::to_string(id) + ", " + material + ", " +
                  std::to_string(day) + ", '" + type + "')");
  };
  // Of two dates the later decides.
  history(900001, kToday - 2, "D");
  history(900002, kToday - 1, "B");
  EXPECT_FALSE(offered(material));
  history(900003, kToday - 1, "D");
  try {
    offered(material);
    ADD_FAILURE() << "the look-up decided by the stored order";
  } catch (const EDatabaseError& error) {
    EXPECT_STREQ(error.what(), "ORA-01427: single-row subquery returns more than one row");
  }
}

}  // namespace
}  // namespace keldo
