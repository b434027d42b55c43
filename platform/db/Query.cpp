// Queries: statements run through the driver, rows fetched as navigation
// reaches them, changes written through the update object.
#include "platform/db/Query.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/db/Database.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

struct ColumnType {
  TFieldType type;
  int size;
};

// The field class a column gets, from its declared type in Oracle's words,
// or for an expression from the kind of its first value: numbers come as
// reals, as the Oracle driver gives NUMBER expressions. Asked again on every
// open, so it reads the text in place.
ColumnType ColumnTypeOf(std::string_view declared, ColumnKind first_value) {
  const std::string_view decl = TrimView(declared);
  const size_t paren = decl.find('(');
  const std::string_view word = TrimView(decl.substr(0, paren));
  int precision = -1, scale = -1;
  if (paren != std::string_view::npos) {
    size_t i = paren + 1;
    auto number = [&]() {
      while (i < decl.size() && decl[i] == ' ') ++i;
      int value = -1;
      while (i < decl.size() && std::isdigit(static_cast<unsigned char>(decl[i]))) {
        value = (value < 0 ? 0 : value * 10) + (decl[i] - '0');
        if (value > 1000000) value = 1000000;
        ++i;
      }
      return value;
    };
    precision = number();
    while (i < decl.size() && decl[i] != ',' && decl[i] != ')') ++i;
    if (i < decl.size() && decl[i] == ',') {
      ++i;
      scale = number();
    }
  }
  auto is = [&](std::initializer_list<const char*> words) {
    for (const char* w : words) {
      if (SameText(word, w)) return true;
    }
    return false;
  };
  if (is({"VARCHAR2", "VARCHAR", "NVARCHAR2", "NVARCHAR", "CHAR", "NCHAR", "CHARACTER", "TEXT", "STRING"})) {
    return {ftString, precision > 0 ? precision : 0};
  }
  if (is({"NUMBER", "NUMERIC", "DECIMAL"})) {
    if (precision > 0 && precision <= 9 && scale <= 0) return {ftInteger, 0};
    return {ftFloat, 0};
  }
  if (is({"INTEGER", "INT", "SMALLINT", "BIGINT"})) return {ftInteger, 0};
  if (is({"FLOAT", "REAL", "DOUBLE", "DOUBLE PRECISION", "BINARY_FLOAT", "BINARY_DOUBLE"})) return {ftFloat, 0};
  if (is({"DATE", "DATETIME", "TIMESTAMP"})) return {ftDateTime, 0};
  if (is({"BLOB", "RAW", "LONG RAW", "BFILE"})) return {ftBlob, 0};
  if (is({"CLOB", "NCLOB", "LONG"})) return {ftMemo, 0};
  switch (first_value) {
    case ColumnKind::Integer:
    case ColumnKind::Real:
      return {ftFloat, 0};
    case ColumnKind::Blob:
      return {ftBlob, 0};
    default:
      return {ftString, 0};
  }
}

// The statement's first word, after blanks and comments, in upper case.
std::string FirstKeyword(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
      const size_t end = text.find('\n', i);
      i = end == std::string::npos ? text.size() : end + 1;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  size_t end = i;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  return UpperCase(text.substr(i, end - i));
}

void BindFieldValue(SqliteStatement& statement, int index, const TField& field, const Variant& value) {
  if (value.IsNull()) return statement.BindNull(index);
  switch (field.DataType()) {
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

}  // namespace

// Statement lines.

const std::string& TSQLStrings::Text() const {
  if (!text_valid_) {
    text_ = lines_.Text();
    text_valid_ = true;
  }
  return text_;
}

void TSQLStrings::Changed() {
  text_valid_ = false;
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  pending_ = false;
  if (changed_) changed_();
}

void TSQLStrings::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && pending_) Changed();
}

int TSQLStrings::Add(const std::string& line) {
  const int index = lines_.Add(line);
  Changed();
  return index;
}

void TSQLStrings::Insert(int index, const std::string& line) {
  lines_.Insert(index, line);
  Changed();
}

void TSQLStrings::Delete(int index) {
  lines_.Delete(index);
  Changed();
}

void TSQLStrings::Set(int index, const std::string& line) {
  lines_[index] = line;
  Changed();
}

void TSQLStrings::Clear() {
  lines_.Clear();
  Changed();
}

void TSQLStrings::SetText(const std::string& text) {
  lines_.SetText(text);
  Changed();
}

void TSQLStrings::Assign(const TStringList& lines) {
  lines_ = lines;
  Changed();
}

// Update object.

const TStringList& TUpdateSQL::SQL(TUpdateKind kind) const {
  return kind == ukInsert ? insert_sql_ : kind == ukDelete ? delete_sql_ : modify_sql_;
}

TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
  return kind == ukInsert ? insert_sql_ : kind == ukDelete ? delete_sql_ : modify_sql_;
}

// Query.

TQuery::TQuery() : sql_([this] { SqlChanged(); }) {}

TQuery::~TQuery() {
  CloseQuietly();
  if (update_object_ && update_object_->dataset_ == this) update_object_->dataset_ = nullptr;
}

void TQuery::SqlChanged() {
  Close();
  params_.ParseStatement(sql_.Text());
}

void TQuery::SetDatabaseName(std::string name) {
  CheckInactive();
  database_name_ = std::move(name);
}

TDatabase* TQuery::Database() const { return TDatabase::FindDatabase(database_name_); }

TParam& TQuery::ParamByName(const std::string& name) const {
  TParam* param = params_.FindParam(name);
  if (!param) Fail("Parameter '" + name + "' not found");
  return *param;
}

void TQuery::SetUpdateObject(TUpdateSQL* update_object) {
  if (update_object_ && update_object_->dataset_ == this) update_object_->dataset_ = nullptr;
  update_object_ = update_object;
  if (update_object_) update_object_->dataset_ = this;
}

bool TQuery::CanModify() const { return CachedUpdates() || update_object_ != nullptr; }

TDatabase& TQuery::ResolveDatabase() {
  TDatabase* database = Database();
  if (!database) Fail("Unknown database: '" + database_name_ + "'");
  if (!database->Connected()) database->Open();
  return *database;
}

std::unique_ptr<SqliteStatement> TQuery::PrepareStatement(TDatabase& database, const std::string& text) {
  if (TrimView(text).empty()) Fail("No SQL statement available");
  return database.Connection().Prepare(text);
}

void TQuery::BindParams(SqliteStatement& statement, bool as_opened, std::string_view own_prefix) const {
  const auto& names = statement.ParameterNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (!own_prefix.empty() && std::string_view(names[i]).starts_with(own_prefix)) continue;
    const TParam* param = nullptr;
    if (as_opened) {
      for (const TParam& opened : opened_params_) {
        if (SameText(opened.Name(), names[i])) param = &opened;
      }
    } else {
      param = params_.FindParam(names[i]);
    }
    if (!param || !param->Bound()) Fail("No value for parameter '" + (param ? param->Name() : names[i]) + "'");
    param->BindTo(statement, static_cast<int>(i));
  }
}

void TQuery::Prepare() {
  TDatabase& database = ResolveDatabase();
  PrepareStatement(database, sql_.Text());
}

