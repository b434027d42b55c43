// The database opens with its schema, and the session routines answer from
// the session state: user, clock, company, permissions, sequences, wordings,
// the accounting-inconsistency package and made-to-fail writes.
#include "keldo_db/KeldoDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "keldo_db/DayNumber.h"
#include "keldo_db/tests/TestSupport.h"

namespace keldo {
namespace {

using testing::ErrorOf;
using testing::Number;
using testing::Text;

// Each name must appear exactly once in sqlite_master. An Oracle owner and its object are joined
// by a double underscore, as SqliteName makes them.
TEST(KeldoDatabase, CreatesEveryObjectTheStatementsName) {
  auto db = KeldoDatabase::OpenMemory();
  const char* const objects[] = {
      "DUAL", "KELDO_SEQUENCES", "KELDO__CONFIG_KELDO", "KELDO__KELDO_SESSION", "KELDO_FIS__EMPRESA",
      "KELDO_FIS__FILIAL", "KELDO_FIS__CONTA_CONTABIL", "KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO",
      "KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO", "KELDO_GER__EMPENHO", "KELDO_GER__OBJETO_CUSTO",
      "KELDO_GER__OBJETO_CUSTO_FUNCIONARIO", "KELDO_RH__FUNCIONARIO", "KELDO_MAN__ORDEM_SERVICO",
      "KELDO_MAT__MATERIAL", "KELDO_MAT__ESTOQUE", "KELDO_MAT__ALMOXARIFADO", "KELDO_MAT__ENDERECO_ALMOXARIFADO",
      "KELDO_MAT__FAMILIA", "KELDO_MAT__GRUPO", "KELDO_MAT__GRUPO_USUARIO", "KELDO_MAT__GRUPO_OBJETO_EMPENHO",
      "KELDO_MAT__GRUPO_CONTA_CONTABIL", "KELDO_MAT__UNIDADE_MEDIDA", "KELDO_MAT__IDENTIFICACAO",
      "KELDO_MAT__CONVERSAO_UNIDADE", "KELDO_MAT__HISTORICO_BLOQUEIO_MATERIAL", "KELDO_MAT__ORDEM_COMPRA",
      "KELDO_MAT__OBSERVACAO_MATERIAL", "KELDO_MAT__PARAMETRO_MATERIAIS", "KELDO_MAT__CONTA_CORRENTE_ESTOQUE",
      "KELDO_MAT__SOLICITACAO_COMPRA", "KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS", "KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO",
      "KELDO_MAT__V_ALMOXARIFADO", "KELDO_MAT__V_HISTORICO_CONSUMO_COMPRA"};
  for (const char* name : objects)
    EXPECT_EQ(Number(*db, std::string("SELECT COUNT(*) FROM sqlite_master WHERE name = '") + name + "'"), 1) << name;
  // group_concat gives "X" only if DUAL holds exactly that one row; two rows would give "X,X".
  EXPECT_EQ(Text(*db, "SELECT group_concat(DUMMY) FROM DUAL"), "X");
  EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO__CONFIG_KELDO"), 1);
  EXPECT_EQ(Number(*db, "PRAGMA user_version"), kKeldoSchemaVersion);
  // foreign_keys is a per-connection setting, so opening must switch it on each time. The refused
  // request with an unknown material further down depends on the connection's checks.
  EXPECT_EQ(Number(*db, "PRAGMA foreign_keys"), 1);
  for (const char* seq : {"KELDO_MAT.SQ_SOLICITACAO_COMPRA", "KELDO_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"})
    EXPECT_EQ(Number(*db, std::string("SELECT COUNT(*) FROM KELDO_SEQUENCES WHERE NAME = '") + seq + "'"), 1) << seq;
}

// sqlite3_column_decltype follows a view or subquery column back to its table column, so the
// Oracle type written in the DDL reaches the reader. The console prints a value as a date only
// when that type is DATE.
TEST(KeldoDatabase, ColumnsKeepOracleDeclaredTypesThroughViews) {
  auto db = KeldoDatabase::OpenMemory();
  struct Case {
    const char* sql;
    const char* type;
  } cases[] = {
      {"SELECT DATA FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO", "DATE"},
      {"SELECT MATERIAL FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO", "VARCHAR2(120)"},
      {"SELECT ORDEM_COMPRA FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO", "NUMBER(10)"},
      {"SELECT DESCRICAO_ORIGIEM FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO", "VARCHAR2(30)"},
      {"SELECT LOGOTIPO FROM KELDO_FIS__EMPRESA", "BLOB"},
      {"SELECT QUANTIDADE FROM KELDO_MAT__V_HISTORICO_CONSUMO_COMPRA", "NUMBER(15,4)"},
      {"SELECT T.NOME FROM (SELECT * FROM KELDO_MAT__V_ALMOXARIFADO) T", "VARCHAR2(60)"},
  };
  for (const auto& c : cases) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), c.sql, -1, &stmt, nullptr), SQLITE_OK) << c.sql;
    const char* type = sqlite3_column_decltype(stmt, 0);
    // A column without a declared type gives a null decltype; it compares here as an empty string
    // and fails the check.
    EXPECT_STREQ(type ? type : "", c.type) << c.sql;
    sqlite3_finalize(stmt);
  }
}

