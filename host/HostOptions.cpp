/*
 * Turns the host's argument list into one HostOptions, checking form only. Each argument is either
 * an option, whose value follows an '=' or comes as the next argument, or the single library name;
 * "--" makes every later argument a library name. Numbers pass through ParseNumber's range check.
 * Conflicts with --headless are refused after the loop, so the order of options does not matter.
 * HostUsage's text describes the same options.
 */
#include "host/HostOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace keldo {
namespace {

// The whole text must be the number. Empty text, trailing characters, a value too large for Int,
// or one outside low..high all throw. For example, "--company 12x" stops parsing at 'x' and throws
// "needs a whole number from 1 to 9999".
template <typename Int>
Int ParseNumber(std::string_view option, const std::string& text, Int low, Int high) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    throw HostUsageError(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

}  // namespace

HostOptions ParseHostOptions(const std::vector<std::string>& args) {
  HostOptions options;
  bool library_given = false;
  bool options_ended = false;
  bool keep_open = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Treated as the library: an empty argument, a lone "-", or anything not starting with '-',
    // plus every argument once "--" has been seen. A second library name throws instead of
    // replacing the first.
    if (options_ended || arg.empty() || arg[0] != '-' || arg == "-") {
      if (library_given) throw HostUsageError("only one library can be given, not also \"" + arg + "\"");
      options.library = arg;
      library_given = true;
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // --name VALUE and --name=VALUE alike.
    std::string name = arg;
    std::optional<std::string> inline_value;
    // Only "--" options split at '='. "-h=x" stays whole and is rejected as an unknown option.
    // "--database=" gives an empty inline value, which the empty-name check below then refuses.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      inline_value = arg.substr(eq + 1);
    }
    // An inline value wins. Otherwise the next argument is consumed by advancing i, so it is never
    // parsed as an option itself, even when it starts with '-': "--user -x" logs in as "-x".
    auto value = [&]() -> std::string {
      if (inline_value) return *inline_value;
      if (i + 1 >= args.size()) throw HostUsageError(name + " needs a value");
      return args[++i];
    };
    // Switches refuse an inline value, so "--modal=1" throws rather than being read as true.
    auto flag = [&] {
      if (inline_value) throw HostUsageError(name + " takes no value");
    };

    if (name == "--help" || name == "-h") {
      flag();
      options.help = true;
    } else if (name == "--database") {
      options.database = value();
      if (options.database->empty()) throw HostUsageError("--database needs a file name");
    } else if (name == "--user") {
      options.user = value();
      if (options.user.empty()) throw HostUsageError("--user needs a name");
    } else if (name == "--language") {
      // The range matches the three session languages: 1 Portuguese, 2 Spanish, 3 English.
      options.language = ParseNumber<int>(name, value(), 1, 3);
    } else if (name == "--company") {
      options.company = ParseNumber<int>(name, value(), 1, 9999);
    } else if (name == "--plugin-dir") {
      options.plugin_dirs.push_back(value());
    } else if (name == "--export") {
      options.window_export = value();
      if (options.window_export->empty()) throw HostUsageError("--export needs a name");
      // The host calls these itself around the window; called as a window
      // they would run out of their order, or with the wrong arguments.
      for (const char* own : {"DBSync", "LibExit"}) {
        if (*options.window_export == own)
          throw HostUsageError("--export takes a window export, not " + std::string(own) +
                               ", which the host calls itself before and after the window");
      }
    } else if (name == "--modal") {
      flag();
      options.modal = true;
    } else if (name == "--modeless") {
      flag();
      options.modal = false;
    } else if (name == "--demo-requests") {
      // The field is 64-bit, but the accepted range stops at the largest 32-bit int.
      options.demo_requests = ParseNumber<int64_t>(name, value(), 1, std::numeric_limits<int32_t>::max());
    } else if (name == "--demo-materials") {
      options.demo_materials = ParseNumber<int>(name, value(), 1, 10'000'000);
    } else if (name == "--headless") {
      flag();
      options.headless = true;
    } else if (name == "--offscreen") {
      flag();
      options.offscreen = true;
    } else if (name == "--screenshot") {
      options.screenshot = value();
      if (options.screenshot->empty()) throw HostUsageError("--screenshot needs a file name");
    } else if (name == "--ui-script") {
      options.ui_script = value();
      if (options.ui_script->empty()) throw HostUsageError("--ui-script needs a file name");
    } else if (name == "--keep-open") {
      flag();
      keep_open = true;
    } else {
      throw HostUsageError("unknown option " + name);
    }
  }
  // When --headless comes with both --screenshot and --offscreen, the message names --screenshot.
  if (options.headless && (options.screenshot || options.offscreen))
    throw HostUsageError(std::string(options.screenshot ? "--screenshot" : "--offscreen") +
                         " needs the desktop, not --headless");
  if (options.headless && options.ui_script) throw HostUsageError("--ui-script needs the desktop, not --headless");
  // --keep-open on its own changes nothing; it only cancels the close that --screenshot would
  // otherwise ask for.
  options.close_after_screenshot = options.screenshot && !keep_open;
  return options;
}

// The defaults listed here (DEMO, company 1, language 1, modal) match HostOptions' initial values,
// so a change to either should be made to both.
std::string HostUsage() {
  return "Usage: keldo-host [options] [LIBRARY]\n"
         "Opens the KELDO database, loads a plug-in library and opens its window.\n"
         "\n"
         "LIBRARY is a plug-in file (libplugcompra.so, build/plugins/libplugcompra_2.so) or one of\n"
         "the short names plugcompra and plugcompra_2; plugcompra when none is given.\n"
         "\n"
         "Options:\n"
         "  --database FILE      the KELDO database file; by default demo.db in the folder keldo\n"
         "                       of $XDG_DATA_HOME (~/.local/share); a new one gets the demo data\n"
         "  --user NAME          the database user to log in as (an employee's user name); DEMO\n"
         "  --company N          the default company of the session; 1\n"
         "  --language N         1 Portuguese, 2 Spanish, 3 English; 1\n"
         "  --plugin-dir DIR     look for LIBRARY here first (may be given more than once)\n"
         "  --export NAME        the window export to call (not DBSync nor LibExit); by default\n"
         "                       the library's own\n"
         "  --modal              show the window modally and return when it closes (default)\n"
         "  --modeless           show the window without waiting and run until the program quits\n"
         "  --demo-requests N    purchase requests in a new demo database; 5000\n"
         "  --demo-materials N   materials in a new demo database; 3000 (or requests / 100)\n"
         "  --headless           no windows: a modeless run ends when the export returns\n"
         "  --offscreen          draw the windows offscreen even with a display (the default\n"
         "                       when there is none)\n"
         "  --screenshot FILE    write a PNG of the window once it shows, then close it\n"
         "  --keep-open          with --screenshot: leave the window open after the PNG\n"
         "  --ui-script FILE     automation and tests: run the user actions of FILE on the window\n"
         "                       (see docs/host.md); a failing action ends the run with status 1\n"
         "  -h, --help           print this help\n";
}

}  // namespace keldo