void TQuery::ExecSQL() {
  CheckInactive();
  TDatabase& database = ResolveDatabase();
  auto statement = PrepareStatement(database, sql_.Text());
  BindParams(*statement);
  database.EndReads();
  while (statement->Step()) {
  }
  rows_affected_ = statement->Changes();
}

void TQuery::OpenCursor() {
  rows_read_ = 0;
  read_ended_ = resumed_ = row_values_read_ = keyed_ = paused_since_keys_ = false;
  by_keys_ = ByKeys::Unknown;
  given_.clear();
  place_ = nullptr;
  identity_columns_.clear();
  rest_keys_ = {};
  rest_next_ = 0;
  batch_text_.clear();
  seek_ = Seek::Unknown;
  seek_columns_.clear();
  seek_place_.clear();
  given_by_identity_.clear();
  TDatabase& database = ResolveDatabase();
  auto statement = PrepareStatement(database, sql_.Text());
  // A statement without a result set would run its changes on Open.
  if (statement->ColumnCount() == 0) Fail("Error creating cursor handle");
  BindParams(*statement);
  // A statement run again later runs with these values, as one reset
  // between rows keeps them, whatever the parameters hold by then.
  opened_params_.clear();
  for (int i = 0; i < params_.Count(); ++i) opened_params_.push_back(params_[i]);
  open_stamp_ = database.Connection().ChangeStamp();
  const bool has_row = statement->Step();
  for (int c = 0; c < statement->ColumnCount(); ++c) {
    const ColumnType type =
        ColumnTypeOf(statement->ColumnDeclType(c), has_row ? statement->ColumnKindOf(c) : ColumnKind::Null);
    DefineColumn(statement->ColumnName(c), type.type, type.size);
  }
  cursor_ = std::move(statement);
  open_database_ = &database;
  database.AttachDataSet(this);
  if (has_row) {
    AddFetchedRow();
    ReadAhead();
  } else {
    cursor_.reset();
  }
}

// A statement not read to its end keeps its read transaction open, and with
// it the snapshot every later statement on the connection sees, for as long
// as the query stays open. What costs (almost) nothing to read is read ahead
// so that small results end at once and an idle window holds none: the next
// row (a single-row result ends there), and the rows a sort has computed
// already (combo lists), up to a bound. Large results stream as before.
void TQuery::ReadAhead() {
  constexpr int kSortedRows = 100;
  const int rows = cursor_->RowsComputed() ? kSortedRows : 1;
  for (int k = 0; k < rows && StepCursor(); ++k) AddFetchedRow(true);
}

// The next row of the cursor; at the end, or on a failure, the cursor goes.
bool TQuery::StepCursor() {
  if (!cursor_) return false;
  bool has_row;
  try {
    if (read_ended_) ResumeRead();
    has_row = StepToUngivenRow();
  } catch (...) {
    cursor_.reset();
    read_ended_ = resumed_ = false;
    throw;
  }
  if (!has_row) {
    cursor_.reset();
    resumed_ = false;
    unmatched_ = {};
  }
  return has_row;
}

// The cursor's next row that the dataset does not hold yet: in a resumed
// read, the rows given before are passed over, each once.
bool TQuery::StepToUngivenRow() {
  row_values_read_ = false;
  while (cursor_->Step()) {
    if (!resumed_) return true;
    if (!ReadCursorRow()) return true;
    if (!MatchesUnmatchedRow()) {
      row_values_read_ = true;
      return true;
    }
  }
  return false;
}

// A large result left half read holds its snapshot of the file for as long
// as the query is open: the connection cannot write on from it once another
// program committed, and no program's checkpoint can copy the WAL back past
// it. Between user actions the read is ended instead (the window model asks
// for it whenever the program waits for the user) and the statement is
// reset; the rows read so far stay, and the next row comes from the
// statement run again.
void TQuery::EndRead() {
  if (keyed_) paused_since_keys_ = true;
  if (seek_ == Seek::Yes) {
    // The rest is found again from the last row given.
    if (cursor_) read_ended_ = true;
    cursor_.reset();
    return;
  }
  if (!cursor_ || read_ended_) return;
  // A statement that draws sequence values would draw new ones for every row
  // it ran over again: its rest is read now instead.
  if (cursor_->SqliteText().find("ORA_NEXTVAL(") != std::string::npos) {
    while (StepCursor()) AddFetchedRow(true);
    return;
  }
  // A sorted result has all its rows at hand: the rest's keys are read off
  // the sort now, so that no later screen sorts it again.
  if (!resumed_ && cursor_->RowsComputed() && KeysCanServe()) {
    bool keyed = false;
    try {
      keyed = ReadRestKeys(*cursor_, identity_columns_);
    } catch (const EDatabaseError&) {
      // Met again, and raised, when the rest is read the other way.
    }
    if (keyed) {
      cursor_.reset();
      keyed_ = paused_since_keys_ = true;
      keys_stamp_ = open_stamp_;
      return;
    }
    by_keys_ = ByKeys::No;
    cursor_->Reset();
    read_ended_ = true;
    return;
  }
  // A result that ends here needs no second run.
  bool more = true;
  try {
    more = StepToUngivenRow();
  } catch (const EDatabaseError&) {
    // Met again, and raised, when the rest is read.
  }
  resumed_ = false;
  unmatched_ = {};
  if (!more) {
    cursor_.reset();
    return;
  }
  cursor_->Reset();
  read_ended_ = true;
  if (seek_ == Seek::Unknown) DecideSeek();
}

// The statement runs again from its first row, and every row the dataset
// holds already is passed over where the new result has it: so each row of
// the result is given once, none left out and none twice, whatever another
// program inserted, deleted or changed before or after the place in
// between. Rows are told apart by their identity, which needs no order:
// a row another program moved across the place by a change is still the
// row given before, and one it added before the place comes next.
void TQuery::ResumeRead() {
  read_ended_ = false;
  if (identity_columns_.empty()) FindIdentityColumns();
  size_t slots = 16;
  while (slots < given_.size() * 2) slots *= 2;
  unmatched_.assign(slots, 0);
  for (size_t k = 0; k < given_.size(); ++k) AddUnmatched(static_cast<uint32_t>(k));
  resumed_ = true;
}

// The columns that tell the rows apart: the primary key of the first table
// (in the order of the columns) whose whole key the result shows as plain
// columns, so that a lookup joined to the row (its material's key) is no
// part of it; when there is no such table (expressions, tables without a
// key), every column, so that only a row whose values another program
// changed can come again, with its new values. Rows of one identity (a
// table joined to several rows of another) are passed over as many times
// as they were given.
void TQuery::FindIdentityColumns() {
  identity_columns_ = cursor_->KeyColumns();
  if (!identity_columns_.empty()) return;
  for (int c = 0; c < ColumnCount(); ++c) identity_columns_.push_back(c);
}

