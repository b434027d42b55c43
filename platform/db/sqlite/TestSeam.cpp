/*
 * Hooks into SQLite for tests. It is started either before main from an environment variable
 * naming a folder, or through StartTestSeam. It registers a default VFS that forwards to the
 * system's VFS, and an auto-extension that installs a trace and a progress handler on every new
 * connection. The test talks to it through files in the folder. A "fault" file arms a failure of a
 * chosen writing statement or COMMIT, and the seam writes "failed" when the failure fires. A
 * writer refused the write lock writes "waiting" and polls for an "answer". A statement fault
 * aborts through the progress handler. A commit fault makes the next write to the connection's
 * journal file return SQLITE_FULL or kill the process. One static Seam, guarded by its mutex,
 * holds the shared state.
 */
#include "platform/db/sqlite/TestSeam.h"

#include <dlfcn.h>
#include <link.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>

#include "platform/db/sqlite/FileLocks.h"

namespace keldo {

namespace {

constexpr const char* kVariable = "KELDO_TEST_SEAM";
// Registered as the default VFS, so connections that name no VFS go through it.
constexpr const char* kVfsName = "keldo-test-seam";
// How long a refused writer waits for the test's answer before it goes on
// as SQLite's busy handler would, had no test been listening.
constexpr int kAnswerPolls = 60000;  // of 1 ms

// A file of the program: the system's file after it, in the same block.
struct SeamFile {
  // The first member, so a SeamFile pointer is also the sqlite3_file SQLite holds. SQLite
  // allocates szOsFile bytes per file, and Start sets that to sizeof(SeamFile) plus the system's
  // size, so the system's file lies at self + 1.
  sqlite3_file base;
  sqlite3_file* real;
  bool fail_writes;  // the COMMIT under way meets a full disk
  bool kill;         // ... or ends the program there
};

struct Seam {
  std::string folder;
  // The system VFS found at Start; every forwarded call goes to it.
  sqlite3_vfs* real = nullptr;
  // Guards the wait flags, the fault fields, `committing` and `commit_file`. SeamSleep releases it
  // before polling, so other connections are not held while a test answers.
  std::mutex mutex;
  // A writer refused the write lock: one wait lasts from the first refusal
  // to the lock, or to a refusal that no sleep came before (the handler
  // gave up).
  bool in_wait = false;
  // Set once the test has been asked in this wait, so each wait asks at most once.
  bool asked = false;
  // Set when the test answered give-up; later sleeps of the same wait then return at once.
  bool giving_up = false;
  // Tells a retry after a busy-handler sleep apart from a refusal with no sleep before it.
  bool slept = false;
  // The armed failure and its count.
  enum class Fault { None, Statement, Commit, KillInCommit } fault = Fault::None;
  // Counted down by matching statements. The fault fires once the count reaches zero or below, so
  // a count of 0 or 1 fires on the first match.
  int remaining = 0;
  // A substring the statement's text must contain; empty matches every statement.
  std::string matching;
  // Atomic because OnProgress reads and clears it without taking the mutex.
  std::atomic<sqlite3*> interrupting = nullptr;  // its statement fails at its first check
  sqlite3* committing = nullptr;    // its COMMIT writes to `commit_file` fail
  SeamFile* commit_file = nullptr;
};

Seam* seam = nullptr;

std::string In(const char* name) { return seam->folder + "/" + name; }

// Writes to a ".partial" sibling and renames it, so a test polling for `path` sees the whole text
// or nothing. The temporary stream is flushed and closed before the rename runs.
void WriteFileNamed(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  std::ofstream(partial) << text;
  std::rename(partial.c_str(), path.c_str());
}

// Signals the wait and takes the test's answer; "" when none came.
std::string AwaitAnswer() {
  const std::string waiting = In("waiting");
  const std::string answer = In("answer");
  WriteFileNamed(waiting, std::to_string(getpid()));
  std::string said;
  // Polls every 1 ms for up to kAnswerPolls tries. On timeout `said` stays empty.
  for (int i = 0; i < kAnswerPolls; ++i) {
    if (access(answer.c_str(), F_OK) == 0) {
      // Reads only the first whitespace-delimited word.
      std::ifstream(answer) >> said;
      break;
    }
    usleep(1000);
  }
  // Both files are removed either way, so the next wait starts with neither present.
  unlink(waiting.c_str());
  unlink(answer.c_str());
  return said;
}

// Taking the lock ends the wait. A refusal starts a new wait unless it is a retry after a sleep in
// the current wait. Example: a refusal starts a wait, a sleep asks the test, and the next refusal
// continues the wait because slept was set. A further refusal with no sleep before it starts a new
// wait and clears asked and giving_up.
void NoteWriteLock(bool got) {
  std::lock_guard<std::mutex> guard(seam->mutex);
  if (got) {
    seam->in_wait = false;
    return;
  }
  if (!seam->in_wait || !seam->slept) {
    seam->in_wait = true;
    seam->asked = false;
    seam->giving_up = false;
  }
  seam->slept = false;
}

// The busy handler's sleep, and SQLite's few others.
int SeamSleep(sqlite3_vfs*, int microseconds) {
  // Only the first sleep of a wait asks the test. Later sleeps, and sleeps outside any wait, use
  // the system's sleep. After give-up they return at once while reporting the full time, so the
  // busy handler uses up its timeout quickly.
  bool ask = false;
  {
    std::lock_guard<std::mutex> guard(seam->mutex);
    seam->slept = true;
    if (seam->in_wait && seam->giving_up) return microseconds;
    if (seam->in_wait && !seam->asked) ask = seam->asked = true;
  }
  if (!ask) return seam->real->xSleep(seam->real, microseconds);
  const std::string said = AwaitAnswer();
  std::lock_guard<std::mutex> guard(seam->mutex);
  // Any answer other than give-up, or none at all, lets the handler go on retrying with real
  // sleeps.
  if (said == "give-up") seam->giving_up = true;
  return microseconds;
}

// Valid only for files that SeamOpen set up.
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<SeamFile*>(file)->real; }

int SeamClose(sqlite3_file* file) {
  {
    std::lock_guard<std::mutex> guard(seam->mutex);
    // Disarms a file that closes while armed, so a later commit fault cannot point at it.
    if (seam->commit_file == reinterpret_cast<SeamFile*>(file)) {
      seam->commit_file = nullptr;
      seam->committing = nullptr;
    }
  }
  sqlite3_file* real = Real(file);
  return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int SeamRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int SeamWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  auto* self = reinterpret_cast<SeamFile*>(file);
  // Kill mode records the failure and then ends the process with SIGKILL in the middle of the
  // COMMIT's writes, without returning.
  if (self->fail_writes && self->kill) {
    WriteFileNamed(In("failed"), "kill-commit\n");
    ::raise(SIGKILL);
  }
  if (self->fail_writes) {
    {
      std::lock_guard<std::mutex> guard(seam->mutex);
      self->fail_writes = false;
      seam->commit_file = nullptr;
      seam->committing = nullptr;
    }
    WriteFileNamed(In("failed"), "commit\n");
    return SQLITE_FULL;
  }
  return self->real->pMethods->xWrite(self->real, buffer, amount, offset);
}
int SeamTruncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int SeamSync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int SeamFileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int SeamLock(sqlite3_file* file, int level) {
  const int rc = Real(file)->pMethods->xLock(Real(file), level);
  // RESERVED or higher is the writer's lock in rollback-journal mode. Only OK and BUSY are noted;
  // other errors leave the wait state alone.
  if (level >= SQLITE_LOCK_RESERVED && (rc == SQLITE_OK || rc == SQLITE_BUSY)) NoteWriteLock(rc == SQLITE_OK);
  return rc;
}
int SeamUnlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int SeamCheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int SeamFileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SeamSectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int SeamDeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int SeamShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
// The write lock of a database in WAL mode is the first of the shared
// memory's locks, taken alone and exclusive.
int SeamShmLock(sqlite3_file* file, int offset, int count, int flags) {
  // Shared locks, unlocks and other slots are ignored; only the exclusive lock on slot 0 alone
  // counts as the write lock.
  const int rc = Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
  if (offset == 0 && count == 1 && flags == (SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE) &&
      (rc == SQLITE_OK || rc == SQLITE_BUSY)) {
    NoteWriteLock(rc == SQLITE_OK);
  }
  return rc;
}
void SeamShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int SeamShmUnmap(sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); }
int SeamFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int SeamUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// One table for each version of the system's methods, so that SQLite asks
// of a file only what the system's file has.
const sqlite3_io_methods kMethods[] = {
    {1, SeamClose, SeamRead, SeamWrite, SeamTruncate, SeamSync, SeamFileSize, SeamLock, SeamUnlock,
     SeamCheckReservedLock, SeamFileControl, SeamSectorSize, SeamDeviceCharacteristics, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {2, SeamClose, SeamRead, SeamWrite, SeamTruncate, SeamSync, SeamFileSize, SeamLock, SeamUnlock,
     SeamCheckReservedLock, SeamFileControl, SeamSectorSize, SeamDeviceCharacteristics, SeamShmMap, SeamShmLock,
     SeamShmBarrier, SeamShmUnmap, nullptr, nullptr},
    {3, SeamClose, SeamRead, SeamWrite, SeamTruncate, SeamSync, SeamFileSize, SeamLock, SeamUnlock,
     SeamCheckReservedLock, SeamFileControl, SeamSectorSize, SeamDeviceCharacteristics, SeamShmMap, SeamShmLock,
     SeamShmBarrier, SeamShmUnmap, SeamFetch, SeamUnfetch},
};

bool IsSeamFile(sqlite3_file* file) {
  // Recognises a seam file by its methods pointer lying inside kMethods, since the journal SQLite
  // reports may belong to another VFS.
  return file && file->pMethods >= kMethods && file->pMethods < kMethods + std::size(kMethods);
}

int SeamOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* self = reinterpret_cast<SeamFile*>(file);
  // Cleared first, so if the system's open fails SQLite sees no methods and does not call back
  // into this file.
  self->base.pMethods = nullptr;
  self->real = reinterpret_cast<sqlite3_file*>(self + 1);
  self->fail_writes = false;
  self->kill = false;
  const int rc = seam->real->xOpen(seam->real, name, self->real, flags, out_flags);
  const sqlite3_io_methods* methods = self->real->pMethods;
  if (methods) {
    // The system's version, kept between 1 and 3, picks the table. A version-1 file gets no
    // shared-memory entries, so SQLite does not call them.
    const int version = methods->iVersion < 1 ? 1 : methods->iVersion > 3 ? 3 : methods->iVersion;
    self->base.pMethods = &kMethods[version - 1];
  }
  return rc;
}

