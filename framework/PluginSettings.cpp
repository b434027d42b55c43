// Reading the plug-in settings file.
#include "framework/PluginSettings.h"

#include <dlfcn.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "framework/IniFile.h"
#include "framework/LibraryTexts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"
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

namespace {

// The plug-ins' keys are words of letters, digits and "_": any other name
// (one with a blank, a ":") is a malformed line, so that a value written
// without its "=" never shows in an error as a key.
bool IsKeyName(std::string_view name) {
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != '_') return false;
  }
  return !name.empty();
}

[[noreturn]] void Refuse(std::function<std::string()> words) { throw ELibraryError(std::move(words)); }

}  // namespace

PluginSettings ReadPluginSettings(const std::string& path) {
  const std::string text = ReadRegularFile(path);
  PluginSettings settings;
  // Section and key names ignore case, and the first of a key given twice
  // counts, as the desktop library's INI reader has it. Canonical names of
  // the keys read so far:
  std::set<std::string> given;
  // The first faulty line is the one named, whatever its fault: an unclosed
  // "[database" is that line, not the entries after it that it left
  // without a section.
  auto malformed_line = [&](int line) {
    const std::string number = std::to_string(line);
    Refuse([=] {
      return SessionText("O arquivo de configurações %s não é válido (linha %s)",
                         "El archivo de configuración %s no es válido (línea %s)",
                         "The settings file %s is not valid (line %s)", {path, number});
    });
  };
  // The file is the plug-ins' alone: a section they do not know is a
  // misspelt one, whose keys would silently keep their built-in values.
  auto known_section = [&](std::string_view section, int line) {
    if (SameText(section, "database") || SameText(section, "services")) return;
    const std::string name(section), number = std::to_string(line);
    Refuse([=] {
      return SessionText("O arquivo de configurações %s: a seção [%s] (linha %s) não é dos plug-ins ([database], [services])",
                         "El archivo de configuración %s: la sección [%s] (línea %s) no es de los complementos ([database], [services])",
                         "The settings file %s: the section [%s] (line %s) is none of the plug-ins' ([database], [services])",
                         {path, name, number});
    });
  };
  ParseIni(text, {[&](std::string_view section, std::string_view name, std::string_view value, int line) {
                    if (!IsKeyName(name)) malformed_line(line);
                    if (section.empty()) {
                      const std::string number = std::to_string(line);
                      Refuse([=] {
                        return SessionText("O arquivo de configurações %s: a linha %s é uma entrada antes de qualquer seção",
                                           "El archivo de configuración %s: la línea %s es una entrada antes de cualquier sección",
                                           "The settings file %s: line %s is an entry before any section", {path, number});
                      });
                    }
                    const bool database = SameText(section, "database");
                    const char* const section_name = database ? "database" : "services";
                    const DatabaseKey* database_key = database ? FindDatabaseKey(name) : nullptr;
                    const NamespaceSetting* namespace_key = database ? nullptr : FindNamespaceKey(name);
                    const char* key = database_key ? database_key->key : namespace_key ? namespace_key->key : nullptr;
                    if (!key) {
                      // By its line, never by its name: a value on a line of
                      // its own ("Zm9v==") or glued to its key reads as one.
                      const std::string number = std::to_string(line);
                      Refuse([=] {
                        return SessionText("O arquivo de configurações %s: a linha %s não tem uma chave de [%s]",
                                           "El archivo de configuración %s: la línea %s no tiene una clave de [%s]",
                                           "The settings file %s: line %s holds no key of [%s]",
                                           {path, number, section_name});
                      });
                    }
                    if (!given.insert(std::string(section_name) + "." + key).second) return;
                    if (database_key) {
                      settings.*database_key->field = value;
                      return;
                    }
                    try {
                      SetNamespaceSetting(settings.namespaces, key, value);
                    } catch (const Exception&) {
                      // Its form, never its value.
                      const NamespaceForm form = namespace_key->form;
                      Refuse([=] {
                        return SessionText("O arquivo de configurações %s: [services] %s %s",
                                           "El archivo de configuración %s: [services] %s %s",
                                           "The settings file %s: [services] %s %s", {path, key, NamespaceFormText(form)});
                      });
                    }
                  },
                  [&](int line) { malformed_line(line); },
                  known_section});
  return settings;
}

const PluginSettings& CurrentPluginSettings() { return Current(); }

void SetCurrentPluginSettings(PluginSettings settings) { Current() = std::move(settings); }

PluginSettings ReadDefaultPluginSettings(const std::string& path) {
  // A link to nowhere is a file someone meant to be read, not a missing one:
  // reading it tells what is wrong.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
  return ReadPluginSettings(path);
}

void LoadPluginSettings() {
  const std::string path = PluginSettingsPath();
  const char* named = std::getenv(kSettingsEnvironment);
  std::error_code ec;
  if (named && *named) {
    // A file the user named must be there: its absence is no default.
    if (!std::filesystem::exists(path, ec)) {
      Refuse([=] {
        return SessionText("O arquivo de configurações %s, que %s indica, não existe",
                           "El archivo de configuración %s, que indica %s, no existe",
                           "The settings file %s that %s names does not exist", {path, kSettingsEnvironment});
      });
    }
    Current() = ReadPluginSettings(path);
  } else {
    Current() = ReadDefaultPluginSettings(path);
  }
  ServiceNamespaceSettings() = Current().namespaces;
}

}  // namespace keldo
