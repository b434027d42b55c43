// Finding and loading a plug-in library. A library is named by a path, by a
// file name, or by the short names `plugcompra` and `plugcompra_2`; bare names
// are looked up in the host's own folders only (never the system's library
// path), so what loads is always a file the user can see.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace keldo {

// A library that cannot be found, loaded or used; what() says why.
class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folders a bare library name is looked for in, first match wins: the
// --plugin-dir folders, the host executable's folder, and ../plugins beside
// it (the build tree's layout).
std::vector<std::filesystem::path> PluginSearchPath(const std::vector<std::string>& plugin_dirs,
                                                   const std::filesystem::path& executable_dir);

// The absolute path of the library `name`. Throws PluginError naming the
// places looked at.
std::filesystem::path FindPluginLibrary(const std::string& name, const std::vector<std::filesystem::path>& search_path);

// The window export of the two known libraries ("libplugcompra.so" ->
// ex_solicitacao_compra_usuario), by file name; none for any other.
std::optional<std::string> DefaultWindowExport(const std::filesystem::path& library);

// One loaded library; unloads when destroyed.
class PluginLibrary {
 public:
  // Loads with every symbol bound now, so that a library with a missing
  // dependency fails here and not halfway through a window. Throws PluginError.
  static PluginLibrary Load(const std::filesystem::path& path);

  PluginLibrary(PluginLibrary&& other) noexcept;
  PluginLibrary& operator=(PluginLibrary&&) = delete;
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;
  ~PluginLibrary();

  const std::filesystem::path& Path() const { return path_; }
  // The address of a symbol the library itself defines and exports, or null
  // when it has none (a name only its dependencies define is none).
  void* Symbol(const char* name) const;
  // Unloads now; false when the library stays in the process all the same
  // (the loader keeps a library that holds unique symbols until the process
  // ends, and with it its finalization). Throws PluginError when the loader
  // refuses.
  bool Unload();

 private:
  PluginLibrary(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
  void* handle_ = nullptr;
  std::filesystem::path path_;
};

}  // namespace keldo
