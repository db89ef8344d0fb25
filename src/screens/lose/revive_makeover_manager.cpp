/*
 * Answers a restart request with a checkpoint restart, a free or paid revive, an offer or a
 * failure. Two flags carry the state between requests: InvokedRestart sets useExtraLifeRw, which
 * ends the free revive, and clears requestedExtraLife, which marks an offer as open. So a first
 * death revives free, a later one can raise the offer, and the request that follows finds the flag
 * set and revives after the shorter delay.
 */
#include "screens/lose/revive_makeover_manager.h"

#include <string>
#include <utility>

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/text.h"
#include "gameplay/checkpoints/check_point_restart.h"
#include "gameplay/knife/knife_mover.h"
#include "screens/adverts/check_add_availability.h"
#include "services/bonus_services.h"

namespace dorvent::screens {
namespace {

constexpr float kFreeRestartDelay = 1.0f;
constexpr float kPaidRestartDelay = 0.5f;
constexpr int kCountFrom = 3;
constexpr float kGoSeconds = 0.5f;

}  // namespace

bool ReviveMakeoverManager::IsFeatureActive() {
  return FeatureManager::Config().ReviveMakeover.IsEnabled();
}

void ReviveMakeoverManager::OnLevelGenerated() {
  if (IsFeatureActive()) _knifeStartPos = mover->object().position();
}

void ReviveMakeoverManager::OnGameRestartRequest() {
  if (!IsFeatureActive()) {
    checkPointRestart->RestartTOCheckPoint();
  } else if (!useExtraLifeRw.Value) {
    DelayedCall(this, kFreeRestartDelay, [this] { InvokedRestart(); });
  } else if (checkPointRestart->requestedExtraLife) {
    CallAfter(kPaidRestartDelay, [this] { InvokedRestart(); });
  } else if (CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable()) {
    const auto shield = Find<services::FlyingShieldService>();
    // A shield that takes over ends the request here, before an offer is marked.
    if (shield && shield->ReviveExtraLife()) return;
    // Set before the event, so that the next request takes the paid branch instead of offering
    // again.
    checkPointRestart->requestedExtraLife = true;
    onExtraLifeRequest.RaiseEmpty();
  } else if (const auto shield = Find<services::FlyingShieldService>();
             !shield || !shield->ReviveGameFailed()) {
    onGameFailed.RaiseEmpty();
  }
}

void ReviveMakeoverManager::InvokedRestart() {
  useExtraLifeRw.SetMyValue(true);
  gameplay::CheckPointRestart& restart = *checkPointRestart;
  if (restart.hasSave) {
    restart.PutKnifeAt(restart.knifePosition, restart.kniferRotation);
  } else {
    // With no checkpoint saved, the knife goes to the position noted at level generation, with a
    // fixed rotation.
    restart.PutKnifeAt(_knifeStartPos, _knifeStartRotation);
  }
  restart.requestedExtraLife = false;
  if (counterActive) StartRoutine(RunCounter());
}

// Keeps the knife kinematic and the rayBlocker up for three one-second counts plus half a second
// of "go", then releases both.
Routine ReviveMakeoverManager::RunCounter() {
  rayBlocker->SetActive(true);
  mover->myRigid->SetKinematic(true);
  for (int count = kCountFrom; count > 0; --count) {
    ShowCount(std::to_string(count), "tick");
    co_await Seconds(1);
  }
  ShowCount(Localized("revive.go"), "pop");
  co_await RealSeconds(kGoSeconds);
  mover->myRigid->SetKinematic(false);
  rayBlocker->SetActive(false);
}

void ReviveMakeoverManager::ShowCount(ui::Words words, std::string_view sound) {
  counterText->SetText(std::move(words));
  TweenScale(counterText->object(), 1.8f, 0.3f).From().SetEase(Ease::OutBack);
  core::RequestSound(sound);
}

}  // namespace dorvent::screens
