#include "framework/ListWalk.h"

#include <algorithm>

#include "framework/ListPlace.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// About a screen of the list above the user's row: PgUp from it shows its
// neighbours at once, and the rows below come as the grid asks.
constexpr int kRowsAboveThePlace = 30;

// A walk that read rows the user was never shown leaves the list a window
// again, opened on the user's row by its key (else on the neighbour the
// place names), holding a screen instead of every row the walk read. False
// when the list cannot open so (keyless, grouped, a cached change): it
// then holds what the walk read.
bool ReopenAsWindow(TQuery& list, const TListPlace& place) {
  if (!place.keyed || place.row.empty() || list.State() != dsBrowse || list.UpdatesPending()) return false;
  std::string key_fields;
  for (const std::string& name : place.fields) key_fields += (key_fields.empty() ? "" : ";") + name;
  auto open_at = [&](const std::vector<Variant>& key) {
    if (std::any_of(key.begin(), key.end(), [](const Variant& v) { return v.IsNull(); })) return false;
    return list.OpenAtRow(key_fields, key, kRowsAboveThePlace);
  };
  if (open_at(place.row)) return true;
  for (const auto* side : {&place.after, &place.before}) {
    for (const std::vector<Variant>& key : *side) {
      if (open_at(key)) return true;
    }
  }
  return false;
}

void BackToPlace(TDataSet& list, const TListPlace& place, int held_before) {
  if (!list.Active()) return;
  if (auto* query = dynamic_cast<TQuery*>(&list)) {
    // Rows already held before the walk stay, with their bookmarks (a
    // selection made by the walk).
    if (query->FetchedCount() > held_before && ReopenAsWindow(*query, place)) {
      // The walk's rows wait in the row pool for a list that would read as
      // many again: none will, so the process gives them back, with the
      // database pages the walk and the reopening left in SQLite's cache.
      ReleasePooledRowMemory();
      GiveBackFreedMemory();
      return;
    }
    ReturnToPlace(*query, place);
  } else if (list.BookmarkValid(place.bookmark)) {
    list.GotoBookmark(place.bookmark);
  }
}

}  // namespace

void KeepingListPlace(TDataSet& list, const std::string& key_fields, const std::function<void()>& work) {
  const TListPlace place = TakeListPlace(list, key_fields);
  const int held_before = list.FetchedCount();
  list.DisableControls();
  // The controls come back once the list is on its place again: they
  // show that row, never one the walk passed.
  auto end = [&] {
    try {
      BackToPlace(list, place, held_before);
    } catch (...) {
      list.EnableControls();
      throw;
    }
    list.EnableControls();
  };
  try {
    work();
  } catch (...) {
    end();
    throw;
  }
  end();
}

void WalkList(TDataSet& list, const std::string& key_fields, const std::function<bool()>& each) {
  if (!list.Active()) return;
  KeepingListPlace(list, key_fields, [&] {
    for (list.First(); !list.Eof(); list.Next()) {
      if (!each()) break;
    }
  });
}

}  // namespace keldo
