// Every statement the plug-ins send, prepared through the driver and run on
// the demo data with sensible parameter values: each must translate, run to
// its end, and give rows where the demo data has them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/Statements.h"
#include "keldo_db/tests/TestSupport.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

using walk::Statement;

const double kToday = daynum::FromCivil(2024, 6, 14);

// The demo database and the facts the parameters name, shared by the walk:
// the statements run in order, so that an insert comes before its update.
struct Walk {
  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<SqliteConnection> connection;
  std::map<std::string, std::string> facts;  // '$NAME' -> a number or "text:..."

  explicit Walk(bool brazilian = false) {
    db = KeldoDatabase::OpenMemory();
    if (brazilian) db->SetNlsParameters();
    DemoOptions options;
    options.requests = 800;
    options.materials = 200;
    options.today = kToday;
    CreateDemoData(*db, options);
    db->SetUser("DEMO");
    db->SetCompany(1);
    db->SetFixedClock(kToday + 0.5);
    connection = SqliteConnection::Adopt(db->Handle());

    Fact("$MATERIAL", "M.CODIGO_MATERIAL");
    Fact("$STOCKROOM", "E.CODIGO_ALMOXARIFADO");
    Fact("$COMPANY", "A.CODIGO_EMPRESA");
    Fact("$FAMILY", "M.CODIGO_FAMILIA");
    Fact("$GROUP", "M.CODIGO_GRUPO");
    Set("$GROUP_COMMITMENT",
        "SELECT MIN(CODIGO_EMPENHO) FROM KELDO_MAT__GRUPO_OBJETO_EMPENHO WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1");
    Set("$REQUEST_YEAR", "SELECT ANO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1");
    Set("$REQUEST_NUMBER", "SELECT 1");
    Set("$NEXT_NUMBER", "SELECT MAX(NUMERO_SOLICITACAO) + 1000 FROM KELDO_MAT__SOLICITACAO_COMPRA");
    Set("$PENDING_MATERIAL",
        "SELECT MIN(S.CODIGO_MATERIAL) FROM KELDO_MAT__SOLICITACAO_COMPRA S WHERE S.APROVADO IN ('S', 'P')"
        " AND S.ID_ITEM_COMPRA IS NULL AND EXISTS (SELECT 1 FROM KELDO_MAT__ESTOQUE E WHERE E.CODIGO_MATERIAL = S.CODIGO_MATERIAL)");
    Set("$OPEN_WORK_ORDER",
        "SELECT MIN(SEQUENCIAL_ORDEM_SERVICO) FROM KELDO_MAN__ORDEM_SERVICO"
        " WHERE DATA_PRE_ENCERRAMENTO IS NULL AND DATA_ENCERRAMENTO IS NULL");
    Set("$ATTACHED_YEAR", "SELECT ANO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS ORDER BY 1 LIMIT 1");
    Set("$ATTACHED_NUMBER",
        "SELECT NUMERO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS ORDER BY ANO_SOLICITACAO LIMIT 1");
    Set("$NEXT_ATTACHMENT", "SELECT 1000000");
    Set("$LINKED_ACCOUNT",
        "SELECT CO.CODIGO_CONTA_CONTABIL FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO CO JOIN KELDO_GER__OBJETO_CUSTO O"
        " ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1 ORDER BY 1 LIMIT 1");
    Set("$LINKED_COST_OBJECT",
        "SELECT CO.CODIGO_OBJETO_CUSTO FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO CO JOIN KELDO_GER__OBJETO_CUSTO O"
        " ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1 ORDER BY CO.CODIGO_CONTA_CONTABIL LIMIT 1");
    Set("$OBSERVED_MATERIAL", "SELECT MIN(CODIGO_MATERIAL) FROM KELDO_MAT__OBSERVACAO_MATERIAL");
    facts["$TODAY"] = std::to_string(kToday);
    facts["$MONTH_START"] = std::to_string(daynum::FirstOfMonth(kToday));
    facts["$THREE_MONTHS_AGO"] = std::to_string(daynum::AddMonths(daynum::FirstOfMonth(kToday), -2));
    facts["$NOW"] = std::to_string(kToday + 0.5);
    facts["$YEAR"] = "2024";
    const auto year_ago = daynum::ToCivil(kToday - 365);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", year_ago.day, year_ago.month, year_ago.year);
    facts["$FILTER_DATE"] = std::string("text:") + text;
  }

