// The language of the library's own messages.
#include "framework/LibraryTexts.h"

#include <utility>
#include <vector>

#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Forms.h"

namespace keldo {

namespace {

// State built on first use: the library's start-up runs before the static
// initialisers of the linked archives.
bool& Known() {
  static bool known = false;
  return known;
}

// Never destroyed: the shut-down routine empties it after the static
// destructors ran.
std::vector<std::function<std::string()>>& Kept() {
  static NoDestructor<std::vector<std::function<std::string()>>> kept;
  return kept.get();
}

constexpr int kEnglish = 3;

}  // namespace

bool HostSessionLanguageKnown() { return Known(); }

void SetHostSessionLanguageKnown(bool known) { Known() = known; }

std::string LibraryWording(const std::function<std::string()>& words) {
  if (Known()) return words();
  // Before any session: English, whatever language the session's texts
  // have meanwhile.
  struct Restore {
    int language = SessionLanguage();
    ~Restore() { SetSessionLanguage(language); }
  } restore;
  SetSessionLanguage(kEnglish);
  return words();
}

std::string LibraryText(const char* portuguese, const char* spanish, const char* english,
                        std::initializer_list<std::string> values) {
  return LibraryWording([&] { return SessionText(portuguese, spanish, english, values); });
}

ELibraryError::ELibraryError(std::function<std::string()> words)
    : Exception(LibraryWording(words)), words_(std::move(words)) {}

void KeepUntilShown(const ELibraryError& failure) { Kept().push_back(failure.Words()); }

void ShowKeptFailures() {
  std::vector<std::function<std::string()>> kept;
  kept.swap(Kept());
  for (const auto& words : kept) {
    Application().RunInput(nullptr, [&] { throw ELibraryError(words); });
  }
}

void ForgetKeptFailures() { std::vector<std::function<std::string()>>().swap(Kept()); }

}  // namespace keldo
