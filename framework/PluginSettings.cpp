// Reading the plug-in settings file.
#include "framework/PluginSettings.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "framework/IniFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

PluginSettings& Current() {
  static PluginSettings settings;
  return settings;
}

// Any address inside this shared object.
void Anchor() {}

struct DatabaseKey {
  const char* key;
  std::string PluginSettings::*field;
};

constexpr DatabaseKey kDatabaseKeys[] = {
    {"server_name", &PluginSettings::server_name},
    {"user_name", &PluginSettings::user_name},
    {"password", &PluginSettings::password},
    {"role_password", &PluginSettings::role_password},
};

const DatabaseKey* FindDatabaseKey(std::string_view name) {
  for (const DatabaseKey& key : kDatabaseKeys) {
    if (SameText(name, key.key)) return &key;
  }
  return nullptr;
}

const NamespaceSetting* FindNamespaceKey(std::string_view name) {
  for (const NamespaceSetting& setting : NamespaceSettings()) {
    if (SameText(name, setting.key)) return &setting;
  }
  return nullptr;
}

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
  // Section and key names ignore case, and the first of a key given twice
  // counts, as the desktop library's INI reader has it. Canonical names of
  // the keys read so far:
  std::set<std::string> given;
  int bad_line = 0;
  ParseIni(text, {[&](std::string_view section, std::string_view name, std::string_view value) {
                    const bool database = SameText(section, "database");
                    if (!database && !SameText(section, "services")) return;  // not ours
                    const char* const section_name = database ? "database" : "services";
                    const DatabaseKey* database_key = database ? FindDatabaseKey(name) : nullptr;
                    const NamespaceSetting* namespace_key = database ? nullptr : FindNamespaceKey(name);
                    const char* key = database_key ? database_key->key : namespace_key ? namespace_key->key : nullptr;
                    if (!key) {
                      throw Exception("The settings file " + path + ": [" + section_name + "] has no key " +
                                      std::string(name));
                    }
                    if (!given.insert(std::string(section_name) + "." + key).second) return;
                    if (database_key) {
                      settings.*database_key->field = value;
                      return;
                    }
                    try {
                      SetNamespaceSetting(settings.namespaces, key, value);
                    } catch (const Exception& e) {
                      throw Exception("The settings file " + path + ": [services] " + e.Message());
                    }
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
