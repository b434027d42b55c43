// Where a list is, and the list read again on that place: after a refusal,
// a failed sort or filter, or a save, the user is on the row they were on,
// found by its key and never by its position, or on its neighbour when the
// row is gone from the list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/rtl/Variant.h"

namespace keldo {

class TQuery;
class TStringList;

// Where a list is: its current row named by `key_fields` (';'-separated;
// without them by the value of every data field), and the rows read on
// either side of it, nearest first, so that a list read again comes back
// on the same row, or next to it when the row is gone. A list that was
// only read further since (a print walks it to its end) still holds the
// row itself: its bookmark finds it without a look at the other rows.
struct TListPlace {
  std::vector<std::string> fields;
  bool keyed = false;  // the fields are the list's key
  std::vector<Variant> row;  // empty: the list had no current row
  std::vector<std::vector<Variant>> after, before;
  TBookmark bookmark;  // the row in the opening it was taken from
  int recno = 0;
};
TListPlace TakeListPlace(TDataSet& list, const std::string& key_fields);
// Puts a list on the place: the row itself when the list holds it; else
// the nearest row that followed it, else the nearest that came before it;
// else the list stays on its first row. True when on the row itself. A
// list still in the opening the place was taken from goes to the row it
// holds, reading nothing; one opened again is read only as far as finding
// the row takes: with a key, whether it holds the row is asked of the
// database first.
bool ReturnToPlace(TQuery& list, const TListPlace& place);
// The list read again from the database on the place its current row
// gives (TakeListPlace), or on `row` when one is given.
bool ReopenOnRow(TQuery& list, const std::string& key_fields, const std::vector<Variant>& row = {});

// What a list made of one row read again by its key.
enum class TRowAgain {
  OnRow,      // the list holds it and the cursor is on it
  Later,      // the list holds it beyond the rows read and cannot open there: it comes with the rest
  Gone,       // the list does not hold it; the cursor is on its neighbour
};
// The row of `key_fields` (the current row's, or `row` when given) read
// again by its key, and nothing else of the list: the rows read stay as
// they are and the list is read no further (TQuery::RefreshRow). A row
// whose place lies beyond the rows read opens the list as a window there
// (TQuery::OpenAtRow: the cursor on it, the rows above it and below it
// read as the user pages), where the list's order allows. A list
// that cannot be asked so (no key, a change not applied) is read again
// whole instead (ReopenOnRow).
TRowAgain RefreshOnRow(TQuery& list, const std::string& key_fields, const std::vector<Variant>& row = {});

// Opens `query` on what `change` makes of its statement and parameters (a
// new order, a filter); when that fails, the query goes back to the
// statement and the values it had, on the row it was on (ReturnToPlace, the
// row named by `key_fields`), and the failure goes on: a list is never left
// closed, or open on a statement it did not show.
void ReopenChanged(TQuery& query, const std::function<void()>& change, const std::string& key_fields = {});
// ReopenChanged onto `lines` with the query's parameters, the statement
// checked by the database before the list is closed: one that cannot run
// (a sort by a column the statement does not have) leaves the list as it
// was, its rows, its row and its read, and only one that fails as it runs
// has the list read again up to its row.
void ReopenOnStatement(TQuery& query, const TStringList& lines, const std::string& key_fields = {});

}  // namespace keldo
