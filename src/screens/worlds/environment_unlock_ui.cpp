/*
 * Takes the player through the offer of the next world, from sliding in to going on with the end
 * of the level. The remote settings decide between a free unlock and one paid for with an advert.
 * The three buttons share one guard, so the first click settles the matter. Each path ends in
 * Continue, at once after a refusal or an unwatched video, and after a short celebration when the
 * world is unlocked.
 */
#include "screens/worlds/environment_unlock_ui.h"

#include <utility>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "corvane/corvane.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "gameplay/worlds/new_environment_manager.h"
#include "screens/adverts/adds_manager.h"
#include "screens/win/coin_effect_handler.h"

namespace dorvent::screens {
namespace {

using gameplay::NewEnvironmentManager;

constexpr float kSlideSeconds = 0.3f;
constexpr float kNoThanksDelay = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCelebrationSeconds = 1;

}  // namespace

void EnvironmentUnlockUI::OnCreate() {
  const auto& config = Remote().EnvironmentsConfig;
  // Either setting makes it an advert offer. If both are on, OnTakeItButtonClicked prefers the
  // rewarded video.
  _isAd = config.FSUnlock || config.RVUnlock;
  _freeButton->object().SetActive(!_isAd);
  _rvButton->object().SetActive(_isAd);
  _noThanksButton->object().SetActive(_isAd);
  if (_isAd) {
    _noThanksButtonCanvasGroup->alpha = 0;
    // Transparency alone would not stop clicks, so the unseen link is also made unresponsive.
    _noThanksButtonCanvasGroup->interactable = false;
    Corvane::OnRewardedVideoButtonShown(kPlacement);
  }
  _popUp->object().SetActive(false);
}

void EnvironmentUnlockUI::ShowPopUp() {
  object().SetActive(true);
  // Comes after the object's own activation, as OnCreate switches the panel off.
  _popUp->object().SetActive(true);
  const gameplay::WorldHolder& world = NewEnvironmentManager::Instance()->GetNextWorldHolder();
  _icon->sprite = world.Icon;
  onOffered.Invoke(world);
  StartRoutine(SlideIn());
}

Routine EnvironmentUnlockUI::SlideIn() {
  co_await ui::TweenAnchored(*_popUp, {}, kSlideSeconds).SetEase(Ease::OutBack);
  if (!_isAd) co_return;
  co_await Seconds(kNoThanksDelay);
  co_await ui::TweenFade(*_noThanksButtonCanvasGroup, 1, kFadeSeconds);
  // Clickable only when fully visible, about 0.3 + 1 + 0.3 = 1.6 seconds after the popup appears.
  _noThanksButtonCanvasGroup->interactable = true;
}

bool EnvironmentUnlockUI::TryChoose() {
  // Sets the flag and returns whether it was clear before, so a second click, on whichever button,
  // gets false.
  return !std::exchange(chosen_, true);
}

void EnvironmentUnlockUI::OnFreeButtonClicked() {
  if (TryChoose()) UnlockEnvironment(true);
}

void EnvironmentUnlockUI::OnTakeItButtonClicked() {
  if (!TryChoose()) return;
  AddsManager& adverts = *AddsManager::Instance();
  if (Remote().EnvironmentsConfig.RVUnlock) {
    // A video that was not watched to the end still uses up the choice: the popup goes on without
    // unlocking.
    adverts.DirectShowADD([this](bool watched) { UnlockEnvironment(watched); }, kPlacement);
  } else {
    // An interstitial reports no result, so the world is unlocked whenever its callback runs.
    adverts.ShowInterstitial([this] { UnlockEnvironment(true); }, /*ignoreConditions=*/true,
                             kPlacement);
  }
}

void EnvironmentUnlockUI::OnNoThanksButtonClicked() {
  if (TryChoose()) Continue();
}

void EnvironmentUnlockUI::UnlockEnvironment(bool unlock) {
  if (!unlock) return Continue();
  // Counted before the celebration starts, so that the save requested in Continue comes after the
  // new world.
  NewEnvironmentManager::Instance()->TryIncrementWorldCount(true);
  onUnlocked.Invoke();
  DelayedCall(this, kCelebrationSeconds, [this] { Continue(); });
}

void EnvironmentUnlockUI::Continue() {
  Log("Continue");
  // The listeners go first, which starts the stage's fade before the save and the coin spread are
  // asked for.
  onContinued.Invoke();
  Events().OnTriggerSave.RaiseEmpty();
  CoinEffectHandler::Instance()->StartSpread(true);
}

}  // namespace dorvent::screens
