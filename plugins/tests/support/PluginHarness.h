// What the tests of the plug-in boundary do as the host does: load a built
// library with dlopen, hand it a stand-in database through the C handle and
// call its exports. Header only, so that the test programs of every layer
// can include it without a support library of their own.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "plugins/keldo_host.h"

namespace keldo::plugin_test {

// A shared library that allocates at load and never frees (pixman under
// cairo, Qt): loaded once for good, as a host has it, its blocks stay
// reachable and the leak check sees only what a plug-in leaves.
inline void LoadForGood(const char* shared_library) {
  dlopen(shared_library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

// The handle the host passes to DBSync for the database, logged in as DEMO.
inline keldo_db_handle HostHandle(KeldoDatabase& db) {
  return keldo_db_handle{KELDO_DB_HANDLE_MAGIC, KELDO_DB_HANDLE_VERSION, db.Handle(), "DEMO"};
}

// User demo on company 1 ("UM"), which demo may use: enough for a window
// export to open.
inline void AddDemoCompany(KeldoDatabase& db) {
  db.SetUser("demo");
  db.SetCompany(1);
  db.Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("UM")}});
  db.Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("DEMO")}, {"CODIGO_EMPRESA", int64_t{1}}});
}

// A library loaded for the length of a scope.
class Library {
 public:
  explicit Library(const char* path) : path_(path) {
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(std::string("dlopen: ") + dlerror());
  }
  ~Library() {
    if (handle_) dlclose(handle_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  template <class F>
  F Symbol(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle_, name));
  }
  // Unloads; true when the library is really gone from the process.
  bool Unload() {
    dlclose(handle_);
    handle_ = nullptr;
    void* again = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!again) return true;
    dlclose(again);
    return false;
  }

 private:
  std::string path_;
  void* handle_ = nullptr;
};

// The host's order for one window export on the demo company: DBSync, the
// export headless and modeless (as the host's menu calls it), LibExit. The
// library stays loaded: what an unload leaves is for the plug-in load tests.
inline void RunWindowExport(const char* path, const char* export_name, KeldoDatabase& db) {
  LoadForGood("libpixman-1.so.0");
  AddDemoCompany(db);
  keldo_db_handle handle = HostHandle(db);
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto dbsync = reinterpret_cast<keldo_dbsync_fn>(dlsym(library, "DBSync"));
  auto libexit = reinterpret_cast<keldo_libexit_fn>(dlsym(library, "LibExit"));
  auto window = reinterpret_cast<keldo_window_export_fn>(dlsym(library, export_name));
  ASSERT_TRUE(dbsync && libexit && window);
  dbsync(nullptr, &handle, nullptr);
  EXPECT_NO_THROW(window(nullptr, 0));
  libexit();
}

}  // namespace keldo::plugin_test
