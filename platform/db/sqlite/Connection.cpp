// The connection: translation and prepared statements cached by the Oracle
// text, a catalog of the schema for the translator, and the statement objects
// the dataset layer steps through. The handle may be the host's, shared with
// the plug-in, so the transaction state is read from the handle, beside a
// transaction started here that has not written yet.
#include "platform/db/sqlite/Connection.h"

#include <dlfcn.h>
#include <sqlite3.h>
#ifdef KELDO_DB_SQLITE_SESSION_TEXTS
#include "platform/rtl/SysUtils.h"
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <new>
#include <set>
#include <unordered_map>

#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/FileLocks.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/db/sqlite/TestSeam.h"
#include "platform/db/sqlite/Tokenizer.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {

using sqlite_dialect::RaiseDatabaseError;

int SqliteStatement::ParameterIndex(std::string_view name) const {
  const std::vector<std::string>& names = ParameterNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& candidate = names[i];
    if (candidate.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < name.size() && same; ++k) {
      same = std::toupper(static_cast<unsigned char>(candidate[k])) == std::toupper(static_cast<unsigned char>(name[k]));
    }
    if (same) return static_cast<int>(i);
  }
  // Callers may name the parameter with its colon.
  if (!name.empty() && name.front() == ':') return ParameterIndex(name.substr(1));
  return -1;
}