TEST(KeldoDatabase, FileKeepsItsRowsAndSchemaAcrossOpenings) {
  // The process id keeps parallel runs apart. The file is removed first in case an earlier run
  // left it behind.
  const auto path = std::filesystem::temp_directory_path() / ("keldo_db_test_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(path);
  {
    auto db = KeldoDatabase::Open(path.string());
    db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{7}}, {"RAZAO_SOCIAL", std::string("SETE")}});
    // The sequence value is stored in the file itself: the second opening draws 2, not 1 again.
    EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA')"), 1);
  }
  {
    auto db = KeldoDatabase::Open(path.string());
    EXPECT_EQ(Text(*db, "SELECT RAZAO_SOCIAL FROM KELDO_FIS__EMPRESA WHERE CODIGO_EMPRESA = 7"), "SETE");
    EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO__CONFIG_KELDO"), 1);
    EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA')"), 2);
  }
  std::filesystem::remove(path);
}

TEST(KeldoDatabase, UserAndServerClockFollowTheSession) {
  auto db = KeldoDatabase::OpenMemory();
  db->SetUser("maria");
  // The user is kept upper-cased: "maria" reads back as MARIA.
  EXPECT_EQ(Text(*db, "SELECT ORA_USER()"), "MARIA");

  const double local = daynum::FromCivil({2024, 5, 10, 9, 30, 15});
  db->SetFixedClock(local);
  EXPECT_DOUBLE_EQ(*Number(*db, "SELECT ORA_SYSDATE()"), local);
  // An offset of 4/24 of a day is four hours, so 09:30:15 on the 10th becomes 13:30:15 on the same
  // day.
  db->SetClockOffset(4.0 / 24);
  const auto server = daynum::ToCivil(*Number(*db, "SELECT ORA_SYSDATE()"));
  EXPECT_EQ(server.day, 10);
  EXPECT_EQ(server.hour, 13);
  EXPECT_EQ(server.minute, 30);
  EXPECT_EQ(server.second, 15);

  // A statement prepared once sees the clock and user of each run; within a
  // run they hold still, as Oracle's SYSDATE does.
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), "SELECT ORA_SYSDATE(), ORA_USER(), ORA_SYSDATE() = ORA_SYSDATE()", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  const double first = sqlite3_column_double(stmt, 0);
  // Two SYSDATE calls within one run compare equal.
  EXPECT_EQ(sqlite3_column_int(stmt, 2), 1);
  sqlite3_reset(stmt);
  // After the reset, the same prepared statement reads the new offset and user. One day minus the
  // earlier four hours moves SYSDATE by 1 - 4/24 of a day.
  db->SetClockOffset(1);
  db->SetUser("joao");
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_NEAR(sqlite3_column_double(stmt, 0) - first, 1 - 4.0 / 24, 1e-6);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "JOAO");
  sqlite3_finalize(stmt);

  // The running clock moves with the local one and has whole seconds.
  db->SetFixedClock(std::nullopt);
  db->SetClockOffset(-1);
  const double now = *Number(*db, "SELECT ORA_SYSDATE()");
  // With the fixed clock cleared, SYSDATE is the local time minus the one-day offset, to within
  // two seconds.
  EXPECT_NEAR(now, daynum::LocalNow() - 1, 2.0 / 86400);
  // Times 86400 the value is in seconds. Lying within 1e-3 of a whole number shows the running
  // clock drops fractions of a second.
  EXPECT_NEAR(now * 86400, std::round(now * 86400), 1e-3);
}

