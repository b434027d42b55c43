#include "framework/ListWalk.h"

#include "framework/ListPlace.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace keldo {

namespace {

void BackToPlace(TDataSet& list, const TListPlace& place) {
  if (!list.Active()) return;
  if (auto* query = dynamic_cast<TQuery*>(&list)) {
    ReturnToPlace(*query, place);
  } else if (list.BookmarkValid(place.bookmark)) {
    list.GotoBookmark(place.bookmark);
  }
}

}  // namespace

void KeepingListPlace(TDataSet& list, const std::string& key_fields, const std::function<void()>& work) {
  const TListPlace place = TakeListPlace(list, key_fields);
  list.DisableControls();
  // The controls come back once the list is on its place again: they
  // show that row, never one the walk passed.
  auto end = [&] {
    try {
      BackToPlace(list, place);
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
