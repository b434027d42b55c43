/*
 * Turns a plug-in name into an absolute file, loads it with dlopen, looks up exports the library
 * itself defines, and unloads it while telling whether the loader kept it. FindPluginLibrary takes
 * its folders from PluginSearchPath, and DefaultWindowExport maps the found file name back through
 * the same table of known libraries. Loader failures become PluginError carrying dlerror's text. A
 * PluginLibrary owns one dlopen handle, and a move empties the source so that only one object
 * closes it.
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <system_error>
#include <utility>

namespace keldo {
namespace {

namespace fs = std::filesystem;

struct KnownLibrary {
  const char* short_name;
  const char* file_name;
  const char* window_export;
};

// FindPluginLibrary reads this table from short name to file name, and DefaultWindowExport reads
// it from file name to window export.
const KnownLibrary kKnownLibraries[] = {
    {"plugcompra", "libplugcompra.so", "ex_solicitacao_compra_usuario"},
    {"plugcompra_2", "libplugcompra_2.so", "ex_solicitacao_compra_direta"},
};

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// dlerror gives null when nothing failed since its last call, hence the fallback text.
std::string LoaderError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}

}  // namespace

std::vector<fs::path> PluginSearchPath(const std::vector<std::string>& plugin_dirs, const fs::path& executable_dir) {
  std::vector<fs::path> path(plugin_dirs.begin(), plugin_dirs.end());
  // With no executable folder only the --plugin-dir folders are searched; with /opt/k/bin the
  // extra folders are /opt/k/bin and /opt/k/plugins, which lexically_normal folds from
  // /opt/k/bin/../plugins.
  if (!executable_dir.empty()) {
    path.push_back(executable_dir);
    path.push_back((executable_dir / ".." / "plugins").lexically_normal());
  }
  return path;
}

fs::path FindPluginLibrary(const std::string& name, const std::vector<fs::path>& search_path) {
  std::error_code ec;
  const fs::path given(name);
  // A name with a folder in it is a path, relative to the working folder.
  if (given.has_parent_path()) {
    if (!IsFile(given)) throw PluginError("cannot find the library " + name + ": no such file");
    return fs::absolute(given, ec).lexically_normal();
  }
  std::string file_name = name;
  // "plugcompra" becomes "libplugcompra.so"; any other name is itself the file name.
  for (const auto& known : kKnownLibraries)
    if (name == known.short_name) file_name = known.file_name;
  std::string looked_in;
  for (const auto& dir : search_path) {
    const fs::path candidate = dir / file_name;
    if (IsFile(candidate)) return fs::absolute(candidate, ec).lexically_normal();
    // Gathers the folders tried for the error message, e.g. "/a, /b".
    looked_in += (looked_in.empty() ? "" : ", ") + dir.string();
  }
  // A plain file name may also be in the working folder.
  if (file_name == name && IsFile(given)) return fs::absolute(given, ec).lexically_normal();
  throw PluginError("cannot find the library " + file_name + " (looked in " +
                    (looked_in.empty() ? std::string("no folder") : looked_in) +
                    " and the working folder; --plugin-dir DIR adds a folder)");
}

std::optional<std::string> DefaultWindowExport(const fs::path& library) {
  const std::string file_name = library.filename().string();
  for (const auto& known : kKnownLibraries)
    if (file_name == known.file_name) return std::string(known.window_export);
  return std::nullopt;
}

PluginLibrary PluginLibrary::Load(const fs::path& path) {
  // Clears any earlier error, so that LoaderError reports this dlopen's.
  dlerror();
  // RTLD_LOCAL keeps the library's symbols out of the global scope, where later loads would bind
  // to them.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw PluginError("cannot load the library " + path.string() + ": " + LoaderError());
  return PluginLibrary(handle, path);
}

PluginLibrary::PluginLibrary(PluginLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)) {}

// The result of dlclose is dropped here; Unload is the way that reports it.
PluginLibrary::~PluginLibrary() {
  if (handle_) dlclose(handle_);
}

void* PluginLibrary::Symbol(const char* name) const {
  // After Unload or a move there is no handle to search.
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address) return nullptr;
  // dlsym also searches the library's dependencies: libc's exit or SQLite's
  // close would be called as if they were the library's own exports.
  link_map* library = nullptr;
  link_map* owner = nullptr;
  Dl_info info{};
  // The symbol counts only when the link map of the object holding the address is the library's
  // own; a failure of either lookup also gives null.
  if (dlinfo(handle_, RTLD_DI_LINKMAP, &library) != 0 ||
      dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 || owner != library)
    return nullptr;
  return address;
}

bool PluginLibrary::Unload() {
  if (!handle_) return true;
  // Emptied before dlclose, so that a failed close is not tried again by the destructor.
  void* handle = std::exchange(handle_, nullptr);
  dlerror();
  if (dlclose(handle) != 0) throw PluginError("cannot unload the library " + path_.string() + ": " + LoaderError());
  // RTLD_NOLOAD gives a handle only to a file still in the process and adds a reference, which the
  // next dlclose gives back.
  void* still_loaded = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!still_loaded) return true;
  dlclose(still_loaded);
  return false;
}

}  // namespace keldo