TEST(KeldoDatabase, CurrentCompanyIsSetThroughThePackage) {
  auto db = KeldoDatabase::OpenMemory();
  // A fresh database has no company set, so the getter returns NULL.
  EXPECT_EQ(Number(*db, "SELECT KELDO__PKG_KELDO__GET_EMPRESA()"), std::nullopt);
  db->Exec("SELECT KELDO__PKG_KELDO__SET_EMPRESA(3)");
  EXPECT_EQ(Number(*db, "SELECT KELDO__PKG_KELDO__GET_EMPRESA()"), 3);
  // SetCompany and the package setter change the same value, which the getter reads.
  db->SetCompany(5);
  EXPECT_EQ(Number(*db, "SELECT KELDO__PKG_KELDO__GET_EMPRESA()"), 5);
  EXPECT_EQ(Text(*db, "SELECT KELDO__SET_NLS_PARAMETERS()"), std::nullopt);
}

TEST(KeldoDatabase, PermissionsComeFromOverridesOrTheProgramTable) {
  auto db = KeldoDatabase::OpenMemory();
  db->SetUser("ana");
  // ANA gets one row with a NULL program, which applies to every program, and one row for
  // PLUGCOMPRA. The expected strings show that the third to fifth values are the no-insert,
  // no-update and no-delete flags.
  db->Exec(
      "INSERT INTO KELDO__PERMISSAO_PROGRAMA VALUES ('ANA', NULL, 0, 1, NULL, 0);"
      "INSERT INTO KELDO__PERMISSAO_PROGRAMA VALUES ('ANA', 'PLUGCOMPRA', 1, 0, 1, 0);");
  // The three flags are joined in insert, update, delete order, with "null" standing for a NULL
  // flag.
  const std::string query =
      "SELECT IFNULL(KELDO__PKG_KELDO__GET_NO_INSERT(), 'null') || IFNULL(KELDO__PKG_KELDO__GET_NO_UPDATE(), 'null')"
      " || IFNULL(KELDO__PKG_KELDO__GET_NO_DELETE(), 'null')";
  struct Case {
    const char* user;
    const char* program;
    std::optional<int> ins, upd, del;
    const char* expected;
  } cases[] = {
      {"ana", "", {}, {}, {}, "01null"},              // the row for every program
      {"ana", "plugcompra", {}, {}, {}, "101"},       // the program's own row wins
      {"ana", "PLUGCOMPRA", 0, {}, {}, "001"},        // an override wins over the table
      {"bruno", "PLUGCOMPRA", {}, {}, {}, "nullnullnull"},  // no row: null, read as 0 by the caller
      {"bruno", "", 1, 1, 1, "111"},
  };
  // The program is matched without regard to case: "plugcompra" finds the PLUGCOMPRA row. An empty
  // program falls back to the row for every program, and a non-empty override replaces that one
  // flag.
  for (const auto& c : cases) {
    db->SetUser(c.user);
    db->SetProgram(c.program);
    db->SetPermissions(c.ins, c.upd, c.del);
    EXPECT_EQ(Text(*db, query), c.expected) << c.user << " " << c.program;
  }
}

TEST(KeldoDatabase, CompanyPermissionFollowsTheUsersCompanies) {
  auto db = KeldoDatabase::OpenMemory();
  // ROOT's company 0 grants every company, as the case with company 9 shows. A NULL company gives
  // 0, and a user with no rows gets 0.
  db->Exec("INSERT INTO KELDO__USUARIO_EMPRESA VALUES ('ANA', 1), ('ANA', 3), ('ROOT', 0)");
  struct Case {
    const char* user;
    const char* company;
    int expected;
  } cases[] = {{"ana", "1", 1}, {"ana", "2", 0}, {"ana", "3", 1}, {"ana", "NULL", 0}, {"root", "9", 1}, {"zed", "1", 0}};
  for (const auto& c : cases) {
    db->SetUser(c.user);
    EXPECT_EQ(Number(*db, std::string("SELECT KELDO__PERMISSAO_EMPRESA(") + c.company + ")"), c.expected)
        << c.user << " " << c.company;
  }
}

