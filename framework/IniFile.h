// The INI files of the installation (the grid localiser's translation file,
// the plug-in settings), read as the desktop class library's in-memory INI
// file reads them: the whole file at once, lines of any length.
//
//   ; comment          a line starting with ';' or '#'
//   [Section]          a section; entries before the first one have none
//   name = value       an entry; name and value without the spaces around
//                      them, the value kept as it stands after the first '='
//
// Names are handed on as written and every entry in file order: matching
// them without regard to case, and taking the first of a name given twice,
// as the desktop library does, is the caller's (PluginSettings.h).
// Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is skipped.
// Any other line (no '=', an empty name, a '[' without its ']') is
// malformed: the reader reports its number and goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace keldo {

struct IniHandler {
  // An entry and its 1-based line number.
  std::function<void(std::string_view section, std::string_view name, std::string_view value, int line)> entry;
  // 1-based line number of a malformed line; nullptr passes over them.
  std::function<void(int line)> malformed;
  // A section's line (also of a section named again); nullptr passes over
  // them.
  std::function<void(std::string_view section, int line)> section = nullptr;
};

// Walks the text line by line, in order.
void ParseIni(std::string_view text, const IniHandler& handler);

// The whole contents of a regular file, opened for reading only. Raises
// ELibraryError (LibraryTexts.h) naming the file when it cannot be opened or
// read, or is no regular file: a FIFO, a device or a folder is refused at
// once, never waited on.
std::string ReadRegularFile(const std::string& path);

}  // namespace keldo
