// Reading the plug-in settings file.
#include "framework/PluginSettings.h"

#include <dlfcn.h>
#include <ini.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace {

PluginSettings& Current() {
  static PluginSettings settings;
  return settings;
}

int OnEntry(void* user, const char* section, const char* name, const char* value) {
  auto* settings = static_cast<PluginSettings*>(user);
  if (std::strcmp(section, "database") != 0) return 1;
  if (std::strcmp(name, "server_name") == 0) settings->server_name = value;
  else if (std::strcmp(name, "user_name") == 0) settings->user_name = value;
  else if (std::strcmp(name, "password") == 0) settings->password = value;
  else if (std::strcmp(name, "role_password") == 0) settings->role_password = value;
  return 1;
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
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) throw Exception("Cannot read the settings file " + path + ": " + std::strerror(errno));
  PluginSettings settings;
  const int result = ini_parse_file(file.get(), &OnEntry, &settings);
  if (result != 0) {
    throw Exception("The settings file " + path + " is not valid (line " + std::to_string(result) + ")");
  }
  return settings;
}

const PluginSettings& CurrentPluginSettings() { return Current(); }

void SetCurrentPluginSettings(PluginSettings settings) { Current() = std::move(settings); }

void LoadPluginSettings() {
  const std::string path = PluginSettingsPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Current() = PluginSettings();
    return;
  }
  Current() = ReadPluginSettings(path);
}

}  // namespace keldo
