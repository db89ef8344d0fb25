/*
 * Shrinks the listed objects away and, as a separate call, loads the game scene half a second
 * later, so the button must bind both.
 */
#include "screens/lose/ui_makeover_custom_lose_screen.h"

#include "core/boot/scene_index.h"
#include "core/levels/restart_scriptable_object.h"
#include "engine/animation/tween.h"
#include "screens/win/shrink_away.h"

namespace dorvent::screens {

void UIMakeoverCustomLoseScreen::DisableWithAnimation() {
  ShrinkAway(disableWithAnimationList);
}

void UIMakeoverCustomLoseScreen::RestartGameWithDelay() {
  constexpr float kDelay = 0.5f;
  DelayedCall(this, kDelay, [] { core::RestartScriptableObject::LoadScene(core::kGameScene); });
}

}  // namespace dorvent::screens
