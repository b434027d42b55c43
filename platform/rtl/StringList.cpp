// Lines of text with the original's list rules: indexes are checked, lines
// compare ignoring a-z case, NAME=VALUE lines split at the first '='.
#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// Every index check ends here, so all out-of-range reports carry the same EListError text with the
// offending index.
[[noreturn]] void index_error(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

const std::string& TStringList::operator[](int index) const {
  if (index < 0 || index >= Count()) index_error(index);
  return lines_[static_cast<std::size_t>(index)];
}

std::string& TStringList::operator[](int index) {
  if (index < 0 || index >= Count()) index_error(index);
  return lines_[static_cast<std::size_t>(index)];
}

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    // {"a", "b"} gives "a\r\nb\r\n"; an empty list gives an empty text.
    text += "\r\n";
  }
  return text;
}

void TStringList::SetText(const std::string& text) {
  lines_.clear();
  std::size_t i = 0;
  // CR LF counts as one break because a CR is skipped first and then an LF; a lone CR or LF also
  // ends a line. "a\r\n\r\nb" gives "a", "", "b". The loop stops at the text's end, so an empty
  // text leaves the list empty.
  while (i < text.size()) {
    std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string::npos) end = text.size();
    lines_.push_back(text.substr(i, end - i));
    i = end;
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
  }
}

int TStringList::Add(const std::string& line) {
  lines_.push_back(line);
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& line) {
  // An index equal to Count is allowed and appends.
  if (index < 0 || index > Count()) index_error(index);
  lines_.insert(lines_.begin() + index, line);
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) index_error(index);
  lines_.erase(lines_.begin() + index);
}

int TStringList::IndexOf(const std::string& line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(lines_[static_cast<std::size_t>(i)], line)) return i;
  return -1;
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = lines_[static_cast<std::size_t>(i)];
    // Only the first '=' splits, so a name never holds '=' but a value may. A line without '='
    // never matches, even when the whole line equals the name.
    std::size_t separator = line.find('=');
    if (separator != std::string::npos && SameText(line.substr(0, separator), name)) return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
  int index = IndexOfName(name);
  // Values returns an empty text both for a deleted name and for an absent one.
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  // A new line is appended empty and then filled by the assignment below. An existing line is
  // rewritten with the name as passed now, so its case follows the latest caller.
  if (index < 0) index = Add(std::string());
  (*this)[index] = name + "=" + value;
}

std::string TStringList::Names(int index) const {
  // Goes through the checked operator[], so a bad index throws EListError.
  const std::string& line = (*this)[index];
  std::size_t separator = line.find('=');
  return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& line = (*this)[index];
  std::size_t separator = line.find('=');
  return separator == std::string::npos ? std::string() : line.substr(separator + 1);
}

}  // namespace keldo
