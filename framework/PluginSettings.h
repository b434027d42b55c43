// The settings of the plug-in libraries: the design-time log-in of the data
// module's own connection and the role password that its after-connect
// handler sets, and the namespaces of the service clients. They live in a
// file, never in the code: keldo-plugins.ini beside the library
// (KELDO_SETTINGS names another file). The log-in values are secrets:
// nothing here logs or shows them.
//
// The file (IniFile.h):
//   [database]
//   server_name = ...     design-time SERVER NAME of Database1
//   user_name = ...       design-time USER NAME
//   password = ...        design-time PASSWORD
//   role_password = ...   the password of the role KELDO_USER
//   [services]
//   service_namespace = http://tempuri.org/
//   data_contract_base = ...   and the other keys of NamespaceSettings()
//                              (platform/soap/Namespaces.h); a key left out
//                              keeps the built-in namespace
// Section and key names ignore case; of a key given twice the first counts.
// The file is the plug-ins' alone: another section, an entry before any
// section, or a key that is no word of letters, digits and "_" (a malformed
// line) is refused. Errors name the file, the line, the section or the key,
// never a value, and are worded in the library's language (LibraryTexts.h).
#pragma once

#include <string>

#include "platform/soap/Namespaces.h"

namespace keldo {

struct PluginSettings {
  std::string server_name;
  std::string user_name;
  std::string password;
  std::string role_password;
  ServiceNamespaces namespaces;
};

inline constexpr const char* kSettingsFileName = "keldo-plugins.ini";
inline constexpr const char* kSettingsEnvironment = "KELDO_SETTINGS";

// KELDO_SETTINGS when set, else keldo-plugins.ini in the folder of the
// shared object (library or program) that holds this code.
std::string PluginSettingsPath();
// Reads a settings file; raises ELibraryError (naming the file and the line,
// section or key, never a value) when it cannot be read or parsed, a
// section or a key of [database] or [services] is unknown, or a namespace
// is malformed.
PluginSettings ReadPluginSettings(const std::string& path);

// The settings of the file beside the library, which alone may be missing:
// the built-in ones when nothing is at `path`. A symbolic link to no file is
// there, and is read: it raises as a file that cannot be opened.
PluginSettings ReadDefaultPluginSettings(const std::string& path);

// The settings the library runs with: loaded at start-up by
// LoadPluginSettings; empty until then, or when the file is missing.
const PluginSettings& CurrentPluginSettings();
void SetCurrentPluginSettings(PluginSettings settings);
// Loads from PluginSettingsPath() and hands the namespaces to the service
// clients (ServiceNamespaceSettings), before they register; a missing file
// beside the library leaves empty log-in settings (only an own connection
// of Database1 needs them) and the built-in namespaces. Raises for a file
// that KELDO_SETTINGS names and that does not exist, and for a file that
// exists and cannot be read.
void LoadPluginSettings();

}  // namespace keldo
