/*
 * Picks one ending for a finish by testing the candidates in order of precedence and returning at
 * the first that holds.
 */
#include "bonus/variants/ends_ab_test_check.h"

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"

namespace dorvent::bonus {
namespace {

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void EndsABTestCheck::Initialize() {
  // Both the service's callers and OnStart may come here; only the first call decides, so a later
  // change of the switches has no effect.
  if (std::exchange(initialized, true)) return;
  if (core::AbTestController::HorizontalBonusEnd()) {
    Show(abTest1, false);
    Show(horizontalBonusEnd, true);
    return;
  }
  const auto tapTap = TapTapMinigameController::Instance();
  if (core::IsTapTapMinigameActive() && tapTap && tapTap->IsEndingActive()) {
    Show(abTest1, false);
    Show(tapTapMiniGameEnd, true);
    return;
  }
  Show(abTest1, true);
  Show(horizontalBonusEnd, false);
  Show(tapTapMiniGameEnd, false);
}

}  // namespace dorvent::bonus
