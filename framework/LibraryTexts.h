// The library's own messages: about its start-up, its settings and the
// files it reads, the host's hand-over and its own connection. Each is in
// one language: the host session's once DBSync has learned it, English
// before any session (as the hand-over's refusals are). What goes wrong
// before the language is known (while the library loads) is kept as a way
// to word it, and worded when it is shown.
#pragma once

#include <functional>
#include <initializer_list>
#include <new>
#include <string>

#include "platform/rtl/Exceptions.h"

namespace keldo {

// Storage that is never destroyed: at the process's end the static
// destructors run before the library's shut-down routine, which still needs
// it. LibraryShutDown empties it.
template <class T>
class NoDestructor {
 public:
  NoDestructor() { new (storage_) T(); }
  T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

// Whether a host's session, and so its language, is known: from DBSync on,
// until LibExit or a new start-up.
bool HostSessionLanguageKnown();
void SetHostSessionLanguageKnown(bool known);

// Runs `words` with the session's texts (SessionText) in the library's
// language, and returns what it wrote.
std::string LibraryWording(const std::function<std::string()>& words);

// SessionText, each "%s" replaced by the next value, in the library's
// language.
std::string LibraryText(const char* portuguese, const char* spanish, const char* english,
                        std::initializer_list<std::string> values = {});

// A failure of the library's own, worded again in the library's language
// whenever it is raised or shown.
class ELibraryError : public Exception {
 public:
  explicit ELibraryError(std::function<std::string()> words);
  // The message in the library's language as it is now.
  std::string Worded() const { return LibraryWording(words_); }
  const std::function<std::string()>& Words() const { return words_; }

 private:
  std::function<std::string()> words_;
};

// A failure the library meets while it loads, for the user to see once
// the language is known: ShowKeptFailures (DBSync, after it set the
// language; a window export before any DBSync) hands each, worded then, to
// the application's exception handling, once.
void KeepUntilShown(const ELibraryError& failure);
void ShowKeptFailures();
void ForgetKeptFailures();

}  // namespace keldo
