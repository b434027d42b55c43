// keldo-host: the stand-in KELDO host program. See docs/host.md.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/HostSession.h"

int main(int argc, char** argv) {
  keldo::HostOptions options;
  try {
    options = keldo::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const keldo::HostUsageError& e) {
    std::cerr << "keldo-host: " << e.what() << "\n" << keldo::HostUsage();
    return keldo::kHostExitUsage;
  }
  if (options.help) {
    std::cout << keldo::HostUsage();
    return keldo::kHostExitOk;
  }
  keldo::HeadlessEventLoop loop;
  keldo::HostSession session(std::move(options), keldo::HostEnvironment::FromProcess(), loop, std::cerr,
                             keldo::TextFillProgress(std::cerr, isatty(STDERR_FILENO) != 0));
  return session.Run();
}
