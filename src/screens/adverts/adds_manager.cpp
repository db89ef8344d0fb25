/*
 * Passes the level's advert requests to the SDK and turns the results into game events or a reload
 * of the scene. After a win, OnGameSuccess waits for WinDelay and shows an interstitial;
 * InterstitialComplete then either announces the end at once or lets a full-page offer come first.
 * Both ways meet in AnnounceInterstitialCompleted, which restart and checkpoint interstitials also
 * reach. Rewarded videos report a bool instead, and each callback decides what a failure costs: a
 * reload, a late payment, a finished level or nothing.
 */
#include "screens/adverts/adds_manager.h"

#include <memory>
#include <utility>

#include "core/boot/scene_index.h"
#include "core/config/remote_configuration.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "corvane/corvane.h"
#include "gameplay/finish/horizontal_slab_manager.h"
#include "screens/adverts/check_add_availability.h"
#include "services/bonus_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::screens {
namespace {

constexpr float kFailedVideoPayDelay = 2.0f;

// Shared by the callbacks for the extra throw, double money and knife fill-up, where a failed
// video abandons the current attempt.
void RaiseOrReload(bool watched, core::GameEvent& reward) {
  if (watched) {
    reward.RaiseEmpty();
  } else {
    core::RestartScriptableObject::LoadScene(core::kGameScene);
  }
}

}  // namespace

void AddsManager::OnStart() {
  // The value lives outside this manager, so a request whose interstitial never reported back
  // could otherwise still read as true.
  interstitialPlayRequested.SetMyValue(false);
  ShowBanner();
  ShowCrossPromo();
}

void AddsManager::ShowBanner() {
  Corvane::ShowBanner();
}

void AddsManager::HideBanner() {
  Corvane::HideBanner();
}

void AddsManager::ShowCrossPromo() {
  if (const auto promo = Find<services::PromoService>()) promo->Show();
}

void AddsManager::HideCrossPromo() {
  if (const auto promo = Find<services::PromoService>()) promo->Hide();
}

void AddsManager::OnGameSuccess() {
  // Nothing in this class resets the flag, so once the win's interstitial has been requested,
  // later success events do nothing.
  if (!InterstitialOnSuccessShown) CallAfter(WinDelay(), [this] { DelayedGameSuccess(); });
}

float AddsManager::WinDelay() const {
  // The order sets the priority: the horizontal bonus end wins over the apple head, and the
  // general delay is the fallback.
  if (core::AbTestController::HorizontalBonusEnd()) {
    const auto strip = Find<gameplay::HorizontalSlabManager>(Inactive::Include);
    // Without a strip in the scene, even an inactive one, the delay comes from default settings.
    return (strip ? strip->settings : gameplay::HorizontalBonusEndSettingsModel()).fsDelay;
  }
  const auto appleHead = Find<services::AppleHeadService>();
  // The feature being on is not enough: the service must also exist and be active at this moment.
  if (FeatureManager::Config().AppleHeadEnding.IsEnabled() && appleHead && appleHead->IsActive()) {
    return Remote().AppleheadConfig.EndingDelay;
  }
  return Remote().GeneralConfig.EndFSDelay;
}

void AddsManager::DelayedGameSuccess() {
  // Both are set before the SDK call because the completion path reads the first and clears the
  // second; a callback that came at once would otherwise find them stale.
  InterstitialOnSuccessShown = true;
  interstitialPlayRequested.SetMyValue(true);
  Corvane::ShowInterstitial(this, &AddsManager::InterstitialComplete, true, "game_end");
}

void AddsManager::ShowInterstitial(Action onComplete, bool ignoreConditions,
                                   std::string_view interstitialType) {
  Corvane::ShowInterstitial(this, std::move(onComplete), ignoreConditions, interstitialType);
}

void AddsManager::ShowInterstitialOnRestart() {
  // This shares the win's callback, so OnInterstitialCompleted is raised after a restart's
  // interstitial too. Its listeners cannot take the event as proof of a win.
  Corvane::ShowInterstitial(this, &AddsManager::InterstitialComplete);
}

void AddsManager::ShowCheckPointFS() {
  if (!Remote().GeneralConfig.UseCheckpointFS) return;
  Corvane::ShowInterstitial(this, &AddsManager::InterstitialComplete, true, "fs_checkpoint");
}

void AddsManager::InterstitialComplete() {
  // The offer's page stops the knife, so it must not follow an interstitial in mid-level.
  const auto offer = Find<services::PromptOfferService>();
  if (!InterstitialOnSuccessShown || !offer || !offer->IsFullPageActive()) {
    AnnounceInterstitialCompleted();
    return;
  }
  // The player's level has already moved on: at level 8, the offer is told that level 7 was won.
  const int wonLevel = SafeSubtract(Values().playerLevel.Value, 1);
  offer->TryShowOfferEndScreen(
      wonLevel, [self = Handle<AddsManager>(this), called = std::make_shared<bool>()] {
        if (self && !std::exchange(*called, true)) self->AnnounceInterstitialCompleted();
      });
}

