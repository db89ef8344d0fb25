/*
 * Checks that haptic calls reach the device while the vibration setting is on and stop once it is
 * off: the failure haptic sent first is recorded, the medium one sent afterwards leaves no trace.
 */
#include "core/device/call_haptic.h"

#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using CallHapticTest = test::EngineTest;

TEST_F(CallHapticTest, ObeysTheVibrationSetting) {
  std::vector<platform::Haptic> felt;
  TheDevice().haptics().observer = [&](platform::Haptic haptic) { felt.push_back(haptic); };
  NewObject("Haptics").Add<CallHaptic>();
  CallHaptic::aInstance()->HapticFail();
  Values().vibrationOn.SetMyValue(false);
  CallHaptic::aInstance()->HapticMedium();
  EXPECT_THAT(felt, testing::ElementsAre(platform::Haptic::Failure));
}

}  // namespace
}  // namespace dorvent::core
