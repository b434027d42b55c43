// The language dispatcher and the translation components.
#include "platform/ui/SiLang.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"

namespace keldo {

// The dispatcher keeps raw pointers to its linked translation components in linked_. Each
// component adds itself to that list and removes itself again in SetDispatcher. Free notifications
// clear the pointer on the side that outlives the other.
TsiLangDispatcher::TsiLangDispatcher(TComponent* owner) : TComponent(owner) {}

void TsiLangDispatcher::SetActiveLanguage(int language) {
  active_ = language;
  // The desktop's own dialogs follow the session's language too.
  if (TApplication* app = ApplicationIfAny()) app->SetLanguage(language);
  // The loop runs over a copy, so a component that links or unlinks while its texts are applied
  // cannot invalidate it.
  std::vector<TsiLang*> linked = linked_;
  for (TsiLang* lang : linked) lang->SetActiveLanguage(language);
}

void TsiLangDispatcher::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  // Any removed component is erased, and one that was never linked matches nothing.
  linked_.erase(std::remove(linked_.begin(), linked_.end(), component), linked_.end());
}

TsiLang::TsiLang(TComponent* owner) : TComponent(owner) {}

TsiLang::~TsiLang() { SetDispatcher(nullptr); }

void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher) {
  // Setting the same dispatcher again neither relinks nor reapplies.
  if (dispatcher == dispatcher_) return;
  if (dispatcher_) {
    auto& linked = dispatcher_->linked_;
    linked.erase(std::remove(linked.begin(), linked.end(), this), linked.end());
    dispatcher_->RemoveFreeNotification(this);
  }
  dispatcher_ = dispatcher;
  if (!dispatcher_) return;
  dispatcher_->linked_.push_back(this);
  dispatcher_->FreeNotification(this);
  // SetActiveLanguage applies only when the language differs. Apply then runs anyway, so the texts
  // are written even when the language was already the same.
  SetActiveLanguage(dispatcher_->ActiveLanguage());
  Apply();
}

void TsiLang::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Only the pointer is cleared, because the dying dispatcher's list no longer matters.
  if (operation == opRemove && component == dispatcher_) dispatcher_ = nullptr;
}

void TsiLang::SetActiveLanguage(int language) {
  // The same language is not applied again.
  if (language == active_) return;
  active_ = language;
  Apply();
}

void TsiLang::AddTranslation(const std::string& component, const std::string& property,
                             std::vector<std::string> texts) {
  // Duplicate entries are kept and applied in order, so the last one wins.
  translations_.push_back({{component, property}, std::move(texts)});
}

// A second call for an id replaces its earlier texts.
void TsiLang::AddString(const std::string& id, std::vector<std::string> texts) { strings_[id] = std::move(texts); }

std::string TsiLang::TextFor(const std::vector<std::string>& texts) const {
  // Languages count from 1. With texts {"a","b"}, language 2 gives "b" and language 3 gives "".
  // With {"a",""}, language 2 falls back to "a".
  if (active_ < 1 || active_ > static_cast<int>(texts.size())) return {};
  const std::string& text = texts[static_cast<size_t>(active_ - 1)];
  return text.empty() ? texts.front() : text;
}

std::string TsiLang::GetText(const std::string& id) const {
  auto found = strings_.find(id);
  return found == strings_.end() ? std::string() : TextFor(found->second);
}

std::string TsiLang::GetTextOrDefault(const std::string& id) const {
  auto found = strings_.find(id);
  if (found == strings_.end()) return id;
  std::string text = TextFor(found->second);
  // An unknown id gives the id itself. A known id with no text for the active language gives
  // language 1's text, and an empty text list gives "".
  return text.empty() && !found->second.empty() ? found->second.front() : text;
}

namespace {

// The owner by its design name, also when a second instance of the window
// took the name with a "_1" suffix.
bool NamesOwner(const std::string& name, const TComponent* owner) {
  // Example: the name "FrmX" with the owner "FrmX_12" passes. The prefix matches whatever the
  // case, the next character is '_', and the rest are digits. "FrmX_" fails the length test, and
  // "FrmX_a" fails the digit test.
  if (name.empty() || SameText(name, owner->Name())) return true;
  const std::string& actual = owner->Name();
  if (actual.size() <= name.size() + 1 || !SameText(actual.substr(0, name.size()), name)) return false;
  if (actual[name.size()] != '_') return false;
  return actual.find_first_not_of("0123456789", name.size() + 1) == std::string::npos;
}

}  // namespace

void TsiLang::Apply() {
  TComponent* owner = Owner();
  if (!owner) return;
  for (const auto& [key, texts] : translations_) {
    const auto& [name, property] = key;
    // A language beyond an entry's texts leaves the target's text untouched rather than blanking
    // it with TextFor's empty result.
    if (active_ < 1 || active_ > static_cast<int>(texts.size())) continue;
    // A name that matches no component is skipped without notice.
    TComponent* target = NamesOwner(name, owner) ? owner : owner->FindComponent(name);
    if (target) target->SetTextProperty(property, TextFor(texts));
  }
}

}  // namespace keldo