TEST(KeldoDatabase, SequencesCountAndRefuseUnknownNames) {
  auto db = KeldoDatabase::OpenMemory();
  EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA')"), 1);
  // Names are trimmed and upper-cased before the look-up, so the padded lower-case name continues
  // the same sequence.
  EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('  keldo_mat.sq_solicitacao_compra ')"), 2);
  EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS')"), 1);
  // One value per row, as Oracle gives.
  EXPECT_EQ(Text(*db, "SELECT group_concat(V) FROM (SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA') V "
                      "FROM (SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3))"),
            "3,4,5");
  // An unknown sequence fails, and its message carries Oracle's ORA-02289.
  EXPECT_NE(ErrorOf(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_NAO_EXISTE')").find("ORA-02289"), std::string::npos);
  // A value drawn in a transaction that is rolled back stays used up.
  db->Exec("BEGIN");
  EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA')"), 6);
  db->Exec("ROLLBACK");
  EXPECT_EQ(Number(*db, "SELECT ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA')"), 7);
  // LAST_VALUE holds the value drawn last, not the next one.
  EXPECT_EQ(Number(*db, "SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'"), 7);
}

// Known ORA codes are replaced by a wording wherever they appear in the message, as the "Falha
// geral" case shows. For ORA-20001, the text after the code up to the line break is kept. Unknown
// codes, messages without a code and too-short codes pass through unchanged; NULL gives NULL.
TEST(KeldoDatabase, ErrorPackageWordsKnownMessagesAndKeepsOthers) {
  auto db = KeldoDatabase::OpenMemory();
  struct Case {
    const char* message;
    const char* wording;
  } cases[] = {
      {"ORA-00001: unique constraint (KELDO_MAT.PK_SOLICITACAO) violated",
       "Registro já cadastrado! Verifique os dados informados, pois já existe um registro com esta chave."},
      {"ORA-02292: integrity constraint violated - child record found",
       "Registro possui dependentes! Não é possível excluir ou alterar este registro."},
      {"Falha geral ORA-01400: cannot insert NULL", "Existem campos obrigatórios não preenchidos! Verifique."},
      {"ORA-20001: Saldo insuficiente no almoxarifado\nORA-06512: at line 3", "Saldo insuficiente no almoxarifado"},
      {"ORA-99999: desconhecido", "ORA-99999: desconhecido"},
      {"Arquivo não encontrado", "Arquivo não encontrado"},
      {"ORA-1 curto", "ORA-1 curto"},
  };
  for (const auto& c : cases) {
    sqlite3_stmt* stmt = nullptr;
    // The message is bound as a parameter, so its quotes and line break reach the function
    // unchanged.
    ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), "SELECT KELDO__PKG_ERRO__MENSAGEM_ERRO(?1)", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, c.message, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), c.wording) << c.message;
    sqlite3_finalize(stmt);
  }
  EXPECT_EQ(Text(*db, "SELECT KELDO__PKG_ERRO__MENSAGEM_ERRO(NULL)"), std::nullopt);
}