  // A requestable material of the demo user, stocked in its own stockroom.
  void Fact(const std::string& name, const std::string& column) {
    Set(name, "SELECT " + column +
                  " FROM KELDO_MAT__MATERIAL M"
                  " JOIN KELDO_MAT__ESTOQUE E ON E.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                  "  AND E.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND E.ATIVO = 1"
                  " JOIN KELDO_MAT__ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
                  " JOIN KELDO_MAT__GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.ATIVO = 1"
                  " JOIN KELDO_MAT__GRUPO_USUARIO U ON U.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND U.CODIGO_GRUPO = M.CODIGO_GRUPO"
                  "  AND U.USUARIO = 'DEMO' AND U.SOLICITA_COMPRA = 1"
                  " JOIN KELDO_MAT__IDENTIFICACAO I ON I.CODIGO_IDENTIFICACAO = M.CODIGO_IDENTIFICACAO AND I.COMPRA = 1"
                  " WHERE M.SITUACAO = 'A' AND M.DATA_VISTO IS NOT NULL AND IFNULL(M.APLICACAO_DIRETA, 0) = 0"
                  "  AND A.CODIGO_EMPRESA = 1"
                  "  AND EXISTS (SELECT 1 FROM KELDO_MAT__CONVERSAO_UNIDADE C WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                  "              AND C.UNIDADE_DEFAULT = 1)"
                  " ORDER BY M.CODIGO_MATERIAL LIMIT 1");
  }

  void Set(const std::string& name, const std::string& sql) {
    const auto value = testing::Number(*db, sql);
    if (!value) throw std::runtime_error("the demo data has no " + name);
    facts[name] = std::to_string(static_cast<long long>(*value));
  }

  static Walk& Instance() {
    static Walk walk;
    return walk;
  }
};

std::string TextOf(const Statement& s) {
  std::string text;
  auto add = [&](const char* line) {
    if (!text.empty()) text += "\n";
    text += line;
  };
  for (const char* line : s.lines) {
    if (std::string(line) == "$MAIN") {
      for (const char* l : walk::MainStatement()) add(l);
    } else if (std::string(line) == "$CONSUMPTION" || std::string(line) == "$CONSUMPTION_PERIOD") {
      const bool period = std::string(line) == "$CONSUMPTION_PERIOD";
      for (const char* l : walk::ConsumptionStatement())
        add(period && std::string(l) == "/*FILTRO*/" ? walk::PeriodCondition() : l);
    } else if (std::string(line) == "$ACCOUNTS") {
      for (const char* l : walk::AccountsStatement()) add(l);
    } else {
      add(line);
    }
  }
  return text;
}

void Bind(SqliteStatement& stmt, const std::string& name, std::string value, Walk& walk) {
  const int index = stmt.ParameterIndex(name);
  ASSERT_GE(index, 0) << "no parameter " << name;
  if (!value.empty() && value[0] == '$') {
    ASSERT_TRUE(walk.facts.count(value)) << value;
    value = walk.facts[value];
  }
  if (value == "null") {
    stmt.BindNull(index);
  } else if (value.rfind("text:", 0) == 0) {
    stmt.BindText(index, value.substr(5));
  } else if (value.rfind("blob:", 0) == 0) {
    const std::string bytes = value.substr(5);
    stmt.BindBlob(index, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  } else {
    stmt.BindReal(index, std::stod(value));
  }
}

// The request list as it opens: company 0 (all), the four states ticked, the last year.
void BindListParameters(SqliteStatement& stmt, const std::string& text, Walk& walk) {
  if (text.find("filtro situacao") == std::string::npos) return;
  const std::vector<std::pair<const char*, const char*>> list = {
      {"CODIGO_EMPRESA", "0"}, {"AGUARDANDO", "text:S"}, {"APROVADA", "text:S"}, {"NAO_APROVADA", "text:N"},
      {"EM_COMPRA", "text:S"}, {"COMPRADA", "text:N"},   {"BAIXADA", "text:N"},  {"UTILIZA_BAIXA", "1"}};
  for (const auto& [name, value] : list) Bind(stmt, name, value, walk);
  Bind(stmt, "DATA_INICIAL", std::to_string(kToday - 365), walk);
  Bind(stmt, "DATA_FINAL", std::to_string(kToday), walk);
}

class StatementWalk : public ::testing::TestWithParam<Statement> {};

}  // namespace

