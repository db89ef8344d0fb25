#pragma once

#include <chrono>
#include <optional>

#include "engine/namespace.h"

namespace dorvent::core {

/// Which frames of a boot its host draws. A boot that reaches the game within kUnseen of its first
/// frame is not drawn at all: its loader would be seen for a moment only, between the window and
/// the menu, and drawing it would make that moment longer. A longer one shows its loader from then
/// on. The frames that are not drawn wait for nothing, and the next follows at once.
class BootFrames final {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kUnseen = std::chrono::milliseconds(500);

  /// Asked once a frame that began at `now` has run.
  bool Drawn(Clock::time_point now);

 private:
  /// Since the loader scene was loaded, while it is.
  std::optional<Clock::time_point> bootStart_;
};

}  // namespace dorvent::core
