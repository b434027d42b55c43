// What the host sees of a plug-in library and what the library does for it:
// the start-up and shut-down of the library, its main block (LibraryMain),
// the bodies of the exports DBSync and LibExit, the show routine that every
// window export hands its window to (ShowPluginForm) and the window-export
// pattern (ExportWindow). The plug-in targets in plugins/ wrap these in
// their C entry points; nothing here is exported by itself.
//
// Order: load (LibraryStartUp: the units' initializations, then
// LibraryMain), DBSync, window exports, LibExit, unload (LibraryShutDown:
// the units' finalizations in reverse, then the application object frees
// the windows it still owns). See docs/framework.md.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

struct sqlite3;

namespace keldo {

inline constexpr const char* kClockWarning = "Data/hora do servidor é muito diferente do computador local.";
// Three hours: a larger difference between the server's clock and the
// local one keeps a modal window from showing.
inline constexpr double kClockTolerance = 0.125;

// A unit of the library with its initialization and finalization, run by
// LibraryStartUp in the order given and undone in reverse by
// LibraryShutDown.
struct LibraryUnit {
  const char* name;
  std::function<void()> initialization;
  std::function<void()> finalization;
};

// The library's main block: the grid suite's held-back initializations, the
// shared dialogs and the data module (owned by the application object), and
// the short date format "dd/mm/yyyy".
void LibraryMain();

// DBSync's body, once the export has checked the host's handle: adopts the
// host's open connection, takes over its parameters, installs the error
// dialog and sets the language.
void DBSyncBody(sqlite3* connection);
// LibExit's body: frees the global objects and finalises the grid suite.
// A second call finds nothing to do.
void LibExitBody();

// Shows a window that an export created: modal behind the check of the
// server's clock (the window is destroyed afterwards), or modeless.
void ShowPluginForm(TCustomForm* form, bool modal);

// Raises the start-up's own error, if it failed: what the library runs
// after that would fail for want of what the start-up did not build. It
// is worded in the library's language (LibraryTexts.h).
void CheckStartUp();

// What an export does before its own work: CheckStartUp, then the failures
// kept from the load are shown (ShowKeptFailures).
void BeginExport();

// The pattern of a window export: the application object creates the
// library's main window into its variable, ShowPluginForm shows it. After a
// modal showing the variable is cleared, since the window is gone.
template <class T>
void ExportWindow(T*& window_variable, bool modal) {
  BeginExport();
  Application().CreateForm(window_variable);
  TCustomForm* form = window_variable;
  ShowPluginForm(form, modal);
  if (modal && window_variable == form) window_variable = nullptr;
}

// Start-up and shut-down, for the library's constructor and destructor
// functions. Start-up never raises: a failure is kept and reported by every
// DBSync and window export (StartUpError, CheckStartUp), worded then.
void LibraryStartUp(const std::vector<LibraryUnit>& units);
void LibraryShutDown();
// The start-up's failure in the library's language; empty when it ran.
std::string StartUpError();

// The framework's own units, in link order; a plug-in lists them first and
// adds its own after them.
std::vector<LibraryUnit> FrameworkUnits();

// Keeps the shared library that holds `symbol` loaded for the life of the
// process, whoever unloads what: for the libraries a plug-in brings into the
// host that cannot go again without losing blocks or leaving code behind
// that the process still calls (docs/framework.md says which).
void KeepLoadedForGood(const void* symbol);

// Runs an export's body so that whatever escapes it is a std::exception
// (the host reports its what()).
void RunExport(const char* export_name, const std::function<void()>& body);

}  // namespace keldo
