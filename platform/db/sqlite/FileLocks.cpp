// SQLite's unix VFS calls fcntl() and close() through a table it lets us
// replace. Its lock requests go here to one descriptor per file (a
// duplicate of the first one SQLite locked with, so of the same open file
// description), as open-file-description locks: those belong to that
// description, not to the process, and only closing it releases them. The
// VFS keeps the lock state of a file for all its connections in the
// process and sets and clears the system's locks for them together, which
// one description per file matches exactly as one process matched before.
#include "platform/db/sqlite/FileLocks.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace keldo {

namespace {

using FcntlCall = int (*)(int, int, ...);
using CloseCall = int (*)(int);

FcntlCall system_fcntl = nullptr;
CloseCall system_close = nullptr;

using FileId = std::pair<dev_t, ino_t>;

struct Holder {
  int fd = -1;    // holds the process's locks on the file
  int users = 0;  // SQLite's descriptors of the file that locked through it
};

std::mutex holders_mutex;
std::map<FileId, Holder> holders;
std::unordered_map<int, FileId> users;  // SQLite's descriptor -> its file

// The descriptor that holds the locks of fd's file; -1 when none can be had.
int HolderOf(int fd) {
  auto user = users.find(fd);
  if (user != users.end()) return holders[user->second].fd;
  struct stat status {};
  if (fstat(fd, &status) != 0) return -1;
  const FileId id{status.st_dev, status.st_ino};
  auto [holder, added] = holders.try_emplace(id);
  if (added) {
    holder->second.fd = system_fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (holder->second.fd < 0) {
      holders.erase(holder);
      return -1;
    }
  }
  ++holder->second.users;
  users.emplace(fd, id);
  return holder->second.fd;
}

int DurableFcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  int ofd_command = 0;
  void* pointer = nullptr;
  int number = 0;
  switch (command) {
    case F_GETLK:
      ofd_command = F_OFD_GETLK;
      break;
    case F_SETLK:
      ofd_command = F_OFD_SETLK;
      break;
    case F_SETLKW:
      ofd_command = F_OFD_SETLKW;
      break;
    default:
      break;
  }
  if (ofd_command) {
    pointer = va_arg(arguments, void*);
  } else if (command != F_GETFD && command != F_GETFL) {
    number = va_arg(arguments, int);  // what SQLite passes otherwise (F_SETFD)
  }
  va_end(arguments);
  if (!ofd_command) return system_fcntl(fd, command, number);

  auto* request = static_cast<struct flock*>(pointer);
  int holder;
  {
    std::lock_guard<std::mutex> guard(holders_mutex);
    holder = HolderOf(fd);
  }
  if (holder < 0) return system_fcntl(fd, command, request);
  struct flock lock = *request;
  lock.l_pid = 0;  // asked of such locks; SQLite leaves it unset
  const int rc = system_fcntl(holder, ofd_command, &lock);
  if (rc == 0 && command == F_GETLK) *request = lock;
  return rc;
}

int DurableClose(int fd) {
  {
    std::lock_guard<std::mutex> guard(holders_mutex);
    auto user = users.find(fd);
    if (user != users.end()) {
      auto holder = holders.find(user->second);
      users.erase(user);
      // SQLite closes its last descriptor of a file only when it holds no
      // lock on it any more.
      if (holder != holders.end() && --holder->second.users == 0) {
        system_close(holder->second.fd);
        holders.erase(holder);
      }
    }
  }
  return system_close(fd);
}

bool SystemHasDurableLocks() {
  std::FILE* file = std::tmpfile();
  if (!file) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const bool works = fcntl(fileno(file), F_OFD_GETLK, &lock) == 0;
  std::fclose(file);
  return works;
}

// Registered only to tell every copy of this code in the process (the
// plug-ins link it too) that the layer is in place.
constexpr const char* kMarkerName = "keldo-durable-locks";

bool Install() {
  if (sqlite3_initialize() != SQLITE_OK) return false;
  if (sqlite3_vfs_find(kMarkerName)) return true;
  // SQLite calls into the layer for the life of the process once it is in
  // place, so only the program's own copy installs it: a plug-in holding it
  // would have to stay loaded, and a library that stays loaded cannot start
  // again when the host loads it again.
  if (!InProgramsOwnCopy(reinterpret_cast<const void*>(&DurableFcntl))) return false;
  sqlite3_vfs* unix_vfs = sqlite3_vfs_find("unix");
  if (!unix_vfs || unix_vfs->iVersion < 3 || !unix_vfs->xSetSystemCall || !SystemHasDurableLocks()) return false;
  system_fcntl = reinterpret_cast<FcntlCall>(unix_vfs->xGetSystemCall(unix_vfs, "fcntl"));
  system_close = reinterpret_cast<CloseCall>(unix_vfs->xGetSystemCall(unix_vfs, "close"));
  if (!system_fcntl || !system_close) return false;
  // close first: a descriptor that ever locked through the layer is then
  // always let go through it.
  if (unix_vfs->xSetSystemCall(unix_vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(&DurableClose)) != SQLITE_OK)
    return false;
  if (unix_vfs->xSetSystemCall(unix_vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&DurableFcntl)) != SQLITE_OK) {
    unix_vfs->xSetSystemCall(unix_vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(system_close));
    return false;
  }
  static sqlite3_vfs marker = *unix_vfs;
  marker.zName = kMarkerName;
  marker.pNext = nullptr;
  sqlite3_vfs_register(&marker, 0);
  return true;
}

}  // namespace

// Whether `code` lies in the program itself rather than in a library it
// loaded: the plug-ins link this layer too. The test seam asks it as well.
bool InProgramsOwnCopy(const void* code) {
  void* program = dlopen(nullptr, RTLD_NOW);
  link_map* program_map = nullptr;
  const bool known = program && dlinfo(program, RTLD_DI_LINKMAP, &program_map) == 0;
  if (program) dlclose(program);
  Dl_info self{};
  link_map* self_map = nullptr;
  if (!known || dladdr1(code, &self, reinterpret_cast<void**>(&self_map), RTLD_DL_LINKMAP) == 0) return false;
  return self_map == program_map;
}

bool UseDurableFileLocks() {
  static const bool installed = Install();
  return installed;
}

}  // namespace keldo
