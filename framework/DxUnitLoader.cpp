// The grid suite's deferred unit initialization.
#include "framework/DxUnitLoader.h"

#include <vector>

namespace keldo {

namespace {

struct Unit {
  std::string name;
  std::function<void()> initialization;
  std::function<void()> finalization;
};

// The first `initialized` units are exactly those that ran their start. dxFinalize counts back
// down from there, so only started units are ended.
struct Loader {
  std::vector<Unit> units;
  size_t initialized = 0;  // units whose initialization ran
  bool started = false;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

}  // namespace

void dxRegisterUnit(const std::string& name, std::function<void()> initialization,
                    std::function<void()> finalization) {
  TheLoader().units.push_back({name, std::move(initialization), std::move(finalization)});
}

void dxInitialize() {
  Loader& loader = TheLoader();
  // A second call does nothing, and units registered after the first call are not started.
  if (loader.started) return;
  loader.started = true;
  for (; loader.initialized < loader.units.size(); ++loader.initialized) {
    if (auto& init = loader.units[loader.initialized].initialization) init();
  }
}

void dxFinalize() {
  Loader& loader = TheLoader();
  if (!loader.started) return;
  loader.started = false;
  // Units registered as A, B, C are ended as C, B, A.
  while (loader.initialized > 0) {
    --loader.initialized;
    if (auto& fin = loader.units[loader.initialized].finalization) fin();
  }
}

bool dxInitialized() { return TheLoader().started; }

std::string dxUnloadCheck() {
  Loader& loader = TheLoader();
  const bool pending = loader.started;
  // Resets to an empty loader, so units registered on a later load start from scratch.
  loader = Loader();
  return pending ? kNeedDxFinalize : std::string();
}

}  // namespace keldo
