// How a window shows: shared by the window model and the report preview,
// which both name these states.
#pragma once

namespace keldo {

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

}  // namespace keldo
