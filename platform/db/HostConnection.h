// What a library needs of the connection it takes from its host, in the data
// layer's words, so that the framework reaches the driver beneath only
// through this layer.
#pragma once

struct sqlite3;

namespace keldo {

class TDatabase;

// Takes the host's handle on `database` (TDatabase::SetHandle, the driver's
// functions lent to it). False, and the database closed, when the host has a
// statement in progress on it: the functions cannot be lent then.
bool AdoptHostHandle(TDatabase& database, sqlite3* handle);

// Whether letting the database's handle go now would leave this copy of the
// driver's functions on it: they were lent, and a statement is in progress.
bool WouldLeaveFunctionsBehind(TDatabase& database);

// Whether a handle kept functions a connection of this copy of the driver
// lent it: the library holding this copy then stays loaded for good.
bool FunctionsLeftBehind();

}  // namespace keldo