TEST(KeldoDatabase, InconsistenciesSurviveTheFailedWriteUntilRecorded) {
  auto db = KeldoDatabase::OpenMemory();
  // A temporary trigger first records an inconsistency in the package state and then aborts the
  // insert, the way a failing accounting trigger does.
  db->Exec(
      "CREATE TABLE T (X);"
      "CREATE TEMP TRIGGER T_CTB BEFORE INSERT ON T BEGIN"
      "  SELECT KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__ADICIONA_INCONSISTENCIA(1, 45000, 77, 'NFE', '123', 'Conta sem plano');"
      "  SELECT RAISE(ABORT, 'ORA-20001: CTB_ONLINE - contabilização inconsistente');"
      " END;");
  EXPECT_NE(ErrorOf(*db, "INSERT INTO T VALUES (1)").find("CTB_ONLINE"), std::string::npos);
  // The table is still empty after the failed insert. The entry is held in the session, outside
  // the database, so the abort's rollback does not take it away.
  EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO"), 0);
  db->Exec("SELECT KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
  EXPECT_EQ(Text(*db, "SELECT CODIGO_EMPRESA || '|' || DATA || '|' || CHAVE || '|' || ESPECIE || '|' || DOCUMENTO || '|' || "
                      "DESCRICAO_ERRO FROM KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO"),
            "1|45000|77|NFE|123|Conta sem plano");
  // Recording empties the package state: a second call adds nothing.
  db->Exec("SELECT KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
  EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO"), 1);

  // An entry pushed straight into the session stands for what ADICIONA adds. ZERA discards it, so
  // the following GRAVA writes nothing and the count stays 1.
  db->Session().pending_inconsistencies.push_back({1, 45001, 78, "CTE", "9", "x"});
  db->Exec("SELECT KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()");
  db->Exec("SELECT KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
  EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO"), 1);
}

TEST(KeldoDatabase, FailWritesMakesTheChosenOperationFail) {
  auto db = KeldoDatabase::OpenMemory();
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("UM")}});
  // Only updates of that table fail, and the given text becomes the whole error message. Inserts
  // into the same table still go through.
  db->FailWrites("KELDO_FIS.EMPRESA", "update", "ORA-20001: empresa bloqueada para 'alteração'");
  EXPECT_EQ(ErrorOf(*db, "UPDATE KELDO_FIS__EMPRESA SET RAZAO_SOCIAL = 'X'"),
            "ORA-20001: empresa bloqueada para 'alteração'");
  EXPECT_EQ(ErrorOf(*db, "INSERT INTO KELDO_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DOIS')"), "");
  db->ClearWriteFailures();
  EXPECT_EQ(ErrorOf(*db, "UPDATE KELDO_FIS__EMPRESA SET RAZAO_SOCIAL = 'X'"), "");
  // An operation that is not a write, such as SELECT, is refused with std::invalid_argument.
  EXPECT_THROW(db->FailWrites("KELDO_FIS.EMPRESA", "SELECT", "x"), std::invalid_argument);
}

// A company, a stockroom, a family, a group and a material: what a request needs.
void AddMaterialBase(KeldoDatabase& db) {
  // Company 2 has no stockroom and exists for requests that belong to a second company.
  db.Exec(
      "INSERT INTO KELDO_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM'), (2, 'DOIS');"
      "INSERT INTO KELDO_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (11, 'A', 1);"
      "INSERT INTO KELDO_MAT__FAMILIA VALUES (1, 'F');"
      "INSERT INTO KELDO_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 1, 'G');"
      "INSERT INTO KELDO_MAT__MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (100, 'M', 1, 1);");
}

TEST(KeldoDatabase, StoredRequestsAreNumberedAndKeepTheirAttachmentsConsistent) {
  auto db = KeldoDatabase::OpenMemory();
  AddMaterialBase(*db);
  db->Exec(
      "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, CODIGO_MATERIAL)"
      " VALUES (2024, 1, 1, 100), (2024, 2, 1, 100)");
  // Keys left out of the insert are assigned 1 and 2, and ORDEM_COMPRA defaults to 0.
  EXPECT_EQ(Text(*db, "SELECT group_concat(ID_SOLICITACAO_COMPRA) FROM KELDO_MAT__SOLICITACAO_COMPRA"), "1,2");
  EXPECT_EQ(Number(*db, "SELECT ORDEM_COMPRA FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1"), 0);

  // A request whose material code has no material row is refused.
  EXPECT_NE(ErrorOf(*db, "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_MATERIAL)"
                         " VALUES (2024, 3, 999)"),
            "");
  db->Exec("INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO)"
           " VALUES (1, 2024, 1)");
  // A request with attachments cannot go, alone...
  EXPECT_NE(ErrorOf(*db, "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1"), "");
  // ...but may be replaced inside one transaction.
  EXPECT_EQ(ErrorOf(*db,
                    "BEGIN; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1;"
                    "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA) VALUES (2024, 1, 2);"
                    "COMMIT;"),
            "");
  // Within the transaction, the replacement row took the deleted row's place and now belongs to
  // company 2.
  EXPECT_EQ(Number(*db, "SELECT CODIGO_EMPRESA FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 1"), 2);
}

// A database file of this test's own, gone with its WAL and journal files.
struct TemporaryFile {
  // Leftovers are removed at construction and the files again at destruction, so each run starts
  // with no file.
  explicit TemporaryFile(const std::string& name)
      : path((std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".db")).string()) {
    Remove();
  }
  ~TemporaryFile() { Remove(); }
  // The std::filesystem::remove overload without an error code returns false for a missing file
  // and throws only on other failures.
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
  }
  const std::string path;
};

