// The rest of a result walked in an index's order, sought from the last
// row given: a screen costs the same at any depth.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/QueryRead.h"
#include "platform/db/sqlite/Tokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo::db_detail {

namespace {

constexpr std::string_view kSeekParam = "KELDO_SEEK_";

// Every row given (its given_ index), by identity, so that a row another
// program moved past a place does not come twice. A row taken back is no
// longer given.
class GivenRows {
 public:
  // The rows given since the last call added.
  void CatchUp(const QueryRead& read) {
    while (entries_.size() < read.given_.size()) {
      const unsigned char* row = read.given_[entries_.size()];
      entries_.Add(row ? read.IdentityHash(row) : 0);
    }
  }
  // Whether the cursor's row (in row_values_) is one given already.
  bool HasCursorRow(const QueryRead& read) const {
    return entries_.Find(read.IdentityHashOfCursorRow(), [&](size_t given) {
      return read.given_[given] && read.SameRow(read.given_[given], read.identity_columns_);
    });
  }
  size_t BytesHeld() const { return entries_.BytesHeld(); }

 private:
  HashedEntries entries_;
};

// The statement around, restricted by `where`, its own parameters
// (kSeekParam + i) taking binds[i].
std::unique_ptr<SqliteStatement> PreparePart(const QueryRead& read, const std::string& where,
                                             const std::vector<ColumnValue>& binds) {
  auto part = read.PrepareAround("*", where, kSeekParam);
  const auto& names = part->ParameterNames();
  for (size_t n = 0; n < names.size(); ++n) {
    const std::string_view name(names[n]);
    if (!name.starts_with(kSeekParam)) continue;
    const auto i = static_cast<size_t>(std::stoi(std::string(name.substr(kSeekParam.size()))));
    BindColumnValue(*part, static_cast<int>(n), binds[i]);
  }
  return part;
}

// A result whose rows come in the order of an index, with the whole key of
// a table, resumes from its place in that order instead of from its first
// row: the statement runs again for the rows after the last one given, so
// a screen costs the same at any depth, and nothing is read ahead.
class Seek final : public Resumption {
 public:
  Seek(QueryRead& read, bool window) : read_(read), window_(window) {}
  Kind Which() const override { return Kind::Seek; }
  bool CanServe() override;
  bool End() override;
  bool Resume() override;
  Step Next() override;
  // Past its place's last part, the rows added before the place come the
  // other way.
  bool ReadsOn() const override { return true; }
  void Given(size_t /*index*/) override { given_by_identity_.CatchUp(read_); }
  Step Before(const unsigned char* first) override;
  size_t BytesHeld() const override {
    return given_by_identity_.BytesHeld() + seek_place_.capacity() * sizeof(ColumnValue);
  }

 private:
  bool OpenPhase();
  bool OpenBackPhase();
  bool BoundedFromBelow(const SqliteStatement& statement) const;
  void TakePlace();
  bool SeekablePlace() const;
  bool InOrder(const unsigned char* before, const std::function<Cell(int)>& cell_of) const;

