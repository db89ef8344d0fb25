#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/device.h"
#include "engine/scene/engine.h"
#include "support/expected_errors.h"

namespace dorvent::test {

/// A fresh run with an empty scene, whose time the test steps by hand.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void RunFrames(int count = 1);
  /// The whole number of frames nearest to that much unscaled time.
  void RunSeconds(double seconds);
  /// A press and a release at a screen point, each followed by a frame.
  void Tap(Vec2 screenPoint);
  /// Taps the visible button with that object name or text. Fails the test if there is none.
  void Click(std::string_view nameOrText);
  /// Quits, and starts a new run in the same process, on the same device.
  void Relaunch();

  std::shared_ptr<platform::Device> device = std::make_shared<platform::Device>();
  std::optional<Engine> engine{std::in_place};
  int framesPerSecond = 60;
};

}  // namespace dorvent::test