// Gives the keys in ascending order, joined by commas, or an empty string when there are none.
std::string RequestKeys(KeldoDatabase& db) {
  return Text(db, "SELECT group_concat(ID_SOLICITACAO_COMPRA) FROM (SELECT ID_SOLICITACAO_COMPRA FROM"
                  " KELDO_MAT__SOLICITACAO_COMPRA ORDER BY 1)").value_or("");
}

void AddRequest(KeldoDatabase& db, int number) {
  // The key is left out, so the table's trigger assigns it.
  db.Exec("INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, "
          "CODIGO_MATERIAL) VALUES (2024, " + std::to_string(number) + ", 1, 100)");
}

TEST(KeldoDatabase, ADeletedRequestsKeyNeverComesBack) {
  const TemporaryFile file("keldo_key_test");
  {
    auto db = KeldoDatabase::Open(file.path);
    AddMaterialBase(*db);
    AddRequest(*db, 1);
    AddRequest(*db, 2);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 2");
    AddRequest(*db, 3);
    // Key 2 was deleted and is not reused, so the third request gets 3.
    EXPECT_EQ(RequestKeys(*db), "1,3");
  }
  {
    // Another opening (another program) goes on from the sequence.
    auto db = KeldoDatabase::Open(file.path);
    // The second opening goes on from the stored sequence: with 3 deleted, the new request still
    // gets 4.
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 3");
    AddRequest(*db, 4);
    EXPECT_EQ(RequestKeys(*db), "1,4");
  }
}

TEST(KeldoDatabase, AFileOfTheFirstVersionTakesItsKeysFromASequenceThatGoesOnFromItsLargest) {
  const TemporaryFile file("keldo_v1_test");
  {
    auto db = KeldoDatabase::Open(file.path);
    AddMaterialBase(*db);
    // As the first version left it: keys MAX + 1, no sequence.
    db->Exec("DROP TRIGGER KELDO_MAT__SOLICITACAO_COMPRA_ID_TRG;"
             "DELETE FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_ID_SOLICITACAO_COMPRA';"
             "CREATE TRIGGER KELDO_MAT__SOLICITACAO_COMPRA_ID_TRG AFTER INSERT ON KELDO_MAT__SOLICITACAO_COMPRA"
             " WHEN NEW.ID_SOLICITACAO_COMPRA IS NULL BEGIN UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET"
             " ID_SOLICITACAO_COMPRA = (SELECT IFNULL(MAX(ID_SOLICITACAO_COMPRA), 0) + 1 FROM"
             " KELDO_MAT__SOLICITACAO_COMPRA) WHERE NUMERO_SOLICITACAO = NEW.NUMERO_SOLICITACAO; END;"
             "PRAGMA user_version = 1;");
    // Under MAX + 1 these get keys 1, 2 and 3. Deleting 3 leaves 2 as the largest key in the file.
    for (int n = 1; n <= 3; ++n) AddRequest(*db, n);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 3");
  }
  {
    auto db = KeldoDatabase::Open(file.path);
    // Opening upgraded the file to the current schema version.
    EXPECT_EQ(Number(*db, "PRAGMA user_version"), kKeldoSchemaVersion);
    // Request 4 takes key 3 from the sequence and is deleted. Request 5 then gets 4, not 3 again.
    AddRequest(*db, 4);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 4");
    AddRequest(*db, 5);
    // The first version kept no trace of deleted keys: the sequence goes on
    // from the largest key the file holds (2), and from there none returns.
    EXPECT_EQ(RequestKeys(*db), "1,2,4");
  }
}

