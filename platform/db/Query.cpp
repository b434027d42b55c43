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
#include "platform/db/QueryRead.h"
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
  BindTypedValue(statement, index, field.DataType(), value);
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
  read_ = std::make_unique<db_detail::QueryRead>(*this);
  TDatabase& database = ResolveDatabase();
  auto statement = PrepareStatement(database, sql_.Text());
  // A statement without a result set would run its changes on Open.
  if (statement->ColumnCount() == 0) Fail("Error creating cursor handle");
  BindParams(*statement);
  // A statement run again later runs with these values, as one reset
  // between rows keeps them, whatever the parameters hold by then.
  opened_params_.clear();
  for (int i = 0; i < params_.Count(); ++i) opened_params_.push_back(params_[i]);
  read_->open_stamp_ = database.Connection().ChangeStamp();
  const bool has_row = statement->Step();
  for (int c = 0; c < statement->ColumnCount(); ++c) {
    const ColumnType type =
        ColumnTypeOf(statement->ColumnDeclType(c), has_row ? statement->ColumnKindOf(c) : ColumnKind::Null);
    DefineColumn(statement->ColumnName(c), type.type, type.size);
  }
  open_database_ = &database;
  database.AttachDataSet(this);
  read_->Start(std::move(statement), has_row);
}

bool TQuery::FetchRow() { return read_ && read_->FetchRow(); }

bool TQuery::FetchRowBefore() { return read_ && read_->FetchRowBefore(); }

// The statement run again from its first row, the fields kept.
bool TQuery::RestartAtStart() {
  if (!open_database_ || UpdatesPending()) return false;
  EndRead();
  auto statement = PrepareStatement(*open_database_, sql_.Text());
  BindParams(*statement, true);
  read_ = std::make_unique<db_detail::QueryRead>(*this);
  DropRows(true, false);
  read_->open_stamp_ = open_database_->Connection().ChangeStamp();
  const bool has_row = statement->Step();
  read_->Start(std::move(statement), has_row);
  return true;
}

std::unique_ptr<db_detail::QueryRead> TQuery::NewWindow() {
  if (!open_database_ || UpdatesPending() || State() != dsBrowse) return nullptr;
  auto window = std::make_unique<db_detail::QueryRead>(*this);
  if (!window->OpenWindow()) return nullptr;
  window->open_stamp_ = open_database_->Connection().ChangeStamp();
  return window;
}

bool TQuery::OpenAtEnd(int rows) {
  CheckActive();
  CheckBrowseMode();
  EndRead();
  std::unique_ptr<db_detail::QueryRead> window = NewWindow();
  if (!window) return false;
  if (BeforeScroll) BeforeScroll(*this);
  read_ = std::move(window);
  DropRows(false, true);
  FetchBefore(std::max(rows, 1));
  ShowCachedRow(static_cast<int>(CachedRowCount()) - 1);
  if (AfterScroll) AfterScroll(*this);
  return true;
}

bool TQuery::OpenAtStart() {
  CheckActive();
  CheckBrowseMode();
  if (!RestartAtStart()) return false;
  First();
  return true;
}

bool TQuery::OpenAtRow(const std::string& key_fields, const std::vector<Variant>& key, int rows_before) {
  CheckActive();
  CheckBrowseMode();
  const std::vector<TField*> fields = KeyFieldsOf(key_fields, key, "OpenAtRow");
  EndRead();
  if (!ReadRowByKey(fields, key)) return false;
  std::unique_ptr<db_detail::QueryRead> window = NewWindow();
  if (!window) return false;
  if (BeforeScroll) BeforeScroll(*this);
  read_ = std::move(window);
  DropRows(false, false);
  // Read again into the rows of the window: another program may have
  // deleted it in between, and the list then opens at its start.
  const unsigned char* row = ReadRowByKey(fields, key);
  if (!row) {
    RestartAtStart();
    ShowCachedRow(0);
    if (AfterScroll) AfterScroll(*this);
    return false;
  }
  read_->GiveWindowRow(row);
  ShowCachedRow(FetchBefore(std::max(rows_before, 0)));
  if (AfterScroll) AfterScroll(*this);
  return true;
}

void TQuery::EndRead() {
  if (read_) read_->EndRead();
}

size_t TQuery::SourceBytesHeld() const { return read_ ? read_->BytesHeld() : 0; }

void TQuery::CloseCursor() {
  read_.reset();
  if (open_database_) {
    open_database_->DetachDataSet(this);
    open_database_ = nullptr;
  }
}

void TQuery::TransactionStarted() {
  if (read_) read_->TransactionStarted();
}

// The query's statement as a derived table: its rows and their order stay
// its own.
std::string TQuery::AroundStatement(const std::string& select_list, const std::string& where) const {
  return "SELECT " + select_list + " FROM (\n" + sql_.Text() + "\n)" + where;
}