namespace {

uint64_t MixCell(uint64_t hash, int kind, int64_t integer, double real, std::string_view bytes) {
  // A whole real is the integer it equals (a row the program wrote holds
  // the number as its field's kind, the database as it stores it).
  if (kind == static_cast<int>(ColumnKind::Real) && real == std::floor(real) && std::fabs(real) < 0x1p53) {
    kind = static_cast<int>(ColumnKind::Integer);
    integer = static_cast<int64_t>(real);
  }
  uint64_t value = static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ull;
  switch (kind) {
    case static_cast<int>(ColumnKind::Integer):
      value ^= static_cast<uint64_t>(integer);
      break;
    case static_cast<int>(ColumnKind::Real): {
      const double r = real == 0 ? 0.0 : real;  // -0 is 0
      uint64_t bits;
      std::memcpy(&bits, &r, sizeof bits);
      value ^= bits;
      break;
    }
    case static_cast<int>(ColumnKind::Text):
    case static_cast<int>(ColumnKind::Blob):
      value ^= std::hash<std::string_view>{}(bytes);
      break;
    default:
      break;
  }
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

uint64_t TQuery::IdentityHash(const unsigned char* packed) const {
  uint64_t hash = 0;
  for (int c : identity_columns_) {
    const db_detail::Cell cell = db_detail::ReadCell(packed, ColumnCount(), c);
    hash = MixCell(hash, static_cast<int>(cell.kind), cell.integer, cell.real, cell.bytes);
  }
  return hash;
}

uint64_t TQuery::IdentityHashOfCursorRow() const {
  uint64_t hash = 0;
  for (int c : identity_columns_) {
    const ColumnValue& value = row_values_[static_cast<size_t>(c)];
    hash = MixCell(hash, static_cast<int>(value.kind), value.integer, value.real, value.Text());
  }
  return hash;
}

void TQuery::AddUnmatched(uint32_t given) {
  const size_t mask = unmatched_.size() - 1;
  for (size_t slot = IdentityHash(given_[given]) & mask;; slot = (slot + 1) & mask) {
    if (unmatched_[slot] == 0) {
      unmatched_[slot] = given + 1;
      return;
    }
  }
}

// Whether the cursor's row (in row_values_) is a given row not met again
// yet in this run; it counts as met from now on.
bool TQuery::MatchesUnmatchedRow() {
  const size_t mask = unmatched_.size() - 1;
  for (size_t slot = IdentityHashOfCursorRow() & mask; unmatched_[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t entry = unmatched_[slot];
    if (entry == kMet || !SameRow(given_[entry - 1], identity_columns_)) continue;
    unmatched_[slot] = kMet;
    return true;
  }
  return false;
}

// The cursor's row into row_values_; false when it has other columns than
// the rows read.
bool TQuery::ReadCursorRow() {
  if (cursor_->ColumnCount() != ColumnCount()) return false;
  row_values_.resize(static_cast<size_t>(ColumnCount()));
  cursor_->ReadRow(row_values_);
  return true;
}

// Whether the row in row_values_ holds the values of a packed row in
// `columns`.
bool TQuery::SameRow(const unsigned char* packed, std::span<const int> columns) const {
  const int count = ColumnCount();
  for (int c : columns) {
    const ColumnValue& value = row_values_[static_cast<size_t>(c)];
    const db_detail::Cell kept = db_detail::ReadCell(packed, count, c);
    const bool numbers = (value.kind == ColumnKind::Integer || value.kind == ColumnKind::Real) &&
                         (kept.kind == db_detail::CellKind::Integer || kept.kind == db_detail::CellKind::Real);
    if (numbers && static_cast<int>(value.kind) != static_cast<int>(kept.kind)) {
      const double a = value.kind == ColumnKind::Integer ? static_cast<double>(value.integer) : value.real;
      const double b = kept.kind == db_detail::CellKind::Integer ? static_cast<double>(kept.integer) : kept.real;
      if (a != b) return false;
      continue;
    }
    if (static_cast<int>(value.kind) != static_cast<int>(kept.kind)) return false;
    switch (value.kind) {
      case ColumnKind::Integer:
        if (value.integer != kept.integer) return false;
        break;
      case ColumnKind::Real:
        if (value.real != kept.real) return false;
        break;
      case ColumnKind::Text:
      case ColumnKind::Blob:
        if (value.Text() != kept.bytes) return false;
        break;
      case ColumnKind::Null:
        break;
    }
  }
  return true;
}

// Each resumption runs the statement again up to its place. Reading ahead
// as many rows again as it held puts the next resumption that much further
// on, so that what resuming costs stays in proportion to the rows read; a
// sorted result, which running again sorted whole, is read to its end.
void TQuery::ReadAheadAfterResuming() {
  const int64_t rows = cursor_ && cursor_->RowsComputed() ? INT64_MAX : rows_read_;
  for (int64_t k = 0; k < rows && StepCursor(); ++k) AddFetchedRow(true);
}

namespace {

// The parameters of a batch's keys: KELDO_ROW_KEY_<row>_<column>.
constexpr std::string_view kKeyParam = "KELDO_ROW_KEY_";
constexpr int kKeyBatch = 64;

void PutVarint(std::vector<unsigned char>& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<unsigned char>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<unsigned char>(value));
}

uint64_t GetVarint(const unsigned char*& p) {
  uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char byte = *p++;
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return value;
  }
}

// A key value in a few bytes: its kind, then an integer as a varint of its
// zigzag, a real as is, a text or blob by its length.
void PutKeyCell(std::vector<unsigned char>& out, const ColumnValue& value) {
  out.push_back(static_cast<unsigned char>(value.kind));
  switch (value.kind) {
    case ColumnKind::Integer:
      PutVarint(out, (static_cast<uint64_t>(value.integer) << 1) ^ static_cast<uint64_t>(value.integer >> 63));
      break;
    case ColumnKind::Real: {
      unsigned char bytes[sizeof(double)];
      std::memcpy(bytes, &value.real, sizeof bytes);
      out.insert(out.end(), bytes, bytes + sizeof bytes);
      break;
    }
    case ColumnKind::Text:
    case ColumnKind::Blob:
      PutVarint(out, value.bytes.size());
      out.insert(out.end(), value.bytes.begin(), value.bytes.end());
      break;
    case ColumnKind::Null:
      break;
  }
}

ColumnValue GetKeyCell(const unsigned char*& p) {
  ColumnValue value;
  value.kind = static_cast<ColumnKind>(*p++);
  switch (value.kind) {
    case ColumnKind::Integer: {
      const uint64_t zigzag = GetVarint(p);
      value.integer = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
      break;
    }
    case ColumnKind::Real:
      std::memcpy(&value.real, p, sizeof value.real);
      p += sizeof value.real;
      break;
    case ColumnKind::Text:
    case ColumnKind::Blob: {
      const auto size = static_cast<size_t>(GetVarint(p));
      value.bytes = {p, size};
      p += size;
      break;
    }
    case ColumnKind::Null:
      break;
  }
  return value;
}

bool SameValue(const ColumnValue& a, const ColumnValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ColumnKind::Integer:
      return a.integer == b.integer;
    case ColumnKind::Real:
      return a.real == b.real;
    case ColumnKind::Text:
    case ColumnKind::Blob:
      return a.Text() == b.Text();
    case ColumnKind::Null:
      return true;
  }
  return false;
}

ColumnValue ReadColumn(const SqliteStatement& statement, int column) {
  ColumnValue value;
  value.kind = statement.ColumnKindOf(column);
  switch (value.kind) {
    case ColumnKind::Integer:
      value.integer = statement.ColumnInteger(column);
      break;
    case ColumnKind::Real:
      value.real = statement.ColumnReal(column);
      break;
    case ColumnKind::Text: {
      const std::string_view text = statement.ColumnText(column);
      value.bytes = {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
      break;
    }
    case ColumnKind::Blob:
      value.bytes = statement.ColumnBlob(column);
      break;
    case ColumnKind::Null:
      break;
  }
  return value;
}

void BindColumnValue(SqliteStatement& statement, int index, const ColumnValue& value) {
  switch (value.kind) {
    case ColumnKind::Integer:
      return statement.BindInteger(index, value.integer);
    case ColumnKind::Real:
      return statement.BindReal(index, value.real);
    case ColumnKind::Text:
      return statement.BindText(index, value.Text());
    case ColumnKind::Blob:
      return statement.BindBlob(index, value.bytes);
    case ColumnKind::Null:
      return statement.BindNull(index);
  }
}

std::string QuotedName(const std::string& name) { return "\"" + name + "\""; }

// The kinds are named in one order in both.
db_detail::Cell CellOfValue(const ColumnValue& value) {
  return {static_cast<db_detail::CellKind>(value.kind), value.integer, value.real, value.Text()};
}

}  // namespace

// Whether the cursor's columns can each be named around the statement: a
// name of its own, which no other column has.
bool TQuery::ShownUnderOwnNames(std::span<const int> columns) const {
  for (int c : columns) {
    const std::string& name = cursor_->ColumnName(c);
    if (name.empty() || name.find('"') != std::string::npos) return false;
    for (int other = 0; other < cursor_->ColumnCount(); ++other) {
      if (other != c && SameText(cursor_->ColumnName(other), name)) return false;
    }
  }
  return true;
}

// Whether the rest can come by key: the result shows the whole key of a
// table, each key column under a name no other column has, so that the
// statement can be run around for it.
bool TQuery::KeysCanServe() {
  if (by_keys_ != ByKeys::Unknown) return by_keys_ == ByKeys::Yes;
  by_keys_ = ByKeys::No;
  if (!cursor_) return false;
  const std::vector<int> key = cursor_->KeyColumns();
  if (key.empty() || !ShownUnderOwnNames(key)) return false;
  identity_columns_ = key;
  key_names_.clear();
  for (int c : key) key_names_.push_back(cursor_->ColumnName(c));
  std::string where = " WHERE ";
  for (int r = 0; r < kKeyBatch; ++r) {
    where += r == 0 ? "(" : " OR (";
    for (size_t i = 0; i < key_names_.size(); ++i) {
      where += (i == 0 ? "" : " AND ") + QuotedName(key_names_[i]) + " = :" + std::string(kKeyParam) +
               std::to_string(r) + "_" + std::to_string(i);
    }
    where += ")";
  }
  batch_text_ = AroundStatement("*", where);
  // A statement that cannot be a derived table, or whose columns it would
  // not show as they are: the other way.
  try {
    if (PrepareStatement(*open_database_, batch_text_)->ColumnCount() != ColumnCount()) return false;
  } catch (const EDatabaseError&) {
    return false;
  }
  by_keys_ = ByKeys::Yes;
  return true;
}

// The query's statement as a derived table: its rows and their order stay
// its own.
std::string TQuery::AroundStatement(const std::string& select_list, const std::string& where) const {
  return "SELECT " + select_list + " FROM (\n" + sql_.Text() + "\n)" + where;
}

// The statement runs again for its key columns alone, which spares the
// rest of each row (its joined lookups, its expressions).
bool TQuery::ResumeByKeys() {
  std::string list;
  for (const std::string& name : key_names_) list += (list.empty() ? "" : ", ") + QuotedName(name);
  std::unique_ptr<SqliteStatement> keys;
  try {
    keys = PrepareStatement(*open_database_, AroundStatement(list, ""));
  } catch (const EDatabaseError&) {
    return false;  // a statement that cannot be a derived table: the other way
  }
  keys_stamp_ = open_database_->Connection().ChangeStamp();
  BindParams(*keys, true);
  std::vector<int> columns(identity_columns_.size());
  for (size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<int>(i);
  return ReadRestKeys(*keys, columns);
}

// Reads the statement's rows to the end as their keys (column `columns[i]`
// of the statement is identity column i), passing over the rows given.
// False when the keys do not tell the rows apart (a key met twice, or
// NULL): the rest then comes the other way.
bool TQuery::ReadRestKeys(SqliteStatement& statement, std::span<const int> columns) {
  size_t slots = 16;
  while (slots < given_.size() * 2) slots *= 2;
  unmatched_.assign(slots, 0);
  for (size_t k = 0; k < given_.size(); ++k) AddUnmatched(static_cast<uint32_t>(k));
  // The hashes of the keys met in this run.
  std::vector<uint64_t> seen(1024, 0);
  size_t seen_count = 0;
  auto see = [&](uint64_t hash) {
    if (hash == 0) hash = 1;
    if ((seen_count + 1) * 2 > seen.size()) {
      std::vector<uint64_t> bigger(seen.size() * 2, 0);
      for (uint64_t h : seen) {
        if (h == 0) continue;
        size_t slot = h & (bigger.size() - 1);
        while (bigger[slot] != 0) slot = (slot + 1) & (bigger.size() - 1);
        bigger[slot] = h;
      }
      seen.swap(bigger);
    }
    const size_t mask = seen.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      if (seen[slot] == hash) return false;
      if (seen[slot] == 0) {
        seen[slot] = hash;
        ++seen_count;
        return true;
      }
    }
  };
  rest_keys_.clear();
  rest_next_ = 0;
  row_values_.resize(static_cast<size_t>(ColumnCount()));
  row_values_read_ = false;
  bool apart = true;
  while (apart && statement.Step()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      ColumnValue& value = row_values_[static_cast<size_t>(identity_columns_[i])];
      value = ReadColumn(statement, columns[i]);
      if (value.kind == ColumnKind::Null) apart = false;
    }
    // Keys equal by their hash alone count as met twice: that only sends
    // the rest the other way.
    if (!apart || !see(IdentityHashOfCursorRow())) {
      apart = false;
      break;
    }
    if (MatchesUnmatchedRow()) continue;
    for (int c : identity_columns_) PutKeyCell(rest_keys_, row_values_[static_cast<size_t>(c)]);
  }
  unmatched_ = {};
  if (!apart) {
    rest_keys_ = {};
    statement.Reset();
    return false;
  }
  rest_keys_.shrink_to_fit();
  return true;
}