  QueryRead& read_;
  std::vector<int> columns_;             // the columns of that order
  std::vector<std::string> names_;       // and their names
  std::vector<ColumnValue> seek_place_;  // the last row given, in them
  size_t phase_ = 0;                     // the part of the rest being read
  std::unique_ptr<SqliteStatement> part_;  // and its statement
  std::string next_text_;                // the least text after the place's
  GivenRows given_by_identity_;
  bool stopped_ = false;                 // the plan walked otherwise: the rest comes another way
  bool own_lower_bound_ = true;          // the statement's walk starts from a bound of its own
  // A window's: no rows from before it come at its end (its rows before
  // come by Before, from the first row held).
  bool window_ = false;
  std::vector<ColumnValue> back_place_;      // the first row held, in the order's columns
  bool back_from_end_ = false;               // none held: from the list's end
  size_t back_phase_ = 0;                    // the part of the rows before it being read
  std::unique_ptr<SqliteStatement> back_;    // and its statement
  const unsigned char* back_first_ = nullptr;  // the first row held it was opened for
  // The place's ties that the statement gives before it, packed aside in
  // the statement's order; given last first.
  std::vector<const unsigned char*> back_ties_;
};

// Chosen at the first pause, when the plan is known; the rows given so far
// must be in that order.
bool Seek::CanServe() {
  if (!read_.place_ && !window_) return false;
  std::vector<int> columns = read_.cursor_->WalkOrderColumns();
  if (columns.empty() || !read_.ShownUnderOwnNames(columns)) return false;
  columns_ = std::move(columns);
  names_.clear();
  for (int c : columns_) names_.push_back(read_.cursor_->ColumnName(c));
  const int count = read_.ColumnCount();
  const unsigned char* before = nullptr;
  for (size_t k = 0; k < read_.given_.size(); ++k) {
    const unsigned char* row = read_.given_[k];
    if (!row) continue;
    if (before && !InOrder(before, [&](int c) { return ReadCell(row, count, c); })) return false;
    before = row;
  }
  given_by_identity_.CatchUp(read_);
  own_lower_bound_ = BoundedFromBelow(*read_.cursor_);
  read_.cursor_.reset();
  if (!read_.place_) return true;
  // The parts' statements translated now, while the user pauses, rather
  // than at the first screen sought (a long statement's take some ms).
  TakePlace();
  if (SeekablePlace()) {
    for (; OpenPhase(); ++phase_) part_.reset();
  }
  phase_ = 0;
  return true;
}

// The rest is found again from the last row given.
bool Seek::End() {
  back_.reset();
  back_first_ = nullptr;
  if (stopped_ || !part_) return false;
  part_.reset();
  return true;
}

bool Seek::Resume() {
  if (stopped_) return false;
  if (!read_.place_) return true;
  part_.reset();
  TakePlace();
  return SeekablePlace();
}

// Whether a row (its cell of a column from `cell_of`) comes at or after
// `before` in the order.
bool Seek::InOrder(const unsigned char* before, const std::function<Cell(int)>& cell_of) const {
  for (int c : columns_) {
    const int order = CompareAsIndexed(ReadCell(before, read_.ColumnCount(), c), cell_of(c));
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
Resumption::Step Seek::Next() {
  if (stopped_) return Step::Other;
  if (!read_.place_) return Step::End;
  while (true) {
    if (!part_ && !OpenPhase()) {
      // A window's rows before it come by Before, from its first row.
      if (window_) return Step::End;
      // With nothing written to the file since the opening, no row came
      // before the place: the end costs only the rows it found.
      if (read_.ChangeStamp() == read_.open_stamp_) return Step::End;
      // The rows another program added or moved before the place while the
      // user paused come last, by their keys: none that matches is left out.
      stopped_ = true;
      return Step::Other;
    }
    while (part_->Step()) {
      if (!read_.ReadRowOf(*part_)) read_.Fail("The rows read on do not have the columns of the rows read");
      if (given_by_identity_.HasCursorRow(read_)) continue;
      const bool in_order =
          InOrder(read_.place_, [&](int c) { return CellOfValue(read_.row_values_[static_cast<size_t>(c)]); });
      read_.row_values_read_ = true;
      read_.AddFetchedRow();
      // The plan walks otherwise than the rows came: the rest comes the
      // other way, each row given passed over.
      if (!in_order) {
        stopped_ = true;
        part_.reset();
      }
      return Step::Row;
    }
    part_.reset();
    ++phase_;
  }
}

// The rows before the first held, in the order reversed: the statement
// around, walked down the same index from the place (or from the list's
// end), in parts as the rest after it. A row given already is passed over.
Resumption::Step Seek::Before(const unsigned char* first) {
  if (stopped_) return Step::Other;
  if ((!back_ && back_ties_.empty()) || first != back_first_) {
    back_.reset();
    back_first_ = first;
    back_from_end_ = first == nullptr;
    back_phase_ = 0;
    back_ties_.clear();
    back_place_.assign(columns_.size(), {});
    for (size_t i = 0; first && i < columns_.size(); ++i) {
      back_place_[i] = ValueOfCell(ReadCell(first, read_.ColumnCount(), columns_[i]));
    }
    if (first) {
      for (const ColumnValue& value : back_place_) {
        if (value.kind == ColumnKind::Blob) return Step::Other;
      }
    }
  }
  while (true) {
    if (!back_ && back_ties_.empty() && !OpenBackPhase()) return Step::End;
    if (back_phase_ == 0 && !back_from_end_) {
      // The ties come in the statement's order, walking the index forward:
      // those before the first row held are the ones met before a row
      // given (the first held, or a tie the window already read after it).
      // Read backwards they would also take the ties after it.
      if (back_) {
        while (back_->Step()) {
          if (!read_.ReadRowOf(*back_)) read_.Fail("The rows read on do not have the columns of the rows read");
          if (given_by_identity_.HasCursorRow(read_)) break;
          back_ties_.push_back(read_.PackAside(read_.row_values_));
        }
        back_.reset();
      }
      if (!back_ties_.empty()) {
        back_first_ = read_.GiveBefore(back_ties_.back());
        back_ties_.pop_back();
        return Step::Row;
      }
      ++back_phase_;
      continue;
    }
    while (back_->Step()) {
      if (!read_.ReadRowOf(*back_)) read_.Fail("The rows read on do not have the columns of the rows read");
      if (given_by_identity_.HasCursorRow(read_)) continue;
      back_first_ = read_.GiveBefore(read_.row_values_);
      return Step::Row;
    }
    back_.reset();
    ++back_phase_;
  }
}

// The part of the rows before the place back_phase_ names, as back_;
// false past the last. Part 0 asks for the place's ties; part 2k+1, with
// the first n-1-k columns equal to the place's, for the values of the
// next column below the place's, part 2k+2 for its NULLs (which an index
// puts first); each part in the order reversed.
bool Seek::OpenBackPhase() {
  const size_t count = columns_.size();
  std::vector<ColumnValue> binds;
  std::string where;
  std::string order;
  auto order_from = [&](size_t from) {
    order.clear();
    // NULLs last, as the index walked down gives them (the statement's
    // dialect puts them first descending).
    for (size_t i = from; i < count; ++i) {
      order += (order.empty() ? " ORDER BY " : ", ") + QuotedName(names_[i]) + " DESC NULLS LAST";
    }
  };
  // The first `columns` columns of the order hold the place's values.
  auto equal_up_to = [&](size_t columns) {
    for (size_t i = 0; i < columns; ++i) {
      const std::string name = QuotedName(names_[i]);
      where += where.empty() ? " WHERE " : " AND ";
      if (back_place_[i].kind == ColumnKind::Null) {
        where += name + " IS NULL";
        continue;
      }
      where += name + " = :" + std::string(kSeekParam) + std::to_string(binds.size());
      binds.push_back(back_place_[i]);
    }
  };
  if (back_from_end_) {
    if (back_phase_ > 0) return false;
    order_from(0);
  } else if (back_phase_ == 0) {
    // The rows that share the place's values in every column of the order
    // (its ties, in an order the result does not show) come first.
    equal_up_to(count);
  } else {
    while (true) {
      if (back_phase_ > 2 * count) return false;
      const size_t column = count - 1 - (back_phase_ - 1) / 2;
      const bool nulls = (back_phase_ - 1) % 2 == 1;
      const ColumnValue& place = back_place_[column];
      // Nothing comes before a NULL in its column but the NULLs of a later one.
      if (place.kind == ColumnKind::Null) {
        back_phase_ += nulls ? 1 : 2;
        continue;
      }
      equal_up_to(column);
      where += where.empty() ? " WHERE " : " AND ";
      const std::string name = QuotedName(names_[column]);
      if (nulls) {
        where += name + " IS NULL";
        order_from(column + 1);
      } else {
        where += name + " < :" + std::string(kSeekParam) + std::to_string(binds.size());
        binds.push_back(place);
        order_from(column);
      }
      break;
    }
  }
  back_ = PreparePart(read_, where + order, binds);
  return true;
}

// Whether the statement's walk of the index starts from a bound of its
// own on the order's first column, as its plan says ("(C>? AND C<?)");
// when the plan cannot be read, it does.
bool Seek::BoundedFromBelow(const SqliteStatement& statement) const {
  sqlite3_stmt* plan = nullptr;
  const std::string text = "EXPLAIN QUERY PLAN " + statement.SqliteText();
  if (sqlite3_prepare_v2(read_.Handle(), text.c_str(), -1, &plan, nullptr) != SQLITE_OK) {
    sqlite3_finalize(plan);
    return true;
  }
  std::string detail;
  while (detail.empty() && sqlite3_step(plan) == SQLITE_ROW) {
    if (sqlite3_column_int(plan, 1) != 0) continue;
    const unsigned char* raw = sqlite3_column_text(plan, 3);
    detail = raw ? reinterpret_cast<const char*>(raw) : "?";
  }
  sqlite3_finalize(plan);
  const size_t at = detail.find(" (");
  if (at == std::string::npos) return !detail.starts_with("SCAN ");
  std::string bounds = detail.substr(at + 1), column = names_.front();
  for (std::string* text : {&bounds, &column}) {
    std::transform(text->begin(), text->end(), text->begin(), [](unsigned char ch) { return std::toupper(ch); });
  }
  return bounds.find("(" + column + ">") != std::string::npos || bounds.find(" " + column + ">") != std::string::npos;
}

// The last row given, as the place the rest is sought from.
void Seek::TakePlace() {
  phase_ = 0;
  seek_place_.assign(columns_.size(), {});
  for (size_t i = 0; i < columns_.size(); ++i) {
    seek_place_[i] = ValueOfCell(ReadCell(read_.place_, read_.ColumnCount(), columns_[i]));
  }
}

// A blob has no last value to walk to, and a whole number beyond a
// double's precision no next one: a place with one is not sought.
bool Seek::SeekablePlace() const {
  for (const ColumnValue& value : seek_place_) {
    if (value.kind == ColumnKind::Blob) return false;
    if (value.kind == ColumnKind::Integer && (value.integer > (int64_t{1} << 52) || value.integer < -(int64_t{1} << 52)))
      return false;
  }
  return true;
}

// The part of the rest phase_ names, as part_; false past the last.
// A part after a value asks for the values from the next one up to the
// last there can be, as a BETWEEN: SQLite then walks the index from there
// rather than from a lower bound the statement has of its own. The last
// part of a statement with no such bound asks only for the values from
// the next one: SQLite then ends the walk at the statement's own upper
// bound, not at the last value there can be (past the list's end).
bool Seek::OpenPhase() {
  const size_t count = columns_.size();
  while (phase_ <= count) {
    const size_t equal = phase_ == 0 ? count : count - phase_;
    std::vector<ColumnValue> binds;
    std::string where;
    bool empty = false;
    for (size_t i = 0; i <= equal && i < count; ++i) {
      const std::string name = QuotedName(names_[i]);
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
      const bool open_ended = i == 0 && !own_lower_bound_;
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
          next_text_.assign(place.Text());
          next_text_.push_back('\0');
          next.kind = ColumnKind::Text;
          next.bytes = {reinterpret_cast<const unsigned char*>(next_text_.data()), next_text_.size()};
          last.kind = ColumnKind::Blob;
          break;
        default:
          break;
      }
      if (open_ended) {
        where += name + " >= " + param;
        binds.push_back(next);
        continue;
      }
      where += name + " BETWEEN " + param + " AND :" + std::string(kSeekParam) + std::to_string(binds.size() + 1);
      binds.push_back(next);
      binds.push_back(last);
    }
    if (empty) {
      ++phase_;
      continue;
    }
    part_ = PreparePart(read_, where, binds);
    return true;
  }
  return false;
}

// A term of a window's total order: a column of the result, its way and
// where its NULLs come.
struct Term {
  int column = 0;
  std::string name;
  bool descending = false;
  bool nulls_first = true;
};

// The terms of a SQLite text's own ORDER BY (the one at the top level),
// each a column the result shows under the name or number it gives; false
// when there is none, or a term is anything else (an expression, a column
// of a table the result does not show as such, a collation).
bool OrderTerms(const QueryRead& read, const SqliteStatement& statement, std::vector<Term>& terms) {
  sqlite_dialect::TopOrderBy order;
  try {
    order = sqlite_dialect::FindTopOrderBy(statement.SqliteText());
  } catch (const EDatabaseError&) {
    return false;
  }
  if (!order.found || order.compound || order.limited || order.clause.empty()) return false;
  std::vector<const sqlite_dialect::Token*> clause;
  for (const auto& item : order.clause) clause.push_back(&order.tokens[item.token]);
  terms.clear();
  clause.push_back(nullptr);  // the last term's end
  size_t at = 0;
  auto word = [&](std::string_view keyword) {
    if (!clause[at] || !clause[at]->IsWord(keyword)) return false;
    ++at;
    return true;
  };
  while (clause[at]) {
    const sqlite_dialect::Token& named = *clause[at++];
    Term term;
    term.column = -1;
    if (named.kind == sqlite_dialect::TokenKind::Number) {
      const std::string& digits = named.text;
      if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return false;
      term.column = std::stoi(digits) - 1;
      if (term.column < 0 || term.column >= read.ColumnCount()) return false;
    } else {
      std::string name;
      if (named.kind == sqlite_dialect::TokenKind::Word) {
        name = sqlite_dialect::FoldIdentifier(named.text);
      } else if (named.kind == sqlite_dialect::TokenKind::Quoted) {
        name = sqlite_dialect::UnquoteIdentifier(named.text);
      } else {
        return false;
      }
      for (int c = 0; c < read.ColumnCount(); ++c) {
        if (!SameText(read.cursor_->ColumnName(c), name)) continue;
        if (term.column >= 0) return false;
        term.column = c;
      }
      if (term.column < 0) return false;
    }
    if (word("DESC")) {
      term.descending = true;
    } else {
      word("ASC");
    }
    // SQLite's own: NULLs first ascending, last descending.
    term.nulls_first = !term.descending;
    if (word("NULLS")) {
      if (word("FIRST")) {
        term.nulls_first = true;
      } else if (word("LAST")) {
        term.nulls_first = false;
      } else {
        return false;
      }
    }
    if (clause[at] && !clause[at]->IsPunct(",")) return false;
    if (clause[at]) ++at;
    term.name = read.cursor_->ColumnName(term.column);
    terms.push_back(std::move(term));
  }
  return true;
}

// A window on a result in the order of its own ORDER BY, which no index
// gives (a sort by a title click, a descending term, Oracle's NULLs last):
// the result's key, appended as the last terms, makes the order total, so
// that the rows after a place are those after it in the first term, or
// equal there and after it in the next, and so on; the rows before it the
// same with each term turned. Each way is one statement around the query's,
// sorted by the terms: SQLite sorts what matches, as the list's first
// screen does, and the window holds only the rows it gives.
class SortedSeek final : public Resumption {
 public:
  SortedSeek(QueryRead& read, std::vector<Term> terms) : read_(read), terms_(std::move(terms)) {}
  Kind Which() const override { return Kind::Seek; }
  bool CanServe() override;
  bool End() override {
    after_.reset();
    back_.reset();
    back_first_ = nullptr;
    return true;
  }
  bool Resume() override { return true; }
  Step Next() override;
  bool ReadsOn() const override { return true; }
  void Given(size_t /*index*/) override { given_by_identity_.CatchUp(read_); }
  Step Before(const unsigned char* first) override;
  size_t BytesHeld() const override { return given_by_identity_.BytesHeld(); }

 private:
  // The statement around for the rows after `place` in `terms` (from the
  // start when null), sorted by them.
  std::unique_ptr<SqliteStatement> After(const std::vector<Term>& terms, const unsigned char* place);

  QueryRead& read_;
  std::vector<Term> terms_;           // the ORDER BY's, then the key's
  std::vector<Term> turned_;          // each the other way
  GivenRows given_by_identity_;
  std::unique_ptr<SqliteStatement> after_;  // the rows after the last row given
  const unsigned char* after_place_ = nullptr;  // the row it was opened after
  std::unique_ptr<SqliteStatement> back_;   // the rows before the first held
  const unsigned char* back_first_ = nullptr;
  bool back_from_end_ = false;
};

bool SortedSeek::CanServe() {
  for (const Term& term : terms_) {
    Term turned = term;
    turned.descending = !term.descending;
    turned.nulls_first = !term.nulls_first;
    turned_.push_back(turned);
  }
  given_by_identity_.CatchUp(read_);
  read_.cursor_.reset();
  return true;
}

std::unique_ptr<SqliteStatement> SortedSeek::After(const std::vector<Term>& terms, const unsigned char* place) {
  std::vector<ColumnValue> binds;
  auto param = [&](const Cell& cell) {
    ColumnValue value = ValueOfCell(cell);
    binds.push_back(value);
    return ":" + std::string(kSeekParam) + std::to_string(binds.size() - 1);
  };
  std::string where, equal;
  for (size_t k = 0; place && k < terms.size(); ++k) {
    const Term& term = terms[k];
    const std::string name = QuotedName(term.name);
    const Cell value = ReadCell(place, read_.ColumnCount(), term.column);
    const bool null = value.kind == CellKind::Null;
    // After the place's value in this term, the terms before it equal.
    std::string after;
    if (null) {
      if (term.nulls_first) after = name + " IS NOT NULL";
    } else {
      after = name + (term.descending ? " < " : " > ") + param(value);
      if (!term.nulls_first) after = "(" + after + " OR " + name + " IS NULL)";
    }
    if (!after.empty()) {
      where += (where.empty() ? "" : " OR ") + std::string("(") + equal + after + ")";
    }
    equal += null ? name + " IS NULL AND " : name + " = " + param(value) + " AND ";
  }
  if (place && where.empty()) return nullptr;  // the last row there can be
  std::string order;
  for (const Term& term : terms) {
    order += (order.empty() ? " ORDER BY " : ", ") + QuotedName(term.name) + (term.descending ? " DESC" : " ASC") +
             (term.nulls_first ? " NULLS FIRST" : " NULLS LAST");
  }
  return PreparePart(read_, (place ? " WHERE " + where : std::string()) + order, binds);
}

// The rows after the last one the read gave; a window opened at its end
// has none.
Resumption::Step SortedSeek::Next() {
  if (!read_.place_) return Step::End;
  if (!after_ || after_place_ != read_.place_) {
    after_ = After(terms_, read_.place_);
    if (!after_) return Step::End;
  }
  while (after_->Step()) {
    if (!read_.ReadRowOf(*after_)) read_.Fail("The rows read on do not have the columns of the rows read");
    if (given_by_identity_.HasCursorRow(read_)) continue;
    read_.row_values_read_ = true;
    read_.AddFetchedRow();
    after_place_ = read_.place_;
    return Step::Row;
  }
  after_.reset();
  return Step::End;
}

// The rows before the first held (or from the list's end), in the order
// turned.
Resumption::Step SortedSeek::Before(const unsigned char* first) {
  if (!back_ || first != back_first_ || back_from_end_ != (first == nullptr)) {
    back_first_ = first;
    back_from_end_ = first == nullptr;
    back_ = After(turned_, first);
    if (!back_) return Step::End;
  }
  while (back_->Step()) {
    if (!read_.ReadRowOf(*back_)) read_.Fail("The rows read on do not have the columns of the rows read");
    if (given_by_identity_.HasCursorRow(read_)) continue;
    back_first_ = read_.GiveBefore(read_.row_values_);
    back_from_end_ = false;
    return Step::Row;
  }
  back_.reset();
  return Step::End;
}

}  // namespace

std::unique_ptr<Resumption> MakeSortedSeek(QueryRead& read) {
  std::vector<Term> terms;
  if (!read.cursor_ || !OrderTerms(read, *read.cursor_, terms)) return nullptr;
  // The key last, each column of it not among the terms already.
  for (int c : read.identity_columns_) {
    if (std::any_of(terms.begin(), terms.end(), [&](const Term& term) { return term.column == c; })) continue;
    Term term;
    term.column = c;
    term.name = read.cursor_->ColumnName(c);
    terms.push_back(std::move(term));
  }
  std::vector<int> columns;
  for (const Term& term : terms) columns.push_back(term.column);
  if (!read.ShownUnderOwnNames(columns)) return nullptr;
  return std::make_unique<SortedSeek>(read, std::move(terms));
}

std::unique_ptr<Resumption> MakeSeek(QueryRead& read, bool window) { return std::make_unique<Seek>(read, window); }

}  // namespace keldo::db_detail