namespace {

// SQLite's arithmetic overflows into infinity; Oracle's NUMBER refuses.
double Finite(double value) {
  if (!std::isfinite(value)) throw EDatabaseError("ORA-01426: numeric overflow");
  return value;
}

ColumnKind KindOf(int sqlite_type) {
  switch (sqlite_type) {
    case SQLITE_INTEGER:
      return ColumnKind::Integer;
    case SQLITE_FLOAT:
      return ColumnKind::Real;
    case SQLITE_TEXT:
      return ColumnKind::Text;
    case SQLITE_BLOB:
      return ColumnKind::Blob;
    default:
      return ColumnKind::Null;
  }
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// What the translator may ask of the database, read from the handle and kept
// until the schema changes.
class HandleCatalog : public sqlite_dialect::Catalog {
 public:
  explicit HandleCatalog(sqlite3* db) : db_(db) {}

  void Invalidate() { loaded_ = false; }

  // A miss looks again, once per translation, in case the database side
  // created the object or registered the routine on the shared handle since
  // the schema was read. Tables are read again only when the schema changed.
  bool HasTable(std::string_view name) override {
    Load();
    const std::string upper = Upper(name);
    if (tables_.count(upper)) return true;
    if (tables_checked_) return false;
    tables_checked_ = true;
    if (SchemaVersion() != schema_version_) LoadTables();
    return tables_.count(upper) != 0;
  }

  bool HasFunction(std::string_view name) override {
    Load();
    const std::string upper = Upper(name);
    if (functions_.count(upper)) return true;
    if (functions_checked_) return false;
    functions_checked_ = true;
    LoadFunctions();
    return functions_.count(upper) != 0;
  }

  // Aliases miss here all the time, so a miss reads nothing again.
  bool IsSchema(std::string_view name) override {
    Load();
    return schemas_.count(Upper(name)) != 0;
  }

  bool HasSequence(std::string_view oracle_name) override {
    Load();
    if (!tables_.count("KELDO_SEQUENCES")) return true;
    std::string name = Upper(oracle_name);
    sqlite3_stmt* stmt = nullptr;
    // KELDO_SEQUENCES names each sequence in its NAME column (or, failing that, its first).
    std::vector<std::string> columns = Columns("KELDO_SEQUENCES");
    std::string column = columns.empty() ? std::string() : columns.front();
    if (std::find(columns.begin(), columns.end(), "NAME") != columns.end()) column = "NAME";
    if (column.empty()) return true;
    std::string sql = "SELECT 1 FROM KELDO_SEQUENCES WHERE upper(\"" + column + "\") = ?1 OR upper(\"" + column +
                      "\") LIKE '%.' || ?1";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return true;
    sqlite3_bind_text(stmt, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
  }

  std::vector<std::string> Columns(std::string_view table) override {
    std::vector<std::string> names;
    for (const auto& [name, type] : ColumnTypes(table)) names.push_back(name);
    return names;
  }

  // Read once per table until the schema changes: every translation asks.
  std::vector<std::pair<std::string, std::string>> ColumnTypes(std::string_view table) override {
    Load();
    const std::string key = Upper(table);
    auto found = columns_.find(key);
    if (found != columns_.end()) return found->second;
    std::vector<std::pair<std::string, std::string>> columns;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)", -1, &stmt, nullptr) !=
        SQLITE_OK) {
      return columns;
    }
    sqlite3_bind_text(stmt, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    std::vector<std::string> not_null;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* type = sqlite3_column_text(stmt, 1);
      columns.emplace_back(Upper(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                           type ? reinterpret_cast<const char*>(type) : "");
      if (sqlite3_column_int(stmt, 2)) not_null.push_back(columns.back().first);
    }
    sqlite3_finalize(stmt);
    if (!columns.empty()) {
      columns_.emplace(key, columns);
      not_null_.emplace(key, std::move(not_null));
    }
    return columns;
  }

  std::vector<std::string> NotNullColumns(std::string_view table) override {
    ColumnTypes(table);
    auto found = not_null_.find(Upper(table));
    return found == not_null_.end() ? std::vector<std::string>() : found->second;
  }

  void BeginTranslation() { tables_checked_ = functions_checked_ = false; }

 private:
  void Load() {
    if (loaded_) return;
    LoadTables();
    LoadFunctions();
    tables_checked_ = functions_checked_ = true;
    loaded_ = true;
  }

  int64_t SchemaVersion() {
    std::vector<std::string> version = Texts("PRAGMA schema_version");
    return version.empty() ? -1 : std::atoll(version.front().c_str());
  }

  void LoadTables() {
    schema_version_ = SchemaVersion();
    tables_.clear();
    columns_.clear();
    not_null_.clear();
    for (const char* sql : {"SELECT name FROM sqlite_schema WHERE type IN ('table','view')",
                            "SELECT name FROM sqlite_temp_schema WHERE type IN ('table','view')"}) {
      for (const std::string& name : Texts(sql)) tables_.insert(Upper(name));
    }
    RebuildSchemas();
  }

  void LoadFunctions() {
    functions_.clear();
    // SQLite keeps no public list of functions; this pragma lists the registered ones too.
    for (const std::string& name : Texts("SELECT DISTINCT name FROM pragma_function_list")) {
      functions_.insert(Upper(name));
    }
    RebuildSchemas();
  }

  void RebuildSchemas() {
    schemas_.clear();
    for (const std::string& name : tables_) AddSchemaOf(name);
    for (const std::string& name : functions_) AddSchemaOf(name);
  }

  void AddSchemaOf(const std::string& name) {
    size_t at = name.find("__");
    if (at != std::string::npos && at > 0) schemas_.insert(name.substr(0, at));
  }

  std::vector<std::string> Texts(const char* sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      if (text) rows.emplace_back(reinterpret_cast<const char*>(text));
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  sqlite3* db_;
  bool loaded_ = false;
  bool tables_checked_ = false;     // looked again during the current translation
  bool functions_checked_ = false;
  int64_t schema_version_ = -1;
  std::set<std::string> tables_;
  std::set<std::string> functions_;
  std::set<std::string> schemas_;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> columns_;
  std::map<std::string, std::vector<std::string>> not_null_;
};

// What a prepared statement reports of its result columns, kept with it in the pool.
struct ColumnInfo {
  std::vector<std::string> names;
  std::vector<std::string> types;
};

struct Prepared {
  sqlite3_stmt* stmt = nullptr;
  std::shared_ptr<const ColumnInfo> columns;
  int reprepares = 0;      // SQLite's count of re-preparations when the columns were read
  uint64_t generation = 0;  // of the translations it was prepared for
};

// SQLite declares the types of plain columns; the translation knows those of
// many expressions (a sum, a date function), which Oracle would declare too.
std::shared_ptr<const ColumnInfo> ColumnsOf(sqlite3_stmt* stmt, const std::vector<std::string>& translated_types) {
  auto columns = std::make_shared<ColumnInfo>();
  const int count = sqlite3_column_count(stmt);
  const bool translated = translated_types.size() == static_cast<size_t>(count);
  for (int c = 0; c < count; ++c) {
    const char* name = sqlite3_column_name(stmt, c);
    const char* type = sqlite3_column_decltype(stmt, c);
    columns->names.emplace_back(name ? name : "");
    if (type && *type) {
      columns->types.emplace_back(type);
    } else {
      columns->types.emplace_back(translated ? translated_types[static_cast<size_t>(c)] : std::string());
    }
  }
  return columns;
}

// Where the next word begins from `i`, past blanks and comments.
size_t FirstWordAt(const std::string& sqlite_text, size_t i = 0) {
  while (i < sqlite_text.size()) {
    if (std::isspace(static_cast<unsigned char>(sqlite_text[i]))) {
      ++i;
    } else if (sqlite_text.compare(i, 2, "/*") == 0) {
      size_t close = sqlite_text.find("*/", i + 2);
      if (close == std::string::npos) return sqlite_text.size();
      i = close + 2;
    } else {
      break;
    }
  }
  return i;
}

bool StartsWithWord(const std::string& sqlite_text, size_t at, const char* word) {
  const size_t length = std::strlen(word);
  if (sqlite_text.size() - at < length || Upper(sqlite_text.substr(at, length)) != word) return false;
  return at + length == sqlite_text.size() || !std::isalnum(static_cast<unsigned char>(sqlite_text[at + length]));
}

// CREATE, DROP and ALTER change what the translations were made for.
bool ChangesSchema(const std::string& sqlite_text) {
  const size_t at = FirstWordAt(sqlite_text);
  for (const char* word : {"CREATE", "DROP", "ALTER"}) {
    if (StartsWithWord(sqlite_text, at, word)) return true;
  }
  return false;
}

std::string QuotedName(const std::string& name) {
  std::string text = "\"";
  for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

// Oracle marks a view invalid when a table under it goes, and alters any
// other table all the same; SQLite's ALTER reads every view again and
// refuses ("error in view V: no such table"). The views that can no longer
// be read are set aside while the ALTER runs again, and put back as they
// were, still invalid, after it, all or nothing. The ALTER's own result.
int AlterBesideInvalidViews(sqlite3_stmt* alter, std::string& failure) {
  sqlite3* db = sqlite3_db_handle(alter);
  std::vector<std::pair<std::string, std::string>> invalid;  // name, definition
  sqlite3_stmt* views = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name, sql FROM main.sqlite_schema WHERE type = 'view' ORDER BY rowid", -1,
                         &views, nullptr) == SQLITE_OK) {
    while (sqlite3_step(views) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(views, 0));
      sqlite3_stmt* read = nullptr;
      if (sqlite3_prepare_v2(db, ("SELECT * FROM main." + QuotedName(name)).c_str(), -1, &read, nullptr) != SQLITE_OK) {
        invalid.emplace_back(QuotedName(name), reinterpret_cast<const char*>(sqlite3_column_text(views, 1)));
      }
      sqlite3_finalize(read);
    }
  }
  sqlite3_finalize(views);
  if (invalid.empty() || sqlite3_exec(db, "SAVEPOINT keldo_alter", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return SQLITE_ERROR;
  }
  int rc = SQLITE_OK;
  for (const auto& [name, definition] : invalid) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, ("DROP VIEW main." + name).c_str(), nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) {
    sqlite3_reset(alter);
    while ((rc = sqlite3_step(alter)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  for (const auto& [name, definition] : invalid) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, definition.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) failure = sqlite_dialect::OracleErrorText(db, rc, sqlite3_sql(alter));
  sqlite3_exec(db, rc == SQLITE_OK ? "RELEASE keldo_alter" : "ROLLBACK TO keldo_alter; RELEASE keldo_alter", nullptr,
               nullptr, nullptr);
  return rc == SQLITE_OK ? SQLITE_DONE : rc;
}

// The largest row number of the file's schema: a table made after has a larger one.
int64_t LastSchemaRow(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int64_t last = 0;
  if (sqlite3_prepare_v2(db, "SELECT IFNULL(MAX(rowid), 0) FROM main.sqlite_schema", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    last = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return last;
}

// The table of the file made after the schema's row `after`; "" for none
// (a view, a temporary table, a statement that made nothing).
std::string TableMadeAfter(sqlite3* db, int64_t after) {
  sqlite3_stmt* stmt = nullptr;
  std::string table;
  if (sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND rowid > ?1 ORDER BY rowid",
                         -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(stmt, 1, after);
    if (sqlite3_step(stmt) == SQLITE_ROW) table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return table;
}

// The rows of a one-argument query of texts, each as its columns' texts.
std::vector<std::vector<std::string>> TextRows(sqlite3* db, const char* sql, const std::string& argument) {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return rows;
  sqlite3_bind_text(stmt, 1, argument.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const unsigned char* text = sqlite3_column_text(stmt, c);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  return rows;
}

// Why Oracle would refuse the REFERENCES of a table: a parent table there
// is not (ORA-00942), a parent column there is not (ORA-00904), parent
// columns no primary key or unique constraint holds (ORA-02270), a parent
// without a primary key (ORA-02268); "" when it takes them. SQLite takes
// each and refuses every write after.
std::string ReferencesRefused(sqlite3* db, const std::string& table) {
  std::map<std::string, std::vector<std::string>> keys;  // per reference: parent table, then its columns
  for (const auto& row : TextRows(db, "SELECT id, \"table\", \"to\" FROM pragma_foreign_key_list(?1) ORDER BY id, seq",
                                  table)) {
    std::vector<std::string>& key = keys[row[0]];
    if (key.empty()) key.push_back(row[1]);
    key.push_back(row[2]);
  }
  for (const auto& [id, key] : keys) {
    const auto parent = TextRows(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND upper(name) = upper(?1)",
                                 key[0]);
    if (parent.empty()) return "ORA-00942: table or view does not exist";
    const std::string& name = parent[0][0];
    std::set<std::string> wanted;
    for (size_t k = 1; k < key.size(); ++k) {
      if (!key[k].empty()) wanted.insert(key[k]);  // none: the parent's primary key
    }
    std::set<std::string> columns;
    std::set<std::string> primary;
    for (const auto& row : TextRows(db, "SELECT name, pk FROM pragma_table_info(?1)", name)) {
      columns.insert(row[0]);
      if (row[1] != "0") primary.insert(row[0]);
    }
    for (const std::string& column : wanted) {
      if (!columns.count(column)) return "ORA-00904: " + sqlite_dialect::QuotedOracleName(column) + ": invalid identifier";
    }
    if (wanted.empty()) {
      if (primary.empty()) return "ORA-02268: referenced table does not have a primary key";
      continue;
    }
    bool unique = wanted == primary;
    for (const auto& index : TextRows(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1", name)) {
      if (unique) break;
      std::set<std::string> indexed;
      for (const auto& row : TextRows(db, "SELECT name FROM pragma_index_info(?1)", index[0])) indexed.insert(row[0]);
      unique = indexed == wanted;
    }
    if (!unique) return "ORA-02270: no matching unique or primary key for this column-list";
  }
  return "";
}

// The table an ALTER TABLE names, as SQLite names it.
std::string AlteredTable(const std::string& sqlite_text) {
  size_t at = FirstWordAt(sqlite_text, FirstWordAt(sqlite_text) + std::strlen("ALTER"));
  at = FirstWordAt(sqlite_text, at + std::strlen("TABLE"));
  std::string name;
  if (at < sqlite_text.size() && sqlite_text[at] == '"') {
    for (size_t k = at + 1; k < sqlite_text.size(); ++k) {
      if (sqlite_text[k] == '"' && (k + 1 >= sqlite_text.size() || sqlite_text[k + 1] != '"')) break;
      if (sqlite_text[k] == '"') ++k;
      name += sqlite_text[k];
    }
    return name;
  }
  while (at < sqlite_text.size() && (std::isalnum(static_cast<unsigned char>(sqlite_text[at])) ||
                                     sqlite_text[at] == '_' || sqlite_text[at] == '$' || sqlite_text[at] == '#')) {
    name += sqlite_text[at++];
  }
  return name;
}

// CREATE TABLE ... AS: SQLite declares each column by its expression's
// affinity (a DATE as NUM, which reads back as a number); the table is made
// again with the query's Oracle types (`types`, "" keeping SQLite's), its
// rows copied, all under one savepoint.
void DeclareTheQuerysTypes(sqlite3* db, const std::string& table, const std::vector<std::string>& types) {
  if (table.empty()) return;
  std::vector<std::pair<std::string, std::string>> columns;  // name, SQLite's type
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
  }
  sqlite3_finalize(stmt);
  if (columns.size() != types.size()) return;
  bool retyped = false;
  std::string create = "CREATE TABLE main.\"keldo_typed\" (";
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string& type = types[i].empty() ? columns[i].second : types[i];
    retyped = retyped || type != columns[i].second;
    create += (i ? ", " : "") + QuotedName(columns[i].first) + " " + type;
  }
  if (!retyped) return;
  create += ")";
  int legacy = 0;
  sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, -1, &legacy);
  const std::string steps = "SAVEPOINT keldo_typed; " + create + "; INSERT INTO main.\"keldo_typed\" SELECT * FROM main." +
                            QuotedName(table) + "; DROP TABLE main." + QuotedName(table) + ";";
  // The new table takes the name without SQLite reading every view again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 1, nullptr);
  const bool done =
      sqlite3_exec(db, steps.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, ("ALTER TABLE main.\"keldo_typed\" RENAME TO " + QuotedName(table)).c_str(), nullptr, nullptr,
                   nullptr) == SQLITE_OK;
  sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, legacy, nullptr);
  sqlite3_exec(db, done ? "RELEASE keldo_typed" : "ROLLBACK TO keldo_typed; RELEASE keldo_typed", nullptr, nullptr,
               nullptr);
}

// What a statement of transaction control does to the transaction.
enum class Control {
  None,    // no such statement
  End,     // COMMIT, ROLLBACK
  Within,  // SAVEPOINT, ROLLBACK TO: needs the transaction begun on SQLite
};

Control ControlOf(const std::string& sqlite_text) {
  const size_t at = FirstWordAt(sqlite_text);
  if (StartsWithWord(sqlite_text, at, "COMMIT")) return Control::End;
  if (StartsWithWord(sqlite_text, at, "SAVEPOINT") || StartsWithWord(sqlite_text, at, "RELEASE")) return Control::Within;
  if (!StartsWithWord(sqlite_text, at, "ROLLBACK")) return Control::None;
  const size_t next = FirstWordAt(sqlite_text, at + std::strlen("ROLLBACK"));
  return StartsWithWord(sqlite_text, next, "TO") ? Control::Within : Control::End;
}

// A function registered on a handle, as SQLite tells them apart.
struct RegisteredFunction {
  std::string name;
  int arguments;
  int encoding;
};

// SQLite changes no function of a handle while one of its statements runs.
bool StatementInProgress(sqlite3* db) {
  for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) {
    if (sqlite3_stmt_busy(stmt)) return true;
  }
  return false;
}

constinit bool g_builtins_left_behind = false;

// A handle that kept functions of this copy of the driver calls into its
// code until its owner closes it: the library holding the copy stays loaded
// for the life of the process.
void StayLoaded() {
  g_builtins_left_behind = true;
  Dl_info self{};
  if (dladdr(reinterpret_cast<const void*>(&StayLoaded), &self) != 0 && self.dli_fname) {
    dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// Removing a function that is not there does nothing. SQLite refuses while
// a statement of the handle runs: the adopting connection's own have gone by
// then, but one of the owner's may still be between rows.
void RemoveFunctions(sqlite3* db, const std::vector<RegisteredFunction>& functions) {
  bool refused = false;
  for (const RegisteredFunction& f : functions) {
    refused |= sqlite3_create_function_v2(db, f.name.c_str(), f.arguments, f.encoding, nullptr, nullptr, nullptr,
                                          nullptr, nullptr) != SQLITE_OK;
  }
  if (refused) StayLoaded();
}

// SQLite's double-quoted string literals, as the owner of a handle had them.
struct QuotedStrings {
  int dml = 0;
  int ddl = 0;
};

static_assert(SQLITE_VERSION_NUMBER >= 3029000, "double-quoted strings can be switched off from SQLite 3.29 on");

// Oracle reads a double-quoted word as a name only; SQLite would take an
// unknown one for a string, so that ORDER BY "MISSING" sorted by a constant.
// Answers what the handle had before.
QuotedStrings RefuseQuotedStrings(sqlite3* db) {
  QuotedStrings found;
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, -1, &found.dml);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, -1, &found.ddl);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  return found;
}

void RestoreQuotedStrings(sqlite3* db, QuotedStrings found) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, found.dml, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, found.ddl, nullptr);
}

// The owner's setting of every adopted handle, shared by all copies of the
// driver in the process (each plug-in links its own): the first to adopt a
// handle records what the owner had, and the last to let go gives that
// back, in whatever order they go; a later adopter only finds the first
// one's "off". It lives in SQLite's memory, found by the name of a VFS that
// is never opened, so that it outlasts the copy that made it and holds no
// code of any copy's.
struct QuotedStringsLine {
  sqlite3* db;
  QuotedStrings owners;
  int adopters;
};

struct QuotedStringsLedger {
  sqlite3_vfs name_only;  // no methods: never opened
  char name[32];
  QuotedStringsLine lines[64];
};

constexpr char kLedgerName[] = "keldo-quoted-strings-1";
static_assert(sizeof kLedgerName <= sizeof QuotedStringsLedger::name);

class LedgerLock {
 public:
  LedgerLock() : mutex_(sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_APP1)) { sqlite3_mutex_enter(mutex_); }
  ~LedgerLock() { sqlite3_mutex_leave(mutex_); }
  LedgerLock(const LedgerLock&) = delete;
  LedgerLock& operator=(const LedgerLock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

QuotedStringsLedger* Ledger() {
  if (sqlite3_vfs* found = sqlite3_vfs_find(kLedgerName)) return static_cast<QuotedStringsLedger*>(found->pAppData);
  void* memory = sqlite3_malloc(sizeof(QuotedStringsLedger));
  if (!memory) return nullptr;
  auto* ledger = new (memory) QuotedStringsLedger{};
  std::memcpy(ledger->name, kLedgerName, sizeof kLedgerName);
  ledger->name_only.iVersion = 1;
  ledger->name_only.zName = ledger->name;
  ledger->name_only.pAppData = ledger;
  if (sqlite3_vfs_register(&ledger->name_only, 0) != SQLITE_OK) {
    sqlite3_free(ledger);
    return nullptr;
  }
  return ledger;
}

// Switches the handle's double-quoted strings off; answers what its owner
// had, as the ledger knows it when another adopter came first.
QuotedStrings AdoptQuotedStrings(sqlite3* db) {
  const QuotedStrings found = RefuseQuotedStrings(db);
  LedgerLock lock;
  QuotedStringsLedger* ledger = Ledger();
  if (!ledger) return found;
  QuotedStringsLine* free_line = nullptr;
  for (QuotedStringsLine& line : ledger->lines) {
    if (line.adopters > 0 && line.db == db) {
      ++line.adopters;
      return line.owners;
    }
    if (line.adopters == 0 && !free_line) free_line = &line;
  }
  if (free_line) *free_line = {db, found, 1};
  return found;
}

// Gives the owner's setting back once no adopter is left; `found` serves
// when the ledger had no room.
void GiveBackQuotedStrings(sqlite3* db, QuotedStrings found) {
  LedgerLock lock;
  if (QuotedStringsLedger* ledger = Ledger()) {
    for (QuotedStringsLine& line : ledger->lines) {
      if (line.adopters > 0 && line.db == db) {
        if (--line.adopters == 0) RestoreQuotedStrings(db, line.owners);
        return;
      }
    }
  }
  RestoreQuotedStrings(db, found);
}

constexpr size_t kTranslationCacheSize = 512;
constexpr size_t kIdleStatementsPerText = 4;  // statement objects of one text
constexpr size_t kIdleStatementsTotal = 256;  // prepared SQLite statements in all

// Whether a SQLite text's own ORDER BY (the one at the top level, outside
// parentheses) names a descending term: the plan does not say which way it
// walks its index then. A text the tokens cannot be told of counts as one.
bool OrdersDescending(std::string_view text) {
  sqlite_dialect::TopOrderBy order;
  try {
    order = sqlite_dialect::FindTopOrderBy(text);
  } catch (const EDatabaseError&) {
    return true;
  }
  for (const auto& item : order.clause) {
    if (item.depth == 0 && order.tokens[item.token].IsWord("DESC")) return true;
  }
  return false;
}

class Statement;
void DestroyStatement(Statement* statement);

// One Oracle text: its translation and the statement objects of it that no
// caller holds, each with its prepared SQLite statements. A statement keeps
// its entry alive; an entry dropped from the cache destroys its idle
// statements and whatever comes back to it later.
struct Entry {
  std::string oracle_text;
  sqlite_dialect::Translation translation;
  std::string sqlite_text;  // the statements joined, as SqliteText() shows them
  bool changes_schema = false;
  Control control = Control::None;  // of a single statement
  bool cached = true;
  std::vector<Statement*> idle;  // owned: reset and without bindings
  std::list<Entry*>::iterator lru;
};

// Shared by the connection and every statement it handed out, so that a
// statement that outlives its connection still finalizes cleanly.
class Core {
 public:
  Core(sqlite3* db, bool owned, std::vector<RegisteredFunction> lent = {}, QuotedStrings found = {})
      : db_(db), owned_(owned), catalog_(db), lent_(std::move(lent)), found_quoted_strings_(found) {}

  ~Core() {
    ForgetTranslations();
    if (owned_) {
      sqlite3_close_v2(db_);
    } else {
      RemoveFunctions(db_, lent_);
      GiveBackQuotedStrings(db_, found_quoted_strings_);
    }
  }

  sqlite3* db() const { return db_; }
  bool WouldLeaveBuiltinsBehind() const { return !lent_.empty() && StatementInProgress(db_); }

  // A transaction begins on SQLite at its first write, as the write lock is
  // taken on Oracle only where a row is written: until then it reads as
  // outside one, each statement on the file as it is. Oracle's reads take
  // no lock, so a save that asks its user a question before it writes keeps
  // no other program waiting.
  bool InTransaction() const { return pending_ || sqlite3_get_autocommit(db_) == 0; }
  bool Pending() const { return pending_; }
  void StartTransaction() {
    if (InTransaction()) throw EDatabaseError("A transaction is already active");
    pending_ = true;
  }
  // Before the first write of a transaction begun here: the write lock,
  // waiting for another program's as long as the busy timeout. Nothing
  // before it holds a snapshot it would have to upgrade from.
  void BeginWriting();
  // The transaction begun on SQLite as a writer, unless one is open there.
  void BeginOnSqlite();
  // Oracle commits and rolls back without complaint when nothing is pending.
  void EndTransaction(const char* how) {
    if (pending_) {
      pending_ = false;
    } else if (sqlite3_get_autocommit(db_) == 0) {
      const int rc = sqlite3_exec(db_, how, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) RaiseDatabaseError(db_, rc, how);
    }
  }

  // The reference stays valid until the cache changes.
  const std::shared_ptr<Entry>& Lookup(const std::string& oracle_text) {
    auto found = entries_.find(oracle_text);
    if (found != entries_.end()) {
      lru_.splice(lru_.begin(), lru_, found->second->lru);
      return found->second;
    }
    catalog_.BeginTranslation();
    auto entry = std::make_shared<Entry>();
    entry->oracle_text = oracle_text;
    entry->translation = sqlite_dialect::TranslateStatement(oracle_text, catalog_);
    for (size_t k = 0; k < entry->translation.statements.size(); ++k) {
      if (k) entry->sqlite_text += ";\n";
      entry->sqlite_text += entry->translation.statements[k];
      entry->changes_schema |= ChangesSchema(entry->translation.statements[k]);
    }
    if (entry->translation.statements.size() == 1 && !entry->translation.block) {
      entry->control = ControlOf(entry->translation.statements[0]);
    }
    lru_.push_front(entry.get());
    entry->lru = lru_.begin();
    const std::shared_ptr<Entry>& cached = entries_.emplace(oracle_text, std::move(entry)).first->second;
    if (entries_.size() > kTranslationCacheSize) Drop(*lru_.back());  // never the new one, at the front
    return cached;
  }

  // One prepared statement per statement of the translation.
  std::vector<Prepared> PrepareAll(const Entry& entry) {
    std::vector<Prepared> set;
    set.reserve(entry.translation.statements.size());
    try {
      static const std::vector<std::string> kNoTypes;
      const std::vector<std::string>& statements = entry.translation.statements;
      for (size_t k = 0; k < statements.size(); ++k) {
        set.push_back(Prepare(statements[k], k + 1 == statements.size() ? entry.translation.column_types : kNoTypes));
      }
    } catch (...) {
      for (Prepared& prepared : set) sqlite3_finalize(prepared.stmt);
      throw;
    }
    return set;
  }

  // An idle statement object of the text, or null.
  Statement* TakeIdle(Entry& entry);
  // A statement no caller holds any more: true when it was kept for its
  // text, reset and without bindings; otherwise the caller destroys it.
  bool Keep(Entry& entry, Statement* statement);

  // The connection is gone: idle statements go, and no statement is kept
  // any more. Idle statements hold the core, so this breaks that cycle.
  void Close() {
    open_ = false;
    ForgetTranslations();
  }

  void ForgetTranslations() {
    while (!lru_.empty()) Drop(*lru_.back());
    catalog_.Invalidate();
    // Statements still held would report the old columns to the pool.
    ++generation_;
  }

  // A text whose statement SQLite refused is translated again next time, on
  // a fresh look at the schema: the object it missed may exist by then.
  void Forget(const std::string& oracle_text) {
    auto found = entries_.find(oracle_text);
    if (found != entries_.end()) Drop(*found->second);
    catalog_.Invalidate();
  }

 private:
  Prepared Prepare(const std::string& sqlite_text, const std::vector<std::string>& column_types) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db_, sqlite_text.c_str(), static_cast<int>(sqlite_text.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(stmt);
      RaiseDatabaseError(db_, rc, sqlite_text);
    }
    if (!stmt) throw EDatabaseError("ORA-00900: invalid SQL statement");
    // SQLite prepares the first statement only: anything after it would be
    // silently dropped, so a text that holds more is refused.
    for (; tail && *tail; ++tail) {
      if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
        sqlite3_finalize(stmt);
        throw EDatabaseError("ORA-00911: invalid character");
      }
    }
    return Prepared{stmt, ColumnsOf(stmt, column_types), sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0), generation_};
  }

  void Drop(Entry& entry) {
    std::vector<Statement*> idle = std::move(entry.idle);
    entry.idle.clear();
    for (Statement* statement : idle) {
      idle_count_ -= PreparedCount(*statement);
      DestroyStatement(statement);
    }
    entry.cached = false;
    lru_.erase(entry.lru);
    auto found = entries_.find(entry.oracle_text);
    if (found != entries_.end()) entries_.erase(found);  // may free the entry: its last use
  }

  static size_t PreparedCount(const Statement& statement);

  sqlite3* db_;
  bool owned_;
  bool open_ = true;
  bool pending_ = false;  // a transaction was started that has not written yet
  HandleCatalog catalog_;
  // The built-ins this copy of the driver gave an adopted handle: their code
  // is ours, and the owner may close the handle after we are unloaded.
  std::vector<RegisteredFunction> lent_;
  QuotedStrings found_quoted_strings_;  // of an adopted handle, given back as found
  uint64_t generation_ = 0;
  std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
  std::list<Entry*> lru_;
  size_t idle_count_ = 0;
