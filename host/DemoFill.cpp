#include "host/DemoFill.h"

#include <sqlite3.h>

#include <cmath>
#include <ostream>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {
namespace {

constexpr int64_t kRowsPerReport = 2000;

// "KELDO_MAT__MATERIAL" as the statements name it, "KELDO_MAT.MATERIAL".
std::string OracleName(const char* sqlite_table) {
  std::string name = sqlite_table ? sqlite_table : "";
  if (const auto at = name.find("__"); at != std::string::npos) name.replace(at, 2, ".");
  return name;
}

struct RowCounter {
  const FillProgressCallback* progress;
  FillProgress state;
};

// Runs inside SQLite's insert: it may not touch the connection.
void CountRow(void* context, int operation, const char* /*database*/, const char* table, sqlite3_int64 /*rowid*/) {
  auto* counter = static_cast<RowCounter*>(context);
  if (operation != SQLITE_INSERT) return;
  if (++counter->state.rows % kRowsPerReport != 0) return;
  counter->state.table = OracleName(table);
  (*counter->progress)(counter->state);
}

// Takes the hook off again, also when the fill throws. The database side sets
// no update hook of its own, so there is none to put back.
class UpdateHookGuard {
 public:
  UpdateHookGuard(sqlite3* db, RowCounter* counter) : db_(db) { sqlite3_update_hook(db, &CountRow, counter); }
  ~UpdateHookGuard() { sqlite3_update_hook(db_, nullptr, nullptr); }
  UpdateHookGuard(const UpdateHookGuard&) = delete;
  UpdateHookGuard& operator=(const UpdateHookGuard&) = delete;

 private:
  sqlite3* db_;
};

}  // namespace

DemoSummary FillDemoDatabase(KeldoDatabase& db, const DemoOptions& options, const FillProgressCallback& progress) {
  if (!progress) return CreateDemoData(db, options);
  RowCounter counter{&progress, {}};
  DemoSummary summary;
  {
    UpdateHookGuard guard(db.Handle(), &counter);
    summary = CreateDemoData(db, options);
  }
  counter.state.table.clear();
  counter.state.fraction = 1.0;
  counter.state.finished = true;
  progress(counter.state);
  return summary;
}

std::string DemoFillStartText(const std::string& path, int64_t requests) {
  return SessionText(
      "keldo-host: preenchendo o novo banco de dados %s com os dados de demonstração (%s solicitações de compra)\n",
      "keldo-host: llenando la nueva base de datos %s con los datos de demostración (%s solicitudes de compra)\n",
      "keldo-host: filling the new database %s with the demo data (%s purchase requests)\n",
      {path, std::to_string(requests)});
}

std::string DemoFillReadyText(const DemoSummary& summary) {
  // Tenths of a second, with the decimal sign of the session's language.
  const auto tenths = static_cast<int64_t>(std::llround(summary.seconds * 10));
  const std::string seconds = std::to_string(tenths / 10) + SessionText(",", ",", ".") + std::to_string(tenths % 10);
  return SessionText(
      "keldo-host: dados de demonstração prontos em %s s: %s empresas, %s materiais, %s solicitações de compra\n",
      "keldo-host: datos de demostración listos en %s s: %s empresas, %s materiales, %s solicitudes de compra\n",
      "keldo-host: demo data ready in %s s: %s companies, %s materials, %s purchase requests\n",
      {seconds, std::to_string(summary.companies), std::to_string(summary.materials),
       std::to_string(summary.requests)});
}

std::string DemoFillFailedText(const std::string& path, const std::string& why) {
  return SessionText("não foi possível preencher o banco de dados %s com os dados de demonstração: %s",
                     "no se pudo llenar la base de datos %s con los datos de demostración: %s",
                     "cannot fill the database %s with the demo data: %s", {path, why});
}

TextFillProgress::TextFillProgress(std::ostream& out, bool terminal) : out_(&out), terminal_(terminal) {}

void TextFillProgress::operator()(const FillProgress& progress) {
  const auto now = std::chrono::steady_clock::now();
  if (progress.finished) {
    if (terminal_ && last_shown_ != std::chrono::steady_clock::time_point{}) *out_ << '\n';
    out_->flush();
    return;
  }
  // A terminal line is cheap to rewrite; a log gets a line now and then.
  const auto interval = terminal_ ? std::chrono::milliseconds(100) : std::chrono::milliseconds(5000);
  if (last_shown_ != std::chrono::steady_clock::time_point{} && now - last_shown_ < interval) return;
  last_shown_ = now;
  // The count is of every table so far; the table is the one being filled.
  *out_ << (terminal_ ? "\r" : "")
        << SessionText("keldo-host: preenchendo os dados de demonstração: %s linhas gravadas ao todo (agora em %s)",
                       "keldo-host: llenando los datos de demostración: %s filas escritas en total (ahora en %s)",
                       "keldo-host: filling the demo data: %s rows written in all (now into %s)",
                       {std::to_string(progress.rows), progress.table})
        << (terminal_ ? "\x1b[K" : "\n");
  out_->flush();
}

}  // namespace keldo
