/*
 * Lets a library take its host's SQLite handle and ask about lent driver functions through
 * TDatabase, so it never calls the driver itself.
 */
#include "platform/db/HostConnection.h"

#include "platform/db/Database.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo {

bool AdoptHostHandle(TDatabase& database, sqlite3* handle) {
  try {
    database.SetHandle(handle);
    return true;
  } catch (const EConnectionInUse&) {
    return false;
  }
}

bool WouldLeaveFunctionsBehind(TDatabase& database) {
  // A closed database has no connection to ask, so the answer is false.
  return database.Connected() && database.Connection().WouldLeaveBuiltinsBehind();
}

bool FunctionsLeftBehind() { return SqliteConnection::BuiltinsLeftBehind(); }

}  // namespace keldo
