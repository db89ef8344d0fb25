#pragma once

#include <vector>

#include "engine/async/promise.h"

namespace dorvent::engine {

/// Promises that are resolved once a number of seconds has passed on a clock of its own, which its
/// owner moves on by hand, usually with each frame's time. Nothing moves it otherwise, so a timer
/// that is not updated holds its promises for as long as it lives.
class PromiseTimer final {
 public:
  /// Resolved by the first Update that brings the total to `seconds` from now; 0 or less by the
  /// next Update.
  Promise WaitFor(float seconds);
  /// Moves the clock on, and resolves what has come due, earliest first. Waits that those steps
  /// add start from the new time.
  void Update(float deltaSeconds);
  /// Forgets every pending wait, which then never resolves.
  void Clear() { waits_.clear(); }
  int pending() const { return static_cast<int>(waits_.size()); }

 private:
  struct Wait {
    double due;
    Promise promise;
  };

  double now_ = 0;
  std::vector<Wait> waits_;
};

}  // namespace dorvent::engine
