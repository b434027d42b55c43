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

// Bytes 0x80 and above count as name characters, so a name may hold UTF-8 letters.
bool IsNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' ||
         u == '#' || u >= 0x80;
}

// Skips a literal, a quoted name or a comment starting at `i`; answers
// whether there was one.
bool SkipNonCode(const std::string& text, size_t& i) {
  // Expects i < text.size(). A single-quoted literal treats a doubled '' as part of the literal;
  // an unterminated literal, quoted name or block comment runs to the end of the text; a line
  // comment ends after its newline.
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

// Names come back in order of first appearance, duplicates ignoring case dropped: "select :a, :A,
// :b" gives a and b. Colons inside literals, quoted names and comments are skipped by SkipNonCode.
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

// Whitespace and ';' are skipped, as are comments opened by '-' or '/'; any other character, or a
// '-' or '/' that opens no comment, answers false. An empty text answers true.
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
  // An explicit type replaces whatever type the parameter had, unlike SetValue.
  data_type_ = type;
  value_ = std::move(value);
  bound_ = true;
}

namespace {

// The data type a value of no declared type binds as.
TFieldType TypeOfValue(VarType type) {
  switch (type) {
    case VarType::Null:
      return ftUnknown;
    case VarType::Boolean:
      return ftBoolean;
    case VarType::Integer:
      return ftInteger;
    case VarType::Real:
      return ftFloat;
    case VarType::DateTime:
      return ftDateTime;
    case VarType::Bytes:
      return ftBlob;
    case VarType::Text:
      break;
  }
  return ftString;
}

}  // namespace

// The first value sets the type and later values keep it: after SetValue(5), a later text "7"
// binds through AsInteger.
void TParam::SetValue(const Variant& value) {
  // As the original: a parameter that has a type keeps it.
  if (data_type_ == ftUnknown) data_type_ = TypeOfValue(value.Type());
  value_ = value;
  bound_ = true;
}

// The type is kept and the parameter counts as bound, so NULL is bound rather than the parameter
// being left unset.
void TParam::Clear() {
  value_ = Variant();
  bound_ = true;
}

// DateOf keeps only the date part of the value.
void TParam::SetAsDate(TDateTime value) { Set(ftDate, Variant(DateOf(value))); }

// Only ftMemo loads the content as text; any other type loads it as a blob.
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

// A parameter without a type binds by the kind of its value at bind time.
void TParam::BindTo(SqliteStatement& statement, int index) const {
  BindTypedValue(statement, index, data_type_ == ftUnknown ? TypeOfValue(value_.Type()) : data_type_, value_);
}

// Null binds NULL whatever the type; booleans bind as 0 or 1, dates as a real day count, and any
// type not listed (string, memo, unknown) binds as text.
void BindTypedValue(SqliteStatement& statement, int index, TFieldType type, const Variant& value) {
  if (value.IsNull()) return statement.BindNull(index);
  switch (type) {
    case ftBoolean:
      return statement.BindInteger(index, value.AsBoolean() ? 1 : 0);
    case ftInteger:
      return statement.BindInteger(index, value.AsInteger());
    case ftFloat:
      return statement.BindReal(index, value.AsFloat());
    case ftDate:
    case ftDateTime:
      return statement.BindReal(index, value.AsDateTime().Days());
    case ftBlob: {
      const Bytes bytes = value.AsBytes();
      return statement.BindBlob(index, bytes);
    }
    default:
      return statement.BindText(index, value.AsString());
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

// The list is rebuilt in the new text's order; a parameter whose name (ignoring case) appears
// again is moved over with its value and type, and those not in the new text are destroyed with
// the old list. The null check skips entries already moved out.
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