// What the armed failure is, read from the folder as the next statement
// starts; the count starts there.
void ReadFault() {
  // The file is read and deleted, so each arming is taken once. Its format is kind, count, then an
  // optional substring. Example: "statement 2 INSERT INTO t" gives Statement, remaining 2 and
  // matching "INSERT INTO t". An unknown kind disarms. With no file present, the current fault
  // stays as it is.
  const std::string path = In("fault");
  if (access(path.c_str(), F_OK) != 0) return;
  std::ifstream in(path);
  std::string kind;
  int count = 0;
  in >> kind >> count;
  std::string rest;
  std::getline(in, rest);
  in.close();
  unlink(path.c_str());
  const size_t text = rest.find_first_not_of(' ');
  seam->matching = text == std::string::npos ? "" : rest.substr(text);
  seam->remaining = count;
  seam->fault = kind == "statement"     ? Seam::Fault::Statement
                : kind == "commit"      ? Seam::Fault::Commit
                : kind == "kill-commit" ? Seam::Fault::KillInCommit
                                        : Seam::Fault::None;
}

// Case-insensitive against `name`, which must be upper case. An alphanumeric character right after
// the name rejects the match, so "COMMITTED" does not count as COMMIT.
bool StartsWithWord(std::string_view text, std::string_view name) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text.size() - start < name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[start + i])) != name[i]) return false;
  const size_t after = start + name.size();
  return after == text.size() || !std::isalnum(static_cast<unsigned char>(text[after]));
}

