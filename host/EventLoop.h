// The host's user-interface thread, as seen by the host session. The desktop
// part implements it on Qt; without a display the headless loop stands in.
//
// The session calls Start before it opens the database and loads the library
// (a plug-in looks for the process's one application object when it loads, so
// that object must exist first), RunUntilQuit after a modeless window export
// has returned, and Stop after the library is unloaded (a plug-in's windows
// are destroyed at unload and may still need the application object).
#pragma once

#include <string>

namespace keldo {

class EventLoop {
 public:
  virtual ~EventLoop() = default;

  virtual void Start() {}
  // Runs until the plug-in's windows are closed or a quit request arrives
  // (closing the plug-in's main window posts one to this thread).
  virtual void RunUntilQuit() = 0;
  virtual void Stop() {}
  // A step failed while the loop runs (the database, the log-in, one of the
  // library's exports): the session has written `message` on its stream; a
  // desktop shows it to the user as well, who may see no terminal.
  virtual void ShowFailure(const std::string& message) {}
};

// No display: a modeless window has nobody to close it, so there is nothing
// to wait for.
class HeadlessEventLoop final : public EventLoop {
 public:
  void RunUntilQuit() override {}
};

}  // namespace keldo
