/*
 * Decides once whether the thrower appears in this level.
 */
#include "bonus/variants/starts_ab_test_check.h"

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "core/features/feature_manager.h"

namespace dorvent::bonus {

void StartsABTestCheck::Initialize() {
  // The flag is set before the handle is tested, so a call without a character also counts as the
  // first.
  if (std::exchange(initialized, true) || !tapTapMiniGameStart) return;
  const auto tapTap = TapTapMinigameController::Instance();
  tapTapMiniGameStart->SetActive(core::IsTapTapMinigameActive() && tapTap &&
                                 tapTap->IsStartingActive());
}

}  // namespace dorvent::bonus
