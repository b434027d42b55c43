// The entry points both plug-in libraries share: DBSync and LibExit, and the
// start-up and shut-down of a library with its own units after the
// framework's. Each library's own file (plugcompra.cpp, plugcompra_2.cpp)
// lists its units and holds its window export.
#pragma once

#include <vector>

#include "framework/LibraryMain.h"
#include "plugins/keldo_host.h"

namespace keldo {

// The host's open connection from a DBSync argument; raises Exception for
// anything that is not a keldo_db_handle of this version.
sqlite3* HostConnection(void* db_handle);

// The framework's units followed by the library's own, then LibraryMain.
void PluginStartUp(const std::vector<LibraryUnit>& own_units);
void PluginShutDown();

}  // namespace keldo

extern "C" {
KELDO_EXPORT void DBSync(void* unused1, void* db_handle, void* unused3);
KELDO_EXPORT void LibExit(void);
}