// A file whose user look-up was an index of ORA_UPPER(USERNAME) gets the
// plain one at its next opening, with the names stored so far upper-cased:
// then an SQLite program without the built-ins checks it.
TEST(KeldoDatabase, AFileWithTheUserLookUpOfTheBuiltInsGetsThePlainOne) {
  const TemporaryFile file("keldo_look_up_test");
  // Opens the file with a bare SQLite connection that has no KELDO routines. Returns the first row
  // of integrity_check, or the error message when the check cannot run.
  auto integrity = [&] {
    sqlite3* plain = nullptr;
    sqlite3_open_v2(file.path.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* check = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(plain, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
      answer = sqlite3_errmsg(plain);
    }
    sqlite3_finalize(check);
    sqlite3_close(plain);
    return answer;
  };
  {
    auto db = KeldoDatabase::Open(file.path);
    // Rebuilds the old layout: the upper-cased column, its index and its triggers go, and an index
    // on ORA_UPPER(USERNAME) replaces them. The lower-case name shows whether the upgrade
    // upper-cases stored names.
    db->Exec("DROP INDEX KELDO_RH__FUNCIONARIO_USERNAME_UPPER;"
             "DROP TRIGGER KELDO_RH__FUNCIONARIO_USERNAME_INS; DROP TRIGGER KELDO_RH__FUNCIONARIO_USERNAME_UPD;"
             "ALTER TABLE KELDO_RH__FUNCIONARIO DROP COLUMN \"USERNAME$UPPER\";"
             "CREATE INDEX KELDO_RH__FUNCIONARIO_ORA_USERNAME ON KELDO_RH__FUNCIONARIO (ORA_UPPER(USERNAME));"
             "INSERT INTO KELDO_RH__FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'UM', 'josé')");
  }
  // A connection without ORA_UPPER cannot check an index built on it.
  EXPECT_EQ(integrity(), "unknown function: ORA_UPPER()");
  {
    auto db = KeldoDatabase::Open(file.path);
    EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'KELDO_RH__FUNCIONARIO_ORA_USERNAME'"), 0);
    // "josé" is stored as "JOSÉ", so the upper-casing covers non-ASCII letters too.
    EXPECT_EQ(Text(*db, "SELECT \"USERNAME$UPPER\" FROM KELDO_RH__FUNCIONARIO"), "JOSÉ");
  }
  EXPECT_EQ(integrity(), "ok");
}

TEST(KeldoDatabase, AFileOpensInWalModeSoThatReadersDoNotBlockWriters) {
  const TemporaryFile file("keldo_wal_test");
  EXPECT_EQ(Text(*KeldoDatabase::Open(file.path), "PRAGMA journal_mode"), "wal");
}

// What the user reads when the file cannot be the database.
TEST(KeldoDatabase, OpeningNamesWhyAFileCannotBeTheDatabase) {
  // Four cases must each name their own failure: a file that is not SQLite, another program's
  // SQLite database, a damaged KELDO file, and a file another writer holds locked.
  const TemporaryFile file("keldo_open_test");
  const std::filesystem::path path = file.path;
  auto message_of = [&]() -> std::string {
    try {
      KeldoDatabase::Open(path.string());
      return "opened";
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  auto write_file = [&](const std::string& bytes) {
    std::filesystem::remove(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  // Opens a bare connection, runs the SQL without checking its result, and returns the handle for
  // the caller to close.
  auto raw = [&](const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return db;
  };

  // 8192 bytes of one letter carry no SQLite header.
  write_file(std::string(8192, 'x'));
  EXPECT_NE(message_of().find("no SQLite database"), std::string::npos) << message_of();

  // An SQLite database of another program stays as it is.
  std::filesystem::remove(path);
  sqlite3_close(raw("CREATE TABLE CLIENTES (ID INTEGER)"));
  EXPECT_NE(message_of().find("not a KELDO database"), std::string::npos) << message_of();
  // The other database still holds just its one table, so the failed opening added no KELDO schema
  // to it.
  sqlite3* other = raw("SELECT 1");
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM sqlite_master", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 1);
  sqlite3_finalize(count);
  sqlite3_close(other);

  // A KELDO file whose first page was overwritten.
  std::filesystem::remove(path);
  KeldoDatabase::Open(path.string()).reset();
  // Switching to rollback journaling puts every page in the main file, where the bytes written
  // below land.
  sqlite3_close(raw("PRAGMA journal_mode = DELETE"));
  {
    FILE* file = std::fopen(path.c_str(), "r+b");
    // The SQLite file header is the first 100 bytes, so the damage starts just past it. The file
    // still looks like SQLite, but its first page's content is broken.
    std::fseek(file, 100, SEEK_SET);
    const std::string garbage(3000, '\x7f');
    std::fwrite(garbage.data(), 1, garbage.size(), file);
    std::fclose(file);
  }
  EXPECT_NE(message_of().find("damaged"), std::string::npos) << message_of();

  // Another program writing, in the journal mode that locks readers out:
  // said at once, not after the long wait of a statement.
  std::filesystem::remove(path);
  KeldoDatabase::Open(path.string()).reset();
  // An exclusive transaction in rollback-journal mode keeps readers out until the ROLLBACK below.
  sqlite3* writer = raw("PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; DELETE FROM KELDO__CONFIG_KELDO;");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_NE(message_of().find("locked by another program"), std::string::npos) << message_of();
  // The failure must come within eight seconds, not after a long busy wait.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
}

TEST(KeldoDatabase, RequestViewListsOnlyTheUsersCompanies) {
  auto db = KeldoDatabase::OpenMemory();
  AddMaterialBase(*db);
  db->Exec(
      "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, CODIGO_MATERIAL, FORMA)"
      " VALUES (2024, 1, 1, 100, 1), (2024, 2, 2, 100, 2);"
      "INSERT INTO KELDO__USUARIO_EMPRESA VALUES ('ANA', 1), ('ROOT', 0);");
  const std::string query =
      "SELECT IFNULL(group_concat(NUMERO_SOLICITACAO || ':' || MATERIAL || ':' || DESCRICAO_ORIGIEM), '') FROM "
      "(SELECT * FROM KELDO_MAT__V_SOLICITACAO_COMPRA_USUARIO ORDER BY NUMERO_SOLICITACAO)";
  db->SetUser("ana");
  // ANA sees only company 1. ROOT, through company 0, sees both, and ZED, with no rows, sees none.
  // DESCRICAO_ORIGIEM spells out the FORMA code, so 1 and 2 read differently.
  EXPECT_EQ(Text(*db, query), "1:M:SOLICITAÇÃO USUÁRIO");
  db->SetUser("root");
  EXPECT_EQ(Text(*db, query), "1:M:SOLICITAÇÃO USUÁRIO,2:M:MANUTENÇÃO");
  db->SetUser("zed");
  EXPECT_EQ(Text(*db, query), "");
}

TEST(KeldoDatabase, AccountChildrenAreCounted) {
  auto db = KeldoDatabase::OpenMemory();
  db->Exec(
      "INSERT INTO KELDO_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM');"
      "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (1, 1, 4);"
      "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_CONTA_CONTABIL_PAI)"
      " VALUES (2, 1, 41, 1);");
  // Account 1 has account 2 as its child. Account 2 has none, and NULL gives 0 rather than NULL.
  EXPECT_EQ(Number(*db, "SELECT KELDO_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(1)"), 1);
  EXPECT_EQ(Number(*db, "SELECT KELDO_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(2)"), 0);
  EXPECT_EQ(Number(*db, "SELECT KELDO_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(NULL)"), 0);
}

TEST(KeldoDatabase, AttachedConnectionForgetsTheRoutinesWhenReleased) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
  {
    // Attach registers the routines on a connection the caller owns. When the attachment goes,
    // they are removed and the handle stays open.
    auto db = KeldoDatabase::Attach(handle);
    db->SetUser("ana");
    EXPECT_EQ(Text(*db, "SELECT ORA_USER()"), "ANA");
  }
  sqlite3_stmt* stmt = nullptr;
  // The prepare fails because ORA_USER is no longer registered on the handle.
  EXPECT_NE(sqlite3_prepare_v2(handle, "SELECT ORA_USER()", -1, &stmt, nullptr), SQLITE_OK);
  sqlite3_finalize(stmt);
  // The schema stays in the database, and a new attachment serves it again.
  {
    // The second attachment finds the schema already in the database and serves it without
    // rebuilding.
    auto db = KeldoDatabase::Attach(handle);
    EXPECT_EQ(Number(*db, "SELECT COUNT(*) FROM KELDO__CONFIG_KELDO"), 1);
  }
  sqlite3_close(handle);
}

TEST(KeldoDatabase, RoutineListNamesBothOverloads) {
  int pending = 0;
  // Every routine's SQLite name must be what SqliteName derives from its Oracle name.
  for (const auto& r : KeldoRoutines()) {
    EXPECT_EQ(r.sqlite_name, SqliteName(r.oracle_name));
    if (r.oracle_name == "KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE") ++pending;
  }
  // QUANTIDADE_PENDENTE appears twice in the list, once for each overload.
  EXPECT_EQ(pending, 2);
  // The quotes are dropped, the letters upper-cased, and each dot becomes a double underscore.
  EXPECT_EQ(SqliteName("keldo_mat.\"MATERIAL\""), "KELDO_MAT__MATERIAL");
}

}  // namespace
}  // namespace keldo
