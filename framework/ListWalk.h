// A walk of a list a window shows, by code (a print, a summary, select-all,
// a copy of its rows): the only way the windows walk their lists. The
// list's controls stay still while it runs (the dataset's DisableControls,
// nested), and afterwards the list is on the row the user was on, found by
// its key (ListPlace), also when the walk failed and when the row went
// meanwhile (its neighbour then). A walk that read rows the user was not
// shown leaves a list that can open as a window (docs/db.md) opened again
// on that row, holding a screen around it rather than every row walked.
// The check in
// framework/tests/ListWalkTest.cpp fails on any other walk.
#pragma once

#include <functional>
#include <string>

namespace keldo {

class TDataSet;

// Runs `work`, which may move the list's cursor anywhere (a report laid out
// over it), with the list's controls still; then the list goes back to
// its place. An exception of `work` goes on once the place is back.
void KeepingListPlace(TDataSet& list, const std::string& key_fields, const std::function<void()>& work);

// Each row of the list, first to last, current in turn; `each` answers
// false to stop the walk there. As KeepingListPlace.
void WalkList(TDataSet& list, const std::string& key_fields, const std::function<bool()>& each);

}  // namespace keldo