namespace walk {
void PrintTo(const Statement& s, std::ostream* os) { *os << s.name; }
}  // namespace walk

namespace {

TEST_P(StatementWalk, RunsOnTheDemoData) {
  const Statement& s = GetParam();
  Walk& walk = Walk::Instance();
  const std::string text = TextOf(s);
  std::unique_ptr<SqliteStatement> stmt;
  try {
    stmt = walk.connection->Prepare(text);
  } catch (const std::exception& e) {
    FAIL() << "prepare: " << e.what() << "\n" << text;
  }
  // Parameters not named in the table would stay null: the table names them all.
  for (const auto& name : stmt->ParameterNames()) {
    bool bound = false;
    for (const auto& [pname, value] : s.params) {
      std::string upper = pname;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      bound = bound || upper == name;
    }
    if (std::string(name) == "CODIGO_EMPRESA" || std::string(name) == "AGUARDANDO" || std::string(name) == "APROVADA" ||
        std::string(name) == "NAO_APROVADA" || std::string(name) == "EM_COMPRA" || std::string(name) == "COMPRADA" ||
        std::string(name) == "BAIXADA" || std::string(name) == "UTILIZA_BAIXA" || std::string(name) == "DATA_INICIAL" ||
        std::string(name) == "DATA_FINAL")
      bound = true;  // the list's own parameters, bound below
    EXPECT_TRUE(bound) << "unbound parameter " << name;
  }
  for (const auto& [name, value] : s.params) {
    Bind(*stmt, name, value, walk);
    if (::testing::Test::HasFatalFailure()) return;
  }
  BindListParameters(*stmt, text, walk);
  int rows = 0;
  try {
    while (stmt->Step()) {
      ++rows;
    }
  } catch (const std::exception& e) {
    FAIL() << "run: " << e.what() << "\n" << stmt->SqliteText();
  }
  if (s.rows) {
    EXPECT_GT(rows, 0) << stmt->SqliteText();
  }
}

std::string CaseName(const ::testing::TestParamInfo<Statement>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementWalk, ::testing::ValuesIn(walk::Statements()), CaseName);

// Every row and column of every statement, as exact text.
std::vector<std::string> EveryResult(Walk& walk) {
  std::vector<std::string> results;
  for (const Statement& s : walk::Statements()) {
    std::string result = s.name;
    try {
      const std::string text = TextOf(s);
      auto stmt = walk.connection->Prepare(text);
      for (const auto& [name, value] : s.params) Bind(*stmt, name, value, walk);
      BindListParameters(*stmt, text, walk);
      while (stmt->Step()) {
        result += "\n";
        for (int c = 0; c < stmt->ColumnCount(); ++c) {
          char number[40];
          std::snprintf(number, sizeof number, "%.17g", stmt->ColumnReal(c));
          const ColumnKind kind = stmt->ColumnKindOf(c);
          result += kind == ColumnKind::Text ? std::string(stmt->ColumnText(c)) : kind == ColumnKind::Null ? "null" : number;
          result += "|";
        }
      }
      result += "\nchanges " + std::to_string(stmt->Changes());
    } catch (const std::exception& e) {
      result += std::string("\nerror ") + e.what();
    }
    results.push_back(result);
  }
  return results;
}

// The host's session is Brazilian (decimal comma): no statement of the
// plug-ins may answer differently there, as none does on Oracle.
TEST(StatementWalkSessions, EveryStatementAnswersAlikeInTheBrazilianSession) {
  Walk american;
  Walk brazilian(true);
  const std::vector<std::string> expected = EveryResult(american);
  const std::vector<std::string> results = EveryResult(brazilian);
  ASSERT_EQ(results.size(), expected.size());
  for (size_t k = 0; k < results.size(); ++k) EXPECT_EQ(results[k], expected[k]);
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

namespace keldo {
namespace {

// The request list, one state at a time, against the same condition written
// directly on the table: the view, its company filter and the translation
// agree on every state.
TEST(RequestList, EachStateListsWhatTheTableHolds) {
  Walk& walk = Walk::Instance();
  std::string text;
  for (const char* line : walk::MainStatement()) text += std::string(text.empty() ? "" : "\n") + line;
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

}  // namespace
}  // namespace keldo
