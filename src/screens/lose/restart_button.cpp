/*
 * Reloads the game scene on the first tap, directly or as the interstitial's callback, and then
 * raises OnRestartClicked.
 */
#include "screens/lose/restart_button.h"

#include <utility>

#include "core/boot/scene_index.h"
#include "core/levels/restart_scriptable_object.h"
#include "corvane/corvane.h"

namespace dorvent::screens {

void RestartButton::OnButtonClicked() {
  // The flag stays set, so later taps are ignored while an interstitial runs.
  if (std::exchange(clicked_, true)) return;
  if (m_UseFSOnRestart.Value) {
    Corvane::ShowInterstitial(this, &RestartButton::Restart);
  } else {
    Restart();
  }
}

void RestartButton::Restart() {
  core::RestartScriptableObject::LoadScene(core::kGameScene);
  m_GameEvent.RaiseEmpty();
}

}  // namespace dorvent::screens
