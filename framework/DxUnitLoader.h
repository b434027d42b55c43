// The grid suite's unit loader. Loaded inside a library, the suite holds its
// units' initializations back until the library's main block asks for them
// (dxInitialize) and runs their finalizations when LibExit asks
// (dxFinalize), in reverse order of registration. A library unloaded while
// initialized and not finalized is reported with "Need call dxFinalize
// before free library!".
#pragma once

#include <functional>
#include <string>

namespace keldo {

// A unit of the grid suite with its held-back start and end; registered at
// the library's start-up, before LibraryMain.
void dxRegisterUnit(const std::string& name, std::function<void()> initialization,
                    std::function<void()> finalization);
// Runs the held-back initializations in order of registration, once.
void dxInitialize();
// Runs the finalizations of the initialized units in reverse order, once;
// nothing when not initialized.
void dxFinalize();
bool dxInitialized();
// The unload check: the message when the suite was initialized and not
// finalized, else the empty text. Forgets every unit.
std::string dxUnloadCheck();

inline constexpr const char* kNeedDxFinalize = "Need call dxFinalize before free library!";

}  // namespace keldo