// The next rows of the rest, by their keys, a batch at a time: the first
// is the row asked for, the others are read ahead. A row another program
// deleted, or changed so that it no longer matches, is not found; one it
// changed comes with its new values, at its place in the rest.
bool TQuery::FetchByKeys() {
  const size_t width = identity_columns_.size();
  const unsigned char* const begin = rest_keys_.data();
  const unsigned char* const end = begin + rest_keys_.size();
  while (rest_next_ < rest_keys_.size()) {
    batch_keys_.clear();
    const unsigned char* p = begin + rest_next_;
    int rows = 0;
    for (; rows < kKeyBatch && p < end; ++rows) {
      for (size_t i = 0; i < width; ++i) batch_keys_.push_back(GetKeyCell(p));
    }
    rest_next_ = static_cast<size_t>(p - begin);
    auto batch = PrepareStatement(*open_database_, batch_text_);
    BindParams(*batch, true, kKeyParam);
    const auto& names = batch->ParameterNames();
    for (size_t n = 0; n < names.size(); ++n) {
      const std::string_view name(names[n]);
      if (!name.starts_with(kKeyParam)) continue;
      const std::string_view place = name.substr(kKeyParam.size());
      const size_t underscore = place.find('_');
      int r = std::stoi(std::string(place.substr(0, underscore)));
      const int i = std::stoi(std::string(place.substr(underscore + 1)));
      if (r >= rows) r = 0;  // the last batch asks for its first row again
      BindColumnValue(*batch, static_cast<int>(n), batch_keys_[static_cast<size_t>(r) * width + static_cast<size_t>(i)]);
    }
    if (batch->ColumnCount() != ColumnCount()) Fail("The rows read on do not have the columns of the rows read");
    batch_rows_.clear();
    row_values_.resize(static_cast<size_t>(ColumnCount()));
    int expected = 0;
    while (batch->Step()) {
      batch->ReadRow(row_values_);
      // Found in the order asked, as a rule: look there first.
      int found = -1;
      for (int k = 0; k < rows && found < 0; ++k) {
        const int r = (expected + k) % rows;
        bool same = true;
        for (size_t i = 0; i < width && same; ++i) {
          same = SameValue(row_values_[static_cast<size_t>(identity_columns_[i])],
                           batch_keys_[static_cast<size_t>(r) * width + i]);
        }
        if (same) found = r;
      }
      if (found < 0) continue;
      expected = found + 1;
      batch_rows_.emplace_back(found, PackAside(CellsOf(row_values_)));
    }
    std::stable_sort(batch_rows_.begin(), batch_rows_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < batch_rows_.size(); ++k) {
      GiveRow(AddPackedRow(batch_rows_[k].second, k > 0));
      ++rows_read_;
    }
    if (!batch_rows_.empty()) return true;
  }
  rest_keys_ = {};
  rest_next_ = 0;
  // Rows another program added while the user paused after the keys were
  // read are in no list: the keys are read once more, passing over every
  // row given, and such rows come last.
  // Unless nothing was written to the file since: the end then costs only
  // the rows it finds.
  if (paused_since_keys_ && open_database_->Connection().ChangeStamp() != keys_stamp_) {
    paused_since_keys_ = false;
    if (ResumeByKeys()) return FetchByKeys();
    // Keys that no longer tell the rows apart: the statement itself runs
    // again, passing over the rows given.
    keyed_ = false;
    by_keys_ = ByKeys::No;
    cursor_ = PrepareStatement(*open_database_, sql_.Text());
    BindParams(*cursor_, true);
    read_ended_ = true;
    return FetchRow();
  }
  keyed_ = false;
  return false;
}

