// Small helpers for the keldo_db tests: run SQLite text and read results.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// The first column of the first row as a double; nullopt for NULL or no row.
inline std::optional<double> Number(KeldoDatabase& db, const std::string& sql) {
  const DbValue v = db.QueryValue(sql);
  if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return std::nullopt;
}

inline std::optional<std::string> Text(KeldoDatabase& db, const std::string& sql) {
  const DbValue v = db.QueryValue(sql);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  return std::nullopt;
}

// The error SQLite reports for a statement, empty when it runs.
inline std::string ErrorOf(KeldoDatabase& db, const std::string& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, &error);
  std::string message = rc == SQLITE_OK ? "" : (error ? error : sqlite3_errmsg(db.Handle()));
  sqlite3_free(error);
  return message;
}

}  // namespace keldo::testing
