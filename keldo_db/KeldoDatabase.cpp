// Opening the stand-in database: the connection's settings, the schema when
// the file has none, and the registration of the built-ins and routines.
#include "keldo_db/KeldoDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <stdexcept>

#include "keldo_db/Routines.h"
#include "keldo_db/Schema.h"

#ifdef KELDO_DB_WITH_DRIVER
#include "platform/db/sqlite/FileLocks.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#endif

namespace keldo {

struct KeldoDatabase::Routines {
  explicit Routines(sqlite3* db, KeldoSession* session) : context(db, session) {}
  RoutineContext context;
#ifdef KELDO_DB_WITH_DRIVER
  std::shared_ptr<OracleNls> nls;  // the built-ins' session settings
#endif
};

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void ExecOrThrow(sqlite3* db, const char* sql, const char* what) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw std::runtime_error(std::string(what) + ": " + message);
  }
}

// What the file holds, read before anything is written to it.
enum class Contents { Empty, Keldo, Foreign };

// The cause of a failure to read the file, for the user.
[[noreturn]] void FailReading(sqlite3* db, int rc) {
  const std::string detail = sqlite3_errmsg(db);
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw std::runtime_error("the database is locked by another program (" + detail + ")");
    case SQLITE_NOTADB:
      throw std::runtime_error("the file is no SQLite database (" + detail + ")");
    case SQLITE_CORRUPT:
      throw std::runtime_error("the database file is damaged (" + detail + ")");
    case SQLITE_READONLY:
      // Every program reads a database in WAL mode through the -shm (and
      // -wal) files beside it; a reader that cannot make them cannot read.
      throw std::runtime_error(
          "the database's folder is read-only: a database in WAL mode is read through its -wal and -shm files "
          "beside it, which cannot be made there (" +
          detail + ")");
    default:
      throw std::runtime_error("cannot read the database (" + detail + ")");
  }
}

// A KELDO file is known by the tables the database side itself keeps, not
// only by the request table: a file whose request table a user renamed, as
// Oracle lets a DBA, still opens, so that the rename can be undone.
Contents ContentsOf(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db,
                              "SELECT COUNT(*), SUM(name IN ('KELDO_MAT__SOLICITACAO_COMPRA', 'KELDO_SEQUENCES',"
                              " 'KELDO_FILE_IDENTITY')) FROM sqlite_master WHERE type IN ('table', 'view')",
                              -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(stmt);
    FailReading(db, rc);
  }
  const int64_t objects = sqlite3_column_int64(stmt, 0);
  const bool keldo = sqlite3_column_int64(stmt, 1) > 0;
  sqlite3_finalize(stmt);
  return keldo ? Contents::Keldo : objects == 0 ? Contents::Empty : Contents::Foreign;
}

int UserVersion(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
  const int version = stmt && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  return version;
}

