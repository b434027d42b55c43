// A seam for the tests that put another program beside a real one. When the
// environment names a folder (KELDO_TEST_SEAM=FOLDER) as the program starts,
// every connection the program opens afterwards, the driver's or not, goes
// through it, so that such a test waits on an event and never on the clock:
//
// - The moment a connection is refused the write lock and its busy handler
//   would first sleep, the seam makes FOLDER/waiting and waits for
//   FOLDER/answer: "go" (the other program committed: the handler tries
//   again at once) or "give-up" (the handler's whole wait passes at once,
//   as when the other program holds its lock past it). SQLite's own busy
//   handler and its timeout stay: the seam only stands in for the sleeps.
// - A file FOLDER/fault arms a failure, counted from the next statement:
//   "statement N [TEXT]", the N-th statement that writes (and whose SQLite
//   text holds TEXT) is interrupted, and SQLite rolls its transaction back;
//   "commit N", the N-th COMMIT meets a full disk and is rolled back;
//   "kill-commit N", the N-th COMMIT ends the program (SIGKILL) as it first
//   writes, after the program's commit hook ran and before anything of the
//   commit is in the file. The seam writes FOLDER/failed, what it failed,
//   when it did.
//
// The seam sits under SQLite (a VFS over the system's, statement tracing
// and a progress handler), where no hook of the program's is replaced: the
// busy timeout, the commit and rollback hooks stay theirs. Only the
// program's own copy of this code installs it (a plug-in's copy would have
// to stay loaded). Without the variable it does nothing.
#pragma once

#include <string>

struct sqlite3;

namespace keldo {

// Called on every connection the driver opens, after its busy timeout is set.
void InstallTestSeam(sqlite3* db);

// Starts the seam on `folder` in a process that did not name one at its
// start (the seam's own tests); connections opened afterwards go through
// it. False when the process has a seam already or cannot have one.
bool StartTestSeam(const std::string& folder);

}  // namespace keldo
