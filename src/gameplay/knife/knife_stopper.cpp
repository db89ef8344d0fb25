/*
 * Turns finger-down events into Go calls on the knife's stoppable parts. A start routine gathers
 * the parts, has the weapon equipped, and begins to listen about 0.4 s after the start. From then
 * on a touch moves the knife only during play and off the interface, and an opening mini-game
 * holds it back until that game has started.
 */
#include "gameplay/knife/knife_stopper.h"

#include "core/device/haptic_controller.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/input/touch.h"
#include "services/bonus_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::gameplay {
namespace {

constexpr float kEquipDelay = 0.1f;
constexpr float kListenDelay = 0.3f;

/// The tap-tap mini-game, if it opens this level.
Handle<services::TapTapMinigameService> OpeningMinigame() {
  if (!core::IsTapTapMinigameActive()) return nullptr;
  const auto minigame = Find<services::TapTapMinigameService>();
  return minigame && minigame->IsStartingActive() ? minigame : nullptr;
}

}  // namespace

void KnifeStopper::InitialKick() {
  if (!readyTOGO) return;
  if (auto promo = Find<services::PromoService>()) promo->Hide();
  if (!OpeningMinigame()) MoveKnife();
}

void KnifeStopper::MoveKnife() {
  for (const Handle<IStoppable>& part : knifeStoppables) {
    part->Go();
  }
}

void KnifeStopper::StopKnife() {
  for (const Handle<IStoppable>& part : knifeStoppables) {
    part->Stop();
  }
}

void KnifeStopper::TotalStop() {
  StopKnife();
  RemoveTouchListeners();
}

void KnifeStopper::AddTouchListeners() {
  // The exchange marks and tests in one step. A second subscription would make one tap move the
  // knife twice.
  if (std::exchange(touchesSubscribed, true)) return;
  auto& fingerDown = Shared<Touch>().OnFingerDown;
  fingerDown.Add(this, &KnifeStopper::TouchActionPerformed);
  if (FeatureManager::Config().Haptics.IsEnabled()) fingerDown.Add(this, &KnifeStopper::DoHaptics);
}

void KnifeStopper::RemoveTouchListeners() {
  touchesSubscribed = false;
  Shared<Touch>().OnFingerDown.RemoveAllOf(this);
}

void KnifeStopper::OnGameReadyToStartReadTouches() {
  AddTouchListeners();
  readyTOGO = true;
}

void KnifeStopper::OnStart() {
  StartRoutine(StartSequence());
}

void KnifeStopper::OnDisable() {
  RemoveTouchListeners();
}

Routine KnifeStopper::StartSequence() {
  // The list is taken once, so parts added to the object later are not told to go or stop. Until
  // it is filled, MoveKnife and StopKnife do nothing.
  knifeStoppables = object().GetComponents<IStoppable>();
  co_await Seconds(kEquipDelay);
  if (auto weapons = Find<services::WeaponService>()) weapons->SetPlayerWeapon();
  co_await Seconds(kListenDelay);
  OnGameReadyToStartReadTouches();
}

void KnifeStopper::TouchActionPerformed(const Finger& finger) {
  if (finger.startedOverInterface || Values().gameOver.Value || !Values().gameStarted.Value) return;
  const auto minigame = OpeningMinigame();
  if (!minigame || minigame->IsGameStarted()) MoveKnife();
}

// Bound to the touch event directly, so it also runs for taps that TouchActionPerformed turns
// away.
void KnifeStopper::DoHaptics() {
  if (auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
}

}  // namespace dorvent::gameplay
