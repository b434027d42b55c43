// SQLite's errors worded as Oracle words them, so that the application (and
// the error dialog, which looks messages up by their ORA- code) sees the
// server it was written for.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace keldo::sqlite_dialect {

// `sqlite_text` is the statement that failed (for the kind of statement and
// its table); the message is the handle's current one.
std::string OracleErrorText(sqlite3* db, int rc, std::string_view sqlite_text);

[[noreturn]] void RaiseDatabaseError(sqlite3* db, int rc, std::string_view sqlite_text);

// KELDO_MAT__SOLICITACAO_COMPRA -> KELDO_MAT.SOLICITACAO_COMPRA
std::string OracleObjectName(std::string_view sqlite_name);
// KELDO__T.COL -> "KELDO"."T"."COL"
std::string QuotedOracleName(std::string_view sqlite_name);

}  // namespace keldo::sqlite_dialect
