/*
 * Decides from the configuration and the network whether play may start or go on. The
 * configuration arrives with the SDK's initialisation or, failing that, after a short wait; until
 * then nothing is blocked. TryStartGame makes a single check before a level, while TrackConnection
 * polls during one and opens or closes the same popup. The popup's button belongs to the first use
 * and is hidden in the second.
 */
#include "screens/offline/flight_mode_controller.h"

#include <utility>

#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "engine/ui/text.h"
#include "screens/offline/house_ad.h"
#include "screens/offline/offline_analytics.h"

namespace dorvent::screens {
namespace {

constexpr float kConfigPatience = 3;
constexpr float kCheckInterval = 3;
constexpr float kCheckIntervalWhilePaused = 1;

bool IsReachable() {
  return TheDevice().network().IsReachable();
}

}  // namespace

Handle<FlightModeController> FlightModeController::Instance() {
  return Find<FlightModeController>();
}

void FlightModeController::TryStartGame(Action onStart) {
  if (IsGuarding() && config->UsePopUp && !IsReachable()) {
    // The start action is dropped here, not kept for later: closing the popup does not start the
    // level, and the player has to try again.
    ShowPopup();
  } else {
    onStart();
  }
}

void FlightModeController::ShowPopup() {
  TrackOfflineEvent("offline_mode_popup");
  _PopUpBlocker->SetActive(true);
}

void FlightModeController::HidePopup() {
  _PopUpBlocker->SetActive(false);
}

void FlightModeController::RegisterToInGameDisconnection(Action onDisconnected,
                                                         Action onReconnected) {
  // There is room for one pair, so a new registration replaces the last. Either action may be
  // empty.
  _onInGameDisconnection = std::move(onDisconnected);
  _onInGameReconnection = std::move(onReconnected);
}

void FlightModeController::UnregisterFromInGameDisconnection() {
  RegisterToInGameDisconnection({}, {});
}

void FlightModeController::StartDisconnectionCheck() {
  if (!tracker_.running()) tracker_ = StartRoutine(TrackConnection());
}

void FlightModeController::StopDisconnectionCheck() {
  if (!config || !config->InGamePopupEnabled) return;
  // No callback, since the level is over and there is nothing to resume.
  HideInGamePopup(false);
  tracker_.Stop();
}

void FlightModeController::ShowAds(Action onComplete) {
  // Without a configuration the wait is 0 seconds, so the video can be closed as soon as it shows.
  houseAd->Show(config ? config->AdSeconds : 0, std::move(onComplete));
}

void FlightModeController::OnCreate() {
  // A second guard destroys itself before it subscribes to anything, so the first keeps working
  // alone.
  if (Instance() != Handle(*this)) {
    LogError("Two Flight Mode Controllers Present In Scene");
    object().Destroy();
    return;
  }
  object().KeepAcrossLoads();
  Corvane::SubscribeOnInitFinishedEvent(this, &FlightModeController::OnCorvaneInitFinished);
  StartRoutine(ConfigureAtLast());
  HidePopup();
}

void FlightModeController::OnCorvaneInitFinished() {
  // Reached from the SDK's event and from the timer in ConfigureAtLast. A later call refreshes the
  // configuration but must not make the players or add the interstitial handler twice.
  const bool first = !config;
  config = Corvane::GetItemOrDefault<core::FlightModeConfig>();
  Corvane::UnSubscribeOnInitFinishedEvent(this);
  if (!first) return;
  // Without players ShowAds still calls back, so an offline interstitial ends at once instead of
  // hanging.
  if (config->UseFakeAd) houseAd->MakePlayers();
  if (config->FlightModeEnabled && !config->ForceNoInterstitial) {
    Corvane::OnOfflineInterstitial().Add(this, &FlightModeController::ShowAds);
  }
  if (!config->PopUpText.empty()) _popUpText->SetText(config->PopUpText);
}

Routine FlightModeController::ConfigureAtLast() {
  co_await RealSeconds(kConfigPatience);
  OnCorvaneInitFinished();
}

bool FlightModeController::IsGuarding() const {
  // With 3 allowed games, counts of 0, 1 and 2 are let through and guarding begins at 3.
  return config && config->FlightModeEnabled && Corvane::GamesPlayed() >= config->AllowedGames;
}

Routine FlightModeController::TrackConnection() {
  while (true) {
    // The previous reading is kept in a member, so it carries over from one check to the next.
    const bool wasOnline = std::exchange(_isCurrentlyOnline, IsReachable());
    // Ends the routine when the configuration says there is nothing to guard. While there is none
    // yet, it goes on polling without a popup.
    if (config && !(IsGuarding() && config->InGamePopupEnabled)) co_return;

    // One offline reading may be a hiccup.
    const bool lost = config && !wasOnline && !_isCurrentlyOnline;
    // Readings of online, offline, offline at 0, 3 and 6 seconds open the popup at 6. From then on
    // it polls every second, so that play resumes soon after the connection returns.
    if (lost && !_isInGamePopupOpen) ShowInGamePopup(true);
    if (_isCurrentlyOnline && _isInGamePopupOpen) HideInGamePopup(true);
    co_await RealSeconds(lost ? kCheckIntervalWhilePaused : kCheckInterval);
  }
}

void FlightModeController::ShowInGamePopup(bool playCallback) {
  TrackOfflineEvent("offline_mode_ingame_popup_on");
  _isInGamePopupOpen = true;
  _PopUpBlocker->SetActive(true);
  // The player cannot dismiss this one; it goes when the connection is back or the check is
  // stopped.
  _popupCloseButton->SetActive(false);
  if (playCallback && _onInGameDisconnection) _onInGameDisconnection();
}

void FlightModeController::HideInGamePopup(bool playCallback) {
  TrackOfflineEvent("offline_mode_ingame_popup_off");
  _isInGamePopupOpen = false;
  _PopUpBlocker->SetActive(false);
  // Restored for ShowPopup, which relies on the button being there.
  _popupCloseButton->SetActive(true);
  if (playCallback && _onInGameReconnection) _onInGameReconnection();
}

}  // namespace dorvent::screens
