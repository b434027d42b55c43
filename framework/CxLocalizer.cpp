// The grid suite's localiser and its translation file.
#include "framework/CxLocalizer.h"

#include <algorithm>
#include <unordered_map>

#include "framework/IniFile.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {

namespace {

// The localiser whose texts are in the suite's table. Each SetActive(true) overwrites it, so the
// last one activated wins. Only the one in force clears it.
TcxLocalizer* g_active_localizer = nullptr;

}  // namespace

TcxLocalizer::TcxLocalizer(TComponent* owner) : TComponent(owner) {}

TcxLocalizer::~TcxLocalizer() { SetActive(false); }

// Does nothing unless this localiser is in force. With no language chosen it publishes an empty
// table.
void TcxLocalizer::Publish() const {
  if (g_active_localizer != this) return;
  cxSetResourceStrings(language_index_ >= 0 ? languages_[static_cast<size_t>(language_index_)].texts
                                            : std::map<std::string, std::string>{});
}

// The file text is read whole and kept alive for the parse, since the map keys are views into it.
// The new languages are built apart and only swapped in at the end, so a read failure keeps the
// old ones. A section is added only with its first entry, so an empty section never counts as a
// language.
void TcxLocalizer::LoadFromFile(const std::string& path) {
  const std::string text = ReadRegularFile(path);
  std::vector<Language> languages;
  std::unordered_map<std::string_view, size_t> by_name;  // views into `text`
  // About one language per line that opens a section: room for them at once,
  // so that a large file is not rehashed over and over.
  const size_t sections = static_cast<size_t>(std::count(text.begin(), text.end(), '['));
  // Counts every '[' in the file, including any inside values, so this can only over-reserve.
  by_name.reserve(sections);
  languages.reserve(sections);
  std::string_view last_section;
  size_t last = 0;
  ParseIni(text, {[&](std::string_view section, std::string_view name, std::string_view value, int) {
                    if (section.empty()) return;  // before the first language
                    // The entries of a section come together: look it up once.
                    if (section.data() != last_section.data() || section.size() != last_section.size()) {
                      auto [it, added] = by_name.try_emplace(section, languages.size());
                      if (added) languages.push_back({std::string(section), {}});
                      last_section = section;
                      last = it->second;
                    }
                    // A repeated id within one language keeps its last value.
                    languages[last].texts.insert_or_assign(std::string(name), std::string(value));
                  },
                  nullptr});
  languages_ = std::move(languages);
  // Keeps the current choice, clamped to the new count; a first load chooses language 0.
  SetLanguageIndex(language_index_ < 0 ? 0 : language_index_);
}

const std::string& TcxLocalizer::LanguageName(int index) const {
  if (index < 0 || index >= LanguageCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return languages_[static_cast<size_t>(index)].name;
}

void TcxLocalizer::SetLanguageIndex(int index) {
  // Example: index 3 with two languages becomes 1, and index -2 becomes 0. With no languages the
  // index is -1.
  language_index_ = languages_.empty() ? -1 : std::clamp(index, 0, LanguageCount() - 1);
  Publish();
}

// Deactivating a localiser that is not in force only clears its own flag and leaves the table
// alone.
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

// Tries the chosen language first, then the suite's built-in text, and finally returns the id
// unchanged.
std::string TcxLocalizer::GetText(const std::string& id) const {
  if (active_ && language_index_ >= 0) {
    const auto& texts = languages_[static_cast<size_t>(language_index_)].texts;
    if (auto it = texts.find(id); it != texts.end()) return it->second;
  }
  std::string text = cxBuiltInText(id);
  return text.empty() ? id : text;
}

}  // namespace keldo