#ifdef KELDO_DB_SQLITE_SESSION_TEXTS
  // Pages read for a long walk would stay in SQLite's cache, which is the
  // process's own memory, until the next reads reused them.
  TMemoryGiver page_cache_giver_{[this] {
    if (open_) sqlite3_db_release_memory(db_);
  }};
#endif
};

// A transaction that will write takes the write lock at its start, waiting
// for another program's as long as the busy timeout: a deferred one that has
// read cannot wait for it later (SQLite refuses at once). A read-only file
// takes none.
const char* WriterBegin(sqlite3* db) { return sqlite3_db_readonly(db, "main") == 1 ? "BEGIN" : "BEGIN IMMEDIATE"; }

void Core::BeginOnSqlite() {
  // The host may have begun one on the shared handle meanwhile: that is the one.
  if (!sqlite3_get_autocommit(db_)) return;
  const char* begin = WriterBegin(db_);
  const int rc = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) RaiseDatabaseError(db_, rc, begin);
}

void Core::BeginWriting() {
  if (!pending_) return;
  BeginOnSqlite();
  pending_ = false;
}

// An anonymous block is all or nothing, as on Oracle: an error that ends it
// undoes its work and nothing before it. Inside a transaction that is a
// savepoint; outside one the block is a transaction of its own, begun as a
// writer since the routines it calls may write.
//
// A COMMIT or ROLLBACK in the block ends the transaction, the caller's with
// it, as on Oracle; what follows it in the block is a new transaction. That
// one is the caller's when the block ran inside the caller's transaction
// (it stays open after the block, for the caller's Commit or Rollback), and
// the block's own otherwise (committed at the block's end). An error after
// the COMMIT undoes the work since then: what was committed stays.
class BlockScope {
 public:
  explicit BlockScope(sqlite3* db) : db_(db), own_(sqlite3_get_autocommit(db) != 0), callers_(!own_) {
    Run(own_ ? WriterBegin(db) : "SAVEPOINT KELDO_BLOCK");
  }
  ~BlockScope() {
    if (open_) Undo();
  }
  BlockScope(const BlockScope&) = delete;
  BlockScope& operator=(const BlockScope&) = delete;

