// The texts that the platform layers show a user, in the session's
// language: 1 Portuguese (the default), 2 Spanish, 3 English. The window
// model's application keeps the language here as its localisation
// dispatcher sets it, so every layer below the windows (conversions, the
// dataset, the report's files) words its messages the same way.
#pragma once

#include <initializer_list>
#include <string>

namespace keldo {

int SessionLanguage();
void SetSessionLanguage(int language);

// The text of the session's language; a language outside the three takes
// the Portuguese one.
std::string SessionText(const char* portuguese, const char* spanish, const char* english);

// SessionText with each "%s", in turn, replaced by the next value.
std::string SessionText(const char* portuguese, const char* spanish, const char* english,
                        std::initializer_list<std::string> values);

// The messages more than one layer raises.
std::string InvalidIntegerText(const std::string& text);  // "'b' is not a valid integer value"
std::string CannotOpenFileText(const std::string& path);
std::string CannotCreateFileText(const std::string& path);
std::string CannotWriteFileText(const std::string& path);
std::string ReadOnlyDataSetText();
std::string CannotFocusText();  // "Cannot focus a disabled or invisible window"

// Why a system call failed (an errno value), in the session's language for
// the reasons a user meets with files and folders, else the system's text.
std::string SystemErrorText(int error);

}  // namespace keldo