// The rows the read gave while the transaction ran saw its writes: those
// that the rollback undid leave the list, those it changed back take their
// stored values. Rows the program wrote itself stay as the dataset holds them.
void TQuery::TransactionEnded(bool rolled_back) {
  if (!read_) return;
  const std::vector<const unsigned char*> rows = read_->TransactionEnded();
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

// One row read again.

namespace {

constexpr std::string_view kRefreshParam = "KELDO_REFRESH_";
constexpr int kProbes = 64;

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
    where += (i == 0 ? " WHERE " : " AND ") + db_detail::QuotedName(fields[i]->FieldName()) + " = :" +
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
  std::vector<ColumnValue>& values = read_->row_values_;
  values.resize(static_cast<size_t>(ColumnCount()));
  statement->ReadRow(values);
  return PackAside(read_->CellsOf(values));
}

std::vector<TField*> TQuery::KeyFieldsOf(const std::string& key_fields, const std::vector<Variant>& key,
                                         const char* what) {
  std::vector<TField*> fields;
  for (const std::string& name : FieldNameList(key_fields)) fields.push_back(&FieldByName(name));
  if (fields.empty() || fields.size() != key.size()) {
    Fail(std::string(what) + ": " + std::to_string(fields.size()) + " fields, " + std::to_string(key.size()) +
         " values");
  }
  for (const TField* field : fields) {
    if (field->FieldKind() != fkData) Fail(std::string(what) + ": field '" + field->FieldName() + "' is calculated");
  }
  return fields;
}

TRowRefresh TQuery::RefreshRow(const std::string& key_fields, const std::vector<Variant>& key) {
  CheckActive();
  CheckBrowseMode();
  const std::vector<TField*> fields = KeyFieldsOf(key_fields, key, "RefreshRow");
  // From here on the rows the read gives are those after the rows held.
  EndRead();
  const unsigned char* stored = ReadRowByKey(fields, key);

  // The row saved is most often the one the user is on: found there at
  // once; else by the index of the rows held by key.
  const int current = RecNo() - 1;
  const size_t held = current >= 0 && static_cast<size_t>(current) < CachedRowCount() &&
                              RowHoldsKey(CachedRow(static_cast<size_t>(current)), fields, key)
                          ? static_cast<size_t>(current)
                          : FindCachedRow(fields, key);
  const bool in_cache = held < CachedRowCount();
  if (in_cache && CachedRowChanged(held)) Fail("RefreshRow: the row has a change not applied");
  if (!in_cache && !stored) return TRowRefresh::NotInList;
  std::vector<int> key_columns;
  for (const TField* field : fields) key_columns.push_back(ColumnOfField(*field));

  TRowRefresh outcome;
  size_t at = held;
  if (in_cache && !stored) {
    outcome = TRowRefresh::Removed;
  } else if (in_cache && !CachedRowPosted(held)) {
    outcome = TRowRefresh::Changed;
  } else {
    // A row not read, or one a post put where the user was: it takes its
    // place among the rows read, itself left out, or comes with the rest.
    const std::optional<size_t> place = PlaceAmongRead(fields, stored, held);
    const size_t others = CachedRowCount() - (in_cache ? 1 : 0);
    const auto fetched = static_cast<size_t>(FetchedCount());
    const size_t shown = fetched - (in_cache && held < fetched ? 1 : 0);
    at = place.value_or(others);
    // Before the first row of a window that begins after the list's first:
    // its place is among the rows not read there, nothing shown changes.
    if (!in_cache && place == size_t{0} && !StartFetched()) return TRowRefresh::Later;
    outcome = at < shown || AllFetched() || !read_->ReadsOn() ? TRowRefresh::Inserted : TRowRefresh::Later;
    // No order to keep: a posted row stays where it is.
    if (in_cache && !place) {
      outcome = TRowRefresh::Changed;
      at = held;
    }
  }
  // A row not held whose place lies after every row read changes nothing shown.
  const bool shown_change = outcome != TRowRefresh::Later || in_cache;
  if (shown_change && BeforeScroll) BeforeScroll(*this);
  switch (outcome) {
    case TRowRefresh::Changed:
      ReplaceCachedRow(at, stored);
      read_->CountAsGiven(stored);
      break;
    case TRowRefresh::Removed:
      RemoveCachedRow(at);
      break;
    default:
      if (in_cache) RemoveCachedRow(held);
      if (outcome == TRowRefresh::Later && at == CachedRowCount()) {
        // Beyond the rows read: the read gives it once, at its place.
        read_->TakeBack(stored, key_columns);
        break;
      }
      read_->Forget(stored, key_columns);
      InsertCachedRow(at, stored);
      read_->CountAsGiven(stored);
      break;
  }
  if (!shown_change) return outcome;
  ShowCachedRow(static_cast<int>(outcome == TRowRefresh::Later ? held : at));
  if (AfterScroll) AfterScroll(*this);
  return outcome;
}

// Where a row goes among rows in the statement's order: the statement
// itself, restricted to the row's key and those of some of the rows,
// orders them, and each run narrows the range the place lies in, so that
// a place among a million rows costs a few short statements. A row that
// another program changed meanwhile may stand out of that order; the
// place is then among its neighbours.
std::optional<size_t> TQuery::PlaceInOrder(const std::vector<std::string>& key_names, size_t count,
                                           const std::function<db_detail::Cell(size_t, size_t)>& key_of,
                                           std::span<const db_detail::Cell> row_key) {
  size_t low = 0, high = count;
  if (high == 0) return high;
  if (!HasOrderBy(PrepareStatement(*open_database_, sql_.Text())->SqliteText())) return std::nullopt;
  std::string list, where;
  for (const std::string& name : key_names) list += (list.empty() ? "" : ", ") + db_detail::QuotedName(name);
  const std::string param = ":" + std::string(kRefreshParam);
  for (int r = 0; r <= kProbes; ++r) {
    where += r == 0 ? " WHERE (" : " OR (";
    for (size_t i = 0; i < key_names.size(); ++i) {
      where += (i == 0 ? "" : " AND ") + db_detail::QuotedName(key_names[i]) + " = " + param + std::to_string(r) + "_" +
               std::to_string(i);
    }
    where += ")";
  }
  auto probe = PrepareStatement(*open_database_, AroundStatement(list, where));
  std::vector<size_t> probes;
  std::vector<ColumnValue> values(key_names.size());
  while (low < high) {
    probes.clear();
    const size_t span = high - low;
    for (size_t k = 0; k < std::min<size_t>(span, kProbes); ++k) {
      probes.push_back(span <= kProbes ? low + k : low + k * span / kProbes);
    }
    probe->Reset();
    BindParams(*probe, true, kRefreshParam);
    // Slots beyond the probes ask for the row itself again.
    db_detail::BindNumbered(*probe, kRefreshParam, [&](size_t r, size_t i) {
      return db_detail::ValueOfCell(r == 0 || r > probes.size() ? row_key[i] : key_of(probes[r - 1], i));
    });
    // The probes that come before the row, and the first after it.
    size_t before = SIZE_MAX, after = SIZE_MAX;
    bool met = false;
    while (probe->Step()) {
      probe->ReadRow(values);
      auto is = [&](const std::function<db_detail::Cell(size_t)>& cell_of) {
        for (size_t i = 0; i < key_names.size(); ++i) {
          if (!db_detail::SameCell(db_detail::CellOfValue(values[i]), cell_of(i))) return false;
        }
        return true;
      };
      if (is([&](size_t i) { return row_key[i]; })) {
        met = true;
        continue;
      }
      for (size_t k = 0; k < probes.size(); ++k) {
        if (!is([&](size_t i) { return key_of(probes[k], i); })) continue;
        if (!met && (before == SIZE_MAX || k > before)) before = k;
        if (met && after == SIZE_MAX && (before == SIZE_MAX || k > before)) after = k;
        break;
      }
    }
    if (!met) return high;  // no longer there: after the rows
    const size_t from = before == SIZE_MAX ? low : probes[before] + 1;
    if (span <= kProbes) return from;
    const size_t to = after == SIZE_MAX ? high : std::max(from, probes[after]);
    // No probe still there to tell: after the rows.
    if (from == low && to == high) return high;
    low = from;
    high = to;
  }
  return low;
}

std::optional<size_t> TQuery::PlaceAmongRead(const std::vector<TField*>& keys, const unsigned char* row,
                                             size_t left_out) {
  std::vector<int> columns;
  std::vector<std::string> names;
  std::vector<db_detail::Cell> row_key;
  for (const TField* field : keys) {
    columns.push_back(std::max(0, ColumnOfField(*field)));
    names.push_back(field->FieldName());
    row_key.push_back(db_detail::ReadCell(row, ColumnCount(), columns.back()));
  }
  const size_t count = CachedRowCount() - (left_out < CachedRowCount() ? 1 : 0);
  auto row_at = [&](size_t r) { return CachedRow(r < left_out ? r : r + 1); };
  auto key_of = [&](size_t r, size_t i) { return db_detail::ReadCell(row_at(r), ColumnCount(), columns[i]); };
  if (std::optional<size_t> place = PlaceInOrder(names, count, key_of, row_key)) return place;
  // Without an ORDER BY the rows come in the order of the index the plan
  // walks, if it walks one: the place is after the rows read that come
  // before the row or with it there.
  const std::vector<int> walk = PrepareStatement(*open_database_, sql_.Text())->WalkOrderColumns();
  if (walk.empty()) return std::nullopt;
  auto comes_before = [&](const unsigned char* read) {
    for (int c : walk) {
      const int order = db_detail::CompareAsIndexed(db_detail::ReadCell(read, ColumnCount(), c),
                                                    db_detail::ReadCell(row, ColumnCount(), c));
      if (order != 0) return order < 0;
    }
    return true;
  };
  size_t low = 0, high = count;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (comes_before(row_at(middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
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
  if (change.now) read_->CountAsGiven(change.now);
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
      if (change.now) read_->CountAsGiven(change.now);
    }
  } catch (...) {
    if (own_transaction && database.InTransaction()) database.Rollback();
    throw;
  }
}

}  // namespace keldo
