// The grid suite's localiser and its translation file.
#include "framework/CxLocalizer.h"

#include <ini.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace {

TcxLocalizer* g_active_localizer = nullptr;

struct Reader {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> languages;
};

int OnEntry(void* user, const char* section, const char* name, const char* value) {
  auto* reader = static_cast<Reader*>(user);
  auto it = std::find_if(reader->languages.begin(), reader->languages.end(),
                         [&](const auto& language) { return language.first == section; });
  if (it == reader->languages.end()) {
    reader->languages.emplace_back(section, std::map<std::string, std::string>{});
    it = reader->languages.end() - 1;
  }
  it->second[name] = value;
  return 1;
}

}  // namespace

TcxLocalizer::TcxLocalizer(TComponent* owner) : TComponent(owner) {}

TcxLocalizer::~TcxLocalizer() { SetActive(false); }

void TcxLocalizer::Publish() const {
  if (g_active_localizer != this) return;
  cxSetResourceStrings(language_index_ >= 0 ? languages_[static_cast<size_t>(language_index_)].texts
                                            : std::map<std::string, std::string>{});
}

void TcxLocalizer::LoadFromFile(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) throw Exception("Cannot open the file " + path + ": " + std::strerror(errno));
  Reader reader;
  const int result = ini_parse_file(file.get(), &OnEntry, &reader);
  if (result != 0) throw Exception("The file " + path + " is not valid (line " + std::to_string(result) + ")");
  languages_.clear();
  for (auto& [name, texts] : reader.languages) languages_.push_back({name, std::move(texts)});
  SetLanguageIndex(language_index_ < 0 ? 0 : language_index_);
}

const std::string& TcxLocalizer::LanguageName(int index) const {
  if (index < 0 || index >= LanguageCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return languages_[static_cast<size_t>(index)].name;
}

void TcxLocalizer::SetLanguageIndex(int index) {
  language_index_ = languages_.empty() ? -1 : std::clamp(index, 0, LanguageCount() - 1);
  Publish();
}

void TcxLocalizer::SetActive(bool active) {
  active_ = active;
  if (active) {
    g_active_localizer = this;
    Publish();
  } else if (g_active_localizer == this) {
    g_active_localizer = nullptr;
    cxClearResourceStrings();
  }
}

std::string TcxLocalizer::GetText(const std::string& id) const {
  if (active_ && language_index_ >= 0) {
    const auto& texts = languages_[static_cast<size_t>(language_index_)].texts;
    if (auto it = texts.find(id); it != texts.end()) return it->second;
  }
  std::string text = cxBuiltInText(id);
  return text.empty() ? id : text;
}

}  // namespace keldo
