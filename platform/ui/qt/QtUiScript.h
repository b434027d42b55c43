// A script of user actions for a running program on the Qt backend: an
// automation and end-to-end test feature, never used by the windows
// themselves.
//
// The host names a script file on Qt's application object (SetUiScript in
// QtHost.h) before it loads a plug-in; the first copy of the window model
// that installs the Qt backend claims it and runs it against its own
// application object, one action at a time from its event loop, so that an
// action that opens a modal window or a dialog lets the next actions run
// inside that window's loop. User actions go through the test driver
// (UiTestDriver attached to the running application), that is through the
// model's own input calls; dialogs of the backend (message, file, print)
// are answered by pressing their buttons.
//
// Each action waits until it can run (its window is the active one, its
// control exists, shows and is enabled, no dialog is in the way), at most
// the timeout; what cannot run is a failure that stops the script. The
// outcome travels back as properties of the application object
// (UiScriptState in QtHost.h).
//
// One action a line; blank lines and lines starting with '#' are skipped:
//   wait FORM                 FORM (class or name) is the window in front
//   click NAME | dblclick NAME | focus NAME
//   type NAME TEXT            focus NAME, type TEXT as keys ("\t" Tab, "\n" Enter)
//   key KEY                   a key to the window or dialog in front: Enter, Tab, F3, Ctrl+S, S, Alt+N
//   select NAME ITEM          a combo box item by text, or an index in a list control
//   page NAME INDEX           a page of a page control
//   title NAME CAPTION        clicks the title CAPTION of the grid or grid view NAME
//   menu NAME                 clicks a menu item of the window in front
//   answer BUTTON [TEXT]      presses BUTTON of the dialog in front, whose text holds TEXT
//   file PATH                 the file dialog in front takes PATH
//   expect NAME TEXT          NAME (of the window in front) shows TEXT
//   inview NAME               NAME lies wholly in the part of its window that shows
//   resize WIDTH HEIGHT       the window in front made that size, as by its frame
//   screenshot PATH           a PNG of the window in front
//   close                     closes the window in front, as its close box
//   sleep MS                  lets the event loop run for MS milliseconds
//   waitfile PATH             waits (at most the timeout) until the file PATH exists
//   timeout SECONDS           how long the next actions may wait (10 by default)
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace keldo {

struct TUiScriptAction {
  int line = 0;
  std::string verb;
  std::string name;  // the first argument
  std::string rest;  // the rest of the line after it
};

// Parses a script; throws std::runtime_error naming the line of a fault.
std::vector<TUiScriptAction> ParseUiScript(const std::string& text);

class TQtUiScriptRunner;

// Claims the script the host named, when there is one and no other copy of
// the window model took it, and starts running it; nullptr otherwise. The
// runner must go before the window model it drives.
std::unique_ptr<TQtUiScriptRunner> ClaimUiScript();

class TQtUiScriptRunner {
 public:
  explicit TQtUiScriptRunner(std::vector<TUiScriptAction> actions);
  ~TQtUiScriptRunner();
  TQtUiScriptRunner(const TQtUiScriptRunner&) = delete;
  TQtUiScriptRunner& operator=(const TQtUiScriptRunner&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace keldo