// Runs the statements in one transaction, with the new schema version.
void ChangeSchema(sqlite3* db, const char* sql, const char* what) {
  ExecOrThrow(db, "BEGIN IMMEDIATE", what);
  try {
    ExecOrThrow(db, sql, what);
    ExecOrThrow(db, ("PRAGMA user_version = " + std::to_string(kKeldoSchemaVersion)).c_str(), what);
    ExecOrThrow(db, "COMMIT", what);
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// The session rows (KELDO.KELDO_SESSION) belong to one connection, as an
// Oracle session's do: a temporary table of the same definition hides the
// file's table from every statement of this connection, and no other
// program sees or deletes what it holds.
void KeepSessionRowsPrivate(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  std::string definition;
  if (sqlite3_prepare_v2(db,
                         "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = 'KELDO__KELDO_SESSION'",
                         -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    definition = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  const std::string_view create_table = "CREATE TABLE ";
  if (definition.compare(0, create_table.size(), create_table) != 0) return;
  definition.replace(0, create_table.size(), "CREATE TEMP TABLE IF NOT EXISTS ");
  ExecOrThrow(db, definition.c_str(), "creating the session's rows");
}

bool HasObject(sqlite3* db, const char* name) {
  sqlite3_stmt* stmt = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM main.sqlite_schema WHERE name = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    found = sqlite3_step(stmt) == SQLITE_ROW;
  }
  sqlite3_finalize(stmt);
  return found;
}

// A file gets its identity at its first opening by a program that may write
// it (a memory database has no ledger to tell it by); a writer that finds
// the file busy leaves it for a later opening, and draws with the ledger as
// it finds it.
void GiveTheFileAnIdentity(sqlite3* db) {
  const char* file = sqlite3_db_filename(db, "main");
  if (!file || !*file || sqlite3_db_readonly(db, "main") != 0 || HasObject(db, "KELDO_FILE_IDENTITY")) return;
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  const bool done = sqlite3_exec(db, schema::kGiveTheFileAnIdentity, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_exec(db, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

#ifdef KELDO_DB_WITH_DRIVER
// A file whose user look-up needs the built-ins to be checked (an index of
// ORA_UPPER) gets the plain one, where this program may write it; a writer
// that finds the file busy leaves it for a later opening.
void KeepTheUserLookUpPlain(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") != 0 || !HasObject(db, "KELDO_RH__FUNCIONARIO") ||
      HasObject(db, "KELDO_RH__FUNCIONARIO_USERNAME_UPPER")) {
    return;
  }
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  const bool done = sqlite3_exec(db, schema::kKeepTheUserLookUpPlain, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_exec(db, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}
#endif

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string SqliteName(std::string_view oracle_name) {
  std::string out;
  for (char c : Upper(oracle_name)) {
    if (c == '.')
      out += "__";
    else if (c != '"')
      out += c;
  }
  return out;
}

std::unique_ptr<KeldoDatabase> KeldoDatabase::Open(const std::string& path) {
#ifdef KELDO_DB_WITH_DRIVER
  UseDurableFileLocks();
#endif
  sqlite3* db = nullptr;
  // One thread uses a connection, as the driver's own: no lock on every call.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
  std::unique_ptr<KeldoDatabase> result(new KeldoDatabase(db, true));
  result->Register();
  return result;
}

std::unique_ptr<KeldoDatabase> KeldoDatabase::Attach(sqlite3* handle) {
  if (!handle) throw std::runtime_error("KeldoDatabase::Attach: no connection");
  std::unique_ptr<KeldoDatabase> result(new KeldoDatabase(handle, false));
  result->Register();
  return result;
}

KeldoDatabase::KeldoDatabase(sqlite3* db, bool owns)
    : db_(db), owns_(owns), session_(std::make_unique<KeldoSession>()) {}

KeldoDatabase::~KeldoDatabase() {
  if (!db_) return;
  ClearWriteFailures();
  // What a transaction left open drew stays used up: it is rolled back
  // while the hooks that write its values back are still there.
  if (owns_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (routines_) WatchTransactionEnds(db_, nullptr);
  // The routines hold cached statements and a pointer to the session: they
  // go before the connection, and a connection that stays open forgets them.
  routines_.reset();
  if (owns_) {
    sqlite3_close_v2(db_);
  } else {
    UnregisterRoutines(db_);
  }
}

void KeldoDatabase::Register() {
  // A lock held by another program is reported after a short wait, not after
  // the long one that later statements get.
  sqlite3_busy_timeout(db_, 1000);
  const Contents contents = ContentsOf(db_);
  if (contents == Contents::Foreign) {
    throw std::runtime_error("the file is an SQLite database of something else, not a KELDO database");
  }
  ExecOrThrow(db_, "PRAGMA foreign_keys = ON", "enabling foreign keys");
  // Several programs work on one database: in WAL mode readers (an open
  // window) never block a writer, nor a writer them. The mode stays with the
  // file; while another program still has it open in the old mode the
  // switch waits for a later opening.
  sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  // The file is read, not mapped: a print or a long walk reads large parts
  // of a big file, and mapped pages would stay in the process's resident
  // memory after it; read pages go through SQLite's page cache, bounded by
  // its cache_size.
  sqlite3_exec(db_, "PRAGMA mmap_size = 0", nullptr, nullptr, nullptr);
  routines_ = std::make_unique<Routines>(db_, session_.get());
#ifdef KELDO_DB_WITH_DRIVER
  routines_->nls = RegisterOracleBuiltins(db_);
  std::shared_ptr<OracleNls> nls = routines_->nls;
  routines_->context.SetTextToNumber([nls](std::string_view text) { return ParseOracleNumber(text, *nls); });
  routines_->context.SetNlsSetter([nls] { SetBrazilianNls(*nls); });
#endif
  RegisterRoutines(db_, &routines_->context);
  WatchTransactionEnds(db_, &routines_->context);
  if (contents == Contents::Empty) {
    ChangeSchema(db_, schema::kCreateSchema, "creating the schema");
  } else if (UserVersion(db_) < 2) {
    ChangeSchema(db_, schema::kUpgradeToVersion2, "upgrading the schema");
  }
  GiveTheFileAnIdentity(db_);
#ifdef KELDO_DB_WITH_DRIVER
  if (owns_) KeepTheUserLookUpPlain(db_);
#endif
  KeepSessionRowsPrivate(db_);
  sqlite3_busy_timeout(db_, 5000);
}

void KeldoDatabase::SetNlsParameters() { routines_->context.SetSessionNls(); }

const OracleNls* KeldoDatabase::Nls() const {
#ifdef KELDO_DB_WITH_DRIVER
  return routines_->nls.get();
#else
  return nullptr;
#endif
}

void KeldoDatabase::SetUser(std::string_view user) { session_->user = Upper(user); }
void KeldoDatabase::SetCompany(std::optional<double> company) { session_->company = company; }
void KeldoDatabase::SetPermissions(std::optional<int> no_insert, std::optional<int> no_update,
                                   std::optional<int> no_delete) {
  session_->no_insert = no_insert;
  session_->no_update = no_update;
  session_->no_delete = no_delete;
}
void KeldoDatabase::SetProgram(std::string_view program) { session_->program = Upper(program); }
void KeldoDatabase::SetClockOffset(double days) { session_->clock_offset_days = days; }
void KeldoDatabase::SetFixedClock(std::optional<double> local_now) { session_->fixed_clock = local_now; }
double KeldoDatabase::ServerNow() const { return routines_->context.ServerNow(); }

void KeldoDatabase::Exec(const std::string& sqlite_sql) { ExecOrThrow(db_, sqlite_sql.c_str(), "SQL failed"); }

void KeldoDatabase::Insert(std::string_view table, const std::vector<std::pair<std::string, DbValue>>& columns) {
  std::string sql = "INSERT INTO " + SqliteName(table) + " (";
  std::string values;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) {
      sql += ", ";
      values += ", ";
    }
    sql += "\"" + Upper(columns[i].first) + "\"";
    values += "?" + std::to_string(i + 1);
  }
  sql += ") VALUES (" + values + ")";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    Fail(db_, "insert into " + std::string(table));
  }
  for (std::size_t i = 0; i < columns.size(); ++i) BindValue(stmt, static_cast<int>(i + 1), columns[i].second);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    throw std::runtime_error("insert into " + std::string(table) + ": " + message);
  }
  sqlite3_finalize(stmt);
}

DbValue KeldoDatabase::QueryValue(const std::string& sqlite_sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sqlite_sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    Fail(db_, "query failed");
  }
  DbValue result = nullptr;
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    switch (sqlite3_column_type(stmt, 0)) {
      case SQLITE_INTEGER:
        result = static_cast<int64_t>(sqlite3_column_int64(stmt, 0));
        break;
      case SQLITE_FLOAT:
        result = sqlite3_column_double(stmt, 0);
        break;
      case SQLITE_TEXT:
        result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        break;
      case SQLITE_BLOB: {
        const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 0));
        result = std::vector<unsigned char>(p, p + sqlite3_column_bytes(stmt, 0));
        break;
      }
      default:
        break;
    }
  } else if (rc != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    throw std::runtime_error("query failed: " + message);
  }
  sqlite3_finalize(stmt);
  return result;
}

void KeldoDatabase::FailWrites(std::string_view table, std::string_view operation, std::string_view message) {
  const std::string op = Upper(operation);
  if (op != "INSERT" && op != "UPDATE" && op != "DELETE")
    throw std::invalid_argument("FailWrites: operation must be INSERT, UPDATE or DELETE");
  const std::string target = SqliteName(table);
  const std::string name = "KELDO_FAIL_" + std::to_string(failure_triggers_.size() + 1);
  std::string quoted;
  for (char c : message) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  Exec("CREATE TEMP TRIGGER " + name + " BEFORE " + op + " ON main.\"" + target +
       "\" BEGIN SELECT RAISE(ABORT, '" + quoted + "'); END");
  failure_triggers_.push_back(name);
}

void KeldoDatabase::ClearWriteFailures() {
  for (const auto& name : failure_triggers_)
    sqlite3_exec(db_, ("DROP TRIGGER IF EXISTS temp." + name).c_str(), nullptr, nullptr, nullptr);
  failure_triggers_.clear();
}

}  // namespace keldo