// SQLite accepts END as a synonym for COMMIT.
bool IsCommit(std::string_view text) { return StartsWithWord(text, "COMMIT") || StartsWithWord(text, "END"); }

// A BEGIN IMMEDIATE writes nothing, though SQLite counts it a writer.
bool Writes(sqlite3_stmt* stmt, std::string_view text) {
  // Transaction control is excluded as well, so a statement fault counts only statements that
  // change data.
  if (sqlite3_stmt_readonly(stmt)) return false;
  for (std::string_view control : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
    if (StartsWithWord(text, control)) return false;
  return true;
}

int OnStatement(unsigned, void*, void* statement, void* text_pointer) {
  auto* stmt = static_cast<sqlite3_stmt*>(statement);
  const char* text = static_cast<const char*>(text_pointer);
  // A trigger's program runs as a part of its statement.
  if (!text || std::strncmp(text, "--", 2) == 0) return 0;
  sqlite3* db = sqlite3_db_handle(stmt);
  std::string failed;
  {
    std::lock_guard<std::mutex> guard(seam->mutex);
    // A COMMIT that wrote nothing failed nothing.
    if (seam->committing == db) {
      if (seam->commit_file) seam->commit_file->fail_writes = false;
      seam->committing = nullptr;
      seam->commit_file = nullptr;
    }
    ReadFault();
    if (seam->fault == Seam::Fault::Statement && Writes(stmt, text) &&
        (seam->matching.empty() || std::strstr(text, seam->matching.c_str())) && --seam->remaining <= 0) {
      seam->fault = Seam::Fault::None;
      seam->interrupting = db;
      failed = std::string("statement ") + text + "\n";
    } else if ((seam->fault == Seam::Fault::Commit || seam->fault == Seam::Fault::KillInCommit) && IsCommit(text) &&
               --seam->remaining <= 0) {
      const bool kill = seam->fault == Seam::Fault::KillInCommit;
      seam->fault = Seam::Fault::None;
      sqlite3_file* journal = nullptr;
      // Asks SQLite for the main database's journal file. If it is not a seam file, nothing is
      // armed, but the fault is still used up.
      sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
      if (IsSeamFile(journal)) {
        seam->commit_file = reinterpret_cast<SeamFile*>(journal);
        seam->commit_file->fail_writes = true;
        seam->commit_file->kill = kill;
        seam->committing = db;
      }
    }
  }
  // Written after the mutex is released.
  if (!failed.empty()) WriteFileNamed(In("failed"), failed);
  return 0;
}

// Called at the statement's first jump, before it changed anything.
int OnProgress(void* connection) {
  sqlite3* expected = static_cast<sqlite3*>(connection);
  // Succeeds only for the connection that was marked, and clears the mark, so the interrupt fires
  // once. A nonzero return makes SQLite abort the statement as interrupted.
  return seam->interrupting.compare_exchange_strong(expected, nullptr) ? 1 : 0;
}

void Watch(sqlite3* db) {
  // Called for each new statement, and with the progress interval of 1 the handler runs at the
  // statement's first step. Both calls replace any trace or progress handler the connection had.
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, OnStatement, nullptr);
  sqlite3_progress_handler(db, 1, OnProgress, db);
}

int OnOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
  // Runs as an auto-extension for every connection opened after Start.
  Watch(db);
  return SQLITE_OK;
}

bool Start(const std::string& folder) {
  // Starts at most once. It refuses unless InProgramsOwnCopy accepts OnOpen's address and SQLite
  // initialises.
  if (seam || folder.empty() || !InProgramsOwnCopy(reinterpret_cast<const void*>(&OnOpen)) ||
      sqlite3_initialize() != SQLITE_OK) {
    return false;
  }
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  if (!real) return false;
  // Static so the VFS and its state outlive every connection that uses them.
  static Seam made;
  made.folder = folder;
  made.real = real;
  // Starts as a copy of the system VFS. Every entry that takes the VFS pointer is then replaced
  // with a forwarder, because the system's methods expect their own VFS.
  static sqlite3_vfs vfs = *real;
  vfs.zName = kVfsName;
  vfs.pNext = nullptr;
  vfs.szOsFile = static_cast<int>(sizeof(SeamFile)) + real->szOsFile;
  vfs.pAppData = nullptr;
  vfs.xOpen = SeamOpen;
  vfs.xSleep = SeamSleep;
  // The rest take the system's VFS as their first argument.
  vfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return seam->real->xDelete(seam->real, name, sync); };
  vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
    return seam->real->xAccess(seam->real, name, flags, out);
  };
  vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
    return seam->real->xFullPathname(seam->real, name, size, out);
  };
  vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return seam->real->xDlOpen(seam->real, name); };
  vfs.xDlError = [](sqlite3_vfs*, int size, char* out) { seam->real->xDlError(seam->real, size, out); };
  vfs.xDlSym = [](sqlite3_vfs*, void* handle, const char* name) {
    return seam->real->xDlSym(seam->real, handle, name);
  };
  vfs.xDlClose = [](sqlite3_vfs*, void* handle) { seam->real->xDlClose(seam->real, handle); };
  vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) { return seam->real->xRandomness(seam->real, size, out); };
  vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return seam->real->xCurrentTime(seam->real, out); };
  vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
    return seam->real->xGetLastError(seam->real, size, out);
  };
  if (real->iVersion >= 2 && real->xCurrentTimeInt64) {
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
      return seam->real->xCurrentTimeInt64(seam->real, out);
    };
  }
  // The system calls stay the system VFS's, set there.
  vfs.xSetSystemCall = nullptr;
  vfs.xGetSystemCall = nullptr;
  vfs.xNextSystemCall = nullptr;
  // Capped at 2 so SQLite never asks this VFS for system calls.
  if (vfs.iVersion > 2) vfs.iVersion = 2;
  // Set before registering, because connections reach the callbacks through `seam` as soon as
  // registration succeeds. It is reset if either registration fails.
  seam = &made;
  if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK ||
      sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnOpen)) != SQLITE_OK) {
    sqlite3_vfs_unregister(&vfs);
    seam = nullptr;
    return false;
  }
  return true;
}

// Before main: the program's first connection already goes through it.
[[maybe_unused]] const bool started_from_environment = [] {
  const char* folder = std::getenv(kVariable);
  return folder && *folder && Start(folder);
}();

}  // namespace

void InstallTestSeam(sqlite3* db) {
  // Applies the handlers to a given connection. It does nothing unless the seam has started.
  if (seam && db) Watch(db);
}

bool StartTestSeam(const std::string& folder) { return Start(folder); }

}  // namespace keldo
