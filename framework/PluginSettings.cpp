// Reading the plug-in settings file.
#include "framework/PluginSettings.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "framework/IniFile.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace {

PluginSettings& Current() {
  static PluginSettings settings;
  return settings;
}

// Any address inside this shared object.
void Anchor() {}

}  // namespace

std::string PluginSettingsPath() {
  if (const char* path = std::getenv(kSettingsEnvironment); path && *path) return path;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&Anchor), &info) != 0 && info.dli_fname && *info.dli_fname) {
    return (std::filesystem::path(info.dli_fname).parent_path() / kSettingsFileName).string();
  }
  return kSettingsFileName;
}

PluginSettings ReadPluginSettings(const std::string& path) {
  const std::string text = ReadRegularFile(path);
  PluginSettings settings;
  int bad_line = 0;
  ParseIni(text, {[&](std::string_view section, std::string_view name, std::string_view value) {
                    if (section == "services") {
                      try {
                        SetNamespaceSetting(settings.namespaces, name, value);
                      } catch (const Exception& e) {
                        throw Exception("The settings file " + path + ": [services] " + e.Message());
                      }
                      return;
                    }
                    if (section != "database") return;
                    if (name == "server_name") settings.server_name = value;
                    else if (name == "user_name") settings.user_name = value;
                    else if (name == "password") settings.password = value;
                    else if (name == "role_password") settings.role_password = value;
                  },
                  [&](int line) {
                    if (bad_line == 0) bad_line = line;
                  }});
  if (bad_line != 0) {
    throw Exception("The settings file " + path + " is not valid (line " + std::to_string(bad_line) + ")");
  }
  return settings;
}

const PluginSettings& CurrentPluginSettings() { return Current(); }

void SetCurrentPluginSettings(PluginSettings settings) { Current() = std::move(settings); }

void LoadPluginSettings() {
  const std::string path = PluginSettingsPath();
  std::error_code ec;
  Current() = std::filesystem::exists(path, ec) ? ReadPluginSettings(path) : PluginSettings();
  ServiceNamespaceSettings() = Current().namespaces;
}

}  // namespace keldo
