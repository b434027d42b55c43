// The tasks run when the program is about to wait for the user.
#include "platform/rtl/IdleTasks.h"

#include <algorithm>
#include <array>

namespace keldo {

namespace {

constinit std::array<TIdleTask, 8> g_tasks{};

}  // namespace

bool AddIdleTask(TIdleTask task) {
  if (!task || std::find(g_tasks.begin(), g_tasks.end(), task) != g_tasks.end()) return true;
  auto free = std::find(g_tasks.begin(), g_tasks.end(), nullptr);
  if (free == g_tasks.end()) return false;
  *free = task;
  return true;
}

void RemoveIdleTask(TIdleTask task) {
  auto found = std::find(g_tasks.begin(), g_tasks.end(), task);
  if (found == g_tasks.end() || !task) return;
  // The order of the others stays.
  std::move(found + 1, g_tasks.end(), found);
  g_tasks.back() = nullptr;
}

void RunIdleTasks() {
  // A copy: a task may add or remove tasks.
  const std::array<TIdleTask, 8> tasks = g_tasks;
  for (TIdleTask task : tasks) {
    if (task) task();
  }
}

}  // namespace keldo
