// The initialization counter of a service unit: its start-up registers only
// when it finds the counter at 0 and decrements it every time; its
// finalization increments it again.
#pragma once

namespace keldo {

class StartUpCounter {
 public:
  // True only for the call that finds the counter at 0.
  bool Enter() { return counter_-- == 0; }
  void Leave() { ++counter_; }
  int Value() const { return counter_; }

 private:
  int counter_ = 0;
};

}  // namespace keldo
