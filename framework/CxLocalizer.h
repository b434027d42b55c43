// The localiser of the grid suite's own texts (captions of the grid's empty
// view, group box, footer and confirmations): the texts by id and language,
// read from the installation's translation file "traducaodevexpress.ini".
//
// The file (read whole, as IniFile.h says: lines of any length, a malformed
// line passed over; ';' or '#' starts a comment line):
//   [Portuguese]                       one section per language, in file order;
//   GridNoDataInfo=<Nenhum registro>   id=text; an id the section lacks keeps
//   ...                                its built-in text
//   [English]
//   GridNoDataInfo=<No data to display>
// A language counts once it holds at least one text; a section named twice
// is one language. The languages are numbered from 0 in the order in which
// they first appear.
//
// While active, the localiser fills the grid suite's resource strings
// (platform/ui/cxGrid.h) with the chosen language's texts, so that every
// grid shows them; deactivated or freed, it gives the suite back its
// built-in texts. The localiser activated last is the one in force.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Classes.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

class TcxLocalizer : public TComponent {
  KELDO_CLASS(TcxLocalizer, TComponent)
  explicit TcxLocalizer(TComponent* owner);
  ~TcxLocalizer() override;

  // Replaces the languages with the file's; raises Exception when the file
  // cannot be read or is no regular file (then the languages stay as they
  // were). Opened for reading only; malformed lines are passed over.
  void LoadFromFile(const std::string& path);
  int LanguageCount() const { return static_cast<int>(languages_.size()); }
  const std::string& LanguageName(int index) const;
  // 0-based; clamped to the languages there are (-1 while there are none).
  int LanguageIndex() const { return language_index_; }
  void SetLanguageIndex(int index);
  bool Active() const { return active_; }
  void SetActive(bool active);

  // The text of the id in the chosen language while active; otherwise (and
  // for an id the language lacks) the built-in text, or the id itself.
  std::string GetText(const std::string& id) const;

 private:
  // Puts the chosen language's texts into the suite's table while this
  // localiser is the one in force.
  void Publish() const;
  struct Language {
    std::string name;
    std::map<std::string, std::string> texts;
  };
  std::vector<Language> languages_;
  int language_index_ = -1;
  bool active_ = false;
};

}  // namespace keldo
