// Locks on database files that nothing else in the process can drop.
//
// SQLite's unix VFS locks with POSIX record locks, which belong to the
// process: a close() of any descriptor of the file (a file dialog reading
// it to tell its type) drops them all, and another program then takes the
// file for unused and deletes its WAL. With this installed, every lock the
// process takes on a file is an open-file-description lock held by one
// descriptor per file that only the lock layer owns, so a stray close()
// cannot undo it, while the locks of one process still never conflict with
// each other, as the VFS expects.
#pragma once

namespace keldo {

// Installs the lock layer in SQLite's unix VFS, once per process (later
// calls, from any copy of this code, do nothing). Call it before the first
// database file opens: a file opened earlier may hold POSIX locks that the
// new ones would then conflict with. False when the system has no such
// locks and SQLite keeps its own, and for a copy of this code in a library
// (a plug-in) when the program has not installed it: the layer's code must
// stay as long as the process, and a plug-in's goes at its unload.
bool UseDurableFileLocks();

// Whether `code` lies in the program itself rather than in a library it
// loaded (a plug-in's copy of this layer): what only the program's own copy
// may install, since a library's code goes at its unload.
bool InProgramsOwnCopy(const void* code);

}  // namespace keldo
