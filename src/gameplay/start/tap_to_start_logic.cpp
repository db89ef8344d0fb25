/*
 * Filters taps on the menu and passes an accepted one on as the start of the level. A tap must
 * come after the listening signal and the short deaf time, with no quests being created, and with
 * some features also after the fade. The menu's services are then told of the exit before the
 * start is requested.
 */
#include "gameplay/start/tap_to_start_logic.h"

#include "core/features/feature_manager.h"
#include "engine/animation/animator.h"
#include "services/liveops_services.h"
#include "services/progression_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::gameplay {
namespace {

constexpr float kDeafSeconds = 0.5f;
constexpr float kNearlyFaded = 0.9f;

bool AreQuestsBeingCreated() {
  if (!FeatureManager::Config().ItemCollection.IsEnabled()) return false;
  const auto collection = Find<services::ItemCollectionService>();
  return collection && collection->IsActive() && collection->CreatingQuests();
}

void ExitMainMenu() {
  if (auto daily = Find<services::DailyRewardsService>()) daily->OnExitMainMenu();
  if (auto pickups = Find<services::PickupEventsService>()) pickups->OnExitMainMenu({});
  if (auto trails = Find<services::TrailShopService>()) trails->OnExitMainMenu();
}

}  // namespace

bool TapTOStartLogic::IsAnyS5FeatureActive() {
  const core::FeatureConfiguration& features = FeatureManager::Config();
  return features.CommunityEvents.IsEnabled() || features.CommunityEventsV1_1.IsEnabled() ||
         features.TapTapMiniGame.IsEnabled() || features.ReviveMakeover.IsEnabled() ||
         features.FollowerSystem.IsEnabled();
}

void TapTOStartLogic::OnPointerDown(const Finger& /*finger*/) {
  if (IsAnyS5FeatureActive() && !IsPastFade()) return;
  if (!startListenForTap || Time::Now() < tapDelay || AreQuestsBeingCreated()) return;

  ExitMainMenu();
  if (auto guard = Find<services::FlightModeService>()) {
    // The guard may call back later, when this object could be gone, so the callback holds a
    // handle and checks it.
    guard->TryStartGame([self = Handle(this)] {
      if (self) self->OnPointerDownEvent.Invoke();
    });
  } else {
    OnPointerDownEvent.Invoke();
  }
}

void TapTOStartLogic::OnEnable() {
  // Restarts with every enabling: enabled at 10 s, it takes taps from 10.5 s.
  tapDelay = Time::Now() + kDeafSeconds;
}

bool TapTOStartLogic::IsPastFade() {
  const Animator::StateInfo state = fadeOutAnimator->currentState();
  // Remembered once reached, because the check runs only on taps and the animator's state may
  // change afterwards.
  if (state.name == kFadeState && state.normalizedTime >= kNearlyFaded) _canSkip = true;
  return _canSkip;
}

}  // namespace dorvent::gameplay
