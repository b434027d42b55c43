// Runs an Oracle statement of the plug-ins through the driver on the demo
// data, with parameter values that name facts of it: the statement must
// translate, run to its end, and give rows where the demo data has them.
// keldo_db's census of statements and the window layers' tests of the
// statements their own code builds run through it alike.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/TestSupport.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo::walk {

// name, value: '$FACT' (a fact of the demo data), 'text:...', 'blob:...',
// 'null', or a number.
using Params = std::vector<std::pair<std::string, std::string>>;

struct Statement {
  std::string name;
  std::vector<std::string> lines;
  Params params;
  bool rows;  // the demo data gives at least one row
};

inline void PrintTo(const Statement& s, std::ostream* os) { *os << s.name; }

inline std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

inline const double kToday = daynum::FromCivil(2024, 6, 14);

// The demo database and the facts the parameters name. Statements on one
// walk run in order, so that an insert comes before its update.
struct Walk {
  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<SqliteConnection> connection;
  std::map<std::string, std::string> facts;  // '$NAME' -> a number or "text:..."

  // `brazilian`: the host's session (decimal comma).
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

  // The walk a test process shares.
  static Walk& Instance() {
    static Walk walk;
    return walk;
  }
};

inline void Bind(SqliteStatement& stmt, const std::string& name, std::string value, Walk& walk) {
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

// The request list as it opens: company 0 (all), the four states ticked, the
// last year. A statement with the list's state filter takes them without
// naming them.
inline Params ListParameters() {
  return {{"CODIGO_EMPRESA", "0"},
          {"AGUARDANDO", "text:S"},
          {"APROVADA", "text:S"},
          {"NAO_APROVADA", "text:N"},
          {"EM_COMPRA", "text:S"},
          {"COMPRADA", "text:N"},
          {"BAIXADA", "text:N"},
          {"UTILIZA_BAIXA", "1"},
          {"DATA_INICIAL", std::to_string(kToday - 365)},
          {"DATA_FINAL", std::to_string(kToday)}};
}

inline bool IsListStatement(const std::string& text) { return text.find("filtro situacao") != std::string::npos; }

// The parameters a statement is run with: its own, then the list's.
inline Params ParametersOf(const Statement& s, const std::string& text) {
  Params params = s.params;
  if (IsListStatement(text))
    for (auto& param : ListParameters()) params.push_back(std::move(param));
  return params;
}

inline bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(a[k])) != std::toupper(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// The walk's check of one statement, as test assertions.
inline void RunsOnTheDemoData(const Statement& s, Walk& walk = Walk::Instance()) {
  SCOPED_TRACE(s.name);
  const std::string text = TextOf(s.lines);
  const Params params = ParametersOf(s, text);
  std::unique_ptr<SqliteStatement> stmt;
  try {
    stmt = walk.connection->Prepare(text);
  } catch (const std::exception& e) {
    FAIL() << "prepare: " << e.what() << "\n" << text;
  }
  // Parameters not named would stay null: every one is named.
  for (const auto& name : stmt->ParameterNames()) {
    bool bound = false;
    for (const auto& param : params) bound = bound || SameName(param.first, name);
    EXPECT_TRUE(bound) << "unbound parameter " << name;
  }
  for (const auto& [name, value] : params) {
    Bind(*stmt, name, value, walk);
    if (::testing::Test::HasFatalFailure()) return;
  }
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

// Every row and column of every statement, as exact text.
inline std::vector<std::string> EveryResult(const std::vector<Statement>& statements, Walk& walk) {
  std::vector<std::string> results;
  for (const Statement& s : statements) {
    std::string result = s.name;
    try {
      const std::string text = TextOf(s.lines);
      auto stmt = walk.connection->Prepare(text);
      for (const auto& [name, value] : ParametersOf(s, text)) Bind(*stmt, name, value, walk);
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
// plug-ins may answer differently there, as none does on Oracle. Each
// session runs the statements in order on a demo database of its own.
inline void AnswerAlikeInTheBrazilianSession(const std::vector<Statement>& statements) {
  Walk american;
  Walk brazilian(true);
  const std::vector<std::string> expected = EveryResult(statements, american);
  const std::vector<std::string> results = EveryResult(statements, brazilian);
  ASSERT_EQ(results.size(), expected.size());
  for (size_t k = 0; k < results.size(); ++k) EXPECT_EQ(results[k], expected[k]);
}

// A request editor's allowed-accounts query, reopened by `reopen(allowed,
// filtered)` as the editor reopens it for family 1, group 1 of company 1:
// its statement with a typed account (the group's own) and without one
// walks as every other statement.
template <typename Query, typename Reopen>
void AllowedAccountsRunOnTheDemoData(Query& allowed, Reopen reopen) {
  auto reopened = [&](bool filtered) {
    reopen(allowed, filtered);
    allowed.Close();
    return allowed.SQL().Lines().Lines();
  };
  const Params params = {{"CODIGO_EMPRESA", "1"}, {"CODIGO_GRUPO", "1"}, {"CODIGO_FAMILIA", "1"}};
  Params typed = params;
  typed.emplace_back("CODIGO_EMPENHO", "$GROUP_COMMITMENT");
  const std::vector<Statement> statements = {{"allowed accounts, one typed", reopened(true), typed, true},
                                             {"allowed accounts, all", reopened(false), params, true}};
  for (const Statement& s : statements) RunsOnTheDemoData(s);
  AnswerAlikeInTheBrazilianSession(statements);
}

}  // namespace keldo::walk
