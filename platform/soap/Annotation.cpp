// Parsing and building of registry annotations.
#include "platform/soap/Annotation.h"

namespace keldo {

// Walks the pairs left to right, skipping spaces and commas between them and trimming spaces
// around each name. The first name equal to key, case included, gives its value. For [A="x",
// B="y"] and key B, the result is y.
std::string AnnotationValue(std::string_view annotation, std::string_view key) {
  if (annotation.size() < 2 || annotation.front() != '[' || annotation.back() != ']') return {};
  std::string_view rest = annotation.substr(1, annotation.size() - 2);
  while (!rest.empty()) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
    std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view name = rest.substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    rest.remove_prefix(equals + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // A value must be quoted and ends at the next quote, so it cannot hold a quote. An unquoted or
    // unclosed value ends the search with the empty text, even when key comes later.
    if (rest.empty() || rest.front() != '"') return {};
    std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return {};
    if (name == key) return std::string(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
  }
  return {};
}

std::string MakeAnnotation(std::string_view key, std::string_view value, std::string_view key2,
                           std::string_view value2) {
  std::string text;
  auto add = [&](std::string_view k, std::string_view v) {
    // An empty key or value drops the pair. The first kept pair opens the bracket, and a second is
    // joined with ", ".
    if (k.empty() || v.empty()) return;
    text += text.empty() ? "[" : ", ";
    text.append(k).append("=\"").append(v).append("\"");
  };
  add(key, value);
  add(key2, value2);
  if (!text.empty()) text += ']';
  return text;
}

}  // namespace keldo