  // After each statement of the block that more statements follow.
  void Between() {
    if (!sqlite3_get_autocommit(db_)) return;
    // The statement ended the transaction: the next begins another.
    Run(WriterBegin(db_));
    restarted_ = true;
  }

  void Keep() {
    open_ = false;
    // A COMMIT or ROLLBACK at the block's end ended the transaction already.
    if (sqlite3_get_autocommit(db_)) return;
    const char* end = restarted_ ? (callers_ ? nullptr : "COMMIT") : own_ ? "COMMIT" : "RELEASE KELDO_BLOCK";
    if (!end) return;
    const int rc = sqlite3_exec(db_, end, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      // Worded while the transaction still holds what the commit refused.
      const std::string message = sqlite_dialect::OracleErrorText(db_, rc, end);
      open_ = true;
      Undo();
      throw EDatabaseError(message);
    }
  }

  // SQLite may have rolled the whole transaction back itself (a full disk).
  void Undo() {
    open_ = false;
    if (sqlite3_get_autocommit(db_)) return;
    // Since a COMMIT in the block the transaction holds the block's work only.
    const bool whole = own_ || restarted_;
    sqlite3_exec(db_, whole ? "ROLLBACK" : "ROLLBACK TO KELDO_BLOCK; RELEASE KELDO_BLOCK", nullptr, nullptr, nullptr);
  }