void TQuery::GiveRow(const unsigned char* packed) {
  CountAsGiven(packed);
  place_ = packed;
  if (in_transaction_) read_in_transaction_.push_back(packed);
}

void TQuery::TransactionStarted() {
  in_transaction_ = true;
  read_in_transaction_.clear();
}

// The rows the read gave while the transaction ran saw its writes: those
// that the rollback undid leave the list, those it changed back take their
// stored values. Rows the program wrote itself stay as the dataset holds them.
void TQuery::TransactionEnded(bool rolled_back) {
  in_transaction_ = false;
  std::vector<const unsigned char*> rows;
  rows.swap(read_in_transaction_);
  if (!rolled_back || rows.empty() || State() != dsBrowse) return;
  const std::vector<int> key = PrepareStatement(*open_database_, sql_.Text())->KeyColumns();
  std::vector<TField*> fields;
  std::string names;
  for (int c : key) {
    TField* field = nullptr;
    for (int f = 0; f < FieldCount() && !field; ++f) {
      if (Fields()[f].FieldKind() == fkData && ColumnOfField(Fields()[f]) == c) field = &Fields()[f];
    }
    if (!field) return;  // a key the fields do not show: the rows stay as read
    fields.push_back(field);
  }
  if (fields.empty()) return;
  for (const unsigned char* row : rows) {
    std::vector<Variant> values;
    for (const TField* field : fields) values.push_back(RowValue(row, *field));
    size_t at = CachedRowCount();
    for (size_t i = CachedRowCount(); i-- > 0 && at == CachedRowCount();) {
      if (CachedRow(i) == row) at = i;
    }
    if (at == CachedRowCount()) continue;
    const unsigned char* stored = ReadRowByKey(fields, values);
    if (stored) {
      ReplaceCachedRow(at, stored);
      continue;
    }
    RemoveCachedRow(at);
  }
  ShowCachedRow(RecNo() - 1);
}

void TQuery::CountAsGiven(const unsigned char* packed) {
  given_.push_back(packed);
  if (seek_ == Seek::Yes) AddGiven();
}

namespace {

constexpr std::string_view kSeekParam = "KELDO_SEEK_";

int KindRank(db_detail::CellKind kind) {
  switch (kind) {
    case db_detail::CellKind::Null:
      return 0;
    case db_detail::CellKind::Integer:
    case db_detail::CellKind::Real:
      return 1;
    case db_detail::CellKind::Text:
      return 2;
    case db_detail::CellKind::Blob:
      return 3;
  }
  return 0;
}

// Two values as SQLite orders them in an index of the BINARY collation.
int CompareAsIndexed(const db_detail::Cell& a, const db_detail::Cell& b) {
  const int ra = KindRank(a.kind), rb = KindRank(b.kind);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 0) return 0;
  if (ra == 1) {
    if (a.kind == db_detail::CellKind::Integer && b.kind == db_detail::CellKind::Integer) {
      return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
    }
    const double x = a.kind == db_detail::CellKind::Integer ? static_cast<double>(a.integer) : a.real;
    const double y = b.kind == db_detail::CellKind::Integer ? static_cast<double>(b.integer) : b.real;
    return x < y ? -1 : x > y ? 1 : 0;
  }
  const int bytes = std::memcmp(a.bytes.data(), b.bytes.data(), std::min(a.bytes.size(), b.bytes.size()));
  if (bytes != 0) return bytes < 0 ? -1 : 1;
  return a.bytes.size() < b.bytes.size() ? -1 : a.bytes.size() > b.bytes.size() ? 1 : 0;
}

}  // namespace

// A result whose rows come in the order of an index, with the whole key of
// a table, resumes from its place in that order instead of from its first
// row: the statement runs again for the rows after the last one given, so
// a screen costs the same at any depth, and nothing is read ahead. Chosen
// at the first pause, when the plan is known; the rows given so far must
// be in that order.
void TQuery::DecideSeek() {
  seek_ = Seek::No;
  if (!place_ || !KeysCanServe()) return;
  std::vector<int> columns = cursor_->WalkOrderColumns();
  if (columns.empty() || !ShownUnderOwnNames(columns)) return;
  seek_columns_ = std::move(columns);
  seek_names_.clear();
  for (int c : seek_columns_) seek_names_.push_back(cursor_->ColumnName(c));
  for (size_t k = 1; k < given_.size(); ++k) {
    if (!InSeekOrder(given_[k - 1], [&](int c) { return db_detail::ReadCell(given_[k], ColumnCount(), c); })) return;
  }
  seek_ = Seek::Yes;
  while (given_by_identity_.size() < given_.size()) AddGiven();
  cursor_.reset();
  // The parts' statements translated now, while the user pauses, rather
  // than at the first screen sought (a long statement's take some ms).
  TakeSeekPlace();
  if (SeekablePlace()) {
    for (; OpenSeekPhase(); ++seek_phase_) cursor_.reset();
  }
  seek_phase_ = 0;
}

