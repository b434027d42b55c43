#include "platform/db/sqlite/TestSeam.h"

#include <sqlite3.h>

namespace keldo {

void InstallTestSeam(sqlite3*) {}

}  // namespace keldo
