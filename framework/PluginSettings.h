// The settings of the plug-in libraries: the design-time log-in of the data
// module's own connection and the role password that its after-connect
// handler sets. They live in a file, never in the code: keldo-plugins.ini
// beside the library (KELDO_SETTINGS names another file). The values are
// secrets: nothing here logs or shows them.
//
// The file (IniFile.h):
//   [database]
//   server_name = ...     design-time SERVER NAME of Database1
//   user_name = ...       design-time USER NAME
//   password = ...        design-time PASSWORD
//   role_password = ...   the password of the role KELDO_USER
#pragma once

#include <string>

namespace keldo {

struct PluginSettings {
  std::string server_name;
  std::string user_name;
  std::string password;
  std::string role_password;
};

inline constexpr const char* kSettingsFileName = "keldo-plugins.ini";
inline constexpr const char* kSettingsEnvironment = "KELDO_SETTINGS";

// KELDO_SETTINGS when set, else keldo-plugins.ini in the folder of the
// shared object (library or program) that holds this code.
std::string PluginSettingsPath();
// Reads a settings file; raises Exception (naming the file and line, never a
// value) when it cannot be read or parsed. Unknown keys are ignored.
PluginSettings ReadPluginSettings(const std::string& path);

// The settings the library runs with: loaded at start-up by
// LoadPluginSettings; empty until then, or when the file is missing.
const PluginSettings& CurrentPluginSettings();
void SetCurrentPluginSettings(PluginSettings settings);
// Loads from PluginSettingsPath(); a missing file leaves empty settings
// (only an own connection of Database1 needs them). Raises for a file that
// exists and cannot be read.
void LoadPluginSettings();

}  // namespace keldo
