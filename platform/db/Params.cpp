// Statement parameters: reading their names from the Oracle text and binding
// their values.
#include "platform/db/Params.h"

#include <fstream>
#include <iterator>

#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

bool IsNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' ||
         u == '#' || u >= 0x80;
}

// Skips a literal, a quoted name or a comment starting at `i`; answers
// whether there was one.
bool SkipNonCode(const std::string& text, size_t& i) {
  const size_t n = text.size();
  const char c = text[i];
  if (c == '\'') {
    for (++i; i < n; ++i) {
      if (text[i] != '\'') continue;
      if (i + 1 < n && text[i + 1] == '\'') {
        ++i;
        continue;
      }
      ++i;
      break;
    }
    return true;
  }
  if (c == '"') {
    const size_t end = text.find('"', i + 1);
    i = end == std::string::npos ? n : end + 1;
    return true;
  }
  if (c == '-' && i + 1 < n && text[i + 1] == '-') {
    const size_t end = text.find('\n', i);
    i = end == std::string::npos ? n : end + 1;
    return true;
  }
  if (c == '/' && i + 1 < n && text[i + 1] == '*') {
    const size_t end = text.find("*/", i + 2);
    i = end == std::string::npos ? n : end + 2;
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ScanParameterNames(const std::string& text) {
  std::vector<std::string> names;
  size_t i = 0;
  while (i < text.size()) {
    if (SkipNonCode(text, i)) continue;
    if (text[i] != ':') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    if (end > i + 1) {
      std::string name = text.substr(i + 1, end - i - 1);
      bool known = false;
      for (const std::string& seen : names) known = known || SameText(seen, name);
      if (!known) names.push_back(std::move(name));
    }
    i = end;  // ":=" and a lone ':' are no parameters
  }
  return names;
}

bool IsOnlyComments(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
      ++i;
      continue;
    }
    if ((c == '-' || c == '/') && SkipNonCode(text, i)) continue;
    return false;
  }
  return true;
}

// TParam.

void TParam::Set(TFieldType type, Variant value) {
  data_type_ = type;
  value_ = std::move(value);
  bound_ = true;
}

void TParam::SetValue(const Variant& value) {
  // As the original: a parameter that has a type keeps it.
  if (data_type_ == ftUnknown) {
    switch (value.Type()) {
      case VarType::Boolean:
        data_type_ = ftBoolean;
        break;
      case VarType::Integer:
        data_type_ = ftInteger;
        break;
      case VarType::Real:
        data_type_ = ftFloat;
        break;
      case VarType::Text:
        data_type_ = ftString;
        break;
      case VarType::DateTime:
        data_type_ = ftDateTime;
        break;
      case VarType::Bytes:
        data_type_ = ftBlob;
        break;
      case VarType::Null:
        break;
    }
  }
  value_ = value;
  bound_ = true;
}

void TParam::Clear() {
  value_ = Variant();
  bound_ = true;
}

void TParam::SetAsDate(TDateTime value) { Set(ftDate, Variant(DateOf(value))); }

void TParam::LoadFromFile(const std::string& path, TFieldType type) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception(CannotOpenFileText(path));
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (type == ftMemo) {
    SetAsMemo(content);
  } else {
    SetAsBlob(Bytes(content.begin(), content.end()));
  }
}

void TParam::BindTo(SqliteStatement& statement, int index) const {
  if (value_.IsNull()) return statement.BindNull(index);
  TFieldType type = data_type_;
  if (type == ftUnknown) {
    switch (value_.Type()) {
      case VarType::Boolean:
        type = ftBoolean;
        break;
      case VarType::Integer:
        type = ftInteger;
        break;
      case VarType::Real:
        type = ftFloat;
        break;
      case VarType::DateTime:
        type = ftDateTime;
        break;
      case VarType::Bytes:
        type = ftBlob;
        break;
      default:
        type = ftString;
        break;
    }
  }
  switch (type) {
    case ftBoolean:
      return statement.BindInteger(index, value_.AsBoolean() ? 1 : 0);
    case ftInteger:
      return statement.BindInteger(index, value_.AsInteger());
    case ftFloat:
      return statement.BindReal(index, value_.AsFloat());
    case ftDate:
    case ftDateTime:
      return statement.BindReal(index, value_.AsDateTime().Days());
    case ftBlob: {
      const Bytes bytes = value_.AsBytes();
      return statement.BindBlob(index, bytes);
    }
    default:
      return statement.BindText(index, value_.AsString());
  }
}

// TParams.

TParam& TParams::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
  return *list_[static_cast<size_t>(index)];
}

TParam* TParams::FindParam(const std::string& name) const {
  for (const auto& param : list_) {
    if (SameText(param->Name(), name)) return param.get();
  }
  return nullptr;
}

TParam& TParams::ParamByName(const std::string& name) const {
  TParam* param = FindParam(name);
  if (!param) throw EDatabaseError("Parameter '" + name + "' not found");
  return *param;
}

void TParams::ParseStatement(const std::string& text) {
  std::vector<std::unique_ptr<TParam>> parsed;
  for (const std::string& name : ScanParameterNames(text)) {
    std::unique_ptr<TParam> param;
    for (auto& old : list_) {
      if (old && SameText(old->Name(), name)) {
        param = std::move(old);
        break;
      }
    }
    if (!param) param = std::make_unique<TParam>(name);
    parsed.push_back(std::move(param));
  }
  list_ = std::move(parsed);
}

}  // namespace keldo