// Kept for every row given, so that a row another program moved after the
// place does not come twice.
void TQuery::AddGiven() { given_by_identity_.Add(IdentityHash(given_[given_by_identity_.size()])); }

// Whether the cursor's row (in row_values_) is one given already.
bool TQuery::IsGivenRow() const {
  return given_by_identity_.Find(IdentityHashOfCursorRow(),
                                 [&](size_t given) { return SameRow(given_[given], identity_columns_); });
}

// Whether a row (its cell of a column from `cell_of`) comes at or after
// `before` in the order.
bool TQuery::InSeekOrder(const unsigned char* before, const std::function<db_detail::Cell(int)>& cell_of) const {
  for (int c : seek_columns_) {
    const int order = CompareAsIndexed(db_detail::ReadCell(before, ColumnCount(), c), cell_of(c));
    if (order != 0) return order < 0;
  }
  return true;
}

// The rest after the last row given, in parts that each walk the index
// from a place: first the rows that share its values in the order's
// columns (those given are passed over), then, column by column from the
// last, the rows after its value there. A row another program changed or
// added after the place comes with its values of now, at its place; one it
// added or moved before the place comes once the rest is done; one given
// already never again.
bool TQuery::FetchSeekRow() {
  if (read_ended_) {
    read_ended_ = false;
    cursor_.reset();
    TakeSeekPlace();
    if (!SeekablePlace()) {
      StopSeeking();
      return FetchRow();
    }
  }
  while (true) {
    if (!cursor_ && !OpenSeekPhase()) {
      // With nothing written to the file since the opening, no row came
      // before the place: the end costs only the rows it found.
      if (open_database_->Connection().ChangeStamp() == open_stamp_) return false;
      // The rows another program added or moved before the place while the
      // user paused come last, by their keys: none that matches is left out.
      StopSeeking();
      return FetchRow();
    }
    while (cursor_->Step()) {
      if (!ReadCursorRow()) Fail("The rows read on do not have the columns of the rows read");
      if (IsGivenRow()) continue;
      const bool in_order =
          InSeekOrder(place_, [&](int c) { return CellOfValue(row_values_[static_cast<size_t>(c)]); });
      row_values_read_ = true;
      AddFetchedRow();
      // The plan walks otherwise than the rows came: the rest comes the
      // other way, each row given passed over.
      if (!in_order) StopSeeking();
      return true;
    }
    cursor_.reset();
    ++seek_phase_;
  }
}

// The last row given, as the place the rest is sought from.
void TQuery::TakeSeekPlace() {
  seek_phase_ = 0;
  seek_place_.assign(seek_columns_.size(), {});
  for (size_t i = 0; i < seek_columns_.size(); ++i) {
    const db_detail::Cell cell = db_detail::ReadCell(place_, ColumnCount(), seek_columns_[i]);
    ColumnValue& value = seek_place_[i];
    value.kind = static_cast<ColumnKind>(cell.kind);
    value.integer = cell.integer;
    value.real = cell.real;
    value.bytes = {reinterpret_cast<const unsigned char*>(cell.bytes.data()), cell.bytes.size()};
  }
}

// A blob has no last value to walk to, and a whole number beyond a
// double's precision no next one: a place with one is not sought.
bool TQuery::SeekablePlace() const {
  for (const ColumnValue& value : seek_place_) {
    if (value.kind == ColumnKind::Blob) return false;
    if (value.kind == ColumnKind::Integer && (value.integer > (int64_t{1} << 52) || value.integer < -(int64_t{1} << 52)))
      return false;
  }
  return true;
}

// The rest comes by its keys, read once, or by the statement run again,
// each row given passed over.
void TQuery::StopSeeking() {
  seek_ = Seek::No;
  given_by_identity_.clear();
  cursor_ = PrepareStatement(*open_database_, sql_.Text());
  BindParams(*cursor_, true);
  read_ended_ = true;
}

// The part of the rest seek_phase_ names, as cursor_; false past the last.
// A part after a value asks for the values from the next one up to the
// last there can be, as a BETWEEN: SQLite then walks the index from there
// rather than from a lower bound the statement has of its own.
bool TQuery::OpenSeekPhase() {
  const size_t count = seek_columns_.size();
  while (seek_phase_ <= count) {
    const size_t equal = seek_phase_ == 0 ? count : count - seek_phase_;
    std::vector<ColumnValue> binds;
    std::string where;
    bool empty = false;
    for (size_t i = 0; i <= equal && i < count; ++i) {
      const std::string name = QuotedName(seek_names_[i]);
      const ColumnValue& place = seek_place_[i];
      const bool null = place.kind == ColumnKind::Null;
      where += where.empty() ? " WHERE " : " AND ";
      const std::string param = ":" + std::string(kSeekParam) + std::to_string(binds.size());
      if (i < equal) {
        where += null ? name + " IS NULL" : name + " = " + param;
        if (!null) binds.push_back(place);
        continue;
      }
      if (null) {
        where += name + " IS NOT NULL";
        continue;
      }
      ColumnValue next, last;
      switch (place.kind) {
        case ColumnKind::Integer:
        case ColumnKind::Real: {
          const double value = place.kind == ColumnKind::Integer ? static_cast<double>(place.integer) : place.real;
          next.kind = last.kind = ColumnKind::Real;
          next.real = std::nextafter(value, HUGE_VAL);
          last.real = HUGE_VAL;
          empty = value == HUGE_VAL;
          break;
        }
        case ColumnKind::Text:
          // The least text after it, and the least blob, after every text.
          seek_next_text_.assign(place.Text());
          seek_next_text_.push_back('\0');
          next.kind = ColumnKind::Text;
          next.bytes = {reinterpret_cast<const unsigned char*>(seek_next_text_.data()), seek_next_text_.size()};
          last.kind = ColumnKind::Blob;
          break;
        default:
          break;
      }
      where += name + " BETWEEN " + param + " AND :" + std::string(kSeekParam) + std::to_string(binds.size() + 1);
      binds.push_back(next);
      binds.push_back(last);
    }
    if (empty) {
      ++seek_phase_;
      continue;
    }
    cursor_ = PrepareStatement(*open_database_, AroundStatement("*", where));
    BindParams(*cursor_, true, kSeekParam);
    const auto& names = cursor_->ParameterNames();
    for (size_t n = 0; n < names.size(); ++n) {
      const std::string_view name(names[n]);
      if (!name.starts_with(kSeekParam)) continue;
      const auto i = static_cast<size_t>(std::stoi(std::string(name.substr(kSeekParam.size()))));
      BindColumnValue(*cursor_, static_cast<int>(n), binds[i]);
    }
    return true;
  }
  return false;
}