 private:
  void Run(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) RaiseDatabaseError(db_, rc, sql);
  }

  sqlite3* db_;
  bool own_;      // the block began the transaction
  bool callers_;  // the block ran inside the caller's transaction
  bool restarted_ = false;  // a COMMIT or ROLLBACK in the block ended it, and another began
  bool open_ = true;
};

// Statement objects are pooled with their prepared statements: deleting one
// (the caller's unique_ptr) gives it back to its connection, which keeps it
// for the next Prepare of the same text or destroys it.
class Statement final : public SqliteStatement {
 public:
  // `delete` gives a statement back instead of freeing it, so it is made and
  // freed here with the global allocation functions.
  static Statement* Create(std::shared_ptr<Core> core, std::shared_ptr<Entry> entry) {
    void* memory = ::operator new(sizeof(Statement));
    try {
      return ::new (memory) Statement(std::move(core), std::move(entry));
    } catch (...) {
      ::operator delete(memory, sizeof(Statement));
      throw;
    }
  }

  static void Destroy(Statement* statement) {
    statement->~Statement();
    ::operator delete(statement, sizeof(Statement));
  }

  // A pooled statement keeps its references to the core and the entry, so
  // that handing it out again costs no reference counting.
  static void operator delete(Statement* statement, std::destroying_delete_t) {
    if (statement->core_->Keep(*statement->entry_, statement)) return;
    Destroy(statement);  // may take the last reference to the entry or the core
  }

  // Back to a freshly prepared state: before the first row, no bindings.
  // A statement that ran to its end was reset then already.
  void Rewind() {
    for (Prepared& prepared : prepared_) {
      if (sqlite3_stmt_busy(prepared.stmt)) sqlite3_reset(prepared.stmt);
      sqlite3_clear_bindings(prepared.stmt);
    }
    done_ = false;
    running_ = false;
    changes_ = 0;
  }

  const std::vector<Prepared>& PreparedSet() const { return prepared_; }

  void BindNull(int index) override {
    CheckIndex(index);
    for (Prepared& prepared : prepared_) {
      sqlite3_stmt* stmt = prepared.stmt;
      if (Has(stmt, index)) Check(sqlite3_bind_null(stmt, index + 1), stmt);
    }
  }
  void BindInteger(int index, int64_t value) override {
    CheckIndex(index);
    for (Prepared& prepared : prepared_) {
      sqlite3_stmt* stmt = prepared.stmt;
      if (Has(stmt, index)) Check(sqlite3_bind_int64(stmt, index + 1, value), stmt);
    }
  }
  void BindReal(int index, double value) override {
    CheckIndex(index);
    // SQLite would bind a NaN as NULL: a failure stored as no value. No NUMBER holds one.
    if (std::isnan(value)) throw EDatabaseError("ORA-01426: numeric overflow");
    for (Prepared& prepared : prepared_) {
      sqlite3_stmt* stmt = prepared.stmt;
      if (Has(stmt, index)) Check(sqlite3_bind_double(stmt, index + 1, value), stmt);
    }
  }
  void BindText(int index, std::string_view value) override {
    if (value.empty()) return BindNull(index);  // Oracle keeps no empty texts
    CheckIndex(index);
    for (Prepared& prepared : prepared_) {
      sqlite3_stmt* stmt = prepared.stmt;
      if (Has(stmt, index)) {
        Check(sqlite3_bind_text64(stmt, index + 1, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), stmt);
      }
    }
  }
  void BindBlob(int index, std::span<const unsigned char> value) override {
    CheckIndex(index);
    for (Prepared& prepared : prepared_) {
      sqlite3_stmt* stmt = prepared.stmt;
      if (!Has(stmt, index)) continue;
      // A zero-length blob is still a value, not NULL: bind it as an empty blob.
      if (value.empty()) {
        Check(sqlite3_bind_zeroblob(stmt, index + 1, 0), stmt);
      } else {
        Check(sqlite3_bind_blob64(stmt, index + 1, value.data(), value.size(), SQLITE_TRANSIENT), stmt);
      }
    }
  }
  void ClearBindings() override {
    if (running_) Reset();
    for (Prepared& prepared : prepared_) sqlite3_clear_bindings(prepared.stmt);
  }

  bool Step() override {
    if (prepared_.empty()) return false;
    if (!block_) {
      sqlite3_stmt* stmt = prepared_[0].stmt;
      if (done_) return false;
      const bool first = !running_;
      if (first && entry_->control == Control::End && sqlite3_get_autocommit(core_->db())) {
        // No transaction on SQLite to end, as after one that never wrote:
        // Oracle commits and rolls back without complaint.
        core_->EndTransaction("COMMIT");
        done_ = true;
        return false;
      }
      if (first && changes_schema_) {
        // Oracle commits before and after a statement of DDL: what the
        // transaction wrote stays, and the DDL, run outside it, commits itself.
        core_->EndTransaction("COMMIT");
      } else if (first && core_->Pending() &&
                 (!sqlite3_stmt_readonly(stmt) || entry_->control == Control::Within)) {
        // A write, or a savepoint, which needs the transaction there.
        core_->BeginWriting();
      } else if (first && StartsWithWord(entry_->sqlite_text, FirstWordAt(entry_->sqlite_text), "SAVEPOINT")) {
        // SQLite would begin a deferred one, whose first write after a read
        // is an upgrade it refuses at once instead of waiting for the lock.
        core_->BeginOnSqlite();
      }
      const bool creates = first && changes_schema_ &&
                           StartsWithWord(entry_->sqlite_text, FirstWordAt(entry_->sqlite_text), "CREATE");
      const int64_t last_schema_row = creates ? LastSchemaRow(core_->db()) : 0;
      const bool alters = first && changes_schema_ &&
                          StartsWithWord(entry_->sqlite_text, FirstWordAt(entry_->sqlite_text), "ALTER");
      const bool creates_references = (creates || alters) &&
                                      Upper(entry_->sqlite_text).find("REFERENCES") != std::string::npos &&
                                      sqlite3_exec(core_->db(), "SAVEPOINT keldo_create", nullptr, nullptr, nullptr) ==
                                          SQLITE_OK;
      int rc = sqlite3_step(stmt);
      if (creates_references) {
        std::string refused;
        if (rc != SQLITE_DONE) {
          refused = sqlite_dialect::OracleErrorText(core_->db(), rc, sqlite3_sql(stmt));
        } else {
          refused = ReferencesRefused(core_->db(), creates ? TableMadeAfter(core_->db(), last_schema_row)
                                                           : AlteredTable(entry_->sqlite_text));
        }
        sqlite3_exec(core_->db(), refused.empty() ? "RELEASE keldo_create" : "ROLLBACK TO keldo_create; RELEASE keldo_create",
                     nullptr, nullptr, nullptr);
        if (!refused.empty()) {
          done_ = true;
          sqlite3_reset(stmt);
          core_->ForgetTranslations();
          throw EDatabaseError(refused);
        }
      }
      if (rc != SQLITE_ROW && rc != SQLITE_DONE && changes_schema_ &&
          std::strncmp(sqlite3_errmsg(sqlite3_db_handle(stmt)), "error in view ", 14) == 0 &&
          StartsWithWord(entry_->sqlite_text, FirstWordAt(entry_->sqlite_text), "ALTER")) {
        const std::string refused = sqlite_dialect::OracleErrorText(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
        std::string failure;
        rc = AlterBesideInvalidViews(stmt, failure);
        if (rc != SQLITE_DONE) {
          done_ = true;
          sqlite3_reset(stmt);
          throw EDatabaseError(failure.empty() ? refused : failure);
        }
      }
      if (first) NoticeSchemaChange(0);
      if (rc == SQLITE_ROW) {
        running_ = true;
        return true;
      }
      done_ = true;
      running_ = false;
      if (rc == SQLITE_DONE) {
        changes_ = sqlite3_stmt_readonly(stmt) ? 0 : sqlite3_changes64(sqlite3_db_handle(stmt));
        // Reset at once, so that a finished statement holds no lock.
        sqlite3_reset(stmt);
        if (creates && !entry_->translation.column_types.empty()) {
          DeclareTheQuerysTypes(core_->db(), TableMadeAfter(core_->db(), last_schema_row),
                                entry_->translation.column_types);
        }
        if (changes_schema_) core_->ForgetTranslations();
        return false;
      }
      Fail(rc, stmt);
    }
    // A block: every statement runs to its end, in order; a block has no rows.
    if (done_) return false;
    done_ = true;
    changes_ = 0;
    // A block is a write: its routines may write.
    core_->BeginWriting();
    BlockScope scope(core_->db());
    for (size_t k = 0; k < prepared_.size(); ++k) {
      sqlite3_stmt* stmt = prepared_[k].stmt;
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      }
      NoticeSchemaChange(k);
      if (rc != SQLITE_DONE) Fail(rc, stmt, &scope);
      if (!sqlite3_stmt_readonly(stmt)) changes_ += sqlite3_changes64(sqlite3_db_handle(stmt));
      sqlite3_reset(stmt);
      if (k + 1 < prepared_.size()) scope.Between();
    }
    scope.Keep();
    if (changes_schema_) core_->ForgetTranslations();
    return false;
  }

