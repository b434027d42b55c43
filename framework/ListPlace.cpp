// Taking a list's place and putting the list read again back on it.
#include "framework/ListPlace.h"

#include <algorithm>
#include <optional>

#include "framework/SqlMarkers.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// Rows read on either side of the current one for its neighbours.
constexpr int kNeighbours = 16;

std::vector<Variant> RowValues(TDataSet& list, int recno, const std::vector<TField*>& fields) {
  std::vector<Variant> values;
  values.reserve(fields.size());
  for (TField* field : fields) values.push_back(list.RecordValue(recno, *field));
  return values;
}

// The place's fields in the list, or nothing when one is missing.
std::vector<TField*> PlaceFields(TDataSet& list, const TListPlace& place) {
  std::vector<TField*> fields;
  for (const std::string& name : place.fields) {
    TField* field = list.FindField(name);
    if (!field) return {};
    fields.push_back(field);
  }
  return fields;
}

// Whether the list's statement, run again with its values, holds the row:
// one question by key instead of reading the list up to where the row
// would be. Nothing when it cannot be asked so.
std::optional<bool> ListHoldsRow(TQuery& list, const TListPlace& place) {
  if (!place.keyed) return std::nullopt;
  for (const Variant& value : place.row) {
    if (value.IsNull()) return std::nullopt;
  }
  try {
    TQuery question;
    question.SetDatabaseName(list.DatabaseName());
    TStringList lines{"SELECT 1 FROM ("};
    for (int i = 0; i < list.SQL().Count(); ++i) lines.Add(list.SQL()[i]);
    std::string condition = ") KELDO_LISTA WHERE ";
    for (size_t k = 0; k < place.fields.size(); ++k) {
      condition += (k ? " AND " : "") + QuotedFieldName(place.fields[k]) + " = :KELDO_CHAVE_" + std::to_string(k);
    }
    lines.Add(condition);
    question.SQL() = lines;
    for (int i = 0; i < list.Params().Count(); ++i) {
      if (TParam* param = question.Params().FindParam(list.Params()[i].Name())) *param = list.Params()[i];
    }
    for (size_t k = 0; k < place.row.size(); ++k) {
      question.ParamByName("KELDO_CHAVE_" + std::to_string(k)).SetValue(place.row[k]);
    }
    question.Open();
    return !question.IsEmpty();
  } catch (const Exception&) {
    // A statement that cannot be wrapped: the list itself is read instead.
    return std::nullopt;
  }
}

}  // namespace

TListPlace TakeListPlace(TDataSet& list, const std::string& key_fields) {
  TListPlace place;
  if (!list.Active()) return place;
  std::vector<TField*> fields;
  for (const std::string& name : FieldNameList(key_fields)) {
    TField* field = list.FindField(name);
    if (!field) {
      fields.clear();
      break;
    }
    fields.push_back(field);
  }
  place.keyed = !fields.empty();
  if (!place.keyed) {
    for (int i = 0; i < list.FieldCount(); ++i) {
      if (list.Fields()[i].FieldKind() == fkData) fields.push_back(&list.Fields()[i]);
    }
  }
  for (TField* field : fields) place.fields.push_back(field->FieldName());
  const int recno = list.State() == dsInsert || list.IsEmpty() ? 0 : list.RecNo();
  if (recno < 1) return place;
  place.row = RowValues(list, recno, fields);
  place.bookmark = list.Bookmark();
  place.recno = recno;
  for (int r = recno + 1; r <= recno + kNeighbours && list.FetchTo(r) >= r; ++r) {
    place.after.push_back(RowValues(list, r, fields));
  }
  for (int r = recno - 1; r >= 1 && r >= recno - kNeighbours; --r) place.before.push_back(RowValues(list, r, fields));
  return place;
}