static_assert(static_cast<int>(db_detail::CellKind::Null) == static_cast<int>(ColumnKind::Null) &&
              static_cast<int>(db_detail::CellKind::Integer) == static_cast<int>(ColumnKind::Integer) &&
              static_cast<int>(db_detail::CellKind::Real) == static_cast<int>(ColumnKind::Real) &&
              static_cast<int>(db_detail::CellKind::Text) == static_cast<int>(ColumnKind::Text) &&
              static_cast<int>(db_detail::CellKind::Blob) == static_cast<int>(ColumnKind::Blob));

std::span<const db_detail::Cell> TQuery::CellsOf(std::span<const ColumnValue> values) {
  row_cells_.resize(values.size());
  for (size_t c = 0; c < values.size(); ++c) row_cells_[c] = CellOfValue(values[c]);
  return row_cells_;
}

void TQuery::AddFetchedRow(bool read_ahead) {
  if (!row_values_read_) {
    row_values_.resize(static_cast<size_t>(ColumnCount()));
    cursor_->ReadRow(row_values_);
  }
  row_values_read_ = false;
  GiveRow(AddRow(CellsOf(row_values_), read_ahead));
  ++rows_read_;
}

bool TQuery::FetchRow() {
  if (seek_ == Seek::Yes) return FetchSeekRow();
  if (read_ended_ && !keyed_ && KeysCanServe()) {
    try {
      keyed_ = ResumeByKeys();
    } catch (...) {
      cursor_.reset();
      read_ended_ = false;
      throw;
    }
    if (keyed_) {
      cursor_.reset();
      read_ended_ = false;
    } else {
      by_keys_ = ByKeys::No;
    }
  }
  if (keyed_) return FetchByKeys();
  const bool resuming = read_ended_;
  if (!StepCursor()) return false;
  AddFetchedRow();
  if (resuming) ReadAheadAfterResuming();
  return true;
}

size_t TQuery::SourceBytesHeld() const {
  return given_.BytesHeld() + identity_columns_.capacity() * sizeof(int) +
         unmatched_.capacity() * sizeof(uint32_t) + rest_keys_.capacity() +
         batch_keys_.capacity() * sizeof(ColumnValue) + batch_rows_.capacity() * sizeof(batch_rows_[0]) +
         given_by_identity_.BytesHeld() + seek_place_.capacity() * sizeof(ColumnValue);
}

void TQuery::CloseCursor() {
  cursor_.reset();
  read_ended_ = resumed_ = keyed_ = paused_since_keys_ = false;
  given_.clear();
  place_ = nullptr;
  in_transaction_ = false;
  read_in_transaction_ = {};
  unmatched_ = {};
  identity_columns_.clear();
  rest_keys_ = {};
  rest_next_ = 0;
  batch_keys_ = {};
  batch_rows_ = {};
  seek_ = Seek::Unknown;
  seek_columns_.clear();
  seek_place_ = {};
  given_by_identity_.clear();
  if (open_database_) {
    open_database_->DetachDataSet(this);
    open_database_ = nullptr;
  }
}

// One row read again.

namespace {

constexpr std::string_view kRefreshParam = "KELDO_REFRESH_";
constexpr int kProbes = 64;

bool SameCell(const db_detail::Cell& a, const db_detail::Cell& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case db_detail::CellKind::Integer:
      return a.integer == b.integer;
    case db_detail::CellKind::Real:
      return a.real == b.real;
    case db_detail::CellKind::Text:
    case db_detail::CellKind::Blob:
      return a.bytes == b.bytes;
    case db_detail::CellKind::Null:
      return true;
  }
  return false;
}

// Whether the statement's rows come in an order of its own.
bool HasOrderBy(const std::string& sqlite_text) {
  return UpperCase(sqlite_text).find("ORDER BY") != std::string::npos;
}

}  // namespace

// The row of the key as the statement gives it now, packed aside; null
// when it gives none.
const unsigned char* TQuery::ReadRowByKey(const std::vector<TField*>& fields, const std::vector<Variant>& key) {
  std::string where;
  for (size_t i = 0; i < fields.size(); ++i) {
    where += (i == 0 ? " WHERE " : " AND ") + QuotedName(fields[i]->FieldName()) + " = :" +
             std::string(kRefreshParam) + std::to_string(i);
  }
  auto statement = PrepareStatement(ResolveDatabase(), AroundStatement("*", where));
  if (statement->ColumnCount() != ColumnCount()) Fail("The row read again does not have the columns of the rows read");
  BindParams(*statement, true, kRefreshParam);
  const auto& names = statement->ParameterNames();
  for (size_t n = 0; n < names.size(); ++n) {
    const std::string_view name(names[n]);
    if (!name.starts_with(kRefreshParam)) continue;
    const auto i = static_cast<size_t>(std::stoi(std::string(name.substr(kRefreshParam.size()))));
    BindFieldValue(*statement, static_cast<int>(n), *fields[i], key[i]);
  }
  if (!statement->Step()) return nullptr;
  row_values_.resize(static_cast<size_t>(ColumnCount()));
  statement->ReadRow(row_values_);
  return PackAside(CellsOf(row_values_));
}

TRowRefresh TQuery::RefreshRow(const std::string& key_fields, const std::vector<Variant>& key) {
  CheckActive();
  CheckBrowseMode();
  std::vector<TField*> fields;
  for (const std::string& name : FieldNameList(key_fields)) fields.push_back(&FieldByName(name));
  if (fields.empty() || fields.size() != key.size()) {
    Fail("RefreshRow: " + std::to_string(fields.size()) + " fields, " + std::to_string(key.size()) + " values");
  }
  for (const TField* field : fields) {
    if (field->FieldKind() != fkData) Fail("RefreshRow: field '" + field->FieldName() + "' is calculated");
  }
  // From here on the rows the read gives are those after the rows held.
  EndRead();
  const unsigned char* stored = ReadRowByKey(fields, key);

  size_t held = CachedRowCount();
  for (size_t i = 0; i < CachedRowCount() && held == CachedRowCount(); ++i) {
    bool same = true;
    for (size_t k = 0; k < fields.size() && same; ++k) same = RowValue(CachedRow(i), *fields[k]) == key[k];
    if (same) held = i;
  }
  const bool in_cache = held < CachedRowCount();
  if (in_cache && CachedRowChanged(held)) Fail("RefreshRow: the row has a change not applied");
  if (!in_cache && !stored) return TRowRefresh::NotInList;

  TRowRefresh outcome;
  size_t at = held;
  if (in_cache && stored) {
    outcome = TRowRefresh::Changed;
  } else if (in_cache) {
    outcome = TRowRefresh::Removed;
  } else {
    at = PlaceAmongRead(fields, stored);
    outcome = at < static_cast<size_t>(FetchedCount()) || AllFetched() ? TRowRefresh::Inserted : TRowRefresh::Later;
    // A place after every row read, with more to come: the rest brings it.
    if (outcome == TRowRefresh::Later && at == CachedRowCount()) return outcome;
  }
  if (outcome != TRowRefresh::Later && BeforeScroll) BeforeScroll(*this);
  switch (outcome) {
    case TRowRefresh::Changed:
      ReplaceCachedRow(at, stored);
      CountAsGiven(stored);
      break;
    case TRowRefresh::Removed:
      RemoveCachedRow(at);
      break;
    default:
      InsertCachedRow(at, stored);
      CountAsGiven(stored);
      break;
  }
  if (outcome == TRowRefresh::Later) return outcome;
  ShowCachedRow(static_cast<int>(at));
  if (AfterScroll) AfterScroll(*this);
  return outcome;
}