  void Reset() override {
    for (Prepared& prepared : prepared_) sqlite3_reset(prepared.stmt);
    done_ = false;
    running_ = false;
  }

  int ColumnCount() const override { return column_count_; }
  const std::string& ColumnName(int column) const override {
    Row(column);
    return columns_->names[static_cast<size_t>(column)];
  }
  const std::string& ColumnDeclType(int column) const override {
    Row(column);
    return columns_->types[static_cast<size_t>(column)];
  }

  ColumnKind ColumnKindOf(int column) const override { return KindOf(sqlite3_column_type(Row(column), column)); }
  int64_t ColumnInteger(int column) const override { return sqlite3_column_int64(Row(column), column); }
  double ColumnReal(int column) const override { return Finite(sqlite3_column_double(Row(column), column)); }
  std::string_view ColumnText(int column) const override {
    sqlite3_stmt* stmt = Row(column);
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
  }
  std::span<const unsigned char> ColumnBlob(int column) const override {
    sqlite3_stmt* stmt = Row(column);
    const void* blob = sqlite3_column_blob(stmt, column);
    if (!blob) return {};
    return {static_cast<const unsigned char*>(blob), static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
  }

  void ReadRow(std::span<ColumnValue> values) const override {
    if (values.size() != static_cast<size_t>(column_count_)) {
      throw EDatabaseError("Row of " + std::to_string(values.size()) + " values for " +
                           std::to_string(column_count_) + " columns");
    }
    // One call per column into the row in place, read through the value
    // routines: a connection is used by one thread only, so the values need
    // no lock of their own.
    sqlite3_stmt* stmt = row_stmt_;
    for (int c = 0; c < column_count_; ++c) {
      ColumnValue& value = values[static_cast<size_t>(c)];
      sqlite3_value* cell = sqlite3_column_value(stmt, c);
      value.kind = KindOf(sqlite3_value_type(cell));
      switch (value.kind) {
        case ColumnKind::Integer:
          value.integer = sqlite3_value_int64(cell);
          break;
        case ColumnKind::Real:
          value.real = Finite(sqlite3_value_double(cell));
          break;
        case ColumnKind::Text:
        case ColumnKind::Blob: {
          const void* data = value.kind == ColumnKind::Text ? static_cast<const void*>(sqlite3_value_text(cell))
                                                            : sqlite3_value_blob(cell);
          value.bytes = {static_cast<const unsigned char*>(data), data ? static_cast<size_t>(sqlite3_value_bytes(cell)) : 0};
          break;
        }
        case ColumnKind::Null:
          break;
      }
    }
  }

  int64_t Changes() const override { return changes_; }

  bool RowsComputed() const override {
    return row_stmt_ && sqlite3_stmt_status(row_stmt_, SQLITE_STMTSTATUS_SORT, 0) > 0;
  }

  std::vector<int> KeyColumns() const override {
    if (!row_stmt_) return {};
    struct Origin {
      std::string schema, table, column;
    };
    std::vector<Origin> origins(static_cast<size_t>(column_count_));
    for (int c = 0; c < column_count_; ++c) {
      const char* schema = sqlite3_column_database_name(row_stmt_, c);
      const char* table = sqlite3_column_table_name(row_stmt_, c);
      const char* column = sqlite3_column_origin_name(row_stmt_, c);
      if (schema && table && column) origins[static_cast<size_t>(c)] = {schema, table, column};
    }
    sqlite3* db = sqlite3_db_handle(row_stmt_);
    std::vector<std::string> tables_done;
    for (const Origin& origin : origins) {
      if (origin.table.empty()) continue;
      const std::string table_id = origin.schema + "." + origin.table;
      if (std::find(tables_done.begin(), tables_done.end(), table_id) != tables_done.end()) continue;
      tables_done.push_back(table_id);
      sqlite3_stmt* key = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1, ?2) WHERE pk > 0", -1, &key, nullptr) !=
          SQLITE_OK) {
        sqlite3_finalize(key);
        continue;
      }
      sqlite3_bind_text(key, 1, origin.table.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(key, 2, origin.schema.c_str(), -1, SQLITE_TRANSIENT);
      std::vector<int> columns;
      bool whole = true, any = false;
      while (whole && sqlite3_step(key) == SQLITE_ROW) {
        any = true;
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(key, 0));
        int found = -1;
        for (int c = 0; c < column_count_ && found < 0; ++c) {
          const Origin& o = origins[static_cast<size_t>(c)];
          if (o.schema == origin.schema && o.table == origin.table && sqlite3_stricmp(o.column.c_str(), name) == 0)
            found = c;
        }
        if (found < 0) whole = false;
        columns.push_back(found);
      }
      sqlite3_finalize(key);
      if (any && whole && ComesOncePerRow(origin.schema, origin.table)) return columns;
    }
    return {};
  }

  // Whether each row of the result comes from one row of the table, never
  // from none: the plan's outermost loop walks that table and every other
  // loop of the statement's own FROM looks a table up by a unique key, at
  // most one row each (subqueries of its conditions or its columns give
  // no rows of their own); no right or full join and no compound. The one
  // side of a 1:N join repeats its key on several rows; an outer join's
  // optional side is NULL where it has no row.
  bool ComesOncePerRow(const std::string& schema, const std::string& table) const {
    sqlite3* db = sqlite3_db_handle(row_stmt_);
    const char* text = sqlite3_sql(row_stmt_);
    if (!text) return false;
    {
      std::string upper(text);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const auto plain = [&](size_t i) { return !std::isalnum(static_cast<unsigned char>(upper[i])) && upper[i] != '_'; };
      for (const char* word : {"RIGHT", "FULL", "UNION", "INTERSECT", "EXCEPT"}) {
        for (size_t at = upper.find(word); at != std::string::npos; at = upper.find(word, at + 1)) {
          const size_t after = at + std::strlen(word);
          if ((at == 0 || plain(at - 1)) && (after == upper.size() || plain(after))) return false;
        }
      }
    }
    std::vector<std::string> loops;
    {
      sqlite3_stmt* plan = nullptr;
      if (sqlite3_prepare_v2(db, (std::string("EXPLAIN QUERY PLAN ") + text).c_str(), -1, &plan, nullptr) != SQLITE_OK) {
        sqlite3_finalize(plan);
        return false;
      }
      while (sqlite3_step(plan) == SQLITE_ROW) {
        if (sqlite3_column_int(plan, 1) != 0) continue;
        const char* raw = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        const std::string detail = raw ? raw : "";
        if (detail.starts_with("SCAN ") || detail.starts_with("SEARCH ") || detail.starts_with("MULTI-INDEX OR")) {
          loops.push_back(detail);
        }
      }
      sqlite3_finalize(plan);
    }
    if (loops.empty()) return false;
    auto query_text = [&](const std::string& sql, const std::string& a, const std::string& b) {
      sqlite3_stmt* stmt = nullptr;
      std::string result;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, a.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, b.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
          result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
      }
      sqlite3_finalize(stmt);
      return result;
    };
    const std::string schema_table = "\"" + schema + "\".sqlite_schema";
    // A loop's table: by the index it walks, else by its name when that is
    // a table's and not an alias; "" when its name is an alias.
    auto table_of = [&](const std::string& detail) -> std::string {
      for (std::string_view using_index : {" USING INDEX ", " USING COVERING INDEX "}) {
        const size_t at = detail.find(using_index);
        if (at == std::string::npos) continue;
        const size_t from = at + using_index.size();
        const std::string index = detail.substr(from, detail.find(' ', from) - from);
        return query_text("SELECT tbl_name FROM " + schema_table + " WHERE type = 'index' AND name = ?1", index, "");
      }
      const size_t from = detail.find(' ') + 1;
      const std::string name = detail.substr(from, detail.find(' ', from) - from);
      return query_text("SELECT name FROM " + schema_table + " WHERE type = 'table' AND name = ?1 COLLATE NOCASE", name, "");
    };
    // At most one row: the rowid, or a unique index met by equality on each
    // of its columns.
    auto finds_one_row = [&](const std::string& detail) {
      if (!detail.starts_with("SEARCH ")) return false;
      if (detail.find(" USING INTEGER PRIMARY KEY (rowid=?)") != std::string::npos) return true;
      const size_t open = detail.find(" (");
      const size_t close = detail.find(')', open);
      if (open == std::string::npos || close == std::string::npos) return false;
      const std::string terms = detail.substr(open + 2, close - open - 2);
      if (terms.find_first_of("<>") != std::string::npos) return false;
      size_t equalities = 0;
      for (size_t at = terms.find("=?"); at != std::string::npos; at = terms.find("=?", at + 2)) ++equalities;
      std::string index;
      for (std::string_view using_index : {" USING INDEX ", " USING COVERING INDEX "}) {
        const size_t at = detail.find(using_index);
        if (at == std::string::npos) continue;
        const size_t from = at + using_index.size();
        index = detail.substr(from, detail.find(' ', from) - from);
      }
      if (index.empty()) return false;
      const std::string table_name =
          query_text("SELECT tbl_name FROM " + schema_table + " WHERE type = 'index' AND name = ?1", index, "");
      if (table_name.empty()) return false;
      const std::string unique = query_text(
          "SELECT L.\"unique\" || ' ' || (SELECT COUNT(*) FROM pragma_index_info(L.name)) FROM pragma_index_list(?1) L"
          " WHERE L.name = ?2",
          table_name, index);
      return unique == "1 " + std::to_string(equalities);
    };
    for (size_t k = 1; k < loops.size(); ++k) {
      if (!finds_one_row(loops[k])) return false;
      // A lookup of the table itself, or of one its alias hides.
      const std::string looked_up = table_of(loops[k]);
      if (looked_up.empty() || sqlite3_stricmp(looked_up.c_str(), table.c_str()) == 0) return false;
    }
    const std::string walked = table_of(loops[0]);
    return walked.empty() || sqlite3_stricmp(walked.c_str(), table.c_str()) == 0;
  }

  std::vector<int> WalkOrderColumns() const override {
    if (!row_stmt_ || RowsComputed()) return {};
    const char* text = sqlite3_sql(row_stmt_);
    if (!text || OrdersDescending(text)) return {};
    sqlite3* db = sqlite3_db_handle(row_stmt_);
    // The outermost loop is the plan's first top-level step; a sort, a
    // grouping or a DISTINCT of its own anywhere at the top level orders the
    // rows otherwise.
    std::string index;
    {
      sqlite3_stmt* plan = nullptr;
      if (sqlite3_prepare_v2(db, (std::string("EXPLAIN QUERY PLAN ") + text).c_str(), -1, &plan, nullptr) != SQLITE_OK) {
        sqlite3_finalize(plan);
        return {};
      }
      bool first = true, sorted = false;
      while (sqlite3_step(plan) == SQLITE_ROW) {
        if (sqlite3_column_int(plan, 1) != 0) continue;
        const char* raw = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        const std::string_view detail = raw ? raw : "";
        if (detail.starts_with("USE TEMP B-TREE")) sorted = true;
        if (!first) continue;
        first = false;
        if (!detail.starts_with("SCAN ") && !detail.starts_with("SEARCH ")) continue;
        for (std::string_view using_index : {" USING INDEX ", " USING COVERING INDEX "}) {
          const size_t at = detail.find(using_index);
          if (at == std::string_view::npos) continue;
          const std::string_view rest = detail.substr(at + using_index.size());
          index = std::string(rest.substr(0, rest.find(' ')));
        }
      }
      sqlite3_finalize(plan);
      if (sorted) return {};
    }
    if (index.empty()) return {};
    // The index's columns, as far as the result shows them plain, each in
    // the order SQLite's own comparison gives (no other collation).
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT X.name, X.coll, M.tbl_name FROM sqlite_schema M, pragma_index_xinfo(M.name) X"
                           " WHERE M.type = 'index' AND M.name = ?1 AND X.key = 1 AND X.desc = 0 ORDER BY X.seqno",
                           -1, &info, nullptr) != SQLITE_OK) {
      sqlite3_finalize(info);
      return {};
    }
    sqlite3_bind_text(info, 1, index.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<int> columns;
    bool shown = true;
    while (shown && sqlite3_step(info) == SQLITE_ROW) {
      const char* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
      const char* collation = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
      const char* table = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
      int found = -1;
      for (int c = 0; c < column_count_ && found < 0 && name && table; ++c) {
        const char* origin_table = sqlite3_column_table_name(row_stmt_, c);
        const char* origin = sqlite3_column_origin_name(row_stmt_, c);
        if (origin_table && origin && sqlite3_stricmp(origin_table, table) == 0 && sqlite3_stricmp(origin, name) == 0)
          found = c;
      }
      shown = found >= 0 && collation && sqlite3_stricmp(collation, "BINARY") == 0;
      if (shown) columns.push_back(found);
    }
    sqlite3_finalize(info);
    return columns;
  }

 private:
  Statement(std::shared_ptr<Core> core, std::shared_ptr<Entry> entry)
      : core_(std::move(core)), entry_(std::move(entry)) {
    // The entry outlives this statement: show its texts rather than copies.
    shown_oracle_text_ = &entry_->oracle_text;
    shown_sqlite_text_ = &entry_->sqlite_text;
    shown_parameter_names_ = &entry_->translation.parameter_names;
    changes_schema_ = entry_->changes_schema;
    prepared_ = core_->PrepareAll(*entry_);
    // Several statements, or one call of a PL/SQL block: no rows.
    block_ = prepared_.size() != 1 || entry_->translation.block;
    static const ColumnInfo kNoColumns;
    columns_ = prepared_.empty() ? &kNoColumns : prepared_.back().columns.get();
    ColumnsChanged();
  }

  ~Statement() override {
    for (Prepared& prepared : prepared_) sqlite3_finalize(prepared.stmt);
  }

  // SQLite prepares a statement again when the schema changed under it; its
  // columns may have changed too, and so may the translations of every text.
  void NoticeSchemaChange(size_t k) {
    Prepared& prepared = prepared_[k];
    const int reprepares = sqlite3_stmt_status(prepared.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (reprepares == prepared.reprepares) return;
    prepared.reprepares = reprepares;
    static const std::vector<std::string> kNoTypes;
    prepared.columns = ColumnsOf(prepared.stmt, k + 1 == prepared_.size() ? entry_->translation.column_types : kNoTypes);
    if (k + 1 == prepared_.size()) {
      columns_ = prepared.columns.get();
      ColumnsChanged();
    }
    core_->ForgetTranslations();
  }

  // The rows come from the last statement (a block has none).
  void ColumnsChanged() {
    row_stmt_ = block_ ? nullptr : prepared_.back().stmt;
    column_count_ = row_stmt_ ? static_cast<int>(columns_->names.size()) : 0;
  }

  sqlite3_stmt* Row(int column) const {
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(column_count_)) {
      throw EDatabaseError("Column index out of range: " + std::to_string(column));
    }
    return row_stmt_;
  }

  // Binding needs a statement that is not running: a new value starts it over.
  void CheckIndex(int index) {
    if (running_) Reset();
    if (index < 0 || index >= static_cast<int>(ParameterNames().size())) {
      throw EDatabaseError("Parameter index out of range: " + std::to_string(index));
    }
  }

  // Inside a block a statement sees only the parameters up to its highest one.
  static bool Has(sqlite3_stmt* stmt, int index) { return index < sqlite3_bind_parameter_count(stmt); }

  void Check(int rc, sqlite3_stmt* stmt) {
    if (rc != SQLITE_OK) RaiseDatabaseError(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
  }

  // The error is read before a block's work is undone, which would replace it.
  [[noreturn]] void Fail(int rc, sqlite3_stmt* stmt, BlockScope* block = nullptr) {
    std::string message = sqlite_dialect::OracleErrorText(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
    for (Prepared& prepared : prepared_) sqlite3_reset(prepared.stmt);
    if (block) block->Undo();
    running_ = false;
    throw EDatabaseError(message);
  }

  std::shared_ptr<Core> core_;
  std::shared_ptr<Entry> entry_;
  std::vector<Prepared> prepared_;
  const ColumnInfo* columns_ = nullptr;  // of the last statement, the one with rows; owned by prepared_
  sqlite3_stmt* row_stmt_ = nullptr;
  int column_count_ = 0;
  bool done_ = false;
  bool running_ = false;
  bool changes_schema_ = false;
  bool block_ = false;
  int64_t changes_ = 0;
};

void DestroyStatement(Statement* statement) { Statement::Destroy(statement); }

size_t Core::PreparedCount(const Statement& statement) { return statement.PreparedSet().size(); }

Statement* Core::TakeIdle(Entry& entry) {
  if (entry.idle.empty()) return nullptr;
  Statement* statement = entry.idle.back();
  entry.idle.pop_back();
  idle_count_ -= PreparedCount(*statement);
  return statement;
}

bool Core::Keep(Entry& entry, Statement* statement) {
  const size_t count = PreparedCount(*statement);
  bool keep = open_ && entry.cached && idle_count_ + count <= kIdleStatementsTotal &&
              entry.idle.size() < kIdleStatementsPerText;
  // Prepared before the translations were forgotten: its columns may be stale.
  for (const Prepared& prepared : statement->PreparedSet()) keep = keep && prepared.generation == generation_;
  if (!keep) return false;
  statement->Rewind();
  idle_count_ += count;
  entry.idle.push_back(statement);
  return true;
}

class Connection final : public SqliteConnection {
 public:
  Connection(sqlite3* db, bool owned, std::vector<RegisteredFunction> lent = {}, QuotedStrings found = {})
      : core_(std::make_shared<Core>(db, owned, std::move(lent), found)) {}
  // Statements still held keep the core, and with it an owned handle, open.
  ~Connection() override { core_->Close(); }

  sqlite3* Handle() const override { return core_->db(); }

  std::unique_ptr<SqliteStatement> Prepare(const std::string& oracle_text) override {
    const std::shared_ptr<Entry>& entry = core_->Lookup(oracle_text);
    if (Statement* idle = core_->TakeIdle(*entry)) return std::unique_ptr<SqliteStatement>(idle);
    try {
      return std::unique_ptr<SqliteStatement>(Statement::Create(core_, entry));
    } catch (const EDatabaseError&) {
      core_->Forget(oracle_text);
      throw;
    }
  }

  void Execute(const std::string& oracle_text) override {
    std::unique_ptr<SqliteStatement> statement = Prepare(oracle_text);
    while (statement->Step()) {
    }
  }

  void StartTransaction() override { core_->StartTransaction(); }
  void Commit() override { core_->EndTransaction("COMMIT"); }
  void Rollback() override { core_->EndTransaction("ROLLBACK"); }
  bool InTransaction() const override { return core_->InTransaction(); }
  bool WouldLeaveBuiltinsBehind() const override { return core_->WouldLeaveBuiltinsBehind(); }
  void BeginWriting() override { core_->BeginWriting(); }

  void ForgetTranslations() override { core_->ForgetTranslations(); }

  uint64_t ChangeStamp() const override {
    sqlite3* db = core_->db();
    int64_t version = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      version = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return static_cast<uint64_t>(version) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(sqlite3_total_changes64(db));
  }

 private:
  std::shared_ptr<Core> core_;
};

// The functions an application registered on the handle.
std::vector<RegisteredFunction> ApplicationFunctions(sqlite3* db) {
  std::vector<RegisteredFunction> functions;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name, narg, enc FROM pragma_function_list WHERE builtin = 0", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw EDatabaseError(std::string("Cannot list the database's functions: ") + sqlite3_errmsg(db));
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string encoding = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    functions.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), sqlite3_column_int(stmt, 1),
                         encoding == "utf16le"   ? SQLITE_UTF16LE
                         : encoding == "utf16be" ? SQLITE_UTF16BE
                                                 : SQLITE_UTF8});
  }
  sqlite3_finalize(stmt);
  return functions;
}

