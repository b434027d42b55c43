#include "host/HostSession.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "host/PluginLibrary.h"
#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;

// One prepared statement with bound values; the text is always the host's own.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, int64_t number) {
    sqlite3_bind_int64(stmt_, index, number);
    return *this;
  }
  // True while there is a row.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail(sqlite3_sql(stmt_));
    return false;
  }
  void Run() {
    Step();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  [[noreturn]] void Fail(const char* sql) {
    throw HostError(std::string("the database refused \"") + (sql ? sql : "") + "\": " + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) { Statement(db, sql).Step(); }

// Starts the user-interface thread's loop and stops it on every way out.
class LoopRun {
 public:
  explicit LoopRun(EventLoop& loop) : loop_(loop) { loop_.Start(); }
  ~LoopRun() { loop_.Stop(); }
  LoopRun(const LoopRun&) = delete;
  LoopRun& operator=(const LoopRun&) = delete;

 private:
  EventLoop& loop_;
};

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

}  // namespace

HostEnvironment HostEnvironment::FromProcess() {
  HostEnvironment environment;
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) environment.executable_dir = executable.parent_path();
  environment.xdg_data_home = Environment("XDG_DATA_HOME");
  environment.home = Environment("HOME");
  return environment;
}

fs::path DefaultDatabasePath(const HostEnvironment& environment) {
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (environment.xdg_data_home && fs::path(*environment.xdg_data_home).is_absolute())
    return fs::path(*environment.xdg_data_home) / "keldo" / "demo.db";
  if (environment.home) return fs::path(*environment.home) / ".local" / "share" / "keldo" / "demo.db";
  throw HostError("no data folder for the demo database (neither XDG_DATA_HOME nor HOME is set); name one with --database FILE");
}

HostSession::HostSession(HostOptions options, HostEnvironment environment, EventLoop& loop, std::ostream& messages,
                         FillProgressCallback progress)
    : options_(std::move(options)),
      environment_(std::move(environment)),
      loop_(loop),
      messages_(messages),
      progress_(std::move(progress)) {
  // The database routines run in this program, on its copy of the driver,
  // and the demo fill reports here: an error raised inside a routine and
  // the fill's progress are worded in the session's language too.
  SetSessionLanguage(options_.language);
}

HostSession::~HostSession() = default;

int HostSession::Run() {
  try {
    // Everything that needs no database is checked before a demo fill can
    // keep the user waiting.
    const fs::path library =
        FindPluginLibrary(options_.library, PluginSearchPath(options_.plugin_dirs, environment_.executable_dir));
    const std::optional<std::string> window_export =
        options_.window_export ? options_.window_export : DefaultWindowExport(library);
    if (!window_export)
      throw HostError("no window export is known for the library " + library.filename().string() +
                      "; name it with --export NAME");
    const fs::path database = DatabasePath();

    LoopRun loop(loop_);
    bool ok = false;
    try {
      OpenDatabase(database);
      LogIn();
      WriteSessionParameters(database);
      ok = RunLibrary(library, *window_export);
    } catch (const std::exception& e) {
      loop_.ShowFailure(e.what());
      throw;
    }
    db_.reset();
    return ok ? kHostExitOk : kHostExitFailure;
  } catch (const std::exception& e) {
    db_.reset();
    messages_ << "keldo-host: " << e.what() << '\n';
    return kHostExitFailure;
  }
}

fs::path HostSession::DatabasePath() const {
  std::error_code ec;
  if (!options_.database) {
    const fs::path path = DefaultDatabasePath(environment_);
    // Only the default place is ours to create; a folder the user named must exist.
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw HostError("cannot create the folder " + path.parent_path().string() + ": " + ec.message());
    return path;
  }
  const fs::path path = fs::absolute(*options_.database, ec);
  return ec ? fs::path(*options_.database) : path.lexically_normal();
}

void HostSession::OpenDatabase(const fs::path& path) {
  try {
    db_ = KeldoDatabase::Open(path.string());
  } catch (const std::exception& e) {
    throw HostError("cannot open the database " + path.string() + ": " + e.what());
  }
  // A database without companies is new (or its fill was cut short, which
  // rolled back): it gets the demo data.
  if (!std::holds_alternative<std::nullptr_t>(db_->QueryValue("SELECT 1 FROM KELDO_FIS__EMPRESA LIMIT 1"))) return;

  DemoOptions demo;
  if (options_.demo_requests > 0) demo.requests = options_.demo_requests;
  if (options_.demo_materials > 0) demo.materials = options_.demo_materials;
  messages_ << DemoFillStartText(path.string(), demo.requests);
  messages_.flush();
  DemoSummary summary;
  try {
    summary = FillDemoDatabase(*db_, demo, progress_);
  } catch (const std::exception& e) {
    throw HostError(DemoFillFailedText(path.string(), e.what()));
  }
  messages_ << DemoFillReadyText(summary);
}

