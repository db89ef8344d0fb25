/*
 * Switches objects of the win screen on and off in answer to calls; the bonus-level switch does
 * nothing unless a bonus level is active.
 */
#include "gameplay/course/win_screen_switches.h"

#include "core/values/game_values.h"
#include "engine/animation/animator.h"

namespace dorvent::gameplay {

void BonusLevelWInScreenChecker::CheckBonusLevel() {
  if (!Values().bonusLevelActive.Value) return;
  for (const Handle<Object>& hidden : toDisable) {
    hidden->SetActive(false);
  }
  // Showing comes second, so an object in both lists ends up active.
  for (const Handle<Object>& shown : toEnable) {
    shown->SetActive(true);
  }
  if (winScreenAnimator) winScreenAnimator->SetEnabled(true);
}

void ExtraThrowPlayed::ExtraThrowPlayedHandler() {
  extraPlayed = true;
  continueButton->SetActive(true);
  extraThrowObject->SetActive(false);
}

}  // namespace dorvent::gameplay
