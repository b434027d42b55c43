// A plug-in library for the host's tests: it keeps to the contract of
// plugins/keldo_host.h and writes down what it is given, one line per event,
// to the file KELDO_FAKE_PLUGIN_LOG names. KELDO_FAKE_PLUGIN_THROW names a
// step (DBSync, LibExit or a window export) that throws instead. With
// KELDO_FAKE_PLUGIN_WAIT, DBSync waits until that file exists before it
// reads the session rows (two programs starting in a chosen order).
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <cstring>
#include <stdexcept>
#include <string>

#include "plugins/keldo_host.h"

#ifdef FAKE_PLUGIN_QT_WINDOW
#include <QDialog>
#include <QLabel>
#include <memory>
#endif

#ifndef FAKE_PLUGIN_NAME
#define FAKE_PLUGIN_NAME "fake"
#endif

namespace {

void Record(const std::string& line) {
  const char* path = std::getenv("KELDO_FAKE_PLUGIN_LOG");
  if (!path) return;
  if (FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
}

void ThrowIfAsked(const char* step) {
  const char* which = std::getenv("KELDO_FAKE_PLUGIN_THROW");
  if (which && std::strcmp(which, step) == 0) throw std::runtime_error(std::string("fake failure in ") + step);
}

[[maybe_unused]] void WaitIfAsked() {
  const char* path = std::getenv("KELDO_FAKE_PLUGIN_WAIT");
  if (!path) return;
  Record("waiting");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string Text(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "<null>";
}

// Runs a query on the host's connection and records each row as "what a|b|c".
[[maybe_unused]] void RecordRows(sqlite3* db, const char* what, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    Record(std::string(what) + " error " + sqlite3_errmsg(db));
    return;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string line = what;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) line += (i ? "|" : " ") + Text(stmt, i);
    Record(line);
  }
  sqlite3_finalize(stmt);
}

#ifdef FAKE_PLUGIN_QT_WINDOW
// A real window on the host's Qt application: modal it waits in its own loop
// until closed, modeless it lives until LibExit.
std::unique_ptr<QDialog> window;

void ShowWindow(int modal) {
  window = std::make_unique<QDialog>();
  window->setWindowTitle("fake window");
  window->resize(320, 200);
  new QLabel("a window of the fake plug-in", window.get());
  if (!modal) {
    window->show();
    return;
  }
  window->exec();
  Record("window closed");
  window.reset();
}
#endif

void Window(const char* name, void* unused, int modal) {
  Record(std::string("window ") + name + " modal=" + std::to_string(modal) + (unused ? " arg" : ""));
  ThrowIfAsked(name);
#ifdef FAKE_PLUGIN_QT_WINDOW
  ShowWindow(modal);
#endif
}

__attribute__((constructor)) void Loaded() { Record("load " FAKE_PLUGIN_NAME); }
__attribute__((destructor)) void Unloaded() { Record("unload " FAKE_PLUGIN_NAME); }

}  // namespace

extern "C" {

#ifndef FAKE_PLUGIN_WITHOUT_DBSYNC
KELDO_EXPORT void DBSync(void* unused1, void* db_handle, void* unused3) {
  const auto* handle = static_cast<const keldo_db_handle*>(db_handle);
  if (!handle || handle->magic != KELDO_DB_HANDLE_MAGIC || handle->version != KELDO_DB_HANDLE_VERSION)
    throw std::runtime_error("not a KELDO database handle");
  Record(std::string("DBSync user=") + (handle->database_user ? handle->database_user : "<null>") +
         (unused1 || unused3 ? " args" : ""));
  WaitIfAsked();
  RecordRows(handle->connection, "session", "SELECT ORA_USER(), KELDO__PKG_KELDO__GET_EMPRESA()");
  RecordRows(handle->connection, "bde",
             "SELECT NAME, N_VALUE, C_VALUE FROM KELDO__KELDO_SESSION WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE");
  ThrowIfAsked("DBSync");
}
#endif

KELDO_EXPORT void LibExit(void) {
  Record("LibExit");
#ifdef FAKE_PLUGIN_QT_WINDOW
  window.reset();
#endif
  ThrowIfAsked("LibExit");
}

KELDO_EXPORT void ex_solicitacao_compra_usuario(void* unused, int modal) {
  Window("ex_solicitacao_compra_usuario", unused, modal);
}
KELDO_EXPORT void ex_solicitacao_compra_direta(void* unused, int modal) {
  Window("ex_solicitacao_compra_direta", unused, modal);
}
KELDO_EXPORT void ex_fake_window(void* unused, int modal) { Window("ex_fake_window", unused, modal); }

}  // extern "C"