bool ReturnToPlace(TQuery& list, const TListPlace& place) {
  if (!list.Active() || place.row.empty()) return false;
  const std::vector<TField*> fields = PlaceFields(list, place);
  if (fields.empty()) return false;
  if (list.BookmarkValid(place.bookmark)) {
    // A list read further keeps its rows where they were.
    const int recno = list.RecordBookmark(place.recno) == place.bookmark ? place.recno
                                                                          : list.BookmarkRecNo(place.bookmark);
    if (recno > 0) {
      list.SetRecNo(recno);
      return true;
    }
  }
  auto matches = [&](int recno, const std::vector<Variant>& values) {
    for (size_t k = 0; k < fields.size(); ++k) {
      if (!(list.RecordValue(recno, *fields[k]) == values[k])) return false;
    }
    return true;
  };
  if (ListHoldsRow(list, place).value_or(true)) {
    for (int r = 1; list.FetchTo(r) >= r; ++r) {
      if (!matches(r, place.row)) continue;
      list.SetRecNo(r);
      return true;
    }
  }
  // The row is gone: the first row met of those that followed it (they
  // keep their order), else the nearest of those before it.
  int chosen = 0;
  size_t chosen_before = place.before.size();
  for (int r = 1; list.FetchTo(r) >= r; ++r) {
    if (std::any_of(place.after.begin(), place.after.end(), [&](const auto& values) { return matches(r, values); })) {
      chosen = r;
      break;
    }
    for (size_t k = 0; k < chosen_before; ++k) {
      if (!matches(r, place.before[k])) continue;
      chosen = r;
      chosen_before = k;
      break;
    }
  }
  if (chosen > 0) list.SetRecNo(chosen);
  return false;
}

bool ReopenOnRow(TQuery& list, const std::string& key_fields, const std::vector<Variant>& row) {
  TListPlace place = TakeListPlace(list, key_fields);
  if (!row.empty()) {
    place.row = row;
    place.bookmark = {};
  }
  list.Close();
  list.Open();
  return ReturnToPlace(list, place);
}

namespace {

// About a screen of the list: PgUp from the row shows its neighbours at once.
constexpr int kRowsAboveASavedRow = 30;

}  // namespace

TRowAgain RefreshOnRow(TQuery& list, const std::string& key_fields, const std::vector<Variant>& row) {
  std::vector<Variant> key = row;
  bool keyed = list.Active() && !key_fields.empty();
  for (const std::string& name : FieldNameList(key_fields)) {
    TField* field = keyed ? list.FindField(name) : nullptr;
    if (!field || field->FieldKind() != fkData) {
      keyed = false;
      break;
    }
    if (row.empty() && list.State() != dsInsert && !list.IsEmpty()) key.push_back(field->Value());
  }
  keyed = keyed && !key.empty() && std::none_of(key.begin(), key.end(), [](const Variant& v) { return v.IsNull(); });
  if (keyed && list.State() == dsBrowse) {
    try {
      switch (list.RefreshRow(key_fields, key)) {
        case TRowRefresh::Changed:
        case TRowRefresh::Inserted: return TRowAgain::OnRow;
        case TRowRefresh::Later:
          // Beyond the rows read: the list opens at the row, a few rows
          // above it read too, without reading the rows between.
          return list.OpenAtRow(key_fields, key, kRowsAboveASavedRow) ? TRowAgain::OnRow : TRowAgain::Later;
        default: return TRowAgain::Gone;
      }
    } catch (const EDatabaseError&) {
      // A row with a change not applied: the list as stored, read again.
    }
  }
  return ReopenOnRow(list, key_fields, row) ? TRowAgain::OnRow : TRowAgain::Gone;
}

void ReopenOnStatement(TQuery& query, const TStringList& lines, const std::string& key_fields) {
  if (query.Active()) {
    TQuery check;
    check.SetDatabaseName(query.DatabaseName());
    check.SQL() = lines;
    check.Prepare();
  }
  ReopenChanged(query, [&] {
    query.SQL().Assign(lines);
    query.Open();
  }, key_fields);
}

void ReopenChanged(TQuery& query, const std::function<void()>& change, const std::string& key_fields) {
  const TStringList lines = query.SQL().Lines();
  std::vector<TParam> values;
  for (int i = 0; i < query.Params().Count(); ++i) values.push_back(query.Params()[i]);
  const bool was_open = query.Active();
  const TListPlace place = was_open ? TakeListPlace(query, key_fields) : TListPlace{};
  try {
    change();
    if (!query.Active()) query.Open();
  } catch (...) {
    try {
      query.Close();
      query.SQL().Assign(lines);
      for (const TParam& value : values) {
        if (TParam* param = query.Params().FindParam(value.Name())) *param = value;
      }
      if (was_open) {
        query.Open();
        ReturnToPlace(query, place);
      }
    } catch (const Exception&) {
      // The first failure is the one to tell; the list stays closed.
    }
    throw;
  }
}

}  // namespace keldo
