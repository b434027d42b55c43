// The stand-in KELDO database: an SQLite file (or memory database) with the
// KELDO schemas, and everything an Oracle server would provide on a session,
// registered on the connection: Oracle's built-in functions (through the
// driver), SYSDATE, USER, sequences, the package routines, and the session
// state behind them (user, current company, permissions, server clock).
//
// Whoever opens the database (the host, keldo-sql, a test) opens it here; the
// plug-ins only see the sqlite3* handle and talk SQL. Names follow
// docs/database.md: KELDO_MAT.MATERIAL is the table KELDO_MAT__MATERIAL.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace keldo {

struct OracleNls;

// A value for the fixture helper Insert and the package state.
using DbValue = std::variant<std::nullptr_t, int64_t, double, std::string, std::vector<unsigned char>>;

// What the package state of KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL holds
// between a failed accounting and GRAVA_INCONSISTENCIA: the values as given,
// which GRAVA_INCONSISTENCIA stores as Oracle's columns hold them (a text
// read as a number or a date, refused when too large for its column).
struct AccountingInconsistency {
  DbValue codigo_empresa;
  DbValue data;  // a day number, or a text in the session's date format
  DbValue chave;
  DbValue especie;
  DbValue documento;
  DbValue descricao_erro;
};

// The session of one connection, as the server keeps it.
struct KeldoSession {
  std::string user = "DEMO";         // what USER answers; upper case
  std::optional<double> company;     // KELDO.PKG_KELDO.GET_EMPRESA; null until set
  // Permission overrides (1 forbidden, 0 allowed). Unset: read from
  // KELDO.PERMISSAO_PROGRAMA for the user and `program`, null when no row.
  std::optional<int> no_insert, no_update, no_delete;
  std::string program;               // the program whose permissions apply
  int language = 1;                  // 1 Portuguese, 2 Spanish, 3 English
  double clock_offset_days = 0;      // server clock minus local clock
  std::optional<double> fixed_clock; // a frozen local clock (day number)
  std::vector<AccountingInconsistency> pending_inconsistencies;
};

class KeldoDatabase {
 public:
  // Opens (creating when new) a database file, or ":memory:", creates the
  // schema when the file is empty, and registers everything on the
  // connection. Throws std::runtime_error naming the cause on failure: a
  // file locked by another program, no SQLite database, damaged, or the
  // database of something else (which is left untouched).
  static std::unique_ptr<KeldoDatabase> Open(const std::string& path);
  static std::unique_ptr<KeldoDatabase> OpenMemory() { return Open(":memory:"); }
  // Registers on a connection opened by someone else, which stays theirs and
  // must outlive this object. Creates the schema when the database has none.
  static std::unique_ptr<KeldoDatabase> Attach(sqlite3* handle);

  ~KeldoDatabase();
  KeldoDatabase(const KeldoDatabase&) = delete;
  KeldoDatabase& operator=(const KeldoDatabase&) = delete;

  sqlite3* Handle() const { return db_; }
  KeldoSession& Session() { return *session_; }

  // The usual fixture settings.
  void SetUser(std::string_view user);  // stored upper case, as Oracle names users
  void SetCompany(std::optional<double> company);
  void SetPermissions(std::optional<int> no_insert, std::optional<int> no_update, std::optional<int> no_delete);
  void SetProgram(std::string_view program);   // whose rows of KELDO.PERMISSAO_PROGRAMA apply
  void SetLanguage(int language) { session_->language = language; }
  void SetClockOffset(double days);            // e.g. 4.0 / 24 puts the server 4 hours ahead
  void SetFixedClock(std::optional<double> local_now);
  double ServerNow() const;                    // what SYSDATE answers
  // What KELDO.SET_NLS_PARAMETERS sets: the session of a Brazilian
  // installation (decimal comma, group point, DD/MM/YYYY, Portuguese). A
  // session starts with Oracle's defaults (decimal point).
  void SetNlsParameters();
  // The session's NLS settings, as the built-ins read them (null when
  // keldo_db is built without the driver).
  const OracleNls* Nls() const;

  // Runs SQLite text (one or more statements; names as in docs/database.md).
  void Exec(const std::string& sqlite_sql);
  // Inserts one row; the table in Oracle words ("KELDO_MAT.MATERIAL") or
  // SQLite's, values bound as parameters.
  void Insert(std::string_view table, const std::vector<std::pair<std::string, DbValue>>& columns);
  // The first column of the first row of a SQLite query; null when no row.
  DbValue QueryValue(const std::string& sqlite_sql);

  // Makes every INSERT, UPDATE or DELETE (`operation`) on a table fail with
  // `message`, which should carry Oracle's form ("ORA-20001: ..."). A
  // temporary trigger: it lasts for this connection only, never in the file.
  void FailWrites(std::string_view table, std::string_view operation, std::string_view message);
  void ClearWriteFailures();

 private:
  KeldoDatabase(sqlite3* db, bool owns);
  void Register();

  sqlite3* db_ = nullptr;
  bool owns_ = false;
  std::unique_ptr<KeldoSession> session_;
  struct Routines;
  std::unique_ptr<Routines> routines_;
  std::vector<std::string> failure_triggers_;
};

// Oracle's name "KELDO_MAT.MATERIAL" (any case) as SQLite's "KELDO_MAT__MATERIAL".
std::string SqliteName(std::string_view oracle_name);

// The routines the database provides, by Oracle name ("KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE")
// with their SQLite function name and argument count (-1 for any), so that a
// translator can tell a routine from a column.
struct RoutineInfo {
  std::string oracle_name;
  std::string sqlite_name;
  int arguments;
};
const std::vector<RoutineInfo>& KeldoRoutines();

// The schema version written to PRAGMA user_version when the schema is
// created or upgraded (2: request keys from a sequence).
constexpr int kKeldoSchemaVersion = 2;

}  // namespace keldo
