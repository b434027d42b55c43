// Localisation: a dispatcher holds the active language of the whole
// library (1 Portuguese, 2 Spanish, 3 English); each translated window owns
// a translation component that holds, per language, the texts of the
// window's components (by component name and property) and its message
// strings, and applies them whenever the dispatcher's language changes.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Classes.h"

namespace keldo {

class TsiLang;

class TsiLangDispatcher : public TComponent {
  KELDO_CLASS(TsiLangDispatcher, TComponent)
  explicit TsiLangDispatcher(TComponent* owner);

  // Language names in number order: the first is language 1.
  void SetLanguageNames(std::vector<std::string> names) { names_ = std::move(names); }
  const std::vector<std::string>& LanguageNames() const { return names_; }
  int NumOfLanguages() const { return static_cast<int>(names_.size()); }
  int ActiveLanguage() const { return active_; }
  // Every linked translation component follows, and so does the
  // application's language (the desktop's own dialogs). A number outside
  // the languages is kept; translations then leave the texts as they are.
  void SetActiveLanguage(int language);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TsiLang;
  std::vector<std::string> names_{"Portuguese", "Spanish", "English"};
  int active_ = 1;
  std::vector<TsiLang*> linked_;
};

class TsiLang : public TComponent {
  KELDO_CLASS(TsiLang, TComponent)
  // The owner is the window whose components it translates.
  explicit TsiLang(TComponent* owner);
  ~TsiLang() override;

  TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
  // Links to the dispatcher, takes over its language and applies it.
  void SetDispatcher(TsiLangDispatcher* dispatcher);
  int ActiveLanguage() const { return active_; }
  void SetActiveLanguage(int language);

  // A text property ("Caption", "Hint", "Text") of a component of the owner,
  // one text per language from language 1. An empty component name, or the
  // owner's own name, is the owner (a window's caption).
  void AddTranslation(const std::string& component, const std::string& property,
                      std::vector<std::string> texts);
  // A message string ("IDS_0"), one text per language.
  void AddString(const std::string& id, std::vector<std::string> texts);
  // The string in the active language; empty when the id is unknown.
  std::string GetText(const std::string& id) const;
  // The same, falling back to language 1's text, and to the id itself when
  // the id is unknown.
  std::string GetTextOrDefault(const std::string& id) const;

  // Writes the active language's texts into the owner's components; a text
  // left empty for a language takes language 1's.
  void Apply();
  void Loaded() override { Apply(); }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string TextFor(const std::vector<std::string>& texts) const;
  TsiLangDispatcher* dispatcher_ = nullptr;
  int active_ = 1;
  std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::string>>> translations_;
  std::map<std::string, std::vector<std::string>> strings_;
};

// The variant of the translation component that the windows of these
// libraries use; the same behaviour.
class TsiLangLinked : public TsiLang {
  KELDO_CLASS(TsiLangLinked, TsiLang)
  using TsiLang::TsiLang;
};

}  // namespace keldo
