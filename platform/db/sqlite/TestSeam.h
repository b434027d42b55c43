// A seam for the tests that put another program beside a real one: when the
// environment names a seam (KELDO_TEST_SEAM), a connection the driver opens
// lets the test fail a statement or a COMMIT part way, or hand another
// program its turn at the moment this one waits for the write lock, so that
// such a test waits on an event and never on the clock. Without the
// variable it does nothing.
#pragma once

struct sqlite3;

namespace keldo {

// Called on every connection the driver opens, after its busy timeout is set.
void InstallTestSeam(sqlite3* db);

}  // namespace keldo
