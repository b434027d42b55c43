// The connection: translation and prepared statements cached by the Oracle
// text, a catalog of the schema for the translator, and the statement objects
// the dataset layer steps through. The handle may be the host's, shared with
// the plug-in, so the transaction state is always read from the handle.
#include "platform/db/sqlite/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <list>
#include <set>
#include <unordered_map>

#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {

using sqlite_dialect::RaiseDatabaseError;

int SqliteStatement::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameter_names_.size(); ++i) {
    const std::string& candidate = parameter_names_[i];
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

  bool HasTable(std::string_view name) override {
    Load();
    return tables_.count(Upper(name)) != 0;
  }

  bool HasFunction(std::string_view name) override {
    Load();
    if (functions_.count(Upper(name))) return true;
    // Routines may have been registered since the list was read.
    if (!functions_fresh_) {
      LoadFunctions();
      return functions_.count(Upper(name)) != 0;
    }
    return false;
  }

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
    std::vector<std::string> columns;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr) != SQLITE_OK) {
      return columns;
    }
    sqlite3_bind_text(stmt, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      columns.push_back(Upper(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    }
    sqlite3_finalize(stmt);
    return columns;
  }

  // A translation may refresh the function list once.
  void BeginTranslation() { functions_fresh_ = false; }

 private:
  void Load() {
    if (loaded_) return;
    tables_.clear();
    schemas_.clear();
    for (const char* sql : {"SELECT name FROM sqlite_schema WHERE type IN ('table','view')",
                            "SELECT name FROM sqlite_temp_schema WHERE type IN ('table','view')"}) {
      for (const std::string& name : Texts(sql)) {
        tables_.insert(Upper(name));
        AddSchemaOf(Upper(name));
      }
    }
    LoadFunctions();
    loaded_ = true;
  }

  void LoadFunctions() {
    functions_.clear();
    for (const std::string& name : Texts("SELECT DISTINCT name FROM pragma_function_list")) {
      functions_.insert(Upper(name));
      AddSchemaOf(Upper(name));
    }
    functions_fresh_ = true;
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
  bool functions_fresh_ = false;
  std::set<std::string> tables_;
  std::set<std::string> functions_;
  std::set<std::string> schemas_;
};

// What a prepared statement reports of its result columns, kept with it in the pool.
struct ColumnInfo {
  std::vector<std::string> names;
  std::vector<std::string> types;
};

struct Prepared {
  sqlite3_stmt* stmt = nullptr;
  std::shared_ptr<const ColumnInfo> columns;
};

constexpr size_t kTranslationCacheSize = 512;
constexpr size_t kIdleStatementsPerText = 4;
constexpr size_t kIdleStatementsTotal = 256;

// Shared by the connection and every statement it handed out, so that a
// statement that outlives its connection still finalizes cleanly.
class Core {
 public:
  Core(sqlite3* db, bool owned) : db_(db), owned_(owned), catalog_(db) {}

  ~Core() {
    FinalizeIdle();
    if (schema_version_stmt_) sqlite3_finalize(schema_version_stmt_);
    if (owned_) sqlite3_close_v2(db_);
  }

  sqlite3* db() const { return db_; }

  std::shared_ptr<const sqlite_dialect::Translation> Translate(const std::string& oracle_text) {
    CheckSchema();
    auto found = translations_.find(oracle_text);
    if (found != translations_.end()) {
      lru_.splice(lru_.begin(), lru_, found->second.lru);
      return found->second.translation;
    }
    catalog_.BeginTranslation();
    auto translation =
        std::make_shared<const sqlite_dialect::Translation>(sqlite_dialect::TranslateStatement(oracle_text, catalog_));
    lru_.push_front(oracle_text);
    translations_.emplace(oracle_text, CachedTranslation{translation, lru_.begin()});
    if (translations_.size() > kTranslationCacheSize) {
      translations_.erase(lru_.back());
      lru_.pop_back();
    }
    return translation;
  }

  Prepared Acquire(const std::string& sqlite_text) {
    auto found = idle_.find(sqlite_text);
    if (found != idle_.end()) {
      Prepared prepared = std::move(found->second);
      idle_.erase(found);
      return prepared;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sqlite_text.c_str(), static_cast<int>(sqlite_text.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(stmt);
      RaiseDatabaseError(db_, rc, sqlite_text);
    }
    if (!stmt) throw EDatabaseError("ORA-00900: invalid SQL statement");
    auto columns = std::make_shared<ColumnInfo>();
    const int count = sqlite3_column_count(stmt);
    for (int c = 0; c < count; ++c) {
      const char* name = sqlite3_column_name(stmt, c);
      const char* type = sqlite3_column_decltype(stmt, c);
      columns->names.emplace_back(name ? name : "");
      columns->types.emplace_back(type ? type : "");
    }
    return Prepared{stmt, std::move(columns)};
  }

  void Release(Prepared prepared, const std::string& sqlite_text) {
    sqlite3_reset(prepared.stmt);
    sqlite3_clear_bindings(prepared.stmt);
    if (schema_version_ != prepared_version_ || idle_.size() >= kIdleStatementsTotal ||
        idle_.count(sqlite_text) >= kIdleStatementsPerText) {
      sqlite3_finalize(prepared.stmt);
      return;
    }
    idle_.emplace(sqlite_text, std::move(prepared));
  }

  void ForgetTranslations() {
    translations_.clear();
    lru_.clear();
    catalog_.Invalidate();
    // Pooled statements would still report the old columns.
    FinalizeIdle();
  }

 private:
  struct CachedTranslation {
    std::shared_ptr<const sqlite_dialect::Translation> translation;
    std::list<std::string>::iterator lru;
  };

  void FinalizeIdle() {
    for (auto& [text, prepared] : idle_) sqlite3_finalize(prepared.stmt);
    idle_.clear();
    prepared_version_ = schema_version_;
  }

  // A translation depends on the tables that exist; any schema change voids them all.
  void CheckSchema() {
    if (!schema_version_stmt_) {
      if (sqlite3_prepare_v3(db_, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &schema_version_stmt_,
                             nullptr) != SQLITE_OK) {
        return;
      }
    }
    int64_t version = -1;
    if (sqlite3_step(schema_version_stmt_) == SQLITE_ROW) version = sqlite3_column_int64(schema_version_stmt_, 0);
    sqlite3_reset(schema_version_stmt_);
    if (version != schema_version_) {
      schema_version_ = version;
      ForgetTranslations();
    }
  }

  sqlite3* db_;
  bool owned_;
  HandleCatalog catalog_;
  sqlite3_stmt* schema_version_stmt_ = nullptr;
  int64_t schema_version_ = -2;
  int64_t prepared_version_ = -2;  // the schema the idle statements were prepared on
  std::unordered_map<std::string, CachedTranslation> translations_;
  std::list<std::string> lru_;
  std::unordered_multimap<std::string, Prepared> idle_;
};

class Statement final : public SqliteStatement {
 public:
  Statement(std::shared_ptr<Core> core, const std::string& oracle_text,
            std::shared_ptr<const sqlite_dialect::Translation> translation)
      : core_(std::move(core)), translation_(std::move(translation)) {
    oracle_text_ = oracle_text;
    parameter_names_ = translation_->parameter_names;
    for (size_t k = 0; k < translation_->statements.size(); ++k) {
      if (k) sqlite_text_ += ";\n";
      sqlite_text_ += translation_->statements[k];
    }
    try {
      for (const std::string& text : translation_->statements) {
        prepared_.push_back(core_->Acquire(text));
        stmts_.push_back(prepared_.back().stmt);
        columns_ = prepared_.back().columns;
      }
    } catch (...) {
      ReleaseAll();
      throw;
    }
    if (!columns_) columns_ = std::make_shared<const ColumnInfo>();
  }

  ~Statement() override { ReleaseAll(); }

  void BindNull(int index) override {
    CheckIndex(index);
    for (sqlite3_stmt* stmt : stmts_) {
      if (Has(stmt, index)) Check(sqlite3_bind_null(stmt, index + 1), stmt);
    }
  }
  void BindInteger(int index, int64_t value) override {
    CheckIndex(index);
    for (sqlite3_stmt* stmt : stmts_) {
      if (Has(stmt, index)) Check(sqlite3_bind_int64(stmt, index + 1, value), stmt);
    }
  }
  void BindReal(int index, double value) override {
    CheckIndex(index);
    for (sqlite3_stmt* stmt : stmts_) {
      if (Has(stmt, index)) Check(sqlite3_bind_double(stmt, index + 1, value), stmt);
    }
  }
  void BindText(int index, std::string_view value) override {
    if (value.empty()) return BindNull(index);  // Oracle keeps no empty texts
    CheckIndex(index);
    for (sqlite3_stmt* stmt : stmts_) {
      if (Has(stmt, index)) {
        Check(sqlite3_bind_text64(stmt, index + 1, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), stmt);
      }
    }
  }
  void BindBlob(int index, std::span<const unsigned char> value) override {
    CheckIndex(index);
    for (sqlite3_stmt* stmt : stmts_) {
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
    for (sqlite3_stmt* stmt : stmts_) sqlite3_clear_bindings(stmt);
  }

  bool Step() override {
    if (stmts_.empty()) return false;
    if (stmts_.size() == 1) {
      sqlite3_stmt* stmt = stmts_[0];
      if (done_) return false;
      int rc = sqlite3_step(stmt);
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
        return false;
      }
      Fail(rc, stmt);
    }
    // A block: every statement runs to its end, in order; a block has no rows.
    if (done_) return false;
    done_ = true;
    changes_ = 0;
    for (sqlite3_stmt* stmt : stmts_) {
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      }
      if (rc != SQLITE_DONE) Fail(rc, stmt);
      if (!sqlite3_stmt_readonly(stmt)) changes_ += sqlite3_changes64(sqlite3_db_handle(stmt));
      sqlite3_reset(stmt);
    }
    return false;
  }

  void Reset() override {
    for (sqlite3_stmt* stmt : stmts_) sqlite3_reset(stmt);
    done_ = false;
    running_ = false;
  }

  int ColumnCount() const override { return static_cast<int>(columns_->names.size()); }
  const std::string& ColumnName(int column) const override {
    Row(column);
    return columns_->names[static_cast<size_t>(column)];
  }
  const std::string& ColumnDeclType(int column) const override {
    Row(column);
    return columns_->types[static_cast<size_t>(column)];
  }

  ColumnKind ColumnKindOf(int column) const override {
    switch (sqlite3_column_type(Row(column), column)) {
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
  int64_t ColumnInteger(int column) const override { return sqlite3_column_int64(Row(column), column); }
  double ColumnReal(int column) const override { return sqlite3_column_double(Row(column), column); }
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

  int64_t Changes() const override { return changes_; }

 private:
  sqlite3_stmt* Row(int column) const {
    if (stmts_.empty() || column < 0 || column >= static_cast<int>(columns_->names.size())) {
      throw EDatabaseError("Column index out of range: " + std::to_string(column));
    }
    return stmts_.back();
  }

  // Binding needs a statement that is not running: a new value starts it over.
  void CheckIndex(int index) {
    if (running_) Reset();
    if (index < 0 || index >= static_cast<int>(parameter_names_.size())) {
      throw EDatabaseError("Parameter index out of range: " + std::to_string(index));
    }
  }

  // Inside a block a statement sees only the parameters up to its highest one.
  static bool Has(sqlite3_stmt* stmt, int index) { return index < sqlite3_bind_parameter_count(stmt); }

  void Check(int rc, sqlite3_stmt* stmt) {
    if (rc != SQLITE_OK) RaiseDatabaseError(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
  }

  [[noreturn]] void Fail(int rc, sqlite3_stmt* stmt) {
    std::string message = sqlite_dialect::OracleErrorText(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
    for (sqlite3_stmt* s : stmts_) sqlite3_reset(s);
    running_ = false;
    throw EDatabaseError(message);
  }

  void ReleaseAll() {
    for (size_t k = 0; k < prepared_.size(); ++k) core_->Release(std::move(prepared_[k]), translation_->statements[k]);
    prepared_.clear();
    stmts_.clear();
  }

  std::shared_ptr<Core> core_;
  std::shared_ptr<const sqlite_dialect::Translation> translation_;
  std::vector<Prepared> prepared_;
  std::vector<sqlite3_stmt*> stmts_;
  std::shared_ptr<const ColumnInfo> columns_;  // of the last statement, the one with rows
  bool done_ = false;
  bool running_ = false;
  int64_t changes_ = 0;
};

class Connection final : public SqliteConnection {
 public:
  Connection(sqlite3* db, bool owned) : core_(std::make_shared<Core>(db, owned)) {}

  sqlite3* Handle() const override { return core_->db(); }

  std::unique_ptr<SqliteStatement> Prepare(const std::string& oracle_text) override {
    return std::make_unique<Statement>(core_, oracle_text, core_->Translate(oracle_text));
  }

  void Execute(const std::string& oracle_text) override {
    std::unique_ptr<SqliteStatement> statement = Prepare(oracle_text);
    while (statement->Step()) {
    }
  }

  void StartTransaction() override {
    if (InTransaction()) throw EDatabaseError("A transaction is already active");
    Run("BEGIN");
  }
  // Oracle commits and rolls back without complaint when nothing is pending.
  void Commit() override {
    if (InTransaction()) Run("COMMIT");
  }
  void Rollback() override {
    if (InTransaction()) Run("ROLLBACK");
  }
  bool InTransaction() const override { return sqlite3_get_autocommit(core_->db()) == 0; }

  void ForgetTranslations() override { core_->ForgetTranslations(); }

 private:
  void Run(const char* sql) {
    int rc = sqlite3_exec(core_->db(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) RaiseDatabaseError(core_->db(), rc, sql);
  }

  std::shared_ptr<Core> core_;
};

}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw EDatabaseError("ORA-12154: cannot open database " + path + ": " + message);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  return std::make_unique<Connection>(db, true);
}

std::unique_ptr<SqliteConnection> SqliteConnection::Adopt(sqlite3* handle) {
  if (!handle) throw EDatabaseError("No database handle");
  return std::make_unique<Connection>(handle, false);
}

}  // namespace keldo
