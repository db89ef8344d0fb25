/*
 * Counts the haptics that reach the device when light taps are requested in quick pairs, once as
 * Android and once not, after checking that the vibration setting blocks them.
 */
#include "core/device/haptic_controller.h"

#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using HapticControllerTest = test::EngineTest;

TEST_F(HapticControllerTest, DropsTapsThatComeTooSoonOrWithVibrationOff) {
  for (const auto& [android, expected] : {std::pair{true, 2}, {false, 4}}) {
    Relaunch();
    TheDevice().facts().isAndroid = android;
    int taps = 0;
    TheDevice().haptics().observer = [&](platform::Haptic) { ++taps; };
    auto& haptics = NewObject("Haptics").Add<HapticController>();

    Values().vibrationOn.Value = false;
    haptics.DoHapticLight();
    EXPECT_EQ(taps, 0);
    Values().vibrationOn.Value = true;
    // Four rounds of two back-to-back calls: 4 means one tap per round, while 2 on Android means
    // that 0.08 s is too short a gap there.
    for (int i = 0; i < 4; ++i) {
      haptics.DoHapticLight();
      haptics.DoHapticLight();
      RunSeconds(0.08);
    }
    EXPECT_EQ(taps, expected) << android;
  }
}

}  // namespace
}  // namespace dorvent::core
