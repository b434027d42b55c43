// Whether a window's controls can be read: every shown control has a size,
// lies inside its parent and overlaps no sibling, and a label's or check
// box's caption fits its width.
#pragma once

#include "platform/ui/Controls.h"

namespace keldo::testing {

// Checks the container and, through them, the containers inside it (a page
// control's sheets are checked one by one by the caller). On a tab sheet the
// controls that are not aligned must end above the tab strip's share.
void ExpectLaidOut(const TWinControl& parent);

}  // namespace keldo::testing