void AddsManager::AnnounceInterstitialCompleted() {
  // Cleared before the event, so that listeners already see the request as over.
  interstitialPlayRequested.SetMyValue(false);
  Events().OnInterstitialCompleted.RaiseEmpty();
}

bool AddsManager::CheckRWAvailability() const {
  // Needs a CheckAddAvailability in the scene; BuildAdverts adds it before this manager.
  return CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable();
}

void AddsManager::ShowRWGetExtraThrow() {
  if (CheckRWAvailability()) {
    Corvane::ShowRewardedVideo(this, &AddsManager::GetExtraThrowVideoCompleted);
  } else {
    GetExtraThrowVideoCompleted(false);
  }
}

void AddsManager::ShowRWGetExtraMoney() {
  // Without a video, nothing happens and no event is raised, unlike the extra throw above.
  if (CheckRWAvailability()) Corvane::ShowRewardedVideo(this, &AddsManager::ExtraMoneyRWCompleted);
}

void AddsManager::ShowRewardedAd(std::string_view addName) {
  if (addName == "extraife") {
    Corvane::ShowRewardedVideo(this, &AddsManager::OnAddShown, addName);
  } else if (addName == "ExtraThrow") {
    Corvane::ShowRewardedVideo(this, &AddsManager::GetExtraThrowVideoCompleted, addName);
  } else if (addName == kDoubleMoney) {
    Corvane::ShowRewardedVideo(this, &AddsManager::GetDoubleMoney, addName);
  } else if (addName == "fillup") {
    Corvane::ShowRewardedVideo(this, &AddsManager::FillUpKnifeUnlock, addName);
  } else if (addName == "NewExtraThrow") {
    ShowNewExtraThrow(addName);
  }
}

void AddsManager::ShowNewExtraThrow(std::string_view placement) {
  if (Remote().KnivesThrowConfig.UseRV) {
    Corvane::ShowRewardedVideo(this, &AddsManager::NewGetExtraThrowVideoCompleted, placement);
  } else {
    // An interstitial reports no outcome, so its end alone grants the throw. It has its own
    // callback, so OnInterstitialCompleted is not raised.
    ShowInterstitial([] { Events().OnGetExtraThrowPlayed.RaiseEmpty(); }, true, placement);
  }
}

void AddsManager::ShowRewardedAdExtraLife(std::string_view namePlace) {
  if (!UseRewardVideo.Value) return;
  // Stored before the video starts, since OnAddShown receives only a bool. The member is a string
  // of its own, so the name outlives the caller's view.
  rewardedVideoPlayed = namePlace;
  Corvane::ShowRewardedVideo(this, &AddsManager::OnAddShown, namePlace);
}

void AddsManager::DirectShowADD(core::BoolAction myMethod, std::string_view addName) {
  Corvane::ShowRewardedVideo(this, std::move(myMethod), addName);
}

void AddsManager::OnAddShown(bool value) {
  if (value) {
    OnRewardedVideoShown(rewardedVideoPlayed);
  } else {
    StartRoutine(PayAfterFailedVideo());
  }
}

Routine AddsManager::PayAfterFailedVideo() {
  co_await Seconds(kFailedVideoPayDelay);
  OnRewardedVideoShown(rewardedVideoPlayed);
}

void AddsManager::OnRewardedVideoShown(std::string_view namePlace) {
  // An extra life is paid as a restart request. A placement other than these two pays nothing.
  if (namePlace == kExtraLife) {
    Events().OnRestartRequested.RaiseEmpty();
  } else if (namePlace == kDoubleMoney) {
    Events().OnDoubleMoneyPlayed.RaiseEmpty();
  }
}

void AddsManager::GetExtraThrowVideoCompleted(bool value) {
  RaiseOrReload(value, Events().OnGetExtraThrowPlayed);
}

// A failed video ends the level as a success instead of reloading it. This manager listens to
// OnGameSuccess itself, so the win's interstitial can follow.
void AddsManager::NewGetExtraThrowVideoCompleted(bool value) {
  (value ? Events().OnGetExtraThrowPlayed : Events().OnGameSuccess).RaiseEmpty();
}

void AddsManager::GetDoubleMoney(bool value) {
  RaiseOrReload(value, Events().OnDoubleMoneyPlayed);
}

void AddsManager::FillUpKnifeUnlock(bool value) {
  RaiseOrReload(value, Events().OnFillUpKnifePlayed);
}

void AddsManager::ExtraMoneyRWCompleted(bool value) {
  if (value) Events().OnGetExtraMoneyPlayed.RaiseEmpty();
}

}  // namespace dorvent::screens
