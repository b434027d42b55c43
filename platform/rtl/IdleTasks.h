// Work that the layers below the windows do each time the program is about
// to wait for the user: the window model's application runs the tasks
// (TApplication::Idle) before its loop waits for input, so that a layer
// holds nothing between user actions that it need not hold (the dataset
// layer ends the reads its queries left between rows).
//
// Plain function pointers in a fixed table: no static constructor, nothing
// left behind once every task is removed (a plug-in's copy of the layers is
// unloaded with the library).
#pragma once

namespace keldo {

using TIdleTask = void (*)();

// Adding a task that is there already, or removing one that is not, does
// nothing. There is room for a few tasks; one more is refused (false).
bool AddIdleTask(TIdleTask task);
void RemoveIdleTask(TIdleTask task);
// Runs every task, in the order they were added.
void RunIdleTasks();

}  // namespace keldo