void HostSession::LogIn() {
  db_->SetUser(options_.user);
  database_user_ = db_->Session().user;
  Statement employee(db_->Handle(), "SELECT 1 FROM KELDO_RH__FUNCIONARIO WHERE UPPER(USERNAME) = ?1 LIMIT 1");
  if (!employee.Bind(1, database_user_).Step())
    throw HostError("the user " + database_user_ +
                    " is no employee's database user (KELDO_RH.FUNCIONARIO.USERNAME); name one with --user NAME");
  db_->SetCompany(options_.company);
  db_->Session().language = options_.language;
  // The session of a Brazilian installation, which the libraries' number
  // and date formats rely on.
  db_->SetNlsParameters();
  handle_ = keldo_db_handle{KELDO_DB_HANDLE_MAGIC, KELDO_DB_HANDLE_VERSION, db_->Handle(), database_user_.c_str()};
}

void HostSession::WriteSessionParameters(const fs::path& path) {
  // The parameters the libraries take over with the connection; DBSync reads
  // them in order of N_VALUE and deletes them. The rows are the connection's
  // own (KeldoDatabase keeps them from other programs). Never a password.
  const std::vector<std::pair<std::string, std::string>> parameters = {
      {"LANGUAGE", std::to_string(options_.language)},
      {"USER NAME", database_user_},
      {"SERVER NAME", path.string()},
      {"DEFAULT COMPANY", std::to_string(options_.company)},
  };
  sqlite3* db = db_->Handle();
  Exec(db, "BEGIN");
  try {
    Exec(db, "DELETE FROM KELDO__KELDO_SESSION WHERE substr(NAME, 1, 5) = '*BDE*'");
    Statement insert(db, "INSERT INTO KELDO__KELDO_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?1, ?2, ?3)");
    int64_t order = 0;
    for (const auto& [name, value] : parameters) insert.Bind(1, "*BDE*" + name).Bind(2, ++order).Bind(3, value).Run();
    Exec(db, "COMMIT");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool HostSession::RunLibrary(const fs::path& path, const std::string& window_export) {
  PluginLibrary library = PluginLibrary::Load(path);
  const auto dbsync = reinterpret_cast<keldo_dbsync_fn>(library.Symbol("DBSync"));
  const auto libexit = reinterpret_cast<keldo_libexit_fn>(library.Symbol("LibExit"));
  const auto window = reinterpret_cast<keldo_window_export_fn>(library.Symbol(window_export.c_str()));

  std::string missing;
  for (const auto& [name, found] : {std::pair<std::string, bool>{"DBSync", dbsync != nullptr},
                                    {"LibExit", libexit != nullptr},
                                    {window_export, window != nullptr}})
    if (!found) missing += (missing.empty() ? "" : ", ") + name;
  if (!missing.empty()) {
    Fail("the library " + path.string() + " does not export " + missing);
    if (libexit) Call("LibExit", libexit);
    Unload(library);
    return false;
  }

  bool ok = Call("DBSync", [&] { dbsync(nullptr, &handle_, nullptr); });
  if (ok) ok = Call(window_export, [&] { window(nullptr, options_.modal ? 1 : 0); });
  if (ok && !options_.modal) ok = Call("the event loop", [&] { loop_.RunUntilQuit(); });
  ok = Call("LibExit", libexit) && ok;
  ok = Unload(library) && ok;
  return ok;
}

bool HostSession::Call(const std::string& step, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    Fail(step + " failed: " + e.what());
  } catch (...) {
    Fail(step + " failed with an exception that is no std::exception");
  }
  return false;
}

void HostSession::Fail(const std::string& message) {
  messages_ << "keldo-host: " << message << '\n';
  loop_.ShowFailure(message);
}

bool HostSession::Unload(PluginLibrary& library) {
  try {
    // Not a failure of the run, but the library's unload work (its
    // application object and the windows it owns) waits for the program's end.
    if (!library.Unload())
      messages_ << "keldo-host: warning: the library " << library.Path().string()
                << " stayed loaded after dlclose, so it finalizes only when the program ends"
                   " (it holds unique symbols; GCC's -fno-gnu-unique avoids them)\n";
    return true;
  } catch (const std::exception& e) {
    messages_ << "keldo-host: " << e.what() << '\n';
    return false;
  }
}

}  // namespace keldo