// Where a row not held goes among the rows read, in the statement's order:
// the statement itself, restricted to the row's key and those of some rows
// read, orders them, and each run narrows the range the place lies in, so
// that a place among a million rows costs a few short statements. A row
// read that another program changed meanwhile may stand out of that order;
// the place is then among its neighbours.
size_t TQuery::PlaceAmongRead(const std::vector<TField*>& keys, const unsigned char* row) {
  size_t low = 0, high = CachedRowCount();
  if (high == 0 || !HasOrderBy(PrepareStatement(*open_database_, sql_.Text())->SqliteText())) return high;
  std::vector<int> columns;
  std::string list, where;
  for (const TField* field : keys) {
    columns.push_back(std::max(0, ColumnOfField(*field)));
    list += (list.empty() ? "" : ", ") + QuotedName(field->FieldName());
  }
  const std::string param = ":" + std::string(kRefreshParam);
  for (int r = 0; r <= kProbes; ++r) {
    where += r == 0 ? " WHERE (" : " OR (";
    for (size_t i = 0; i < keys.size(); ++i) {
      where += (i == 0 ? "" : " AND ") + QuotedName(keys[i]->FieldName()) + " = " + param + std::to_string(r) + "_" +
               std::to_string(i);
    }
    where += ")";
  }
  auto probe = PrepareStatement(*open_database_, AroundStatement(list, where));
  auto key_cell = [&](const unsigned char* packed, size_t i) { return db_detail::ReadCell(packed, ColumnCount(), columns[i]); };
  std::vector<size_t> probes;
  std::vector<ColumnValue> values(keys.size());
  while (low < high) {
    probes.clear();
    const size_t span = high - low;
    for (size_t k = 0; k < std::min<size_t>(span, kProbes); ++k) {
      probes.push_back(span <= kProbes ? low + k : low + k * span / kProbes);
    }
    probe->Reset();
    BindParams(*probe, true, kRefreshParam);
    const auto& names = probe->ParameterNames();
    for (size_t n = 0; n < names.size(); ++n) {
      const std::string_view name(names[n]);
      if (!name.starts_with(kRefreshParam)) continue;
      const std::string_view place = name.substr(kRefreshParam.size());
      const size_t underscore = place.find('_');
      const auto r = static_cast<size_t>(std::stoi(std::string(place.substr(0, underscore))));
      const auto i = static_cast<size_t>(std::stoi(std::string(place.substr(underscore + 1))));
      // Slots beyond the probes ask for the row itself again.
      const unsigned char* of = r == 0 || r > probes.size() ? row : CachedRow(probes[r - 1]);
      const db_detail::Cell cell = key_cell(of, i);
      ColumnValue value;
      value.kind = static_cast<ColumnKind>(cell.kind);
      value.integer = cell.integer;
      value.real = cell.real;
      value.bytes = {reinterpret_cast<const unsigned char*>(cell.bytes.data()), cell.bytes.size()};
      BindColumnValue(*probe, static_cast<int>(n), value);
    }
    // The probes that come before the row, and the first after it.
    size_t before = SIZE_MAX, after = SIZE_MAX;
    bool met = false;
    while (probe->Step()) {
      probe->ReadRow(values);
      auto is = [&](const unsigned char* packed) {
        for (size_t i = 0; i < keys.size(); ++i) {
          if (!SameCell(CellOfValue(values[i]), key_cell(packed, i))) return false;
        }
        return true;
      };
      if (is(row)) {
        met = true;
        continue;
      }
      for (size_t k = 0; k < probes.size(); ++k) {
        if (!is(CachedRow(probes[k]))) continue;
        if (!met && (before == SIZE_MAX || k > before)) before = k;
        if (met && after == SIZE_MAX && (before == SIZE_MAX || k > before)) after = k;
        break;
      }
    }
    if (!met) return high;  // no longer there: after the rows read
    const size_t from = before == SIZE_MAX ? low : probes[before] + 1;
    if (span <= kProbes) return from;
    const size_t to = after == SIZE_MAX ? high : std::max(from, probes[after]);
    // No probe still there to tell: after the rows read.
    if (from == low && to == high) return high;
    low = from;
    high = to;
  }
  return low;
}

// Writing.

void TQuery::RunUpdate(const RowChange& change) {
  const std::string object_name = update_object_->Name().empty() ? Name() : update_object_->Name();
  auto fail = [&](const std::string& message) {
    throw EDatabaseError(object_name.empty() ? message : object_name + ": " + message);
  };
  const std::string text = update_object_->SQL(change.kind).Text();
  if (IsOnlyComments(text)) {
    // A statement of comments only says "allowed, nothing to write".
    if (Trim(text).empty()) {
      fail(std::string("No SQL statement available to ") +
           (change.kind == ukInsert ? "insert" : change.kind == ukDelete ? "delete" : "modify") + " a row");
    }
    return;
  }
  TDatabase& database = ResolveDatabase();
  auto statement = database.Connection().Prepare(text);
  const auto& names = statement->ParameterNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const bool old = names[i].size() > 4 && SameText(names[i].substr(0, 4), "OLD_");
    const TField* field = FindField(old ? names[i].substr(4) : names[i]);
    if (!field) fail("No value for parameter '" + names[i] + "'");
    const Variant value = old ? RowValue(change.before, *field)
                              : RowValue(change.now ? change.now : change.before, *field);
    BindFieldValue(*statement, static_cast<int>(i), *field, value);
  }
  while (statement->Step()) {
  }
  // One row per change, as the original checks: anything else means the row
  // is not there any more (or the statement is wrong), never a success.
  const std::string keyword = FirstKeyword(text);
  if ((keyword == "INSERT" || keyword == "UPDATE" || keyword == "DELETE") && statement->Changes() != 1) {
    if (statement->Changes() == 0) {
      throw EUpdateFoundNoRow(object_name.empty() ? "Update failed" : object_name + ": Update failed");
    }
    fail("Update failed");
  }
}

void TQuery::WriteRecord(const RowChange& change) {
  if (!update_object_) Fail(ReadOnlyDataSetText());
  ResolveDatabase().EndReads();
  RunUpdate(change);
  // The row as written is one the read must not give again.
  if (change.now) CountAsGiven(change.now);
}

void TQuery::ApplyUpdates() {
  CheckActive();
  CheckBrowseMode();
  if (!UpdatesPending()) return;
  if (!update_object_) Fail("Cannot apply cached updates without an update object");
  TDatabase& database = ResolveDatabase();
  // Applying is all or nothing: inside the caller's transaction, or one of
  // its own when there is none.
  const bool own_transaction = !database.InTransaction();
  if (own_transaction) database.StartTransaction();
  try {
    database.EndReads();
    const std::vector<RowChange> changes = PendingChanges();
    for (const RowChange& change : changes) RunUpdate(change);
    if (own_transaction) database.Commit();
    for (const RowChange& change : changes) {
      if (change.now) CountAsGiven(change.now);
    }
  } catch (...) {
    if (own_transaction && database.InTransaction()) database.Rollback();
    throw;
  }
}

}  // namespace keldo