// What RegisterOracleBuiltins registers, read off a scratch memory database
// (what it holds besides, SQLite's extensions, is not ours): on the handle
// itself a built-in may replace a function of the owner's of the same name,
// which a look before and after would miss.
std::vector<RegisteredFunction> BuiltinFunctions() {
  sqlite3* scratch = nullptr;
  if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(scratch);
    throw EDatabaseError("ORA-04030: out of process memory");
  }
  try {
    const std::vector<RegisteredFunction> before = ApplicationFunctions(scratch);
    RegisterOracleBuiltins(scratch, false);
    std::vector<RegisteredFunction> functions = ApplicationFunctions(scratch);
    sqlite3_close(scratch);
    std::erase_if(functions, [&](const RegisteredFunction& f) {
      return std::any_of(before.begin(), before.end(), [&](const RegisteredFunction& b) {
        return b.name == f.name && b.arguments == f.arguments && b.encoding == f.encoding;
      });
    });
    return functions;
  } catch (...) {
    sqlite3_close(scratch);
    throw;
  }
}

// The translations call the built-ins' conversions (ORA_NUM, ORA_CHAR, ...):
// a handle the database side has not given them gets them with Oracle's
// default settings. One that has them keeps its own, with its session's NLS.
// Answers what it registered: the adopting connection removes it again when
// it goes, so that nothing of this copy's code (the functions, their
// settings' destructor) stays on a handle whose owner may close it once this
// copy is unloaded.
std::vector<RegisteredFunction> EnsureBuiltins(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool present = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_function_list WHERE upper(name) = 'ORA_NUM'", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    present = sqlite3_step(stmt) == SQLITE_ROW;
  }
  sqlite3_finalize(stmt);
  if (present) return {};
  // SQLite takes back no function while a statement runs: a registration
  // half done could not be undone then, nor the lending ended while the
  // owner's statement lasts.
  if (StatementInProgress(db)) {
    throw EConnectionInUse("The database functions cannot be registered on the connection: a statement of its "
                           "owner is in progress on it");
  }
  std::vector<RegisteredFunction> lent = BuiltinFunctions();
  try {
    // Under their own names only: SQLite would hide its own function of a
    // name the driver registered over once the driver takes it back.
    RegisterOracleBuiltins(db, false);
  } catch (...) {
    RemoveFunctions(db, lent);
    throw;
  }
  return lent;
}

}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path) {
  UseDurableFileLocks();
  sqlite3* db = nullptr;
  // One thread uses a connection: SQLite's own locking would only cost time.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw EDatabaseError("ORA-12154: cannot open database " + path + ": " + message);
  }
  sqlite3_extended_result_codes(db, 1);
  // A writer waits for another program's write lock as the database side's do.
  sqlite3_busy_timeout(db, 5000);
  InstallTestSeam(db);
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  RefuseQuotedStrings(db);
  try {
    RegisterOracleBuiltins(db);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  return std::make_unique<Connection>(db, true);
}

std::unique_ptr<SqliteConnection> SqliteConnection::Adopt(sqlite3* handle, bool lend_builtins) {
  if (!handle) throw EDatabaseError("No database handle");
  const QuotedStrings found = AdoptQuotedStrings(handle);
  std::vector<RegisteredFunction> lent;
  try {
    if (lend_builtins) lent = EnsureBuiltins(handle);
    return std::make_unique<Connection>(handle, false, lent, found);
  } catch (...) {
    RemoveFunctions(handle, lent);
    GiveBackQuotedStrings(handle, found);
    throw;
  }
}

bool SqliteConnection::BuiltinsLeftBehind() { return g_builtins_left_behind; }

}  // namespace keldo
