// The message a call raises, for tests that check the words of a failure.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/Exceptions.h"

namespace keldo {

// The message of the exception of class E that `action` raises, or "(none)"
// when it raises nothing; an exception of another class goes on and fails
// the test.
template <class E = Exception>
std::string RaisedMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.Message();
  }
  return "(none)";
}

}  // namespace keldo
