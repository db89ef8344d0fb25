#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "platform/device.h"

namespace dorvent::app {

struct RunOptions {
  std::shared_ptr<platform::Device> device;
  /// A cohort's name or file. Empty for the one last chosen in the debug menu, or else "default".
  std::string cohort;
  std::uint64_t seed = 1;
  IVec2 windowSize{540, 960};
  /// How long the SDK takes to initialise.
  double sdkSeconds = 0;
};

/// The game from launch to quit, for whoever hosts it: the window or the test driver. The loader
/// scene comes up with the first frame.
class Run final {
 public:
  /// Throws DataError for a cohort that cannot be used.
  explicit Run(const RunOptions& options);

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace dorvent::app
