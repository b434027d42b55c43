// How every look-up dialog opens (the search dialogs of the framework, each
// editor's F3 and "..."): where the user is looking, centred over the window
// in front when it opens, and with its result grid's columns sized on each
// reading so that every code shows whole and the description takes the
// room that is left.
#pragma once

namespace keldo {

class TCustomForm;
class TDBGrid;

// Shows `dialog` modally so, `grid` its result grid; answers the modal result.
int ShowLookUp(TCustomForm& dialog, TDBGrid& grid);

// The grid's columns over the rows read: every visible column but the
// description (its widest text column) as wide as its title and its longest
// value; the description the rest of the grid, never less than its title.
void SizeLookUpColumns(TDBGrid& grid);

}  // namespace keldo
