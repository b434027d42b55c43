// A list of lines: statement texts, parameter lists (NAME=VALUE), captions.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace keldo {

class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  // EListError "List index out of bounds (<n>)" out of range, as Names, Insert and Delete.
  const std::string& operator[](int index) const;
  std::string& operator[](int index);

  // Lines joined with CR LF, each one ended by it (as the original's Text).
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(const std::string& text);

  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Clear() { lines_.clear(); }
  int IndexOf(const std::string& line) const;  // ignoring a-z case, -1 when absent

  // NAME=VALUE lines; names compare ignoring a-z case.
  std::string Values(const std::string& name) const;  // empty when the name is absent
  // Replaces the line of the name or adds one; an empty value removes the line.
  void SetValue(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;
  std::string Names(int index) const;  // empty for a line without '='
  std::string ValueFromIndex(int index) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool operator==(const TStringList&) const = default;

 private:
  std::vector<std::string> lines_;
};

}  // namespace keldo
